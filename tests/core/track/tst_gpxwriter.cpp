// Waypoints as a GPX document: the exact text for plain and signed coordinates, names that need
// escaping or cannot be written at all, waypoints without a usable coordinate, and a file that
// is replaced whole or not at all.

#include "track/gpxwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Every expected document starts with this prefix, then the waypoint lines, then "</gpx>\n". The
// creator attribute shows that the generator string handed to waypointsGpx is escaped too: its
// ampersand becomes &amp;.
constexpr char Head[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<gpx version=\"1.1\" creator=\"Maker &amp; Co 1.0\" "
                        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";

// 2024-06-01 11:30:05 UTC.
SerialDate someTime()
{
    // The input uses colons between the date fields. The written document must show it in the form
    // with a T and a trailing Z, as the "plain" row expects.
    return parseDateTime(QStringView(u"2024:06:01 11:30:05"));
}

// What an XML reader makes of the document: each waypoint as "lat lon ele time name".
QStringList readBack(const QByteArray &document, QString &error)
{
    QStringList points;
    QXmlStreamReader xml(document);
    QString current;
    while (!xml.atEnd()) {
        xml.readNext();
        // A wpt start element begins a new record, taken from its lat and lon attributes as
        // written.
        if (xml.isStartElement() && xml.name() == QLatin1String("wpt")) {
            current = xml.attributes().value(QLatin1String("lat")).toString() + u' ' +
                      xml.attributes().value(QLatin1String("lon")).toString();
        } else if (xml.isStartElement() && xml.name() != QLatin1String("gpx")) {
            // Any other child (ele, time, name, desc) is appended in document order.
            // readElementText consumes up to the matching end element. The gpx root is skipped
            // because it holds elements, not text.
            current += u' ' + xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("wpt")) {
            // A record is kept only when its wpt closes, so a document without waypoints reads
            // back as an empty list.
            points << current;
        }
    }
    // The error is empty only when the whole document parsed as well-formed XML.
    error = xml.hasError() ? xml.errorString() : QString();
    return points;
}

}  // namespace

// Registering Waypoint as a metatype lets it be used as a QTest data column below.
Q_DECLARE_METATYPE(Waypoint)

class TestGpxWriter : public QObject {
    Q_OBJECT

private slots:
    void document_data()
    {
        QTest::addColumn<Waypoint>("point");
        QTest::addColumn<QByteArray>("wpt");  // the waypoint's lines; empty: left out
        QTest::addColumn<QString>("read");    // what a reader makes of it

        // Coordinates, altitude and name that are already plain come out exactly as given.
        QTest::newRow("plain") << Waypoint {"a.jpg", someTime(), "47.1", "11.2", "500"}
                               << QByteArray("  <wpt lat=\"47.1\" lon=\"11.2\">\n"
                                             "    <ele>500</ele>\n"
                                             "    <time>2024-06-01T11:30:05Z</time>\n"
                                             "    <name>a.jpg</name>\n  </wpt>\n")
                               << "47.1 11.2 500 2024-06-01T11:30:05Z a.jpg";
        // "-070.6482710" is written as "-70.648271". The number's text is normalised, dropping the
        // leading and trailing zeros, rather than copied through.
        QTest::newRow("south, west, below sea level, interpolated digits")
            << Waypoint {"b.jpg", someTime(), "-33.8567844", "-070.6482710", "-5.25"}
            << QByteArray("  <wpt lat=\"-33.8567844\" lon=\"-70.648271\">\n"
                          "    <ele>-5.25</ele>\n"
                          "    <time>2024-06-01T11:30:05Z</time>\n"
                          "    <name>b.jpg</name>\n  </wpt>\n")
            << "-33.8567844 -70.648271 -5.25 2024-06-01T11:30:05Z b.jpg";
        // A time of 0 leaves out the time element and an empty altitude leaves out ele. Both
        // "+0.000" and "-0.0" become "0", so the sign of zero is dropped.
        QTest::newRow("no altitude, no time, a signed zero")
            << Waypoint {"c.jpg", 0, "+0.000", "-0.0", ""}
            << QByteArray("  <wpt lat=\"0\" lon=\"0\">\n"
                          "    <name>c.jpg</name>\n  </wpt>\n")
            << "0 0 c.jpg";
        // Quotes are escaped as &quot; and the tab as &#9;. The reader still gets the original
        // name back.
        QTest::newRow("a name to escape")
            << Waypoint {"<a & \"b\">\t.jpg", 0, "1", "2", ""}
            << QByteArray("  <wpt lat=\"1\" lon=\"2\">\n"
                          "    <name>&lt;a &amp; &quot;b&quot;&gt;&#9;.jpg</name>\n  </wpt>\n")
            << "1 2 <a & \"b\">\t.jpg";
        // A line break survives; other control characters have no form in XML 1.0.
        QTest::newRow("a name with control characters")
            << Waypoint {QStringLiteral("x\ny\x01z\x1f.jpg"), 0, "1", "2", ""}
            << QByteArray("  <wpt lat=\"1\" lon=\"2\">\n"
                          "    <name>x&#10;y\xef\xbf\xbdz\xef\xbf\xbd.jpg</name>\n  </wpt>\n")
            << QStringLiteral("1 2 x\ny\ufffdz\ufffd.jpg");
        // The place names written with the position describe it, after the name.
        QTest::newRow("a place")
            << Waypoint {"g.jpg", 0, "47.37", "8.55", "", "Zürich, <Zurich> & Co, Switzerland"}
            << QByteArray("  <wpt lat=\"47.37\" lon=\"8.55\">\n"
                          "    <name>g.jpg</name>\n"
                          "    <desc>Z\xc3\xbcrich, &lt;Zurich&gt; &amp; Co, Switzerland</desc>\n"
                          "  </wpt>\n")
            << QStringLiteral("47.37 8.55 g.jpg Zürich, <Zurich> & Co, Switzerland");
        // A latitude that is not a number drops the whole waypoint. The document is then just the
        // head and the closing tag, and reads back as no waypoint.
        QTest::newRow("not a latitude")
            << Waypoint {"d.jpg", 0, "north", "2", ""} << QByteArray() << QString();
        QTest::newRow("no longitude")
            << Waypoint {"e.jpg", 0, "1", "", "3"} << QByteArray() << QString();
        // A bad altitude costs only the ele element; the waypoint itself is kept.
        QTest::newRow("altitude not a number")
            << Waypoint {"f.jpg", 0, "1", "2", "high"}
            << QByteArray("  <wpt lat=\"1\" lon=\"2\">\n    <name>f.jpg</name>\n  </wpt>\n")
            << "1 2 f.jpg";
    }

