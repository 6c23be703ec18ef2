// XMP names for registered tag keys: the two lookups, and the rewrite of a write's registrations
// when an existing sidecar is the target, seen in the commands a fake ExifTool logs.

#include "metadata/metadataengine.h"
#include "metadata/tagequivalences.h"
#include "metadata/tagkeys.h"

#include "fakelog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "keys=value" as assignments; the keys hold no "=".
Assignments assignmentsOf(const QStringList &registrations)
{
    // section(u'=', 0, 0) takes the text before the first '=' as the keys and section(u'=', 1)
    // takes everything after it, so a value that holds '=' stays whole. For example,
    // "IPTC:ObjectName,XMP-dc:Title=Lake" gives the keys "IPTC:ObjectName,XMP-dc:Title" and the
    // value "Lake". A registration with no '=' becomes its whole text with an empty value.
    Assignments assignments;
    for (const QString &registration : registrations)
        assignments.append({registration.section(u'=', 0, 0), registration.section(u'=', 1)});
    return assignments;
}

// The run's six registrations for one position.
const QStringList GeotagRegistrations = {
    QLatin1String(LatitudeKeys) + QLatin1String("=47.1"),
    QLatin1String(LatitudeRefKeys) + QLatin1String("=N"),
    QLatin1String(LongitudeKeys) + QLatin1String("=-122.3"),
    QLatin1String(LongitudeRefKeys) + QLatin1String("=W"),
    QLatin1String(AltitudeKeys) + QLatin1String("=12.5"),
    QLatin1String(AltitudeRefKeys) + QLatin1String("=1"),
};

}  // namespace

// Qt Test fixture. initTestCase runs once, init runs before each test function and each data row,
// and each *_data slot feeds the rows that its same-named slot fetches.
class TestXmpNames : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The path of the log the fake ExifTool appends its commands to. It is handed over through
    // WAYFIX_FAKE_LOG.
    QString m_log;
    QString m_photo;
    // The same base name as the photo with an .xmp extension, in the same directory. Whether this
    // file exists decides the write target that the tests expect.
    QString m_sidecar;

    // The fake's log split into commands, each its lines without "-execute".
    QList<QStringList> commands() const { return loggedCommands(m_log); }

    // The commands MetadataEngine sends after starting: a read of the optional names when there are
    // any, and the write when any entry is left. Empty lists leave the command out.
    QList<QStringList> Expected(const QString &target, const QStringList &readNames,
                                const QStringList &writeLines) const
    {
        // Every expected list starts with "-ver", because that command is sent once the process
        // has started. The read uses ExifTool's tab-separated output with family-1 group names,
        // which is the form of the sidecar replies below, such as "XMP-dc\tSubject\told".
        QList<QStringList> commands = {{"-ver"}};
        if (!readNames.isEmpty()) {
            commands << QStringList {"-t", "-s", "-G1", "-a", "-fast2", "-e"} + readNames +
                            QStringList {target};
        }
        // Leaving out an empty write matters: a registration whose keys have no XMP name, such as
        // a latitude ref, must produce no write command at all, not an empty one.
        if (!writeLines.isEmpty()) {
            commands << QStringList {"-m", "-overwrite_original"} + writeLines +
                            QStringList {target};
        }
        return commands;
    }

    // Returns false when the open fails or the write is short. Truncate lets an empty content
    // leave an empty file, which is how the tests create a sidecar that merely exists.
    bool writeFile(const QString &path, const QByteArray &content) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(content) == content.size();
    }

