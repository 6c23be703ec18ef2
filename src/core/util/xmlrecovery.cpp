#include "util/xmlscanner.h"

#include "platform/codepage.h"
#include "util/xmlinput.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

// libxml2 2.12 made the error given to a handler const.
#if LIBXML_VERSION >= 21200
using XmlErrorPointer = const xmlError *;
#else
using XmlErrorPointer = xmlErrorPtr;
#endif

std::string_view view(const xmlChar *text)
{
    return text ? std::string_view(reinterpret_cast<const char *>(text)) : std::string_view();
}

std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

// Whether the encoding writes the declaration's characters as ASCII does; a document whose
// declaration could be read cannot be in any other (one saved as UTF-8 may name UTF-16).
bool asciiBased(const std::string &encoding)
{
    constexpr std::string_view Sample = "<?xml version=\"1.0\" encoding='x'?>";
    const std::optional<Utf8Conversion> converted =
        convertToUtf8(encoding.c_str(), Sample, UndefinedBytes::Stop);
    return converted && view(converted->text) == Sample;
}

// The document as libxml2 reads it: converted to UTF-8 as it goes, so that a long document
// needs no copy and one that fails early is not converted further. UTF-8 is the only encoding
// libxml2 is given: its own decoding would stop at the first undefined byte, and would miss
// the declaration's encoding after leading blanks.
class Utf8Source {
public:
    explicit Utf8Source(const QByteArray &document) : m_input(view(document))
    {
        using namespace std::string_view_literals;
        constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF"sv;
        const char *utf16 = utf16ByteOrder(m_input);
        std::string encoding = utf16 ? utf16 : "UTF-8";
        std::string_view prolog = m_input;
        char head[2048];
        if (utf16) {
            // The declaration, read from the converted beginning.
            Utf8Converter probe(utf16, UndefinedBytes::Replace);
            std::string_view start = m_input.substr(0, sizeof head / 2);
            prolog = std::string_view(head, probe.convert(start, head, sizeof head));
        }
        const bool marked = prolog.substr(0, Utf8Mark.size()) == Utf8Mark;
        if (marked)
            prolog.remove_prefix(Utf8Mark.size());
        while (!prolog.empty() && isXmlBlank(prolog.front()))
            prolog.remove_prefix(1);
        m_declaration = openingXmlDeclaration(prolog);

        // A byte order mark outweighs the declaration, as it does for XML parsers.
        if (!utf16 && !marked && m_declaration && !m_declaration->encoding.empty()) {
            encoding = m_declaration->encoding;
            if (!asciiBased(encoding)) {
                m_faultLine = lineAt(m_input, size_t(prolog.data() - m_input.data()));
                encoding = "UTF-8";
            }
        }
        m_converter = std::make_unique<Utf8Converter>(encoding.c_str(), UndefinedBytes::Replace);
    }

    const std::optional<XmlDeclaration> &declaration() const { return m_declaration; }
    // Of the first byte the encoding does not define, or of a declaration naming an encoding
    // that is unknown or cannot be the document's; 0 while there is none.
    qint64 faultLine() const { return m_faultLine; }

    int read(char *buffer, int length)
    {
        const size_t written = m_converter->convert(m_input, buffer, size_t(length));
        const std::string_view piece(buffer, written);
        const qint64 faultAt = m_converter->faultAt();
        if (m_faultLine == 0 && faultAt >= 0)
            m_faultLine = m_line + lineFeeds(piece.substr(0, size_t(faultAt - m_written)));
        m_line += lineFeeds(piece);
        m_written += qint64(written);
        return int(written);
    }

private:
    static qint64 lineFeeds(std::string_view text)
    {
        return qint64(std::count(text.begin(), text.end(), '\n'));
    }

    std::string_view m_input;
    std::optional<XmlDeclaration> m_declaration;
    std::unique_ptr<Utf8Converter> m_converter;
    qint64 m_written = 0;
    qint64 m_line = 1;
    qint64 m_faultLine = 0;
};

// Turns libxml2's SAX2 callbacks into the scanner's events, by the rules of the expat scan:
// text joined until the next markup, empty-element tags dropped, names with their prefixes.
class LibxmlScan {
public:
    LibxmlScan(XmlScanHandler &handler, Utf8Source &source) : m_handler(handler), m_source(source)
    {
    }

