#include "time/zonerule.h"

namespace {

SerialDate encodeDateOrZero(int year, int month, int day)
{
    SerialDate date = 0;
    tryEncodeDate(year, month, day, date);
    return date;
}

SerialDate withHourMinute(SerialDate date, const ZoneTransition &t)
{
    return date + t.hour / HoursPerDay + t.minute / MinutesPerDay;
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Two characters as a decimal number, a leading blank allowed; 0 when they are not one.
int digitPair(QStringView text, qsizetype at)
{
    const QChar a = text[at], b = text[at + 1];
    if (!isAsciiDigit(b) || !(isAsciiDigit(a) || a == QLatin1Char(' ')))
        return 0;
    return (a == QLatin1Char(' ') ? 0 : (a.unicode() - '0') * 10) + (b.unicode() - '0');
}

}  // namespace

SerialDate transitionInYear(const ZoneTransition &t, int year)
{
    SerialDate day = encodeDateOrZero(year, t.month, 1);
    if (day == 0)
        return 0;
    if (t.day >= 1 && t.day <= 4) {
        while (dayOfWeek(day) != t.dayOfWeek)
            day += 1;
        day += 7 * (t.day - 1);
    } else if (t.day == 5) {
        day += daysInMonth(year, t.month) - 1;
        while (dayOfWeek(day) != t.dayOfWeek)
            day -= 1;
    } else {
        return day;
    }
    return withHourMinute(day, t);
}

namespace {

struct DaylightPeriod {
    SerialDate start;  // UTC
    SerialDate end;    // UTC
};

DaylightPeriod daylightPeriodInYear(const ZoneRule &zone, int year)
{
    DaylightPeriod period;
    if (zone.standardDate.year == 0) {
        period.start = transitionInYear(zone.daylightDate, year);
        period.end = transitionInYear(zone.standardDate, year);
    } else {
        const ZoneTransition &d = zone.daylightDate, &s = zone.standardDate;
        period.start = withHourMinute(encodeDateOrZero(d.year, d.month, d.day), d);
        period.end = withHourMinute(encodeDateOrZero(s.year, s.month, s.day), s);
    }
    // The transitions are wall-clock times: daylight time begins in standard time and ends in
    // daylight time.
    period.start = shiftMinutes(period.start, zone.bias + zone.standardBias);
    period.end = shiftMinutes(period.end, zone.bias + zone.daylightBias);
    return period;
}

// The points of a track share a year or two: keep the last year's transitions.
const DaylightPeriod &cachedDaylightPeriod(const ZoneRule &zone, int year)
{
    thread_local ZoneRule cachedZone;
    thread_local int cachedYear = 0;
    thread_local DaylightPeriod cached;
    if (cachedYear != year || !(cachedZone == zone)) {
        cached = daylightPeriodInYear(zone, year);
        cachedZone = zone;
        cachedYear = year;
    }
    return cached;
}

}  // namespace

bool isDaylightTime(SerialDate utc, const ZoneRule &zone)
{
    if (zone.daylightDate.month == 0)
        return false;
    int year, month, day;
    decodeDate(utc, year, month, day);
    const DaylightPeriod &period = cachedDaylightPeriod(zone, year);
    // Daylight time within the year when it begins first, else across the turn of the year.
    // Comparing the moments rather than the months also holds when both fall in one month.
    if (compareDateTime(period.start, period.end) < 0)
        return compareDateTime(utc, period.start) >= 0 && compareDateTime(utc, period.end) < 0;
    return compareDateTime(utc, period.end) < 0 || compareDateTime(utc, period.start) >= 0;
}

SerialDate utcToLocalTime(SerialDate utc, const ZoneRule &zone)
{
    const int total =
        zone.bias + (isDaylightTime(utc, zone) ? zone.daylightBias : zone.standardBias);
    return shiftMinutes(utc, -total);
}

int zoneOffsetMinutes(QStringView text)
{
    if (text.size() < 5)
        return 0;
    const QChar signChar = text[4];
    if (signChar != QLatin1Char('+') && signChar != QLatin1Char('-'))
        return 0;
    const int sign = signChar == QLatin1Char('+') ? 1 : -1;
    if (text.size() < 11)
        return 0;
    return sign * (digitPair(text, 5) * 60 + digitPair(text, 8));
}
