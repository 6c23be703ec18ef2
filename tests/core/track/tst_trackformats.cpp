// Tracks in other formats than GPX, converted by the installed gpsbabel: a GPX track written by
// gpsbabel into another format must load with the GPX's own points. Skipped without gpsbabel,
// the corpus tier also without the corpus.

#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/trackformats.h"
#include "util/messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Two tracks, both hemispheres, seven decimals, a day's end. fix and sat make gpsbabel's NMEA
// writer mark the fixes valid.
constexpr char FixtureGpx[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    "<trk><trkseg>\n"
    "<trkpt lat=\"47.1234567\" "
    "lon=\"11.7654321\"><ele>512.3</ele><time>2024-06-01T10:00:00Z</time><fix>3d</fix><sat>8</"
    "sat></trkpt>\n"
    "<trkpt lat=\"47.1240001\" "
    "lon=\"11.7660002\"><ele>515.0</ele><time>2024-06-01T10:00:05Z</time><fix>3d</fix><sat>8</"
    "sat></trkpt>\n"
    "<trkpt lat=\"47.1250123\" "
    "lon=\"11.7671234\"><ele>517.8</ele><time>2024-06-01T10:00:17Z</time><fix>3d</fix><sat>8</"
    "sat></trkpt>\n"
    "</trkseg></trk>\n"
    "<trk><trkseg>\n"
    "<trkpt lat=\"-33.8765432\" "
    "lon=\"-151.2345678\"><ele>12.6</ele><time>2024-06-01T23:59:59Z</time><fix>3d</fix><sat>8</"
    "sat></trkpt>\n"
    "<trkpt lat=\"-33.8770000\" "
    "lon=\"-151.2350001\"><ele>13.0</ele><time>2024-06-02T00:00:31Z</time><fix>3d</fix><sat>8</"
    "sat></trkpt>\n"
    "</trkseg></trk>\n"
    "</gpx>\n";

constexpr char Utc[] = "(UTC+00:00) Dublin, Edinburgh, Lisbon, London";

bool babelInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("gpsbabel")).isEmpty();
}

