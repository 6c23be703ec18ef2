// A whole run with the real ExifTool: photos the test makes and tags, a GPX track it writes,
// scripted answers; afterwards ExifTool reads back exactly the expected GPS tags.

#include "exiftool/exiftoolprocess.h"
#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "metadata/metadataengine.h"
#include "platform/writeprotection.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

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
// What readBack gives for a file that holds none of the six GPS tags.
const GpsTags NoGps = {"-", "-", "-", "-", "-", "-"};

// A photo to make, and the six tags readBack must give for it after the run.
struct Case {
    Photo photo;
    GpsTags expected;
};

// The order of the cases decides which answer each question gets. Worked timings (camera time
// minus two hours): a at 10:00:30 gets 47.1. c at 10:02:30 gets the southern point, read back as
// 33.85 S with altitude 3.2 and reference 1. g at 10:04:30 lies halfway between two points and
// expects the earlier one, 47.14. h has no date. i at 11:00 falls after the track's 10:05 end.
const QList<Case> Cases = {
    {{.name = "a.jpg", .date = "2024:06:01 12:00:30"}, {"47.1", "N", "11.2", "E", "500", "0"}},
    {{.name = "B.JPG", .date = "2024:06:01 12:01:30"}, {"47.11", "N", "11.21", "E", "510", "0"}},
    {{.name = "c.tif", .date = "2024:06:01 12:02:30"}, {"33.85", "S", "151.2", "E", "3.2", "1"}},
    // Allowed to change: written, and write-protected again afterwards.
    {{.name = "d.jpg", .date = "2024:06:01 12:03:30", .readOnly = true},
     {"47.13", "N", "122.3", "W", "-", "0"}},
    // Held back.
    {{.name = "e.jpg", .date = "2024:06:01 12:00:45", .readOnly = true}, NoGps},
    // Its GPS data is overwritten ("Yes to All"), and so is the next one's, unasked.
    {{.name = "f.jpg", .date = "2024:06:01 12:01:15", .hasGps = true},
     {"47.11", "N", "11.21", "E", "510", "0"}},
    {{.name = "g.jpg", .date = "2024:06:01 12:04:30", .hasGps = true},
     {"47.14", "N", "11.24", "E", "540", "0"}},
    {{.name = "h.jpg"}, NoGps},
    {{.name = "i.jpg", .date = "2024:06:01 13:00:00"}, NoGps},
};

// -n prints plain numbers and -T one tab-separated row in the order of the tags asked for. trimmed
// drops the trailing newline before the split.
GpsTags readBack(const QString &path)
{
    return exifToolText({"-n", "-T", "-GPS:GPSLatitude", "-GPS:GPSLatitudeRef", "-GPS:GPSLongitude",
                         "-GPS:GPSLongitudeRef", "-GPS:GPSAltitude", "-GPS:GPSAltitudeRef", path})
        .trimmed()
        .split(u'\t');
}

