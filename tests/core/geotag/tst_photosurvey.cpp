// The preview's run: a dry run that asks nothing, its photos then decided again without ExifTool
// exactly as the run decides them. A mixed folder is read by a preview run and then run for
// real, as a dry run and by wayfix-cli -n, under several settings; each photo's decision must
// match what the run reports with every question answered yes.

#include "cli/wayfixcli.h"
#include "geotag/geotagsession.h"
#include "track/matchoptions.h"

#include "exiftoolrun.h"
#include "fakelog.h"
#include "photofixture.h"
#include "rawnamedfile.h"
#include "scriptedfeedback.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Camera time is UTC plus two hours: the first segment covers 12:00 to 12:05 camera time, the
// second 12:30 to 12:31.
constexpr char TrackGpx[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><trk><trkseg>
<trkpt lat="47.1" lon="11.2"><ele>500</ele><time>2024-06-01T10:00:00Z</time></trkpt>
<trkpt lat="47.11" lon="11.21"><ele>510</ele><time>2024-06-01T10:01:00Z</time></trkpt>
<trkpt lat="47.12" lon="11.22"><ele>520</ele><time>2024-06-01T10:02:00Z</time></trkpt>
<trkpt lat="47.13" lon="11.23"><ele>530</ele><time>2024-06-01T10:03:00Z</time></trkpt>
<trkpt lat="47.14" lon="11.24"><ele>540</ele><time>2024-06-01T10:04:00Z</time></trkpt>
<trkpt lat="47.15" lon="11.25"><ele>550</ele><time>2024-06-01T10:05:00Z</time></trkpt>
</trkseg><trkseg>
<trkpt lat="48.1" lon="12.1"><ele>600</ele><time>2024-06-01T10:30:00Z</time></trkpt>
<trkpt lat="48.2" lon="12.2"><ele>610</ele><time>2024-06-01T10:31:00Z</time></trkpt>
</trkseg></trk></gpx>
)";

// The folder, in the run's order (scanFolder sorts by name without regard to case).
struct FixturePhoto {
    // The photo's name, camera date and flags; initTestCase turns it into ExifTool tags with
    // photoTags.
    Photo photo;
    // Tags added after photoTags' own, such as the OffsetTimeOriginal that i.jpg uses to test the
    // photo-offset option.
    QStringList extraTags {};
    // initTestCase writes it with exiftool -o under the photo's base name, so h.cr2 gets h.xmp,
    // the name the plan rows expect as "sidecar:h.xmp".
    bool sidecar = false;  // an XMP sidecar made from it beside it
};

// The order matters: every plans list in sameAsTheRun_data follows it, after the unusable name. At
// UTC+02:00, a.jpg's 12:00:30 is 10:00:30 UTC, inside the first segment, so it plans "write".
// d.jpg already has GPS, so it plans "overwrite". f.jpg's 11:00 is 09:00 UTC, before the track.
const QList<FixturePhoto> Fixture = {
    {{.name = "a.jpg", .date = "2024:06:01 12:00:30"}},
    {{.name = "b.jpg"}},
    {{.name = "c.jpg", .date = "2024:06:01 13:00:00"}},
    {{.name = "d.jpg", .date = "2024:06:01 12:01:15", .hasGps = true}},
    {{.name = "e.jpg", .date = "2024:06:01 12:03:30", .readOnly = true}},
    {{.name = "f.jpg", .date = "2024:06:01 11:00:00", .readOnly = true}},
    {{.name = "g.dng", .date = "2024:06:01 12:02:30"}},
    {{.name = "h.cr2", .date = "2024:06:01 12:04:30"}, {}, true},
    // 12:01:40 at UTC+05:00 is 07:01:40 UTC, long before the track.
    {{.name = "i.jpg", .date = "2024:06:01 12:01:40"}, {"-OffsetTimeOriginal=+05:00"}},
    // Between the two segments.
    {{.name = "j.jpg", .date = "2024:06:01 12:20:00"}},
};

