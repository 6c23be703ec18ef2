#include "time/localzone.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

SerialDate valueOf(const QDateTime &moment)
{
    return Epoch.msecsTo(moment) / 86400000.0;
}

qint64 milliseconds(SerialDate value)
{
    return std::llround(value * 86400000.0);
}

QDateTime utcAt(const char *isoText)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(isoText), Qt::ISODate);
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// UTC moments from `from` to `to`: each year's first second, its middle and its local New
// Year, and each change of offset with the minute and second around it.
std::vector<QDateTime> probeMoments(const QTimeZone &zone, int from, int to)
{
    std::vector<QDateTime> moments;
    for (int year = from; year <= to; ++year) {
        const QDateTime newYear(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime localNewYear = newYear.addSecs(-zone.offsetFromUtc(newYear));
        for (const QDateTime &t : {newYear, localNewYear}) {
            for (int seconds : {-1, 0, 1})
                moments.push_back(t.addSecs(seconds));
        }
        moments.push_back(QDateTime(QDate(year, 7, 1), QTime(12, 0), Qt::UTC));
    }
    const QDateTime begin(QDate(from, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(to + 1, 1, 1), QTime(0, 0), Qt::UTC);
    for (const QTimeZone::OffsetData &change : zone.transitions(begin, end)) {
        for (qint64 ms : {-60000, -1000, -1, 0, 1, 1000, 60000})
            moments.push_back(change.atUtc.addMSecs(ms));
    }
    return moments;
}

// Where the conversion first differs from the zone's own offset; empty when it never does.
QString firstDisagreement(LocalZone &local, const QTimeZone &zone,
                          const std::vector<QDateTime> &moments)
{
    for (const QDateTime &utc : moments) {
        const SerialDate value = valueOf(utc);
        const qint64 offset = milliseconds(local.toLocal(value)) - milliseconds(value);
        const qint64 expected = qint64(zone.offsetFromUtc(utc)) * 1000;
        if (offset != expected) {
            return QStringLiteral("%1 at %2: %3 s, the zone has %4 s")
                .arg(QString::fromLatin1(zone.id()), utc.toString(Qt::ISODateWithMs))
                .arg(offset / 1000.0)
                .arg(expected / 1000);
        }
    }
    return QString();
}

}  // namespace

class TestLocalZone : public QObject {
    Q_OBJECT

private slots:
    void agreesWithZone_data();
    void agreesWithZone();
    void eachYearsOwnRule_data();
    void eachYearsOwnRule();
    void agreesAround2038_data();
    void agreesAround2038();
};

void TestLocalZone::agreesWithZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("changes");  // how many changes of offset 2000 to 2026 at least

    // Dates that no weekday rule gives, and years with more than two changes.
    QTest::newRow("jerusalem") << QByteArray("Asia/Jerusalem") << 54;
    QTest::newRow("cairo") << QByteArray("Africa/Cairo") << 36;
    QTest::newRow("santiago") << QByteArray("America/Santiago") << 52;
    QTest::newRow("nuuk") << QByteArray("America/Nuuk") << 53;
    QTest::newRow("gaza") << QByteArray("Asia/Gaza") << 54;
    QTest::newRow("casablanca") << QByteArray("Africa/Casablanca") << 52;
    // Rules that changed over the years, standard offsets too.
    QTest::newRow("new york") << QByteArray("America/New_York") << 54;
    QTest::newRow("istanbul") << QByteArray("Europe/Istanbul") << 34;
    QTest::newRow("moscow") << QByteArray("Europe/Moscow") << 24;
    QTest::newRow("apia, a day skipped") << QByteArray("Pacific/Apia") << 23;
    QTest::newRow("dhaka, a change at the year's end") << QByteArray("Asia/Dhaka") << 2;
    QTest::newRow("sao tome, changes on new year's day") << QByteArray("Africa/Sao_Tome") << 2;
    // Daylight time across the turn of the year, half an hour of it, and none at all.
    QTest::newRow("sydney") << QByteArray("Australia/Sydney") << 54;
    QTest::newRow("lord howe") << QByteArray("Australia/Lord_Howe") << 54;
    QTest::newRow("tokyo") << QByteArray("Asia/Tokyo") << 0;
}

