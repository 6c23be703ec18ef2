/*
 * Checks the serial date helpers against Qt's own calendar. A serial value counts days from 30
 * December 1899, and the fraction of the value is the time of day. Each test builds its expected
 * value with valueOf from a QDate and a QTime. Results are compared at whole milliseconds through
 * ms, so floating-point error below half a millisecond is ignored. The parsers return 0.0 when
 * they fail, and the tests compare that exactly. The display test needs the C locale, because the
 * month names and the format come from the system locale.
 */
#include "time/serialdate.h"

#include <QDate>
#include <QLocale>
#include <QTest>
#include <QTime>

#include <cmath>
#include <string_view>

namespace {

// Day numbers as QDate counts them from 30 December 1899, the time of day as the fraction.
double valueOf(const QDate &date, const QTime &time = QTime(0, 0))
{
    // daysTo goes negative before day zero, while the time fraction added to it is always
    // positive. Example: 29 December 1899 at 18:00 is -1 + 0.75 = -0.25, and 4 July 2021 at
    // 15:30:45 is 44381 + 55845/86400.
    return QDate(1899, 12, 30).daysTo(date) + time.msecsSinceStartOfDay() / 86400000.0;
}

qint64 ms(double value)
{
    // Rounds to the nearest millisecond, so two values that differ only by floating-point noise
    // give the same count.
    return std::llround(value * 86400000.0);
}

// One millisecond as a fraction of a day, about 1.157e-8. Rows use it to put a value just inside
// or just outside a millisecond boundary.
constexpr double OneMs = 1 / 86400000.0;

}  // namespace

class TestDateTime : public QObject {
    Q_OBJECT

private slots:
    void parseDateTime_data();
    void parseDateTime();
    void parseDateTimeGivesDocumentedDayNumber();
    void parseTrackTime_data();
    void parseTrackTime();
    void encodeDateMatchesCalendar();
    void encodeDateRejects_data();
    void encodeDateRejects();
    void dayOfRoundedValue_data();
    void dayOfRoundedValue();
    void millisecondsOf_data();
    void millisecondsOf();
    void compareDateTime_data();
    void compareDateTime();
    void shiftMinutes_data();
    void shiftMinutes();
    void displayText_data();
    void displayText();
    void dateTimeText_data();
    void dateTimeText();
};

