#pragma once

// Zone rules written out by hand, so expected times never come from the code under test.

#include "time/zonerule.h"

#include <QDate>

#include <cstdint>

namespace testrules {

constexpr int Sunday = 0;

// A relative transition: the week-th (5 = last) dayOfWeek of the month.
inline TSystemTime Weekday(int month, int week, int dayOfWeek, int hour, int minute = 0)
{
    TSystemTime t;
    t.wMonth = uint16_t(month);
    t.wDay = uint16_t(week);
    t.wDayOfWeek = uint16_t(dayOfWeek);
    t.wHour = uint16_t(hour);
    t.wMinute = uint16_t(minute);
    return t;
}

// An absolute transition on a calendar date.
inline TSystemTime Date(int year, int month, int day, int hour, int minute = 0)
{
    TSystemTime t = Weekday(month, day, QDate(year, month, day).dayOfWeek() % 7, hour, minute);
    t.wYear = uint16_t(year);
    return t;
}

inline TTimeZoneInformation Rule(int bias, int daylightBias, const TSystemTime &daylight,
                                 const TSystemTime &standard, int standardBias = 0)
{
    TTimeZoneInformation zone;
    zone.Bias = bias;
    zone.StandardBias = standardBias;
    zone.DaylightBias = daylightBias;
    zone.DaylightDate = daylight;
    zone.StandardDate = standard;
    return zone;
}

inline TTimeZoneInformation NoDaylight(int bias)
{
    return Rule(bias, 0, TSystemTime(), TSystemTime());
}

// Central Europe: last Sunday of March 02:00 to last Sunday of October 03:00.
inline TTimeZoneInformation Europe()
{
    return Rule(-60, -60, Weekday(3, 5, Sunday, 2), Weekday(10, 5, Sunday, 3));
}

// Sydney: daylight time over the turn of the year, first Sunday of October 02:00 to first
// Sunday of April 03:00.
inline TTimeZoneInformation Sydney()
{
    return Rule(-600, -60, Weekday(10, 1, Sunday, 2), Weekday(4, 1, Sunday, 3));
}

}  // namespace testrules
