/*
 * Holds the program-wide metadata engine pointer and the sidecar flag, and reads or writes that
 * flag in the settings store.
 */
#include "metadata/globalmeta.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

MetadataEngine *GlobalMeta = nullptr;
bool ForceSidecar = false;

// False when the settings hold no value for it.
bool readForceSidecar(const SettingsStore &store)
{
    return store.readBool(QString::fromLatin1(OptionsSection),
                          QString::fromLatin1(ForceSidecarValue), false);
}

void writeForceSidecar(bool value, SettingsStore &store)
{
    store.writeBool(QString::fromLatin1(OptionsSection), QString::fromLatin1(ForceSidecarValue),
                    value);
}
