#pragma once

#include "exiftool/exiftoolprocess.h"
#include "geotag/clocksync.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "geotag/photopoints.h"
#include "geotag/runundo.h"
#include "places/placeindex.h"
#include "settings/programsettings.h"
#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/trackpoint.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class EnginePool;
class MetadataEngine;
struct PhotoReading;
struct ReadKeys;

// One geotagging session, from start-up to exit: the settings in force, the metadata engine
// with its ExifTool process, the loaded track, and the chosen folder's files. The window
// and the command line each hold one; nothing of it is global.
class GeotagSession {
    struct TrackFile {
        std::unique_ptr<GpxReader> reader;
        bool read = false;
        qsizetype points = 0;
    };

public:
    // The work of openTracks or reloadTrack, made by the session, run on any one thread, and
    // taken back by finishLoad on the session's. Its run touches nothing of the session: until
    // finishLoad the session keeps the track it had; it holds no track files while a reload
    // runs, and keeps the opened ones while an opening runs (the load reads copies of their
    // readers). The readers refer to the session's time settings, so they must not change while
    // a load runs.
    class TrackLoad {
    public:
        // Hears how far the load has come, as done of total.
        using Progress = std::function<void(qint64 done, qint64 total)>;
        // Reads the files when they are to be opened (gpsbabel converting those in other
        // formats), then loads their track.
        void run(const Progress &progress = {});

    private:
        friend class GeotagSession;
        QStringList m_paths;  // the files to open; none for a reload
        bool m_opening = false;
        std::vector<TrackFile> m_files;
        Track m_track;
        bool m_allRead = true;
    };

    // Local time is the computer's own zone.
    GeotagSession();
    // Local time is the given zone's.
    explicit GeotagSession(const QTimeZone &localZone);
    ~GeotagSession();
    GeotagSession(const GeotagSession &) = delete;
    GeotagSession &operator=(const GeotagSession &) = delete;

    // Starts as many ExifTools as jobs() says, side by side (the installed one unless a process
    // is given; the others are of the same kind), and waits for their versions. The first may
    // be started beforehand and handed over.
    void startExifTool(std::unique_ptr<ExifToolProcess> process = {});
    // How many ExifTool processes a run uses side by side (see Geotagger): one per core, at
    // most MaxJobs, until set. A change takes effect with the next run.
    static constexpr int MaxJobs = 4;
    static int defaultJobs();
    int jobs() const { return m_jobs; }
    void setJobs(int jobs) { m_jobs = std::clamp(jobs, 1, MaxJobs); }
    bool exifToolRunning() const;
    // "ExifTool 12.57", or "ExifTool not found": in the user's language, or in English where
    // scripts read it (wayfix-cli --version).
    enum class TextLanguage { User, English };
    QString exifToolText(TextLanguage language = TextLanguage::User) const;

    // Reads the stored settings. The setters below change them for this session only; the
    // store functions also write them. Read only, no settings file or folder is made when there
    // is none (the window makes them on its first start).
    void loadSettings(bool readOnly = false);
    const TimeSettings &timeSettings() const { return m_timeSettings; }
    // Zones by position without the places to find them fall back to the fixed zone.
    void setTimeSettings(const TimeSettings &settings);
    void storeTimeSettings(const TimeSettings &settings);
    bool forceSidecar() const { return m_forceSidecar; }
    // The places whose names runs write with positions; null (the default) writes none.
    const std::shared_ptr<const PlaceIndex> &places() const { return m_places; }
    void setPlaces(std::shared_ptr<const PlaceIndex> places) { m_places = std::move(places); }
    // Place names on or off, with the installed tables; false when they cannot be read
    // (placesProblem says why) and names stay off. The store function also stores it.
    bool setPlaceNames(bool on);
    bool storePlaceNames(bool on);
    // Why the installed tables cannot be read (naming their package); empty when they can.
    QString placesProblem();
    void setForceSidecar(bool forceSidecar);
    void storeForceSidecar(bool forceSidecar);
    const MatchOptions &matchOptions() const { return m_matchOptions; }
    void setMatchOptions(const MatchOptions &options);
    void storeMatchOptions(const MatchOptions &options);
    // The clock correction from a photo of a clock showing shownTime (see clockOffsetFromPhoto).
    // Needs a started ExifTool; changes no setting.
    ClockSyncResult clockOffsetFromPhoto(const QString &photo, QStringView shownTime, int &seconds,
                                         SerialDate *taken = nullptr);
    // The cameras that took the chosen photos, by their Make, Model and SerialNumber, ordered by
    // label; photos that name none are left out. Needs a started ExifTool.
    QList<CameraId> folderCameras();
    // Whether one of the maker's photo viewers keeps settings for this user.
    bool viewerInstalled() const;
    // The image folder chosen last, as stored; empty when none was.
    QString rememberedImageFolder() const;
    void rememberImageFolder(const QString &folder);
    // Where the map's tiles come from, as stored.
    MapTileSettings mapTileSettings() const;
    void storeMapTileSettings(const MapTileSettings &settings);

