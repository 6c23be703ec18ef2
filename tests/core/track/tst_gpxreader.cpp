/*
 * Tests the GPX reader by writing each document to a temporary file, opening it, loading it and
 * comparing the points as "lat|lon|ele|time" text. Expected times come from QDateTime in this
 * file, never from the reader. The reader takes a TimeSettings and a machine zone at construction;
 * the tests expect later changes to that settings object, and the last XML declaration read, to
 * affect the next load. Rows cover element and attribute handling, time order, fixed-offset and
 * daylight-rule conversion, legacy multi-byte encodings, damaged XML with its fault line, reload
 * after file changes, the faults of files that give no track, routes taken as the track, and
 * millisecond comparison of points.
 */
#include "time/timesettings.h"
#include "track/gpxreader.h"

#include "track/trackpoint.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// Display names whose "(UTC±hh:mm)" prefix the reader takes as the zone's fixed offset.
const QString UtcZone = QStringLiteral("(UTC+00:00) Dublin, Edinburgh, Lisbon, London");
const QString PlusOneZone = QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm");
const QString PlusThreeZone = QStringLiteral("(UTC+03:00) Moscow, St. Petersburg");

// Zone mode: the selected zone's fixed offset, plus one hour when useDst is set.
TimeSettings zoneSettings(const QString &zone, bool useDst)
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = zone;
    settings.useDst = useDst;
    return settings;
}

// Local mode: times follow the rules of the zone passed to the reader.
TimeSettings localSettings()
{
    TimeSettings settings;
    settings.useLocalTime = true;
    return settings;
}

// Date-time values read by the test itself, so expected times do not come from the code
// under test.
const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

// Rounded to whole milliseconds first so a double just below a millisecond prints as that
// millisecond.
QString timeText(SerialDate value)
{
    return Epoch.addMSecs(qRound64(value * 86400000.0))
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

SerialDate dateTimeValue(const QString &isoText)
{
    // Parsed then reinterpreted as UTC, keeping the written fields, so the value does not depend
    // on the machine's zone.
    QDateTime moment = QDateTime::fromString(isoText, Qt::ISODateWithMs);
    moment.setTimeSpec(Qt::UTC);
    return Epoch.msecsTo(moment) / 86400000.0;
}

QStringList times(const Track &list)
{
    QStringList times;
    for (const TrackPoint &point : list)
        times << timeText(point.time);
    return times;
}

QStringList pointTexts(const Track &list)
{
    QStringList texts;
    for (const TrackPoint &point : list) {
        // An absent elevation leaves an empty field between two bars.
        texts << QString::fromStdString(point.lat) + QLatin1Char('|') +
                     QString::fromStdString(point.lng) + QLatin1Char('|') +
                     QString::fromStdString(point.ele) + QLatin1Char('|') + timeText(point.time);
    }
    return texts;
}

// With the declaration, which the tests show makes the reader apply the zone offset and reset its
// element state.
QByteArray declared(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\">\n" +
           body + "\n</gpx>\n";
}

// Without a declaration, so the reader keeps the offset and state of its last load.
QByteArray undeclared(const QByteArray &body)
{
    return "<gpx version=\"1.1\" creator=\"test\">\n" + body + "\n</gpx>\n";
}

QByteArray segment(const QByteArray &points)
{
    return "<trk><trkseg>\n" + points + "\n</trkseg></trk>";
}

// The longitude is always 14.1, so texts show it unless a row writes its own point.
QByteArray timedPoint(const QByteArray &lat, const QByteArray &time)
{
    return "<trkpt lat=\"" + lat + "\" lon=\"14.1\"><time>" + time + "</time></trkpt>\n";
}

}  // namespace

class TestTrackLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void points_data();
    void points();
    void equalTimesBothKept();
    void sameMomentWrittenTwoWays();
    void unreadableTimeDroppedWhateverTheOffset();

    void zoneTimes_data();
    void zoneTimes();
    void localTimes_data();
    void localTimes();
    void localTimesOfManyYears();

    void multiByteEncodings_data();
    void multiByteEncodings();
    void damaged_data();
    void damaged();
    void damageIsThatOfTheLastLoad();

    void reloadFollowsSettings();
    void offsetKeptWithoutDeclaration();
    void flagsKeptWithoutDeclaration();

    void reloadReadsDocumentInMemory();
    void largeFileReadWhole();
    void deletedFileGivesEmptyList();
    void missingFileGivesEmptyList();
    void faults_data();
    void faults();
    void routesAsTrackOnlyWithoutTrack();

    void compareTrackPoints_data();
    void compareTrackPoints();

private:
    QString writeFixture(const QByteArray &content);
    Track load(const QByteArray &document, const TimeSettings &settings, const QTimeZone &zone);

    // Removed with the test object at the end of the run.
    QTemporaryDir m_dir;
    // Numbers the fixtures track1.gpx, track2.gpx and so on, so no test overwrites a file another
    // still has open.
    int m_fixtureCount = 0;
};

void TestTrackLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestTrackLoader::writeFixture(const QByteArray &content)
{
    const QString path = m_dir.filePath(QStringLiteral("track%1.gpx").arg(++m_fixtureCount));
    QFile file(path);
    // A fixture that cannot be written stops the whole run, since every later result would be
    // meaningless.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

Track TestTrackLoader::load(const QByteArray &document, const TimeSettings &settings,
                            const QTimeZone &zone)
{
    GpxReader loader(settings, zone);
    Track list;
    // A failed open records a failure but still returns the empty list, which the caller then
    // compares.
    if (loader.openFile(writeFixture(document)))
        loader.loadTrack(list);
    else
        QTest::qFail("the fixture could not be opened", __FILE__, __LINE__);
    return list;
}

void TestTrackLoader::points_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("lat before lon")
        << declared(segment("<trkpt lat=\"45.380600095\" lon=\"14.144491442\">"
                            "<ele>733.623291</ele><time>2010-10-03T09:36:30Z</time></trkpt>"))
        << QStringList {"45.380600095|14.144491442|733.623291|2010-10-03 09:36:30.000"};
    QTest::newRow("lon before lat")
        << declared(segment("<trkpt lon=\"-77.02016168273985\" lat=\"38.92747367732227\">"
                            "<ele>44.2</ele><time>2012-10-24T23:29:40.000Z</time></trkpt>"))
        << QStringList {"38.92747367732227|-77.02016168273985|44.2|2012-10-24 23:29:40.000"};
    // Attribute names must match case, so Lat and LON are ignored; values are kept as written, not
    // normalised.
    QTest::newRow("coordinates as written")
        << declared(segment("<trkpt Lat=\"9\" lat=\"+045.50\" LON=\"8\" lon=\"1.4e1\" x=\"0\">"
                            "<time>2021-06-01T10:00:00Z</time></trkpt>"))
        << QStringList {"+045.50|1.4e1||2021-06-01 10:00:00.000"};
    // A point without coordinates is kept with empty texts.
    QTest::newRow("coordinates missing")
        << declared(segment("<trkpt><time>2021-06-01T10:00:00Z</time></trkpt>"))
        << QStringList {"|||2021-06-01 10:00:00.000"};
    // Whitespace and line breaks around elevation and time are trimmed.
    QTest::newRow("ele trimmed")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\">\n  <ele>\n\t 733.6 \r\n</ele>\n"
                            "  <time> 2021-06-01T10:00:00Z\n</time>\n</trkpt>"))
        << QStringList {"1|2|733.6|2021-06-01 10:00:00.000"};
    // A repeated elevation or time replaces the earlier one.
    QTest::newRow("last ele and time win")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><ele>1</ele><time>2021-06-01T10:00:00Z"
                            "</time><ele>2</ele><time>2021-06-01T10:05:00Z</time></trkpt>"))
        << QStringList {"1|2|2|2021-06-01 10:05:00.000"};
    // Elements are found by name at any depth inside the point, extensions included.
    QTest::newRow("time and ele inside extensions")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><ele>5</ele>"
                            "<time>2021-06-01T10:00:00Z</time><extensions><x:data>"
                            "<ele>6</ele><time>2021-06-01T10:00:07Z</time>"
                            "</x:data></extensions></trkpt>"))
        << QStringList {"1|2|6|2021-06-01 10:00:07.000"};
    // A time outside a track point belongs to no point, and the untimed first point is dropped.
    QTest::newRow("time in metadata ignored")
        << declared("<metadata><time>2001-01-01T00:00:00Z</time></metadata>\n" +
                    segment("<trkpt lat=\"1\" lon=\"2\"><ele>3</ele></trkpt>"
                            "<trkpt lat=\"4\" lon=\"5\"><time>2021-06-01T10:00:00Z</time>"
                            "</trkpt>"))
        << QStringList {"4|5||2021-06-01 10:00:00.000"};
    // After the point is closed, later elements attach to nothing.
    QTest::newRow("time after the point ignored")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></trkpt>"
                            "<time>2021-06-01T11:00:00Z</time><ele>9</ele>"))
        << QStringList {"1|2||2021-06-01 10:00:00.000"};
    QTest::newRow("point without time dropped")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><ele>3</ele></trkpt>")) << QStringList {};
    // Self-closed, empty and blank times all count as no time.
    QTest::newRow("empty time elements dropped")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><time/></trkpt>"
                            "<trkpt lat=\"3\" lon=\"4\"><time></time></trkpt>"
                            "<trkpt lat=\"5\" lon=\"6\"><time> \n </time></trkpt>"))
        << QStringList {};
    // A self-closed point is never opened, so the following time is not attached to it.
    QTest::newRow("empty-element trkpt not taken")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"/>\n<time>2021-06-01T10:00:00Z</time>"))
        << QStringList {};
    // Prefixed names do not match, neither for points nor for times.
    QTest::newRow("prefixed names not recognised")
        << declared(segment("<gpx:trkpt lat=\"1\" lon=\"2\"><gpx:time>2021-06-01T10:00:00Z"
                            "</gpx:time></gpx:trkpt>"
                            "<trkpt lat=\"3\" lon=\"4\"><gpx:time>2021-06-01T10:00:00Z"
                            "</gpx:time></trkpt>"))
        << QStringList {};
    // Element names are matched with case.
    QTest::newRow("names compared with case")
        << declared(segment("<TRKPT lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></TRKPT>"
                            "<trkpt lat=\"3\" lon=\"4\"><Time>2021-06-01T10:00:00Z</Time></trkpt>"))
        << QStringList {};
    // Waypoints and route points are not track points unless routes are asked for.
    QTest::newRow("waypoints and route points only")
        << declared("<wpt lat=\"1\" lon=\"2\"><ele>3</ele><time>2021-06-01T10:00:00Z</time></wpt>\n"
                    "<rte><rtept lat=\"4\" lon=\"5\"><time>2021-06-01T10:00:00Z</time>"
                    "</rtept></rte>")
        << QStringList {};
    // Written out of order, read back sorted by time.
    QTest::newRow("sorted by time")
        << declared(segment(
               timedPoint("3", "2021-06-01T10:00:03Z") + timedPoint("1", "2021-06-01T10:00:01Z") +
               timedPoint("4", "2021-06-02T00:00:00Z") + timedPoint("2", "2021-06-01T10:00:02Z")))
        << QStringList {"1|14.1||2021-06-01 10:00:01.000", "2|14.1||2021-06-01 10:00:02.000",
                        "3|14.1||2021-06-01 10:00:03.000", "4|14.1||2021-06-02 00:00:00.000"};
    // The stray end tag closes the point open at that place.
    QTest::newRow("points on both sides of a fault kept")
        << declared(segment(timedPoint("1", "2021-06-01T10:00:01Z") +
                            timedPoint("2", "2021-06-01T10:00:02Z") +
                            "<trkpt lat=\"3\" lon=\"4\"><time>2021-06-01T10:00:03Z</time></ele>" +
                            timedPoint("5", "2021-06-01T10:00:05Z")))
        << QStringList {"1|14.1||2021-06-01 10:00:01.000", "2|14.1||2021-06-01 10:00:02.000",
                        "3|4||2021-06-01 10:00:03.000", "5|14.1||2021-06-01 10:00:05.000"};
    // The inner point replaces the outer one; only one point comes out.
    QTest::newRow("nested point taken once")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:01Z</time>"
                            "<trkpt lat=\"3\" lon=\"4\"><time>2021-06-01T10:00:03Z</time></trkpt>"
                            "</trkpt>"))
        << QStringList {"3|4||2021-06-01 10:00:03.000"};
    // The inner point is untimed, and the outer's later time is not attached to anything, so no
    // point remains.
    QTest::newRow("nothing after a nested point")
        << declared(segment("<trkpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:01Z</time>"
                            "<trkpt lat=\"3\" lon=\"4\"></trkpt>"
                            "<time>2021-06-01T10:00:02Z</time></trkpt>"))
        << QStringList {};
    // The declared encoding decodes the byte after "12" to a euro sign in the elevation text.
    QTest::newRow("windows-1252 text")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<gpx><trk><trkseg>"
                      "<trkpt lat=\"1\" lon=\"2\"><ele>12\x80</ele>"
                      "<time>2021-06-01T10:00:00Z</time></trkpt></trkseg></trk></gpx>")
        << QStringList {"1|2|12\u20ac|2021-06-01 10:00:00.000"};
}