// A plan in short: "write", "sidecar:NAME", "overwrite", "protected", "skip:REASON", ...
QString brief(const PhotoPlan &plan)
{
    // Each action maps to the short word used in the data rows, so a mismatch shows which photo
    // was decided differently.
    switch (plan.action) {
    case PlannedAction::Write:
        return QStringLiteral("write");
    case PlannedAction::WriteSidecar:
        // section(u'/', -1) keeps only what follows the last slash, so a target of "/tmp/x/h.xmp"
        // gives "sidecar:h.xmp", whatever temporary folder the row uses.
        return QStringLiteral("sidecar:") + plan.target.section(u'/', -1);
    case PlannedAction::AskOverwrite:
        return QStringLiteral("overwrite");
    case PlannedAction::AskWriteProtected:
        return QStringLiteral("protected");
    case PlannedAction::Skip:
        // The reason's name, such as "no-date" or "outside-track", is what follows "skip:" in the
        // rows.
        return QStringLiteral("skip:") + QString::fromLatin1(skipReasonName(plan.reason));
    case PlannedAction::CannotWrite:
        return QStringLiteral("cannot-write");
    case PlannedAction::Unreadable:
        return QStringLiteral("unreadable");
    case PlannedAction::RemoveGps:
        return QStringLiteral("remove");
    case PlannedAction::Pending:
        break;
    }
    // Reached for Pending, and for any value the switch does not list.
    return QStringLiteral("pending");
}

// The line wayfix-cli prints for the plan, as a dry run with every question answered yes.
QString cliLine(const QString &path, const PhotoPlan &plan)
{
    // The first two tab-separated fields are the path and the outcome's name. plannedOutcome maps
    // the plan to the outcome a run would report.
    QStringList fields {path, QString::fromLatin1(outcomeName(plannedOutcome(plan)))};
    // A planned write is printed as "would-write" because the CLI runs with --dry-run. The
    // position and target follow it, with "photo" when the plan writes into the photo itself and
    // not a sidecar.
    if (plannedOutcome(plan) == GeotagOutcome::Written) {
        fields[1] = QStringLiteral("would-write");
        fields << plan.position.latitude << plan.position.longitude << plan.position.altitude
               << (plan.target.isEmpty() ? QStringLiteral("photo") : plan.target);
    } else if (plan.reason != SkipReason::None) {
        fields << QString::fromLatin1(skipReasonName(plan.reason));
    }
    // Joined by tabs, so a line can be compared whole with what wayfix-cli printed.
    return fields.join(u'\t');
}

// Copies only the folder's files, not its subfolders, and gives up on the first failure.
// QFile::copy fails if the copy already exists, so the target folder must not hold these names
// yet.
bool copyFolder(const QString &from, const QString &to)
{
    // Write protection too: a copy is made writable.
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        // QDir(from) and QDir(to) are built again for each file. They only join the folder and the
        // name.
        const QString source = QDir(from).filePath(name), copy = QDir(to).filePath(name);
        // The copy's protection is set to match the source, so e.jpg and f.jpg stay protected in
        // each row's folder and still plan "protected".
        if (!QFile::copy(source, copy) ||
            !setWriteProtected(copy, readWriteProtection(source) == WriteProtection::Protected))
            return false;
    }
    // Every file was copied, with its protection.
    return true;
}

// The running children of this process with the given program name.
int childrenNamed(const QByteArray &name)
{
    // Reads /proc, so it counts only on Linux. The caller passes the name as the kernel shows it
    // in stat's comm field.
    int count = 0;
    // Our own pid as decimal text, to compare with the parent-pid field of each stat line.
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    // Entries that are not processes either have no stat file to open or fail the name and parent
    // checks below.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ..."
        const QByteArray line = stat.readAll();
        // The comm field may itself hold spaces or parentheses. Taking the last ')' finds its true
        // end.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < 0)
            continue;
        // close + 2 skips ") ", so rest[0] is the state letter and rest[1] is the parent pid.
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        // A zombie, state Z, has exited but is not yet reaped and is not counted. That lets the
        // QTRY checks reach 0 once each ExifTool has ended.
        if (line.mid(open + 1, close - open - 1) == name && rest.size() > 1 && rest.at(1) == self &&
            rest.at(0) != "Z")
            ++count;
    }
    return count;
}

// Every file of the folder with its bytes.
QHash<QString, QByteArray> folderBytes(const QString &folder)
{
    // Keyed by file name, so two snapshots compare equal only if no file was added, removed or
    // changed. A file that cannot be opened is left out.
    QHash<QString, QByteArray> bytes;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes.insert(name, file.readAll());
    }
    return bytes;
}

// What a preview run tells the window: each photo as learnt and decided, in the run's order.
class DecisionRecorder : public ScriptedFeedback {
public:
    // Parallel lists with one entry per photoDecided call, in the order of the calls.
    QList<int> rows;
    QList<SurveyedPhoto> photos;
    QList<PhotoPlan> plans;
    int stopAfterDecided = -1;  // photos decided before the run is asked to stop