    // Reads a track file (GPX, or another format through gpsbabel) and loads its track; false
    // when the file cannot be read or converted, or gives no points. An opening that gives no
    // points leaves the track loaded before, when there was one (previousTrackKept), and is
    // otherwise empty. The same as openTracks({path}).
    bool openTrack(const QString &path);
    // Reads several track files, each by its own reader (its own XML declaration and time
    // handling), and loads them as one track: all points in time order, on equal times in the
    // order the files were given, then in each file's own order. Each file keeps its own
    // segments, numbered on after the previous file's, so matching never interpolates or bridges
    // a gap from one file into another. A file that cannot be read or converted adds nothing: the
    // track is made of the others, and false says that at least one was not read (trackFileRead;
    // the reader's openProblem says why a conversion failed). With one file the track is exactly
    // that file's. The reader of each place in the list is kept from one opening to the next, as
    // the single reader always was.
    bool openTracks(const QStringList &paths);
    // How an opening reads routes: a file without timed track points whose routes have timed
    // points (TrackFault::TimedRoutes) gives those as its track with RoutesAsTrack.
    enum class Routes { Ignored, AsTrack };
    // What the last opening found wrong with its files, in their order; files that gave points
    // are left out. Kept until the next opening, whether or not it loaded a track.
    struct FileFault {
        QString path;
        TrackFault fault = TrackFault::None;
        QString text;  // the reader's faultText
    };
    const QList<FileFault> &openingFaults() const { return m_openingFaults; }
    // Whether the last opening gave no points and the track loaded before stayed.
    bool previousTrackKept() const { return m_previousKept; }
    // Loads the opened files' track again, with the time settings now in force.
    void reloadTrack();
    // openTracks and reloadTrack in three steps, for a load on another thread: the load made,
    // its run, and the track taken in; finishLoad returns what openTracks does (true for a
    // reload).
    std::unique_ptr<TrackLoad> prepareOpen(const QStringList &paths,
                                           Routes routes = Routes::Ignored);
    std::unique_ptr<TrackLoad> prepareReload();
    bool finishLoad(std::unique_ptr<TrackLoad> load);
    const Track &track() const { return m_track; }
    // The first file's path; empty before any opening.
    QString trackFileName() const;
    // The first file's name, with the count of the others when there are several:
    // "morning.gpx (+2 more)". Empty before any opening.
    QString trackLabel() const;
    // The files of the last opening, in the order given, and what the last load found in each.
    qsizetype trackFileCount() const { return qsizetype(m_trackFiles.size()); }
    const GpxReader &trackReader(qsizetype file) const
    {
        return *m_trackFiles[size_t(file)].reader;
    }
    bool trackFileRead(qsizetype file) const { return m_trackFiles[size_t(file)].read; }
    // The points the last load took from the file.
    qsizetype trackFilePoints(qsizetype file) const { return m_trackFiles[size_t(file)].points; }
    // Whether the last load found a file damaged (malformed XML, read past its faults), and the
    // line of the first fault in the first damaged file (see trackReader for each file's).
    bool trackDamaged() const;
    qint64 trackFaultLine() const;

    // Lists the supported photos directly in the folder (and in its subfolders, and videos, as
    // the folder options say); returns how many it found.
    qsizetype chooseFolder(const QString &folder);
    // Which files a folder gives and how videos' dates are read. Subfolders and videos count
    // from the next chooseFolder, the videos' time from the next run. The store function also
    // stores them.
    const FolderOptions &folderOptions() const { return m_folderOptions; }
    void setFolderOptions(const FolderOptions &options) { m_folderOptions = options; }
    void storeFolderOptions(const FolderOptions &options);
    // What the last chooseFolder found: the folders read, how many held files, the subfolders
    // that could not be read.
    const FolderScan &folderScan() const { return m_scan; }
    // The files the chosen folder's subfolders hold as the scan with subfolders would list
    // them, and in how many folders; what a scan without subfolders leaves out. Counts the
    // first 2000 folders only.
    qsizetype filesInSubfolders(qsizetype *folders = nullptr) const;
    // The folders a writing run holds the lock of beside the chosen one: with subfolders, those
    // whose files it works on, up to MaxRunLockFolders (each lock holds a file open; the
    // chosen folder's lock covers the rest); none without.
    static constexpr qsizetype MaxRunLockFolders = 256;
    QStringList runLockFolders() const;
    // Takes the given photos, in this order, as the files of the runs to come; folder() is the
    // folder given, which may be empty.
    void chooseFiles(const QStringList &files, const QList<QByteArray> &unnamable = {},
                     const QString &folder = {});
    // The folder chosen last.
    const QString &folder() const { return m_folder; }
    // The photos found, those whose names are not valid UTF-8 included: no command can name
    // these, so a run reports them skipped.
    qsizetype photoCount() const { return m_files.size() + m_unnamableFiles.size(); }
    // The photos a run works on.
    const QStringList &files() const { return m_files; }
    // The photos whose names are not valid UTF-8, as their paths' bytes; a run reports them first.
    const QList<QByteArray> &unnamableFiles() const { return m_unnamableFiles; }
    // The zone local time is in.
    const QTimeZone &localZone() const { return m_localZone; }
    // The places that zones by position and place names come from, read on first use (and tried
    // again after a failure). Null with *problem naming the package when their tables cannot be
    // read.
    std::shared_ptr<const PlaceIndex> zonePlaces(QString *problem = nullptr);
    // Where the places' tables are read from; empty for the system's.
    void setPlacesFolder(const QString &folder);

