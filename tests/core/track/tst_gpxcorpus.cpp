#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <QDateTime>
#include <QDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>

namespace {

QString corpusFolder()
{
    return QStringLiteral(WAYFIX_CORPUS "/gpx");
}

QString utcText(SerialDate value)
{
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return epoch.addMSecs(qRound64(value * 86400000.0))
        .toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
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
};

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
    QVERIFY(loader.openFile(QDir(corpusFolder()).filePath(file)));
    Track list;
    loader.loadTrack(list);

    // Each is well-formed XML.
    QVERIFY(!loader.damaged());
    QCOMPARE(int(list.size()), count);
    if (count == 0)
        return;
    QCOMPARE(utcText(list.front().time), first);
    QCOMPARE(utcText(list.back().time), last);
    const auto earlier = [](const TrackPoint &a, const TrackPoint &b) { return a.time < b.time; };
    QVERIFY(std::is_sorted(list.begin(), list.end(), earlier));
    for (const TrackPoint &point : list) {
        QVERIFY(!point.lat.empty());
        QVERIFY(!point.lng.empty());
        QCOMPARE(!point.ele.empty(), withEle);
    }
}

QTEST_GUILESS_MAIN(TestGpxCorpus)
#include "tst_gpxcorpus.moc"
