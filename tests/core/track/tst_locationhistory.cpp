// Phone location histories (Google's Records.json, Semantic Location History and the phone's
// Timeline.json) opened as tracks through the session: points, times, segments, the accuracy
// limit, damaged files and JSON files of no known form.

#include "geotag/geotagsession.h"
#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/locationhistory.h"
#include "track/matchoptions.h"
#include "util/messages.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

const QString UtcZone = QStringLiteral("(UTC+00:00) Dublin, Edinburgh, Lisbon, London");

TimeSettings utcSettings()
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = UtcZone;
    return settings;
}

// Times read by the test itself, not by the code under test.
const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

QString timeText(SerialDate value)
{
    return Epoch.addMSecs(qRound64(value * 86400000.0)).toString(QStringLiteral("hh:mm:ss"));
}

// "lat,lng@time/segment", with the elevation after a slash when there is one.
QStringList points(const Track &track)
{
    QStringList texts;
    for (const TrackPoint &point : track) {
        QString text = QString::fromStdString(point.lat) + u',' +
                       QString::fromStdString(point.lng) + u'@' + timeText(point.time) + u'/' +
                       QString::number(point.segment);
        if (!point.ele.empty())
            text += u'^' + QString::fromStdString(point.ele);
        texts << text;
    }
    return texts;
}

// 1 June 2024, at the time given, in milliseconds since 1970 as Records.json writes them.
QByteArray unixMs(const char *time)
{
    const QDateTime moment(QDate(2024, 6, 1), QTime::fromString(QLatin1String(time)), Qt::UTC);
    return QByteArray::number(moment.toMSecsSinceEpoch());
}

// Records.json: ISO times and times in milliseconds, accuracies, altitudes, a nested activity
// whose own timestamp must not be taken, one point without a position.
const QByteArray Records = R"({
  "locations": [{
    "latitudeE7": 475000000,
    "longitudeE7": 112500000,
    "accuracy": 20,
    "altitude": 570,
    "timestamp": "2024-06-01T10:00:00.000Z"
  }, {
    "latitudeE7": -335000001,
    "longitudeE7": -705000000,
    "accuracy": 150,
    "activity": [{"timestamp": "2024-06-01T23:00:00Z", "activity": [{"type": "STILL"}]}],
    "timestampMs": ")" + unixMs("10:05:00") +
                           R"("
  }, {
    "accuracy": 10,
    "timestamp": "2024-06-01T10:07:00Z"
  }, {
    "timestamp": "2024-06-01T12:10:00+02:00",
    "latitudeE7": 475100000,
    "longitudeE7": 112600000,
    "accuracy": 500
  }, {
    "latitudeE7": 475200000,
    "longitudeE7": 112700000,
    "timestamp": "2024-06-01T10:15:00Z"
  }]
}
)";

// A month of Semantic Location History: a movement with its raw path, one with waypoints only,
// and a place visit; a visit nested in another (childVisits) gives no points of its own.
const QByteArray Semantic = R"({"timelineObjects": [
  {"activitySegment": {
    "startLocation": {"latitudeE7": 470000000, "longitudeE7": 110000000},
    "endLocation": {"latitudeE7": 472000000, "longitudeE7": 110000000},
    "simplifiedRawPath": {"points": [
      {"latE7": 471000000, "lngE7": 110000000, "accuracyMeters": 12,
       "timestamp": "2024-06-01T08:30:00Z"},
      {"latE7": 471500000, "lngE7": 110000000, "accuracyMeters": 900,
       "timestamp": "2024-06-01T08:40:00Z"}]},
    "duration": {"startTimestamp": "2024-06-01T08:00:00Z",
                 "endTimestamp": "2024-06-01T09:00:00Z"}}},
  {"placeVisit": {
    "location": {"latitudeE7": 472000000, "longitudeE7": 110000000, "name": "Hut"},
    "duration": {"startTimestampMs": ")" +
                            unixMs("09:00:00") + R"(", "endTimestampMs": ")" + unixMs("11:00:00") +
                            R"("},
    "centerLatE7": 472000100, "centerLngE7": 110000100,
    "childVisits": [{"location": {"latitudeE7": 100000000, "longitudeE7": 100000000},
                     "duration": {"startTimestamp": "2024-06-01T09:30:00Z",
                                  "endTimestamp": "2024-06-01T09:40:00Z"}}]}},
  {"activitySegment": {
    "duration": {"startTimestamp": "2024-06-01T11:00:00Z",
                 "endTimestamp": "2024-06-01T12:00:00Z"},
    "startLocation": {"latitudeE7": 472000000, "longitudeE7": 110000000},
    "endLocation": {"latitudeE7": 475000000, "longitudeE7": 110000000},
    "waypointPath": {"waypoints": [{"latE7": 473000000, "lngE7": 110000000}]}}}
]}
)";

