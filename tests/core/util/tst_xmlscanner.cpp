#include "util/xmlscanner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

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
        events << QStringLiteral("decl(%1,%2,%3)")
                      .arg(utf8(version), utf8(encoding), utf8(standalone));
    }

    void startTag(std::string_view name, const std::vector<XmlAttribute> &attributes) override
    {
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

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : QChar(0xfeff) + text) {
        const char16_t unit = c.unicode();
        const char high = char(unit >> 8), low = char(unit & 0xff);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

}  // namespace

class TestXmlScanner : public QObject {
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void encodings_data();
    void encodings();
    void unknownEncodingFails();
    void emptyElementsAcrossReads_data();
    void emptyElementsAcrossReads();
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

    QTest::newRow("empty-element tags")
        << QByteArray("<trkseg><trkpt lat=\"1\" lon=\"2\"/><time/><ele /></trkseg>") << true
        << QStringList {"start(trkseg)", "end(trkseg)"};
    QTest::newRow("empty root element")
        << QByteArray("<?xml version=\"1.0\"?><gpx version=\"1.1\"/>") << true
        << QStringList {"decl(1.0,,)"};
    QTest::newRow("start and end tag without content")
        << QByteArray("<a><b></b></a>") << true
        << QStringList {"start(a)", "start(b)", "end(b)", "end(a)"};
    QTest::newRow("entities of the document type not expanded")
        << QByteArray("<!DOCTYPE a [<!ENTITY pt \"<b>x</b><c></c><d/>\">]><a>1&pt;2</a>") << true
        << QStringList {"start(a)", "text(12)", "end(a)"};
    QTest::newRow("empty element between texts")
        << QByteArray("<a>x<b/>y</a>") << true
        << QStringList {"start(a)", "text(x)", "text(y)", "end(a)"};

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
    QTest::newRow("entity references joined")
        << QByteArray("<a> x &amp; y &lt;z&gt; </a>") << true
        << QStringList {"start(a)", "text(x & y <z>)", "end(a)"};
    QTest::newRow("character references joined")
        << QByteArray("<a>&#32;&#x20AC;&#32;12&#9;</a>") << true
        << QStringList {"start(a)", "text(\u20ac 12)", "end(a)"};
    QTest::newRow("lines joined") << QByteArray("<a>\n one\n two\r\n three\n</a>") << true
                                  << QStringList {"start(a)", "text(one\n two\n three)", "end(a)"};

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

    QTest::newRow("mismatched end tag")
        << QByteArray("<gpx><a>1</a><b>2</a><c>3</c></gpx>") << false
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)", "text(2)"};
    QTest::newRow("start tag before the fault")
        << QByteArray("<gpx><a>1</a><b></c></gpx>") << false
        << QStringList {"start(gpx)", "start(a)", "text(1)", "end(a)", "start(b)"};
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><gpx><a>1</a><b") << false
                               << QStringList {"decl(1.0,,)", "start(gpx)", "start(a)", "text(1)",
                                               "end(a)"};
    QTest::newRow("undefined entity") << QByteArray("<gpx><a>x &nbsp; y</a></gpx>") << false
                                      << QStringList {"start(gpx)", "start(a)", "text(x)"};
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
    QCOMPARE(scanXml(document, recorder), wellFormed);
    QCOMPARE(recorder.events, expected);
}

void TestXmlScanner::encodings_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("expected");

    const QString utf16Text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                       "<gpx><name lang=\"\u00df\">Vi\u0161njan</name><ele>\u20ac 12</ele></gpx>");
    const QStringList utf16Events {"decl(1.0,UTF-16,)",  "start(gpx)", "start(name lang=\u00df)",
                                   "text(Vi\u0161njan)", "end(name)",  "start(ele)",
                                   "text(\u20ac 12)",    "end(ele)",   "end(gpx)"};
    QTest::newRow("UTF-16 little endian") << utf16(utf16Text, false) << utf16Events;
    QTest::newRow("UTF-16 big endian") << utf16(utf16Text, true) << utf16Events;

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

void TestXmlScanner::encodings()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, expected);

    EventRecorder recorder;
    QVERIFY(scanXml(document, recorder));
    QCOMPARE(recorder.events, expected);
}

void TestXmlScanner::unknownEncodingFails()
{
    EventRecorder recorder;
    const QByteArray document("<?xml version=\"1.0\" encoding=\"x-no-such-charset\"?>"
                              "<gpx><ele>5</ele></gpx>");
    QVERIFY(!scanXml(document, recorder));
    QVERIFY(!recorder.events.contains(QStringLiteral("start(gpx)")));
}

void TestXmlScanner::emptyElementsAcrossReads_data()
{
    QTest::addColumn<int>("padding");
    // One shift per byte of the repeated unit, so a read boundary falls at every place in it.
    for (int padding = 0; padding < 11; ++padding)
        QTest::addRow("shift %d", padding) << padding;
}

void TestXmlScanner::emptyElementsAcrossReads()
{
    QFETCH(int, padding);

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
    QCOMPARE(recorder.events.size(), 2 * units + 2);
}

QTEST_GUILESS_MAIN(TestXmlScanner)
#include "tst_xmlscanner.moc"
