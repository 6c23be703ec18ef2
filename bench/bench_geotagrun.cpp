// Times a whole geotagging run over many small JPEGs, spread over the session's default pool of
// stay-open ExifTools and on one alone, beside ExifTool's own -geotag on an identical folder, and
// checks that all wrote the same positions. Run by hand: bench_geotagrun --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "childrun.h"

#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "geotag/geotagsession.h"
#include "metadata/metadataengine.h"
#include "time/timesettings.h"
#include "track/gpxreader.h"

#include "scriptedfeedback.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimeZone>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Our time over ExifTool's with the default pool, and with one ExifTool.
constexpr double PoolRatioGoal = 0.6;
constexpr double OneRatioGoal = 1.0;
// Our own CPU time per core the pool uses, over our wall time.
constexpr double CpuShareGoal = 0.05;
// Both sides work in UTC: the photo dates are camera time, the track's times UTC.
constexpr char ZoneName[] = "(UTC+00:00) UTC";
// Two neighbouring positions differ by far more, so a photo given its neighbour's position fails.
constexpr double PositionTolerance = 1e-6;
constexpr int CheckEvery = 100;

// Track point j is logged j seconds after the start. Its position steps every other second, so
// that points 2k - 1 and 2k share position k: a photo taken on point 2k gets position k both
// from our lookup (the earlier point of the pair that encloses it, here 2k - 1) and from
// ExifTool's interpolation (exactly point 2k).
const QDateTime TrackStart(QDate(2023, 6, 14), QTime(9, 0, 0), QTimeZone::utc());

int positionOfPoint(int point)
{
    return (point + 1) / 2;
}

double latitudeAt(int position)
{
    return 48.137154 + position * 0.00002;
}

double longitudeAt(int position)
{
    return 11.576124 + position * 0.00003;
}

double altitudeAt(int position)
{
    return 519.4 + 0.1 * (position % 40);
}

// Photo i (from 0) is taken on point 2(i + 1), so its position is i + 1.
QDateTime photoTime(int index)
{
    return TrackStart.addSecs(2 * (index + 1));
}

int trackPoints(int files)
{
    return 2 * files + 3;
}

// The name holds the date, which ExifTool copies into the photo.
QString photoName(int index)
{
    return photoTime(index).toString("'IMG_'yyyyMMdd'_'HHmmss'.jpg'");
}

QString photoPath(const QDir &folder, int index)
{
    return folder.filePath(photoName(index));
}

bool writeTrack(const QString &path, int files)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"bench_geotagrun\"><trk><trkseg>\n";
    char line[200];
    for (int j = 0; j < trackPoints(files); ++j) {
        const int position = positionOfPoint(j);
        const QByteArray time =
            TrackStart.addSecs(j).toString("yyyy-MM-dd'T'HH:mm:ss'Z'").toLatin1();
        std::snprintf(line, sizeof line,
                      "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele><time>%s</time></trkpt>\n",
                      latitudeAt(position), longitudeAt(position), altitudeAt(position),
                      time.constData());
        text += line;
    }
    text += "</trkseg></trk></gpx>\n";
    return file.write(text) == text.size();
}

bool makeFolder(const QDir &folder)
{
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return false;
    }
    return true;
}

// One JPEG copied to every name, then one ExifTool command gives each the date its name holds.
bool writeTemplate(const QDir &root, const QDir &folder, int files, const std::string &exiftool)
{
    if (!makeFolder(folder))
        return false;
    const QString seed = root.filePath("seed.jpg");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    if (!image.save(seed, "JPEG")) {
        std::fprintf(stderr, "cannot write %s as JPEG\n", qPrintable(seed));
        return false;
    }
    for (int i = 0; i < files; ++i) {
        if (!QFile::copy(seed, photoPath(folder, i))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(seed));
            return false;
        }
    }
    const ChildRun dating = runChild({exiftool, "-overwrite_original", "-DateTimeOriginal<FileName",
                                      folder.path().toStdString()});
    const std::string updated = std::to_string(files) + " image files updated";
    if (!dating.ok || dating.output.find(updated) == std::string::npos) {
        std::fprintf(stderr, "exiftool could not date the photos:\n%s\n", dating.output.c_str());
        return false;
    }
    return true;
}

