// Looking up the track point for a photo's date: the chosen point, the texts handed on and
// their references, and the search by halves held against a plain walk over every pair.

#include "track/trackposition.h"

#include "linearlookup.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Track)

namespace {

// 1 June 2021, counted by the test itself rather than by the date code.
const double TrackDay = QDate(1899, 12, 30).daysTo(QDate(2021, 6, 1));

// Camera time on the track's day; msec may carry a fraction of a millisecond.
SerialDate at(int hour, int minute, int second, double msec = 0)
{
    // Worked example: at(10, 0, 7) is TrackDay + 36007 / 86400 of a day, and msec = 0.3 adds 0.3 /
    // 86400000 of a day on top, which is how the rows below place a date inside a point's
    // millisecond without leaving it.
    return TrackDay + ((hour * 60 + minute) * 60 + second) / 86400.0 + msec / 86400000.0;
}

// The coordinates stay texts, so the lookup can only hand them on as written; the "texts kept as
// written" row shows that a plus sign and leading zeros survive.
TrackPoint Point(SerialDate time, const char *lat, const char *lng, const char *ele)
{
    TrackPoint point;
    point.lat = lat;
    point.lng = lng;
    point.ele = ele;
    point.time = time;
    return point;
}

// What a position holds before the lookup; a lookup that finds nothing must leave it so.
TrackPosition untouched()
{
    // Each field holds its own marker, so a lookup that wrongly writes even one of the six texts
    // shows up when the lists are compared.
    return {"lat?", "latRef?", "lng?", "lngRef?", "ele?", "eleRef?"};
}

QStringList positionTexts(const TrackPosition &p)
{
    // The order is latitude, its reference, longitude, its reference, altitude, its reference;
    // every expected list in the table is written in this order.
    return {p.latitude, p.latitudeRef, p.longitude, p.longitudeRef, p.altitude, p.altitudeRef};
}

// Three points five seconds apart, told apart by their latitudes.
Track fiveSecondTrack()
{
    return {Point(at(10, 0, 0), "48.1", "11.5", "520"), Point(at(10, 0, 5), "48.2", "11.6", "521"),
            Point(at(10, 0, 10), "48.3", "11.7", "522")};
}

// The references follow from the values: "N" and "E" for non-negative coordinates, and altitude
// reference "0" for an elevation at or above zero. The southern row gets "1" for -3.2.
const QStringList First = {"48.1", "N", "11.5", "E", "520", "0"};
const QStringList Second = {"48.2", "N", "11.6", "E", "521", "0"};

}  // namespace

