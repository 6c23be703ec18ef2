/*
 * Holds what lasts between runs: the engine pool, the track merged from one or more track files
 * with their readers, the chosen folder's files, hand placements, photo fixes and the settings,
 * which are read from and written to the program's settings store. Each store method applies its
 * value through the matching setter before saving it, so the same checks apply. A track opening
 * goes through prepareOpen or prepareReload, then TrackLoad::run, then finishLoad. The load works
 * on its own readers, so the session's track and files change only in finishLoad. Changes to the
 * track, time settings or match options lay the photo fixes into the track again. run() builds a
 * Geotagger from this state each time, starting ExifTool first if no pool exists.
 */
#include "geotag/geotagsession.h"

#include "exiftool/exiftoolprocess.h"
#include "geotag/enginepool.h"
#include "geotag/folderscan.h"
#include "geotag/runjournal.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "settings/programsettings.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/viewercheck.h"
#include "util/decimal.h"
#include "util/messages.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Moves the points of the sorted tracks into one, in time order; on equal times the earlier
// track's point comes first. Each point is taken off its track as it goes, so the points are
// never held twice.
void mergeTracks(std::vector<Track> &tracks, Track &merged)
{
    // The heap's "less than": true when a's next point comes after b's, so the max-heap keeps the
    // earliest point on top. On equal times the higher index counts as later, so byTime(2, 0) is
    // true and track 0 ranks above track 2.
    const auto byTime = [&tracks](size_t a, size_t b) {
        const int order = compareTrackPoints(tracks[a].front(), tracks[b].front());
        return order > 0 || (order == 0 && a > b);
    };
    // A heap of the tracks not yet emptied, the one whose next point comes first on top.
    std::vector<size_t> heap;
    // Empty tracks are left out, since front() on them would be undefined.
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (!tracks[i].empty())
            heap.push_back(i);
    }
    std::make_heap(heap.begin(), heap.end(), byTime);
    while (!heap.empty()) {
        // pop_heap moves the top index to the back, where its point is taken. The track is then
        // dropped if emptied, or pushed back to be ranked by its new front.
        std::pop_heap(heap.begin(), heap.end(), byTime);
        Track &next = tracks[heap.back()];
        merged.push_back(std::move(next.front()));
        next.pop_front();
        if (next.empty())
            heap.pop_back();
        else
            std::push_heap(heap.begin(), heap.end(), byTime);
    }
}

// Creates the key when absent unless ReadOnly is passed, as loadSettings does for a read-only
// load.
SettingsStore programStore(SettingsStore::Opening opening = SettingsStore::Opening::CreateKey)
{
    return SettingsStore(QString::fromLatin1(ProgramKey), opening);
}

}  // namespace

// The local zone is the system's.
GeotagSession::GeotagSession() : GeotagSession(QTimeZone::systemTimeZone())
{
}

GeotagSession::GeotagSession(const QTimeZone &localZone) : m_localZone(localZone)
{
}

GeotagSession::~GeotagSession() = default;

// The old pool is released before the new one is made, so two pools never exist at once. The new
// pool gets m_jobs engines.
void GeotagSession::startExifTool(std::unique_ptr<ExifToolProcess> process)
{
    m_pool.reset();
    m_pool = std::make_unique<EnginePool>(m_jobs, std::move(process));
}

int GeotagSession::defaultJobs()
{
    // A count below 1 becomes 1, and one above MaxJobs becomes MaxJobs.
    return std::clamp(QThread::idealThreadCount(), 1, MaxJobs);
}

bool GeotagSession::exifToolRunning() const
{
    return m_pool && m_pool->exifToolRunning();
}

QString GeotagSession::exifToolText(TextLanguage language) const
{
    // User text goes through message(); any other language gets the source text as it is.
    const auto text = [language](const char *source) {
        return language == TextLanguage::User ? message(source) : QString::fromUtf8(source);
    };
    const QString version = m_pool ? m_pool->version() : QString();
    // No pool, or an empty version, gives the not-found text.
    return version.isEmpty() ? text(ExifToolNotFound) : text(ExifToolNamed).arg(version);
}

