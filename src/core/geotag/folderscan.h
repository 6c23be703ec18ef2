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
