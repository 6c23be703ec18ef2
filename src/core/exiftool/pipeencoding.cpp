#include "exiftool/pipeencoding.h"

#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

struct SingleByteCodePage {
    int toUnicode[256];
    QHash<char32_t, char> fromUnicode;
};

std::optional<SingleByteCodePage> &replacementCodePage()
{
    static std::optional<SingleByteCodePage> codePage;
    return codePage;
}

}  // namespace

QByteArray encodeForPipe(QStringView text)
{
    const auto &codePage = replacementCodePage();
    if (!codePage) {
        QStringEncoder encoder(QStringConverter::System);
        return encoder.encode(text);
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t codePoint : text.toUcs4())
        bytes.append(codePage->fromUnicode.value(codePoint, '?'));
    return bytes;
}

QString decodeFromPipe(QByteArrayView bytes)
{
    const auto &codePage = replacementCodePage();
    if (!codePage) {
        QStringDecoder decoder(QStringConverter::System);
        return decoder.decode(bytes);
    }
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const int codePoint = codePage->toUnicode[static_cast<unsigned char>(byte)];
        text.append(codePoint < 0 ? QChar(QChar::ReplacementCharacter)
                                  : QChar(char16_t(codePoint)));
    }
    return text;
}

bool setPipeCodePage(const char *encodingName)
{
    auto &codePage = replacementCodePage();
    if (!encodingName || !*encodingName) {
        codePage.reset();
        return true;
    }
    SingleByteCodePage table;
    if (!singleByteEncodingTable(encodingName, table.toUnicode))
        return false;
    for (int byte = 0; byte < 256; ++byte) {
        if (table.toUnicode[byte] >= 0)
            table.fromUnicode.insert(char32_t(table.toUnicode[byte]), char(byte));
    }
    codePage = std::move(table);
    return true;
}
