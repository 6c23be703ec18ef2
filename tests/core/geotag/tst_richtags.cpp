// Tags from the track besides the position, with the real ExifTool: the direction and speed of
// travel, the camera's direction and the fix quality, in the photo and in an XMP sidecar, read
// back; and photos with GPS data of their own serving as track points for the others.

#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "geotag/geotagsession.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(MatchOptions)

namespace {

// GPX 1.0's course (degrees), speed (m/s), fix, sat and hdop.
constexpr char RichGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.0" creator="test"><trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2024-06-01T10:00:00Z</time>
<course>123.4</course><speed>5.5</speed><fix>3d</fix><sat>9</sat><hdop>0.8</hdop></trkpt>
<trkpt lat="47.2" lon="11.3"><ele>510</ele><time>2024-06-01T10:10:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// Due east along the equator, 0.01 degrees (1113.19 m) in 10 s: 400.75 km/h.
constexpr char PlainGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="0" lon="10"><time>2024-06-01T10:03:25Z</time></trkpt>
<trkpt lat="0" lon="10.01"><time>2024-06-01T10:03:35Z</time></trkpt>
</trkseg></trk></gpx>
)";

// Two hours before the photos of the next test.
constexpr char EarlyGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="50" lon="8"><time>2024-06-01T08:00:00Z</time></trkpt>
<trkpt lat="50.1" lon="8.1"><time>2024-06-01T08:10:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

constexpr char EmptyXmp[] = R"(<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>
<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http:/)"
                            R"(/www.w3.org/1999/02/22-rdf-syntax-ns#'>
</rdf:RDF></x:xmpmeta>
<?xpacket end='w'?>
)";

const QString Zone = QStringLiteral("(UTC+02:00)");

bool writeFile(const QString &path, const char *text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
}

TimeSettings zoneSettings()
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = Zone;
    return settings;
}

// The tags read back in one line, "-" for each one missing.
QString readBack(const QString &file, const QString &group)
{
    QStringList arguments {"-n", "-T"};
    for (const char *tag : {"GPSTrack", "GPSTrackRef", "GPSSpeed", "GPSSpeedRef", "GPSImgDirection",
                            "GPSImgDirectionRef", "GPSDOP", "GPSSatellites", "GPSMeasureMode"})
        arguments << u'-' + group + u':' + QLatin1String(tag);
    return exifToolText(arguments << file).trimmed().replace(u'\t', u' ');
}

}  // namespace

