/*
 * Tests two scanners, scanXml on expat and scanXmlRecovering, which both feed an XmlScanHandler
 * with declaration, start-tag, text and end-tag events. The recorders turn each event into one
 * line, so a whole scan compares as a QStringList against the table of expected lines. The rows
 * fix text trimming and joining, skipped empty elements, encodings, faults with the line each
 * scanner reports, and how far the recovering scanner carries on. A replaced global operator new
 * records the largest allocation while a flag is set, to show that huge runs of text are not
 * copied. A progress callback measures how much of an unfinished token is fed again, to keep the
 * cost linear.
 */
#include "util/xmlscanner.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The largest single allocation through operator new while watched: the scanners keep their
// text in std::string, so what they keep of a document's text shows here.
std::atomic<bool> watchingAllocations {false};
std::atomic<size_t> largestAllocation {0};

}  // namespace

// This replaces the allocator for the whole test program. Its record step only runs while
// watchingAllocations is set.
void *operator new(std::size_t size)
{
    if (watchingAllocations.load(std::memory_order_relaxed)) {
        size_t seen = largestAllocation.load(std::memory_order_relaxed);
        // On failure, compare_exchange_weak loads the current maximum into seen. The loop
        // therefore ends once this size is stored or a larger one is already there.
        while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) { }
    }
    // malloc(0) may return null, which would wrongly throw, so a zero-byte request asks for one
    // byte.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Memory from the replaced operator new comes from malloc, so both deletes must return it with
// free.
void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Writes every event as one line, so a whole scan compares as one list.
class EventRecorder : public XmlScanHandler {
public:
    QStringList events;

    void xmlDeclaration(std::string_view version, std::string_view encoding,
                        std::string_view standalone) override
    {
        // Missing declaration fields show as nothing between the commas, as in "decl(1.0,,)".
        events << QStringLiteral("decl(%1,%2,%3)")
                      .arg(utf8(version), utf8(encoding), utf8(standalone));
    }

    void startTag(std::string_view name, const std::vector<XmlAttribute> &attributes) override
    {
        // Attributes appear in document order, as name=value without quotes and with entities
        // already decoded, such as "x:id=a & b".
        QString line = QStringLiteral("start(") + utf8(name);
        for (const XmlAttribute &attribute : attributes)
            line +=
                QLatin1Char(' ') + utf8(attribute.name) + QLatin1Char('=') + utf8(attribute.value);
        events << line + QLatin1Char(')');
    }

    void content(std::string_view text) override
    {
        events << QStringLiteral("text(") + utf8(text) + QLatin1Char(')');
    }

    void endTag(std::string_view name) override
    {
        events << QStringLiteral("end(") + utf8(name) + QLatin1Char(')');
    }
};

// Records text only inside <keep> elements, and says so.
class KeepOnly : public EventRecorder {
public:
    // A count rather than a flag, so that nested keep elements only turn text off when the
    // outermost one ends.
    int depth = 0;

    void startTag(std::string_view name, const std::vector<XmlAttribute> &attributes) override
    {
        depth += name == "keep";
        EventRecorder::startTag(name, attributes);
    }
    void endTag(std::string_view name) override
    {
        depth -= name == "keep";
        EventRecorder::endTag(name);
    }
    // The scanners ask this before keeping text. The selective rows expect no text events outside
    // keep.
    bool wantsContent() const override { return depth > 0; }
};

// Keeps the size of the longest attribute value, without copying values that may be huge.
class LongestValue : public XmlScanHandler {
public:
    size_t longest = 0;

    void xmlDeclaration(std::string_view, std::string_view, std::string_view) override { }
    void startTag(std::string_view, const std::vector<XmlAttribute> &attributes) override
    {
        for (const XmlAttribute &attribute : attributes)
            longest = std::max(longest, attribute.value.size());
    }
    void content(std::string_view) override { }
    void endTag(std::string_view) override { }
};

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    // A byte order mark goes first. Each UTF-16 unit is split into two bytes whose order follows
    // the endianness: U+20AC gives 20 AC big-endian and AC 20 little-endian.
    for (const QChar c : QChar(0xfeff) + text) {
        const char16_t unit = c.unicode();
        const char high = char(unit >> 8), low = char(unit & 0xff);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// The text in the named encoding, by Qt's own converter.
QByteArray encoded(const QString &text, const char *encoding)
{
    // qFatal stops the run if Qt lacks the encoding or cannot hold a name, rather than testing a
    // wrong document.
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        qFatal("Qt cannot write %s", encoding);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        qFatal("%s cannot hold the text", encoding);
    return bytes;
}

// Names in the scripts of the multi-byte encodings. 表 and ソ end in the byte of "\\" in
// Shift_JIS, 許 in Big5: a reader that takes them byte by byte sees markup break.
struct MultiByteCase {
    const char *encoding;
    const char16_t *name;
};
// Each name is used both in the declaration's encoding attribute and to encode the whole document.
const MultiByteCase MultiByteCases[] = {
    {"Shift_JIS", u"富士山 表ソ"}, {"CP932", u"富士山 表ソ"}, {"EUC-JP", u"富士山 表ソ"},
    {"GBK", u"长城 北京"},         {"GB18030", u"长城 €"},    {"Big5", u"台北 許功蓋"},
    {"EUC-KR", u"서울 한강"},      {"UTF8", u"Višnjan €"},
};

}  // namespace

