// Degree texts and the value conversions between XMP and EXIF forms.

#include "metadata/gpstext.h"

#include <QLocale>
#include <QTest>

namespace {

// Assembles the expected text from its parts, so each row states the parts, not a format.
QString dms(int degrees, int minutes, const char *seconds)
{
    // The seconds come in as text, so each row fixes its three decimals exactly, while degrees and
    // minutes are printed as plain integers. For example, dms(13, 24, "18.720") yields 13° 24'
    // 18.720" with a degree sign, a blank after the degrees and a blank after the minute mark.
    return QString::number(degrees) + QChar(0x00B0) + u' ' + QString::number(minutes) +
           QStringLiteral("' ") + QLatin1String(seconds) + u'"';
}

}  // namespace

// Each slot checks a function declared in gpstext.h against expected texts. The German default
// locale set in initTestCase stays in force for every slot that follows.
class TestGpsText : public QObject {
    Q_OBJECT

private slots:
    // A decimal comma in the user's locale must not leak into the texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void degToDms_data()
    {
        // The degree value is a double and the expected text is compared exactly, so a row fails
        // on any difference in digits, blanks or signs.
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("text");
        QTest::newRow("half a degree") << 0.5 << dms(0, 30, "0.000");
        // 0.4052 degrees is 24.312 minutes, and the 0.312 minutes left over are 18.72 seconds,
        // printed with three decimals.
        QTest::newRow("13.4052") << 13.4052 << dms(13, 24, "18.720");
        // The seconds come to about 59.99996, which round to 60.000; that carries into the minutes
        // and then into the degrees, so the text never shows 60 seconds or 60 minutes.
        QTest::newRow("carried into the degrees") << 179.99999999 << dms(180, 0, "0.000");
        // In binary, 4.1 minus 4 is slightly below 0.1, so the minutes come out as 5 with seconds
        // just under 60. The rounding has to carry to 6' 0.000" rather than print 5' 60.000".
        QTest::newRow("carried into the minutes") << 4.1 << dms(4, 6, "0.000");
        // A value this small rounds to 0.000 seconds but is not exactly zero, so it still gets the
        // full three-part form rather than the short text used for zero.
        QTest::newRow("tiny, not zero") << 0.0000001 << dms(0, 0, "0.000");
        // 59.9994 seconds round down to 59.999, so nothing carries; this is the edge just below
        // the carry in the rows above.
        QTest::newRow("seconds rounded")
            << 10.0 + 1.0 / 60 + 59.9994 / 3600 << dms(10, 1, "59.999");
        // A photo may hold any number; far beyond an integer it still prints whole degrees.
        QTest::newRow("huge") << 1e20
                              << QString(QStringLiteral("100000000000000000000") + QChar(0x00B0) +
                                         QStringLiteral(" 0' 0.000\""));
        // Only an exact zero prints as the bare degree count; a negative value gives an empty
        // text, so signs are left to the hemisphere functions.
        QTest::newRow("zero") << 0.0 << QString(QStringLiteral("0") + QChar(0x00B0));
        QTest::newRow("negative") << -1.0 << QString();
    }

    void degToDms()
    {
        QFETCH(double, degrees);
        QFETCH(QString, text);
        // Runs each row of degToDms_data through degToDMS.
        QCOMPARE(degToDMS(degrees), text);
    }

