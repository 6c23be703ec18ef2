#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// The text encoding of ExifTool's argument lines and replies: the locale's (UTF-8 here), or a
// single-byte encoding standing in for it. Characters it cannot hold become "?". ExifTool is
// told the same encoding as its character set, so tag values pass unchanged both ways.
class PipeEncoding {
public:
    PipeEncoding() = default;
    // A single-byte encoding such as "windows-1252", so the lossy paths can be exercised;
    // nothing for an encoding the system does not know, that is not single-byte, or that
    // ExifTool has no character set for.
    static std::optional<PipeEncoding> singleByte(const char *encodingName);

    // ExifTool's name for the encoding, as its "-charset" option takes it: "UTF8", "cp1252".
    const QByteArray &exifToolCharset() const { return m_exifToolCharset; }

    QByteArray encode(QStringView text) const;
    QString decode(QByteArrayView bytes) const;
    // The text comes back unchanged from the round trip through the encoding.
    bool holds(const QString &text) const { return decode(encode(text)) == text; }

private:
    struct SingleByteTable;
    std::shared_ptr<const SingleByteTable> m_table;  // none: the locale's encoding
    // Qt takes the locale's encoding on Linux to be UTF-8, whatever the locale says.
    QByteArray m_exifToolCharset = "UTF8";
};