bool copyFolder(const QDir &from, const QDir &to, int files)
{
    if (!makeFolder(to))
        return false;
    for (int i = 0; i < files; ++i) {
        if (!QFile::copy(photoPath(from, i), photoPath(to, i))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(photoPath(from, i)));
            return false;
        }
    }
    return true;
}

struct OurRun {
    double startSeconds = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    QString version;
};

// A fresh MetadataEngine and pool of that many, as a program session has, then the timed run.
// Empty, with a message printed, when ExifTool did not start or the run skipped or asked
// anything: no photo is write-protected or has GPS data, so a question would mean the run
// measured something else.
std::optional<OurRun> geotagWithMeta(const QStringList &paths, const Track &track, int jobs)
{
    OurRun run;
    const auto start = std::chrono::steady_clock::now();
    EnginePool pool(jobs);
    run.startSeconds = secondsSince(start);
    run.version = pool.version();
    if (!pool.exifToolRunning() || run.version.isEmpty()) {
        std::fprintf(stderr, "ExifTool did not start or did not answer -ver\n");
        return std::nullopt;
    }

    ScriptedFeedback view;
    view.otherwise = Answer::No;
    const double cpuStart = ownCpuSeconds();
    const auto runStart = std::chrono::steady_clock::now();
    const int skipped = Geotagger(pool, view).run(paths, track);
    run.wallSeconds = secondsSince(runStart);
    run.cpuSeconds = ownCpuSeconds() - cpuStart;
    if (skipped != 0 || !view.asked.isEmpty()) {
        std::fprintf(stderr, "our run skipped %d files and asked %d questions; expected none\n",
                     skipped, int(view.asked.size()));
        return std::nullopt;
    }
    return run;
}

struct Position {
    double latitude = NAN;
    double longitude = NAN;
};

// The GPS position ExifTool reads back from each file, by file name; NAN where a tag is missing.
std::optional<std::vector<std::pair<std::string, Position>>>
readPositions(const std::string &exiftool, const QStringList &paths)
{
    std::vector<std::string> command = {exiftool,    "-n",           "-T",
                                        "-FileName", "-GPSLatitude", "-GPSLongitude"};
    for (const QString &path : paths)
        command.push_back(path.toStdString());
    const ChildRun reading = runChild(command);
    if (!reading.ok) {
        std::fprintf(stderr, "exiftool could not read the positions back:\n%s\n",
                     reading.output.c_str());
        return std::nullopt;
    }
    std::vector<std::pair<std::string, Position>> positions;
    std::istringstream lines(reading.output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, latitude, longitude;
        if (!std::getline(fields, name, '\t') || !std::getline(fields, latitude, '\t') ||
            !std::getline(fields, longitude, '\t'))
            continue;
        const auto number = [](const std::string &text) {
            char *end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            return text.empty() || *end != '\0' ? NAN : value;
        };
        positions.emplace_back(name, Position {number(latitude), number(longitude)});
    }
    return positions;
}

bool near(double value, double expected)
{
    return std::abs(value - expected) <= PositionTolerance;
}

