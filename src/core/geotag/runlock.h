#pragma once

#include "platform/filelock.h"

#include <QString>

// What a writing run holds for its folder, so that two runs never read and write the same
// photos at once: the second would decide on what the first is about to change. An advisory
// lock on a file in the user's runtime folder, named after the folder's canonical path, so
// any name of the folder (through a link, say) finds the same lock.
class RunLock {
public:
    enum class State { Held, Busy, Failed };

    explicit RunLock(const QString &folder);

    // Takes the lock without waiting. Failed when the lock file cannot be made: a run then
    // goes on without it.
    State tryTake();
    void release() { m_lock.unlock(); }
    // While Busy: the process that holds it, 0 when unknown.
    qint64 holder() const { return m_lock.holder(); }
    // Why the run cannot start now, naming the folder and the holder.
    QString busyText() const;

    // The lock file for a folder.
    static QString lockFile(const QString &folder);

private:
    QString m_folder;
    FileLock m_lock;
};
