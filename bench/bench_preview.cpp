// Times the preview window reading many small JPEGs through the session's ExifTools, offscreen,
// and how long the window's event loop is kept from running meanwhile; beside it wayfix-cli
// --dry-run on the same folder. Then the window's own run writes the photos, the event loop
// watched the same way. Run by hand: bench_preview --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "childrun.h"

#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "previewmodel.h"
#include "previewwindow.h"

#include <QApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include <sys/resource.h>

namespace {

// Notes the longest event the window's thread handled, so that a block can be told apart from
// the thread waiting for a CPU the machine shares.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    // The longest event since the last call, in ms, and what it was.
    double takeLongestEvent(QByteArray &what)
    {
        what = std::exchange(m_longestWhat, {});
        return std::exchange(m_longestNs, 0) / 1e6;
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0) {
            ++m_depth;
            const bool result = QApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        ++m_depth;
        QElapsedTimer clock;
        clock.start();
        const int type = event->type();
        const bool result = QApplication::notify(receiver, event);
        const qint64 ns = clock.nsecsElapsed();
        --m_depth;
        if (ns > m_longestNs) {
            m_longestNs = ns;
            m_longestWhat = QByteArray(receiver->metaObject()->className()) + " event " +
                            QByteArray::number(type);
        }
        return result;
    }

private:
    int m_depth = 0;
    qint64 m_longestNs = 0;
    QByteArray m_longestWhat;
};

// CPU time of the calling thread.
double threadCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    const auto toSeconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

constexpr int TickMilliseconds = 5;
constexpr double BlockGoalMilliseconds = 50;
// The preview reads as the run does: no slower than the CLI's dry run by more than this.
constexpr double RatioGoal = 1.1;
// Both the photo dates and the track are UTC, so every photo falls on the track.
constexpr char ZoneName[] = "(UTC+00:00) UTC";
const QDateTime TrackStart(QDate(2023, 6, 14), QTime(9, 0, 0), QTimeZone::utc());

// Photo i is taken 2(i + 1) s after the track starts; the name holds the date.
QString photoName(int index)
{
    return TrackStart.addSecs(2 * (index + 1)).toString("'IMG_'yyyyMMdd'_'HHmmss'.jpg'");
}

bool writeTrack(const QString &path, int files)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"bench_preview\"><trk><trkseg>\n";
    char line[200];
    for (int j = 0; j < 2 * files + 3; ++j) {
        const QByteArray time =
            TrackStart.addSecs(j).toString("yyyy-MM-dd'T'HH:mm:ss'Z'").toLatin1();
        std::snprintf(line, sizeof line,
                      "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele><time>%s</time></trkpt>\n",
                      48.137154 + j * 0.00001, 11.576124 + j * 0.000015, 519.4 + 0.1 * (j % 40),
                      time.constData());
        text += line;
    }
    text += "</trkseg></trk></gpx>\n";
    return file.write(text) == text.size();
}

// One JPEG copied to every name, then one ExifTool command gives each the date its name holds.
bool writePhotos(const QDir &root, const QDir &folder, int files, int width,
                 const std::string &exiftool)
{
    if (!QDir().mkpath(folder.path()))
        return false;
    const QString seed = root.filePath("seed.jpg");
    // A gradient, so that a large photo costs its decoder what a real one does.
    QImage image(width, width * 3 / 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] =
                qRgb(90 + x * 160 / width, 140 + (x * y) % 61, 200 - y * 150 / image.height());
    }
    if (!image.save(seed, "JPEG"))
        return false;
    for (int i = 0; i < files; ++i) {
        if (!QFile::copy(seed, folder.filePath(photoName(i))))
            return false;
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

struct PreviewRun {
    double readSeconds = 0;
    double longestBlockMs = 0;
    double longestBlockAt = 0;         // seconds after the preview was asked to open
    double openMs = 0;                 // the call that opens the preview
    double firstBlockMs = 0;           // up to the first tick: that call, the first paint and more
    double longestReadingBlockMs = 0;  // the longest block after the first tick
    double firstEventMs = 0;           // the longest event handled up to the first tick
    QByteArray firstEvent;
    double readingEventMs = 0;  // and after it
    QByteArray readingEvent;
    double guiCpuSeconds = 0;  // the window's thread, opening and reading
    int ticks = 0;
    int written = 0;  // rows the preview plans to write into the photo
};

// Opens the preview on the window's folder and spins the event loop until it has read every
// photo, a timer noting the longest wait between its ticks beyond the interval.
PreviewRun readInPreview(MainWindow &window)
{
    PreviewRun run;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(TickMilliseconds);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double blockMs = (now - lastTick) / 1e6 - TickMilliseconds;
        if (blockMs > run.longestBlockMs) {
            run.longestBlockMs = blockMs;
            run.longestBlockAt = now / 1e9;
        }
        QByteArray event;
        const double eventMs =
            static_cast<BenchApplication *>(QCoreApplication::instance())->takeLongestEvent(event);
        if (run.ticks == 0) {
            run.firstBlockMs = blockMs;
            run.firstEventMs = eventMs;
            run.firstEvent = event;
        } else {
            run.longestReadingBlockMs = std::max(run.longestReadingBlockMs, blockMs);
            if (eventMs > run.readingEventMs) {
                run.readingEventMs = eventMs;
                run.readingEvent = event;
            }
        }
        lastTick = now;
        ++run.ticks;
        // Opening the preview happens inside the measured loop, so its own work counts too.
        if (run.ticks > 1 && window.previewWindow() && !window.previewWindow()->reading()) {
            run.readSeconds = clock.nsecsElapsed() / 1e9;
            loop.quit();
        }
    });
    QTimer::singleShot(0, &loop, [&] {
        const qint64 start = clock.nsecsElapsed();
        window.showPreview();
        run.openMs = (clock.nsecsElapsed() - start) / 1e6;
    });
    QByteArray none;
    static_cast<BenchApplication *>(QCoreApplication::instance())->takeLongestEvent(none);
    const double cpuStart = threadCpuSeconds();
    clock.start();
    ticker.start();
    loop.exec();
    ticker.stop();
    run.guiCpuSeconds = threadCpuSeconds() - cpuStart;

    const PreviewModel *model = window.previewWindow()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->plan(row).action == PlannedAction::Write)
            ++run.written;
    }
    return run;
}

