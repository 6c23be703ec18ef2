#pragma once

#include <QByteArray>
#include <QList>

// The names of the regular files directly in the folder (links followed, hidden files
// included) as the file system holds them: bytes, whether they are valid UTF-8 or not. In no
// particular order; empty when the folder cannot be read.
QList<QByteArray> regularFileNames(const QByteArray &folder);
