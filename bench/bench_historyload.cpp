// Times the load of a large generated Records.json (a phone's location history) as the program
// does it, beside QtCore's QJsonDocument reading the same file, and compares our peak memory
// with its budget. Run by hand: bench_historyload --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "childrun.h"

#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

// These two arguments turn the program into one of its measured children; main checks them before
// creating QCoreApplication.
constexpr char OursOption[] = "--ours";
constexpr char QtOption[] = "--qjson";
// Our memory may reach a quarter of the file plus this much a point.
constexpr int64_t BudgetBytesPerPoint = 150;

// The measured children: one load each, and nothing else in the process, so its peak memory is
// the load's own.
int loadOurs(const char *path)
{
    const auto start = std::chrono::steady_clock::now();
    TimeSettings settings;
    settings.useLocalTime = false;
    GpxReader loader(settings, QTimeZone::utc());
    // Every point, so the count can be checked against the points written.
    loader.setMaxAccuracy(0);
    // On failure the child prints the reader's own reason and exits with 1, which the parent
    // treats as a failed load and stops on.
    if (!loader.openFile(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, qPrintable(loader.openProblem()));
        return 1;
    }
    Track track;
    loader.loadTrack(track);
    // A damaged file reports the byte where reading failed and exits with 1, so the parent stops
    // instead of timing a partial load.
    if (loader.damaged()) {
        std::fprintf(stderr, "damaged at byte %lld\n", static_cast<long long>(loader.faultByte()));
        return 1;
    }
    // Unlike the GPX benchmark this time is not split: it covers setting up the reader, opening
    // the file and loading it.
    std::printf("points %zu\nseconds %.6f\n", track.size(), secondsSince(start));
    return 0;
}

// The same points taken from QJsonDocument's tree: position and time of each, nothing kept.
int loadQt(const char *path)
{
    // The time includes readAll pulling the whole file into memory, the parse into a tree and the
    // walk over it.
    const auto start = std::chrono::steady_clock::now();
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson gives a null document on a parse error; the error offset is printed with its
    // message.
    if (document.isNull()) {
        std::fprintf(stderr, "QJsonDocument: %s at %d\n", qPrintable(error.errorString()),
                     error.offset);
        return 1;
    }
    int64_t points = 0;
    const QJsonArray locations = document.object().value(QLatin1String("locations")).toArray();
    for (const QJsonValue &value : locations) {
        const QJsonObject location = value.toObject();
        // A location counts only when it has both E7 coordinates and a non-empty timestamp string.
        // writeRecords gives every point all three, so a full parse counts every point written.
        if (location.contains(QLatin1String("latitudeE7")) &&
            location.contains(QLatin1String("longitudeE7")) &&
            !location.value(QLatin1String("timestamp")).toString().isEmpty())
            ++points;
    }
    std::printf("points %lld\nseconds %.6f\n", static_cast<long long>(points), secondsSince(start));
    return 0;
}

