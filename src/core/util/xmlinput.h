#pragma once

// What both XML scanners read from a document's bytes before a parser does: its XML
// declaration, whether it is UTF-16, and where its lines begin.

#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

inline bool isXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text without leading and trailing XML white space. Inline: it runs for every text.
inline std::string_view trimmedXmlText(std::string_view text)
{
    while (!text.empty() && isXmlBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isXmlBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Adds a piece of text between two pieces of markup to what was kept of it so far. Leading
// white space is never reported, so it is not kept either: a document of white space between
// its tags costs no memory for it.
inline void appendXmlText(std::string &kept, std::string_view piece)
{
    if (kept.empty()) {
        while (!piece.empty() && isXmlBlank(piece.front()))
            piece.remove_prefix(1);
    }
    kept.append(piece);
}

struct XmlDeclaration {
    std::string version;
    std::string encoding;
    std::string standalone;
};

// The declaration that opens text in an ASCII-based encoding ("<?xml" its first bytes), with
// the values it gives; none when the text does not open with one. A malformed declaration
// gives the values read before the fault.
std::optional<XmlDeclaration> openingXmlDeclaration(std::string_view text);

// "UTF-16BE" or "UTF-16LE" for a document in UTF-16, told by its byte order mark or by "<" as
// its first character; null for any other document.
const char *utf16ByteOrder(std::string_view document);

// The line of a byte in the text, counted from 1. Lines end at a line feed, a carriage return,
// or both together, as XML parsers count them.
qint64 lineAt(std::string_view text, size_t offset);
