// Times the GPX loader on a large generated track beside gpsbabel reading the same file, and
// compares the loader's peak memory with its budget. Run by hand: bench_gpxload --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "childrun.h"
#include "gpxgenerator.h"

#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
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
    const auto start = std::chrono::steady_clock::now();
    TimeSettings settings;
    settings.useLocalTime = true;
    GpxReader loader(settings, QTimeZone::systemTimeZone());
    const double zoneSeconds = secondsSince(start);

    const auto openStart = std::chrono::steady_clock::now();
    if (!loader.openFile(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    const double openSeconds = secondsSince(openStart);

    const auto loadStart = std::chrono::steady_clock::now();
    Track track;
    loader.loadTrack(track);
    const double loadSeconds = secondsSince(loadStart);

    std::printf("points %zu\nzone %.6f\nopen %.6f\nload %.6f\n", track.size(), zoneSeconds,
                openSeconds, loadSeconds);
    return 0;
}

// What the child printed about its own load.
struct LoadReport {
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
    if (report.points < 0)
        return std::nullopt;
    return report;
}

// The best time and the highest peak of a few runs: time goals want the undisturbed run,
// memory goals the worst one.
struct Measurement {
    int runs = 0;
    double bestSeconds = 0;
    double bestCpuSeconds = 0;
    int64_t peakBytes = 0;

    void add(const ChildRun &run)
    {
        bestSeconds = runs == 0 ? run.seconds : std::min(bestSeconds, run.seconds);
        bestCpuSeconds = runs == 0 ? run.cpuSeconds : std::min(bestCpuSeconds, run.cpuSeconds);
        peakBytes = std::max(peakBytes, run.peakBytes);
        ++runs;
    }
};

double megabytes(int64_t bytes)
{
    return double(bytes) / 1e6;
}

const char *verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "MISSED";
}

