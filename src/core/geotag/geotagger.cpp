#include "geotag/geotagger.h"

#include "geotag/enginepool.h"
#include "geotag/photomatch.h"
#include "metadata/metadataengine.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "platform/writeprotection.h"
#include "track/trackposition.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <mutex>
#include <optional>

namespace {

// One of the run's two questions, with the answer remembered once the user chose "to All" or
// closed the box.
class Question {
public:
    Question(RunQuestion question, const char *text) : m_question(question), m_text(message(text))
    {
    }

    // The next goAhead asks the user rather than repeating an answer "to All".
    bool willAsk() const { return m_ask; }

    bool goAhead(GeotagFeedback &feedback, const QString &fileName)
    {
        if (!m_ask)
            return m_answer;
        feedback.setBusyCursor(false);
        const QString quoted = u'"' + fileName + u'"';
        const qsizetype at = m_text.indexOf(QStringLiteral("%s"));
        const Answer result =
            feedback.ask(m_question, m_text.left(at) + quoted + m_text.mid(at + 2));
        m_answer = result == Answer::Yes || result == Answer::YesToAll;
        m_ask = result == Answer::Yes || result == Answer::No;
        return m_answer;
    }

private:
    const RunQuestion m_question;
    const QString m_text;
    bool m_ask = true;
    bool m_answer = false;
};

// A hung ExifTool is started afresh for the next photo; when fresh ones hang too, the problem
// is not one photo's, and the run ends instead of costing a time limit per photo.
constexpr int MaxUnansweredInARow = 3;

QString key(const char *keys)
{
    return QString::fromLatin1(keys);
}

// Files whose names are not valid UTF-8: no path text names them, so ExifTool cannot be handed
// them. Returns how many were reported skipped.
int reportUnnamable(GeotagFeedback &feedback, const QList<QByteArray> &unnamable)
{
    for (const QByteArray &nativePath : unnamable) {
        GeotagFileResult result;
        result.path = QFile::decodeName(nativePath);
        result.nativePath = nativePath;
        result.outcome = GeotagOutcome::Skipped;
        result.problem = message(ProblemNameNotUtf8);
        result.reason = SkipReason::BadName;
        feedback.fileDone(result);
    }
    return int(unnamable.size());
}

// The write's tag keys and values. gpsTime is the matched moment in UTC, or 0 for no time stamp.
QList<std::pair<QString, QString>> positionAssignments(const TrackPosition &position,
                                                       bool toSidecar, SerialDate gpsTime)
{
    QList<std::pair<QString, QString>> assignments = {
        {key(LatitudeKeys), position.latitude},   {key(LatitudeRefKeys), position.latitudeRef},
        {key(LongitudeKeys), position.longitude}, {key(LongitudeRefKeys), position.longitudeRef},
        {key(AltitudeKeys), position.altitude},   {key(AltitudeRefKeys), position.altitudeRef}};
    if (gpsTime != 0) {
        const QString stamp = dateTimeText(gpsTime);
        if (toSidecar) {
            assignments.append({key(XmpGpsDateTimeKey), stamp + u'Z'});
        } else {
            assignments.append({key(GpsDateStampKey), stamp.left(10)});
            assignments.append({key(GpsTimeStampKey), stamp.mid(11)});
            assignments.append({key(PhotoXmpGpsDateTimeKeys), stamp + u'Z'});
        }
    }
    return assignments;
}

WriteResult writePosition(MetadataEngine &meta, const QString &path, const TrackPosition &position,
                          bool toSidecar, bool forceSidecar, SerialDate gpsTime,
                          const AlternativesReading *readAhead = nullptr)
{
    return meta.write(path, positionAssignments(position, toSidecar, gpsTime), forceSidecar,
                      readAhead);
}

// ExifTool stopped answering: the run ends, and the files from the k-th on follow as not reached.
void endHung(GeotagFeedback &feedback, const QStringList &files, qsizetype k)
{
    feedback.setBusyCursor(false);
    feedback.runEnded(message(MsgExifToolHung).arg(files.size() - k));
    for (; k < files.size(); ++k) {
        GeotagFileResult result;
        result.path = files.at(k);
        result.outcome = GeotagOutcome::NotReached;
        feedback.fileDone(result);
    }
}

ReadKeys photoReadKeys(bool photoOffsets)
{
    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(key(photoKeys));
    if (photoOffsets)
        keys.keys.append(key(PhotoOffsetKeys));
    return keys;
}

// Photos read with one command batch, and how many photos are read ahead of the one decided.
constexpr qsizetype ReadBatchPhotos = 24;
constexpr qsizetype ReadAheadBatches = 2;
// Writes under way per engine, at most: enough to keep each busy, few enough that a stop
// request ends the run soon.
constexpr qsizetype WritesAheadPerEngine = 2;

}  // namespace

