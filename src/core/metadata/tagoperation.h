#pragma once

#include <QString>
#include <QStringList>

// What every read of tags asks ExifTool for: tab-separated lines, short tag names with their
// group. Values come in the pipe's encoding, which the process gives ExifTool as its charset.
inline constexpr char ReadArguments[] = "-t\n-s\n-G1";

// Tag keys as argument lines asking for each alternative: "GPS:GPSLatitude#,XMP-exif:X" becomes
// "-GPS:GPSLatitude#\n-XMP-exif:X".
QString tagArgumentLines(const QString &keys);

// Splits tag keys such as "GPS:GPSLatitude#,XMP-exif:GPSLatitude#" into entries key + op +
// value: the first alternative goes to main, the others to optional. Blanks and "*" in keys
// are dropped; an empty first alternative puts nothing in main.
void splitTagOperation(const QString &keys, const QString &op, const QString &value,
                       QStringList &main, QStringList &optional);
