/*
 * Reads each photo's date taken, UTC offset text and whether it has a position, one photo at a
 * time, on a worker thread. surveyPhoto reads one photo. PhotoSurvey::start runs it for each file
 * in a QThread with a MetadataEngine of its own, emitting photoRead per file and then finished.
 * Cancelling sets a shared atomic flag that is checked before each photo. start and the destructor
 * cancel any earlier thread and wait for it before going on.
 */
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

SurveyedPhoto surveyPhoto(MetadataEngine &metadata, const QString &path)
{
    SurveyedPhoto photo = photoBeforeRead(path);
    photo.surveyed = true;
    // A photo whose sidecar name is taken comes back unread, with no date, offset or position.
    if (photo.sidecarNameTaken)
        return photo;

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
    // Each survey gets a fresh flag, captured by value in the thread, so cancel() after a restart
    // reaches only the new survey.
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
                // Sent from the worker thread; the index ties each result to its place in files.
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
