// Reading a sidecar: ExifTool's RDF/XML dump of sidecars made here with the real ExifTool,
// hand-made dumps for the exact rules and for broken XML, and the sidecar read inside
// MetadataEngine, both against a fake ExifTool answering with canned dumps and against the real
// one.

#include "exiftool/exiftoolprocess.h"
#include "metadata/gpstext.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/taglist.h"
#include "metadata/tagreadings.h"
#include "metadata/xmldump.h"

#include "exiftoolrun.h"
#include "fakelog.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The options readSidecar hands to ExifTool.
const QStringList DumpOptions =
    QStringLiteral("-X -l -fast --System:all --ExifTool:all --Adobe:all").split(u' ');

// The file is truncated first, so writing to a path twice replaces its content. The result is true
// only when every byte was written, so a short write fails the QVERIFY around the call.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

// The body wrapped in the frame ExifTool writes around its tag elements.
QByteArray dump(const QByteArray &body)
{
    // The frame holds no tag element of its own, so dump({}) is a well-formed document with
    // nothing to store. malformed_data cuts this text just before "</rdf:Description>" to get a
    // head that is still open.
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n\n"
           "<rdf:Description rdf:about='photo.xmp'\n"
           "  xmlns:et='http://ns.exiftool.org/1.0/' et:toolkit='Image::ExifTool 12.57'>\n" +
           body + "</rdf:Description>\n</rdf:RDF>\n";
}

// One tag element as ExifTool writes it with -l; a null value leaves that child out.
QByteArray tag(const QByteArray &name, const QByteArray &print, const QByteArray &raw = {})
{
    // Every element gets an et:desc child, so the rows can check that the description never
    // becomes a value. Only a null argument leaves out et:prt or et:val. An empty but non-null
    // argument still writes the child, with no text in it.
    QByteArray tag = " <" + name + " rdf:parseType='Resource'>\n   <et:desc>Some Tag</et:desc>\n";
    if (!print.isNull())
        tag += "   <et:prt>" + print + "</et:prt>\n";
    if (!raw.isNull())
        tag += "   <et:val>" + raw + "</et:val>\n";
    return tag + " </" + name + ">\n";
}

// The leading newline and the trailing blanks copy ExifTool's indentation. The bag therefore sits
// between whitespace inside et:prt or et:val, and the rows expect that whitespace not to show in
// the joined value.
QByteArray bag(const QList<QByteArray> &items)
{
    QByteArray bag = "\n    <rdf:Bag>\n";
    for (const QByteArray &item : items)
        bag += "     <rdf:li>" + item + "</rdf:li>\n";
    return bag + "    </rdf:Bag>\n   ";
}

// A print value ExifTool could not give as plain XML text.
QByteArray base64Tag(const QByteArray &name, const QByteArray &attributes,
                     const QByteArray &content)
{
    // The attributes are pasted right after "et:prt", so they must begin with a blank. The content
    // sits on its own line, so a decoder must skip the newlines around it.
    return " <" + name + " rdf:parseType='Resource'>\n   <et:prt" + attributes + ">\n" + content +
           "\n</et:prt>\n </" + name + ">\n";
}

// Begins with a blank so it can be passed straight into base64Tag as its attribute text.
const QByteArray Base64Type = " rdf:datatype='http://www.w3.org/2001/XMLSchema#base64Binary'";

// Builds the TagList a row starts from. Each entry is split at its first '=' only, so "X:A=b=c"
// stores name "X:A" with value "b=c".
TagList listOf(const QStringList &entries)
{
    TagList tags;
    for (const QString &entry : entries)
        tags.store(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return tags;
}

// Turns a reply into the lines the engine is expected to keep as output. Splitting "a\nb\n" gives
// ["a","b",""], and the trailing empty piece is dropped. An empty reply gives [""], which becomes
// an empty list. Only one trailing empty piece goes, so "a\n\n" gives ["a",""].
QStringList linesOf(const QByteArray &reply)
{
    QStringList lines = QString::fromUtf8(reply).split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Each call builds a new process on the program path that FAKE_EXIFTOOL names at build time, so
// every MetadataEngine in a test owns its own bridge.
std::unique_ptr<ExifToolProcess> fakeBridge()
{
    return std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL));
}

// Each PhotoReadKeys element is kept whole as one string, even where it holds several
// comma-separated keys, as realPhotoAndSidecar splits them.
ReadKeys photoKeys()
{
    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(QString::fromLatin1(photoKeys));
    return keys;
}

// What the fake answers for the photo: EXIF date and position, and XMP the sidecar lacks.
constexpr char PhotoReply[] = "ExifIFD\tDateTimeOriginal\t2020:01:01 10:00:00\n"
                              "GPS\tGPSLatitude\t10\nGPS\tGPSLatitudeRef\tN\n"
                              "XMP-exif\tGPSAltitude\t7\nXMP-dc\tTitle\tphoto title\n";

}  // namespace

// Lets QTest::addColumn<MetadataSource> and QFETCH carry the enum in data rows.
Q_DECLARE_METATYPE(MetadataSource)

class TestXmlDump : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the fake's command log. It is handed to the fake through the environment and read
    // back by commands().
    QString m_log;
    TagList m_madeByExifTool;  // sidecar written by ExifTool itself
    TagList m_madeByHand;      // sidecar written here, with control characters
    // These hold parseXmlDump's results from initTestCase, so each realDump row reports a failed
    // parse itself instead of the whole setup failing.
    bool m_madeByExifToolFound = false;
    bool m_madeByHandFound = false;

    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    // The fake's log split into commands, each its lines without "-execute".
    QList<QStringList> commands() const { return loggedCommands(m_log); }

