// Character entities for ExifTool's "-E": which characters become entities, and which values of
// a tag list get escaped.

#include "exiftool/entities.h"

#include <QTest>

namespace {

// Builds a one-character string from a UTF-16 code unit, so rows can name characters such as 233
// or 160 by number instead of by their bytes in the source file.
QString code(char16_t code)
{
    return QString(QChar(code));
}

}  // namespace

class TestEntities : public QObject {
    Q_OBJECT

private slots:
    // Per the rows: line feed, carriage return, backslash, quotation mark, ampersand and angle
    // brackets become entities, as does every code unit from 160 to 255. The codes 128-159,
    // anything above 255, tab and apostrophe pass through unchanged.
    void escapeEntities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain text")
            << QStringLiteral("Lake Constance, 47.5 N") << QStringLiteral("Lake Constance, 47.5 N");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a&#10;b");
        QTest::newRow("carriage return")
            << QStringLiteral("a\r\nb") << QStringLiteral("a&#13;&#10;b");
        QTest::newRow("backslash") << QStringLiteral("C:\\dir") << QStringLiteral("C:&#92;dir");
        QTest::newRow("quotation mark")
            << QStringLiteral("\"x\"") << QStringLiteral("&quot;x&quot;");
        QTest::newRow("ampersand") << QStringLiteral("A&B") << QStringLiteral("A&amp;B");
        QTest::newRow("angle brackets") << QStringLiteral("<b>") << QStringLiteral("&lt;b&gt;");
        // An existing entity is not recognised: its ampersand is escaped like any other, so
        // escaping the same text twice changes it again.
        QTest::newRow("an entity is escaped again")
            << QStringLiteral("&#10;") << QStringLiteral("&amp;#10;");
        QTest::newRow("e acute") << QStringLiteral("caf") + code(233)
                                 << QStringLiteral("caf&#233;");
        QTest::newRow("160, first of the range") << code(160) << QStringLiteral("&#160;");
        QTest::newRow("255, last of the range") << code(255) << QStringLiteral("&#255;");
        QTest::newRow("159 stays") << code(159) << code(159);
        QTest::newRow("128 stays") << code(128) << code(128);
        QTest::newRow("256 stays") << code(256) << code(256);
        QTest::newRow("euro sign stays") << QStringLiteral("5 €") << QStringLiteral("5 €");
        QTest::newRow("tab and apostrophe stay")
            << QStringLiteral("a\t'b'") << QStringLiteral("a\t'b'");
        // Both halves of the pair lie above 255, so neither becomes an entity.
        QTest::newRow("surrogate pair stays")
            << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
        // Traced: 252 becomes &#252;, the line feed &#10;, and the characters "<", "\", ">" and
        // "&" each take their own entity, in order.
        QTest::newRow("mixed") << QStringLiteral("M") + code(252) + QStringLiteral("nster\n<\\>&")
                               << QStringLiteral("M&#252;nster&#10;&lt;&#92;&gt;&amp;");
    }

    void escapeEntities()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The global qualifier reaches the free function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(::escapeEntities(text), expected);
    }

    // Each entry is "name=value". Only entries whose value holds a line feed or carriage return
    // are escaped, and only after the first "=". The bool column is the return value, true when
    // any entry was rewritten.
    void escapeLineBreakValues_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("escaped");
        QTest::newRow("empty list") << QStringList() << QStringList() << false;
        QTest::newRow("no line break anywhere")
            << QStringList({"GPS:GPSLatitude#=47.5", "XMP:Title=Tom & Jerry <1>"})
            << QStringList({"GPS:GPSLatitude#=47.5", "XMP:Title=Tom & Jerry <1>"}) << false;
        QTest::newRow("only the value with a line feed")
            << QStringList({"A=1 & 2", "B=x\ny \"z\"", "C=C:\\dir"})
            << QStringList({"A=1 & 2", "B=x&#10;y &quot;z&quot;", "C=C:\\dir"}) << true;
        QTest::newRow("carriage return alone")
            << QStringList({"Comment=one\rtwo"}) << QStringList({"Comment=one&#13;two"}) << true;
        // Everything before the first "=" stays as written, even characters the value would turn
        // into entities.
        QTest::newRow("the name is never escaped")
            << QStringList({"X<&\"\\:Tag#=a\nb"}) << QStringList({"X<&\"\\:Tag#=a&#10;b"}) << true;
        QTest::newRow("a line break in the name only")
            << QStringList({"Odd\nName=value"}) << QStringList({"Odd\nName=value"}) << false;
        QTest::newRow("entry without equals sign")
            << QStringList({"no value\nhere"}) << QStringList({"no value\nhere"}) << false;
        // The split is at the first "=": "K==\n" has the name "K" and the value "=\n", which
        // becomes "=&#10;".
        QTest::newRow("value holding equals signs")
            << QStringList({"Key=\"a\"=b\nc", "K==\n", "A=1\n2=3"})
            << QStringList({"Key=&quot;a&quot;=b&#10;c", "K==&#10;", "A=1&#10;2=3"}) << true;
        // An empty value has no line break, so nothing is escaped and the result is false.
        QTest::newRow("empty value") << QStringList({"Key="}) << QStringList({"Key="}) << false;
        QTest::newRow("every value with a line break")
            << QStringList({"A=\n", "B=plain", "C=\r\n" + code(233)})
            << QStringList({"A=&#10;", "B=plain", "C=&#13;&#10;&#233;"}) << true;
    }

    void escapeLineBreakValues()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        QFETCH(bool, escaped);
        // The list is rewritten in place, so both the return value and the modified entries are
        // checked.
        QCOMPARE(::escapeLineBreakValues(entries), escaped);
        QCOMPARE(entries, expected);
    }
};

QTEST_GUILESS_MAIN(TestEntities)
#include "tst_entities.moc"
