#include "settings/programsettings.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

void loadTimeSettings(TimeSettings &settings, const SettingsStore &store)
{
    settings.useLocalTime = store.readBool(OptionsSection, LocalTimeValue, true);
    settings.selectedZone = store.readString(OptionsSection, SelectedZoneValue, QString());
    settings.useDst = store.readBool(OptionsSection, UseDstValue, false);
}

void storeTimeSettings(const TimeSettings &settings, SettingsStore &store)
{
    store.writeBool(OptionsSection, LocalTimeValue, settings.useLocalTime);
    store.writeString(OptionsSection, SelectedZoneValue, settings.selectedZone);
    store.writeBool(OptionsSection, UseDstValue, settings.useDst);
}

bool readForceSidecar(const SettingsStore &store)
{
    return store.readBool(OptionsSection, ForceSidecarValue, false);
}

void writeForceSidecar(bool value, SettingsStore &store)
{
    store.writeBool(OptionsSection, ForceSidecarValue, value);
}

QString readImageFolder(const SettingsStore &store)
{
    return store.readString(RestoreSection, ImageFolderValue, QString());
}

void writeImageFolder(const QString &folder, SettingsStore &store)
{
    store.writeString(RestoreSection, ImageFolderValue, folder);
}
