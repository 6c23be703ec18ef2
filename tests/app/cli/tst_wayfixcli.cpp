// wayfix-cli as a user runs it: the built program on folders the test makes, with the real
// ExifTool. Its lines and exit codes, the time and sidecar options over the stored settings,
// dry runs, and answers typed at a prompt, piped or on a pseudo-terminal.

#include "exiftool/exiftoolprocess.h"
#include "platform/writeprotection.h"
#include "settings/programsettings.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "time/timesettings.h"
#include "util/messages.h"

#include "exiftoolrun.h"
#include "isolatedconfig.h"
#include "photofixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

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
    QString err;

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
        result.out = QString::fromUtf8(cli.readAllStandardOutput());
        result.err = QString::fromUtf8(cli.readAllStandardError());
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
                                               {.name = "g\tname.jpg", .date = InTrack}});
        // ExifTool refuses to write over its own leftover temporary file.
        writeFile(folder + QStringLiteral("/e.jpg_exiftool_tmp"), "left over");
        writeFile(folder + QStringLiteral("/f.xmp"), EmptyXmp);
        const QMap<QString, QByteArray> before = Snapshot(folder);

        const CliResult result = run({"--zone", "(UTC+00:00)", m_track, folder});
        QCOMPARE(result.code, 0);
        const QString p = folder + u'/';
        QCOMPARE(
            result.lines(),
            (QStringList {writtenLine(p + "a.jpg"), p + "b.jpg\tskipped", p + "c.jpg\tkept",
                          p + "d.jpg\theld", writtenLine(p + "e.jpg", "photo", "failed"),
                          writtenLine(p + "f.jpg", p + "f.xmp"), writtenLine(p + "g\\tname.jpg"),
                          "Finished (skipped 2 files). 1 not written: e.jpg"}));
        // Why, on the error stream.
        QCOMPARE(result.err, "wayfix-cli: " + p + "e.jpg: ExifTool could not write the file\n");

        QCOMPARE(gpsOf(p + "a.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "g\tname.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "f.xmp", "XMP"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "c.jpg"), (QStringList {"10", "20", "-"}));
        const QMap<QString, QByteArray> after = Snapshot(folder);
        for (const char *untouched : {"b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"})
            QCOMPARE(after.value(untouched), before.value(untouched));

        // Told to, it overwrites the GPS data and changes the protected file, which stays
        // protected.
        const CliResult told = run({"--zone", "(UTC+00:00)", "--overwrite", "yes",
                                    "--write-protected", "yes", "--quiet", m_track, folder});
        QCOMPARE(told.code, 0);
        QCOMPARE(told.out, QString());
        QCOMPARE(gpsOf(p + "c.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(gpsOf(p + "d.jpg"), (QStringList {"3.5", "30.5", "300"}));
        QCOMPARE(readWriteProtection(p + "d.jpg"), WriteProtection::Protected);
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
        for (const QString name :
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
                                            p + "b.jpg\tskipped",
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

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");  // TRACK, EMPTY, FOLDER, NOPHOTOS, MISSING
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");  // a pattern for standard error, or for the
                                               // output of a successful call

        const auto row = [](const char *name, const QStringList &arguments, int code,
                            const char *message, const QStringList &environment = {}) {
            QTest::newRow(name) << arguments << environment << code << QString::fromUtf8(message);
        };
        row("help", {"--help"}, 0, "^Usage: wayfix-cli \\[OPTIONS\\] TRACK.gpx FOLDER\n");
        row("version", {"-V"}, 0, "^wayfix-cli 1\\.80 .*\nExifTool \\d+\\.\\d+\n$");
        row("no arguments", {}, 2, "^wayfix-cli: A track and a folder are needed.\n");
        row("one argument", {"TRACK"}, 2, "A track and a folder are needed");
        row("three arguments", {"TRACK", "FOLDER", "FOLDER"}, 2, "Only one track");
        row("unknown option", {"--frobnicate", "TRACK", "FOLDER"}, 2, "frobnicate");
        row("bad answer", {"--overwrite", "maybe", "TRACK", "FOLDER"}, 2,
            "--overwrite takes ask, yes or no");
        row("bad answer, short form", {"-w", "Yes", "TRACK", "FOLDER"}, 2,
            "--write-protected takes ask, yes or no");
        row("bad zone", {"--zone", "Berlin", "TRACK", "FOLDER"}, 2, "--zone takes");
        row("zone past 14 hours", {"--zone", "(UTC+15:00)", "TRACK", "FOLDER"}, 2, "--zone takes");
        row("zone and local time", {"-l", "-z", "(UTC+01:00)", "TRACK", "FOLDER"}, 2,
            "exclude each other");
        row("daylight hour without zone", {"--dst", "TRACK", "FOLDER"}, 2, "--dst needs --zone");
        row("both sidecar options", {"-s", "--no-force-sidecar", "TRACK", "FOLDER"}, 2,
            "exclude each other");
        row("track without points", {"EMPTY", "FOLDER"}, 1,
            "^File doesn't contain any track points!\n$");
        row("missing track", {"MISSING", "FOLDER"}, 1, "cannot read");
        row("folder without photos", {"TRACK", "NOPHOTOS"}, 1,
            "^Folder doesn't contain any supported image file!\n$");
        row("missing folder", {"TRACK", "MISSING"}, 1, "is no folder");
        row("no ExifTool", {"TRACK", "FOLDER"}, 3, "ExifTool could not be started",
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
        const QMap<QString, QString> places = {
            {"TRACK", m_track},
            {"EMPTY", empty},
            {"FOLDER", folder},
            {"NOPHOTOS", noPhotos},
            {"MISSING", m_work.filePath(QStringLiteral("missing"))},
            {"EMPTYDIR", noPhotos}};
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

    // Answers piped in: shown after the prompt as if typed; a line that is no answer asks
    // again, and the end of input answers like a closed message box: No for all.
    void answersAtPrompt_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("outcomes");  // of c1, c2, c3 (with GPS data) and d
                                                    // (write-protected)
        QTest::addColumn<QStringList>("asked");

        const QString overwrite = QStringLiteral("Overwrite existing GPS data in \"%1\"?");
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

    // Ctrl-C at a question ends the run once the file asked about is done: its write
    // protection is back, the files after it are untouched, and the exit status tells.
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
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), folder + "/a.jpg\tkept\n");
        QVERIFY2(err.contains("wayfix-cli: interrupted."), err.constData());
        QCOMPARE(Snapshot(folder), before);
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
};

QTEST_GUILESS_MAIN(TestWayfixCli)
#include "tst_wayfixcli.moc"
