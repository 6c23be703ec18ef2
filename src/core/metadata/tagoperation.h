#pragma once

#include <QString>
#include <QStringList>

// Splits tag keys such as "GPS:GPSLatitude#,XMP-exif:GPSLatitude#" into entries key + op +
// value: the first alternative goes to main, the others to optional. Blanks and "*" in keys
// are dropped.
void splitTagOperation(const QString &keys, const QString &op, const QString &value,
                       QStringList &main, QStringList &optional);
