#include "cli/wayfixcli.h"

#include "cli/clifeedback.h"
#include "cli/clioptions.h"
#include "cli/clitext.h"
#include "cli/interrupt.h"
#include "cli/terminal.h"
#include "exiftool/exiftoolprocess.h"
#include "geotag/appinfo.h"
#include "geotag/folderscan.h"
#include "geotag/geotagsession.h"
#include "geotag/runjournal.h"
#include "geotag/runlock.h"
#include "geotag/runundo.h"
#include "geotag/timedoubts.h"
#include "util/messages.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <memory>

#include <unistd.h>

namespace {

constexpr char ProgramName[] = "wayfix-cli";

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

QString warningText(const QString &program, const QString &text)
{
    //: %1 is the program's name, %2 the warning.
    return Cli::tr("%1: warning: %2").arg(program, text);
}

QString interruptedText(const QString &program)
{
    //: %1 is the program's name.
    return Cli::tr("%1: interrupted.").arg(program);
}

// The run --undo names: a number from --list-runs (1 the newest), a run's name, or a journal
// file; the newest run when none is named. Empty when there is none such.
QString chosenJournal(const QString &named, const QList<RunInfo> &runs)
{
    if (named.isEmpty())
        return runs.isEmpty() ? QString() : runs.constFirst().path;
    bool number = false;
    const qsizetype index = named.toLongLong(&number);
    if (number)
        return index >= 1 && index <= runs.size() ? runs.at(index - 1).path : QString();
    for (const RunInfo &run : runs) {
        if (run.name == named)
            return run.path;
    }
    return QFileInfo(named).isFile() ? named : QString();
}

// --list-runs and --undo: the journals of earlier runs, listed or undone.
int undoCommand(const CliOptions &options, std::FILE *out, std::FILE *err)
{
    const QString program = QLatin1String(ProgramName);
    const QList<RunInfo> runs = listRuns(runJournalFolder());
    if (options.listRuns) {
        if (runs.isEmpty() && !options.quiet)
            print(err, QStringLiteral("%1: %2").arg(program, message(MsgNoRuns)));
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const RunInfo &run = runs.at(i);
            print(
                out,
                QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                    .arg(i + 1)
                    .arg(run.name, run.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    .arg(run.photos)
                    .arg(run.undone ? QStringLiteral("undone") : QStringLiteral("-"), run.folder));
        }
        return Ran;
    }
    const QString journal = chosenJournal(options.undoRun, runs);
    if (journal.isEmpty()) {
        print(err, QStringLiteral("%1: %2").arg(program,
                                                options.undoRun.isEmpty()
                                                    ? message(MsgNoRuns)
                                                    : message(MsgNoSuchRun).arg(options.undoRun)));
        return NothingToDo;
    }
    GeotagSession session;
    session.setJobs(1);
    session.startExifTool();
    if (!session.exifToolRunning()) {
        print(err, message(MsgNoExifTool));
        return NoExifTool;
    }
    // No run may write to the folder while its photos are set back.
    const QString folder = readRunJournal(journal).folder;
    RunLock lock(folder);
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && lock.tryTake() == RunLock::State::Busy) {
        print(err, QStringLiteral("%1: %2").arg(program, lock.busyText()));
        return FolderBusy;
    }
    const UndoOutcome outcome = session.undoRun(journal);
    const QStringList lines = undoOutcomeLines(outcome);
    if (!outcome.refused.isEmpty()) {
        print(err, QStringLiteral("%1: %2").arg(program, outcome.refused));
        return NothingToDo;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0 && options.quiet)
            continue;
        print(i == 0 ? out : err,
              i == 0 ? lines.at(i) : program + QStringLiteral(": ") + lines.at(i));
    }
    return outcome.failed.isEmpty() ? Ran : PhotosFailed;
}

}  // namespace

