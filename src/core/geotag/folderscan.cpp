#include "geotag/folderscan.h"

#include "metadata/photoformats.h"
#include "platform/folderentries.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

struct Entry {
    QString name;      // invalid bytes shown as U+FFFD
    QByteArray bytes;  // as the file system holds it
};

}  // namespace

QStringList scanFolder(const QString &folder, QList<QByteArray> *unnamable)
{
    if (unnamable)
        unnamable->clear();
    if (folder.isEmpty())
        return {};
    // Absolute, so that no file's line in ExifTool's argument stream begins like a comment
    // ("#x/a.jpg"), an option ("-x/a.jpg") or with a blank ExifTool trims.
    QString prefix = QFileInfo(folder).absoluteFilePath();
    if (prefix.endsWith(u'/'))
        prefix.chop(1);  // the root "/" becomes "", so its files read "/name"

    const QByteArray nativePrefix = QFile::encodeName(prefix) + '/';
    // Raw names: QDir leaves out a name that is not valid UTF-8 without a word. Regular files
    // only: a pipe or device named like a photo would leave ExifTool waiting.
    QList<Entry> entries;
    for (const QByteArray &bytes : regularFileNames(nativePrefix)) {
        const QString name = QFile::decodeName(bytes);
        if (SupportedExtensions.contains(fileExtension(name)))
            entries.append({name, bytes});
    }
    // Linux lists a folder in no particular order; people expect the names' order.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        return a.name != b.name ? a.name < b.name : a.bytes < b.bytes;
    });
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
