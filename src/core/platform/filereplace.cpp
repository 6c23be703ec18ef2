/*
 * Copies source in 1 MiB pieces into a temporary file in target's folder, gives it target's
 * permission bits or 0644, and renames it over target. On any failure, the temporary file is
 * removed when copy goes out of scope.
 */
#include "platform/filereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

bool replaceFile(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // The copy sits in the same folder so that the rename stays within one file system.
    QTemporaryFile copy(QFileInfo(target).absolutePath() + QStringLiteral("/.wayfix-XXXXXX"));
    if (!copy.open())
        return false;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            return false;
    }
    if (!copy.flush())
        return false;
    struct stat existing;
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &existing) == 0
                            ? existing.st_mode & 07777
                            : 0644;
    if (::fchmod(copy.handle(), mode) != 0)
        return false;
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    // Turned off only once the rename has succeeded, so the file now at target is kept.
    copy.setAutoRemove(false);
    return true;
}
