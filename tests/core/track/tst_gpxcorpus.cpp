/*
 * Loads real GPX files from the corpus folder named at build time and checks each against recorded
 * counts, first and last UTC times, time order and whether elevations are present. Every file is
 * read with UTC zone settings and a UTC machine zone so recorded times compare as written. Further
 * tests match photos against a track doubled into separate segments, which must give exactly what
 * the single track gives, and against a track with three points turned into points without a fix.
 * initTestCase skips the whole class when the corpus folder is absent.
 */
#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/trackposition.h"

#include <QDateTime>
#include <QDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <vector>

namespace {

QString corpusFolder()
{
    // WAYFIX_CORPUS must be defined as a string literal at compile time; the adjacent literal
    // appends the subfolder.
    return QStringLiteral(WAYFIX_CORPUS "/gpx");
}

QString utcText(SerialDate value)
{
    // Serial days are rounded to whole milliseconds before formatting, so a value a hair below a
    // second still prints that second; the format has no milliseconds.
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return epoch.addMSecs(qRound64(value * 86400000.0))
        .toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
}

// Any failure to open gives an empty track, which the callers' size checks then reject.
Track loadCorpusTrack(const QString &file)
{
    TimeSettings settings;
    settings.useLocalTime = false;
    // The "(UTC+00:00)" prefix gives a zero offset, so point times stay in UTC.
    settings.selectedZone = QStringLiteral("(UTC+00:00) Dublin, Edinburgh, Lisbon, London");
    GpxReader loader(settings, QTimeZone::utc());
    Track list;
    if (loader.openFile(QDir(corpusFolder()).filePath(file)))
        loader.loadTrack(list);
    return list;
}

QString describe(MatchResult result, const TrackPosition &p)
{
    // Result and all three coordinate texts in one string, so a single comparison shows every
    // difference at once.
    return QStringLiteral("%1 %2 %3 %4").arg(int(result)).arg(p.latitude, p.longitude, p.altitude);
}

}  // namespace

// Real tracks from GPS devices and converters, with the counts and time ranges their manifest
// records.
class TestGpxCorpus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tracks_data();
    void tracks();
    void twiceMatchesAsOnce_data();
    void twiceMatchesAsOnce();
    void pointsWithoutAFixPassedOver();
};

// Skipping here skips every test of the class, since none can run without the files.
void TestGpxCorpus::initTestCase()
{
    if (!QDir(corpusFolder()).exists())
        QSKIP("no GPX corpus here");
}

void TestGpxCorpus::tracks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("withEle");

    // 871 trkpt, of which 358 have no time.
    QTest::newRow("korita-zbevnica") << "korita-zbevnica.gpx" << 513 << "2010-10-03T09:36:30Z"
                                     << "2010-10-03T13:19:31Z" << true;
    // This file has no track points, so the count is 0 and the times are not checked.
    QTest::newRow("holux, waypoints and route only")
        << "holux.gpx" << 0 << QString() << QString() << false;
    QTest::newRow("run, lon before lat, one point twice")
        << "run.gpx" << 206 << "2012-10-24T23:29:40Z"
        << "2012-10-24T23:45:28Z" << true;
    QTest::newRow("multitrackgpx") << "multitrackgpx.gpx" << 5235 << "2008-07-12T09:58:23Z"
                                   << "2008-07-14T12:46:02Z" << true;
    QTest::newRow("garmin-forerunner-10, no ele")
        << "garmin-forerunner-10-output.gpx" << 514 << "2013-06-13T03:56:35Z"
        << "2013-06-13T04:24:51Z" << false;
    QTest::newRow("mtk logger, large")
        << "mtk_logger_m241_multiple_tracks.gpx" << 14263 << "2012-11-07T09:11:35Z"
        << "2015-04-07T17:36:36Z" << true;
    QTest::newRow("around-visnjan, one line")
        << "around-visnjan-with-car.gpx" << 104 << "2020-12-18T06:15:50Z"
        << "2020-12-18T06:24:24Z" << true;
}

