/*
 * Reads what can be learnt from a document's raw bytes before any parser runs: the
 * pseudo-attributes of an opening XML declaration, a UTF-16 byte order, and the line a byte offset
 * falls on. Each function works on its own, with no shared state.
 */
#include "util/xmlinput.h"

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::optional<XmlDeclaration> openingXmlDeclaration(std::string_view text)
{
    constexpr std::string_view Opening = "<?xml";
    // The declaration must be followed by a blank, so a "<?xml-stylesheet" opening gives no
    // declaration.
    if (text.substr(0, Opening.size()) != Opening || text.size() == Opening.size() ||
        !isXmlBlank(text[Opening.size()]))
        return std::nullopt;
    XmlDeclaration declaration;
    size_t at = Opening.size();
    const auto skipBlanks = [&] {
        while (at < text.size() && isXmlBlank(text[at]))
            ++at;
    };
    // Pseudo-attributes: name = "value" or 'value', up to "?>".
    while (true) {
        skipBlanks();
        const size_t nameStart = at;
        while (at < text.size() && isAsciiLetter(text[at]))
            ++at;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        skipBlanks();
        // Since "?" is no letter, "?>" ends the loop here, as does any other fault, keeping the
        // values read so far.
        if (name.empty() || at >= text.size() || text[at] != '=')
            break;
        ++at;
        skipBlanks();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            break;
        // The value ends only at the same quote that opened it, so 'a"b' reads as a"b.
        const size_t valueEnd = text.find(text[at], at + 1);
        if (valueEnd == std::string_view::npos)
            break;
        const std::string value(text.substr(at + 1, valueEnd - at - 1));
        at = valueEnd + 1;
        // Other names are read and dropped, and a repeated name overwrites the earlier value.
        if (name == "version")
            declaration.version = value;
        else if (name == "encoding")
            declaration.encoding = value;
        else if (name == "standalone")
            declaration.standalone = value;
    }
    return declaration;
}

const char *utf16ByteOrder(std::string_view document)
{
    const auto startsWith = [document](std::string_view prefix) {
        return document.substr(0, prefix.size()) == prefix;
    };
    using namespace std::string_view_literals;
    // "\0<" is "<" written in UTF-16 big-endian without a mark.
    if (startsWith("\xFE\xFF"sv) || startsWith("\0<"sv))
        return "UTF-16BE";
    if (startsWith("\xFF\xFE"sv) || startsWith("<\0"sv))
        return "UTF-16LE";
    return nullptr;
}

qint64 lineAt(std::string_view text, size_t offset)
{
    const std::string_view before = text.substr(0, offset);
    qint64 line = 1;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == '\n' ||
            (before[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}
