// MetadataEngine's readings from canned ExifTool replies: the fake ExifTool answers a read with the
// content of the file it is given.

#include "fakelog.h"
#include "metadata/gpstext.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "util/messages.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <csignal>

namespace {

// The default program is the fake built for these tests. Passing another path, as
// withoutExifToolEveryReadIsEmpty does, yields an engine without a running ExifTool.
std::unique_ptr<ExifToolProcess> fakeBridge(const QString &program = QStringLiteral(FAKE_EXIFTOOL))
{
    return std::make_unique<ExifToolProcess>(1000, program);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Succeeds only if the file opens and every byte is written, so a short write counts as
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The key list most tests read with: one string per entry of PhotoReadKeys, converted from
// Latin-1.
ReadKeys photoKeys()
{
    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(QString::fromLatin1(photoKeys));
    return keys;
}

// The expected SerialDate is the encoded day plus the encoded time of day. Tests compare it
// through dateTimeToMilliseconds or directly with dateTaken.
SerialDate date(int year, int month, int day, int hour, int minute, int second)
{
    SerialDate date = 0, time = 0;
    tryEncodeDate(year, month, day, date);
    tryEncodeTime(hour, minute, second, time);
    return date + time;
}

}  // namespace

// Registers MetadataSource as a metatype so it can serve as a QTest column type and be read with
// QFETCH.
Q_DECLARE_METATYPE(MetadataSource)

class TestMeta : public QObject {
    Q_OBJECT

private slots:
    void versionTrimmed()
    {
        MetadataEngine meta(fakeBridge());
        // The engine asks ExifTool for its version while it is being constructed and hands back
        // the trimmed text. The same ExifTool must still be running afterwards.
        QCOMPARE(meta.version(), QStringLiteral("99.01"));
        QVERIFY(meta.exifToolRunning());
    }

