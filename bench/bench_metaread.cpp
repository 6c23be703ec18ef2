// Times reading the date and position of many small JPEGs through MetadataEngine and the stay-open
// ExifTool, beside one ExifTool command reading the same tags of the same files, and checks
// that our side does not spend CPU while it waits. Run by hand: bench_metaread --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "childrun.h"

#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "time/serialdate.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The values written into the sample; the date also in the form ExifTool prints it back.
constexpr char SampleDate[] = "2023:06:14 09:41:27";
// The date of SampleDate split into year, month, day, hour, minute and second; main encodes these
// into the SerialDate that every read must give back.
constexpr int SampleDateParts[] = {2023, 6, 14, 9, 41, 27};
constexpr char SampleLatitude[] = "48.137154";
constexpr char SampleLongitude[] = "11.576124";
constexpr char SampleAltitude[] = "519.4";
// The reads pass only if our process's CPU time stays under 5 % of their wall time; for example,
// 0.04 s of CPU over 1.00 s of reading is 4 %, a pass.
constexpr double CpuShareGoal = 0.05;

QString photoPath(const QDir &folder, int index)
{
    // The index is padded to four digits, so 7 gives photo-0007.jpg; with --files at most 9999,
    // every name has the same width.
    return folder.filePath(QString("photo-%1.jpg").arg(index, 4, 10, QChar('0')));
}

// The tag arguments a read sends, one per alternative of each key.
std::vector<std::string> tagArguments()
{
    // Each PhotoReadKeys entry is a comma-separated list of alternatives, and each alternative
    // becomes its own "-key" argument, so an entry "A,B" gives "-A" and "-B"; main prints how many
    // there are.
    std::vector<std::string> arguments;
    for (const char *keys : PhotoReadKeys) {
        for (const QString &key : QString::fromLatin1(keys).split(u','))
            arguments.push_back("-" + key.toStdString());
    }
    return arguments;
}

bool allPhotosExist(const QDir &folder, int files)
{
    // Only checks that photo-0001 up to the count exist as files, not what they hold; main calls
    // it only with --keep.
    for (int i = 1; i <= files; ++i) {
        if (!QFileInfo(photoPath(folder, i)).isFile())
            return false;
    }
    return true;
}

// One tagged JPEG, then copies of it. The copies are written last, so a run cut short leaves a
// folder that is not taken for a complete one.
bool writePhotos(const QDir &folder, int files, const std::string &exiftool)
{
    // Clears whatever an earlier run, complete or cut short, left in this folder;
    // QDir::removeRecursively also returns true when the folder does not exist yet.
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return false;
    }
    const QString first = photoPath(folder, 1);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    if (!image.save(first, "JPEG")) {
        std::fprintf(stderr, "cannot write %s as JPEG\n", qPrintable(first));
        return false;
    }
    // ExifTool tags the one JPEG in place, with no backup file left beside it; the N and E refs
    // give the hemispheres, as EXIF stores the GPS coordinates without a sign.
    const ChildRun tagging =
        runChild({exiftool, "-overwrite_original", std::string("-DateTimeOriginal=") + SampleDate,
                  std::string("-GPSLatitude=") + SampleLatitude, "-GPSLatitudeRef=N",
                  std::string("-GPSLongitude=") + SampleLongitude, "-GPSLongitudeRef=E",
                  std::string("-GPSAltitude=") + SampleAltitude, first.toStdString()});
    if (!tagging.ok) {
        std::fprintf(stderr, "exiftool could not tag %s:\n%s\n", qPrintable(first),
                     tagging.output.c_str());
        return false;
    }
    // Starts at 2, as photo 1 is the tagged one; byte-for-byte copies give every file the same
    // tags and size, which the reads and main's size line rely on.
    for (int i = 2; i <= files; ++i) {
        if (!QFile::copy(first, photoPath(folder, i))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(first));
            return false;
        }
    }
    return true;
}

// startSeconds covers only constructing the MetadataEngine, readSeconds and cpuSeconds only the
// loop of reads, and version is ExifTool's answer, printed in the summary.
struct OurRun {
    double startSeconds = 0;
    double readSeconds = 0;
    double cpuSeconds = 0;
    QString version;
};

