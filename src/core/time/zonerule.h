#pragma once

#include "time/serialdate.h"

#include <QStringView>

#include <cstdint>

// A transition of a zone rule, in the layout the rule's readers expect.
struct TSystemTime {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;      // 1-12; 0 in DaylightDate: no daylight time
    uint16_t wDayOfWeek = 0;  // 0 = Sunday
    uint16_t wDay = 0;        // relative form: 1-4 = first to fourth weekday, 5 = last
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;

    bool operator==(const TSystemTime &) const = default;
};

// A zone's rule: UTC = local time + Bias + StandardBias (or DaylightBias during daylight time).
// Relative form when StandardDate.wYear is 0, absolute dates otherwise.
struct TTimeZoneInformation {
    int32_t Bias = 0;
    int32_t StandardBias = 0;
    int32_t DaylightBias = 0;
    TSystemTime StandardDate;  // when daylight time ends, in local daylight time
    TSystemTime DaylightDate;  // when daylight time begins, in local standard time

    bool operator==(const TTimeZoneInformation &) const = default;
};

// The computer's zone rule, read once at start-up.
extern TTimeZoneInformation TimeZoneInfo;

// The wall-clock moment of a transition in the given year (the relative form's weekday rule).
TDateTime TransitionInYear(const TSystemTime &transition, int year);

// Whether a UTC moment falls in the rule's daylight time.
bool IsDaylightTime(TDateTime utc, const TTimeZoneInformation &zone = TimeZoneInfo);
TDateTime UtcToLocalTime(TDateTime utc, const TTimeZoneInformation &zone = TimeZoneInfo);

// Minutes east of UTC named by a zone display text "(UTC+hh:mm) ..."; 0 when it names none.
int ZoneOffsetMinutes(QStringView displayText);
