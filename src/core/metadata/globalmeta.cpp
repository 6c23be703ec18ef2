#include "metadata/globalmeta.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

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