void TestTrackLoader::points()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);

    // A UTC zone and a UTC machine zone, so times come out as written.
    const Track list = load(document, zoneSettings(UtcZone, false), QTimeZone::utc());
    QCOMPARE(pointTexts(list), expected);
}

void TestTrackLoader::equalTimesBothKept()
{
    const Track list = load(declared(segment(timedPoint("2", "2021-06-01T10:00:00Z") +
                                             timedPoint("1", "2021-06-01T09:00:00Z") +
                                             timedPoint("3", "2021-06-01T10:00:00Z"))),
                            zoneSettings(UtcZone, false), QTimeZone::utc());
    // Both points at 10:00 are kept; their order between themselves is not fixed, so the test
    // sorts their latitudes.
    QCOMPARE(list.size(), size_t(3));
    QCOMPARE(QString::fromStdString(list[0].lat), QStringLiteral("1"));
    QStringList lastTwo {QString::fromStdString(list[1].lat), QString::fromStdString(list[2].lat)};
    lastTwo.sort();
    QCOMPARE(lastTwo, (QStringList {"2", "3"}));
    QCOMPARE(timeText(list[1].time), QStringLiteral("2021-06-01 10:00:00.000"));
    QCOMPARE(timeText(list[2].time), QStringLiteral("2021-06-01 10:00:00.000"));
}

void TestTrackLoader::sameMomentWrittenTwoWays()
{
    // Each point's own offset applies before the zone's hour, and the fraction is kept, so the
    // points of a file that mixes offsets come in the order they were logged.
    const Track list = load(declared(segment(timedPoint("1", "2021-06-01T10:00:00Z") +
                                             timedPoint("2", "2021-06-01T12:00:00+02:00") +
                                             timedPoint("4", "2021-06-01T04:30:02-05:30") +
                                             timedPoint("3", "2021-06-01T11:00:01.250+0100"))),
                            zoneSettings(PlusOneZone, false), QTimeZone::utc());
    // In +01:00 all four are read as UTC first: 12:00+02:00 is 10:00Z, -05:30 moves 04:30:02 to
    // 10:00:02Z, +0100 moves 11:00:01.250 to 10:00:01.250Z, then each gains an hour.
    QCOMPARE(times(list), (QStringList {"2021-06-01 11:00:00.000", "2021-06-01 11:00:00.000",
                                        "2021-06-01 11:00:01.250", "2021-06-01 11:00:02.000"}));
    // The first two are the same instant, so they compare equal.
    QCOMPARE(::compareTrackPoints(list[0], list[1]), 0);
    QCOMPARE(QString::fromStdString(list[2].lat), QStringLiteral("3"));
    QCOMPARE(QString::fromStdString(list[3].lat), QStringLiteral("4"));
}

void TestTrackLoader::unreadableTimeDroppedWhateverTheOffset()
{
    // Shifted, an unreadable time would become 30 December 1899 01:00, and that point would
    // enclose every photo taken before the track.
    const QByteArray document = declared(segment(timedPoint("1", "2021-06-01T10:00:00Z") +
                                                 timedPoint("2", "yesterday at ten o'clock") +
                                                 timedPoint("3", "2021-02-29T10:00:00Z")));
    TimeSettings local;
    local.useLocalTime = true;
    // One zone-mode reader with DST and one local-mode reader with a Berlin zone must both drop
    // the two unreadable times.
    for (const Track &list : {load(document, zoneSettings(PlusOneZone, true), QTimeZone::utc()),
                              load(document, local, QTimeZone("Europe/Berlin"))}) {
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(QString::fromStdString(list[0].lat), QStringLiteral("1"));
    }
}

