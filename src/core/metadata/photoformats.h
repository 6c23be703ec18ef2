#pragma once

#include <QString>
#include <QStringList>

// Lower-case file extensions with their full stop. Membership ignores case.
class ExtensionList {
public:
    // Entries separated by ",".
    explicit ExtensionList(const QString &commaText);
    ExtensionList(const ExtensionList &first, const ExtensionList &second,
                  const QString &moreCommaText = QString());

    bool contains(const QString &extension) const;
    const QStringList &entries() const { return m_entries; }

private:
    QStringList m_entries;
};

extern const ExtensionList JpegTiffExtensions;
extern const ExtensionList RawExtensions;  // RAW and HEIF types
extern const ExtensionList SidecarOnlyExtensions;
extern const ExtensionList EmbeddableExtensions;  // metadata written into the file itself
extern const ExtensionList SupportedExtensions;   // what the folder scan lists
// QuickTime-based videos: their GPS coordinates are written into the file itself (or into a
// sidecar when sidecars are forced), their dates are in UTC.
extern const ExtensionList VideoExtensions;
extern const ExtensionList SupportedWithVideoExtensions;  // what the scan lists with videos

// The part of a file name from its last full stop on, in lower case; empty without one.
QString fileExtension(const QString &fileName);

// The path names a video of VideoExtensions.
bool isVideoFile(const QString &path);
