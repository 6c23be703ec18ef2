// Times wayfix-cli --dry-run on a large generated track and a folder of one photo, end to end,
// beside gpsbabel reading the same file, and compares wayfix-cli's peak memory with its budget;
// the track loader alone is timed too. Run by hand: bench_gpxload --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "childrun.h"
#include "gpxgenerator.h"

#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

namespace {

constexpr char LoadOption[] = "--load";
constexpr double TimeRatioGoal = 1.0 / 3;
constexpr int64_t BudgetBytesPerPoint = 150;

// The measured child: one load as the program does it, in local-time mode in the computer's
// zone. Nothing else happens in this process, so its peak memory is the loader's.
int loadOnce(const char *path)
{
    // The clock starts before the settings and reader are built, so the "zone" figure covers
    // setting up the reader with the computer's time zone, apart from the file read and scan timed
    // below.
    const auto start = std::chrono::steady_clock::now();
    TimeSettings settings;
    settings.useLocalTime = true;
    GpxReader loader(settings, QTimeZone::systemTimeZone());
    const double zoneSeconds = secondsSince(start);

    const auto openStart = std::chrono::steady_clock::now();
    // A file that cannot be opened ends the child with 1; the parent sees a failed run and stops
    // the whole benchmark.
    if (!loader.openFile(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    const double openSeconds = secondsSince(openStart);

    // The scan is timed apart from openFile, so the report can split reading the file from turning
    // it into points.
    const auto loadStart = std::chrono::steady_clock::now();
    Track track;
    loader.loadTrack(track);
    const double loadSeconds = secondsSince(loadStart);

    // One key and one number per line; readLoadReport in the parent matches these exact keys, so
    // both must change together.
    std::printf("points %zu\nzone %.6f\nopen %.6f\nload %.6f\n", track.size(), zoneSeconds,
                openSeconds, loadSeconds);
    return 0;
}

// What the child printed about its own load.
struct LoadReport {
    // -1 marks a report with no "points" line, which readLoadReport turns into an empty result.
    int64_t points = -1;
    double zone = 0;
    double open = 0;
    double load = 0;
};

std::optional<LoadReport> readLoadReport(const std::string &output)
{
    LoadReport report;
    std::istringstream lines(output);
    std::string key;
    double value;
    // Reading stops at the first pair that is not a word followed by a number; unknown keys are
    // skipped. The count is read as a double and then truncated to an integer.
    while (lines >> key >> value) {
        if (key == "points")
            report.points = int64_t(value);
        else if (key == "zone")
            report.zone = value;
        else if (key == "open")
            report.open = value;
        else if (key == "load")
            report.load = value;
    }
    // Output with no "points" line, for example from a child that failed before printing, gives no
    // report at all.
    if (report.points < 0)
        return std::nullopt;
    return report;
}

// The best and worst times and the highest peak of a few runs: time goals want the undisturbed
// run, memory goals the worst one; the spread tells how busy the machine was.
struct Measurement {
    int runs = 0;
    double bestSeconds = 0;
    double worstSeconds = 0;
    double bestCpuSeconds = 0;
    double worstCpuSeconds = 0;
    int64_t peakBytes = 0;

    // The first run sets the best values outright, since a starting 0 would otherwise always win
    // the minimum. The worst times and the peak start at 0 and take the maximum, so the first
    // run's values replace them.
    void add(const ChildRun &run)
    {
        bestSeconds = runs == 0 ? run.seconds : std::min(bestSeconds, run.seconds);
        worstSeconds = std::max(worstSeconds, run.seconds);
        bestCpuSeconds = runs == 0 ? run.cpuSeconds : std::min(bestCpuSeconds, run.cpuSeconds);
        worstCpuSeconds = std::max(worstCpuSeconds, run.cpuSeconds);
        peakBytes = std::max(peakBytes, run.peakBytes);
        ++runs;
    }
};

struct Range {
    int count = 0;
    double low = 0;
    double high = 0;

    // The same first-value rule as Measurement::add, for both ends: after values 0.31, 0.28 and
    // 0.35 the range is 0.28 to 0.35.
    void add(double value)
    {
        low = count == 0 ? value : std::min(low, value);
        high = count == 0 ? value : std::max(high, value);
        ++count;
    }
};

double megabytes(int64_t bytes)
{
    return double(bytes) / 1e6;
}

// A ratio exactly equal to the goal counts as met.
const char *verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "MISSED";
}

void printFailure(const char *who, const ChildRun &run)
{
    std::fprintf(stderr, "%s failed:\n%s\n", who, run.output.c_str());
}

// A folder of one small JPEG that ExifTool dates in the middle of the track, in the computer's
// zone as a camera set to local time would: the CLI's local-time mode places it.
bool writePhoto(const QDir &folder, int64_t points, const std::string &exiftool)
{
    // The folder is only created here; main has already removed and remade root, so it holds this
    // one photo.
    if (!QDir().mkpath(folder.path()))
        return false;
    const QString photo = folder.filePath("IMG_0001.jpg");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    if (!image.save(photo, "JPEG"))
        return false;
    // The photo is dated at the middle point of the track, for example point 500000 of 1000000,
    // and written as a wall-clock date in the computer's zone with no offset, as a camera set to
    // local time would write it.
    const QDateTime taken =
        QDateTime::fromSecsSinceEpoch(gpxPointTime(points / 2), QTimeZone::systemTimeZone());
    const std::string date = taken.toString("yyyy:MM:dd HH:mm:ss").toStdString();
    const ChildRun dating = runChild(
        {exiftool, "-overwrite_original", "-DateTimeOriginal=" + date, photo.toStdString()});
    if (!dating.ok) {
        std::fprintf(stderr, "exiftool could not date the photo:\n%s\n", dating.output.c_str());
        return false;
    }
    return true;
}

// cpu picks the CPU columns instead of the wall times. With no gpsbabel runs only our best-worst
// range is printed. goal adds the verdict against TimeRatioGoal, and main asks for it only on the
// end-to-end wall row.
void printTimes(const char *what, const Measurement &ours, const Measurement &theirs, bool cpu,
                bool goal)
{
    const double oursBest = cpu ? ours.bestCpuSeconds : ours.bestSeconds;
    const double oursWorst = cpu ? ours.worstCpuSeconds : ours.worstSeconds;
    std::printf("%-26s %6.3f-%6.3f s", what, oursBest, oursWorst);
    if (theirs.runs == 0) {
        std::printf("\n");
        return;
    }
    const double theirBest = cpu ? theirs.bestCpuSeconds : theirs.bestSeconds;
    const double theirWorst = cpu ? theirs.worstCpuSeconds : theirs.worstSeconds;
    // The ratio uses the best time of each side, and the two bests may come from different rounds;
    // the per-round spread is printed separately from roundRatios.
    const double ratio = oursBest / theirBest;
    std::printf(" %6.3f-%6.3f s %7.3f", theirBest, theirWorst, ratio);
    if (goal)
        std::printf("   <= %.3f %s", TimeRatioGoal, verdict(ratio, TimeRatioGoal));
    std::printf("\n");
}

}  // namespace

int main(int argc, char *argv[])
{
    // Handled before anything else is set up, so that the child's memory is the loader's own.
    if (argc == 3 && std::strcmp(argv[1], LoadOption) == 0)
        return loadOnce(argv[2]);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_gpxload");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Generates a large GPX track and times wayfix-cli --dry-run on it with a folder of one\n"
        "photo, end to end, beside gpsbabel reading the same file; prints the times, their ratio\n"
        "to the goal, and wayfix-cli's peak memory against its budget. The track loader alone\n"
        "is timed too, to tell its share.");
    parser.addHelpOption();
    const QCommandLineOption pointsOption("points", "Track points to generate (1000000).", "n",
                                          "1000000");
    const QCommandLineOption dirOption("dir", "Folder for the generated files (the temp folder).",
                                       "folder", QDir::tempPath());
    const QCommandLineOption keepOption(
        "keep", "Keep the generated track; a later run with the same points reuses it.");
    const QCommandLineOption runsOption("runs", "Measurements of each program (3).", "n", "3");
    const QCommandLineOption styleOption(
        "style",
        "compact: one line a point with a speed extension, ~156 bytes (default);\n"
        "garmin: indented, Garmin TrackPointExtension with hr and cad, ~330 bytes.",
        "style", "compact");
    const QCommandLineOption cliOption(
        "cli", "The wayfix-cli to time, say a copy built from an earlier commit (this build's).",
        "program", WAYFIX_CLI);
    parser.addOptions({pointsOption, dirOption, keepOption, runsOption, styleOption, cliOption});
    parser.process(app);