void GeotagSession::loadSettings(bool readOnly)
{
    const SettingsStore store = programStore(readOnly ? SettingsStore::Opening::ReadOnly
                                                      : SettingsStore::Opening::CreateKey);
    TimeSettings timeSettings;
    ::loadTimeSettings(timeSettings, store);
    // Goes through the setters: setTimeSettings may turn off zoneByPosition, setPlaceNames may
    // load the place tables, and the time and match setters lay the photo fixes again.
    setTimeSettings(timeSettings);
    setForceSidecar(readForceSidecar(store));
    setMatchOptions(readMatchOptions(store));
    setPlaceNames(readPlaceNames(store));
    // Has no setter; run() uses it to prune old journals.
    m_undoKeeping = readUndoKeeping(store);
    setFolderOptions(readFolderOptions(store));
}

void GeotagSession::storeFolderOptions(const FolderOptions &options)
{
    setFolderOptions(options);
    SettingsStore store = programStore();
    writeFolderOptions(options, store);
}

// Returns false when names are wanted but the tables could not be loaded, leaving m_places null;
// turning names off always succeeds. The index is the same one zonePlaces loads for time zones.
bool GeotagSession::setPlaceNames(bool on)
{
    if (!on) {
        m_places.reset();
        return true;
    }
    if (!m_places)
        m_places = zonePlaces();
    return m_places != nullptr;
}

bool GeotagSession::storePlaceNames(bool on)
{
    const bool set = setPlaceNames(on);
    SettingsStore store = programStore();
    // Stores "on" only when it took effect, so a failed load is not remembered as on.
    writePlaceNames(on && set, store);
    return set;
}

QString GeotagSession::placesProblem()
{
    QString problem;
    // Loads the tables if they are not yet loaded. When they were loaded earlier, `missing` stays
    // empty, so the problem text is empty.
    zonePlaces(&problem);
    return problem;
}

void GeotagSession::setTimeSettings(const TimeSettings &settings)
{
    m_timeSettings = settings;
    // Zone by position needs the place tables unless local time is used; without them it is turned
    // off rather than kept. The photo fixes are then laid again, since the time settings shape
    // their points.
    if (settings.zoneByPosition && !settings.useLocalTime && !zonePlaces())
        m_timeSettings.zoneByPosition = false;
    layPhotoFixes();
}

std::shared_ptr<const PlaceIndex> GeotagSession::zonePlaces(QString *problem)
{
    // Read once a session: the tables take a moment, and do not change under it.
    QString missing;
    // A failed load leaves m_zonePlaces null, so the next call tries again.
    if (!m_zonePlaces)
        m_zonePlaces = PlaceIndex::load(&missing, m_placesFolder);
    if (problem)
        *problem = missing;
    return m_zonePlaces;
}

void GeotagSession::setPlacesFolder(const QString &folder)
{
    m_placesFolder = folder;
    // The next zonePlaces call then loads from the new folder.
    m_zonePlaces.reset();
}

void GeotagSession::storeTimeSettings(const TimeSettings &settings)
{
    setTimeSettings(settings);
    SettingsStore store = programStore();
    ::storeTimeSettings(m_timeSettings, store);
}

void GeotagSession::setForceSidecar(bool forceSidecar)
{
    m_forceSidecar = forceSidecar;
}

void GeotagSession::storeForceSidecar(bool forceSidecar)
{
    setForceSidecar(forceSidecar);
    SettingsStore store = programStore();
    writeForceSidecar(forceSidecar, store);
}

void GeotagSession::setMatchOptions(const MatchOptions &options)
{
    m_matchOptions = options;
    layPhotoFixes();
}

void GeotagSession::storeMatchOptions(const MatchOptions &options)
{
    setMatchOptions(options);
    SettingsStore store = programStore();
    writeMatchOptions(options, store);
}

ClockSyncResult GeotagSession::clockOffsetFromPhoto(const QString &photo, QStringView shownTime,
                                                    int &seconds, SerialDate *taken)
{
    // Unlike run and undoRun, this does not start ExifTool; without a pool it reports NoDate.
    if (!m_pool)
        return ClockSyncResult::NoDate;
    ClockSyncResult result = ClockSyncResult::NoDate;
    // The lambda runs on one of the pool's engines; result is read by reference after call
    // returns.
    m_pool->call([&](MetadataEngine &engine) {
        result = ::clockOffsetFromPhoto(engine, photo, shownTime, seconds, taken);
    });
    return result;
}

