// The run spread over a pool of real ExifTools against the run one photo after the other: the
// same feedback in the same order and the same bytes on disk; reads made ahead equal the reads
// made one at a time; a stop request leaves every photo whole.

#include "exiftool/exiftoolprocess.h"
#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "metadata/metadataengine.h"
#include "metadata/tagkeys.h"
#include "metadata/tagreadings.h"
#include "metadata/writetarget.h"
#include "platform/writeprotection.h"
#include "track/gpxreader.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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
</trkseg></trk></gpx>
)";

constexpr char InTrack[] = "2024:06:01 12:01:30";

// An XMP sidecar with a date of its own, which wins over the photo's.
constexpr char DatedXmp[] = R"(<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>
<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>
<rdf:Description rdf:about='' xmlns:exif='http://ns.adobe.com/exif/1.0/'>
<exif:DateTimeOriginal>2024-06-01T12:02:30</exif:DateTimeOriginal>
<exif:GPSLatitude>10,30.0N</exif:GPSLatitude>
<exif:GPSLongitude>20,15.0E</exif:GPSLongitude>
</rdf:Description></rdf:RDF></x:xmpmeta>
<?xpacket end='w'?>
)";

// The mixed folder: formats, sidecars old and shared, write-protected photos, GPS data, photos
// without a date or outside the track, and plain ones enough for several read batches.
QList<Photo> mixedPhotos()
{
    QList<Photo> photos = {
        {.name = "IMG_7.cr2", .date = InTrack},
        {.name = "IMG_7.jpg", .date = InTrack, .hasGps = true},
        {.name = "a.tif", .date = "2024:06:01 12:02:10"},
        {.name = "b.jpg", .date = InTrack, .hasGps = true},
        {.name = "c.jpg", .date = InTrack, .readOnly = true},
        {.name = "d.nef", .date = InTrack},
        {.name = "e.jpg"},
        {.name = "f.jpg", .date = "2024:06:02 12:00:00"},
        {.name = "g.jpg", .date = "2024:06:01 12:00:10", .hasGps = true, .readOnly = true},
        {.name = "h.jpg", .date = InTrack},
        {.name = "h.tif", .date = InTrack, .hasGps = true},
    };
    for (int i = 0; i < 60; ++i) {
        photos.append({.name = QStringLiteral("m%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                       .date = i % 2 ? "2024:06:01 12:00:40" : "2024:06:01 12:02:50",
                       .hasGps = i % 13 == 5,
                       .readOnly = i % 17 == 8});
    }
    return photos;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Makes the photos and sidecars in the folder; returns the photos' paths in file order.
QStringList makeMixedFolder(const QString &folder)
{
    QStringList files;
    int shade = 0;
    for (const Photo &photo : mixedPhotos()) {
        const QString path = makePhoto(folder, photo, ++shade % 3);
        if (path.isEmpty())
            return {};
        files << path;
    }
    for (const char *sidecar : {"d.xmp", "h.XMP", "m07.xmp"}) {
        if (!writeText(folder + u'/' + QLatin1String(sidecar), DatedXmp))
            return {};
    }
    files.sort();
    return files;
}

// A copy of the folder made by makeMixedFolder, write protection included; returns the photos'
// paths in file order.
QStringList copyFolder(const QString &from, const QString &to)
{
    const QDir source(from);
    QStringList files;
    for (const QString &name : source.entryList(QDir::Files)) {
        const QString copy = to + u'/' + name;
        if (!QFile::copy(source.filePath(name), copy))
            return {};
        const bool isProtected =
            readWriteProtection(source.filePath(name)) == WriteProtection::Protected;
        if (!setWriteProtected(copy, isProtected))
            return {};
        if (!name.endsWith(QLatin1String(".xmp"), Qt::CaseInsensitive))
            files << copy;
    }
    files.sort();
    return files;
}

// Every file's bytes and write protection.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        files.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) +
                               QByteArray::number(int(QFile::permissions(dir.filePath(name)))));
    }
    return files;
}

// Scripted answers, and every call of the feedback in one list, in the order made.
class LoggedFeedback : public ScriptedFeedback {
public:
    QStringList log;

    Answer ask(RunQuestion question, const QString &text) override
    {
        const Answer answer = ScriptedFeedback::ask(question, text);
        log << QStringLiteral("ask %1 -> %2").arg(text).arg(int(answer));
        return answer;
    }
    void showProgress(const QString &fileName, int k, int total) override
    {
        ScriptedFeedback::showProgress(fileName, k, total);
        log << QStringLiteral("progress %1 %2/%3").arg(fileName).arg(k).arg(total);
    }
    void fileDone(const GeotagFileResult &result) override
    {
        ScriptedFeedback::fileDone(result);
        log << QStringLiteral("done %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(QFileInfo(result.path).fileName(), outcomeName(result.outcome),
                        result.position.latitude, result.position.longitude,
                        QFileInfo(result.target).fileName(), result.problem,
                        skipReasonName(result.reason))
                   .arg(result.timeUtc);
    }
    void runEnded(const QString &reason) override
    {
        ScriptedFeedback::runEnded(reason);
        log << QStringLiteral("ended ") + reason;
    }
};