    void readings_data()
    {
        // Each reply line holds a group, a tag and a value separated by tabs. The fake answers a
        // read with exactly this text.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<SerialDate>("date");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<bool>("hasGps");
        QTest::addColumn<MetadataSource>("source");

        // With the S reference the positive 48.5 prints as southern, and both texts carry their
        // hemisphere letter.
        QTest::newRow("EXIF date and GPS, south and east")
            << QByteArray("ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:05\n"
                          "GPS\tGPSLatitude\t48.5\nGPS\tGPSLatitudeRef\tS\n"
                          "GPS\tGPSLongitude\t11.25\nGPS\tGPSLongitudeRef\tE\n")
            << true << date(2019, 7, 14, 10, 22, 5) << QStringLiteral("48° 30' 0.000\" S")
            << QStringLiteral("11° 15' 0.000\" E") << true << MetadataSource::Photo;
        // Lower-case references are ignored, so the values fall back to north and east. hasGps is
        // still true here because GPS-group latitude and longitude are present.
        QTest::newRow("references are upper case")
            << QByteArray("GPS\tGPSLatitude\t48.5\nGPS\tGPSLatitudeRef\ts\n"
                          "GPS\tGPSLongitude\t11.25\nGPS\tGPSLongitudeRef\tw\n")
            << true << SerialDate(0) << QStringLiteral("48° 30' 0.000\" N")
            << QStringLiteral("11° 15' 0.000\" E") << true << MetadataSource::Photo;
        // With only a longitude, the latitude text is empty and hasGps is false. In these rows
        // hasGps is true only where the GPS group holds both a latitude and a longitude.
        QTest::newRow("west") << QByteArray("GPS\tGPSLongitude\t11.25\nGPS\tGPSLongitudeRef\tW\n")
                              << true << SerialDate(0) << QString()
                              << QStringLiteral("11° 15' 0.000\" W") << false
                              << MetadataSource::Photo;
        // An empty DateTimeOriginal does not count as a date, and DateTimeDigitized is preferred
        // to ModifyDate even though ModifyDate comes first in the reply.
        QTest::newRow("empty EXIF date, digitized beats modified")
            << QByteArray("ExifIFD\tDateTimeOriginal\t\nIFD0\tModifyDate\t2020:01:02 03:04:05\n"
                          "XMP-exif\tDateTimeDigitized\t2021:02:03 04:05:06\n")
            << true << date(2021, 2, 3, 4, 5, 6) << QString() << QString() << false
            << MetadataSource::Photo;
        // XMP-tiff DateTime still provides the date when it is the only date tag.
        QTest::newRow("XMP-tiff date last")
            << QByteArray("XMP-tiff\tDateTime\t2018:03:04 05:06:07\n") << true
            << date(2018, 3, 4, 5, 6, 7) << QString() << QString() << false
            << MetadataSource::Photo;
        // An unreadable GPS-group latitude gives way to the XMP value, whose minus sign means
        // south. An XMP longitude may end in an upper-case W.
        QTest::newRow("GPS not a number, XMP signed")
            << QByteArray("GPS\tGPSLatitude\tabc\nXMP-exif\tGPSLatitude\t-33.25\n"
                          "XMP-exif\tGPSLongitude\t12.5W\n")
            << true << SerialDate(0) << QStringLiteral("33° 15' 0.000\" S")
            << QStringLiteral("12° 30' 0.000\" W") << false << MetadataSource::Photo;
        QTest::newRow("XMP longitude east letter")
            << QByteArray("XMP-exif\tGPSLongitude\t12.5E\n") << true << SerialDate(0) << QString()
            << QStringLiteral("12° 30' 0.000\" E") << false << MetadataSource::Photo;
        // A lower-case letter makes the XMP longitude unreadable, and an XMP latitude with N
        // attached is unreadable too; a letter is accepted only on the longitude.
        QTest::newRow("XMP longitude lower-case letter")
            << QByteArray("XMP-exif\tGPSLongitude\t12.5w\n") << true << SerialDate(0) << QString()
            << QString() << false << MetadataSource::Photo;
        QTest::newRow("XMP latitude takes no letter")
            << QByteArray("XMP-exif\tGPSLatitude\t48.5N\n") << true << SerialDate(0) << QString()
            << QString() << false << MetadataSource::Photo;
        // An unreadable date leaves dateTaken at 0, but the tag still counts as found and the
        // source stays Photo.
        QTest::newRow("unreadable date")
            << QByteArray("ExifIFD\tDateTimeOriginal\tunknown\n") << true << SerialDate(0)
            << QString() << QString() << false << MetadataSource::Photo;
        // An empty reply finds nothing. Tags only from groups such as File count as found but
        // still leave the source as None.
        QTest::newRow("no tags") << QByteArray() << false << SerialDate(0) << QString() << QString()
                                 << false << MetadataSource::None;
        QTest::newRow("only tags of other groups")
            << QByteArray("File\tFileSize\t10 kB\n") << true << SerialDate(0) << QString()
            << QString() << false << MetadataSource::None;
    }

    void readings()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, found);
        QFETCH(SerialDate, date);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(bool, hasGps);
        QFETCH(MetadataSource, source);
        // The reply goes into a temporary file whose path is passed to read, and the fake answers
        // with that file's content.
        QTemporaryDir dir;
        const QString replyFile = dir.filePath(QStringLiteral("reply.txt"));
        QFile file(replyFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reply);
        file.close();

