// Photos placed by hand: the decision gives them the user's position whatever the track says,
// and the session's run writes it like any other; placements last until the folder or the
// track files change.

#include "geotag/geotagsession.h"
#include "geotag/photodecision.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PlannedAction)

namespace {

// Two points at 12:00 and 12:10 UTC on 2024-06-01, 100 m and 300 m high.
const char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test">
<trk><trkseg>
<trkpt lat="47.0" lon="11.0"><ele>100</ele><time>2024-06-01T12:00:00Z</time></trkpt>
<trkpt lat="48.0" lon="12.0"><ele>300</ele><time>2024-06-01T12:10:00Z</time></trkpt>
</trkseg></trk>
</gpx>
)";

// Builds a photo record already surveyed and answered at a fixed path, so the planner takes it as
// read. A null time leaves dateTaken at its default, which is how a photo with no date is made.
// Otherwise the time is parsed as hh:mm:ss on 2024-06-01.
SurveyedPhoto surveyed(const char *time, bool hasPosition, WriteProtection protection)
{
    SurveyedPhoto photo;
    photo.path = QStringLiteral("/photos/p.jpg");
    photo.surveyed = true;
    photo.answered = true;
    photo.protection = protection;
    photo.hasPosition = hasPosition;
    if (time) {
        SerialDate date = 0, clock = 0;
        const QTime t = QTime::fromString(QString::fromLatin1(time), QStringLiteral("hh:mm:ss"));
        tryEncodeDate(2024, 6, 1, date);
        tryEncodeTime(t.hour(), t.minute(), t.second(), clock);
        // The date and the clock are encoded apart and added. For example, "13:00:00" gives
        // 2024-06-01 13:00, which is fifty minutes after the track's last point.
        photo.dateTaken = date + clock;
    }
    return photo;
}

}  // namespace