// A Records.json as Google Takeout writes it: indented, a few keys a point, an activity guess
// on every fifth. Returns the points written, or -1.
int64_t writeRecords(const std::string &path, int64_t bytes)
{
    std::FILE *out = std::fopen(path.c_str(), "w");
    if (!out)
        return -1;
    std::fputs("{\n  \"locations\": [", out);
    int64_t written = 0;
    int64_t points = 0;
    // 1 June 2024 00:00 UTC; a point every 20 seconds.
    const int64_t startSeconds = 1717200000;
    // Whole points are written until the byte count reaches the request, so the last point can
    // overshoot and the closing brackets come after it; main therefore measures the real file size
    // afterwards.
    while (written < bytes) {
        // For example point 3 is at startSeconds + 60, 00:01:00 UTC.
        const int64_t at = startSeconds + points * 20;
        const time_t seconds = time_t(at);
        tm utc {};
        gmtime_r(&seconds, &utc);
        char when[40];
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &utc);
        // Coordinates are in units of 1e-7 degrees; latitude repeats every 100000 points in steps
        // of 37, longitude every 70000 points in steps of 53.
        const long lat = 470000000 + long(points % 100000) * 37;
        const long lng = 110000000 + long(points % 70000) * 53;
        // Every 20th point gets accuracy 900; the others range from 5 to 64.
        const int accuracy = points % 20 == 0 ? 900 : int(5 + points % 60);
        // Only the first point is written without a leading comma, which keeps the array valid
        // JSON.
        int n = std::fprintf(out,
                             "%s{\n    \"latitudeE7\": %ld,\n    \"longitudeE7\": %ld,\n"
                             "    \"accuracy\": %d,\n    \"altitude\": %d,\n"
                             "    \"verticalAccuracy\": 3,\n",
                             points == 0 ? "" : ", ", lat, lng, accuracy, int(500 + points % 300));
        // A failed write ends the loop early; fclose below still decides whether the points are
        // returned.
        if (n < 0)
            break;
        written += n;
        // Every fifth point, starting with point 0, carries an activity block dated at the point's
        // own time.
        if (points % 5 == 0) {
            n = std::fprintf(out,
                             "    \"activity\": [{\n      \"activity\": [{\n"
                             "        \"type\": \"STILL\",\n        \"confidence\": 90\n"
                             "      }],\n      \"timestamp\": \"%s.000Z\"\n    }],\n",
                             when);
            written += std::max(n, 0);
        }
        // The milliseconds cycle from 000 to 999 with the point number.
        n = std::fprintf(out,
                         "    \"source\": \"WIFI\",\n    \"deviceTag\": 1234567890,\n"
                         "    \"timestamp\": \"%s.%03dZ\"\n  }",
                         when, int(points % 1000));
        written += std::max(n, 0);
        ++points;
    }
    std::fputs("]\n}\n", out);
    // A failing fclose, for example when buffered data cannot be written, turns the result into -1
    // even after every fprintf succeeded.
    return std::fclose(out) == 0 ? points : -1;
}

struct Report {
    int64_t points = -1;
    double seconds = 0;
};

Report readReport(const std::string &output)
{
    Report report;
    std::istringstream lines(output);
    std::string key;
    double value;
    // Reading stops at the first pair that is not a word followed by a number; missing keys keep
    // their defaults, so a child that printed nothing reports -1 points.
    while (lines >> key >> value) {
        if (key == "points")
            report.points = int64_t(value);
        else if (key == "seconds")
            report.seconds = value;
    }
    return report;
}