class TestXmlScanner : public QObject {
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void encodings_data();
    void encodings();
    void multiByteEncodings_data();
    void multiByteEncodings();
    void unknownEncodingFails();
    void undefinedBytesInAMultiByteEncoding();
    void recovering_data();
    void recovering();
    void recoveringKeepsLaterAttributes();
    void recoveringExpandsNoEntity();
    void recoveringLoadsNothingFromOutside();
    void emptyElementsAcrossReads_data();
    void emptyElementsAcrossReads();
    void longTokenReadAgainLinearly_data();
    void longTokenReadAgainLinearly();
    void whiteSpaceAndUnwantedTextNotKept_data();
    void whiteSpaceAndUnwantedTextNotKept();
};

void TestXmlScanner::events_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<gpx></gpx>")
        << true << QStringList {"decl(1.0,UTF-8,yes)", "start(gpx)", "end(gpx)"};
    QTest::newRow("declaration with version only")
        << QByteArray("<?xml version=\"1.0\"?><gpx></gpx>") << true
        << QStringList {"decl(1.0,,)", "start(gpx)", "end(gpx)"};
    QTest::newRow("standalone no")
        << QByteArray("<?xml version=\"1.0\" standalone=\"no\" ?><gpx></gpx>") << true
        << QStringList {"decl(1.0,,no)", "start(gpx)", "end(gpx)"};
    QTest::newRow("no declaration")
        << QByteArray("<gpx></gpx>") << true << QStringList {"start(gpx)", "end(gpx)"};
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA9</a>")
        << true << QStringList {"decl(1.0,UTF-8,)", "start(a)", "text(\u00e9)", "end(a)"};

    QTest::newRow("attributes in written order")
        << QByteArray("<trkpt lon=\"14.1\" lat=\"45.3\" x:id=\"a &amp; b\"></trkpt>") << true
        << QStringList {"start(trkpt lon=14.1 lat=45.3 x:id=a & b)", "end(trkpt)"};
    QTest::newRow("prefixes kept")
        << QByteArray("<gpx:gpx xmlns:gpx=\"http://www.topografix.com/GPX/1/1\">"
                      "<gpx:trkpt></gpx:trkpt></gpx:gpx>")
        << true
        << QStringList {"start(gpx:gpx xmlns:gpx=http://www.topografix.com/GPX/1/1)",
                        "start(gpx:trkpt)", "end(gpx:trkpt)", "end(gpx:gpx)"};

    // An empty-element tag produces no events at all, not even a start and end pair.
    QTest::newRow("empty-element tags")
        << QByteArray("<trkseg><trkpt lat=\"1\" lon=\"2\"/><time/><ele /></trkseg>") << true
        << QStringList {"start(trkseg)", "end(trkseg)"};
    // An empty root leaves only the declaration, yet the document still counts as well formed.
    QTest::newRow("empty root element")
        << QByteArray("<?xml version=\"1.0\"?><gpx version=\"1.1\"/>") << true
        << QStringList {"decl(1.0,,)"};
    QTest::newRow("start and end tag without content")
        << QByteArray("<a><b></b></a>") << true
        << QStringList {"start(a)", "start(b)", "end(b)", "end(a)"};
    // The entity from the document type expands to nothing: "1&pt;2" reports "12", and the markup
    // inside the entity produces no events.
    QTest::newRow("entities of the document type not expanded")
        << QByteArray("<!DOCTYPE a [<!ENTITY pt \"<b>x</b><c></c><d/>\">]><a>1&pt;2</a>") << true
        << QStringList {"start(a)", "text(12)", "end(a)"};
    // An empty element splits the text around it into two events.
    QTest::newRow("empty element between texts")
        << QByteArray("<a>x<b/>y</a>") << true
        << QStringList {"start(a)", "text(x)", "text(y)", "end(a)"};

    // Spaces, tabs, CRs and LFs are trimmed from both ends, but the double space inside is kept.
    QTest::newRow("text trimmed") << QByteArray("<a> \t\r\n 733.6  m \n\t</a>") << true
                                  << QStringList {"start(a)", "text(733.6  m)", "end(a)"};
    QTest::newRow("white space alone not reported")
        << QByteArray("<a>\n  <b> \t\r\n </b>\n</a>") << true
        << QStringList {"start(a)", "start(b)", "end(b)", "end(a)"};
    QTest::newRow("no-break space is not white space")
        << QByteArray("<a>\xC2\xA0x\xC2\xA0</a>") << true
        << QStringList {"start(a)", "text(\u00a0x\u00a0)", "end(a)"};
    QTest::newRow("text around a child")
        << QByteArray("<a> x <b>y</b> z </a>") << true
        << QStringList {"start(a)", "text(x)", "start(b)", "text(y)",
                        "end(b)",   "text(z)", "end(a)"};
    // Entity references join the text around them into one event. The space after &gt; is trimmed
    // like any other trailing space.
    QTest::newRow("entity references joined")
        << QByteArray("<a> x &amp; y &lt;z&gt; </a>") << true
        << QStringList {"start(a)", "text(x & y <z>)", "end(a)"};
    // Character references are trimmed too: the leading &#32; and the trailing &#9; go, and the
    // inner &#32; stays.
    QTest::newRow("character references joined")
        << QByteArray("<a>&#32;&#x20AC;&#32;12&#9;</a>") << true
        << QStringList {"start(a)", "text(\u20ac 12)", "end(a)"};
    // CRLF becomes LF, the indentation inside the text stays, and the newlines at the ends are
    // trimmed.
    QTest::newRow("lines joined") << QByteArray("<a>\n one\n two\r\n three\n</a>") << true
                                  << QStringList {"start(a)", "text(one\n two\n three)", "end(a)"};

    // CDATA content is never reported, and like a comment it splits the text around it.
    QTest::newRow("CDATA alone") << QByteArray("<time><![CDATA[2021-06-01T10:00:00Z]]></time>")
                                 << true << QStringList {"start(time)", "end(time)"};
    QTest::newRow("CDATA between texts")
        << QByteArray("<a> x <![CDATA[ y ]]> z </a>") << true
        << QStringList {"start(a)", "text(x)", "text(z)", "end(a)"};
    QTest::newRow("comment splits text")
        << QByteArray("<a>12<!-- note -->34</a>") << true
        << QStringList {"start(a)", "text(12)", "text(34)", "end(a)"};
    QTest::newRow("comment alone")
        << QByteArray("<a> <!-- note --> </a>") << true << QStringList {"start(a)", "end(a)"};
    QTest::newRow("processing instruction splits text")
        << QByteArray("<a>12<?app data?>34</a>") << true
        << QStringList {"start(a)", "text(12)", "text(34)", "end(a)"};

    // The strict scan stops at </a> closing b, after "text(2)" and before any end(b).
    QTest::newRow("mismatched end tag")
        << QByteArray("<gpx><a>1</a><b>2</a><c>3</c></gpx>") << false
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)", "text(2)"};
    // The start tag just before the faulty end tag is still reported.
    QTest::newRow("start tag before the fault")
        << QByteArray("<gpx><a>1</a><b></c></gpx>") << false
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)"};
    // The unfinished "<b" produces no event.
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><gpx><a>1</a><b") << false
                               << QStringList {"decl(1.0,,)", "start(gpx)", "start(a)", "text(1)",
                                               "end(a)"};
    // The text before the undefined entity is reported, trimmed to "x", and the scan then stops.
    QTest::newRow("undefined entity") << QByteArray("<gpx><a>x &nbsp; y</a></gpx>") << false
                                      << QStringList {"start(gpx)", "start(a)", "text(x)"};
    // Empty input and input without markup produce no events, yet still report a fault line above
    // zero.
    QTest::newRow("empty document") << QByteArray() << false << QStringList {};
    QTest::newRow("not XML") << QByteArray("no markup here") << false << QStringList {};

    // Far longer than any single read, so expat hands it over in many pieces.
    QByteArray longDocument("<a>\n");
    QString longText;
    for (int line = 0; line < 30000; ++line) {
        const QByteArray number = QByteArray::number(line);
        longDocument += "line " + number + " &amp; more\n";
        longText += QStringLiteral("line %1 & more\n").arg(line);
    }
    longDocument += "</a>";
    // The last newline goes because trailing white space is trimmed. The 30,000 lines must come
    // back as a single text event even though the scanner is fed them in pieces.
    longText.chop(1);
    QTest::newRow("long text") << longDocument << true
                               << QStringList {"start(a)", "text(" + longText + ")", "end(a)"};
}

