// The GPS time stamp written with the position, with the real ExifTool: the matched moment in
// UTC as GPSDateStamp and GPSTimeStamp in the photo (and in an XMP-exif:GPSDateTime the photo
// holds already), as XMP-exif:GPSDateTime in a sidecar, and nothing of it with the option off:
// then an overwritten position takes the old fix's stamp away with it.

#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "metadata/metadataengine.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="47.2" lon="11.3"><ele>510</ele><time>2024-06-01T10:10:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// An empty XMP sidecar: a photo beside one is written there.
constexpr char EmptyXmp[] = R"(<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>
<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>
</rdf:RDF></x:xmpmeta>
<?xpacket end='w'?>
)";

}  // namespace

class TestGpsTime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed"); }

    // Camera time 12:03:30 in Berlin's summer or at UTC+02:00 is 10:03:30 UTC; a clock
    // correction of +0:01:00 moves it to 10:04:30; the photo's own +05:00 makes 12:03:30 07:03:30
    // UTC, outside the track, so that row has the camera at 15:03:30+05:00.
    void writtenStamp_data()
    {
        QTest::addColumn<bool>("sidecar");
        QTest::addColumn<bool>("writeGpsTime");
        QTest::addColumn<QString>("zone");  // empty: local time in Europe/Berlin
        QTest::addColumn<int>("clockOffset");
        QTest::addColumn<QStringList>("photoTags");
        QTest::addColumn<QString>("expected");  // "date time" as read back; "- -" for none
        // The photo's own XMP-exif:GPSDateTime as read back after the run; "-" for none.
        QTest::addColumn<QString>("photoXmp");
        // What the sidecar holds before the run, when it is not empty.
        QTest::addColumn<QStringList>("sidecarTags");

        const QStringList plain {"-DateTimeOriginal=2024:06:01 12:03:30"};
        // A photo that carries an old GPS date-time in its own XMP as well.
        const QStringList withXmp {"-DateTimeOriginal=2024:06:01 12:03:30",
                                   "-XMP-exif:GPSDateTime=2020:01:02 03:04:05Z"};
        QTest::newRow("off") << false << false << "(UTC+02:00)" << 0 << plain << "- -"
                             << "-" << QStringList();
        QTest::newRow("photo, zone")
            << false << true << "(UTC+02:00)" << 0 << plain << "2024:06:01 10:03:30"
            << "-" << QStringList();
        QTest::newRow("photo, local time")
            << false << true << QString() << 0 << plain << "2024:06:01 10:03:30"
            << "-" << QStringList();
        QTest::newRow("photo, clock correction")
            << false << true << "(UTC+02:00)" << 60 << plain << "2024:06:01 10:04:30"
            << "-" << QStringList();
        QTest::newRow("photo, its own offset")
            << false << true << "(UTC+02:00)" << 0
            << QStringList {"-DateTimeOriginal=2024:06:01 15:03:30", "-OffsetTimeOriginal=+05:00"}
            << "2024:06:01 10:03:30"
            << "-" << QStringList();
        QTest::newRow("photo with XMP date-time")
            << false << true << "(UTC+02:00)" << 0 << withXmp << "2024:06:01 10:03:30"
            << "2024:06:01 10:03:30Z" << QStringList();
        QTest::newRow("photo with XMP date-time, off")
            << false << false << "(UTC+02:00)" << 0 << withXmp << "- -"
            << "2020:01:02 03:04:05Z" << QStringList();
        QTest::newRow("sidecar off") << true << false << "(UTC+02:00)" << 0 << plain << "-"
                                     << "-" << QStringList();
        QTest::newRow("sidecar, zone")
            << true << true << "(UTC+02:00)" << 0 << plain << "2024:06:01 10:03:30Z"
            << "-" << QStringList();
        QTest::newRow("sidecar, local time")
            << true << true << QString() << 0 << plain << "2024:06:01 10:03:30Z"
            << "-" << QStringList();

        // A position overwritten (the question answered yes) drops the old fix's stamp.
        const QStringList stale {"-DateTimeOriginal=2024:06:01 12:03:30",
                                 "-GPS:GPSLatitude=10",
                                 "-GPS:GPSLatitudeRef=N",
                                 "-GPS:GPSLongitude=20",
                                 "-GPS:GPSLongitudeRef=E",
                                 "-GPS:GPSDateStamp=2020:01:02",
                                 "-GPS:GPSTimeStamp=03:04:05",
                                 "-XMP-exif:GPSDateTime=2020:01:02 03:04:05Z"};
        const QStringList staleSidecar {"-XMP-exif:GPSLatitude=10", "-XMP-exif:GPSLongitude=20",
                                        "-XMP-exif:GPSDateTime=2020:01:02 03:04:05Z"};
        QTest::newRow("photo overwritten, off")
            << false << false << "(UTC+02:00)" << 0 << stale << "- -"
            << "-" << QStringList();
        QTest::newRow("photo overwritten")
            << false << true << "(UTC+02:00)" << 0 << stale << "2024:06:01 10:03:30"
            << "2024:06:01 10:03:30Z" << QStringList();
        QTest::newRow("sidecar overwritten, off")
            << true << false << "(UTC+02:00)" << 0 << plain << "-"
            << "-" << staleSidecar;
        QTest::newRow("sidecar overwritten")
            << true << true << "(UTC+02:00)" << 0 << plain << "2024:06:01 10:03:30Z"
            << "-" << staleSidecar;
    }

    void writtenStamp()
    {
        QFETCH(bool, sidecar);
        QFETCH(bool, writeGpsTime);
        QFETCH(QString, zone);
        QFETCH(int, clockOffset);
        QFETCH(QStringList, photoTags);
        QFETCH(QString, expected);
        QFETCH(QString, photoXmp);
        QFETCH(QStringList, sidecarTags);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photo = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(makePicture(photo, photoTags));
        const QString xmp = dir.filePath(QStringLiteral("a.xmp"));
        if (sidecar && !sidecarTags.isEmpty()) {
            QVERIFY(exifToolText(sidecarTags + QStringList {xmp})
                        .contains(QLatin1String("1 image files created")));
        } else if (sidecar) {
            QFile file(xmp);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(EmptyXmp);
        }
        const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
        QFile file(gpx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TrackGpx);
        file.close();

        TimeSettings settings;
        settings.useLocalTime = zone.isEmpty();
        settings.selectedZone = zone;
        const QTimeZone berlin("Europe/Berlin");
        GpxReader reader(settings, berlin);
        QVERIFY(reader.openFile(gpx));
        Track track;
        reader.loadTrack(track);

        MatchOptions options;
        options.writeGpsTime = writeGpsTime;
        options.clockOffsetSeconds = clockOffset;
        options.usePhotoOffset = true;
        ScriptedFeedback view;
        view.otherwise = Answer::Yes;
        {
            EnginePool pool;
            Geotagger geotagger(pool, view);
            geotagger.setMatchOptions(options);
            geotagger.setCameraTime(settings, berlin);
            QCOMPARE(geotagger.run({photo}, track), 0);
        }
        QCOMPARE(view.asked.size(),
                 photoTags.contains("-GPS:GPSLatitude=10") || !sidecarTags.isEmpty() ? 1 : 0);
        QCOMPARE(view.results.size(), 1);
        QCOMPARE(view.results.constFirst().outcome, GeotagOutcome::Written);

        if (sidecar) {
            QCOMPARE(exifToolText({"-T", "-XMP-exif:GPSDateTime", "-XMP-exif:GPSLatitude#", xmp})
                         .trimmed()
                         .split(u'\t'),
                     (QStringList {expected, "47.1"}));
            // The photo itself keeps no GPS data.
            QCOMPARE(exifToolText({"-T", "-GPS:GPSLatitude", "-GPS:GPSTimeStamp", photo}).trimmed(),
                     QStringLiteral("-\t-"));
        } else {
            QCOMPARE(exifToolText({"-T", "-GPS:GPSDateStamp", "-GPS:GPSTimeStamp", photo})
                         .trimmed()
                         .replace(u'\t', u' '),
                     expected);
        }
        QCOMPARE(exifToolText({"-T", "-XMP-exif:GPSDateTime", photo}).trimmed(), photoXmp);
    }
};

QTEST_GUILESS_MAIN(TestGpsTime)
#include "tst_gpstime.moc"
