// Videos with the real ExifTool: their QuickTime dates are UTC and meet the track through the
// time rules once, the position goes where ExifTool's own geotagging puts it (Keys and UserData
// GPSCoordinates) or into a sidecar when sidecars are forced, and ExifTool reads it back on its
// own. The videos are made here: the smallest QuickTime files ExifTool reads and writes.

#include "geotag/geotagsession.h"
#include "geotag/photodecision.h"
#include "metadata/photoformats.h"

#include "exiftoolrun.h"
#include "scriptedfeedback.h"
#include "videofixture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// P2 is where a video taken at 12:30 UTC belongs; P0 is where it lands when its date is taken
// for Berlin's local time (10:30 UTC).
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47" lon="10"><ele>400</ele><time>2024-05-01T10:00:00Z</time></trkpt>
<trkpt lat="47.5" lon="10.5"><ele>450</ele><time>2024-05-01T10:45:00Z</time></trkpt>
<trkpt lat="48.15" lon="11.15"><ele>515</ele><time>2024-05-01T12:00:00Z</time></trkpt>
<trkpt lat="49" lon="12"><ele>600</ele><time>2024-05-01T13:00:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

const QDateTime TakenUtc(QDate(2024, 5, 1), QTime(12, 30), Qt::UTC);

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What ExifTool reads of the video's GPS coordinates, as numbers: "Keys|UserData".
QString coordinates(const QString &path)
{
    const QStringList values =
        exifToolText({QStringLiteral("-s3"), QStringLiteral("-n"), QStringLiteral("-a"),
                      QStringLiteral("-Keys:GPSCoordinates"),
                      QStringLiteral("-UserData:GPSCoordinates"), path})
            .trimmed()
            .split(u'\n');
    return values.join(u'|');
}

}  // namespace

