/*
 * Finds files shipped with the program and loads its translations. findDataFile looks beside the
 * executable first, then in ../share/wayfix/ next to it. installTranslations feeds the
 * translations folder it finds to installTranslation, which also loads Qt's own qtbase texts. Each
 * translator belongs to the application and is kept only when a file for the current locale loads.
 */
#include "util/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installTranslation(QCoreApplication &app, const QString &name, const QString &folder)
{
    // findDataFile gives an empty path when nothing is found, so a missing folder means no
    // translation, not an error.
    if (folder.isEmpty())
        return;
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

QString findDataFile(const QString &fileName)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The folder beside the executable is tried first, so a copy there wins over the installed
    // one.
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

void installTranslations(QCoreApplication &app)
{
    // Installed first, so asked last: the program's own texts win over Qt's.
    installTranslation(app, QStringLiteral("qtbase"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslation(app, QStringLiteral("wayfix"), findDataFile(QStringLiteral("translations")));
}
