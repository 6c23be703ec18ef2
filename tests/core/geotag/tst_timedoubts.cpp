// Doubtful times: the marks a photo's plan carries, the texts they become, the line that says
// which zone and match options a run uses, and the warning when track and photos never meet.

#include "geotag/photodecision.h"
#include "geotag/timedoubts.h"

#include <QDate>
#include <QTest>
#include <QTimeZone>

// Declaring these types lets QTest::addColumn and QFETCH carry them in data rows.
Q_DECLARE_METATYPE(MatchOptions)
Q_DECLARE_METATYPE(TimeSettings)

namespace {

const double Day = QDate(1899, 12, 30).daysTo(QDate(2024, 7, 1));

// Camera time on the track's day, seconds after 10:00.
SerialDate at(double seconds)
{
    // 36000 s is 10:00. Dividing by SecondsPerDay turns seconds into the fraction of a day that
    // SerialDate adds, so at(60) is 10:01:00.
    return Day + (36000 + seconds) / SecondsPerDay;
}

// Every point sits at the same place and height, so the marks under test depend only on times and
// segments.
TrackPoint point(double seconds, uint32_t segment)
{
    TrackPoint p;
    p.lat = "47.1";
    p.lng = "11.2";
    p.ele = "500";
    p.time = at(seconds);
    p.segment = segment;
    return p;
}

// A pause of 48 min 20 s within the first segment, then 1 h pause before the second.
Track pausedTrack()
{
    // Segment 0 holds points at 0, 60 and 3000 s. Segment 1 starts at 6600 s, one hour after
    // segment 0 ends.
    return {point(0, 0), point(60, 0), point(3000, 0), point(6600, 1), point(6660, 1)};
}

// A second log's single point within the first log's hours: no pause on either side of it.
Track interleavedTrack()
{
    // The segment 1 point at 1000 s falls between segment 0's points at 500 and 2000 s.
    return {point(0, 0), point(500, 0), point(1000, 1), point(2000, 0)};
}

// Both surveyed and answered are set so the decider plans the photo from its read date. The offset
// text is empty unless one is given.
SurveyedPhoto readPhoto(SerialDate date, const QString &offset = {})
{
    SurveyedPhoto photo;
    photo.path = QStringLiteral("a.jpg");
    photo.surveyed = true;
    photo.answered = true;
    photo.dateTaken = date;
    photo.offsetText = offset;
    return photo;
}

MatchOptions interpolating()
{
    MatchOptions options;
    options.interpolate = true;
    return options;
}

MatchOptions gapLimit(int seconds)
{
    MatchOptions options;
    options.maxGapSeconds = seconds;
    return options;
}

MatchOptions clockOffset(int seconds)
{
    MatchOptions options;
    options.clockOffsetSeconds = seconds;
    return options;
}

TimeSettings fixedZone(const char *text, bool dst = false)
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QString::fromLatin1(text);
    settings.useDst = dst;
    return settings;
}

}  // namespace

class TimeDoubtsTest : public QObject {
    Q_OBJECT

private slots:
    void pointMarks_data()
    {
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<double>("taken");
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("far");
        QTest::addColumn<bool>("between");
        QTest::addColumn<qint64>("nearest");

        // 30 s from the point at 0 is well within range. Without a far or between mark,
        // nearestPointSeconds stays 0.
        QTest::newRow("near a point")
            << false << 30.0 << MatchOptions() << true << false << false << qint64(0);
        QTest::newRow("ten minutes on")
            << false << 660.0 << MatchOptions() << true << false << false << qint64(0);
        // 661 − 60 = 601 s, one second over the 600 s that the previous row still accepts. The
        // offset is signed as photo time minus point time.
        QTest::newRow("a second more")
            << false << 661.0 << MatchOptions() << true << true << false << qint64(601);
        // Placed at the point before the pause, nearer the one after it.
        QTest::newRow("late in a pause")
            << false << 2900.0 << MatchOptions() << true << true << false << qint64(-100);
        QTest::newRow("interpolated")
            << false << 2900.0 << interpolating() << true << false << false << qint64(0);
        // 2990 − 2330 = 660 s, exactly 600 s after the point at 60, so the corrected time is not
        // far.
        QTest::newRow("clock corrected into range")
            << false << 2990.0 << clockOffset(-2330) << true << false << false << qint64(0);
        // 3700 − 3000 = 700 s after segment 0's last point, so the plan is marked both far and
        // between segments.
        QTest::newRow("between segments")
            << false << 3700.0 << MatchOptions() << true << true << true << qint64(700);
        // 6000 − 6600 = −600 s: the next segment's first point is the nearer one.
        QTest::newRow("between segments, nearer the next")
            << false << 6000.0 << MatchOptions() << true << true << true << qint64(-600);
        // Interpolating clears the far mark but not the between mark, and the distance to the
        // nearest point is still reported.
        QTest::newRow("between segments, interpolated")
            << false << 3700.0 << interpolating() << true << false << true << qint64(700);
        // The gap limit skips it, and the skip says why.
        QTest::newRow("between segments, gap limit")
            << false << 3600.0 << gapLimit(300) << false << false << false << qint64(0);
        // The plain lookup places it at the pair's earlier point, an hour away.
        QTest::newRow("on the next segment's first point")
            << false << 6600.0 << MatchOptions() << true << true << false << qint64(0);
        // 7000 s is after the last point at 6660 s, so nothing is written and no mark is set.
        QTest::newRow("after the track")
            << false << 7000.0 << MatchOptions() << false << false << false << qint64(0);
        // The other log's point at 1000 s doesn't open a pause, so neither 700 s nor 1500 s is
        // marked.
        QTest::newRow("interleaved logs, before the other's point")
            << true << 700.0 << MatchOptions() << true << false << false << qint64(0);
        QTest::newRow("interleaved logs, after the other's point")
            << true << 1500.0 << MatchOptions() << true << false << false << qint64(0);
    }

