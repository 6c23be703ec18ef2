#include "platform/writeprotection.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A link is never followed: its target may lie outside the folder the user chose.
WriteProtection readWriteProtection(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return WriteProtection::Missing;
    return status.st_mode & S_IWUSR ? WriteProtection::Writable : WriteProtection::Protected;
}

bool setWriteProtected(const QString &path, bool writeProtected)
{
    // Opened without following a link, so the mode changed is that of the file named.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool done = false;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        const mode_t mode = status.st_mode & 07777;
        done = ::fchmod(fd, writeProtected ? mode & ~S_IWUSR : mode | S_IWUSR) == 0;
    }
    ::close(fd);
    return done;
}