void TestXmlScanner::events()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, wellFormed);
    QFETCH(QStringList, expected);

    EventRecorder recorder;
    // faultLine starts at 0 and must become positive only when the document is malformed.
    qint64 faultLine = 0;
    QCOMPARE(scanXml(document, recorder, &faultLine), wellFormed);
    QCOMPARE(recorder.events, expected);
    QCOMPARE(faultLine > 0, !wellFormed);

    // Of a well-formed document the recovering scan reports the same.
    if (wellFormed) {
        EventRecorder recovered;
        QVERIFY(scanXmlRecovering(document, recovered, &faultLine));
        QCOMPARE(recovered.events, expected);
    }
}

void TestXmlScanner::encodings_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");

    // The declaration names UTF-16, and utf16() adds the byte order mark that tells the byte
    // order.
    const QString utf16Text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                       "<gpx><name lang=\"\u00df\">Vi\u0161njan</name><ele>\u20ac 12</ele></gpx>");
    const QStringList utf16Events {"decl(1.0,UTF-16,)",  "start(gpx)", "start(name lang=\u00df)",
                                   "text(Vi\u0161njan)", "end(name)",  "start(ele)",
                                   "text(\u20ac 12)",    "end(ele)",   "end(gpx)"};
    QTest::newRow("UTF-16 little endian") << utf16(utf16Text, false) << utf16Events;
    QTest::newRow("UTF-16 big endian") << utf16(utf16Text, true) << utf16Events;

    // The same byte is checked in an attribute value and in text, so both paths use the declared
    // encoding.
    QTest::newRow("windows-1252")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
                      "<gpx><ele unit=\"\x80\">\x80 12</ele></gpx>")
        << QStringList {"decl(1.0,windows-1252,)", "start(gpx)", "start(ele unit=\u20ac)",
                        "text(\u20ac 12)",         "end(ele)",   "end(gpx)"};
    QTest::newRow("windows-1250") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
                                                "<gpx><name>Vi\x9Anjan \xE8</name></gpx>")
                                  << QStringList {
                                         "decl(1.0,windows-1250,)",   "start(gpx)", "start(name)",
                                         "text(Vi\u0161njan \u010d)", "end(name)",  "end(gpx)"};
    QTest::newRow("ISO-8859-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                              "<gpx><name>\xE9\xA4</name></gpx>")
                                << QStringList {
                                       "decl(1.0,ISO-8859-1,)", "start(gpx)", "start(name)",
                                       "text(\u00e9\u00a4)",    "end(name)",  "end(gpx)"};
    // Differs from ISO-8859-1 in 0xA4, so it must not be read as that.
    QTest::newRow("ISO-8859-15") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
                                               "<gpx><name>\xE9\xA4</name></gpx>")
                                 << QStringList {
                                        "decl(1.0,ISO-8859-15,)", "start(gpx)", "start(name)",
                                        "text(\u00e9\u20ac)",     "end(name)",  "end(gpx)"};
    QTest::newRow("US-ASCII")
        << QByteArray("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><gpx><ele>5</ele></gpx>")
        << QStringList {"decl(1.0,US-ASCII,)",
                        "start(gpx)",
                        "start(ele)",
                        "text(5)",
                        "end(ele)",
                        "end(gpx)"};
}

