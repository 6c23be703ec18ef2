#include "time/systemzone.h"

#include "zoneoracle.h"
#include "zonerules.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

Q_DECLARE_METATYPE(ZoneTransition)

namespace {

using namespace testrules;

// Transitions on a Sunday, the only weekday these zones change on.
ZoneTransition sundayRule(int month, int week, int hour, int minute = 0)
{
    return weekday(month, week, Sunday, hour, minute);
}

QString describe(const ZoneTransition &t)
{
    return QStringLiteral("year %1 month %2 day %3 weekday %4 %5:%6")
        .arg(t.year)
        .arg(t.month)
        .arg(t.day)
        .arg(t.dayOfWeek)
        .arg(t.hour)
        .arg(t.minute, 2, 10, QLatin1Char('0'));
}

// The fields the rule's readers use; the weekday only matters in the relative form.
bool sameTransition(const ZoneTransition &a, const ZoneTransition &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && (a.year != 0 || a.dayOfWeek == b.dayOfWeek);
}

QDateTime yearStart(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
}

}  // namespace

class TestSystemZone : public QObject {
    Q_OBJECT

private slots:
    void zoneRuleFor_data();
    void zoneRuleFor();
    void ruleAgreesWithZone_data();
    void ruleAgreesWithZone();
    void partialDaylightYear_data();
    void partialDaylightYear();
};

void TestSystemZone::zoneRuleFor_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("bias");
    QTest::addColumn<int>("daylightBias");
    QTest::addColumn<ZoneTransition>("daylightDate");  // month 0: no daylight time
    QTest::addColumn<ZoneTransition>("standardDate");

    QTest::newRow("berlin 2021") << QByteArray("Europe/Berlin") << 2021 << -60 << -60
                                 << sundayRule(3, 5, 2) << sundayRule(10, 5, 3);
    QTest::newRow("berlin 2024") << QByteArray("Europe/Berlin") << 2024 << -60 << -60
                                 << sundayRule(3, 5, 2) << sundayRule(10, 5, 3);
    QTest::newRow("london") << QByteArray("Europe/London") << 2021 << 0 << -60
                            << sundayRule(3, 5, 1) << sundayRule(10, 5, 2);
    QTest::newRow("new york") << QByteArray("America/New_York") << 2021 << 300 << -60
                              << sundayRule(3, 2, 2) << sundayRule(11, 1, 2);
    QTest::newRow("st johns") << QByteArray("America/St_Johns") << 2021 << 210 << -60
                              << sundayRule(3, 2, 2) << sundayRule(11, 1, 2);
    QTest::newRow("sydney") << QByteArray("Australia/Sydney") << 2021 << -600 << -60
                            << sundayRule(10, 1, 2) << sundayRule(4, 1, 3);
    // Half an hour of daylight time, and the change back at 02:00 daylight time.
    QTest::newRow("lord howe") << QByteArray("Australia/Lord_Howe") << 2021 << -630 << -30
                               << sundayRule(10, 1, 2) << sundayRule(4, 1, 2);
    QTest::newRow("tokyo") << QByteArray("Asia/Tokyo") << 2021 << -540 << 0 << ZoneTransition()
                           << ZoneTransition();
    QTest::newRow("utc") << QByteArray("UTC") << 2021 << 0 << 0 << ZoneTransition()
                         << ZoneTransition();
    QTest::newRow("kathmandu") << QByteArray("Asia/Kathmandu") << 2021 << -345 << 0
                               << ZoneTransition() << ZoneTransition();
    QTest::newRow("phoenix") << QByteArray("America/Phoenix") << 2021 << 420 << 0
                             << ZoneTransition() << ZoneTransition();
    // Fixed calendar dates, 22 March to 22 September, so no weekday rule fits.
    QTest::newRow("tehran 2021") << QByteArray("Asia/Tehran") << 2021 << -210 << -60
                                 << date(2021, 3, 22, 0) << date(2021, 9, 22, 0);
    QTest::newRow("tehran 2015") << QByteArray("Asia/Tehran") << 2015 << -210 << -60
                                 << date(2015, 3, 22, 0) << date(2015, 9, 22, 0);
    QTest::newRow("tehran 2023") << QByteArray("Asia/Tehran") << 2023 << -210 << 0
                                 << ZoneTransition() << ZoneTransition();
}

