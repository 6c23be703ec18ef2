// wayfix-cli as a user runs it: the built program on folders the test makes, with the real
// ExifTool. Its lines and exit codes, the time and sidecar options over the stored settings,
// dry runs, and answers typed at a prompt, piped or on a pseudo-terminal.

#include "exiftool/exiftoolprocess.h"
#include "geotag/runlock.h"
#include "places/placeindex.h"
#include "platform/writeprotection.h"
#include "settings/programsettings.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "time/timesettings.h"
#include "util/messages.h"

#include "projectversion.h"

#include "exiftoolrun.h"
#include "isolatedconfig.h"
#include "photofixture.h"
#include "rawnamedfile.h"
#include "videofixture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>
#include <utime.h>

Q_DECLARE_METATYPE(MatchOptions)

namespace {

// Each point an hour after the last, in UTC; the camera's clock reads 12:30 for InTrack.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="1.5" lon="10.5"><ele>100</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="2.5" lon="20.5"><ele>200</ele><time>2024-06-01T11:00:00Z</time></trkpt>
<trkpt lat="3.5" lon="30.5"><ele>300</ele><time>2024-06-01T12:00:00Z</time></trkpt>
<trkpt lat="4.5" lon="40.5"><ele>400</ele><time>2024-06-01T13:00:00Z</time></trkpt>
<trkpt lat="-5.5" lon="-50.5"><ele>-5.25</ele><time>2024-06-01T14:00:00Z</time></trkpt>
</trkseg></trk></gpx>
)";
constexpr char NoPoints[] = R"(<?xml version="1.0"?><gpx version="1.1"><trk/></gpx>)";

constexpr char InTrack[] = "2024:06:01 12:30:00";
constexpr char OutsideTrack[] = "2024:06:02 12:30:00";

// An empty XMP sidecar ExifTool can write into.
constexpr char EmptyXmp[] = R"(<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>
<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>
</rdf:RDF></x:xmpmeta>
<?xpacket end='w'?>
)";

constexpr char Choices[] = "[y]es, [n]o, [N]o to all, [Y]es to all: ";

struct CliResult {
    int code = -1;
    QString out;
    QString err;        // after the settings line
    QString settings;   // the first line on the error stream, saying what the run goes by
    QByteArray rawOut;  // the output's bytes, names not valid UTF-8 included

    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// Latitude, longitude and altitude as "exiftool -n" prints them.
QStringList gpsOf(const QString &path, const QString &group = QStringLiteral("GPS"))
{
    return exifToolText({"-n", "-T", "-" + group + ":GPSLatitude", "-" + group + ":GPSLongitude",
                         "-" + group + ":GPSAltitude", path})
        .trimmed()
        .split(u'\t');
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry of a folder, hidden ones included, with its content and permissions.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> snapshot;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        snapshot.insert(name,
                        QCryptographicHash::hash(contentOf(path), QCryptographicHash::Sha256) +
                            QByteArray::number(int(QFile::permissions(path))));
    }
    return snapshot;
}

// The line a written photo gets, for the track point at index 2 (12:00 UTC) unless named.
QString writtenLine(const QString &path, const QString &target = QStringLiteral("photo"),
                    const char *outcome = "written")
{
    return QStringList {path, QString::fromLatin1(outcome), "3.5", "30.5", "300", target}.join(
        u'\t');
}

}  // namespace

class TestWayfixCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_track;
    QMap<QString, QString> m_templates;  // made photos by format, date and GPS

    CliResult run(const QStringList &arguments, const QByteArray &input = {},
                  const QStringList &environment = {}, const QString &workingDirectory = {})
    {
        QProcess cli;
        cli.setWorkingDirectory(workingDirectory);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
        for (const QString &entry : environment)
            env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(WAYFIX_CLI), arguments);
        cli.write(input);
        cli.closeWriteChannel();
        CliResult result;
        if (!cli.waitForFinished(120000))
            return result;
        result.code = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        result.rawOut = cli.readAllStandardOutput();
        result.out = QString::fromUtf8(result.rawOut);
        result.err = QString::fromUtf8(cli.readAllStandardError());
        static const QRegularExpression settingsLine(
            QStringLiteral("^wayfix-cli: (Local time \\(|Time zone )[^\n]*\n"));
        if (const QRegularExpressionMatch match = settingsLine.match(result.err);
            match.hasMatch()) {
            result.settings = match.captured().chopped(1);
            result.err.remove(0, match.capturedLength());
        }
        return result;
    }

    // A picture with the photo's extension, date and GPS data: copies of one made file.
    QString templateFor(const Photo &photo)
    {
        const QString extension = photo.name.mid(photo.name.lastIndexOf(u'.'));
        const QString key = extension + u'|' + photoTags(photo).join(u'|');
        if (m_templates.contains(key))
            return m_templates.value(key);
        const QString path =
            m_work.filePath(QStringLiteral("template%1%2").arg(m_templates.size()).arg(extension));
        if (!makePicture(path, photoTags(photo)))
            return QString();
        m_templates.insert(key, path);
        return path;
    }

    // The photos in a new folder; returns the folder.
    QString makeFolder(const QString &name, const QList<Photo> &photos)
    {
        const QString folder = m_work.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const Photo &photo : photos) {
            const QString path = folder + u'/' + photo.name;
            QFile::copy(templateFor(photo), path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::ReadOther);
            if (photo.readOnly)
                setWriteProtected(path, true);
        }
        return folder;
    }

    QString configFile(const IsolatedConfig &config) const
    {
        return config.filePath(QStringLiteral("Quorvel/Wayfixer.conf"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_work.isValid());
        m_track = m_work.filePath(QStringLiteral("track.gpx"));
        writeFile(m_track, TrackGpx);
    }

    // A phone's location history (Google's Records.json) places photos as a GPX track does; the
    // accuracy limit (200 m unless told) leaves out vague points, a damaged file says where, and
    // a JSON file of another kind is not read.
    void locationHistory()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("history"), {{.name = "a.jpg", .date = InTrack}});
        const QString records = m_work.filePath(QStringLiteral("Records.json"));
        const QByteArray first = R"({"latitudeE7": 35000000, "longitudeE7": 305000000,
            "altitude": 300, "accuracy": 10, "timestamp": "2024-06-01T12:00:00.000Z"})";
        writeFile(records, R"({"locations": [)" + first +
                               R"(, {"latitudeE7": 45000000, "longitudeE7": 405000000,
            "accuracy": 900, "timestampMs": "1717244400000"},
            {"latitudeE7": 55000000, "longitudeE7": 505000000, "accuracy": 5,
             "timestamp": "2024-06-01T14:00:00+01:00"}]})");
        const QString photo = folder + QStringLiteral("/a.jpg");

        // 12:30 falls after the 12:00 point; the 12:20 one is 900 m vague.
        const CliResult result = run({"--zone", "(UTC+00:00)", records, folder});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.lines().size(), 2);
        QCOMPARE(gpsOf(photo), (QStringList {"3.5", "30.5", "300"}));
        const CliResult all = run({"--zone", "(UTC+00:00)", "--max-accuracy", "0", "--overwrite",
                                   "yes", records, folder});
        QCOMPARE(all.code, 0);
        QCOMPARE(gpsOf(photo), (QStringList {"4.5", "40.5", "-"}));

        const CliResult bad = run({"--max-accuracy", "-1", records, folder});
        QCOMPARE(bad.code, 2);

        // Cut short in its third point: the two before are used, and the fault named.
        const QString cut = m_work.filePath(QStringLiteral("cut.json"));
        const QByteArray cutText = R"({"locations": [)" + first +
                                   R"(, {"latitudeE7": 55000000, "longitudeE7": 505000000,
            "timestamp": "2024-06-01T13:00:00Z"},
            {"latitudeE7": 4)";
        writeFile(cut, cutText);
        const CliResult damaged = run({"--zone", "(UTC+00:00)", "--overwrite", "yes", cut, folder});
        QCOMPARE(damaged.code, 0);
        QCOMPARE(damaged.err, "wayfix-cli: " + cut + ": " +
                                  message(MsgHistoryDamaged)
                                      .arg(cutText.count('\n') + 1)
                                      .arg(cutText.size() + 1)
                                      .arg(2) +
                                  u'\n');
        QCOMPARE(gpsOf(photo), (QStringList {"3.5", "30.5", "300"}));

        const QString other = m_work.filePath(QStringLiteral("other.json"));
        writeFile(other, R"({"type": "FeatureCollection", "features": []})");
        const CliResult notHistory = run({other, folder});
        QCOMPARE(notHistory.code, 1);
        QCOMPARE(notHistory.err,
                 "wayfix-cli: " + other + ": " + message(MsgNotLocationHistory) + u'\n');
    }

    // Every outcome's line, in the folder's order, then the window's final text. Without
    // options and with input from a pipe, existing GPS data is kept and protected files held.
    void linesOfARun()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("run"), {{.name = "a.jpg", .date = InTrack},
                                               {.name = "b.jpg", .date = OutsideTrack},
                                               {.name = "c.jpg", .date = InTrack, .hasGps = true},
                                               {.name = "d.jpg", .date = InTrack, .readOnly = true},
                                               {.name = "e.jpg", .date = InTrack},
                                               {.name = "f.jpg", .date = InTrack},
                                               {.name = "g\tname.jpg", .date = InTrack},
                                               {.name = "h.jpg", .date = InTrack}});
        // ExifTool's temporary file that an ended run left is cleared away and named; one
        // newer than the run is another's, so its photo is left alone.
        const QString leftover = folder + QStringLiteral("/e.jpg_exiftool_tmp");
        writeFile(leftover, "left over");
        const QString fresh = folder + QStringLiteral("/h.jpg_exiftool_tmp");
        writeFile(fresh, "being written");
        const time_t later = time_t(QDateTime::currentSecsSinceEpoch() + 3600);
        const struct utimbuf times = {later, later};
        QVERIFY(::utime(QFile::encodeName(fresh).constData(), &times) == 0);
        writeFile(folder + QStringLiteral("/f.xmp"), EmptyXmp);
        const QMap<QString, QByteArray> before = Snapshot(folder);

        const CliResult result = run({"--zone", "(UTC+00:00)", m_track, folder});
        // A photo failed.
        QCOMPARE(result.code, 5);
        const QString p = folder + u'/';
        QCOMPARE(
            result.lines(),
            (QStringList {writtenLine(p + "a.jpg"), p + "b.jpg\tskipped\toutside-track",
                          p + "c.jpg\tkept", p + "d.jpg\theld", writtenLine(p + "e.jpg"),
                          writtenLine(p + "f.jpg", p + "f.xmp"), writtenLine(p + "g\\tname.jpg"),
                          writtenLine(p + "h.jpg", "photo", "failed"),
                          "Finished (skipped 2 files). 1 not written: h.jpg"}));
        // What was cleared and why a photo failed, on the error stream.
        QCOMPARE(result.err, "wayfix-cli: " + p + "e.jpg: " +
                                 message(NoteLeftoverRemoved).arg(leftover) + "\nwayfix-cli: " + p +
                                 "h.jpg: " + message(ProblemTempTaken).arg(fresh) + u'\n');
        QVERIFY(!QFileInfo::exists(leftover));
        QCOMPARE(contentOf(fresh), QByteArray("being written"));

        QCOMPARE(gpsOf(p + "a.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "g\tname.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "f.xmp", "XMP"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "c.jpg"), (QStringList {"10", "20", "-"}));
        const QMap<QString, QByteArray> after = Snapshot(folder);
        for (const char *untouched : {"b.jpg", "c.jpg", "d.jpg", "f.jpg", "h.jpg"})
            QCOMPARE(after.value(untouched), before.value(untouched));

        // Told to, it overwrites the GPS data and changes the protected file, which stays
        // protected.
        const CliResult told = run({"--zone", "(UTC+00:00)", "--overwrite", "yes",
                                    "--write-protected", "yes", "--quiet", m_track, folder});
        QCOMPARE(told.code, 5);  // e.jpg still fails
        QCOMPARE(told.out, QString());
        QCOMPARE(gpsOf(p + "c.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "d.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(readWriteProtection(p + "d.jpg"), WriteProtection::Protected);
    }

    // A photo whose name is not valid UTF-8 cannot be handed to ExifTool: its line comes first,
    // skipped, its path as the bytes on disk, and the reason goes to the error stream. A folder
    // holding only such photos still runs, so none goes unseen.
    void unnamablePhotoIsSkippedWithTheReason()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("unnamable"), {{.name = "a.jpg", .date = InTrack}});
        const QString p = folder + u'/';
        const QByteArray photo = contentOf(p + QStringLiteral("a.jpg"));
        const RawNamedFile bad(QFile::encodeName(folder) + "/caf\xe9.jpg", photo);
        QVERIFY(bad.made());
        const QString shown = p + QStringLiteral("caf\uFFFD.jpg");
        const QString why = "wayfix-cli: " + shown +
                            ": the file name is not valid UTF-8, so it cannot be passed to "
                            "ExifTool\n";

        const CliResult result = run({"--zone", "(UTC+00:00)", m_track, folder});
        QCOMPARE(result.code, 0);
        QVERIFY2(result.rawOut.startsWith(bad.path() + "\tskipped\tbad-name\n"),
                 result.rawOut.constData());
        QCOMPARE(result.lines(),
                 (QStringList {shown + "\tskipped\tbad-name", writtenLine(p + "a.jpg"),
                               "Finished (skipped 1 file)."}));
        QCOMPARE(result.err, why);
        QCOMPARE(gpsOf(p + "a.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(bad.content(), photo);

        QVERIFY(QFile::remove(p + "a.jpg"));
        const CliResult alone = run({"--zone", "(UTC+00:00)", m_track, folder});
        QCOMPARE(alone.code, 0);
        QCOMPARE(alone.lines(),
                 (QStringList {shown + "\tskipped\tbad-name", "Finished (skipped 1 file)."}));
        QCOMPARE(alone.err, why);
        QCOMPARE(bad.content(), photo);
    }

    // Run from a folder that holds an exiftool.cfg, ExifTool must not run that Perl; folder
    // names that would read as a comment, an option or with a trimmed blank in ExifTool's
    // argument lines still reach every photo, named by absolute paths.
    void hostileCurrentFolder()
    {
        IsolatedConfig config;
        const QString here = m_work.filePath(QStringLiteral("hostile"));
        QDir(here).removeRecursively();
        QVERIFY(QDir().mkpath(here));
        const QString marker = here + QStringLiteral("/config-was-run");
        writeFile(here + QStringLiteral("/exiftool.cfg"),
                  "open(my $f, '>', '" + QFile::encodeName(marker) + "'); close $f;\n1;\n");
        for (const QString &name :
             {QStringLiteral("#x"), QStringLiteral("-x"), QStringLiteral(" x")}) {
            const QString folder =
                makeFolder(QStringLiteral("hostile/") + name, {{.name = "a.jpg", .date = InTrack}});
            const CliResult result =
                run({"--zone", "(UTC+00:00)", m_track, "--", name}, {}, {}, here);
            QCOMPARE(result.code, 0);
            QCOMPARE(result.lines(),
                     (QStringList {writtenLine(folder + QStringLiteral("/a.jpg")), "Finished."}));
            QCOMPARE(gpsOf(folder + QStringLiteral("/a.jpg")),
                     (QStringList {"3.5", "30.5", "300"}));
        }
        QVERIFY(!QFileInfo::exists(marker));
    }

    // A dry run reads and decides like a run but leaves every byte and permission as it was,
    // makes no sidecar, and names where each write would go. The stored sidecar option holds
    // unless an option overrides it.
    void dryRunChangesNothing()
    {
        IsolatedConfig config;
        {
            SettingsStore store(QString::fromLatin1(ProgramKey));
            writeForceSidecar(true, store);
        }
        const QByteArray settings = contentOf(configFile(config));
        const QString folder =
            makeFolder(QStringLiteral("dry"), {{.name = "a.jpg", .date = InTrack},
                                               {.name = "b.jpg", .date = OutsideTrack},
                                               {.name = "c.jpg", .date = InTrack, .hasGps = true},
                                               {.name = "d.jpg", .date = InTrack, .readOnly = true},
                                               {.name = "h.dng", .date = InTrack}});
        const QMap<QString, QByteArray> before = Snapshot(folder);
        const QString p = folder + u'/';

        const CliResult dry =
            run({"--dry-run", "-z", "(UTC+00:00)", "-o", "yes", "-w", "yes", m_track, folder});
        QCOMPARE(dry.code, 0);
        QCOMPARE(dry.lines(), (QStringList {writtenLine(p + "a.jpg", "photo", "would-write"),
                                            p + "b.jpg\tskipped\toutside-track",
                                            writtenLine(p + "c.jpg", "photo", "would-write"),
                                            writtenLine(p + "d.jpg", "photo", "would-write"),
                                            writtenLine(p + "h.dng", p + "h.xmp", "would-write"),
                                            "Finished (skipped 1 file)."}));
        QCOMPARE(Snapshot(folder), before);

        const CliResult inPlace =
            run({"-n", "--no-force-sidecar", "-z", "(UTC+00:00)", m_track, folder});
        QCOMPARE(inPlace.code, 0);
        QVERIFY2(inPlace.lines().contains(writtenLine(p + "h.dng", "photo", "would-write")),
                 qPrintable(inPlace.out));
        QVERIFY2(inPlace.lines().contains(p + "c.jpg\tkept"), qPrintable(inPlace.out));
        QVERIFY2(inPlace.lines().contains(p + "d.jpg\theld"), qPrintable(inPlace.out));
        QCOMPARE(Snapshot(folder), before);
        QCOMPARE(contentOf(configFile(config)), settings);
    }

    // Track times in UTC become camera times by the stored settings or by the options, which
    // leave the stored ones as they were. The photo's clock reads 12:30; latitudes 1.5 to 4.5
    // are the points of 10:00 to 13:00 UTC.
    void timeOptions_data()
    {
        QTest::addColumn<bool>("stored");  // a zone of UTC-1, with the daylight hour as given
        QTest::addColumn<bool>("storedDst");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("latitude");

        QTest::newRow("zone UTC") << false << false << QStringList {"--zone", "(UTC+00:00)"}
                                  << "3.5";
        QTest::newRow("zone from the list")
            << false << false << QStringList {"--zone", "(UTC) Coordinated Universal Time"}
            << "3.5";
        QTest::newRow("zone UTC+1")
            << false << false << QStringList {"-z", "(UTC+01:00) Lagos"} << "2.5";
        QTest::newRow("zone UTC+1 and daylight hour")
            << false << false << QStringList {"-z", "(UTC+01:00)", "--dst"} << "1.5";
        QTest::newRow("zone UTC+2")
            << false << false << QStringList {"--zone=(UTC+02:00) Berlin"} << "1.5";
        QTest::newRow("local time, summer in Berlin")
            << false << false << QStringList {"--local-time"} << "1.5";
        QTest::newRow("nothing stored: local time") << false << false << QStringList() << "1.5";
        QTest::newRow("stored zone UTC-1") << true << false << QStringList() << "4.5";
        QTest::newRow("stored zone UTC-1 with daylight hour")
            << true << true << QStringList() << "3.5";
        QTest::newRow("local time over the stored zone")
            << true << false << QStringList {"-l"} << "1.5";
        QTest::newRow("a zone over the stored one")
            << true << false << QStringList {"-z", "(UTC+01:00)"} << "2.5";
        QTest::newRow("a zone drops the stored daylight hour")
            << true << true << QStringList {"-z", "(UTC-01:00)"} << "4.5";
    }

    void timeOptions()
    {
        QFETCH(bool, stored);
        QFETCH(bool, storedDst);
        QFETCH(QStringList, options);
        QFETCH(QString, latitude);
        IsolatedConfig config;
        if (stored) {
            TimeSettings settings;
            settings.useLocalTime = false;
            settings.selectedZone = QStringLiteral("(UTC-01:00) Atlantic/Azores");
            settings.useDst = storedDst;
            SettingsStore store(QString::fromLatin1(ProgramKey));
            storeTimeSettings(settings, store);
        }
        const QByteArray settings = stored ? contentOf(configFile(config)) : QByteArray();
        const QString folder =
            makeFolder(QStringLiteral("time"), {{.name = "a.jpg", .date = InTrack}});

        const CliResult result =
            run(QStringList {"--dry-run"} + options + QStringList {m_track, folder});
        QCOMPARE(result.code, 0);
        QVERIFY2(!result.lines().isEmpty(), qPrintable(result.err));
        const QStringList fields = result.lines().constFirst().split(u'\t');
        QCOMPARE(fields.value(1), QStringLiteral("would-write"));
        QCOMPARE(fields.value(2), latitude);
        // Reading may leave an empty settings file behind, as the window does; never a value.
        if (QFile::exists(configFile(config)))
            QCOMPARE(contentOf(configFile(config)), settings);
    }

    // The matching options: stored ones are read, flags override them for the run and leave
    // them stored as they were. The photo's clock reads 12:30 and the track is in UTC: halfway
    // between the points of 12:00 (3.5, 30.5, 300) and 13:00 (4.5, 40.5, 400).
    void matchOptions_data()
    {
        QTest::addColumn<MatchOptions>("stored");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("fields");  // after the path

        const MatchOptions none;
        QTest::newRow("defaults") << none << QStringList {} << "written\t3.5\t30.5\t300\tphoto";
        QTest::newRow("interpolated") << none << QStringList {"--interpolate"}
                                      << "written\t4.0000000\t35.5000000\t350.00\tphoto";
        QTest::newRow("camera 20 minutes slow")
            << none << QStringList {"--interpolate", "--offset", "+0:20:00"}
            << "written\t4.3333333\t38.8333333\t383.33\tphoto";
        QTest::newRow("a day ahead of the track")
            << none << QStringList {"--offset", "1440:00"} << "skipped\toutside-track";
        QTest::newRow("gap limit") << none << QStringList {"--max-gap", "1799"} << "skipped\tgap";
        QTest::newRow("gap limit at the distance")
            << none << QStringList {"--max-gap", "1800"} << "written\t3.5\t30.5\t300\tphoto";
        QTest::newRow("stored") << MatchOptions {-600, true, 0} << QStringList {}
                                << "written\t3.8333333\t33.8333333\t333.33\tphoto";
        QTest::newRow("flags over stored")
            << MatchOptions {-600, true, 60}
            << QStringList {"--no-interpolate", "--offset", "0", "--max-gap", "0"}
            << "written\t3.5\t30.5\t300\tphoto";
        QTest::newRow("stored gap limit")
            << MatchOptions {0, true, 60} << QStringList {} << "skipped\tgap";
    }

    void matchOptions()
    {
        QFETCH(MatchOptions, stored);
        QFETCH(QStringList, options);
        QFETCH(QString, fields);
        IsolatedConfig config;
        if (!(stored == MatchOptions())) {
            SettingsStore store(QString::fromLatin1(ProgramKey));
            writeMatchOptions(stored, store);
        }
        // Reading may leave an empty settings file behind, as the window does; never a value.
        const QByteArray settings =
            QFile::exists(configFile(config)) ? contentOf(configFile(config)) : QByteArray();
        const QString folder =
            makeFolder(QStringLiteral("match"), {{.name = "a.jpg", .date = InTrack}});

        const CliResult result = run(QStringList {"--dry-run", "--zone", "(UTC+00:00)"} + options +
                                     QStringList {m_track, folder});
        QCOMPARE(result.code, 0);
        QVERIFY2(!result.lines().isEmpty(), qPrintable(result.err));
        QCOMPARE(result.lines().constFirst(),
                 folder + "/a.jpg\t" + fields.replace("written", "would-write"));
        if (QFile::exists(configFile(config)))
            QCOMPARE(contentOf(configFile(config)), settings);
    }

    // --sync takes the correction from a photo of a clock, taken at 10:00:05 and showing
    // 10:02:15: +0:02:10, over the stored correction. A photo two minutes before the track's
    // first point (10:00 UTC) comes inside by it. A time or photo that gives no correction ends
    // the run before it starts.
    void syncFromAPhoto_data()
    {
        QTest::addColumn<QString>("shown");  // empty: no --sync
        QTest::addColumn<bool>("clockDated");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");  // the photo's line after the path, or the error

        QTest::newRow("without") << QString() << true << 0 << "skipped\toutside-track";
        QTest::newRow("time of day") << "10:02:15" << true << 0 << "written\t1.5\t10.5\t100\tphoto";
        QTest::newRow("full date")
            << "2024:06:01 10:02:15" << true << 0 << "written\t1.5\t10.5\t100\tphoto";
        QTest::newRow("bad time") << "10:2:15" << true << 2
                                  << "--sync: The time shown must be HH:MM:SS";
        QTest::newRow("undated photo")
            << "10:02:15" << false << 2 << "--sync: \"clock.jpg\" has no date taken";
    }

    void syncFromAPhoto()
    {
        QFETCH(QString, shown);
        QFETCH(bool, clockDated);
        QFETCH(int, code);
        QFETCH(QString, expected);
        IsolatedConfig config;
        SettingsStore store(QString::fromLatin1(ProgramKey));
        writeMatchOptions(MatchOptions {-600, false, 0}, store);
        const QString clockFolder = makeFolder(
            QStringLiteral("clock"),
            {{.name = "clock.jpg", .date = clockDated ? "2024:06:01 10:00:05" : nullptr}});
        const QString folder = makeFolder(QStringLiteral("synced"),
                                          {{.name = "a.jpg", .date = "2024:06:01 09:58:00"}});
        QStringList arguments {"--dry-run", "--zone", "(UTC+00:00)"};
        if (!shown.isEmpty())
            arguments << "--sync" << clockFolder + "/clock.jpg=" + shown;
        else
            arguments << "--offset"
                      << "0";

        const CliResult result = run(arguments + QStringList {m_track, folder});
        QCOMPARE(result.code, code);
        if (code != 0) {
            QVERIFY2(result.err.contains(expected), qPrintable(result.err));
            QCOMPARE(result.out, QString());
            return;
        }
        QVERIFY2(!result.lines().isEmpty(), qPrintable(result.err));
        QCOMPARE(result.lines().constFirst(),
                 folder + "/a.jpg\t" + expected.replace("written", "would-write"));
    }

    // Corrections by camera: each photo is taken at 10:36 UTC and placed at the point at or
    // before its corrected time (hourly from 10:00, latitudes 1.5 to 4.5). Two bodies of the
    // R6 (serials 0042 and 0099), an X100V and a photo that names no camera. The clock photos
    // of the R6 show 08:00:00 at 08:00:00 and 16:00:00 at 12:00:00: a clock losing an hour
    // each hour, so at 10:36 it needs 0 + 4 h * 2.6 / 4 = +2:36:00, placing it at 13:12.
    void correctionsByCamera_data()
    {
        QTest::addColumn<QStringList>("options");    // "CLOCK1"/"CLOCK2" stand for the photos
        QTest::addColumn<QStringList>("latitudes");  // of the four photos, in order

        QTest::newRow("none") << QStringList {} << QStringList {"1.5", "1.5", "1.5", "1.5"};
        QTest::newRow("one model") << QStringList {"--offset", "Canon EOS R6:+1:00:00"}
                                   << QStringList {"2.5", "2.5", "1.5", "1.5"};
        QTest::newRow("one body by its serial")
            << QStringList {"--offset", "canon eos r6 #0042:+1:00:00"}
            << QStringList {"2.5", "1.5", "1.5", "1.5"};
        QTest::newRow("a model and every other camera")
            << QStringList {"--offset", "X100V:+2:00:00", "--offset", "+3:00:00"}
            << QStringList {"4.5", "4.5", "3.5", "4.5"};
        QTest::newRow("drifting model") << QStringList {"--sync", "Canon EOS R6:CLOCK1=08:00:00",
                                                        "--sync", "Canon EOS R6:CLOCK2=16:00:00"}
                                        << QStringList {"4.5", "4.5", "1.5", "1.5"};
        QTest::newRow("drifting, every camera")
            << QStringList {"--sync", "CLOCK2=16:00:00", "--sync", "CLOCK1=08:00:00"}
            << QStringList {"4.5", "4.5", "4.5", "4.5"};
        QTest::newRow("a drifting model and a fixed one")
            << QStringList {"--sync", "Canon EOS R6:CLOCK1=08:00:00", "--offset", "X100V:+1:00:00",
                            "--sync", "Canon EOS R6:CLOCK2=16:00:00"}
            << QStringList {"4.5", "4.5", "2.5", "1.5"};
    }

    void correctionsByCamera()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, latitudes);
        IsolatedConfig config;
        const QString folder = m_work.filePath(QStringLiteral("cameras"));
        const QString clocks = m_work.filePath(QStringLiteral("cameraclocks"));
        if (!QFileInfo::exists(folder)) {
            QDir().mkpath(folder);
            QDir().mkpath(clocks);
            const QString taken = QStringLiteral("-DateTimeOriginal=2024:06:01 10:36:00");
            const QList<QPair<QString, QStringList>> photos = {
                {folder + "/a.jpg",
                 {taken, "-Make=Canon", "-Model=Canon EOS R6", "-SerialNumber=0042"}},
                {folder + "/b.jpg",
                 {taken, "-Make=Canon", "-Model=Canon EOS R6", "-SerialNumber=0099"}},
                {folder + "/c.jpg", {taken, "-Make=FUJIFILM", "-Model=X100V"}},
                {folder + "/d.jpg", {taken}},
                {clocks + "/clock1.jpg",
                 {"-DateTimeOriginal=2024:06:01 08:00:00", "-Model=Canon EOS R6"}},
                {clocks + "/clock2.jpg",
                 {"-DateTimeOriginal=2024:06:01 12:00:00", "-Model=Canon EOS R6"}},
            };
            for (const auto &[path, tags] : photos)
                QVERIFY(makePicture(path, tags));
        }
        options.replaceInStrings(QStringLiteral("CLOCK1"), clocks + "/clock1.jpg");
        options.replaceInStrings(QStringLiteral("CLOCK2"), clocks + "/clock2.jpg");

        const CliResult result = run(QStringList {"--dry-run", "--zone", "(UTC+00:00)"} + options +
                                     QStringList {m_track, folder});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        QStringList found;
        for (const QString &line : result.lines()) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() > 2 && fields.at(1) == QLatin1String("would-write"))
                found << fields.at(2);
        }
        QCOMPARE(found, latitudes);
    }

    // --photo-offset matches a photo that records its UTC offset by it: 21:30 at UTC+09:00 is
    // 12:30 UTC, by the point of 12:00; by the zone, 21:30 lies outside the track. A photo
    // without one is matched by the zone either way. --no-photo-offset overrides a stored one.
    void photoOffset_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("withOffset");  // its line after the path

        QTest::newRow("default") << false << QStringList {} << "skipped\toutside-track";
        QTest::newRow("on") << false << QStringList {"--photo-offset"}
                            << "would-write\t3.5\t30.5\t300\tphoto";
        QTest::newRow("stored") << true << QStringList {} << "would-write\t3.5\t30.5\t300\tphoto";
        QTest::newRow("off over stored")
            << true << QStringList {"--no-photo-offset"} << "skipped\toutside-track";
    }

    void photoOffset()
    {
        QFETCH(bool, stored);
        QFETCH(QStringList, options);
        QFETCH(QString, withOffset);
        IsolatedConfig config;
        if (stored) {
            SettingsStore store(QString::fromLatin1(ProgramKey));
            writeMatchOptions(MatchOptions {0, false, 0, true}, store);
        }
        const QString folder = makeFolder(QStringLiteral("offsets"), {});
        QVERIFY(makePicture(folder + "/a.jpg", {"-DateTimeOriginal=2024:06:01 21:30:00",
                                                "-OffsetTimeOriginal=+09:00"}));
        QVERIFY(makePicture(folder + "/b.jpg", {"-DateTimeOriginal=2024:06:01 12:30:00"}));

        const CliResult result = run(QStringList {"--dry-run", "--zone", "(UTC+01:00)"} + options +
                                     QStringList {m_track, folder});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.lines().mid(0, 2),
                 (QStringList {folder + "/a.jpg\t" + withOffset,
                               folder + "/b.jpg\twould-write\t2.5\t20.5\t200\tphoto"}));
    }

    // --gps-time writes the matched moment in UTC beside the position: the clock reads 12:30 at
    // UTC+01:00, 11:30 UTC, and a correction of +0:01:00 makes it 11:31. --no-gps-time
    // overrides a stored choice.
    void gpsTime_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("stamp");  // GPSDateStamp GPSTimeStamp as read back

        QTest::newRow("default") << false << QStringList {} << "- -";
        QTest::newRow("on") << false << QStringList {"--gps-time"} << "2024:06:01 11:30:00";
        QTest::newRow("with a correction")
            << false << QStringList {"--gps-time", "--offset", "1:00"} << "2024:06:01 11:31:00";
        QTest::newRow("stored") << true << QStringList {} << "2024:06:01 11:30:00";
        QTest::newRow("off over stored") << true << QStringList {"--no-gps-time"} << "- -";
    }

    void gpsTime()
    {
        QFETCH(bool, stored);
        QFETCH(QStringList, options);
        QFETCH(QString, stamp);
        IsolatedConfig config;
        if (stored) {
            SettingsStore store(QString::fromLatin1(ProgramKey));
            writeMatchOptions(MatchOptions {0, false, 0, false, true}, store);
        }
        const QString folder =
            makeFolder(QStringLiteral("gpstime"), {{.name = "a.jpg", .date = InTrack}});
        const CliResult result =
            run(QStringList {"--zone", "(UTC+01:00)"} + options + QStringList {m_track, folder});
        QCOMPARE(result.code, 0);
        QVERIFY2(result.lines().value(0).startsWith(folder + "/a.jpg\twritten\t"),
                 qPrintable(result.out));
        QCOMPARE(exifToolText({"-T", "-GPS:GPSDateStamp", "-GPS:GPSTimeStamp", folder + "/a.jpg"})
                     .trimmed()
                     .replace(u'\t', u' '),
                 stamp);
    }

    // --export-gpx saves the photos placed on the track as waypoints at their moments in UTC,
    // the same for a dry run and the run that follows it: the clock reads 12:30 and 15:00 at
    // UTC+01:00, interpolated between the points of 11:00 and 12:00 and onto the last one. A photo
    // whose own GPS data is kept, and one outside the track, are left out.
    void exportGpx()
    {
        IsolatedConfig config;
        const QString folder = makeFolder(QStringLiteral("export"),
                                          {{.name = "a.jpg", .date = InTrack},
                                           {.name = "b.jpg", .date = OutsideTrack},
                                           {.name = "c.jpg", .date = InTrack, .hasGps = true},
                                           {.name = "d<&>.jpg", .date = "2024:06:01 15:00:00"}});
        const QByteArray expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx version=\"1.1\" creator=\"Quorvel Wayfixer " +
            shownVersion().toLatin1() +
            "\" "
            "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
            "  <wpt lat=\"3\" lon=\"25.5\">\n    <ele>250</ele>\n"
            "    <time>2024-06-01T11:30:00Z</time>\n    <name>a.jpg</name>\n  </wpt>\n"
            "  <wpt lat=\"-5.5\" lon=\"-50.5\">\n    <ele>-5.25</ele>\n"
            "    <time>2024-06-01T14:00:00Z</time>\n    <name>d&lt;&amp;&gt;.jpg</name>\n"
            "  </wpt>\n</gpx>\n";
        const QStringList options {"--interpolate", "-z", "(UTC+01:00)", "-o", "no"};
        for (const bool dryRun : {true, false}) {
            const QString exported = m_work.filePath(dryRun ? "dry.gpx" : "run.gpx");
            const CliResult result =
                run((dryRun ? QStringList {"--dry-run"} : QStringList {}) + options +
                    QStringList {"--export-gpx", exported, m_track, folder});
            QCOMPARE(result.code, 0);
            QCOMPARE(result.lines().size(), 5);
            QCOMPARE(contentOf(exported), expected);
        }
        QCOMPARE(gpsOf(folder + "/a.jpg"), (QStringList {"3", "25.5", "250"}));
    }

    // With --places each waypoint is described by the place names written with it; the
    // photo's names were there already, and are overwritten only as its GPS data would be.
    void exportGpxWithPlaces()
    {
        QString problem;
        const auto places = PlaceIndex::load(&problem);
        if (!places)
            QSKIP(qPrintable(problem));
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("exportplaces"), {{.name = "a.jpg", .date = InTrack}});
        const QString exported = m_work.filePath("places.gpx");
        const CliResult result = run({"--interpolate", "-z", "(UTC+01:00)", "--places",
                                      "--export-gpx", exported, m_track, folder});
        QCOMPARE(result.code, 0);
        const Place *place = places->nearest(3, 25.5);
        QVERIFY(place);
        QVERIFY(!placeText(*place).isEmpty());
        QVERIFY2(contentOf(exported).contains("    <name>a.jpg</name>\n    <desc>" +
                                              placeText(*place).toUtf8() + "</desc>\n"),
                 contentOf(exported).constData());
        QCOMPARE(exifToolText(
                     {"-T", "-XMP-photoshop:City", "-XMP-iptcCore:CountryCode", folder + "/a.jpg"})
                     .trimmed(),
                 place->city + u'\t' + place->countryCode);
    }

    // An export that cannot be saved says why and ends with its own status, after the run.
    void exportGpxFails()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("exportfails"), {{.name = "a.jpg", .date = InTrack}});
        const QString nowhere = m_work.filePath(QStringLiteral("no such folder/out.gpx"));
        const CliResult result =
            run({"-z", "(UTC+01:00)", "--export-gpx", nowhere, m_track, folder});
        QCOMPARE(result.code, 4);
        QCOMPARE(result.lines().size(), 2);
        QVERIFY2(result.err.startsWith(
                     QStringLiteral("wayfix-cli: Could not save \"%1\": ").arg(nowhere)),
                 qPrintable(result.err));
        QCOMPARE(gpsOf(folder + "/a.jpg"), (QStringList {"2.5", "20.5", "200"}));
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // Against ExifTool's own geotagging as a peer: the same photos and an unevenly logged track
    // with gaps longer than the limit. Every photo both tag gets the same position.
    void interpolationAgreesWithExifTool()
    {
        IsolatedConfig config;
        QRandomGenerator random(5);
        // Seconds after 2024-06-01 09:00 UTC: dense stretches, single seconds, gaps of 40 min.
        QList<int> times;
        int t = 0;
        for (int k = 0; k < 60; ++k) {
            times << t;
            const int kind = int(random.bounded(6));
            t += kind == 0   ? 2400 + int(random.bounded(600))
                 : kind == 1 ? 1
                             : 5 + int(random.bounded(900));
        }
        const QDateTime start(QDate(2024, 6, 1), QTime(9, 0), Qt::UTC);
        QByteArray gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n";
        double lat = 47.3, lng = 8.5, ele = 400;
        for (const int seconds : times) {
            lat += (random.generateDouble() - 0.5) * 0.02;
            lng += (random.generateDouble() - 0.5) * 0.02;
            ele += (random.generateDouble() - 0.5) * 40;
            gpx += "<trkpt lat=\"" + QByteArray::number(lat, 'f', 6) + "\" lon=\"" +
                   QByteArray::number(lng, 'f', 6) + "\"><ele>" + QByteArray::number(ele, 'f', 1) +
                   "</ele><time>" + start.addSecs(seconds).toString(Qt::ISODate).toLatin1() +
                   "</time></trkpt>\n";
        }
        gpx += "</trkseg></trk></gpx>\n";
        const QString track = m_work.filePath(QStringLiteral("uneven.gpx"));
        writeFile(track, gpx);

        // Photos anywhere in the track and a little beyond, some on points; camera times in UTC.
        QList<Photo> photos;
        QList<QByteArray> dates;
        for (int k = 0; k < 40; ++k) {
            const int seconds = k % 8 == 0 ? times.at(int(random.bounded(qsizetype(times.size()))))
                                           : int(random.bounded(times.last() + 600)) - 300;
            dates << start.addSecs(seconds)
                         .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                         .toLatin1();
        }
        for (int k = 0; k < dates.size(); ++k)
            photos.append({.name = QStringLiteral("p%1.jpg").arg(k, 2, 10, QLatin1Char('0')),
                           .date = dates.at(k).constData()});
        const QString ours = makeFolder(QStringLiteral("peer-ours"), photos);
        const QString theirs = makeFolder(QStringLiteral("peer-exiftool"), photos);

        const CliResult result =
            run({"--zone", "(UTC+00:00)", "--interpolate", "--max-gap", "1800", track, ours});
        QCOMPARE(result.code, 0);

        QProcess exiftool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        exiftool.setProcessEnvironment(env);
        exiftool.start(findExifTool(), {"-q", "-q", "-overwrite_original", "-geotag", track, "-api",
                                        "GeoMaxIntSecs=1800", "-api", "GeoMaxExtSecs=0", theirs});
        QVERIFY(exiftool.waitForFinished(120000));

        const auto positions = [](const QString &folder) {
            QMap<QString, QList<double>> map;
            const QString text =
                exifToolText({"-n", "-T", "-FileName", "-Composite:GPSLatitude",
                              "-Composite:GPSLongitude", "-Composite:GPSAltitude", folder});
            for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList f = line.split(u'\t');
                if (f.size() == 4 && f.at(1) != QLatin1String("-"))
                    map.insert(f.at(0),
                               {f.at(1).toDouble(), f.at(2).toDouble(), f.at(3).toDouble()});
            }
            return map;
        };
        const QMap<QString, QList<double>> a = positions(ours), b = positions(theirs);
        int both = 0;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            if (!b.contains(it.key()))
                continue;
            ++both;
            const QList<double> &x = it.value(), &y = b.value(it.key());
            const QString text = QStringLiteral("%1: %2 %3 %4 against %5 %6 %7")
                                     .arg(it.key())
                                     .arg(x[0], 0, 'f', 8)
                                     .arg(x[1], 0, 'f', 8)
                                     .arg(x[2])
                                     .arg(y[0], 0, 'f', 8)
                                     .arg(y[1], 0, 'f', 8)
                                     .arg(y[2]);
            QVERIFY2(std::abs(x[0] - y[0]) <= 1e-6 && std::abs(x[1] - y[1]) <= 1e-6,
                     qPrintable(text));
            QVERIFY2(std::abs(x[2] - y[2]) <= 0.02, qPrintable(text));
        }
        // Most photos fall where both tag; a comparison of a handful proves little.
        QVERIFY2(both >= 20, qPrintable(QString::number(both)));
        // A photo ExifTool leaves untagged in a gap is one the program skips too, unless it lies
        // within the limit of a point.
        for (const QString &line : result.lines()) {
            const QString name = line.section(u'\t', 0, 0).section(u'/', -1);
            if (line.contains(QLatin1String("\tskipped\t")))
                QVERIFY2(!b.contains(name), qPrintable(line));
        }
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>(
            "arguments");  // TRACK, EMPTY, ROUTES, FOLDER, NOPHOTOS, MISSING
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");  // a pattern for standard error, or for the
                                               // output of a successful call

        const auto row = [](const char *name, const QStringList &arguments, int code,
                            const char *message, const QStringList &environment = {}) {
            QTest::newRow(name) << arguments << environment << code << QString::fromUtf8(message);
        };
        row("help", {"--help"}, 0,
            "^Usage: wayfix-cli \\[OPTIONS\\] TRACK\\.\\.\\. FOLDER\\|PHOTO\\.\\.\\.\n");
        const QByteArray version = QRegularExpression::escape(shownVersion()).toUtf8();
        row("version", {"-V"}, 0,
            ("^wayfix-cli " + version + " .*\nExifTool \\d+\\.\\d+\n$").constData());
        row("no arguments", {}, 2, "^wayfix-cli: A track and a folder are needed.\n");
        row("one argument", {"TRACK"}, 2, "A track and a folder are needed");
        row("a missing track among two", {"TRACK", "MISSING", "FOLDER"}, 1,
            "^wayfix-cli: cannot read \"[^\"]*/missing\".\n$");
        row("unknown option", {"--frobnicate", "TRACK", "FOLDER"}, 2, "frobnicate");
        row("bad answer", {"--overwrite", "maybe", "TRACK", "FOLDER"}, 2,
            "--overwrite takes ask, yes or no");
        row("bad answer, short form", {"-w", "Yes", "TRACK", "FOLDER"}, 2,
            "--write-protected takes ask, yes or no");
        row("bad zone", {"--zone", "Berlin", "TRACK", "FOLDER"}, 2, "--zone takes");
        row("zone past 14 hours", {"--zone", "(UTC+15:00)", "TRACK", "FOLDER"}, 2, "--zone takes");
        row("zone and local time", {"-l", "-z", "(UTC+01:00)", "TRACK", "FOLDER"}, 2,
            "exclude each other");
        row("unknown tz", {"--tz", "Nowhere/Land", "TRACK", "FOLDER"}, 2, "--tz takes");
        row("daylight hour without zone", {"--dst", "TRACK", "FOLDER"}, 2, "--dst needs --zone");
        row("both sidecar options", {"-s", "--no-force-sidecar", "TRACK", "FOLDER"}, 2,
            "exclude each other");
        row("bad offset", {"--offset", "2 min", "TRACK", "FOLDER"}, 2, "--offset takes");
        row("sync and offset", {"--sync", "c.jpg=10:00:00", "--offset", "1", "TRACK", "FOLDER"}, 2,
            "--offset and --sync exclude each other");
        row("sync without a time", {"--sync", "c.jpg", "TRACK", "FOLDER"}, 2, "--sync takes");
        row("sync with an empty time", {"--sync", "c.jpg=", "TRACK", "FOLDER"}, 2, "--sync takes");
        row("bad gap limit", {"--max-gap", "-1", "TRACK", "FOLDER"}, 2, "--max-gap takes");
        row("track without points", {"EMPTY", "FOLDER"}, 1,
            "^wayfix-cli: The file empty.gpx doesn't contain any track points.\n$");
        row("missing track", {"MISSING", "FOLDER"}, 1, "cannot read");
        // No question at the command line: the routes are named and left out.
        row("track of timed routes", {"ROUTES", "FOLDER"}, 1,
            "^wayfix-cli: The file routes.gpx holds no track, only routes whose points have "
            "times; they are not used as a track.\n$");
        row("folder without photos", {"TRACK", "NOPHOTOS"}, 1,
            "^Folder doesn't contain any supported image file!\n$");
        row("missing folder", {"TRACK", "MISSING"}, 1, "is no folder");
        row("no ExifTool", {"TRACK", "FOLDER"}, 3, "ExifTool could not be started",
            {"PATH=EMPTYDIR"});
        // Other formats through gpsbabel: the track as FIT, a damaged FIT, and no gpsbabel.
        row("FIT track", {"--dry-run", "--zone", "(UTC+00:00)", "FITTRACK", "FOLDER"}, 0,
            "/a\\.jpg\twould-write\t3\\.4999999\\d*\t30\\.5000000\\d*\t300\\.000\tphoto\n");
        row("damaged FIT", {"BADFIT", "FOLDER"}, 1,
            "^wayfix-cli: [^\n]*/bad\\.fit: gpsbabel could not read the track file:\n"
            "[^\n]*bad\\.fit");
        row("FIT without gpsbabel", {"BADFIT", "FOLDER"}, 1,
            "^wayfix-cli: [^\n]*/bad\\.fit: Reading Garmin FIT activity files needs the program "
            "gpsbabel[\\s\\S]*Install the package \"gpsbabel\"",
            {"PATH=EMPTYDIR"});
    }

    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, code);
        QFETCH(QString, message);
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("codes"), {{.name = "a.jpg", .date = InTrack}});
        const QString noPhotos = makeFolder(QStringLiteral("nophotos"), {});
        writeFile(noPhotos + QStringLiteral("/notes.txt"), "not a photo");
        const QString empty = m_work.filePath(QStringLiteral("empty.gpx"));
        writeFile(empty, NoPoints);
        const QString routes = m_work.filePath(QStringLiteral("routes.gpx"));
        writeFile(routes, R"(<?xml version="1.0"?><gpx version="1.1"><rte><rtept lat="1" )"
                          R"(lon="2"><time>2024-06-01T10:00:00Z</time></rtept></rte></gpx>)");
        QMap<QString, QString> places = {
            {"TRACK", m_track},     {"EMPTY", empty},
            {"ROUTES", routes},     {"FOLDER", folder},
            {"NOPHOTOS", noPhotos}, {"MISSING", m_work.filePath(QStringLiteral("missing"))},
            {"EMPTYDIR", noPhotos}};
        const bool babelRow =
            arguments.contains(QStringLiteral("FITTRACK")) ||
            (arguments.contains(QStringLiteral("BADFIT")) && environment.isEmpty());
        if (babelRow && QStandardPaths::findExecutable(QStringLiteral("gpsbabel")).isEmpty())
            QSKIP("gpsbabel is not installed");
        const QString fitTrack = m_work.filePath(QStringLiteral("track.fit"));
        if (arguments.contains(QStringLiteral("FITTRACK"))) {
            QProcess babel;
            babel.start(QStringLiteral("gpsbabel"),
                        {"-i", "gpx", "-f", m_track, "-o", "garmin_fit", "-F", fitTrack});
            QVERIFY(babel.waitForFinished(30000) && babel.exitCode() == 0);
        }
        const QString badFit = m_work.filePath(QStringLiteral("bad.fit"));
        writeFile(badFit, "no FIT file");
        places.insert(QStringLiteral("FITTRACK"), fitTrack);
        places.insert(QStringLiteral("BADFIT"), badFit);
        for (QString &argument : arguments)
            argument = places.value(argument, argument);
        for (QString &entry : environment)
            entry = entry.section(u'=', 0, 0) + u'=' + places.value(entry.section(u'=', 1));
        const QByteArray photo = contentOf(folder + QStringLiteral("/a.jpg"));

        const CliResult result = run(arguments, {}, environment);
        QCOMPARE(result.code, code);
        const QString &shown = code == 0 ? result.out : result.err;
        QVERIFY2(QRegularExpression(message).match(shown).hasMatch(), qPrintable(shown));
        if (code != 0)
            QCOMPARE(result.out, QString());
        QCOMPARE(contentOf(folder + QStringLiteral("/a.jpg")), photo);
    }

    // A folder whose photos are all in subfolders names them and --recursive; with it, the
    // photos and videos of every subfolder are geotagged folder by folder, hidden folders left
    // out, and a video's UTC date meets the track at its UTC moment (12:30 UTC, point 2), where
    // a photo's camera time is Berlin's (10:30 UTC, point 0).
    void subfoldersAndVideos()
    {
        IsolatedConfig config;
        const QString top = makeFolder(QStringLiteral("tree"), {});
        makeFolder(QStringLiteral("tree/b"), {{.name = "p.jpg", .date = InTrack}});
        makeFolder(QStringLiteral("tree/a/.cache"), {{.name = "hidden.jpg", .date = InTrack}});
        writeFile(top + QStringLiteral("/a/v.mp4"),
                  minimalVideo("isom", QDateTime(QDate(2024, 6, 1), QTime(12, 30), Qt::UTC)));

        const CliResult plain = run({m_track, top});
        QCOMPARE(plain.code, 1);
        QCOMPARE(plain.err, QStringLiteral("wayfix-cli: No supported images here; 1 in 1 "
                                           "subfolder: use --recursive.\n"));
        const CliResult withVideos = run({"--videos", m_track, top});
        QVERIFY2(withVideos.err.contains(QLatin1String("; 2 in 2 subfolders: use --recursive.")),
                 qPrintable(withVideos.err));

        const CliResult recursive = run({"-r", "--videos", "-n", m_track, top});
        QCOMPARE(recursive.code, 0);
        QCOMPARE(recursive.lines(),
                 QStringList({writtenLine(top + QStringLiteral("/a/v.mp4"), "photo", "would-write"),
                              QStringList {top + QStringLiteral("/b/p.jpg"), "would-write", "1.5",
                                           "10.5", "100", "photo"}
                                  .join(u'\t'),
                              "Finished."}));
    }

    // A damaged track is read past its fault: a warning on the error stream names the line and
    // the points read, and the run goes on with every point: b.jpg lies between the last two.
    void damagedTrackWarnsAndRuns_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("dry run") << true;
        QTest::newRow("run") << false;
    }

    void damagedTrackWarnsAndRuns()
    {
        QFETCH(bool, dryRun);
        IsolatedConfig config;
        QByteArray damaged(TrackGpx);
        // A bare "&" in the track's name, on line 2, ahead of every point.
        damaged.replace("<trk><trkseg>", "<trk><name>Fish & Chips</name><trkseg>");
        const QString track = m_work.filePath(QStringLiteral("damaged.gpx"));
        writeFile(track, damaged);
        const QString folder = makeFolder(
            QStringLiteral("damaged"),
            {{.name = "a.jpg", .date = InTrack}, {.name = "b.jpg", .date = "2024:06:01 13:30:00"}});
        const QString p = folder + u'/';

        QStringList arguments {"-z", "(UTC+00:00)", track, folder};
        if (dryRun)
            arguments.prepend(QStringLiteral("--dry-run"));
        const CliResult result = run(arguments);
        QCOMPARE(result.code, 0);
        QCOMPARE(result.err, "wayfix-cli: " + track + ": " +
                                 QString::fromLatin1(MsgTrackDamaged).arg(2).arg(5) + u'\n');
        const char *outcome = dryRun ? "would-write" : "written";
        QCOMPARE(result.lines(),
                 (QStringList {
                     writtenLine(p + "a.jpg", "photo", outcome),
                     QStringList {p + "b.jpg", outcome, "4.5", "40.5", "400", "photo"}.join(u'\t'),
                     "Finished."}));
        if (!dryRun) {
            QCOMPARE(gpsOf(p + "a.jpg"), (QStringList {"3.5", "30.5", "300"}));
            QCOMPARE(gpsOf(p + "b.jpg"), (QStringList {"4.5", "40.5", "400"}));
        }
    }

    // Several track files are one track whose files are its segments: nothing is interpolated
    // or bridged from one file to the next, and a damaged file is named in its warning.
    void severalTracksRunAsOne_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lineA");  // a.jpg, taken between the two files
        QTest::addColumn<QStringList>("lineB");  // b.jpg, taken within the first file
        QTest::newRow("interpolating")
            << QStringList {"--interpolate"}
            << QStringList {"would-write", "3.5000000", "30.5000000", "300.00", "photo"}
            << QStringList {"would-write", "2.0000000", "15.5000000", "150.00", "photo"};
        QTest::newRow("gap limit")
            << QStringList {"--max-gap", "3600"} << QStringList {"skipped", "gap"}
            << QStringList {"would-write", "1.5", "10.5", "100", "photo"};
    }

    void severalTracksRunAsOne()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, lineA);
        QFETCH(QStringList, lineB);
        IsolatedConfig config;
        // TrackGpx's first three points, and in a damaged file its last two.
        QByteArray morning(TrackGpx), afternoon(TrackGpx);
        morning.remove(morning.indexOf("<trkpt lat=\"4.5\""),
                       morning.indexOf("</trkseg>") - morning.indexOf("<trkpt lat=\"4.5\""));
        afternoon.remove(afternoon.indexOf("<trkpt"),
                         afternoon.indexOf("<trkpt lat=\"4.5\"") - afternoon.indexOf("<trkpt"));
        afternoon.replace("<trk><trkseg>", "<trk><name>Fish & Chips</name><trkseg>");
        const QString first = m_work.filePath(QStringLiteral("morning.gpx"));
        const QString second = m_work.filePath(QStringLiteral("afternoon.gpx"));
        writeFile(first, morning);
        writeFile(second, afternoon);
        const QString folder = makeFolder(
            QStringLiteral("several"),
            {{.name = "a.jpg", .date = InTrack}, {.name = "b.jpg", .date = "2024:06:01 10:30:00"}});
        const QString p = folder + u'/';

        const CliResult result = run(QStringList {"--dry-run", "-z", "(UTC+00:00)"} + options +
                                     QStringList {second, first, folder});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.err, "wayfix-cli: " + second + ": " +
                                 QString::fromLatin1(MsgTrackDamaged).arg(2).arg(2) + u'\n');
        const bool skipped = lineA.first() == QLatin1String("skipped");
        QCOMPARE(result.lines(),
                 (QStringList {(QStringList {p + "a.jpg"} + lineA).join(u'\t'),
                               (QStringList {p + "b.jpg"} + lineB).join(u'\t'),
                               skipped ? "Finished (skipped 1 file)." : "Finished."}));
    }

    // Answers piped in: shown after the prompt as if typed; a line that is no answer asks
    // again, and the end of input answers like a closed message box: No for all.
    void answersAtPrompt_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("outcomes");  // of c1, c2, c3 (with GPS data) and d
                                                    // (write-protected)
        QTest::addColumn<QStringList>("asked");

        // The question names where the photo is and where the track puts it.
        const QString overwrite = QStringLiteral(
            "Overwrite existing GPS data in \"%1\"? It has 10, 20; the track puts it at 3.5, "
            "30.5, 1366 km away.");
        const QString writeProtected =
            QString::fromLatin1(MsgWriteProtected)
                .replace(QLatin1String("%s"), QLatin1String("\"d.jpg\""));
        QTest::newRow("each kind of answer")
            << QByteArray("maybe\nn\nY\nyes\n")
            << QStringList {"kept", "written", "written", "written"}
            << QStringList {overwrite.arg("c1.jpg") + "\n" + Choices + "maybe\n" + Choices + "n",
                            overwrite.arg("c2.jpg") + "\n" + Choices + "Y",
                            writeProtected + "\n" + Choices + "yes"};
        QTest::newRow("words, to all")
            << QByteArray("  No To All\nn\n") << QStringList {"kept", "kept", "kept", "held"}
            << QStringList {overwrite.arg("c1.jpg") + "\n" + Choices + "  No To All",
                            writeProtected + "\n" + Choices + "n"};
        QTest::newRow("end of input")
            << QByteArray() << QStringList {"kept", "kept", "kept", "held"}
            << QStringList {overwrite.arg("c1.jpg") + "\n" + Choices,
                            writeProtected + "\n" + Choices};
    }

    void answersAtPrompt()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, outcomes);
        QFETCH(QStringList, asked);
        IsolatedConfig config;
        const QString folder = makeFolder(QStringLiteral("prompt"),
                                          {{.name = "c1.jpg", .date = InTrack, .hasGps = true},
                                           {.name = "c2.jpg", .date = InTrack, .hasGps = true},
                                           {.name = "c3.jpg", .date = InTrack, .hasGps = true},
                                           {.name = "d.jpg", .date = InTrack, .readOnly = true}});

        const CliResult result = run({"--overwrite", "ask", "--write-protected", "ask", "-z",
                                      "(UTC+00:00)", m_track, folder},
                                     input);
        QCOMPARE(result.code, 0);
        QStringList seen;
        for (const QString &line : result.lines().mid(0, 4))
            seen << line.section(u'\t', 1, 1);
        QCOMPARE(seen, outcomes);
        QCOMPARE(result.err, asked.join(u'\n') + u'\n');
    }

    // One ExifTool or four: the same lines in the same order, the same questions at the same
    // points, and the same bytes in every photo and sidecar, whatever the answers. The folder
    // mixes formats, sidecars old and new, photos sharing a sidecar, write-protected photos and
    // photos with GPS data among enough plain ones to fill several batches.
    void jobsAgree_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("input");

        QTest::newRow("yes to everything")
            << QStringList {"-o", "yes", "-w", "yes"} << QByteArray();
        QTest::newRow("no to everything") << QStringList {"-o", "no", "-w", "no"} << QByteArray();
        QTest::newRow("asked: yes, no, then no to all")
            << QStringList {"-o", "ask", "-w", "ask"} << QByteArray("y\nn\nN\nyes\nN\n");
        QTest::newRow("asked: no, then yes to all")
            << QStringList {"-o", "ask", "-w", "ask"} << QByteArray("n\nY\nY\n");
        QTest::newRow("sidecars for RAW files, GPS time")
            << QStringList {"-o", "ask", "-w", "yes", "--force-sidecar", "--gps-time"}
            << QByteArray("y\nn\nY\n");
        QTest::newRow("dry run") << QStringList {"-o", "ask", "-w", "ask", "--dry-run"}
                                 << QByteArray("y\nN\nY\n");
    }

    void jobsAgree()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, input);
        IsolatedConfig config;
        QList<Photo> photos = {
            {.name = "IMG_7.cr2", .date = InTrack},
            {.name = "IMG_7.jpg", .date = InTrack},
            {.name = "a.tif", .date = InTrack},
            {.name = "b.jpg", .date = InTrack, .hasGps = true},
            {.name = "c.jpg", .date = InTrack, .readOnly = true},
            {.name = "d.nef", .date = InTrack},
            {.name = "e.jpg"},
            {.name = "f.jpg", .date = OutsideTrack},
            {.name = "g.jpg", .date = InTrack, .hasGps = true, .readOnly = true},
            {.name = "h.jpg", .date = InTrack},
            {.name = "h.tif", .date = InTrack, .hasGps = true},
        };
        for (int i = 0; i < 40; ++i) {
            photos.append({.name = QStringLiteral("m%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                           .date = InTrack,
                           .hasGps = i % 13 == 5,
                           .readOnly = i % 17 == 8});
        }
        photos.append({.name = "z.jpg", .date = InTrack, .hasGps = true});

        // The installed ExifTool behind a script that counts how often it is started.
        QTemporaryDir bin;
        const QString starts = bin.filePath(QStringLiteral("starts"));
        const QString exifTool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
        QVERIFY(!exifTool.isEmpty());
        const QString wrapper = bin.filePath(QStringLiteral("exiftool"));
        writeFile(wrapper, "#!/bin/sh\necho started >> '" + QFile::encodeName(starts) +
                               "'\nexec '" + QFile::encodeName(exifTool) + "' \"$@\"\n");
        QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::ExeOwner));
        const QStringList path {QStringLiteral("PATH=") + bin.path() + u':' +
                                qEnvironmentVariable("PATH")};

        QMap<QString, QByteArray> afterwards[2];
        QString out[2];
        QString err[2];
        const QStringList jobs = {"1", "4"};
        for (int run = 0; run < 2; ++run) {
            const QString name = QStringLiteral("jobs%1").arg(jobs[run]);
            const QString folder = makeFolder(name, photos);
            // An old sidecar of a RAW file and of a JPEG, and one the first two photos share.
            writeFile(folder + QStringLiteral("/d.xmp"), EmptyXmp);
            writeFile(folder + QStringLiteral("/m03.xmp"), EmptyXmp);
            writeFile(folder + QStringLiteral("/h.xmp"), EmptyXmp);
            const CliResult result =
                this->run(QStringList {"-z", "(UTC+00:00)", "--jobs", jobs[run]} + options +
                              QStringList {m_track, folder},
                          input, path);
            // IMG_7.cr2 is a JPEG under a RAW name, which ExifTool refuses to write: status 5.
            QCOMPARE(result.code, result.out.contains(QLatin1String("\tfailed\t")) ? 5 : 0);
            // As many ExifTools as jobs asked for.
            QCOMPARE(contentOf(starts).count('\n'), jobs[run].toInt());
            QFile::remove(starts);
            out[run] = QString(result.out).replace(folder, QStringLiteral("FOLDER"));
            err[run] = QString(result.err).replace(folder, QStringLiteral("FOLDER"));
            afterwards[run] = Snapshot(folder);
        }
        QCOMPARE(out[1], out[0]);
        QCOMPARE(err[1], err[0]);
        QCOMPARE(afterwards[1].keys(), afterwards[0].keys());
        for (const QString &file : afterwards[0].keys())
            QVERIFY2(afterwards[1].value(file) == afterwards[0].value(file), qPrintable(file));
        // Every photo has its line, and the run did something worth comparing.
        QCOMPARE(out[0].count(u'\n'), photos.size() + 1);
        QVERIFY2(out[0].contains(QLatin1String("\twritten\t")) ||
                     out[0].contains(QLatin1String("\twould-write\t")),
                 qPrintable(out[0]));
    }

    // Ctrl-C at a question ends the run once the file asked about is done: its write
    // protection is back, the files after it are untouched, and the summary and the exit status
    // tell.
    void interruptedAtAQuestion()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("interrupt"),
                       {{.name = "a.jpg", .date = InTrack, .hasGps = true, .readOnly = true},
                        {.name = "b.jpg", .date = InTrack}});
        const QMap<QString, QByteArray> before = Snapshot(folder);

        QProcess cli;
        cli.start(QStringLiteral(WAYFIX_CLI),
                  {"-z", "(UTC+00:00)", "-w", "yes", "-o", "ask", m_track, folder});
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += cli.readAllStandardError()).contains(Choices), 60000);
        QVERIFY(::kill(pid_t(cli.processId()), SIGINT) == 0);
        QVERIFY(cli.waitForFinished(60000));
        err += cli.readAllStandardError();

        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()),
                 folder + "/a.jpg\tkept\nStopped after 1 of 2 files (skipped 1 file).\n");
        QVERIFY2(err.contains("wayfix-cli: interrupted."), err.constData());
        QCOMPARE(Snapshot(folder), before);
    }

    // Ctrl-C while ExifTool works on photos: those are finished and get their write protection
    // back, no photo after them is handed to ExifTool for writing, and the exit status tells.
    void interruptedMidRun_data()
    {
        QTest::addColumn<QString>("jobs");
        // Ctrl-C at a terminal signals its whole foreground process group, not just the program.
        QTest::addColumn<bool>("toTheGroup");
        QTest::newRow("one ExifTool") << QStringLiteral("1") << false;
        QTest::newRow("four ExifTools") << QStringLiteral("4") << false;
        QTest::newRow("one ExifTool, Ctrl-C") << QStringLiteral("1") << true;
        QTest::newRow("four ExifTools, Ctrl-C") << QStringLiteral("4") << true;
    }

    void interruptedMidRun()
    {
        QFETCH(QString, jobs);
        QFETCH(bool, toTheGroup);
        IsolatedConfig config;
        QTemporaryDir bin;
        QVERIFY(
            QFile::link(QStringLiteral(FAKE_EXIFTOOL), bin.filePath(QStringLiteral("exiftool"))));
        const QString log = bin.filePath(QStringLiteral("log"));
        const QString folder = m_work.filePath(QStringLiteral("midrun"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // Enough photos that the stop comes long before the last, with four writes under way.
        QStringList names;
        for (int i = 0; i < 24; ++i)
            names << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        // The fake takes its time over each read and write, and reports the write done.
        for (const QString &name : names) {
            const QString path = folder + u'/' + name;
            writeFile(path, QByteArray("fake:slow=150\nExifIFD\tDateTimeOriginal\t") + InTrack +
                                "\n    1 image files updated\n");
            QVERIFY(setWriteProtected(path, true));
        }
        const QMap<QString, QByteArray> before = Snapshot(folder);

        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin.path());
        env.insert(QStringLiteral("WAYFIX_FAKE_LOG"), log);
        cli.setProcessEnvironment(env);
        // The program leads a process group, as a shell's foreground job does.
        cli.setChildProcessModifier([] { ::setpgid(0, 0); });
        cli.start(QStringLiteral(WAYFIX_CLI),
                  {"-z", "(UTC+00:00)", "-w", "yes", "-o", "yes", "--jobs", jobs, m_track, folder});
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += cli.readAllStandardOutput()).contains('\n'), 60000);
        const pid_t pid = pid_t(cli.processId());
        QVERIFY(::kill(toTheGroup ? -pid : pid, SIGINT) == 0);
        QVERIFY(cli.waitForFinished(60000));
        out += cli.readAllStandardOutput();
        const QByteArray err = cli.readAllStandardError();

        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        QVERIFY2(err.contains("wayfix-cli: interrupted."), err.constData());
        QStringList lines = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
        // The summary counts the photos dealt with, every one of them on a line of its own.
        QVERIFY2(lines.size() >= 2 && lines.size() < names.size(), out.constData());
        const QString summary = lines.takeLast();
        QCOMPARE(
            summary,
            QStringLiteral("Stopped after %1 of %2 files.").arg(lines.size()).arg(names.size()));
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], writtenLine(folder + u'/' + names[i]));
        // Photos may have been read ahead, but none after the stop was handed over for writing.
        QSet<QByteArray> written;
        QList<QByteArray> block;
        for (const QByteArray &line : contentOf(log).split('\n')) {
            if (!line.startsWith("-execute")) {
                block.append(line);
                continue;
            }
            if (block.contains("-overwrite_original"))
                written.insert(block.constLast());
            block.clear();
        }
        QVERIFY(written.contains(QFile::encodeName(folder + u'/' + names[0])));
        for (qsizetype i = lines.size(); i < names.size(); ++i)
            QVERIFY2(!written.contains(QFile::encodeName(folder + u'/' + names[i])),
                     qPrintable(names[i]));
        // Every photo is as it was, write protection included: the fake changes no content.
        QCOMPARE(Snapshot(folder), before);
    }

    // A second run on a folder that a run writes to names the holder and ends with status 6, or
    // with --wait waits for it and then runs; a dry run writes nothing and does not wait.
    void secondRunOnAFolder()
    {
        IsolatedConfig config;
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The lock files go to a runtime folder of this case's.
        struct Runtime {
            QByteArray before = qgetenv("XDG_RUNTIME_DIR");
            ~Runtime()
            {
                if (before.isEmpty())
                    qunsetenv("XDG_RUNTIME_DIR");
                else
                    qputenv("XDG_RUNTIME_DIR", before);
            }
        } restore;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString folder =
            makeFolder(QStringLiteral("locked"), {{.name = "a.jpg", .date = InTrack}});
        const QString photo = folder + QStringLiteral("/a.jpg");
        const QMap<QString, QByteArray> before = Snapshot(folder);
        const QStringList arguments = {"-z", "(UTC+00:00)", m_track, folder};

        RunLock first(folder);
        QCOMPARE(first.tryTake(), RunLock::State::Held);
        const CliResult refused = run(arguments);
        QCOMPARE(refused.code, 6);
        QCOMPARE(refused.out, QString());
        QCOMPARE(refused.err,
                 "wayfix-cli: " + message(MsgFolderBusy).arg(folder).arg(qint64(::getpid())) +
                     " Use --wait to wait for it.\n");
        QCOMPARE(Snapshot(folder), before);
        const CliResult dry = run(QStringList {"--dry-run"} + arguments);
        QCOMPARE(dry.code, 0);
        QCOMPARE(dry.lines().first(), writtenLine(photo, "photo", "would-write"));

        QProcess waiting;
        waiting.start(QStringLiteral(WAYFIX_CLI), QStringList {"--wait"} + arguments);
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += waiting.readAllStandardError()).contains("Waiting"),
                                 60000);
        QCOMPARE(Snapshot(folder), before);
        first.release();
        QVERIFY(waiting.waitForFinished(60000));
        QCOMPARE(waiting.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(waiting.readAllStandardOutput()).section(u'\n', 0, 0),
                 writtenLine(photo));
        QCOMPARE(gpsOf(photo), (QStringList {"3.5", "30.5", "300"}));
    }

    // The command line reads the window's settings and leaves no settings file behind.
    // --list-runs lists the writing runs, the newest first; --undo sets the last one back, or
    // the one named, once, leaving a photo changed since alone; dry runs keep no journal; a
    // journal not ours is refused.
    void undoRuns()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("undo"), {{.name = "a.jpg", .date = InTrack},
                                                {.name = "b.jpg", .date = InTrack, .hasGps = true},
                                                {.name = "c.jpg", .date = InTrack}});
        const QString p = folder + u'/';
        const QStringList noGps = {"-", "-", "-"};
        const QStringList placed = {"3.5", "30.5", "300"};
        const CliResult none = run({"--list-runs"});
        QCOMPARE(none.code, 0);
        QCOMPARE(none.out, QString());
        QCOMPARE(none.err, "wayfix-cli: " + message(MsgNoRuns) + u'\n');
        QCOMPARE(run({"--undo"}).code, 1);

        QCOMPARE(run({"--zone", "(UTC+00:00)", "--dry-run", m_track, folder}).code, 0);
        QCOMPARE(run({"--list-runs"}).out, QString());
        // The first run keeps b's position, the second overwrites it.
        QCOMPARE(run({"--zone", "(UTC+00:00)", m_track, folder}).code, 0);
        QCOMPARE(run({"--zone", "(UTC+00:00)", "--overwrite", "yes", m_track, folder}).code, 0);
        const CliResult listed = run({"--list-runs"});
        QCOMPARE(listed.code, 0);
        const QStringList runs = listed.lines();
        QCOMPARE(runs.size(), 2);
        static const QRegularExpression line(
            QStringLiteral("^([12])\t([0-9]{8}-[0-9]{9}-[0-9a-f]{8})\t"
                           "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\t([0-9]+)\t-\t(.*)$"));
        QStringList names;
        for (int i = 0; i < 2; ++i) {
            const QRegularExpressionMatch match = line.match(runs.at(i));
            QVERIFY2(match.hasMatch(), qPrintable(runs.at(i)));
            QCOMPARE(match.captured(1), QString::number(i + 1));
            QCOMPARE(match.captured(3), i == 0 ? "3" : "2");
            QCOMPARE(match.captured(4), folder);
            names << match.captured(2);
        }
        QVERIFY(names.at(0) > names.at(1));

        // The newest run by default; c.jpg changed since, and stays.
        exifToolText({"-overwrite_original", "-Artist=someone", p + "c.jpg"});
        const CliResult undone = run({"--undo"});
        QCOMPARE(undone.code, 0);
        QCOMPARE(undone.out, message(MsgUndoDone, 2).arg(0) + u'\n');
        QCOMPARE(undone.err,
                 "wayfix-cli: " + message(MsgUndoChangedSince).arg(p + "c.jpg") + u'\n');
        QCOMPARE(gpsOf(p + "b.jpg"), (QStringList {"10", "20", "-"}));
        QCOMPARE(gpsOf(p + "a.jpg"), placed);
        QCOMPARE(gpsOf(p + "c.jpg"), placed);
        const CliResult again = run({"--undo", "1"});
        QCOMPARE(again.code, 1);
        QCOMPARE(again.err, "wayfix-cli: " + message(MsgUndoAlready) + u'\n');

        // The first by its name: a.jpg as it was; c.jpg, changed since, stays.
        const CliResult first = run({"--undo", names.at(1), "--quiet"});
        QCOMPARE(first.code, 0);
        QCOMPARE(first.out, QString());
        QCOMPARE(gpsOf(p + "a.jpg"), noGps);
        QCOMPARE(gpsOf(p + "b.jpg"), (QStringList {"10", "20", "-"}));
        QCOMPARE(gpsOf(p + "c.jpg"), placed);
        for (const QString &entry : run({"--list-runs"}).lines())
            QVERIFY2(entry.contains(QLatin1String("\tundone\t")), qPrintable(entry));

        const QString foreign = m_work.filePath(QStringLiteral("foreign.wfrun"));
        writeFile(foreign, "{\"journal\":\"Other\",\"version\":1}\n");
        const CliResult refused = run({"--undo", foreign});
        QCOMPARE(refused.code, 1);
        QCOMPARE(refused.err, "wayfix-cli: " + message(MsgUndoNotOurs).arg(foreign) + u'\n');
        const CliResult unknown = run({"--undo", "3"});
        QCOMPARE(unknown.code, 1);
        QCOMPARE(unknown.err, "wayfix-cli: " + message(MsgNoSuchRun).arg("3") + u'\n');
        QCOMPARE(run({"--undo", "--list-runs"}).code, 2);
        QCOMPARE(run({"--list-runs", folder}).code, 2);
        QCOMPARE(run({"--undo", "1", "2"}).code, 2);
    }

    void leavesNoSettingsFile()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("nosettings"), {{.name = "a.jpg", .date = InTrack}});
        QCOMPARE(run({"-z", "(UTC+00:00)", m_track, folder}).code, 0);
        QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList {});
    }

    // On a terminal, the questions are asked without any option, and a progress bar shows on
    // the error stream; the output stays lines only.
    void promptOnTerminal()
    {
        IsolatedConfig config;
        const QString folder = makeFolder(QStringLiteral("terminal"),
                                          {{.name = "c.jpg", .date = InTrack, .hasGps = true}});
        int master = -1, slave = -1;
        QVERIFY(::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        QVERIFY(::write(master, "y\n", 2) == 2);  // typed ahead; the terminal keeps it

        QProcess cli;
        cli.setChildProcessModifier([slave] {
            ::dup2(slave, STDIN_FILENO);
            ::dup2(slave, STDERR_FILENO);
        });
        cli.start(QStringLiteral(WAYFIX_CLI), {"-z", "(UTC+00:00)", m_track, folder});
        QVERIFY(cli.waitForFinished(60000));
        ::close(slave);
        QCOMPARE(cli.exitCode(), 0);

        QByteArray shown;
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            shown.append(buffer, n);
        ::close(master);

        const QString p = folder + u'/';
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()),
                 writtenLine(p + "c.jpg") + "\nFinished.\n");
        QVERIFY2(shown.contains("[####################] 1/1 c.jpg"), shown.constData());
        QVERIFY2(shown.contains("Overwrite existing GPS data in \"c.jpg\"?"), shown.constData());
        QVERIFY2(shown.contains(Choices), shown.constData());
        QCOMPARE(gpsOf(p + "c.jpg"), (QStringList {"3.5", "30.5", "300"}));
    }

    // An ExifTool that stops answering for good: each photo it hung on fails with the reason,
    // the run ends after the third in a row, the photos after it are reported not reached, and
    // the exit status tells a script that ExifTool is at fault.
    // ExifTool ending on each photo, as in a crash, counts as much as its hanging.
    void exifToolStopsAnswering_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("problem");
        QTest::newRow("hangs") << QByteArray("fake:hang\n") << message(ProblemNoAnswer);
        QTest::newRow("ends") << QByteArray("fake:die\n") << message(ProblemExifToolEnded);
    }

    void exifToolStopsAnswering()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QString, problem);
        IsolatedConfig config;
        QTemporaryDir bin;
        QVERIFY(
            QFile::link(QStringLiteral(FAKE_EXIFTOOL), bin.filePath(QStringLiteral("exiftool"))));
        const QString folder = m_work.filePath(QStringLiteral("hung"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        // The fake answers a file with its content: these leave it silent, or end it.
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
            writeFile(folder + u'/' + QLatin1String(name), fault);

        const CliResult result = run({m_track, folder}, {}, {"PATH=" + bin.path()});
        QCOMPARE(result.code, 3);
        const QString p = folder + u'/';
        QCOMPARE(result.out, p + "a.jpg\tfailed\t\t\t\tphoto\n" + p +
                                 "b.jpg\tfailed\t\t\t\tphoto\n" + p +
                                 "c.jpg\tfailed\t\t\t\tphoto\n" + p + "d.jpg\tnot-reached\n" +
                                 "Finished. 3 not written: a.jpg, b.jpg, c.jpg\n");
        QCOMPARE(result.err, "wayfix-cli: " + p + "a.jpg: " + problem + '\n' + "wayfix-cli: " + p +
                                 "b.jpg: " + problem + '\n' + "wayfix-cli: " + p +
                                 "c.jpg: " + problem + '\n' +
                                 "wayfix-cli: " + message(MsgExifToolHung).arg(1) + '\n');
    }

    // A run that goes through tells a script whether every photo it meant to write was
    // written: a failed one (a full disk, say) makes the status 5, with ExifTool's reason on
    // standard error; photos skipped by the rules do not. A failed export still says 4.
    void failedPhotosSetTheStatus_data()
    {
        QTest::addColumn<QByteArrayList>("replies");  // the fake's reply for each photo
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("outcomes");
        const QByteArray dated = QByteArray("ExifIFD\tDateTimeOriginal\t") + InTrack + '\n';
        const QByteArray written = dated + "    1 image files updated\n";
        const QByteArray full = "fake:writeerror=No space left on device\n" + dated;
        const QByteArray undated = "    1 image files updated\n";
        QTest::newRow("all written") << QByteArrayList {written, written} << QStringList() << 0
                                     << QStringList {"written", "written"};
        QTest::newRow("skipped is no failure") << QByteArrayList {written, undated} << QStringList()
                                               << 0 << QStringList {"written", "skipped"};
        QTest::newRow("disk full") << QByteArrayList {written, full, undated} << QStringList() << 5
                                   << QStringList {"written", "failed", "skipped"};
        QTest::newRow("disk full, dry run")
            << QByteArrayList {written, full} << QStringList {"--dry-run"} << 0
            << QStringList {"would-write", "would-write"};
        QTest::newRow("disk full, export fails")
            << QByteArrayList {full, written} << QStringList {"--export-gpx", "/nonexistent/x.gpx"}
            << 4 << QStringList {"failed", "written"};
    }

    void failedPhotosSetTheStatus()
    {
        QFETCH(QByteArrayList, replies);
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QStringList, outcomes);
        IsolatedConfig config;
        QTemporaryDir bin;
        QVERIFY(
            QFile::link(QStringLiteral(FAKE_EXIFTOOL), bin.filePath(QStringLiteral("exiftool"))));
        const QString folder = m_work.filePath(QStringLiteral("failing"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QStringList paths;
        for (qsizetype i = 0; i < replies.size(); ++i) {
            paths << folder + QStringLiteral("/p%1.jpg").arg(i);
            writeFile(paths.last(), replies[i]);
        }

        const CliResult result =
            run(QStringList {"-z", "(UTC+00:00)"} + options + QStringList {m_track, folder}, {},
                {"PATH=" + bin.path()});
        QCOMPARE(result.code, code);
        QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        lines.removeLast();
        QCOMPARE(lines.size(), outcomes.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i].section(u'\t', 1, 1), outcomes[i]);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const QString reason = "wayfix-cli: " + paths[i] + ": No space left on device\n";
            QCOMPARE(result.err.contains(reason), outcomes[i] == QLatin1String("failed"));
        }
    }

    // Before anything else, the error stream says which zone and match options the run goes by.
    void settingsLineComesFirst_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("line");
        QTest::newRow("defaults") << QStringList {} << "wayfix-cli: Local time (Europe/Berlin)";
        QTest::newRow("zone and options")
            << QStringList {"-z",        "(UTC+01:00)", "--dst",    "--interpolate",
                            "--max-gap", "90",          "--offset", "-2:10"}
            << "wayfix-cli: Time zone (UTC+01:00), summer time (+1 h); clock correction "
               "-0:02:10; interpolated; gap limit 1 min 30 s";
        QTest::newRow("quiet") << QStringList {"--quiet"} << "";
    }

    void settingsLineComesFirst()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, line);
        const QString folder =
            makeFolder(QStringLiteral("settingsline"), {{.name = "a.jpg", .date = InTrack}});
        const CliResult result =
            run(QStringList {"--dry-run"} + options + QStringList {m_track, folder});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.settings, line);
        QCOMPARE(result.err, QString());
    }

    // Photos that share no moment with the track are a wrong zone or clock, said as a warning.
    void photosBesideTheTrackWarn_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<bool>("warned");
        QTest::newRow("in the track") << QByteArray(InTrack) << false;
        QTest::newRow("a day later") << QByteArray(OutsideTrack) << true;
    }

    void photosBesideTheTrackWarn()
    {
        QFETCH(QByteArray, date);
        QFETCH(bool, warned);
        const QString folder =
            makeFolder(QStringLiteral("beside"),
                       {{.name = "a.jpg", .date = date.constData()}, {.name = "b.jpg"}});
        const CliResult result =
            run({"--dry-run", "--zone", "(UTC+00:00)", "--quiet", m_track, folder});
        QCOMPARE(result.code, 0);
        const auto shown = [](const char *text) {
            return dateTimeToDisplayText(parseDateTime(QString::fromLatin1(text)));
        };
        const QString warning = "wayfix-cli: warning: " +
                                message(MsgNoOverlap)
                                    .arg(shown("2024:06:01 10:00:00"), shown("2024:06:01 14:00:00"),
                                         shown(OutsideTrack), shown(OutsideTrack)) +
                                u'\n';
        QCOMPARE(result.err, warned ? warning : QString());
    }

    // Photos named besides or instead of a folder: each taken once, in the order given, a
    // folder's in name order; only those named or listed are touched.
    void namedPhotosAndFolders()
    {
        IsolatedConfig config;
        const QString a =
            makeFolder(QStringLiteral("named-a"),
                       {{.name = "a1.jpg", .date = InTrack}, {.name = "a2.jpg", .date = InTrack}});
        const QString b =
            makeFolder(QStringLiteral("named-b"), {{.name = "b1.jpg", .date = InTrack},
                                                   {.name = "b2.jpg", .date = InTrack},
                                                   {.name = "b3.jpg", .date = InTrack}});
        const QMap<QString, QByteArray> before = Snapshot(b);
        const CliResult result =
            run({"--zone", "(UTC+00:00)", m_track, b + "/b3.jpg", a, b + "/b1.jpg", a + "/a1.jpg"});
        QCOMPARE(result.code, 0);
        QCOMPARE(
            result.lines(),
            (QStringList {writtenLine(b + "/b3.jpg"), writtenLine(a + "/a1.jpg"),
                          writtenLine(a + "/a2.jpg"), writtenLine(b + "/b1.jpg"), "Finished."}));
        QCOMPARE(gpsOf(b + "/b3.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(Snapshot(b).value("b2.jpg"), before.value("b2.jpg"));

        // One photo alone, named relative to the current folder, after two tracks.
        const CliResult alone =
            run({"--zone", "(UTC+00:00)", m_track, m_track, "b2.jpg"}, {}, {}, b);
        QCOMPARE(alone.code, 0);
        QCOMPARE(alone.lines(), (QStringList {writtenLine(b + "/b2.jpg"), "Finished."}));
    }

    // A named file the run cannot take is said with the reason and left as it is; the others go
    // on, and the status says one was left out.
    void namedFileNotTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unsupported format")
            << "notes.txt" << message(ProblemNamedUnsupported).section(u'(', 0, 0);
        QTest::newRow("sidecar") << "b.xmp" << message(ProblemNamedUnsupported).section(u'(', 0, 0);
        QTest::newRow("missing photo") << "gone.jpg" << message(ProblemNamedMissing);
    }

    void namedFileNotTaken()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("refused"), {{.name = "a.jpg", .date = InTrack}});
        const QString refused = folder + u'/' + name;
        if (name != QLatin1String("gone.jpg"))
            writeFile(refused, EmptyXmp);
        const QByteArray content = contentOf(refused);

        const CliResult both = run({"--zone", "(UTC+00:00)", m_track, folder + "/a.jpg", refused});
        QCOMPARE(both.code, 5);
        QCOMPARE(both.lines(), (QStringList {writtenLine(folder + "/a.jpg"), "Finished."}));
        QVERIFY2(both.err.startsWith("wayfix-cli: \"" + refused + "\": " + reason),
                 qPrintable(both.err));
        QCOMPARE(contentOf(refused), content);

        const CliResult alone = run({"--zone", "(UTC+00:00)", m_track, refused});
        QCOMPARE(alone.code, 1);
        QCOMPARE(alone.out, QString());
        QVERIFY2(alone.err.startsWith("wayfix-cli: \"" + refused + "\": " + reason),
                 qPrintable(alone.err));
        QCOMPARE(contentOf(refused), content);
    }

    // --remove-gps takes the position and the GPS time stamp away, from the sidecar where the
    // photo's data is kept; no track is named; photos without GPS data are skipped and a
    // write-protected one is asked about as for a write.
    void removeGps()
    {
        IsolatedConfig config;
        const QString folder =
            makeFolder(QStringLiteral("remove"),
                       {{.name = "a.jpg", .date = InTrack},
                        {.name = "c.jpg", .date = InTrack, .hasGps = true},
                        {.name = "d.jpg", .date = InTrack, .hasGps = true, .readOnly = true},
                        {.name = "f.jpg", .date = InTrack, .hasGps = true}});
        const QString p = folder + u'/';
        exifToolText({"-overwrite_original", "-GPSDateStamp=2024:06:01", "-GPSTimeStamp=12:00:00",
                      "-XMP-exif:GPSDateTime=2024:06:01 12:00:00Z", "-GPSAltitude=55",
                      p + "c.jpg"});
        writeFile(p + "f.xmp", EmptyXmp);
        exifToolText({"-overwrite_original", "-XMP-exif:GPSLatitude=10",
                      "-XMP-exif:GPSLongitude=20", "-XMP-exif:GPSDateTime=2024:06:01 12:00:00Z",
                      p + "f.xmp"});
        QCOMPARE(gpsOf(p + "f.xmp", "XMP"), (QStringList {"10", "20", "-"}));
        const QByteArray a = contentOf(p + "a.jpg"), d = contentOf(p + "d.jpg");

        const CliResult result = run({"--remove-gps", folder});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.settings, QString());
        QCOMPARE(result.lines(),
                 (QStringList {p + "a.jpg\tskipped\tno-gps", p + "c.jpg\tremoved\t\t\t\tphoto",
                               p + "d.jpg\theld", p + "f.jpg\tremoved\t\t\t\t" + p + "f.xmp",
                               "Finished (skipped 1 file)."}));
        const QString left =
            exifToolText({"-a", "-G1", "-s", "-GPS:all", "-XMP-exif:GPS*", p + "c.jpg"});
        QVERIFY2(left.trimmed().isEmpty(), qPrintable(left));
        const QString sidecar = exifToolText({"-a", "-G1", "-s", "-XMP-exif:GPS*", p + "f.xmp"});
        QVERIFY2(sidecar.trimmed().isEmpty(), qPrintable(sidecar));
        // The photo keeps its own, as a write into the sidecar would.
        QCOMPARE(gpsOf(p + "f.jpg"), (QStringList {"10", "20", "-"}));
        QCOMPARE(contentOf(p + "a.jpg"), a);
        QCOMPARE(contentOf(p + "d.jpg"), d);

        // Named, with the question answered yes: removed, still protected. A dry run first
        // changes nothing.
        const CliResult dry = run({"--remove-gps", "-n", "-w", "yes", p + "d.jpg"});
        QCOMPARE(dry.code, 0);
        QCOMPARE(dry.lines(), (QStringList {p + "d.jpg\twould-remove\t\t\t\tphoto", "Finished."}));
        QCOMPARE(contentOf(p + "d.jpg"), d);
        const CliResult told = run({"--remove-gps", "-w", "yes", p + "d.jpg"});
        QCOMPARE(told.code, 0);
        QCOMPARE(told.lines(), (QStringList {p + "d.jpg\tremoved\t\t\t\tphoto", "Finished."}));
        QCOMPARE(gpsOf(p + "d.jpg"), (QStringList {"-", "-", "-"}));
        QCOMPARE(readWriteProtection(p + "d.jpg"), WriteProtection::Protected);
    }
};

QTEST_GUILESS_MAIN(TestWayfixCli)
#include "tst_wayfixcli.moc"