private slots:
    // The environment variable is set before any MetadataEngine starts the fake, so the process it
    // launches inherits the log path.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath(QStringLiteral("commands.log"));
        m_photo = m_dir.filePath(QStringLiteral("photo.jpg"));
        m_sidecar = m_dir.filePath(QStringLiteral("photo.xmp"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(m_log));
    }

    // Removing the log makes commands() hold only the current row's commands. Removing the sidecar
    // lets each row decide on its own whether one exists. The photo is rewritten in the same
    // tab-separated group, tag, value form as the sidecar replies.
    void init()
    {
        QFile::remove(m_log);
        QFile::remove(m_sidecar);
        QVERIFY(writeFile(m_photo, "GPS\tGPSLatitude\t10\nGPS\tGPSLatitudeRef\tN\n"));
    }

    // These rows pin down the prefix rule. XMP keys pass through untouched. ExifIFD maps to
    // XMP-exif, IFD0 to XMP-tiff, and GPS tags to XMP-exif, with the group matched in any letter
    // case and the tag spelled as canonical. A trailing '#' is kept. An empty name means no name.
    void byPrefix_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("XMP kept") << "XMP-dc:Title"
                                  << "XMP-dc:Title";
        QTest::newRow("XMP kept in its letter case") << "xmp-DC:title#"
                                                     << "xmp-DC:title#";
        // The lens model is the one ExifIFD tag that leaves the prefix rule and goes to XMP-aux
        // instead of XMP-exif.
        QTest::newRow("lens model") << "ExifIFD:LensModel"
                                    << "XMP-aux:Lens";
        QTest::newRow("lens model, letter case") << "exififd:lensmodel"
                                                 << "XMP-aux:Lens";
        // Dates and ratings get no name here. The table lookup gives them theirs, for example
        // ExifIFD:CreateDate becomes XMP-xmp:CreateDate in byTable_data.
        QTest::newRow("create date") << "ExifIFD:CreateDate"
                                     << "";
        QTest::newRow("create date, letter case") << "ExifIFD:createdate"
                                                  << "";
        QTest::newRow("sub-second create date") << "ExifIFD:SubSecCreateDate"
                                                << "";
        QTest::newRow("exif") << "ExifIFD:ExposureTime"
                              << "XMP-exif:ExposureTime";
        QTest::newRow("exif, suffix kept") << "ExifIFD:DateTimeOriginal#"
                                           << "XMP-exif:DateTimeOriginal#";
        QTest::newRow("exif, letter case") << "EXIFIFD:FNumber"
                                           << "XMP-exif:FNumber";
        QTest::newRow("modify date") << "IFD0:ModifyDate"
                                     << "";
        QTest::newRow("modify date, letter case") << "ifd0:modifydate"
                                                  << "";
        QTest::newRow("rating") << "IFD0:Rating"
                                << "";
        QTest::newRow("rating percent") << "IFD0:RatingPercent"
                                        << "";
        QTest::newRow("rating, letter case") << "IFD0:rating"
                                             << "";
        QTest::newRow("make") << "IFD0:Make"
                              << "XMP-tiff:Make";
        QTest::newRow("make, letter case") << "ifd0:Make"
                                           << "XMP-tiff:Make";
        QTest::newRow("orientation, suffix kept") << "IFD0:Orientation#"
                                                  << "XMP-tiff:Orientation#";
        QTest::newRow("GPS latitude") << "GPS:GPSLatitude#"
                                      << "XMP-exif:GPSLatitude#";
        QTest::newRow("GPS altitude") << "GPS:GPSAltitude#"
                                      << "XMP-exif:GPSAltitude#";
        QTest::newRow("GPS, letter case") << "gps:gpsAltitude#"
                                          << "XMP-exif:GPSAltitude#";
        // The hemisphere letters N/S and E/W have no XMP name. The altitude ref keeps one, as the
        // next row shows.
        QTest::newRow("GPS latitude ref") << "GPS:GPSLatitudeRef#"
                                          << "";
        // XMP keeps the altitude's reference, unlike the hemisphere letters.
        QTest::newRow("GPS altitude ref") << "GPS:GPSAltitudeRef#"
                                          << "XMP-exif:GPSAltitudeRef#";
        QTest::newRow("GPS ref, letter case") << "GPS:GPSLongitudeREF#"
                                              << "";
        // The GPS group alone is not enough: a tag in it that the rule does not know still gets no
        // name.
        QTest::newRow("GPS group, other tag") << "GPS:Version"
                                              << "";
        // IPTC, Composite, keys without a group, and the empty key all fall outside the prefix
        // rule and give an empty name.
        QTest::newRow("IPTC") << "IPTC:Keywords"
                              << "";
        QTest::newRow("composite") << "Composite:GPSPosition"
                                   << "";
        QTest::newRow("no group") << "Make"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void byPrefix()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QCOMPARE(xmpNameByPrefix(key), name);
    }

    // These rows pin down the table lookup. The key matches in any letter case and the result
    // comes in the table's spelling. Exactly one trailing '#', '+' or '-' is carried over, while
    // "##" or any other last character finds nothing.
    void byTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        // ExifIFD:DateTimeOriginal has several rows, and this lookup returns the first. In a
        // sidecar write it is combined with the prefix name, giving both XMP-exif:DateTimeOriginal
        // and XMP-photoshop:DateCreated.
        QTest::newRow("first row of several") << "ExifIFD:DateTimeOriginal"
                                              << "XMP-photoshop:DateCreated";
        QTest::newRow("create date") << "ExifIFD:CreateDate"
                                     << "XMP-xmp:CreateDate";
        QTest::newRow("modify date") << "IFD0:ModifyDate"
                                     << "XMP-xmp:ModifyDate";
        QTest::newRow("lens") << "ExifIFD:LensModel"
                              << "XMP-aux:Lens";
        QTest::newRow("keywords") << "IPTC:Keywords"
                                  << "XMP-dc:Subject";
        QTest::newRow("caption") << "IPTC:Caption-Abstract"
                                 << "XMP-dc:Description";
        QTest::newRow("artist") << "IFD0:Artist"
                                << "XMP-dc:Creator";
        QTest::newRow("rating") << "IFD0:Rating"
                                << "XMP-xmp:Rating";
        QTest::newRow("location") << "IPTC:Sub-location"
                                  << "XMP-iptcCore:Location";
        QTest::newRow("IPTC date: no conversion back") << "IPTC:DateCreated"
                                                       << "XMP-photoshop:DateCreated";
        QTest::newRow("GPS latitude, hash kept") << "GPS:GPSLatitude#"
                                                 << "XMP-exif:GPSLatitude#";
        QTest::newRow("GPS longitude") << "GPS:GPSLongitude"
                                       << "XMP-exif:GPSLongitude";
        QTest::newRow("plus kept") << "IPTC:Keywords+"
                                   << "XMP-dc:Subject+";
        QTest::newRow("minus kept") << "IPTC:Keywords-"
                                    << "XMP-dc:Subject-";
        QTest::newRow("one suffix only") << "IPTC:Keywords##"
                                         << "";
        QTest::newRow("other last character") << "IPTC:Keywords*"
                                              << "";
        QTest::newRow("letter case ignored") << "iptc:KEYWORDS"
                                             << "XMP-dc:Subject";
        QTest::newRow("letter case ignored, suffix kept") << "gps:gpslongitude#"
                                                          << "XMP-exif:GPSLongitude#";
        QTest::newRow("latitude ref") << "GPS:GPSLatitudeRef"
                                      << "";
        QTest::newRow("latitude ref, hash") << "GPS:GPSLatitudeRef#"
                                            << "";
        QTest::newRow("longitude ref, hash") << "GPS:GPSLongitudeRef#"
                                             << "";
        QTest::newRow("latitude ref, letter case") << "gps:gpslatituderef#"
                                                   << "";
        // Composite rows and rows that defer to a group prefix give an empty name here. Those keys
        // get their name from xmpNameByPrefix instead, for example ExifIFD:Flash becomes
        // XMP-exif:Flash in sidecarWrite_data.
        QTest::newRow("composite row skipped") << "ExifIFD:Flash"
                                               << "";
        QTest::newRow("prefix row: GPS") << "GPS:GPSAltitude#"
                                         << "";
        QTest::newRow("prefix row: tiff") << "IFD0:Make"
                                          << "";
        QTest::newRow("prefix row: exif") << "ExifIFD:ExposureTime"
                                          << "";
        // XMP names are not keys of the table, so they find nothing. byPrefix keeps them as they
        // are.
        QTest::newRow("XMP name") << "XMP-dc:Subject"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("suffix alone") << "#"
                                      << "";
    }

    void byTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QCOMPARE(xmpNameByTable(key), name);
    }

    // Each row gives the registrations, the sidecar's reply to a read, the names expected in the
    // read command, and the expected write lines. An empty readNames or writeLines means that
    // command is not sent.
    void sidecarWrite_data()
    {
        QTest::addColumn<QStringList>("registrations");
        QTest::addColumn<QByteArray>("sidecar");  // what a read of the sidecar answers
        QTest::addColumn<QStringList>("readNames");
        QTest::addColumn<QStringList>("writeLines");

        const QString date = QStringLiteral("2024:06:01 12:00:30");
        // Both lookups give XMP-exif:GPSLatitude#, and the second copy is dropped, so one line
        // remains.
        QTest::newRow("latitude: repeat removed")
            << QStringList {"GPS:GPSLatitude#=47.1"} << QByteArray() << QStringList()
            << QStringList {"-XMP-exif:GPSLatitude#=47.1"};
        // Neither lookup names the latitude ref, so only "-ver" is expected.
        QTest::newRow("latitude ref: nothing left to write")
            << QStringList {"GPS:GPSLatitudeRef#=N"} << QByteArray() << QStringList()
            << QStringList();
        QTest::newRow("altitude") << QStringList {"GPS:GPSAltitude#=12.5"} << QByteArray()
                                  << QStringList() << QStringList {"-XMP-exif:GPSAltitude#=12.5"};
        QTest::newRow("date taken")
            << QStringList {"ExifIFD:DateTimeOriginal=" + date} << QByteArray() << QStringList()
            << QStringList {"-XMP-exif:DateTimeOriginal=" + date,
                            "-XMP-photoshop:DateCreated=" + date};
        // The prefix lookup gives nothing for CreateDate, so the single line comes from the table.
        QTest::newRow("create date")
            << QStringList {"ExifIFD:CreateDate=" + date} << QByteArray() << QStringList()
            << QStringList {"-XMP-xmp:CreateDate=" + date};
        QTest::newRow("modify date")
            << QStringList {"IFD0:ModifyDate=" + date} << QByteArray() << QStringList()
            << QStringList {"-XMP-xmp:ModifyDate=" + date};
        QTest::newRow("lens: repeat removed")
            << QStringList {"ExifIFD:LensModel=Zoom"} << QByteArray() << QStringList()
            << QStringList {"-XMP-aux:Lens=Zoom"};
        QTest::newRow("keywords") << QStringList {"IPTC:Keywords=lake"} << QByteArray()
                                  << QStringList() << QStringList {"-XMP-dc:Subject=lake"};
        // Names from the prefix lookup keep the order of their registrations. Names that only the
        // table adds follow them, in registration order. The lens shows up once because its table
        // name repeats its prefix name.
        QTest::newRow("all of them: rewritten in place, additions after")
            << QStringList {"GPS:GPSLatitude#=47.1",      "GPS:GPSLatitudeRef#=N",
                            "GPS:GPSAltitude#=12.5",      "ExifIFD:DateTimeOriginal=" + date,
                            "ExifIFD:CreateDate=" + date, "IFD0:ModifyDate=" + date,
                            "ExifIFD:LensModel=Zoom",     "IPTC:Keywords=lake"}
            << QByteArray() << QStringList()
            << QStringList {"-XMP-exif:GPSLatitude#=47.1",        "-XMP-exif:GPSAltitude#=12.5",
                            "-XMP-exif:DateTimeOriginal=" + date, "-XMP-aux:Lens=Zoom",
                            "-XMP-photoshop:DateCreated=" + date, "-XMP-xmp:CreateDate=" + date,
                            "-XMP-xmp:ModifyDate=" + date,        "-XMP-dc:Subject=lake"};
        // The same order holds here: Make, Flash and Title come through the prefix rule in place,
        // then Rating and City come from the table.
        QTest::newRow("groups and the table together")
            << QStringList {"IFD0:Make=Acme", "IFD0:Rating=3", "ExifIFD:Flash=1", "IPTC:City=Bonn",
                            "XMP-dc:Title=Lake"}
            << QByteArray() << QStringList()
            << QStringList {"-XMP-tiff:Make=Acme", "-XMP-exif:Flash=1", "-XMP-dc:Title=Lake",
                            "-XMP-xmp:Rating=3", "-XMP-photoshop:City=Bonn"};
        // Both key and value are compared without letter case. The first spelling,
        // "XMP-aux:Lens=Zoom", is the one kept.
        QTest::newRow("repeats compared without letter case")
            << QStringList {"ExifIFD:LensModel=Zoom", "xmp-AUX:lens=ZOOM"} << QByteArray()
            << QStringList() << QStringList {"-XMP-aux:Lens=Zoom"};
        QTest::newRow("other values are no repeats")
            << QStringList {"ExifIFD:LensModel=Zoom", "XMP-aux:Lens=Prime"} << QByteArray()
            << QStringList() << QStringList {"-XMP-aux:Lens=Zoom", "-XMP-aux:Lens=Prime"};
        // Of the comma-joined keys, the first is written outright. The later XMP-dc:Title only
        // repeats it, so nothing is left to read.
        QTest::newRow("optional repeat of a main entry removed")
            << QStringList {"IPTC:ObjectName,XMP-dc:Title=Lake"} << QByteArray() << QStringList()
            << QStringList {"-XMP-dc:Title=Lake"};
        // The names from keys after the first are optional. They are read from the sidecar first
        // and written only when the sidecar has them. IPTC:Keywords and XMP-dc:Subject both give
        // XMP-dc:Subject, so it is read once and written once.
        QTest::newRow("optional repeats among themselves removed, found in the sidecar")
            << QStringList {"ExifIFD:UserComment,IPTC:Keywords,XMP-dc:Subject=lake"}
            << QByteArray("XMP-dc\tSubject\told\n") << QStringList {"-XMP-dc:Subject"}
            << QStringList {"-XMP-exif:UserComment=lake", "-XMP-dc:Subject=lake"};
        // The reply lists only Title, so the optional Subject is dropped and only the first key's
        // UserComment is written.
        QTest::newRow("optional entry not in the sidecar")
            << QStringList {"ExifIFD:UserComment,IPTC:Keywords,XMP-dc:Subject=lake"}
            << QByteArray("XMP-dc\tTitle\told\n") << QStringList {"-XMP-dc:Subject"}
            << QStringList {"-XMP-exif:UserComment=lake"};

        // The altitude's reference is always written: without it a sidecar reads an altitude
        // below sea level as above. So no optional entry is left and nothing is read first.
        const QStringList runWrite = {"-XMP-exif:GPSLatitude#=47.1",
                                      "-XMP-exif:GPSLongitude#=-122.3",
                                      "-XMP-exif:GPSAltitude#=12.5", "-XMP-exif:GPSAltitudeRef#=1"};
        // In these three rows the sidecar holds an XMP latitude, an XMP altitude ref, or only a
        // GPS-group altitude ref, and the expected commands are identical. The hemisphere letters
        // N and W never reach the write.
        QTest::newRow("the run's keys, sidecar without altitude ref")
            << GeotagRegistrations << QByteArray("XMP-exif\tGPSLatitude\t1\n") << QStringList()
            << runWrite;
        QTest::newRow("the run's keys, sidecar with altitude ref")
            << GeotagRegistrations << QByteArray("XMP-exif\tGPSAltitudeRef\t0\n") << QStringList()
            << runWrite;
        QTest::newRow("the run's keys, altitude ref only as EXIF")
            << GeotagRegistrations << QByteArray("GPS\tGPSAltitudeRef\t0\n") << QStringList()
            << runWrite;
    }

    // Writing the sidecar first makes it exist, so the engine must pick it as the target. The
    // whole command list is compared, so the order of the lines and the absence of a read or write
    // are checked too.
    void sidecarWrite()
    {
        QFETCH(QStringList, registrations);
        QFETCH(QByteArray, sidecar);
        QFETCH(QStringList, readNames);
        QFETCH(QStringList, writeLines);
        QVERIFY(writeFile(m_sidecar, sidecar));

        MetadataEngine meta(std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        const WriteResult result = meta.write(m_photo, assignmentsOf(registrations), false);
        QCOMPARE(result.target, m_sidecar);
        QCOMPARE(commands(), Expected(m_sidecar, readNames, writeLines));
    }

    // before and after are joined into one registration list. Splitting them shows that an entry
    // is rewritten no matter where it stands.
    void assignmentsRewrittenForTheTarget_data()
    {
        QTest::addColumn<bool>("sidecarExists");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("writeLines");

        // The latitude and lens names come in place from the prefix rule, and the Keywords table
        // name XMP-dc:Subject follows them.
        QTest::newRow("sidecar: each one rewritten")
            << true << QStringList {"GPS:GPSLatitude#=47.1"}
            << QStringList {"IPTC:Keywords=lake", "ExifIFD:LensModel=Zoom"}
            << QStringList {"-XMP-exif:GPSLatitude#=47.1", "-XMP-aux:Lens=Zoom",
                            "-XMP-dc:Subject=lake"};
        // GPSLatitudeRef has no XMP name, so it drops out, leaving only Subject.
        QTest::newRow("sidecar: names without XMP ones dropped")
            << true << QStringList() << QStringList {"IPTC:Keywords=lake", "GPS:GPSLatitudeRef#=N"}
            << QStringList {"-XMP-dc:Subject=lake"};
        // The table turns DateTimeOriginal into XMP-photoshop:DateCreated as well. That equals the
        // later explicit entry, so the pair appears once, after the prefix name.
        QTest::newRow("sidecar: a repeat of an earlier entry removed")
            << true << QStringList {"ExifIFD:DateTimeOriginal=2024:06:01 12:00:30"}
            << QStringList {"XMP-photoshop:DateCreated=2024:06:01 12:00:30"}
            << QStringList {"-XMP-exif:DateTimeOriginal=2024:06:01 12:00:30",
                            "-XMP-photoshop:DateCreated=2024:06:01 12:00:30"};
        // Without a sidecar the photo is the target, and each line is the original key with only a
        // '-' in front.
        QTest::newRow("photo: nothing rewritten")
            << false << QStringList {"GPS:GPSLatitude#=47.1"}
            << QStringList {"IPTC:Keywords=lake", "ExifIFD:LensModel=Zoom"}
            << QStringList {"-GPS:GPSLatitude#=47.1", "-IPTC:Keywords=lake",
                            "-ExifIFD:LensModel=Zoom"};
    }

    // Every assignment is rewritten to XMP names for a sidecar, whatever its place in the list.
    void assignmentsRewrittenForTheTarget()
    {
        QFETCH(bool, sidecarExists);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, writeLines);
        // An empty file is enough: existence alone makes the sidecar the target, and these
        // single-key registrations never lead to a read.
        if (sidecarExists)
            QVERIFY(writeFile(m_sidecar, QByteArray()));

        MetadataEngine meta(std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        const WriteResult result = meta.write(m_photo, assignmentsOf(before + after), false);
        QCOMPARE(result.target, sidecarExists ? m_sidecar : m_photo);
        QCOMPARE(commands(), Expected(sidecarExists ? m_sidecar : m_photo, {}, writeLines));
    }

    // With no sidecar, even a key without an XMP name, the latitude ref, goes to the photo
    // unchanged. The final check shows the write creates no sidecar.
    void photoWithoutSidecarKeepsItsNames()
    {
        MetadataEngine meta(std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        const WriteResult result = meta.write(
            m_photo, assignmentsOf({"IPTC:Keywords=lake", "GPS:GPSLatitudeRef#=N"}), false);
        QCOMPARE(result.target, m_photo);
        QCOMPARE(commands(),
                 Expected(m_photo, {}, {"-IPTC:Keywords=lake", "-GPS:GPSLatitudeRef#=N"}));
        QVERIFY(!QFile::exists(m_sidecar));
    }
};

// Builds main with a QCoreApplication and runs this fixture, since no test here needs a GUI.
QTEST_GUILESS_MAIN(TestXmpNames)
#include "tst_xmpnames.moc"