// Holds a table of fixed cases for positionAt, followed by a randomized check that compares it
// with linearLookup on the same tracks and dates.
class TestTrackPosition : public QObject {
    Q_OBJECT

private slots:
    // The rows pin down the rule. A date takes the earlier point of the pair whose times enclose
    // it, a date on an inner point takes the point before it, and dates compare by whole
    // milliseconds. For example, 10:00:04.9997 and 10:00:05.0003 both fall on the second point's
    // millisecond and give First.
    void findTrackPosition_data()
    {
        QTest::addColumn<Track>("track");
        QTest::addColumn<SerialDate>("date");
        QTest::addColumn<QStringList>("expected");  // empty: nothing found

        const Track five = fiveSecondTrack();
        QTest::newRow("between points") << five << at(10, 0, 7) << Second;
        // The second point ends the first pair and starts the second, and the earlier pair wins,
        // so the answer is First rather than Second.
        QTest::newRow("on the second point") << five << at(10, 0, 5) << First;
        QTest::newRow("on the first point") << five << at(10, 0, 0) << First;
        QTest::newRow("on the last point") << five << at(10, 0, 10) << Second;
        QTest::newRow("before the track") << five << at(9, 59, 59) << QStringList();
        QTest::newRow("after the track") << five << at(10, 0, 11) << QStringList();
        // 999 ms is a whole millisecond before the first point, unlike the 999.6 ms of the last
        // row, which falls in the first point's millisecond.
        QTest::newRow("1 ms before the track") << five << at(9, 59, 59, 999) << QStringList();
        QTest::newRow("1 ms after the track") << five << at(10, 0, 10, 1) << QStringList();
        QTest::newRow("same millisecond as the second point, later")
            << five << at(10, 0, 5, 0.3) << First;
        QTest::newRow("same millisecond as the second point, earlier")
            << five << at(10, 0, 4, 999.7) << First;
        QTest::newRow("1 ms after the second point") << five << at(10, 0, 5, 1) << Second;
        QTest::newRow("same millisecond as the last point") << five << at(10, 0, 10, 0.4) << Second;
        QTest::newRow("same millisecond as the first point, earlier")
            << five << at(9, 59, 59, 999.6) << First;

        // A date of zero means the photo has none, so the lookup finds nothing even though the
        // track exists.
        QTest::newRow("photo without a date") << five << SerialDate(0) << QStringList();
        // A track across the zero date: 0 still means "no date", though the track encloses it.
        const Track acrossZero = {Point(-1.0, "1", "2", "3"), Point(1.0, "4", "5", "6")};
        QTest::newRow("no date inside a track around it")
            << acrossZero << SerialDate(0) << QStringList();
        QTest::newRow("a date inside a track around zero")
            << acrossZero << SerialDate(0.5) << QStringList {"1", "N", "2", "E", "3", "0"};

        const Track one = {Point(at(10, 0, 0), "48.1", "11.5", "520")};
        // A lone point encloses no span, so even a date exactly on its time finds nothing.
        QTest::newRow("one point, on its time") << one << at(10, 0, 0) << QStringList();
        QTest::newRow("empty track") << Track() << at(10, 0, 0) << QStringList();

        // Five hours between the points still yield the earlier one: this table sets no limit on
        // the gap.
        QTest::newRow("long gap: the point before it")
            << Track {Point(at(10, 0, 0), "48.1", "11.5", "520"),
                      Point(at(15, 0, 0), "48.2", "11.6", "521")}
            << at(12, 30, 0) << First;

        // Only the first point's texts vary. A date five seconds into the pair picks that point,
        // so each row checks how its texts are judged and passed on.
        const auto pair = [](const char *lat, const char *lng, const char *ele) {
            return Track {Point(at(10, 0, 0), lat, lng, ele), Point(at(10, 0, 10), "1", "1", "1")};
        };
        // A point whose latitude and longitude read as zero and whose elevation is empty or not a
        // number is rejected. An elevation such as "12.5" keeps the point, as the next row but one
        // shows.
        QTest::newRow("all zero, no elevation: rejected")
            << pair("0", "0", "") << at(10, 0, 5) << QStringList();
        QTest::newRow("zero in other spellings: rejected")
            << pair("0.0", "-0", "abc") << at(10, 0, 5) << QStringList();
        QTest::newRow("zero position with an elevation")
            << pair("0", "0", "12.5") << at(10, 0, 5)
            << QStringList {"0", "N", "0", "E", "12.5", "0"};
        // A negative latitude gives "S", a negative longitude gives "W", and an elevation below
        // zero gives altitude reference "1".
        QTest::newRow("southern, below sea level")
            << pair("-33.85", "151.2", "-3.2") << at(10, 0, 5)
            << QStringList {"-33.85", "S", "151.2", "E", "-3.2", "1"};
        QTest::newRow("western, no elevation") << pair("47.5", "-122.3", "") << at(10, 0, 5)
                                               << QStringList {"47.5", "N", "-122.3", "W", "", "0"};
        QTest::newRow("texts kept as written")
            << pair("+48.10", "011.50", "0519.40") << at(10, 0, 5)
            << QStringList {"+48.10", "N", "011.50", "E", "0519.40", "0"};

        // Points sharing a time: a rejected point passes the lookup on only within the date's
        // millisecond.
        const auto shared = [](const char *a, const char *b, const char *c) {
            // The second and third points share the millisecond at 10:00:05, 0.2 ms apart. All
            // three have empty elevations, so a "0" latitude with a "0" longitude is rejected.
            return Track {Point(at(10, 0, 0), a, "0", ""), Point(at(10, 0, 5), b, "0", ""),
                          Point(at(10, 0, 5, 0.2), c, "0", ""),
                          Point(at(10, 0, 10), "9", "9", "9")};
        };
        const QStringList second = {"2", "N", "0", "E", "", "0"};
        QTest::newRow("shared time: the point before it")
            << shared("1", "2", "3") << at(10, 0, 5) << QStringList {"1", "N", "0", "E", "", "0"};
        // The first point is rejected, so the lookup moves on to the second point, which lies
        // within the date's millisecond.
        QTest::newRow("shared time: point before rejected")
            << shared("0", "2", "3") << at(10, 0, 5) << second;
        QTest::newRow("shared time: two rejected")
            << shared("0", "0", "3") << at(10, 0, 5) << QStringList {"3", "N", "0", "E", "", "0"};
        // With all three rejected, the point at 10:00:10 is not reached, because it lies outside
        // the date's millisecond.
        QTest::newRow("shared time: all rejected")
            << shared("0", "0", "0") << at(10, 0, 5) << QStringList();
        // At 10:00:07 the enclosing pair is the third and fourth points, so the third point's
        // texts come back.
        QTest::newRow("after a shared time: its last point")
            << shared("1", "2", "3") << at(10, 0, 7) << QStringList {"3", "N", "0", "E", "", "0"};
        // A date at 10:00:02 is inside the first span only. The rejected first point passes
        // nothing on, because no later point lies in that millisecond.
        QTest::newRow("rejected point, date strictly after it")
            << shared("0", "2", "3") << at(10, 0, 2) << QStringList();
        const Track sharedLast = {Point(at(10, 0, 0), "0", "0", ""),
                                  Point(at(10, 0, 5), "0", "0", ""),
                                  Point(at(10, 0, 5), "5", "5", "5")};
        // Only the third point is accepted, but nothing follows it to close a pair, so the lookup
        // fails.
        QTest::newRow("shared time at the end: last point has no successor")
            << sharedLast << at(10, 0, 5) << QStringList();
    }