// Every CheckEvery-th photo and the last one must hold the same position in both folders, the
// one its date falls on. Prints what differs.
bool samplesAgree(const std::string &exiftool, const QDir &ours, const QDir &theirs, int files,
                  int &checked)
{
    std::vector<int> samples;
    for (int i = 0; i < files; i += CheckEvery)
        samples.push_back(i);
    if (samples.back() != files - 1)
        samples.push_back(files - 1);
    QStringList ourPaths, theirPaths;
    for (int i : samples) {
        ourPaths.append(photoPath(ours, i));
        theirPaths.append(photoPath(theirs, i));
    }
    const auto ourPositions = readPositions(exiftool, ourPaths);
    const auto theirPositions = readPositions(exiftool, theirPaths);
    if (!ourPositions || !theirPositions)
        return false;
    if (ourPositions->size() != samples.size() || theirPositions->size() != samples.size()) {
        std::fprintf(stderr, "exiftool read %zu and %zu of %zu files back\n", ourPositions->size(),
                     theirPositions->size(), samples.size());
        return false;
    }
    bool agree = true;
    for (size_t s = 0; s < samples.size(); ++s) {
        const std::string name = photoName(samples[s]).toStdString();
        const Position &our = (*ourPositions)[s].second;
        const Position &their = (*theirPositions)[s].second;
        const double latitude = latitudeAt(samples[s] + 1);
        const double longitude = longitudeAt(samples[s] + 1);
        if ((*ourPositions)[s].first != name || (*theirPositions)[s].first != name ||
            !near(our.latitude, latitude) || !near(our.longitude, longitude) ||
            !near(their.latitude, latitude) || !near(their.longitude, longitude)) {
            std::fprintf(stderr,
                         "%s: ours %.7f, %.7f; exiftool -geotag %.7f, %.7f; expected %.7f, %.7f\n",
                         name.c_str(), our.latitude, our.longitude, their.latitude, their.longitude,
                         latitude, longitude);
            agree = false;
        }
    }
    checked = int(samples.size());
    return agree;
}

}  // namespace

