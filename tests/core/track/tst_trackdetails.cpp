// What a position is written with besides: the course, speed and fix quality a GPX track logs
// (GPX 1.0 elements and Garmin's extensions), the direction and speed computed between the points
// around a photo, held against hand computations on the WGS 84 ellipsoid, and the points the
// fix-quality limits leave out of the matching.

#include "time/timesettings.h"
#include "track/geodesic.h"
#include "track/gpxreader.h"
#include "track/trackposition.h"

#include <QDate>
#include <QTest>
#include <QTimeZone>

#include <cmath>

Q_DECLARE_METATYPE(TrackPoint)

namespace {

const double TrackDay = QDate(1899, 12, 30).daysTo(QDate(2021, 6, 1));

SerialDate at(double seconds)
{
    return TrackDay + (36000 + seconds) / SecondsPerDay;
}

TrackPoint point(double seconds, const char *lat, const char *lng, uint32_t segment = 0)
{
    TrackPoint p;
    p.lat = lat;
    p.lng = lng;
    p.ele = "100";
    p.time = at(seconds);
    p.segment = segment;
    return p;
}

TrackPoint withFix(TrackPoint p, float hdop, int16_t satellites)
{
    p.dop = hdop;
    p.dopIsHdop = true;
    p.satellites = satellites;
    return p;
}

constexpr char RichGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test">
<trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2021-06-01T10:00:00Z</time>
  <course>123.4</course><speed>5.5</speed><fix>3d</fix><sat>9</sat><pdop>1.6</pdop><hdop>0.8</hdop><pdop>1.7</pdop></trkpt>
<trkpt lat="47.2" lon="11.3"><time>2021-06-01T10:01:00Z</time><fix> 2d </fix><pdop>3.5</pdop>
  <extensions><gpxtpx:TrackPointExtension><gpxtpx:speed>2.25</gpxtpx:speed><gpxtpx:course>270</gpxtpx:course></gpxtpx:TrackPointExtension></extensions></trkpt>
<trkpt lat="47.3" lon="11.4"><time>2021-06-01T10:02:00Z</time>
  <course>361</course><speed>-1</speed><speed>1e300</speed><sat>4.5</sat><hdop>x</hdop><fix>dgps</fix></trkpt>
</trkseg></trk></gpx>
)";

}  // namespace

class TestTrackDetails : public QObject {
    Q_OBJECT

private slots:
    // Hand computations: along the equator, a geodesic itself, a degree is a·π/180; along a
    // meridian near the equator, a(1 - e²)·π/180; and Vincenty's own published case, Flinders
    // Peak to Buninyong: 54 972.271 m, starting out at 306° 52' 05.37".
    void geodesic_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lng1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lng2");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("azimuth");

