#pragma once

#include "time/serialdate.h"

#include <QStringView>

#include <cstdint>

// A transition of a zone rule, in the layout the rule's readers expect.
struct ZoneTransition {
    uint16_t year = 0;
    uint16_t month = 0;      // 1-12; 0 in daylightDate: no daylight time
    uint16_t dayOfWeek = 0;  // 0 = Sunday
    uint16_t day = 0;        // relative form: 1-4 = first to fourth weekday, 5 = last
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;

    bool operator==(const ZoneTransition &) const = default;
};

// A zone's rule: UTC = local time + Bias + standardBias (or daylightBias during daylight time).
// Relative form when standardDate.year is 0, absolute dates otherwise.
struct ZoneRule {
    int32_t bias = 0;
    int32_t standardBias = 0;
    int32_t daylightBias = 0;
    ZoneTransition standardDate;  // when daylight time ends, in local daylight time
    ZoneTransition daylightDate;  // when daylight time begins, in local standard time

    bool operator==(const ZoneRule &) const = default;
};

// The wall-clock moment of a transition in the given year (the relative form's weekday rule).
SerialDate transitionInYear(const ZoneTransition &transition, int year);

// Whether a UTC moment falls in the rule's daylight time.
bool isDaylightTime(SerialDate utc, const ZoneRule &zone);
SerialDate utcToLocalTime(SerialDate utc, const ZoneRule &zone);

// Minutes east of UTC named by a zone display text "(UTC+hh:mm) ..."; 0 when it names none.
int zoneOffsetMinutes(QStringView displayText);
