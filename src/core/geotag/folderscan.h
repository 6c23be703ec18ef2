#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The absolute paths of the supported image files directly in the folder, hidden ones included,
// sorted by name without regard to case. Empty for an empty path or a folder that cannot be
// read. A supported file whose name is not valid UTF-8 has no path text that names it, so no
// command could reach it: it goes into `unnamable` instead, when given, as its absolute path's
// bytes, in the same order; what the list held before is gone.
QStringList scanFolder(const QString &folder, QList<QByteArray> *unnamable = nullptr);

// Whether the name is one the folder scan would list: a supported photo's extension.
bool isPhotoFileName(const QString &path);

// Why a photo named by the user cannot be taken, naming the reason; empty when it can: a
// regular file (or a symbolic link, which the run reports as such) of a format the folder scan
// lists.
QString namedPhotoProblem(const QString &path);