    // The line of the first fault; 0 when there was none.
    qint64 faultLine() const { return m_faultLine; }

    void run()
    {
        xmlSAXHandler sax;
        std::memset(&sax, 0, sizeof sax);
        sax.initialized = XML_SAX2_MAGIC;
        sax.startDocument = &LibxmlScan::onStartDocument;
        sax.startElementNs = &LibxmlScan::onStart;
        sax.endElementNs = &LibxmlScan::onEnd;
        sax.characters = &LibxmlScan::onText;
        sax.ignorableWhitespace = &LibxmlScan::onText;
        sax.cdataBlock = &LibxmlScan::onCdata;
        sax.comment = &LibxmlScan::onComment;
        sax.processingInstruction = &LibxmlScan::onProcessingInstruction;
        sax.entityDecl = &LibxmlScan::onEntityDeclaration;
        // Known to no entity: none is ever expanded, none loaded from outside.
        sax.getEntity = [](void *, const xmlChar *) -> xmlEntityPtr { return nullptr; };
        sax.getParameterEntity = [](void *, const xmlChar *) -> xmlEntityPtr { return nullptr; };
        sax.serror = &LibxmlScan::onError;

        m_context = xmlCreateIOParserCtxt(&sax, this, &LibxmlScan::read, nullptr, this,
                                          XML_CHAR_ENCODING_UTF8);
        if (!m_context)
            return;
        xmlCtxtUseOptions(m_context, XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
        xmlParseDocument(m_context);
        // Entity declarations go into a stand-in document, which an early end leaves behind.
        if (m_context->myDoc) {
            xmlFreeDoc(m_context->myDoc);
            m_context->myDoc = nullptr;
        }
        xmlFreeParserCtxt(m_context);
        m_context = nullptr;
        flushText();
    }

private:
    static LibxmlScan *self(void *context) { return static_cast<LibxmlScan *>(context); }

    static int read(void *context, char *buffer, int length)
    {
        return self(context)->m_source.read(buffer, length);
    }

    void flushText()
    {
        const std::string_view text = trimmedXmlText(m_text);
        if (!text.empty())
            m_handler.content(text);
        m_text.clear();
    }

    // Without entity substitution libxml2 writes "&" in attribute values as "&#38;", and
    // nothing else that way: a literal "&" cannot stand in a value.
    static std::string_view attributeValue(const xmlChar *begin, const xmlChar *end,
                                           std::string &storage)
    {
        constexpr std::string_view Escaped = "&#38;";
        const std::string_view value(reinterpret_cast<const char *>(begin), size_t(end - begin));
        size_t at = value.find(Escaped);
        if (at == std::string_view::npos)
            return value;
        storage.clear();
        size_t from = 0;
        for (; at != std::string_view::npos; at = value.find(Escaped, from)) {
            storage.append(value.substr(from, at - from));
            storage += '&';
            from = at + Escaped.size();
        }
        storage.append(value.substr(from));
        return storage;
    }

    // The name with its prefix; its text stays valid until the next call.
    static std::string_view qualifiedName(const xmlChar *prefix, const xmlChar *localName,
                                          std::string &storage)
    {
        if (!prefix)
            return view(localName);
        storage.assign(view(prefix));
        storage += ':';
        storage += view(localName);
        return storage;
    }

    static void onStartDocument(void *context)
    {
        LibxmlScan *scan = self(context);
        if (const std::optional<XmlDeclaration> &declared = scan->m_source.declaration()) {
            const XmlDeclaration &declaration = *declared;
            scan->m_handler.xmlDeclaration(declaration.version, declaration.encoding,
                                           declaration.standalone);
        }
    }

    static void onStart(void *context, const xmlChar *localName, const xmlChar *prefix,
                        const xmlChar *, int namespaceCount, const xmlChar **namespaces,
                        int attributeCount, int, const xmlChar **attributes)
    {
        LibxmlScan *scan = self(context);
        scan->flushText();
        // The parser stands at the tag's end: "/>" ends an empty-element tag, whose end
        // libxml2 reports right after.
        const xmlChar *at = scan->m_context->input->cur;
        if (at[0] == '/' && at[1] == '>') {
            scan->m_skipEnd = true;
            return;
        }
        // Names and values are made in storage that does not move while the views are in use.
        const size_t count = size_t(namespaceCount + attributeCount);
        if (scan->m_names.size() < count + 1)
            scan->m_names.resize(count + 1);
        if (scan->m_values.size() < size_t(attributeCount))
            scan->m_values.resize(size_t(attributeCount));
        scan->m_attributes.clear();
        for (int i = 0; i < namespaceCount; ++i) {
            const xmlChar *declaredPrefix = namespaces[2 * i];
            const std::string_view name =
                declaredPrefix
                    ? qualifiedName(BAD_CAST "xmlns", declaredPrefix, scan->m_names[size_t(i)])
                    : std::string_view("xmlns");
            scan->m_attributes.push_back({name, view(namespaces[2 * i + 1])});
        }
        for (int i = 0; i < attributeCount; ++i) {
            // Name, prefix, namespace, value and the value's end.
            const xmlChar **attribute = attributes + 5 * i;
            scan->m_attributes.push_back(
                {qualifiedName(attribute[1], attribute[0],
                               scan->m_names[size_t(namespaceCount + i)]),
                 attributeValue(attribute[3], attribute[4], scan->m_values[size_t(i)])});
        }
        scan->m_handler.startTag(qualifiedName(prefix, localName, scan->m_names[count]),
                                 scan->m_attributes);
    }

    static void onEnd(void *context, const xmlChar *localName, const xmlChar *prefix,
                      const xmlChar *)
    {
        LibxmlScan *scan = self(context);
        if (scan->m_skipEnd) {
            scan->m_skipEnd = false;
            return;
        }
        scan->flushText();
        // An end tag cut short ("</trk" where a damaged file ends) ends nothing: its ">" is
        // not the last character read.
        const xmlParserInputPtr input = scan->m_context->input;
        if (input->cur == input->base || input->cur[-1] != '>')
            return;
        scan->m_handler.endTag(qualifiedName(prefix, localName, scan->m_endName));
    }

    static void onText(void *context, const xmlChar *text, int length)
    {
        LibxmlScan *scan = self(context);
        if (scan->m_handler.wantsContent())
            appendXmlText(scan->m_text,
                          std::string_view(reinterpret_cast<const char *>(text), size_t(length)));
    }

    static void onCdata(void *context, const xmlChar *, int) { self(context)->flushText(); }

    static void onComment(void *context, const xmlChar *) { self(context)->flushText(); }

    // A declaration after leading blanks comes as an instruction named "xml"; it has been
    // reported already.
    static void onProcessingInstruction(void *context, const xmlChar *, const xmlChar *)
    {
        self(context)->flushText();
    }

    static void onEntityDeclaration(void *context, const xmlChar *name, int, const xmlChar *,
                                    const xmlChar *, xmlChar *)
    {
        self(context)->m_declaredEntities.insert(std::string(view(name)));
    }

    static void onError(void *context, XmlErrorPointer error)
    {
        LibxmlScan *scan = self(context);
        if (!error || error->level != XML_ERR_FATAL || scan->m_faultLine > 0)
            return;
        // A reference to an entity the document type declares is skipped, as expat does, and
        // is no fault.
        if (error->code == XML_ERR_UNDECLARED_ENTITY && error->str1 &&
            scan->m_declaredEntities.count(error->str1) > 0)
            return;
        scan->m_faultLine = std::max(error->line, 1);
    }

    XmlScanHandler &m_handler;
    Utf8Source &m_source;
    xmlParserCtxtPtr m_context = nullptr;
    bool m_skipEnd = false;
    std::vector<std::string> m_names;
    std::vector<std::string> m_values;
    std::string m_endName;
    std::vector<XmlAttribute> m_attributes;
    std::string m_text;
    std::set<std::string> m_declaredEntities;
    qint64 m_faultLine = 0;
};

}  // namespace

bool scanXmlRecovering(const QByteArray &document, XmlScanHandler &handler, qint64 *faultLine)
{
    static const bool initialized = (xmlInitParser(), true);
    Q_UNUSED(initialized);

    Utf8Source source(document);
    LibxmlScan scan(handler, source);
    scan.run();
    qint64 line = scan.faultLine();
    if (source.faultLine() > 0 && (line == 0 || source.faultLine() < line))
        line = source.faultLine();
    if (line > 0 && faultLine)
        *faultLine = line;
    return line == 0;
}
