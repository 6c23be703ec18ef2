#include "cli/wayfixcli.h"

#include "cli/clifeedback.h"
#include "cli/clioptions.h"
#include "cli/interrupt.h"
#include "cli/terminal.h"
#include "exiftool/exiftoolprocess.h"
#include "geotag/appinfo.h"
#include "geotag/folderscan.h"
#include "geotag/geotagsession.h"
#include "geotag/runlock.h"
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
        return fail(BadUsage, QStringLiteral("%1: %2\nTry \"%1 --help\".").arg(program, error));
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
        print(out, session.exifToolText());
        return Ran;
    }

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
        for (qsizetype i = 0; i < session.trackFileCount(); ++i) {
            if (session.trackFileRead(i))
                continue;
            const QString &problem = session.trackReader(i).openProblem();
            print(err,
                  problem.isEmpty()
                      ? QStringLiteral("%1: cannot read \"%2\".").arg(program, options.tracks[i])
                      : QStringLiteral("%1: %2: %3").arg(program, options.tracks[i], problem));
        }
        return NothingToDo;
    }
    if (!options.removeGps && session.track().empty())
        return fail(NothingToDo, message(MsgNoTrackPoints));
    for (qsizetype i = 0; i < session.trackFileCount(); ++i) {
        const GpxReader &reader = session.trackReader(i);
        if (reader.damaged()) {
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
    for (const QString &target : std::as_const(options.targets)) {
        const QFileInfo info(target);
        if (info.isDir()) {
            QList<QByteArray> unnamed;
            for (const QString &file : scanFolder(target, &unnamed)) {
                if (!taken.contains(file))
                    files << file;
                taken.insert(file);
            }
            unnamable << unnamed;
            folders << info.absoluteFilePath();
            continue;
        }
        // A single missing target fails as a folder would, as it always did.
        if (options.targets.size() == 1 && !info.exists() && !info.isSymLink() &&
            !isPhotoFileName(target))
            return fail(NothingToDo,
                        QStringLiteral("%1: \"%2\" is no folder.").arg(program, target));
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
    // The reasons a named file was left out are said.
    if (files.isEmpty() && unnamable.isEmpty())
        return leftOut ? NothingToDo : fail(NothingToDo, message(MsgNoImageFiles));
    folders.removeDuplicates();
    folders.sort();
    session.chooseFiles(files, unnamable, folders.size() == 1 ? folders.constFirst() : QString());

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
                return fail(FolderBusy, QStringLiteral("%1: %2 Use --wait to wait for it.")
                                            .arg(program, lock.busyText()));
            }
            if (!told)
                print(err, QStringLiteral("%1: %2 Waiting for it to finish.")
                               .arg(program, lock.busyText()));
            told = true;
            if (interruptRequested())
                return fail(Interrupted, QStringLiteral("%1: interrupted.").arg(program));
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
            print(err, QStringLiteral("%1: warning: %2").arg(program, apart));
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
        return fail(Interrupted, QStringLiteral("%1: interrupted.").arg(program));
    // ExifTool stopped answering, so the photos not reached could not be read.
    if (endedEarly)
        return NoExifTool;
    if (!exportProblem.isEmpty())
        return ExportFailed;
    return photosFailed ? PhotosFailed : Ran;
}