Geotagger::Geotagger(MetadataEngine &metadata, GeotagFeedback &feedback)
    : m_metadata(metadata), m_feedback(feedback)
{
}

Geotagger::Geotagger(MetadataEngine &metadata, EnginePool &pool, GeotagFeedback &feedback)
    : m_metadata(metadata), m_pool(&pool), m_feedback(feedback)
{
}

void Geotagger::setCameraTime(const TimeSettings &settings, const QTimeZone &localZone)
{
    m_timeSettings = settings;
    m_localZone = localZone;
}

int Geotagger::run(const QStringList &files, const Track &track, RunMode mode,
                   const QList<QByteArray> &unnamable)
{
    if (m_pool)
        return runSpread(files, track, mode, unnamable);
    const bool dryRun = mode == RunMode::DryRun;
    int skipped = reportUnnamable(m_feedback, unnamable);
    int unansweredInARow = 0;
    Question writeProtected(RunQuestion::WriteProtected, MsgWriteProtected);
    Question overwrite(RunQuestion::OverwriteGps, MsgOverwriteGps);
    const bool photoOffsets = m_matchOptions.usePhotoOffset;
    PhotoMatcher matcher(m_matchOptions, m_timeSettings, m_localZone);
    int k = 0;
    for (;
         k < files.size() && unansweredInARow < MaxUnansweredInARow && !m_feedback.stopRequested();
         ++k) {
        GeotagFileResult result;
        result.path = files.at(k);
        const QString &path = result.path;
        const QString name = QFileInfo(path).fileName();
        m_feedback.showProgress(name, k + 1, int(files.size()));

        // A folder or pipe named like the sidecar would be written into, or stall ExifTool.
        if (sidecarNameTaken(path)) {
            result.outcome = GeotagOutcome::Failed;
            result.problem = message(ProblemSidecarTaken);
            m_feedback.fileDone(result);
            continue;
        }
        const bool toSidecar = isSidecarTarget(path, m_forceSidecar);
        bool cleared = false;
        if (!toSidecar) {
            const WriteProtection protection = readWriteProtection(path);
            if (protection == WriteProtection::Missing) {  // gone since the folder was scanned
                ++skipped;
                result.reason = SkipReason::Missing;
                m_feedback.fileDone(result);
                continue;
            }
            if (protection == WriteProtection::Protected) {
                if (!writeProtected.goAhead(m_feedback, name)) {
                    result.outcome = GeotagOutcome::Held;  // held back, not skipped
                    m_feedback.fileDone(result);
                    continue;
                }
                cleared = !dryRun && setWriteProtected(path, false);
            }
        }

        m_feedback.setBusyCursor(true);
        const int timeoutsBefore = m_metadata.exifToolTimeouts();
        const auto unanswered = [&] { return m_metadata.exifToolTimeouts() != timeoutsBefore; };
        const PhotoReading reading = m_metadata.read(path, photoReadKeys(photoOffsets));
        const PhotoMatch match =
            matcher.match(track, ::dateTaken(reading.tags),
                          photoOffsets ? reading.tags.find(key(PhotoOffsetKeys)) : QString());

        result.position = match.position;
        if (unanswered()) {
            // What came of the read may be cut short: no decision is made on it.
            result.outcome = GeotagOutcome::Failed;
            result.position = {};
        } else if (match.result != MatchResult::Found) {
            ++skipped;
            result.reason = skipReasonFor(match.result);
        } else if (hasPosition(reading.tags) && !overwrite.goAhead(m_feedback, name)) {
            ++skipped;
            result.outcome = GeotagOutcome::Kept;
        } else {
            if (toSidecar)
                result.target = sidecarFor(path);
            result.outcome = dryRun ? GeotagOutcome::WouldWrite : GeotagOutcome::Written;
            result.timeUtc = matcher.matchedUtc(match);
            const SerialDate gpsTime = m_matchOptions.writeGpsTime ? result.timeUtc : 0;
            if (!dryRun) {
                const WriteResult written = writePosition(m_metadata, path, result.position,
                                                          toSidecar, m_forceSidecar, gpsTime);
                if (!written.written) {
                    result.outcome = GeotagOutcome::Failed;
                    result.problem = written.problem;
                }
            }
        }
        if (unanswered()) {
            result.outcome = GeotagOutcome::Failed;
            result.problem = message(ProblemNoAnswer);
            ++unansweredInARow;
        } else {
            unansweredInARow = 0;
        }
        if (cleared)
            setWriteProtected(path, true);
        m_feedback.fileDone(result);
    }
    if (k < files.size() && unansweredInARow == MaxUnansweredInARow)
        endHung(m_feedback, files, k);
    m_feedback.setBusyCursor(false);
    return skipped;
}

