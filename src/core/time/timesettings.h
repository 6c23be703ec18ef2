#pragma once

#include "time/localzone.h"
#include "time/serialdate.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <string_view>

// How track times (UTC) become camera times.
struct TimeSettings {
    bool useLocalTime = true;  // the computer's zone
    QString selectedZone;      // display text of the chosen zone, "(UTC+hh:mm) ..."
    bool useDst = false;       // one hour more than the chosen zone's offset
    // Without local time: a zone by its tz database name (Europe/Berlin), converted by its own
    // rules for each moment, wins over selectedZone when set.
    QByteArray namedZone {};
    // Without local time: each track point by the zone of the place it was recorded; wins over
    // the other two.
    bool zoneByPosition = false;
};

// Whether camera times follow a zone's rules (the computer's, or one named) rather than a fixed
// offset or each point's place.
bool followsZoneRules(const TimeSettings &settings);
// The zone whose rules camera times follow: the named one, else the computer's.
QTimeZone cameraZone(const TimeSettings &settings, const QTimeZone &computerZone);
// Whether the tz database knows the name; false for an empty one.
bool isZoneName(const QByteArray &name);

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
