// Makes the README's screenshots from the real widgets: a generated track and a folder of dated
// photos, the main window with both chosen, the preview once it has read them, and the map after
// a run, its tiles off. Run offscreen by tools/screenshots.sh.

#include "exiftool/exiftoolprocess.h"
#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "previewwindow.h"
#include "settings/programsettings.h"
#include "util/datafiles.h"

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTimeZone>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

constexpr char ZoneName[] = "(UTC+00:00) UTC";
const QDateTime TrackStart(QDate(2024, 5, 18), QTime(8, 30, 0), QTimeZone::utc());
constexpr int TrackPoints = 300;  // one every 10 s: fifty minutes
constexpr double Pi = 3.14159265358979;

// A walk around a lake in the Alps: a loop with a wobble, so the map has a shape to show.
void pointAt(int j, double &latitude, double &longitude, double &elevation)
{
    const double a = 2 * Pi * j / TrackPoints;
    latitude = 47.2650 + 0.0060 * std::sin(a) + 0.0006 * std::sin(7 * a);
    longitude = 11.3930 + 0.0110 * std::cos(a) + 0.0008 * std::cos(5 * a);
    elevation = 580 + 35 * std::sin(a / 2);
}

bool writeTrack(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"wayfix_screenshots\"><trk><trkseg>\n";
    char line[200];
    for (int j = 0; j < TrackPoints; ++j) {
        double latitude, longitude, elevation;
        pointAt(j, latitude, longitude, elevation);
        const QByteArray time =
            TrackStart.addSecs(10 * j).toString("yyyy-MM-dd'T'HH:mm:ss'Z'").toLatin1();
        std::snprintf(line, sizeof line,
                      "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>%.1f</ele><time>%s</time></trkpt>\n",
                      latitude, longitude, elevation, time.constData());
        text += line;
    }
    text += "</trkseg></trk></gpx>\n";
    return file.write(text) == text.size();
}

// Seconds after the track's start each photo was taken; the last one long after it ends.
constexpr int PhotoSeconds[] = {95, 430, 812, 1190, 1475, 1733, 2110, 2384, 2790, 6600};

// Small photos of different colours, each given its date by ExifTool.
bool writePhotos(const QDir &folder, const QString &exiftool)
{
    if (!QDir().mkpath(folder.path()))
        return false;
    int i = 0;
    for (int seconds : PhotoSeconds) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
        const QString path = folder.filePath(QString("DSC_%1.jpg").arg(4711 + i++));
        if (!image.save(path, "JPEG"))
            return false;
        const QString date = TrackStart.addSecs(seconds).toString("yyyy:MM:dd HH:mm:ss");
        QProcess dating;
        dating.start(exiftool, {"-q", "-overwrite_original", "-DateTimeOriginal=" + date, path});
        if (!dating.waitForFinished(30000) || dating.exitStatus() != QProcess::NormalExit ||
            dating.exitCode() != 0)
            return false;
    }
    return true;
}

// Spins the event loop until done says so; false after the time.
bool waitFor(const std::function<bool()> &done, int milliseconds = 30000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

bool save(QWidget *widget, const QDir &folder, const char *name)
{
    // Lets layouts and late updates settle before the picture.
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    // 0 compresses most.
    if (!widget->grab().save(path, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

struct RemovedAtEnd {
    QDir folder;
    ~RemovedAtEnd() { folder.removeRecursively(); }
};

}  // namespace

int main(int argc, char *argv[])
{
    setenv("TZ", "UTC", 1);
    tzset();
    // Settings and the tile cache of our own: the user's are neither read nor changed.
    // A fixed folder, so that the path the window shows is the same on every run.
    const QDir root(QDir::temp().filePath(QStringLiteral("wayfix-screenshots")));
    if (!QDir(root).removeRecursively() || !QDir().mkpath(root.path()))
        return 1;
    const RemovedAtEnd scratch {root};
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath("cache")));

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Wayfixer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wayfix.png")));
    // In the desktop's language, as the window would be (LANGUAGE=de for German pictures).
    installTranslations(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    const QString exiftool = findExifTool();
    const QDir photos(root.filePath("Lake walk"));
    const QString trackPath = root.filePath("lake-walk.gpx");
    if (exiftool.isEmpty() || !writeTrack(trackPath) || !writePhotos(photos, exiftool)) {
        std::fprintf(stderr, "cannot make the track and the photos (is ExifTool installed?)\n");
        return 1;
    }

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
    // Never the network: the map draws its plain background.
    MapTileSettings tiles = session.mapTileSettings();
    tiles.enabled = false;
    session.storeMapTileSettings(tiles);

    MainWindow window(session);
    window.show();
    bool trackShown = false;
    QObject::connect(&window, &MainWindow::trackShown, [&trackShown] { trackShown = true; });
    window.openGpsFile(trackPath);
    if (!waitFor([&] { return trackShown; })) {
        std::fprintf(stderr, "the track did not load\n");
        return 1;
    }
    window.selectImageFolder(photos.path());
    if (!save(&window, out, "main-window.png"))
        return 1;

    window.showPreview();
    PreviewWindow *preview = window.previewWindow();
    if (!waitFor([&] { return !preview->reading(); })) {
        std::fprintf(stderr, "the preview did not finish reading\n");
        return 1;
    }
    // Just large enough for the rows: a smaller picture.
    preview->resize(720, 375);
    if (!save(preview, out, "preview.png"))
        return 1;
    preview->close();

    // A run first, so that the map marks the photos where they were placed.
    bool finished = false;
    QObject::connect(&window, &MainWindow::geotaggingFinished, [&finished] { finished = true; });
    window.startGeotagging();
    if (!waitFor([&] { return finished; }, 120000)) {
        std::fprintf(stderr, "the run did not finish\n");
        return 1;
    }
    window.showMap();
    // The map opens the preview too, whose reading gives the markers.
    if (!waitFor([&] { return !window.previewWindow()->reading(); })) {
        std::fprintf(stderr, "the preview did not finish reading\n");
        return 1;
    }
    return save(window.mapWindow(), out, "map.png") ? 0 : 1;
}
