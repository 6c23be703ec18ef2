#pragma once

#include "geotag/answer.h"
#include "track/trackpoint.h"
#include "track/trackposition.h"

#include <QString>
#include <QStringList>

class MetadataEngine;

// What became of one file.
enum class GeotagOutcome {
    Written,
    Skipped,     // no track position for its date, or the file has gone
    Kept,        // its GPS data was kept
    Held,        // held back: write-protected
    WouldWrite,  // a dry run's write
    Failed,      // ExifTool could not write it
};

struct GeotagFileResult {
    QString path;
    GeotagOutcome outcome = GeotagOutcome::Skipped;
    TrackPosition position;  // for the photo's date; empty when the track has none
    QString target;           // the sidecar written to; empty for the photo itself
};

// The run's two questions.
enum class RunQuestion { WriteProtected, OverwriteGps };

// A dry run reads and decides everything, asks its questions, and changes nothing on disk.
enum class RunMode { Write, DryRun };

// What a run needs from the window that shows it.
class GeotagFeedback {
public:
    virtual ~GeotagFeedback() = default;
    // A warning with the buttons Yes, No, No to All and Yes to All.
    virtual Answer ask(RunQuestion question, const QString &text) = 0;
    // The k-th of total files is next; the view shows it at once.
    virtual void showProgress(const QString &fileName, int k, int total) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The file's outcome, once it is decided and written.
    virtual void fileDone(const GeotagFileResult &result) { Q_UNUSED(result); }
    // True ends the run before the next file.
    virtual bool stopRequested() { return false; }
};

// Geotags every file from the track: reads its date, finds the track position at that moment
// and writes the six GPS tags. Asks before changing a write-protected file and before
// overwriting GPS data. Returns the number of photos skipped for want of a position or because
// their GPS data was kept.
int geotagFiles(const QStringList &files, const Track &track, MetadataEngine &meta,
                GeotagFeedback &view, RunMode mode = RunMode::Write);

// "Finished." or "Finished (skipped N files)."
QString finishedText(int skipped);

// The write goes to an XMP sidecar, so the image file's own write protection does not matter.
bool isSidecarTarget(const QString &path);