        MetadataEngine meta(fakeBridge());
        const PhotoReading reading = meta.read(replyFile, photoKeys());
        QCOMPARE(!reading.tags.isEmpty(), found);
        // The engine keeps ExifTool's raw answer lines alongside the parsed tags.
        QCOMPARE(reading.output, answerLines(reply));
        QCOMPARE(dateTimeToMilliseconds(dateTaken(reading.tags)), dateTimeToMilliseconds(date));
        QCOMPARE(gpsLatitudeText(reading.tags), latitude);
        QCOMPARE(gpsLongitudeText(reading.tags), longitude);
        // The position in numbers says the same as the texts, signs for hemispheres.
        double lat = 0, lng = 0;
        // gpsPosition succeeds only when both texts exist. The signed numbers it returns,
        // formatted again, must match the texts; for example, -48.5 prints with S.
        const bool position = gpsPosition(reading.tags, lat, lng);
        QCOMPARE(position, !latitude.isEmpty() && !longitude.isEmpty());
        if (position) {
            QCOMPARE(latToDMS(lat), latitude);
            QCOMPARE(lngToDMS(lng), longitude);
        }
        QCOMPARE(hasGpsTags(reading.tags), hasGps);
        QCOMPARE(reading.source, source);
        QVERIFY(reading.sidecar.isEmpty());
        QVERIFY(!reading.unanswered);
    }

    void nextReadReplacesTheTags()
    {
        QTemporaryDir dir;
        const QString withDate = dir.filePath(QStringLiteral("a.txt"));
        QFile file(withDate);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:05\n");
        file.close();

        MetadataEngine meta(fakeBridge());
        // A single key string, DateTakenKeys, is enough to read the date.
        const ReadKeys keys = {{QString::fromLatin1(DateTakenKeys)}};
        const PhotoReading first = meta.read(withDate, keys);
        QVERIFY(!first.tags.isEmpty());
        QVERIFY(dateTaken(first.tags) != 0);
        // A missing file yields empty tags and date 0, so no tag from the first read survives into
        // the second.
        const PhotoReading second = meta.read(dir.filePath(QStringLiteral("missing.txt")), keys);
        QVERIFY(second.tags.isEmpty());
        QCOMPARE(dateTaken(second.tags), SerialDate(0));
    }

    // Each read is its own: a sidecar found for one photo says nothing of the next.
    void sourceIsEachReadsOwn()
    {
        QTemporaryDir dir;
        const QString withSidecar = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(writeFile(withSidecar, "ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:05\n"));
        const QString sidecar = dir.filePath(QStringLiteral("a.xmp"));
        // The sidecar shares the photo's base name with the extension .xmp, and a bare RDF
        // document is enough for it to be picked up.
        QVERIFY(writeFile(sidecar, "<?xml version='1.0'?>\n<rdf:RDF>\n</rdf:RDF>\n"));
        const QString without = dir.filePath(QStringLiteral("b.txt"));
        QVERIFY(writeFile(without, "ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:05\n"));

        MetadataEngine meta(fakeBridge());
        const PhotoReading first = meta.read(withSidecar, photoKeys());
        // The reading names the sidecar's full path, while the source for b.txt falls back to
        // Photo.
        QCOMPARE(first.source, MetadataSource::Sidecar);
        QCOMPARE(first.sidecar, sidecar);
        const PhotoReading second = meta.read(without, photoKeys());
        QCOMPARE(second.source, MetadataSource::Photo);
        QVERIFY(second.sidecar.isEmpty());
        QVERIFY(!second.hasXmp);
    }

    // A batch goes to ExifTool as one command naming all its photos; the answer is split by
    // file, and a missing file reads as empty, as when read alone.
    void readAheadSplitsTheManyFileAnswer()
    {
        QTemporaryDir dir;
        QTemporaryDir logDir;
        const QString log = logDir.filePath(QStringLiteral("commands.log"));
        // gone.jpg is never written, so the batch holds one missing file between two present ones.
        const QStringList files = {dir.filePath(QStringLiteral("a.jpg")),
                                   dir.filePath(QStringLiteral("gone.jpg")),
                                   dir.filePath(QStringLiteral("c.jpg"))};
        QVERIFY(writeFile(files[0], "ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:01\n"));
        QVERIFY(writeFile(files[2], "GPS\tGPSLatitude\t3.5\nGPS\tGPSLatitudeRef\tS\n"));
        QList<ReadRequest> requests;
        for (const QString &file : files)
            requests.append({file, false});

        // The fake logs every command block it receives to this file. It is set before the engine
        // starts the fake so that the start inherits it, and cleared afterwards so later tests do
        // not log.
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        MetadataEngine meta(fakeBridge());
        const std::vector<PhotoReading> readings = meta.readAhead(requests, photoKeys());
        qunsetenv("WAYFIX_FAKE_LOG");

        // There is one reading per request, in request order, and each holds only its own file's
        // tags.
        QCOMPARE(readings.size(), size_t(3));
        QCOMPARE(readings[0].tags.entries(),
                 QStringList {QStringLiteral("ExifIFD:DateTimeOriginal=2019:07:14 10:22:01")});
        QCOMPARE(readings[0].source, MetadataSource::Photo);
        // The missing file reads as empty with source None, just as a single read of a missing
        // file does.
        QVERIFY(readings[1].tags.isEmpty());
        QCOMPARE(readings[1].source, MetadataSource::None);
        QCOMPARE(readings[2].tags.entries(), QStringList({QStringLiteral("GPS:GPSLatitude=3.5"),
                                                          QStringLiteral("GPS:GPSLatitudeRef=S")}));
        for (const PhotoReading &reading : readings)
            QVERIFY(!reading.unanswered);
        QCOMPARE(meta.exifToolTimeouts(), 0);
        // The version, then one read naming the three files: nothing was read again.
        const QList<QStringList> blocks = loggedCommands(log);
        // Two blocks mean the version query and one read. The read block ends with the three file
        // paths in request order.
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks.at(1).mid(blocks.at(1).size() - 3), files);
    }

    void hangBlamesOnlyThatPhoto_data()
    {
        // The fault text is the whole reply of a hanging photo: with fake:hang the fake stays
        // silent, and with fake:die it ends.
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QList<int>>("hangs");  // photos whose read leaves ExifTool silent
        QTest::addColumn<int>("givenUp");       // the first photo not read at all; -1 for none
        struct Case {
            const char *name;
            int photos;
            QList<int> hangs;
            int givenUp;
        };
        // In "three after the first", photos 1, 2 and 3 hang, so photos 4 and 5 are given up
        // unread. In "every photo", photos 0 to 2 hang alone and photos 3 to 7 are given up.
        const QList<Case> cases = {
            {"at the start", 5, {0}, -1},
            {"in the middle", 5, {2}, -1},
            {"at the end", 5, {4}, -1},
            {"two apart", 6, {1, 4}, -1},
            {"two in a row", 6, {2, 3}, -1},
            // Three fresh ExifTools hung one after the other: the rest is not worth a limit each.
            {"three after the first", 6, {1, 2, 3}, 4},
            {"every photo", 8, {0, 1, 2, 3, 4, 5, 6, 7}, 3},
        };
        // A photo that ends ExifTool (a crash on its data, say) is dealt with as one that hangs.
        for (const QByteArray &fault : {QByteArray("fake:hang"), QByteArray("fake:die")}) {
            for (const Case &c : cases) {
                // Skipping the five characters of "fake:" names rows like "hang, at the start" or
                // "die, two apart".
                QTest::addRow("%s, %s", fault.constData() + 5, c.name)
                    << fault << c.photos << c.hangs << c.givenUp;
            }
        }
    }

    // A batch read that runs out of time, or that ExifTool ends in, keeps what was answered
    // before, finds the photo it stopped on by reading the rest one command each on a fresh
    // ExifTool, and fails only the photos that hang or end it alone.
    void hangBlamesOnlyThatPhoto()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, photos);
        QFETCH(QList<int>, hangs);
        QFETCH(int, givenUp);
        const bool dies = fault == "fake:die";
        QTemporaryDir dir;
        QTemporaryDir logDir;
        const QString log = logDir.filePath(QStringLiteral("commands.log"));
        QList<ReadRequest> requests;
        for (int k = 0; k < photos; ++k) {
            const QString file = dir.filePath(QStringLiteral("p%1.jpg").arg(k));
            // Since there are at most eight photos, the single digit k gives valid seconds after
            // "10:22:0" and a latitude such as 3.5.
            const QByteArray reply = hangs.contains(k)
                                         ? fault + '\n'
                                         : "ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:0" +
                                               QByteArray::number(k) + "\nGPS\tGPSLatitude\t" +
                                               QByteArray::number(k) + ".5\n";
            QVERIFY(writeFile(file, reply));
            requests.append({file, false});
        }

        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        MetadataEngine meta(std::make_unique<ExifToolProcess>(400, QStringLiteral(FAKE_EXIFTOOL)));
        const std::vector<PhotoReading> readings = meta.readAhead(requests, photoKeys());
        qunsetenv("WAYFIX_FAKE_LOG");

        QCOMPARE(readings.size(), size_t(photos));
        for (int k = 0; k < photos; ++k) {
            const PhotoReading &reading = readings[size_t(k)];
            // Photos from givenUp onward were named in the batch but never read alone.
            const bool notRead = givenUp >= 0 && k >= givenUp;
            QCOMPARE(reading.unanswered, hangs.contains(k) || notRead);
            // exifToolEnded is set only on unanswered readings, and only when the fault ends
            // ExifTool.
            QCOMPARE(reading.exifToolEnded, reading.unanswered && dies);
            if (reading.unanswered) {
                QVERIFY(reading.tags.isEmpty());
                continue;
            }
            QCOMPARE(
                reading.tags.entries(),
                QStringList({QStringLiteral("ExifIFD:DateTimeOriginal=2019:07:14 10:22:0%1").arg(k),
                             QStringLiteral("GPS:GPSLatitude=%1.5").arg(k)}));
            QCOMPARE(dateTaken(reading.tags), date(2019, 7, 14, 10, 22, k));
        }
        // The many-file read's time limit, then each hanging photo's own: never more than two
        // per hanging photo, and none for those given up.
        const int tried = int(std::count_if(hangs.begin(), hangs.end(),
                                            [&](int k) { return givenUp < 0 || k < givenUp; }));
        // There is one stop for the batch and one per hanging photo read alone. For example, "two
        // apart" tries photos 1 and 4, giving 3 stops, and "every photo" tries photos 0 to 2,
        // giving 4.
        const int stops = dies ? meta.exifToolEndings() : meta.exifToolTimeouts();
        QCOMPARE(stops, tried + 1);
        QVERIFY(stops <= 2 * tried);
        // A hang raises only the timeout count and an ending only the ending count.
        QCOMPARE(dies ? meta.exifToolTimeouts() : meta.exifToolEndings(), 0);
        QVERIFY(meta.exifToolRunning());

        // The photos answered before the first hang are not read again.
        const QList<QStringList> blocks = loggedCommands(log);
        // Each photo before the first hang appears only in the batch. From the first hang on, each
        // photo appears again in its own command, unless it was given up. With hangs {2} in five
        // photos, photos 0 and 1 appear once and photos 2 to 4 twice.
        for (int k = 0; k < photos; ++k) {
            qsizetype named = 0;
            for (const QStringList &block : blocks)
                named += block.count(requests.at(k).file);
            const bool notRead = givenUp >= 0 && k >= givenUp;
            QCOMPARE(named, k < hangs.constFirst() || notRead ? 1 : 2);
        }
    }

    // What a write reports comes from ExifTool's summary; the fake answers the write with the
    // file's content.
    void writeResults_data()
    {
        // problem is the text the result reports; timeouts and endings are the counts the engine
        // should show after the single write.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("timeouts");
        QTest::addColumn<int>("endings");
        QTest::newRow("updated") << QByteArray("    1 image files updated\n") << true << QString()
                                 << 0 << 0;
        QTest::newRow("made by the write")
            << QByteArray("    1 image files created\n") << true << QString() << 0 << 0;
        // A summary that reports no update gives written false, and the unchanged line selects a
        // different problem message than a bare "0 updated".
        QTest::newRow("unchanged") << QByteArray("    0 image files updated\n"
                                                 "    1 image files unchanged\n")
                                   << false << message(ProblemUnchanged) << 0 << 0;
        QTest::newRow("none updated") << QByteArray("    0 image files updated\n") << false
                                      << message(ProblemNotWritten) << 0 << 0;
        // ExifTool's own reason, without the file name it adds.
        QTest::newRow("disk full") << QByteArray("fake:writeerror=No space left on device\n")
                                   << false << QStringLiteral("No space left on device") << 0 << 0;
        // The escape character becomes a blank, so the reported reason contains no control
        // characters.
        QTest::newRow("error with control characters")
            << QByteArray("fake:writeerror=Bad\x1b[2Jname\n") << false
            << QStringLiteral("Bad [2Jname") << 0 << 0;
        QTest::newRow("no answer in time")
            << QByteArray("fake:hang\n") << false << message(ProblemNoAnswer) << 1 << 0;
        QTest::newRow("ExifTool ends on it")
            << QByteArray("fake:writedie\n") << false << message(ProblemExifToolEnded) << 0 << 1;
    }

    void writeResults()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, written);
        QFETCH(QString, problem);
        QFETCH(int, timeouts);
        QFETCH(int, endings);
        // A write that ran out of time or ended ExifTool counts as unanswered.
        const bool unanswered = timeouts + endings > 0;
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(writeFile(photo, reply));

        MetadataEngine meta(std::make_unique<ExifToolProcess>(400, QStringLiteral(FAKE_EXIFTOOL)));
        const WriteResult result =
            meta.write(photo, {{QStringLiteral("GPS:GPSLatitude#"), QStringLiteral("1.5")}}, false);
        QCOMPARE(result.written, written);
        QCOMPARE(result.problem, problem);
        QCOMPARE(result.unanswered, unanswered);
        QCOMPARE(result.exifToolEnded, endings > 0);
        QCOMPARE(result.target, photo);
        // An unanswered write keeps no output. For fake:writeerror the fake answers with
        // ExifTool's two-line failure summary, and otherwise with the reply's own lines.
        const QStringList output =
            unanswered ? QStringList()
            : reply.startsWith("fake:writeerr")
                ? QStringList {"    0 image files updated", "    1 files weren't updated due "
                                                            "to errors"}
                : answerLines(reply);
        QCOMPARE(result.output, output);
        QCOMPARE(meta.exifToolTimeouts(), timeouts);
        QCOMPARE(meta.exifToolEndings(), endings);
        // A fresh ExifTool took over from one that hung or ended.
        QVERIFY(meta.exifToolRunning());
    }

    // An ExifTool that ended between two commands (killed while idle) had no photo in hand: the
    // next read goes to a fresh one and fails nothing.
    void endedBetweenCommandsCostsNoPhoto()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(writeFile(photo, "ExifIFD\tDateTimeOriginal\t2019:07:14 10:22:01\n"));
        auto process = fakeBridge();
        // Before the engine takes over the process, the fake is asked for its process id, which it
        // answers as text.
        const pid_t pid = pid_t(process->run({}, "fake:pid").trimmed().toInt());
        QVERIFY(pid > 0);
        MetadataEngine meta(std::move(process));
        QCOMPARE(::kill(pid, SIGKILL), 0);
        // QTRY_VERIFY polls until the engine sees that its ExifTool has ended.
        QTRY_VERIFY(!meta.exifToolRunning());

        const PhotoReading reading = meta.read(photo, photoKeys());
        QVERIFY(!reading.unanswered);
        QCOMPARE(dateTaken(reading.tags), date(2019, 7, 14, 10, 22, 1));
        // The ending happened while idle, so it is not counted, and the read starts a fresh
        // ExifTool.
        QCOMPARE(meta.exifToolEndings(), 0);
        QVERIFY(meta.exifToolRunning());
    }

    void withoutExifToolEveryReadIsEmpty()
    {
        // The program path does not exist, so no ExifTool ever runs.
        MetadataEngine meta(fakeBridge(QStringLiteral("/nonexistent/exiftool")));
        QVERIFY(meta.version().isEmpty());
        QVERIFY(!meta.exifToolRunning());
        const PhotoReading reading =
            meta.read(QStringLiteral("/photo.jpg"), {{QString::fromLatin1(DateTakenKeys)}});
        // Without ExifTool, a read gives no tags, no output lines and a date of 0.
        QVERIFY(reading.tags.isEmpty());
        QVERIFY(reading.output.isEmpty());
        QCOMPARE(dateTaken(reading.tags), SerialDate(0));
    }
};

// Runs the tests with a core application only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestMeta)
#include "tst_metadataengine.moc"
