#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// The text encoding of ExifTool's argument lines and replies: the locale's (UTF-8 here), or a
// single-byte encoding standing in for it. Characters it cannot hold become "?".
class PipeEncoding {
public:
    PipeEncoding() = default;
    // A single-byte encoding such as "windows-1252", so the lossy paths can be exercised;
    // nothing for an encoding the system does not know or that is not single-byte.
    static std::optional<PipeEncoding> singleByte(const char *encodingName);

    QByteArray encode(QStringView text) const;
    QString decode(QByteArrayView bytes) const;
    // The text comes back unchanged from the round trip through the encoding.
    bool holds(const QString &text) const { return decode(encode(text)) == text; }

private:
    struct SingleByteTable;
    std::shared_ptr<const SingleByteTable> m_table;  // none: the locale's encoding
};
