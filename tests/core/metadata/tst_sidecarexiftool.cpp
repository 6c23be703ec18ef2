// XMP sidecars with the real ExifTool: which file a write lands in, what a new sidecar is seeded
// with, copies under plain names for names the pipe encoding cannot hold, a write-protected
// sidecar, and a position or date that lives only in the sidecar. Photos are small JPEGs the
// test makes; a few cases use the corpus's real RAW files when it is there.

#include "exiftool/exiftoolprocess.h"
#include "exiftool/pipeencoding.h"
#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "metadata/gpstext.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "platform/writeprotection.h"
#include "track/gpxreader.h"

#include "scriptedfeedback.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The DateTimeOriginal of the photos these tests make. A seeded sidecar must carry it in both
// XMP-photoshop:DateCreated and XMP-exif:DateTimeOriginal, while an existing or plain sidecar must
// not.
constexpr char PhotoDate[] = "2024:06:01 12:00:30";

// A sidecar as another program leaves it: a title and nothing else.
constexpr char TitleOnlyXmp[] = R"(<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>
<x:xmpmeta xmlns:x='adobe:ns:meta/'>
<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>
 <rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>
  <dc:title><rdf:Alt><rdf:li xml:lang='x-default'>x</rdf:li></rdf:Alt></dc:title>
 </rdf:Description>
</rdf:RDF>
</x:xmpmeta>
<?xpacket end='w'?>
)";

// The six texts the run takes from a track point.
struct Position {
    // The default position writePosition sends. The longitude is negative and its reference is
    // "W", so a photo stores 122.25 with the reference W, and a sidecar stores -122.25.
    QString latitude = QStringLiteral("47.5");
    QString latitudeRef = QStringLiteral("N");
    QString longitude = QStringLiteral("-122.25");
    QString longitudeRef = QStringLiteral("W");
    QString altitude = QStringLiteral("512.3");
    // "0" is the EXIF altitude reference for above sea level. sidecarAltitudeBelowSeaLevel uses
    // "1".
    QString altitudeRef = QStringLiteral("0");
};

// Tag name → expected value as "exiftool -n" prints it; "-" for a tag that must be missing.
using Expected = QList<std::pair<QString, QString>>;
using TagMap = QMap<QString, QString>;

// EXIF GPS tags hold magnitudes plus references, so the -122.25 sent comes back as 122.25 with the
// reference W. The "-" entry requires that no XMP latitude was written into the photo as well.
const Expected PositionInPhoto = {
    {"GPS:GPSLatitude", "47.5"},   {"GPS:GPSLatitudeRef", "N"},  {"GPS:GPSLongitude", "122.25"},
    {"GPS:GPSLongitudeRef", "W"},  {"GPS:GPSAltitude", "512.3"}, {"GPS:GPSAltitudeRef", "0"},
    {"XMP-exif:GPSLatitude", "-"},
};
// XMP keeps the hemisphere in the sign.
const Expected PositionInSidecar = {
    {"XMP-exif:GPSLatitude", "47.5"},
    {"XMP-exif:GPSLongitude", "-122.25"},
    {"XMP-exif:GPSAltitude", "512.3"},
};
// Neither a GPS nor an XMP latitude may exist: the expectation for a file that must not have been
// tagged.
const Expected NoPosition = {{"GPS:GPSLatitude", "-"}, {"XMP-exif:GPSLatitude", "-"}};

// The tags readBack asks for. ExifTool:Error is included so that corpusRaw can show ExifTool found
// no fault in the file it wrote.
const QStringList TagsRead = {"-GPS:GPSLatitude",
                              "-GPS:GPSLatitudeRef",
                              "-GPS:GPSLongitude",
                              "-GPS:GPSLongitudeRef",
                              "-GPS:GPSAltitude",
                              "-GPS:GPSAltitudeRef",
                              "-XMP-exif:GPSLatitude",
                              "-XMP-exif:GPSLongitude",
                              "-XMP-exif:GPSAltitude",
                              "-XMP-exif:GPSAltitudeRef",
                              "-XMP-exif:DateTimeOriginal",
                              "-XMP-photoshop:DateCreated",
                              "-XMP-dc:Title",
                              "-ExifIFD:DateTimeOriginal",
                              "-ExifTool:Error"};

// Stored in the data rows as an int column. writeTarget branches on it to pick the file to check
// and what else that file must hold.
enum Target {
    InPhoto,          // written into the photo itself
    ExistingSidecar,  // into the sidecar that was there
    SeededSidecar,    // into a new sidecar holding the photo's metadata as XMP
    PlainSidecar,     // into a new sidecar made without copying tags
};

// Set on every photo in writeTarget, so that the later permission check shows the write kept the
// photo's mode.
const QFile::Permissions PhotoPermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;  // 0640
// Masking to owner, group and other bits drops the extra user bits that QFile::Permissions also
// carries, so that only the classic mode is compared.
const QFile::Permissions ModeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// One ExifTool kept open for the test's own reads and writes: each process of its own would
// cost a Perl start.
class ExifToolSession {
public:
    // "-stay_open true" with "-@ -" makes ExifTool read argument lines from standard input until
    // it is told to stop.
    bool start()
    {
        m_process.start(findExifTool(), {"-stay_open", "true", "-@", "-"});
        return m_process.waitForStarted(10000);
    }

