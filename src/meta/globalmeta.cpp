/*
 * Holds the program-wide metadata pointer and the sidecar flag, and stores the flag in the options
 * section of a settings store, where an unset value reads as false.
 */
#include "meta/globalmeta.h"

#include "app/settingskeys.h"
#include "platform/settingsview.h"

TMeta *GlobalMeta = nullptr;
bool ForceSidecar = false;

bool ReadForceSidecar(const SettingsView &store)
{
    return store.ReadBool(QString::fromLatin1(OptionsSection),
                          QString::fromLatin1(ForceSidecarValue), false);
}

void WriteForceSidecar(bool value, SettingsView &store)
{
    store.WriteBool(QString::fromLatin1(OptionsSection), QString::fromLatin1(ForceSidecarValue),
                    value);
}
