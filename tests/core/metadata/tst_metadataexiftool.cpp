// MetadataEngine against the real ExifTool: the argument lines it sends, what it reads back
// from a photo the test makes and tags itself, and text values beyond ASCII both ways.

#include "exiftool/exiftoolprocess.h"
#include "exiftool/pipeencoding.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"

#include "exiftoolrun.h"
#include "photofixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The DateTimeOriginal given to the fixture photo in initTestCase. readsTheTaggedPhoto expects it
// back as 2023-05-06 07:08:09, the numbers it passes to tryEncodeDate and tryEncodeTime.
constexpr char PhotoDate[] = "2023:05:06 07:08:09";

// Text every encoding of the tests holds, windows-1252 too.
const QString Accented = QStringLiteral("café naïve ü€");

// Yields an empty array when the file cannot be opened. A log that tee has not yet written then
// compares unequal, and QTRY_COMPARE keeps polling instead of failing at once.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log with each command's closing line as "-execute": its number is drawn at random.
QByteArray commandLog(const QString &path)
{
    QByteArray log = readAll(path);
    // MultilineOption anchors ^ and $ at each line, so only a line made of "-execute" and digits
    // alone is rewritten: "-execute4711" becomes "-execute", while a line such as "-executeX"
    // stays as it is. Being static, the pattern is compiled once for all data rows.
    static const QRegularExpression number(QStringLiteral("^-execute[0-9]+$"),
                                           QRegularExpression::MultilineOption);
    return QString::fromUtf8(log).replace(number, QStringLiteral("-execute")).toUtf8();
}

// An engine on the installed ExifTool whose pipe carries the code page; the locale's encoding
// for an empty name.
std::unique_ptr<MetadataEngine> engineFor(const QByteArray &codePage)
{
    // A default PipeEncoding stands for the locale's encoding. It is replaced only when a code
    // page name is given.
    PipeEncoding encoding;
    if (!codePage.isEmpty()) {
        // An unknown code page name makes the function return a null pointer, which each caller's
        // QVERIFY(meta && ...) turns into a failure.
        const std::optional<PipeEncoding> singleByte = PipeEncoding::singleByte(codePage);
        if (!singleByte)
            return {};
        encoding = *singleByte;
    }
    // The program path is left empty here, where readingArgumentLines passes its tee script, so
    // the engine runs the installed ExifTool.
    return std::make_unique<MetadataEngine>(
        std::make_unique<ExifToolProcess>(ExifToolProcess::DefaultTimeLimit, QString(), encoding));
}

// Turns each Latin-1 entry of PhotoReadKeys into a key of the request and leaves the request's
// fast flag as a new ReadKeys has it.
ReadKeys photoReadKeys()
{
    ReadKeys keys;
    for (const char *photoKeys : PhotoReadKeys)
        keys.keys.append(QString::fromLatin1(photoKeys));
    return keys;
}

// The tag's value as ExifTool stores it, read by a one-off ExifTool in UTF-8.
QString storedValue(const QString &path, const QString &tag)
{
    // "-b" prints the bare value without the tag name, and "-" + tag selects one tag, such as
    // "-XMP-dc:Title". The output is decoded as UTF-8, so the result does not depend on the pipe
    // encoding of the engine under test.
    return QString::fromUtf8(exifToolOutput({"-b", u'-' + tag, path}));
}

}  // namespace

