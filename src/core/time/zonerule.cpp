#include "time/zonerule.h"

TTimeZoneInformation TimeZoneInfo;

namespace {

TDateTime EncodeDateOrZero(int year, int month, int day)
{
    TDateTime date = 0;
    TryEncodeDate(year, month, day, date);
    return date;
}

TDateTime WithHourMinute(TDateTime date, const TSystemTime &t)
{
    return date + t.wHour / HoursPerDay + t.wMinute / MinutesPerDay;
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Two characters as a decimal number, a leading blank allowed; 0 when they are not one.
int DigitPair(QStringView text, qsizetype at)
{
    const QChar a = text[at], b = text[at + 1];
    if (!IsAsciiDigit(b) || !(IsAsciiDigit(a) || a == QLatin1Char(' ')))
        return 0;
    return (a == QLatin1Char(' ') ? 0 : (a.unicode() - '0') * 10) + (b.unicode() - '0');
}

}  // namespace

TDateTime TransitionInYear(const TSystemTime &t, int year)
{
    TDateTime day = EncodeDateOrZero(year, t.wMonth, 1);
    if (day == 0)
        return 0;
    if (t.wDay >= 1 && t.wDay <= 4) {
        while (DayOfWeek(day) != t.wDayOfWeek)
            day += 1;
        day += 7 * (t.wDay - 1);
    } else if (t.wDay == 5) {
        day += DaysInMonth(year, t.wMonth) - 1;
        while (DayOfWeek(day) != t.wDayOfWeek)
            day -= 1;
    } else {
        return day;
    }
    return WithHourMinute(day, t);
}

namespace {

struct DaylightPeriod {
    TDateTime start;  // UTC
    TDateTime end;    // UTC
};

DaylightPeriod DaylightPeriodInYear(const TTimeZoneInformation &zone, int year)
{
    DaylightPeriod period;
    if (zone.StandardDate.wYear == 0) {
        period.start = TransitionInYear(zone.DaylightDate, year);
        period.end = TransitionInYear(zone.StandardDate, year);
    } else {
        const TSystemTime &d = zone.DaylightDate, &s = zone.StandardDate;
        period.start = WithHourMinute(EncodeDateOrZero(d.wYear, d.wMonth, d.wDay), d);
        period.end = WithHourMinute(EncodeDateOrZero(s.wYear, s.wMonth, s.wDay), s);
    }
    // The transitions are wall-clock times: daylight time begins in standard time and ends in
    // daylight time.
    period.start = ShiftMinutes(period.start, zone.Bias + zone.StandardBias);
    period.end = ShiftMinutes(period.end, zone.Bias + zone.DaylightBias);
    return period;
}

// The points of a track share a year or two: keep the last year's transitions.
const DaylightPeriod &CachedDaylightPeriod(const TTimeZoneInformation &zone, int year)
{
    thread_local TTimeZoneInformation cachedZone;
    thread_local int cachedYear = 0;
    thread_local DaylightPeriod cached;
    if (cachedYear != year || !(cachedZone == zone)) {
        cached = DaylightPeriodInYear(zone, year);
        cachedZone = zone;
        cachedYear = year;
    }
    return cached;
}

}  // namespace

bool IsDaylightTime(TDateTime utc, const TTimeZoneInformation &zone)
{
    if (zone.DaylightDate.wMonth == 0)
        return false;
    int year, month, day;
    DecodeDate(utc, year, month, day);
    const DaylightPeriod &period = CachedDaylightPeriod(zone, year);
    // Daylight time within the year when it begins first, else across the turn of the year.
    // Comparing the moments rather than the months also holds when both fall in one month.
    if (CompareDateTime(period.start, period.end) < 0)
        return CompareDateTime(utc, period.start) >= 0 && CompareDateTime(utc, period.end) < 0;
    return CompareDateTime(utc, period.end) < 0 || CompareDateTime(utc, period.start) >= 0;
}

TDateTime UtcToLocalTime(TDateTime utc, const TTimeZoneInformation &zone)
{
    const int total =
        zone.Bias + (IsDaylightTime(utc, zone) ? zone.DaylightBias : zone.StandardBias);
    return ShiftMinutes(utc, -total);
}

int ZoneOffsetMinutes(QStringView text)
{
    if (text.size() < 5)
        return 0;
    const QChar signChar = text[4];
    if (signChar != QLatin1Char('+') && signChar != QLatin1Char('-'))
        return 0;
    const int sign = signChar == QLatin1Char('+') ? 1 : -1;
    if (text.size() < 11)
        return 0;
    return sign * (DigitPair(text, 5) * 60 + DigitPair(text, 8));
}