    void hemispheres()
    {
        // The sign picks the hemisphere letter and the magnitude is printed as degToDMS prints it.
        // For example, 0.370216 degrees is 22.21296 minutes, and the remaining 0.21296 minutes are
        // 12.7776 seconds, which round to 12.778.
        QCOMPARE(latToDMS(52.370216), dms(52, 22, "12.778") + QStringLiteral(" N"));
        QCOMPARE(latToDMS(-0.5), dms(0, 30, "0.000") + QStringLiteral(" S"));
        QCOMPARE(lngToDMS(-33.5), dms(33, 30, "0.000") + QStringLiteral(" W"));
        QCOMPARE(lngToDMS(13.4052), dms(13, 24, "18.720") + QStringLiteral(" E"));
        // Zero counts as north and east and keeps the short zero form, followed by a blank and the
        // letter.
        const QString zero = QStringLiteral("0") + QChar(0x00B0);
        QCOMPARE(latToDMS(0), zero + QStringLiteral(" N"));
        QCOMPARE(lngToDMS(0), zero + QStringLiteral(" E"));
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("conversion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Each row names a converter by its key in the table in conversions(), followed by the
        // input and the expected output. The date conversion keeps the first ten characters and
        // leaves a shorter text whole.
        QTest::newRow("date of date-time") << "date"
                                           << "2019:07:14 10:22:05+02:00"
                                           << "2019:07:14";
        QTest::newRow("date of short text") << "date"
                                            << "2019:07"
                                            << "2019:07";
        // The time is the part after the date and its blank, without any zone suffix.
        QTest::newRow("time of date-time") << "time"
                                           << "2019:07:14 10:22:05"
                                           << "10:22:05";
        QTest::newRow("time with zone") << "time"
                                        << "2019:07:14 10:22:05+02:00"
                                        << "10:22:05";
        // With 13 characters only the hour is left, while 12 characters give an empty time even
        // though one digit follows the blank.
        QTest::newRow("time of 13 characters") << "time"
                                               << "2019:07:14 10"
                                               << "10";
        QTest::newRow("time of 12 characters") << "time"
                                               << "2019:07:14 1"
                                               << "";
        // Only an upper-case hemisphere letter that follows a blank is removed, and the blank
        // itself stays. A letter right after a digit, a lower-case letter, or a bare number is
        // returned unchanged.
        QTest::newRow("strip N after blank") << "strip"
                                             << "48.5 N"
                                             << "48.5 ";
        QTest::newRow("strip W") << "strip"
                                 << "12.5 W"
                                 << "12.5 ";
        QTest::newRow("letter right after a digit kept") << "strip"
                                                         << "12.5W"
                                                         << "12.5W";
        QTest::newRow("strip keeps lower case") << "strip"
                                                << "48.5 n"
                                                << "48.5 n";
        QTest::newRow("strip keeps number") << "strip"
                                            << "48.5"
                                            << "48.5";
        // A text made of the letter alone strips to empty.
        QTest::newRow("strip of one letter") << "strip"
                                             << "S"
                                             << "";
        // latref returns N or S only when the letter stands after a blank; a longitude letter, a
        // letter glued to the digits, or no letter at all gives an empty result. lngref does the
        // same with E and W.
        QTest::newRow("lat ref N") << "latref"
                                   << "48.5 N"
                                   << "N";
        QTest::newRow("lat ref S") << "latref"
                                   << "48 deg 30' 0.00\" S"
                                   << "S";
        QTest::newRow("lat ref right after a digit") << "latref"
                                                     << "48.5S"
                                                     << "";
        QTest::newRow("lat ref of longitude") << "latref"
                                              << "12.5 E"
                                              << "";
        QTest::newRow("lat ref of number") << "latref"
                                           << "48.5"
                                           << "";
        QTest::newRow("lng ref W") << "lngref"
                                   << "12.5 W"
                                   << "W";
        QTest::newRow("lng ref of latitude") << "lngref"
                                             << "48.5 N"
                                             << "";
        // stripMinus drops a leading minus sign, and an empty text stays empty.
        QTest::newRow("minus") << "minus"
                               << "-12.5"
                               << "12.5";
        QTest::newRow("no minus") << "minus"
                                  << "12.5"
                                  << "12.5";
        QTest::newRow("minus of empty") << "minus"
                                        << ""
                                        << "";
        // The sign functions read a signed number text: negative gives S or W, while zero or
        // positive gives N or E. An empty input gives an empty reference rather than a default
        // hemisphere.
        QTest::newRow("lat sign south") << "latsign"
                                        << "-0.5"
                                        << "S";
        QTest::newRow("lat sign zero") << "latsign"
                                       << "0"
                                       << "N";
        QTest::newRow("lat sign empty") << "latsign"
                                        << ""
                                        << "";
        QTest::newRow("lng sign west") << "lngsign"
                                       << "-12.5"
                                       << "W";
        QTest::newRow("lng sign east") << "lngsign"
                                       << "12.5"
                                       << "E";
        QTest::newRow("lng sign empty") << "lngsign"
                                        << ""
                                        << "";
    }

    void conversions()
    {
        QFETCH(QString, conversion);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // All eight converters share the signature QString(const QString &), so they can sit in
        // one table. Every key used in conversions_data must appear here.
        const QHash<QString, QString (*)(const QString &)> conversions = {
            {"date", extractDatePart},   {"time", extractTimePart},  {"strip", stripRefLetter},
            {"latref", extractLatRef},   {"lngref", extractLngRef},  {"minus", stripMinus},
            {"latsign", latRefFromSign}, {"lngsign", lngRefFromSign}};
        QCOMPARE(conversions.value(conversion)(text), result);
    }
};

// Runs the tests with a core application only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestGpsText)
#include "tst_gpstext.moc"