// Both scanners must decode each declared encoding identically.
void TestXmlScanner::encodings()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);

    EventRecorder recorder;
    QVERIFY(scanXml(document, recorder));
    QCOMPARE(recorder.events, expected);

    EventRecorder recovered;
    QVERIFY(scanXmlRecovering(document, recovered));
    QCOMPARE(recovered.events, expected);
}

void TestXmlScanner::multiByteEncodings_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("name");
    for (const MultiByteCase &row : MultiByteCases) {
        QTest::newRow(row.encoding) << QByteArray(row.encoding) << QString::fromUtf16(row.name);
    }
}

void TestXmlScanner::multiByteEncodings()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, name);

    // The document is built as text and then encoded, so the name appears both in an attribute and
    // as content. The ASCII markup after it checks that the scanner is still in step after the
    // multi-byte characters.
    const QByteArray document =
        encoded(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                               "<gpx><name note=\"%2\">%2</name>\n"
                               "<trkpt lat=\"35.36\" lon=\"138.73\"><ele>3776</ele></trkpt>"
                               "</gpx>\n")
                    .arg(QString::fromLatin1(encoding), name),
                encoding.constData());
    const QStringList expected {"decl(1.0," + QString::fromLatin1(encoding) + ",)",
                                "start(gpx)",
                                "start(name note=" + name + ")",
                                "text(" + name + ")",
                                "end(name)",
                                "start(trkpt lat=35.36 lon=138.73)",
                                "start(ele)",
                                "text(3776)",
                                "end(ele)",
                                "end(trkpt)",
                                "end(gpx)"};

    EventRecorder recorder;
    QVERIFY(scanXml(document, recorder));
    QCOMPARE(recorder.events, expected);
    EventRecorder recovered;
    QVERIFY(scanXmlRecovering(document, recovered));
    QCOMPARE(recovered.events, expected);
}

