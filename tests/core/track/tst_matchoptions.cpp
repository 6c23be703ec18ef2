// Clock offsets as they are typed and shown, and the date they move.

#include "track/matchoptions.h"

#include <QDate>
#include <QTest>

// Checks the clock offset's text form in both directions, and the shift of a serial date by a
// number of seconds.
class TestMatchOptions : public QObject {
    Q_OBJECT

private slots:
    // Accepted forms are bare seconds, or two or three colon-separated fields where each field
    // after the first has at most two digits and is below 60, with an optional leading plus, minus
    // or U+2212 minus and blanks around the whole text.
    void parseClockOffset_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("seconds");

        QTest::newRow("seconds") << "45" << true << 45;
        QTest::newRow("seconds over a minute") << "130" << true << 130;
        QTest::newRow("negative seconds") << "-130" << true << -130;
        QTest::newRow("minutes and seconds, camera fast") << "-2:10" << true << -130;
        QTest::newRow("plus sign") << "+2:10" << true << 130;
        QTest::newRow("typographic minus") << QString(QChar(0x2212)) + "2:10" << true << -130;
        QTest::newRow("hours") << "1:00:00" << true << 3600;
        QTest::newRow("as formatted") << "-1:02:03" << true << -3723;
        QTest::newRow("single digit fields") << "1:2:3" << true << 3723;
        QTest::newRow("zero") << "0:00:00" << true << 0;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("blanks around") << "  -0:05 " << true << -5;
        // 9999:59:59 is 9999 × 3600 + 59 × 60 + 59 = 35999999 seconds, which this row makes the
        // magnitude of MaxClockOffsetSeconds.
        QTest::newRow("largest") << "-9999:59:59" << true << -MaxClockOffsetSeconds;
        // Only the leading field may pass 59: 90:00 is read as 90 minutes, while 1:60 and 1:60:00
        // below are refused.
        QTest::newRow("minutes beyond an hour") << "90:00" << true << 5400;

        // The rows that must fail carry 0 seconds, which the test never reads for them.
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("two signs") << "--5" << false << 0;
        QTest::newRow("four fields") << "1:0:0:0" << false << 0;
        QTest::newRow("seconds field 60") << "1:60" << false << 0;
        QTest::newRow("minutes field 60") << "1:60:00" << false << 0;
        QTest::newRow("empty field") << "1::00" << false << 0;
        QTest::newRow("trailing colon") << "5:" << false << 0;
        QTest::newRow("three digit field") << "1:005" << false << 0;
        QTest::newRow("letters") << "2m10s" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("blank inside") << "- 5" << false << 0;
        QTest::newRow("beyond the largest") << "10000:00:00" << false << 0;
        // 99999999 seconds is past 35999999, the largest accepted magnitude.
        QTest::newRow("huge seconds") << "99999999" << false << 0;
    }

    void parseClockOffset()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, seconds);
        // The sentinel shows that a failed parse leaves the output untouched.
        int parsed = 12345;
        QCOMPARE(::parseClockOffset(text, parsed), valid);
        QCOMPARE(parsed, valid ? seconds : 12345);
    }

    void formatClockOffset_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");

        // Zero is written without a sign and every other value with one; hours are not padded, so
        // 100 hours gives three digits.
        QTest::newRow("none") << 0 << "0:00:00";
        QTest::newRow("camera 2:10 fast") << -130 << "-0:02:10";
        QTest::newRow("one second slow") << 1 << "+0:00:01";
        QTest::newRow("hours") << 3723 << "+1:02:03";
        QTest::newRow("many hours") << -(100 * 3600 + 59) << "-100:00:59";
        QTest::newRow("largest") << MaxClockOffsetSeconds << "+9999:59:59";
    }

    // Each formatted text must also parse back to the same seconds, which keeps the two functions
    // inverse over these values.
    void formatClockOffset()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(::formatClockOffset(seconds), text);
        int back = 0;
        QVERIFY(::parseClockOffset(text, back));
        QCOMPARE(back, seconds);
    }

    void shiftSeconds()
    {
        // Days counted from 30 December 1899, the day that SerialDate 0 stands for here.
        const SerialDate day = QDate(1899, 12, 30).daysTo(QDate(2021, 6, 1));
        const SerialDate noon = day + 0.5;
        QCOMPARE(dateTimeToMilliseconds(::shiftSeconds(noon, -130)),
                 dateTimeToMilliseconds(noon) - 130000);
        // Across midnight, to the next day.
        QCOMPARE(dateTimeToMilliseconds(::shiftSeconds(day + 1 - 1.0 / SecondsPerDay, 2)),
                 dateTimeToMilliseconds(day + 1) + 1000);
        QCOMPARE(::shiftSeconds(noon, 0), noon);
        // A serial date of 0 means no date, and it stays 0 whatever the shift.
        QCOMPARE(::shiftSeconds(0, 3600), SerialDate(0));
    }
};

QTEST_GUILESS_MAIN(TestMatchOptions)
#include "tst_matchoptions.moc"