// All rows share m_dir, which holds the tagged fixture photo, the pipe log and the tee script, all
// made once in initTestCase.
class TestMetaExifTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Failing here fails the whole test case, so no row runs without an ExifTool to talk to.
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());

        m_photo = m_dir.filePath(QStringLiteral("photo.jpg"));
        // GPSLongitudeRef=W makes the longitude western, so readsTheTaggedPhoto expects "W" at the
        // end of the longitude text even though the number is positive.
        QVERIFY(makePicture(m_photo,
                            {"-DateTimeOriginal=" + QString(PhotoDate), "-GPSLatitude=48.137154",
                             "-GPSLatitudeRef=N", "-GPSLongitude=11.575382", "-GPSLongitudeRef=W",
                             "-GPSAltitude=519"}));

        // Runs the real ExifTool and keeps a copy of everything written into its input.
        m_log = m_dir.filePath(QStringLiteral("pipe.log"));
        m_teeExifTool = m_dir.filePath(QStringLiteral("tee-exiftool"));
        QFile script(m_teeExifTool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script copies its standard input into the log with tee and pipes the same bytes to
        // ExifTool, handing on every argument through "$@". Every line the engine sends therefore
        // lands in the log in order.
        script.write("#!/bin/sh\ntee '" + QFile::encodeName(m_log) + "' | '" +
                     QFile::encodeName(findExifTool()) + "' \"$@\"\n");
        script.close();
        // The owner's execute bit lets ExifToolProcess start the script as a program.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // For each row: the keys of the second read, one fast flag per key, and the lines that read
    // must send between the shared options and the photo's path.
    void readingArgumentLines_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("fast");
        QTest::addColumn<QByteArray>("lines");
        // "-t -s -G1" head every read in the expected log, the earlier read's too.
        const QByteArray options = "-t\n-s\n-G1\n";
        QStringList photoKeys;
        for (const char *keys : PhotoReadKeys)
            photoKeys << QString::fromLatin1(keys);
        // With all keys fast, the options "-fast2" and "-e" appear. Each key splits at its commas
        // into one argument line per piece, as the last row shows: "A B#, C" gives "-A B#" and "-
        // C", with no trimming.
        QTest::newRow("the photo's date and position")
            << photoKeys << QList<bool>(photoKeys.size(), true)
            << options + "-fast2\n-e\n"
                         "-ExifIFD:DateTimeOriginal\n-DateTimeOriginal\n-DateTimeDigitized\n"
                         "-CreateDate\n-ModifyDate\n-XMP-tiff:DateTime\n"
                         "-GPS:GPSLatitude#\n-XMP-exif:GPSLatitude#\n"
                         "-GPS:GPSLatitudeRef#\n"
                         "-GPS:GPSLongitude#\n-XMP-exif:GPSLongitude#\n"
                         "-GPS:GPSLongitudeRef#\n"
                         "-GPS:GPSAltitude#\n-XMP-exif:GPSAltitude#\n"
                         "-GPS:GPSAltitudeRef#\n-XMP-exif:GPSAltitudeRef#\n";
        // With no keys the read still sends one empty argument line after "-e".
        QTest::newRow("nothing registered")
            << QStringList() << QList<bool>() << options + "-fast2\n-e\n\n";
        // An empty key adds no line, and its false flag does not make the read slow, because the
        // loop below skips empty keys.
        QTest::newRow("empty keys change nothing")
            << QStringList {""} << QList<bool> {false} << options + "-fast2\n-e\n\n";
        // A single slow key switches the whole read to "-fast" and drops "-e".
        QTest::newRow("one slow key")
            << QStringList {"ModifyDate", "Make"} << QList<bool> {true, false}
            << options + "-fast\n-ModifyDate\n-Make\n";
        // Duplicate keys are not merged: "-Make" is sent twice.
        QTest::newRow("twice the same") << QStringList {"Make", "Make"} << QList<bool> {true, true}
                                        << options + "-fast2\n-e\n-Make\n-Make\n";
        QTest::newRow("spaces and hash kept") << QStringList {"A B#, C"} << QList<bool> {true}
                                              << options + "-fast2\n-e\n-A B#\n- C\n";
    }

    void readingArgumentLines()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, fast);
        QFETCH(QByteArray, lines);
        // Removing the log first keeps an earlier row's log from satisfying the comparison if this
        // row's process never writes one.
        QFile::remove(m_log);
        {
            // The inner scope destroys the engine before the comparison, and that shutdown sends
            // the closing "-stay_open", "false" lines the expected text ends with.
            MetadataEngine meta(std::make_unique<ExifToolProcess>(ExifToolProcess::DefaultTimeLimit,
                                                                  m_teeExifTool));
            // version() sends "-ver" and "-execute", the first two lines expected in the log.
            QVERIFY(!meta.version().isEmpty());
            // The keys of an earlier read do not carry over.
            meta.read(m_photo, {{QStringLiteral("Earlier")}, false});
            // Empty keys are left out; one slow key makes the read slow.
            ReadKeys read;
            // Only a non-empty key with a false flag clears read.fast. The rows that expect
            // "-fast2" therefore rely on a new ReadKeys being fast.
            for (int i = 0; i < keys.size(); ++i) {
                read.keys.append(keys.at(i));
                if (!keys.at(i).isEmpty() && !fast.at(i))
                    read.fast = false;
            }
            meta.read(m_photo, read);
        }
        // The path as encoded file-name bytes, the form in which the log holds it.
        const QByteArray photoLine = QFile::encodeName(m_photo);
        const QByteArray expected = "-ver\n-execute\n-t\n-s\n-G1\n-fast\n-Earlier\n" + photoLine +
                                    "\n-execute\n" + lines + photoLine +
                                    "\n-execute\n-stay_open\nfalse\n";
        // The stop text reaches the log a moment after the process has gone.
        QTRY_COMPARE(commandLog(m_log), expected);
    }

    // Each name is a copy of the fixture photo. Line breaks, a backslash, a line holding only "-o"
    // and a trailing carriage return all sit inside the file name, and the read must still find
    // the photo's tags.
    void readsTheTaggedPhoto_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("plain.jpg");
        QTest::newRow("accents and blanks") << QStringLiteral("café Ω 1.JPG");
        QTest::newRow("line break") << QStringLiteral("line\nbreak.jpg");
        QTest::newRow("backslash and line break") << QStringLiteral("a\\b\n-o\n.jpg");
        QTest::newRow("carriage return at the end") << QStringLiteral("end.jpg\r");
    }

    void readsTheTaggedPhoto()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so any leftover under this name is
        // removed first.
        QFile::remove(path);
        QVERIFY(QFile::copy(m_photo, path));

        MetadataEngine meta;
        // The engine's version must equal what a one-off "exiftool -ver" prints, apart from
        // surrounding white space.
        QCOMPARE(meta.version(), exifToolText({"-ver"}).trimmed());
        const PhotoReading reading = meta.read(path, photoReadKeys());
        QVERIFY(!reading.tags.isEmpty());
        QVERIFY(!reading.unanswered);
        SerialDate date = 0, time = 0;
        QVERIFY(tryEncodeDate(2023, 5, 6, date) && tryEncodeTime(7, 8, 9, time));
        // Both sides are compared as milliseconds, so the date read from the photo must be exactly
        // 2023-05-06 07:08:09.
        QCOMPARE(dateTimeToMilliseconds(dateTaken(reading.tags)),
                 dateTimeToMilliseconds(date + time));
        // 48.137154° is 48° plus 0.137154 × 60 = 8.22924', and 0.22924 × 60 = 13.754", rounded to
        // three decimals.
        QCOMPARE(gpsLatitudeText(reading.tags), QStringLiteral("48° 8' 13.754\" N"));
        // 0.575382 × 60 = 34.52292', and 0.52292 × 60 = 31.375", with the hemisphere taken from
        // GPSLongitudeRef=W.
        QCOMPARE(gpsLongitudeText(reading.tags), QStringLiteral("11° 34' 31.375\" W"));
        QVERIFY(hasGpsTags(reading.tags));
        // The altitude is looked up under the whole AltitudeKeys text and must be the 519 written
        // by initTestCase.
        QCOMPARE(reading.tags.find(QString::fromLatin1(AltitudeKeys)).toDouble(), 519.0);
    }

    // Text values reach the program as the photo holds them, from the photo itself and from
    // its sidecar's dump, whatever the pipe's encoding. EXIF text has no character set of its
    // own (ExifTool keeps the bytes of the set it is told), so it is compared in UTF-8 only.
    void readsTextBeyondAscii_data()
    {
        // For each encoding, two rows with the text stored in the photo itself and one with the
        // text stored in a sidecar.
        QTest::addColumn<QByteArray>("codePage");  // empty: the locale's
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("inSidecar");
        for (const char *codePage : {"", "windows-1252"}) {
            const QByteArray encoding(codePage);
            const char *label = encoding.isEmpty() ? "UTF-8" : codePage;
            for (const char *tag : {"XMP-dc:Title", "IPTC:Caption-Abstract"})
                QTest::addRow("%s, %s", label, tag)
                    << encoding << QString::fromLatin1(tag) << false;
            QTest::addRow("%s, sidecar", label)
                << encoding << QStringLiteral("XMP-dc:Title") << true;
        }
        // EXIF text is tested with UTF-8 only, as the comment above the function explains.
        QTest::newRow("UTF-8, EXIF") << QByteArray() << QStringLiteral("IFD0:Artist") << false;
    }

    void readsTextBeyondAscii()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, tag);
        QFETCH(bool, inSidecar);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        // The photo holds a different ASCII title, "in the photo". Reading the accented text with
        // source Sidecar therefore shows that the sidecar's value was taken over the photo's.
        if (inSidecar) {
            QVERIFY(makePicture(photo, {u'-' + tag + QStringLiteral("=in the photo")}));
            const QString sidecar = dir.filePath(QStringLiteral("photo.xmp"));
            // The output file named by "-o" is written with no source file given. The next line
            // confirms that the sidecar holds the accented title.
            exifToolOutput({"-o", sidecar, u'-' + tag + u'=' + Accented});
            QCOMPARE(storedValue(sidecar, tag), Accented);
        } else {
            QVERIFY(makePicture(photo, {u'-' + tag + u'=' + Accented}));
            QCOMPARE(storedValue(photo, tag), Accented);
        }

        const std::unique_ptr<MetadataEngine> meta = engineFor(codePage);
        QVERIFY(meta && !meta->version().isEmpty());
        // A read of the one tag under test, looked up afterwards under the same tag name.
        const PhotoReading reading = meta->read(photo, {{tag}});
        QVERIFY(!reading.tags.isEmpty());
        QCOMPARE(reading.source, inSidecar ? MetadataSource::Sidecar : MetadataSource::Photo);
        QCOMPARE(reading.tags.find(tag), Accented);
    }

    // Written values arrive as given. A line break goes over as an entity, so a value can never
    // add an argument line of its own.
    void writesTextBeyondAscii_data()
    {
        QTest::addColumn<QByteArray>("codePage");  // empty: the locale's
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("tags");
        const QStringList everywhere = {"XMP-dc:Title", "IPTC:Caption-Abstract", "IFD0:Artist"};
        const QStringList withCharset = {"XMP-dc:Title", "IPTC:Caption-Abstract"};
        for (const char *codePage : {"", "windows-1252"}) {
            const QByteArray encoding(codePage);
            const char *label = encoding.isEmpty() ? "UTF-8" : codePage;
            // Under windows-1252 the EXIF tag IFD0:Artist is left out, since EXIF text carries no
            // character set.
            const QStringList tags = encoding.isEmpty() ? everywhere : withCharset;
            QTest::addRow("%s, accents", label) << encoding << Accented << tags;
            QTest::addRow("%s, line break", label)
                << encoding << QStringLiteral("café\nnaïve ü€") << tags;
            // The value holds line breaks, a CR LF pair, a line resembling an assignment, "-o" and
            // an entity. Every tag must read back exactly this text, and Description must keep
            // "kept", so none of these parts may become an argument line of its own.
            QTest::addRow("%s, line break and options", label)
                << encoding << QStringLiteral("ü\n-XMP-dc:Description=injected\r\n-o\n&amp;")
                << tags;
        }
        // IPTC without a declared character set holds Latin-1 only.
        QTest::newRow("UTF-8, beyond any code page")
            << QByteArray() << QStringLiteral("Ωmega 日本 \U0001F600")
            << QStringList {"XMP-dc:Title", "IFD0:Artist"};
    }

    void writesTextBeyondAscii()
    {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, value);
        QFETCH(QStringList, tags);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        // The photo starts with Description "kept" so that an assignment line leaking out of a
        // value would show as a changed Description.
        QVERIFY(makePicture(photo, {QStringLiteral("-XMP-dc:Description=kept")}));

        const std::unique_ptr<MetadataEngine> meta = engineFor(codePage);
        QVERIFY(meta && !meta->version().isEmpty());
        Assignments assignments;
        for (const QString &tag : tags)
            assignments.append({tag, value});
        // The last argument is the force-sidecar flag. Without it a JPEG is written in place, as
        // the next lines require.
        const WriteResult result = meta->write(photo, assignments, false);
        QVERIFY2(result.written, qPrintable(result.problem));
        QCOMPARE(result.target, photo);
        QVERIFY(!result.unanswered);

        for (const QString &tag : tags)
            QCOMPARE(storedValue(photo, tag), value);
        QCOMPARE(storedValue(photo, QStringLiteral("XMP-dc:Description")), QStringLiteral("kept"));
        // Only photo.jpg may remain: no sidecar, no backup and no copy left by the write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"photo.jpg"});
    }

    void photoWithoutTags()
    {
        const QString path = m_dir.filePath(QStringLiteral("bare.jpg"));
        // A photo made with no assignments. The read must report no tags, the source None, a zero
        // date and no GPS data.
        QVERIFY(makePicture(path, {}));

        MetadataEngine meta;
        const PhotoReading reading = meta.read(path, photoReadKeys());
        QVERIFY(reading.tags.isEmpty());
        QCOMPARE(reading.source, MetadataSource::None);
        QCOMPARE(dateTaken(reading.tags), SerialDate(0));
        QVERIFY(gpsLatitudeText(reading.tags).isEmpty());
        QVERIFY(!hasGpsTags(reading.tags));
    }

private:
    // Lives for the whole test case, so the fixture photo, the log and the script made in
    // initTestCase stay available to every row.
    QTemporaryDir m_dir;
    QString m_photo;
    // Rewritten by tee on every readingArgumentLines row.
    QString m_log;
    // Path of the shell script that readingArgumentLines runs in place of ExifTool.
    QString m_teeExifTool;
};

// Runs the tests with a core application only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestMetaExifTool)
#include "tst_metadataexiftool.moc"