void TestXmlScanner::unknownEncodingFails()
{
    EventRecorder recorder;
    // Under the strict scan an unknown encoding stops everything before the root element. The
    // recovering row "unknown encoding read as UTF-8" shows the other outcome.
    const QByteArray document("<?xml version=\"1.0\" encoding=\"x-no-such-charset\"?>"
                              "<gpx><ele>5</ele></gpx>");
    QVERIFY(!scanXml(document, recorder));
    QVERIFY(!recorder.events.contains(QStringLiteral("start(gpx)")));
}

void TestXmlScanner::undefinedBytesInAMultiByteEncoding()
{
    // 0x81 0x20 is no Shift_JIS character.
    const QByteArray document = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<gpx>\n<a>1</a>\n"
                                "<b>\x81 x</b>\n<c>3</c>\n</gpx>\n";

    EventRecorder recorder;
    qint64 faultLine = 0;
    QVERIFY(!scanXml(document, recorder, &faultLine));
    QCOMPARE(faultLine, 4);
    // Only the first six events are fixed, together with the absence of start(c), so the strict
    // scan's exact stopping event inside b is left open.
    QCOMPARE(recorder.events.mid(0, 6),
             (QStringList {"decl(1.0,Shift_JIS,)", "start(gpx)", "start(a)", "text(1)", "end(a)",
                           "start(b)"}));
    QVERIFY(!recorder.events.contains(QStringLiteral("start(c)")));

    EventRecorder recovered;
    faultLine = 0;
    QVERIFY(!scanXmlRecovering(document, recovered, &faultLine));
    QCOMPARE(faultLine, 4);
    // The recovering scan puts U+FFFD in place of the undefined bytes and reads on to the end. It
    // still returns false and reports the first fault's line.
    QCOMPARE(recovered.events,
             (QStringList {"decl(1.0,Shift_JIS,)", "start(gpx)", "start(a)", "text(1)", "end(a)",
                           "start(b)", "text(\ufffd x)", "end(b)", "start(c)", "text(3)", "end(c)",
                           "end(gpx)"}));
}