class TestVideos : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_case = 0;

    // A fresh folder holding the named video, and a session over it with videos on, the track
    // loaded and local time in Berlin.
    QString folderWith(const QString &name, const QByteArray &content)
    {
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_case));
        if (!QDir().mkpath(folder))
            return {};
        writeFile(folder + u'/' + name, content);
        return folder;
    }

    QString trackFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("track.gpx"));
        if (!QFile::exists(path))
            writeFile(path, TrackGpx);
        return path;
    }

    void prepare(GeotagSession &session, const QString &folder, const FolderOptions &options)
    {
        session.setJobs(1);
        TimeSettings settings;
        settings.useLocalTime = true;
        session.setTimeSettings(settings);
        session.setFolderOptions(options);
        QVERIFY(session.openTrack(trackFile()));
        QCOMPARE(session.chooseFolder(folder), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());
    }

    // Each container: the UTC date meets the track at 12:30 UTC, not at 12:30 Berlin time, and
    // the position is in both places ExifTool's geotagging writes it.
    void writesQuickTimeCoordinates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("brand");
        QTest::addColumn<bool>("mediaFirst");
        QTest::newRow("mp4") << "clip.mp4" << QByteArray("isom") << false;
        QTest::newRow("mov") << "clip.MOV" << QByteArray("qt  ") << false;
        QTest::newRow("m4v") << "clip.m4v" << QByteArray("M4V ") << false;
        QTest::newRow("3gp") << "clip.3gp" << QByteArray("3gp4") << false;
        // Read whole: ExifTool's fastest reading stops at the media data.
        QTest::newRow("mp4, media data first") << "clip.mp4" << QByteArray("isom") << true;
    }

    void writesQuickTimeCoordinates()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, brand);
        QFETCH(bool, mediaFirst);
        const QString folder = folderWith(name, minimalVideo(brand, TakenUtc, mediaFirst));
        const QString video = folder + u'/' + name;
        QCOMPARE(coordinates(video), QString());
        GeotagSession session(QTimeZone("Europe/Berlin"));
        prepare(session, folder, {false, true, false});
        ScriptedFeedback feedback;
        session.run(feedback);
        QCOMPARE(feedback.done(), QStringList {name + QStringLiteral(" written 48.15")});
        QVERIFY(feedback.results.first().target.isEmpty());
        QCOMPARE(feedback.results.first().timeUtc, parseDateTime(u"2024:05:01 12:30:00"));
        QCOMPARE(coordinates(video), QStringLiteral("48.15 11.15 515|48.15 11.15 515"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/clip.xmp")));
    }

    // The same date read as the camera's local time, and a date with the camera's own zone,
    // which wins over UTC; a date never set is no date.
    void dateBasis_data()
    {
        QTest::addColumn<QDateTime>("movieUtc");  // invalid: never set
        QTest::addColumn<QString>("zoneDate");    // Keys:CreationDate; empty for none
        QTest::addColumn<bool>("localTime");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTC") << TakenUtc << QString() << false << "written 48.15";
        QTest::newRow("local time") << TakenUtc << QString() << true << "written 47";
        QTest::newRow("own zone") << QDateTime() << "2024:05:01 14:30:00+02:00" << false
                                  << "written 48.15";
        QTest::newRow("own zone with local time")
            << QDateTime() << "2024:05:01 14:30:00+02:00" << true << "written 48.15";
        QTest::newRow("never set") << QDateTime() << QString() << false << "skipped";
    }

    void dateBasis()
    {
        QFETCH(QDateTime, movieUtc);
        QFETCH(QString, zoneDate);
        QFETCH(bool, localTime);
        QFETCH(QString, expected);
        const QString folder = folderWith(QStringLiteral("a.mp4"), minimalVideo("isom", movieUtc));
        const QString video = folder + QStringLiteral("/a.mp4");
        if (!zoneDate.isEmpty()) {
            int status = -1;
            exifToolOutput({QStringLiteral("-overwrite_original"),
                            QStringLiteral("-Keys:CreationDate=") + zoneDate, video},
                           &status);
            QCOMPARE(status, 0);
        }
        GeotagSession session(QTimeZone("Europe/Berlin"));
        prepare(session, folder, {false, true, localTime});
        ScriptedFeedback feedback;
        session.run(feedback, RunMode::DryRun);
        QCOMPARE(feedback.done().size(), 1);
        const QString done = feedback.done().first();
        QVERIFY2(done.startsWith(
                     QStringLiteral("a.mp4 ") +
                     expected.replace(QStringLiteral("written"), QStringLiteral("would-write"))),
                 qPrintable(done));
    }

    // Forced sidecars take a video's position as they take a RAW file's: the video stays as it
    // was.
    void forcedSidecar()
    {
        const QString folder = folderWith(QStringLiteral("b.mov"), minimalVideo("qt  ", TakenUtc));
        const QString video = folder + QStringLiteral("/b.mov");
        const QByteArray before = fileContent(video);
        GeotagSession session(QTimeZone("Europe/Berlin"));
        prepare(session, folder, {false, true, false});
        session.setForceSidecar(true);
        ScriptedFeedback feedback;
        session.run(feedback);
        QCOMPARE(feedback.done(), QStringList {QStringLiteral("b.mov written 48.15 b.xmp")});
        QCOMPARE(fileContent(video), before);
        QCOMPARE(exifToolText({QStringLiteral("-s3"), QStringLiteral("-n"),
                               QStringLiteral("-XMP-exif:GPSLatitude"),
                               folder + QStringLiteral("/b.xmp")})
                     .trimmed(),
                 QStringLiteral("48.15"));
    }

    // A video's own QuickTime GPS counts as GPS data: the run asks before overwriting it, and a
    // no keeps it.
    void asksBeforeOverwritingQuickTimeGps()
    {
        const QString folder = folderWith(QStringLiteral("c.mp4"), minimalVideo("isom", TakenUtc));
        const QString video = folder + QStringLiteral("/c.mp4");
        int status = -1;
        exifToolOutput({QStringLiteral("-overwrite_original"),
                        QStringLiteral("-Keys:GPSCoordinates#=1.5 2.5 3"), video},
                       &status);
        QCOMPARE(status, 0);
        GeotagSession session(QTimeZone("Europe/Berlin"));
        prepare(session, folder, {false, true, false});
        ScriptedFeedback feedback;
        feedback.otherwise = Answer::No;
        session.run(feedback);
        QCOMPARE(feedback.kindsAsked, QList<RunQuestion> {RunQuestion::OverwriteGps});
        QCOMPARE(feedback.done(), QStringList {QStringLiteral("c.mp4 kept 48.15")});
        QCOMPARE(coordinates(video), QStringLiteral("1.5 2.5 3"));
    }

    // A video ExifTool cannot write fails with ExifTool's own reason.
    void unwritableVideoFails()
    {
        const QString folder =
            folderWith(QStringLiteral("d.mp4"),
                       minimalVideo("isom", TakenUtc) + bigEndian(1000) + "free" + "xxxx");
        GeotagSession session(QTimeZone("Europe/Berlin"));
        prepare(session, folder, {false, true, false});
        ScriptedFeedback feedback;
        session.run(feedback);
        QCOMPARE(feedback.results.size(), 1);
        QCOMPARE(feedback.results.first().outcome, GeotagOutcome::Failed);
        QVERIFY2(feedback.results.first().problem.contains(QLatin1String("Truncated 'free' atom")),
                 qPrintable(feedback.results.first().problem));
    }

    // With each point's zone from its place, a UTC date meets the track at the wall-clock time
    // of the point it lies at, on both sides of a change of zone.
    void utcDateByPosition_data()
    {
        QTest::addColumn<QString>("utc");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in the first zone") << "2024:05:01 10:30:00"
                                           << "1";
        QTest::newRow("in the second zone") << "2024:05:01 12:10:00"
                                            << "3";
    }

    void utcDateByPosition()
    {
        QFETCH(QString, utc);
        QFETCH(QString, expected);
        // Points in camera time: UTC+2 up to 11:00 UTC, then UTC+3.
        const struct {
            const char *lat;
            const char *camera;
            int offset;
        } points[] = {{"1", "2024:05:01 12:00:00", 7200},
                      {"2", "2024:05:01 13:00:00", 7200},
                      {"3", "2024:05:01 15:00:00", 10800},
                      {"4", "2024:05:01 16:00:00", 10800}};
        Track track;
        for (const auto &point : points) {
            TrackPoint p;
            p.lat = point.lat;
            p.lng = "10";
            p.time = parseDateTime(std::string_view(point.camera));
            p.utcOffsetSeconds = point.offset;
            track.push_back(p);
        }
        PlanSettings settings;
        settings.timeSettings.useLocalTime = false;
        settings.timeSettings.zoneByPosition = true;
        PhotoDecider decider(settings);
        SurveyedPhoto photo = photoBeforeRead(m_dir.filePath(QStringLiteral("none.mp4")));
        QVERIFY(photo.video);
        photo.protection = WriteProtection::Writable;
        photo.surveyed = photo.answered = true;
        photo.dateTaken = parseDateTime(utc);
        const PhotoPlan plan = decider.decide(photo, track);
        QCOMPARE(plan.position.latitude, expected);
        QCOMPARE(plan.timeUtc, parseDateTime(utc));
    }
};

QTEST_GUILESS_MAIN(TestVideos)
#include "tst_videos.moc"
