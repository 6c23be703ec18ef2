// The geotagging run's decisions against a fake ExifTool: each "photo" is a text file holding
// the reply ExifTool would give for it, and the fake logs every command it receives.

#include "geotag/geotagger.h"
#include "metadata/globalmeta.h"
#include "metadata/metadataengine.h"
#include "platform/writeprotection.h"

#include "fakelog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char InTrack[] = "2024:06:01 12:00:30";
constexpr char OutsideTrack[] = "2024:06:01 13:00:00";

struct Photo {
    QString name;
    const char *date = InTrack;  // nullptr: no date
    bool readOnly = false;
    bool hasGps = false;
    bool writeFails = false;  // ExifTool's reply to a write names no file updated
};

// Scripted answers; records what it was asked and shown.
class ScriptedView : public GeotagFeedback {
public:
    QList<Answer> answers;
    QStringList asked;
    QList<RunQuestion> kindsAsked;
    QStringList progress;
    QStringList done;    // "name outcome latitude sidecar"
    int stopAfter = -1;  // files begun before the view asks the run to stop
    bool busy = false;
    bool busyWhileAsking = false;

    Answer ask(RunQuestion question, const QString &text) override
    {
        asked << text;
        kindsAsked << question;
        busyWhileAsking = busyWhileAsking || busy;
        return answers.isEmpty() ? Answer::None : answers.takeFirst();
    }
    void showProgress(const QString &fileName, int k, int total) override
    {
        progress << QStringLiteral("%1 %2/%3").arg(fileName).arg(k).arg(total);
    }
    void setBusyCursor(bool on) override { busy = on; }
    void fileDone(const GeotagFileResult &result) override
    {
        static const QMap<GeotagOutcome, QString> names = {
            {GeotagOutcome::Written, "written"},
            {GeotagOutcome::Skipped, "skipped"},
            {GeotagOutcome::Kept, "kept"},
            {GeotagOutcome::Held, "held"},
            {GeotagOutcome::WouldWrite, "would-write"},
            {GeotagOutcome::Failed, "failed"}};
        done << QStringList {QFileInfo(result.path).fileName(), names.value(result.outcome),
                             result.position.latitude, QFileInfo(result.target).fileName()}
                    .join(u' ')
                    .trimmed();
    }
    bool stopRequested() override { return stopAfter >= 0 && progress.size() >= stopAfter; }
};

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

QString writeProtectionQuestion(const QString &name)
{
    return QStringLiteral("The file \"%1\" is write protected. Are you sure you want to save the "
                          "changes?")
        .arg(name);
}

QString overwriteQuestion(const QString &name)
{
    return QStringLiteral("Overwrite existing GPS data in \"%1\"?").arg(name);
}

}  // namespace

Q_DECLARE_METATYPE(Photo)
Q_DECLARE_METATYPE(RunMode)

class TestGeotagRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_log;

    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    QStringList make(const QList<Photo> &photos)
    {
        QStringList files;
        for (const Photo &photo : photos) {
            QByteArray reply;
            if (photo.date)
                reply += QByteArray("ExifIFD\tDateTimeOriginal\t") + photo.date + '\n';
            if (photo.hasGps)
                reply += "GPS\tGPSLatitude\t10\nGPS\tGPSLatitudeRef\tN\n"
                         "GPS\tGPSLongitude\t20\nGPS\tGPSLongitudeRef\tE\n";
            if (!photo.writeFails)
                reply += "    1 image files updated\n";
            QFile file(pathOf(photo.name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
            file.write(reply);
            file.close();
            if (photo.readOnly)
                setWriteProtected(file.fileName(), true);
            files << file.fileName();
        }
        return files;
    }

    // The fake's log split into commands, each its lines without "-execute".
    QList<QStringList> commands() const { return loggedCommands(m_log); }

    QStringList writtenNames() const
    {
        QStringList names;
        for (const QStringList &command : commands()) {
            if (command.contains(QStringLiteral("-overwrite_original")))
                names << command.last().section(u'/', -1);
        }
        return names;
    }

    int run(const QStringList &files, ScriptedView &view, RunMode mode = RunMode::Write)
    {
        MetadataEngine meta(std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        return geotagFiles(files, track(), meta, view, mode);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath(QStringLiteral("commands.log"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(m_log));
    }

    void init()
    {
        QFile::remove(m_log);
        ForceSidecar = false;
        // Files of the last case go, read-only or not.
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files)) {
            setWriteProtected(pathOf(name), false);
            QFile::remove(pathOf(name));
        }
    }

    void finishedTexts()
    {
        QCOMPARE(finishedText(0), QStringLiteral("Finished."));
        QCOMPARE(finishedText(1), QStringLiteral("Finished (skipped 1 file)."));
        QCOMPARE(finishedText(2), QStringLiteral("Finished (skipped 2 files)."));
        QCOMPARE(finishedText(12), QStringLiteral("Finished (skipped 12 files)."));
    }

    void commandsOfOnePhoto()
    {
        const QStringList files = make({{"a.jpg"}});
        // The photo holds XMP latitude and altitude, so those alternatives are written too.
        QFile file(files[0]);
        QVERIFY(file.open(QIODevice::Append));
        file.write("XMP-exif\tGPSLatitude\t1.5\nXMP-exif\tGPSAltitude\t7\n");
        file.close();

        ScriptedView view;
        QCOMPARE(run(files, view), 0);
        const QString path = files[0];
        const QList<QStringList> expected = {
            {"-ver"},
            {"-t",
             "-s",
             "-G1",
             "-L",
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
            {"-t", "-s", "-G1", "-L", "-a", "-fast2", "-e", "-XMP-exif:GPSLatitude#",
             "-XMP-exif:GPSLongitude#", "-XMP-exif:GPSAltitude#", "-XMP-exif:GPSAltitudeRef#",
             path},
            {"-L", "-m", "-overwrite_original", "-GPS:GPSLatitude#=47.1", "-GPS:GPSLatitudeRef#=N",
             "-GPS:GPSLongitude#=-122.3", "-GPS:GPSLongitudeRef#=W", "-GPS:GPSAltitude#=-3.2",
             "-GPS:GPSAltitudeRef#=1", "-XMP-exif:GPSLatitude#=47.1", "-XMP-exif:GPSAltitude#=-3.2",
             path}};
        QTRY_COMPARE(commands(), expected);
    }

    void questions_data()
    {
        QTest::addColumn<QList<Photo>>("photos");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("skipped");

        using R = Answer;
        QTest::newRow("read-only, Yes: written")
            << QList<Photo> {{"a.jpg", InTrack, true}} << QList<R> {R::Yes}
            << QStringList {writeProtectionQuestion("a.jpg")} << QStringList {"a.jpg"} << 0;
        QTest::newRow("read-only, Yes, GPS kept: skipped")
            << QList<Photo> {{"a.jpg", InTrack, true, true}} << QList<R> {R::Yes, R::No}
            << QStringList {writeProtectionQuestion("a.jpg"), overwriteQuestion("a.jpg")}
            << QStringList() << 1;
        QTest::newRow("No asks again for the next")
            << QList<Photo> {{"a.jpg", InTrack, true}, {"b.jpg", InTrack, true}}
            << QList<R> {R::No, R::Yes}
            << QStringList {writeProtectionQuestion("a.jpg"), writeProtectionQuestion("b.jpg")}
            << QStringList {"b.jpg"} << 0;
        QTest::newRow("No to All: held back, not skipped")
            << QList<Photo> {{"a.jpg", InTrack, true},
                             {"b.jpg", InTrack, true},
                             {"c.jpg", InTrack, true}}
            << QList<R> {R::NoToAll} << QStringList {writeProtectionQuestion("a.jpg")}
            << QStringList() << 0;
        QTest::newRow("write-protection box closed: held back for all")
            << QList<Photo> {{"a.jpg", InTrack, true}, {"b.jpg"}, {"c.jpg", InTrack, true}}
            << QList<R> {R::None} << QStringList {writeProtectionQuestion("a.jpg")}
            << QStringList {"b.jpg"} << 0;
        QTest::newRow("Yes to All overwrites the rest unasked")
            << QList<Photo> {{"a.jpg", InTrack, false, true},
                             {"b.jpg", InTrack, false, true},
                             {"c.jpg", InTrack, false, true}}
            << QList<R> {R::YesToAll} << QStringList {overwriteQuestion("a.jpg")}
            << QStringList {"a.jpg", "b.jpg", "c.jpg"} << 0;
        QTest::newRow("overwrite box closed: kept for all, skipped")
            << QList<Photo> {{"a.jpg", InTrack, false, true},
                             {"b.jpg"},
                             {"c.jpg", InTrack, false, true}}
            << QList<R> {R::None} << QStringList {overwriteQuestion("a.jpg")}
            << QStringList {"b.jpg"} << 2;
        QTest::newRow("outside the track: skipped, not asked about its GPS")
            << QList<Photo> {{"a.jpg", OutsideTrack, true, true}} << QList<R> {R::Yes}
            << QStringList {writeProtectionQuestion("a.jpg")} << QStringList() << 1;
        QTest::newRow("no date: skipped")
            << QList<Photo> {{"a.jpg", nullptr}, {"b.jpg"}} << QList<R>() << QStringList()
            << QStringList {"b.jpg"} << 1;
        QTest::newRow("sidecar targets are never write-protected")
            << QList<Photo> {{"a.x3f", InTrack, true}, {"b.jpg", InTrack, true}, {"b.xmp"}}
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
        files.removeIf([](const QString &path) { return path.endsWith(QLatin1String(".xmp")); });

        ScriptedView view;
        view.answers = answers;
        QCOMPARE(run(files, view), skipped);
        QCOMPARE(view.asked, asked);
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const bool aboutProtection = asked[i].contains(QLatin1String("write protected"));
            QCOMPARE(view.kindsAsked[i] == RunQuestion::WriteProtected, aboutProtection);
        }
        QVERIFY(!view.busyWhileAsking);
        QVERIFY(!view.busy);
        QTRY_COMPARE(writtenNames(), written);
        // Write protection is as it was, whatever happened to the file.
        for (const Photo &photo : photos) {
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
        QTest::newRow("written") << RunMode::Write << QList<R> {R::No, R::No}
                                 << QStringList {
                                        "a.jpg written 47.1",     "b.jpg skipped",
                                        "c.jpg kept 47.1",        "d.jpg held",
                                        "e.jpg failed 47.1",      "f.jpg written 47.1 f.xmp",
                                        "g.x3f failed 47.1 g.xmp"};
        QTest::newRow("dry run") << RunMode::DryRun << QList<R> {R::No, R::No}
                                 << QStringList {"a.jpg would-write 47.1",
                                                 "b.jpg skipped",
                                                 "c.jpg kept 47.1",
                                                 "d.jpg held",
                                                 "e.jpg would-write 47.1",
                                                 "f.jpg would-write 47.1 f.xmp",
                                                 "g.x3f would-write 47.1 g.xmp"};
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
        QStringList files = make({{"a.jpg"},
                                  {"b.jpg", OutsideTrack},
                                  {"c.jpg", InTrack, false, true},
                                  {"d.jpg", InTrack, true},
                                  {"e.jpg", InTrack, false, false, true},
                                  {"f.jpg"},
                                  {"f.xmp"},
                                  {"g.x3f"}});
        files.removeAll(pathOf(QStringLiteral("f.xmp")));
        const QDateTime protectedSince =
            QFileInfo(pathOf(QStringLiteral("d.jpg"))).metadataChangeTime();

        ScriptedView view;
        view.answers = answers;
        run(files, view, mode);
        QCOMPARE(view.done, done);

        if (mode == RunMode::DryRun) {
            QVERIFY(writtenNames().isEmpty());
            for (const QStringList &command : commands())
                QVERIFY2(!command.contains(QStringLiteral("-o")), qPrintable(command.join(u' ')));
            QCOMPARE(readWriteProtection(pathOf(QStringLiteral("d.jpg"))),
                     WriteProtection::Protected);
            QCOMPARE(QFileInfo(pathOf(QStringLiteral("d.jpg"))).metadataChangeTime(),
                     protectedSince);
        } else {
            QTRY_COMPARE(writtenNames(), (QStringList {"a.jpg", "e.jpg", "f.xmp", "g.xmp"}));
        }
    }

    void rawFilesFollowTheSidecarOption()
    {
        const QStringList files = make({{"a.nef", InTrack, true}});
        ScriptedView view;
        view.answers = {Answer::No};
        run(files, view);
        QCOMPARE(view.asked, QStringList {writeProtectionQuestion("a.nef")});

        ForceSidecar = true;
        ScriptedView sidecarView;
        run(files, sidecarView);
        QVERIFY(sidecarView.asked.isEmpty());
    }

    void vanishedFileIsSkipped()
    {
        QStringList files = make({{"a.jpg"}, {"b.jpg"}});
        files.insert(1, pathOf(QStringLiteral("gone.jpg")));
        ScriptedView view;
        QCOMPARE(run(files, view), 1);
        QVERIFY(view.asked.isEmpty());
        QTRY_COMPARE(writtenNames(), (QStringList {"a.jpg", "b.jpg"}));
        QCOMPARE(view.progress, (QStringList {"a.jpg 1/3", "gone.jpg 2/3", "b.jpg 3/3"}));
    }

    // A stop request ends the run between two files: the one begun is finished, write
    // protection restored, and no further file is touched.
    void stopsBetweenFiles()
    {
        const QStringList files = make({{"a.jpg", InTrack, true}, {"b.jpg"}, {"c.jpg"}});
        ScriptedView view;
        view.answers = {Answer::Yes};
        view.stopAfter = 1;
        run(files, view);
        QCOMPARE(view.progress, QStringList {"a.jpg 1/3"});
        QCOMPARE(view.done, QStringList {"a.jpg written 47.1"});
        QTRY_COMPARE(writtenNames(), QStringList {"a.jpg"});
        QCOMPARE(readWriteProtection(files[0]), WriteProtection::Protected);
        QVERIFY(!view.busy);
    }

    void onlyTheOwnerWriteBitChanges()
    {
        const QStringList files = make({{"a.jpg"}});
        QVERIFY(QFile::setPermissions(files[0], QFile::ReadOwner | QFile::ReadGroup |
                                                    QFile::WriteGroup | QFile::ReadOther));
        ScriptedView view;
        view.answers = {Answer::Yes};
        run(files, view);
        QCOMPARE(view.asked.size(), 1);
        // The User flags say what this process may do, not what the file's mode says.
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(files[0]) & ~user,
                 QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther);
    }
};

QTEST_GUILESS_MAIN(TestGeotagRun)
#include "tst_geotagger.moc"