// The phone's Timeline.json: a path with times in a zone of their own, a visit, a movement's
// ends, and raw signals with the time in the position or beside it.
const QByteArray Timeline = R"({
  "semanticSegments": [{
    "startTime": "2024-06-01T10:00:00.000+02:00",
    "endTime": "2024-06-01T12:00:00.000+02:00",
    "timelinePath": [{"point": "47.1000000°, 11.2000000°", "time": "2024-06-01T10:00:00.000+02:00"},
                     {"point": "-47.1500000°, -11.2500000°", "time": "2024-06-01T10:30:00.000+02:00"}]
  }, {
    "startTime": "2024-06-01T12:00:00.000+02:00",
    "endTime": "2024-06-01T13:00:00.000+02:00",
    "visit": {"hierarchyLevel": 0, "probability": 0.9,
              "topCandidate": {"placeId": "x", "semanticType": "UNKNOWN", "probability": 0.8,
                               "placeLocation": {"latLng": "47.2000000°, 11.3000000°"}}}
  }, {
    "startTime": "2024-06-01T13:00:00.000+02:00",
    "endTime": "2024-06-01T13:30:00.000+02:00",
    "activity": {"start": {"latLng": "47.2000000°, 11.3000000°"},
                 "end": {"latLng": "47.3000000°, 11.4000000°"},
                 "topCandidate": {"type": "WALKING", "probability": 0.9}}
  }],
  "rawSignals": [{
    "position": {"LatLng": "47.4000000°, 11.5000000°", "accuracyMeters": 8,
                 "altitudeMeters": 612.5, "source": "GPS",
                 "timestamp": "2024-06-01T12:00:00.000Z"}
  }, {
    "wifiScan": {"deliveryTime": "2024-06-01T12:01:00.000Z", "devicesRecords": []}
  }, {
    "position": {"LatLng": "47.5000000°, 11.6000000°", "accuracyMeters": 400, "source": "WIFI",
                 "timestamp": "2024-06-01T12:02:00.000Z"}
  }, {
    "timestamp": "2024-06-01T12:03:00.000Z",
    "position": {"LatLng": "geo:47.6,11.7", "source": "CELL"}
  }],
  "userLocationProfile": {"frequentPlaces": []}
}
)";

// The list some phones write instead: positions as geo: texts, path times as minutes after the
// segment's start.
const QByteArray TimelineList = R"([
  {"startTime": "2024-06-01T10:00:00.000+01:00", "endTime": "2024-06-01T11:00:00.000+01:00",
   "timelinePath": [{"point": "geo:47.100000,11.200000",
                     "durationMinutesOffsetFromStartTime": "0"},
                    {"point": "geo:47.200000,11.300000",
                     "durationMinutesOffsetFromStartTime": "30"}]},
  {"startTime": "2024-06-01T11:00:00.000+01:00", "endTime": "2024-06-01T12:00:00.000+01:00",
   "visit": {"topCandidate": {"placeLocation": "geo:47.300000,11.400000"}}}
])";

}  // namespace

class TestLocationHistory : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(content);
        return path;
    }

