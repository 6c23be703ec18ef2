// The clock correction taken from a photo of a clock, with the real ExifTool reading the photo,
// and a run that matches by it.

#include "geotag/clocksync.h"
#include "geotag/geotagsession.h"
#include "metadata/metadataengine.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registering the enum lets QTest::addColumn and QFETCH carry ClockSyncResult values in the data
// rows below.
Q_DECLARE_METATYPE(ClockSyncResult)

namespace {

// Points a minute apart from 10:00 UTC.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="47.11" lon="11.21"><ele>510</ele><time>2024-06-01T10:01:00Z</time></trkpt>
<trkpt lat="47.12" lon="11.22"><ele>520</ele><time>2024-06-01T10:02:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

}  // namespace

// Checks clockOffsetFromPhoto against two photos made once in initTestCase, then runs a dry geotag
// with and without the correction it yields.
class TestClockSync : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The shown strings in the rows are what the photographed clock reads; the offset is measured
    // against this date taken.
    QString m_clock;    // taken at 10:00:05
    QString m_undated;  // no date taken

private slots:
    void initTestCase()
    {
        // A failure here in initTestCase stops every later test function, so the missing tool is
        // reported once.
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());
        m_clock = makePhoto(m_dir.path(), {.name = "clock.jpg", .date = "2024:06:01 10:00:05"});
        QVERIFY(!m_clock.isEmpty());
        m_undated = makePhoto(m_dir.path(), {.name = "undated.jpg"});
        QVERIFY(!m_undated.isEmpty());
    }

    void offsetFromPhoto_data()
    {
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<ClockSyncResult>("result");
        QTest::addColumn<int>("seconds");

        const auto found = ClockSyncResult::Found;
        // The offset is shown minus taken: 10:02:15 − 10:00:05 gives +130 s.
        QTest::newRow("time of day") << true << "10:02:15" << found << 130;
        QTest::newRow("blanks around") << true << " 10:02:15 " << found << 130;
        QTest::newRow("full date") << true << "2024:06:01 10:02:15" << found << 130;
        QTest::newRow("clock behind") << true << "09:59:00" << found << -65;
        QTest::newRow("same") << true << "10:00:05" << found << 0;
        QTest::newRow("the day before") << true << "2024:05:31 10:00:05" << found << -86400;
        // A bare time of day is placed on the photo's own date: 00:00:05 − 10:00:05 = −36000 s,
        // not +50400 s on the next day.
        QTest::newRow("the photo's own day, not the next") << true << "00:00:05" << found << -36000;
        // Each row down to "empty" must be refused as BadTime: two-digit fields with seconds, hour
        // below 24, the colon date form and a real calendar day.
        QTest::newRow("short fields") << true << "10:2:15" << ClockSyncResult::BadTime << 7;
        QTest::newRow("no seconds") << true << "10:02" << ClockSyncResult::BadTime << 7;
        QTest::newRow("hour 24") << true << "24:00:00" << ClockSyncResult::BadTime << 7;
        QTest::newRow("ISO form") << true << "2024-06-01T10:02:15" << ClockSyncResult::BadTime << 7;
        QTest::newRow("no such day")
            << true << "2024:02:30 10:00:00" << ClockSyncResult::BadTime << 7;
        QTest::newRow("empty") << true << "" << ClockSyncResult::BadTime << 7;
        // From 2024-06-01 10:00:05 to 2026-01-01 10:00:00 is 579 days, about 13896 hours, so the
        // result is TooFar.
        QTest::newRow("over 9999 hours")
            << true << "2026:01:01 10:00:00" << ClockSyncResult::TooFar << 7;
        QTest::newRow("undated photo") << false << "10:02:15" << ClockSyncResult::NoDate << 7;
    }

    void offsetFromPhoto()
    {
        QFETCH(bool, dated);
        QFETCH(QString, shown);
        QFETCH(ClockSyncResult, result);
        QFETCH(int, seconds);
        MetadataEngine meta;
        // The starting 7 is what every non-Found row expects back, proving the out-parameter is
        // untouched on failure.
        int offset = 7;  // left alone unless found
        QCOMPARE(clockOffsetFromPhoto(meta, dated ? m_clock : m_undated, shown, offset), result);
        QCOMPARE(offset, seconds);
        // For every result, the problem text must be empty exactly when the result is Found.
        QCOMPARE(clockSyncProblem(result, m_undated).isEmpty(), result == ClockSyncResult::Found);
    }

    // A photo two minutes before the track comes inside once the correction from the clock's
    // photo (+0:02:10) is applied; without it, it stays outside.
    void runMatchesByTheCorrection()
    {
        // The photo gets a folder of its own so chooseFolder finds exactly one file; the GPX goes
        // into m_dir instead.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(!makePhoto(folder.path(), {.name = "early.jpg", .date = "2024:06:01 09:58:00"})
                     .isEmpty());
        const QString gpx = m_dir.filePath(QStringLiteral("track.gpx"));
        QFile file(gpx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TrackGpx);
        file.close();

        // Both passes build an identical session, so the correction is the only difference between
        // them.
        for (const bool synced : {false, true}) {
            GeotagSession session(QTimeZone::utc());
            TimeSettings settings;
            settings.useLocalTime = false;
            // With UTC throughout, the photo's 09:58:00 compares directly with the track's Z
            // times.
            settings.selectedZone = QStringLiteral("(UTC+00:00)");
            session.setTimeSettings(settings);
            QVERIFY(session.openTrack(gpx));
            QCOMPARE(session.chooseFolder(folder.path()), 1);
            session.startExifTool();
            QVERIFY(session.exifToolRunning());
            if (synced) {
                int seconds = 0;
                QCOMPARE(session.clockOffsetFromPhoto(m_clock, u"10:02:15", seconds),
                         ClockSyncResult::Found);
                QCOMPARE(seconds, 130);
                MatchOptions options;
                options.clockOffsetSeconds = seconds;
                session.setMatchOptions(options);
            }
            ScriptedFeedback view;
            // With +130 s the photo lands at 09:58:00 + 0:02:10 = 10:00:10, inside the track's
            // 10:00 to 10:02 span. Without it, 09:58:00 is before the first point.
            QCOMPARE(session.run(view, RunMode::DryRun), synced ? 0 : 1);
            QCOMPARE(view.results.size(), 1);
            const GeotagFileResult &result = view.results.constFirst();
            if (synced) {
                QCOMPARE(result.outcome, GeotagOutcome::WouldWrite);
                // At 10:00:10 the position is reported with the latitude of the 10:00 point.
                QCOMPARE(result.position.latitude, QStringLiteral("47.1"));
            } else {
                QCOMPARE(result.outcome, GeotagOutcome::Skipped);
                QCOMPARE(result.reason, SkipReason::OutsideTrack);
            }
        }
    }
};

// The test runs with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestClockSync)
#include "tst_clocksync.moc"
