// The text that goes into ExifTool's pipe and the text that comes back.

#include "exiftool/exiftoolprocess.h"
#include "exiftool/pipeencoding.h"

#include <QTest>

namespace {

// The locale's encoding for an empty name.
PipeEncoding encodingNamed(const QByteArray &name)
{
    if (name.isEmpty())
        return PipeEncoding();
    // singleByte yields no value for unknown or multi-byte names; qFatal then stops the whole run,
    // so a misspelt row cannot quietly test the locale's encoding instead.
    const std::optional<PipeEncoding> encoding = PipeEncoding::singleByte(name.constData());
    if (!encoding)
        qFatal("no encoding %s", name.constData());
    return *encoding;
}

}  // namespace

class TestPipeEncoding : public QObject {
    Q_OBJECT

private slots:
    // A name without line breaks is written as its encoded bytes unchanged. A name holding a line
    // feed or carriage return switches to the "#[CSTR]" form, where those characters and
    // backslashes are written as C escapes so the name stays on one line.
    void fileNameLine_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QByteArray() << QStringLiteral("/photos/IMG_0001.JPG")
                               << QByteArray("/photos/IMG_0001.JPG");
        QTest::newRow("UTF-8") << QByteArray() << QStringLiteral("/photos/café Ω.jpg")
                               << QByteArray("/photos/caf\xc3\xa9 \xce\xa9.jpg");
        QTest::newRow("backslash without line break")
            << QByteArray() << QStringLiteral("/photos/a\\b.jpg") << QByteArray("/photos/a\\b.jpg");
        QTest::newRow("line feed") << QByteArray() << QStringLiteral("/photos/a\nb.jpg")
                                   << QByteArray("#[CSTR]/photos/a\\nb.jpg");
        QTest::newRow("carriage return at the end")
            << QByteArray() << QStringLiteral("/photos/a.jpg\r")
            << QByteArray("#[CSTR]/photos/a.jpg\\r");
        QTest::newRow("backslash with line break")
            << QByteArray() << QStringLiteral("/photos/a\\n\nb\\")
            << QByteArray("#[CSTR]/photos/a\\\\n\\nb\\\\");
        QTest::newRow("8-bit code page")
            << QByteArray("windows-1252") << QStringLiteral("/photos/café.jpg")
            << QByteArray("/photos/caf\xe9.jpg");
        // A character with no byte in the code page is written as "?".
        QTest::newRow("8-bit code page, lossy")
            << QByteArray("windows-1252") << QStringLiteral("/photos/Ωmega.jpg")
            << QByteArray("/photos/?mega.jpg");
        // The C-string form keeps a backslash before "$" and "@": no line can name these.
        QTest::newRow("line break and dollar")
            << QByteArray() << QStringLiteral("/photos/a\n$b.jpg") << QByteArray();
        // An empty expected line means the name is refused, and nothing is written for it.
        QTest::newRow("line break and at")
            << QByteArray() << QStringLiteral("/photos/a\r@b.jpg") << QByteArray();
        // Without a line break the plain form is used, so "$" and "@" pass unchanged.
        QTest::newRow("dollar without line break")
            << QByteArray() << QStringLiteral("/photos/$b@.jpg") << QByteArray("/photos/$b@.jpg");
    }

    void fileNameLine()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, name);
        QFETCH(QByteArray, line);
        QCOMPARE(fileNameForPipe(name, encodingNamed(codePage)), line);
    }

    // Answers split on line feed, carriage return plus line feed, or a lone carriage return. Empty
    // lines inside are kept, and a final line end adds no empty line.
    void answerLines_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QByteArray() << QStringList();
        QTest::newRow("one line ended") << QByteArray() << QByteArray("a\n") << QStringList {"a"};
        QTest::newRow("last line not ended")
            << QByteArray() << QByteArray("a\nb") << QStringList {"a", "b"};
        QTest::newRow("mixed line ends")
            << QByteArray() << QByteArray("a\r\nb\rc\nd\r\n") << QStringList {"a", "b", "c", "d"};
        QTest::newRow("empty lines kept")
            << QByteArray() << QByteArray("a\n\n\r\nb\n") << QStringList {"a", "", "", "b"};
        QTest::newRow("tabs kept") << QByteArray() << QByteArray("GPS\tGPSLatitude\t1\n")
                                   << QStringList {"GPS\tGPSLatitude\t1"};
        QTest::newRow("UTF-8") << QByteArray() << QByteArray("caf\xc3\xa9\n")
                               << QStringList {QStringLiteral("café")};
        QTest::newRow("8-bit code page") << QByteArray("windows-1252") << QByteArray("caf\xe9\n")
                                         << QStringList {QStringLiteral("café")};
        // The UTF-8 byte order mark is dropped and decides the decoding over the given code page.
        QTest::newRow("UTF-8 mark beats the code page") << QByteArray("windows-1252")
                                                        << QByteArray("\xef\xbb\xbf"
                                                                      "caf\xc3\xa9\n")
                                                        << QStringList {QStringLiteral("café")};
        // The length 8 is given because the bytes hold zeros, which would end a plain C string
        // early. They are the UTF-16 little-endian mark followed by "a", line feed, "b".
        QTest::newRow("UTF-16 mark") << QByteArray()
                                     << QByteArray("\xff\xfe"
                                                   "a\0\n\0b\0",
                                                   8)
                                     << QStringList {"a", "b"};
    }

    void answerLines()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, lines);
        QCOMPARE(::answerLines(answer, encodingNamed(codePage)), lines);
    }

    // ExifTool is told the pipe's encoding by its own name; encodings it has no set for are
    // refused, so the two cannot disagree.
    void exifToolCharset_data()
    {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("charset");  // empty: no such pipe encoding
        // The default encoding tells ExifTool "UTF8".
        QTest::newRow("locale") << QByteArray() << QByteArray("UTF8");
        QTest::newRow("windows-1252") << QByteArray("windows-1252") << QByteArray("cp1252");
        QTest::newRow("CP1251") << QByteArray("CP1251") << QByteArray("cp1251");
        QTest::newRow("WINDOWS-1250") << QByteArray("WINDOWS-1250") << QByteArray("cp1250");
        QTest::newRow("ibm850") << QByteArray("ibm850") << QByteArray("cp850");
        QTest::newRow("CP866") << QByteArray("CP866") << QByteArray("cp866");
        // Latin-1 differs from ExifTool's cp1252 in the codes 128-159.
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QByteArray();
        QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << QByteArray();
        QTest::newRow("macintosh") << QByteArray("macintosh") << QByteArray();
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray();
        // A valid single-byte code page is still refused when ExifTool has no set of that name.
        QTest::newRow("code page ExifTool lacks") << QByteArray("CP1125") << QByteArray();
    }

    void exifToolCharset()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, charset);
        // The locale row has no code page name to look up, so the default-constructed encoding is
        // checked directly.
        if (codePage.isEmpty()) {
            QCOMPARE(PipeEncoding().exifToolCharset(), charset);
            return;
        }
        const std::optional<PipeEncoding> encoding = PipeEncoding::singleByte(codePage);
        // An encoding is created exactly when the row names a charset for it.
        QCOMPARE(bool(encoding), !charset.isEmpty());
        if (encoding)
            QCOMPARE(encoding->exifToolCharset(), charset);
    }

    void codePageRoundTrip()
    {
        const std::optional<PipeEncoding> cp1252 = PipeEncoding::singleByte("windows-1252");
        QVERIFY(cp1252);
        // In windows-1252 the euro sign is 0x80 and é is 0xe9. Ω has no byte there and becomes
        // "?".
        QCOMPARE(cp1252->encode(u"€ café Ω"), QByteArray("\x80 caf\xe9 ?"));
        QCOMPARE(cp1252->decode("\x80 caf\xe9"), QStringLiteral("€ café"));
        // holds is true only when every character has a byte in the code page.
        QVERIFY(cp1252->holds(QStringLiteral("€ café")));
        QVERIFY(!cp1252->holds(QStringLiteral("Ω")));
        QVERIFY(!PipeEncoding::singleByte("no-such-encoding"));
        // Its ASCII alone would be a single-byte table.
        QVERIFY(!PipeEncoding::singleByte("Shift_JIS"));
        // The default encoding writes UTF-8, so it holds any character, Ω included.
        QCOMPARE(PipeEncoding().encode(u"café"), QByteArray("caf\xc3\xa9"));
        QVERIFY(PipeEncoding().holds(QStringLiteral("café Ω")));
    }
};

QTEST_GUILESS_MAIN(TestPipeEncoding)
#include "tst_pipeencoding.moc"