int Geotagger::runSpread(const QStringList &files, const Track &track, RunMode mode,
                         const QList<QByteArray> &unnamable)
{
    const bool dryRun = mode == RunMode::DryRun;
    const qsizetype total = files.size();
    int skipped = reportUnnamable(m_feedback, unnamable);
    Question writeProtected(RunQuestion::WriteProtected, MsgWriteProtected);
    Question overwrite(RunQuestion::OverwriteGps, MsgOverwriteGps);
    const bool photoOffsets = m_matchOptions.usePhotoOffset;
    const bool forceSidecar = m_forceSidecar;
    PhotoMatcher matcher(m_matchOptions, m_timeSettings, m_localZone);
    // The write into a photo itself reads its alternatives first: read ahead with the photo.
    const QString alternatives =
        dryRun ? QString()
               : MetadataEngine::alternativesArguments(
                     positionAssignments({}, false, m_matchOptions.writeGpsTime ? 1 : 0));

    // A photo that shares its sidecar with an earlier one is read only once that one is written.
    std::vector<bool> dependent(static_cast<size_t>(total), false);
    {
        QSet<QString> sidecars;
        for (qsizetype k = 0; k < total; ++k) {
            const QString sidecar = sidecarName(files.at(k)).toCaseFolded();
            dependent[size_t(k)] = sidecars.contains(sidecar);
            sidecars.insert(sidecar);
        }
    }

    struct Slot {
        GeotagFileResult result;
        bool done = false;
        bool unanswered = false;
        bool progressShown = false;
    };
    std::vector<Slot> states(static_cast<size_t>(total));
    std::vector<std::optional<PhotoReading>> readings(static_cast<size_t>(total));
    EnginePool &threads = *m_pool;
    // Whatever ends the run, no job may outlive what it writes to.
    struct Idle {
        EnginePool &pool;
        ~Idle()
        {
            pool.dropReads();
            pool.waitIdle();
        }
    } idle {threads};

    const auto postRead = [&](const QList<qsizetype> &photos) {
        QList<ReadRequest> requests;
        for (qsizetype k : photos) {
            const QString &path = files.at(k);
            requests.append(
                {path, !alternatives.isEmpty() && !isSidecarTarget(path, forceSidecar)});
        }
        threads.post(
            [&, photos, requests](MetadataEngine &meta) {
                std::vector<PhotoReading> read =
                    meta.readAhead(requests, photoReadKeys(photoOffsets), alternatives);
                std::lock_guard lock(threads.mutex);
                for (qsizetype i = 0; i < photos.size(); ++i)
                    readings[size_t(photos.at(i))] = std::move(read[size_t(i)]);
            },
            true);
    };
    qsizetype readPosted = 0;
    const auto readAhead = [&](qsizetype k) {
        const qsizetype horizon = std::min(total, k + ReadBatchPhotos * ReadAheadBatches);
        while (readPosted < horizon) {
            QList<qsizetype> photos;
            for (; readPosted < total && photos.size() < ReadBatchPhotos; ++readPosted) {
                if (!dependent[size_t(readPosted)])
                    photos.append(readPosted);
            }
            if (!photos.isEmpty())
                postRead(photos);
        }
    };

    qsizetype reported = 0;
    int unansweredInARow = 0;
    bool hung = false;
    // Reports the photos done, in file order, up to the first still under way.
    const auto report = [&] {
        for (;;) {
            Slot *slot = nullptr;
            {
                std::lock_guard lock(threads.mutex);
                if (reported < total && states[size_t(reported)].done)
                    slot = &states[size_t(reported)];
            }
            if (!slot)
                return;
            if (!slot->progressShown) {
                m_feedback.showProgress(QFileInfo(slot->result.path).fileName(),
                                        int(reported + 1), int(total));
            }
            unansweredInARow = slot->unanswered ? unansweredInARow + 1 : 0;
            hung = hung || unansweredInARow == MaxUnansweredInARow;
            m_feedback.fileDone(slot->result);
            ++reported;
        }
    };
    // Reports what gets done until ready() holds (checked under the lock).
    const auto waitUntil = [&](const auto &ready) {
        for (;;) {
            report();
            std::unique_lock lock(threads.mutex);
            if (ready())
                return;
            if (reported < total && states[size_t(reported)].done)
                continue;
            threads.done.wait(lock);
        }
    };
    const auto finish = [&](qsizetype k) {
        std::lock_guard lock(threads.mutex);
        states[size_t(k)].done = true;
    };
    // Before a question: the earlier photos' results come first, then this one's progress.
    const auto askFor = [&](Question &question, qsizetype k, const QString &name) {
        if (question.willAsk()) {
            waitUntil([&] { return reported == k; });
            m_feedback.showProgress(name, int(k + 1), int(total));
            states[size_t(k)].progressShown = true;
        }
        const bool yes = question.goAhead(m_feedback, name);
        m_feedback.setBusyCursor(true);
        return yes;
    };

    // Photos decided whose results are still to be reported.
    const qsizetype maxDecidedAhead = WritesAheadPerEngine * threads.size();
    m_feedback.setBusyCursor(true);
    qsizetype k = 0;
    for (; k < total; ++k) {
        waitUntil([&] { return reported + maxDecidedAhead > k; });
        if (hung || m_feedback.stopRequested())
            break;
        readAhead(k);
        Slot &slot = states[size_t(k)];
        GeotagFileResult &result = slot.result;
        result.path = files.at(k);
        const QString path = result.path;
        const QString name = QFileInfo(path).fileName();

        if (sidecarNameTaken(path)) {
            result.outcome = GeotagOutcome::Failed;
            result.problem = message(ProblemSidecarTaken);
            finish(k);
            continue;
        }
        const bool toSidecar = isSidecarTarget(path, forceSidecar);
        bool clear = false;
        if (!toSidecar) {
            const WriteProtection protection = readWriteProtection(path);
            if (protection == WriteProtection::Missing) {
                ++skipped;
                result.reason = SkipReason::Missing;
                finish(k);
                continue;
            }
            if (protection == WriteProtection::Protected) {
                if (!askFor(writeProtected, k, name)) {
                    result.outcome = GeotagOutcome::Held;
                    finish(k);
                    continue;
                }
                clear = !dryRun;
            }
        }

        if (dependent[size_t(k)]) {
            waitUntil([&] { return reported == k; });
            postRead({k});
        }
        std::optional<PhotoReading> reading;
        waitUntil([&] { return readings[size_t(k)].has_value(); });
        if (hung)
            break;  // ExifTool stopped answering while this photo waited
        {
            std::lock_guard lock(threads.mutex);
            reading.swap(readings[size_t(k)]);
        }
        const PhotoMatch match = matcher.match(
            track, ::dateTaken(reading->tags),
            photoOffsets ? reading->tags.find(key(PhotoOffsetKeys)) : QString());
        result.position = match.position;
        if (reading->unanswered) {
            result.outcome = GeotagOutcome::Failed;
            result.position = {};
            result.problem = message(ProblemNoAnswer);
            slot.unanswered = true;
            finish(k);
            continue;
        }
        if (match.result != MatchResult::Found) {
            ++skipped;
            result.reason = skipReasonFor(match.result);
            finish(k);
            continue;
        }
        if (hasPosition(reading->tags) && !askFor(overwrite, k, name)) {
            ++skipped;
            result.outcome = GeotagOutcome::Kept;
            finish(k);
            continue;
        }
        if (toSidecar)
            result.target = sidecarFor(path);
        result.outcome = dryRun ? GeotagOutcome::WouldWrite : GeotagOutcome::Written;
        result.timeUtc = matcher.matchedUtc(match);
        if (dryRun) {
            finish(k);
            continue;
        }
        const SerialDate gpsTime = m_matchOptions.writeGpsTime ? result.timeUtc : 0;
        threads.post(
            [&, k, path, clear, toSidecar, gpsTime, position = result.position,
             alternativesRead = std::move(reading->alternatives)](MetadataEngine &meta) {
                // The protection is lifted for this write alone.
                const bool cleared = clear && setWriteProtected(path, false);
                const WriteResult write =
                    writePosition(meta, path, position, toSidecar, forceSidecar, gpsTime,
                                  alternativesRead ? &*alternativesRead : nullptr);
                const bool written = write.written;
                const bool unanswered = write.unanswered;
                const QString problem = write.problem;
                if (cleared)
                    setWriteProtected(path, true);
                std::lock_guard lock(threads.mutex);
                Slot &done = states[size_t(k)];
                if (unanswered) {
                    done.result.outcome = GeotagOutcome::Failed;
                    done.result.problem = message(ProblemNoAnswer);
                    done.unanswered = true;
                } else if (!written) {
                    done.result.outcome = GeotagOutcome::Failed;
                    done.result.problem = problem;
                }
                done.done = true;
            },
            false);
    }
    // Writes under way finish; reads ahead not begun are not needed.
    threads.dropReads();
    waitUntil([&] { return reported == k; });
    if (hung && k < total)
        endHung(m_feedback, files, k);
    m_feedback.setBusyCursor(false);
    return skipped;
}

