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

RunLock::RunLock(const QString &folder, const QStringList &subfolders)
    : m_folder(folder), m_subfolders(subfolders)
{
    const QString chosen = QFileInfo(folder).canonicalFilePath();
    m_subfolders.removeIf([&chosen](const QString &subfolder) {
        return QFileInfo(subfolder).canonicalFilePath() == chosen;
    });
}

RunLock::~RunLock() = default;

void RunLock::release()
{
    m_subfolderLocks.clear();
    m_lock.unlock();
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

namespace {

RunLock::State takeLock(FileLock &lock, const QString &folder)
{
    const QString file = RunLock::lockFile(folder);
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return RunLock::State::Failed;
    switch (lock.tryLock(file)) {
    case FileLock::State::Held:
        return RunLock::State::Held;
    case FileLock::State::Busy:
        return RunLock::State::Busy;
    case FileLock::State::Unlocked:
    case FileLock::State::Failed:
        break;
    }
    return RunLock::State::Failed;
}

}  // namespace

RunLock::State RunLock::tryTake()
{
    m_busy = nullptr;
    m_busyFolder.clear();
    const State state = takeLock(m_lock, m_folder);
    if (state != State::Held)
        return state;
    m_subfolderLocks.clear();
    for (const QString &subfolder : std::as_const(m_subfolders)) {
        auto lock = std::make_unique<FileLock>();
        const State taken = takeLock(*lock, subfolder);
        if (taken == State::Busy) {
            // None is held while another run works in there; the busy one tells by whom.
            m_subfolderLocks.clear();
            m_subfolderLocks.push_back(std::move(lock));
            m_busy = m_subfolderLocks.back().get();
            m_busyFolder = subfolder;
            m_lock.unlock();
            return State::Busy;
        }
        // A subfolder whose lock cannot be made is left to the chosen folder's.
        if (taken == State::Held)
            m_subfolderLocks.push_back(std::move(lock));
    }
    return State::Held;
}

QString RunLock::busyText() const
{
    const QString folder = QDir::toNativeSeparators(m_busy ? m_busyFolder : m_folder);
    return holder() > 0 ? message(MsgFolderBusy).arg(folder).arg(holder())
                        : message(MsgFolderBusyUnknown).arg(folder);
}