    void document()
    {
        QFETCH(Waypoint, point);
        QFETCH(QByteArray, wpt);
        QFETCH(QString, read);
        const QByteArray document = waypointsGpx({point}, QStringLiteral("Maker & Co 1.0"));
        QCOMPARE(document, QByteArray(Head) + wpt + "</gpx>\n");
        QString error;
        // An empty expected string means no waypoint should be read back.
        QCOMPARE(readBack(document, error), read.isEmpty() ? QStringList() : QStringList {read});
        QCOMPARE(error, QString());
    }

    void waypointsKeepTheirOrder()
    {
        // bad.jpg is dropped, yet the others keep their input order rather than being sorted by
        // name.
        const QList<Waypoint> points {{"z.jpg", 0, "3", "3", ""},
                                      {"a.jpg", 0, "1", "1", ""},
                                      {"bad.jpg", 0, "x", "1", ""},
                                      {"m.jpg", 0, "2", "2", ""}};
        QString error;
        QCOMPARE(readBack(waypointsGpx(points, QStringLiteral("t")), error),
                 (QStringList {"3 3 z.jpg", "1 1 a.jpg", "2 2 m.jpg"}));
        QCOMPARE(error, QString());
    }

    // An existing file is replaced; one that cannot be written leaves no file and says why.
    void file()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("out.gpx"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old content is longer than the new document. An exact comparison later shows the
            // file was replaced, not overwritten in place with a stale tail left behind.
            old.write(QByteArray(10000, 'x'));
        }
        const QList<Waypoint> points {{"a.jpg", someTime(), "47.1", "11.2", "500"}};
        QString problem;
        QVERIFY(writeWaypointsGpx(path, points, QStringLiteral("t"), problem));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file holds byte for byte what waypointsGpx returns for the same input.
        QCOMPARE(written.readAll(), waypointsGpx(points, QStringLiteral("t")));

        // The parent directory does not exist, so this write has to fail.
        const QString nowhere = dir.filePath(QStringLiteral("missing/out.gpx"));
        QVERIFY(!writeWaypointsGpx(nowhere, points, QStringLiteral("t"), problem));
        QVERIFY(!problem.isEmpty());
        QVERIFY(!QFile::exists(nowhere));
        // Only out.gpx remains, counting hidden files as well, so no other file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"out.gpx"});
    }
};

// GUILESS_MAIN runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestGpxWriter)
#include "tst_gpxwriter.moc"
