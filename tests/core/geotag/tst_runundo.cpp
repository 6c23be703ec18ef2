// The journal a writing run keeps and the undo of a run from it, with the real ExifTool: after an
// undo ExifTool reads every photo and sidecar exactly as before the run.

#include "geotag/geotagsession.h"
#include "geotag/runjournal.h"
#include "geotag/runundo.h"
#include "metadata/metadataengine.h"
#include "platform/fileentry.h"
#include "util/messages.h"

#include "exiftoolrun.h"
#include "fakelog.h"
#include "isolatedconfig.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Camera times are UTC; every photo of the fixture and the corpus falls on the track.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2003-01-01T00:00:00Z</time></trkpt>
<trkpt lat="-33.85" lon="151.2"><ele>-3.2</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="48.1" lon="-12.2"><ele>600</ele><time>2025-01-01T00:00:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// The file's times, which any write changes.
bool isFileTime(const QString &line)
{
    // Any write changes these three tags, so comparing dumps that kept them would always show a
    // difference, even after a perfect undo.
    return line.contains(QLatin1String("FileModifyDate")) ||
           line.contains(QLatin1String("FileAccessDate")) ||
           line.contains(QLatin1String("FileInodeChangeDate"));
}

// What ExifTool reads of a file, all groups and duplicates, less the file's times.
QString tagDump(const QString &path)
{
    // "-a" keeps duplicate tags, "-G1" prefixes each tag with its group and "-s" prints short tag
    // names, so two dumps are equal only when every tag in every group is equal.
    QStringList lines = exifToolText({"-a", "-G1", "-s", path}).split(u'\n');
    // Dropped before joining, so a single-file dump and the per-file text of folderDump leave out
    // the same lines.
    lines.removeIf(isFileTime);
    return lines.join(u'\n');
}

// The same for every file of the folder, by name, from one ExifTool.
QMap<QString, QString> folderDump(const QString &folder)
{
    // Only plain files are listed, so subfolders are not dumped.
    QStringList paths;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        paths << QDir(folder).filePath(name);
    QMap<QString, QString> dump;
    QString current;
    // One ExifTool call reads all the files. Its output puts a "======== path" header before each
    // file's tags, and that header decides which file the following lines belong to.
    for (const QString &line : exifToolText(QStringList {"-a", "-G1", "-s"} + paths).split(u'\n')) {
        // The header prefix is nine characters long, so mid(9) leaves the path and fileName()
        // reduces it to the map key. Lines before the first header, file-time lines and indented
        // summary lines are not added to any file.
        if (line.startsWith(QLatin1String("======== ")))
            current = QFileInfo(line.mid(9)).fileName();
        else if (!current.isEmpty() && !isFileTime(line) && !line.startsWith(u' '))
            dump[current] += line + u'\n';
    }
    // Touching each name makes sure every file has an entry, empty if ExifTool printed no tags for
    // it. That way key lists stay comparable even for an unreadable file.
    for (const QString &path : std::as_const(paths))
        dump[QFileInfo(path).fileName()];
    return dump;
}

// Gives an empty array when the file cannot be opened, which fileBytes cannot tell apart from an
// empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY inside a void helper only returns from the helper. The calling test goes on, but
    // QTest has already recorded the failure.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString corpusImage(const char *name)
{
    // WAYFIX_CORPUS is a build-time macro, and the images may not be there; makeFolder checks that
    // they exist before copying.
    return QStringLiteral(WAYFIX_CORPUS "/images/") + QLatin1String(name);
}

