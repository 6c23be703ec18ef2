#include "settings/viewercheck.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

bool IsViewerInstalled()
{
    const SettingsView maker(QString::fromLatin1(MakerKey));
    return maker.SectionExists(QString::fromLatin1(KestraRestoreSection)) ||
           maker.SectionExists(QString::fromLatin1(DunmoreRestoreSection));
}