// Checks placements made through GeotagSession against a GPX track that is written once and
// reopened by each test.
class TestPlacements : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The track file lies inside m_dir, which lives as long as the test object, so every test can
    // open it again.
    QString m_gpx;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gpx = m_dir.filePath(QStringLiteral("track.gpx"));
        QFile gpx(m_gpx);
        QVERIFY(gpx.open(QIODevice::WriteOnly));
        // The QFile goes out of scope at the end of this slot and closes the file before any test
        // opens it.
        gpx.write(TrackGpx);
    }

    // A placed photo keeps latitude 46.5 in every row, whether it lies on the track, off it or has
    // no date. Existing GPS data or write protection changes only the action to a question.
    // Unplaced photos follow the track: at 13:00 one is skipped with no position, and at 12:05 one
    // gets the first point's "47.0" rather than a value between the points.
    void decision_data()
    {
        QTest::addColumn<QByteArray>("time");  // empty: the photo has no date
        QTest::addColumn<bool>("hasPosition");
        QTest::addColumn<bool>("writeProtected");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<PlannedAction>("action");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<bool>("stamped");  // it gets a GPS time stamp

        QTest::newRow("outside the track") << QByteArray("13:00:00") << false << false << true
                                           << PlannedAction::Write << "46.5000000" << true;
        QTest::newRow("on the track") << QByteArray("12:05:00") << false << false << true
                                      << PlannedAction::Write << "46.5000000" << true;
        // A placed photo with no date is still written, but with no time to convert, timeUtc stays
        // 0 and it gets no GPS time stamp.
        QTest::newRow("no date") << QByteArray() << false << false << true << PlannedAction::Write
                                 << "46.5000000" << false;
        QTest::newRow("has GPS data") << QByteArray("13:00:00") << true << false << true
                                      << PlannedAction::AskOverwrite << "46.5000000" << true;
        QTest::newRow("write-protected")
            << QByteArray("13:00:00") << false << true << true << PlannedAction::AskWriteProtected
            << "46.5000000" << true;
        QTest::newRow("not placed, outside") << QByteArray("13:00:00") << false << false << false
                                             << PlannedAction::Skip << "" << false;
        QTest::newRow("not placed, on the track")
            << QByteArray("12:05:00") << false << false << false << PlannedAction::Write << "47.0"
            << true;
    }

    void decision()
    {
        QFETCH(QByteArray, time);
        QFETCH(bool, hasPosition);
        QFETCH(bool, writeProtected);
        QFETCH(bool, placed);
        QFETCH(PlannedAction, action);
        QFETCH(QString, latitude);
        QFETCH(bool, stamped);
        // With the camera zone at +00:00, photo times compare directly with the track's UTC times.
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings({.useLocalTime = false, .selectedZone = "(UTC+00:00)"});
        QVERIFY(session.openTrack(m_gpx));
        const SurveyedPhoto photo =
            surveyed(time.isEmpty() ? nullptr : time.constData(), hasPosition,
                     writeProtected ? WriteProtection::Protected : WriteProtection::Writable);
        // The photo's own path is one of the two placed, so its plan picks up the placement. No
        // altitude flag is given, so the position carries no altitude.
        if (placed)
            session.placePhotos({photo.path, QStringLiteral("/photos/other.jpg")}, 46.5, -8.25);

        const PhotoPlan plan =
            planPhotos({photo}, session.track(), session.planSettings()).constFirst();
        QCOMPARE(plan.action, action);
        QCOMPARE(plan.placedByHand, placed);
        QCOMPARE(plan.position.latitude, latitude);
        QCOMPARE(plan.timeUtc != 0, stamped);
        if (placed) {
            // The longitude keeps its sign and seven decimals, and the negative value sets the
            // reference to W.
            QCOMPARE(plan.position.longitude, QStringLiteral("-8.2500000"));
            QCOMPARE(plan.position.longitudeRef, QStringLiteral("W"));
            QVERIFY(plan.position.altitude.isEmpty());
            QVERIFY(!plan.doubtful());
        }
    }

    // The altitude, when asked for, is the nearest point's in space, not in time.
    void altitudeFromTheTrack()
    {
        GeotagSession session(QTimeZone::utc());
        QVERIFY(session.openTrack(m_gpx));
        // Only the call with true takes an altitude. The point (47.9, 11.8) lies far closer to
        // (48, 12), 300 m, than to (47, 11), 100 m, so 300 is taken. That holds even though the
        // track's times play no part.
        session.placePhotos({"a.jpg"}, 47.9, 11.8, true);
        session.placePhotos({"b.jpg"}, 47.9, 11.8);
        QVERIFY(session.placements().value("a.jpg").hasAltitude);
        QCOMPARE(session.placements().value("a.jpg").altitude, 300.0);
        QVERIFY(!session.placements().value("b.jpg").hasAltitude);
        // Only the named photo's placement goes; b.jpg keeps its own.
        session.clearPlacements({"a.jpg"});
        QCOMPARE(session.placements().keys(), QStringList {"b.jpg"});
    }

    // Start writes the placed photo at its position and leaves the track's photos to the
    // track; a new folder or new track files take every placement back.
    void runWritesThePlacement()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both photos are dated 15:00, well after the track's last point at 12:10, so only a
        // placement can give a.jpg a position.
        const QString placed = makePhoto(dir.path(), {"a.jpg", "2024:06:01 15:00:00"});
        const QString outside = makePhoto(dir.path(), {"b.jpg", "2024:06:01 15:00:00"}, 1);
        QVERIFY(!placed.isEmpty() && !outside.isEmpty());

        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings({.useLocalTime = false, .selectedZone = "(UTC+00:00)"});
        QVERIFY(session.openTrack(m_gpx));
        QCOMPARE(session.chooseFolder(dir.path()), 2);
        // The expected altitude of 300 read back below is the second track point's elevation.
        session.placePhotos({placed}, -33.8568, 151.2153, true);
        ScriptedFeedback feedback;
        session.run(feedback);
        // b.jpg is skipped because its date lies outside the track, while a.jpg is written at its
        // placed latitude.
        QCOMPARE(feedback.done(), QStringList({"a.jpg written -33.8568000", "b.jpg skipped"}));
        QCOMPARE(
            exifToolText({"-n", "-s3", "-GPSLatitude", "-GPSLongitude", "-GPSAltitude", placed})
                .split(u'\n', Qt::SkipEmptyParts),
            QStringList({"-33.8568", "151.2153", "300"}));
        QVERIFY(exifToolText({"-s3", "-GPSLatitude", outside}).isEmpty());

        // Reloading the same track keeps the placements. Choosing the folder again, or opening
        // track files, clears them.
        session.reloadTrack();
        QVERIFY(session.hasPlacements());
        session.chooseFolder(dir.path());
        QVERIFY(!session.hasPlacements());
        session.placePhotos({placed}, 1, 2);
        QVERIFY(session.openTrack(m_gpx));
        QVERIFY(!session.hasPlacements());
    }
};

QTEST_GUILESS_MAIN(TestPlacements)
#include "tst_placements.moc"