// One MetadataEngine reading every photo as the geotagging run does. Empty, with a message printed,
// when a read did not give the sample's values.
std::optional<OurRun> readWithMeta(const QStringList &paths, SerialDate expectedDate)
{
    OurRun run;
    const auto start = std::chrono::steady_clock::now();
    MetadataEngine meta;
    // The start-up time is taken before version() is asked, so that round trip falls in neither
    // start-up nor reading.
    run.startSeconds = secondsSince(start);
    run.version = meta.version();
    // Fails the run if the stay-open ExifTool is not running or gave no version.
    if (!meta.exifToolRunning() || run.version.isEmpty()) {
        std::fprintf(stderr, "ExifTool did not start or did not answer -ver\n");
        return std::nullopt;
    }

    QString firstLatitude, firstLongitude;
    const double cpuStart = ownCpuSeconds();
    // Here each PhotoReadKeys entry goes in whole, alternatives and all, as one key, while the
    // reference command gets them split by tagArguments.
    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(QString::fromLatin1(photoKeys));
    const auto readStart = std::chrono::steady_clock::now();
    for (const QString &path : paths) {
        const PhotoReading reading = meta.read(path, keys);
        const SerialDate date = dateTaken(reading.tags);
        const QString latitude = gpsLatitudeText(reading.tags);
        const QString longitude = gpsLongitudeText(reading.tags);
        // The copies are alike, so each must give what the first gave.
        if (firstLatitude.isEmpty()) {
            // The positions are compared as text, not as numbers; an empty first reading is still
            // caught by the check below.
            firstLatitude = latitude;
            firstLongitude = longitude;
        }
        // A date of 0 means none was read; compareDateTime must match the whole date and time, so
        // a read giving 09:41:28 instead of 09:41:27 stops the run with ExifTool's answer printed.
        if (date == 0 || compareDateTime(date, expectedDate) != 0 || latitude.isEmpty() ||
            longitude.isEmpty() || latitude != firstLatitude || longitude != firstLongitude) {
            std::fprintf(stderr,
                         "bad read of %s: date %s, latitude \"%s\", longitude \"%s\"\n"
                         "ExifTool answered:\n%s\n",
                         qPrintable(path), qPrintable(dateTimeToDisplayText(date)),
                         qPrintable(latitude), qPrintable(longitude),
                         qPrintable(reading.output.join(u'\n')));
            return std::nullopt;
        }
    }
    run.readSeconds = secondsSince(readStart);
    // This is only this process's CPU; the ExifTool that MetadataEngine runs is not counted, which
    // is what the CPU-share goal measures.
    run.cpuSeconds = ownCpuSeconds() - cpuStart;
    return run;
}

