// A run over a folder that holds links, temporary files of ExifTool's and photos another program
// changes: nothing outside the folder is created, changed or has its mode changed, leftovers
// of ended runs are cleared, and no decision rests on a stale read. The real ExifTool.

#include "geotag/enginepool.h"
#include "geotag/geotagger.h"
#include "platform/fileentry.h"
#include "util/messages.h"

#include "exiftoolrun.h"
#include "photofixture.h"
#include "scriptedfeedback.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

namespace {

constexpr char InTrack[] = "2024:06:01 12:00:30";

Track shortTrack()
{
    Track track;
    SerialDate date = 0, time = 0;
    tryEncodeDate(2024, 6, 1, date);
    for (int minute : {0, 1}) {
        tryEncodeTime(12, minute, 0, time);
        track.push_back({"47.1", "11.2", "500", date + time});
    }
    return track;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything under the folder, links not followed: name, kind, mode and content (or target).
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        const QByteArray body =
            S_ISLNK(status.st_mode)
                ? QFile::encodeName(QFile::symLinkTarget(path))
                : QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha256);
        entries.insert(name, QByteArray::number(status.st_mode, 8) + ' ' + body);
    }
    return entries;
}

bool link(const QString &target, const QString &name)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) ==
           0;
}

bool setModified(const QString &path, qint64 secondsFromNow)
{
    const qint64 when = QDateTime::currentSecsSinceEpoch() + secondsFromNow;
    const struct utimbuf times = {time_t(when), time_t(when)};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

GeotagFileResult resultFor(const ScriptedFeedback &feedback, const QString &name)
{
    for (const GeotagFileResult &result : feedback.results) {
        if (QFileInfo(result.path).fileName() == name)
            return result;
    }
    return {};
}

}  // namespace