    // Only records the call. The results and questions are still kept by ScriptedFeedback.
    void photoDecided(int row, const SurveyedPhoto &photo, const PhotoPlan &plan) override
    {
        rows << row;
        photos << photo;
        plans << plan;
    }
    bool stopRequested() override
    {
        // Never true while stopAfterDecided is -1. With 5, it is true from the fifth decided photo
        // on. The run may decide a few more before it asks, so tests expect at least that many
        // rows, not exactly that many.
        return stopAfterDecided >= 0 && rows.size() >= stopAfterDecided;
    }
};

// Each call builds its own ExifToolProcess for the fake program named by the FAKE_EXIFTOOL build
// definition. A session takes ownership of it in startExifTool.
std::unique_ptr<ExifToolProcess> fakeExifTool()
{
    return std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL));
}

// A photo as a preview run would have learnt it, dated 2024-06-01 at the given time and marked
// surveyed and answered, for planPhotos to decide without any file on disk.
SurveyedPhoto dated(int hour, int minute, int second)
{
    // Both parts start at 0, and dateTaken is their sum. dated(12, 0, 45).dateTaken is the serial
    // value of 2024-06-01 12:00:45.
    SerialDate date = 0, time = 0;
    tryEncodeDate(2024, 6, 1, date);
    tryEncodeTime(hour, minute, second, time);
    SurveyedPhoto photo;
    // A fixed path that is never opened. planPhotos gets the photo's facts from these fields.
    photo.path = QStringLiteral("/photos/p.jpg");
    photo.surveyed = true;
    photo.answered = true;
    photo.dateTaken = date + time;
    return photo;
}

}  // namespace

// Checks that the preview's one reading of a folder, decided again without ExifTool, gives what
// the dry run, wayfix-cli -n and the real run report. It also checks how stops and threads leave
// the session's ExifTools.
class TestPreviewRun : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The master folder, built once. Each row of sameAsTheRun works on a copy, because the row's
    // write run changes files.
    QString m_fixture;
    QString m_gpx;

    // Gives a session the settings one data row describes. useLocalTime is false, so the named
    // zone sets camera time whatever the machine's zone is.
    void setUpSession(GeotagSession &session, const QString &zone, const MatchOptions &options,
                      bool forceSidecar, const QString &folder)
    {
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = zone;
        session.setTimeSettings(settings);
        QVERIFY(session.openTrack(m_gpx));
        session.setMatchOptions(options);
        session.setForceSidecar(forceSidecar);
        // The folder is chosen last, after the track and options. The photo count it returns is
        // checked by the callers that need it.
        session.chooseFolder(folder);
    }

