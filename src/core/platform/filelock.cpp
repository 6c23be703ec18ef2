/*
 * Takes an exclusive flock without waiting on a file it opens or creates, writes this process's id
 * into it while the lock is held, and reads the holder's id when the lock is busy. Each tryLock
 * releases any earlier lock first.
 */
#include "platform/filelock.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::~FileLock()
{
    unlock();
}

FileLock::State FileLock::tryLock(const QString &path)
{
    unlock();
    m_holder = 0;
    // Close-on-exec: a child (ExifTool) must not keep the lock after the program has gone.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                  0600);
    if (m_fd < 0)
        return m_state = State::Failed;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK means another open holds the lock; any other error is Failed.
        const bool busy = errno == EWOULDBLOCK;
        if (busy) {
            char text[32] = {};
            // At most 31 bytes are read, so the zeroed last byte remains. Text that is no number
            // gives 0.
            const ssize_t got = ::pread(m_fd, text, sizeof text - 1, 0);
            if (got > 0)
                m_holder = QByteArray(text, int(got)).trimmed().toLongLong();
        }
        ::close(m_fd);
        m_fd = -1;
        return m_state = busy ? State::Busy : State::Failed;
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // The file is emptied first, so a shorter id leaves no digits of a longer one behind.
    if (::ftruncate(m_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(m_fd, pid.constData(), pid.size(), 0);
    }
    return m_state = State::Held;
}

void FileLock::unlock()
{
    if (m_fd >= 0) {
        // Emptied first, so a reader never names a process that has let go.
        if (m_state == State::Held) {
            [[maybe_unused]] const int emptied = ::ftruncate(m_fd, 0);
        }
        ::close(m_fd);
    }
    m_fd = -1;
    m_state = State::Unlocked;
}
