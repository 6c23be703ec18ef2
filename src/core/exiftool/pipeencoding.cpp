#include "exiftool/pipeencoding.h"

#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

struct PipeEncoding::SingleByteTable {
    int toUnicode[256];
    QHash<char32_t, char> fromUnicode;
};

std::optional<PipeEncoding> PipeEncoding::singleByte(const char *encodingName)
{
    auto table = std::make_shared<SingleByteTable>();
    if (!encodingName || !singleByteEncodingTable(encodingName, table->toUnicode))
        return std::nullopt;
    for (int byte = 0; byte < 256; ++byte) {
        if (table->toUnicode[byte] >= 0)
            table->fromUnicode.insert(char32_t(table->toUnicode[byte]), char(byte));
    }
    PipeEncoding encoding;
    encoding.m_table = std::move(table);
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
