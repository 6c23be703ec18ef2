/*
 * Checks that a GPX reader with zone-by-position turned on gives each track point the wall-clock
 * time of the zone of a place near it, measured against QTimeZone applied to the same UTC moment.
 * Each Fix row becomes one GPX track point through gpxOf and also carries the zone whose rules
 * give its expected time. A small hand-built place list goes to the reader through setPlaces
 * before loadDocument runs. Further tests check that PhotoMatcher turns a matched camera time back
 * into its UTC moment, that the installed place tables tell neighbouring zones apart, and that a
 * reader with no places keeps the selected fixed zone.
 */
#include "track/positionzones.h"

#include "geotag/photomatch.h"
#include "track/gpxreader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// The places the tracks below pass; each near one of them.
std::shared_ptr<const PlaceIndex> testPlaces()
{
    // Builds one Place from literals; the city goes through Latin-1 and the zone keeps its bytes
    // as given.
    const auto place = [](const char *city, double lat, double lng, const char *zone) {
        Place p;
        p.city = QString::fromLatin1(city);
        p.zone = zone;
        p.latitude = lat;
        p.longitude = lng;
        return p;
    };
    return std::make_shared<const PlaceIndex>(std::vector<Place> {
        place("Badajoz", 38.878, -6.971, "Europe/Madrid"),
        place("Elvas", 38.881, -7.163, "Europe/Lisbon"),
        place("Lisbon", 38.717, -9.135, "Europe/Lisbon"),
        place("New York", 40.714, -74.006, "America/New_York"),
        place("Chicago", 41.850, -87.650, "America/Chicago"),
        place("Denver", 39.739, -104.985, "America/Denver"),
        place("Los Angeles", 34.052, -118.244, "America/Los_Angeles"),
        place("Kolkata", 22.563, 88.363, "Asia/Kolkata"),
        place("Kathmandu", 27.702, 85.320, "Asia/Kathmandu"),
        place("Adelaide", -34.929, 138.599, "Australia/Adelaide"),
        place("Sydney", -33.868, 151.207, "Australia/Sydney"),
    });
}

// One track point kept as strings, so lat, lng and utc go into the GPX text exactly as written;
// zone never reaches the GPX and only feeds expectedCameraTime.
struct Fix {
    const char *lat;
    const char *lng;
    const char *utc;  // ISO, UTC
    QByteArray zone;  // whose rules give the expected camera time
};

// Writes the points in the order given and escapes nothing, so fields must be plain numbers and
// ISO timestamps.
QByteArray gpxOf(const QList<Fix> &fixes)
{
    QByteArray gpx = "<?xml version=\"1.0\"?>\n<gpx><trk><trkseg>\n";
    for (const Fix &fix : fixes) {
        gpx += QByteArray("<trkpt lat=\"") + fix.lat + "\" lon=\"" + fix.lng + "\"><time>" +
               fix.utc + "</time></trkpt>\n";
    }
    return gpx + "</trkseg></trk></gpx>\n";
}

// Camera time as a serial date, by QTimeZone alone.
double expectedCameraTime(const Fix &fix)
{
    QDateTime utc = QDateTime::fromString(QString::fromLatin1(fix.utc), Qt::ISODate);
    utc.setTimeZone(QTimeZone::utc());
    // The offset is taken at the point's own moment, so summer time applies only on the dates it
    // covers; 2023-07-10T10:00Z in Europe/Madrid has offset 7200 s, giving 12:00.
    const QDateTime wall = utc.addSecs(QTimeZone(fix.zone).offsetFromUtc(utc));
    // Serial date counts days from 1899-12-30 plus the fraction of the day, so 12:00 adds 0.5.
    return QDate(1899, 12, 30).daysTo(wall.date()) +
           wall.time().msecsSinceStartOfDay() / 86400000.0;
}