private slots:
    void initTestCase()
    {
        // The fixture pictures and the sidecar are made with the real ExifTool, so the test fails
        // at once without it.
        QVERIFY2(!findExifTool().isEmpty(), "exiftool is not installed");
        QVERIFY(m_dir.isValid());
        m_fixture = m_dir.filePath(QStringLiteral("fixture"));
        QVERIFY(QDir().mkpath(m_fixture));
        // Goes up from 1 for each photo, so each picture is made with a different value.
        int shade = 0;
        for (const FixturePhoto &entry : Fixture) {
            const QString path = QDir(m_fixture).filePath(entry.photo.name);
            QVERIFY2(makePicture(path, photoTags(entry.photo) + entry.extraTags, ++shade),
                     qPrintable(entry.photo.name));
            if (entry.sidecar) {
                // The photo's base name with ".xmp", the name a sidecar for it is expected to
                // have.
                const QString xmp = path.left(path.lastIndexOf(u'.')) + QStringLiteral(".xmp");
                // exiftool -o copies the photo's metadata into a new XMP file.
                exifToolText({QStringLiteral("-o"), xmp, path});
                QVERIFY2(QFile::exists(xmp), qPrintable(xmp));
            }
            // Protection comes last, once the picture is made and its sidecar written from it.
            if (entry.photo.readOnly)
                QVERIFY(setWriteProtected(path, true));
        }
        m_gpx = m_dir.filePath(QStringLiteral("track.gpx"));
        QFile gpx(m_gpx);
        QVERIFY(gpx.open(QIODevice::WriteOnly));
        gpx.write(TrackGpx);
    }

    // Each row sets the session's options and lists the brief plan of every photo, in folder
    // order.
    void sameAsTheRun_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("clockOffset");
        QTest::addColumn<bool>("interpolate");
        QTest::addColumn<int>("maxGap");
        QTest::addColumn<bool>("photoOffset");
        QTest::addColumn<bool>("forceSidecar");
        // The unusable name first, then a.jpg to j.jpg.
        QTest::addColumn<QStringList>("plans");

        // At UTC+02:00, c.jpg's 13:00 is 11:00 UTC, after the track. j.jpg's 12:20 lies between
        // the segments and is still written, as no gap limit is set. i.jpg is written by the zone,
        // because the photo-offset option is off.
        QTest::newRow("plain") << "(UTC+02:00)" << 0 << false << 0 << false << false
                               << QStringList {"skip:bad-name",
                                               "write",
                                               "skip:no-date",
                                               "skip:outside-track",
                                               "overwrite",
                                               "protected",
                                               "skip:outside-track",
                                               "write",
                                               "sidecar:h.xmp",
                                               "write",
                                               "write"};
        // 11:00 camera time is 10:00 UTC: f.jpg meets the first point, the rest lie after the
        // track.
        QTest::newRow("other zone")
            << "(UTC+01:00)" << 0 << false << 0 << false << false
            << QStringList {"skip:bad-name",      "skip:outside-track", "skip:no-date",
                            "skip:outside-track", "skip:outside-track", "skip:outside-track",
                            "protected",          "skip:outside-track", "skip:outside-track",
                            "skip:outside-track", "skip:outside-track"};
        // An hour late: c.jpg's 13:00 becomes 12:00, every other photo an hour early.
        QTest::newRow("clock offset") << "(UTC+02:00)" << -3600 << false << 0 << false << false
                                      << QStringList {"skip:bad-name",      "skip:outside-track",
                                                      "skip:no-date",       "write",
                                                      "skip:outside-track", "skip:outside-track",
                                                      "skip:outside-track", "skip:outside-track",
                                                      "skip:outside-track", "skip:outside-track",
                                                      "skip:outside-track"};
        // With maxGap 120, j.jpg lies 15 minutes from the first segment's end and becomes
        // "skip:gap". The other decisions stay as in "plain".
        QTest::newRow("interpolated, gap limit")
            << "(UTC+02:00)" << 0 << true << 120 << false << false
            << QStringList {"skip:bad-name",
                            "write",
                            "skip:no-date",
                            "skip:outside-track",
                            "overwrite",
                            "protected",
                            "skip:outside-track",
                            "write",
                            "sidecar:h.xmp",
                            "write",
                            "skip:gap"};
        // With the option on, i.jpg is matched by its own +05:00, which gives 07:01:40 UTC, so it
        // becomes "skip:outside-track".
        QTest::newRow("photo offset")
            << "(UTC+02:00)" << 0 << false << 0 << true << false
            << QStringList {"skip:bad-name",      "write",     "skip:no-date",
                            "skip:outside-track", "overwrite", "protected",
                            "skip:outside-track", "write",     "sidecar:h.xmp",
                            "skip:outside-track", "write"};
        // With sidecars forced, g.dng gets g.xmp. The JPEGs are still written into the photo, and
        // h.cr2 keeps the sidecar it already had.
        QTest::newRow("RAW in sidecars") << "(UTC+02:00)" << 0 << false << 0 << false << true
                                         << QStringList {"skip:bad-name",
                                                         "write",
                                                         "skip:no-date",
                                                         "skip:outside-track",
                                                         "overwrite",
                                                         "protected",
                                                         "skip:outside-track",
                                                         "sidecar:g.xmp",
                                                         "sidecar:h.xmp",
                                                         "write",
                                                         "write"};
    }

    // One row: a preview run, a fresh planPhotos over what it learnt, a dry run, wayfix-cli -n and
    // finally a write run. All must agree photo by photo.
    void sameAsTheRun()
    {
        QFETCH(QString, zone);
        QFETCH(int, clockOffset);
        QFETCH(bool, interpolate);
        QFETCH(int, maxGap);
        QFETCH(bool, photoOffset);
        QFETCH(bool, forceSidecar);
        QFETCH(QStringList, plans);

        // A fresh copy per row, so the previous row's writes cannot change this row's decisions.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(copyFolder(m_fixture, folder.path()));
        // A file name holding the lone byte 0xE9, which is not valid UTF-8, and content that is no
        // picture. It is the row expected to plan "skip:bad-name".
        RawNamedFile badName(QFile::encodeName(folder.path()) + "/caf\xe9.jpg", "no picture");
        QVERIFY(badName.made());

        MatchOptions options;
        options.clockOffsetSeconds = clockOffset;
        options.interpolate = interpolate;
        options.maxGapSeconds = maxGap;
        options.usePhotoOffset = photoOffset;
        GeotagSession session(QTimeZone::utc());
        setUpSession(session, zone, options, forceSidecar, folder.path());
        // The fixture photos plus the unusable name.
        QCOMPARE(session.photoCount(), qsizetype(Fixture.size() + 1));

        session.startExifTool();
        QVERIFY(session.exifToolRunning());

        // The preview's run reads every photo once, asks nothing and changes nothing; what it
        // learnt, decided again without ExifTool as the preview does on a change of settings,
        // gives its own plans.
        const QHash<QString, QByteArray> before = folderBytes(folder.path());
        DecisionRecorder preview;
        session.run(preview, RunMode::Preview);
        QVERIFY(preview.asked.isEmpty());
        // Compared byte for byte against the snapshot taken before the preview, so any write or
        // new sidecar fails here.
        QCOMPARE(folderBytes(folder.path()), before);
        QCOMPARE(preview.rows.size(), Fixture.size() + 1);
        // Rows must come in folder order, each row number once.
        for (int row = 0; row < preview.rows.size(); ++row)
            QCOMPARE(preview.rows.at(row), row);
        const QList<SurveyedPhoto> &photos = preview.photos;
        PlanSettings settings {
            options, session.timeSettings(), session.localZone(), forceSidecar, {}};
        // Deciding again from the learnt photos alone. Any use of ExifTool by the preview's own
        // decisions that planPhotos lacks shows up as a difference below.
        const QList<PhotoPlan> planned = planPhotos(photos, session.track(), settings);
        QStringList briefs, runBriefs;
        for (qsizetype i = 0; i < planned.size(); ++i) {
            briefs << brief(planned.at(i));
            runBriefs << brief(preview.plans.at(i));
            // Position, target and camera time are compared too, beyond what brief shows.
            QCOMPARE(preview.plans.at(i).position.latitude, planned.at(i).position.latitude);
            QCOMPARE(preview.plans.at(i).position.longitude, planned.at(i).position.longitude);
            QCOMPARE(preview.plans.at(i).target, planned.at(i).target);
            QCOMPARE(preview.plans.at(i).cameraTime, planned.at(i).cameraTime);
        }
        // Both the fresh plans and the preview's own plans must match the row.
        QCOMPARE(briefs, plans);
        QCOMPARE(runBriefs, plans);

        // The preview's results, the dry run, then the CLI's dry run, then the run itself,
        // answering yes throughout.
        const auto compareWith = [&](const ScriptedFeedback &view, GeotagOutcome written,
                                     bool asking = true) {
            QCOMPARE(view.results.size(), planned.size());
            int questions = 0;
            for (qsizetype i = 0; i < planned.size(); ++i) {
                const PhotoPlan &plan = planned.at(i);
                const GeotagFileResult &result = view.results.at(i);
                const QByteArray what = photos.at(i).path.toUtf8() + ' ' + brief(plan).toUtf8();
                GeotagOutcome expected = plannedOutcome(plan);
                // Only planned writes change with the run mode. Skips and other outcomes must be
                // reported as planned.
                if (expected == GeotagOutcome::Written)
                    expected = written;
                QVERIFY2(result.outcome == expected, what.constData());
                QCOMPARE(result.reason, plan.reason);
                if (expected == written) {
                    QCOMPARE(result.position.latitude, plan.position.latitude);
                    QCOMPARE(result.position.longitude, plan.position.longitude);
                    QCOMPARE(result.position.altitude, plan.position.altitude);
                    QCOMPARE(result.target, plan.target);
                }
                // Every protected or overwrite question the plan would raise, each answered yes by
                // the scripted view.
                questions += int(plan.asksWriteProtected) + int(plan.asksOverwrite);
            }
            QCOMPARE(view.asked.size(), asking ? questions : 0);
        };
        // The preview's results must already be the dry run's, yet it asked nothing.
        compareWith(preview, GeotagOutcome::WouldWrite, false);
        // Stops the row at the first failing run, so the later runs, the write above all, do not
        // pile up follow-on failures.
        if (QTest::currentTestFailed())
            return;
        {
            ScriptedFeedback view;
            // Any question not scripted is answered yes, as --overwrite yes and --write-protected
            // yes do for the CLI.
            view.otherwise = Answer::Yes;
            session.run(view, RunMode::DryRun);
            compareWith(view, GeotagOutcome::WouldWrite);
            if (QTest::currentTestFailed())
                return;
        }
        {
            // The same settings as the session's, spelled out on the command line, with every
            // question answered yes and --dry-run so nothing is written.
            QStringList arguments {"wayfix-cli",
                                   "--zone",
                                   zone,
                                   "--offset=" + formatClockOffset(clockOffset),
                                   interpolate ? "--interpolate" : "--no-interpolate",
                                   "--max-gap",
                                   QString::number(maxGap),
                                   photoOffset ? "--photo-offset" : "--no-photo-offset",
                                   forceSidecar ? "--force-sidecar" : "--no-force-sidecar",
                                   "--overwrite",
                                   "yes",
                                   "--write-protected",
                                   "yes",
                                   "--dry-run",
                                   m_gpx,
                                   folder.path()};
            // Temporary streams stand in for stdin, stdout and stderr. Each unique_ptr closes its
            // stream with fclose. The input stays empty.
            std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(std::tmpfile(), &std::fclose);
            std::unique_ptr<std::FILE, int (*)(std::FILE *)> out(std::tmpfile(), &std::fclose);
            std::unique_ptr<std::FILE, int (*)(std::FILE *)> err(std::tmpfile(), &std::fclose);
            QCOMPARE(runWayfixCli(arguments, in.get(), out.get(), err.get()), int(Ran));
            // The CLI wrote into out, so it is rewound before being read back.
            std::rewind(out.get());
            QByteArray printed;
            char buffer[4096];
            for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;)
                printed.append(buffer, qsizetype(got));
            // SkipEmptyParts drops the empty piece after the final newline.
            QStringList lines = QString::fromUtf8(printed).split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), planned.size() + 1);  // and the closing line
            for (qsizetype i = 1; i < planned.size(); ++i)
                QCOMPARE(lines.at(i), cliLine(photos.at(i).path, planned.at(i)));
            // The unusable name keeps its bytes; the rest of its line is compared.
            QCOMPARE(lines.at(0).section(u'\t', 1), cliLine(QString(), planned.at(0)).mid(1));
        }
        {
            ScriptedFeedback view;
            view.otherwise = Answer::Yes;
            // The real run comes last, because it changes the folder the earlier runs read.
            session.run(view, RunMode::Write);
            compareWith(view, GeotagOutcome::Written);
        }
    }

    // The track time a photo meets, and how far it lies from it.
    void matchedTrackTime_data()
    {
        QTest::addColumn<int>("clockOffset");
        QTest::addColumn<bool>("interpolate");
        QTest::addColumn<int>("maxGap");
        QTest::addColumn<QTime>("taken");
        QTest::addColumn<QTime>("cameraTime");
        QTest::addColumn<QTime>("trackTime");  // invalid: no match
        QTest::addColumn<int>("difference");

        // Without interpolation, 12:00:45 meets the earlier point at 12:00 camera time, 45 seconds
        // before it.
        QTest::newRow("earlier point")
            << 0 << false << 0 << QTime(12, 0, 45) << QTime(12, 0, 45) << QTime(12, 0, 0) << 45;
        // With interpolation, the nearer point at 12:01 is used, and the photo lies 15 seconds
        // before it.
        QTest::newRow("nearer point, interpolated")
            << 0 << true << 0 << QTime(12, 0, 45) << QTime(12, 0, 45) << QTime(12, 1, 0) << -15;
        // The -50 second offset brings 12:01:35 back to 12:00:45 camera time, which then matches
        // as in the first row.
        QTest::newRow("clock offset")
            << -50 << false << 0 << QTime(12, 1, 35) << QTime(12, 0, 45) << QTime(12, 0, 0) << 45;
        // 12:20 lies after the first segment's last point at 12:05. With no limit, it is matched
        // there, 900 seconds later.
        QTest::newRow("last segment end, no limit")
            << 0 << false << 0 << QTime(12, 20, 0) << QTime(12, 20, 0) << QTime(12, 5, 0) << 900;
        // The same photo with a 120 second limit: 900 seconds is too far, so there is no match.
        QTest::newRow("gap") << 0 << false << 120 << QTime(12, 20, 0) << QTime(12, 20, 0) << QTime()
                             << 0;
        // 13:00 camera time is 11:00 UTC, after the track's last point at 10:31.
        QTest::newRow("outside") << 0 << false << 0 << QTime(13, 0, 0) << QTime(13, 0, 0) << QTime()
                                 << 0;
    }

    void matchedTrackTime()
    {
        QFETCH(int, clockOffset);
        QFETCH(bool, interpolate);
        QFETCH(int, maxGap);
        QFETCH(QTime, taken);
        QFETCH(QTime, cameraTime);
        QFETCH(QTime, trackTime);
        QFETCH(int, difference);
        // UTC+02:00, so 12:00 camera time meets the track's 10:00 UTC point.
        TimeSettings zone {.useLocalTime = false, .selectedZone = QStringLiteral("(UTC+02:00)")};
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zone);
        QVERIFY(session.openTrack(m_gpx));

        PlanSettings settings;
        settings.options.clockOffsetSeconds = clockOffset;
        settings.options.interpolate = interpolate;
        settings.options.maxGapSeconds = maxGap;
        settings.timeSettings = zone;
        // One dated photo, decided with the other PlanSettings members left at their defaults.
        const QList<PhotoPlan> plans = planPhotos(
            {dated(taken.hour(), taken.minute(), taken.second())}, session.track(), settings);
        QCOMPARE(plans.size(), 1);
        const PhotoPlan &plan = plans.constFirst();
        // Camera time is the taken time moved by the clock offset.
        QCOMPARE(plan.cameraTime,
                 dated(cameraTime.hour(), cameraTime.minute(), cameraTime.second()).dateTaken);
        // A missed match must leave the track time at 0.
        if (!trackTime.isValid()) {
            QCOMPARE(plan.action, PlannedAction::Skip);
            QCOMPARE(plan.trackTime, SerialDate(0));
            return;
        }
        QCOMPARE(plan.action, PlannedAction::Write);
        // Both times are compared through dateTimeToDisplayText, so they need only agree on what
        // that text shows.
        QCOMPARE(dateTimeToDisplayText(plan.trackTime),
                 dateTimeToDisplayText(
                     dated(trackTime.hour(), trackTime.minute(), trackTime.second()).dateTaken));
        // Positive when the photo lies after the point it met, negative when before.
        QCOMPARE(plan.differenceSeconds, qint64(difference));
    }

    // A stop ends the preview's run between photos: every photo decided was read, the reads
    // ahead went no further than a part of the folder, and the session's ExifTools stay for the
    // next run, which reads every photo. They go with the session.
    void stopLeavesTheSessionReady()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath(QStringLiteral("commands.log"));
        // Points the fake ExifTool at the log that loggedCommands reads back below.
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        QStringList files;
        // Zero-padded names, p000 to p299, so the folder's name order is the order of files.
        for (int i = 0; i < 300; ++i) {
            QFile file(dir.filePath(QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The fake ExifTool's reply for each photo: a date in the first segment, and no
            // position.
            file.write("ExifIFD\tDateTimeOriginal\t2024:06:01 12:00:30\n");
            files << file.fileName();
        }
        // The count sees a fake ExifTool while it runs, and not once it has been stopped.
        {
            GeotagSession alone(QTimeZone::utc());
            alone.setJobs(1);
            alone.startExifTool(fakeExifTool());
            // With one job, starting ExifTool runs exactly one fake child.
            QCOMPARE(childrenNamed("fakeexiftool"), 1);
        }
        // Told to end as the session goes, each ends soon after.
        QTRY_COMPARE(childrenNamed("fakeexiftool"), 0);

        {
            GeotagSession session(QTimeZone::utc());
            session.setJobs(2);
            session.startExifTool(fakeExifTool());
            QCOMPARE(session.chooseFolder(dir.path()), files.size());
            // The log is cleared, so only the stopped preview's commands are counted.
            QFile::remove(log);
            DecisionRecorder stopped;
            stopped.stopAfterDecided = 5;
            session.run(stopped, RunMode::Preview);
            // The stop came after at least five decisions, but before the whole folder was
            // decided.
            QVERIFY2(stopped.rows.size() >= 5 && stopped.rows.size() < files.size(),
                     QByteArray::number(stopped.rows.size()).constData());
            for (int row = 0; row < stopped.rows.size(); ++row) {
                QCOMPARE(stopped.rows.at(row), row);
                QCOMPARE(stopped.photos.at(row).path, files.at(row));
                QVERIFY(stopped.photos.at(row).surveyed && stopped.photos.at(row).answered);
            }
            // The files the commands named: a part of the folder from its first photo on, every
            // photo decided among them.
            QSet<QString> read;
            for (const QStringList &command : loggedCommands(log)) {
                for (const QString &argument : command) {
                    if (files.contains(argument))
                        read.insert(argument);
                }
            }
            QVERIFY2(read.size() >= stopped.rows.size() && read.size() < files.size(),
                     QByteArray::number(read.size()).constData());
            // The photos named in commands must be the folder's first ones, with no gap, from p000
            // on.
            const QStringList first = files.mid(0, read.size());
            QCOMPARE(read, QSet<QString>(first.cbegin(), first.cend()));

            // The stop left both ExifTools running for the next run.
            QCOMPARE(childrenNamed("fakeexiftool"), 2);
            DecisionRecorder all;
            session.run(all, RunMode::Preview);
            // The second run reads and decides all 300 files with the same two children.
            QCOMPARE(all.rows.size(), files.size());
            QCOMPARE(childrenNamed("fakeexiftool"), 2);
        }
        // Told to end as the session goes, each ends soon after.
        QTRY_COMPARE(childrenNamed("fakeexiftool"), 0);
        // Later tests must not log, so the variable is cleared.
        qunsetenv("WAYFIX_FAKE_LOG");
    }

    // The window runs the preview and Start on threads that end in their time: the ExifTools a
    // run adds to the session are each started on an engine's own thread, and outlive the
    // thread of the run that added them.
    void exifToolsOutliveTheRunsThread()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (int i = 0; i < 6; ++i) {
            QFile file(dir.filePath(QStringLiteral("p%1.jpg").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The second line is the fake's reply to a write, so the write run below reports each
            // photo written.
            file.write("ExifIFD\tDateTimeOriginal\t2024:06:01 12:00:30\n"
                       "    1 image files updated\n");
            files << file.fileName();
        }
        {
            GeotagSession session(QTimeZone::utc());
            session.setJobs(1);
            session.startExifTool(fakeExifTool());
            setUpSession(session, QStringLiteral("(UTC+02:00)"), MatchOptions(), false, dir.path());
            QCOMPARE(childrenNamed("fakeexiftool"), 1);
            // The run grows the pool, on the run's own thread.
            session.setJobs(2);
            DecisionRecorder preview;
            // The run's thread is joined before anything else is checked, so anything it started
            // must outlive it.
            std::thread([&] { session.run(preview, RunMode::Preview); }).join();
            QCOMPARE(preview.rows.size(), files.size());
            // Each check goes to the next free engine: both are asked.
            for (int i = 0; i < 4; ++i)
                QVERIFY(session.exifToolRunning());
            QCOMPARE(childrenNamed("fakeexiftool"), 2);
            ScriptedFeedback run;
            session.run(run, RunMode::Write);
            // 12:00:30 at UTC+02:00 is 10:00:30 UTC, half a minute after the first point, whose
            // latitude is 47.1.
            QCOMPARE(run.done(), QStringList({"p0.jpg written 47.1", "p1.jpg written 47.1",
                                              "p2.jpg written 47.1", "p3.jpg written 47.1",
                                              "p4.jpg written 47.1", "p5.jpg written 47.1"}));
        }
        QTRY_COMPARE(childrenNamed("fakeexiftool"), 0);
    }

    // Unstopped, every photo is read and decided in order, and the run ends by itself.
    void readsEveryPhoto()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList files;
        for (int i = 0; i < 5; ++i) {
            QFile file(dir.filePath(QStringLiteral("p%1.jpg").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // p2 holds a position with southern and western references and no date. The others
            // hold a date and no position.
            file.write(i == 2
                           ? "GPS\tGPSLatitude\t10.5\nGPS\tGPSLatitudeRef\tS\nGPS\tGPSLongitude\t20"
                             "\nGPS\tGPSLongitudeRef\tW\n"
                           : "ExifIFD\tDateTimeOriginal\t2024:06:01 12:00:30\n");
            files << file.fileName();
        }
        {
            GeotagSession session(QTimeZone::utc());
            // No setJobs call, so the session's own job count applies.
            session.startExifTool(fakeExifTool());
            QCOMPARE(session.chooseFolder(dir.path()), files.size());
            DecisionRecorder read;
            session.run(read, RunMode::Preview);
            QVERIFY(read.asked.isEmpty());
            QCOMPARE(read.rows.size(), files.size());
            QCOMPARE(read.results.size(), files.size());
            for (int i = 0; i < read.rows.size(); ++i) {
                QCOMPARE(read.rows.at(i), i);
                const SurveyedPhoto &photo = read.photos.at(i);
                QCOMPARE(photo.path, files.at(i));
                QVERIFY(photo.surveyed && photo.answered);
                // Only p2 reports an existing position.
                QCOMPARE(photo.hasPosition, i == 2);
                // The position it has, signed by its hemispheres, for the map and the preview.
                QCOMPARE(photo.oldLatitude, i == 2 ? -10.5 : 0.0);
                QCOMPARE(photo.oldLongitude, i == 2 ? -20.0 : 0.0);
                // p2 has no date, so its dateTaken stays 0.
                QCOMPARE(photo.dateTaken != 0, i != 2);
            }
        }
        // Told to end as the session goes, each ends soon after.
        QTRY_COMPARE(childrenNamed("fakeexiftool"), 0);
    }
};

QTEST_GUILESS_MAIN(TestPreviewRun)
#include "tst_photosurvey.moc"
