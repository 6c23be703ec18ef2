/*
 * Looks at a path with lstat, so a symbolic link is reported as a link, and turns what it finds
 * into an entry kind, a size-and-time stamp, or the modification time of a file this user owns.
 */
#include "platform/fileentry.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool lookAt(const QString &path, struct stat &status)
{
    // An empty path counts as missing without a system call.
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

EntryKind kindOf(const struct stat &status)
{
    return S_ISREG(status.st_mode)   ? EntryKind::File
           : S_ISLNK(status.st_mode) ? EntryKind::Link
                                     : EntryKind::Other;
}

qint64 modifiedNs(const struct stat &status)
{
    // For example, 2 seconds and 5 nanoseconds give 2000000005.
    return qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

}  // namespace

EntryKind entryKind(const QString &path)
{
    struct stat status;
    return lookAt(path, status) ? kindOf(status) : EntryKind::Missing;
}

FileStamp fileStamp(const QString &path)
{
    FileStamp stamp;
    struct stat status;
    if (!lookAt(path, status))
        return stamp;
    stamp.kind = kindOf(status);
    stamp.size = status.st_size;
    stamp.modifiedNs = modifiedNs(status);
    return stamp;
}

qint64 ownFileModifiedNs(const QString &path)
{
    struct stat status;
    // Also -1 for a link, a folder or another user's file.
    if (!lookAt(path, status) || !S_ISREG(status.st_mode) || status.st_uid != ::getuid())
        return -1;
    return modifiedNs(status);
}
