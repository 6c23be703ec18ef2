#pragma once

#include "geotag/geotagfeedback.h"
#include "geotag/photodecision.h"
#include "track/trackpoint.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

class EnginePool;
class WriteJournal;

// What a run does to the photos.
enum class RunKind {
    Geotag,     // positions from the track
    RemoveGps,  // the position and the GPS time stamp removed
};

enum class RunMode {
    Write,
    // Reads and decides everything, asks its questions, and changes nothing on disk.
    DryRun,
    // A dry run that asks nothing: every question counts as answered yes, and the plans say
    // which would be asked. What the preview shows.
    Preview,
};

// The geotagging run over a folder's files, spread over the pool's engines: the photos are read
// ahead in batches and written side by side, while the questions, the progress and the results
// come in file order. Photos that share a sidecar are read after the earlier one's write; a
// sidecar the run made for an earlier photo is not read or written by one written in place
// (IMG_1.JPG beside IMG_1.CR2). The pool may be of one engine.
class Geotagger {
public:
    Geotagger(EnginePool &pool, GeotagFeedback &feedback);

    // Geotags every file from the track: reads its date, finds the track position at that
    // moment and writes the GPS tags. Asks before changing a write-protected file and before
    // overwriting GPS data. The unnamable files (paths as bytes, from scanFolder) are reported
    // skipped first, with the reason. Returns the number of photos skipped for want of a
    // position, because their GPS data was kept, or because their names are unusable.
    int run(const QStringList &files, const Track &track, RunMode mode = RunMode::Write,
            const QList<QByteArray> &unnamable = {});

    // How photos are matched to the track in the runs to come.
    void setMatchOptions(const MatchOptions &options) { m_settings.options = options; }
    // How the track's UTC times became camera times: a photo matched by its own UTC offset is
    // brought to camera time the same way. UTC plus the settings' fixed offset until set.
    void setCameraTime(const TimeSettings &settings, const QTimeZone &localZone);
    // Keep the GPS data of RAW and HEIF files in XMP sidecars rather than in the files.
    void setForceSidecar(bool forceSidecar) { m_settings.forceSidecar = forceSidecar; }
    // Write the nearest place's names with each position; null writes none.
    void setPlaces(std::shared_ptr<const PlaceIndex> places)
    {
        m_settings.places = std::move(places);
    }
    // Runs to come remove the photos' GPS data (the position and the GPS time stamp) instead of
    // writing positions: the track is not used, and photos without GPS data are skipped.
    void setRemoveGps(bool removeGps) { m_settings.removeGps = removeGps; }
    // Photos placed by hand, written at their positions; null places none.
    void setPlacements(std::shared_ptr<const Placements> placements)
    {
        m_settings.placements = std::move(placements);
    }

    // Videos' QuickTime dates are the camera's local time rather than UTC.
    void setVideoLocalTime(bool localTime) { m_settings.videoLocalTime = localTime; }
    // Where a writing run records what undoes each write; none records nothing. Dry runs and
    // previews write nothing, so they record nothing either.
    void setJournal(WriteJournal *journal) { m_journal = journal; }

private:
    EnginePool &m_pool;
    GeotagFeedback &m_feedback;
    PlanSettings m_settings;
    WriteJournal *m_journal = nullptr;
};

// "Finished." or "Finished (skipped N files).", and when photos could not be written, how many
// and their names: "Finished. 2 not written: a.crw, b.crw".
QString finishedText(int skipped, const QStringList &notWritten = {});
// The same for a run stopped on request after `reached` of `total` files: "Stopped after 2 of 5
// files (skipped 1 file). 1 not written: a.crw". The files not reached are not counted.
QString stoppedText(int reached, int total, int skipped, const QStringList &notWritten = {});
// The run's final text: stoppedText when a stop request left files unreached, else finishedText.
QString endOfRunText(bool stopRequested, int reached, int total, int skipped,
                     const QStringList &notWritten = {});