// SHA-256 of the file's bytes, used to show that files the run did not tag keep every byte.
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
        // Fails rather than skips when ExifTool cannot be found.
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        // Pictures are decoded and bytes hashed before the run, keyed by path, to compare against
        // afterwards.
        QMap<QString, QImage> images;
        QMap<QString, QByteArray> checksums;
        QStringList files;
        for (const Case &c : Cases) {
            const QString path = makePhoto(dir.path(), c.photo);
            QVERIFY2(!path.isEmpty(), qPrintable(c.photo.name));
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
        // With local time off and the zone at UTC+02:00, camera times are moved back two hours to
        // match the track's UTC times.
        settings.selectedZone = QStringLiteral("(UTC+02:00) Two hours east");
        GpxReader loader(settings, QTimeZone::utc());
        QVERIFY(loader.openFile(gpx.fileName()));
        Track track;
        loader.loadTrack(track);
        // All six points of the GPX are loaded, including the one without an elevation.
        QCOMPARE(track.size(), size_t(6));

        ScriptedFeedback view;
        // Answers are used in the order the questions come: Yes for d's protection, No for e's,
        // and Yes to All for f's GPS, which also covers g without asking.
        view.answers = {Answer::Yes, Answer::No, Answer::YesToAll};
        int skipped;
        {
            EnginePool pool;
            // The pool lives only in this block, so it is destroyed before anything is read back.
            skipped = Geotagger(pool, view).run(files, track);
        }
        // The two skipped files are h (no date) and i (after the track). e, held back, is not
        // counted.
        QCOMPARE(skipped, 2);
        QCOMPARE(view.asked,
                 (QStringList {"The file \"d.jpg\" is write protected. Are you sure you want to "
                               "save the changes?",
                               "The file \"e.jpg\" is write protected. Are you sure you want to "
                               "save the changes?",
                               "Overwrite existing GPS data in \"f.jpg\"?"}));

        for (int i = 0; i < Cases.size(); ++i) {
            const Case &c = Cases[i];
            const QString &path = files[i];
            const GpsTags tags = readBack(path);
            QCOMPARE(tags.size(), 6);
            for (int t = 0; t < 6; ++t) {
                const QString &expected = c.expected[t];
                bool numeric = false;
                const double number = expected.toDouble(&numeric);
                // Numbers are compared within 1e-6 rather than as text. Index 5, the altitude
                // reference, is compared as text, like the letters and "-".
                if (numeric && t != 5)
                    QVERIFY2(
                        qAbs(tags[t].toDouble() - number) < 1e-6,
                        qPrintable(QStringLiteral("%1 tag %2: %3").arg(path).arg(t).arg(tags[t])));
                else
                    QCOMPARE(tags[t], expected);
            }
            // d is protected again after its write, e stays protected, and the rest were never
            // protected.
            QCOMPARE(readWriteProtection(path) == WriteProtection::Protected, c.photo.readOnly);
            // Compares decoded pixels with those read before the run, so only metadata may have
            // changed.
            QCOMPARE(QImage(path), images.value(path));  // the picture itself is untouched
            // A file that got no GPS data must keep every byte, not only its tags.
            if (c.expected == NoGps)
                QCOMPARE(checksum(path), checksums.value(path));
        }
    }

    // An exiftool.cfg in the current folder is Perl that ExifTool would run: the window's run
    // must neither run it nor let it change what ExifTool answers.
    void configInTheCurrentFolderIsNotRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file the config's Perl creates if ExifTool ever runs it.
        const QString marker = dir.filePath(QStringLiteral("config-was-run"));
        QFile config(dir.filePath(QStringLiteral("exiftool.cfg")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The Perl creates the marker file, and "1;" ends the script with a true value.
        config.write("open(my $f, '>', '" + QFile::encodeName(marker) + "'); close $f;\n1;\n");
        config.close();
        const QString photo =
            makePhoto(dir.path(), {.name = "a.jpg", .date = "2024:06:01 12:00:30"});
        QVERIFY(!photo.isEmpty());

        const QString before = QDir::currentPath();
        // The run starts inside the folder that holds exiftool.cfg.
        QVERIFY(QDir::setCurrent(dir.path()));
        int skipped = -1;
        {
            EnginePool pool;
            ScriptedFeedback feedback;
            Track track;
            // Two points at 12:00 and 12:01 with the same position, so the photo at 12:00:30 gets
            // that position either way.
            SerialDate date = 0, time = 0;
            tryEncodeDate(2024, 6, 1, date);
            for (int minute : {0, 1}) {
                tryEncodeTime(12, minute, 0, time);
                track.push_back({"47.1", "11.2", "500", date + time});
            }
            skipped = Geotagger(pool, feedback).run({photo}, track);
        }
        // The working folder is restored before the checks, since a failing check returns from the
        // slot.
        QDir::setCurrent(before);
        QCOMPARE(skipped, 0);
        // The tags are exactly the track's, so the config changed nothing in ExifTool's answers.
        QCOMPARE(readBack(photo), (GpsTags {"47.1", "N", "11.2", "E", "500", "0"}));
        QVERIFY(!QFileInfo::exists(marker));
    }
};

QTEST_GUILESS_MAIN(TestGeotagExifTool)
#include "tst_geotagexiftool.moc"