int main(int argc, char *argv[])
{
    // ExifTool takes photo dates as local time of its TZ; ours gets the same zone from settings.
    setenv("TZ", "UTC", 1);
    tzset();

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_geotagrun");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Geotags many small JPEGs from a GPX track with Wayfixer's geotagging run and, on an\n"
        "identical copy of the folder, with exiftool -geotag, printing the times of both and the\n"
        "share of our wall time that our own process spends on the CPU.");
    parser.addHelpOption();
    const QCommandLineOption filesOption("files", "JPEG files to geotag (1000).", "n", "1000");
    const QCommandLineOption dirOption("dir", "Folder for the generated files (the temp folder).",
                                       "folder", QDir::tempPath());
    const QCommandLineOption runsOption(
        "runs", "Measurements of each side (1); the folders are made anew for each.", "n", "1");
    parser.addOptions({filesOption, dirOption, runsOption});
    parser.process(app);

    const int files = int(numberOption(parser, filesOption, 1, 40000));
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    const std::string exiftool = exifToolToMeasure();
    if (exiftool.empty())
        return 1;

    const QDir root(
        QDir(parser.value(dirOption)).filePath(QString("wayfix-bench-geotag-%1").arg(files)));
    const ScratchFolder scratch(root);
    const QDir pristine(root.filePath("template"));
    const QDir ours(root.filePath("A"));
    const QDir theirs(root.filePath("B"));
    const QString trackPath = root.filePath("track.gpx");

    const auto writeStart = std::chrono::steady_clock::now();
    if (!makeFolder(root) || !writeTemplate(root, pristine, files, exiftool))
        return 1;
    if (!writeTrack(trackPath, files)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(trackPath));
        return 1;
    }
    std::printf("wrote %s: %d JPEGs of %lld bytes and a track of %d points in %.1f s\n",
                qPrintable(root.path()), files,
                static_cast<long long>(QFileInfo(photoPath(pristine, 0)).size()),
                trackPoints(files), secondsSince(writeStart));

    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QString::fromLatin1(ZoneName);
    settings.useDst = false;
    GpxReader loader(settings, QTimeZone::utc());
    Track track;
    if (loader.openFile(trackPath))
        loader.loadTrack(track);
    if (track.size() != size_t(trackPoints(files))) {
        std::fprintf(stderr, "the track loader read %zu of %d points\n", track.size(),
                     trackPoints(files));
        return 1;
    }

    const QDir oursAlone(root.filePath("C"));
    QStringList paths, pathsAlone;
    for (int i = 0; i < files; ++i) {
        paths.append(photoPath(ours, i));
        pathsAlone.append(photoPath(oursAlone, i));
    }
    const int jobs = GeotagSession::defaultJobs();
    const std::vector<std::string> referenceCommand = {exiftool, "-geotag", trackPath.toStdString(),
                                                       "-overwrite_original",
                                                       theirs.path().toStdString()};

    Best start, ourWall, ourCpu, aloneWall, aloneCpu, theirWall, theirCpu;
    QString version;
    // Alternating, so that a busy moment of the machine falls on both.
    for (int i = 1; i <= runs; ++i) {
        if (!copyFolder(pristine, ours, files) || !copyFolder(pristine, oursAlone, files) ||
            !copyFolder(pristine, theirs, files))
            return 1;
        const std::optional<OurRun> our = geotagWithMeta(paths, track, jobs);
        if (!our)
            return 1;
        const std::optional<OurRun> alone = geotagWithMeta(pathsAlone, track, 1);
        if (!alone)
            return 1;
        const ChildRun their = runChild(referenceCommand);
        if (!their.ok) {
            std::fprintf(stderr, "exiftool -geotag failed:\n%s\n", their.output.c_str());
            return 1;
        }
        int checked = 0;
        int checkedAlone = 0;
        if (!samplesAgree(exiftool, ours, theirs, files, checked) ||
            !samplesAgree(exiftool, oursAlone, theirs, files, checkedAlone)) {
            std::fprintf(stderr, "the folders do not hold the expected positions\n");
            return 1;
        }
        version = our->version;
        start.add(our->startSeconds);
        ourWall.add(our->wallSeconds);
        ourCpu.add(our->cpuSeconds);
        aloneWall.add(alone->wallSeconds);
        aloneCpu.add(alone->cpuSeconds);
        theirWall.add(their.seconds);
        theirCpu.add(their.cpuSeconds);
        std::printf("run %d/%d: start-up %.3f s; ours with %d %.3f s (cpu %.3f s), with 1 %.3f s "
                    "(cpu %.3f s); exiftool -geotag %.3f s (cpu %.3f s); %d files checked alike\n",
                    i, runs, our->startSeconds, jobs, our->wallSeconds, our->cpuSeconds,
                    alone->wallSeconds, alone->cpuSeconds, their.seconds, their.cpuSeconds,
                    checked);
        std::fflush(stdout);
    }

    const double cpuShare = ourCpu.value / ourWall.value / jobs;
    const double wallRatio = ourWall.value / theirWall.value;
    const double aloneRatio = aloneWall.value / theirWall.value;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nExifTool %s (%s), %d files, best of %d runs\n", qPrintable(version),
                exiftool.c_str(), files, runs);
    std::printf("%-24s %10s %12s %9s   %s\n", "", "ours", "exiftool", "ratio", "goal");
    std::printf("%-24s %8.3f s\n", "start-up (-ver, pool)", start.value);
    std::printf("%-24s %8.3f s %10.3f s %9.3f   <= %.2f %s\n",
                qPrintable(QString("geotag, pool of %1").arg(jobs)), ourWall.value, theirWall.value,
                wallRatio, PoolRatioGoal, verdict(wallRatio <= PoolRatioGoal));
    std::printf("%-24s %8.3f s %10.3f s %9.3f   <= %.2f %s\n", "geotag, one ExifTool",
                aloneWall.value, theirWall.value, aloneRatio, OneRatioGoal,
                verdict(aloneRatio <= OneRatioGoal));
    std::printf("%-24s %7.2f ms %9.2f ms\n", "per file, pool", ourWall.value * 1000 / files,
                theirWall.value * 1000 / files);
    std::printf("%-24s %8.3f s %10.3f s\n", "cpu time, pool", ourCpu.value, theirCpu.value);
    std::printf("%-24s %8.3f s\n", "cpu time, one ExifTool", aloneCpu.value);
    std::printf("%-24s %8.1f %% %23s < %.0f %% %s\n", "our cpu / wall / cores", cpuShare * 100, "",
                CpuShareGoal * 100, verdict(cpuShare < CpuShareGoal));
    std::printf("%-24s %8.1f MB\n", "our peak memory", double(usage.ru_maxrss) / 1024);
    std::printf("  (our cpu and memory are this process alone; the ExifTools it runs are not "
                "counted)\n");
    return 0;
}