namespace {

QString withNotWritten(const QString &text, const QStringList &notWritten)
{
    if (notWritten.isEmpty())
        return text;
    return text + u' ' +
           message(StatusNotWritten)
               .arg(notWritten.size())
               .arg(notWritten.join(QStringLiteral(", ")));
}

}  // namespace

QString finishedText(int skipped, const QStringList &notWritten)
{
    const QString finished = skipped == 0   ? message(StatusFinished)
                             : skipped == 1 ? message(StatusSkippedOne)
                                            : message(StatusSkippedMany).arg(skipped);
    return withNotWritten(finished, notWritten);
}

QString stoppedText(int reached, int total, int skipped, const QStringList &notWritten)
{
    const QString stopped =
        skipped == 0   ? message(StatusStopped).arg(reached).arg(total)
        : skipped == 1 ? message(StatusStoppedSkippedOne).arg(reached).arg(total)
                       : message(StatusStoppedSkippedMany).arg(reached).arg(total).arg(skipped);
    return withNotWritten(stopped, notWritten);
}

QString endOfRunText(bool stopRequested, int reached, int total, int skipped,
                     const QStringList &notWritten)
{
    return stopRequested && reached < total ? stoppedText(reached, total, skipped, notWritten)
                                            : finishedText(skipped, notWritten);
}