// Runs each writing case against a fresh copy of the fixture photos. Each case opens its own
// IsolatedConfig, so the run journals of one case never show up in another case's listRuns.
class TestRunUndo : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the master photos made once in initTestCase. makeFolder copies them, so no case
    // changes them.
    QTemporaryDir m_fixture;
    // Path of the GPX track written once into m_dir and opened by every session that setUp
    // prepares.
    QString m_gpx;

    // Photos of each kind: JPEG without and with GPS (in EXIF and XMP), TIFF, a RAW whose
    // sidecar the run makes and one whose sidecar exists; with the corpus, a real RAW and a
    // camera's JPEG with a position of its own. Made once, copied for each case.
    void makeFixture()
    {
        // QVERIFY2 inside the lambda only returns from the lambda. A failed picture is reported
        // under its file name, and the following pictures are still made.
        const auto make = [&](const QString &name, const QStringList &tags) {
            QVERIFY2(makePicture(m_fixture.filePath(name), tags), qPrintable(name));
        };
        make("a.jpg", {"-DateTimeOriginal=2024:06:01 12:00:30"});
        // Besides the position it carries XMP GPS tags and a description with a line break and an
        // ampersand. The undo has to restore both exactly for the dumps to match.
        make("b.jpg",
             {"-DateTimeOriginal=2024:06:01 12:01:30", "-GPSLatitude=10", "-GPSLatitudeRef=N",
              "-GPSLongitude=20", "-GPSLongitudeRef=E", "-XMP-exif:GPSLatitude=10",
              "-XMP-exif:GPSLongitude=20", "-XMP-exif:GPSDateTime=2020:01:01 10:00:00Z",
              "-XMP-dc:Description=two\nlines & more"});
        make("c.tif", {"-DateTimeOriginal=2024:06:01 12:02:30"});
        make("d.dng", {"-DateTimeOriginal=2024:06:01 12:03:30"});
        make("e.dng", {"-DateTimeOriginal=2024:06:01 12:04:30"});
        // "-o" writes e.dng's metadata into a new e.xmp. That gives one RAW whose sidecar exists
        // before the run, next to d.dng, whose sidecar the run creates.
        exifToolText({"-o", m_fixture.filePath("e.xmp"), m_fixture.filePath("e.dng")});
        QVERIFY(QFile::exists(m_fixture.filePath("e.xmp")));
    }

    void makeFolder(QTemporaryDir &dir, bool corpus = true)
    {
        for (const QString &name : QDir(m_fixture.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(m_fixture.filePath(name), dir.filePath(name)));
        // The corpus is optional. Without it the folder holds only the five fixture photos and
        // e.xmp, which is why the counting cases pass corpus as false.
        if (corpus && QFileInfo::exists(corpusImage("CanonRaw.cr2"))) {
            for (const char *name : {"CanonRaw.cr2", "Google.jpg"}) {
                const QString copy = dir.filePath(QLatin1String(name));
                QVERIFY(QFile::copy(corpusImage(name), copy));
                // Gives the owner read and write permission on the copy, so the run can write to
                // it whatever permissions the corpus file has.
                QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
            }
        }
    }

    void setUp(GeotagSession &session, const QString &folder)
    {
        TimeSettings settings;
        // The session below is built with the UTC zone, so camera times count as UTC and each
        // fixture time falls on the track.
        settings.useLocalTime = true;
        session.setTimeSettings(settings);
        QVERIFY(session.openTrack(m_gpx));
        MatchOptions options;
        options.writeGpsTime = true;
        session.setMatchOptions(options);
        // With sidecars forced, the RAWs get their GPS data through an XMP sidecar. That is why
        // undoRestoresEveryTag expects no change in the .dng and .cr2 dumps themselves.
        session.setForceSidecar(true);
        // Two jobs write photos in parallel; the cases that need file order set this back to one.
        session.setJobs(2);
        session.chooseFolder(folder);
    }

    // Runs over the folder, overwriting GPS data; the journal's path.
    QString writingRun(GeotagSession &session, ScriptedFeedback &feedback)
    {
        // Answers yes to every question, so no photo is skipped because it already has GPS data.
        feedback.otherwise = Answer::YesToAll;
        session.run(feedback, RunMode::Write);
        // Empty when the run kept no journal, as noJournalNoWrite expects.
        return session.lastJournal();
    }

private slots:
    void initTestCase()
    {
        // Every case needs the real ExifTool, so the whole test stops here when it cannot be
        // found.
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());
        m_gpx = m_dir.filePath(QStringLiteral("track.gpx"));
        writeFile(m_gpx, TrackGpx);
        makeFixture();
    }

    void undoRestoresEveryTag()
    {
        IsolatedConfig config;
        QTemporaryDir dir;
        makeFolder(dir);
        // Read before any session exists, so this is the state the undo must bring back.
        const QMap<QString, QString> before = folderDump(dir.path());
        GeotagSession session(QTimeZone::utc());
        setUp(session, dir.path());
        ScriptedFeedback feedback;
        const QString journal = writingRun(session, feedback);
        for (const GeotagFileResult &result : std::as_const(feedback.results))
            QVERIFY2(result.outcome == GeotagOutcome::Written, qPrintable(result.path));
        // The journal has to be in the runs folder under the isolated data path, not next to the
        // photos.
        QVERIFY(journal.startsWith(config.dataPath() + QStringLiteral("/Quorvel/Wayfixer/runs/")));
        // The run changed every photo (or made its sidecar), and its list of runs says so.
        const QMap<QString, QString> written = folderDump(dir.path());
        QVERIFY(written.contains("d.xmp"));
        for (const QString &name : before.keys()) {
            // RAW files are skipped because their new tags went to a sidecar. d.xmp shows up as a
            // new key in the dump instead.
            if (!name.endsWith(".dng") && !name.endsWith(".cr2"))
                QVERIFY2(written.value(name) != before.value(name), qPrintable(name));
        }
        const QList<RunInfo> runs = listRuns(runJournalFolder());
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().path, journal);
        QCOMPARE(runs.constFirst().folder, dir.path());
        // The run's record counts one photo per reported result.
        QCOMPARE(runs.constFirst().photos, feedback.results.size());

        const UndoOutcome outcome = session.undoRun(journal);
        QVERIFY(outcome.refused.isEmpty());
        QCOMPARE(outcome.failed, {});
        QCOMPARE(outcome.changedSince, QStringList());
        QCOMPARE(outcome.missing, QStringList());
        QVERIFY(!outcome.damaged);
        // The run created d.xmp and, with the corpus, a sidecar for the CR2. e.xmp existed before
        // the run, so the undo restores it instead of removing it. That gives 2 sidecars removed
        // with the corpus and 1 without.
        QCOMPARE(outcome.sidecarsRemoved.size(), before.contains("CanonRaw.cr2") ? 2 : 1);
        const QMap<QString, QString> after = folderDump(dir.path());
        // Equal keys show that every sidecar the run made is gone and no other file appeared.
        QCOMPARE(after.keys(), before.keys());
        for (const QString &name : before.keys())
            QCOMPARE(after.value(name), before.value(name));

        // Marked: a second undo does nothing.
        QVERIFY(listRuns(runJournalFolder()).constFirst().undone);
        const UndoOutcome again = session.undoRun(journal);
        QCOMPARE(again.refused, message(MsgUndoAlready));
        QVERIFY(again.restored.isEmpty());
    }

    void stoppedRunIsUndone()
    {
        IsolatedConfig config;
        QTemporaryDir dir;
        makeFolder(dir, false);
        const QMap<QString, QString> before = folderDump(dir.path());
        GeotagSession session(QTimeZone::utc());
        setUp(session, dir.path());
        // With one job the photos are written one after another, so stopping after two results
        // cuts the run at a known point.
        session.setJobs(1);
        ScriptedFeedback feedback;
        feedback.stopAfter = 2;
        const QString journal = writingRun(session, feedback);
        // The folder holds five photos (three fixture images and two DNGs), so fewer than five
        // results means the stop took effect.
        QVERIFY(feedback.results.size() < 5);
        QVERIFY(folderDump(dir.path()) != before);
        const UndoOutcome outcome = session.undoRun(journal);
        QCOMPARE(outcome.failed, {});
        // Only the photos the stopped run reported are in the journal, so those are all the undo
        // restores.
        QCOMPARE(outcome.restored.size(), feedback.results.size());
        QCOMPARE(folderDump(dir.path()), before);
    }

    // A run cut short mid-line leaves a journal damaged at its end: what came before is undone.
    void damagedTail_data()
    {
        // The number of the cut line counted from the end: 1 is the last line, 2 the one before
        // it.
        QTest::addColumn<int>("lineFromEnd");
        QTest::addColumn<bool>("lastPhotoKept");
        // The last line is the last write's state after it: the write is undone all the same.
        QTest::newRow("after-line cut") << 1 << false;
        // The line before the write is cut: that write is not known, and stays.
        QTest::newRow("before-line cut") << 2 << true;
    }

    void damagedTail()
    {
        QFETCH(int, lineFromEnd);
        QFETCH(bool, lastPhotoKept);
        IsolatedConfig config;
        QTemporaryDir dir;
        makeFolder(dir, false);
        // Removing the two RAWs and e.xmp leaves a.jpg, b.jpg and c.tif, so the journal has a
        // known shape.
        QVERIFY(QFile::remove(dir.filePath("d.dng")));
        QVERIFY(QFile::remove(dir.filePath("e.dng")));
        QVERIFY(QFile::remove(dir.filePath("e.xmp")));
        const QMap<QString, QString> before = folderDump(dir.path());
        GeotagSession session(QTimeZone::utc());
        setUp(session, dir.path());
        session.setJobs(1);  // writes in file order: c.tif last
        ScriptedFeedback feedback;
        const QString journal = writingRun(session, feedback);
        QByteArray bytes = fileBytes(journal);
        QList<QByteArray> lines = bytes.split('\n');
        // The journal ends with a newline, so splitting leaves an empty last element, which is
        // dropped here.
        lines.removeLast();
        // One header line plus, for each of the three photos, a line before its write and a line
        // after it: 1 + 2 * 3 = 7.
        QCOMPARE(lines.size(), 1 + 2 * 3);
        QVERIFY(lines.at(lines.size() - lineFromEnd).contains("c.tif"));
        // Cut inside the line, with nothing after it.
        QByteArray cut;
        // For lineFromEnd 1 the first six lines are kept whole and the seventh is cut. For
        // lineFromEnd 2 five lines are kept, and c.tif's before-line is cut to its first 20 bytes.
        for (qsizetype i = 0; i < lines.size() - lineFromEnd; ++i)
            cut += lines.at(i) + '\n';
        cut += lines.at(lines.size() - lineFromEnd).left(20);
        writeFile(journal, cut);

        const UndoOutcome outcome = session.undoRun(journal);
        QVERIFY(outcome.refused.isEmpty());
        QVERIFY(outcome.damaged);
        QCOMPARE(outcome.failed, {});
        const QMap<QString, QString> after = folderDump(dir.path());
        QCOMPARE(after.value("a.jpg"), before.value("a.jpg"));
        QCOMPARE(after.value("b.jpg"), before.value("b.jpg"));
        // When c.tif's before-line is cut, its write is unknown to the undo, so its dump must
        // still differ from the one before the run.
        QCOMPARE(after.value("c.tif") != before.value("c.tif"), lastPhotoKept);
    }

    // A photo changed since the run is left alone and named; a photo gone is skipped and named.
    void changedOrMissingPhotosAreLeftAlone()
    {
        IsolatedConfig config;
        QTemporaryDir dir;
        makeFolder(dir, false);
        const QMap<QString, QString> before = folderDump(dir.path());
        GeotagSession session(QTimeZone::utc());
        setUp(session, dir.path());
        ScriptedFeedback feedback;
        const QString journal = writingRun(session, feedback);
        const QString changed = dir.filePath("a.jpg");
        // Changing a.jpg after the run gives it a stamp different from the one the journal
        // recorded after its write.
        exifToolText({"-overwrite_original", "-Artist=someone else", changed});
        const QString changedDump = tagDump(changed);
        const QString changedSidecar = dir.filePath("d.xmp");
        exifToolText({"-overwrite_original", "-XMP-dc:Title=edited", changedSidecar});
        // A photo that is gone has to be reported as missing, not counted as a failure.
        QVERIFY(QFile::remove(dir.filePath("c.tif")));

        const UndoOutcome outcome = session.undoRun(journal);
        QCOMPARE(outcome.failed, {});
        // The test expects the changed sidecar to be listed before the changed photo.
        QCOMPARE(outcome.changedSince, QStringList({changedSidecar, changed}));
        QCOMPARE(outcome.missing, QStringList {dir.filePath("c.tif")});
        // The undo must not touch a changed photo, so its tags stay as they were edited.
        QCOMPARE(tagDump(changed), changedDump);
        QVERIFY(QFile::exists(changedSidecar));
        const QMap<QString, QString> after = folderDump(dir.path());
        // These files were neither changed nor removed after the run, so the undo must give back
        // their state from before the run.
        for (const char *name : {"b.jpg", "d.dng", "e.dng", "e.xmp"})
            QCOMPARE(after.value(name), before.value(name));
        // Checks the lines shown to the user as well as the outcome lists.
        const QStringList lines = undoOutcomeLines(outcome);
        QVERIFY(lines.contains(message(MsgUndoChangedSince).arg(changed)));
        QVERIFY(lines.contains(message(MsgUndoMissing).arg(dir.filePath("c.tif"))));
    }

    // A write that changed nothing (it failed, say) is not undone: the file stays as it is.
    void unchangedWriteIsLeftAlone()
    {
        IsolatedConfig config;
        QTemporaryDir dir;
        const QString photo = dir.filePath("a.jpg");
        // This photo already has a latitude, while the journal below records it as absent. An undo
        // that did act would therefore remove it.
        QVERIFY(makePicture(photo, {"-GPSLatitude=10", "-GPSLatitudeRef=N"}));
        const QByteArray bytes = fileBytes(photo);
        {
            RunJournal journal(runJournalFolder(), dir.path());
            qint64 id = 0;
            QString problem;
            QVERIFY(journal.before(
                {photo, photo, false, fileStamp(photo), {{"GPS:GPSLatitude", std::nullopt}}}, id,
                problem));
            // The stamp after the write equals the one before it, so the journal records a write
            // that changed nothing.
            journal.after(id, photo, fileStamp(photo));
        }
        MetadataEngine engine;
        const UndoOutcome outcome = undoRun(engine, listRuns(runJournalFolder()).constFirst().path);
        QVERIFY(outcome.refused.isEmpty());
        QCOMPARE(outcome.restored, QStringList());
        QCOMPARE(outcome.changedSince, QStringList());
        // Equal bytes show that nothing was written, not even a removal of the latitude.
        QCOMPARE(fileBytes(photo), bytes);
    }

    // A write whose old values ExifTool does not give is not made: it could not be undone.
    void unreadValuesNoWrite()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath("a.jpg");
        // The file's own text is what the fake ExifTool acts on, so its reply to the read cannot
        // be parsed as JSON.
        writeFile(photo, "fake:nojson\nnot JSON\n    1 image files updated\n");
        const QString log = dir.filePath("fake.log");
        // The fake logs every command it receives to this file. The variable is unset right after
        // the write, so other tests do not see it.
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        MetadataEngine engine(
            std::make_unique<ExifToolProcess>(5000, QStringLiteral(FAKE_EXIFTOOL)));
        RunJournal journal(dir.filePath("runs"), dir.path());
        const WriteResult result = engine.write(photo, {{"GPS:GPSLatitude#", "1.5"}}, false,
                                                nullptr, SidecarOwner::Photo, 0, &journal);
        qunsetenv("WAYFIX_FAKE_LOG");
        QVERIFY(!result.written);
        // The write fails because the tags could not be read, and the problem names both causes.
        QCOMPARE(result.problem, message(ProblemNotJournaled).arg(message(ProblemTagsUnread)));
        const QList<QStringList> commands = loggedCommands(log);
        QVERIFY(!commands.isEmpty());
        // The last command sent was the JSON read, and no command overwrote the photo, so the file
        // was never written.
        QVERIFY(commands.constLast().contains("-j"));
        for (const QStringList &command : commands)
            QVERIFY(!command.contains("-overwrite_original"));
        // The journal never got a file, because nothing was recorded before the failed write.
        QVERIFY(journal.path().isEmpty());
    }

    // A file that is not our journal is refused, and nothing is written, the file included.
    void foreignJournalIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("GPS log\n1 2 3\n");
        // With empty content the journal starts directly with the record, so it has no header at
        // all.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another format")
            << QByteArray("{\"journal\":\"Other run journal\",\"version\":1}\n");
        QTest::newRow("newer version")
            << QByteArray("{\"journal\":\"Wayfixer run journal\",\"version\":2}\n");
        QTest::newRow("header cut") << QByteArray("{\"journal\":\"Wayfixer run journal\",\"ver");
    }

    void foreignJournalIsRefused()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString photo = dir.filePath("a.jpg");
        QVERIFY(makePicture(photo, {"-GPSLatitude=10", "-GPSLatitudeRef=N"}));
        const FileStamp stamp = fileStamp(photo);
        // A record that would set the photo back, were the journal ours.
        const QByteArray record =
            QJsonDocument(
                QJsonObject {{"id", 1},
                             {"photo", photo},
                             {"target", photo},
                             {"createsSidecar", false},
                             {"before", stampToJson(stamp)},
                             {"tags", QJsonArray {QJsonObject {{"name", "GPS:GPSLatitude"}}}}})
                .toJson(QJsonDocument::Compact);
        const QString journal = dir.filePath("run.wfrun");
        writeFile(journal, content + record + '\n');
        const QByteArray photoBytes = fileBytes(photo);
        MetadataEngine engine;
        const UndoOutcome outcome = undoRun(engine, journal);
        // The refusal names the journal file, and the checks below show that neither the photo nor
        // the journal was changed.
        QCOMPARE(outcome.refused, message(MsgUndoNotOurs).arg(journal));
        QCOMPARE(fileBytes(photo), photoBytes);
        QCOMPARE(fileBytes(journal), content + record + '\n');
        // A refused file is not listed as a run either.
        QVERIFY(listRuns(dir.path()).isEmpty());
    }

    // Values go back exactly, line breaks and entities of their own included, each on its own
    // argument line; a name that is not a plain tag is refused.
    void restoreKeepsValuesToTheirLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "XMP-photoshop:City" << false;
        // Names that could act as an ExifTool option, a second argument line, a copy operator, or
        // a tag with no group must all be refused before anything is written.
        QTest::newRow("option") << "-o" << true;
        QTest::newRow("line break") << "XMP-photoshop:City\n-o" << true;
        QTest::newRow("operator") << "XMP-photoshop:City<FileName" << true;
        QTest::newRow("no group") << "City" << true;
    }

    void restoreKeepsValuesToTheirLines()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString photo = dir.filePath("a.jpg");
        QVERIFY(makePicture(photo, {"-XMP-photoshop:City=Graz"}));
        const QString evil = dir.filePath("evil.jpg");
        const QString lineBreaks =
            QStringLiteral("Line\n-o\n") + evil + QStringLiteral("\r\n-all=");
        const QByteArray photoBytes = fileBytes(photo);
        MetadataEngine engine;
        const WriteResult result =
            engine.restore(photo, {{name, lineBreaks}, {"XMP-photoshop:State", "A &amp; B"}});
        QVERIFY(!QFile::exists(evil));
        if (refused) {
            QVERIFY(!result.written);
            QCOMPARE(result.problem, message(ProblemBadTagName).arg(name));
            QCOMPARE(fileBytes(photo), photoBytes);
            return;
        }
        QVERIFY2(result.written, qPrintable(result.problem));
        // "-b" prints the raw value, so the comparison includes the CR LF and every line break.
        QCOMPARE(exifToolText({"-b", "-XMP-photoshop:City", photo}), lineBreaks);
        QCOMPARE(exifToolText({"-b", "-XMP-photoshop:State", photo}), QStringLiteral("A &amp; B"));
        // Absent before: removed.
        QVERIFY(engine.restore(photo, {{"XMP-photoshop:City", std::nullopt}}).written);
        QCOMPARE(exifToolText({"-b", "-XMP-photoshop:City", photo}), QString());
    }

    // Without a journal on disk nothing is written: the write could not be undone.
    void noJournalNoWrite()
    {
        IsolatedConfig config;
        QVERIFY(QDir().mkpath(config.dataPath() + QStringLiteral("/Quorvel/Wayfixer")));
        // A plain file at the runs path means the journal folder cannot be created.
        writeFile(config.dataPath() + QStringLiteral("/Quorvel/Wayfixer/runs"), "in the way");
        QTemporaryDir dir;
        QVERIFY(makePicture(dir.filePath("a.jpg"), {"-DateTimeOriginal=2024:06:01 12:00:30"}));
        const QByteArray bytes = fileBytes(dir.filePath("a.jpg"));
        GeotagSession session(QTimeZone::utc());
        setUp(session, dir.path());
        ScriptedFeedback feedback;
        // No journal could be opened, so the run reports none.
        QVERIFY(writingRun(session, feedback).isEmpty());
        QCOMPARE(feedback.results.size(), 1);
        QCOMPARE(feedback.results.constFirst().outcome, GeotagOutcome::Failed);
        // The single photo fails with a problem that mentions the undo journal, and its bytes stay
        // the same.
        QVERIFY(feedback.results.constFirst().problem.contains(QLatin1String("undo journal")));
        QCOMPARE(fileBytes(dir.filePath("a.jpg")), bytes);
    }

    // Dry runs and previews write nothing, so they keep no journal.
    void dryRunsKeepNone()
    {
        IsolatedConfig config;
        QTemporaryDir dir;
        QVERIFY(makePicture(dir.filePath("a.jpg"), {"-DateTimeOriginal=2024:06:01 12:00:30"}));
        GeotagSession session(QTimeZone::utc());
        setUp(session, dir.path());
        for (RunMode mode : {RunMode::DryRun, RunMode::Preview}) {
            ScriptedFeedback feedback;
            session.run(feedback, mode);
            // Both modes report that the photo would be written, but neither keeps a journal.
            QCOMPARE(feedback.results.constFirst().outcome, GeotagOutcome::WouldWrite);
            QVERIFY(session.lastJournal().isEmpty());
        }
        // The runs folder is not even created when no write happens.
        QVERIFY(!QFileInfo::exists(runJournalFolder()));
    }

    // Journals too old or too many are removed, the newest kept; other files are never touched.
    void pruning()
    {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        QStringList journals;  // oldest first
        for (int i = 0; i < 5; ++i) {
            // Journals are created 10 down to 6 seconds before now, one second apart, so the list
            // is ordered from oldest to newest.
            RunJournal journal(dir.path(), dir.path(), now.addSecs(i - 10));
            qint64 id = 0;
            QString problem;
            // One record is enough for the journal to exist on disk and to be listed.
            QVERIFY(journal.before({"p.jpg", "p.jpg", false, {}, {}}, id, problem));
            journals << journal.path();
        }
        // The oldest was last changed 91 days ago.
        QFile oldest(journals.constFirst());
        QVERIFY(oldest.open(QIODevice::ReadWrite));
        // Setting the oldest journal's modification time back 91 days puts it past the 90-day
        // limit passed below.
        QVERIFY(oldest.setFileTime(now.addDays(-91), QFileDevice::FileModificationTime));
        oldest.close();
        const QString foreign = dir.filePath("notes.wfrun");
        writeFile(foreign, "not a journal\n");
        // The oldest journal goes because of its age, and the second oldest goes because only
        // three may stay. notes.wfrun is not a journal, so pruning does not touch it.
        pruneRuns(dir.path(), 90, 3, now);
        QVERIFY(QFile::exists(foreign));
        QStringList kept;
        for (const RunInfo &run : listRuns(dir.path()))
            kept << run.path;
        // listRuns gives the newest first, so the three journals kept appear as 4, 3, 2.
        QCOMPARE(kept, QStringList({journals.at(4), journals.at(3), journals.at(2)}));
        // Seen from 100 days later, every journal is older than 90 days, so all of them are
        // removed even though the count limit of 100 is not reached.
        pruneRuns(dir.path(), 90, 100, now.addDays(100));
        QVERIFY(listRuns(dir.path()).isEmpty());
        QVERIFY(QFile::exists(foreign));
    }
};

}  // namespace

// Runs the test slots with a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestRunUndo)
#include "tst_runundo.moc"