// Files of ExifTool's tab-separated output that show the sample's date. A file's section starts
// with a "========" line (absent when there is only one file) and may list the date more than
// once, as both ExifIFD:DateTimeOriginal and DateTimeOriginal are asked for.
int countFilesWithDate(const std::string &output)
{
    // With -t -s -G1, each line is group, tag and value separated by tabs, so a line such as
    // "[ExifIFD]\tDateTimeOriginal\t2023:06:14 09:41:27" matches whatever its group.
    const std::string dateLineEnd = std::string("\tDateTimeOriginal\t") + SampleDate;
    int count = 0;
    bool dateSeen = false;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // Drops a carriage return, or the line would not end with dateLineEnd.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A new file's section begins, so its date may be counted again.
        if (line.starts_with("======== ")) {
            dateSeen = false;
        } else if (!dateSeen && line.ends_with(dateLineEnd)) {
            dateSeen = true;
            ++count;
        }
    }
    return count;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_metaread");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Reads the date and GPS tags of many small JPEGs through Wayfixer's metadata reader and\n"
        "the stay-open ExifTool, and with one ExifTool command, printing the times of both and\n"
        "the share of our wall time that our own process spends on the CPU.");
    parser.addHelpOption();
    const QCommandLineOption filesOption("files", "JPEG files to read (500, at most 9999).", "n",
                                         "500");
    const QCommandLineOption dirOption("dir", "Folder for the generated files (the temp folder).",
                                       "folder", QDir::tempPath());
    const QCommandLineOption keepOption(
        "keep", "Keep the generated files; a later run with the same files reuses them.");
    const QCommandLineOption runsOption("runs", "Measurements of each side (3).", "n", "3");
    parser.addOptions({filesOption, dirOption, keepOption, runsOption});
    parser.process(app);

    // Capped at 9999 so the names keep photoPath's four digits.
    const int files = int(numberOption(parser, filesOption, 1, 9999));
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    const std::string exiftool = exifToolToMeasure();
    if (exiftool.empty())
        return 1;

    // The count is in the folder name, so runs with different --files never share files; 500 gives
    // wayfix-bench-meta-500.
    const QDir folder(
        QDir(parser.value(dirOption)).filePath(QString("wayfix-bench-meta-%1").arg(files)));
    const bool keep = parser.isSet(keepOption);
    const ScratchFolder scratch(folder, keep);

    // Started before the existence check, so the printed writing time includes it.
    const auto writeStart = std::chrono::steady_clock::now();
    // Files are reused only with --keep and only when every one exists; otherwise all are written
    // afresh.
    const bool reused = keep && allPhotosExist(folder, files);
    if (!reused && !writePhotos(folder, files, exiftool))
        return 1;
    const qint64 fileSize = QFileInfo(photoPath(folder, 1)).size();
    std::printf("%s %s: %d JPEGs of %lld bytes", reused ? "reusing" : "wrote",
                qPrintable(folder.path()), files, static_cast<long long>(fileSize));
    if (!reused)
        std::printf(" in %.1f s", secondsSince(writeStart));
    std::printf("\n");

    SerialDate expectedDate = 0, expectedTime = 0;
    const int *p = SampleDateParts;
    tryEncodeDate(p[0], p[1], p[2], expectedDate);
    tryEncodeTime(p[3], p[4], p[5], expectedTime);
    // Date and time are encoded apart and added to give the SerialDate of the whole moment that
    // readWithMeta compares against.
    expectedDate += expectedTime;

    QStringList paths;
    // ExifTool reads every file in this one command, so its start-up is paid once; -fast2 and -e
    // are ExifTool's switches for skipping maker notes and composite tags.
    std::vector<std::string> referenceCommand = {exiftool, "-t", "-s", "-G1", "-fast2", "-e"};
    const std::vector<std::string> tagLines = tagArguments();
    referenceCommand.insert(referenceCommand.end(), tagLines.begin(), tagLines.end());
    for (int i = 1; i <= files; ++i) {
        paths.append(photoPath(folder, i));
        // The paths and the reference command list the same files in the same order.
        referenceCommand.push_back(paths.constLast().toStdString());
    }

    Best start, ourWall, ourCpu, theirWall, theirCpu;
    QString version;
    // Alternating, so that a busy moment of the machine falls on both.
    for (int i = 1; i <= runs; ++i) {
        // Each run makes a new MetadataEngine and so starts ExifTool again, and its start-up is
        // timed apart from the reads.
        const std::optional<OurRun> ours = readWithMeta(paths, expectedDate);
        if (!ours)
            return 1;
        version = ours->version;
        start.add(ours->startSeconds);
        ourWall.add(ours->readSeconds);
        ourCpu.add(ours->cpuSeconds);

        const ChildRun theirs = runChild(referenceCommand);
        const int dated = countFilesWithDate(theirs.output);
        // Every file must show the sample date; with 500 files, 499 means one went unread.
        if (!theirs.ok || dated != files) {
            std::fprintf(stderr, "exiftool gave the date of %d of %d files:\n%s\n", dated, files,
                         theirs.output.c_str());
            return 1;
        }
        // theirs.seconds includes ExifTool's own start-up, while ours leaves it out, as it is
        // reported apart on the start-up row.
        theirWall.add(theirs.seconds);
        theirCpu.add(theirs.cpuSeconds);
        std::printf("run %d/%d: start-up %.3f s; ours %.3f s (cpu %.3f s); exiftool %.3f s "
                    "(cpu %.3f s)\n",
                    i, runs, ours->startSeconds, ours->readSeconds, ours->cpuSeconds,
                    theirs.seconds, theirs.cpuSeconds);
        std::fflush(stdout);
    }

    // For example, 0.030 s of CPU over 1.500 s of reading gives 2 %, under the goal; a wallRatio
    // over 1 means ours took longer, which the table shows only for information.
    const double cpuShare = ourCpu.value / ourWall.value;
    const double wallRatio = ourWall.value / theirWall.value;
    std::printf("\nExifTool %s (%s), %d files, %zu tag arguments, best of %d runs\n",
                qPrintable(version), exiftool.c_str(), files, tagLines.size(), runs);
    std::printf("%-22s %10s %12s %9s   %s\n", "", "ours", "exiftool", "ratio", "goal");
    std::printf("%-22s %8.3f s\n", "start-up (-ver)", start.value);
    std::printf("%-22s %8.3f s %10.3f s %9.2f   informational\n", "read all files", ourWall.value,
                theirWall.value, wallRatio);
    std::printf("%-22s %7.2f ms %9.2f ms\n", "per file", ourWall.value * 1000 / files,
                theirWall.value * 1000 / files);
    std::printf("%-22s %8.3f s %10.3f s\n", "cpu time", ourCpu.value, theirCpu.value);
    std::printf("%-22s %8.1f %% %23s < %.0f %% %s\n", "our cpu / our wall", cpuShare * 100, "",
                CpuShareGoal * 100, verdict(cpuShare < CpuShareGoal));
    std::printf("  (our cpu is this process alone; the ExifTool it runs is not counted)\n");
    // The exit status reflects only failed setup or bad reads, not the CPU verdict printed above.
    return 0;
}
