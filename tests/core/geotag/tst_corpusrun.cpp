// The whole run over the image corpus, real files of every kind the program lists: once with the
// GPS data of RAW files in the files themselves, once on fresh copies with RAW sidecars forced.
// Each position must land where the file's kind puts it, and no picture, embedded preview or
// strip of image data may change. Skipped when the corpus is not there.

#include "exiftool/exiftoolprocess.h"
#include "geotag/enginepool.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "metadata/metadataengine.h"
#include "platform/writeprotection.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"
#include "scriptedfeedback.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString CorpusImages = QStringLiteral(WAYFIX_CORPUS "/images");

enum Outcome {
    InFile,     // GPS tags in the file itself
    InSidecar,  // XMP tags in the sidecar beside it
    Untouched,  // not changed at all, no sidecar made for it
};

struct Expectation {
    Outcome withoutForce;
    Outcome withForce;
};

// What the corpus's files come to, by their kind and what ExifTool can do with them.
const QMap<QString, Expectation> Expectations = {
    {"Canon.jpg", {InFile, InFile}},
    // Already has GPS data: overwritten after the question.
    {"Google.jpg", {InFile, InFile}},
    // No DateTimeOriginal; the run takes IFD0 ModifyDate.
    {"ExifTool.tif", {InFile, InFile}},
    {"Photoshop.psd", {InFile, InFile}},
    // No date the run reads: skipped.
    {"Jpeg2000.jp2", {Untouched, Untouched}},
    {"QuickTime.heic", {Untouched, Untouched}},
    {"DNG.dng", {InFile, InSidecar}},
    // Its trimmed strips make ExifTool refuse the write unless minor errors are ignored.
    {"Nikon.nef", {InFile, InSidecar}},
    {"CanonRaw.cr2", {InFile, InSidecar}},
    {"CanonRaw.cr3", {InFile, InSidecar}},
    {"FujiFilm.raf", {InFile, InSidecar}},
    {"Minolta.mrw", {InFile, InSidecar}},
    {"Panasonic.rw2", {InFile, InSidecar}},
    // ExifTool writes no GPS group into CRW nor anything into Kyocera RAW; they must survive.
    {"CanonRaw.crw", {Untouched, InSidecar}},
    {"KyoceraRaw.raw", {Untouched, InSidecar}},
    {"SigmaDP2.x3f", {InSidecar, InSidecar}},
    // Sidecars of photos that are not there: not listed by the scan, left alone.
    {"XMP.xmp", {Untouched, Untouched}},
    {"XMP2.xmp", {Untouched, Untouched}},
};

const QStringList SnapshotArguments = {
    "-j", "-n", "-a", "-b", "-G3:1",
    // Dates the run may take, in its order of preference.
    "-DateTimeOriginal", "-DateTimeDigitized", "-CreateDate", "-ModifyDate", "-XMP-tiff:DateTime",
    "-GPS:GPSLatitude", "-GPS:GPSLatitudeRef", "-GPS:GPSLongitude", "-GPS:GPSLongitudeRef",
    "-GPS:GPSAltitude", "-GPS:GPSAltitudeRef", "-XMP-exif:GPSLatitude", "-XMP-exif:GPSLongitude",
    "-XMP-exif:GPSAltitude", "-XMP-photoshop:DateCreated",
    // Image data: embedded pictures, and where the strips and tiles lie.
    "-PreviewImage", "-JpgFromRaw", "-ThumbnailImage", "-OtherImage", "-StripOffsets",
    "-StripByteCounts", "-TileOffsets", "-TileByteCounts", "-ExifTool:Error"};

using Snapshot = QMap<QString, QJsonObject>;  // file name → tags of the main image

// One ExifTool call over the whole folder. Tags of embedded documents (groups "Doc1:" and so on)
// are left out: the checks are about the file's own.
Snapshot takeSnapshot(const QString &folder)
{
    Snapshot snapshot;
    const QJsonArray files =
        QJsonDocument::fromJson(exifToolOutput(SnapshotArguments + QStringList {folder})).array();
    for (const QJsonValue &file : files) {
        QJsonObject tags = file.toObject();
        const QString name =
            QFileInfo(tags.take(QStringLiteral("SourceFile")).toString()).fileName();
        for (const QString &key : tags.keys()) {
            if (key.startsWith(QLatin1String("Doc")))
                tags.remove(key);
        }
        snapshot.insert(name, tags);
    }
    return snapshot;
}

QString text(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 17) : value.toString();
}

