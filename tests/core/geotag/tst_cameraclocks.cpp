// The decision gives each photo the clock correction of its camera, drifting between syncs:
// the moment it is placed at is held against a reference in QDateTime seconds.

#include "geotag/photodecision.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <cmath>

namespace {

const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc());
const QDateTime Start(QDate(2024, 6, 1), QTime(8, 0), QTimeZone::utc());

SerialDate serial(const QDateTime &t)
{
    return double(Epoch.secsTo(t)) / 86400.0;
}

QDateTime fromSerial(SerialDate s)
{
    return Epoch.addSecs(std::llround(s * 86400.0));
}

// A point every 10 s for two days.
Track track()
{
    Track points;
    for (int k = 0; k < 2 * 8640; ++k) {
        TrackPoint p;
        p.lat = "1";
        p.lng = "2";
        p.time = serial(Start.addSecs(10 * k));
        points.push_back(p);
    }
    return points;
}

}  // namespace

class TestCameraClocks : public QObject {
    Q_OBJECT

private slots:
    void placedByTheirCamerasClock_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serialNumber");
        QTest::addColumn<int>("hoursIn");   // the date taken, hours after the track starts
        QTest::addColumn<int>("expected");  // the correction, worked out by hand below

        // EOS R6: -600 s at 10:00, +1200 s at 34:00 the next day; X100V fixed at +90 s; a
        // body of the R6 by its serial +30 s; every other camera the stored -45 s.
        QTest::newRow("drifting, before the first sync") << "EOS R6"
                                                         << "" << 1 << -600;
        QTest::newRow("drifting, at the first sync") << "EOS R6"
                                                     << "" << 2 << -600;
        QTest::newRow("drifting, a quarter way") << "EOS R6"
                                                 << "" << 8 << -150;
        QTest::newRow("drifting, half way") << "EOS R6"
                                            << "" << 14 << 300;
        QTest::newRow("drifting, at the last") << "EOS R6"
                                               << "" << 26 << 1200;
        QTest::newRow("drifting, after the last") << "EOS R6"
                                                  << "" << 30 << 1200;
        QTest::newRow("another body of the model") << "EOS R6"
                                                   << "7" << 14 << 300;
        QTest::newRow("a body by its serial") << "EOS R6"
                                              << "0123" << 14 << 30;
        QTest::newRow("fixed, by model") << "X100V"
                                         << "" << 14 << 90;
        QTest::newRow("fixed, letter case") << "x100v"
                                            << "" << 14 << 90;
        QTest::newRow("other camera: the stored one") << "Pixel 8"
                                                      << "" << 14 << -45;
        QTest::newRow("no camera: the stored one") << ""
                                                   << "" << 14 << -45;
    }

    void placedByTheirCamerasClock()
    {
        QFETCH(QString, model);
        QFETCH(QString, serialNumber);
        QFETCH(int, hoursIn);
        QFETCH(int, expected);

        PlanSettings settings;
        settings.options.clockOffsetSeconds = -45;
        settings.options.cameraClocks = {
            {QStringLiteral("EOS R6"),
             {{serial(Start.addSecs(26 * 3600)), 1200}, {serial(Start.addSecs(2 * 3600)), -600}}},
            {QStringLiteral("EOS R6 #0123"), {{serial(Start), 30}}},
            {QStringLiteral("X100V"), {{serial(Start), 90}}},
        };
        SurveyedPhoto photo;
        photo.path = QStringLiteral("/nowhere/photo.jpg");
        photo.surveyed = true;
        photo.answered = true;
        const QDateTime taken = Start.addSecs(hoursIn * 3600 + 7);
        photo.dateTaken = serial(taken);
        photo.camera = {QStringLiteral("Canon"), model, serialNumber};

        const PhotoPlan plan = planPhotos({photo}, track(), settings).value(0);
        QCOMPARE(plan.action, PlannedAction::Write);
        QCOMPARE(plan.clockOffsetSeconds, expected);
        const QDateTime placed = taken.addSecs(expected);
        QCOMPARE(fromSerial(plan.timeUtc), placed);
        QCOMPARE(fromSerial(plan.cameraTime), placed);
        // The point at or before the corrected moment: one every 10 s.
        QCOMPARE(fromSerial(plan.trackTime), Start.addSecs(Start.secsTo(placed) / 10 * 10));
    }
};

QTEST_APPLESS_MAIN(TestCameraClocks)
#include "tst_cameraclocks.moc"
