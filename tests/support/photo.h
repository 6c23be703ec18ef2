#pragma once

#include <QString>
#include <QStringList>

// A photo a case asks for: its name and what it holds before the run.
struct Photo {
    QString name;
    const char *date = nullptr;  // camera time, "YYYY:MM:DD hh:mm:ss"; nullptr: none
    bool hasGps = false;         // a position of its own: 10° N, 20° E
    bool readOnly = false;       // write-protected
};

// The ExifTool assignments that give a file the photo's date and GPS data.
inline QStringList photoTags(const Photo &photo)
{
    QStringList tags;
    if (photo.date)
        tags << "-DateTimeOriginal=" + QString::fromLatin1(photo.date);
    if (photo.hasGps)
        tags << QStringLiteral("-GPSLatitude=10") << QStringLiteral("-GPSLatitudeRef=N")
             << QStringLiteral("-GPSLongitude=20") << QStringLiteral("-GPSLongitudeRef=E");
    return tags;
}
