#include "geotag/photosurvey.h"

#include "geotag/photomatch.h"
#include "metadata/metadataengine.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace {

QString key(const char *keys)
{
    return QString::fromLatin1(keys);
}

}  // namespace

QList<SurveyedPhoto> unreadPhotos(const QStringList &files, const QList<QByteArray> &unnamable)
{
    QList<SurveyedPhoto> photos;
    photos.reserve(files.size() + unnamable.size());
    for (const QByteArray &nativePath : unnamable) {
        SurveyedPhoto photo;
        photo.path = QFile::decodeName(nativePath);
        photo.nativePath = nativePath;
        photos << photo;
    }
    for (const QString &path : files) {
        SurveyedPhoto photo;
        photo.path = path;
        photos << photo;
    }
    return photos;
}

SurveyedPhoto surveyPhoto(MetadataEngine &metadata, const QString &path)
{
    SurveyedPhoto photo;
    photo.path = path;
    photo.surveyed = true;
    // The run goes no further with such a photo.
    photo.sidecarNameTaken = sidecarNameTaken(path);
    if (photo.sidecarNameTaken)
        return photo;
    photo.sidecarTarget = isSidecarTarget(path, false);
    photo.sidecarTargetForced = isSidecarTarget(path, true);
    photo.sidecar = sidecarFor(path);
    photo.protection = readWriteProtection(path);

    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(key(photoKeys));
    keys.keys.append(key(PhotoOffsetKeys));
    const PhotoReading reading = metadata.read(path, keys);
    photo.answered = !reading.unanswered;
    photo.dateTaken = ::dateTaken(reading.tags);
    photo.offsetText = reading.tags.find(key(PhotoOffsetKeys));
    photo.hasPosition = ::hasPosition(reading.tags);
    return photo;
}

QList<PhotoPlan> planPhotos(const QList<SurveyedPhoto> &photos, const Track &track,
                            const PlanSettings &settings)
{
    // The run's order of checks, with the questions answered yes.
    PhotoMatcher matcher(settings.options, settings.timeSettings, settings.localZone);
    QList<PhotoPlan> plans;
    plans.reserve(photos.size());
    for (const SurveyedPhoto &photo : photos) {
        PhotoPlan &plan = plans.emplaceBack();
        if (!photo.nativePath.isEmpty()) {
            plan.action = PlannedAction::Skip;
            plan.reason = SkipReason::BadName;
            continue;
        }
        if (!photo.surveyed)
            continue;
        if (photo.sidecarNameTaken) {
            plan.action = PlannedAction::CannotWrite;
            continue;
        }
        const bool toSidecar =
            settings.forceSidecar ? photo.sidecarTargetForced : photo.sidecarTarget;
        if (!toSidecar && photo.protection == WriteProtection::Missing) {
            plan.action = PlannedAction::Skip;
            plan.reason = SkipReason::Missing;
            continue;
        }
        plan.asksWriteProtected = !toSidecar && photo.protection == WriteProtection::Protected;
        if (!photo.answered) {
            plan.action = PlannedAction::Unreadable;
            continue;
        }
        const PhotoMatch match = matcher.match(track, photo.dateTaken, photo.offsetText);
        if (match.taken != 0)
            plan.cameraTime = shiftSeconds(match.taken, settings.options.clockOffsetSeconds);
        if (match.result != MatchResult::Found) {
            plan.action = PlannedAction::Skip;
            plan.reason = skipReasonFor(match.result);
            continue;
        }
        plan.position = match.position;
        plan.trackTime = match.pointTime;
        const qint64 ms =
            dateTimeToMilliseconds(plan.cameraTime) - dateTimeToMilliseconds(plan.trackTime);
        plan.differenceSeconds = ms >= 0 ? (ms + 500) / 1000 : -((-ms + 500) / 1000);
        plan.asksOverwrite = photo.hasPosition;
        if (toSidecar)
            plan.target = photo.sidecar;
        plan.action = plan.asksWriteProtected ? PlannedAction::AskWriteProtected
                      : plan.asksOverwrite    ? PlannedAction::AskOverwrite
                      : toSidecar             ? PlannedAction::WriteSidecar
                                              : PlannedAction::Write;
    }
    return plans;
}

GeotagOutcome plannedOutcome(const PhotoPlan &plan)
{
    switch (plan.action) {
    case PlannedAction::Write:
    case PlannedAction::WriteSidecar:
    case PlannedAction::AskOverwrite:
    case PlannedAction::AskWriteProtected:
        return GeotagOutcome::Written;
    case PlannedAction::Skip:
        return GeotagOutcome::Skipped;
    case PlannedAction::CannotWrite:
    case PlannedAction::Unreadable:
        return GeotagOutcome::Failed;
    case PlannedAction::Pending:
        break;
    }
    return GeotagOutcome::NotReached;
}

PhotoSurvey::PhotoSurvey(ProcessFactory factory, QObject *parent)
    : QObject(parent), m_factory(std::move(factory))
{
    qRegisterMetaType<SurveyedPhoto>();
}

PhotoSurvey::~PhotoSurvey()
{
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void PhotoSurvey::start(const QStringList &files)
{
    if (m_thread) {
        cancel();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        // What the cancelled survey still had on its way belongs to no survey now.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancelled;
    m_thread = QThread::create([this, files, factory = m_factory, cancelled] {
        bool stopped = false;
        {
            // Made and ended on this thread; its ExifTool has gone before finished() is sent.
            MetadataEngine metadata(factory ? factory() : nullptr);
            for (int i = 0; i < files.size(); ++i) {
                if (*cancelled) {
                    stopped = true;
                    break;
                }
                emit photoRead(i, surveyPhoto(metadata, files.at(i)));
            }
            metadata.stopExifTool();
        }
        emit finished(stopped);
    });
    m_thread->start();
}

void PhotoSurvey::cancel()
{
    if (m_cancel)
        *m_cancel = true;
}

bool PhotoSurvey::running() const
{
    return m_thread && m_thread->isRunning();
}

bool PhotoSurvey::wait(int milliseconds)
{
    return !m_thread || m_thread->wait(QDeadlineTimer(milliseconds));
}
