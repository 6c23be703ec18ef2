#include "util/xmlscanner.h"

#include "platform/codepage.h"
#include "util/xmlinput.h"

#include <expat.h>

#include <QByteArrayView>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Feeding expat in pieces keeps it from copying the whole document into its own buffer.
constexpr qsizetype ChunkSize = 1 << 18;

// Whether expat reads the encoding itself, or through its unknown-encoding handler.
bool expatReads(const std::string &encoding)
{
    for (const char *own : {"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "ISO-8859-1", "US-ASCII"}) {
        if (QByteArrayView(encoding).compare(own, Qt::CaseInsensitive) == 0)
            return true;
    }
    int table[256];
    return encoding.empty() || singleByteEncodingTable(encoding.c_str(), table);
}

// Turns expat's callbacks into the scanner's events: text is joined until the next markup,
// and empty-element tags are dropped.
class ExpatScan {
public:
    // An encoding given overrides the one the document declares.
    ExpatScan(XmlScanHandler &handler, const char *encoding) : m_handler(handler)
    {
        m_parser = XML_ParserCreate(encoding);
        XML_SetUserData(m_parser, this);
        XML_SetXmlDeclHandler(m_parser, &ExpatScan::onXmlDecl);
        XML_SetElementHandler(m_parser, &ExpatScan::onStart, &ExpatScan::onEnd);
        XML_SetCharacterDataHandler(m_parser, &ExpatScan::onText);
        XML_SetCdataSectionHandler(m_parser, &ExpatScan::onCdataStart, &ExpatScan::onCdataEnd);
        XML_SetCommentHandler(m_parser, &ExpatScan::onComment);
        XML_SetProcessingInstructionHandler(m_parser, &ExpatScan::onProcessingInstruction);
        XML_SetUnknownEncodingHandler(m_parser, &ExpatScan::onUnknownEncoding, nullptr);
        // With a default handler expat leaves references to entities of the document type
        // unexpanded: a track has no use for them, and markup they would bring in could not be
        // told from markup of the document itself.
        XML_SetDefaultHandler(m_parser, [](void *, const XML_Char *, int) {});
    }
    ~ExpatScan() { XML_ParserFree(m_parser); }

    // The line of the fault that ended the last run.
    qint64 faultLine() const { return qint64(XML_GetCurrentLineNumber(m_parser)); }

    bool run(const QByteArray &document,
             const std::function<void(qint64 done, qint64 total)> &progress)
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
            if (progress)
                progress(fed, document.size());
            // Expat reads an unfinished token again from its start with every piece: a piece at
            // least as long as what is pending keeps a huge token from costing its square.
            const qsizetype pending = fed - qsizetype(XML_GetCurrentByteIndex(m_parser));
            pieceSize = std::max(ChunkSize, pending);
        } while (left > 0);
        flushText();
        return ok;
    }

private:
    void flushText()
    {
        const std::string_view text = trimmedXmlText(m_text);
        if (!text.empty())
            m_handler.content(text);
        m_text.clear();
    }

    // Whether the start tag being reported is written <a/>: its own bytes end with "/>", in a
    // one-byte encoding or in UTF-16 of either byte order.
    bool isEmptyElementTag() const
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

    static void onXmlDecl(void *self, const XML_Char *version, const XML_Char *encoding,
                          int standalone)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->flushText();
        const char *standaloneText = standalone == 1 ? "yes" : (standalone == 0 ? "no" : "");
        scan->m_handler.xmlDeclaration(version ? version : "", encoding ? encoding : "",
                                       standaloneText);
    }

    static void onStart(void *self, const XML_Char *name, const XML_Char **attributes)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->flushText();
        if (scan->isEmptyElementTag()) {
            scan->m_skipEnd = true;  // expat reports its end right after
            return;
        }
        scan->m_attributes.clear();
        for (const XML_Char **a = attributes; *a; a += 2)
            scan->m_attributes.push_back({a[0], a[1]});
        scan->m_handler.startTag(name, scan->m_attributes);
    }

    static void onEnd(void *self, const XML_Char *name)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        if (scan->m_skipEnd) {
            scan->m_skipEnd = false;
            return;
        }
        scan->flushText();
        scan->m_handler.endTag(name);
    }

    static void onText(void *self, const XML_Char *text, int length)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        if (!scan->m_inCdata && scan->m_handler.wantsContent())
            appendXmlText(scan->m_text, std::string_view(text, size_t(length)));
    }

    static void onCdataStart(void *self)
    {
        auto *scan = static_cast<ExpatScan *>(self);
        scan->flushText();
        scan->m_inCdata = true;
    }

    static void onCdataEnd(void *self) { static_cast<ExpatScan *>(self)->m_inCdata = false; }

    static void onComment(void *self, const XML_Char *)
    {
        static_cast<ExpatScan *>(self)->flushText();
    }

    static void onProcessingInstruction(void *self, const XML_Char *, const XML_Char *)
    {
        static_cast<ExpatScan *>(self)->flushText();
    }

    static int onUnknownEncoding(void *, const XML_Char *name, XML_Encoding *info)
    {
        if (!singleByteEncodingTable(name, info->map))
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

bool scanXml(const QByteArray &document, XmlScanHandler &handler, qint64 *faultLine,
             const std::function<void(qint64 done, qint64 total)> &progress)
{
    const std::string_view bytes(document.constData(), size_t(document.size()));
    const std::optional<XmlDeclaration> declaration = openingXmlDeclaration(bytes);
    if (declaration && !expatReads(declaration->encoding)) {
        // Read up to the first byte the encoding does not define, as expat would.
        const std::optional<Utf8Conversion> converted =
            convertToUtf8(declaration->encoding.c_str(), bytes, UndefinedBytes::Stop);
        if (converted) {
            ExpatScan scan(handler, "UTF-8");
            if (!scan.run(converted->text, progress)) {
                if (faultLine)
                    *faultLine = scan.faultLine();
                return false;
            }
            if (converted->faultAt < 0)
                return true;
            if (faultLine) {
                *faultLine = lineAt(
                    std::string_view(converted->text.constData(), size_t(converted->text.size())),
                    size_t(converted->faultAt));
            }
            return false;
        }
    }
    ExpatScan scan(handler, nullptr);
    const bool wellFormed = scan.run(document, progress);
    if (!wellFormed && faultLine)
        *faultLine = scan.faultLine();
    return wellFormed;
}