class TestRunGuards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed"); }

    // Each case: what stands in the folder beside the photo, and what the run makes of it.
    void linksAndLeftovers_data()
    {
        QTest::addColumn<QString>("photo");
        // Made in the folder before the run; "@" stands for the outside folder.
        QTest::addColumn<QStringList>("links");         // "name -> target"
        QTest::addColumn<QStringList>("outsideFiles");  // made outside: "name" or "name:ro"
        QTest::addColumn<QString>("tempAge");           // "", "old" or "new"
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("problem");  // the start of the reason; empty for none

        const QString sidecarTaken = message(ProblemSidecarTaken);
        const QString tempTaken = message(ProblemTempTaken).section(u'"', 0, 0);
        QTest::newRow("dangling sidecar link")
            << "IMG_1.dcr" << QStringList {"IMG_1.xmp -> @/authorized_keys"} << QStringList {} << ""
            << "failed" << sidecarTaken;
        QTest::newRow("sidecar link to a read-only file outside")
            << "IMG_2.dcr" << QStringList {"IMG_2.xmp -> @/shared.xmp"}
            << QStringList {"shared.xmp:ro"} << ""
            << "failed" << sidecarTaken;
        QTest::newRow("sidecar link beside a JPEG")
            << "c.jpg" << QStringList {"c.xmp -> @/c.xmp"} << QStringList {"c.xmp"} << ""
            << "failed" << sidecarTaken;
        QTest::newRow("temporary name a dangling link")
            << "d.jpg" << QStringList {"d.jpg_exiftool_tmp -> @/stolen.jpg"} << QStringList {} << ""
            << "failed" << tempTaken;
        QTest::newRow("photo a link to a photo outside")
            << "e.jpg" << QStringList {"e.jpg -> @/e.jpg"} << QStringList {"e.jpg"} << ""
            << "skipped"
            << "";
        QTest::newRow("plain photo") << "f.jpg" << QStringList {} << QStringList {} << ""
                                     << "written"
                                     << "";
        QTest::newRow("leftover of an ended run")
            << "g.jpg" << QStringList {} << QStringList {} << "old"
            << "written"
            << "";
        QTest::newRow("temporary file newer than the run")
            << "h.jpg" << QStringList {} << QStringList {} << "new"
            << "failed" << tempTaken;
    }

    void linksAndLeftovers()
    {
        QFETCH(QString, photo);
        QFETCH(QStringList, links);
        QFETCH(QStringList, outsideFiles);
        QFETCH(QString, tempAge);
        QFETCH(QString, outcome);
        QFETCH(QString, problem);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("photos"));
        const QString outside = root.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(outside));
        for (const QString &entry : outsideFiles) {
            const QString name = entry.section(u':', 0, 0);
            const QString path = outside + u'/' + name;
            if (name.endsWith(QLatin1String(".xmp"))) {
                QVERIFY(exifToolText({"-o", path, "-XMP-dc:Title=outside"}).contains("created"));
            } else {
                QVERIFY(!makePhoto(outside, {.name = name, .date = InTrack}).isEmpty());
            }
            if (entry.endsWith(QLatin1String(":ro")))
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        }
        const QString path = folder + u'/' + photo;
        bool photoIsLink = false;
        for (const QString &entry : links) {
            const QString name = entry.section(QStringLiteral(" -> "), 0, 0);
            QString target = entry.section(QStringLiteral(" -> "), 1);
            target.replace(u'@', outside);
            QVERIFY(link(target, folder + u'/' + name));
            photoIsLink = photoIsLink || name == photo;
        }
        if (!photoIsLink)
            QVERIFY(!makePhoto(folder, {.name = photo, .date = InTrack}).isEmpty());
        const QString temp = path + QStringLiteral("_exiftool_tmp");
        if (!tempAge.isEmpty()) {
            QFile file(temp);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contentOf(path));
            file.close();
            QVERIFY(setModified(temp, tempAge == QLatin1String("old") ? -3600 : 3600));
        }
        const QMap<QString, QByteArray> outsideBefore = snapshot(outside);
        const QMap<QString, QByteArray> folderBefore = snapshot(folder);

        ScriptedFeedback feedback;
        {
            EnginePool pool;
            Geotagger(pool, feedback).run({path}, shortTrack());
        }
        const GeotagFileResult result = resultFor(feedback, photo);
        QCOMPARE(QString::fromLatin1(outcomeName(result.outcome)), outcome);
        QVERIFY2(problem.isEmpty() ? result.problem.isEmpty() : result.problem.startsWith(problem),
                 qPrintable(result.problem));

        // Nothing outside the folder came, changed or lost its mode.
        QCOMPARE(snapshot(outside), outsideBefore);
        if (photoIsLink)
            QCOMPARE(result.reason, SkipReason::Link);
        if (outcome != QLatin1String("written")) {
            QCOMPARE(snapshot(folder), folderBefore);
            return;
        }
        QCOMPARE(entryKind(path), EntryKind::File);
        QVERIFY(exifToolText({"-n", "-GPSLatitude", path}).contains("47.1"));
        // A leftover is cleared and named; the photo was written all the same.
        QCOMPARE(entryKind(temp), EntryKind::Missing);
        QCOMPARE(result.leftoverRemoved, tempAge == QLatin1String("old") ? temp : QString());
    }

    // A photo changed on disk after it was read ahead (by another program, here given GPS data
    // of its own) is read again before its write: the question about its GPS data is asked
    // and, answered no, the data stays.
    void photoChangedSinceItsReadIsReadAgain()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
            files << makePhoto(dir.path(), {.name = name, .date = InTrack});
        QVERIFY(!files.contains(QString()));

        ScriptedFeedback feedback;
        feedback.otherwise = Answer::No;
        bool changed = false;
        // Once the first photo is reported, the third was read ahead but is not yet decided:
        // one engine decides at most two photos ahead of the last reported.
        feedback.onProgress = [&](int k) {
            if (k == 1 && !changed) {
                changed =
                    exifToolText({"-overwrite_original", "-GPSLatitude=10", "-GPSLatitudeRef=N",
                                  "-GPSLongitude=20", "-GPSLongitudeRef=E", files[2]})
                        .contains("1 image files updated");
            }
        };
        {
            EnginePool pool(1);
            Geotagger(pool, feedback).run(files, shortTrack());
        }
        QVERIFY(changed);
        QCOMPARE(feedback.done(),
                 (QStringList {"a.jpg written 47.1", "b.jpg written 47.1", "c.jpg kept 47.1"}));
        QCOMPARE(feedback.kindsAsked, QList<RunQuestion> {RunQuestion::OverwriteGps});
        QCOMPARE(exifToolText({"-n", "-s3", "-GPSLatitude", files[2]}).trimmed(),
                 QStringLiteral("10"));
    }
};

QTEST_GUILESS_MAIN(TestRunGuards)
#include "tst_runguards.moc"
