#include "util/xmlscanner.h"

#include "platform/codepage.h"

#include <expat.h>

#include <algorithm>
#include <string>

namespace {

// Feeding expat in pieces keeps it from copying the whole document into its own buffer.
constexpr qsizetype ChunkSize = 1 << 18;

bool IsXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsXmlBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsXmlBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Turns expat's callbacks into the scanner's events: text is joined until the next markup,
// and empty-element tags are dropped.
class ExpatScan {
public:
    explicit ExpatScan(XmlScanHandler &handler) : m_handler(handler)
    {
        m_parser = XML_ParserCreate(nullptr);
        XML_SetUserData(m_parser, this);
        XML_SetXmlDeclHandler(m_parser, &ExpatScan::OnXmlDecl);
        XML_SetElementHandler(m_parser, &ExpatScan::OnStart, &ExpatScan::OnEnd);
        XML_SetCharacterDataHandler(m_parser, &ExpatScan::OnText);
        XML_SetCdataSectionHandler(m_parser, &ExpatScan::OnCdataStart, &ExpatScan::OnCdataEnd);
        XML_SetCommentHandler(m_parser, &ExpatScan::OnComment);
        XML_SetProcessingInstructionHandler(m_parser, &ExpatScan::OnProcessingInstruction);
        XML_SetUnknownEncodingHandler(m_parser, &ExpatScan::OnUnknownEncoding, nullptr);
        // With a default handler expat leaves references to entities of the document type
        // unexpanded: a track has no use for them, and markup they would bring in could not be
        // told from markup of the document itself.
        XML_SetDefaultHandler(m_parser, [](void *, const XML_Char *, int) {});
    }
    ~ExpatScan() { XML_ParserFree(m_parser); }

    bool Run(const QByteArray &document)
    {
        const char *data = document.constData();
        qsizetype left = document.size();
        qsizetype fed = 0;
        qsizetype pieceSize = ChunkSize;
        bool ok = true;
        do {
            const qsizetype piece = std::min(left, pieceSize);
            const bool last = piece == left;
            if (XML_Parse(m_parser, data, int(piece), last) != XML_STATUS_OK) {
                ok = false;
                break;
            }
            data += piece;
            left -= piece;
            fed += piece;
            // Expat reads an unfinished token again from its start with every piece: a piece at
            // least as long as what is pending keeps a huge token from costing its square.
            const qsizetype pending = fed - qsizetype(XML_GetCurrentByteIndex(m_parser));
            pieceSize = std::max(ChunkSize, pending);
        } while (left > 0);
        FlushText();
        return ok;
    }

private:
    void FlushText()
    {
        const std::string_view text = Trimmed(m_text);
        if (!text.empty())
            m_handler.XmlScannerContent(text);
        m_text.clear();
    }

    // Whether the start tag being reported is written <a/>: its own bytes end with "/>", in a
    // one-byte encoding or in UTF-16 of either byte order.
    bool IsEmptyElementTag() const
    {
        int offset = 0, size = 0;
        const char *context = XML_GetInputContext(m_parser, &offset, &size);
        const int count = XML_GetCurrentByteCount(m_parser);
        if (!context || count < 2 || offset + count > size)
            return false;
        const char *end = context + offset + count;
        if (end[-2] == '/' && end[-1] == '>')
            return true;
        return count >= 4 && ((end[-4] == '/' && end[-3] == 0 && end[-2] == '>' && end[-1] == 0) ||
                              (end[-4] == 0 && end[-3] == '/' && end[-2] == 0 && end[-1] == '>'));
    }

    static void OnXmlDecl(void *self, const XML_Char *version, const XML_Char *encoding,
                          int standalone)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->FlushText();
        const char *standaloneText = standalone == 1 ? "yes" : (standalone == 0 ? "no" : "");
        scan->m_handler.XmlScannerXmlProlog(version ? version : "", encoding ? encoding : "",
                                            standaloneText);
    }

    static void OnStart(void *self, const XML_Char *name, const XML_Char **attributes)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->FlushText();
        if (scan->IsEmptyElementTag()) {
            scan->m_skipEnd = true;  // expat reports its end right after
            return;
        }
        scan->m_attributes.clear();
        for (const XML_Char **a = attributes; *a; a += 2)
            scan->m_attributes.push_back({a[0], a[1]});
        scan->m_handler.XmlScannerStartTag(name, scan->m_attributes);
    }

    static void OnEnd(void *self, const XML_Char *name)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        if (scan->m_skipEnd) {
            scan->m_skipEnd = false;
            return;
        }
        scan->FlushText();
        scan->m_handler.XmlScannerEndTag(name);
    }

    static void OnText(void *self, const XML_Char *text, int length)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        if (!scan->m_inCdata)
            scan->m_text.append(text, size_t(length));
    }

    static void OnCdataStart(void *self)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->FlushText();
        scan->m_inCdata = true;
    }

    static void OnCdataEnd(void *self) { static_cast<ExpatScan *>(self)->m_inCdata = false; }

    static void OnComment(void *self, const XML_Char *)
    {
        static_cast<ExpatScan *>(self)->FlushText();
    }

    static void OnProcessingInstruction(void *self, const XML_Char *, const XML_Char *)
    {
        static_cast<ExpatScan *>(self)->FlushText();
    }

    static int OnUnknownEncoding(void *, const XML_Char *name, XML_Encoding *info)
    {
        if (!SingleByteEncodingTable(name, info->map))
            return XML_STATUS_ERROR;
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    XmlScanHandler &m_handler;
    XML_Parser m_parser;
    bool m_skipEnd = false;
    bool m_inCdata = false;
    std::vector<XmlAttribute> m_attributes;
    std::string m_text;
};

}  // namespace

bool ScanXml(const QByteArray &document, XmlScanHandler &handler)
{
    ExpatScan scan(handler);
    return scan.Run(document);
}
