/*
 * Parses ExifTool's XML dump with a streaming scanner. Its callbacks gather each tag element's
 * print value, raw value, list items and text, and store the result when the element closes. Each
 * stored tag is also written under the native names of matching TagEquivalences rows, with
 * optional conversions. store picks the raw value for a few tags and the print value otherwise,
 * and TagList::store drops any tag whose chosen value is empty.
 */
#include "metadata/xmldump.h"

#include "metadata/tagequivalences.h"
#include "metadata/taglist.h"
#include "util/trim.h"
#include "util/xmlscanner.h"

namespace {

// Tags whose unformatted value is the one worth keeping (numbers rather than their print form).
const QStringList RawValueTags = {
    QStringLiteral("Flash"),          QStringLiteral("Orientation"),
    QStringLiteral("FocalLength"),    QStringLiteral("MinFocalLength"),
    QStringLiteral("MaxFocalLength"), QStringLiteral("FocalLengthIn35mmFormat"),
    QStringLiteral("GPSLatitude"),    QStringLiteral("GPSLatitudeRef"),
    QStringLiteral("GPSLongitude"),   QStringLiteral("GPSLongitudeRef")};

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps to the text's length, so a text shorter than the prefix just compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

QString tagPart(const QString &name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// List items joined by commas; an item with a quote, comma, blank or control character is
// quoted, its quotes doubled.
QString joinItems(const QStringList &items)
{
    QStringList parts;
    for (const QString &item : items) {
        // Items `a` and `b c` join to `a,"b c"`; an item holding a quote is quoted with that quote
        // doubled.
        const bool quote = std::any_of(item.begin(), item.end(), [](QChar c) {
            return c == u'"' || c == u',' || isBlankOrControl(c);
        });
        parts << (quote
                      ? u'"' + QString(item).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                            u'"'
                      : item);
    }
    return parts.join(u',');
}

class DumpParser : public XmlScanHandler {
public:
    explicit DumpParser(TagList &tags) : m_tags(tags) { }
    bool storedAny() const { return m_storedAny; }

private:
    void xmlDeclaration(std::string_view, std::string_view, std::string_view) override { }

    void startTag(std::string_view name, const std::vector<XmlAttribute> &attributes) override
    {
        // m_lastTag and m_attributeCount tell content which element the text that follows belongs
        // to.
        m_lastTag = name;
        m_attributeCount = attributes.size();
        // et: elements are children of a tag element and rdf: elements are containers. Any other
        // name opens a new tag element and resets everything gathered for the previous one.
        if (startsWith(name, "et:")) {
            m_hasChild = true;
            if (name == "et:val")
                m_inRaw = true;
        } else if (!startsWith(name, "rdf:")) {
            m_element = utf8(name);
            m_print.clear();
            m_raw.clear();
            m_items.clear();
            m_text.clear();
            m_inRaw = false;
            m_hasChild = false;
        }
    }

    void content(std::string_view text) override
    {
        // m_text keeps only the latest text; complete uses it as the print value when the element
        // had no et: child.
        m_text = utf8(text);
        if (m_lastTag == "et:prt") {
            // A print value with an attribute (rdf:datatype) is Base64 text.
            m_print = m_attributeCount == 1 ? trimBlanksAndControls(QString::fromUtf8(
                                                  QByteArray::fromBase64(m_text.toLatin1())))
                                            : m_text;
        } else if (m_lastTag == "et:val") {
            m_raw = m_text;
        } else if (m_lastTag == "rdf:li" && !m_inRaw) {
            m_items << m_text;
        }
    }

    void endTag(std::string_view name) override
    {
        m_lastTag = name;
        // Resetting the count keeps a start tag's attribute count from applying to text after its
        // end tag.
        m_attributeCount = 0;
        if (name == "et:val")
            m_inRaw = false;
        else if (!m_element.isEmpty() && utf8(name) == m_element)
            complete();
    }

    void complete()
    {
        if (!m_hasChild)
            m_print = m_text;
        // List items replace any print value. Without items, a binary placeholder skips the whole
        // tag, equivalents included.
        if (!m_items.isEmpty())
            m_print = joinItems(m_items);
        else if (m_print.startsWith(QLatin1String("(Binary data")))
            return;
        store(m_element, m_raw, m_print);
        m_storedAny = true;

        // Only the first run of matching rows: a tag matched by its own rows never reaches the
        // general group rows at the end.
        bool matched = false;
        for (const TagEquivalence &row : TagEquivalences) {
            const QLatin1String xmpTag(row.xmpTag);
            if (!m_element.startsWith(xmpTag, Qt::CaseInsensitive)) {
                if (matched)
                    break;
                continue;
            }
            matched = true;
            // QString::replace swaps every case-insensitive occurrence of xmpTag in the name, not
            // only the leading one.
            const QString name = QString(m_element).replace(xmpTag, QLatin1String(row.nativeTag),
                                                            Qt::CaseInsensitive);
            store(name, row.rawConversion ? row.rawConversion(m_raw) : m_raw,
                  row.printedConversion ? row.printedConversion(m_print) : m_print);
        }
    }

    void store(const QString &name, const QString &raw, const QString &print)
    {
        // The raw value is wanted only when the element had et: children, so a plain-text element
        // always stores its text. IPTC:ObjectCycle matches by full name, the listed tags by their
        // tag part in any group.
        const bool rawWanted =
            m_hasChild && (name == u"IPTC:ObjectCycle" || RawValueTags.contains(tagPart(name)));
        m_tags.store(name, rawWanted ? raw : print);
    }

    TagList &m_tags;
    std::string m_lastTag;
    size_t m_attributeCount = 0;
    QString m_element;
    QString m_print;
    QString m_raw;
    QString m_text;  // the element's own text
    QStringList m_items;
    bool m_hasChild = false;
    bool m_inRaw = false;
    bool m_storedAny = false;
};

}  // namespace

bool parseXmlDump(const QByteArray &dump, TagList &tags)
{
    DumpParser parser(tags);
    // scanXml drives the callbacks, and the parser writes straight into tags as each element
    // closes.
    scanXml(dump, parser);
    return parser.storedAny();
}