void TestDateTime::parseDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // One instant, written in several ways. parseDateTime must give the same value for each form.
    const double sample = valueOf(QDate(2021, 7, 4), QTime(15, 30, 45));
    QTest::newRow("exif") << "2021:07:04 15:30:45" << sample;
    QTest::newRow("iso utc") << "2021-07-04T15:30:45Z" << sample;
    // parseDateTime drops a fraction of a second and ignores an offset. parseTrackTime does not,
    // as its rows below show.
    QTest::newRow("iso fraction dropped") << "2021-07-04T15:30:45.999Z" << sample;
    QTest::newRow("iso offset ignored") << "2021-07-04T15:30:45+02:00" << sample;
    QTest::newRow("iso without designator") << "2021-07-04T15:30:45" << sample;
    QTest::newRow("other separators") << "2021/07/04-15.30.45" << sample;
    QTest::newRow("text after seconds") << "2021:07:04 15:30:45 and more" << sample;
    QTest::newRow("non-ascii after seconds") << "2021:07:04 15:30:45 Zürich" << sample;
    // Positions count characters, not UTF-8 bytes.
    QTest::newRow("non-ascii separators") << "2021年07月04日15時30分45秒" << sample;
    // A blank before a digit in a field is accepted, so " 7" reads as 7. A blank after a digit is
    // not accepted, as the "blank after digit" row shows.
    QTest::newRow("leading blanks in fields")
        << "2021: 7: 4  5: 0: 9" << valueOf(QDate(2021, 7, 4), QTime(5, 0, 9));
    // The year is read as written, so "  99" is the year 99 and not 1999.
    QTest::newRow("year with blanks")
        << "  99:01:02 03:04:05" << valueOf(QDate(99, 1, 2), QTime(3, 4, 5));
    QTest::newRow("first day") << "0001:01:01 00:00:00" << valueOf(QDate(1, 1, 1));
    QTest::newRow("last second") << "9999:12:31 23:59:59"
                                 << valueOf(QDate(9999, 12, 31), QTime(23, 59, 59));
    QTest::newRow("leap day 2020")
        << "2020:02:29 12:00:00" << valueOf(QDate(2020, 2, 29), QTime(12, 0));
    QTest::newRow("leap day 2000") << "2000:02:29 00:00:00" << valueOf(QDate(2000, 2, 29));
    // A moment before day zero gives a negative value, here -0.25.
    QTest::newRow("before day zero")
        << "1899:12:29 18:00:00" << valueOf(QDate(1899, 12, 29), QTime(18, 0));

    // Each row from here on is a failure row, and its expected value is 0.0.
    QTest::newRow("empty") << "" << 0.0;
    // One character short of the 19 that "yyyy:mm:dd hh:mm:ss" needs.
    QTest::newRow("18 characters") << "2021:07:04 15:30:4" << 0.0;
    QTest::newRow("iso without seconds") << "2021-07-04T15:30Z" << 0.0;
    QTest::newRow("non-ascii, too few characters") << "2021年07月04日15時30" << 0.0;
    QTest::newRow("2021 not leap") << "2021:02:29 10:00:00" << 0.0;
    QTest::newRow("1900 not leap") << "1900:02:29 10:00:00" << 0.0;
    QTest::newRow("april 31") << "2021:04:31 10:00:00" << 0.0;
    QTest::newRow("day 0") << "2021:07:00 10:00:00" << 0.0;
    QTest::newRow("month 0") << "2021:00:04 10:00:00" << 0.0;
    QTest::newRow("month 13") << "2021:13:04 10:00:00" << 0.0;
    QTest::newRow("all zero") << "0000:00:00 00:00:00" << 0.0;
    QTest::newRow("hour 24") << "2021:07:04 24:00:00" << 0.0;
    QTest::newRow("minute 60") << "2021:07:04 23:60:00" << 0.0;
    QTest::newRow("second 60") << "2021:07:04 23:59:60" << 0.0;
    QTest::newRow("letter in day") << "2021:07:0x 15:30:45" << 0.0;
    QTest::newRow("blank after digit") << "2021:07:4  15:30:45" << 0.0;
    QTest::newRow("blank field") << "    :07:04 15:30:45" << 0.0;
    QTest::newRow("sign") << "2021:07:04 15:30:-5" << 0.0;
    // Only ASCII digits count as digits. Fullwidth digits make the parse fail.
    QTest::newRow("fullwidth digits") << "２０２１:07:04 15:30:45" << 0.0;
}

void TestDateTime::parseDateTime()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    // The same text goes through the QStringView overload and the UTF-8 overload. The non-ASCII
    // rows then show that positions count characters and not bytes.
    const QByteArray utf8 = text.toUtf8();
    const SerialDate fromText = ::parseDateTime(QStringView(text));
    const SerialDate fromUtf8 = ::parseDateTime(std::string_view(utf8.constData(), utf8.size()));
    // A failure must give exactly 0.0. A success is compared only to the millisecond.
    if (expected == 0) {
        QCOMPARE(fromText, 0.0);
        QCOMPARE(fromUtf8, 0.0);
    } else {
        QCOMPARE(ms(fromText), ms(expected));
        QCOMPARE(ms(fromUtf8), ms(expected));
    }
}

void TestDateTime::parseDateTimeGivesDocumentedDayNumber()
{
    // 4 July 2021 is day 44381; 15:30:45 is 55845 seconds into it.
    QCOMPARE(::parseDateTime(u"2021:07:04 15:30:45"), 44381 + 55845 / 86400.0);
    // One second after day zero is 1/86400, which fixes the epoch at 30 December 1899.
    QCOMPARE(::parseDateTime(std::string_view("1899:12:30 00:00:01")), 1 / 86400.0);
}