void TestTrackLoader::zoneTimes_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("useDst");
    QTest::addColumn<QByteArray>("utc");
    QTest::addColumn<QString>("expected");

    // Zone mode adds the fixed offset only; with useDst the hour is added in winter too.
    QTest::newRow("+01:00 winter")
        << PlusOneZone << false << QByteArray("2021-01-15T10:00:00Z") << "2021-01-15 11:00:00.000";
    // The zone's own daylight time is not consulted.
    QTest::newRow("+01:00 summer")
        << PlusOneZone << false << QByteArray("2021-06-01T10:00:00Z") << "2021-06-01 11:00:00.000";
    QTest::newRow("+01:00 and DST, winter")
        << PlusOneZone << true << QByteArray("2021-01-15T10:00:00Z") << "2021-01-15 12:00:00.000";
    QTest::newRow("+01:00 and DST, summer")
        << PlusOneZone << true << QByteArray("2021-06-01T10:00:00Z") << "2021-06-01 12:00:00.000";
    // 10:00:00.500+02:00 is 08:00:00.500Z, then +01:00 gives 09:00:00.500.
    QTest::newRow("fraction and the time's own offset")
        << PlusOneZone << false << QByteArray("2021-06-01T10:00:00.500+02:00")
        << "2021-06-01 09:00:00.500";
    QTest::newRow("into the next year")
        << PlusOneZone << false << QByteArray("2021-12-31T23:30:00Z") << "2022-01-01 00:30:00.000";
    QTest::newRow("-03:30") << "(UTC-03:30) Newfoundland" << false
                            << QByteArray("2021-06-01T10:00:00Z") << "2021-06-01 06:30:00.000";
    QTest::newRow("-03:30 and DST")
        << "(UTC-03:30) Newfoundland" << true << QByteArray("2021-06-01T10:00:00Z")
        << "2021-06-01 07:30:00.000";
    QTest::newRow("+05:45") << "(UTC+05:45) Kathmandu" << false
                            << QByteArray("2021-06-01T10:00:00Z") << "2021-06-01 15:45:00.000";
    QTest::newRow("-10:00 into the day before")
        << "(UTC-10:00) Hawaii" << false << QByteArray("2021-01-01T05:00:00Z")
        << "2020-12-31 19:00:00.000";
    QTest::newRow("+14:00") << "(UTC+14:00) Kiritimati Island" << false
                            << QByteArray("2021-06-01T10:00:00Z") << "2021-06-02 00:00:00.000";
    // A name without digits gives a zero offset, yet DST still adds an hour.
    QTest::newRow("UTC without digits")
        << "(UTC) Coordinated Universal Time" << false << QByteArray("2021-06-01T10:00:00Z")
        << "2021-06-01 10:00:00.000";
    QTest::newRow("UTC without digits and DST")
        << "(UTC) Coordinated Universal Time" << true << QByteArray("2021-06-01T10:00:00Z")
        << "2021-06-01 11:00:00.000";
    // No zone chosen means no shift.
    QTest::newRow("no zone chosen")
        << QString() << false << QByteArray("2021-06-01T10:00:00Z") << "2021-06-01 10:00:00.000";
}

void TestTrackLoader::zoneTimes()
{
    QFETCH(QString, zone);
    QFETCH(bool, useDst);
    QFETCH(QByteArray, utc);
    QFETCH(QString, expected);

    // A local zone that would give other results shows that zone mode does not use it.
    const Track list = load(declared(segment(timedPoint("1", utc))), zoneSettings(zone, useDst),
                            QTimeZone("Europe/Berlin"));
    QCOMPARE(times(list), QStringList {expected});
}

void TestTrackLoader::localTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("utc");
    QTest::addColumn<QString>("expected");

    const QByteArray eu("Europe/Berlin");
    QTest::newRow("EU winter") << eu << QByteArray("2021-01-15T10:00:00Z")
                               << "2021-01-15 11:00:00.000";
    QTest::newRow("EU summer") << eu << QByteArray("2021-06-01T10:00:00Z")
                               << "2021-06-01 12:00:00.000";
    // One second before and at each change, so the switch must happen on the exact second.
    QTest::newRow("EU before spring change")
        << eu << QByteArray("2021-03-28T00:59:59Z") << "2021-03-28 01:59:59.000";
    QTest::newRow("EU at spring change")
        << eu << QByteArray("2021-03-28T01:00:00Z") << "2021-03-28 03:00:00.000";
    QTest::newRow("EU before autumn change")
        << eu << QByteArray("2021-10-31T00:59:59Z") << "2021-10-31 02:59:59.000";
    // At 01:00Z in autumn Berlin goes back to +01:00, so local time repeats 02:00.
    QTest::newRow("EU at autumn change")
        << eu << QByteArray("2021-10-31T01:00:00Z") << "2021-10-31 02:00:00.000";
    QTest::newRow("EU other year")
        << eu << QByteArray("2019-03-31T01:00:00Z") << "2019-03-31 03:00:00.000";

    const QByteArray sydney("Australia/Sydney");
    QTest::newRow("Sydney January")
        << sydney << QByteArray("2021-01-15T00:00:00Z") << "2021-01-15 11:00:00.000";
    QTest::newRow("Sydney June") << sydney << QByteArray("2021-06-15T00:00:00Z")
                                 << "2021-06-15 10:00:00.000";
    QTest::newRow("Sydney before April change")
        << sydney << QByteArray("2021-04-03T15:59:59Z") << "2021-04-04 02:59:59.000";
    // At 16:00Z Sydney leaves +11:00 for +10:00, so 02:59:59 is followed by 02:00.
    QTest::newRow("Sydney at April change")
        << sydney << QByteArray("2021-04-03T16:00:00Z") << "2021-04-04 02:00:00.000";
    QTest::newRow("Sydney before October change")
        << sydney << QByteArray("2021-10-02T15:59:59Z") << "2021-10-03 01:59:59.000";
    QTest::newRow("Sydney at October change")
        << sydney << QByteArray("2021-10-02T16:00:00Z") << "2021-10-03 03:00:00.000";

    // Each time by its own year's rule: daylight time began on 3 April 2005 and ended on
    // 30 October 2005, where the rule since 2007 has 13 March and 6 November.
    const QByteArray newYork("America/New_York");
    QTest::newRow("New York 2005, before the old start")
        << newYork << QByteArray("2005-03-20T12:00:00Z") << "2005-03-20 07:00:00.000";
    QTest::newRow("New York 2005, at the old start")
        << newYork << QByteArray("2005-04-03T07:00:00Z") << "2005-04-03 03:00:00.000";
    QTest::newRow("New York 2005, after the old end")
        << newYork << QByteArray("2005-11-03T12:00:00Z") << "2005-11-03 07:00:00.000";
    QTest::newRow("New York 2021, same day as in 2005")
        << newYork << QByteArray("2021-03-20T12:00:00Z") << "2021-03-20 08:00:00.000";
    // Daylight time from the Friday before the last Sunday of March: 28 March in 2025.
    QTest::newRow("Jerusalem 2025, before the change")
        << QByteArray("Asia/Jerusalem") << QByteArray("2025-03-27T23:59:59Z")
        << "2025-03-28 01:59:59.000";
    QTest::newRow("Jerusalem 2025, at the change")
        << QByteArray("Asia/Jerusalem") << QByteArray("2025-03-28T00:00:00Z")
        << "2025-03-28 03:00:00.000";

    // Fixed-offset zone IDs that QTimeZone accepts, without daylight time.
    QTest::newRow("no daylight time, -05:00")
        << QByteArray("UTC-05:00") << QByteArray("2021-06-01T10:00:00Z")
        << "2021-06-01 05:00:00.000";
    QTest::newRow("no daylight time, +05:30")
        << QByteArray("UTC+05:30") << QByteArray("2021-06-01T10:00:00Z")
        << "2021-06-01 15:30:00.000";
}

