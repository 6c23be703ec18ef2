#pragma once

// Zone rules written out by hand, so expected times never come from the code under test.

#include "time/zonerule.h"

#include <QDate>

#include <cstdint>

namespace testrules {

constexpr int Sunday = 0;

// A relative transition: the week-th (5 = last) dayOfWeek of the month.
inline ZoneTransition weekday(int month, int week, int dayOfWeek, int hour, int minute = 0)
{
    ZoneTransition t;
    t.month = uint16_t(month);
    t.day = uint16_t(week);
    t.dayOfWeek = uint16_t(dayOfWeek);
    t.hour = uint16_t(hour);
    t.minute = uint16_t(minute);
    return t;
}

// An absolute transition on a calendar date.
inline ZoneTransition date(int year, int month, int day, int hour, int minute = 0)
{
    ZoneTransition t = weekday(month, day, QDate(year, month, day).dayOfWeek() % 7, hour, minute);
    t.year = uint16_t(year);
    return t;
}

inline ZoneRule rule(int bias, int daylightBias, const ZoneTransition &daylight,
                     const ZoneTransition &standard, int standardBias = 0)
{
    ZoneRule zone;
    zone.bias = bias;
    zone.standardBias = standardBias;
    zone.daylightBias = daylightBias;
    zone.daylightDate = daylight;
    zone.standardDate = standard;
    return zone;
}

inline ZoneRule noDaylight(int bias)
{
    return rule(bias, 0, ZoneTransition(), ZoneTransition());
}

// Central Europe: last Sunday of March 02:00 to last Sunday of October 03:00.
inline ZoneRule europe()
{
    return rule(-60, -60, weekday(3, 5, Sunday, 2), weekday(10, 5, Sunday, 3));
}

// Sydney: daylight time over the turn of the year, first Sunday of October 02:00 to first
// Sunday of April 03:00.
inline ZoneRule sydney()
{
    return rule(-600, -60, weekday(10, 1, Sunday, 2), weekday(4, 1, Sunday, 3));
}

}  // namespace testrules