void TestDateTime::parseTrackTime_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // Every expected value here is a UTC moment on 1 March 2021.
    const auto utc = [](int hour, int minute, int second, int msec = 0) {
        return valueOf(QDate(2021, 3, 1), QTime(hour, minute, second, msec));
    };
    QTest::newRow("Z") << QByteArray("2021-03-01T11:00:00Z") << utc(11, 0, 0);
    QTest::newRow("no designator") << QByteArray("2021-03-01T11:00:00") << utc(11, 0, 0);
    QTest::newRow("exif form") << QByteArray("2021:03:01 11:00:00") << utc(11, 0, 0);
    // The offset is taken away to reach UTC: 11:00 at +01:00 is 10:00 UTC.
    QTest::newRow("+hh:mm") << QByteArray("2021-03-01T11:00:00+01:00") << utc(10, 0, 0);
    QTest::newRow("-hh:mm") << QByteArray("2021-03-01T11:00:00-05:30") << utc(16, 30, 0);
    // The compact form +0145 means 1 h 45 min, so 11:00 becomes 09:15 UTC.
    QTest::newRow("+hhmm") << QByteArray("2021-03-01T11:00:00+0145") << utc(9, 15, 0);
    QTest::newRow("+hh") << QByteArray("2021-03-01T11:00:00+03") << utc(8, 0, 0);
    QTest::newRow("+00:00") << QByteArray("2021-03-01T11:00:00+00:00") << utc(11, 0, 0);
    QTest::newRow("-00:00") << QByteArray("2021-03-01T11:00:00-00:00") << utc(11, 0, 0);
    // +14:00 is the largest offset these rows accept: 15:00 minus 14 h is 01:00 UTC.
    QTest::newRow("+14:00") << QByteArray("2021-03-01T15:00:00+14:00") << utc(1, 0, 0);
    // Taking away the offset can move the date back a day: 01:00 on 2 March at +02:00 is 23:00 on
    // 1 March.
    QTest::newRow("into the previous day")
        << QByteArray("2021-03-02T01:00:00+02:00") << utc(23, 0, 0);
    QTest::newRow("fraction") << QByteArray("2021-03-01T10:00:00.900Z") << utc(10, 0, 0, 900);
    QTest::newRow("fraction, one digit")
        << QByteArray("2021-03-01T10:00:00.5Z") << utc(10, 0, 0, 500);
    QTest::newRow("fraction, comma") << QByteArray("2021-03-01T10:00:00,25Z") << utc(10, 0, 0, 250);
    // 0.12351 s is 123.51 ms, which rounds to 124 ms.
    QTest::newRow("fraction, rounded")
        << QByteArray("2021-03-01T10:00:00.12351Z") << utc(10, 0, 0, 124);
    // 0.99951 s is 999.51 ms, which rounds to 1000 ms and carries over into 10:00:01.
    QTest::newRow("fraction, into the next second")
        << QByteArray("2021-03-01T10:00:00.99951") << utc(10, 0, 1);
    QTest::newRow("fraction and offset")
        << QByteArray("2021-03-01T11:00:00.042+01:00") << utc(10, 0, 0, 42);
    // Anything else after the seconds stays ignored, as before.
    QTest::newRow("offset beyond 14 hours")
        << QByteArray("2021-03-01T11:00:00+15:00") << utc(11, 0, 0);
    QTest::newRow("minutes 60") << QByteArray("2021-03-01T11:00:00+01:60") << utc(11, 0, 0);
    QTest::newRow("offset with more after it")
        << QByteArray("2021-03-01T11:00:00+01:00 x") << utc(11, 0, 0);
    QTest::newRow("offset of one digit") << QByteArray("2021-03-01T11:00:00+1") << utc(11, 0, 0);
    QTest::newRow("zone name") << QByteArray("2021-03-01T11:00:00 CET") << utc(11, 0, 0);
    QTest::newRow("point without digits") << QByteArray("2021-03-01T11:00:00.Z") << utc(11, 0, 0);
    QTest::newRow("unreadable") << QByteArray("2021-03-01T11:00Z") << 0.0;
    // A valid offset does not save an impossible date: the whole parse fails.
    QTest::newRow("impossible date") << QByteArray("2021-02-29T11:00:00+01:00") << 0.0;
}

