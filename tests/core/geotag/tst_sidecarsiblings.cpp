// Photos of one name with sidecars forced, with the real ExifTool: a RAW file beside the JPEG
// of the same shot. The sidecar the run makes for the RAW is the RAW's: the JPEG is read and
// written in place, and the dry run plans what the run then does, whichever comes first.

#include "geotag/enginepool.h"
#include "geotag/geotagger.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Minutes 0 and 1 of 2024-06-01 12:00, the photos taken between them.
Track twoPointTrack()
{
    Track track;
    SerialDate date = 0, time = 0;
    tryEncodeDate(2024, 6, 1, date);
    tryEncodeTime(12, 0, 0, time);
    track.push_back({"47.1", "11.2", "500", date + time});
    tryEncodeTime(12, 1, 0, time);
    track.push_back({"47.2", "11.3", "510", date + time});
    return track;
}

// An XMP sidecar without GPS data.
constexpr char EmptyXmp[] = R"(<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>
<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>
</rdf:RDF></x:xmpmeta>
<?xpacket end='w'?>
)";

QByteArray checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QString latitudeIn(const QString &path, const char *tag)
{
    return exifToolText({"-n", "-T", QString::fromLatin1(tag), path}).trimmed();
}

}  // namespace

class TestSidecarSiblings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed"); }

    void rawBesideJpeg_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("rawFirst");
        QTest::addColumn<bool>("sidecarBefore");
        // Each file's line of the real run in file order: "name outcome latitude target".
        QTest::addColumn<QStringList>("expected");

        const QString jpeg = QStringLiteral("IMG_1.JPG written 47.1");
        for (const char *raw : {"IMG_1.CR2", "IMG_1.CR3", "IMG_1.CRW"}) {
            const QString rawLine =
                QString::fromLatin1(raw) + QStringLiteral(" written 47.1 IMG_1.xmp");
            QTest::addRow("%s first", raw) << raw << true << false << QStringList {rawLine, jpeg};
        }
        QTest::newRow("IMG_1.CR2 second") << "IMG_1.CR2" << false << false
                                          << QStringList {jpeg, "IMG_1.CR2 written 47.1 IMG_1.xmp"};
        // A sidecar there before the run is the JPEG's too, as it always was.
        QTest::newRow("shared sidecar there before")
            << "IMG_1.CR2" << true << true
            << QStringList {"IMG_1.CR2 written 47.1 IMG_1.xmp", "IMG_1.JPG written 47.1 IMG_1.xmp"};
    }

    void rawBesideJpeg()
    {
        QFETCH(QString, raw);
        QFETCH(bool, rawFirst);
        QFETCH(bool, sidecarBefore);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList date {"-DateTimeOriginal=2024:06:01 12:00:10"};
        const QString rawPath = dir.filePath(raw);
        const QString jpegPath = dir.filePath(QStringLiteral("IMG_1.JPG"));
        const QString xmp = dir.filePath(QStringLiteral("IMG_1.xmp"));
        QVERIFY(makePicture(rawPath, date, 1));
        QVERIFY(makePicture(jpegPath, date, 2));
        if (sidecarBefore) {
            QFile file(xmp);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(EmptyXmp);
        }
        const QStringList files =
            rawFirst ? QStringList {rawPath, jpegPath} : QStringList {jpegPath, rawPath};
        const QByteArray rawBefore = checksum(rawPath);
        const Track track = twoPointTrack();

        const auto runAll = [&](RunMode mode, ScriptedFeedback &feedback) {
            feedback.otherwise = Answer::YesToAll;
            EnginePool pool;
            Geotagger geotagger(pool, feedback);
            geotagger.setForceSidecar(true);
            return geotagger.run(files, track, mode);
        };
        ScriptedFeedback dry;
        QCOMPARE(runAll(RunMode::DryRun, dry), 0);
        QStringList planned = dry.done();
        planned.replaceInStrings(QStringLiteral(" would-write "), QStringLiteral(" written "));
        QCOMPARE(planned, expected);

        ScriptedFeedback real;
        QCOMPARE(runAll(RunMode::Write, real), 0);
        QCOMPARE(real.done(), expected);
        if (!sidecarBefore)
            QCOMPARE(real.asked, QStringList());

        // Every write went where its line says.
        QCOMPARE(checksum(rawPath), rawBefore);
        QCOMPARE(latitudeIn(xmp, "-XMP-exif:GPSLatitude"), QStringLiteral("47.1"));
        QCOMPARE(latitudeIn(jpegPath, "-GPS:GPSLatitude"),
                 sidecarBefore ? QStringLiteral("-") : QStringLiteral("47.1"));
    }
};

QTEST_GUILESS_MAIN(TestSidecarSiblings)
#include "tst_sidecarsiblings.moc"
