#pragma once

#include <QByteArray>

#include <string_view>
#include <vector>

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// What an XML scan reports, in document order. Names and texts are UTF-8.
class XmlScanHandler {
public:
    virtual ~XmlScanHandler() = default;
    // The XML declaration; a document without one reports none.
    virtual void xmlDeclaration(std::string_view version, std::string_view encoding,
                                std::string_view standalone) = 0;
    // A start tag. Empty-element tags (<a/>) are reported neither as start nor as end tag.
    virtual void startTag(std::string_view name, const std::vector<XmlAttribute> &attributes) = 0;
    // Element text between two pieces of markup, without leading and trailing white space;
    // text of white space alone is not reported. CDATA sections are not reported.
    virtual void content(std::string_view text) = 0;
    virtual void endTag(std::string_view name) = 0;
};

// A streaming scan of a whole document with expat. Names keep their namespace prefixes.
// References to entities the document type declares are skipped, not expanded.
// The encoding is the one the XML declaration names (UTF-8, UTF-16, ISO-8859-1, US-ASCII, and
// the system's single-byte encodings). Returns false for malformed XML; what came before the
// fault has been reported.
bool scanXml(const QByteArray &document, XmlScanHandler &handler);
