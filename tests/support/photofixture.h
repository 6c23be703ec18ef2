#pragma once

// Photos the tests make: small pictures with the date taken and the GPS data a case asks for,
// tagged by the real ExifTool. Tests that make them link QtGui (IMAGES).

#include "exiftoolrun.h"
#include "photo.h"
#include "platform/writeprotection.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>

// A 24 x 16 picture, TIFF for a .tif, .tiff or .dng name and JPEG otherwise, with the given
// assignments. It is tagged under a plain name and then renamed: ExifTool will not write a JPEG
// named like a RAW file, though it reads one. Shades tell pictures apart. False on failure.
inline bool makePicture(const QString &path, const QStringList &assignments, int shade = 0)
{
    const QString lower = path.toLower();
    const bool tiff = lower.endsWith(QLatin1String(".tif")) ||
                      lower.endsWith(QLatin1String(".tiff")) ||
                      lower.endsWith(QLatin1String(".dng"));
    const QString seed = QFileInfo(path).absolutePath() + (tiff ? QStringLiteral("/in-making.tif")
                                                                : QStringLiteral("/in-making.jpg"));
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(shade == 0 ? QColor(40, 120, 200) : QColor::fromHsv((shade * 37) % 360, 200, 200));
    image.setPixel(3 + shade % 20, 5 + shade % 10, qRgb(255, 0, 0));
    if (!image.save(seed, tiff ? "TIFF" : "JPEG"))
        return false;
    if (!assignments.isEmpty() &&
        !exifToolText(QStringList {"-overwrite_original"} + assignments + QStringList {seed})
             .contains(QLatin1String("1 image files updated")))
        return false;
    QFile::remove(path);
    return QFile::rename(seed, path);
}

// The photo in the folder; its path, or empty on failure.
inline QString makePhoto(const QString &folder, const Photo &photo, int shade = 0)
{
    const QString path = QDir(folder).filePath(photo.name);
    if (!makePicture(path, photoTags(photo), shade))
        return QString();
    if (photo.readOnly && !setWriteProtected(path, true))
        return QString();
    return path;
}