    void pointMarks()
    {
        QFETCH(bool, interleaved);
        QFETCH(double, taken);
        QFETCH(MatchOptions, options);
        QFETCH(bool, found);
        QFETCH(bool, far);
        QFETCH(bool, between);
        QFETCH(qint64, nearest);

        const Track track = interleaved ? interleavedTrack() : pausedTrack();
        PlanSettings settings;
        settings.options = options;
        PhotoDecider decider(settings);
        const PhotoPlan plan = decider.decide(readPhoto(at(taken)), track);
        // Only a Write action counts as found. Skipped rows expect no marks at all.
        QCOMPARE(plan.action == PlannedAction::Write, found);
        QCOMPARE(plan.farFromPoint, far);
        QCOMPARE(plan.betweenSegments, between);
        QCOMPARE(plan.nearestPointSeconds, nearest);
        // readPhoto carries no offset here, so only far and between can make the plan doubtful.
        QCOMPARE(plan.doubtful(), far || between);
        // The marks share one text. Rows marked both far and between segments still expect a
        // single text.
        QCOMPARE(timeDoubtTexts(plan).size(), far || between ? 1 : 0);
    }

    void offsetMarks_data()
    {
        QTest::addColumn<TimeSettings>("time");
        QTest::addColumn<QString>("localZone");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("photoOffset");
        QTest::addColumn<bool>("usePhotoOffset");
        QTest::addColumn<bool>("disagrees");
        QTest::addColumn<int>("zoneMinutes");

        const TimeSettings local;
        const TimeSettings athens = fixedZone("(UTC+02:00) Athens");
        // Athens is fixed at +02:00, that is 120 min, which matches the photo's +02:00.
        QTest::newRow("fixed, agrees") << athens << "UTC" << 7 << "+02:00" << false << false << 120;
        QTest::newRow("fixed, differs") << athens << "UTC" << 7 << "+03:00" << false << true << 120;
        // Using the photo's own offset turns the check off, so no mark is set and zoneMinutes
        // isn't compared.
        QTest::newRow("fixed, own offset used")
            << athens << "UTC" << 7 << "+03:00" << true << false << 0;
        // With summer time ticked, Berlin's +01:00 becomes +02:00 (120 min), which matches the
        // photo.
        QTest::newRow("summer hour ticked") << fixedZone("(UTC+01:00) Berlin", true) << "UTC" << 7
                                            << "+02:00" << false << false << 120;
        QTest::newRow("summer hour not ticked")
            << fixedZone("(UTC+01:00) Berlin") << "UTC" << 7 << "+02:00" << false << true << 60;
        // 5 h 30 min is 330 min, which doesn't match +05:00.
        QTest::newRow("half hour zone")
            << fixedZone("(UTC+05:30) Kolkata") << "UTC" << 7 << "+05:00" << false << true << 330;
        // A January date in a zone west of Greenwich gives −300 min, matching the photo's −05:00.
        QTest::newRow("west of Greenwich") << fixedZone("(UTC-05:00) New York") << "UTC" << 1
                                           << "-05:00" << false << false << -300;
        // In local mode the offset comes from localZone's rules on the photo's date: Berlin is
        // +02:00 in July and +01:00 in January.
        QTest::newRow("local, summer")
            << local << "Europe/Berlin" << 7 << "+02:00" << false << false << 120;
        QTest::newRow("local, winter")
            << local << "Europe/Berlin" << 1 << "+02:00" << false << true << 60;
        // Without a readable offset there is nothing to compare, so no mark is set.
        QTest::newRow("no offset recorded") << athens << "UTC" << 7 << "" << false << false << 0;
        QTest::newRow("unreadable offset") << athens << "UTC" << 7 << "+2" << false << false << 0;
    }

