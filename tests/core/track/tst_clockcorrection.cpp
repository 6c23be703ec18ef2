// Clock corrections by camera and drifting between syncs, held against a reference computed
// from QDateTime in whole seconds with exact integer rounding.

#include "track/clockcorrection.h"
#include "track/matchoptions.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <cstdint>

namespace {

// A SerialDate counts days from this UTC midnight, with the time of day as the fraction; 36 hours
// after it is 1.5.
const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc());

// Parses the colon-separated form used by every row, then setTimeZone keeps the parsed wall-clock
// fields and marks them as UTC, so results do not depend on the machine's zone.
QDateTime readTime(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    t.setTimeZone(QTimeZone::utc());
    return t;
}

SerialDate serial(const QString &text)
{
    // Counts whole seconds from the epoch before dividing by 86400, so both the code under test
    // and the reference see exactly the same instant.
    return double(Epoch.secsTo(readTime(text))) / 86400.0;
}

// "TIME=OFFSET;TIME=OFFSET"
QList<ClockSync> syncsOf(const QString &text)
{
    // Empty parts are skipped, so an empty string gives no syncs and a trailing ';' (as in the
    // slowing-clock row) adds nothing; each part must contain '='.
    QList<ClockSync> syncs;
    for (const QString &part : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(u'=');
        syncs.append({serial(fields.at(0)), fields.at(1).toInt()});
    }
    return syncs;
}

// a/b rounded half away from zero, b > 0.
int64_t roundedQuotient(int64_t a, int64_t b)
{
    // Works in integers so the reference is exact: a=5, b=2 gives 12/4 = 3 for 2.5; a=-5, b=2
    // gives -(12/4) = -3; a=7, b=4 gives 18/8 = 2 for 1.75.
    return a >= 0 ? (2 * a + b) / (2 * b) : -((-2 * a + b) / (2 * b));
}

