/*
 * True when either of two restore sections exists under the maker key in the settings.
 */
#include "app/viewercheck.h"

#include "app/settingskeys.h"
#include "platform/settingsview.h"

bool IsViewerInstalled()
{
    const SettingsView maker(QString::fromLatin1(MakerKey));
    return maker.SectionExists(QString::fromLatin1(KestraRestoreSection)) ||
           maker.SectionExists(QString::fromLatin1(DunmoreRestoreSection));
}
