#include "track/xmlscanner.h"

#include "platform/codepage.h"

#include <expat.h>

#include <algorithm>
#include <memory>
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

// Turns expat's callbacks into the scanner's events. A start tag is held back until the next
// callback shows it is not an empty-element tag; text is joined until the next markup.
class ExpatScan {
public:
    ExpatScan(XmlScanHandler &handler) : m_handler(handler)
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
        bool ok = true;
        do {
            const qsizetype piece = std::min(left, ChunkSize);
            const bool last = piece == left;
            if (XML_Parse(m_parser, data, int(piece), last) != XML_STATUS_OK) {
                ok = false;
                break;
            }
            data += piece;
            left -= piece;
        } while (left > 0);
        Flush();
        return ok;
    }

private:
    void FlushStart()
    {
        if (!m_startPending)
            return;
        m_startPending = false;
        m_attributes.clear();
        for (size_t i = 0; i + 1 < m_attributeCount; i += 2)
            m_attributes.push_back({m_attributeTexts[i], m_attributeTexts[i + 1]});
        m_handler.XmlScannerStartTag(m_startName, m_attributes);
    }

    void FlushText()
    {
        const std::string_view text = Trimmed(m_text);
        if (!text.empty())
            m_handler.XmlScannerContent(text);
        m_text.clear();
    }

    void Flush()
    {
        FlushStart();
        FlushText();
    }

    static void OnXmlDecl(void *self, const XML_Char *version, const XML_Char *encoding,
                          int standalone)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->Flush();
        const char *standaloneText = standalone == 1 ? "yes" : (standalone == 0 ? "no" : "");
        scan->m_handler.XmlScannerXmlProlog(version ? version : "", encoding ? encoding : "",
                                            standaloneText);
    }

    static void OnStart(void *self, const XML_Char *name, const XML_Char **attributes)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->Flush();
        scan->m_startPending = true;
        scan->m_startName.assign(name);
        // Reuse the strings' buffers from one tag to the next.
        size_t count = 0;
        for (const XML_Char **a = attributes; *a; ++a, ++count) {
            if (count == scan->m_attributeTexts.size())
                scan->m_attributeTexts.emplace_back();
            scan->m_attributeTexts[count].assign(*a);
        }
        scan->m_attributeCount = count;
    }

    static void OnEnd(void *self, const XML_Char *name)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        // expat reports <a/> as a start and an end with no bytes of its own.
        if (scan->m_startPending && XML_GetCurrentByteCount(scan->m_parser) == 0) {
            scan->m_startPending = false;
            return;
        }
        scan->Flush();
        scan->m_handler.XmlScannerEndTag(name);
    }

    static void OnText(void *self, const XML_Char *text, int length)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->FlushStart();
        if (!scan->m_inCdata)
            scan->m_text.append(text, size_t(length));
    }

    static void OnCdataStart(void *self)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->Flush();
        scan->m_inCdata = true;
    }

    static void OnCdataEnd(void *self) { static_cast<ExpatScan *>(self)->m_inCdata = false; }

    static void OnComment(void *self, const XML_Char *) { static_cast<ExpatScan *>(self)->Flush(); }

    static void OnProcessingInstruction(void *self, const XML_Char *, const XML_Char *)
    {
        static_cast<ExpatScan *>(self)->Flush();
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
    bool m_startPending = false;
    bool m_inCdata = false;
    std::string m_startName;
    std::vector<std::string> m_attributeTexts;  // names and values, alternating
    size_t m_attributeCount = 0;
    std::vector<XmlAttribute> m_attributes;
    std::string m_text;
};

}  // namespace

bool ScanXml(const QByteArray &document, XmlScanHandler &handler)
{
    ExpatScan scan(handler);
    return scan.Run(document);
}
