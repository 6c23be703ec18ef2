#pragma once

#include <QByteArray>

#include <functional>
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
    // Whether the text that follows, up to the next markup, is of use: asked as it comes in,
    // and text of no use is neither kept nor reported.
    virtual bool wantsContent() const { return true; }
    virtual void endTag(std::string_view name) = 0;
};

// A streaming scan of a whole document with expat. Names keep their namespace prefixes.
// References to entities the document type declares are skipped, not expanded.
// The encoding is the one the XML declaration names: UTF-8, UTF-16, ISO-8859-1 and US-ASCII
// are read as they are, any other encoding the system knows (single-byte ones, Shift_JIS, GBK,
// ...) through a conversion to UTF-8. Returns false for malformed XML; what came before the
// fault has been reported, and *faultLine (when given) is the fault's line, counted from 1.
// progress, when given, hears after each piece fed to the parser how many bytes of how many it
// has had (of the converted text, for a conversion).
bool scanXml(const QByteArray &document, XmlScanHandler &handler, qint64 *faultLine = nullptr,
             const std::function<void(qint64 done, qint64 total)> &progress = {});

// A scan with libxml2's recovering parser that reads past faults and reports what it makes of
// the whole document: an unknown entity reference or a stray "&" is skipped, an end tag closes
// the element open at that point whatever its name, an attribute given twice is reported twice
// in the order written, a start tag the parser cannot finish is not ended, an end tag it
// cannot finish is not reported, elements still open at the end are not ended. The events follow
// scanXml's rules otherwise, with two exceptions: namespace declarations come first among a tag's
// attributes, and an XML declaration after leading white space still counts as the declaration.
// Entities of the document type are not expanded, and nothing outside the document is loaded. Bytes
// the encoding does not define become U+FFFD. Returns false for malformed XML, with *faultLine
// (when given) the line of the first fault.
bool scanXmlRecovering(const QByteArray &document, XmlScanHandler &handler,
                       qint64 *faultLine = nullptr);
