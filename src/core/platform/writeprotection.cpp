#include "platform/writeprotection.h"

#include <QFile>

#include <sys/stat.h>

WriteProtection readWriteProtection(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return WriteProtection::Missing;
    return status.st_mode & S_IWUSR ? WriteProtection::Writable : WriteProtection::Protected;
}

bool setWriteProtected(const QString &path, bool writeProtected)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return false;
    const mode_t mode = status.st_mode & 07777;
    return ::chmod(name.constData(), writeProtected ? mode & ~S_IWUSR : mode | S_IWUSR) == 0;
}