void TestDateTime::parseTrackTime()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const SerialDate actual = ::parseTrackTime(std::string_view(text.constData(), text.size()));
    if (expected == 0)
        QCOMPARE(actual, 0.0);
    else
        QCOMPARE(ms(actual), ms(expected));
}

void TestDateTime::encodeDateMatchesCalendar()
{
    const auto check = [](const QDate &first, const QDate &last) {
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            // Starts far from any real value, so an encoder that reports success without writing
            // the value still fails the comparison.
            SerialDate value = -1e9;
            int year = 0, month = 0, day = 0;
            const bool encoded = tryEncodeDate(date.year(), date.month(), date.day(), value);
            // Adding 0.75 (18:00) and, below, 0.99 checks that a late time of day still decodes to
            // the same date and weekday. QDate counts Monday to Sunday as 1 to 7; taking % 7 turns
            // Sunday into 0, which is the form dayOfWeek must match.
            decodeDate(value + 0.75, year, month, day);
            if (!encoded || value != valueOf(date) || QDate(year, month, day) != date ||
                dayOfWeek(value) != date.dayOfWeek() % 7 ||
                dayOfWeek(value + 0.99) != date.dayOfWeek() % 7) {
                return QStringLiteral("%1: encoded %2 value %3, decoded %4-%5-%6, weekday %7")
                    .arg(date.toString(Qt::ISODate))
                    .arg(encoded)
                    .arg(value, 0, 'f', 3)
                    .arg(year)
                    .arg(month)
                    .arg(day)
                    .arg(dayOfWeek(value));
            }
        }
        return QString();
    };
    // Three ranges are checked: the first years of the calendar, 1599 to 2401 with the century
    // rules for 1600, 1700, 1900, 2000, 2100 and 2400, and the last years up to 9999.
    for (const QString &fault :
         {check(QDate(1, 1, 1), QDate(3, 12, 31)), check(QDate(1599, 1, 1), QDate(2401, 12, 31)),
          check(QDate(9997, 1, 1), QDate(9999, 12, 31))})
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDateTime::encodeDateRejects_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    QTest::newRow("29 feb 2021") << 2021 << 2 << 29;
    QTest::newRow("29 feb 1900") << 1900 << 2 << 29;
    QTest::newRow("31 april") << 2021 << 4 << 31;
    QTest::newRow("31 june") << 2021 << 6 << 31;
    QTest::newRow("day 0") << 2021 << 1 << 0;
    QTest::newRow("day 32") << 2021 << 1 << 32;
    QTest::newRow("month 0") << 2021 << 0 << 1;
    QTest::newRow("month 13") << 2021 << 13 << 1;
    // Years 0, 10000 and -1 must be rejected, so only years 1 to 9999 can be encoded.
    QTest::newRow("year 0") << 0 << 1 << 1;
    QTest::newRow("year 10000") << 10000 << 1 << 1;
    QTest::newRow("negative year") << -1 << 1 << 1;
}

void TestDateTime::encodeDateRejects()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);

    SerialDate value = 0;
    QVERIFY(!tryEncodeDate(year, month, day, value));
}

void TestDateTime::dayOfRoundedValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("expected");

    // A value belongs to the day of its nearest millisecond, as its time of day does.
    const double midnight = valueOf(QDate(2021, 7, 5));
    // 0.6 ms before midnight rounds to 23:59:59.999 on 4 July. 0.4 ms before midnight rounds up to
    // midnight on 5 July.
    QTest::newRow("0.6 ms before midnight") << midnight - 0.6 * OneMs << QDate(2021, 7, 4);
    QTest::newRow("0.4 ms before midnight") << midnight - 0.4 * OneMs << QDate(2021, 7, 5);
    QTest::newRow("midnight") << midnight << QDate(2021, 7, 5);
    QTest::newRow("noon before day zero")
        << valueOf(QDate(1899, 12, 29), QTime(12, 0)) << QDate(1899, 12, 29);
    QTest::newRow("0.4 ms before day zero") << -0.4 * OneMs << QDate(1899, 12, 30);
    // A whole millisecond before day zero is already 29 December, while 0.4 ms before it still
    // rounds to 30 December.
    QTest::newRow("1 ms before day zero") << -OneMs << QDate(1899, 12, 29);
}