int runWayfixCli(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err,
                 const QString &placesFolder)
{
    const auto fail = [err](int code, const QString &text) {
        print(err, text);
        return code;
    };
    const QString program = QLatin1String(ProgramName);

    CliOptions options;
    QString error;
    if (!parseCliOptions(arguments, options, error))
        //: %1 is the program's name, %2 what is wrong with the arguments.
        return fail(BadUsage, Cli::tr("%1: %2\nTry \"%1 --help\".").arg(program, error));
    if (options.help) {
        print(out, cliHelpText());
        return Ran;
    }
    if (options.version) {
        print(out, QStringLiteral("%1 %2 (%3)")
                       .arg(program, QLatin1String(VersionText), QLatin1String(ApplicationTitle)));
        GeotagSession session;
        session.setJobs(1);  // one is enough to ask for the version
        session.startExifTool();
        print(out, session.exifToolText(GeotagSession::TextLanguage::English));
        return Ran;
    }

    if (options.listRuns || options.undo)
        return undoCommand(options, out, err);

    // ExifTool's Perl takes a moment to start: it does so while the track loads, and is first
    // asked for its version when the session takes it over.
    auto exifTool = std::make_unique<ExifToolProcess>();

    // The window's settings, read and never written; the options override them for this run.
    GeotagSession session;
    session.setPlacesFolder(placesFolder);
    session.loadSettings(true);
    TimeSettings timeSettings = session.timeSettings();
    applyTimeOptions(options, timeSettings);
    // Zones by position cannot fall back quietly here: the run would match by another zone.
    if (!options.removeGps && timeSettings.zoneByPosition && !timeSettings.useLocalTime) {
        QString problem;
        if (!session.zonePlaces(&problem))
            return fail(BadUsage, QStringLiteral("%1: %2").arg(program, problem));
    }
    session.setTimeSettings(timeSettings);
    if (options.forceSidecar)
        session.setForceSidecar(*options.forceSidecar);
    MatchOptions matchOptions = session.matchOptions();
    applyMatchOptions(options, matchOptions);
    session.setMatchOptions(matchOptions);
    if (options.jobs)
        session.setJobs(*options.jobs);
    FolderOptions folderOptions = session.folderOptions();
    applyFolderOptions(options, folderOptions);
    session.setFolderOptions(folderOptions);
    if (!options.removeGps && options.places && !session.setPlaceNames(*options.places))
        return fail(BadUsage, QStringLiteral("%1: %2").arg(program, session.placesProblem()));
    // What the run goes by, before anything else it says: stored settings apply unseen otherwise.
    if (!options.quiet && !options.removeGps) {
        QStringList syncPhotos;
        for (const CliOptions::Sync &sync : options.syncs)
            syncPhotos << (sync.camera.isEmpty() ? sync.photo : sync.camera + u' ' + sync.photo);
        print(err, QStringLiteral("%1: %2").arg(
                       program, settingsLine(timeSettings, matchOptions, session.localZone(),
                                             syncPhotos.join(QStringLiteral(", ")),
                                             session.places() != nullptr)));
    }

    // A track file named but not read ends the run: a track short of it may miss photos.
    if (!options.removeGps && !session.openTracks(options.tracks)) {
        bool unread = false;
        for (const GeotagSession::FileFault &file : session.openingFaults()) {
            if (file.fault == TrackFault::NotRead) {
                print(err, Cli::tr("%1: cannot read \"%2\".").arg(program, file.path));
            } else if (file.fault == TrackFault::NotConverted) {
                print(err, QStringLiteral("%1: %2: %3").arg(program, file.path, file.text));
            } else {
                continue;
            }
            unread = true;
        }
        if (unread)
            return NothingToDo;
    }
    // Read, but without a point to match by: each file says why.
    if (!options.removeGps && session.track().empty()) {
        for (const GeotagSession::FileFault &file : session.openingFaults())
            print(err, QStringLiteral("%1: %2").arg(program, file.text));
        return NothingToDo;
    }
    // Of several files, those that added nothing are named with the reason.
    for (const GeotagSession::FileFault &file : session.openingFaults())
        print(err, QStringLiteral("%1: %2").arg(program, file.text));
    for (qsizetype i = 0; i < session.trackFileCount(); ++i) {
        const GpxReader &reader = session.trackReader(i);
        if (reader.damaged() && reader.faultByte() > 0) {
            print(err, QStringLiteral("%1: %2: %3")
                           .arg(program, options.tracks[i],
                                message(MsgHistoryDamaged)
                                    .arg(reader.faultLine())
                                    .arg(reader.faultByte())
                                    .arg(session.trackFilePoints(i))));
        } else if (reader.damaged()) {
            print(err, QStringLiteral("%1: %2: %3")
                           .arg(program, options.tracks[i],
                                message(MsgTrackDamaged)
                                    .arg(reader.faultLine())
                                    .arg(session.trackFilePoints(i))));
        }
    }

    // The photos in the order given, each once; a folder's in its scan's order. The folders
    // they are in, for the locks.
    QStringList files;
    QList<QByteArray> unnamable;
    QStringList folders;
    QSet<QString> taken;
    bool leftOut = false;
    const ScanOptions scanOptions {folderOptions.subfolders, folderOptions.videos};
    for (const QString &target : std::as_const(options.targets)) {
        const QFileInfo info(target);
        if (info.isDir()) {
            const FolderScan scan = scanFolders(target, scanOptions);
            for (const QString &unreadable : scan.unreadable) {
                print(err, warningText(program, message(MsgSubfolderUnreadable).arg(unreadable)));
            }
            for (const QString &file : scan.files) {
                if (!taken.contains(file))
                    files << file;
                taken.insert(file);
            }
            unnamable << scan.unnamable;
            folders << info.absoluteFilePath();
            // A run over subfolders holds each folder it works in too.
            if (folderOptions.subfolders)
                folders << scan.holding.mid(0, GeotagSession::MaxRunLockFolders);
            continue;
        }
        // A single missing target fails as a folder would, as it always did.
        if (options.targets.size() == 1 && !info.exists() && !info.isSymLink() &&
            !isPhotoFileName(target))
            return fail(NothingToDo, Cli::tr("%1: \"%2\" is no folder.").arg(program, target));
        const QString problem = namedPhotoProblem(target);
        if (!problem.isEmpty()) {
            print(err, QStringLiteral("%1: \"%2\": %3").arg(program, target, problem));
            leftOut = true;
            continue;
        }
        const QString file = info.absoluteFilePath();
        if (!taken.contains(file))
            files << file;
        taken.insert(file);
        folders << info.absolutePath();
    }
    folders.removeDuplicates();
    folders.sort();
    const bool oneFolder = options.targets.size() == 1 && QFileInfo(options.targets[0]).isDir();
    // The folder's own scan stands for chooseFolder's: it is not read twice.
    session.chooseFiles(files, unnamable,
                        oneFolder             ? options.targets[0]
                        : folders.size() == 1 ? folders.constFirst()
                                              : QString());
    // The reasons a named file was left out are said; a folder whose photos are all in its
    // subfolders says where they are.
    if (files.isEmpty() && unnamable.isEmpty()) {
        if (leftOut)
            return NothingToDo;
        qsizetype below = 0, holding = 0;
        if (oneFolder && !folderOptions.subfolders)
            below = session.filesInSubfolders(&holding);
        return fail(NothingToDo, below == 0 ? message(MsgNoImageFiles)
                                            : QStringLiteral("%1: %2").arg(
                                                  program, filesInSubfoldersText(below, holding,
                                                                                 MsgUseRecursive)));
    }
    if (!options.trackPhotos.isEmpty()) {
        if (!QFileInfo(options.trackPhotos).isDir())
            return fail(BadUsage, Cli::tr("%1: --track-photos: \"%2\" is no folder.")
                                      .arg(program, options.trackPhotos));
        session.setTrackPhotosFolder(options.trackPhotos);
    }

    session.startExifTool(std::move(exifTool));
    if (!session.exifToolRunning())
        return fail(NoExifTool, message(MsgNoExifTool));

    if (!options.syncs.isEmpty()) {
        QList<CameraClock> clocks;
        for (const CliOptions::Sync &given : options.syncs) {
            int seconds = 0;
            SerialDate taken = 0;
            const ClockSyncResult sync =
                session.clockOffsetFromPhoto(given.photo, given.time, seconds, &taken);
            if (sync != ClockSyncResult::Found)
                return fail(BadUsage, QStringLiteral("%1: --sync: %2")
                                          .arg(program, clockSyncProblem(sync, given.photo)));
            const auto same = [&given](const CameraClock &clock) {
                return clock.camera.compare(given.camera, Qt::CaseInsensitive) == 0;
            };
            const auto clock = std::find_if(clocks.begin(), clocks.end(), same);
            if (clock == clocks.end())
                clocks.append({given.camera, {{taken, seconds}}});
            else
                clock->syncs.append({taken, seconds});
        }
        for (const CameraClock &clock : std::as_const(clocks)) {
            // One clock photo for every camera is the plain correction, as it always was.
            if (clock.camera.isEmpty() && clock.syncs.size() == 1)
                matchOptions.clockOffsetSeconds = clock.syncs.first().offsetSeconds;
            else
                matchOptions.cameraClocks.append(clock);
        }
        session.setMatchOptions(matchOptions);
    }

    // Ctrl-C ends the run between two files, never while one is half changed (its write
    // protection lifted, say).
    catchInterrupts();
    // Two runs writing to one folder would each decide on what the other is about to change.
    // Every folder's lock is taken in name order, so two runs never wait for each other.
    std::vector<std::unique_ptr<RunLock>> locks;
    for (const QString &folder : std::as_const(folders)) {
        if (options.dryRun)
            break;
        locks.push_back(std::make_unique<RunLock>(folder));
        RunLock &lock = *locks.back();
        bool told = false;
        while (lock.tryTake() == RunLock::State::Busy) {
            if (!options.wait) {
                //: %1 is the program's name, %2 says which run holds the folder.
                return fail(
                    FolderBusy,
                    Cli::tr("%1: %2 Use --wait to wait for it.").arg(program, lock.busyText()));
            }
            if (!told)
                print(err,
                      Cli::tr("%1: %2 Waiting for it to finish.").arg(program, lock.busyText()));
            told = true;
            if (interruptRequested())
                return fail(Interrupted, interruptedText(program));
            ::usleep(100000);
        }
    }
    const bool inputIsTerminal = isTerminal(in);
    QString finished;
    bool endedEarly = false;
    bool photosFailed = false;
    QString exportProblem;
    {
        CliFeedback feedback(effectivePolicy(options.overwrite, inputIsTerminal),
                             effectivePolicy(options.writeProtected, inputIsTerminal),
                             options.quiet, in, out, err);
        const int skipped = session.run(feedback, options.dryRun ? RunMode::DryRun : RunMode::Write,
                                        options.removeGps ? RunKind::RemoveGps : RunKind::Geotag);
        // A stop leaves the files not reached as they were: the summary counts what was done.
        finished = endOfRunText(interruptRequested(), feedback.reached(), int(session.photoCount()),
                                skipped, feedback.notWritten());
        endedEarly = feedback.endedEarly();
        photosFailed = !feedback.notWritten().isEmpty() || leftOut;
        const QString apart =
            options.removeGps ? QString()
                              : noOverlapText(trackSpan(session.track()), feedback.photoTimes());
        if (!apart.isEmpty())
            print(err, warningText(program, apart));
        // Whatever ended the run, the photos placed so far are placed.
        if (!options.exportGpx.isEmpty())
            feedback.matched().writeGpx(options.exportGpx, exportProblem);
    }
    if (!exportProblem.isEmpty()) {
        print(err, QStringLiteral("%1: %2").arg(
                       program, message(MsgExportFailed).arg(options.exportGpx, exportProblem)));
    }
    if (!options.quiet)
        print(out, finished);
    if (interruptRequested())
        return fail(Interrupted, interruptedText(program));
    // ExifTool stopped answering, so the photos not reached could not be read.
    if (endedEarly)
        return NoExifTool;
    if (!exportProblem.isEmpty())
        return ExportFailed;
    return photosFailed ? PhotosFailed : Ran;
}
