#include "geotag/geotagger.h"

#include "geotag/photomatch.h"
#include "metadata/metadataengine.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagkeys.h"
#include "platform/writeprotection.h"
#include "track/trackposition.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>

namespace {

// One of the run's two questions, with the answer remembered once the user chose "to All" or
// closed the box.
class Question {
public:
    Question(RunQuestion question, const char *text) : m_question(question), m_text(message(text))
    {
    }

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

// gpsTime is the matched moment in UTC, or 0 for no time stamp.
bool writePosition(MetadataEngine &meta, const QString &path, const TrackPosition &position,
                   bool toSidecar, SerialDate gpsTime)
{
    meta.initSetTags();
    meta.registerSetTag(key(LatitudeKeys), position.latitude);
    meta.registerSetTag(key(LatitudeRefKeys), position.latitudeRef);
    meta.registerSetTag(key(LongitudeKeys), position.longitude);
    meta.registerSetTag(key(LongitudeRefKeys), position.longitudeRef);
    meta.registerSetTag(key(AltitudeKeys), position.altitude);
    meta.registerSetTag(key(AltitudeRefKeys), position.altitudeRef);
    if (gpsTime != 0) {
        const QString stamp = dateTimeText(gpsTime);
        if (toSidecar) {
            meta.registerSetTag(key(XmpGpsDateTimeKey), stamp + u'Z');
        } else {
            meta.registerSetTag(key(GpsDateStampKey), stamp.left(10));
            meta.registerSetTag(key(GpsTimeStampKey), stamp.mid(11));
            meta.registerSetTag(key(PhotoXmpGpsDateTimeKeys), stamp + u'Z');
        }
    }
    meta.writeStart(path);
    return meta.writeEnd();
}

}  // namespace

Geotagger::Geotagger(MetadataEngine &metadata, GeotagFeedback &feedback)
    : m_metadata(metadata), m_feedback(feedback)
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
        const bool toSidecar = isSidecarTarget(path, m_metadata.forceSidecar());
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
        m_metadata.initGetTags();
        for (const char *keys : PhotoReadKeys)
            m_metadata.registerGetTag(key(keys), true);
        if (photoOffsets)
            m_metadata.registerGetTag(key(PhotoOffsetKeys), true);
        m_metadata.readTags(path);
        const PhotoMatch match =
            matcher.match(track, m_metadata.dateTaken(),
                          photoOffsets ? m_metadata.tag(key(PhotoOffsetKeys)) : QString());

        result.position = match.position;
        if (unanswered()) {
            // What came of the read may be cut short: no decision is made on it.
            result.outcome = GeotagOutcome::Failed;
            result.position = {};
        } else if (match.result != MatchResult::Found) {
            ++skipped;
            result.reason = skipReasonFor(match.result);
        } else if (m_metadata.hasPosition() && !overwrite.goAhead(m_feedback, name)) {
            ++skipped;
            result.outcome = GeotagOutcome::Kept;
        } else {
            if (toSidecar)
                result.target = sidecarFor(path);
            result.outcome = dryRun ? GeotagOutcome::WouldWrite : GeotagOutcome::Written;
            result.timeUtc = matcher.matchedUtc(match);
            const SerialDate gpsTime = m_matchOptions.writeGpsTime ? result.timeUtc : 0;
            if (!dryRun && !writePosition(m_metadata, path, result.position, toSidecar, gpsTime)) {
                result.outcome = GeotagOutcome::Failed;
                result.problem = m_metadata.writeProblem();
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
    if (k < files.size() && unansweredInARow == MaxUnansweredInARow) {
        m_feedback.setBusyCursor(false);
        m_feedback.runEnded(message(MsgExifToolHung).arg(files.size() - k));
        for (; k < files.size(); ++k) {
            GeotagFileResult result;
            result.path = files.at(k);
            result.outcome = GeotagOutcome::NotReached;
            m_feedback.fileDone(result);
        }
    }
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