class TestRichTags : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed"); }

    // Each row writes a photo in place and another into its sidecar, in one run.
    void writtenTags_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<QString>("expected");

        MatchOptions all;
        all.writeDirection = true;
        all.writeImgDirection = true;
        all.writeFixQuality = true;
        QTest::newRow("defaults") << true << MatchOptions() << "- - - - - - - - -";
        QTest::newRow("from the track") << true << all << "123.4 T 19.8 K 123.4 T 0.8 9 3";
        QTest::newRow("computed") << false << all << "90 T 400.75 K 90 T - - -";
    }

    void writtenTags()
    {
        QFETCH(bool, rich);
        QFETCH(MatchOptions, options);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString photo = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(makePicture(photo, {"-DateTimeOriginal=2024:06:01 12:03:30"}));
        const QString besideSidecar = dir.filePath(QStringLiteral("b.jpg"));
        QVERIFY(QFile::copy(photo, besideSidecar));
        const QString xmp = dir.filePath(QStringLiteral("b.xmp"));
        QVERIFY(writeFile(xmp, EmptyXmp));
        const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
        QVERIFY(writeFile(gpx, rich ? RichGpx : PlainGpx));

        const TimeSettings settings = zoneSettings();
        GpxReader reader(settings, QTimeZone::utc());
        QVERIFY(reader.openFile(gpx));
        Track track;
        reader.loadTrack(track);
        ScriptedFeedback view;
        {
            EnginePool pool(1);
            Geotagger geotagger(pool, view);
            geotagger.setMatchOptions(options);
            geotagger.setCameraTime(settings, QTimeZone::utc());
            QCOMPARE(geotagger.run({photo, besideSidecar}, track), 0);
        }
        QCOMPARE(view.results.size(), 2);
        QCOMPARE(view.results.at(0).outcome, GeotagOutcome::Written);
        QCOMPARE(view.results.at(1).outcome, GeotagOutcome::Written);
        QCOMPARE(readBack(photo, QStringLiteral("GPS")), expected);
        QCOMPARE(readBack(xmp, QStringLiteral("XMP-exif")), expected);
        // The photo beside the sidecar keeps no GPS data of its own.
        QCOMPARE(readBack(besideSidecar, QStringLiteral("GPS")),
                 QStringLiteral("- - - - - - - - -"));
    }

    // A phone's photos with GPS data place the camera's photo between them, interpolated: one
    // by its GPS time stamp (10:00 UTC, 12:00 in the zone), the other by its date taken (12:10).
    // They keep their own GPS data unless the overwrite question says yes.
    void photosAsTrackPoints_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("otherFolder");
        QTest::addColumn<QString>("placed");  // the camera's photo, "-" for skipped
        QTest::addColumn<QStringList>("asked");

        const QStringList both {"Overwrite existing GPS data in \"phone1.jpg\"?",
                                "Overwrite existing GPS data in \"phone2.jpg\"?"};
        // The phone's photos lie outside the track as well: skipped unasked.
        QTest::newRow("off") << false << false << "- -" << QStringList();
        QTest::newRow("the same folder") << true << false << "47.1 11.1" << both;
        QTest::newRow("another folder") << true << true << "47.1 11.1" << QStringList();
    }

    void photosAsTrackPoints()
    {
        QFETCH(bool, on);
        QFETCH(bool, otherFolder);
        QFETCH(QString, placed);
        QFETCH(QStringList, asked);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("photos"));
        const QString phoneFolder = otherFolder ? dir.filePath(QStringLiteral("phone")) : folder;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(phoneFolder));
        const QString phone1 = QDir(phoneFolder).filePath(QStringLiteral("phone1.jpg"));
        const QString phone2 = QDir(phoneFolder).filePath(QStringLiteral("phone2.jpg"));
        const QString camera = QDir(folder).filePath(QStringLiteral("camera.jpg"));
        // The first phone photo's date taken is off by an hour: its time stamp counts.
        QVERIFY(makePicture(phone1, {"-DateTimeOriginal=2024:06:01 11:00:00", "-GPS:GPSLatitude=47",
                                     "-GPS:GPSLatitudeRef=N", "-GPS:GPSLongitude=11",
                                     "-GPS:GPSLongitudeRef=E", "-GPS:GPSDateStamp=2024:06:01",
                                     "-GPS:GPSTimeStamp=10:00:00"}));
        QVERIFY(makePicture(phone2,
                            {"-DateTimeOriginal=2024:06:01 12:10:00", "-GPS:GPSLatitude=47.2",
                             "-GPS:GPSLatitudeRef=N", "-GPS:GPSLongitude=11.2",
                             "-GPS:GPSLongitudeRef=E"},
                            1));
        QVERIFY(makePicture(camera, {"-DateTimeOriginal=2024:06:01 12:05:00"}, 2));
        const QString gpx = dir.filePath(QStringLiteral("track.gpx"));
        QVERIFY(writeFile(gpx, EarlyGpx));

        GeotagSession session(QTimeZone::utc());
        session.setJobs(1);
        session.setTimeSettings(zoneSettings());
        QVERIFY(session.openTrack(gpx));
        MatchOptions options;
        options.interpolate = true;
        options.photosAsTrack = on;
        session.setMatchOptions(options);
        if (otherFolder)
            session.setTrackPhotosFolder(phoneFolder);
        QCOMPARE(session.chooseFolder(folder), otherFolder ? 1 : 3);
        ScriptedFeedback view;
        view.otherwise = Answer::No;
        session.run(view);
        QCOMPARE(view.asked, asked);
        QCOMPARE(session.photoFixCount(), on ? 2 : 0);
        QCOMPARE(session.track().size(), size_t(on ? 4 : 2));
        QCOMPARE(exifToolText({"-n", "-T", "-GPS:GPSLatitude", "-GPS:GPSLongitude", camera})
                     .trimmed()
                     .replace(u'\t', u' '),
                 placed);
        // The phone's photos are as they were.
        QCOMPARE(exifToolText({"-n", "-T", "-GPS:GPSLatitude", "-GPS:GPSLongitude", phone1})
                     .trimmed()
                     .replace(u'\t', u' '),
                 QStringLiteral("47 11"));
        // Off again, the track is the file's alone.
        options.photosAsTrack = false;
        session.setMatchOptions(options);
        QCOMPARE(session.track().size(), size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestRichTags)
#include "tst_richtags.moc"