QString corpusFolder()
{
    return QStringLiteral(WAYFIX_CORPUS "/gpx");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// gpsbabel's message when it fails, empty when it converted.
QString babel(const QString &inFormat, const QString &in, const QString &outFormat,
              const QString &out)
{
    QProcess process;
    process.start(QStringLiteral("gpsbabel"),
                  {QStringLiteral("-p"), QString(), QStringLiteral("-i"), inFormat,
                   QStringLiteral("-f"), in, QStringLiteral("-o"), outFormat, QStringLiteral("-F"),
                   out});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("gpsbabel failed: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

TimeSettings utcSettings()
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QString::fromLatin1(Utc);
    return settings;
}

struct Loaded {
    bool opened = false;
    QString problem;
    Track track;
};

Loaded load(const QString &path, const TimeSettings &settings = utcSettings())
{
    Loaded loaded;
    GpxReader reader(settings, QTimeZone::utc());
    loaded.opened = reader.openFile(path);
    loaded.problem = reader.openProblem();
    reader.loadTrack(loaded.track);
    return loaded;
}

qint64 seconds(const TrackPoint &point)
{
    return qint64(std::floor(point.time * 86400.0 + 0.5));
}

double number(const std::string &text)
{
    return text.empty() ? NAN : std::stod(text);
}

// The first difference between the points, empty when there is none. Points are compared in
// the order of time, then position, as ties in time may come in any order. eleTolerance < 0:
// the format carries no elevation.
QString difference(Track expected, Track actual, double tolerance, double eleTolerance)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 points instead of %2").arg(actual.size()).arg(expected.size());
    const auto order = [](const TrackPoint &a, const TrackPoint &b) {
        return std::make_tuple(seconds(a), number(a.lat), number(a.lng)) <
               std::make_tuple(seconds(b), number(b.lat), number(b.lng));
    };
    std::sort(expected.begin(), expected.end(), order);
    std::sort(actual.begin(), actual.end(), order);
    for (size_t i = 0; i < expected.size(); ++i) {
        const TrackPoint &e = expected[i], &a = actual[i];
        const QString where =
            QStringLiteral("point %1 (%2 %3): ")
                .arg(i)
                .arg(QString::fromStdString(e.lat), QString::fromStdString(e.lng));
        if (seconds(e) != seconds(a))
            return where + QStringLiteral("time %1 s off").arg(seconds(a) - seconds(e));
        if (!(std::abs(number(e.lat) - number(a.lat)) <= tolerance) ||
            !(std::abs(number(e.lng) - number(a.lng)) <= tolerance))
            return where + QStringLiteral("read as %1 %2")
                               .arg(QString::fromStdString(a.lat), QString::fromStdString(a.lng));
        if (eleTolerance >= 0 && !(std::abs(number(e.ele) - number(a.ele)) <= eleTolerance))
            return where + QStringLiteral("elevation %1 read as %2")
                               .arg(QString::fromStdString(e.ele), QString::fromStdString(a.ele));
    }
    return QString();
}

// Sets PATH for its lifetime.
class PathOverride {
public:
    explicit PathOverride(const QByteArray &path) : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~PathOverride() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

// The formats written for the comparison: gpsbabel's output format, the extension, how close
// a position must come (degrees) and the elevation (metres; -1: not carried).
void formatColumns()
{
    QTest::addColumn<QString>("outFormat");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("eleTolerance");
    // FIT stores positions in 2^31 steps of 180° (8e-8°) and the altitude in 0.2 m steps.
    QTest::newRow("FIT") << "garmin_fit"
                         << "fit" << 1e-6 << 0.2;
    QTest::newRow("TCX") << "gtrnctr"
                         << "tcx" << 1e-6 << 1e-3;
    // gx:Track, the KML form that keeps times; gpsbabel writes 6 decimals (rounded: 5e-7°)
    // and the elevation to the centimetre.
    QTest::newRow("KML") << "kml,track=1"
                         << "kml" << 1e-6 << 0.01;
    // NMEA writes minutes with 3 decimals, 1/60000° (1.7e-5°), so a position is off by up to
    // 8.3e-6° after rounding. RMC sentences only: gpsbabel 1.8.0 reads its own RMC+GGA output
    // with each position moved to the next fix's time. RMC has no elevation.
    QTest::newRow("NMEA") << "nmea,gpgga=0,gpgsa=0,gpvtg=0"
                          << "nmea" << 1e-5 << -1.0;
}

// FIT has no record without a time: gpsbabel writes FIT's "invalid" time for a GPX point
// without one, and reads it back as this date.
constexpr qint64 FitInvalidTime = 631065600LL + 0xFFFFFFFFLL;  // 2126-02-06T06:28:15Z

qint64 unixSeconds(const TrackPoint &point)
{
    // Serial dates count days from 1899-12-30.
    return seconds(point) - 25569LL * 86400;
}

// gpsbabel's NMEA writer marks a fix valid only when the GPX says it was one; a logger's own
// NMEA log has valid fixes.
QByteArray withFixes(QByteArray gpx)
{
    static const QRegularExpression start(QStringLiteral("(<trkpt\\b[^>]*[^/]>)"));
    return QString::fromUtf8(gpx).replace(start, QStringLiteral("\\1<fix>3d</fix>")).toUtf8();
}

}  // namespace

class TestTrackFormats : public QObject {
    Q_OBJECT

private slots:
    void extensionsPickTheFormat_data();
    void extensionsPickTheFormat();
    void tableNamesFormatsGpsbabelReadsTracksFrom();
    void dialogFilters();
    void convertedTrackHasTheGpxPoints_data() { formatColumns(); }
    void convertedTrackHasTheGpxPoints();
    void corpusTracks_data() { formatColumns(); }
    void corpusTracks();
    void reloadNeedsNoNewConversion();
    void damagedFileGivesGpsbabelsMessage_data();
    void damagedFileGivesGpsbabelsMessage();
    void withoutGpsbabelOnlyGpxLoads();
    void hostileFileNames_data();
    void hostileFileNames();
};

void TestTrackFormats::extensionsPickTheFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("babelFormat");  // empty: read as GPX
    QTest::newRow("gpx") << "/t/a.gpx" << QString();
    QTest::newRow("GPX upper case") << "/t/a.GPX" << QString();
    QTest::newRow("no extension, as before") << "/t/track" << QString();
    QTest::newRow("unknown extension, as before") << "/t/track.xml" << QString();
    QTest::newRow("extension of a folder only") << "/t/x.fit/track" << QString();
    QTest::newRow("fit") << "/t/a.fit"
                         << "garmin_fit";
    QTest::newRow("FIT from a Garmin device") << "/t/A.FIT"
                                              << "garmin_fit";
    QTest::newRow("tcx") << "/t/a.tcx"
                         << "gtrnctr";
    QTest::newRow("kml after another dot") << "/t/a.gpx.kml"
                                           << "kml";
    QTest::newRow("nmea") << "/t/a.nmea"
                          << "nmea";
    QTest::newRow("igc") << "/t/a.igc"
                         << "igc";
    QTest::newRow("geojson") << "/t/a.geojson"
                             << "geojson";
    QTest::newRow("plt") << "a.plt"
                         << "ozi";
    // A phone's location history is read by our own reader, neither as GPX nor by gpsbabel.
    QTest::newRow("json") << "/t/Records.json"
                          << "";
}

