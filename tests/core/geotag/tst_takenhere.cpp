// "Taken here": the track's moment nearest a position and the clock correction it gives, and
// where that correction is stored.

#include "geotag/takenhere.h"

#include <QTest>

namespace {

SerialDate at(const char *text)
{
    return parseDateTime(QString::fromLatin1(text));
}

// Latitude and longitude are stored as the text given, so a test can pass text that doesn't read
// as a number. The segment defaults to 0, which puts a point in the first segment unless told
// otherwise.
TrackPoint point(const char *lat, const char *lng, const char *time, uint32_t segment = 0)
{
    TrackPoint p;
    p.lat = lat;
    p.lng = lng;
    p.time = at(time);
    p.segment = segment;
    return p;
}

// Milliseconds are the unit that TrackMoment::milliseconds and correctionToMeet's track time use.
qint64 ms(const char *text)
{
    return dateTimeToMilliseconds(at(text));
}

// The make is always "Make", so two test cameras differ only by model. The stored rows name clocks
// by that model, such as "A".
CameraId camera(const char *model)
{
    CameraId id;
    id.make = QStringLiteral("Make");
    id.model = QString::fromLatin1(model);
    return id;
}

}  // namespace

class TestTakenHere : public QObject {
    Q_OBJECT
private slots:
    void trackMoment_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("moment");
        // Two segments logged at once, interleaved by time: segment 0 runs east along 47 N,
        // segment 1 along 47.01 N. Only a stretch between points of one segment counts.
        QTest::newRow("on a point") << 47.0 << 8.01 << "2024:06:01 10:01:00";
        // 8.015 lies halfway between the points at 8.01 (10:01:00) and 8.02 (10:02:00), so the
        // moment is 10:01:30.
        QTest::newRow("halfway along a stretch") << 47.0 << 8.015 << "2024:06:01 10:01:30";
        // 47.0003 is off the line, so the moment comes from the foot of the perpendicular at
        // 8.005. That is halfway between 10:00:00 and 10:01:00.
        QTest::newRow("beside the line") << 47.0003 << 8.005 << "2024:06:01 10:00:30";
        // 8.025 lies beyond the last point of segment 0 at 8.02. The moment stops at that point's
        // time rather than running past it.
        QTest::newRow("past the end") << 47.0 << 8.025 << "2024:06:01 10:02:00";
        // Segment 1 runs from 8.01 (10:01:00) to 8.03 (10:03:00). 8.0125 is an eighth of the way
        // along, so 120 s / 8 = 15 s after 10:01:00.
        QTest::newRow("the other segment") << 47.0101 << 8.0125 << "2024:06:01 10:01:15";
        // Halfway between the two lines' ends, a stretch from one segment to the other would
        // come nearer than either.
        QTest::newRow("between segments") << 47.004 << 8.02 << "2024:06:01 10:02:00";
    }
    void trackMoment()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, moment);
        const Track track = {
            point("47.0", "8.0", "2024:06:01 10:00:00", 0),
            point("47.01", "8.0", "2024:06:01 10:00:00", 1),
            point("47.0", "8.01", "2024:06:01 10:01:00", 0),
            point("47.01", "8.01", "2024:06:01 10:01:00", 1),
            point("0", "0", "2024:06:01 10:01:10", 0),  // no fix: left out
            point("47.0", "8.02", "2024:06:01 10:02:00", 0),
            point("47.01", "8.03", "2024:06:01 10:03:00", 1),
        };
        const std::optional<TrackMoment> found = trackMomentNear(track, latitude, longitude);
        QVERIFY(found);
        QCOMPARE(found->milliseconds, ms(moment.toLatin1().constData()));
        // The bound leaves room for the "between segments" row, whose nearest point lies 0.004° of
        // latitude away, about 445 m.
        QVERIFY(found->metres < 600);
    }

    void noMomentWithoutPoints()
    {
        // With no points at all there is nothing to be near, so no moment is returned.
        QVERIFY(!trackMomentNear({}, 47, 8));
        // A single point whose latitude doesn't read as a number counts as no point.
        QVERIFY(!trackMomentNear({point("x", "8", "2024:06:01 10:00:00")}, 47, 8));
        // With one usable point there is no stretch, so the moment is that point's own time.
        const std::optional<TrackMoment> one =
            trackMomentNear({point("47", "8", "2024:06:01 10:00:00")}, 47.001, 8);
        QVERIFY(one);
        QCOMPARE(one->milliseconds, ms("2024:06:01 10:00:00"));
        // 0.001° of latitude is about 111.2 m, since one degree is about 111.2 km. The check
        // allows half a metre either way.
        QVERIFY(std::abs(one->metres - 111.2) < 0.5);
    }

    void correction_data()
    {
        QTest::addColumn<qint64>("track");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("found");
        const qint64 ten = ms("2024:06:01 10:00:00");
        // The correction is the track time minus the camera time: 10:00:00 − 09:57:50 = +130 s.
        QTest::newRow("camera slow") << ten << "2024:06:01 09:57:50" << 130 << true;
        QTest::newRow("camera fast") << ten << "2024:06:01 10:02:10" << -130 << true;
        // Rounding goes to whole seconds, with an exact half rounded away from zero. So +500 ms
        // gives 1 and −500 ms gives −1, while +499 ms gives 0.
        QTest::newRow("half up") << ten + 500 << "2024:06:01 10:00:00" << 1 << true;
        QTest::newRow("half down") << ten - 500 << "2024:06:01 10:00:00" << -1 << true;
        QTest::newRow("just under half") << ten + 499 << "2024:06:01 10:00:00" << 0 << true;
        // A taken time that can't be read gives no correction.
        QTest::newRow("no date") << ten << "" << 0 << false;
        // Two years exceeds MaxClockOffsetSeconds, so no correction is offered.
        QTest::newRow("too far") << ten << "2022:06:01 10:00:00" << 0 << false;
        const qint64 most = qint64(MaxClockOffsetSeconds) * 1000;
        // The limit is inclusive in both directions, and a single second beyond it is refused.
        QTest::newRow("largest") << ten + most << "2024:06:01 10:00:00" << MaxClockOffsetSeconds
                                 << true;
        QTest::newRow("largest back")
            << ten - most << "2024:06:01 10:00:00" << -MaxClockOffsetSeconds << true;
        QTest::newRow("beyond") << ten + most + 1000 << "2024:06:01 10:00:00" << 0 << false;
    }
    void correction()
    {
        QFETCH(qint64, track);
        QFETCH(QString, taken);
        QFETCH(int, seconds);
        QFETCH(bool, found);
        const std::optional<int> got = correctionToMeet(track, parseDateTime(taken));
        // Whether a value was returned must match the row. The value itself is compared only when
        // one is expected.
        QCOMPARE(bool(got), found);
        if (found)
            QCOMPARE(*got, seconds);
    }

    // The photo's camera time as the run's match takes it: with its own UTC offset when used.
    void photoCorrection_data()
    {
        QTest::addColumn<bool>("usePhotoOffset");
        QTest::addColumn<int>("seconds");
        // Taken 12:00:00+02:00; the track (UTC zone) passes the place at 10:01:30.
        QTest::newRow("date as read") << false << -(3600 + 3600 - 90);
        // With +02:00 applied, the camera reads 10:00:00 UTC, and 10:01:30 − 10:00:00 = +90 s.
        QTest::newRow("own offset") << true << 90;
    }
    void photoCorrection()
    {
        QFETCH(bool, usePhotoOffset);
        QFETCH(int, seconds);
        // 8.015 lies three quarters of the way from 8.0 (10:00) to 8.02 (10:02), so the track
        // passes there at 10:01:30.
        const Track track = {point("47.0", "8.0", "2024:06:01 10:00:00"),
                             point("47.0", "8.02", "2024:06:01 10:02:00")};
        SurveyedPhoto photo;
        photo.surveyed = photo.answered = true;
        photo.dateTaken = at("2024:06:01 12:00:00");
        photo.offsetText = QStringLiteral("+02:00");
        PlanSettings settings;
        settings.options.usePhotoOffset = usePhotoOffset;
        settings.options.clockOffsetSeconds = 999;  // replaced, not added to
        const std::optional<TakenHere> got =
            takenHereCorrection(photo, track, settings, 47.0, 8.015);
        QVERIFY(got);
        QCOMPARE(got->seconds, seconds);
        // trackTime is the track's moment at the place, whatever the photo's own date or offset.
        QCOMPARE(dateTimeText(got->trackTime), QStringLiteral("2024:06:01 10:01:30"));
        photo.surveyed = false;
        // A photo that isn't surveyed gives no correction, even with the same track and position.
        QVERIFY(!takenHereCorrection(photo, track, settings, 47.0, 8.015));
    }

    void stored_data()
    {
        QTest::addColumn<QString>("clocks");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("storedClocks");
        QTest::addColumn<int>("single");
        // Clocks as cameraClocksText writes them; the photo is taken 2024:06:01 12:00:00 and
        // gets 75 s.
        QTest::newRow("one correction") << ""
                                        << "A"
                                        << "" << 75;
        // Without a camera to file it under, the 75 s becomes the single correction and the
        // existing camera clocks are kept as they were.
        QTest::newRow("no camera, by camera") << "B=-/10"
                                              << ""
                                              << "B=-/10" << 75;
        // Camera A already has its own clock, so that entry takes 75 s. The single correction
        // stays 0.
        QTest::newRow("camera of its own") << "A=-/10;B=-/-20"
                                           << "A"
                                           << "A=-/75;B=-/-20" << 0;
        // Once any camera has a clock of its own, A gets a new entry added after the others
        // instead of using the single correction.
        QTest::newRow("camera without its own") << "B=-/-20"
                                                << "A"
                                                << "B=-/-20;A=-/75" << 0;
    }
    void stored()
    {
        QFETCH(QString, clocks);
        QFETCH(QString, model);
        QFETCH(QString, storedClocks);
        QFETCH(int, single);
        MatchOptions options;
        options.cameraClocks = readCameraClocks(clocks);
        // Reading and writing the clocks must give back the row's own text. Otherwise the
        // storedClocks comparison below wouldn't be comparing like with like.
        QCOMPARE(cameraClocksText(options.cameraClocks), clocks);
        const CameraId id = model.isEmpty() ? CameraId() : camera(model.toLatin1().constData());
        const SerialDate taken = at("2024:06:01 12:00:00");
        // The options passed in are left as they are; the stored correction comes back in a new
        // MatchOptions.
        const MatchOptions stored = withTakenHereCorrection(options, id, taken, 75);
        QCOMPARE(cameraClocksText(stored.cameraClocks), storedClocks);
        QCOMPARE(stored.clockOffsetSeconds, single);
        // Wherever the correction was stored, looking it up for this camera and time must give
        // back 75 s.
        QCOMPARE(stored.clockOffsetFor(id, taken), 75);
    }

    // A drifting clock, by camera or for every camera, gains the photo as one more clock photo.
    void storedDrifting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the camera's") << "A";
        QTest::newRow("unnamed") << "";
    }
    void storedDrifting()
    {
        QFETCH(QString, name);
        MatchOptions options;
        options.clockOffsetSeconds = 5;
        options.cameraClocks = {
            {name, {{at("2024:06:01 08:00:00"), 10}, {at("2024:06:01 16:00:00"), 50}}}};
        const CameraId id = camera("A");
        const MatchOptions stored =
            withTakenHereCorrection(options, id, at("2024:06:01 12:00:00"), -40);
        // The single correction is left alone when the photo joins a drifting clock.
        QCOMPARE(stored.clockOffsetSeconds, 5);
        QCOMPARE(stored.cameraClocks.size(), 1);
        const QList<ClockSync> syncs = stored.cameraClocks.first().syncs;
        QCOMPARE(syncs.size(), 3);
        // The 12:00 photo sits between 08:00 and 16:00, so it takes the middle place in time
        // order.
        QCOMPARE(syncs.at(1).offsetSeconds, -40);
        QCOMPARE(stored.clockOffsetFor(id, at("2024:06:01 12:00:00")), -40);
        // The earlier clock photo still gives its own 10 s.
        QCOMPARE(stored.clockOffsetFor(id, at("2024:06:01 08:00:00")), 10);
        // The same photo again replaces its own clock photo.
        const MatchOptions again =
            withTakenHereCorrection(stored, id, at("2024:06:01 12:00:00"), -30);
        // Storing again at the same time keeps three clock photos, not four.
        QCOMPARE(again.cameraClocks.first().syncs.size(), 3);
        QCOMPARE(again.clockOffsetFor(id, at("2024:06:01 12:00:00")), -30);
    }
};

QTEST_GUILESS_MAIN(TestTakenHere)
#include "tst_takenhere.moc"
