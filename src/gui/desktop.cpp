#include "desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool openInBrowser(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

QString findDataFile(const QString &fileName)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programFolder.filePath(fileName),
        programFolder.filePath(QStringLiteral("../share/wayfix/") + fileName),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QString();
}

void showHelpPage(const QString &fileName)
{
    const QString page = findDataFile(fileName);
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