void TestTrackLoader::localTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, utc);
    QFETCH(QString, expected);

    // The chosen zone would give other results: local mode must not use it.
    TimeSettings settings = localSettings();
    // Zone mode with these settings would add four hours; none may be added here.
    settings.selectedZone = PlusThreeZone;
    settings.useDst = true;
    const Track list = load(declared(segment(timedPoint("1", utc))), settings, QTimeZone(zone));
    QCOMPARE(times(list), QStringList {expected});
}

void TestTrackLoader::localTimesOfManyYears()
{
    // One track over years with different rules, out of order, loaded twice by one reader.
    const TimeSettings settings = localSettings();
    GpxReader loader(settings, QTimeZone("America/New_York"));
    QVERIFY(loader.openFile(writeFixture(declared(
        segment(timedPoint("1", "2021-03-20T12:00:00Z") + timedPoint("2", "2005-03-20T12:00:00Z") +
                timedPoint("3", "2006-03-20T12:00:00Z") + timedPoint("4", "2021-11-03T12:00:00Z") +
                timedPoint("5", "2005-11-03T12:00:00Z"))))));
    // Sorted, and each year by its own rule: 20 March and 3 November 2005 and 20 March 2006 are
    // standard time, the 2021 dates daylight time.
    const QStringList expected {"2005-03-20 07:00:00.000", "2005-11-03 07:00:00.000",
                                "2006-03-20 07:00:00.000", "2021-03-20 08:00:00.000",
                                "2021-11-03 08:00:00.000"};
    Track list;
    loader.loadTrack(list);
    QCOMPARE(times(list), expected);
    // A second load from the same reader must give the same list, not append or shift again.
    loader.loadTrack(list);
    QCOMPARE(times(list), expected);
}

void TestTrackLoader::multiByteEncodings_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("name");

    // 表 and ソ end in the byte of "\\" in Shift_JIS, 許 in Big5.
    QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS") << QStringLiteral("富士山 表ソ");
    QTest::newRow("CP932") << QByteArray("CP932") << QStringLiteral("富士山 表ソ");
    QTest::newRow("EUC-JP") << QByteArray("EUC-JP") << QStringLiteral("富士山 表ソ");
    QTest::newRow("GBK") << QByteArray("GBK") << QStringLiteral("长城 北京");
    QTest::newRow("GB18030") << QByteArray("GB18030") << QStringLiteral("长城 €");
    QTest::newRow("Big5") << QByteArray("Big5") << QStringLiteral("台北 許功蓋");
    QTest::newRow("EUC-KR") << QByteArray("EUC-KR") << QStringLiteral("서울 한강");
    // The encoding name without its hyphen must still be recognised.
    QTest::newRow("UTF8, without hyphen") << QByteArray("UTF8") << QStringLiteral("Višnjan €");
}

void TestTrackLoader::multiByteEncodings()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, name);

    // Qt's converter writes the document, so that it is not read back by the same code.
    QStringEncoder encoder(encoding.constData(), QStringConverter::Flag::Stateless);
    QVERIFY2(encoder.isValid(), "Qt cannot write the encoding");
    const QByteArray document = encoder.encode(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                       "<gpx version=\"1.1\" creator=\"%2\"><trk><name>%2</name><trkseg>\n"
                       "<trkpt lat=\"35.3606\" lon=\"138.7274\"><ele>3776</ele>"
                       "<name>%2</name><time>2021-06-01T10:00:00Z</time></trkpt>\n"
                       "<trkpt lat=\"35.37\" lon=\"138.74\"><ele>3700</ele>"
                       "<time>2021-06-01T10:05:00Z</time></trkpt>\n"
                       "</trkseg></trk></gpx>\n")
            .arg(QString::fromLatin1(encoding), name));
    // Every character must be encodable, or the document would not hold what the row names.
    QVERIFY(!encoder.hasError());

    const TimeSettings settings = zoneSettings(PlusOneZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    QVERIFY(loader.openFile(writeFixture(document)));
    Track list;
    loader.loadTrack(list);
    // Only the points are checked; their times gain an hour, so the declaration was read despite
    // the encoding.
    QCOMPARE(pointTexts(list), (QStringList {"35.3606|138.7274|3776|2021-06-01 11:00:00.000",
                                             "35.37|138.74|3700|2021-06-01 11:05:00.000"}));
    QVERIFY(!loader.damaged());
}

void TestTrackLoader::damaged_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qint64>("faultLine");  // 0: well-formed

    // In a zone of UTC+1: times an hour on show that the declaration was read.
    const QByteArray twoPoints =
        timedPoint("1", "2021-06-01T10:00:01Z") + timedPoint("2", "2021-06-01T10:00:02Z");
    const QStringList twoTimes {"1|14.1||2021-06-01 11:00:01.000",
                                "2|14.1||2021-06-01 11:00:02.000"};

    QTest::newRow("well-formed") << declared(segment(twoPoints)) << twoTimes << qint64(0);
    QTest::newRow("stray ampersand in a name before the points")
        << declared("<trk><name>Fish & Chips</name>\n<trkseg>\n" + twoPoints + "</trkseg></trk>")
        << twoTimes << qint64(3);
    QTest::newRow("undefined entity in a name before the points")
        << declared("<trk><name>Caf&eacute;</name>\n<trkseg>\n" + twoPoints + "</trkseg></trk>")
        << twoTimes << qint64(3);
    QTest::newRow("attributes given twice, the later wins")
        << declared(segment("<trkpt lat=\"7\" lon=\"8\" lat=\"1\" lon=\"14.1\">"
                            "<time>2021-06-01T10:00:01Z</time></trkpt>\n" +
                            timedPoint("2", "2021-06-01T10:00:02Z")))
        << twoTimes << qint64(4);
    QTest::newRow("blank line before the declaration")
        << "\n" + declared(segment(twoPoints)) << twoTimes << qint64(2);
    QTest::newRow("truncated inside a point")
        << declared(
               segment(twoPoints + "<trkpt lat=\"3\" lon=\"4\"><time>2021-06-01T10:00:03Z</ti"))
               .chopped(int(qstrlen("\n</trkseg></trk>\n</gpx>\n")))
        << twoTimes << qint64(6);
}