double megabytes(int64_t bytes)
{
    return double(bytes) / 1e6;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Handled before anything else is set up, so that the child's memory is the load's own.
    if (argc == 3 && std::strcmp(argv[1], OursOption) == 0)
        return loadOurs(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], QtOption) == 0)
        return loadQt(argv[2]);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_historyload");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Generates a large Records.json (a phone's location history as Google Takeout exports\n"
        "it) and times our load of it, as the program does it, beside QtCore's QJsonDocument\n"
        "reading the same file; prints the times, the peak memory of each and ours against its\n"
        "budget (a quarter of the file plus 150 bytes a point). The file is removed after.");
    parser.addHelpOption();
    const QCommandLineOption sizeOption("size", "Megabytes of JSON to generate (1000).", "MB",
                                        "1000");
    const QCommandLineOption dirOption("dir", "Folder for the generated file (the temp folder).",
                                       "folder", QDir::tempPath());
    const QCommandLineOption runsOption("runs", "Measurements of each (2).", "n", "2");
    const QCommandLineOption noQtOption("no-qjson", "Measure ours alone.");
    parser.addOptions({sizeOption, dirOption, runsOption, noQtOption});
    parser.process(app);

    // The option is in megabytes of 1000000 bytes, capped at 1000000 of them; the default writes
    // about 1 GB.
    const int64_t size = numberOption(parser, sizeOption, 1, 1000000) * 1000000;
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));
    const QDir root(QDir(parser.value(dirOption)).filePath("wayfix-bench-history"));
    const ScratchFolder scratch(root);
    if (!QDir(root).removeRecursively() || !QDir().mkpath(root.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(root.path()));
        return 1;
    }
    const std::string path = root.filePath("Records.json").toStdString();

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    const auto writeStart = std::chrono::steady_clock::now();
    const int64_t points = writeRecords(path, size);
    std::error_code error;
    // The error_code overload reports a failure through error rather than throwing; either that or
    // a -1 point count stops the run.
    const int64_t fileSize = int64_t(std::filesystem::file_size(path, error));
    if (points < 0 || error) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("wrote %s: %lld points, %.1f MB (%.0f bytes a point) in %.1f s\n", path.c_str(),
                static_cast<long long>(points), megabytes(fileSize),
                double(fileSize) / double(points), secondsSince(writeStart));

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    double oursBest = 0, qtBest = 0;
    int64_t oursPeak = 0, qtPeak = 0;
    bool ok = true;
    // The loop also ends once QJsonDocument has failed, since ok is then false.
    for (int i = 1; i <= runs && ok; ++i) {
        const ChildRun ours = runChild({self, OursOption, path});
        const Report oursReport = readReport(ours.output);
        // A failure or wrong count on our side ends the program, while a failure of QJsonDocument
        // only stops further rounds.
        if (!ours.ok || oursReport.points != points) {
            std::fprintf(stderr, "our load failed or read %lld points:\n%s\n",
                         static_cast<long long>(oursReport.points), ours.output.c_str());
            return 1;
        }
        // The first run sets the best time outright; the peak keeps the highest of all runs, since
        // the memory goal wants the worst.
        oursBest = i == 1 ? ours.seconds : std::min(oursBest, ours.seconds);
        oursPeak = std::max(oursPeak, ours.peakBytes);
        std::printf("run %d/%d: ours %.3f s (cpu %.3f s), %.1f MB", i, runs, ours.seconds,
                    ours.cpuSeconds, megabytes(ours.peakBytes));
        std::fflush(stdout);
        if (!parser.isSet(noQtOption)) {
            const ChildRun qt = runChild({self, QtOption, path});
            const Report qtReport = readReport(qt.output);
            // The failure goes to standard output and stops the rounds; qtBest keeps any earlier
            // time, and stays 0 if the first run failed, which later hides Qt's time column and
            // verdict.
            if (!qt.ok || qtReport.points != points) {
                std::printf("\nQJsonDocument failed or read %lld points:\n%s\n",
                            static_cast<long long>(qtReport.points), qt.output.c_str());
                ok = false;
                break;
            }
            qtBest = i == 1 ? qt.seconds : std::min(qtBest, qt.seconds);
            qtPeak = std::max(qtPeak, qt.peakBytes);
            std::printf("; QJsonDocument %.3f s (cpu %.3f s), %.1f MB", qt.seconds, qt.cpuSeconds,
                        megabytes(qt.peakBytes));
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    // For example a 1000 MB file with 3000000 points gives 250 MB plus 450 MB, a budget of 700 MB.
    const int64_t budget = fileSize / 4 + BudgetBytesPerPoint * points;
    std::printf("\n%-22s %12s %14s\n", "(best; highest)", "ours", "QJsonDocument");
    std::printf("%-22s %10.3f s", "time", oursBest);
    // The comparison is printed only when at least one QJsonDocument run succeeded.
    if (qtBest > 0)
        std::printf(" %12.3f s   ours/Qt %.3f %s", qtBest, oursBest / qtBest,
                    verdict(oursBest < qtBest));
    std::printf("\n%-22s %9.1f MB", "peak memory", megabytes(oursPeak));
    if (qtPeak > 0)
        std::printf(" %11.1f MB", megabytes(qtPeak));
    std::printf("\n%-22s %9.1f MB   ours/budget %.3f %s\n", "memory budget", megabytes(budget),
                double(oursPeak) / double(budget), verdict(oursPeak <= budget));
    std::printf("  (file %.1f MB / 4 + %lld bytes x %lld points)\n", megabytes(fileSize),
                static_cast<long long>(BudgetBytesPerPoint), static_cast<long long>(points));
    // Exit 0 needs our peak within budget and, when Qt was measured, our best time strictly below
    // Qt's; without a Qt time only memory decides.
    return oursPeak <= budget && (qtBest == 0 || oursBest < qtBest) ? 0 : 1;
}
