#pragma once

#include <QString>

// An advisory lock (flock) on a file, held from tryLock until unlock or the object's end, or
// until the process ends however it ends. The holder writes its process id into the file, so
// another process can say whom it waits for.
class FileLock {
public:
    enum class State { Unlocked, Held, Busy, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock without waiting. The file is made when missing (mode 0600); a link there
    // is not followed, and fails. Busy when another open of it holds the lock.
    State tryLock(const QString &path);
    void unlock();
    State state() const { return m_state; }
    // While Busy: the process id the holder wrote, 0 when none can be read.
    qint64 holder() const { return m_holder; }

private:
    int m_fd = -1;
    State m_state = State::Unlocked;
    qint64 m_holder = 0;
};