void TestDateTime::dayOfRoundedValue()
{
    QFETCH(double, value);
    QFETCH(QDate, expected);

    int year = 0, month = 0, day = 0;
    decodeDate(value, year, month, day);
    QCOMPARE(QDate(year, month, day), expected);
    QCOMPARE(dayOfWeek(value), expected.dayOfWeek() % 7);
}

void TestDateTime::millisecondsOf_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");

    const double noon = valueOf(QDate(2021, 7, 4), QTime(12, 0));
    // 44381 days times 86400000 ms, plus 43200000 ms for noon.
    const qint64 noonMs = QDate(1899, 12, 30).daysTo(QDate(2021, 7, 4)) * 86400000 + 43200000;
    QTest::newRow("zero") << 0.0 << qint64(0);
    QTest::newRow("one day") << 1.0 << qint64(86400000);
    QTest::newRow("noon") << noon << noonMs;
    QTest::newRow("0.4 ms later") << noon + 0.4 * OneMs << noonMs;
    QTest::newRow("0.6 ms later") << noon + 0.6 * OneMs << noonMs + 1;
    QTest::newRow("0.4 ms earlier") << noon - 0.4 * OneMs << noonMs;
    // A negative value gives a negative count: -0.25 day is -6 h, or -21600000 ms.
    QTest::newRow("before day zero") << -0.25 << qint64(-21600000);
}

void TestDateTime::millisecondsOf()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);

    QCOMPARE(dateTimeToMilliseconds(value), expected);
}

void TestDateTime::compareDateTime_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("expected");

    const double v = valueOf(QDate(2021, 7, 4), QTime(15, 30, 45));
    QTest::newRow("same value") << v << v << 0;
    // Two values count as equal when they round to the same millisecond. A 0.3 ms gap is too small
    // to matter.
    QTest::newRow("same millisecond, later") << v << v + 0.3 * OneMs << 0;
    QTest::newRow("same millisecond, earlier") << v << v - 0.3 * OneMs << 0;
    QTest::newRow("one ms earlier") << v << v + OneMs << -1;
    QTest::newRow("one ms later") << v + OneMs << v << 1;
    QTest::newRow("one day later") << v + 1 << v << 1;
    QTest::newRow("fraction computed differently")
        << 44381 + 55845 / 86400.0 << (44381.0 * 86400 + 55845) / 86400 << 0;
    // 1e-12 day is well under a microsecond, so it rounds to the same millisecond as 0.0.
    QTest::newRow("zero and a hair") << 0.0 << 1e-12 << 0;
    QTest::newRow("before day zero") << -0.25 << -0.25 - OneMs << 1;
    QTest::newRow("parsed forms") << ::parseDateTime(u"2021:07:04 15:30:45")
                                  << ::parseDateTime(u"2021-07-04T15:30:45.999Z") << 0;
}

void TestDateTime::compareDateTime()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, expected);

    QCOMPARE(::compareDateTime(a, b), expected);
    // Swapping the arguments must flip the sign of the result.
    QCOMPARE(::compareDateTime(b, a), -expected);
}

void TestDateTime::shiftMinutes_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("minutes");

    const QDateTime summer(QDate(2021, 7, 4), QTime(15, 30, 45), Qt::UTC);
    // 527040 minutes is 366 days, so 4 July 2021 moves to 5 July 2022. 345 and 840 minutes are 5 h
    // 45 min and 14 h.
    for (int minutes : {0, 1, 59, 60, 61, 90, 345, 840, 1440, 527040, -1, -59, -60, -61, -90, -210,
                        -720, -1440, -527040})
        QTest::addRow("%d", minutes) << summer << minutes;
    QTest::newRow("into the next year")
        << QDateTime(QDate(2021, 12, 31), QTime(23, 30), Qt::UTC) << 60;
    QTest::newRow("into the previous year")
        << QDateTime(QDate(2022, 1, 1), QTime(0, 15), Qt::UTC) << -45;
    // 01:00 on day zero minus 150 minutes is 22:30 on 29 December, which is the value -0.0625.
    QTest::newRow("across day zero")
        << QDateTime(QDate(1899, 12, 30), QTime(1, 0), Qt::UTC) << -150;
}