// The first 19 characters of the date the run reads: ExifIFD:DateTimeOriginal, else any
// DateTimeOriginal, DateTimeDigitized, CreateDate, ModifyDate, XMP-tiff:DateTime.
QString dateTaken(const QJsonObject &tags)
{
    static const char *const order[] = {"ExifIFD:DateTimeOriginal",
                                        "DateTimeOriginal",
                                        "DateTimeDigitized",
                                        "CreateDate",
                                        "ModifyDate",
                                        "XMP-tiff:DateTime"};
    for (const char *wanted : order) {
        const QString name = QString::fromLatin1(wanted);
        for (auto it = tags.begin(); it != tags.end(); ++it) {
            const bool matches =
                name.contains(u':') ? it.key() == name : it.key().endsWith(u':' + name);
            if (matches)
                return text(it.value()).left(19);
        }
    }
    return {};
}

struct Point {
    double latitude;
    double longitude;
    double altitude;
};

// A position of its own for each date; southern and northern, all western.
Point pointFor(int index)
{
    const double latitude = 10 + 1.25 * index;
    return {index % 2 ? -latitude : latitude, -(20 + 2.5 * index), 100.0 + index};
}

// Two points a minute either side of each date, at the same position.
QByteArray gpxFor(const QStringList &dates)
{
    QByteArray gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gpx version=\"1.1\" creator=\"test\"><trk><trkseg>\n";
    for (int i = 0; i < dates.size(); ++i) {
        const QDateTime taken = QDateTime::fromString(dates.at(i), "yyyy:MM:dd HH:mm:ss");
        const Point point = pointFor(i);
        for (int shift : {-60, 60}) {
            gpx += QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\"><ele>%3</ele><time>%4Z</time>"
                                  "</trkpt>\n")
                       .arg(point.latitude)
                       .arg(point.longitude)
                       .arg(point.altitude)
                       .arg(taken.addSecs(shift).toString("yyyy-MM-ddTHH:mm:ss"))
                       .toUtf8();
        }
    }
    return gpx + "</trkseg></trk></gpx>\n";
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<qint64> numbers(const QJsonValue &value)
{
    QList<qint64> numbers;
    if (value.isDouble()) {
        numbers << qint64(value.toDouble());
        return numbers;
    }
    for (const QString &part : value.toString().split(u' ', Qt::SkipEmptyParts))
        numbers << part.toLongLong();
    return numbers;
}

// The bytes of every strip and tile the file's directories point to.
QByteArray stripData(const QByteArray &file, const QJsonObject &tags)
{
    QByteArray data;
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (!it.key().endsWith(QLatin1String("Offsets")))
            continue;
        QString countsName = it.key();
        countsName.replace(QLatin1String("Offsets"), QLatin1String("ByteCounts"));
        const QList<qint64> offsets = numbers(it.value());
        const QList<qint64> counts = numbers(tags.value(countsName));
        data += it.key().toLatin1();
        for (qsizetype i = 0; i < offsets.size() && i < counts.size(); ++i)
            data += file.mid(offsets.at(i), counts.at(i));
    }
    return data;
}

// Empty when the image data of the file is the same before and after; otherwise what changed.
QString imageDataChanges(const QString &name, const QByteArray &fileBefore,
                         const QJsonObject &before, const QByteArray &fileAfter,
                         const QJsonObject &after)
{
    QStringList changes;
    // The formats whose picture is the file's main image; RAW files hold theirs in strips.
    static const QStringList pictures = {".jpg", ".jpeg", ".tif", ".tiff"};
    const QString extension = u'.' + QFileInfo(name).suffix().toLower();
    const QImage pictureBefore =
        pictures.contains(extension) ? QImage::fromData(fileBefore) : QImage();
    if (!pictureBefore.isNull() && QImage::fromData(fileAfter) != pictureBefore)
        changes << QStringLiteral("picture");
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QString &key = it.key();
        if (!key.endsWith(QLatin1String("Image")) && !key.endsWith(QLatin1String("JpgFromRaw")))
            continue;
        const QString valueBefore = it.value().toString();
        const QString valueAfter = after.value(key).toString();
        if (valueBefore == valueAfter)
            continue;
        // An embedded JPEG may receive the GPS tags too; its pixels must stay.
        const auto bytes = [](const QString &value) {
            return value.startsWith(QLatin1String("base64:"))
                       ? QByteArray::fromBase64(value.mid(7).toLatin1())
                       : value.toUtf8();
        };
        const QImage embedded = QImage::fromData(bytes(valueBefore));
        if (embedded.isNull() || QImage::fromData(bytes(valueAfter)) != embedded)
            changes << key;
    }
    if (stripData(fileBefore, before) != stripData(fileAfter, after))
        changes << QStringLiteral("strips or tiles");
    return changes.isEmpty() ? QString() : name + QStringLiteral(": ") + changes.join(u", ");
}

