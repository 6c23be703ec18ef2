#include "geotag/runlock.h"

#include "util/messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder only this user may enter, owned by them and no link: nobody else can plant or take
// the lock files there.
bool isPrivateFolder(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// The user's runtime folder (XDG_RUNTIME_DIR); without one, a private folder of the user's in
// the temporary folder, as a desktop session would give. Empty when neither can be had.
QString runtimeFolder()
{
    const QString given = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!given.isEmpty() && isPrivateFolder(given))
        return given;
    const QString own = QDir::tempPath() + QStringLiteral("/wayfix-runtime-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

}  // namespace

RunLock::RunLock(const QString &folder) : m_folder(folder)
{
}

QString RunLock::lockFile(const QString &folder)
{
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty())
        return QString();
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(folder).absoluteFilePath();
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(canonical), QCryptographicHash::Sha256).toHex();
    return runtime + QStringLiteral("/wayfix/") + QString::fromLatin1(digest) +
           QStringLiteral(".lock");
}

RunLock::State RunLock::tryTake()
{
    const QString file = lockFile(m_folder);
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return State::Failed;
    switch (m_lock.tryLock(file)) {
    case FileLock::State::Held:
        return State::Held;
    case FileLock::State::Busy:
        return State::Busy;
    case FileLock::State::Unlocked:
    case FileLock::State::Failed:
        break;
    }
    return State::Failed;
}

QString RunLock::busyText() const
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    return holder() > 0 ? message(MsgFolderBusy).arg(folder).arg(holder())
                        : message(MsgFolderBusyUnknown).arg(folder);
}
