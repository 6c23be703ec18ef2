#pragma once

#include "time/timesettings.h"
#include "track/matchoptions.h"

#include <QString>
#include <QStringList>

#include <optional>

// How one of the run's questions is answered.
enum class AnswerPolicy { Ask, Yes, No };

// What the command line asks for. Overrides apply to this run only; nothing is stored.
struct CliOptions {
    QStringList tracks;  // one or more, taken as one track; none with --remove-gps
    // The folders and photos to work on, in the order given: the arguments after the tracks
    // that are folders or name supported photos, and always the last one.
    QStringList targets;
    bool removeGps = false;  // --remove-gps: the photos' GPS data removed; no track

    std::optional<bool> useLocalTime;  // --local-time, or false with --zone or --tz
    QString zone;
    bool dst = false;
    QByteArray namedZone;         // --tz NAME
    bool zoneByPosition = false;  // --tz auto
    std::optional<bool> forceSidecar;
    std::optional<int> clockOffset;  // --offset, seconds
    // --offset CAMERA:OFFSET, a fixed correction for that camera's photos.
    struct CameraOffset {
        QString camera;
        int seconds = 0;
    };
    QList<CameraOffset> cameraOffsets;
    // --sync [CAMERA:]PHOTO=TIME: a correction taken from a photo of a clock showing TIME.
    // Several for one camera (or none) make a drifting correction.
    struct Sync {
        QString camera;
        QString photo;
        QString time;
    };
    QList<Sync> syncs;
    std::optional<bool> interpolate;
    std::optional<int> maxGap;       // --max-gap, seconds; 0 sets no limit
    std::optional<int> maxAccuracy;  // --max-accuracy, metres; 0 sets no limit
    std::optional<bool> photoOffset;
    std::optional<bool> gpsTime;
    std::optional<bool> places;  // --places: write place names with positions
    // --recursive: the photos of every subfolder too; --videos: videos too; --video-local-time:
    // videos' dates are local time, not UTC.
    std::optional<bool> subfolders;
    std::optional<bool> videos;
    std::optional<bool> videoLocalTime;
    // --direction, --img-direction, --fix-quality (or their --no- forms): more tags from the
    // track.
    std::optional<bool> direction;
    std::optional<bool> imgDirection;
    std::optional<bool> fixQuality;
    std::optional<double> maxHdop;      // --max-hdop; 0 sets no limit
    std::optional<int> minSatellites;   // --min-sats; 0 sets no limit
    std::optional<bool> photosAsTrack;  // --photos-as-track, or implied by --track-photos
    QString trackPhotos;                // --track-photos FOLDER
    // Unset: ask when standard input is a terminal, else No.
    std::optional<AnswerPolicy> overwrite;
    std::optional<AnswerPolicy> writeProtected;

    // --jobs: ExifTool processes side by side, 1 to GeotagSession::MaxJobs; unset: its default.
    std::optional<int> jobs;
    bool dryRun = false;
    bool wait = false;  // --wait: for another run writing to the folder
    QString exportGpx;  // --export-gpx: the matched photos as GPX waypoints
    bool quiet = false;
    // --undo [RUN]: undo a run (the last one when none is named) instead of geotagging.
    bool undo = false;
    QString undoRun;
    bool listRuns = false;  // --list-runs
    bool help = false;
    bool version = false;
};

// Reads the arguments (the program's name first). False with the reason when they make no
// sense; help and version need no track and folder. The tracks come first: the trailing
// arguments that are folders or have a photo's extension (SupportedExtensions) are the targets,
// the last argument always; the others are tracks.
bool parseCliOptions(const QStringList &arguments, CliOptions &options, QString &error);

// The text --help prints.
QString cliHelpText();

// The stored settings with the command line's time overrides laid over them.
void applyTimeOptions(const CliOptions &options, TimeSettings &settings);

// The stored folder options with the command line's overrides laid over them.
struct FolderOptions;
void applyFolderOptions(const CliOptions &options, FolderOptions &folderOptions);

// The stored matching options with the command line's overrides laid over them.
void applyMatchOptions(const CliOptions &options, MatchOptions &matchOptions);

// A zone as --zone takes it: one of the zone list's display texts, or any text that begins with
// "(UTC+hh:mm)" or "(UTC-hh:mm)".
bool isZoneText(const QString &text);
