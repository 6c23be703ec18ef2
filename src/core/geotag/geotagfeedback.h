#pragma once

#include "geotag/answer.h"
#include "track/trackposition.h"

#include <QByteArray>
#include <QString>

// What became of one file.
enum class GeotagOutcome {
    Written,
    Skipped,      // no track position for its date, the file has gone, or its name is unusable
    Kept,         // its GPS data was kept
    Held,         // held back: write-protected
    WouldWrite,   // a dry run's write
    Failed,       // ExifTool could not read or write it
    NotReached,   // the run ended before its turn
    Removed,      // its GPS data was removed
    WouldRemove,  // a dry run's removal
};

// Why a photo was skipped.
enum class SkipReason {
    None,
    NoDate,        // the photo has no date taken
    OutsideTrack,  // its date lies outside the track
    Gap,           // its date lies in a gap of the track longer than the limit
    Missing,       // the file has gone since the folder was scanned
    BadName,       // its name is not valid UTF-8, or holds a line break with "$" or "@", so
                   // ExifTool cannot be handed it
    Link,          // it is a symbolic link, which may lead out of the folder: not followed
    NoGpsData,     // a removal found no GPS data where the photo's data is kept
};

// "no-date", "outside-track", "gap", "missing", "bad-name", "link" or "no-gps"; empty for None.
const char *skipReasonName(SkipReason reason);

// "written", "skipped", "kept", "held", "would-write", "failed", "not-reached", "removed" or
// "would-remove".
const char *outcomeName(GeotagOutcome outcome);

struct GeotagFileResult {
    QString path;  // a name that is not valid UTF-8 shows U+FFFD for its undecodable bytes
    // The path's bytes on disk when no text names the file (its name is not valid UTF-8).
    QByteArray nativePath;
    GeotagOutcome outcome = GeotagOutcome::Skipped;
    TrackPosition position;  // for the photo's date; empty when the track has none
    // The moment the photo is placed at, in UTC (clock correction applied), for a photo written
    // or to be written; else 0.
    SerialDate timeUtc = 0;
    QString target;   // the sidecar written to; empty for the photo itself
    QString place;    // placeText of the place names written with the position; empty for none
    QString problem;  // why it failed, or why the run could not read the file
    // Why it was skipped; None for a result that is no skip.
    SkipReason reason = SkipReason::None;
    // ExifTool's temporary file an earlier run left in the way of the write, removed first.
    QString leftoverRemoved;
};

struct SurveyedPhoto;
struct PhotoPlan;

// The run's two questions.
enum class RunQuestion { WriteProtected, OverwriteGps };

// What the overwrite question is about: the position the photo has and the one it would get,
// in signed degrees.
struct PositionChange {
    double oldLatitude = 0;
    double oldLongitude = 0;
    double newLatitude = 0;
    double newLongitude = 0;
    bool byHand = false;  // the new one is the user's, not the track's
};

// "It has 48.137, 11.575; the track puts it at 47.1, 11.2, 119 km away."
QString positionChangeText(const PositionChange &change);

// What a run needs from the front end that shows it: the window and the command line each
// implement it, tests with canned answers.
class GeotagFeedback {
public:
    virtual ~GeotagFeedback() = default;
    // A warning with the buttons Yes, No, No to All and Yes to All.
    virtual Answer ask(RunQuestion question, const QString &text) = 0;
    // The overwrite question, with the positions it is about when both are known. The window
    // and the command line add positionChangeText to the text; by default it is left out.
    virtual Answer askOverwrite(const QString &text, const PositionChange *change)
    {
        Q_UNUSED(change);
        return ask(RunQuestion::OverwriteGps, text);
    }
    // The k-th of total files is next; the front end shows it at once.
    virtual void showProgress(const QString &fileName, int k, int total) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The file's outcome, once it is decided and written.
    virtual void fileDone(const GeotagFileResult &result) { Q_UNUSED(result); }
    // What was learnt of the row-th photo (the unnamable ones first, then the files) and what
    // the run decided for it, just before its fileDone; a photo held back before its read has
    // its plan pending.
    virtual void photoDecided(int row, const SurveyedPhoto &photo, const PhotoPlan &plan)
    {
        Q_UNUSED(row);
        Q_UNUSED(photo);
        Q_UNUSED(plan);
    }
    // True ends the run before the next file.
    virtual bool stopRequested() { return false; }
    // The run ends early for the reason given; the files not reached follow as such.
    virtual void runEnded(const QString &reason) = 0;
};