void TestTrackLoader::damaged()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);
    QFETCH(qint64, faultLine);

    const TimeSettings settings = zoneSettings(PlusOneZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    QVERIFY(loader.openFile(writeFixture(document)));
    Track list;
    loader.loadTrack(list);
    QCOMPARE(pointTexts(list), expected);
    // Damage is reported exactly when there is a fault line.
    QCOMPARE(loader.damaged(), faultLine > 0);
    QCOMPARE(loader.faultLine(), faultLine);
}

void TestTrackLoader::damageIsThatOfTheLastLoad()
{
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    const QByteArray point = timedPoint("1", "2021-06-01T10:00:00Z");
    const QString damagedPath = writeFixture(declared(segment(point + "<trkpt>&</trkpt>")));
    Track list;

    QVERIFY(loader.openFile(damagedPath));
    loader.loadTrack(list);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(loader.faultLine(), 5);
    // A reload reads the same document again.
    loader.loadTrack(list);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(loader.faultLine(), 5);

    // Loading a good file clears the fault line of the previous load.
    QVERIFY(loader.openFile(writeFixture(declared(segment(point)))));
    loader.loadTrack(list);
    QCOMPARE(list.size(), size_t(1));
    QVERIFY(!loader.damaged());
    QCOMPARE(loader.faultLine(), 0);

    // Nothing read, nothing damaged.
    QVERIFY(loader.openFile(damagedPath));
    loader.loadTrack(list);
    QVERIFY(loader.damaged());
    // Once the file is gone, the load reads nothing, so the list is empty and no damage is
    // reported.
    QVERIFY(QFile::remove(damagedPath));
    loader.loadTrack(list);
    QVERIFY(list.empty());
    QVERIFY(!loader.damaged());
}

void TestTrackLoader::reloadFollowsSettings()
{
    // Not const: the loader is expected to see the changes made to this object below.
    TimeSettings settings = zoneSettings(PlusOneZone, false);
    GpxReader loader(settings, QTimeZone("Europe/Berlin"));
    QVERIFY(loader.openFile(writeFixture(declared(segment(
        timedPoint("1", "2021-01-15T10:00:00Z") + timedPoint("2", "2021-06-01T10:00:00Z"))))));
    Track list;

    loader.loadTrack(list);
    QCOMPARE(times(list), (QStringList {"2021-01-15 11:00:00.000", "2021-06-01 11:00:00.000"}));

    // Now both dates gain two hours.
    settings.useDst = true;
    loader.loadTrack(list);
    QCOMPARE(times(list), (QStringList {"2021-01-15 12:00:00.000", "2021-06-01 12:00:00.000"}));

    settings.useLocalTime = true;
    loader.loadTrack(list);
    // Local mode with a Berlin machine zone: +01:00 in January, +02:00 in June.
    QCOMPARE(times(list), (QStringList {"2021-01-15 11:00:00.000", "2021-06-01 12:00:00.000"}));

    settings.useLocalTime = false;
    settings.useDst = false;
    settings.selectedZone = QStringLiteral("(UTC-03:30) Newfoundland");
    loader.loadTrack(list);
    QCOMPARE(times(list), (QStringList {"2021-01-15 06:30:00.000", "2021-06-01 06:30:00.000"}));

    // A zone by name follows its own rules, not the computer's, and a later name takes over.
    settings.namedZone = "America/New_York";
    loader.loadTrack(list);
    QCOMPARE(times(list), (QStringList {"2021-01-15 05:00:00.000", "2021-06-01 06:00:00.000"}));
    settings.namedZone = "Australia/Sydney";
    loader.loadTrack(list);
    QCOMPARE(times(list), (QStringList {"2021-01-15 21:00:00.000", "2021-06-01 20:00:00.000"}));
}

