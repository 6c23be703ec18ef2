#include "platform/folderentries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

QList<QByteArray> regularFileNames(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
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
        if (::fstatat(fd, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}