// The expected rule: no syncs gives the fallback, times at or outside the ends take the nearest
// end's offset, and anything between two syncs is interpolated linearly between them in whole
// seconds.
int referenceCorrection(const QString &syncText, const QString &at, int fallback)
{
    QList<QPair<int64_t, int>> points;
    for (const QString &part : syncText.split(u';', Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(u'=');
        points.append({Epoch.secsTo(readTime(fields.at(0))), fields.at(1).toInt()});
    }
    if (points.isEmpty())
        return fallback;
    // Sorting lets rows list syncs in any order and still expect the same answer as the ordered
    // list.
    std::sort(points.begin(), points.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    // Same whole-second basis as the sync times, so equality with a sync time is exact and hits
    // the first or last branch.
    const int64_t t = Epoch.secsTo(readTime(at));
    if (t <= points.first().first)
        return points.first().second;
    if (t >= points.last().first)
        return points.last().second;
    for (qsizetype k = 1; k < points.size(); ++k) {
        const auto &[t1, o1] = points.at(k);
        const auto &[t0, o0] = points.at(k - 1);
        // The first later sync brackets t; t1 > t0 skips two syncs at the same second, where the
        // divisor would be zero. The product is taken in int64: a 3593-second swing over a year of
        // seconds exceeds 32 bits.
        if (t < t1 && t1 > t0)
            return int(o0 + roundedQuotient(int64_t(o1 - o0) * (t - t0), t1 - t0));
    }
    return points.last().second;
}

}  // namespace

// Holds clockCorrectionAt against the reference above and checks camera lookup, per-camera offsets
// and the camera-prefix split of offset text.
class TestClockCorrection : public QObject {
    Q_OBJECT

private slots:
    void correctionAt_data()
    {
        QTest::addColumn<QString>("syncs");
        QTest::addColumn<QString>("at");

        // Ten days apart with a 600-second swing: a quarter in (2.5 days) expects -60 + 150 = 90,
        // half way expects 240.
        const QString two = "2024:06:01 10:00:00=-60;2024:06:11 10:00:00=540";
        // With no syncs the result must be the fallback, 77 in correctAt.
        QTest::newRow("none: the fallback") << ""
                                            << "2024:06:05 00:00:00";
        QTest::newRow("one: fixed before") << "2024:06:01 10:00:00=-130"
                                           << "2024:05:01 00:00:00";
        QTest::newRow("one: fixed after") << "2024:06:01 10:00:00=-130"
                                          << "2024:07:01 00:00:00";
        QTest::newRow("two: before the first") << two << "2024:05:20 08:00:00";
        QTest::newRow("two: at the first") << two << "2024:06:01 10:00:00";
        QTest::newRow("two: a quarter in") << two << "2024:06:03 22:00:00";
        QTest::newRow("two: half way") << two << "2024:06:06 10:00:00";
        QTest::newRow("two: an odd moment") << two << "2024:06:07 13:17:29";
        QTest::newRow("two: at the last") << two << "2024:06:11 10:00:00";
        QTest::newRow("two: after the last") << two << "2024:06:30 10:00:00";
        // The same two syncs listed last-first, so clockCorrectionAt must order them itself.
        QTest::newRow("two, out of order") << "2024:06:11 10:00:00=540;2024:06:01 10:00:00=-60"
                                           << "2024:06:07 13:17:29";
        // 17 h 11 min (61860 s) into a 2-day span from 100 to -20: -120·61860/172800 = -42.96,
        // rounded to -43, so 57 is expected.
        QTest::newRow("three: between the second and third")
            << "2024:06:01 10:00:00=0;2024:06:02 10:00:00=100;2024:06:04 10:00:00=-20"
            << "2024:06:03 03:11:00";
        // 11 h 36 min (41760 s) into a one-day span from 0 to 100: 48.33 rounds to 48.
        QTest::newRow("three: between the first and second")
            << "2024:06:01 10:00:00=0;2024:06:02 10:00:00=100;2024:06:04 10:00:00=-20"
            << "2024:06:01 21:36:00";
        // Both offsets negative, so the rounding of a negative quotient is exercised, and the span
        // is long enough to need 64-bit products.
        QTest::newRow("slowing clock, negative")
            << "2024:01:01 00:00:00=-3600;2024:12:31 00:00:00=-7;"
            << "2024:08:15 12:00:01";
    }

    void correctionAt()
    {
        QFETCH(QString, syncs);
        QFETCH(QString, at);
        // The fallback passed here must match the one given to clockCorrectionAt.
        const int expected = referenceCorrection(syncs, at, 77);
        QCOMPARE(clockCorrectionAt(syncsOf(syncs), serial(at), 77), expected);
    }

    // Many moments across a drifting interval, against the reference.
    void correctionAtAcrossTheInterval()
    {
        // Gaps of 24 h and 18 h; the loop starts 2 h before the first sync and runs 48 h, past the
        // last sync at 44 h, so it covers before, both intervals and after.
        const QString syncs = "2024:06:01 10:00:00=-61;2024:06:02 10:00:00=17;"
                              "2024:06:03 04:00:00=-5";
        const QDateTime first = readTime("2024:06:01 08:00:00");
        // A 7-minute step does not divide an hour, so most moments fall on odd seconds of an
        // interval; about 412 moments are checked.
        for (int minutes = 0; minutes < 48 * 60; minutes += 7) {
            // Turned back into text so both sides parse the same string.
            const QString at = first.addSecs(minutes * 60).toString("yyyy:MM:dd HH:mm:ss");
            QCOMPARE(clockCorrectionAt(syncsOf(syncs), serial(at), 0),
                     referenceCorrection(syncs, at, 0));
        }
    }

    // A clock's text is a camera model, empty for a default clock, or "model #serial" for one
    // body; the rows expect case-insensitive model matches, the default when no model matches, and
    // a serial clock before the model clock.
    void clockForCamera_data()
    {
        QTest::addColumn<QStringList>("clocks");  // camera texts, in order
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("chosen");  // index into clocks, -1 for none

        QTest::newRow("none at all") << QStringList {} << "EOS R6"
                                     << "" << -1;
        QTest::newRow("no default, other model") << QStringList {"EOS R6"} << "X100V"
                                                 << "" << -1;
        QTest::newRow("by model") << QStringList {"", "EOS R6"} << "EOS R6"
                                  << "" << 1;
        QTest::newRow("by model, letter case") << QStringList {"eos r6"} << "EOS R6"
                                               << "" << 0;
        QTest::newRow("default for another") << QStringList {"EOS R6", ""} << "X100V"
                                             << "" << 1;
        QTest::newRow("unknown camera takes the default") << QStringList {"EOS R6", ""} << ""
                                                          << "" << 1;
        // Serial 0123 matches the second entry, which wins over the plain model entry listed
        // first.
        QTest::newRow("a body by its serial") << QStringList {"EOS R6", "EOS R6 #0123"} << "EOS R6"
                                              << "0123" << 1;
        QTest::newRow("another body by the model")
            << QStringList {"EOS R6", "EOS R6 #0123"} << "EOS R6"
            << "0999" << 0;
    }

    void clockForCamera()
    {
        QFETCH(QStringList, clocks);
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(int, chosen);
        QList<CameraClock> list;
        for (const QString &camera : clocks)
            list.append({camera, {}});
        const CameraClock *clock = ::clockForCamera(list, {QStringLiteral("Make"), model, serial});
        // Pointer difference turns the returned clock back into its index, so clockForCamera must
        // point into the list's own storage.
        QCOMPARE(clock ? int(clock - list.constData()) : -1, chosen);
    }

    // The stored single correction holds for a photo no clock names.
    void clockOffsetFor()
    {
        // The single stored offset is the fallback: the unnamed EOS R6 and an empty camera get
        // -130, while the X100V, with one sync, gets its 45 at any time.
        MatchOptions options;
        options.clockOffsetSeconds = -130;
        options.cameraClocks = {{QStringLiteral("X100V"), syncsOf("2024:06:01 10:00:00=45")}};
        const SerialDate at = serial("2024:06:02 10:00:00");
        QCOMPARE(options.clockOffsetFor({{}, QStringLiteral("EOS R6"), {}}, at), -130);
        QCOMPARE(options.clockOffsetFor({{}, QStringLiteral("X100V"), {}}, at), 45);
        QCOMPARE(options.clockOffsetFor({}, at), -130);
    }

    // The rows expect the value to be the longest trailing part that is an offset, with the rest
    // as camera: "A:B:30" splits at its last colon because "B:30" is no offset, and a blank camera
    // or missing value fails.
    void splitCameraPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("expectedCamera");
        QTest::addColumn<QString>("expectedValue");

        QTest::newRow("plain offset") << "-2:10" << true << ""
                                      << "-2:10";
        QTest::newRow("plain hours") << "1:00:00" << true << ""
                                     << "1:00:00";
        QTest::newRow("camera and seconds") << "EOS R6:-130" << true << "EOS R6"
                                            << "-130";
        QTest::newRow("camera and minutes") << "EOS R6:-2:10" << true << "EOS R6"
                                            << "-2:10";
        QTest::newRow("camera and hours") << "NIKON D3:1:00:00" << true << "NIKON D3"
                                          << "1:00:00";
        QTest::newRow("colon in the model") << "A:B:30" << true << "A:B"
                                            << "30";
        QTest::newRow("blank camera") << " :30" << false << ""
                                      << "";
        QTest::newRow("no value") << "EOS R6:" << false << ""
                                  << "";
        QTest::newRow("no colon") << "EOS R6" << false << ""
                                  << "";
    }

    void splitCameraPrefix()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, expectedCamera);
        QFETCH(QString, expectedValue);
        QString camera, value;
        // The predicate lets splitCameraPrefix test candidate tails with parseClockOffset; the
        // parsed seconds are discarded.
        const auto isOffset = [](QStringView v) {
            int seconds = 0;
            return parseClockOffset(v, seconds);
        };
        QCOMPARE(::splitCameraPrefix(text, isOffset, camera, value), valid);
        // On failure the outputs are not checked, so their contents are left unspecified.
        if (valid) {
            QCOMPARE(camera, expectedCamera);
            QCOMPARE(value, expectedValue);
        }
    }
};

// No application object is created, since none of these tests needs an event loop.
QTEST_APPLESS_MAIN(TestClockCorrection)
#include "tst_clockcorrection.moc"