    // Gives the photos a position of the user's, which the runs and the preview write whatever
    // the track says; with altitudeFromTrack, the altitude of the track point nearest in space
    // (none without a track). Placements last until the folder is chosen or track files opened.
    void placePhotos(const QStringList &paths, double latitude, double longitude,
                     bool altitudeFromTrack = false);
    // Takes the given photos' placements back; all of them when none are given.
    void clearPlacements(const QStringList &paths = {});
    const Placements &placements() const { return *m_placements; }
    bool hasPlacements() const { return !m_placements->isEmpty(); }
    // Everything of the session's that a photo's decision depends on besides the track.
    PlanSettings planSettings() const;
    // Where the photos that serve as track points come from when the match options ask for them;
    // empty (the default) for the chosen folder.
    void setTrackPhotosFolder(const QString &folder) { m_trackPhotosFolder = folder; }
    const QString &trackPhotosFolder() const { return m_trackPhotosFolder; }
    // How many photos the last run found with GPS data of their own to serve as track points.
    qsizetype photoFixCount() const { return m_photoFixes.size(); }

    // Geotags the chosen files from the track, on the caller's thread (any one thread, while
    // nothing else of the session is called). Starts ExifTool when it was not.
    // With photos as track points, the run first reads their fixes and lays them into the
    // track, which keeps them (made camera times again as the settings change) for what is
    // decided after it, such as the preview's plans.
    // With `only`, the run works on those of the files alone, in the files' order.
    int run(GeotagFeedback &feedback, RunMode mode = RunMode::Write, RunKind kind = RunKind::Geotag,
            const QSet<QString> *only = nullptr);
    // The journal the last writing run kept (see RunJournal); empty when it wrote nothing.
    const QString &lastJournal() const { return m_lastJournal; }
    // How long run journals are kept, as stored; the journals beyond are removed before each
    // writing run.
    // Undoes the run whose journal this is (see undoRun), on one of the session's ExifTools.
    // Starts ExifTool when it was not.
    UndoOutcome undoRun(const QString &journal);
    const UndoKeeping &undoKeeping() const { return m_undoKeeping; }
    void setUndoKeeping(const UndoKeeping &keeping) { m_undoKeeping = keeping; }

private:
    // Reads the files' keys with the session's ExifTools, batch by batch as a run reads them.
    void readInBatches(const QStringList &files, const ReadKeys &keys,
                       const std::function<void(const PhotoReading &)> &take);
    // Reads the fixes of the photos that serve as track points.
    void readPhotoFixes();
    // Lays the photos' points into the track by the settings now in force, or takes them out.
    void layPhotoFixes();

    TimeSettings m_timeSettings;
    QTimeZone m_localZone;
    QString m_placesFolder;
    std::shared_ptr<const PlaceIndex> m_zonePlaces;
    bool m_forceSidecar = false;
    std::shared_ptr<const PlaceIndex> m_places;
    MatchOptions m_matchOptions;
    FolderOptions m_folderOptions;
    FolderScan m_scan;
    // The session's ExifTools, each on a thread of its own; kept from one run to the next.
    std::unique_ptr<EnginePool> m_pool;
    int m_jobs = defaultJobs();
    // The files of the last opening, in its order.
    std::vector<TrackFile> m_trackFiles;
    Track m_track;
    QList<FileFault> m_openingFaults;
    bool m_previousKept = false;
    QString m_folder;
    QStringList m_files;
    // Replaced, never changed in place, so a run holds the placements it started with.
    std::shared_ptr<const Placements> m_placements = std::make_shared<const Placements>();
    QList<QByteArray> m_unnamableFiles;
    QString m_trackPhotosFolder;
    QList<PhotoFix> m_photoFixes;
    UndoKeeping m_undoKeeping;
    QString m_lastJournal;
};