void TestLocalZone::agreesWithZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, changes);

    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    const QDateTime begin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    QVERIFY(timeZone.transitions(begin, end).size() >= changes);

    std::vector<QDateTime> moments = probeMoments(timeZone, 2000, 2026);
    std::sort(moments.begin(), moments.end());
    // One object through the years in order, as a track goes, and back again, so that a year
    // is read afresh and taken from the cache alike.
    LocalZone local(timeZone);
    QString fault = firstDisagreement(local, timeZone, moments);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    std::reverse(moments.begin(), moments.end());
    fault = firstDisagreement(local, timeZone, moments);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    LocalZone backwards(timeZone);
    fault = firstDisagreement(backwards, timeZone, moments);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestLocalZone::eachYearsOwnRule_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QDateTime>("expected");  // the wall clock, written out

    const auto row = [](const char *name, const char *zone, const char *utc, const char *expected) {
        QTest::newRow(name) << QByteArray(zone) << utcAt(utc) << utcAt(expected);
    };
    // Before 2007 daylight time began in April and ended in October.
    row("new york, march 2005", "America/New_York", "2005-03-20T12:00:00", "2005-03-20T07:00:00");
    row("new york, november 2005", "America/New_York", "2005-11-03T12:00:00",
        "2005-11-03T07:00:00");
    row("new york, march 2021", "America/New_York", "2021-03-20T12:00:00", "2021-03-20T08:00:00");
    // The Friday before the last Sunday of March: 28 March in 2025, 27 March in 2026.
    row("jerusalem, a day before 2025's change", "Asia/Jerusalem", "2025-03-27T12:00:00",
        "2025-03-27T14:00:00");
    row("jerusalem, 2025's change", "Asia/Jerusalem", "2025-03-28T00:00:00", "2025-03-28T03:00:00");
    row("jerusalem, 2026's change", "Asia/Jerusalem", "2026-03-27T00:00:00", "2026-03-27T03:00:00");
    // Summer time paused for Ramadan: four changes in a year.
    row("casablanca, before ramadan 2012", "Africa/Casablanca", "2012-07-15T12:00:00",
        "2012-07-15T13:00:00");
    row("casablanca, ramadan 2012", "Africa/Casablanca", "2012-08-01T12:00:00",
        "2012-08-01T12:00:00");
    row("casablanca, after ramadan 2012", "Africa/Casablanca", "2012-09-15T12:00:00",
        "2012-09-15T13:00:00");
    row("cairo, ramadan 2014", "Africa/Cairo", "2014-07-10T12:00:00", "2014-07-10T14:00:00");
    row("cairo, after ramadan 2014", "Africa/Cairo", "2014-08-10T12:00:00", "2014-08-10T15:00:00");
    // Standard offsets that changed: Moscow +3 with summer time, +4 all year, +3 all year.
    row("moscow, winter 2010", "Europe/Moscow", "2010-01-15T12:00:00", "2010-01-15T15:00:00");
    row("moscow, winter 2012", "Europe/Moscow", "2012-01-15T12:00:00", "2012-01-15T16:00:00");
    row("moscow, winter 2015", "Europe/Moscow", "2015-01-15T12:00:00", "2015-01-15T15:00:00");
    row("istanbul, winter 2015", "Europe/Istanbul", "2015-01-15T12:00:00", "2015-01-15T14:00:00");
    row("istanbul, winter 2017", "Europe/Istanbul", "2017-01-15T12:00:00", "2017-01-15T15:00:00");
    // Across the date line at the end of 2011: 30 December never happened.
    row("apia, before the skipped day", "Pacific/Apia", "2011-12-29T12:00:00",
        "2011-12-29T02:00:00");
    row("apia, after the skipped day", "Pacific/Apia", "2011-12-30T12:00:00",
        "2011-12-31T02:00:00");
    // Daylight time that ended one hour before the year did.
    row("dhaka, last daylight hour of 2009", "Asia/Dhaka", "2009-12-31T16:30:00",
        "2009-12-31T23:30:00");
    row("dhaka, after it", "Asia/Dhaka", "2009-12-31T17:30:00", "2009-12-31T23:30:00");
    // Standard offsets that changed in the first hour of 2018 and of 2019.
    row("sao tome, 2018 before the change", "Africa/Sao_Tome", "2018-01-01T00:30:00",
        "2018-01-01T00:30:00");
    row("sao tome, 2018 after the change", "Africa/Sao_Tome", "2018-01-01T01:30:00",
        "2018-01-01T02:30:00");
    row("sao tome, 2019 before the change", "Africa/Sao_Tome", "2019-01-01T00:30:00",
        "2019-01-01T01:30:00");
    row("sao tome, 2019 after the change", "Africa/Sao_Tome", "2019-01-01T01:30:00",
        "2019-01-01T01:30:00");
    // The local year begins before the UTC year.
    row("sydney, local new year", "Australia/Sydney", "2005-12-31T13:30:00", "2006-01-01T00:30:00");
    // An offset in seconds: Liberia until 1972.
    row("monrovia 1970", "Africa/Monrovia", "1970-06-01T12:00:00", "1970-06-01T11:15:30");
    row("monrovia 1972", "Africa/Monrovia", "1972-06-01T12:00:00", "1972-06-01T12:00:00");
    // Zones whose file lists a change at 2038-01-19: the rule still holds for the rest of 2038.
    row("santiago, winter 2038", "America/Santiago", "2038-06-15T12:00:00", "2038-06-15T08:00:00");
    row("azores, summer 2038", "Atlantic/Azores", "2038-07-01T12:00:00", "2038-07-01T12:00:00");
    row("lord howe, winter 2038", "Australia/Lord_Howe", "2038-06-15T12:00:00",
        "2038-06-15T22:30:00");
    row("chatham, winter 2038", "Pacific/Chatham", "2038-06-15T12:00:00", "2038-06-16T00:45:00");
    // A fixed offset, as a zone without rules.
    row("utc-05:00", "UTC-05:00", "2005-07-01T12:00:00", "2005-07-01T07:00:00");
}