    // Sends the stop lines and closes standard input, then waits up to 10 s for ExifTool to leave
    // before killing it.
    ~ExifToolSession()
    {
        m_process.write("-stay_open\nfalse\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // Standard output of one command; one argument per line, so none may hold a line break.
    QString run(const QStringList &arguments)
    {
        QByteArray command;
        for (const QString &argument : arguments)
            command += argument.toUtf8() + '\n';
        // "-execute" ends the command. ExifTool then prints "{ready}" after the command's output,
        // which the loop below waits for.
        m_process.write(command + "-execute\n");
        QByteArray out;
        // Collects output until it ends with the ready line, or until 30 s pass with nothing new.
        while (!out.endsWith("{ready}\n") && m_process.waitForReadyRead(30000))
            out += m_process.readAllStandardOutput();
        // Standard error is read and dropped, so that it neither piles up in the pipe nor mixes
        // into the result.
        m_process.readAllStandardError();
        // Removes the ready line: sizeof counts the terminating NUL, so 9 - 1 = 8 characters go.
        out.chop(qsizetype(sizeof("{ready}\n")) - 1);
        return QString::fromUtf8(out);
    }

private:
    QProcess m_process;
};

// Set in initTestCase and cleared in cleanupTestCase. It is how the namespace helpers reach the
// test's single ExifTool session.
ExifToolSession *Session = nullptr;

QString runExifTool(const QStringList &arguments)
{
    return Session->run(arguments);
}

// "group:name" → value of each tag ExifTool prints for the file; the first of repeated names.
TagMap readBack(const QString &path)
{
    TagMap tags;
    // "-n" prints numbers unconverted, "-a" allows duplicate tags, "-e" leaves out composite tags,
    // "-G1" puts each tag's family-1 group in brackets, and "-s" uses short tag names.
    const QString out =
        runExifTool(QStringList {"-n", "-a", "-e", "-G1", "-s"} + TagsRead + QStringList {path});
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // [XMP-exif]      GPSLatitude                     : 47.5
        const qsizetype close = line.indexOf(u']');
        const qsizetype colon = line.indexOf(QStringLiteral(" : "));
        // A line counts only if it opens with "[" and its " : " comes after the closing bracket.
        // Anything else ExifTool prints, such as a warning, is skipped.
        if (!line.startsWith(u'[') || close < 0 || colon < close)
            continue;
        // The example above gives the key "XMP-exif:GPSLatitude", with the padding around the tag
        // name trimmed away, and the value "47.5".
        const QString name =
            line.mid(1, close - 1) + u':' + line.mid(close + 1, colon - close - 1).trimmed();
        // With "-a" a tag can appear more than once. The first value printed is the one kept.
        if (!tags.contains(name))
            tags.insert(name, line.mid(colon + 3).trimmed());
    }
    return tags;
}

// Empty when the file's tags are as expected; otherwise every difference.
QString tagDifferences(const QString &path, const Expected &expected)
{
    const TagMap tags = readBack(path);
    QStringList differences;
    for (const auto &[name, value] : expected) {
        // A tag the file lacks reads as "-", so an expected "-" passes exactly when the tag is
        // missing.
        const QString actual = tags.value(name, QStringLiteral("-"));
        bool numeric = false;
        const double number = value.toDouble(&numeric);
        // Numbers other than reference tags may differ by less than 1e-6: "512.3" matches
        // "512.300000001". A missing tag never passes that test, and references such as "0" or "N"
        // are compared as text.
        const bool same = numeric && !name.endsWith(QLatin1String("Ref"))
                              ? qAbs(actual.toDouble() - number) < 1e-6 && actual != u"-"
                              : actual == value;
        if (!same)
            differences << QStringLiteral("%1 is %2, expected %3").arg(name, actual, value);
    }
    // Yields text such as "photo.xmp: XMP-exif:GPSLatitude is -, expected 47.5", listing every
    // difference, or an empty string when all match.
    return differences.isEmpty()
               ? QString()
               : QFileInfo(path).fileName() + QStringLiteral(": ") + differences.join(u"; ");
}

// The SHA-256 of the file's bytes, compared before and after a write to show that a photo was left
// untouched. An unreadable file gives an empty array.
QByteArray checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opens for writing, which truncates it, and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small JPEG under any name. ExifTool tags it while it still has a JPEG name: it will not
// write a JPEG named like a RAW file, though it reads one.
bool makePhoto(const QString &path, const QStringList &assignments)
{
    // The seed lives in the target's folder, so the closing rename never leaves that folder.
    const QString seed = QFileInfo(path).absolutePath() + QStringLiteral("/in-making.jpg");
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    image.setPixel(3, 5, qRgb(255, 0, 0));
    if (!image.save(seed, "JPEG"))
        return false;
    // Tagging is skipped when there is nothing to assign. Otherwise success is recognised by
    // ExifTool's "1 image files updated" line.
    if (!assignments.isEmpty() &&
        !runExifTool(QStringList {"-overwrite_original"} + assignments + QStringList {seed})
             .contains(QLatin1String("1 image files updated")))
        return false;
    // QFile::rename fails when the target name already exists, so each test uses a fresh folder or
    // a new name.
    return QFile::rename(seed, path);
}

// A sidecar ExifTool makes from nothing: writing to a missing .xmp creates it.
bool makeSidecar(const QString &path, const QStringList &assignments)
{
    // ExifTool reports "1 image files created" when it makes the sidecar from nothing.
    return runExifTool(assignments + QStringList {path})
        .contains(QLatin1String("1 image files created"));
}

// What the run does for a photo with a track position.
WriteResult writePosition(MetadataEngine &meta, const QString &path, const Position &position = {},
                          bool forceSidecar = false)
{
    // The six assignments are keyed by the engine's key lists. Several tests ignore the returned
    // WriteResult and check the files on disk instead.
    return meta.write(path,
                      {{QString::fromLatin1(LatitudeKeys), position.latitude},
                       {QString::fromLatin1(LatitudeRefKeys), position.latitudeRef},
                       {QString::fromLatin1(LongitudeKeys), position.longitude},
                       {QString::fromLatin1(LongitudeRefKeys), position.longitudeRef},
                       {QString::fromLatin1(AltitudeKeys), position.altitude},
                       {QString::fromLatin1(AltitudeRefKeys), position.altitudeRef}},
                      forceSidecar);
}

QStringList filesIn(const QString &folder, const QStringList &filter = {})
{
    // Hidden and system files are included, so that a leftover copy or backup shows up in the
    // comparison.
    return QDir(folder).entryList(filter, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Sorts the expected names so they can be compared with filesIn's name-ordered list.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

SerialDate dateOf(const QString &exifDate)
{
    // Parses an ExifTool date such as "2021:03:04 05:06:07". If either encoding step fails the
    // result is 0, which positionFromSidecar rules out before comparing.
    const QDateTime parsed = QDateTime::fromString(exifDate, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    SerialDate date = 0, time = 0;
    if (!tryEncodeDate(parsed.date().year(), parsed.date().month(), parsed.date().day(), date) ||
        !tryEncodeTime(parsed.time().hour(), parsed.time().minute(), parsed.time().second(), time))
        return 0;
    return date + time;
}

}  // namespace

// initTestCase starts the session before the shared engine, and cleanupTestCase ends them in
// reverse order: engine first, then the session pointer, then the session.
class TestSidecarExifTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        m_session = std::make_unique<ExifToolSession>();
        // The session must be running before any makePhoto, readBack or makeSidecar call, all of
        // which go through Session.
        QVERIFY(m_session->start());
        Session = m_session.get();
        m_meta = std::make_unique<MetadataEngine>();
        // The shared engine uses the locale's pipe encoding. Rows that name a code page build an
        // engine of their own.
        QVERIFY(!m_meta->version().isEmpty());
    }

    void cleanupTestCase()
    {
        // The engine goes first and the session last, the reverse of the order they were set up.
        m_meta.reset();
        Session = nullptr;
        m_session.reset();
    }

    void writeTarget_data()
    {
        QTest::addColumn<QString>("photoName");
        // An unreadable photo is plain text under a photo's name, so ExifTool cannot seed a
        // sidecar from it.
        QTest::addColumn<bool>("readable");  // false: bytes no program reads
        QTest::addColumn<bool>("hasSidecar");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QByteArray>("codePage");  // empty: the locale's
        QTest::addColumn<QString>("sidecarName");
        QTest::addColumn<int>("target");

        const QByteArray utf8;
        const QByteArray cp1252 = "windows-1252";
        // A lambda's deduced return type cannot be a reference, so it hands back a pointer to the
        // new row, which each row line dereferences before streaming into it.
        auto row = [](const char *name) { return &QTest::newRow(name); };
        *row("jpeg") << "photo.jpg" << true << false << false << utf8 << "photo.xmp"
                     << int(InPhoto);
        *row("jpeg, ForceSidecar")
            << "photo.jpg" << true << false << true << utf8 << "photo.xmp" << int(InPhoto);
        *row("jpeg with sidecar") << "photo.jpg" << true << true << false << utf8 << "photo.xmp"
                                  << int(ExistingSidecar);
        *row("upper-case JPG with sidecar")
            << "PHOTO.JPG" << true << true << false << utf8 << "PHOTO.xmp" << int(ExistingSidecar);
        *row("jpeg with upper-case sidecar")
            << "photo.jpg" << true << true << false << utf8 << "photo.XMP" << int(ExistingSidecar);
        *row("cr2 with mixed-case sidecar, ForceSidecar")
            << "photo.cr2" << true << true << true << utf8 << "photo.xMp" << int(ExistingSidecar);
        *row("dng with sidecar") << "photo.dng" << true << true << false << utf8 << "photo.xmp"
                                 << int(ExistingSidecar);
        *row("dcr") << "photo.dcr" << true << false << false << utf8 << "photo.xmp"
                    << int(SeededSidecar);
        *row("upper-case DCR") << "PHOTO.DCR" << true << false << false << utf8 << "PHOTO.xmp"
                               << int(SeededSidecar);
        *row("no extension") << "photo" << true << false << false << utf8 << "photo.xmp"
                             << int(SeededSidecar);
        *row("dcr with sidecar") << "photo.dcr" << true << true << false << utf8 << "photo.xmp"
                                 << int(ExistingSidecar);
        *row("dng, ForceSidecar") << "photo.dng" << true << false << true << utf8 << "photo.xmp"
                                  << int(SeededSidecar);
        *row("upper-case NEF, ForceSidecar")
            << "PHOTO.NEF" << true << false << true << utf8 << "PHOTO.xmp" << int(SeededSidecar);
        *row("heic, ForceSidecar")
            << "photo.heic" << true << false << true << utf8 << "photo.xmp" << int(SeededSidecar);
        *row("x3f") << "photo.x3f" << true << false << false << utf8 << "photo.xmp"
                    << int(PlainSidecar);
        // ExifTool makes no sidecar from bytes it cannot read; the write then makes a bare one.
        *row("x3f ExifTool cannot read")
            << "photo.x3f" << false << false << false << utf8 << "photo.xmp" << int(PlainSidecar);
        *row("x3f with sidecar") << "photo.x3f" << true << true << false << utf8 << "photo.xmp"
                                 << int(ExistingSidecar);
        // Names the 8-bit encoding cannot hold reach ExifTool through copies under plain names.
        // A new sidecar is seeded from the photo under its own name, which such a system without
        // short names cannot hand over: the sidecar gets the GPS tags alone, like a plain one.
        *row("cp1252, jpeg in place")
            << "Ωmega.jpg" << true << false << false << cp1252 << "Ωmega.xmp" << int(InPhoto);
        *row("cp1252, jpeg with sidecar") << "Ωmega.jpg" << true << true << false << cp1252
                                          << "Ωmega.xmp" << int(ExistingSidecar);
        *row("cp1252, x3f") << "Ωmega.x3f" << true << false << false << cp1252 << "Ωmega.xmp"
                            << int(PlainSidecar);
        *row("cp1252, dcr") << "Ωmega.dcr" << true << false << false << cp1252 << "Ωmega.xmp"
                            << int(PlainSidecar);
        *row("cp1252, dng, ForceSidecar")
            << "Ωmega.dng" << true << false << true << cp1252 << "Ωmega.xmp" << int(PlainSidecar);
    }

    void writeTarget()
    {
        QFETCH(QString, photoName);
        QFETCH(bool, readable);
        QFETCH(bool, hasSidecar);
        QFETCH(bool, force);
        QFETCH(QByteArray, codePage);
        QFETCH(QString, sidecarName);
        QFETCH(int, target);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photo = dir.filePath(photoName);
        const QString sidecar = dir.filePath(sidecarName);
        // Only a readable photo gets a DateTimeOriginal, and with it a date a seeded sidecar could
        // copy.
        if (readable)
            QVERIFY(makePhoto(photo, {"-DateTimeOriginal=" + QString::fromLatin1(PhotoDate)}));
        else
            QVERIFY(writeFile(photo, "no image in here\n"));
        QVERIFY(QFile::setPermissions(photo, PhotoPermissions));
        // An existing sidecar holds just a title. Its "x" must survive, and no dates may be added
        // to it.
        if (hasSidecar)
            QVERIFY(writeFile(sidecar, TitleOnlyXmp));
        // Taken before the write, so that a write aimed at a sidecar can be shown to leave the
        // photo's bytes as they were.
        const QByteArray before = checksum(photo);

        // A single-byte pipe encoding needs an engine of its own.
        std::unique_ptr<MetadataEngine> ownEngine;
        MetadataEngine *meta = m_meta.get();
        if (!codePage.isEmpty()) {
            const std::optional<PipeEncoding> encoding =
                PipeEncoding::singleByte(codePage.constData());
            QVERIFY(encoding);
            ownEngine = std::make_unique<MetadataEngine>(std::make_unique<ExifToolProcess>(
                ExifToolProcess::DefaultTimeLimit, QString(), *encoding));
            meta = ownEngine.get();
        }
        // The default Position is written, with the row's force flag.
        const WriteResult result = writePosition(*meta, photo, {}, force);
        QVERIFY2(result.written, qPrintable(result.problem));
        QCOMPARE(result.target, target == InPhoto ? photo : sidecar);
        QVERIFY(!result.unanswered);

        // The photo and its sidecar, under their own names, and no copy left anywhere.
        QStringList expectedFiles {photoName};
        if (target != InPhoto)
            expectedFiles << sidecarName;
        // The folder may hold only the photo and, unless the write went into the photo, its
        // sidecar, each under its own name. No plain-named copy or backup may remain.
        QCOMPARE(filesIn(dir.path()), sorted(expectedFiles));
        // Copies the engine makes for names the encoding cannot hold are named "edit~*" in its
        // temp folder, and every one must be gone.
        QCOMPARE(filesIn(meta->tempFolder(), {"edit~*"}), QStringList());
        // The photo's mode must still be 0640 after the write, even when a copy or a sidecar was
        // involved.
        QCOMPARE(QFile::permissions(photo) & ModeBits, PhotoPermissions);

        if (target == InPhoto) {
            const QString differences = tagDifferences(photo, PositionInPhoto);
            QVERIFY2(differences.isEmpty(), qPrintable(differences));
            return;
        }
        // Any write to a sidecar leaves the photo itself byte for byte as it was.
        QCOMPARE(checksum(photo), before);
        QString differences = tagDifferences(sidecar, PositionInSidecar);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // What else the sidecar holds shows how it came about.
        const QString date = QString::fromLatin1(PhotoDate);
        // The extra tags tell the kinds apart. An existing sidecar keeps its title and gains no
        // date. A seeded one holds the photo's date twice. A plain one lacks the DateCreated that
        // only seeding adds.
        switch (target) {
        case ExistingSidecar:
            differences = tagDifferences(sidecar, {{"XMP-dc:Title", "x"},
                                                   {"XMP-photoshop:DateCreated", "-"},
                                                   {"XMP-exif:DateTimeOriginal", "-"}});
            break;
        case SeededSidecar:
            differences = tagDifferences(sidecar, {{"XMP-photoshop:DateCreated", date},
                                                   {"XMP-exif:DateTimeOriginal", date}});
            break;
        case PlainSidecar:
            // Only the seeding lines copy the date to photoshop:DateCreated.
            differences = tagDifferences(sidecar, {{"XMP-photoshop:DateCreated", "-"}});
            break;
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // A new sidecar takes the photo's EXIF and IPTC texts as they are, beyond ASCII too.
    void seededSidecarKeepsText()
    {
        const QString description = QStringLiteral("café naïve ü€ Ωmega 日本");
        const QString city = QStringLiteral("Zürich €");
        QTemporaryDir dir;
        // A DCR name with no sidecar makes the write seed a new sidecar from the photo.
        const QString photo = dir.filePath(QStringLiteral("photo.dcr"));
        const QString sidecar = dir.filePath(QStringLiteral("photo.xmp"));
        QVERIFY(makePhoto(photo, {"-DateTimeOriginal=" + QString::fromLatin1(PhotoDate),
                                  "-EXIF:ImageDescription=" + description, "-IPTC:City=" + city}));
        // Before the write, this confirms that the photo holds the description, which was given
        // under the EXIF group and read back from IFD0.
        QCOMPARE(runExifTool({"-b", "-IFD0:ImageDescription", photo}), description);

        writePosition(*m_meta, photo);

        const QString differences = tagDifferences(sidecar, PositionInSidecar);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // Seeding moves the EXIF description into XMP-dc:Description and the IPTC city into
        // XMP-photoshop:City, each with its non-ASCII characters intact.
        QCOMPARE(runExifTool({"-b", "-XMP-dc:Description", sidecar}), description);
        QCOMPARE(runExifTool({"-b", "-XMP-photoshop:City", sidecar}), city);
    }

    // XMP has no sign for the altitude; only its reference tag tells below from above sea level.
    void sidecarAltitudeBelowSeaLevel_data()
    {
        QTest::addColumn<QString>("photoName");
        QTest::addColumn<QStringList>("sidecarTags");  // empty: no sidecar beforehand
        QTest::addColumn<QString>("target");
        // Written in place, so the GPS group is read back.
        QTest::newRow("jpeg in place") << "photo.jpg" << QStringList() << "photo.jpg";
        // This sidecar already says "above sea level" (reference 0), so the write must replace the
        // reference and not only the altitude.
        QTest::newRow("sidecar holding an altitude reference")
            << "photo.jpg"
            << QStringList {"-XMP-exif:GPSAltitude#=10", "-XMP-exif:GPSAltitudeRef#=0"}
            << "photo.xmp";
        // A sidecar with no altitude reference must gain one from the write.
        QTest::newRow("sidecar without altitude reference")
            << "photo.jpg" << QStringList {"-XMP-dc:Title=x"} << "photo.xmp";
        QTest::newRow("new sidecar") << "photo.dcr" << QStringList() << "photo.xmp";
    }

    void sidecarAltitudeBelowSeaLevel()
    {
        QFETCH(QString, photoName);
        QFETCH(QStringList, sidecarTags);
        QFETCH(QString, target);

        QTemporaryDir dir;
        const QString photo = dir.filePath(photoName);
        QVERIFY(makePhoto(photo, {"-DateTimeOriginal=" + QString::fromLatin1(PhotoDate)}));
        if (!sidecarTags.isEmpty())
            QVERIFY(makeSidecar(dir.filePath(QStringLiteral("photo.xmp")), sidecarTags));
        Position position;
        // A position 3.2 m below sea level. Its reference "1" marks below sea level.
        position.altitude = QStringLiteral("-3.2");
        position.altitudeRef = QStringLiteral("1");
        writePosition(*m_meta, photo, position);

        const TagMap tags = readBack(dir.filePath(target));
        const QString group = target.endsWith(QLatin1String(".xmp")) ? QStringLiteral("XMP-exif:")
                                                                     : QStringLiteral("GPS:");
        const double altitude = tags.value(group + QStringLiteral("GPSAltitude")).toDouble();
        const QString reference = tags.value(group + QStringLiteral("GPSAltitudeRef"));
        // Applies the reference to the stored number. A stored 3.2 with reference "1" gives -3.2
        // and passes. A stored -3.2 with reference "1" gives 3.2 and fails.
        const double signedAltitude = reference == u"1" ? -altitude : altitude;
        QVERIFY2(qAbs(signedAltitude + 3.2) < 1e-6,
                 qPrintable(
                     QStringLiteral("altitude %1, reference \"%2\"").arg(altitude).arg(reference)));
    }

    void writeProtectedSidecar_data()
    {
        QTest::addColumn<QString>("photoName");
        QTest::newRow("jpeg") << "photo.jpg";
        QTest::newRow("dcr") << "photo.dcr";
    }

    void writeProtectedSidecar()
    {
        QFETCH(QString, photoName);
        QTemporaryDir dir;
        const QString photo = dir.filePath(photoName);
        const QString sidecar = dir.filePath(QStringLiteral("photo.xmp"));
        QVERIFY(makePhoto(photo, {"-DateTimeOriginal=" + QString::fromLatin1(PhotoDate)}));
        QVERIFY(writeFile(sidecar, TitleOnlyXmp));
        QVERIFY(
            QFile::setPermissions(sidecar, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(readWriteProtection(sidecar), WriteProtection::Protected);
        const QByteArray before = checksum(photo);

        // Both photo types write to the existing sidecar: the JPEG because one exists, the DCR
        // because a sidecar is its only target.
        writePosition(*m_meta, photo);

        const QString differences = tagDifferences(sidecar, PositionInSidecar);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // The photo stays unchanged, even though its sidecar had to be unprotected first.
        QCOMPARE(checksum(photo), before);
        // Cleared for good: only the owner's write permission was added.
        QCOMPARE(QFile::permissions(sidecar) & ModeBits,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    void positionFromSidecar_data()
    {
        QTest::addColumn<QStringList>("photoTags");
        QTest::addColumn<QStringList>("sidecarTags");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("date");

        const QString photoDate = "-DateTimeOriginal=" + QString::fromLatin1(PhotoDate);
        // A northern and eastern position in the photo, for the rows where the sidecar's position
        // must win over it.
        const QStringList photoPosition = {"-GPSLatitude=10", "-GPSLatitudeRef=N",
                                           "-GPSLongitude=20", "-GPSLongitudeRef=E"};
        // The "#" suffix assigns the number as given, so the sign carries the hemisphere.
        QTest::newRow("position only in the sidecar")
            << QStringList {photoDate}
            << QStringList {"-XMP-exif:GPSLatitude#=47.5", "-XMP-exif:GPSLongitude#=-122.25"}
            << 47.5 << -122.25 << QString::fromLatin1(PhotoDate);
        QTest::newRow("sidecar's position replaces the photo's")
            << QStringList {photoDate} + photoPosition
            << QStringList {"-XMP-exif:GPSLatitude#=-33.85", "-XMP-exif:GPSLongitude#=151.2"}
            << -33.85 << 151.2 << QString::fromLatin1(PhotoDate);
        QTest::newRow("south and west replace north and east")
            << QStringList {photoDate} + photoPosition
            << QStringList {"-XMP-exif:GPSLatitude#=-0.5", "-XMP-exif:GPSLongitude#=-70.125"}
            << -0.5 << -70.125 << QString::fromLatin1(PhotoDate);
        // The photo has no date, so the date taken must come from the sidecar's
        // exif:DateTimeOriginal.
        QTest::newRow("date only in the sidecar, exif:DateTimeOriginal")
            << QStringList {"-Make=Test"}
            << QStringList {"-XMP-exif:DateTimeOriginal=2021:03:04 05:06:07",
                            "-XMP-exif:GPSLatitude#=47.5", "-XMP-exif:GPSLongitude#=-122.25"}
            << 47.5 << -122.25 << "2021:03:04 05:06:07";
        // The +02:00 zone is not applied: the expected date is 05:06:07 as written, without the
        // offset.
        QTest::newRow("date only in the sidecar, photoshop:DateCreated with zone")
            << QStringList {"-Make=Test"}
            << QStringList {"-XMP-photoshop:DateCreated=2021:03:04 05:06:07+02:00",
                            "-XMP-exif:GPSLatitude#=47.5", "-XMP-exif:GPSLongitude#=-122.25"}
            << 47.5 << -122.25 << "2021:03:04 05:06:07";
    }

    void positionFromSidecar()
    {
        QFETCH(QStringList, photoTags);
        QFETCH(QStringList, sidecarTags);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, date);

        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(makePhoto(photo, photoTags));
        QVERIFY(makeSidecar(dir.filePath(QStringLiteral("photo.xmp")), sidecarTags));

        ReadKeys keys;
        for (const char *photoKeys : PhotoReadKeys)
            keys.keys.append(QString::fromLatin1(photoKeys));
        const PhotoReading reading = m_meta->read(photo, keys);
        QVERIFY(!reading.tags.isEmpty());
        // The source is Sidecar, and the sidecar's path is reported, even when the photo has a
        // position of its own.
        QCOMPARE(reading.source, MetadataSource::Sidecar);
        QCOMPARE(reading.sidecar, dir.filePath(QStringLiteral("photo.xmp")));
        // The expected texts are built with latToDMS and lngToDMS from the same numbers the
        // sidecar holds.
        QCOMPARE(gpsLatitudeText(reading.tags), latToDMS(latitude));
        QCOMPARE(gpsLongitudeText(reading.tags), lngToDMS(longitude));
        QVERIFY(hasGpsTags(reading.tags));
        // Keeps the comparison below from passing on two zero dates.
        QVERIFY(dateOf(date) != 0);
        QCOMPARE(dateTimeToMilliseconds(dateTaken(reading.tags)),
                 dateTimeToMilliseconds(dateOf(date)));
    }

    // Real RAW files: written in place unless ForceSidecar keeps their GPS data in a sidecar.
    void corpusRaw_data()
    {
        QTest::addColumn<QString>("photoName");
        QTest::addColumn<bool>("force");
        QTest::newRow("DNG in place") << "DNG.dng" << false;
        QTest::newRow("CR2 in place") << "CanonRaw.cr2" << false;
        QTest::newRow("DNG, ForceSidecar") << "DNG.dng" << true;
        QTest::newRow("CR2, ForceSidecar") << "CanonRaw.cr2" << true;
    }

    void corpusRaw()
    {
        QFETCH(QString, photoName);
        QFETCH(bool, force);
        // The corpus folder comes from the WAYFIX_CORPUS compile definition. Without the file on
        // disk, the row is skipped rather than failed.
        const QString original = QStringLiteral(WAYFIX_CORPUS "/images/") + photoName;
        if (!QFileInfo::exists(original))
            QSKIP("the image corpus is not there");

        QTemporaryDir dir;
        const QString photo = dir.filePath(photoName);
        // The sidecar name drops the photo's extension: "DNG.dng" gives "DNG.xmp".
        const QString sidecar = dir.filePath(QFileInfo(photoName).completeBaseName() + ".xmp");
        QVERIFY(QFile::copy(original, photo));
        // Clears any write protection the copy took over from the corpus file, so that an in-place
        // write is possible.
        QVERIFY(setWriteProtected(photo, false));
        // The RAW file's own date, read before the write. A forced sidecar must begin its
        // DateCreated with these 19 characters.
        const QString date = readBack(photo).value(QStringLiteral("ExifIFD:DateTimeOriginal"));
        QVERIFY(!date.isEmpty());
        const QByteArray before = checksum(photo);

        writePosition(*m_meta, photo, {}, force);

        // ExifTool finds no error in the RAW file after the write, whichever file the write went
        // to.
        QVERIFY(readBack(photo).value(QStringLiteral("ExifTool:Error")).isEmpty());
        if (!force) {
            // An in-place write makes no sidecar.
            QVERIFY(!QFileInfo::exists(sidecar));
            const QString differences = tagDifferences(photo, PositionInPhoto);
            QVERIFY2(differences.isEmpty(), qPrintable(differences));
            return;
        }
        QCOMPARE(checksum(photo), before);
        const QString differences = tagDifferences(sidecar, PositionInSidecar);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        // Seeded from the RAW file's own EXIF.
        QCOMPARE(readBack(sidecar).value(QStringLiteral("XMP-photoshop:DateCreated")).left(19),
                 date);
    }

    // A run over a folder: sidecars receive the position wherever they exist, and a write-protected
    // photo whose write goes to its sidecar is neither asked about nor changed.
    void wholeRun()
    {
        QTemporaryDir dir;
        struct File {
            QString name;
            const char *date;
            bool sidecar;
            bool readOnly;
            // For e.jpg the target is empty: the position goes nowhere, and the photo itself is
            // checked for NoPosition.
            QString target;  // where the position goes; empty: nowhere
            Expected position;
        };
        const Expected pointB = {{"GPS:GPSLatitude", "33.85"},  {"GPS:GPSLatitudeRef", "S"},
                                 {"GPS:GPSLongitude", "151.2"}, {"GPS:GPSLongitudeRef", "E"},
                                 {"GPS:GPSAltitude", "20"},     {"GPS:GPSAltitudeRef", "0"}};
        // Each photo is taken 30 s after the track point whose position it expects. c.jpg and
        // d.dcr are write-protected but send their write to a sidecar. e.jpg is protected and has
        // nothing but itself to write to.
        const QList<File> files = {
            {"a.jpg", "2024:06:01 10:00:30", true, false, "a.xmp", PositionInSidecar},
            {"b.jpg", "2024:06:01 10:01:30", false, false, "b.jpg", pointB},
            {"c.jpg",
             "2024:06:01 10:02:30",
             true,
             true,
             "c.xmp",
             {{"XMP-exif:GPSLatitude", "10.5"}, {"XMP-exif:GPSLongitude", "20.25"}}},
            {"d.dcr",
             "2024:06:01 10:03:30",
             false,
             true,
             "d.xmp",
             {{"XMP-exif:GPSLatitude", "60.125"},
              {"XMP-exif:GPSLongitude", "-5.5"},
              {"XMP-photoshop:DateCreated", "2024:06:01 10:03:30"}}},
            // Its own write protection counts: asked, and the closed box holds it back.
            {"e.jpg", "2024:06:01 10:04:30", false, true, QString(), NoPosition},
        };
        QStringList paths;
        QMap<QString, QByteArray> checksums;
        for (const File &file : files) {
            const QString path = dir.filePath(file.name);
            QVERIFY(makePhoto(path, {"-DateTimeOriginal=" + QString::fromLatin1(file.date)}));
            // The sidecar takes the photo's name without its extension, such as "a.xmp", and holds
            // only a title.
            if (file.sidecar)
                QVERIFY(writeFile(dir.filePath(QFileInfo(path).completeBaseName() + ".xmp"),
                                  TitleOnlyXmp));
            // Protection is set after makePhoto, whose tagging needs to write the file.
            if (file.readOnly)
                QVERIFY(setWriteProtected(path, true));
            // Checksums are taken after setup, so that the run's effect alone is compared.
            checksums.insert(path, checksum(path));
            paths << path;
        }

        const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
        QVERIFY(writeFile(gpx, R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.5" lon="-122.25"><ele>512.3</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="-33.85" lon="151.2"><ele>20</ele><time>2024-06-01T10:01:00Z</time></trkpt>
<trkpt lat="10.5" lon="20.25"><ele>100</ele><time>2024-06-01T10:02:00Z</time></trkpt>
<trkpt lat="60.125" lon="-5.5"><ele>7</ele><time>2024-06-01T10:03:00Z</time></trkpt>
<trkpt lat="1.5" lon="2.5"><ele>3</ele><time>2024-06-01T10:04:00Z</time></trkpt>
<trkpt lat="1.75" lon="2.75"><ele>3</ele><time>2024-06-01T10:05:00Z</time></trkpt>
</trkseg></trk></gpx>
)"));
        // UTC with track time equal to camera time, so the photos' dates are read on the same
        // clock as the track's Z times.
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+00:00) Track time is camera time");
        GpxReader loader(settings, QTimeZone::utc());
        QVERIFY(loader.openFile(gpx));
        Track track;
        loader.loadTrack(track);
        // All six points load, the last one coming after every photo.
        QCOMPARE(track.size(), size_t(6));

        ScriptedFeedback view;
        EnginePool pool;
        QCOMPARE(Geotagger(pool, view).run(paths, track), 0);
        // Exactly one question is asked, and only about e.jpg, whose write would change the
        // protected photo itself. The writes for c.jpg and d.dcr go to sidecars without asking.
        QCOMPARE(view.asked, QStringList {"The file \"e.jpg\" is write protected. Are you sure "
                                          "you want to save the changes?"});

        for (int i = 0; i < files.size(); ++i) {
            const File &file = files.at(i);
            const QString &path = paths.at(i);
            // The run neither removes nor adds write protection on any photo.
            QCOMPARE(readWriteProtection(path) == WriteProtection::Protected, file.readOnly);
            // Every photo whose position belongs elsewhere, including e.jpg with its empty target,
            // must keep its bytes.
            if (file.target != file.name)
                QCOMPARE(checksum(path), checksums.value(path));
            const QString differences = tagDifferences(
                file.target.isEmpty() ? path : dir.filePath(file.target), file.position);
            QVERIFY2(differences.isEmpty(), qPrintable(differences));
        }
        // Only the two sidecars made in setup and the new one for d.dcr exist. b.jpg was written
        // in place, and e.jpg got nothing.
        QCOMPARE(filesIn(dir.path(), {"*.xmp"}), (QStringList {"a.xmp", "c.xmp", "d.xmp"}));
    }

private:
    // Members are destroyed in reverse order, engine before session, matching cleanupTestCase.
    std::unique_ptr<ExifToolSession> m_session;
    std::unique_ptr<MetadataEngine> m_meta;
};

// Runs the tests with a core application only.
QTEST_GUILESS_MAIN(TestSidecarExifTool)
#include "tst_sidecarexiftool.moc"
