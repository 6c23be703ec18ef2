#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The tags of one ExifTool reply, in the order they came: entries "group:tag=value", duplicates
// kept. Names compare without regard to letter case; an empty value reads as a missing tag.
class TagList {
public:
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QStringList &entries() const { return m_entries; }

    // Appends one entry per reply line "group<tab>tag<tab>value"; missing parts are empty and
    // text after a third tab is dropped. True when any line came from an EXIF, IPTC or XMP group.
    bool appendTextOutput(const QStringList &lines);

    // Replaces the value of the first entry of that name, or appends the entry; an empty value
    // removes that entry instead.
    void store(const QString &name, const QString &value);
    // Removes every entry whose name begins with the prefix, letter case ignored.
    void removeNamesStartingWith(QStringView prefix);

    bool contains(QStringView name) const;
    // The value of the first entry of that name ("GPS:GPSLatitude").
    QString value(QStringView name) const;
    // The value of the first entry whose tag part is that name, in any group, even when empty.
    QString valueAnyGroup(QStringView tag) const;
    // The first non-empty value among the alternatives of a tag key such as
    // "GPS:GPSLatitude#,XMP-exif:GPSLatitude#"; a bare tag name matches any group and "#" is
    // ignored. Empty when none has a value.
    QString find(QStringView keys) const;

private:
    QStringList m_entries;
};

// Groups whose tags make a file count as holding EXIF data.
inline const QStringList ExifGroupNames = {QStringLiteral("IFD0"),  QStringLiteral("ExifIFD"),
                                           QStringLiteral("H264"),  QStringLiteral("SigmaRaw"),
                                           QStringLiteral("Nikon"), QStringLiteral("GPS")};