void TestLocalZone::eachYearsOwnRule()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, utc);
    QFETCH(QDateTime, expected);

    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    // Years read before must not decide the one asked for.
    LocalZone local(timeZone);
    for (int year : {utc.date().year() - 1, 2026, utc.date().year() + 1})
        local.toLocal(valueOf(QDateTime(QDate(year, 6, 1), QTime(0, 0), Qt::UTC)));
    QCOMPARE(milliseconds(local.toLocal(valueOf(utc))), milliseconds(valueOf(expected)));
}

void TestLocalZone::agreesAround2038_data()
{
    QTest::addColumn<QByteArray>("zone");
    for (const char *zone : {"America/Santiago", "Australia/Lord_Howe", "Atlantic/Azores",
                             "America/Nuuk", "Pacific/Chatham", "Europe/Berlin"})
        QTest::newRow(zone) << QByteArray(zone);
}

void TestLocalZone::agreesAround2038()
{
    QFETCH(QByteArray, zone);
    const QTimeZone timeZone(zone);
    QVERIFY(timeZone.isValid());
    std::vector<QDateTime> moments = probeMoments(timeZone, 2036, 2040);
    // Every six hours of 2038, and the seconds around each change of its offset, found here
    // from the zone's offset alone.
    const QDateTime begin(QDate(2038, 1, 1), QTime(0, 0), Qt::UTC);
    for (QDateTime t = begin; t.date().year() == 2038; t = t.addSecs(6 * 3600)) {
        moments.push_back(t);
        const QDateTime next = t.addSecs(6 * 3600);
        if (timeZone.offsetFromUtc(t) == timeZone.offsetFromUtc(next))
            continue;
        QDateTime change = t;
        while (timeZone.offsetFromUtc(change) == timeZone.offsetFromUtc(t))
            change = change.addSecs(1);
        for (int seconds : {-1, 0, 1})
            moments.push_back(change.addSecs(seconds));
    }
    std::sort(moments.begin(), moments.end());
    LocalZone local(timeZone);
    const QString fault = firstDisagreement(local, timeZone, moments);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(TestLocalZone)
#include "tst_localzone.moc"
