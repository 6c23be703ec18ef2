#include "platform/folderentries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The entries whose status (links followed) passes the test.
template <typename Test>
QList<QByteArray> entryNames(const QByteArray &folder, bool *readable, Test test)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (readable)
        *readable = dir != nullptr;
    if (!dir)
        return names;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // stat, not the entry's type: a link counts as what it leads to, and some file systems
        // give no type at all.
        struct stat status;
        if (::fstatat(fd, entry->d_name, &status, 0) == 0 && test(status.st_mode))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace

QList<QByteArray> regularFileNames(const QByteArray &folder, bool *readable)
{
    return entryNames(folder, readable, [](mode_t mode) { return S_ISREG(mode); });
}

QList<QByteArray> subfolderNames(const QByteArray &folder)
{
    return entryNames(folder, nullptr, [](mode_t mode) { return S_ISDIR(mode); });
}

QByteArray folderIdentity(const QByteArray &folder)
{
    struct stat status;
    if (::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return QByteArray::number(quint64(status.st_dev)) + ':' +
           QByteArray::number(quint64(status.st_ino));
}
