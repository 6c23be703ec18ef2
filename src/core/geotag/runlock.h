#pragma once

#include "platform/filelock.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// What a writing run holds for its folder, so that two runs never read and write the same
// photos at once: the second would decide on what the first is about to change. An advisory
// lock on a file in the user's runtime folder, named after the folder's canonical path, so
// any name of the folder (through a link, say) finds the same lock.
class RunLock {
public:
    enum class State { Held, Busy, Failed };

    explicit RunLock(const QString &folder);
    // A run over subfolders holds the folders it works in as well (GeotagSession's
    // runLockFolders; the chosen one among them counts once), so that no run on one of them,
    // nor over a tree that holds one, goes on beside it.
    RunLock(const QString &folder, const QStringList &subfolders);
    ~RunLock();

    // Takes the lock without waiting; all of them or none. Failed when a lock file cannot be
    // made: a run then goes on without it.
    State tryTake();
    void release();
    // While Busy: the process that holds it, 0 when unknown.
    qint64 holder() const { return m_busy ? m_busy->holder() : m_lock.holder(); }
    // Why the run cannot start now, naming the folder and the holder.
    QString busyText() const;

    // The lock file for a folder.
    static QString lockFile(const QString &folder);

private:
    QString m_folder;
    FileLock m_lock;
    QStringList m_subfolders;
    std::vector<std::unique_ptr<FileLock>> m_subfolderLocks;
    // The subfolder's lock found busy, and its folder.
    const FileLock *m_busy = nullptr;
    QString m_busyFolder;
};
