// Place names written with the position by a whole run with the real ExifTool, read back by
// ExifTool itself from a JPEG, a TIFF and a sidecar.

#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "places/placeindex.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two points about 11 m apart, ten minutes apart in UTC, with no elevation. Photos dated 10:05
// fall between them.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.3667" lon="8.55"><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="47.3668" lon="8.55"><time>2024-06-01T10:10:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// A place index with Zürich at the track's position and one far place at (-10, 100). The names
// written are Zürich's, so the far place is never chosen for these photos.
std::shared_ptr<const PlaceIndex> places()
{
    Place zurich;
    zurich.city = QStringLiteral("Zürich");
    zurich.region = QStringLiteral("Zurich");
    zurich.country = QStringLiteral("Switzerland");
    zurich.countryCode = QStringLiteral("CH");
    zurich.zone = "Europe/Zurich";
    zurich.latitude = 47.36667;
    zurich.longitude = 8.55;
    Place far;
    far.city = QStringLiteral("Elsewhere");
    far.latitude = -10;
    far.longitude = 100;
    return std::make_shared<const PlaceIndex>(std::vector<Place> {zurich, far});
}

// City, State, Country and CountryCode, "-" for a missing tag.
QStringList readPlace(const QString &file, const char *group)
{
    // IPTC-IIM names get an "IPTC:" group prefix here, while the XMP names already carry their
    // group.
    const QString g = QString::fromLatin1(group);
    const QStringList names =
        g == u"IPTC" ? QStringList {"City", "Province-State", "Country-PrimaryLocationName",
                                    "Country-PrimaryLocationCode"}
                     : QStringList {"XMP-photoshop:City", "XMP-photoshop:State",
                                    "XMP-photoshop:Country", "XMP-iptcCore:CountryCode"};
    QStringList arguments {"-T"};
    for (const QString &name : names)
        arguments << "-" + (g == u"IPTC" ? "IPTC:" + name : name);
    // With -T, ExifTool answers one line of tab-separated values in argument order, using "-" for
    // a missing tag. Splitting it gives the four values in the order of Zurich and None.
    return exifToolText(arguments << file).trimmed().split(u'\t');
}

const QStringList Zurich = {"Zürich", "Zurich", "Switzerland", "CH"};
const QStringList None = {"-", "-", "-", "-"};

}  // namespace

class TestPlaceNames : public QObject {
    Q_OBJECT

