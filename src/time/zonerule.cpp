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

bool IsDaylightTime(TDateTime utc, const TTimeZoneInformation &zone)
{
    if (zone.DaylightDate.wMonth == 0)
        return false;
    int year, month, day;
    DecodeDate(utc, year, month, day);
    TDateTime daylightStart, standardStart;
    if (zone.StandardDate.wYear == 0) {
        daylightStart = TransitionInYear(zone.DaylightDate, year);
        standardStart = TransitionInYear(zone.StandardDate, year);
    } else {
        const TSystemTime &d = zone.DaylightDate, &s = zone.StandardDate;
        daylightStart = WithHourMinute(EncodeDateOrZero(d.wYear, d.wMonth, d.wDay), d);
        standardStart = WithHourMinute(EncodeDateOrZero(s.wYear, s.wMonth, s.wDay), s);
    }
    // The transitions are wall-clock times: daylight time begins in standard time and ends in
    // daylight time. Compare the UTC moment with them in UTC.
    daylightStart = ShiftMinutes(daylightStart, zone.Bias + zone.StandardBias);
    standardStart = ShiftMinutes(standardStart, zone.Bias + zone.DaylightBias);
    // Daylight time within the year when it begins first, else across the turn of the year.
    // Comparing the moments rather than the months also holds when both fall in one month.
    if (CompareDateTime(daylightStart, standardStart) < 0)
        return CompareDateTime(utc, daylightStart) >= 0 && CompareDateTime(utc, standardStart) < 0;
    return CompareDateTime(utc, standardStart) < 0 || CompareDateTime(utc, daylightStart) >= 0;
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