void TestTrackFormats::extensionsPickTheFormat()
{
    QFETCH(QString, path);
    QFETCH(QString, babelFormat);
    const TrackFormat *format = babelFormatFor(path);
    QCOMPARE(format ? QString::fromLatin1(format->babelFormat) : QString(), babelFormat);
    QCOMPARE(isGpxTrack(path), babelFormat.isEmpty() && !path.endsWith(QLatin1String(".json")));
}

// Each format of the table is one the installed gpsbabel reads tracks from.
void TestTrackFormats::tableNamesFormatsGpsbabelReadsTracksFrom()
{
    if (!babelInstalled())
        QSKIP("gpsbabel is not installed");
    QProcess process;
    process.start(QStringLiteral("gpsbabel"), {QStringLiteral("-^3")});
    QVERIFY(process.waitForFinished(30000));
    // "file<TAB>flags<TAB>name<TAB>...": flags are read/write for waypoints, tracks, routes.
    QSet<QString> trackReaders;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 2 && fields[0] == "file" && fields[1].size() == 6 &&
            fields[1][2] == 'r')
            trackReaders.insert(QString::fromLatin1(fields[2]));
    }
    QVERIFY(trackReaders.contains(QStringLiteral("gpx")));
    QSet<QString> extensions;
    for (const TrackFormat &format : babelTrackFormats()) {
        QVERIFY2(trackReaders.contains(QLatin1String(format.babelFormat)), format.babelFormat);
        for (const QString &extension : QString::fromLatin1(format.extensions).split(u' ')) {
            QVERIFY2(!extensions.contains(extension), qPrintable(extension));
            QVERIFY(extension != QLatin1String("gpx"));
            extensions.insert(extension);
        }
    }
}

void TestTrackFormats::dialogFilters()
{
    const QStringList patterns = trackFilePatterns().split(u' ');
    QCOMPARE(patterns.first(), QStringLiteral("*.gpx"));
    const QStringList filters = babelFormatFilters();
    QCOMPARE(filters.size(), qsizetype(babelTrackFormats().size()));
    QVERIFY(filters.contains(QStringLiteral("Garmin FIT activity (*.fit)")));
    QVERIFY(filters.contains(QStringLiteral("Garmin Training Center (*.tcx *.crs)")));
    QVERIFY(locationHistoryFilter().endsWith(QStringLiteral(" (*.json)")));
    // Every pattern of a filter is in the list of all.
    for (const QString &filter : filters + QStringList {locationHistoryFilter()}) {
        const QString inner = filter.section(u'(', -1).chopped(1);
        for (const QString &pattern : inner.split(u' '))
            QVERIFY2(patterns.contains(pattern), qPrintable(pattern));
    }
}

