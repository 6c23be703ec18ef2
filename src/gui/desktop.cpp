#include "desktop.h"

#include <QDesktopServices>

bool openWithDesktop(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}