void TestXmlScanner::recovering_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<qint64>("faultLine");

    // The stray ampersand is dropped and the spaces on both sides are kept, giving two spaces
    // between the words.
    QTest::newRow("stray ampersand")
        << QByteArray("<gpx>\n<name>Fish & Chips</name>\n<a>1</a>\n</gpx>")
        << QStringList {"start(gpx)", "start(name)", "text(Fish  Chips)", "end(name)", "start(a)",
                        "text(1)",    "end(a)",      "end(gpx)"}
        << qint64(2);
    QTest::newRow("stray ampersand in an attribute")
        << QByteArray("<gpx>\n<a b=\"x & y\" c=\"2\">1</a>\n<d>2</d>\n</gpx>")
        << QStringList {"start(gpx)", "start(a b=x  y c=2)",
                        "text(1)",    "end(a)",
                        "start(d)",   "text(2)",
                        "end(d)",     "end(gpx)"}
        << qint64(2);
    // Both values of the repeated attribute are reported, in order.
    QTest::newRow("attribute given twice")
        << QByteArray("<gpx>\n<trkpt lat=\"1\" lat=\"2\" lon=\"3\"></trkpt>\n<a>1</a>\n</gpx>")
        << QStringList {"start(gpx)", "start(trkpt lat=1 lat=2 lon=3)",
                        "end(trkpt)", "start(a)",
                        "text(1)",    "end(a)",
                        "end(gpx)"}
        << qint64(2);
    QTest::newRow("declaration after a blank line")
        << QByteArray("\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx><a>1</a></gpx>")
        << QStringList {"decl(1.0,UTF-8,)", "start(gpx)", "start(a)",
                        "text(1)",          "end(a)",     "end(gpx)"}
        << qint64(2);
    QTest::newRow("declaration after blanks, in windows-1252")
        << QByteArray(" \r\n\t<?xml version='1.0' encoding='windows-1252'?><gpx>\x80</gpx>")
        << QStringList {"decl(1.0,windows-1252,)", "start(gpx)", "text(\u20ac)", "end(gpx)"}
        << qint64(2);
    // After leading blanks the declared encoding still governs the bytes that follow.
    QTest::newRow("declaration after blanks, in Shift_JIS")
        << QByteArray("\n<?xml version='1.0' encoding='Shift_JIS'?><gpx>\x95\x5c</gpx>")
        << QStringList {"decl(1.0,Shift_JIS,)", "start(gpx)", "text(\u8868)", "end(gpx)"}
        << qint64(2);
    // The recovering scan treats the wrong end tag as closing the open element b, so every later
    // element still nests correctly.
    QTest::newRow("end tag of another element")
        << QByteArray("<gpx><a>1</a><b>2</a><c>3</c></gpx>")
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)", "text(2)",
                        "end(b)",     "start(c)", "text(3)", "end(c)", "end(gpx)"}
        << qint64(1);
    QTest::newRow("undefined entity")
        << QByteArray("<gpx><a>x &nbsp; y</a>\n<b>2</b></gpx>")
        << QStringList {"start(gpx)", "start(a)", "text(x  y)", "end(a)",
                        "start(b)",   "text(2)",  "end(b)",     "end(gpx)"}
        << qint64(1);
    QTest::newRow("truncated in a start tag")
        << QByteArray("<?xml version=\"1.0\"?>\n<gpx>\n<a>1</a>\n<b")
        << QStringList {"decl(1.0,,)", "start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)"}
        << qint64(4);
    QTest::newRow("truncated in an end tag")
        << QByteArray("<gpx>\n<a>1</a>\n<b>2</b")
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)", "text(2)"}
        << qint64(3);
    // The unfinished "</a" produces no end(a), yet b and everything after it are read and closed.
    QTest::newRow("end tag not finished")
        << QByteArray("<gpx><trk>\n<a>1</a <b>2</b></trk></gpx>")
        << QStringList {"start(gpx)", "start(trk)", "start(a)", "text(1)", "start(b)",
                        "text(2)",    "end(b)",     "end(trk)", "end(gpx)"}
        << qint64(2);
    QTest::newRow("truncated in text")
        << QByteArray("<gpx>\n<a>1</a>\n<b>2")
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)", "text(2)"}
        << qint64(3);
    // The tag is given up where its attributes break; the next end tag closes the parent.
    QTest::newRow("start tag not finished")
        << QByteArray("<gpx><trk>\n<a x=\"1\"y=\"2\">1</a>\n<b>2</b></trk></gpx>")
        << QStringList {"start(gpx)", "start(trk)", "start(a x=1)", "text(y=\"2\">1)", "end(trk)",
                        "start(b)",   "text(2)",    "end(b)",       "end(gpx)"}
        << qint64(2);
    // A byte that is invalid as UTF-8 becomes U+FFFD, and the valid sequence on the next line
    // still decodes.
    QTest::newRow("bytes UTF-8 does not define")
        << QByteArray("<gpx>\n<a>caf\xe9</a>\n<b>\xc3\xa9</b>\n</gpx>")
        << QStringList {"start(gpx)", "start(a)",     "text(caf\ufffd)", "end(a)",
                        "start(b)",   "text(\u00e9)", "end(b)",          "end(gpx)"}
        << qint64(2);
    QTest::newRow("unknown encoding read as UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such-charset\"?>\n"
                      "<gpx><ele>5 \xe2\x82\xac</ele></gpx>")
        << QStringList {"decl(1.0,x-no-such-charset,)",
                        "start(gpx)",
                        "start(ele)",
                        "text(5 \u20ac)",
                        "end(ele)",
                        "end(gpx)"}
        << qint64(1);
    QTest::newRow("UTF-8 that names UTF-16")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<gpx><ele>\xe2\x82\xac</ele></gpx>")
        << QStringList {"decl(1.0,utf-16,)", "start(gpx)", "start(ele)",
                        "text(\u20ac)",      "end(ele)",   "end(gpx)"}
        << qint64(1);
    QTest::newRow("a second declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n<gpx>\n<?xml version=\"1.0\"?>\n<a>1</a></gpx>")
        << QStringList {"decl(1.0,,)", "start(gpx)", "start(a)", "text(1)", "end(a)", "end(gpx)"}
        << qint64(3);
    QTest::newRow("empty document") << QByteArray() << QStringList {} << qint64(1);
    QTest::newRow("not XML") << QByteArray("no markup here") << QStringList {} << qint64(1);
}

void TestXmlScanner::recovering()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);
    QFETCH(qint64, faultLine);

    EventRecorder recorder;
    qint64 line = 0;
    // Every row here is a fault, so the recovering scan returns false even though its events run
    // to the end.
    QVERIFY(!scanXmlRecovering(document, recorder, &line));
    QCOMPARE(recorder.events, expected);
    QCOMPARE(line, faultLine);

    // Expat stops at the same fault.
    EventRecorder strict;
    line = 0;
    QVERIFY(!scanXml(document, strict, &line));
    QCOMPARE(line, faultLine);
}

void TestXmlScanner::recoveringKeepsLaterAttributes()
{
    // Of two attributes of one name both are reported, in the order written, so that a
    // handler that keeps the last one read keeps the later one.
    EventRecorder recorder;
    // The empty element a produces no event whatever its repeated attributes. In b, p:x counts as
    // a name of its own, between the two x values.
    QVERIFY(!scanXmlRecovering("<r><a x=\"1\" y=\"2\" x=\"3\" x=\"4\"/>"
                               "<b x=\"5\" p:x=\"6\" x=\"7 &amp; 8\"></b></r>",
                               recorder));
    QCOMPARE(recorder.events,
             (QStringList {"start(r)", "start(b x=5 p:x=6 x=7 & 8)", "end(b)", "end(r)"}));
}