QList<CameraId> GeotagSession::folderCameras()
{
    QList<CameraId> cameras;
    if (!m_pool)
        return cameras;
    ReadKeys keys;
    // Reads only the make, model and serial keys; distinctCameras then drops the duplicates.
    for (const char *cameraKeys : {CameraMakeKeys, CameraModelKeys, CameraSerialKeys})
        keys.keys.append(QString::fromLatin1(cameraKeys));
    readInBatches(m_files, keys, [&cameras](const PhotoReading &reading) {
        cameras.append(cameraOf(reading.tags));
    });
    return distinctCameras(cameras);
}

void GeotagSession::readInBatches(const QStringList &files, const ReadKeys &keys,
                                  const std::function<void(const PhotoReading &)> &take)
{
    // In batches, as the run reads: one command each.
    constexpr qsizetype Batch = 24;
    // For 50 files: 0–23, 24–47, then 48–49, since mid stops at the list's end.
    for (qsizetype first = 0; first < files.size(); first += Batch) {
        QList<ReadRequest> requests;
        for (const QString &file : files.mid(first, Batch))
            requests.append({file});
        std::vector<PhotoReading> readings;
        // Each batch's readings are handed to take in the order readAhead returns them.
        m_pool->call([&](MetadataEngine &engine) { readings = engine.readAhead(requests, keys); });
        for (const PhotoReading &reading : readings)
            take(reading);
    }
}

bool GeotagSession::viewerInstalled() const
{
    return isViewerInstalled();
}

QString GeotagSession::rememberedImageFolder() const
{
    return readImageFolder(programStore());
}

void GeotagSession::rememberImageFolder(const QString &folder)
{
    SettingsStore store = programStore();
    writeImageFolder(folder, store);
}

MapTileSettings GeotagSession::mapTileSettings() const
{
    return readMapTileSettings(programStore());
}

void GeotagSession::storeMapTileSettings(const MapTileSettings &settings)
{
    SettingsStore store = programStore();
    writeMapTileSettings(settings, store);
}

bool GeotagSession::openTrack(const QString &path)
{
    return openTracks({path});
}

bool GeotagSession::openTracks(const QStringList &paths)
{
    // Runs the three load steps in turn on the calling thread.
    std::unique_ptr<TrackLoad> load = prepareOpen(paths);
    load->run();
    return finishLoad(std::move(load));
}

void GeotagSession::reloadTrack()
{
    // Rereads the current track files with the current places and accuracy settings; the readers
    // are moved into the load, so m_trackFiles is empty until finishLoad.
    std::unique_ptr<TrackLoad> load = prepareReload();
    load->run();
    finishLoad(std::move(load));
}

std::unique_ptr<GeotagSession::TrackLoad> GeotagSession::prepareOpen(const QStringList &paths,
                                                                     Routes routes)
{
    auto load = std::make_unique<TrackLoad>();
    load->m_paths = paths;
    // Tells finishLoad to record faults and to keep the previous track if this one comes out
    // empty.
    load->m_opening = true;
    // Readers are kept from one opening to the next, with their parser state: the load reads
    // copies, so that the files opened before stay whole should it give no track.
    load->m_files.resize(size_t(paths.size()));
    for (size_t i = 0; i < load->m_files.size(); ++i) {
        TrackFile &file = load->m_files[i];
        // Reader i copies the session's reader i by position, not by path; a path beyond the
        // current count gets a fresh reader with the current time settings and local zone.
        file.reader = i < m_trackFiles.size()
                          ? std::make_unique<GpxReader>(*m_trackFiles[i].reader)
                          : std::make_unique<GpxReader>(m_timeSettings, m_localZone);
        // Place tables are given only when time zones come from positions.
        file.reader->setPlaces(m_timeSettings.zoneByPosition ? m_zonePlaces : nullptr);
        file.reader->setMaxAccuracy(m_matchOptions.maxAccuracyMetres);
        file.reader->setRoutesAsTrack(routes == Routes::AsTrack);
    }
    return load;
}

std::unique_ptr<GeotagSession::TrackLoad> GeotagSession::prepareReload()
{
    auto load = std::make_unique<TrackLoad>();
    load->m_files = std::move(m_trackFiles);
    // A moved-from vector is valid but unspecified, so it is cleared to be empty.
    m_trackFiles.clear();
    for (TrackFile &file : load->m_files) {
        if (file.reader) {
            file.reader->setPlaces(m_timeSettings.zoneByPosition ? m_zonePlaces : nullptr);
            file.reader->setMaxAccuracy(m_matchOptions.maxAccuracyMetres);
        }
    }
    return load;
}

