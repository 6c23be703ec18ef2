#include "exiftool/pipeencoding.h"

#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>

namespace {

// The code pages ExifTool has a character set for ("cp" and the number). Its Mac sets are left
// out: the system's tables for them are older ones (no euro sign), so the two would not agree
// byte for byte.
constexpr int ExifToolCodePages[] = {437,  850,  866,  874,  1250, 1251, 1252,
                                     1253, 1254, 1255, 1256, 1257, 1258};

// ExifTool's name for an encoding the system calls "windows-1252", "CP850" or "IBM866";
// empty when ExifTool has none.
QByteArray exifToolCharsetFor(const char *encodingName)
{
    const QByteArray name = QByteArray(encodingName).toUpper().replace('-', "").replace('_', "");
    for (const char *prefix : {"WINDOWS", "CP", "IBM"}) {
        if (!name.startsWith(prefix))
            continue;
        bool number = false;
        const int codePage = name.mid(qsizetype(qstrlen(prefix))).toInt(&number);
        if (number && std::find(std::begin(ExifToolCodePages), std::end(ExifToolCodePages),
                                codePage) != std::end(ExifToolCodePages))
            return "cp" + QByteArray::number(codePage);
    }
    return {};
}

}  // namespace

struct PipeEncoding::SingleByteTable {
    int toUnicode[256];
    QHash<char32_t, char> fromUnicode;
};

std::optional<PipeEncoding> PipeEncoding::singleByte(const char *encodingName)
{
    const QByteArray charset = encodingName ? exifToolCharsetFor(encodingName) : QByteArray();
    auto table = std::make_shared<SingleByteTable>();
    if (charset.isEmpty() || !singleByteEncodingTable(encodingName, table->toUnicode))
        return std::nullopt;
    for (int byte = 0; byte < 256; ++byte) {
        if (table->toUnicode[byte] >= 0)
            table->fromUnicode.insert(char32_t(table->toUnicode[byte]), char(byte));
    }
    PipeEncoding encoding;
    encoding.m_table = std::move(table);
    encoding.m_exifToolCharset = charset;
    return encoding;
}

QByteArray PipeEncoding::encode(QStringView text) const
{
    if (!m_table) {
        QStringEncoder encoder(QStringConverter::System);
        return encoder.encode(text);
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t codePoint : text.toUcs4())
        bytes.append(m_table->fromUnicode.value(codePoint, '?'));
    return bytes;
}

QString PipeEncoding::decode(QByteArrayView bytes) const
{
    if (!m_table) {
        QStringDecoder decoder(QStringConverter::System);
        return decoder.decode(bytes);
    }
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const int codePoint = m_table->toUnicode[static_cast<unsigned char>(byte)];
        text.append(codePoint < 0 ? QChar(QChar::ReplacementCharacter)
                                  : QChar(char16_t(codePoint)));
    }
    return text;
}