qint64 ms(double value)
{
    // Rounds to whole milliseconds (86400000 per day), so tiny floating-point differences between
    // two serial dates do not fail a comparison.
    return std::llround(value * 86400000.0);
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a QList<Fix> column.
Q_DECLARE_METATYPE(QList<Fix>)

class TestPositionZones : public QObject {
    Q_OBJECT

private slots:
    void cameraTimesByPlace_data();
    void cameraTimesByPlace();
    void matchedMomentIsUtcAgain();
    void installedTablesAcrossTheBorder();
    void withoutPlacesTheFixedZoneHolds();
};

void TestPositionZones::cameraTimesByPlace_data()
{
    QTest::addColumn<QList<Fix>>("fixes");

    // The first two points lie nearest Badajoz (UTC+2 in July) and the third nearest Elvas
    // (UTC+1), so camera times run 11:50, 12:00, 11:10, 12:30 and do not rise with the UTC order.
    QTest::newRow("Spain into Portugal")
        << QList<Fix> {{"38.870", "-6.980", "2023-07-10T09:50:00Z", "Europe/Madrid"},
                       {"38.880", "-7.000", "2023-07-10T10:00:00Z", "Europe/Madrid"},
                       {"38.882", "-7.150", "2023-07-10T10:10:00Z", "Europe/Lisbon"},
                       {"38.800", "-8.900", "2023-07-10T11:30:00Z", "Europe/Lisbon"}};
    // Across four zones, and over the night summer time began (12 March 2023).
    QTest::newRow("New York to Los Angeles")
        << QList<Fix> {{"40.70", "-74.00", "2023-03-11T15:00:00Z", "America/New_York"},
                       {"41.80", "-87.70", "2023-03-12T15:00:00Z", "America/Chicago"},
                       {"39.70", "-105.00", "2023-03-13T15:00:00Z", "America/Denver"},
                       {"34.00", "-118.20", "2023-03-14T15:00:00Z", "America/Los_Angeles"}};
    // At 04:00Z Kolkata (UTC+5:30) reads 09:30 and Kathmandu (UTC+5:45) reads 09:45.
    QTest::newRow("half-hour and quarter-hour zones")
        << QList<Fix> {{"22.60", "88.30", "2022-05-01T04:00:00Z", "Asia/Kolkata"},
                       {"27.70", "85.30", "2022-05-02T04:00:00Z", "Asia/Kathmandu"}};
    // Adelaide in January is UTC+10:30 and Sydney UTC+11; the same Sydney spot in July is back to
    // UTC+10.
    QTest::newRow("southern summer")
        << QList<Fix> {{"-34.90", "138.60", "2023-01-10T01:00:00Z", "Australia/Adelaide"},
                       {"-33.90", "151.20", "2023-01-11T01:00:00Z", "Australia/Sydney"},
                       {"-33.90", "151.20", "2023-07-11T01:00:00Z", "Australia/Sydney"}};
    // Far from any place a point takes the zone of the point nearest in time that has one.
    QTest::newRow("open sea") << QList<Fix> {
        {"38.70", "-9.20", "2023-07-10T10:00:00Z", "Europe/Lisbon"},
        {"38.70", "-20.00", "2023-07-10T12:00:00Z", "Europe/Lisbon"},
        {"40.00", "-50.00", "2023-07-11T01:00:00Z", "America/New_York"},
        {"40.70", "-74.00", "2023-07-11T02:00:00Z", "America/New_York"}};
    // The point at 0,0 is near no place and has no earlier near point, so it must take the zone of
    // the later Kolkata point.
    QTest::newRow("no fix before the first near one")
        << QList<Fix> {{"0", "0", "2023-07-10T09:00:00Z", "Asia/Kolkata"},
                       {"22.60", "88.30", "2023-07-10T10:00:00Z", "Asia/Kolkata"}};
    // No point is near a place here, so each falls back to the place nearest it.
    QTest::newRow("all at sea: each its nearest place")
        << QList<Fix> {{"38.00", "-20.00", "2023-07-10T10:00:00Z", "Europe/Lisbon"},
                       {"40.00", "-60.00", "2023-07-10T20:00:00Z", "America/New_York"}};
}

void TestPositionZones::cameraTimesByPlace()
{
    QFETCH(QList<Fix>, fixes);

    // Neither the fixed UTC+03:00 zone nor the Tokyo zone handed to the reader gives any expected
    // time, so a pass shows the position zones were used.
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QStringLiteral("(UTC+03:00) Elsewhere");
    settings.zoneByPosition = true;
    GpxReader reader(settings, QTimeZone("Asia/Tokyo"));
    reader.setPlaces(testPlaces());
    Track track;
    reader.loadDocument(gpxOf(fixes), track);

    std::vector<qint64> expected;
    for (const Fix &fix : fixes)
        expected.push_back(ms(expectedCameraTime(fix)));
    // Expected times are sorted, so the track is compared in ascending camera-time order; the
    // Spain row needs this because its camera times fall back at the border.
    std::sort(expected.begin(), expected.end());
    // The size check comes first, so the loop never reads past expected.
    QCOMPARE(track.size(), size_t(fixes.size()));
    for (size_t i = 0; i < track.size(); ++i)
        QCOMPARE(ms(track[i].time), expected[i]);
}

// The GPS time stamp of a photo matched without its own offset is the point's UTC moment again.
void TestPositionZones::matchedMomentIsUtcAgain()
{
    // Each photo is taken a second after the first point of a pair, the one it is placed at.
    const QList<Fix> fixes = {{"40.70", "-74.00", "2023-07-11T15:00:00Z", "America/New_York"},
                              {"40.71", "-74.00", "2023-07-11T15:10:00Z", "America/New_York"},
                              {"34.00", "-118.20", "2023-07-11T15:30:00Z", "America/Los_Angeles"},
                              {"34.01", "-118.20", "2023-07-11T15:40:00Z", "America/Los_Angeles"}};
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.zoneByPosition = true;
    GpxReader reader(settings, QTimeZone::utc());
    reader.setPlaces(testPlaces());
    Track track;
    reader.loadDocument(gpxOf(fixes), track);

    MatchOptions options;
    PhotoMatcher matcher(options, settings, QTimeZone::utc());
    // Only the first point of each pair is used; the photo is one second later, so it matches that
    // point.
    for (const Fix &fix : {fixes[0], fixes[2]}) {
        const double second = 1 / 86400.0;
        // The empty string means the photo carries no offset of its own.
        const PhotoMatch match = matcher.match(track, expectedCameraTime(fix) + second, QString());
        QCOMPARE(match.result, MatchResult::Found);
        QCOMPARE(match.position.longitude, QString::fromLatin1(fix.lng));
        QDateTime utc = QDateTime::fromString(QString::fromLatin1(fix.utc), Qt::ISODate);
        utc.setTimeZone(QTimeZone::utc());
        const double utcSerial =
            QDate(1899, 12, 30).daysTo(utc.date()) + utc.time().msecsSinceStartOfDay() / 86400000.0;
        // Adding back the same one second shows the zone offset was removed exactly, not rounded
        // to a point's time.
        QCOMPARE(ms(matcher.matchedUtc(match)), ms(utcSerial + second));
    }

    // A photo with its own offset was taken at its date on the place's clock.
    options.usePhotoOffset = true;
    PhotoMatcher byOffset(options, settings, QTimeZone::utc());
    const double second = 1 / 86400.0;
    const PhotoMatch match =
        byOffset.match(track, expectedCameraTime(fixes[2]) + second, QStringLiteral("-07:00"));
    QCOMPARE(match.result, MatchResult::Found);
    QCOMPARE(match.position.longitude, QString::fromLatin1(fixes[2].lng));
}

// The real tables tell Spain and Portugal apart (Elvas itself is too small for them: its nearest
// place is Badajoz, across the border).
void TestPositionZones::installedTablesAcrossTheBorder()
{
    // Skips rather than fails when the place data file is absent.
    if (!QFileInfo::exists(PlaceIndex::defaultFolder() + QStringLiteral("/cities15000.txt")))
        QSKIP("libtimezonemap-data is not installed");
    QString problem;
    const auto places = PlaceIndex::load(&problem);
    // A failed load gives a null result and fills problem, which becomes the failure message.
    QVERIFY2(places, qPrintable(problem));
    PositionZones zones(places);
    const struct {
        double lat, lng;
        QByteArray zone;
    } rows[] = {{38.879, -6.970, "Europe/Madrid"},     {38.571, -7.909, "Europe/Lisbon"},
                {40.713, -74.006, "America/New_York"}, {34.052, -118.243, "America/Los_Angeles"},
                {22.57, 88.36, "Asia/Kolkata"},        {-34.93, 138.60, "Australia/Adelaide"}};
    for (const auto &row : rows) {
        // zoneAt gives an index into the loaded zones, or -1 when no place is close; zoneName
        // turns the index into a zone name.
        const int zone = zones.zoneAt(row.lat, row.lng);
        QVERIFY(zone >= 0);
        QCOMPARE(zones.zoneName(zone), row.zone);
    }
    // A point far from land has no place close enough and gets -1.
    QCOMPARE(zones.zoneAt(40.0, -40.0), -1);  // mid-Atlantic
}

// A reader given no places keeps the fixed zone rather than leaving times in UTC.
void TestPositionZones::withoutPlacesTheFixedZoneHolds()
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QStringLiteral("(UTC+03:00) Elsewhere");
    settings.zoneByPosition = true;
    GpxReader reader(settings, QTimeZone::utc());
    Track track;
    // With no place list the reader cannot look up zones, so this point must use UTC+03:00: 10:00Z
    // becomes 13:00.
    reader.loadDocument(gpxOf({{"38.88", "-7.0", "2023-07-10T10:00:00Z", "UTC+03:00"}}), track);
    QCOMPARE(track.size(), size_t(1));
    // Latitude and longitude are left empty because expectedCameraTime reads only utc and zone.
    QCOMPARE(ms(track[0].time),
             ms(expectedCameraTime({"", "", "2023-07-10T10:00:00Z", "UTC+03:00"})));
}

// Supplies main without starting a GUI application, which these tests do not need.
QTEST_GUILESS_MAIN(TestPositionZones)
#include "tst_positionzones.moc"