Track loadTrack(const QString &folder)
{
    const QString path = folder + QStringLiteral("/track.gpx");
    writeText(path, TrackGpx);
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = QStringLiteral("(UTC+02:00) Two hours east");
    GpxReader loader(settings, QTimeZone::utc());
    Track track;
    if (loader.openFile(path))
        loader.loadTrack(track);
    QFile::remove(path);
    return track;
}

struct RunRecord {
    QStringList log;
    QMap<QString, QByteArray> files;
    int skipped = -1;
};

// The run on a pool of that many engines.
RunRecord runFolder(const QString &pristine, int jobs, const QList<Answer> &answers,
                    bool forceSidecar, bool gpsTime, RunMode mode)
{
    RunRecord record;
    QTemporaryDir dir;
    const QStringList files = copyFolder(pristine, dir.path());
    if (files.isEmpty())
        return record;
    const Track track = loadTrack(dir.path());
    LoggedFeedback view;
    view.answers = answers;
    MatchOptions options;
    options.writeGpsTime = gpsTime;
    EnginePool pool(jobs);
    Geotagger geotagger(pool, view);
    geotagger.setForceSidecar(forceSidecar);
    geotagger.setMatchOptions(options);
    record.skipped = geotagger.run(files, track, mode);
    record.log = view.log;
    record.files = snapshot(dir.path());
    return record;
}

}  // namespace

class TestSpreadRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_pristine.isValid());
        QCOMPARE(makeMixedFolder(m_pristine.path()).size(), mixedPhotos().size());
    }

    void fourSameAsOne_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("forceSidecar");
        QTest::addColumn<bool>("gpsTime");
        QTest::addColumn<bool>("dryRun");

        QTest::newRow("yes to each, then closed")
            << QList<Answer> {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes} << false << false
            << false;
        QTest::newRow("no to all")
            << QList<Answer> {Answer::NoToAll, Answer::NoToAll} << false << false << false;
        QTest::newRow("yes, no, then yes to all")
            << QList<Answer> {Answer::Yes, Answer::No, Answer::YesToAll, Answer::No,
                              Answer::YesToAll}
            << false << true << false;
        QTest::newRow("sidecars for RAW files, GPS time")
            << QList<Answer> {Answer::No, Answer::YesToAll, Answer::Yes, Answer::YesToAll} << true
            << true << false;
        QTest::newRow("dry run") << QList<Answer> {Answer::Yes, Answer::NoToAll, Answer::YesToAll}
                                 << false << false << true;
    }

    // Four engines side by side ask, report and write exactly what one does.
    void fourSameAsOne()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, forceSidecar);
        QFETCH(bool, gpsTime);
        QFETCH(bool, dryRun);
        const RunMode mode = dryRun ? RunMode::DryRun : RunMode::Write;
        const RunRecord alone =
            runFolder(m_pristine.path(), 1, answers, forceSidecar, gpsTime, mode);
        QVERIFY(!alone.log.isEmpty());
        QVERIFY2(alone.log.filter(QStringLiteral("ask ")).size() >= 2,
                 qPrintable(alone.log.join(u'\n')));
        const RunRecord spread =
            runFolder(m_pristine.path(), 4, answers, forceSidecar, gpsTime, mode);
        QCOMPARE(spread.log, alone.log);
        QCOMPARE(spread.skipped, alone.skipped);
        QCOMPARE(spread.files.keys(), alone.files.keys());
        for (const QString &file : alone.files.keys())
            QVERIFY2(spread.files.value(file) == alone.files.value(file), qPrintable(file));
    }

    // Each photo read ahead with its sidecar, in batches, gives what its own read gives; so do
    // the alternatives read for a write into it. Odd names included: a line break (passed in
    // C-string form), a line break with "$" (no form carries it: read alone as before), a
    // leading blank and "#", and a file ExifTool cannot read.
    void readAheadEqualsReadTags()
    {
        QTemporaryDir dir;
        QStringList files = copyFolder(m_pristine.path(), dir.path());
        QVERIFY(!files.isEmpty());
        for (const QString &odd :
             {QStringLiteral("line\nbreak.jpg"), QStringLiteral("line\n$x.jpg"),
              QStringLiteral(" #blank.jpg"), QStringLiteral("café.jpg")})
            files << makePhoto(dir.path(), {.name = odd, .date = InTrack, .hasGps = true});
        QVERIFY(writeText(dir.filePath(QStringLiteral("line\nbreak.xmp")), DatedXmp));
        QVERIFY(writeText(dir.filePath(QStringLiteral("broken.jpg")), "no picture at all"));
        files << dir.filePath(QStringLiteral("broken.jpg"));
        files << dir.filePath(QStringLiteral("gone.jpg"));

        MetadataEngine meta;
        const Assignments assignments = {
            {QString::fromLatin1(LatitudeKeys), QStringLiteral("1")},
            {QString::fromLatin1(PhotoXmpGpsDateTimeKeys), QStringLiteral("x")}};
        const QString alternatives = MetadataEngine::alternativesArguments(assignments);
        QVERIFY(alternatives.contains(QLatin1String("XMP-exif:GPSDateTime")));
        ReadKeys keys;
        for (const char *photoKeys : PhotoReadKeys)
            keys.keys.append(QString::fromLatin1(photoKeys));
        QList<ReadRequest> requests;
        for (const QString &file : files)
            requests.append({file, true});
        const std::vector<PhotoReading> ahead = meta.readAhead(requests, keys, alternatives);
        QCOMPARE(ahead.size(), size_t(files.size()));

        int dated = 0;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const PhotoReading &reading = ahead[size_t(i)];
            QVERIFY(!reading.unanswered);
            const PhotoReading alone = meta.read(files[i], keys);
            QCOMPARE(reading.tags.entries(), alone.tags.entries());
            QCOMPARE(reading.source, alone.source);
            QCOMPARE(reading.sidecar, alone.sidecar);
            dated += dateTaken(alone.tags) != 0;
            // The alternatives, where read, are what the write's own read finds.
            if (reading.alternatives) {
                QCOMPARE(reading.alternatives->arguments, alternatives);
                const WriteTarget target = chooseWriteTarget(files[i], false);
                if (target.into == WriteInto::Photo && !target.viaCopy) {
                    MetadataEngine own;
                    QCOMPARE(reading.alternatives->tags.entries(),
                             own.readAlternatives(files[i], assignments).tags.entries());
                }
            }
        }
        QVERIFY(dated > 60);
        // m07 and m09 hold the same date; m07's sidecar, with another, wins.
        const auto readingOf = [&](const char *name) -> const PhotoReading & {
            return ahead[size_t(files.indexOf(dir.filePath(QLatin1String(name))))];
        };
        QVERIFY(dateTaken(readingOf("m07.jpg").tags) != 0);
        QVERIFY(dateTaken(readingOf("m07.jpg").tags) != dateTaken(readingOf("m09.jpg").tags));
        QVERIFY(!gpsLatitudeText(readingOf("m07.jpg").tags).isEmpty());
    }

    // A stop asked for in the middle: the writes under way finish, nothing more is begun; every
    // photo is either reported and whole, or untouched; protection is back on every photo that
    // had it, and the results account for exactly the photos reported.
    void stopLeavesEveryPhotoWhole()
    {
        QTemporaryDir dir;
        const QStringList files = copyFolder(m_pristine.path(), dir.path());
        QVERIFY(!files.isEmpty());
        const QMap<QString, QByteArray> before = snapshot(dir.path());
        const Track track = loadTrack(dir.path());
        QMap<QString, bool> wasProtected;
        for (const QString &file : files)
            wasProtected.insert(file, readWriteProtection(file) == WriteProtection::Protected);

        LoggedFeedback view;
        view.otherwise = Answer::YesToAll;
        view.stopAfter = 30;
        int skipped = 0;
        {
            EnginePool pool(4);
            skipped = Geotagger(pool, view).run(files, track);
        }
        QVERIFY(view.results.size() >= 29);
        QVERIFY(view.results.size() < files.size());
        QVERIFY(skipped <= view.results.size());
        const QMap<QString, QByteArray> after = snapshot(dir.path());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString &file = files[i];
            const QString name = QFileInfo(file).fileName();
            QCOMPARE(readWriteProtection(file) == WriteProtection::Protected,
                     wasProtected.value(file));
            if (i >= view.results.size()) {
                QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
                continue;
            }
            const GeotagFileResult &result = view.results[i];
            QCOMPARE(result.path, file);
            const QString target = result.target.isEmpty() ? file : result.target;
            const QString latitude = exifToolText({"-n", "-s3", "-GPSLatitude", target}).trimmed();
            if (result.outcome == GeotagOutcome::Written)
                QCOMPARE(latitude, result.position.latitude);
            else if (result.target.isEmpty() && result.outcome != GeotagOutcome::Failed)
                QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
        }
        QVERIFY(std::count_if(view.results.begin(), view.results.end(),
                              [](const GeotagFileResult &result) {
                                  return result.outcome == GeotagOutcome::Written;
                              }) > 10);
    }

private:
    QTemporaryDir m_pristine;
};

QTEST_GUILESS_MAIN(TestSpreadRun)
#include "tst_spreadrun.moc"