bool GeotagSession::finishLoad(std::unique_ptr<TrackLoad> load)
{
    // A reload is always adopted, even when it gives no points, and reports true.
    if (!load->m_opening) {
        m_trackFiles = std::move(load->m_files);
        // The swap leaves the old track in the load, freed along with it.
        m_track.swap(load->m_track);
        layPhotoFixes();
        return true;
    }
    m_openingFaults.clear();
    // prepareOpen gave m_files one entry per path, so index i matches in both.
    for (qsizetype i = 0; i < load->m_paths.size(); ++i) {
        const GpxReader &reader = *load->m_files[size_t(i)].reader;
        if (const TrackFault fault = reader.fault(); fault != TrackFault::None)
            m_openingFaults.append({load->m_paths[i], fault, reader.faultText()});
    }
    // A file that gives no track does not throw away the one loaded before.
    m_previousKept = load->m_track.empty() && !m_track.empty();
    if (m_previousKept)
        return false;
    m_trackFiles = std::move(load->m_files);
    m_track.swap(load->m_track);
    // A new track drops the hand placements.
    clearPlacements();
    // A set in which some file failed to read is still adopted, but reported as false.
    const bool opened = !load->m_paths.isEmpty() && load->m_allRead && !m_track.empty();
    layPhotoFixes();
    return opened;
}

void GeotagSession::TrackLoad::run(const Progress &progress)
{
    const qint64 files = qint64(m_files.size());
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        TrackFile &file = m_files[size_t(i)];
        // Every file is opened before any is loaded; one failing clears m_allRead, but the loading
        // goes on.
        file.read = file.reader->openFile(m_paths[i]);
        m_allRead = m_allRead && file.read;
    }
    // Each file's share of the whole, in thousandths.
    constexpr qint64 Share = 1000;
    // File i fills i*1000 up to (i+1)*1000 of files*1000. With 3 files, file 1 at 50 of 200
    // reports 1000 + 250 = 1250 of 3000; a zero total counts the file as done.
    for (qint64 i = 0; progress && i < files; ++i) {
        // The callback holds `progress` by reference, so it is valid only during run; the loop at
        // the end clears every callback.
        m_files[size_t(i)].reader->setProgress([&progress, i, files](qint64 done, qint64 total) {
            progress(i * Share + (total > 0 ? done * Share / total : Share), files * Share);
        });
    }
    // A single file loads straight into m_track, with no renumbering or merging.
    if (m_files.size() == 1) {
        m_files.front().reader->loadTrack(m_track);
        m_files.front().points = qsizetype(m_track.size());
    } else {
        m_track.clear();
        std::vector<Track> tracks(m_files.size());
        // If file 0 has segments 0–2 and file 1 has 0–1, file 1's become 3–4 and the next file
        // starts at 5. An empty file shifts nothing.
        uint32_t firstSegment = 0;
        for (size_t i = 0; i < m_files.size(); ++i) {
            m_files[i].reader->loadTrack(tracks[i]);
            m_files[i].points = qsizetype(tracks[i].size());
            // The file's segments take the numbers after those of the files before it.
            uint32_t lastSegment = 0;
            for (TrackPoint &point : tracks[i]) {
                lastSegment = std::max(lastSegment, point.segment);
                point.segment += firstSegment;
            }
            if (!tracks[i].empty())
                firstSegment += lastSegment + 1;
        }
        // Empties the per-file tracks into the cleared m_track.
        mergeTracks(tracks, m_track);
    }
    for (TrackFile &file : m_files)
        file.reader->setProgress({});
}

QString GeotagSession::trackFileName() const
{
    return m_trackFiles.empty() ? QString() : m_trackFiles.front().reader->fileName();
}

QString GeotagSession::trackLabel() const
{
    if (m_trackFiles.empty())
        return QString();
    // The file name alone, without its folder.
    const QString first = QFileInfo(trackFileName()).fileName();
    if (m_trackFiles.size() == 1)
        return first;
    // In one go, so a "%2" in the name stays as it is.
    return message(TrackFilesLabel, int(m_trackFiles.size() - 1)).arg(first);
}

bool GeotagSession::trackDamaged() const
{
    return std::any_of(m_trackFiles.begin(), m_trackFiles.end(),
                       [](const TrackFile &file) { return file.reader->damaged(); });
}