void TestTrackLoader::offsetKeptWithoutDeclaration()
{
    TimeSettings settings = zoneSettings(PlusOneZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    const QByteArray points = segment(timedPoint("1", "2021-06-01T10:00:00Z"));
    Track list;

    // No declaration has been read yet, so no offset applies.
    QVERIFY(loader.openFile(writeFixture(undeclared(points))));
    loader.loadTrack(list);
    QCOMPARE(times(list), QStringList {"2021-06-01 10:00:00.000"});

    // The declaration makes the reader take the zone's offset, +01:00.
    QVERIFY(loader.openFile(writeFixture(declared(points))));
    loader.loadTrack(list);
    QCOMPARE(times(list), QStringList {"2021-06-01 11:00:00.000"});

    settings.selectedZone = PlusThreeZone;
    // Without a declaration, the +01:00 taken on the last declared load still applies, not the new
    // +03:00.
    QVERIFY(loader.openFile(writeFixture(undeclared(points))));
    loader.loadTrack(list);
    QCOMPARE(times(list), QStringList {"2021-06-01 11:00:00.000"});

    QVERIFY(loader.openFile(writeFixture(declared(points))));
    loader.loadTrack(list);
    QCOMPARE(times(list), QStringList {"2021-06-01 13:00:00.000"});

    // Local mode reads the zone for every time, declaration or not.
    settings.useLocalTime = true;
    // Here the machine zone is UTC, so local mode gives no shift.
    QVERIFY(loader.openFile(writeFixture(undeclared(points))));
    loader.loadTrack(list);
    QCOMPARE(times(list), QStringList {"2021-06-01 10:00:00.000"});
}

void TestTrackLoader::flagsKeptWithoutDeclaration()
{
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    Track list;

    // Ends inside the ele of a point that is never closed.
    QVERIFY(loader.openFile(
        writeFixture("<?xml version=\"1.0\"?><gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\">"
                     "<time>2021-06-01T10:00:00Z</time><ele>12")));
    loader.loadTrack(list);
    QVERIFY(list.empty());

    // Without a declaration they stay; a time outside any point must still not be used.
    QVERIFY(loader.openFile(writeFixture(
        undeclared("<metadata><name>x</name><time>2021-06-01T10:00:00Z</time></metadata>"))));
    // The open point from the last load still must not pick up a metadata time.
    loader.loadTrack(list);
    QVERIFY(list.empty());
    // The elevation flag left open reads a point's name as its elevation.
    QVERIFY(loader.openFile(
        writeFixture(undeclared(segment("<trkpt lat=\"5\" lon=\"6\"><name>P0</name>"
                                        "<time>2021-06-01T10:00:00Z</time></trkpt>")))));
    loader.loadTrack(list);
    // The elevation flag still set reads the point's name into its elevation.
    QCOMPARE(pointTexts(list), QStringList {"5|6|P0|2021-06-01 10:00:00.000"});

    // A declaration clears them before anything else is read: the name is no elevation.
    QVERIFY(loader.openFile(
        writeFixture(declared(segment("<trkpt lat=\"3\" lon=\"4\"><name>P1</name>"
                                      "<time>2021-06-01T10:00:00Z</time></trkpt>")))));
    loader.loadTrack(list);
    QCOMPARE(pointTexts(list), QStringList {"3|4||2021-06-01 10:00:00.000"});
}

void TestTrackLoader::reloadReadsDocumentInMemory()
{
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    const QString path = writeFixture(declared(segment(timedPoint("1", "2021-06-01T10:00:00Z"))));
    QVERIFY(loader.openFile(path));
    // The opened path is kept as the file name.
    QCOMPARE(loader.fileName(), path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Rewritten after opening; the load below must still give the bytes read at open.
    file.write(declared(segment(timedPoint("2", "2022-06-01T10:00:00Z"))));
    file.close();

    Track list;
    loader.loadTrack(list);
    QCOMPARE(pointTexts(list), QStringList {"1|14.1||2021-06-01 10:00:00.000"});
}

// A file of many megabytes is read into a buffer of its own: every point of it arrives, the
// same as from its bytes in memory.
void TestTrackLoader::largeFileReadWhole()
{
    const QDateTime start(QDate(2021, 6, 1), QTime(10, 0), QTimeZone::utc());
    constexpr int Points = 130000;
    QByteArray points;
    for (int i = 0; i < Points; ++i) {
        points +=
            timedPoint(QByteArray::number(i), start.addSecs(i).toString(Qt::ISODate).toLatin1());
    }
    const QByteArray document = declared(segment(points));
    // Over 8 MiB, checked so the test keeps exercising a large file.
    QVERIFY(document.size() > (qint64(8) << 20));

    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    QVERIFY(loader.openFile(writeFixture(document)));
    Track list;
    loader.loadTrack(list);
    QCOMPARE(list.size(), size_t(Points));
    QCOMPARE(pointTexts({list.front()}), QStringList {"0|14.1||2021-06-01 10:00:00.000"});
    // 129999 s is 36 h 6 min 39 s after 2021-06-01 10:00.
    QCOMPARE(pointTexts({list.back()}), QStringList {"129999|14.1||2021-06-02 22:06:39.000"});
    Track fromMemory;
    // Parsing the same bytes directly must give the identical list.
    loader.loadDocument(document, fromMemory);
    QVERIFY(pointTexts(list) == pointTexts(fromMemory));
}

void TestTrackLoader::deletedFileGivesEmptyList()
{
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    const QString path = writeFixture(declared(segment(timedPoint("1", "2021-06-01T10:00:00Z"))));
    QVERIFY(loader.openFile(path));
    Track list;
    loader.loadTrack(list);
    QCOMPARE(list.size(), size_t(1));

    QVERIFY(QFile::remove(path));
    loader.loadTrack(list);
    // A removed file is reported as not read, although a rewritten one is read from memory.
    QVERIFY(list.empty());
    QCOMPARE(loader.fault(), TrackFault::NotRead);
    QCOMPARE(loader.readError(), QStringLiteral("No such file or directory"));
}

void TestTrackLoader::missingFileGivesEmptyList()
{
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    Track list;

    QVERIFY(!loader.openFile(m_dir.filePath(QStringLiteral("missing.gpx"))));
    // Prefilled so the test shows a failed open empties the list rather than leaving it.
    list.push_back(TrackPoint {"1", "2", "3", 44348.0});
    loader.loadTrack(list);
    QVERIFY(list.empty());

    // A failed open also forgets the document loaded before.
    QVERIFY(
        loader.openFile(writeFixture(declared(segment(timedPoint("1", "2021-06-01T10:00:00Z"))))));
    loader.loadTrack(list);
    QCOMPARE(list.size(), size_t(1));
    // A second failed open forgets the good document loaded before it.
    QVERIFY(!loader.openFile(m_dir.filePath(QStringLiteral("missing.gpx"))));
    loader.loadTrack(list);
    QVERIFY(list.empty());
}

// Lets TrackFault be a data column and be compared.
Q_DECLARE_METATYPE(TrackFault)

// Why a document gave no track, and the routes' points when asked for.
void TestTrackLoader::faults_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<TrackFault>("fault");
    QTest::addColumn<TrackFault>("withRoutes");  // the same with routes as the track
    const QByteArray timedRoute = "<rte><rtept lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z"
                                  "</time></rtept></rte>";
    QTest::newRow("track") << declared(segment(timedPoint("1", "2021-06-01T10:00:00Z")))
                           << TrackFault::None << TrackFault::None;
    QTest::newRow("empty GPX") << declared("") << TrackFault::NoPoints << TrackFault::NoPoints;
    QTest::newRow("untimed points")
        << declared("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele></trkpt></trkseg></trk>")
        << TrackFault::UntimedPoints << TrackFault::UntimedPoints;
    // Track points, even untimed, come before routes: the file is meant as a track.
    QTest::newRow("untimed points and timed routes")
        << declared("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>3</ele></trkpt></trkseg></trk>" +
                    timedRoute)
        << TrackFault::UntimedPoints << TrackFault::None;
    QTest::newRow("waypoints") << declared("<wpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z"
                                           "</time></wpt>")
                               << TrackFault::WaypointsOnly << TrackFault::WaypointsOnly;
    QTest::newRow("untimed route") << declared("<rte><rtept lat=\"1\" lon=\"2\"/></rte>")
                                   << TrackFault::RoutesOnly << TrackFault::RoutesOnly;
    QTest::newRow("timed route") << declared(timedRoute) << TrackFault::TimedRoutes
                                 << TrackFault::None;
    QTest::newRow("text") << QByteArray("lat,lon,time\n1,2,2021-06-01T10:00:00Z\n")
                          << TrackFault::NotTrackFile << TrackFault::NotTrackFile;
    QTest::newRow("nothing") << QByteArray() << TrackFault::NotTrackFile
                             << TrackFault::NotTrackFile;
    // The root element is not gpx, so a gpx element deeper inside does not make a track file.
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html><body><gpx/>"
                                             "</body></html>")
                               << TrackFault::NotTrackFile << TrackFault::NotTrackFile;
    // The explicit length keeps the embedded zero bytes in the array.
    QTest::newRow("binary") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)
                            << TrackFault::NotTrackFile << TrackFault::NotTrackFile;
}