    void offsetMarks()
    {
        QFETCH(TimeSettings, time);
        QFETCH(QString, localZone);
        QFETCH(int, month);
        QFETCH(QString, photoOffset);
        QFETCH(bool, usePhotoOffset);
        QFETCH(bool, disagrees);
        QFETCH(int, zoneMinutes);

        PlanSettings settings;
        settings.timeSettings = time;
        settings.localZone = QTimeZone(localZone.toLatin1());
        settings.options.usePhotoOffset = usePhotoOffset;
        PhotoDecider decider(settings);
        // Day 10 of the row's month, plus half a day for noon. The month decides which side of a
        // summer time change the date falls.
        const SerialDate date = QDate(1899, 12, 30).daysTo(QDate(2024, month, 10)) + 0.5;
        // Far from the track: the offset is checked whether or not a position is found.
        const PhotoPlan plan = decider.decide(readPhoto(date, photoOffset), pausedTrack());
        QCOMPARE(plan.offsetDisagrees, disagrees);
        QCOMPARE(plan.doubtful(), disagrees);
        if (disagrees) {
            QCOMPARE(plan.zoneOffsetMinutes, zoneMinutes);
            // Turning the stored minutes back into text must give the row's offset text.
            QCOMPARE(utcOffsetText(plan.photoOffsetMinutes), photoOffset);
            const QStringList texts = timeDoubtTexts(plan);
            QCOMPARE(texts.size(), 1);
            // The warning names both the photo's offset and the zone's offset.
            QVERIFY2(texts[0].contains(photoOffset), qPrintable(texts[0]));
            QVERIFY2(texts[0].contains(utcOffsetText(zoneMinutes)), qPrintable(texts[0]));
        }
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0 s";
        QTest::newRow("seconds") << qint64(40) << "40 s";
        // 601 s gives "10 min 1 s": the two largest units are shown.
        QTest::newRow("minutes") << qint64(601) << "10 min 1 s";
        // 12101 s is 3 h 21 min 41 s. The sign is dropped and only the two largest units are kept.
        QTest::newRow("earlier") << qint64(-12101) << "3 h 21 min";
        // Two units even when the second is 0, so 59 s more than two days shows as "2 d 0 h".
        QTest::newRow("days") << qint64(2 * 86400 + 59) << "2 d 0 h";
    }