void TestSystemZone::zoneRuleFor()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, year);
    QFETCH(int, bias);
    QFETCH(int, daylightBias);
    QFETCH(ZoneTransition, daylightDate);
    QFETCH(ZoneTransition, standardDate);

    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    const ZoneRule rule = ::zoneRuleFor(timeZone, year);
    QCOMPARE(rule.bias, bias);
    QCOMPARE(rule.standardBias, 0);
    QCOMPARE(rule.daylightDate.month, daylightDate.month);
    if (daylightDate.month == 0)
        return;
    QCOMPARE(rule.daylightBias, daylightBias);
    QVERIFY2(sameTransition(rule.daylightDate, daylightDate),
             qPrintable(describe(rule.daylightDate)));
    QVERIFY2(sameTransition(rule.standardDate, standardDate),
             qPrintable(describe(rule.standardDate)));
}

void TestSystemZone::ruleAgreesWithZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("years");  // how many years from `year` on the rule must hold

    QTest::newRow("berlin") << QByteArray("Europe/Berlin") << 2021 << 4;
    QTest::newRow("london") << QByteArray("Europe/London") << 2021 << 4;
    QTest::newRow("new york") << QByteArray("America/New_York") << 2021 << 4;
    QTest::newRow("st johns") << QByteArray("America/St_Johns") << 2021 << 4;
    QTest::newRow("sydney") << QByteArray("Australia/Sydney") << 2021 << 4;
    QTest::newRow("lord howe") << QByteArray("Australia/Lord_Howe") << 2021 << 4;
    QTest::newRow("auckland") << QByteArray("Pacific/Auckland") << 2021 << 4;
    QTest::newRow("tokyo") << QByteArray("Asia/Tokyo") << 2021 << 4;
    QTest::newRow("utc") << QByteArray("UTC") << 2021 << 4;
    // Daylight time below standard time: Irish winter time, Moroccan Ramadan time.
    QTest::newRow("dublin") << QByteArray("Europe/Dublin") << 2021 << 4;
    QTest::newRow("casablanca") << QByteArray("Africa/Casablanca") << 2021 << 1;
    // Changes at midnight, on "first Sunday on or after" days.
    QTest::newRow("santiago") << QByteArray("America/Santiago") << 2024 << 1;
    QTest::newRow("tehran 2021") << QByteArray("Asia/Tehran") << 2021 << 1;
    QTest::newRow("tehran 2015") << QByteArray("Asia/Tehran") << 2015 << 1;
    // Daylight time kept through the whole year: no change, yet not standard time.
    QTest::newRow("santiago 2015") << QByteArray("America/Santiago") << 2015 << 1;
    QTest::newRow("havana 2005") << QByteArray("America/Havana") << 2005 << 1;
}

void TestSystemZone::ruleAgreesWithZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, year);
    QFETCH(int, years);

    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    const ZoneRule rule = ::zoneRuleFor(timeZone, year);
    const QString fault =
        ZoneOracle::firstDisagreement(rule, timeZone, yearStart(year), yearStart(year + years));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestSystemZone::partialDaylightYear_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("year");

    // Daylight time that ended for good early in the year.
    QTest::newRow("sao paulo 2019, ends in february") << QByteArray("America/Sao_Paulo") << 2019;
    QTest::newRow("fiji 2021, ends in january") << QByteArray("Pacific/Fiji") << 2021;
    QTest::newRow("tonga 2017, ends in january") << QByteArray("Pacific/Tongatapu") << 2017;
    // Daylight time that began late in the year and lasted into the next.
    QTest::newRow("perth 2006, begins in december") << QByteArray("Australia/Perth") << 2006;
    QTest::newRow("buenos aires 2007, begins on 30 december")
        << QByteArray("America/Argentina/Buenos_Aires") << 2007;
    // Daylight time that ends at midnight of New Year's Eve, a change dated in the next year.
    QTest::newRow("dhaka 2009, ends at the year's end") << QByteArray("Asia/Dhaka") << 2009;
}

void TestSystemZone::partialDaylightYear()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, year);

    // The first and last day are left out: a rule counted from the UTC year cannot see the
    // neighbouring year's daylight time in the hours where the two years overlap.
    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    const ZoneRule rule = ::zoneRuleFor(timeZone, year);
    const QString fault = ZoneOracle::firstDisagreement(rule, timeZone, yearStart(year).addDays(1),
                                                        yearStart(year + 1).addDays(-1));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(TestSystemZone)
#include "tst_systemzone.moc"