    // The result must match whether the row expects texts. On a miss, all six markers from
    // untouched() must survive.
    void findTrackPosition()
    {
        QFETCH(Track, track);
        QFETCH(SerialDate, date);
        QFETCH(QStringList, expected);
        TrackPosition position = untouched();
        QCOMPARE(positionAt(track, date, position), !expected.isEmpty());
        QCOMPARE(positionTexts(position),
                 expected.isEmpty() ? positionTexts(untouched()) : expected);
    }

    // Random sorted tracks, crowded with shared and near-shared times and zero points, each
    // asked for dates before, on, between and after its points.
    void sameAsLinearWalk()
    {
        // A fixed seed makes every round repeat the same way, so a failure reported by round
        // number can be run again.
        QRandomGenerator random(20210601);
        const char *texts[] = {"0", "0.0", "", "abc", "-0", "12.5", "-33.85", "151.2", "-3.2"};
        // Three zeros and two ones out of nine steps make shared and adjacent milliseconds common.
        const int steps[] = {0, 0, 0, 1, 1, 2, 500, 1000, 60000};  // ms between points
        int found = 0, missed = 0;
        for (int round = 0; round < 3000; ++round) {
            Track track;
            // Sizes run from 0 to 40, so empty and one-point tracks are among the rounds.
            const int n = random.bounded(41);
            // The start lies between 0 and 3,599,000 ms after 10:00.
            double msec = random.bounded(3600) * 1000.0;
            for (int i = 0; i < n; ++i) {
                msec += steps[random.bounded(int(std::size(steps)))];
                // Within ±0.4 ms: another value, the same millisecond.
                const double jitter = (random.bounded(9) - 4) / 10.0;
                // One point in four is made a zero point that will be rejected, so the rejection
                // paths in the lookup run often.
                const bool zero = random.bounded(4) == 0;
                track.push_back(Point(
                    at(10, 0, 0, msec + jitter), zero ? "0" : texts[random.bounded(9)],
                    zero ? "0.0" : texts[random.bounded(9)], zero ? "" : texts[random.bounded(9)]));
            }
            // Unstable like the load's sort, so shared times come in any order.
            std::sort(track.begin(), track.end(), [](const TrackPoint &a, const TrackPoint &b) {
                return compareTrackPoints(a, b) < 0;
            });

            // The tracks run from 10:00 to at most 11:39:59 (3,599 s, plus 40 steps of 60 s, plus
            // 0.4 ms). So 9:00 lies before every track, 12:00 after it, and 0 is the no-date
            // value.
            QList<SerialDate> dates = {0, at(9, 0, 0), at(12, 0, 0)};
            for (const TrackPoint &point : track) {
                // Offsets are in milliseconds: ±1 crosses into a neighbouring millisecond, ±0.3
                // stays within the point's own, and 250 lands between points when the step is
                // large.
                for (double offset : {-1.0, -0.3, 0.0, 0.3, 1.0, 250.0})
                    dates << point.time + offset / 86400000.0;
            }
            if (!track.empty()) {
                for (int k = 0; k < 5; ++k) {
                    // Five more dates fall at random places inside the track's span.
                    const double span = track.back().time - track.front().time;
                    dates << track.front().time + span * random.generateDouble();
                }
            }

            for (SerialDate date : dates) {
                TrackPosition expected = untouched(), actual = untouched();
                const bool expectedFound = linearLookup(track, date, expected);
                const bool actualFound = positionAt(track, date, actual);
                // The track is printed before QCOMPARE ends the test, with each point as its
                // millisecond time and texts, so the failing case can be rebuilt as a fixed row.
                if (actualFound != expectedFound ||
                    positionTexts(actual) != positionTexts(expected)) {
                    QString points;
                    for (const TrackPoint &p : track) {
                        points += QString("%1 %2/%3/%4; ")
                                      .arg(dateTimeToMilliseconds(p.time))
                                      .arg(p.lat.c_str(), p.lng.c_str(), p.ele.c_str());
                    }
                    qWarning("round %d, date %lld ms, track: %s", round,
                             (long long)dateTimeToMilliseconds(date), qPrintable(points));
                }
                QCOMPARE(actualFound, expectedFound);
                QCOMPARE(positionTexts(actual), positionTexts(expected));
                // The counts feed the checks below: a generator that nearly always hit or nearly
                // always missed would prove little.
                ++(expectedFound ? found : missed);
            }
        }
        // The generator must exercise both outcomes in earnest.
        QVERIFY(found > 10000);
        QVERIFY(missed > 10000);
    }
};

QTEST_GUILESS_MAIN(TestTrackPosition)
#include "tst_trackposition.moc"
