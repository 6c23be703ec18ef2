// Decimal numbers read with "." as the separator, whatever the locale.

#include "util/decimal.h"

#include <QLocale>
#include <QTest>

#include <clocale>

// Checks parseDecimal in both overloads, under a default Qt locale and a C numeric locale that
// both use a comma as the decimal separator.
class TestDotText : public QObject {
    Q_OBJECT

private slots:
    // Neither the default QLocale nor the C library's locale may change how numbers read.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The return value is ignored: where this locale is missing the call fails and the test
        // still runs, only under the C locale.
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where installed
    }

    void dotTextToFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal") << "48.1375" << true << 48.1375;
        QTest::newRow("negative") << "-0.5" << true << -0.5;
        QTest::newRow("plus") << "+7" << true << 7.0;
        QTest::newRow("exponent") << "1.5e2" << true << 150.0;
        QTest::newRow("blanks around") << " 12.5 " << true << 12.5;
        QTest::newRow("comma") << "12,5" << false << 0.0;
        QTest::newRow("group separator") << "1,000.5" << false << 0.0;
        QTest::newRow("letter after") << "12.5W" << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        // inf and nan are rejected even though strtod would read them.
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
    }

    void dotTextToFloat()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // A failed parse must leave the output untouched, so it starts at -99, a value no row
        // expects.
        double parsed = -99;
        QCOMPARE(parseDecimal(QStringView(text), parsed), ok);
        QCOMPARE(parsed, ok ? value : -99.0);
        // The string_view overload takes bytes and returns the value itself, so a failure must
        // come back as 0.0.
        const QByteArray bytes = text.toLatin1();
        QCOMPARE(parseDecimal(std::string_view(bytes.constData(), size_t(bytes.size()))),
                 ok ? value : 0.0);
    }
};

QTEST_GUILESS_MAIN(TestDotText)
#include "tst_decimal.moc"