private slots:
    // Every test here needs the real ExifTool, either to build the sidecars or to read them, so a
    // missing install fails here first.
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());
        m_log = pathOf(QStringLiteral("commands.log"));
        // This is set before any fake is started, so every child process created later inherits
        // the log path.
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(m_log));

        const QString thumbnail = pathOf(QStringLiteral("thumb.gif"));
        // The six bytes are enough for ExifTool to store the file as a thumbnail. Its dump then
        // shows a binary placeholder, which realDump expects to be dropped.
        QVERIFY(writeFile(thumbnail, "GIF89a"));
        const QString made = pathOf(QStringLiteral("made.xmp"));
        // The "#=" suffix sets raw values. The four ComponentsConfiguration writes build one list.
        // "<=" reads the thumbnail from the file. The RegionInfo structure is what later shows up
        // as flattened region tags with one list per field.
        exifToolOutput(
            {"-o",
             made,
             "-XMP-dc:Subject=a",
             "-XMP-dc:Subject=b c",
             "-XMP-dc:Subject=say \"hi\"",
             "-XMP-exif:GPSLatitude=-54.9896666666667",
             "-XMP-exif:GPSLongitude=-12.5",
             "-XMP-exif:GPSAltitude=519",
             "-XMP-exif:DateTimeOriginal=2023:05:06 07:08:09",
             "-XMP-exif:DateTimeDigitized=2023:05:06 07:08:10",
             "-XMP-exif:ExposureTime=0.004",
             "-XMP-exif:ComponentsConfiguration#=1",
             "-XMP-exif:ComponentsConfiguration#=2",
             "-XMP-exif:ComponentsConfiguration#=3",
             "-XMP-exif:ComponentsConfiguration#=0",
             "-XMP-tiff:Orientation#=6",
             "-XMP-xmp:ThumbnailImage<=" + thumbnail,
             "-XMP-iptcCore:CreatorCity=Bonn",
             "-XMP-iptcCore:CreatorWorkEmail=a@b.c",
             "-XMP-mwg-rs:RegionInfo={AppliedToDimensions={W=640,H=480,Unit=pixel},"
             "RegionList=[{Name=Ann,Type=Face,Area={X=0.5,Y=0.5,W=0.1,H=0.1,Unit=normalized}},"
             "{Name=Bob,Type=Face,Area={X=0.2,Y=0.3,W=0.1,H=0.1,Unit=normalized}}]}"});
        // The output of the write is not checked. The file's existence is the proof that ExifTool
        // wrote the sidecar.
        QVERIFY(QFile::exists(made));

        // Control characters make ExifTool give the print value as Base64.
        const QString byHand = pathOf(QStringLiteral("byhand.xmp"));
        // The Flash structure is written as separate fields, so the rows can check the composite
        // Flash value that ExifTool derives from them.
        QVERIFY(writeFile(
            byHand,
            "<?xml version='1.0' encoding='UTF-8'?>\n"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
            " <rdf:Description rdf:about=''\n"
            "  xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/'\n"
            "  xmlns:Iptc4xmpCore='http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/'\n"
            "  xmlns:exif='http://ns.adobe.com/exif/1.0/'>\n"
            "  <photoshop:City>bell&#x7;ring</photoshop:City>\n"
            "  <photoshop:Source>&#x1;A long source text that ExifTool splits over more than one "
            "line of Base64&#x1b;, with an escape inside. &#x2;</photoshop:Source>\n"
            "  <photoshop:Credit>tab&#x9;here</photoshop:Credit>\n"
            "  <photoshop:DateCreated>2022-01-02T03:04:05+02:00</photoshop:DateCreated>\n"
            "  <Iptc4xmpCore:Location>Old Town</Iptc4xmpCore:Location>\n"
            "  <exif:Flash rdf:parseType='Resource'>\n"
            "   <exif:Fired>True</exif:Fired>\n"
            "   <exif:Return>0</exif:Return>\n"
            "   <exif:Mode>1</exif:Mode>\n"
            "   <exif:Function>False</exif:Function>\n"
            "   <exif:RedEyeMode>False</exif:RedEyeMode>\n"
            "  </exif:Flash>\n"
            " </rdf:Description>\n"
            "</rdf:RDF>\n"
            "</x:xmpmeta>\n"));

        // The options are the same ones readSidecar uses, so these entries are what the engine
        // itself would get from each sidecar.
        const QByteArray madeDump = exifToolOutput(DumpOptions + QStringList {made});
        const QByteArray byHandDump = exifToolOutput(DumpOptions + QStringList {byHand});
        // These guards make sure the dumps really are XML, and that the Base64 rows exercise
        // decoding instead of passing on plain text.
        QVERIFY(madeDump.startsWith("<?xml"));
        QVERIFY(byHandDump.contains("base64Binary"));
        // Both lists start empty, so every entry in them comes from the dump.
        m_madeByExifToolFound = parseXmlDump(madeDump, m_madeByExifTool);
        m_madeByHandFound = parseXmlDump(byHandDump, m_madeByHand);
    }

    // An empty value means the row expects no entry of that name, because realDump compares
    // contains() with !value.isEmpty().
    void realDump_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");  // empty: no such entry

        // The two lambdas only fix the byHand column, which chooses the list that realDump reads
        // from.
        const auto made = [](const char *row, const char *name, const QString &value) {
            QTest::newRow(row) << false << QString::fromLatin1(name) << value;
        };
        const auto byHand = [](const char *row, const char *name, const QString &value) {
            QTest::newRow(row) << true << QString::fromLatin1(name) << value;
        };

        // Items with blanks or quotes are wrapped in double quotes, and inner quotes are doubled,
        // so say "hi" becomes "say ""hi""".
        const QString subject = QStringLiteral("a,\"b c\",\"say \"\"hi\"\"\"");
        made("list", "XMP-dc:Subject", subject);
        made("list as keywords", "IPTC:Keywords", subject);
        // The signed XMP value stays raw. The GPS entries carry its magnitude, and the sign
        // becomes the reference letter: -54.98… gives 54.98… with S, and -12.5 gives 12.5 with W.
        made("XMP latitude raw", "XMP-exif:GPSLatitude", "-54.9896666666667");
        made("GPS latitude", "GPS:GPSLatitude", "54.9896666666667");
        made("GPS latitude ref", "GPS:GPSLatitudeRef", "S");
        made("XMP longitude raw", "XMP-exif:GPSLongitude", "-12.5");
        made("GPS longitude", "GPS:GPSLongitude", "12.5");
        made("GPS longitude ref", "GPS:GPSLongitudeRef", "W");
        made("composite ref raw", "Composite:GPSLatitudeRef", "S");
        // The altitude keeps its printed "519 m". It is copied to the GPS group, but not to
        // ExifIFD.
        made("altitude printed", "XMP-exif:GPSAltitude", "519 m");
        made("altitude by the GPS prefix row", "GPS:GPSAltitude", "519 m");
        made("altitude not by the exif prefix row", "ExifIFD:GPSAltitude", "");
        made("date taken", "XMP-exif:DateTimeOriginal", "2023:05:06 07:08:09");
        made("date taken as EXIF", "ExifIFD:DateTimeOriginal", "2023:05:06 07:08:09");
        // DateTimeDigitized maps to ExifIFD:CreateDate, and no ExifIFD:DateTimeDigitized entry is
        // made.
        made("digitized by its own row", "ExifIFD:CreateDate", "2023:05:06 07:08:10");
        made("digitized not by the prefix row", "ExifIFD:DateTimeDigitized", "");
        // The raw 0.004 is printed as 1/250, and the print value is what both rows expect.
        made("exposure printed", "XMP-exif:ExposureTime", "1/250");
        made("exposure by the prefix row", "ExifIFD:ExposureTime", "1/250");
        // The list comes from the print value (Y,Cb,Cr,-), not from the raw items 1,2,3,0.
        made("list of the print value only", "XMP-exif:ComponentsConfiguration", "Y,Cb,Cr,-");
        made("that list as EXIF", "ExifIFD:ComponentsConfiguration", "Y,Cb,Cr,-");
        // Orientation is expected raw (6), not printed.
        made("orientation raw", "XMP-tiff:Orientation", "6");
        made("orientation as IFD0", "IFD0:Orientation", "6");
        // The thumbnail's binary placeholder leaves no entry at all.
        made("binary dropped", "XMP-xmp:ThumbnailImage", "");
        // The region structure is flattened into one list per field, in the order of the regions:
        // Ann then Bob, and X 0.5 then 0.2.
        made("region names", "XMP-mwg-rs:RegionName", "Ann,Bob");
        made("region x", "XMP-mwg-rs:RegionAreaX", "0.5,0.2");
        made("region dimension", "XMP-mwg-rs:RegionAppliedToDimensionsW", "640");
        made("contact city", "XMP-iptcCore:CreatorCity", "Bonn");
        made("contact email", "XMP-iptcCore:CreatorWorkEmail", "a@b.c");
        // File-group tags stay, even though the options drop the System, ExifTool and Adobe
        // groups.
        made("file group kept", "File:FileType", "XMP");

        // The bell character made ExifTool give this value as Base64. The row expects it decoded
        // with the control character kept inside.
        byHand("Base64 with a control character inside", "XMP-photoshop:City",
               QStringLiteral("bell\aring"));
        byHand("Base64 value as IPTC", "IPTC:City", QStringLiteral("bell\aring"));
        // The leading \x01 and the trailing blank and \x02 are trimmed, while the escape character
        // in the middle stays.
        byHand("Base64 over several lines, ends trimmed", "XMP-photoshop:Source",
               QStringLiteral("A long source text that ExifTool splits over more than one line of "
                              "Base64\x1b, with an escape inside."));
        // A tab does not make ExifTool use Base64, so it arrives as text and is kept.
        byHand("tab given as text", "XMP-photoshop:Credit", QStringLiteral("tab\there"));
        // The ISO form with 'T' and '-' becomes ExifTool's colon form. The IPTC split keeps only
        // the date part and the time part, without the zone.
        byHand("date created", "XMP-photoshop:DateCreated", "2022:01:02 03:04:05+02:00");
        byHand("date created as date taken", "ExifIFD:DateTimeOriginal",
               "2022:01:02 03:04:05+02:00");
        byHand("date created, IPTC date", "IPTC:DateCreated", "2022:01:02");
        byHand("date created, IPTC time", "IPTC:TimeCreated", "03:04:05");
        byHand("location", "IPTC:Sub-location", "Old Town");
        // 9 is ExifTool's raw composite value for the hand-written Flash fields.
        byHand("composite flash raw", "Composite:Flash", "9");
        byHand("composite flash as EXIF", "ExifIFD:Flash", "9");
        byHand("flash part", "XMP-exif:FlashFired", "True");
        byHand("flash part by the prefix row", "ExifIFD:FlashFired", "True");
        byHand("flash mode printed", "XMP-exif:FlashMode", "On");
    }

    // The parse result is checked first, so a failed parse is not reported as a missing entry. The
    // row also expects value() to give an empty string for an absent name.
    void realDump()
    {
        QFETCH(bool, byHand);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QVERIFY(byHand ? m_madeByHandFound : m_madeByExifToolFound);
        const TagList &tags = byHand ? m_madeByHand : m_madeByExifTool;
        QCOMPARE(tags.contains(name), !value.isEmpty());
        QCOMPARE(tags.value(name), value);
    }

    // Every name must carry a group prefix, with no et: or rdf: markup name leaking in. No value
    // may be empty, and no binary placeholder may be kept.
    void realDumpHoldsOnlyTags()
    {
        for (const TagList *tags : {&m_madeByExifTool, &m_madeByHand}) {
            QVERIFY(!tags->isEmpty());
            QSet<QString> names;
            for (const QString &entry : tags->entries()) {
                const QString name = entry.section(u'=', 0, 0);
                QVERIFY2(name.contains(u':'), qPrintable(entry));
                QVERIFY2(!name.startsWith(u"et:") && !name.startsWith(u"rdf:"), qPrintable(entry));
                QVERIFY2(!entry.section(u'=', 1).isEmpty(), qPrintable(entry));
                QVERIFY2(!entry.contains(QLatin1String("Binary data")), qPrintable(entry));
                // A name stored twice would hide the later value from every lookup.
                QVERIFY2(!names.contains(name.toLower()), qPrintable(entry));
                // Names are compared in lower case, because lookups ignore letter case.
                names.insert(name.toLower());
            }
        }
    }

    // before is the list the parse starts with, body goes inside the frame, after is the expected
    // ordered entry list, and stored is parseXmlDump's expected result.
    void handWritten_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("stored");

        QTest::newRow("plain text element")
            << QStringList() << QByteArray("<X:Plain>abc</X:Plain>\n")
            << QStringList {"X:Plain=abc"} << true;
        // Only the ends are trimmed, so the two blanks between the words stay.
        QTest::newRow("plain text trimmed, inner blanks kept")
            << QStringList() << QByteArray("<X:Plain>\n  abc  def \t\n</X:Plain>\n")
            << QStringList {"X:Plain=abc  def"} << true;
        // Named and numeric character references are decoded before the value is stored.
        QTest::newRow("plain text with references")
            << QStringList()
            << QByteArray("<X:Plain>a &amp; b &lt;c&gt; &#233;&#x20AC;</X:Plain>\n")
            << QStringList {QStringLiteral("X:Plain=a & b <c> é€")} << true;
        // A comment splits the text into two parts, and only the last part, "def", is kept.
        QTest::newRow("own text is the last text part inside")
            << QStringList() << QByteArray("<X:Plain>abc<!-- note -->def</X:Plain>\n")
            << QStringList {"X:Plain=def"} << true;
        // A whitespace-only element removes the existing B:Second. A:First is appended at the end,
        // after C:Third, so removal leaves no slot behind.
        QTest::newRow("no own text: the text before does not count, the entry goes")
            << QStringList {"B:Second=old", "C:Third=kept"}
            << QByteArray(tag("A:First", "one") + " <B:Second>\n </B:Second>\n")
            << QStringList {"C:Third=kept", "A:First=one"} << true;
        QTest::newRow("CDATA is no text")
            << QStringList() << QByteArray("<X:Plain>shown<![CDATA[hidden]]></X:Plain>\n")
            << QStringList {"X:Plain=shown"} << true;
        // A self-closing element neither stores nor removes anything, and the row expects false.
        QTest::newRow("empty-element tag is no tag")
            << QStringList {"X:Empty=old"} << QByteArray(" <X:Empty/>\n")
            << QStringList {"X:Empty=old"} << false;
        QTest::newRow("name without colon") << QStringList() << QByteArray("<Plain>abc</Plain>\n")
                                            << QStringList {"Plain=abc"} << true;
        // A name without a group still counts as a raw-value tag, so 1.5 wins over the printed
        // form. Unlike XMP-exif:GPSLatitude, it adds no GPS entries.
        QTest::newRow("name without colon is its own tag name")
            << QStringList() << tag("GPSLatitude", "1 deg 30' 0.00&quot; N", "1.5")
            << QStringList {"GPSLatitude=1.5"} << true;
        // A tag that is not a raw-value tag stores its print value.
        QTest::newRow("print value") << QStringList() << tag("X:Lens", "Zoom 24-70", "24-70")
                                     << QStringList {"X:Lens=Zoom 24-70"} << true;
        // An element with only a description removes the old entry and adds nothing.
        QTest::newRow("description is no value")
            << QStringList {"X:Lens=old"} << tag("X:Lens", nullptr) << QStringList() << true;
        // Orientation takes its raw value. Without one, both the XMP entry and its IFD0 equivalent
        // go, and the unrelated IFD0:Make stays.
        QTest::newRow("raw-value tag without raw value removes it and its equivalent")
            << QStringList {"XMP-tiff:Orientation=3", "IFD0:Make=Acme", "IFD0:Orientation=3"}
            << tag("XMP-tiff:Orientation", "Rotate 90 CW") << QStringList {"IFD0:Make=Acme"}
            << true;
        // The new value takes the old entries' places, so the order of the list is unchanged.
        QTest::newRow("raw-value tag replaced in place by its raw value")
            << QStringList {"XMP-tiff:Orientation=3", "IFD0:Make=Acme", "IFD0:Orientation=3"}
            << tag("XMP-tiff:Orientation", "Rotate 90 CW", "6")
            << QStringList {"XMP-tiff:Orientation=6", "IFD0:Make=Acme", "IFD0:Orientation=6"}
            << true;
        // Matching the raw-value name depends on letter case, so "orientation" keeps its print
        // value, while the IFD0 equivalent is still made.
        QTest::newRow("raw-value tag names keep their letter case")
            << QStringList() << tag("XMP-tiff:orientation", "Rotate 90 CW", "6")
            << QStringList {"XMP-tiff:orientation=Rotate 90 CW", "IFD0:orientation=Rotate 90 CW"}
            << true;
        // Plain text has no raw child, so a raw-value tag keeps its text as it is.
        QTest::newRow("raw-value tag as plain text")
            << QStringList() << QByteArray("<X:Flash>16</X:Flash>\n") << QStringList {"X:Flash=16"}
            << true;
        // ObjectCycle counts as a raw-value tag only in the IPTC group.
        QTest::newRow("object cycle raw")
            << QStringList() << tag("IPTC:ObjectCycle", "Morning", "a")
            << QStringList {"IPTC:ObjectCycle=a"} << true;
        QTest::newRow("object cycle of another group printed")
            << QStringList() << tag("XMP-x:ObjectCycle", "Morning", "a")
            << QStringList {"XMP-x:ObjectCycle=Morning"} << true;
        // These names take their raw values in any group, here the made-up group X.
        QTest::newRow("focal lengths raw")
            << QStringList()
            << tag("X:FocalLength", "50.0 mm", "50") + tag("X:MinFocalLength", "24.0 mm", "24") +
                   tag("X:MaxFocalLength", "70.0 mm", "70") +
                   tag("X:FocalLengthIn35mmFormat", "75 mm", "75") +
                   tag("X:GPSLongitudeRef", "West", "W") + tag("X:Flash", "Fired", "1")
            << QStringList {"X:FocalLength=50",    "X:MinFocalLength=24",
                            "X:MaxFocalLength=70", "X:FocalLengthIn35mmFormat=75",
                            "X:GPSLongitudeRef=W", "X:Flash=1"}
            << true;

        // Once a print value is present, it decides the value alone, so a list in the raw child is
        // ignored.
        QTest::newRow("list in the print value")
            << QStringList() << tag("X:List", bag({"Y", "Cb"}), bag({"1", "2"}))
            << QStringList {"X:List=Y,Cb"} << true;
        QTest::newRow("list in the raw value only")
            << QStringList() << tag("X:List", "shown", bag({"1", "2"}))
            << QStringList {"X:List=shown"} << true;
        // Items with a blank, a quote, a comma or a tab are quoted, and a lone quote becomes """".
        // The binary placeholder inside a list is kept as an item and quoted because of its
        // blanks.
        QTest::newRow("list quoting")
            << QStringList()
            << tag("X:List", bag({"a", "b c", "say &quot;hi&quot;", "x,y", "tab&#9;in", "\"",
                                  "(Binary data 1 bytes)"}))
            << QStringList {"X:List=a,\"b c\",\"say \"\"hi\"\"\",\"x,y\",\"tab\tin\",\"\"\"\","
                            "\"(Binary data 1 bytes)\""}
            << true;
        // A delete character alone also makes an item quoted.
        QTest::newRow("list item with a delete character is quoted")
            << QStringList()
            << tag("X:List", bag({"a\x7f"
                                  "b",
                                  "c"}))
            << QStringList {"X:List=\"a\x7f"
                            "b\",c"}
            << true;
        // A bag placed straight in the element is read like one inside et:prt.
        QTest::newRow("list of plain text element")
            << QStringList() << QByteArray("<X:List>" + bag({"1", "2 3"}) + "</X:List>\n")
            << QStringList {"X:List=1,\"2 3\""} << true;
        // The items collected for X:List must not leak into X:Next.
        QTest::newRow("items do not carry over to the next tag")
            << QStringList() << tag("X:List", bag({"a", "b"})) + tag("X:Next", "n")
            << QStringList {"X:List=a,b", "X:Next=n"} << true;

        // The placeholder prefix drops the value and leaves the old entry in place, and the row
        // expects false.
        QTest::newRow("binary data dropped, old entry kept")
            << QStringList {"X:Thumb=old"}
            << tag("X:Thumb", "(Binary data 6 bytes, use -b option to extract)")
            << QStringList {"X:Thumb=old"} << false;
        QTest::newRow("binary data as plain text dropped")
            << QStringList() << QByteArray("<X:Thumb>(Binary data 3 bytes)</X:Thumb>\n")
            << QStringList() << false;
        // "(binary data" in lower case is not the placeholder, so it is stored.
        QTest::newRow("binary data, letter case matters")
            << QStringList() << tag("X:Thumb", "(binary data 6 bytes)")
            << QStringList {"X:Thumb=(binary data 6 bytes)"} << true;

        QTest::newRow("Base64 print value")
            << QStringList() << base64Tag("X:Text", Base64Type, "aGVsbG8=")
            << QStringList {"X:Text=hello"} << true;
        // Exactly one attribute, of any name, marks Base64 text.
        QTest::newRow("Base64 whatever the attribute's name")
            << QStringList() << base64Tag("X:Text", " any='thing'", "aGVsbG8=")
            << QStringList {"X:Text=hello"} << true;
        // Two attributes leave the text undecoded.
        QTest::newRow("two attributes: not Base64")
            << QStringList() << base64Tag("X:Text", Base64Type + " xml:lang='en'", "aGVsbG8=")
            << QStringList {"X:Text=aGVsbG8="} << true;
        // The asterisk, the newline and the blank lie outside the Base64 alphabet and are skipped,
        // so the result matches the unbroken text.
        QTest::newRow("Base64, characters outside the alphabet skipped")
            << QStringList() << base64Tag("X:Text", Base64Type, "aGV*sb\n G8=")
            << QStringList {"X:Text=hello"} << true;
        QTest::newRow("Base64 read as UTF-8")
            << QStringList() << base64Tag("X:Text", Base64Type, "w6kg4oKs")
            << QStringList {QStringLiteral("X:Text=é €")} << true;
        // " \t\x01hello\x1f\r\n"
        QTest::newRow("Base64, blanks and control characters trimmed")
            << QStringList() << base64Tag("X:Text", Base64Type, "IAkBaGVsbG8fDQo=")
            << QStringList {"X:Text=hello"} << true;
        // "\x7fhello\x7f"
        QTest::newRow("Base64, delete characters trimmed")
            << QStringList() << base64Tag("X:Text", Base64Type, "f2hlbGxvfw==")
            << QStringList {"X:Text=hello"} << true;
        // Base64 in et:val is never decoded. X:Lens uses its print value, while X:FocalLength, a
        // raw-value tag, keeps the undecoded raw text.
        QTest::newRow("Base64 raw value is plain text")
            << QStringList()
            << QByteArray(
                   " <X:Lens>\n  <et:prt>Zoom</et:prt>\n  <et:val " + Base64Type +
                   ">aGVsbG8=</et:val>\n </X:Lens>\n <X:FocalLength>\n  <et:prt>Zoom</et:prt>"
                   "\n  <et:val" +
                   Base64Type + ">aGVsbG8=</et:val>\n </X:FocalLength>\n")
            << QStringList {"X:Lens=Zoom", "X:FocalLength=aGVsbG8="} << true;

        // The lower-case "gps:gpslatituderef" entry is replaced in its place by
        // "GPS:GPSLatitudeRef=S", so matching ignores case and the name is rewritten. The
        // longitude ref had no entry and is appended last.
        QTest::newRow("GPS position from raw values")
            << QStringList {"GPS:GPSLatitude=1", "gps:gpslatituderef=N", "GPS:GPSLongitude=2"}
            << tag("XMP-exif:GPSLatitude", "54 deg 59&#39; 22.80&quot; S", "-54.9896666666667") +
                   tag("XMP-exif:GPSLongitude", "12 deg 30&#39; 0.00&quot; E", "12.5")
            << QStringList {"GPS:GPSLatitude=54.9896666666667",
                            "GPS:GPSLatitudeRef=S",
                            "GPS:GPSLongitude=12.5",
                            "XMP-exif:GPSLatitude=-54.9896666666667",
                            "XMP-exif:GPSLongitude=12.5",
                            "GPS:GPSLongitudeRef=E"}
            << true;
        // Without a raw value, the existing GPS entries are removed and no XMP entry is stored.
        QTest::newRow("GPS position without raw value removes the GPS entries")
            << QStringList {"GPS:GPSLatitude=1", "GPS:GPSLatitudeRef=N", "IFD0:Make=Acme"}
            << tag("XMP-exif:GPSLatitude", "54 deg 59&#39; 22.80&quot; S")
            << QStringList {"IFD0:Make=Acme"} << true;
        // Plain text has no raw child. The row expects its trailing letter split off as the
        // reference, with the rest stored as the GPS latitude.
        QTest::newRow("GPS position from plain text")
            << QStringList() << QByteArray("<XMP-exif:GPSLatitude>54.5 S</XMP-exif:GPSLatitude>\n")
            << QStringList {"XMP-exif:GPSLatitude=54.5 S", "GPS:GPSLatitude=54.5 ",
                            "GPS:GPSLatitudeRef=S"}
            << true;
        // DateCreated also replaces ExifIFD:DateTimeOriginal in its place, and is split into IPTC
        // date and time.
        QTest::newRow("date created split for IPTC")
            << QStringList {"ExifIFD:DateTimeOriginal=2000:01:01 00:00:00"}
            << tag("XMP-photoshop:DateCreated", "2022:01:02 03:04:05")
            << QStringList {"ExifIFD:DateTimeOriginal=2022:01:02 03:04:05",
                            "XMP-photoshop:DateCreated=2022:01:02 03:04:05",
                            "IPTC:DateCreated=2022:01:02", "IPTC:TimeCreated=03:04:05"}
            << true;
        // A value with no time part removes the old IPTC time instead of keeping it.
        QTest::newRow("date without time removes the IPTC time")
            << QStringList {"IPTC:TimeCreated=10:00:00"}
            << QByteArray("<XMP-photoshop:DateCreated>2022:01:02</XMP-photoshop:DateCreated>\n")
            << QStringList {"XMP-photoshop:DateCreated=2022:01:02",
                            "ExifIFD:DateTimeOriginal=2022:01:02", "IPTC:DateCreated=2022:01:02"}
            << true;
        QTest::newRow("date taken by its own row")
            << QStringList() << tag("XMP-exif:DateTimeOriginal", "2023:05:06 07:08:09")
            << QStringList {"XMP-exif:DateTimeOriginal=2023:05:06 07:08:09",
                            "ExifIFD:DateTimeOriginal=2023:05:06 07:08:09"}
            << true;
        // These rows show which EXIF or IFD0 name each XMP date maps to. Only CreateDate also gets
        // the IPTC digital creation pair.
        QTest::newRow("digitized: its own row only")
            << QStringList() << tag("XMP-exif:DateTimeDigitized", "2023:05:06 07:08:10")
            << QStringList {"XMP-exif:DateTimeDigitized=2023:05:06 07:08:10",
                            "ExifIFD:CreateDate=2023:05:06 07:08:10"}
            << true;
        QTest::newRow("tiff date: its own row only")
            << QStringList() << tag("XMP-tiff:DateTime", "2023:05:06 07:08:11")
            << QStringList {"XMP-tiff:DateTime=2023:05:06 07:08:11",
                            "IFD0:ModifyDate=2023:05:06 07:08:11"}
            << true;
        QTest::newRow("create date: three rows")
            << QStringList() << tag("XMP-xmp:CreateDate", "2023:05:06 07:08:12")
            << QStringList {"XMP-xmp:CreateDate=2023:05:06 07:08:12",
                            "ExifIFD:CreateDate=2023:05:06 07:08:12",
                            "IPTC:DigitalCreationDate=2023:05:06",
                            "IPTC:DigitalCreationTime=07:08:12"}
            << true;
        // The GPS date/time is split at its blank, and the 'Z' is dropped from the time stamp.
        QTest::newRow("GPS time split")
            << QStringList() << tag("XMP-exif:GPSDateTime", "2023:05:06 05:08:12Z")
            << QStringList {"XMP-exif:GPSDateTime=2023:05:06 05:08:12Z",
                            "GPS:GPSDateStamp=2023:05:06", "GPS:GPSTimeStamp=05:08:12"}
            << true;
        // XMP-exif tags are copied to ExifIFD, except GPS names, which go to the GPS group only.
        // XMP-tiff tags go to IFD0.
        QTest::newRow("exposure by the exif prefix row")
            << QStringList() << tag("XMP-exif:ExposureTime", "1/250", "0.004")
            << QStringList {"XMP-exif:ExposureTime=1/250", "ExifIFD:ExposureTime=1/250"} << true;
        QTest::newRow("altitude by the GPS prefix row only")
            << QStringList() << tag("XMP-exif:GPSAltitude", "519 m", "519")
            << QStringList {"XMP-exif:GPSAltitude=519 m", "GPS:GPSAltitude=519 m"} << true;
        QTest::newRow("tiff prefix row")
            << QStringList() << tag("XMP-tiff:Make", "Acme")
            << QStringList {"XMP-tiff:Make=Acme", "IFD0:Make=Acme"} << true;
        // The group prefix is matched in any letter case, while the stored XMP name keeps the case
        // given.
        QTest::newRow("group prefix in any letter case")
            << QStringList() << tag("xmp-EXIF:ExposureTime", "1/250", "0.004")
            << QStringList {"xmp-EXIF:ExposureTime=1/250", "ExifIFD:ExposureTime=1/250"} << true;
        // One XMP tag can have two equivalents, and both are stored after it.
        QTest::newRow("description twice")
            << QStringList() << tag("XMP-dc:Description", "A lake")
            << QStringList {"XMP-dc:Description=A lake", "IFD0:ImageDescription=A lake",
                            "IPTC:Caption-Abstract=A lake"}
            << true;
        QTest::newRow("creator list twice")
            << QStringList() << tag("XMP-dc:Creator", bag({"Ann", "Bob Smith"}))
            << QStringList {"XMP-dc:Creator=Ann,\"Bob Smith\"", "IFD0:Artist=Ann,\"Bob Smith\"",
                            "IPTC:By-line=Ann,\"Bob Smith\""}
            << true;
        QTest::newRow("composite flash raw as EXIF")
            << QStringList() << tag("Composite:Flash", "On, Fired", "9")
            << QStringList {"Composite:Flash=9", "ExifIFD:Flash=9"} << true;
        QTest::newRow("lens") << QStringList() << tag("XMP-aux:Lens", "Zoom")
                              << QStringList {"XMP-aux:Lens=Zoom", "ExifIFD:LensModel=Zoom"}
                              << true;
        QTest::newRow("group without equivalent")
            << QStringList() << tag("XMP-mwg-rs:RegionName", bag({"Ann", "Bob"}))
            << QStringList {"XMP-mwg-rs:RegionName=Ann,Bob"} << true;
        // The outer structure element is not stored. Its nested children are stored under their
        // own names, and the XMP-exif ones get the ExifIFD copies.
        QTest::newRow("structure, nested the way -struct writes it")
            << QStringList()
            << QByteArray(" <XMP-iptcCore:CreatorContactInfo rdf:parseType='Resource'>\n"
                          "   <et:desc>Creator Contact Info</et:desc>\n"
                          "   <et:prt rdf:parseType='Resource'>\n"
                          "    <XMP-iptcCore:CiAdrCity>Bonn</XMP-iptcCore:CiAdrCity>\n"
                          "   </et:prt>\n"
                          " </XMP-iptcCore:CreatorContactInfo>\n"
                          " <XMP-exif:Flash rdf:parseType='Resource'>\n"
                          "   <et:desc>Flash</et:desc>\n"
                          "   <et:prt rdf:parseType='Resource'>\n"
                          "    <XMP-exif:Fired>True</XMP-exif:Fired>\n"
                          "    <XMP-exif:Mode>On</XMP-exif:Mode>\n"
                          "   </et:prt>\n"
                          " </XMP-exif:Flash>\n")
            << QStringList {"XMP-iptcCore:CiAdrCity=Bonn", "XMP-exif:Fired=True",
                            "ExifIFD:Fired=True", "XMP-exif:Mode=On", "ExifIFD:Mode=On"}
            << true;
        // An empty body stores nothing and changes nothing.
        QTest::newRow("nothing but the frame") << QStringList {"XMP-dc:Title=old"} << QByteArray()
                                               << QStringList {"XMP-dc:Title=old"} << false;
    }

    // Every row is wrapped in the same frame, and the whole ordered list is compared, so the order
    // of entries is part of each row's expectation.
    void handWritten()
    {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, after);
        QFETCH(bool, stored);
        TagList tags = listOf(before);
        QCOMPARE(parseXmlDump(dump(body), tags), stored);
        QCOMPARE(tags.entries(), after);
    }

    // Each row expects the parse to stop at the first problem, keeping only the entries of the
    // elements that were complete before it.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("dump");
        QTest::addColumn<QStringList>("after");

        // The head is the frame cut before "</rdf:Description>", so the Description element is
        // left open.
        const QByteArray head = dump({}).left(dump({}).indexOf("</rdf:Description>"));
        const QByteArray one = tag("A:One", "1");
        // The last 20 bytes of tag("A:Two","2") are "</et:prt>\n" and " </A:Two>\n", ten bytes
        // each. Chopping them leaves the element open right after its print text "2".
        QTest::newRow("cut inside a tag element")
            << head + one + tag("A:Two", "2").chopped(20) << QStringList {"A:One=1"};
        QTest::newRow("cut inside a name") << head + one + " <A:Tw" << QStringList {"A:One=1"};
        QTest::newRow("cut after plain text")
            << head + one + " <A:Two>2" << QStringList {"A:One=1"};
        // A complete element is stored even though the Description and the RDF root never close.
        QTest::newRow("cut after a complete element")
            << head + one + tag("A:Two", "2") << QStringList {"A:One=1", "A:Two=2"};
        // \x01 is not allowed in XML text, so A:Two is not stored, and neither is A:Three after
        // it.
        QTest::newRow("control character")
            << head + one + " <A:Two>\x01</A:Two>\n" + tag("A:Three", "3")
            << QStringList {"A:One=1"};
        // The byte \xe9 alone is not valid UTF-8.
        QTest::newRow("bad byte in UTF-8")
            << head + one + tag("A:Two", "caf\xe9") + tag("A:Three", "3")
            << QStringList {"A:One=1"};
        QTest::newRow("undefined entity")
            << head + one + tag("A:Two", "a&nbsp;b") + tag("A:Three", "3")
            << QStringList {"A:One=1"};
        // </A:Two> closes while et:prt is still open.
        QTest::newRow("end tag of another element")
            << head + one + " <A:Two>\n  <et:prt>2</A:Two>\n" + tag("A:Three", "3")
            << QStringList {"A:One=1"};
        QTest::newRow("unclosed list")
            << head + one + " <A:Two>\n  <et:prt>\n   <rdf:Bag>\n    <rdf:li>x</rdf:li>\n"
            << QStringList {"A:One=1"};
        // Text after the document's end is ignored once the document is complete.
        QTest::newRow("stray text after the document")
            << dump(one + tag("A:Two", "2")) + "{ready}\n"
            << QStringList {"A:One=1", "A:Two=2"};
        // The second document's tags are never stored.
        QTest::newRow("second root element")
            << dump(one) + dump(tag("A:Two", "2")) << QStringList {"A:One=1"};
    }

    // Every row expects true, with the new entries appended after the existing IFD0:Make.
    void malformed()
    {
        QFETCH(QByteArray, dump);
        QFETCH(QStringList, after);
        TagList tags = listOf({"IFD0:Make=Acme"});
        QVERIFY(parseXmlDump(dump, tags));
        QCOMPARE(tags.entries(), QStringList {"IFD0:Make=Acme"} + after);
    }

    void garbage_data()
    {
        QTest::addColumn<QByteArray>("dump");
        QByteArray allBytes;
        // Since 7 is odd, i*7+13 modulo 256 hits every byte value once in each run of 256 steps,
        // so the 4096 bytes hold each value 16 times.
        for (int i = 0; i < 4096; ++i)
            allBytes += char((i * 7 + 13) & 0xff);
        QTest::newRow("every byte value") << allBytes;
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("\n\n \r\n");
        QTest::newRow("text reply") << QByteArray("GPS\tGPSLatitude\t10\nGPS\tGPSLatitudeRef\tN\n");
        QTest::newRow("zero bytes") << QByteArray(64, '\0');
        // JPEG start bytes come before a tag element, and the element must not be picked up.
        QTest::newRow("image bytes")
            << QByteArrayLiteral("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01<X:T>a</X:T>");
        QTest::newRow("markup start only") << QByteArray("<<<<>>>></></\n<X:T");
    }

    // Input that is not a dump must return false and leave the list exactly as it was.
    void garbage()
    {
        QFETCH(QByteArray, dump);
        TagList tags = listOf({"IFD0:Make=Acme", "XMP-dc:Title=kept"});
        const QStringList before = tags.entries();
        QVERIFY(!parseXmlDump(dump, tags));
        QCOMPARE(tags.entries(), before);
    }

    // Each row gives the photo's name, the sidecar's name, the dump written as the sidecar's
    // content, and the expected source, hasXmp flag and tag values.
    void sidecarReadByTMeta_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("sidecar");  // empty: none
        QTest::addColumn<QByteArray>("dump");
        QTest::addColumn<MetadataSource>("mode");
        QTest::addColumn<bool>("hasXmp");
        QTest::addColumn<QStringList>("tags");  // key=value, an empty value for a missing tag

        // The sidecar has a latitude and a title, but no altitude.
        const QByteArray sidecarDump =
            dump(tag("XMP-exif:GPSLatitude", "33 deg 30&#39; 0.00&quot; S", "-33.5") +
                 tag("XMP-dc:Title", "sidecar title"));
        const QStringList photoTags = {"XMP-exif:GPSAltitude=7", "XMP-dc:Title=photo title",
                                       "GPS:GPSLatitude=10", "GPS:GPSLatitudeRef=N",
                                       "ExifIFD:DateTimeOriginal=2020:01:01 10:00:00"};
        // The photo's XMP altitude is gone, because the sidecar gives none. The GPS latitude comes
        // from the sidecar's signed value, while the EXIF date is still the photo's.
        const QStringList sidecarTags = {
            "XMP-exif:GPSAltitude=",      "XMP-dc:Title=sidecar title",
            "GPS:GPSLatitude=33.5",       "GPS:GPSLatitudeRef=S",
            "XMP-exif:GPSLatitude=-33.5", "ExifIFD:DateTimeOriginal=2020:01:01 10:00:00"};

        // Without a sidecar the photo is the only source.
        QTest::newRow("no sidecar") << QStringLiteral("a.jpg") << QString() << QByteArray()
                                    << MetadataSource::Photo << false << photoTags;
        QTest::newRow("sidecar wins")
            << QStringLiteral("a.jpg") << QStringLiteral("a.xmp") << sidecarDump
            << MetadataSource::Sidecar << true << sidecarTags;
        // The sidecar's name replaces only the last extension, in any letter case, with ".xmp". A
        // name without an extension gets ".xmp" appended.
        QTest::newRow("extension in capitals")
            << QStringLiteral("a.JPG") << QStringLiteral("a.xmp") << sidecarDump
            << MetadataSource::Sidecar << true << sidecarTags;
        QTest::newRow("two dots") << QStringLiteral("a.b.jpg") << QStringLiteral("a.b.xmp")
                                  << sidecarDump << MetadataSource::Sidecar << true << sidecarTags;
        QTest::newRow("no extension")
            << QStringLiteral("photo") << QStringLiteral("photo.xmp") << sidecarDump
            << MetadataSource::Sidecar << true << sidecarTags;
        // A reply that is not a dump changes nothing: the source stays Photo, and X:T is not
        // stored.
        QTest::newRow("one-line reply changes nothing")
            << QStringLiteral("a.jpg") << QStringLiteral("a.xmp") << QByteArray("<X:T>abc</X:T>\n")
            << MetadataSource::Photo << false << photoTags + QStringList {"X:T="};
        QTest::newRow("empty reply changes nothing")
            << QStringLiteral("a.jpg") << QStringLiteral("a.xmp") << QByteArray()
            << MetadataSource::Photo << false << photoTags;
        // A dump that parses but holds no tags still switches the source to Sidecar and removes
        // the photo's XMP entries, while hasXmp stays false.
        QTest::newRow("dump without tags still drops the photo's XMP")
            << QStringLiteral("a.jpg") << QStringLiteral("a.xmp") << dump({})
            << MetadataSource::Sidecar << false
            << QStringList {"XMP-exif:GPSAltitude=", "XMP-dc:Title=", "GPS:GPSLatitude=10",
                            "ExifIFD:DateTimeOriginal=2020:01:01 10:00:00"};
        // A dump that fails to parse does the same, so only the photo's non-XMP entries remain.
        QTest::newRow("broken dump still drops the photo's XMP")
            << QStringLiteral("a.jpg") << QStringLiteral("a.xmp") << QByteArray("not\nxml\n")
            << MetadataSource::Sidecar << false
            << QStringList {"XMP-exif:GPSAltitude=", "XMP-dc:Title=", "GPS:GPSLatitude=10"};
    }

    void sidecarReadByTMeta()
    {
        QFETCH(QString, photo);
        QFETCH(QString, sidecar);
        QFETCH(QByteArray, dump);
        QFETCH(MetadataSource, mode);
        QFETCH(bool, hasXmp);
        QFETCH(QStringList, tags);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photoPath = dir.filePath(photo);
        // The photo file holds PhotoReply. The rows expect the photo's tags and output to be
        // exactly these lines.
        QVERIFY(writeFile(photoPath, PhotoReply));
        const QString sidecarPath = sidecar.isEmpty() ? QString() : dir.filePath(sidecar);
        if (!sidecar.isEmpty())
            QVERIFY(writeFile(sidecarPath, dump));
        // Removing the log means the commands checked below come from this read alone.
        QFile::remove(m_log);

        MetadataEngine meta(fakeBridge());
        const PhotoReading reading = meta.read(photoPath, photoKeys());
        QVERIFY(!reading.tags.isEmpty());
        QCOMPARE(reading.source, mode);
        QCOMPARE(reading.sidecar, sidecarPath);
        QCOMPARE(reading.hasXmp, hasXmp);
        // find() is expected to give an empty value for a tag that is missing.
        for (const QString &tag : tags)
            QCOMPARE(reading.tags.find(tag.section(u'=', 0, 0)), tag.section(u'=', 1));
        // After a sidecar read the output is the dump, whatever came of it.
        QCOMPARE(reading.output, linesOf(sidecar.isEmpty() ? QByteArray(PhotoReply) : dump));

        const QList<QStringList> commands = this->commands();
        // A read logs two commands, and a third when a sidecar exists. The second command ends
        // with the photo's path, and the third must use exactly the dump options plus the
        // sidecar's path.
        QCOMPARE(commands.size(), sidecar.isEmpty() ? 2 : 3);
        QCOMPARE(commands.at(1).constLast(), photoPath);
        if (!sidecar.isEmpty())
            QCOMPARE(commands.at(2), DumpOptions + QStringList {sidecarPath});
    }

    // The test uses the real ExifTool throughout. bare.jpg has EXIF and XMP position data and no
    // sidecar, while photo.jpg is a copy of it with photo.xmp beside it.
    void realPhotoAndSidecar()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bare = dir.filePath(QStringLiteral("bare.jpg"));
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(bare, "JPEG"));
        exifToolOutput({"-overwrite_original", "-ExifIFD:DateTimeOriginal=2023:05:06 07:08:09",
                        "-GPS:GPSLatitude=48.137154", "-GPS:GPSLatitudeRef=N",
                        "-GPS:GPSLongitude=11.575382", "-GPS:GPSLongitudeRef=W",
                        "-XMP-exif:GPSLatitude=48.137154", "-XMP-exif:GPSAltitude=100", bare});
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        // The copy is made after the tags are written, so both photos carry the same metadata.
        QVERIFY(QFile::copy(bare, photo));
        const QString sidecar = dir.filePath(QStringLiteral("photo.xmp"));
        exifToolOutput({"-o", sidecar, "-XMP-exif:GPSLatitude=-33.5",
                        "-XMP-exif:GPSLongitude=151.25",
                        "-XMP-exif:DateTimeOriginal=2024:02:03 04:05:06"});
        QVERIFY(QFile::exists(sidecar));

        // These arguments are the photo read with the same keys, so the reply is what the engine's
        // output for bare.jpg must equal line for line.
        QStringList readArguments = {"-t", "-s", "-G1", "-fast2", "-e"};
        for (const char *keys : PhotoReadKeys) {
            for (const QString &key : QString::fromLatin1(keys).split(u','))
                readArguments << u'-' + key;
        }
        const QStringList reply = linesOf(exifToolOutput(readArguments + QStringList {bare}));
        QVERIFY(reply.contains(QStringLiteral("XMP-exif\tGPSAltitude\t100")));

        MetadataEngine meta;

        // Without a sidecar the photo's own reply is all there is.
        const PhotoReading bareReading = meta.read(bare, photoKeys());
        QVERIFY(!bareReading.tags.isEmpty());
        QCOMPARE(bareReading.output, reply);
        // Each tab-separated line is group, name and value, and the reading must hold every one of
        // them as group:name.
        for (const QString &line : reply) {
            const QStringList fields = line.split(u'\t');
            QCOMPARE(bareReading.tags.find(fields.value(0) + u':' + fields.value(1)),
                     fields.value(2));
        }
        QCOMPARE(bareReading.source, MetadataSource::Photo);
        QVERIFY(bareReading.sidecar.isEmpty());
        QVERIFY(!bareReading.hasXmp);
        QCOMPARE(gpsLatitudeText(bareReading.tags), latToDMS(48.137154));
        // The W reference makes the longitude negative.
        QCOMPARE(gpsLongitudeText(bareReading.tags), lngToDMS(-11.575382));

        // The sidecar's position and date win; the photo's XMP is gone even where the sidecar
        // has nothing to put in its place.
        const PhotoReading reading = meta.read(photo, photoKeys());
        QVERIFY(!reading.tags.isEmpty());
        QCOMPARE(reading.source, MetadataSource::Sidecar);
        QCOMPARE(reading.sidecar, sidecar);
        QVERIFY(reading.hasXmp);
        QCOMPARE(gpsLatitudeText(reading.tags), latToDMS(-33.5));
        QCOMPARE(gpsLongitudeText(reading.tags), lngToDMS(151.25));
        QCOMPARE(reading.tags.find(QStringLiteral("GPS:GPSLatitudeRef")), QStringLiteral("S"));
        QCOMPARE(reading.tags.find(QStringLiteral("XMP-exif:GPSLatitude")),
                 QStringLiteral("-33.5"));
        QCOMPARE(reading.tags.find(QStringLiteral("XMP-exif:GPSAltitude")), QString());
        QCOMPARE(reading.tags.find(QStringLiteral("ExifIFD:DateTimeOriginal")),
                 QStringLiteral("2024:02:03 04:05:06"));
        QVERIFY(!reading.output.isEmpty());
        // After a sidecar read the output is the dump, so its first line is the XML declaration.
        QVERIFY(reading.output.constFirst().startsWith(QLatin1String("<?xml")));
    }
};

QTEST_GUILESS_MAIN(TestXmlDump)
#include "tst_xmldump.moc"
