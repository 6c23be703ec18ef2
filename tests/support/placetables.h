#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QString>

// GeoNames tables in the layout of libtimezonemap-data, written into folder: one city per row
// of "name<TAB>latitude<TAB>longitude<TAB>country code<TAB>zone". True when all were written.
inline bool writePlaceTables(const QString &folder, const QByteArrayList &cities)
{
    QByteArray rows;
    for (const QByteArray &city : cities) {
        const QByteArrayList given = city.split('\t');
        if (given.size() != 5)
            return false;
        QByteArrayList fields(19);
        fields[0] = "1";
        fields[1] = given[0];
        fields[4] = given[1];
        fields[5] = given[2];
        fields[8] = given[3];
        fields[17] = given[4];
        rows += fields.join('\t') + '\n';
    }
    const auto write = [&](const char *name, const QByteArray &contents) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    };
    return write("cities15000.txt", rows) && write("admin1Codes.txt", "") &&
           write("countryInfo.txt", "");
}