void TestXmlScanner::recoveringExpandsNoEntity()
{
    // Each level would multiply the text by ten: a billion "lol" if it were expanded. The
    // document is malformed too, so that the parser recovers past its fault.
    QByteArray document = "<!DOCTYPE gpx [\n<!ENTITY lol0 \"lol\">\n";
    // Each level's value holds ten references to the level below, so lol9 stands for 10^9 copies
    // of "lol".
    for (int level = 1; level < 10; ++level) {
        document += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            document += "&lol" + QByteArray::number(level - 1) + ";";
        document += "\">\n";
    }
    // The parameter entity p would declare injected, and the expected "text(xy)" shows that
    // neither lol9 nor injected is expanded.
    document += "<!ENTITY % p \"<!ENTITY injected 'boom'>\"> %p;\n]>\n"
                "<gpx a=\"&lol9;\"><a>x&lol9;y&injected;</a>\n<b>& 2</b></gpx>";

    EventRecorder recorder;
    qint64 line = 0;
    QVERIFY(!scanXmlRecovering(document, recorder, &line));
    QCOMPARE(recorder.events, (QStringList {"start(gpx a=)", "start(a)", "text(xy)", "end(a)",
                                            "start(b)", "text(2)", "end(b)", "end(gpx)"}));
    QCOMPARE(line, 15);
}

