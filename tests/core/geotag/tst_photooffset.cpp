// Photos matched by the UTC offset they record themselves, with the real ExifTool: a photo
// with OffsetTimeOriginal (else OffsetTime) is matched by it whatever zone is set, one without
// by the zone as always; with the option off every photo is matched by the zone. A sidecar's date
// with its offset counts after those tags.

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

// Hourly points; each latitude names its UTC hour.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="1" lon="10"><time>2024-06-01T01:00:00Z</time></trkpt>
<trkpt lat="2" lon="10"><time>2024-06-01T02:00:00Z</time></trkpt>
<trkpt lat="3" lon="10"><time>2024-06-01T03:00:00Z</time></trkpt>
<trkpt lat="4" lon="10"><time>2024-06-01T04:00:00Z</time></trkpt>
<trkpt lat="5" lon="10"><time>2024-06-01T05:00:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

}  // namespace

class TestPhotoOffset : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_photos;
    QString m_gpx;

private slots:
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());
        // 12:30 at UTC+09:00 is 03:30 UTC.
        const QList<QPair<QString, QStringList>> photos = {
            {"original.jpg",
             {"-DateTimeOriginal=2024:06:01 12:30:00", "-OffsetTimeOriginal=+09:00",
              "-OffsetTime=-05:00"}},
            // 22:30 the day before at UTC-05:00 is 03:30 UTC.
            {"modified.jpg", {"-DateTimeOriginal=2024:05:31 22:30:00", "-OffsetTime=-05:00"}},
            {"plain.jpg", {"-DateTimeOriginal=2024:06:01 03:30:00"}},
            {"unreadable.jpg", {"-DateTimeOriginal=2024:06:01 03:30:00", "-OffsetTime=+15:00"}},
        };
        for (const auto &[name, tags] : photos) {
            const QString path = m_dir.filePath(name);
            QVERIFY(makePicture(path, tags));
            m_photos << path;
        }
        // A photo whose sidecar gives its date with the offset, as XMP dates may.
        const QString withSidecar = m_dir.filePath(QStringLiteral("sidecar.jpg"));
        QVERIFY(makePicture(withSidecar, {"-DateTimeOriginal=2024:06:01 03:30:00"}));
        QVERIFY(exifToolText({"-XMP-exif:DateTimeOriginal=2024:06:01 12:30:00+09:00",
                              m_dir.filePath(QStringLiteral("sidecar.xmp"))})
                    .contains(QLatin1String("1 image files created")));
        m_photos << withSidecar;
        m_gpx = m_dir.filePath(QStringLiteral("track.gpx"));
        QFile file(m_gpx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TrackGpx);
    }

    void matchedByTheirOwnOffset_data()
    {
        QTest::addColumn<bool>("usePhotoOffset");
        QTest::addColumn<QString>("zone");           // empty: local time in Asia/Tokyo
        QTest::addColumn<QStringList>("latitudes");  // by photo; "-" for skipped

        // By the zone, 03:30 camera time is 02:30 UTC; 12:30 and 22:30 lie outside the track.
        QTest::newRow("off") << false << "(UTC+01:00)" << QStringList {"-", "-", "2", "2", "-"};
        QTest::newRow("on") << true << "(UTC+01:00)" << QStringList {"3", "3", "2", "2", "3"};
        QTest::newRow("on, other zone")
            << true << "(UTC-01:00)" << QStringList {"3", "3", "4", "4", "3"};
        // Tokyo's 12:30 is 03:30 UTC; its 03:30 is 18:30 UTC the day before.
        QTest::newRow("on, local time")
            << true << QString() << QStringList {"3", "3", "-", "-", "3"};
    }

    void matchedByTheirOwnOffset()
    {
        QFETCH(bool, usePhotoOffset);
        QFETCH(QString, zone);
        QFETCH(QStringList, latitudes);
        TimeSettings settings;
        settings.useLocalTime = zone.isEmpty();
        settings.selectedZone = zone;
        const QTimeZone tokyo("Asia/Tokyo");
        QVERIFY(tokyo.isValid());
        GpxReader reader(settings, tokyo);
        QVERIFY(reader.openFile(m_gpx));
        Track track;
        reader.loadTrack(track);
        QCOMPARE(track.size(), size_t(5));

        MatchOptions options;
        options.usePhotoOffset = usePhotoOffset;
        ScriptedFeedback view;
        EnginePool pool;
        Geotagger geotagger(pool, view);
        geotagger.setMatchOptions(options);
        geotagger.setCameraTime(settings, tokyo);
        geotagger.run(m_photos, track, RunMode::DryRun);
        QStringList found;
        for (const GeotagFileResult &result : view.results)
            found << (result.outcome == GeotagOutcome::WouldWrite ? result.position.latitude
                                                                  : QStringLiteral("-"));
        QCOMPARE(found, latitudes);
    }
};

QTEST_GUILESS_MAIN(TestPhotoOffset)
#include "tst_photooffset.moc"
