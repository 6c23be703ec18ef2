#pragma once

#include "time/localzone.h"
#include "time/serialdate.h"

#include <QString>
#include <QStringView>

#include <string_view>

// How track times (UTC) become camera times.
struct TimeSettings {
    bool useLocalTime = true;  // the computer's zone
    QString selectedZone;      // display text of the chosen zone, "(UTC+hh:mm) ..."
    bool useDst = false;       // one hour more than the chosen zone's offset
};

// The fixed offset, in minutes, that a chosen zone gives track times.
int trackZoneOffset(const TimeSettings &settings);

// A track point's time text (UTC, or with its own zone designator) in camera time: in the local
// zone in local-time mode, else shifted by the fixed offset. 0 for a text that does not read as a
// date and time.
SerialDate trackTimeToLocal(std::string_view text, const TimeSettings &settings, int zoneOffset,
                            LocalZone &localZone);
// A UTC moment in camera time, the same way; 0 stays 0.
SerialDate utcToCameraTime(SerialDate utc, const TimeSettings &settings, int zoneOffset,
                           LocalZone &localZone);

// Camera time back to UTC; in local-time mode an hour the clock passes twice is taken at one of
// its two moments. 0 stays 0.
SerialDate cameraTimeToUtc(SerialDate camera, const TimeSettings &settings, int zoneOffset,
                           LocalZone &localZone);

// A UTC offset as EXIF's OffsetTime tags hold it, "+09:00" or "-05:30", in minutes; false for
// anything else, also beyond 14 hours.
bool parseUtcOffset(QStringView text, int &minutes);
