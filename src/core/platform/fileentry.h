#pragma once

#include <QString>

#include <compare>

// What a name in a folder is, looked at without following a symbolic link: a link that leads
// out of the folder must not decide where a write goes.
enum class EntryKind { Missing, File, Link, Other };

EntryKind entryKind(const QString &path);

// A file's size and modification time, enough to tell that it changed between two looks.
struct FileStamp {
    EntryKind kind = EntryKind::Missing;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp fileStamp(const QString &path);

// When a regular file (no link) owned by this user was last modified, in nanoseconds since the
// epoch; -1 for anything else.
qint64 ownFileModifiedNs(const QString &path);
