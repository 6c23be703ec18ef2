// A whole run with the real ExifTool: photos the test makes and tags, a GPX track it writes,
// scripted answers; afterwards ExifTool reads back exactly the expected GPS tags.

#include "geotag/geotagger.h"
#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"
#include "platform/writeprotection.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Camera time is track time (UTC) plus two hours.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="47.11" lon="11.21"><ele>510</ele><time>2024-06-01T10:01:00Z</time></trkpt>
<trkpt lat="-33.85" lon="151.2"><ele>-3.2</ele><time>2024-06-01T10:02:00Z</time></trkpt>
<trkpt lat="47.13" lon="-122.3"><time>2024-06-01T10:03:00Z</time></trkpt>
<trkpt lat="47.14" lon="11.24"><ele>540</ele><time>2024-06-01T10:04:00Z</time></trkpt>
<trkpt lat="47.15" lon="11.25"><ele>550</ele><time>2024-06-01T10:05:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// Latitude, its reference, longitude, its reference, altitude, its reference, as "exiftool -n"
// prints them; "-" for a missing tag.
using GpsTags = QStringList;
const GpsTags NoGps = {"-", "-", "-", "-", "-", "-"};

struct Photo {
    const char *name;
    const char *date;  // camera time; nullptr: none
    bool readOnly;
    bool hasGps;
    GpsTags expected;
};

const QList<Photo> Photos = {
    {"a.jpg", "2024:06:01 12:00:30", false, false, {"47.1", "N", "11.2", "E", "500", "0"}},
    {"B.JPG", "2024:06:01 12:01:30", false, false, {"47.11", "N", "11.21", "E", "510", "0"}},
    {"c.tif", "2024:06:01 12:02:30", false, false, {"33.85", "S", "151.2", "E", "3.2", "1"}},
    // Allowed to change: written, and write-protected again afterwards.
    {"d.jpg", "2024:06:01 12:03:30", true, false, {"47.13", "N", "122.3", "W", "-", "0"}},
    // Held back.
    {"e.jpg", "2024:06:01 12:00:45", true, false, NoGps},
    // Its GPS data is overwritten ("Yes to All"), and so is the next one's, unasked.
    {"f.jpg", "2024:06:01 12:01:15", false, true, {"47.11", "N", "11.21", "E", "510", "0"}},
    {"g.jpg", "2024:06:01 12:04:30", false, true, {"47.14", "N", "11.24", "E", "540", "0"}},
    {"h.jpg", nullptr, false, false, NoGps},
    {"i.jpg", "2024:06:01 13:00:00", false, false, NoGps},
};

class ScriptedView : public GeotagFeedback {
public:
    QList<Answer> answers;
    QStringList asked;

    Answer ask(RunQuestion, const QString &text) override
    {
        asked << text;
        return answers.isEmpty() ? Answer::None : answers.takeFirst();
    }
    void showProgress(const QString &, int, int) override { }
    void setBusyCursor(bool) override { }
};

QString runExifTool(const QStringList &arguments)
{
    return QString::fromUtf8(exifToolOutput(arguments));
}

GpsTags readBack(const QString &path)
{
    return runExifTool({"-n", "-T", "-GPS:GPSLatitude", "-GPS:GPSLatitudeRef", "-GPS:GPSLongitude",
                        "-GPS:GPSLongitudeRef", "-GPS:GPSAltitude", "-GPS:GPSAltitudeRef", path})
        .trimmed()
        .split(u'\t');
}

QByteArray checksum(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class TestGeotagExifTool : public QObject {
    Q_OBJECT

private slots:
    void wholeRun()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        QMap<QString, QImage> images;
        QMap<QString, QByteArray> checksums;
        QStringList files;
        for (const Photo &photo : Photos) {
            const QString path = dir.filePath(QString::fromLatin1(photo.name));
            QImage image(24, 16, QImage::Format_RGB32);
            image.fill(QColor(40, 120, 200));
            image.setPixel(3, 5, qRgb(255, 0, 0));
            const char *format = path.endsWith(QLatin1String(".tif")) ? "TIFF" : "JPEG";
            QVERIFY(image.save(path, format));
            QStringList tags = {"-overwrite_original"};
            if (photo.date)
                tags << "-DateTimeOriginal=" + QString::fromLatin1(photo.date);
            if (photo.hasGps)
                tags << "-GPSLatitude=10"
                     << "-GPSLatitudeRef=N"
                     << "-GPSLongitude=20"
                     << "-GPSLongitudeRef=E";
            runExifTool(tags << path);
            if (photo.readOnly)
                QVERIFY(setWriteProtected(path, true));
            images.insert(path, QImage(path));
            QVERIFY(!images.value(path).isNull());
            checksums.insert(path, checksum(path));
            files << path;
        }
        QFile gpx(dir.filePath(QStringLiteral("track.gpx")));
        QVERIFY(gpx.open(QIODevice::WriteOnly));
        gpx.write(TrackGpx);
        gpx.close();

        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+02:00) Two hours east");
        GpxReader loader(settings);
        QVERIFY(loader.openFile(gpx.fileName()));
        Track track;
        loader.loadTrack(track);
        QCOMPARE(track.size(), size_t(6));

        ScriptedView view;
        view.answers = {Answer::Yes, Answer::No, Answer::YesToAll};
        int skipped;
        {
            MetadataEngine meta;
            skipped = geotagFiles(files, track, meta, view);
        }
        QCOMPARE(skipped, 2);
        QCOMPARE(view.asked,
                 (QStringList {"The file \"d.jpg\" is write protected. Are you sure you want to "
                               "save the changes?",
                               "The file \"e.jpg\" is write protected. Are you sure you want to "
                               "save the changes?",
                               "Overwrite existing GPS data in \"f.jpg\"?"}));

        for (int i = 0; i < Photos.size(); ++i) {
            const Photo &photo = Photos[i];
            const QString &path = files[i];
            const GpsTags tags = readBack(path);
            QCOMPARE(tags.size(), 6);
            for (int t = 0; t < 6; ++t) {
                const QString &expected = photo.expected[t];
                bool numeric = false;
                const double number = expected.toDouble(&numeric);
                if (numeric && t != 5)
                    QVERIFY2(
                        qAbs(tags[t].toDouble() - number) < 1e-6,
                        qPrintable(QStringLiteral("%1 tag %2: %3").arg(path).arg(t).arg(tags[t])));
                else
                    QCOMPARE(tags[t], expected);
            }
            QCOMPARE(readWriteProtection(path) == WriteProtection::Protected, photo.readOnly);
            QCOMPARE(QImage(path), images.value(path));  // the picture itself is untouched
            if (photo.expected == NoGps)
                QCOMPARE(checksum(path), checksums.value(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestGeotagExifTool)
#include "tst_geotagexiftool.moc"