void printFailure(const char *who, const ChildRun &run)
{
    std::fprintf(stderr, "%s failed:\n%s\n", who, run.output.c_str());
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
        "Generates a large GPX track and loads it with Wayfixer's track loader and with gpsbabel,\n"
        "printing the load times and peak memory of both and their ratios to the goals.");
    parser.addHelpOption();
    const QCommandLineOption pointsOption("points", "Track points to generate (1000000).", "n",
                                          "1000000");
    const QCommandLineOption dirOption("dir", "Folder for the generated file (the temp folder).",
                                       "folder", QDir::tempPath());
    const QCommandLineOption keepOption(
        "keep", "Keep the generated file; a later run with the same points reuses it.");
    const QCommandLineOption runsOption("runs", "Measurements of each program (3).", "n", "3");
    const QCommandLineOption styleOption(
        "style",
        "compact: one line a point with a speed extension, ~156 bytes (default);\n"
        "garmin: indented, Garmin TrackPointExtension with hr and cad, ~330 bytes.",
        "style", "compact");
    parser.addOptions({pointsOption, dirOption, keepOption, runsOption, styleOption});
    parser.process(app);

    const int64_t points = numberOption(parser, pointsOption, 1);
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));
    const QString styleName = parser.value(styleOption);
    if (styleName != "compact" && styleName != "garmin")
        badOptionValue(parser);
    const GpxStyle style = styleName == "garmin" ? GpxStyle::Garmin : GpxStyle::Compact;
    const std::string path =
        QDir(parser.value(dirOption))
            .filePath(QString("wayfix-bench-%1-%2.gpx").arg(styleName).arg(points))
            .toStdString();

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    const auto writeStart = std::chrono::steady_clock::now();
    bool reused = false;
    const int64_t fileSize = provideGpxFile(path, points, style, reused);
    if (fileSize < 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s %s: %lld points, %.1f MB (%.0f bytes a point)", reused ? "reusing" : "wrote",
                path.c_str(), static_cast<long long>(points), megabytes(fileSize),
                double(fileSize) / double(points));
    if (!reused)
        std::printf(" in %.1f s", secondsSince(writeStart));
    std::printf("\n");

    const std::string gpsbabel = QStandardPaths::findExecutable("gpsbabel").toStdString();
    if (gpsbabel.empty())
        std::printf("gpsbabel is not installed: measuring the loader alone\n");
    const std::vector<std::string> ourCommand = {
        QCoreApplication::applicationFilePath().toStdString(), LoadOption, path};
    const std::vector<std::string> gpsbabelCommand = {gpsbabel, "-i",     "gpx", "-f",       path,
                                                      "-o",     "unicsv", "-F",  "/dev/null"};

    Measurement ours, theirs;
    LoadReport bestReport;
    bool gpsbabelFailed = gpsbabel.empty();
    // Alternating, so that a busy moment of the machine falls on both.
    for (int i = 1; i <= runs; ++i) {
        const ChildRun ourRun = runChild(ourCommand);
        const std::optional<LoadReport> report = readLoadReport(ourRun.output);
        if (!ourRun.ok || !report) {
            printFailure("the loader", ourRun);
            return 1;
        }
        if (ours.runs == 0 || ourRun.seconds < ours.bestSeconds)
            bestReport = *report;
        ours.add(ourRun);
        std::printf("run %d/%d: ours %.3f s, %.1f MB", i, runs, ourRun.seconds,
                    megabytes(ourRun.peakBytes));
        if (!gpsbabelFailed) {
            const ChildRun theirRun = runChild(gpsbabelCommand);
            if (theirRun.ok) {
                theirs.add(theirRun);
                std::printf("; gpsbabel %.3f s, %.1f MB", theirRun.seconds,
                            megabytes(theirRun.peakBytes));
            } else {
                printFailure("gpsbabel", theirRun);
                gpsbabelFailed = true;
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    const int64_t budget = fileSize + BudgetBytesPerPoint * points;
    const double memoryRatio = double(ours.peakBytes) / double(budget);
    std::printf("\n%-24s %12s %12s %9s   %s\n", "", "ours", "gpsbabel", "ratio", "goal");
    if (theirs.runs > 0) {
        const double timeRatio = ours.bestSeconds / theirs.bestSeconds;
        std::printf("%-24s %10.3f s %10.3f s %9.3f   <= %.3f %s\n", "load time (best)",
                    ours.bestSeconds, theirs.bestSeconds, timeRatio, TimeRatioGoal,
                    verdict(timeRatio, TimeRatioGoal));
        std::printf("%-24s %10.3f s %10.3f s %9.3f\n", "cpu time (best)", ours.bestCpuSeconds,
                    theirs.bestCpuSeconds, ours.bestCpuSeconds / theirs.bestCpuSeconds);
        std::printf("%-24s %9.1f MB %9.1f MB\n", "peak memory (highest)", megabytes(ours.peakBytes),
                    megabytes(theirs.peakBytes));
    } else {
        std::printf("%-24s %10.3f s %12s\n", "load time (best)", ours.bestSeconds, "-");
        std::printf("%-24s %10.3f s %12s\n", "cpu time (best)", ours.bestCpuSeconds, "-");
        std::printf("%-24s %9.1f MB %12s\n", "peak memory (highest)", megabytes(ours.peakBytes),
                    "-");
    }
    std::printf("%-24s %9.1f MB %12s %9.3f   <= 1.000 %s\n", "memory budget", megabytes(budget), "",
                memoryRatio, verdict(memoryRatio, 1.0));
    std::printf("  (file %.1f MB + %lld bytes x %lld points)\n", megabytes(fileSize),
                static_cast<long long>(BudgetBytesPerPoint), static_cast<long long>(points));
    std::printf("%-24s %12lld%s\n", "points loaded", static_cast<long long>(bestReport.points),
                bestReport.points == points ? "" : "   expected the number written");
    std::printf("inside our fastest run: zone %.3f s, file read %.3f s, scan %.3f s\n",
                bestReport.zone, bestReport.open, bestReport.load);

    if (!parser.isSet(keepOption)) {
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    return bestReport.points == points ? 0 : 1;
}