private slots:
    void forms_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxAccuracy");
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<qint64>("tooInaccurate");

        // One segment for the whole file. The point without a position is left out, and the
        // 500 m one by the default limit; the nested activity's time is not the point's.
        QTest::newRow("Records.json")
            << Records << "Records.json" << 200 << int(LocationHistoryForm::Records)
            << QStringList {"47.5000000,11.2500000@10:00:00/1^570",
                            "-33.5000001,-70.5000000@10:05:00/1",
                            "47.5200000,11.2700000@10:15:00/1"}
            << qint64(1);
        // A byte order mark is passed over; the extension is told in any case.
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + Records << "HISTORY.JSON" << 100
                                         << int(LocationHistoryForm::Records)
                                         << QStringList {"47.5000000,11.2500000@10:00:00/1^570",
                                                         "47.5200000,11.2700000@10:15:00/1"}
                                         << qint64(2);
        QTest::newRow("Records.json, no accuracy limit")
            << Records << "records.json" << 0 << int(LocationHistoryForm::Records)
            << QStringList {"47.5000000,11.2500000@10:00:00/1^570",
                            "-33.5000001,-70.5000000@10:05:00/1",
                            "47.5100000,11.2600000@10:10:00/1", "47.5200000,11.2700000@10:15:00/1"}
            << qint64(0);
        QTest::newRow("Records.json, a limit of 100 m")
            << Records << "r.json" << 100 << int(LocationHistoryForm::Records)
            << QStringList {"47.5000000,11.2500000@10:00:00/1^570",
                            "47.5200000,11.2700000@10:15:00/1"}
            << qint64(2);
        // A movement is a segment from its start to its end through its raw path; a visit two
        // points at the place (not the centre). Waypoints are timed by their share of the way:
        // 473 lies a third of the way from 472 to 475.
        QTest::newRow("Semantic Location History")
            << Semantic << "2024_JUNE.json" << 200 << int(LocationHistoryForm::Semantic)
            << QStringList {"47.0000000,11.0000000@08:00:00/1", "47.1000000,11.0000000@08:30:00/1",
                            "47.2000000,11.0000000@09:00:00/1", "47.2000000,11.0000000@09:00:00/2",
                            "47.2000000,11.0000000@11:00:00/2", "47.2000000,11.0000000@11:00:00/3",
                            "47.3000000,11.0000000@11:20:00/3", "47.5000000,11.0000000@12:00:00/3"}
            << qint64(1);
        // Told by content, whatever the name.
        QTest::newRow("Timeline.json")
            << Timeline << "Records.json" << 200 << int(LocationHistoryForm::Timeline)
            << QStringList {"47.1000000,11.2000000@08:00:00/1",
                            "-47.1500000,-11.2500000@08:30:00/1",
                            "47.2000000,11.3000000@10:00:00/2",
                            "47.4000000,11.5000000@12:00:00/4^612.5",
                            "47.6,11.7@12:03:00/4",
                            "47.2000000,11.3000000@11:00:00/3",
                            "47.3000000,11.4000000@11:30:00/3",
                            "47.2000000,11.3000000@11:00:00/2"}
            << qint64(1);
        QTest::newRow("Timeline.json as a list")
            << TimelineList << "Timeline.json" << 200 << int(LocationHistoryForm::Timeline)
            << QStringList {"47.100000,11.200000@09:00:00/1", "47.200000,11.300000@09:30:00/1",
                            "47.300000,11.400000@10:00:00/2", "47.300000,11.400000@11:00:00/2"}
            << qint64(0);
        // Values that overflowed 32 bits come back by 2^32 (3394967296 is -900000000); one
        // out of range either way is no position.
        QTest::newRow("overflowed coordinates")
            << QByteArray(R"({"locations": [{"latitudeE7": 3394967296, "longitudeE7": 3294967296,
                              "timestamp": "2024-06-01T10:00:00Z"},
                              {"latitudeE7": 910000000, "longitudeE7": 0,
                              "timestamp": "2024-06-01T10:01:00Z"}]})")
            << "o.json" << 200 << int(LocationHistoryForm::Records)
            << QStringList {"-90.0000000,-100.0000000@10:00:00/1"} << qint64(0);
    }

    void forms()
    {
        QFETCH(const QByteArray, content);
        QFETCH(const QString, name);
        QFETCH(const int, maxAccuracy);
        QFETCH(const int, form);
        QFETCH(const QStringList, expected);
        QFETCH(const qint64, tooInaccurate);

        const QString path = writeFile(name, content);
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(utcSettings());
        MatchOptions options;
        options.maxAccuracyMetres = maxAccuracy;
        session.setMatchOptions(options);
        QVERIFY(session.openTrack(path));
        const GpxReader &reader = session.trackReader(0);
        QCOMPARE(int(reader.historyForm()), form);
        QVERIFY2(!session.trackDamaged(), qPrintable(QString::number(reader.faultByte())));
        QCOMPARE(reader.tooInaccurate(), tooInaccurate);
        // Points of equal times may come in either order; the track is in time order.
        const QStringList found = points(session.track());
        for (qsizetype k = 1; k < found.size(); ++k)
            QVERIFY(found[k - 1].section(u'@', 1).left(8) <= found[k].section(u'@', 1).left(8));
        QStringList sortedFound = found, sortedExpected = expected;
        sortedFound.sort();
        sortedExpected.sort();
        QCOMPARE(sortedFound, sortedExpected);
    }

    // A file cut short, or broken in the middle, keeps the points before the fault and says
    // where it is: the line, and the byte, as lines can be long.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qsizetype>("points");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("byte");

        const qsizetype cut = Records.indexOf("\"latitudeE7\": 475200000");
        QTest::newRow("cut short") << Records.left(cut) << qsizetype(2)
                                   << qint64(Records.left(cut).count('\n') + 1) << qint64(cut + 1);
        const qsizetype broken = Records.indexOf("\"accuracy\": 150") + 12;
        QByteArray garbled = Records;
        garbled[broken] = 'x';
        QTest::newRow("broken in the middle")
            << garbled << qsizetype(1) << qint64(Records.left(broken).count('\n') + 1)
            << qint64(broken + 1);
    }

    void damaged()
    {
        QFETCH(const QByteArray, content);
        QFETCH(const qsizetype, points);
        QFETCH(const qint64, line);
        QFETCH(const qint64, byte);

        const QString path = writeFile(QStringLiteral("damaged.json"), content);
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(utcSettings());
        QVERIFY(session.openTrack(path));
        QCOMPARE(session.track().size(), size_t(points));
        QVERIFY(session.trackDamaged());
        QCOMPARE(session.trackFaultLine(), line);
        QCOMPARE(session.trackReader(0).faultByte(), byte);
    }

    // A .json file that is none of the three forms is not read, and says what was expected;
    // one that is no JSON at all also says where it fails.
    void notAHistory_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");

        const QString expected = message(MsgNotLocationHistory);
        QTest::newRow("GeoJSON") << QByteArray(R"({"type": "FeatureCollection", "features": []})")
                                 << expected;
        QTest::newRow("a key one level too deep")
            << QByteArray(R"({"data": {"locations": [{"latitudeE7": 1, "longitudeE7": 1,
                              "timestamp": "2024-06-01T10:00:00Z"}]}})")
            << expected;
        QTest::newRow("a list of numbers") << QByteArray("[1, 2, 3]") << expected;
        QTest::newRow("empty file")
            << QByteArray() << message(MsgNotLocationHistoryJson).arg(1).arg(1);
        QTest::newRow("GPX named .json") << QByteArray("<?xml version=\"1.0\"?>\n<gpx/>")
                                         << message(MsgNotLocationHistoryJson).arg(1).arg(1);
        QTest::newRow("broken before any key")
            << QByteArray("{\n  \"loc") << message(MsgNotLocationHistoryJson).arg(2).arg(9);
    }

    void notAHistory()
    {
        QFETCH(const QByteArray, content);
        QFETCH(const QString, problem);

        const QString path = writeFile(QStringLiteral("other.json"), content);
        GeotagSession session(QTimeZone::utc());
        QVERIFY(!session.openTrack(path));
        QVERIFY(session.track().empty());
        QCOMPARE(session.trackReader(0).openProblem(), problem);
    }

    // The load reports its progress by bytes, up to the whole file, as a GPX load does.
    void progress()
    {
        QByteArray big = "{\"locations\": [";
        for (int k = 0; k < 30000; ++k) {
            big += "{\"latitudeE7\": 470000000, \"longitudeE7\": 110000000, \"timestampMs\": \"" +
                   QByteArray::number(1717236000000 + k * 1000LL) + "\"},\n";
        }
        big.chop(2);
        big += "]}";
        const QString path = writeFile(QStringLiteral("big.json"), big);
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(utcSettings());
        std::unique_ptr<GeotagSession::TrackLoad> load = session.prepareOpen({path});
        QList<qint64> done;
        qint64 total = 0;
        load->run([&](qint64 d, qint64 t) {
            done << d;
            total = t;
        });
        QVERIFY(session.finishLoad(std::move(load)));
        QCOMPARE(session.track().size(), size_t(30000));
        QCOMPARE(total, qint64(1000));
        QVERIFY(done.size() >= 3);
        QVERIFY(std::is_sorted(done.begin(), done.end()));
        QCOMPARE(done.last(), total);
    }

    // The stored limit: 200 m until set, then as stored, 0 among the values.
    void storedLimit()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        GeotagSession session(QTimeZone::utc());
        session.loadSettings();
        QCOMPARE(session.matchOptions().maxAccuracyMetres, 200);
        for (const int metres : {0, 35}) {
            MatchOptions options = session.matchOptions();
            options.maxAccuracyMetres = metres;
            session.storeMatchOptions(options);
            GeotagSession again(QTimeZone::utc());
            again.loadSettings();
            QCOMPARE(again.matchOptions().maxAccuracyMetres, metres);
        }
    }
};

QTEST_GUILESS_MAIN(TestLocationHistory)
#include "tst_locationhistory.moc"