void TestXmlScanner::recoveringLoadsNothingFromOutside()
{
    // The temporary directory and both files are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
    const QString dtdPath = dir.filePath(QStringLiteral("outside.dtd"));
    // One file is plain text and the other is a DTD that declares the entity fromDtd and a default
    // value for attribute d on a.
    for (const auto &[path, content] :
         {std::pair {secretPath, QByteArray("SECRET")},
          std::pair {dtdPath,
                     QByteArray("<!ENTITY fromDtd \"DTD\"><!ATTLIST a d CDATA \"DTD\">")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QByteArray secret = QUrl::fromLocalFile(secretPath).toEncoded();
    const QByteArray dtd = QUrl::fromLocalFile(dtdPath).toEncoded();
    // The document points to the DTD by file URL, defines an entity from the text file, and uses a
    // parameter entity on port 9 of the loopback address. The expected events show an empty a with
    // no d attribute: nothing was read in.
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"" + dtd +
                                "\" [\n<!ENTITY file SYSTEM \"" + secret +
                                "\">\n<!ENTITY % remote SYSTEM \"http://127.0.0.1:9/x.dtd\">\n"
                                "%remote;\n]>\n<gpx><a>&file;&fromDtd;</a>\n<b>& 2</b></gpx>";

    EventRecorder recorder;
    QVERIFY(!scanXmlRecovering(document, recorder));
    QCOMPARE(recorder.events, (QStringList {"decl(1.0,,)", "start(gpx)", "start(a)", "end(a)",
                                            "start(b)", "text(2)", "end(b)", "end(gpx)"}));
}

void TestXmlScanner::emptyElementsAcrossReads_data()
{
    // The repeated unit "<b/><e></e>" is 4 + 7 = 11 bytes, hence 11 shifts.
    QTest::addColumn<int>("padding");
    // One shift per byte of the repeated unit, so a read boundary falls at every place in it.
    for (int padding = 0; padding < 11; ++padding)
        QTest::addRow("shift %d", padding) << padding;
}

void TestXmlScanner::emptyElementsAcrossReads()
{
    QFETCH(int, padding);

    // 40,000 units make 440,000 bytes, so read boundaries land inside many units at each shift.
    const int units = 40000;
    QByteArray document = "<r" + QByteArray(padding, ' ') + ">";
    for (int i = 0; i < units; ++i)
        document += "<b/><e></e>";
    document += "</r>";

    EventRecorder recorder;
    QVERIFY(scanXml(document, recorder));
    QCOMPARE(recorder.events.count(QStringLiteral("start(b)")), 0);
    QCOMPARE(recorder.events.count(QStringLiteral("end(b)")), 0);
    QCOMPARE(recorder.events.count(QStringLiteral("start(e)")), units);
    QCOMPARE(recorder.events.count(QStringLiteral("end(e)")), units);
    // Each unit contributes start(e) and end(e), and start(r) and end(r) add the final 2.
    QCOMPARE(recorder.events.size(), 2 * units + 2);
}

void TestXmlScanner::longTokenReadAgainLinearly_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::newRow("4 MB") << 4;
    QTest::newRow("16 MB") << 16;
}

// Expat reads a token it has not finished again from its start with every piece it is fed, so
// a value many pieces long must not cost the square of its length: what of the token was fed
// before each piece, summed over the pieces, stays within twice the token.
void TestXmlScanner::longTokenReadAgainLinearly()
{
    QFETCH(int, megabytes);
    // The token starts at "<trkpt" in the head and runs through the megabytes of the lat value.
    const QByteArray head = "<?xml version=\"1.0\"?>\n<gpx><trk><trkseg><trkpt lat=\"";
    const QByteArray document = head + QByteArray(qsizetype(megabytes) << 20, '7') +
                                "\" lon=\"1\"></trkpt></trkseg></trk></gpx>";
    const qint64 tokenStart = head.indexOf("<trkpt");
    // tokenEnd is one past the '>' that closes the trkpt start tag.
    const qint64 tokenEnd = document.indexOf('>', tokenStart) + 1;

    qint64 fedBefore = 0, readAgain = 0;
    int pieces = 0;
    // The scanner calls this after each piece with the bytes fed so far. When the previous total
    // lies inside the token, expat reads the part fed before this piece again. If a 16 MB token
    // came in 1 MB pieces, that would sum to about 120 MB, far over the 32 MB limit.
    const auto progress = [&](qint64 done, qint64 total) {
        if (total != document.size() || done <= fedBefore)
            qFatal("progress %lld of %lld after %lld", done, total, fedBefore);
        if (fedBefore > tokenStart && fedBefore < tokenEnd)
            readAgain += fedBefore - tokenStart;
        fedBefore = done;
        ++pieces;
    };
    LongestValue handler;
    QVERIFY(scanXml(document, handler, nullptr, progress));
    // The full run of 7s must reach the handler as a single value.
    QCOMPARE(handler.longest, size_t(megabytes) << 20);
    QCOMPARE(fedBefore, qint64(document.size()));
    // At least two pieces are needed, or the token was never split and the bound proves nothing.
    QVERIFY(pieces > 1);
    QVERIFY2(readAgain <= 2 * (tokenEnd - tokenStart),
             qPrintable(QStringLiteral("%1 bytes read again in %2 pieces for a token of %3")
                            .arg(readAgain)
                            .arg(pieces)
                            .arg(tokenEnd - tokenStart)));
}

void TestXmlScanner::whiteSpaceAndUnwantedTextNotKept_data()
{
    QTest::addColumn<bool>("recovering");
    QTest::addColumn<bool>("selective");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");

    // Each run is 8 MB, eight times the 1 MB limit on any single allocation checked below.
    const QByteArray blanks(8 << 20, ' '), lines(8 << 20, '\n');
    const QByteArray between = "<r>" + blanks + "<keep> kept </keep>" + lines + "</r>";
    const QStringList betweenEvents {"start(r)", "start(keep)", "text(kept)", "end(keep)",
                                     "end(r)"};
    const QByteArray unwanted = "<r><skip>text" + blanks + "more</skip>" + lines +
                                "<keep>kept</keep><skip>" + lines + "x</skip></r>";
    const QStringList unwantedEvents {"start(r)",    "start(skip)", "end(skip)",
                                      "start(keep)", "text(kept)",  "end(keep)",
                                      "start(skip)", "end(skip)",   "end(r)"};
    // Every document goes through both scanners.
    for (const bool recovering : {false, true}) {
        const char *scanner = recovering ? "recovering, " : "expat, ";
        QTest::newRow(QByteArray(scanner).append("white space between tags"))
            << recovering << false << between << betweenEvents;
        QTest::newRow(QByteArray(scanner).append("text of no use"))
            << recovering << true << unwanted << unwantedEvents;
    }
}

// A document of megabytes of white space, or of text no element needs, is read without a copy
// of it: no single allocation comes near its size.
void TestXmlScanner::whiteSpaceAndUnwantedTextNotKept()
{
    QFETCH(bool, recovering);
    QFETCH(bool, selective);
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);

    KeepOnly keepOnly;
    EventRecorder everything;
    // KeepOnly is an EventRecorder, so a single reference serves both kinds of row.
    EventRecorder &handler = selective ? keepOnly : everything;
    // Counting starts only after QFETCH has copied the row, so the only allocations seen are the
    // scan's own.
    largestAllocation = 0;
    watchingAllocations = true;
    const bool wellFormed =
        recovering ? scanXmlRecovering(document, handler) : scanXml(document, handler);
    watchingAllocations = false;
    QVERIFY(wellFormed);
    QCOMPARE(handler.events, expected);
    QVERIFY2(largestAllocation < (1 << 20),
             qPrintable(QStringLiteral("%1 bytes in one allocation").arg(largestAllocation)));
}

QTEST_GUILESS_MAIN(TestXmlScanner)
#include "tst_xmlscanner.moc"
