#include "geotag/folderscan.h"

#include "metadata/photoformats.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QStringList scanFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    // Absolute, so that no file's line in ExifTool's argument stream begins like a comment
    // ("#x/a.jpg"), an option ("-x/a.jpg") or with a blank ExifTool trims.
    QString prefix = QFileInfo(folder).absoluteFilePath();
    if (prefix.endsWith(u'/'))
        prefix.chop(1);  // the root "/" becomes "", so its files read "/name"

    // Regular files only: a pipe or device named like a photo would leave ExifTool waiting.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeIf(
        [](const QString &name) { return !SupportedExtensions.contains(fileExtension(name)); });
    // Linux lists a folder in no particular order; people expect the names' order.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names))
        paths.append(prefix + u'/' + name);
    return paths;
}