    void durations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(durationText(seconds), text);
    }

    void settingsLines_data()
    {
        QTest::addColumn<TimeSettings>("time");
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<QString>("syncPhoto");
        QTest::addColumn<QString>("line");

        MatchOptions all;
        all.clockOffsetSeconds = -130;
        all.interpolate = true;
        all.maxGapSeconds = 300;
        all.usePhotoOffset = true;
        all.writeGpsTime = true;
        // The local zone's name comes from the QTimeZone given to settingsLine, which is
        // Europe/Lisbon in settingsLines.
        QTest::newRow("defaults") << TimeSettings() << MatchOptions() << ""
                                  << "Local time (Europe/Lisbon)";
        QTest::newRow("fixed zone") << fixedZone("(UTC+01:00) Berlin") << MatchOptions() << ""
                                    << "Time zone (UTC+01:00) Berlin";
        QTest::newRow("summer hour")
            << fixedZone("(UTC+01:00) Berlin", true) << clockOffset(3600) << ""
            << "Time zone (UTC+01:00) Berlin, summer time (+1 h); clock correction +1:00:00";
        QTest::newRow("every option")
            << TimeSettings() << all << ""
            << "Local time (Europe/Lisbon); clock correction -0:02:10; interpolated; gap limit "
               "5 min 0 s; photos' own UTC offsets; GPS time written";
        MatchOptions cameras;
        // The unnamed entry with two clock photos produces the drifting phrase. The named cameras
        // are listed in the order given.
        cameras.cameraClocks = {{QStringLiteral("EOS 5D"), {{0, 30}}},
                                {QStringLiteral("X100V"), {{0, -5}}},
                                {QString(), {{0, 0}, {30, 60}}}};
        QTest::newRow("cameras and drift")
            << TimeSettings() << cameras << ""
            << "Local time (Europe/Lisbon); clock correction drifting between clock photos; own "
               "clock corrections for EOS 5D, X100V";
        TimeSettings named;
        named.useLocalTime = false;
        named.namedZone = "America/Santiago";
        // A named zone with useLocalTime off is described as following its own rules.
        QTest::newRow("named zone") << named << MatchOptions() << ""
                                    << "Time zone America/Santiago, its own rules";
        TimeSettings byPosition = named;
        // Choosing the zone by position overrides the named zone in the line.
        byPosition.zoneByPosition = true;
        QTest::newRow("by position") << byPosition << MatchOptions() << ""
                                     << "Time zone of where each photo was taken";
        MatchOptions fromTrack;
        fromTrack.writeDirection = true;
        fromTrack.writeImgDirection = true;
        fromTrack.writeFixQuality = true;
        // The HDOP limit and satellite count appear as given, each described as points left out.
        fromTrack.maxHdop = 2.5;
        fromTrack.minSatellites = 5;
        fromTrack.photosAsTrack = true;
        QTest::newRow("tags from the track, fix limits, photos as points")
            << TimeSettings() << fromTrack << ""
            << "Local time (Europe/Lisbon); direction and speed written; camera direction "
               "written; fix quality written; points over HDOP 2.5 left out; points with fewer "
               "than 5 satellites left out; photos with GPS data as track points";
        // With a sync photo named, the line gives the photo's name instead of the 60 s value.
        QTest::newRow("sync photo") << TimeSettings() << clockOffset(60) << "clock.jpg"
                                    << "Local time (Europe/Lisbon); clock correction from "
                                       "clock.jpg";
    }

    void settingsLines()
    {
        QFETCH(TimeSettings, time);
        QFETCH(MatchOptions, options);
        QFETCH(QString, syncPhoto);
        QFETCH(QString, line);
        QCOMPARE(settingsLine(time, options, QTimeZone("Europe/Lisbon"), syncPhoto), line);
    }

    void settingsLineNamesPlaces()
    {
        // The extra true argument adds "place names written" after the zone part.
        QCOMPARE(settingsLine(TimeSettings(), MatchOptions(), QTimeZone("Europe/Lisbon"), {}, true),
                 QStringLiteral("Local time (Europe/Lisbon); place names written"));
    }

    void overlap_data()
    {
        QTest::addColumn<double>("photosFirst");
        QTest::addColumn<double>("photosLast");
        QTest::addColumn<bool>("warned");
        QTest::newRow("inside") << 100.0 << 200.0 << false;
        // A last photo exactly at the track's first point counts as meeting it, so both ends are
        // inclusive.
        QTest::newRow("reaching in") << -5000.0 << 0.0 << false;
        QTest::newRow("around it") << -5000.0 << 9000.0 << false;
        // One second before the track starts is enough to warn.
        QTest::newRow("before") << -5000.0 << -1.0 << true;
        QTest::newRow("after") << 6661.0 << 9000.0 << true;
        QTest::newRow("a year off") << 366.0 * 86400 << 367.0 * 86400 << true;
    }

    void overlap()
    {
        QFETCH(double, photosFirst);
        QFETCH(double, photosLast);
        QFETCH(bool, warned);
        TimeSpan photos;
        // Adding 0 must leave the span unchanged, or the warning rows would see a span reaching
        // far back. The later two are added out of order, so the span has to take both the
        // earliest and the latest.
        photos.add(0);
        photos.add(at(photosLast));
        photos.add(at(photosFirst));
        const TimeSpan track = trackSpan(pausedTrack());
        QCOMPARE(track.first, at(0));
        QCOMPARE(track.last, at(6660));
        // An empty text means no warning.
        const QString text = noOverlapText(track, photos);
        QCOMPARE(!text.isEmpty(), warned);
        if (warned) {
            // The warning names all four ends, track and photos, in display form.
            for (SerialDate named : {track.first, track.last, photos.first, photos.last})
                QVERIFY2(text.contains(dateTimeToDisplayText(named)), qPrintable(text));
        }
        // A photo span with nothing added gives no warning.
        QVERIFY(noOverlapText(track, TimeSpan()).isEmpty());
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this file.
QTEST_GUILESS_MAIN(TimeDoubtsTest)
#include "tst_timedoubts.moc"
