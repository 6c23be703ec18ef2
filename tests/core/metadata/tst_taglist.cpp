// The tag list: ExifTool's tab-separated reply lines in, lookups by tag key out.

#include "metadata/taglist.h"
#include "metadata/tagreadings.h"

#include <QTest>

namespace {

// Builds a TagList from reply lines through appendTextOutput and drops its bool result, so the
// tests that use this helper check only the stored entries and the lookups.
TagList tagsOf(const QStringList &lines)
{
    TagList tags;
    tags.appendTextOutput(lines);
    return tags;
}

}  // namespace

class TestTagList : public QObject {
    Q_OBJECT

private slots:
    // Each row expects a line to be split at tabs into group, name and value and stored as
    // "group:name=value". Missing fields become empty, a fourth field is dropped, and blanks are
    // not trimmed. For example, "a\tb\tc\td" gives "a:b=c", and an empty line gives ":=".
    void replyLinesBecomeEntries_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("entry");
        QTest::newRow("three fields") << "GPS\tGPSLatitude\t48.12"
                                      << "GPS:GPSLatitude=48.12";
        QTest::newRow("no tab") << "Warning text"
                                << "Warning text:=";
        QTest::newRow("no value") << "IFD0\tModel"
                                  << "IFD0:Model=";
        QTest::newRow("empty value") << "IFD0\tModel\t"
                                     << "IFD0:Model=";
        QTest::newRow("fourth field dropped") << "a\tb\tc\td"
                                              << "a:b=c";
        QTest::newRow("blanks kept") << " IFD0\t Make \t Canon "
                                     << " IFD0: Make = Canon ";
        QTest::newRow("empty line") << ""
                                    << ":=";
    }

    void replyLinesBecomeEntries()
    {
        QFETCH(QString, line);
        QFETCH(QString, entry);
        // One line in must give exactly one entry out, so a line is never skipped or split into
        // two.
        QCOMPARE(tagsOf({line}).entries(), QStringList {entry});
    }

    // Repeated keys are both stored in reply order, and value() returns the first one, "A", not
    // the later "B".
    void duplicatesKeptInOrder()
    {
        const TagList tags = tagsOf({"IFD0\tModel\tA", "IFD0\tModel\tB"});
        QCOMPARE(tags.entries(), (QStringList {"IFD0:Model=A", "IFD0:Model=B"}));
        QCOMPARE(tags.value(u"IFD0:Model"), QStringLiteral("A"));
    }

    // appendTextOutput reports whether any line's group is GPS, IFD0, IPTC or an XMP group,
    // wherever that line sits in the reply. An empty reply gives false. "xmp-dc" counts, but "gps"
    // and "iptc" do not.
    void knownGroups_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("known");
        QTest::newRow("empty reply") << QStringList() << false;
        QTest::newRow("GPS") << QStringList {"GPS\tGPSLatitude\t1"} << true;
        QTest::newRow("IFD0 after others") << QStringList {"File\tA\t1", "IFD0\tB\t2"} << true;
        QTest::newRow("IPTC") << QStringList {"IPTC\tKeywords\tx"} << true;
        QTest::newRow("XMP, any case") << QStringList {"xmp-dc\tTitle\tx"} << true;
        QTest::newRow("EXIF group in lower case") << QStringList {"gps\tGPSLatitude\t1"} << false;
        QTest::newRow("IPTC in lower case") << QStringList {"iptc\tKeywords\tx"} << false;
        QTest::newRow("other groups")
            << QStringList {"File\tFileSize\t1", "Composite\tGPS\tx"} << false;
    }

    void knownGroups()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, known);
        TagList tags;
        // A fresh list is used so that the returned flag reflects only these lines.
        QCOMPARE(tags.appendTextOutput(lines), known);
    }

    // find takes comma-separated keys and tries them from left to right. "group:name" matches only
    // that group, a bare name matches any group, a trailing '#' is ignored, and names ignore case.
    // For "A:B,C" on the shared tags, "A:B" already yields "grouped". With only the IFD0 line
    // present, "A:B" finds nothing and "C" yields "any-group".
    void find_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("value");
        const QStringList tags = {"IFD0\tC\tany-group", "A\tB\tgrouped", "GPS\tGPSLatitude\t48.5",
                                  "ExifIFD\tDateTimeOriginal\t", "XMP-exif\tDateTimeOriginal\tx"};
        QTest::newRow("grouped first") << tags << "A:B,C"
                                       << "grouped";
        QTest::newRow("grouped empty, then any group")
            << QStringList {"IFD0\tC\tany-group"} << "A:B,C"
            << "any-group";
        QTest::newRow("hash ignored") << tags << "GPS:GPSLatitude#"
                                      << "48.5";
        QTest::newRow("names ignore case") << tags << "gps:gpslatitude"
                                           << "48.5";
        QTest::newRow("group must match") << tags << "XMP-exif:B"
                                          << "";
        // The ExifIFD entry exists but is empty, so find moves on to "C" instead of returning the
        // empty value.
        QTest::newRow("empty value goes on") << tags << "ExifIFD:DateTimeOriginal,C"
                                             << "any-group";
        // A bare name stops at its first entry, even when that one is empty.
        QTest::newRow("first of any group is empty") << tags << "DateTimeOriginal"
                                                     << "";
        // When no key matches, find returns an empty string rather than failing.
        QTest::newRow("last alternative empty") << tags << "Missing,Other"
                                                << "";
        // Only the first '=' ends the key, so a value that holds '=' comes back whole as "a=b".
        QTest::newRow("value holding =") << QStringList {"IFD0\tMake\ta=b"} << "Make"
                                         << "a=b";
    }

    void find()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, keys);
        QFETCH(QString, value);
        QCOMPARE(tagsOf(lines).find(keys), value);
    }

    // The photo's own UTC offset: its offset tags first, then the zone of its date taken.
    void photoOffset_data()
    {
        // photoOffsetText takes the whole TagList and returns an offset text such as "+09:00", or
        // an empty string when none is found.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("offset");
        const QString dateWithZone = "ExifIFD\tDateTimeOriginal\t2005:06:09 20:09:27+02:00";
        // OffsetTimeOriginal outranks OffsetTime, and both outrank the zone written in
        // DateTimeOriginal.
        QTest::newRow("original offset first")
            << QStringList {"ExifIFD\tOffsetTime\t-05:00", "ExifIFD\tOffsetTimeOriginal\t+09:00",
                            dateWithZone}
            << "+09:00";
        QTest::newRow("then the offset")
            << QStringList {"ExifIFD\tOffsetTime\t-05:00", dateWithZone} << "-05:00";
        QTest::newRow("then the date's zone") << QStringList {dateWithZone} << "+02:00";
        // Fractional seconds before the zone are skipped, and a western zone keeps its minus sign.
        QTest::newRow("fraction and west")
            << QStringList {"ExifIFD\tDateTimeOriginal\t2005:06:09 20:09:27.50-03:30"} << "-03:30";
        // A trailing 'Z' is written out as "+00:00".
        QTest::newRow("UTC") << QStringList {"ExifIFD\tDateTimeOriginal\t2005:06:09 18:09:27Z"}
                             << "+00:00";
        QTest::newRow("no zone") << QStringList {"ExifIFD\tDateTimeOriginal\t2005:06:09 20:09:27"}
                                 << "";
        QTest::newRow("date alone") << QStringList {"ExifIFD\tDateTimeOriginal\t2005:06:09"} << "";
        // A zone of +15:00 is rejected, so no offset is reported at all.
        QTest::newRow("zone out of range")
            << QStringList {"ExifIFD\tDateTimeOriginal\t2005:06:09 20:09:27+15:00"} << "";
        // Another date's zone says nothing of the date taken.
        QTest::newRow("zone of a later choice")
            << QStringList {"ExifIFD\tDateTimeOriginal\t2005:06:09 20:09:27",
                            "IFD0\tModifyDate\t2005:11:21 17:07:14+01:00"}
            << "";
        QTest::newRow("no date") << QStringList {} << "";
    }

    void photoOffset()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, offset);
        QCOMPARE(photoOffsetText(tagsOf(lines)), offset);
    }
};

// Runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestTagList)
#include "tst_taglist.moc"