void TestTrackFormats::convertedTrackHasTheGpxPoints()
{
    QFETCH(QString, outFormat);
    QFETCH(QString, extension);
    QFETCH(double, tolerance);
    QFETCH(double, eleTolerance);
    if (!babelInstalled())
        QSKIP("gpsbabel is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
    QVERIFY(writeFile(gpx, FixtureGpx));
    const QString converted = dir.filePath(QStringLiteral("track.") + extension);
    const QString failed = babel(QStringLiteral("gpx"), gpx, outFormat, converted);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    const Loaded expected = load(gpx);
    QCOMPARE(int(expected.track.size()), 5);
    const Loaded actual = load(converted);
    QVERIFY2(actual.opened, qPrintable(actual.problem));
    QVERIFY(actual.problem.isEmpty());
    const QString difference = ::difference(expected.track, actual.track, tolerance, eleTolerance);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestTrackFormats::corpusTracks()
{
    QFETCH(QString, outFormat);
    QFETCH(QString, extension);
    QFETCH(double, tolerance);
    if (!QDir(corpusFolder()).exists())
        QSKIP("no GPX corpus here");
    if (!babelInstalled())
        QSKIP("gpsbabel is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names =
        QDir(corpusFolder()).entryList({QStringLiteral("*.gpx")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const QString gpx = QDir(corpusFolder()).filePath(name);
        // The largest tracks would only slow the run; the smaller ones show the same.
        if (QFileInfo(gpx).size() > 4 * 1024 * 1024)
            continue;
        const QString converted =
            dir.filePath(QFileInfo(name).completeBaseName() + u'.' + extension);
        QString source = gpx;
        if (extension == QLatin1String("nmea")) {
            QFile file(gpx);
            QVERIFY(file.open(QIODevice::ReadOnly));
            source = dir.filePath(name);
            QVERIFY(writeFile(source, withFixes(file.readAll())));
        }
        const QString failed = babel(QStringLiteral("gpx"), source, outFormat, converted);
        QVERIFY2(failed.isEmpty(), qPrintable(name + u' ' + failed));
        Loaded expected = load(gpx);
        Loaded actual = load(converted);
        QVERIFY2(actual.opened, qPrintable(name + u' ' + actual.problem));
        if (extension == QLatin1String("fit")) {
            std::erase_if(actual.track, [](const TrackPoint &point) {
                return unixSeconds(point) == FitInvalidTime;
            });
        }
        // NMEA tells fixes by their time: gpsbabel reads a point repeated at the same time as
        // one fix.
        if (extension == QLatin1String("nmea")) {
            const auto repeated = [](const TrackPoint &a, const TrackPoint &b) {
                return seconds(a) == seconds(b) && a.lat == b.lat && a.lng == b.lng;
            };
            expected.track.erase(
                std::unique(expected.track.begin(), expected.track.end(), repeated),
                expected.track.end());
        }
        const QString difference = ::difference(expected.track, actual.track, tolerance, -1);
        QVERIFY2(difference.isEmpty(), qPrintable(name + u' ' + difference));
    }
}

// The converted document is kept: new time settings load it again without gpsbabel.
void TestTrackFormats::reloadNeedsNoNewConversion()
{
    if (!babelInstalled())
        QSKIP("gpsbabel is not installed");
    QTemporaryDir dir, emptyDir;
    QVERIFY(dir.isValid() && emptyDir.isValid());
    const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
    const QString fit = dir.filePath(QStringLiteral("track.fit"));
    QVERIFY(writeFile(gpx, FixtureGpx));
    QVERIFY(babel(QStringLiteral("gpx"), gpx, QStringLiteral("garmin_fit"), fit).isEmpty());

    TimeSettings settings = utcSettings();
    GpxReader reader(settings, QTimeZone::utc());
    QVERIFY(reader.openFile(fit));
    Track utc, shifted;
    reader.loadTrack(utc);
    QCOMPARE(int(utc.size()), 5);
    PathOverride noPrograms(QFile::encodeName(emptyDir.path()));
    settings.selectedZone = QStringLiteral("(UTC+02:00) Test");
    reader.loadTrack(shifted);
    QCOMPARE(shifted.size(), utc.size());
    for (size_t i = 0; i < utc.size(); ++i) {
        QCOMPARE(seconds(shifted[i]) - seconds(utc[i]), qint64(2 * 3600));
        QCOMPARE(shifted[i].lat, utc[i].lat);
    }
}

void TestTrackFormats::damagedFileGivesGpsbabelsMessage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("truncate");  // the content is cut from a good FIT file instead
    QTest::newRow("not FIT at all") << QByteArray("this is no FIT file\n") << false;
    QTest::newRow("FIT cut in half") << QByteArray() << true;
}

void TestTrackFormats::damagedFileGivesGpsbabelsMessage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, truncate);
    if (!babelInstalled())
        QSKIP("gpsbabel is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fit = dir.filePath(QStringLiteral("damaged.fit"));
    if (truncate) {
        const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
        QVERIFY(writeFile(gpx, FixtureGpx));
        QVERIFY(babel(QStringLiteral("gpx"), gpx, QStringLiteral("garmin_fit"), fit).isEmpty());
        QFile file(fit);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    } else {
        QVERIFY(writeFile(fit, content));
    }
    // What gpsbabel itself says about the file.
    QProcess process;
    process.start(QStringLiteral("gpsbabel"),
                  {QStringLiteral("-i"), QStringLiteral("garmin_fit"), QStringLiteral("-f"), fit,
                   QStringLiteral("-o"), QStringLiteral("gpx"), QStringLiteral("-F"),
                   QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QVERIFY(process.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    QVERIFY(said.contains(QLatin1String("damaged.fit")));

    const Loaded loaded = load(fit);
    QVERIFY(!loaded.opened);
    QVERIFY(loaded.track.empty());
    QCOMPARE(loaded.problem, message(MsgBabelFailed).arg(said));
}

void TestTrackFormats::withoutGpsbabelOnlyGpxLoads()
{
    QTemporaryDir dir, emptyDir;
    QVERIFY(dir.isValid() && emptyDir.isValid());
    const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
    const QString fit = dir.filePath(QStringLiteral("track.fit"));
    QVERIFY(writeFile(gpx, FixtureGpx));
    // Any bytes: without gpsbabel the file is never looked at.
    QVERIFY(writeFile(fit, FixtureGpx));

    PathOverride noPrograms(QFile::encodeName(emptyDir.path()));
    const Loaded converted = load(fit);
    QVERIFY(!converted.opened);
    QVERIFY(converted.track.empty());
    QCOMPARE(converted.problem,
             message(MsgBabelMissing).arg(QStringLiteral("Garmin FIT activity")));
    QVERIFY(converted.problem.contains(QLatin1String("package \"gpsbabel\"")));

    const Loaded read = load(gpx);
    QVERIFY(read.opened);
    QVERIFY(read.problem.isEmpty());
    QCOMPARE(int(read.track.size()), 5);
    QCOMPARE(read.track.front().lat, std::string("47.1234567"));
}

// A relative name that begins with "-", or holds commas or a line break, names the file and
// nothing else.
void TestTrackFormats::hostileFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("leading dash") << "-x.fit";
    QTest::newRow("an option's look") << "-F.fit";
    QTest::newRow("format option") << "-i gpx,-f.fit";
    QTest::newRow("commas") << "a,b=c,d.fit";
    QTest::newRow("line break") << "two\nlines.fit";
    QTest::newRow("just a dash before the extension") << "-.fit";
}

void TestTrackFormats::hostileFileNames()
{
    QFETCH(QString, name);
    if (!babelInstalled())
        QSKIP("gpsbabel is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
    QVERIFY(writeFile(gpx, FixtureGpx));
    QVERIFY(babel(QStringLiteral("gpx"), gpx, QStringLiteral("garmin_fit"),
                  dir.filePath(QStringLiteral("plain.fit")))
                .isEmpty());
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("plain.fit")), dir.filePath(name)));

    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const Loaded loaded = load(name);
    QVERIFY(QDir::setCurrent(saved));
    QVERIFY2(loaded.opened, qPrintable(loaded.problem));
    const QString difference = ::difference(load(gpx).track, loaded.track, 1e-6, 0.2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestTrackFormats)
#include "tst_trackformats.moc"