qint64 GeotagSession::trackFaultLine() const
{
    // The line of the first damaged file's fault; 0 when no file is damaged.
    for (const TrackFile &file : m_trackFiles) {
        if (file.reader->damaged())
            return file.reader->faultLine();
    }
    return 0;
}

qsizetype GeotagSession::chooseFolder(const QString &folder)
{
    m_folder = folder;
    // The scan keeps its holding folders for runLockFolders; chosen files and unnamable ones are
    // taken from it, and placements are dropped.
    m_scan = scanFolders(folder, {m_folderOptions.subfolders, m_folderOptions.videos});
    m_files = m_scan.files;
    m_unnamableFiles = m_scan.unnamable;
    clearPlacements();
    return photoCount();
}

qsizetype GeotagSession::filesInSubfolders(qsizetype *folders) const
{
    // Only a hint: a folder chosen by mistake ("/", the home folder) must not take minutes.
    constexpr qsizetype MaxFolders = 2000;
    // Only the full scan is capped at MaxFolders. Named and unnamable files below the top level
    // are counted: 120 in all and 20 at the top gives 100. A capped scan may count fewer.
    const FolderScan all = scanFolders(m_folder, {true, m_folderOptions.videos, MaxFolders});
    const FolderScan top = scanFolders(m_folder, {false, m_folderOptions.videos});
    const qsizetype topFiles = top.files.size() + top.unnamable.size();
    if (folders)
        *folders = all.holding.size() - top.holding.size();
    return all.files.size() + all.unnamable.size() - topFiles;
}

QStringList GeotagSession::runLockFolders() const
{
    // Empty when subfolders are off, and at most MaxRunLockFolders folders.
    return m_folderOptions.subfolders ? m_scan.holding.mid(0, MaxRunLockFolders) : QStringList();
}

UndoOutcome GeotagSession::undoRun(const QString &journal)
{
    if (!m_pool)
        startExifTool();
    UndoOutcome outcome;
    m_pool->call([&](MetadataEngine &engine) { outcome = ::undoRun(engine, journal); });
    return outcome;
}

void GeotagSession::chooseFiles(const QStringList &files, const QList<QByteArray> &unnamable,
                                const QString &folder)
{
    m_folder = folder;
    m_files = files;
    m_unnamableFiles = unnamable;
    clearPlacements();
}

int GeotagSession::run(GeotagFeedback &feedback, RunMode mode, RunKind kind,
                       const QSet<QString> *only)
{
    if (!m_pool)
        startExifTool();
    // The pool is brought to the current job count on every run.
    m_pool->resize(m_jobs);
    // Fixes are read fresh only for a geotag run with photos as track; otherwise they are cleared,
    // so layPhotoFixes lays none.
    if (m_matchOptions.photosAsTrack && kind == RunKind::Geotag)
        readPhotoFixes();
    else
        m_photoFixes.clear();
    layPhotoFixes();
    Geotagger geotagger(*m_pool, feedback);
    geotagger.setMatchOptions(m_matchOptions);
    geotagger.setCameraTime(m_timeSettings, m_localZone);
    geotagger.setForceSidecar(m_forceSidecar);
    // Place names are written only when geotagging.
    geotagger.setPlaces(kind == RunKind::Geotag ? m_places : nullptr);
    geotagger.setPlacements(m_placements);
    geotagger.setVideoLocalTime(m_folderOptions.videoLocalTime);
    geotagger.setRemoveGps(kind == RunKind::RemoveGps);
    QStringList files = m_files;
    QList<QByteArray> unnamable = m_unnamableFiles;
    // Keeps the chosen files in m_files order, and drops the unnamable ones, so they are not
    // reported.
    if (only) {
        files.clear();
        unnamable.clear();
        for (const QString &file : m_files) {
            if (only->contains(file))
                files << file;
        }
    }
    // Dry runs and previews neither prune nor open a journal.
    if (mode != RunMode::Write)
        return geotagger.run(files, m_track, mode, unnamable);
    const QString journalFolder = runJournalFolder();
    // Old journals are pruned by the kept days and runs before this run's journal is opened.
    pruneRuns(journalFolder, m_undoKeeping.days, m_undoKeeping.runs);
    RunJournal journal(journalFolder, m_folder);
    geotagger.setJournal(&journal);
    const int skipped = geotagger.run(files, m_track, mode, unnamable);
    // Kept so the run can be undone later through undoRun.
    m_lastJournal = journal.path();
    return skipped;
}