void TestDateTime::shiftMinutes()
{
    QFETCH(QDateTime, start);
    QFETCH(int, minutes);

    // The QDateTime values are in UTC, so QDateTime applies no daylight-time shift to the expected
    // end.
    const QDateTime end = start.addSecs(minutes * 60);
    const SerialDate shifted = ::shiftMinutes(valueOf(start.date(), start.time()), minutes);
    QCOMPARE(ms(shifted), ms(valueOf(end.date(), end.time())));
    int year = 0, month = 0, day = 0;
    // Also decodes the shifted value, so a date change across midnight is checked as well as the
    // milliseconds.
    decodeDate(shifted, year, month, day);
    QCOMPARE(QDate(year, month, day), end.date());
}

void TestDateTime::displayText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // The C locale: "d MMM yyyy" and "HH:mm:ss t"; the zone name must not show.
    QTest::newRow("afternoon") << valueOf(QDate(2021, 7, 4), QTime(15, 30, 45))
                               << "4 Jul 2021 15:30:45";
    QTest::newRow("morning") << valueOf(QDate(2000, 1, 1), QTime(9, 5, 7)) << "1 Jan 2000 09:05:07";
    QTest::newRow("day zero") << 0.0 << "30 Dec 1899 00:00:00";
    QTest::newRow("milliseconds dropped")
        << valueOf(QDate(2021, 7, 4), QTime(15, 30, 45, 999)) << "4 Jul 2021 15:30:45";
    // The value is first rounded to the millisecond and then cut to the second: 0.4 ms before
    // midnight shows as the next day.
    QTest::newRow("rounds into the next day")
        << valueOf(QDate(2021, 7, 5)) - 0.4 * OneMs << "5 Jul 2021 00:00:00";
    // A full millisecond before midnight is 23:59:59.999, and the milliseconds are dropped rather
    // than rounded.
    QTest::newRow("last millisecond of the day")
        << valueOf(QDate(2021, 7, 5)) - OneMs << "4 Jul 2021 23:59:59";
}

void TestDateTime::displayText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    // Depends on the system locale, so any other locale skips the test instead of failing it.
    if (QLocale::system().name() != QLatin1String("C"))
        QSKIP("needs the C locale (LANG=C.UTF-8), as the test runner sets it");
    QCOMPARE(dateTimeToDisplayText(value), expected);
}

// The EXIF and the ISO forms, by the same rules of rounding as the display.
void TestDateTime::dateTimeText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("exif");
    QTest::addColumn<QString>("iso");

    QTest::newRow("afternoon") << valueOf(QDate(2021, 7, 4), QTime(15, 30, 45))
                               << "2021:07:04 15:30:45"
                               << "2021-07-04T15:30:45";
    // The year is zero-padded to four digits.
    QTest::newRow("early year") << valueOf(QDate(987, 1, 2), QTime(3, 4, 5))
                                << "0987:01:02 03:04:05"
                                << "0987-01-02T03:04:05";
    QTest::newRow("milliseconds dropped")
        << valueOf(QDate(2021, 7, 4), QTime(15, 30, 45, 999)) << "2021:07:04 15:30:45"
        << "2021-07-04T15:30:45";
    QTest::newRow("rounds into the next day")
        << valueOf(QDate(2021, 7, 5)) - 0.4 * OneMs << "2021:07:05 00:00:00"
        << "2021-07-05T00:00:00";
}

void TestDateTime::dateTimeText()
{
    QFETCH(double, value);
    QFETCH(QString, exif);
    QFETCH(QString, iso);
    QCOMPARE(::dateTimeText(value), exif);
    // The second and third arguments set the date separator and the date-time separator. With '-'
    // and 'T' the output is the ISO form; without them it is the EXIF form.
    QCOMPARE(::dateTimeText(value, u'-', u'T'), iso);
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_serialdate.moc"