void TestTrackLoader::faults()
{
    QFETCH(QByteArray, document);
    QFETCH(TrackFault, fault);
    QFETCH(TrackFault, withRoutes);
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    const QString path = writeFixture(document);
    QVERIFY(loader.openFile(path));
    Track list;
    loader.loadTrack(list);
    QCOMPARE(loader.fault(), fault);
    // A list comes out exactly when there is no fault, and the fault text is empty exactly then.
    QCOMPARE(list.empty(), fault != TrackFault::None);
    QCOMPARE(loader.faultText().isEmpty(), fault == TrackFault::None);
    if (fault != TrackFault::None) {
        // The fault text must name the file it is about.
        QVERIFY2(loader.faultText().contains(QFileInfo(path).fileName()),
                 qPrintable(loader.faultText()));
    }
    // The same opened document is loaded again, now with routes taken as the track.
    loader.setRoutesAsTrack(true);
    loader.loadTrack(list);
    QCOMPARE(loader.fault(), withRoutes);
    QCOMPARE(list.empty(), withRoutes != TrackFault::None);
}

// Route points join no track: a document with timed track points gives those alone, asked for
// routes or not; routes are the track only of a document without one, each its own segment.
void TestTrackLoader::routesAsTrackOnlyWithoutTrack()
{
    const TimeSettings settings = zoneSettings(UtcZone, false);
    GpxReader loader(settings, QTimeZone::utc());
    loader.setRoutesAsTrack(true);
    const QByteArray routes =
        "<rte><rtept lat=\"5\" lon=\"1\"><time>2021-06-01T11:00:00Z</time></rtept>"
        "<rtept lat=\"6\" lon=\"1\"><time>2021-06-01T10:00:00Z</time><ele>7</ele></rtept></rte>"
        "<rte><rtept lat=\"8\" lon=\"1\"><time>2021-06-01T12:00:00Z</time></rtept></rte>";
    Track list;
    // The timed track point alone; the route points are not merged in.
    loader.loadDocument(declared(segment(timedPoint("1", "2021-06-01T10:30:00Z")) + routes), list);
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list[0].lat, std::string("1"));

    loader.loadDocument(declared(routes), list);
    // Routes only: sorted by time across both routes, with the elevation of the 10:00 point kept.
    QCOMPARE(pointTexts(list),
             (QStringList {"6|1|7|2021-06-01 10:00:00.000", "5|1||2021-06-01 11:00:00.000",
                           "8|1||2021-06-01 12:00:00.000"}));
    // The first two come from one route and share a segment; the third, from another route, has
    // its own.
    QCOMPARE(list[0].segment, list[1].segment);
    QVERIFY(list[1].segment != list[2].segment);
}

void TestTrackLoader::compareTrackPoints_data()
{
    QTest::addColumn<SerialDate>("a");
    QTest::addColumn<SerialDate>("b");
    QTest::addColumn<int>("expected");

    // Built from text through QDateTime, so the values are not produced by the reader.
    const SerialDate second = dateTimeValue(QStringLiteral("2021-06-01T10:00:00.000"));
    QTest::newRow("equal") << second << second << 0;
    QTest::newRow("one second earlier")
        << dateTimeValue(QStringLiteral("2021-06-01T09:59:59.000")) << second << -1;
    QTest::newRow("one second later")
        << dateTimeValue(QStringLiteral("2021-06-01T10:00:01.000")) << second << 1;
    QTest::newRow("one millisecond earlier")
        << dateTimeValue(QStringLiteral("2021-06-01T09:59:59.999")) << second << -1;
    // 0.0002/86400 of a day is 0.2 ms, inside the same millisecond, so the points compare equal.
    QTest::newRow("same millisecond") << second << second + 0.0002 / 86400 << 0;
    // This second's double lies a hair below its whole millisecond.
    const SerialDate belowWhole = dateTimeValue(QStringLiteral("2021-06-01T00:00:07.000"));
    QTest::newRow("same millisecond, value below it")
        << belowWhole << belowWhole + 0.0002 / 86400 << 0;
    // A zero time sorts before any real time.
    QTest::newRow("no time first") << SerialDate(0) << second << -1;
}

void TestTrackLoader::compareTrackPoints()
{
    QFETCH(SerialDate, a);
    QFETCH(SerialDate, b);
    QFETCH(int, expected);

    TrackPoint first, second;
    first.time = a;
    second.time = b;
    QCOMPARE(::compareTrackPoints(first, second), expected);
    // Swapping the points must negate the result.
    QCOMPARE(::compareTrackPoints(second, first), -expected);
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestTrackLoader)
#include "tst_gpxreader.moc"