PlanSettings GeotagSession::planSettings() const
{
    PlanSettings settings;
    settings.options = m_matchOptions;
    settings.timeSettings = m_timeSettings;
    settings.localZone = m_localZone;
    settings.forceSidecar = m_forceSidecar;
    settings.places = m_places;
    settings.placements = m_placements;
    settings.videoLocalTime = m_folderOptions.videoLocalTime;
    return settings;
}

namespace {

// The altitude of the track point nearest to a position, by the great circle's chord.
bool nearestAltitude(const Track &track, double latitude, double longitude, double &altitude)
{
    // Each position becomes a unit vector. d is the squared chord between two of them, which grows
    // with the great-circle distance, so the smallest d is the nearest point.
    constexpr double Radians = M_PI / 180;
    const auto unit = [](double lat, double lng) {
        return std::array<double, 3> {std::cos(lat * Radians) * std::cos(lng * Radians),
                                      std::cos(lat * Radians) * std::sin(lng * Radians),
                                      std::sin(lat * Radians)};
    };
    const std::array<double, 3> at = unit(latitude, longitude);
    double best = INFINITY;
    for (const TrackPoint &point : track) {
        // Points whose values do not parse, or that are all zero, are passed over.
        double lat = 0, lng = 0, ele = 0;
        if (!parseDecimal(point.lat, lat) || !parseDecimal(point.lng, lng) ||
            !parseDecimal(point.ele, ele) || (lat == 0 && lng == 0 && ele == 0))
            continue;
        const std::array<double, 3> p = unit(lat, lng);
        const double d = (p[0] - at[0]) * (p[0] - at[0]) + (p[1] - at[1]) * (p[1] - at[1]) +
                         (p[2] - at[2]) * (p[2] - at[2]);
        if (d < best) {
            best = d;
            altitude = ele;
        }
    }
    // False when no point was usable; altitude is then left untouched.
    return best != INFINITY;
}

}  // namespace

void GeotagSession::placePhotos(const QStringList &paths, double latitude, double longitude,
                                bool altitudeFromTrack)
{
    HandPosition position {latitude, longitude};
    if (altitudeFromTrack)
        position.hasAltitude = nearestAltitude(m_track, latitude, longitude, position.altitude);
    // Copies the placements, changes the copy and replaces the pointer, so a Placements already
    // handed out, such as to a Geotagger, is not changed.
    auto placements = std::make_shared<Placements>(*m_placements);
    for (const QString &path : paths)
        placements->insert(path, position);
    m_placements = std::move(placements);
}

void GeotagSession::clearPlacements(const QStringList &paths)
{
    // An empty list clears every placement.
    if (paths.isEmpty()) {
        m_placements = std::make_shared<const Placements>();
        return;
    }
    auto placements = std::make_shared<Placements>(*m_placements);
    for (const QString &path : paths)
        placements->remove(path);
    m_placements = std::move(placements);
}

void GeotagSession::readPhotoFixes()
{
    m_photoFixes.clear();
    QStringList files = m_files;
    // A folder for track photos, when set, replaces the chosen files; its unnamable files are
    // scanned but not read.
    if (!m_trackPhotosFolder.isEmpty()) {
        QList<QByteArray> unnamable;  // no command can name these
        files = scanFolder(m_trackPhotosFolder, &unnamable);
    }
    ReadKeys keys;
    // The argument says whether any camera clocks are set.
    keys.keys = photoFixKeys(!m_matchOptions.cameraClocks.isEmpty());
    readInBatches(files, keys, [this](const PhotoReading &reading) {
        PhotoFix fix;
        // Readings with no answer, or with no fix in their tags, add nothing.
        if (!reading.unanswered && photoFixOf(reading.tags, fix))
            m_photoFixes.append(fix);
    });
}

void GeotagSession::layPhotoFixes()
{
    Track points;
    if (m_matchOptions.photosAsTrack && !m_photoFixes.isEmpty())
        points = photoTrackPoints(m_photoFixes, m_matchOptions, m_timeSettings, m_localZone,
                                  m_timeSettings.zoneByPosition ? m_zonePlaces : nullptr);
    // A track that never had any is left as it is.
    if (!points.empty() || std::any_of(m_track.begin(), m_track.end(), [](const TrackPoint &point) {
            return point.segment == PhotoSegment;
        }))
        layPhotoPoints(m_track, std::move(points));
}
