/*
 * Tests the daylight-time rule arithmetic against hand-computed instants and against QTimeZone. A
 * ZoneRule pairs bias values, in minutes west of UTC, with a daylight date and a standard date.
 * Each date is a ZoneTransition, given either as the nth weekday of a month or as a fixed date.
 * transitionInYear resolves a transition to a wall-clock serial date for a year, isDaylightTime
 * decides which part of the year a UTC instant falls in, and utcToLocalTime applies the matching
 * offset. ZoneOracle supplies the serial conversion, millisecond rounding and a scan that reports
 * the first instant where a rule and a QTimeZone disagree, while zoneOffsetMinutes, which reads
 * the offset out of a zone-list text, is checked at the end.
 */
#include "time/zonerule.h"

#include "zonerules.h"

#include "zoneoracle.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using ZoneOracle::milliseconds;
using ZoneOracle::valueOfUtc;

// Both types become QTest data columns, which requires registering them as metatypes.
Q_DECLARE_METATYPE(ZoneTransition)
Q_DECLARE_METATYPE(ZoneRule)

namespace {

using namespace testrules;

// The same offsets with the standard hour carried by standardBias.
ZoneRule europeSplitBias()
{
    // Bias -90 with daylight -30 and standard 30 adds up to -120 in summer and -60 in winter, that
    // is UTC+2 and UTC+1, so its rows expect the same clocks as europe().
    return rule(-90, -30, weekday(3, 5, Sunday, 2), weekday(10, 5, Sunday, 3), 30);
}

ZoneRule usEastern()
{
    // Bias 300 with a -60 daylight bias gives UTC-5 in winter and UTC-4 from the second Sunday of
    // March to the first Sunday of November, both changes at 02:00.
    return rule(300, -60, weekday(3, 2, Sunday, 2), weekday(11, 1, Sunday, 2));
}

ZoneRule sydney2021Dates()
{
    // Fixed 2021 dates for a southern zone at bias -600 (UTC+10): daylight starts on 3 October at
    // 02:00, and standard time returns on 4 April at 03:00, earlier in the same year.
    return rule(-600, -60, date(2021, 10, 3, 2), date(2021, 4, 4, 3));
}

// Tehran's fixed dates: 22 March 00:00 to 22 September 00:00, UTC+03:30.
ZoneRule tehran2021()
{
    // The -60 daylight bias makes the summer clock UTC+4:30.
    return rule(-210, -60, date(2021, 3, 22, 0), date(2021, 9, 22, 0));
}

// Tagged UTC so the date and time come back as given; used both for instants and for wall clocks.
QDateTime utc(int year, int month, int day, int hour, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

// Rows for the instants around a change into daylight time at `start` and out of it at `end`.
void addChangeRows(const char *name, const ZoneRule &rule, const QDateTime &start,
                   const QDateTime &end)
{
    // A start counts as daylight from its own instant onward and an end counts as standard from
    // its own instant, and the 1 ms and 1 s rows pin both edges; southern rules, whose end comes
    // before the start in the year, keep the same expectations.
    const QByteArray prefix(name);
    QTest::newRow(prefix + ", 1 ms before start") << rule << start.addMSecs(-1) << false;
    QTest::newRow(prefix + ", 1 s before start") << rule << start.addSecs(-1) << false;
    QTest::newRow(prefix + ", at start") << rule << start << true;
    QTest::newRow(prefix + ", 1 ms before end") << rule << end.addMSecs(-1) << true;
    QTest::newRow(prefix + ", 1 s before end") << rule << end.addSecs(-1) << true;
    QTest::newRow(prefix + ", at end") << rule << end << false;
}

}  // namespace

class TestZoneRule : public QObject {
    Q_OBJECT

private slots:
    void transitionInYear_data();
    void transitionInYear();
    void isDaylightTime_data();
    void isDaylightTime();
    void utcToLocalTime_data();
    void utcToLocalTime();
    void agreesWithTimeZone_data();
    void agreesWithTimeZone();
    void zoneOffsetMinutes_data();
    void zoneOffsetMinutes();
};

void TestZoneRule::transitionInYear_data()
{
    QTest::addColumn<ZoneTransition>("transition");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDateTime>("expected");  // wall clock; invalid: no transition (0)

    // Week 5 means the last such weekday: 28 March 2021, 29 March 2020 and 31 March 2024 are the
    // last Sundays of those months.
    QTest::newRow("last sunday march 2021")
        << weekday(3, 5, Sunday, 2) << 2021 << utc(2021, 3, 28, 2);
    QTest::newRow("last sunday march 2020")
        << weekday(3, 5, Sunday, 2) << 2020 << utc(2020, 3, 29, 2);
    QTest::newRow("last sunday march 2024")
        << weekday(3, 5, Sunday, 2) << 2024 << utc(2024, 3, 31, 2);
    // 31 October 2021 is itself a Sunday, so the last one falls on the month's final day.
    QTest::newRow("last sunday is the last day")
        << weekday(10, 5, Sunday, 3) << 2021 << utc(2021, 10, 31, 3);
    QTest::newRow("second sunday march 2021")
        << weekday(3, 2, Sunday, 2) << 2021 << utc(2021, 3, 14, 2);
    QTest::newRow("first sunday november 2021")
        << weekday(11, 1, Sunday, 2) << 2021 << utc(2021, 11, 7, 2);
    // 1 August 2021 is a Sunday, so week 1 is day 1.
    QTest::newRow("first sunday is day 1")
        << weekday(8, 1, Sunday, 2) << 2021 << utc(2021, 8, 1, 2);
    // August 2021 has Sundays on the 1st, 8th, 15th, 22nd and 29th, and week 4 is the 22nd, not
    // the last.
    QTest::newRow("fourth sunday of five")
        << weekday(8, 4, Sunday, 2) << 2021 << utc(2021, 8, 22, 2);
    // Weekdays count from Sunday as 0, so 4 is Thursday, as 25 November 2021 shows.
    QTest::newRow("fourth thursday november")
        << weekday(11, 4, 4, 0) << 2021 << utc(2021, 11, 25, 0);
    QTest::newRow("last friday is the last day")
        << weekday(12, 5, 5, 23, 59) << 2021 << utc(2021, 12, 31, 23, 59);
    // February 2020 ends on Saturday the 29th, so the leap day is the last Saturday; in 2021 it is
    // the 27th.
    QTest::newRow("last saturday february leap year")
        << weekday(2, 5, 6, 1) << 2020 << utc(2020, 2, 29, 1);
    QTest::newRow("last saturday february") << weekday(2, 5, 6, 1) << 2021 << utc(2021, 2, 27, 1);
    QTest::newRow("with minutes") << weekday(10, 1, Sunday, 2, 30) << 2021
                                  << utc(2021, 10, 3, 2, 30);
    // Weeks outside 1 to 5 give day 1 of the month at 00:00, dropping the hour and minutes.
    QTest::newRow("week 0: day 1, no hour")
        << weekday(3, 0, Sunday, 2) << 2021 << utc(2021, 3, 1, 0);
    QTest::newRow("week 6: day 1, no hour")
        << weekday(3, 6, Sunday, 2, 30) << 2021 << utc(2021, 3, 1, 0);
    // Month 0 means no transition, which is returned as serial 0.
    QTest::newRow("month 0") << weekday(0, 5, Sunday, 2) << 2021 << QDateTime();
}

void TestZoneRule::transitionInYear()
{
    QFETCH(ZoneTransition, transition);
    QFETCH(int, year);
    QFETCH(QDateTime, expected);

    const SerialDate actual = ::transitionInYear(transition, year);
    // An invalid expected value stands for no transition, so the result must be exactly 0.0.
    if (!expected.isValid())
        QCOMPARE(actual, 0.0);
    else
        QCOMPARE(milliseconds(actual), milliseconds(valueOfUtc(expected)));
}

void TestZoneRule::isDaylightTime_data()
{
    QTest::addColumn<ZoneRule>("rule");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<bool>("expected");

    // The changes are compared as UTC instants: Europe's 02:00 and 03:00 wall-clock times are
    // both 01:00 UTC.
    addChangeRows("europe 2021", europe(), utc(2021, 3, 28, 1), utc(2021, 10, 31, 1));
    addChangeRows("europe 2024", europe(), utc(2024, 3, 31, 1), utc(2024, 10, 27, 1));
    addChangeRows("europe, split bias", europeSplitBias(), utc(2021, 3, 28, 1),
                  utc(2021, 10, 31, 1));
    // 01:30 UTC is after the change, yet it is numerically earlier than the 02:00 wall-clock time,
    // so comparing UTC with the unconverted wall clock would give false here.
    QTest::newRow("europe, after start, before wall clock")
        << europe() << utc(2021, 3, 28, 1, 30) << true;
    // In the same way, 02:30 UTC is past the end at 01:00 UTC although it is earlier than 03:00.
    QTest::newRow("europe, after end, before wall clock")
        << europe() << utc(2021, 10, 31, 2, 30) << false;
    QTest::newRow("europe, january") << europe() << utc(2021, 1, 15, 12) << false;
    QTest::newRow("europe, july") << europe() << utc(2021, 7, 15, 12) << true;
    QTest::newRow("europe, december") << europe() << utc(2021, 12, 31, 23, 59) << false;

    // The US changes come at 02:00 wall clock: 07:00 UTC in March under UTC-5 and 06:00 UTC in
    // November under UTC-4.
    addChangeRows("us eastern 2021", usEastern(), utc(2021, 3, 14, 7), utc(2021, 11, 7, 6));

    // Southern: daylight time ends in April and begins in October.
    addChangeRows("sydney 2021", sydney(), utc(2021, 10, 2, 16), utc(2021, 4, 3, 16));
    // The instants come from 02:00 at UTC+10 and 03:00 at UTC+11: 2 October 16:00 UTC is 3 October
    // 02:00, and 3 April 16:00 UTC is 4 April 03:00.
    addChangeRows("sydney 2022", sydney(), utc(2022, 10, 1, 16), utc(2022, 4, 2, 16));
    QTest::newRow("sydney, january") << sydney() << utc(2021, 1, 15, 12) << true;
    QTest::newRow("sydney, june") << sydney() << utc(2021, 6, 15, 12) << false;
    // In the south daylight time spans the year boundary, so both sides of New Year count as
    // daylight.
    QTest::newRow("sydney, new year's eve") << sydney() << utc(2021, 12, 31, 23, 59) << true;
    QTest::newRow("sydney, new year") << sydney() << utc(2022, 1, 1, 0) << true;

    addChangeRows("sydney, dates", sydney2021Dates(), utc(2021, 10, 2, 16), utc(2021, 4, 3, 16));
    // Tehran's 00:00 dates, read at UTC+3:30 and UTC+4:30, give 20:30 and 19:30 UTC on the evening
    // before.
    addChangeRows("tehran, dates", tehran2021(), utc(2021, 3, 21, 20, 30),
                  utc(2021, 9, 21, 19, 30));

    // Without daylight dates every instant is standard time.
    QTest::newRow("no daylight, july") << noDaylight(300) << utc(2021, 7, 15, 12) << false;
    QTest::newRow("no daylight, january") << noDaylight(-60) << utc(2021, 1, 15, 12) << false;
    // Only the daylight month is cleared, and the standard date that is still set must not make
    // any part of the year daylight.
    ZoneRule standardOnly = europe();
    standardOnly.daylightDate.month = 0;
    QTest::newRow("daylight month 0, standard date set")
        << standardOnly << utc(2021, 7, 15, 12) << false;
}

void TestZoneRule::isDaylightTime()
{
    QFETCH(ZoneRule, rule);
    QFETCH(QDateTime, utc);
    QFETCH(bool, expected);

    QCOMPARE(::isDaylightTime(valueOfUtc(utc), rule), expected);
}

void TestZoneRule::utcToLocalTime_data()
{
    QTest::addColumn<ZoneRule>("rule");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QDateTime>("expected");  // wall clock

    QTest::newRow("europe, summer") << europe() << utc(2021, 7, 4, 10) << utc(2021, 7, 4, 12);
    QTest::newRow("europe, winter") << europe() << utc(2021, 1, 15, 10) << utc(2021, 1, 15, 11);
    // The last standard second reads 01:59:59, and the next second jumps to 03:00.
    QTest::newRow("europe, last standard second")
        << europe() << utc(2021, 3, 28, 0, 59, 59) << utc(2021, 3, 28, 1, 59, 59);
    QTest::newRow("europe, first daylight second")
        << europe() << utc(2021, 3, 28, 1) << utc(2021, 3, 28, 3);
    // At the autumn change the clock falls from 02:59:59 back to 02:00, so the hour from 02:00 to
    // 02:59 occurs twice.
    QTest::newRow("europe, last daylight second")
        << europe() << utc(2021, 10, 31, 0, 59, 59) << utc(2021, 10, 31, 2, 59, 59);
    QTest::newRow("europe, first standard second again")
        << europe() << utc(2021, 10, 31, 1) << utc(2021, 10, 31, 2);
    QTest::newRow("europe split bias, summer")
        << europeSplitBias() << utc(2021, 7, 4, 10) << utc(2021, 7, 4, 12);
    QTest::newRow("europe split bias, winter")
        << europeSplitBias() << utc(2021, 1, 15, 10) << utc(2021, 1, 15, 11);
    // Sydney is UTC+11 in January and UTC+10 in June.
    QTest::newRow("sydney, january") << sydney() << utc(2021, 1, 15, 10) << utc(2021, 1, 15, 21);
    QTest::newRow("sydney, june") << sydney() << utc(2021, 6, 15, 10) << utc(2021, 6, 15, 20);
    // 20:00 UTC on New Year's Eve plus 11 hours lands on 07:00 in the new year.
    QTest::newRow("sydney, into the next day")
        << sydney() << utc(2021, 12, 31, 20) << utc(2022, 1, 1, 7);
    QTest::newRow("tehran, summer")
        << tehran2021() << utc(2021, 7, 1, 12) << utc(2021, 7, 1, 16, 30);
    // A positive bias lies west of UTC: 300 minutes takes 10:00 back to 05:00.
    QTest::newRow("bias 300") << noDaylight(300) << utc(2021, 7, 4, 10) << utc(2021, 7, 4, 5);
    QTest::newRow("bias 300, into the previous year")
        << noDaylight(300) << utc(2021, 1, 1, 3) << utc(2020, 12, 31, 22);
    // -345 is UTC+5:45, so 10:00 becomes 15:45.
    QTest::newRow("bias -345") << noDaylight(-345) << utc(2021, 7, 4, 10)
                               << utc(2021, 7, 4, 15, 45);
    QTest::newRow("bias 210") << noDaylight(210) << utc(2021, 7, 4, 10) << utc(2021, 7, 4, 6, 30);
    // Milliseconds pass through unchanged.
    QTest::newRow("bias 0") << noDaylight(0) << utc(2021, 7, 4, 10, 0, 0, 123)
                            << utc(2021, 7, 4, 10, 0, 0, 123);
}

void TestZoneRule::utcToLocalTime()
{
    QFETCH(ZoneRule, rule);
    QFETCH(QDateTime, utc);
    QFETCH(QDateTime, expected);

    QCOMPARE(milliseconds(::utcToLocalTime(valueOfUtc(utc), rule)),
             milliseconds(valueOfUtc(expected)));
}

void TestZoneRule::agreesWithTimeZone_data()
{
    QTest::addColumn<ZoneRule>("rule");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");

    QTest::newRow("europe") << europe() << QByteArray("Europe/Berlin") << 2019 << 2026;
    QTest::newRow("europe, split bias")
        << europeSplitBias() << QByteArray("Europe/Paris") << 2019 << 2026;
    QTest::newRow("us eastern") << usEastern() << QByteArray("America/New_York") << 2019 << 2026;
    QTest::newRow("sydney") << sydney() << QByteArray("Australia/Sydney") << 2019 << 2026;
    // Date-based rules hold only for their own year, so they are compared for 2021 alone.
    QTest::newRow("sydney, dates")
        << sydney2021Dates() << QByteArray("Australia/Sydney") << 2021 << 2021;
    QTest::newRow("tehran, dates") << tehran2021() << QByteArray("Asia/Tehran") << 2021 << 2021;
    QTest::newRow("tokyo") << noDaylight(-540) << QByteArray("Asia/Tokyo") << 2019 << 2026;
}

void TestZoneRule::agreesWithTimeZone()
{
    QFETCH(ZoneRule, rule);
    QFETCH(QByteArray, zone);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);

    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    // Scans from 1 January of the first year up to 1 January after the last, and gives an empty
    // text when rule and QTimeZone agree throughout, otherwise a description that QVERIFY2 prints.
    const QString fault = ZoneOracle::firstDisagreement(rule, timeZone, utc(firstYear, 1, 1, 0),
                                                        utc(lastYear + 1, 1, 1, 0));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestZoneRule::zoneOffsetMinutes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    // The offset is read from fixed positions after the opening five characters: two hour digits,
    // a separator, then two minute digits.
    QTest::newRow("+01:00") << "(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna" << 60;
    QTest::newRow("-03:30") << "(UTC-03:30) Newfoundland" << -210;
    QTest::newRow("+05:45") << "(UTC+05:45) Kathmandu" << 345;
    QTest::newRow("-12:00") << "(UTC-12:00) International Date Line West" << -720;
    QTest::newRow("+14:00") << "(UTC+14:00) Kiritimati Island" << 840;
    // The sign applies to the total, so -00:30 gives -30.
    QTest::newRow("-00:30") << "(UTC-00:30) Somewhere" << -30;
    // Without a sign at that position the result is 0.
    QTest::newRow("no sign") << "(UTC) Coordinated Universal Time" << 0;
    QTest::newRow("exactly 11 characters") << "(UTC+01:00)" << 60;
    // Text shorter than 11 characters gives 0.
    QTest::newRow("10 characters") << "(UTC+01:00" << 0;
    QTest::newRow("5 characters") << "(UTC+" << 0;
    QTest::newRow("4 characters") << "(UTC" << 0;
    QTest::newRow("empty") << "" << 0;
    // The prefix letters and the separator are not checked, only their positions.
    QTest::newRow("other prefix") << "(GMT+01:00) Amsterdam" << 60;
    QTest::newRow("other separator") << "(UTC+01.30) Somewhere" << 90;
    // A blank before a digit still reads as that digit's value, so " 1" hours and " 5" minutes
    // count as 1 and 5.
    QTest::newRow("blank before hour digit") << "(UTC+ 1:00) Somewhere" << 60;
    QTest::newRow("blank before minute digit") << "(UTC-01: 5) Somewhere" << -65;
    // An unreadable field counts as 0 while the other field is kept: +1x:30 gives 30, and -02:3x
    // gives -120.
    QTest::newRow("unreadable hours") << "(UTC+1x:30) Somewhere" << 30;
    QTest::newRow("unreadable minutes") << "(UTC-02:3x) Somewhere" << -120;
    // Without the opening parenthesis the sign sits one place early, so the result is 0.
    QTest::newRow("sign elsewhere") << "UTC+01:00 Amsterdam" << 0;
}

void TestZoneRule::zoneOffsetMinutes()
{
    QFETCH(QString, text);
    QFETCH(int, expected);

    QCOMPARE(::zoneOffsetMinutes(text), expected);
}

QTEST_GUILESS_MAIN(TestZoneRule)
#include "tst_zonerule.moc"
