#pragma once

#include <QString>
#include <QStringList>

// Lower-case file extensions with their full stop. Membership ignores case.
class TExtensionList {
public:
    // Entries separated by ",".
    explicit TExtensionList(const QString &commaText);
    TExtensionList(const TExtensionList &first, const TExtensionList &second,
                   const QString &moreCommaText = QString());

    bool Contains(const QString &extension) const;
    const QStringList &Entries() const { return m_entries; }

private:
    QStringList m_entries;
};

extern const TExtensionList JpegTiffExtensions;
extern const TExtensionList RawExtensions;  // RAW and HEIF types
extern const TExtensionList SidecarOnlyExtensions;
extern const TExtensionList EmbeddableExtensions;  // metadata written into the file itself
extern const TExtensionList SupportedExtensions;   // what the folder scan lists

// The part of a file name from its last full stop on, in lower case; empty without one.
QString FileExtension(const QString &fileName);
