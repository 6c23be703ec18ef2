/*
 * Opens the maker's key, whose default opening creates its folder, and looks for any value in
 * either viewer's section.
 */
#include "settings/viewercheck.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

bool isViewerInstalled()
{
    const SettingsStore maker(QString::fromLatin1(MakerKey));
    return maker.sectionExists(QString::fromLatin1(KestraRestoreSection)) ||
           maker.sectionExists(QString::fromLatin1(DunmoreRestoreSection));
}