struct WindowRun {
    double seconds = 0;
    double longestBlockMs = 0;
    double readingEventMs = 0;  // the longest event handled meanwhile
    QByteArray readingEvent;
    int ticks = 0;
};

// Spins the event loop from start() until the window says `done`, noting the longest wait
// between ticks beyond the interval.
template <typename Signal>
WindowRun watchEventLoop(MainWindow &window, Signal done, const std::function<void()> &start)
{
    WindowRun run;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(TickMilliseconds);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        run.longestBlockMs =
            std::max(run.longestBlockMs, (now - lastTick) / 1e6 - TickMilliseconds);
        QByteArray event;
        const double eventMs =
            static_cast<BenchApplication *>(QCoreApplication::instance())->takeLongestEvent(event);
        if (eventMs > run.readingEventMs) {
            run.readingEventMs = eventMs;
            run.readingEvent = event;
        }
        lastTick = now;
        ++run.ticks;
    });
    const QMetaObject::Connection ended = QObject::connect(&window, done, &loop, [&] {
        run.seconds = clock.nsecsElapsed() / 1e9;
        run.longestBlockMs = std::max(run.longestBlockMs,
                                      (clock.nsecsElapsed() - lastTick) / 1e6 - TickMilliseconds);
        loop.quit();
    });
    QTimer::singleShot(0, &loop, start);
    QByteArray none;
    static_cast<BenchApplication *>(QCoreApplication::instance())->takeLongestEvent(none);
    clock.start();
    ticker.start();
    loop.exec();
    ticker.stop();
    QObject::disconnect(ended);
    return run;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Photo dates and track in UTC; settings of our own, read by the window and the CLI alike.
    setenv("TZ", "UTC", 1);
    tzset();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    BenchApplication app(argc, argv);
    QApplication::setApplicationName("bench_preview");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Opens the preview window on many small dated JPEGs, reading them with the installed\n"
        "ExifTool, and prints its read time and the longest time the window's event loop was\n"
        "blocked meanwhile, beside wayfix-cli --dry-run on the same folder.");
    parser.addHelpOption();
    const QCommandLineOption filesOption("files", "JPEG files to read (1000).", "n", "1000");
    const QCommandLineOption dirOption("dir", "Folder for the generated files (the temp folder).",
                                       "folder", QDir::tempPath());
    const QCommandLineOption widthOption("width", "Width of each JPEG in pixels, 3:4 (64).",
                                         "pixels", "64");
    parser.addOptions({filesOption, dirOption, widthOption});
    parser.process(app);
    const int files = int(numberOption(parser, filesOption, 1, 40000));
    const int width = int(numberOption(parser, widthOption, 8, 8000));

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    const std::string exiftool = exifToolToMeasure();
    if (exiftool.empty())
        return 1;

    const QDir root(QDir(parser.value(dirOption))
                        .filePath(QString("wayfix-bench-preview-%1-%2").arg(files).arg(width)));
    const ScratchFolder scratch(root);
    const QDir photos(root.filePath("photos"));
    const QString trackPath = root.filePath("track.gpx");
    if (!QDir(root).removeRecursively() || !QDir().mkpath(root.filePath("config"))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(root.path()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));

    const auto writeStart = std::chrono::steady_clock::now();
    if (!writePhotos(root, photos, files, width, exiftool) || !writeTrack(trackPath, files)) {
        std::fprintf(stderr, "cannot write the photos and the track under %s\n",
                     qPrintable(root.path()));
        return 1;
    }
    std::printf("wrote %d JPEGs and a track in %.1f s\n", files, secondsSince(writeStart));

    // A box would wait for a click nobody gives: say what it said and go on.
    MessageBox::setHook([](const QString &text, MessageKind, MessageButtons) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return Answer::OK;
    });
    GeotagSession session(QTimeZone::utc());
    session.startExifTool();
    session.loadSettings();
    TimeSettings zone;
    zone.useLocalTime = false;
    zone.selectedZone = QString::fromLatin1(ZoneName);
    zone.useDst = false;
    session.storeTimeSettings(zone);
    if (!session.exifToolRunning()) {
        std::fprintf(stderr, "ExifTool did not start\n");
        return 1;
    }
    MainWindow window(session);
    window.show();
    watchEventLoop(window, &MainWindow::trackShown, [&] { window.openGpsFile(trackPath); });
    window.selectImageFolder(photos.path());
    if (session.files().size() != qsizetype(files)) {
        std::fprintf(stderr, "the window lists %lld of %d photos\n",
                     static_cast<long long>(session.files().size()), files);
        return 1;
    }

    // The main window's first paint (fonts found and loaded) is no part of the preview's work.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    const PreviewRun preview = readInPreview(window);
    if (preview.written != files) {
        std::fprintf(stderr, "the preview would write %d of %d photos\n", preview.written, files);
        return 1;
    }

    const ChildRun cli = runChild({WAYFIX_CLI, "--dry-run", "--zone", ZoneName,
                                   trackPath.toStdString(), photos.path().toStdString()});
    size_t wouldWrite = 0;
    for (size_t at = 0; (at = cli.output.find("\twould-write\t", at)) != std::string::npos; ++at)
        ++wouldWrite;
    if (!cli.ok || wouldWrite != size_t(files)) {
        std::fprintf(stderr, "wayfix-cli --dry-run would write %zu of %d photos:\n%s\n", wouldWrite,
                     files, cli.output.substr(0, 2000).c_str());
        return 1;
    }

    std::printf("\n%s, %d files %dx%d, event loop ticking every %d ms\n",
                qPrintable(session.exifToolText()), files, width, width * 3 / 4, TickMilliseconds);
    std::printf("%-30s %8.3f s\n", "preview: read all photos", preview.readSeconds);
    std::printf("%-30s %8.3f s\n", "wayfix-cli --dry-run", cli.seconds);
    const double ratio = preview.readSeconds / cli.seconds;
    std::printf("%-30s %8.3f   goal <= %.1f %s\n", "ratio preview / cli", ratio, RatioGoal,
                verdict(ratio <= RatioGoal));
    std::printf("%-30s %8.1f ms   goal <= %.0f ms %s (ending %.3f s in)\n",
                "longest event-loop block", preview.longestBlockMs, BlockGoalMilliseconds,
                verdict(preview.longestBlockMs <= BlockGoalMilliseconds), preview.longestBlockAt);
    std::printf("%-30s %8.1f ms   (of it the call to showPreview %.1f ms)\n",
                "block up to the first tick", preview.firstBlockMs, preview.openMs);
    std::printf("%-30s %8.1f ms\n", "longest block while reading", preview.longestReadingBlockMs);
    std::printf("%-30s %8.1f ms   (%s)\n", "longest event up to the tick", preview.firstEventMs,
                preview.firstEvent.constData());
    std::printf("%-30s %8.1f ms   (%s)\n", "longest event while reading", preview.readingEventMs,
                preview.readingEvent.constData());
    std::printf("%-30s %8.3f s\n", "window thread CPU time", preview.guiCpuSeconds);
    std::printf("%-30s %8d\n", "timer ticks", preview.ticks);

    // The window's run writes every photo, its questions none: no photo has GPS data yet.
    window.previewWindow()->close();
    const WindowRun run =
        watchEventLoop(window, &MainWindow::geotaggingFinished, [&] { window.startGeotagging(); });
    const QString finished = window.findChild<QLabel *>(QStringLiteral("laStart"))->text();
    if (finished != QLatin1String("Finished.")) {
        std::fprintf(stderr, "the run ended: %s\n", qPrintable(finished));
        return 1;
    }
    std::printf("\nthe window's run, writing %d files with %d ExifTools\n", files, session.jobs());
    std::printf("%-30s %8.3f s\n", "run: write all photos", run.seconds);
    std::printf("%-30s %8.1f ms   goal <= %.0f ms %s\n", "longest event-loop block",
                run.longestBlockMs, BlockGoalMilliseconds,
                verdict(run.longestBlockMs <= BlockGoalMilliseconds));
    std::printf("%-30s %8.1f ms   (%s)\n", "longest event while writing", run.readingEventMs,
                run.readingEvent.constData());
    std::printf("%-30s %8d\n", "timer ticks", run.ticks);
    return 0;
}
