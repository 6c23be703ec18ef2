#pragma once

#include <QByteArray>
#include <QList>

// The names of the regular files directly in the folder (links followed, hidden files
// included) as the file system holds them: bytes, whether they are valid UTF-8 or not. In no
// particular order; empty when the folder cannot be read, and *readable false then.
QList<QByteArray> regularFileNames(const QByteArray &folder, bool *readable = nullptr);

// The names of the folders directly in the folder (links to folders followed), as bytes, in no
// particular order; empty when the folder cannot be read.
QList<QByteArray> subfolderNames(const QByteArray &folder);

// What tells a folder from every other on the machine, whatever its path (device and inode);
// empty when it cannot be looked at.
QByteArray folderIdentity(const QByteArray &folder);