    const int64_t points = numberOption(parser, pointsOption, 1);
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));
    const QString styleName = parser.value(styleOption);
    // Only the two named styles are accepted; any other value is passed to badOptionValue.
    if (styleName != "compact" && styleName != "garmin")
        badOptionValue(parser);
    const GpxStyle style = styleName == "garmin" ? GpxStyle::Garmin : GpxStyle::Compact;
    const QDir dir(parser.value(dirOption));
    // The file name holds both the style and the point count, so a kept track is reused only for
    // the same settings, for example wayfix-bench-compact-1000000.gpx.
    const std::string path =
        dir.filePath(QString("wayfix-bench-%1-%2.gpx").arg(styleName).arg(points)).toStdString();

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    const std::string exiftool = exifToolToMeasure();
    if (exiftool.empty())
        return 1;
    // The photo and settings of our own: the stored ones of the window must not count.
    const QDir root(dir.filePath("wayfix-bench-gpxload"));
    const ScratchFolder scratch(root);
    const QDir photos(root.filePath("photos"));
    // The scratch root is removed and remade on every start, so the config folder is empty each
    // time.
    if (!QDir(root).removeRecursively() || !QDir().mkpath(root.filePath("config")) ||
        !writePhoto(photos, points, exiftool)) {
        std::fprintf(stderr, "cannot make the photo folder under %s\n", qPrintable(root.path()));
        return 1;
    }
    // Set in this process's environment before the first child starts, so the programs timed below
    // look up their settings under the fresh, empty config folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));

    const auto writeStart = std::chrono::steady_clock::now();
    bool reused = false;
    // A negative size means the track could not be written; reused is set when an existing file
    // from a --keep run is used instead.
    const int64_t fileSize = provideGpxFile(path, points, style, reused);
    if (fileSize < 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    // Bytes per point is the file size over the point count, for example 156 MB over 1000000
    // points gives 156.
    std::printf("%s %s: %lld points, %.1f MB (%.0f bytes a point)", reused ? "reusing" : "wrote",
                path.c_str(), static_cast<long long>(points), megabytes(fileSize),
                double(fileSize) / double(points));
    if (!reused)
        std::printf(" in %.1f s", secondsSince(writeStart));
    std::printf("\n");

    const std::string gpsbabel = QStandardPaths::findExecutable("gpsbabel").toStdString();
    if (gpsbabel.empty())
        std::printf("gpsbabel is not installed: measuring wayfix-cli alone\n");
    // --dry-run places the photo without writing to it, so every round starts from the same
    // unchanged photo.
    const std::vector<std::string> cliCommand = {parser.value(cliOption).toStdString(), "--dry-run",
                                                 path, photos.path().toStdString()};
    // Runs this same executable in its --load child mode, which main handles before any Qt setup.
    const std::vector<std::string> loadCommand = {
        QCoreApplication::applicationFilePath().toStdString(), LoadOption, path};
    // gpsbabel reads the GPX and writes unicsv to /dev/null, so the comparison counts its reading
    // and conversion but keeps no output.
    const std::vector<std::string> gpsbabelCommand = {gpsbabel, "-i",     "gpx", "-f",       path,
                                                      "-o",     "unicsv", "-F",  "/dev/null"};

    Measurement cli, loader, theirs;
    // The ratio within each round: the two runs close together saw much the same machine.
    Range roundRatios;
    LoadReport bestReport;
    // Once gpsbabel is missing or has failed it is not run again; the remaining rounds time only
    // wayfix-cli and the loader.
    bool gpsbabelFailed = gpsbabel.empty();
    // Alternating, so that a busy moment of the machine falls on each.
    for (int i = 1; i <= runs; ++i) {
        const ChildRun cliRun = runChild(cliCommand);
        // A successful exit without a "would-write" line means the photo was not placed, so the
        // time would not be that of a full run.
        if (!cliRun.ok || cliRun.output.find("\twould-write\t") == std::string::npos) {
            printFailure("wayfix-cli --dry-run (placing the photo)", cliRun);
            return 1;
        }
        cli.add(cliRun);
        std::printf("run %d/%d: wayfix-cli %.3f s (cpu %.3f s), %.1f MB", i, runs, cliRun.seconds,
                    cliRun.cpuSeconds, megabytes(cliRun.peakBytes));
        std::fflush(stdout);
        if (!gpsbabelFailed) {
            const ChildRun theirRun = runChild(gpsbabelCommand);
            if (theirRun.ok) {
                theirs.add(theirRun);
                // Both times come from the same round, so this ratio reflects a machine in much
                // the same state.
                const double ratio = cliRun.seconds / theirRun.seconds;
                roundRatios.add(ratio);
                std::printf("; gpsbabel %.3f s (cpu %.3f s), %.1f MB; ratio %.3f", theirRun.seconds,
                            theirRun.cpuSeconds, megabytes(theirRun.peakBytes), ratio);
            } else {
                printFailure("gpsbabel", theirRun);
                gpsbabelFailed = true;
            }
        }
        std::fflush(stdout);
        const ChildRun loadRun = runChild(loadCommand);
        const std::optional<LoadReport> report = readLoadReport(loadRun.output);
        if (!loadRun.ok || !report) {
            printFailure("the loader", loadRun);
            return 1;
        }
        // The report is compared with the best time before add updates it, so bestReport always
        // belongs to the loader's fastest run; the first run is always taken.
        if (loader.runs == 0 || loadRun.seconds < loader.bestSeconds)
            bestReport = *report;
        loader.add(loadRun);
        std::printf("; loader alone %.3f s, %.1f MB\n", loadRun.seconds,
                    megabytes(loadRun.peakBytes));
        std::fflush(stdout);
    }

    const Measurement none;
    // When gpsbabel never succeeded, an empty measurement is passed so printTimes leaves out its
    // columns.
    const Measurement &babel = theirs.runs > 0 ? theirs : none;
    std::printf("\n%-26s %15s %17s %7s   %s\n", "(best-worst)", "wayfix-cli", "gpsbabel", "ratio",
                "goal");
    printTimes("end to end", cli, babel, false, true);
    if (roundRatios.count > 0) {
        std::printf("%-26s %35s %.3f-%.3f\n", "end to end, ratio a round", "", roundRatios.low,
                    roundRatios.high);
    }
    printTimes("cpu time", cli, babel, true, false);
    // The loader-alone rows are set against gpsbabel's end-to-end times as well, which shows how
    // much of the difference loading accounts for.
    printTimes("loader alone", loader, babel, false, false);
    printTimes("loader alone, cpu time", loader, babel, true, false);

    // For example 1000000 compact points of about 156 MB give a budget of 156 MB plus 150 MB, or
    // 306 MB.
    const int64_t budget = fileSize + BudgetBytesPerPoint * points;
    // The highest peak of any wayfix-cli run is used, since memory goals want the worst run.
    const double memoryRatio = double(cli.peakBytes) / double(budget);
    std::printf("%-26s %13.1f MB", "peak memory (highest)", megabytes(cli.peakBytes));
    if (babel.runs > 0)
        std::printf(" %15.1f MB", megabytes(babel.peakBytes));
    std::printf("\n%-26s %13.1f MB %17s %7.3f   <= 1.000 %s\n", "memory budget", megabytes(budget),
                "", memoryRatio, verdict(memoryRatio, 1.0));
    std::printf("  (file %.1f MB + %lld bytes x %lld points; the loader alone peaked at %.1f MB)\n",
                megabytes(fileSize), static_cast<long long>(BudgetBytesPerPoint),
                static_cast<long long>(points), megabytes(loader.peakBytes));
    // The count comes from the fastest loader run; any mismatch with the points written is flagged
    // here and decides the exit status.
    std::printf("%-26s %13lld%s\n", "points loaded", static_cast<long long>(bestReport.points),
                bestReport.points == points ? "" : "   expected the number written");
    std::printf("inside the loader's fastest run: zone %.3f s, file read %.3f s, scan %.3f s\n",
                bestReport.zone, bestReport.open, bestReport.load);

    if (!parser.isSet(keepOption)) {
        std::error_code error;
        // The error_code overload is used so that a failed removal does not throw; the failure is
        // ignored.
        std::filesystem::remove(path, error);
    }
    // Only the point count decides the exit status; the time and memory verdicts are printed but
    // do not change it.
    return bestReport.points == points ? 0 : 1;
}
