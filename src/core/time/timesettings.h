#pragma once

#include "time/serialdate.h"
#include "time/zonerule.h"

#include <QString>

#include <string_view>

class SettingsView;

// How track times (UTC) become camera times.
struct TTimeSettings {
    bool UseLocalTime = true;  // the computer's zone rule
    QString SelectedZone;      // display text of the chosen zone, "(UTC+hh:mm) ..."
    bool UseDst = false;       // one hour more than the chosen zone's offset
};

// The program's time settings, loaded at start-up and changed only by the time zone dialog.
extern TTimeSettings TimeSettings;

void LoadTimeSettings(TTimeSettings &settings, const SettingsView &store);
void StoreTimeSettings(const TTimeSettings &settings, SettingsView &store);

// The fixed offset, in minutes, that a chosen zone gives track times.
int TrackZoneOffset(const TTimeSettings &settings);

// A track point's time text in camera time: by the zone rule in local-time mode, else shifted by
// the fixed offset. 0 for a text that does not read as a date and time.
TDateTime TrackTimeToLocal(std::string_view text, const TTimeSettings &settings, int zoneOffset,
                           const TTimeZoneInformation &zoneRule = TimeZoneInfo);
