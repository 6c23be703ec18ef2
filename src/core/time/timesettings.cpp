#include "time/timesettings.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

TTimeSettings TimeSettings;

void LoadTimeSettings(TTimeSettings &settings, const SettingsView &store)
{
    settings.UseLocalTime = store.ReadBool(OptionsSection, LocalTimeValue, true);
    settings.SelectedZone = store.ReadString(OptionsSection, SelectedZoneValue, QString());
    settings.UseDst = store.ReadBool(OptionsSection, UseDstValue, false);
}

void StoreTimeSettings(const TTimeSettings &settings, SettingsView &store)
{
    store.WriteBool(OptionsSection, LocalTimeValue, settings.UseLocalTime);
    store.WriteString(OptionsSection, SelectedZoneValue, settings.SelectedZone);
    store.WriteBool(OptionsSection, UseDstValue, settings.UseDst);
}

int TrackZoneOffset(const TTimeSettings &settings)
{
    return ZoneOffsetMinutes(settings.SelectedZone) + (settings.UseDst ? 60 : 0);
}

TDateTime TrackTimeToLocal(std::string_view text, const TTimeSettings &settings, int zoneOffset,
                           const TTimeZoneInformation &zoneRule)
{
    const TDateTime utc = ParseDateTime(text);
    // An unreadable time stays "no time": shifted, it would become a point on 30 December 1899
    // that encloses every photo taken before the track begins.
    if (utc == 0)
        return 0;
    if (settings.UseLocalTime)
        return UtcToLocalTime(utc, zoneRule);
    return ShiftMinutes(utc, zoneOffset);
}
