#pragma once

#include <QString>
#include <QStringList>

// The absolute paths of the supported image files directly in the folder, hidden ones included,
// sorted by name without regard to case. Empty for an empty path or a folder that cannot be
// read.
QStringList scanFolder(const QString &folder);