void TestGpxCorpus::tracks()
{
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, withEle);

    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QStringLiteral("(UTC+00:00) Dublin, Edinburgh, Lisbon, London");
    GpxReader loader(settings, QTimeZone::utc());
    // Opened directly rather than through loadCorpusTrack so a failed open fails the row instead
    // of giving a count of 0.
    QVERIFY(loader.openFile(QDir(corpusFolder()).filePath(file)));
    Track list;
    loader.loadTrack(list);

    // Each is well-formed XML.
    QVERIFY(!loader.damaged());
    QCOMPARE(int(list.size()), count);
    // Returns before front and back, which an empty track does not allow.
    if (count == 0)
        return;
    QCOMPARE(utcText(list.front().time), first);
    QCOMPARE(utcText(list.back().time), last);
    const auto earlier = [](const TrackPoint &a, const TrackPoint &b) { return a.time < b.time; };
    // Points must come out in time order whatever order the file has.
    QVERIFY(std::is_sorted(list.begin(), list.end(), earlier));
    for (const TrackPoint &point : list) {
        // Every kept point must carry latitude and longitude text, and elevation exactly as the
        // row says.
        QVERIFY(!point.lat.empty());
        QVERIFY(!point.lng.empty());
        QCOMPARE(!point.ele.empty(), withEle);
    }
}

void TestGpxCorpus::twiceMatchesAsOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("korita-zbevnica") << "korita-zbevnica.gpx";
    QTest::newRow("run") << "run.gpx";
    QTest::newRow("multitrackgpx, several segments") << "multitrackgpx.gpx";
}

// The same track given twice (as two files give it, each copy's segments apart) places every
// photo where the track given once does.
void TestGpxCorpus::twiceMatchesAsOnce()
{
    QFETCH(QString, file);
    const Track once = loadCorpusTrack(file);
    QVERIFY(once.size() > 100);
    // The highest segment number of the original; copies are shifted past it so no copy shares a
    // segment with an original point.
    uint32_t lastSegment = 0;
    for (const TrackPoint &point : once)
        lastSegment = std::max(lastSegment, point.segment);
    std::vector<TrackPoint> points(once.begin(), once.end());
    for (TrackPoint point : once) {
        point.segment += lastSegment + 1;
        points.push_back(point);
    }
    // stable_sort keeps each original ahead of its copy when compareTrackPoints finds them equal,
    // since the originals come first in the vector.
    std::stable_sort(points.begin(), points.end(), [](const TrackPoint &a, const TrackPoint &b) {
        return compareTrackPoints(a, b) < 0;
    });
    const Track twice(points.begin(), points.end());

    // All four combinations of the second and third initializers, with zero for the first.
    const MatchOptions optionSets[] = {{0, true, 60}, {0, true, 0}, {0, false, 60}, {0, false, 0}};
    int found = 0;
    // Every seventh point, at its own time and 3.5, 14 and 95 seconds after, so moments on, near
    // and well between points are tried.
    for (size_t i = 0; i < once.size(); i += 7) {
        for (const double seconds : {0.0, 3.5, 14.0, 95.0}) {
            const SerialDate date = once[i].time + seconds / SecondsPerDay;
            for (const MatchOptions &options : optionSets) {
                TrackPosition single, doubled;
                const MatchResult a = matchPosition(once, date, options, single);
                const MatchResult b = matchPosition(twice, date, options, doubled);
                QCOMPARE(describe(b, doubled), describe(a, single));
                // Counts real finds so the final check can show the comparisons were not all
                // misses, which would agree trivially.
                found += a == MatchResult::Found;
            }
        }
    }
    QVERIFY(found > 100);
}

// Three points of a real track turned into points without a fix: the photos between the points
// around them take the last fix before them, with or without interpolation placed in the track.
void TestGpxCorpus::pointsWithoutAFixPassedOver()
{
    Track track = loadCorpusTrack(QStringLiteral("korita-zbevnica.gpx"));
    QVERIFY(track.size() > 200);
    // Copied before the overwrite; its fix is what the photos must take.
    const size_t first = 100;
    const TrackPoint before = track[first - 1];
    for (size_t i = first; i < first + 3; ++i) {
        // Coordinates of 0, 0 with no elevation make these three points ones without a fix.
        track[i].lat = "0";
        track[i].lng = "0";
        track[i].ele.clear();
    }
    // From the last good fix to the first good point after the three, which must be later.
    const SerialDate from = before.time, to = track[first + 3].time;
    QVERIFY(to > from);
    for (int k = 1; k < 8; ++k) {
        // Seven moments at eighths of the gap, all strictly inside it.
        const SerialDate date = from + (to - from) * k / 8;
        TrackPosition plain, interpolated;
        QCOMPARE(matchPosition(track, date, MatchOptions(), plain), MatchResult::Found);
        QCOMPARE(plain.latitude, QString::fromStdString(before.lat));
        QCOMPARE(plain.longitude, QString::fromStdString(before.lng));
        // With interpolation only a find is required; the position is not compared.
        QCOMPARE(matchPosition(track, date, {0, true, 0}, interpolated), MatchResult::Found);
    }
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestGpxCorpus)
#include "tst_gpxcorpus.moc"
