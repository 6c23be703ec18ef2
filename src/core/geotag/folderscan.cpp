#include "geotag/folderscan.h"

#include "metadata/photoformats.h"
#include "platform/folderentries.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

struct Entry {
    QString name;      // invalid bytes shown as U+FFFD
    QByteArray bytes;  // as the file system holds it
};

// People expect the names' order; names that differ in case only keep a fixed order.
void sortByName(QList<Entry> &entries)
{
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        return a.name != b.name ? a.name < b.name : a.bytes < b.bytes;
    });
}

// The folder's absolute path without a final "/": the root "/" becomes "", so its files read
// "/name".
QString absolutePrefix(const QString &folder)
{
    QString prefix = QFileInfo(folder).absoluteFilePath();
    if (prefix.endsWith(u'/'))
        prefix.chop(1);
    return prefix;
}

QStringList listFolder(const QString &prefix, QList<QByteArray> *unnamable, bool videos,
                       bool *readable)
{
    const QByteArray nativePrefix = QFile::encodeName(prefix) + '/';
    const ExtensionList &extensions = videos ? SupportedWithVideoExtensions : SupportedExtensions;
    // Raw names: QDir leaves out a name that is not valid UTF-8 without a word. Regular files
    // only: a pipe or device named like a photo would leave ExifTool waiting.
    QList<Entry> entries;
    for (const QByteArray &bytes : regularFileNames(nativePrefix, readable)) {
        const QString name = QFile::decodeName(bytes);
        if (extensions.contains(fileExtension(name)))
            entries.append({name, bytes});
    }
    sortByName(entries);
    QStringList paths;
    paths.reserve(entries.size());
    for (const Entry &entry : std::as_const(entries)) {
        if (QFile::encodeName(entry.name) == entry.bytes)
            paths.append(prefix + u'/' + entry.name);
        else if (unnamable)
            unnamable->append(nativePrefix + entry.bytes);
    }
    return paths;
}

void scanTree(const QString &prefix, const ScanOptions &options, QSet<QByteArray> &seen,
              FolderScan &scan)
{
    if (options.maxFolders > 0 &&
        scan.folders.size() + scan.unreadable.size() >= options.maxFolders)
        return;
    QList<QByteArray> unnamable;
    bool readable = true;
    const QStringList files = listFolder(prefix, &unnamable, options.videos, &readable);
    if (!readable) {
        scan.unreadable.append(prefix.isEmpty() ? QStringLiteral("/") : prefix);
        return;
    }
    scan.folders.append(prefix.isEmpty() ? QStringLiteral("/") : prefix);
    scan.files += files;
    scan.unnamable += unnamable;
    if (!files.isEmpty() || !unnamable.isEmpty())
        scan.holding.append(scan.folders.constLast());
    const QByteArray nativePrefix = QFile::encodeName(prefix) + '/';
    QList<Entry> subfolders;
    for (const QByteArray &bytes : subfolderNames(nativePrefix)) {
        // Hidden folders hold caches, thumbnails and trash, not the user's photos.
        if (bytes.startsWith('.'))
            continue;
        const QString name = QFile::decodeName(bytes);
        // A folder whose name is not valid UTF-8 cannot be named in a path text.
        if (QFile::encodeName(name) != bytes)
            continue;
        subfolders.append({name, bytes});
    }
    sortByName(subfolders);
    for (const Entry &entry : std::as_const(subfolders)) {
        const QString path = prefix + u'/' + entry.name;
        const QByteArray identity = folderIdentity(nativePrefix + entry.bytes);
        // A link back up the tree, or a second way to a folder read already: read once.
        if (!identity.isEmpty() && seen.contains(identity))
            continue;
        if (!identity.isEmpty())
            seen.insert(identity);
        scanTree(path, options, seen, scan);
    }
}

}  // namespace

QStringList scanFolder(const QString &folder, QList<QByteArray> *unnamable, bool videos)
{
    if (unnamable)
        unnamable->clear();
    if (folder.isEmpty())
        return {};
    // Absolute, so that no file's line in ExifTool's argument stream begins like a comment
    // ("#x/a.jpg"), an option ("-x/a.jpg") or with a blank ExifTool trims.
    return listFolder(absolutePrefix(folder), unnamable, videos, nullptr);
}

FolderScan scanFolders(const QString &folder, const ScanOptions &options)
{
    FolderScan scan;
    if (folder.isEmpty())
        return scan;
    if (!options.subfolders) {
        scan.files = scanFolder(folder, &scan.unnamable, options.videos);
        scan.folders.append(absolutePrefix(folder));
        if (!scan.files.isEmpty() || !scan.unnamable.isEmpty())
            scan.holding = scan.folders;
        return scan;
    }
    const QString prefix = absolutePrefix(folder);
    QSet<QByteArray> seen;
    const QByteArray identity = folderIdentity(QFile::encodeName(prefix) + '/');
    if (!identity.isEmpty())
        seen.insert(identity);
    scanTree(prefix, options, seen, scan);
    // The chosen folder itself is no subfolder: one that cannot be read lists nothing, as ever.
    if (scan.folders.isEmpty())
        scan.unreadable.clear();
    return scan;
}

QString filesInSubfoldersText(qsizetype files, qsizetype folders, const char *howToTake)
{
    if (folders == 1)
        return message(MsgFilesInOneSubfolder).arg(files).arg(message(howToTake));
    return message(MsgFilesInSubfolders, int(folders)).arg(files).arg(message(howToTake));
}

bool isPhotoFileName(const QString &path)
{
    return SupportedExtensions.contains(fileExtension(QFileInfo(path).fileName()));
}

QString namedPhotoProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return message(ProblemNamedMissing);
    if (!info.isSymLink() && !info.isFile())
        return message(ProblemNamedNotFile);
    if (!isPhotoFileName(path)) {
        return message(ProblemNamedUnsupported)
            .arg(SupportedExtensions.entries().join(QStringLiteral(" ")));
    }
    return {};
}