        const double alongEquator = 6378137.0 * 0.01 * M_PI / 180;
        const double alongMeridian = 6378137.0 * (1 - 0.00669437999014) * 0.01 * M_PI / 180;
        QTest::newRow("east on the equator") << 0.0 << 10.0 << 0.0 << 10.01 << alongEquator << 90.0;
        QTest::newRow("west on the equator") << 0.0 << 10.0 << 0.0 << 9.99 << alongEquator << 270.0;
        QTest::newRow("across the 180th meridian")
            << 0.0 << 179.995 << 0.0 << -179.995 << alongEquator << 90.0;
        QTest::newRow("north") << 0.0 << 10.0 << 0.01 << 10.0 << alongMeridian << 0.0;
        QTest::newRow("south") << 0.01 << 10.0 << 0.0 << 10.0 << alongMeridian << 180.0;
        QTest::newRow("Flinders Peak to Buninyong")
            << -(37 + 57 / 60.0 + 3.72030 / 3600) << 144 + 25 / 60.0 + 29.52440 / 3600
            << -(37 + 39 / 60.0 + 10.15610 / 3600) << 143 + 55 / 60.0 + 35.38390 / 3600 << 54972.271
            << 306 + 52 / 60.0 + 5.37 / 3600;
        QTest::newRow("the same position") << 47.1 << 11.2 << 47.1 << 11.2 << 0.0 << 0.0;
    }

    void geodesic()
    {
        QFETCH(double, lat1);
        QFETCH(double, lng1);
        QFETCH(double, lat2);
        QFETCH(double, lng2);
        QFETCH(double, metres);
        QFETCH(double, azimuth);
        const Geodesic way = geodesicBetween(lat1, lng1, lat2, lng2);
        QVERIFY2(std::abs(way.metres - metres) < 0.002,
                 qPrintable(QString::number(way.metres, 'f', 4)));
        QVERIFY2(std::abs(way.azimuth - azimuth) < 1e-5,
                 qPrintable(QString::number(way.azimuth, 'f', 8)));
    }

    // The texts written: the point's own course and speed win, else those between the pair
    // around the photo; speed in km/h (m/s × 3.6), both with two decimals.
    void details_data()
    {
        QTest::addColumn<TrackPoint>("a");
        QTest::addColumn<TrackPoint>("b");
        QTest::addColumn<bool>("pair");  // the match rests on the pair, not on a alone
        QTest::addColumn<TrackDetails>("expected");

        // 1113.1949 m in 10 s is 400.750 km/h; 1105.7428 m is 398.067 km/h.
        QTest::newRow("east, computed") << point(0, "0", "10") << point(10, "0", "10.01") << true
                                        << TrackDetails {"90.00", "400.75", {}, {}, {}};
        QTest::newRow("north, computed") << point(0, "0", "10") << point(10, "0.01", "10") << true
                                         << TrackDetails {"0.00", "398.07", {}, {}, {}};
        QTest::newRow("south-west, Flinders Peak to Buninyong in 1000 s")
            << point(0, "-37.9510334167", "144.4248678889")
            << point(1000, "-37.6528211389", "143.9264955278") << true
            << TrackDetails {"306.87", "197.90", {}, {}, {}};
        QTest::newRow("standing still: no course")
            << point(0, "47.1", "11.2") << point(30, "47.1", "11.2") << true
            << TrackDetails {{}, "0.00", {}, {}, {}};
        QTest::newRow("no pair: nothing computed")
            << point(0, "0", "10") << point(10, "0", "10.01") << false << TrackDetails {};
        TrackPoint logged = point(0, "0", "10");
        logged.course = 12.5f;
        logged.speed = 2.5f;
        QTest::newRow("the point's own course and speed")
            << logged << point(10, "0", "10.01") << true
            << TrackDetails {"12.50", "9.00", {}, {}, {}};
        TrackPoint courseOnly = point(0, "0", "10");
        courseOnly.course = 359.999f;
        QTest::newRow("its course alone, the speed computed; 359.999 rounds to north")
            << courseOnly << point(10, "0", "10.01") << true
            << TrackDetails {"0.00", "400.75", {}, {}, {}};
        TrackPoint fix = point(0, "0", "10");
        fix.dop = 1.2f;
        fix.dopIsHdop = true;
        fix.satellites = 7;
        fix.fix = 3;
        QTest::newRow("fix quality")
            << fix << point(10, "0", "10") << false << TrackDetails {{}, {}, "1.20", "7", "3"};
        TrackPoint pdopOnly = point(0, "0", "10");
        pdopOnly.dop = 2.5f;
        pdopOnly.fix = 2;
        QTest::newRow("pdop when there is no hdop")
            << pdopOnly << point(10, "0", "10") << false << TrackDetails {{}, {}, "2.50", {}, "2"};
    }

    void details()
    {
        QFETCH(TrackPoint, a);
        QFETCH(TrackPoint, b);
        QFETCH(bool, pair);
        QFETCH(TrackDetails, expected);
        const Track track {a, b};
        MatchedPoints points;
        points.point = 0;
        if (pair) {
            points.from = 0;
            points.to = 1;
        }
        const TrackDetails found = trackDetails(track, points);
        QCOMPARE(found.course, expected.course);
        QCOMPARE(found.speedKmh, expected.speedKmh);
        QCOMPARE(found.dop, expected.dop);
        QCOMPARE(found.satellites, expected.satellites);
        QCOMPARE(found.measureMode, expected.measureMode);
    }

    // The points a match rests on, as matchPosition reports them, give the direction of the way
    // the photo was taken on: plain, interpolated, and across a gap too long to measure.
    void matchedPoints()
    {
        const Track track {point(0, "0", "10"), point(10, "0", "10.01"), point(20, "0.01", "10.01"),
                           point(1000, "0.02", "10.01")};
        const auto courseAt = [&](double seconds, const MatchOptions &options) {
            TrackPosition position;
            MatchedPoints points;
            if (matchPosition(track, at(seconds), options, position, nullptr, &points) !=
                MatchResult::Found)
                return QStringLiteral("none");
            return trackDetails(track, points).course;
        };
        MatchOptions plain;
        QCOMPARE(courseAt(5, plain), QStringLiteral("90.00"));
        QCOMPARE(courseAt(15, plain), QStringLiteral("0.00"));
        MatchOptions interpolate;
        interpolate.interpolate = true;
        QCOMPARE(courseAt(5, interpolate), QStringLiteral("90.00"));
        QCOMPARE(courseAt(12, interpolate), QStringLiteral("0.00"));
        // Placed at the nearer point of a pair 980 s apart: nothing says which way it went.
        MatchOptions gap;
        gap.maxGapSeconds = 60;
        QCOMPARE(courseAt(30, gap), QString());
        QCOMPARE(courseAt(15, gap), QStringLiteral("0.00"));
    }

    // A photo between points is matched as if the points the limits leave out were not there;
    // a point that logs no HDOP or satellites is kept.
    void fixQualityLimits_data()
    {
        QTest::addColumn<double>("maxHdop");
        QTest::addColumn<int>("minSatellites");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("latitude");  // "none" when nothing is found

        QTest::newRow("no limits: the poor point") << 0.0 << 0 << 70.0 << "20";
        QTest::newRow("HDOP 9 over 5: the one before") << 5.0 << 0 << 70.0 << "10";
        QTest::newRow("HDOP 9 within 10") << 10.0 << 0 << 70.0 << "20";
        QTest::newRow("3 satellites under 4: the one before") << 0.0 << 4 << 70.0 << "10";
        QTest::newRow("3 satellites, 3 asked") << 0.0 << 3 << 70.0 << "20";
        QTest::newRow("a point without fix data is kept") << 5.0 << 4 << 150.0 << "30";
        QTest::newRow("every point before left out") << 0.5 << 0 << 30.0 << "none";
    }

    void fixQualityLimits()
    {
        QFETCH(double, maxHdop);
        QFETCH(int, minSatellites);
        QFETCH(double, seconds);
        QFETCH(QString, latitude);
        const Track track {withFix(point(0, "10", "10"), 1.0f, 8),
                           withFix(point(60, "20", "20"), 9.0f, 3), point(120, "30", "30"),
                           point(180, "40", "40")};
        MatchOptions options;
        options.maxHdop = maxHdop;
        options.minSatellites = minSatellites;
        TrackPosition position;
        const MatchResult result = matchPosition(track, at(seconds), options, position);
        QCOMPARE(result == MatchResult::Found ? position.latitude : QStringLiteral("none"),
                 latitude);
    }

    // GPX 1.0's own elements and those of Garmin's extension (any prefix) are read; nonsense is
    // no reading.
    void readsTheTrack()
    {
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+00:00) Dublin, Edinburgh, Lisbon, London");
        GpxReader reader(settings, QTimeZone::utc());
        Track track;
        reader.loadDocument(QByteArray(RichGpx), track);
        QCOMPARE(track.size(), size_t(3));
        QCOMPARE(track[0].course, 123.4f);
        QCOMPARE(track[0].speed, 5.5f);
        QCOMPARE(track[0].fix, uint8_t(3));
        QCOMPARE(track[0].satellites, int16_t(9));
        // The HDOP wins over a PDOP, before or after it.
        QCOMPARE(track[0].dop, 0.8f);
        QVERIFY(track[0].dopIsHdop);
        QCOMPARE(track[0].ele, std::string("500"));
        QCOMPARE(track[1].speed, 2.25f);
        QCOMPARE(track[1].course, 270.0f);
        QCOMPARE(track[1].fix, uint8_t(2));
        QCOMPARE(track[1].dop, 3.5f);
        QVERIFY(!track[1].dopIsHdop);
        QCOMPARE(track[1].satellites, int16_t(-1));
        QVERIFY(std::isnan(track[2].course));
        QVERIFY(std::isnan(track[2].speed));
        QVERIFY(std::isnan(track[2].dop));
        QCOMPARE(track[2].satellites, int16_t(-1));
        QCOMPARE(track[2].fix, uint8_t(0));
    }
};

QTEST_GUILESS_MAIN(TestTrackDetails)
#include "tst_trackdetails.moc"
