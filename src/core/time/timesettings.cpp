#include "time/timesettings.h"

#include "time/zonerule.h"

int trackZoneOffset(const TimeSettings &settings)
{
    return zoneOffsetMinutes(settings.selectedZone) + (settings.useDst ? 60 : 0);
}

SerialDate trackTimeToLocal(std::string_view text, const TimeSettings &settings, int zoneOffset,
                            LocalZone &localZone)
{
    const SerialDate utc = parseDateTime(text);
    // An unreadable time stays "no time": shifted, it would become a point on 30 December 1899
    // that encloses every photo taken before the track begins.
    if (utc == 0)
        return 0;
    if (settings.useLocalTime)
        return localZone.toLocal(utc);
    return shiftMinutes(utc, zoneOffset);
}
