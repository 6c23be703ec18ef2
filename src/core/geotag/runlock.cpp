#include "geotag/runlock.h"

#include "util/messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

RunLock::RunLock(const QString &folder) : m_folder(folder)
{
}

QString RunLock::lockFile(const QString &folder)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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