    Track m_track;  // two points, in UTC

private slots:
    void initTestCase()
    {
        // The temporary folder goes when this slot ends, so only the loaded m_track is used by the
        // tests.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile gpx(dir.filePath("track.gpx"));
        QVERIFY(gpx.open(QIODevice::WriteOnly));
        gpx.write(TrackGpx);
        // Closed before GpxReader opens it, so the whole document is on disk.
        gpx.close();
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+00:00) UTC");
        GpxReader loader(settings, QTimeZone::utc());
        QVERIFY(loader.openFile(gpx.fileName()));
        loader.loadTrack(m_track);
        QCOMPARE(m_track.size(), size_t(2));
    }

    // "before" holds the ExifTool assignments the test picture is made with. "readFrom" names the
    // file the tags are read back from, and "positioned" tells whether a GPS latitude ends up
    // there.
    void writtenWithThePosition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("answer");  // to the overwrite question; -1: none asked
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("readFrom");
        QTest::addColumn<QStringList>("xmp");
        QTest::addColumn<QStringList>("iptc");
        QTest::addColumn<bool>("positioned");

        const QStringList date {"-DateTimeOriginal=2024:06:01 10:05:00"};
        QTest::newRow("JPEG") << "a.jpg" << date << -1 << ""
                              << "a.jpg" << Zurich << None << true;
        QTest::newRow("TIFF") << "b.tif" << date << -1 << ""
                              << "b.tif" << Zurich << None << true;
        // IPTC-IIM only where there is IPTC already.
        QTest::newRow("JPEG with IPTC")
            << "c.jpg" << (date + QStringList {"-IPTC:Keywords=trip"}) << -1 << ""
            << "c.jpg" << Zurich << Zurich << true;
        // A RAW file's GPS data kept in its sidecar.
        QTest::newRow("sidecar") << "d.CR2" << date << -1 << ""
                                 << "d.xmp" << Zurich << None << true;
        // Names there are the overwrite question's, as GPS data is.
        QTest::newRow("names kept")
            << "e.jpg" << (date + QStringList {"-XMP-photoshop:City=Old"}) << int(Answer::No)
            << "Overwrite the place names in \"e.jpg\"?"
            << "e.jpg" << QStringList {"Old", "-", "-", "-"} << None << false;
        // With the answer Yes, the old City is replaced in both IPTC and XMP, since the picture
        // already had IPTC.
        QTest::newRow("names overwritten")
            << "f.jpg" << (date + QStringList {"-IPTC:City=Old", "-XMP-photoshop:City=Old"})
            << int(Answer::Yes) << "Overwrite the place names in \"f.jpg\"?"
            << "f.jpg" << Zurich << Zurich << true;
        // With GPS data present, the one GPS question covers the names too. IPTC stays empty
        // because the picture had none before.
        QTest::newRow("names with GPS data overwritten")
            << "g.jpg"
            << (date + QStringList {"-GPSLatitude=10", "-GPSLatitudeRef=N", "-GPSLongitude=20",
                                    "-GPSLongitudeRef=E", "-XMP-photoshop:City=Old"})
            << int(Answer::Yes) << "Overwrite existing GPS data in \"g.jpg\"?"
            << "g.jpg" << Zurich << None << true;
    }

    void writtenWithThePosition()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QFETCH(QString, name);
        QFETCH(QStringList, before);
        QFETCH(int, answer);
        QFETCH(QString, readFrom);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        QVERIFY(makePicture(path, before));

        ScriptedFeedback view;
        // Answers are scripted only for rows that expect a question; the other rows give the view
        // none.
        if (answer >= 0)
            view.answers = {Answer(answer)};
        {
            EnginePool pool;
            Geotagger geotagger(pool, view);
            geotagger.setPlaces(places());
            // A .CR2 is written through its sidecar, so that row reads d.xmp back.
            geotagger.setForceSidecar(name.endsWith(".CR2"));
            geotagger.run({path}, m_track);
        }
        QFETCH(QString, question);
        QCOMPARE(view.asked, question.isEmpty() ? QStringList() : QStringList {question});
        const QString target = dir.filePath(readFrom);
        QTEST(readPlace(target, "XMP"), "xmp");
        QTEST(readPlace(target, "IPTC"), "iptc");
        QFETCH(bool, positioned);
        // A photo at 10:05 gets the first point's 47.3667. When the overwrite question is answered
        // No, the latitude reads "-".
        QCOMPARE(exifToolText({"-n", "-T", "-GPSLatitude", target}).trimmed(),
                 positioned ? QStringLiteral("47.3667") : QStringLiteral("-"));
    }

    // Without places nothing but the position is written, as before.
    void noPlacesByDefault()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("a.jpg");
        // An existing City that a run with places would ask about.
        QVERIFY(makePicture(path,
                            {"-DateTimeOriginal=2024:06:01 10:05:00", "-XMP-photoshop:City=Old"}));
        ScriptedFeedback view;
        {
            EnginePool pool;
            // setPlaces is never called, so no place names are written and no question about them
            // is asked.
            Geotagger(pool, view).run({path}, m_track);
        }
        QVERIFY(view.asked.isEmpty());
        // The old City is left alone, and no State, Country or CountryCode is added.
        QCOMPARE(readPlace(path, "XMP"), (QStringList {"Old", "-", "-", "-"}));
        QCOMPARE(exifToolText({"-n", "-T", "-GPSLatitude", path}).trimmed(), "47.3667");
    }
};

QTEST_GUILESS_MAIN(TestPlaceNames)
#include "tst_placenames.moc"
