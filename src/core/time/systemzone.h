#pragma once

#include "time/zonerule.h"

class QTimeZone;

// A zone's rule in the year given, from the tz database: the relative form when the zone's
// transitions follow one weekday rule over the following years, else that year's dates.
// A zone without daylight time in that year gives daylightDate.month = 0.
ZoneRule zoneRuleFor(const QTimeZone &zone, int year);