QString positionDifferences(const QString &name, const QJsonObject &tags, const Point &point,
                            bool inSidecar)
{
    QList<std::pair<QString, QString>> expected;
    if (inSidecar) {
        expected = {{"XMP-exif:GPSLatitude", QString::number(point.latitude)},
                    {"XMP-exif:GPSLongitude", QString::number(point.longitude)},
                    {"XMP-exif:GPSAltitude", QString::number(point.altitude)}};
    } else {
        expected = {{"GPS:GPSLatitude", QString::number(qAbs(point.latitude))},
                    {"GPS:GPSLatitudeRef", point.latitude < 0 ? "S" : "N"},
                    {"GPS:GPSLongitude", QString::number(qAbs(point.longitude))},
                    {"GPS:GPSLongitudeRef", point.longitude < 0 ? "W" : "E"},
                    {"GPS:GPSAltitude", QString::number(point.altitude)},
                    {"GPS:GPSAltitudeRef", "0"}};
    }
    QStringList differences;
    for (const auto &[tag, value] : expected) {
        const QJsonValue actual = tags.value(tag);
        const bool same = actual.isDouble() ? qAbs(actual.toDouble() - value.toDouble()) < 1e-6
                                            : text(actual) == value;
        if (!same)
            differences << QStringLiteral("%1 is %2, expected %3")
                               .arg(tag, actual.isUndefined() ? "missing" : text(actual), value);
    }
    return differences.isEmpty() ? QString()
                                 : name + QStringLiteral(": ") + differences.join(u"; ");
}

QString sidecarName(const QString &photo)
{
    return QFileInfo(photo).completeBaseName() + QStringLiteral(".xmp");
}

}  // namespace

class TestCorpusRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFileInfo(CorpusImages).isDir())
            QSKIP("the image corpus is not there");
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());

        m_original = takeSnapshot(CorpusImages);
        QVERIFY(!m_original.isEmpty());
        for (const QString &name : QDir(CorpusImages).entryList(QDir::Files))
            QVERIFY2(Expectations.contains(name), qPrintable(name + " has no expectation here"));

        // Photos without a date have no track point.
        for (auto it = m_original.begin(); it != m_original.end(); ++it) {
            const QString date = dateTaken(it.value());
            if (!date.isEmpty() && !it.key().endsWith(QLatin1String(".xmp")) &&
                !m_dates.contains(date))
                m_dates << date;
        }
        m_dates.sort();
        const QString gpx = m_dir.filePath(QStringLiteral("track.gpx"));
        QFile file(gpx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gpxFor(m_dates));
        file.close();
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+00:00) Camera clock on UTC");
        GpxReader loader(settings, QTimeZone::utc());
        QVERIFY(loader.openFile(gpx));
        loader.loadTrack(m_track);
        QCOMPARE(m_track.size(), size_t(2 * m_dates.size()));
    }

    void run_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("GPS data in RAW files") << false;
        QTest::newRow("ForceSidecar") << true;
    }

    void run()
    {
        QFETCH(bool, force);
        const QString folder = m_dir.filePath(force ? "sidecars" : "in-place");
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : QDir(CorpusImages).entryList(QDir::Files)) {
            const QString copy = folder + u'/' + name;
            QVERIFY(QFile::copy(CorpusImages + u'/' + name, copy));
            QVERIFY(setWriteProtected(copy, false));
        }
        const QStringList files = scanFolder(folder);
        QVERIFY(!files.isEmpty());

        ScriptedFeedback view;
        view.otherwise = Answer::Yes;
        {
            EnginePool pool;
            Geotagger geotagger(pool, view);
            geotagger.setForceSidecar(force);
            geotagger.run(files, m_track);
        }
        const Snapshot after = takeSnapshot(folder);

        // Only Google.jpg comes with GPS data. With sidecars, photos sharing a base name with one
        // handled before them find that one's position in the shared sidecar.
        const QString google = QStringLiteral("Overwrite existing GPS data in \"Google.jpg\"?");
        QVERIFY(view.asked.contains(google));
        if (!force)
            QCOMPARE(view.asked, QStringList {google});
        for (const QString &question : view.asked)
            QVERIFY2(question.startsWith(QLatin1String("Overwrite existing GPS data")),
                     qPrintable(question));

        QStringList expectedFiles;
        QStringList problems;
        for (auto it = Expectations.begin(); it != Expectations.end(); ++it) {
            const QString &name = it.key();
            const Outcome outcome = force ? it->withForce : it->withoutForce;
            const QString path = folder + u'/' + name;
            const QByteArray original = readAll(CorpusImages + u'/' + name);
            const QByteArray now = readAll(path);
            expectedFiles << name;
            const QJsonObject &tagsBefore = m_original.value(name);
            const QJsonObject tagsAfter = after.value(name);
            if (name.endsWith(QLatin1String(".xmp"))) {
                if (now != original)
                    problems << name + QStringLiteral(": changed");
                continue;
            }
            if (tagsAfter.contains(QStringLiteral("ExifTool:Error")) &&
                !tagsBefore.contains(QStringLiteral("ExifTool:Error")))
                problems << name + QStringLiteral(": ") + text(tagsAfter["ExifTool:Error"]);
            const QString changes = imageDataChanges(name, original, tagsBefore, now, tagsAfter);
            if (!changes.isEmpty())
                problems << changes;

            const QString sidecar = sidecarName(name);
            // Each line says what became of the file, and where it went.
            const auto result =
                std::find_if(view.results.cbegin(), view.results.cend(),
                             [&](const GeotagFileResult &r) { return r.path == path; });
            if (result == view.results.cend()) {
                problems << name + QStringLiteral(": no result");
            } else if (outcome != Untouched) {
                const QString said = QString::fromLatin1(outcomeName(result->outcome)) + u' ' +
                                     QFileInfo(result->target).fileName();
                const QString done =
                    QStringLiteral("written ") + (outcome == InSidecar ? sidecar : QString());
                if (said != done)
                    problems << name + QStringLiteral(": reported \"%1\", expected \"%2\"")
                                           .arg(said, done);
            }
            switch (outcome) {
            case Untouched:
                if (now != original)
                    problems << name + QStringLiteral(": changed");
                if (QFileInfo::exists(folder + u'/' + sidecar))
                    problems << name + QStringLiteral(": a sidecar was made");
                break;
            case InFile: {
                const QString date = dateTaken(tagsBefore);
                const QString differences = positionDifferences(
                    name, tagsAfter, pointFor(int(m_dates.indexOf(date))), false);
                if (!differences.isEmpty())
                    problems << differences;
                break;
            }
            case InSidecar: {
                if (now != original)
                    problems << name + QStringLiteral(": changed");
                if (!expectedFiles.contains(sidecar))
                    expectedFiles << sidecar;
                // Photos of one base name share a sidecar. The first in the run makes it, and
                // its date, read from the sidecar, then stands for the others too.
                QString maker;
                for (const QString &file : files) {
                    if (sidecarName(QFileInfo(file).fileName()) == sidecar) {
                        maker = QFileInfo(file).fileName();
                        break;
                    }
                }
                const QString date = dateTaken(m_original.value(maker));
                const QJsonObject sidecarTags = after.value(sidecar);
                const QString differences = positionDifferences(
                    sidecar, sidecarTags, pointFor(int(m_dates.indexOf(date))), true);
                if (!differences.isEmpty())
                    problems << differences;
                // Seeded with the photo's date, except for the format whose sidecar only
                // receives the tags written.
                const bool plain = name.endsWith(QLatin1String(".x3f"));
                const QString created = text(sidecarTags.value("XMP-photoshop:DateCreated"));
                const bool seededWithExif =
                    tagsBefore.contains(QStringLiteral("ExifIFD:DateTimeOriginal"));
                if (plain && !created.isEmpty())
                    problems << sidecar + QStringLiteral(": seeded although made plain");
                if (!plain && maker == name && seededWithExif && created.left(19) != date)
                    problems << sidecar + QStringLiteral(": DateCreated %1, expected %2")
                                              .arg(created, date);
                break;
            }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        expectedFiles.sort();
        QStringList present = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        present.sort();
        QCOMPARE(present, expectedFiles);
    }

private:
    QTemporaryDir m_dir;
    Snapshot m_original;
    QStringList m_dates;
    Track m_track;
};

QTEST_GUILESS_MAIN(TestCorpusRun)
#include "tst_corpusrun.moc"
