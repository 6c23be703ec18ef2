// The geotagging run's decisions against a fake ExifTool: each "photo" is a text file holding
// the reply ExifTool would give for it, and the fake logs every command it receives.

#include "geotag/enginepool.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "metadata/metadataengine.h"
#include "platform/writeprotection.h"

#include "fakelog.h"
#include "photo.h"
#include "rawnamedfile.h"
#include "scriptedfeedback.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// InTrack lies between the track's 12:00 and 12:01 points. OutsideTrack is an hour after its last
// point at 12:02.
constexpr char InTrack[] = "2024:06:01 12:00:30";
constexpr char OutsideTrack[] = "2024:06:01 13:00:00";

// Three points one minute apart, from 12:00 to 12:02, all at one position. The negative longitude
// and altitude bring out the W reference and altitude reference 1.
Track track()
{
    Track track;
    for (int minute = 0; minute <= 2; ++minute) {
        SerialDate date = 0, time = 0;
        tryEncodeDate(2024, 6, 1, date);
        tryEncodeTime(12, minute, 0, time);
        track.push_back({"47.1", "-122.3", "-3.2", date + time});
    }
    return track;
}

// The same track with what a logger says of its movement and fix at each point.
Track richTrack()
{
    Track rich = track();
    // Every point gets the same course, speed, DOP, satellite count and fix.
    for (TrackPoint &point : rich) {
        point.course = 45.5f;
        point.speed = 2.5f;
        point.dop = 1.2f;
        point.dopIsHdop = true;
        point.satellites = 7;
        point.fix = 3;
    }
    return rich;
}

// The exact text of the write-protection question, for comparing with what the view was asked.
QString writeProtectionQuestion(const QString &name)
{
    return QStringLiteral("The file \"%1\" is write protected. Are you sure you want to save the "
                          "changes?")
        .arg(name);
}

// The exact text of the overwrite question.
QString overwriteQuestion(const QString &name)
{
    return QStringLiteral("Overwrite existing GPS data in \"%1\"?").arg(name);
}

}  // namespace

// Registers these types so they can serve as QTest data columns.
Q_DECLARE_METATYPE(Photo)
Q_DECLARE_METATYPE(RunMode)
Q_DECLARE_METATYPE(MatchOptions)

class TestGeotagRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the fake's command log, inside m_dir.
    QString m_log;

    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    // The fake's replies for each photo; writes of the photos named in failingWrites name no
    // file updated.
    QStringList make(const QList<Photo> &photos, const QStringList &failingWrites = {})
    {
        QStringList files;
        for (const Photo &photo : photos) {
            QByteArray reply;
            // A photo without a date gets no DateTimeOriginal line, so the fake reports no date
            // for it.
            if (photo.date)
                reply += QByteArray("ExifIFD\tDateTimeOriginal\t") + photo.date + '\n';
            // Four GPS lines make the run see a position already stored.
            if (photo.hasGps)
                reply += "GPS\tGPSLatitude\t10\nGPS\tGPSLatitudeRef\tN\n"
                         "GPS\tGPSLongitude\t20\nGPS\tGPSLongitudeRef\tE\n";
            // Without this line, the fake's reply to the write reports no file updated, which the
            // run counts as a failed write.
            if (!failingWrites.contains(photo.name))
                reply += "    1 image files updated\n";
            QFile file(pathOf(photo.name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
            file.write(reply);
            file.close();
            // Protection is set only after writing, because the file would otherwise refuse the
            // write.
            if (photo.readOnly)
                setWriteProtected(file.fileName(), true);
            files << file.fileName();
        }
        return files;
    }

    // The fake's log split into commands, each its lines without "-execute".
    QList<QStringList> commands() const { return loggedCommands(m_log); }

    // File names, without folder, that writtenFiles finds in the logged commands, in the order the
    // commands came.
    QStringList writtenNames() const
    {
        QStringList names;
        for (const QString &path : writtenFiles(commands()))
            names << path.section(u'/', -1);
        return names;
    }

    // Each call builds a new pool around the fake and a new Geotagger. The defaults are a real
    // write, no forced sidecar, the plain track and default options.
    int run(const QStringList &files, ScriptedFeedback &feedback, RunMode mode = RunMode::Write,
            bool forceSidecar = false, const Track &runTrack = track(),
            const MatchOptions &options = {})
    {
        EnginePool pool(1, std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        Geotagger geotagger(pool, feedback);
        geotagger.setForceSidecar(forceSidecar);
        geotagger.setMatchOptions(options);
        return geotagger.run(files, runTrack, mode);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath(QStringLiteral("commands.log"));
        // Set before any fake starts, so every fake in this test logs to m_log.
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(m_log));
    }

    void init()
    {
        // Each case starts without a log, so commands() sees only that case's commands.
        QFile::remove(m_log);
        // Files of the last case go, read-only or not.
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files)) {
            // Protection is cleared before removal, so read-only files from the last case go too.
            setWriteProtected(pathOf(name), false);
            QFile::remove(pathOf(name));
        }
    }

    void finishedTexts()
    {
        QCOMPARE(finishedText(0), QStringLiteral("Finished."));
        // One file takes the singular, and every other count the plural.
        QCOMPARE(finishedText(1), QStringLiteral("Finished (skipped 1 file)."));
        QCOMPARE(finishedText(2), QStringLiteral("Finished (skipped 2 files)."));
        QCOMPARE(finishedText(12), QStringLiteral("Finished (skipped 12 files)."));
        // Files that were not written are counted and listed by name after the finished text.
        QCOMPARE(finishedText(0, {"a.crw"}), QStringLiteral("Finished. 1 not written: a.crw"));
        QCOMPARE(finishedText(2, {"a.crw", "b c.jpg"}),
                 QStringLiteral("Finished (skipped 2 files). 2 not written: a.crw, b c.jpg"));
    }

    // A stopped run counts the files it reached, not the others.
    void stoppedTexts()
    {
        QCOMPARE(stoppedText(2, 5, 0), QStringLiteral("Stopped after 2 of 5 files."));
        QCOMPARE(stoppedText(2, 5, 1),
                 QStringLiteral("Stopped after 2 of 5 files (skipped 1 file)."));
        QCOMPARE(stoppedText(3, 12, 2),
                 QStringLiteral("Stopped after 3 of 12 files (skipped 2 files)."));
        // Zero of one still reads "files".
        QCOMPARE(stoppedText(0, 1, 0, {}), QStringLiteral("Stopped after 0 of 1 files."));
        QCOMPARE(stoppedText(4, 9, 1, {"a.crw", "b c.jpg"}),
                 QStringLiteral(
                     "Stopped after 4 of 9 files (skipped 1 file). 2 not written: a.crw, b c.jpg"));
        // A stop that came after the last file changes nothing: the run finished.
        QCOMPARE(endOfRunText(true, 4, 9, 1),
                 QStringLiteral("Stopped after 4 of 9 files (skipped 1 file)."));
        // With 9 of 9 files reached, the text says finished although the stop flag is set.
        QCOMPARE(endOfRunText(true, 9, 9, 1), QStringLiteral("Finished (skipped 1 file)."));
        // With the flag false, the text says finished even at 4 of 9.
        QCOMPARE(endOfRunText(false, 4, 9, 0, {"a.crw"}),
                 QStringLiteral("Finished. 1 not written: a.crw"));
    }

    // A write ExifTool refuses or leaves unchanged (it cannot store GPS data in a CRW, say) is
    // a failure, and says why.
    void failedWritesSayWhy()
    {
        QStringList files = make({{.name = "a.crw", .date = InTrack},
                                  {.name = "b.jpg", .date = InTrack},
                                  {.name = "c.jpg", .date = InTrack}},
                                 {"b.jpg"});
        // Replaces a.crw's reply with one reporting the file unchanged instead of updated.
        QFile unchanged(files[0]);
        QVERIFY(unchanged.open(QIODevice::WriteOnly));
        unchanged.write("ExifIFD\tDateTimeOriginal\t2024:06:01 12:00:30\n"
                        "    1 image files unchanged\n");
        unchanged.close();

        ScriptedFeedback view;
        // Failed writes do not count as skipped.
        QCOMPARE(run(files, view), 0);
        QCOMPARE(view.done(),
                 (QStringList {"a.crw failed 47.1", "b.jpg failed 47.1", "c.jpg written 47.1"}));
        QCOMPARE(view.results[0].problem,
                 QStringLiteral(
                     "ExifTool left the file unchanged: it cannot store GPS data in this format"));
        // A reply without any "updated" line gets a different reason than an "unchanged" one.
        QCOMPARE(view.results[1].problem, QStringLiteral("ExifTool could not write the file"));
        QVERIFY(view.results[2].problem.isEmpty());
    }

    void commandsOfOnePhoto()
    {
        const QStringList files = make({{.name = "a.jpg", .date = InTrack}});
        // The photo holds XMP latitude and altitude, so those alternatives are written too.
        QFile file(files[0]);
        QVERIFY(file.open(QIODevice::Append));
        // XMP latitude and altitude, but no XMP longitude, so only those two XMP tags are written
        // below.
        file.write("XMP-exif\tGPSLatitude\t1.5\nXMP-exif\tGPSAltitude\t7\n");
        file.close();

        ScriptedFeedback view;
        QCOMPARE(run(files, view), 0);
        const QString path = files[0];
        // Expected commands: the version query, one read of the date and GPS tags, a second read
        // with -a of the XMP GPS tags, then the write.
        const QList<QStringList> expected = {
            {"-ver"},
            {"-t",
             "-s",
             "-G1",
             "-fast2",
             "-e",
             "-ExifIFD:DateTimeOriginal",
             "-DateTimeOriginal",
             "-DateTimeDigitized",
             "-CreateDate",
             "-ModifyDate",
             "-XMP-tiff:DateTime",
             "-GPS:GPSLatitude#",
             "-XMP-exif:GPSLatitude#",
             "-GPS:GPSLatitudeRef#",
             "-GPS:GPSLongitude#",
             "-XMP-exif:GPSLongitude#",
             "-GPS:GPSLongitudeRef#",
             "-GPS:GPSAltitude#",
             "-XMP-exif:GPSAltitude#",
             "-GPS:GPSAltitudeRef#",
             "-XMP-exif:GPSAltitudeRef#",
             path},
            {"-t", "-s", "-G1", "-a", "-fast2", "-e", "-XMP-exif:GPSLatitude#",
             "-XMP-exif:GPSLongitude#", "-XMP-exif:GPSAltitude#", "-XMP-exif:GPSAltitudeRef#",
             path},
            {"-m", "-overwrite_original", "-GPS:GPSLatitude#=47.1", "-GPS:GPSLatitudeRef#=N",
             "-GPS:GPSLongitude#=-122.3", "-GPS:GPSLongitudeRef#=W", "-GPS:GPSAltitude#=-3.2",
             "-GPS:GPSAltitudeRef#=1", "-XMP-exif:GPSLatitude#=47.1", "-XMP-exif:GPSAltitude#=-3.2",
             path}};
        // QTRY_COMPARE re-checks while the event loop runs, until the log matches or its timeout
        // ends.
        QTRY_COMPARE(commands(), expected);
    }

    // What the track says of the movement and fix changes nothing sent to ExifTool unless asked
    // for: the commands are those of a plain track to the letter.
    void richTrackUnaskedChangesNothing()
    {
        // b already holds GPS data, so its write is an overwrite.
        const QStringList files = make({{.name = "a.jpg", .date = InTrack},
                                        {.name = "b.jpg", .date = InTrack, .hasGps = true}});
        ScriptedFeedback plain;
        // otherwise answers Yes to any question not scripted.
        plain.otherwise = Answer::Yes;
        QCOMPARE(run(files, plain), 0);
        const QList<QStringList> plainCommands = commands();
        // Overwriting b clears the old fix's date and time stamps.
        QCOMPARE(plainCommands.last(),
                 (QStringList {"-m", "-overwrite_original", "-GPS:GPSLatitude#=47.1",
                               "-GPS:GPSLatitudeRef#=N", "-GPS:GPSLongitude#=-122.3",
                               "-GPS:GPSLongitudeRef#=W", "-GPS:GPSAltitude#=-3.2",
                               "-GPS:GPSAltitudeRef#=1",
                               "-GPS:GPSDateStamp=", "-GPS:GPSTimeStamp=", files[1]}));
        // The log is emptied between the runs, so only the rich run's commands are compared.
        QFile::remove(m_log);
        ScriptedFeedback rich;
        rich.otherwise = Answer::Yes;
        QCOMPARE(run(files, rich, RunMode::Write, false, richTrack()), 0);
        // The whole command sequence, reads included, must match.
        QCOMPARE(commands(), plainCommands);
    }

    // Each option adds its tags to the write, from the plan; a tag the track does not give is
    // left out, and taken away where GPS data is overwritten.
    void richTrackWrites_data()
    {
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QStringList>("added");

        MatchOptions direction;
        direction.writeDirection = true;
        MatchOptions imgDirection;
        imgDirection.writeImgDirection = true;
        MatchOptions fixQuality;
        fixQuality.writeFixQuality = true;
        MatchOptions all = direction;
        all.writeImgDirection = true;
        all.writeFixQuality = true;
        // The course of 45.5 is written as 45.50 with reference T. The speed of 2.5 is written as
        // 9.00 with reference K, since 2.5 × 3.6 = 9.
        QTest::newRow("direction") << direction << true << false
                                   << QStringList {"-GPS:GPSTrack#=45.50", "-GPS:GPSTrackRef#=T",
                                                   "-GPS:GPSSpeed#=9.00", "-GPS:GPSSpeedRef#=K"};
        QTest::newRow("camera direction")
            << imgDirection << true << false
            << QStringList {"-GPS:GPSImgDirection#=45.50", "-GPS:GPSImgDirectionRef#=T"};
        // A DOP of 1.2 is written as 1.20. The satellites and fix go out as 7 and 3.
        QTest::newRow("fix quality")
            << fixQuality << true << false
            << QStringList {"-GPS:GPSDOP#=1.20", "-GPS:GPSSatellites=7", "-GPS:GPSMeasureMode#=3"};
        // The plain track stands still: speed 0, and no direction.
        QTest::newRow("all, computed")
            << all << false << false << QStringList {"-GPS:GPSSpeed#=0.00", "-GPS:GPSSpeedRef#=K"};
        // Overwriting adds empty assignments for every tag the track gives no value for, so old
        // values go.
        QTest::newRow("all, computed, overwriting")
            << all << false << true
            << QStringList {
                   "-GPS:GPSTrack#=",     "-GPS:GPSTrackRef#=",     "-GPS:GPSSpeed#=0.00",
                   "-GPS:GPSSpeedRef#=K", "-GPS:GPSImgDirection#=", "-GPS:GPSImgDirectionRef#=",
                   "-GPS:GPSDOP#=",       "-GPS:GPSSatellites=",    "-GPS:GPSMeasureMode#="};
    }

    void richTrackWrites()
    {
        QFETCH(MatchOptions, options);
        QFETCH(bool, rich);
        QFETCH(bool, overwrite);
        QFETCH(QStringList, added);
        // hasGps follows overwrite, so the existing GPS data turns the write into an overwrite.
        const QStringList files = make({{.name = "a.jpg", .date = InTrack, .hasGps = overwrite}});
        ScriptedFeedback view;
        // Yes answers the overwrite question when there is one.
        view.otherwise = Answer::Yes;
        QCOMPARE(run(files, view, RunMode::Write, false, rich ? richTrack() : track(), options), 0);
        QStringList expected {"-m",
                              "-overwrite_original",
                              "-GPS:GPSLatitude#=47.1",
                              "-GPS:GPSLatitudeRef#=N",
                              "-GPS:GPSLongitude#=-122.3",
                              "-GPS:GPSLongitudeRef#=W",
                              "-GPS:GPSAltitude#=-3.2",
                              "-GPS:GPSAltitudeRef#=1"};
        // An overwritten position takes the old fix's time stamp away, as ever.
        if (overwrite)
            expected << "-GPS:GPSDateStamp="
                     << "-GPS:GPSTimeStamp=";
        // The option's tags follow the position tags, and the file path comes last.
        expected << added << files[0];
        QCOMPARE(commands().last(), expected);
    }

    void questions_data()
    {
        // Columns: the photos, the scripted answers, the questions expected in order, the names
        // written and the skipped count.
        QTest::addColumn<QList<Photo>>("photos");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("skipped");

        using R = Answer;
        // Yes to the protection question lets the file be written, and nothing is skipped.
        QTest::newRow("read-only, Yes: written")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .readOnly = true}}
            << QList<R> {R::Yes} << QStringList {writeProtectionQuestion("a.jpg")}
            << QStringList {"a.jpg"} << 0;
        // Yes to protection, then No to overwriting, asked in that order. The file is skipped.
        QTest::newRow("read-only, Yes, GPS kept: skipped")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .hasGps = true, .readOnly = true}}
            << QList<R> {R::Yes, R::No}
            << QStringList {writeProtectionQuestion("a.jpg"), overwriteQuestion("a.jpg")}
            << QStringList() << 1;
        // No holds back only this file, so the next is asked again.
        QTest::newRow("No asks again for the next")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .readOnly = true},
                             {.name = "b.jpg", .date = InTrack, .readOnly = true}}
            << QList<R> {R::No, R::Yes}
            << QStringList {writeProtectionQuestion("a.jpg"), writeProtectionQuestion("b.jpg")}
            << QStringList {"b.jpg"} << 0;
        // After No to All, the later protected files are held without asking, and held files are
        // not skipped.
        QTest::newRow("No to All: held back, not skipped")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .readOnly = true},
                             {.name = "b.jpg", .date = InTrack, .readOnly = true},
                             {.name = "c.jpg", .date = InTrack, .readOnly = true}}
            << QList<R> {R::NoToAll} << QStringList {writeProtectionQuestion("a.jpg")}
            << QStringList() << 0;
        // Closing the box acts as No to All for protection: c is not asked, and unprotected b is
        // still written.
        QTest::newRow("write-protection box closed: held back for all")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .readOnly = true},
                             {.name = "b.jpg", .date = InTrack},
                             {.name = "c.jpg", .date = InTrack, .readOnly = true}}
            << QList<R> {R::None} << QStringList {writeProtectionQuestion("a.jpg")}
            << QStringList {"b.jpg"} << 0;
        // Yes to All is asked once and covers b and c.
        QTest::newRow("Yes to All overwrites the rest unasked")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .hasGps = true},
                             {.name = "b.jpg", .date = InTrack, .hasGps = true},
                             {.name = "c.jpg", .date = InTrack, .hasGps = true}}
            << QList<R> {R::YesToAll} << QStringList {overwriteQuestion("a.jpg")}
            << QStringList {"a.jpg", "b.jpg", "c.jpg"} << 0;
        // A closed overwrite box keeps the GPS data of a and c, and both count as skipped, giving
        // 2.
        QTest::newRow("overwrite box closed: kept for all, skipped")
            << QList<Photo> {{.name = "a.jpg", .date = InTrack, .hasGps = true},
                             {.name = "b.jpg", .date = InTrack},
                             {.name = "c.jpg", .date = InTrack, .hasGps = true}}
            << QList<R> {R::None} << QStringList {overwriteQuestion("a.jpg")}
            << QStringList {"b.jpg"} << 2;
        // The protection question comes before the track match. Once the photo falls outside the
        // track, it is skipped without the overwrite question.
        QTest::newRow("outside the track: skipped, not asked about its GPS")
            << QList<Photo> {{.name = "a.jpg",
                              .date = OutsideTrack,
                              .hasGps = true,
                              .readOnly = true}}
            << QList<R> {R::Yes} << QStringList {writeProtectionQuestion("a.jpg")} << QStringList()
            << 1;
        // A photo without a date raises no question and is skipped.
        QTest::newRow("no date: skipped")
            << QList<Photo> {{.name = "a.jpg"}, {.name = "b.jpg", .date = InTrack}} << QList<R>()
            << QStringList() << QStringList {"b.jpg"} << 1;
        // a.x3f gets a new a.xmp, and b.jpg uses the existing b.xmp. Neither sidecar is protected,
        // so no question is asked for the protected photos.
        QTest::newRow("sidecar targets are never write-protected")
            << QList<Photo> {{.name = "a.x3f", .date = InTrack, .readOnly = true},
                             {.name = "b.jpg", .date = InTrack, .readOnly = true},
                             {.name = "b.xmp", .date = InTrack}}
            << QList<R>() << QStringList() << QStringList {"a.xmp", "b.xmp"} << 0;
    }

    void questions()
    {
        QFETCH(QList<Photo>, photos);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, written);
        QFETCH(int, skipped);
        QStringList files = make(photos);
        // The sidecars exist on disk but are not handed to the run as photos.
        files.removeIf([](const QString &path) { return path.endsWith(QLatin1String(".xmp")); });

        ScriptedFeedback view;
        view.answers = answers;
        QCOMPARE(run(files, view), skipped);
        QCOMPARE(view.asked, asked);
        // Each question's kind must match its text.
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const bool aboutProtection = asked[i].contains(QLatin1String("write protected"));
            QCOMPARE(view.kindsAsked[i] == RunQuestion::WriteProtected, aboutProtection);
        }
        // The view is not busy while asking or after the run.
        QVERIFY(!view.busyWhileAsking);
        QVERIFY(!view.busy);
        QTRY_COMPARE(writtenNames(), written);
        // Write protection is as it was, whatever happened to the file.
        for (const Photo &photo : photos) {
            // Each photo's protection ends as it began.
            QCOMPARE(readWriteProtection(pathOf(photo.name)) == WriteProtection::Protected,
                     photo.readOnly);
        }
    }

    void outcomes_data()
    {
        QTest::addColumn<RunMode>("mode");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("done");

        using R = Answer;
        // The first No answers c's overwrite question, the second d's protection question.
        QTest::newRow("written") << RunMode::Write << QList<R> {R::No, R::No}
                                 << QStringList {
                                        "a.jpg written 47.1",     "b.jpg skipped",
                                        "c.jpg kept 47.1",        "d.jpg held",
                                        "e.jpg failed 47.1",      "f.jpg written 47.1 f.xmp",
                                        "g.x3f failed 47.1 g.xmp"};
        // In a dry run, e's and g.x3f's writes are never tried, so they show as would-write
        // instead of failed.
        QTest::newRow("dry run") << RunMode::DryRun << QList<R> {R::No, R::No}
                                 << QStringList {"a.jpg would-write 47.1",
                                                 "b.jpg skipped",
                                                 "c.jpg kept 47.1",
                                                 "d.jpg held",
                                                 "e.jpg would-write 47.1",
                                                 "f.jpg would-write 47.1 f.xmp",
                                                 "g.x3f would-write 47.1 g.xmp"};
        // With Yes to both, c and d would be written too.
        QTest::newRow("dry run, both questions answered Yes")
            << RunMode::DryRun << QList<R> {R::Yes, R::Yes}
            << QStringList {"a.jpg would-write 47.1",      "b.jpg skipped",
                            "c.jpg would-write 47.1",      "d.jpg would-write 47.1",
                            "e.jpg would-write 47.1",      "f.jpg would-write 47.1 f.xmp",
                            "g.x3f would-write 47.1 g.xmp"};
    }

    // Each file's outcome reaches the view; a dry run writes nothing, not even a sidecar, and
    // leaves write protection alone.
    void outcomes()
    {
        QFETCH(RunMode, mode);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, done);
        // g.x3f gets a new sidecar, which the fake cannot make: its write names no file.
        QStringList files = make({{.name = "a.jpg", .date = InTrack},
                                  {.name = "b.jpg", .date = OutsideTrack},
                                  {.name = "c.jpg", .date = InTrack, .hasGps = true},
                                  {.name = "d.jpg", .date = InTrack, .readOnly = true},
                                  {.name = "e.jpg", .date = InTrack},
                                  {.name = "f.jpg", .date = InTrack},
                                  {.name = "f.xmp", .date = InTrack},
                                  {.name = "g.x3f", .date = InTrack}},
                                 {"e.jpg"});
        // f.xmp is f.jpg's sidecar, not a photo of its own.
        files.removeAll(pathOf(QStringLiteral("f.xmp")));
        // The metadata change time moves on any chmod, even one undone later, so an unchanged time
        // shows protection was never touched.
        const QDateTime protectedSince =
            QFileInfo(pathOf(QStringLiteral("d.jpg"))).metadataChangeTime();

        ScriptedFeedback view;
        view.answers = answers;
        run(files, view, mode);
        QCOMPARE(view.done(), done);

        if (mode == RunMode::DryRun) {
            QVERIFY(writtenNames().isEmpty());
            // -o would make a new file, so a dry run must never send it.
            for (const QStringList &command : commands())
                QVERIFY2(!command.contains(QStringLiteral("-o")), qPrintable(command.join(u' ')));
            QCOMPARE(readWriteProtection(pathOf(QStringLiteral("d.jpg"))),
                     WriteProtection::Protected);
            QCOMPARE(QFileInfo(pathOf(QStringLiteral("d.jpg"))).metadataChangeTime(),
                     protectedSince);
        } else {
            // e and g.xmp appear here because the logged writes target them, although those writes
            // failed.
            QTRY_COMPARE(writtenNames(), (QStringList {"a.jpg", "e.jpg", "f.xmp", "g.xmp"}));
        }
    }

    void rawFilesFollowTheSidecarOption()
    {
        // A protected raw file.
        const QStringList files = make({{.name = "a.nef", .date = InTrack, .readOnly = true}});
        ScriptedFeedback view;
        view.answers = {Answer::No};
        run(files, view);
        // Without forced sidecars the write goes to the raw file itself, so its protection is
        // asked about.
        QCOMPARE(view.asked, QStringList {writeProtectionQuestion("a.nef")});

        ScriptedFeedback sidecarView;
        // With forced sidecars the write goes to a sidecar, so the raw file's protection raises no
        // question.
        run(files, sidecarView, RunMode::Write, true);
        QVERIFY(sidecarView.asked.isEmpty());
    }

    // Camera software writes "IMG.XMP": found whatever the letter case of its extension, it
    // takes the write, so the photo's own protection does not matter and no second sidecar is
    // made.
    void sidecarWhateverItsCase()
    {
        QStringList files = make({{.name = "a.jpg", .date = InTrack, .readOnly = true},
                                  {.name = "a.XMP", .date = InTrack},
                                  {.name = "b.jpg", .date = InTrack},
                                  {.name = "b.Xmp", .date = InTrack}});
        // Only the photos are passed; the sidecars stay on disk.
        files = {files[0], files[2]};
        ScriptedFeedback view;
        QCOMPARE(run(files, view), 0);
        QVERIFY(view.asked.isEmpty());
        QCOMPARE(view.done(),
                 (QStringList {"a.jpg written 47.1 a.XMP", "b.jpg written 47.1 b.Xmp"}));
        QTRY_COMPARE(writtenNames(), (QStringList {"a.XMP", "b.Xmp"}));
        // No second sidecar with a lower-case extension is made.
        QVERIFY(!QFileInfo::exists(pathOf(QStringLiteral("a.xmp"))));
    }

    // A folder or a pipe named like the sidecar is no sidecar: the photo fails with the reason
    // and nothing is read from it or written.
    void sidecarNameTakenFails()
    {
        const QStringList files = make({{.name = "a.x3f", .date = InTrack},
                                        {.name = "b.jpg", .date = InTrack},
                                        {.name = "c.jpg", .date = InTrack}});
        // A folder under a.x3f's sidecar name.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("a.xmp")));
        // A pipe under b.jpg's sidecar name.
        QVERIFY(::mkfifo(QFile::encodeName(pathOf(QStringLiteral("b.xmp"))).constData(), 0600) ==
                0);
        ScriptedFeedback view;
        // The failures are not counted as skipped.
        QCOMPARE(run(files, view), 0);
        QCOMPARE(view.done(), (QStringList {"a.x3f failed", "b.jpg failed", "c.jpg written 47.1"}));
        for (int i : {0, 1})
            QCOMPARE(view.results[i].problem,
                     QStringLiteral("something that is no file (a folder or a link, say) bears the "
                                    "name of its XMP sidecar"));
        QTRY_COMPARE(writtenNames(), QStringList {"c.jpg"});
        // The folder stays empty: nothing is written into it.
        QVERIFY(QDir(pathOf(QStringLiteral("a.xmp"))).isEmpty());
        // init removes only what QDir::Files lists, which includes neither a folder nor a pipe
        // (that needs QDir::System), so both are removed here.
        QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("a.xmp")));
        QVERIFY(QFile::remove(pathOf(QStringLiteral("b.xmp"))));
    }

    void matchOptions_data()
    {
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<QStringList>("done");  // with the reasons of skipped files

        // Defaults take the nearest point. a at 12:00:30 is 30 s from both 12:00 and 12:01 and
        // gets the earlier 47.0. d at 12:20 is 19 minutes from 12:01 and 30 from 12:50, so it gets
        // 47.6.
        QTest::newRow("defaults") << MatchOptions {}
                                  << QStringList {"a.jpg written 47.0",
                                                  "b.jpg skipped outside-track",
                                                  "c.jpg skipped no-date", "d.jpg written 47.6",
                                                  "gone.jpg skipped missing"};
        // Interpolating: a lies halfway between 47.0 and 47.6, giving 47.3. d is 19 of the 49
        // minutes from 12:01 to 12:50, giving 47.6 + 0.4 × 19/49 = 47.7551020.
        QTest::newRow("interpolated")
            << MatchOptions {0, true, 0}
            << QStringList {"a.jpg written 47.3000000", "b.jpg skipped outside-track",
                            "c.jpg skipped no-date", "d.jpg written 47.7551020",
                            "gone.jpg skipped missing"};
        // A 600 s limit: d lies 19 minutes (1140 s) from the nearer point of the 12:01 to 12:50
        // gap, so it is skipped. a's two points are 60 s apart.
        QTest::newRow("gap limit")
            << MatchOptions {0, false, 600}
            << QStringList {"a.jpg written 47.0", "b.jpg skipped outside-track",
                            "c.jpg skipped no-date", "d.jpg skipped gap",
                            "gone.jpg skipped missing"};
        // An hour fast: the photo at 13:00 was taken at 12:00.
        QTest::newRow("camera an hour fast")
            << MatchOptions {-3600, false, 0}
            << QStringList {"a.jpg skipped outside-track", "b.jpg written 47.0",
                            "c.jpg skipped no-date", "d.jpg skipped outside-track",
                            "gone.jpg skipped missing"};
        // Ten minutes slow: d at 12:30, 20 minutes from the nearer end of a wide pair.
        QTest::newRow("all three")
            << MatchOptions {600, true, 1800}
            << QStringList {"a.jpg written 47.6000000", "b.jpg skipped outside-track",
                            "c.jpg skipped no-date", "d.jpg written 48.0000000",
                            "gone.jpg skipped missing"};
    }

    // The options reach the run: dates move by the offset, positions are interpolated and
    // gaps respected, and each skipped file says why.
    void matchOptions()
    {
        QFETCH(MatchOptions, options);
        QFETCH(QStringList, done);
        QStringList files = make({{.name = "a.jpg", .date = "2024:06:01 12:00:30"},
                                  {.name = "b.jpg", .date = "2024:06:01 13:00:00"},
                                  {.name = "c.jpg"},
                                  {.name = "d.jpg", .date = "2024:06:01 12:20:00"}});
        // gone.jpg is never made, so it is skipped as missing.
        files << pathOf(QStringLiteral("gone.jpg"));
        Track gappy;
        // With +600 s, a moves to 12:10:30, 570 s after 12:01 in a 2940 s pair wider than the 1800
        // s limit, and d moves to 12:30, 1200 s before 12:50. The expected 47.6 and 48.0 are the
        // nearer ends, not values interpolated across that pair. With −3600 s, b at 13:00 becomes
        // 12:00 and gets 47.0, while a and d fall before the track.
        const std::pair<int, const char *> points[] = {{0, "47.0"}, {1, "47.6"}, {50, "48.0"}};
        for (const auto &[minute, lat] : points) {
            SerialDate date = 0, time = 0;
            tryEncodeDate(2024, 6, 1, date);
            tryEncodeTime(12, minute, 0, time);
            gappy.push_back({lat, "11.5", "500", date + time});
        }

        ScriptedFeedback view;
        EnginePool pool(1, std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        Geotagger geotagger(pool, view);
        geotagger.setMatchOptions(options);
        geotagger.run(files, gappy);
        // Each skipped entry gets its reason's name appended. Every other entry must carry no
        // reason.
        QStringList withReasons = view.done();
        for (qsizetype k = 0; k < withReasons.size(); ++k) {
            if (view.results.at(k).outcome == GeotagOutcome::Skipped)
                withReasons[k] += u' ' + QLatin1String(skipReasonName(view.results.at(k).reason));
            else
                QCOMPARE(view.results.at(k).reason, SkipReason::None);
        }
        QCOMPARE(withReasons, done);
    }

    void vanishedFileIsSkipped()
    {
        QStringList files =
            make({{.name = "a.jpg", .date = InTrack}, {.name = "b.jpg", .date = InTrack}});
        // gone.jpg sits between the two real photos.
        files.insert(1, pathOf(QStringLiteral("gone.jpg")));
        ScriptedFeedback view;
        QCOMPARE(run(files, view), 1);
        QVERIFY(view.asked.isEmpty());
        QTRY_COMPARE(writtenNames(), (QStringList {"a.jpg", "b.jpg"}));
        // The progress count includes the missing file among the three.
        QCOMPARE(view.progress, (QStringList {"a.jpg 1/3", "gone.jpg 2/3", "b.jpg 3/3"}));
    }

    // A photo whose name is not valid UTF-8 is reported skipped, with the reason, before the
    // others; ExifTool never hears of it, and the others are tagged as ever.
    void unnamablePhotoIsSkippedWithTheReason()
    {
        // These photos are found by the scan below, not through make's return value.
        make({{.name = "a.jpg", .date = InTrack}, {.name = "d.jpg", .date = InTrack}});
        const QByteArray photo =
            "ExifIFD\tDateTimeOriginal\t" + QByteArray(InTrack) + "\n    1 image files updated\n";
        // The raw-named file holds the same dated, writable reply as the others.
        const RawNamedFile bad(QFile::encodeName(m_dir.path()) + "/caf\xe9.jpg", photo);
        QVERIFY(bad.made());
        QList<QByteArray> unnamable;
        const QStringList files = scanFolder(m_dir.path(), &unnamable);
        QCOMPARE(files,
                 (QStringList {pathOf(QStringLiteral("a.jpg")), pathOf(QStringLiteral("d.jpg"))}));

        ScriptedFeedback view;
        EnginePool pool(1, std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        // The raw names go to the run apart from the named files. Only the raw-named file is
        // skipped.
        QCOMPARE(Geotagger(pool, view).run(files, track(), RunMode::Write, unnamable), 1);
        // The raw name is shown with U+FFFD in place of its invalid bytes, and it is reported
        // first.
        QCOMPARE(view.done(), (QStringList {"caf\uFFFD.jpg skipped", "a.jpg written 47.1",
                                            "d.jpg written 47.1"}));
        QCOMPARE(
            view.results[0].problem,
            QStringLiteral("the file name is not valid UTF-8, so it cannot be passed to ExifTool"));
        QCOMPARE(view.results[0].reason, SkipReason::BadName);
        QCOMPARE(view.results[0].nativePath, bad.path());
        // path is the decoded form of the native bytes, and nativePath keeps the bytes themselves.
        QCOMPARE(view.results[0].path, QFile::decodeName(bad.path()));
        QVERIFY(view.results[1].nativePath.isEmpty());
        // Progress counts only the named files, 1/2 and 2/2.
        QCOMPARE(view.progress, (QStringList {"a.jpg 1/2", "d.jpg 2/2"}));
        QVERIFY(view.asked.isEmpty());
        QTRY_COMPARE(writtenNames(), (QStringList {"a.jpg", "d.jpg"}));
        // No command may contain the readable start of the raw name.
        for (const QStringList &command : commands())
            QVERIFY2(!command.join(u'\n').contains(u"caf"), qPrintable(command.join(u' ')));
        // The raw-named file keeps its exact content.
        QCOMPARE(bad.content(), photo);
    }

    // A stop request ends the run between two files: the one begun is finished, write
    // protection restored, and no further file is touched.
    void stopsBetweenFiles()
    {
        const QStringList files = make({{.name = "a.jpg", .date = InTrack, .readOnly = true},
                                        {.name = "b.jpg", .date = InTrack},
                                        {.name = "c.jpg", .date = InTrack}});
        ScriptedFeedback view;
        view.answers = {Answer::Yes};
        // The stop request takes effect after the first file.
        view.stopAfter = 1;
        run(files, view);
        QCOMPARE(view.progress, QStringList {"a.jpg 1/3"});
        QCOMPARE(view.done(), QStringList {"a.jpg written 47.1"});
        QTRY_COMPARE(writtenNames(), QStringList {"a.jpg"});
        // The file begun before the stop was written and then protected again.
        QCOMPARE(readWriteProtection(files[0]), WriteProtection::Protected);
        QVERIFY(!view.busy);
    }

    void onlyTheOwnerWriteBitChanges()
    {
        const QStringList files = make({{.name = "a.jpg", .date = InTrack}});
        // The owner may read but not write, the group may read and write, and others may read. The
        // owner's missing write bit makes the file protected, so the run asks.
        QVERIFY(QFile::setPermissions(files[0], QFile::ReadOwner | QFile::ReadGroup |
                                                    QFile::WriteGroup | QFile::ReadOther));
        ScriptedFeedback view;
        view.answers = {Answer::Yes};
        run(files, view);
        QCOMPARE(view.asked.size(), 1);
        // The User flags say what this process may do, not what the file's mode says.
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        // Apart from the User flags, the mode must come back exactly as set: group write kept,
        // owner write restored to off.
        QCOMPARE(QFile::permissions(files[0]) & ~user,
                 QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther);
    }
};

QTEST_GUILESS_MAIN(TestGeotagRun)
#include "tst_geotagger.moc"
