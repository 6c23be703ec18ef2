// wayfix-cli: the window's geotagging run from the command line, over the same core.

#include "geotag/appinfo.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "geotag/messages.h"
#include "settings/settingskeys.h"
#include "cli/clioptions.h"
#include "cli/clifeedback.h"
#include "metadata/globalmeta.h"
#include "metadata/metadataengine.h"
#include "cli/interrupt.h"
#include "settings/settingsstore.h"
#include "time/systemzone.h"
#include "cli/terminal.h"
#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

enum ExitCode { Ran = 0, NothingToDo = 1, BadUsage = 2, NoExifTool = 3, Interrupted = 130 };

constexpr char ProgramName[] = "wayfix-cli";

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int Fail(int code, const QString &text)
{
    Print(stderr, text);
    return code;
}

QString ExifToolText(const TMeta &meta)
{
    return meta.Version().isEmpty() ? QString::fromLatin1(ExifToolNotFound)
                                    : QString::fromLatin1(ExifToolNamed).arg(meta.Version());
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    CliOptions options;
    QString error;
    if (!ParseCliOptions(QCoreApplication::arguments(), options, error)) {
        return Fail(
            BadUsage,
            QStringLiteral("%1: %2\nTry \"%1 --help\".").arg(QLatin1String(ProgramName), error));
    }
    if (options.help) {
        Print(stdout, CliHelpText());
        return Ran;
    }
    if (options.version) {
        Print(stdout, QStringLiteral("%1 %2 (%3)")
                          .arg(QLatin1String(ProgramName), QLatin1String(VersionText),
                               QLatin1String(ApplicationTitle)));
        const TMeta meta;
        Print(stdout, ExifToolText(meta));
        return Ran;
    }

    // The window's settings, read and never written; the options override them for this run.
    TimeZoneInfo = ReadSystemZoneRule();
    {
        const SettingsView store(QString::fromLatin1(ProgramKey));
        LoadTimeSettings(TimeSettings, store);
        ForceSidecar = ReadForceSidecar(store);
    }
    ApplyTimeOptions(options, TimeSettings);
    if (options.forceSidecar)
        ForceSidecar = *options.forceSidecar;

    TrackLoader loader;
    if (!loader.OpenFile(options.track))
        return Fail(NothingToDo, QStringLiteral("%1: cannot read \"%2\".")
                                     .arg(QLatin1String(ProgramName), options.track));
    TTrackList track;
    loader.LoadTrack(track);
    if (track.empty())
        return Fail(NothingToDo, QString::fromLatin1(MsgNoTrackPoints));

    if (!QFileInfo(options.folder).isDir())
        return Fail(NothingToDo, QStringLiteral("%1: \"%2\" is no folder.")
                                     .arg(QLatin1String(ProgramName), options.folder));
    const QStringList files = ScanFolder(options.folder);
    if (files.isEmpty())
        return Fail(NothingToDo, QString::fromLatin1(MsgNoImageFiles));

    TMeta meta;
    if (!meta.ExifToolRunning())
        return Fail(NoExifTool, QString::fromLatin1(MsgNoExifTool));

    // Ctrl-C ends the run between two files, never while one is half changed (its write
    // protection lifted, say).
    CatchInterrupts();
    const bool inputIsTerminal = IsTerminal(stdin);
    int skipped;
    {
        CliRunView view(EffectivePolicy(options.overwrite, inputIsTerminal),
                        EffectivePolicy(options.writeProtected, inputIsTerminal), options.quiet);
        skipped = GeotagFiles(files, track, meta, view,
                              options.dryRun ? TRunMode::DryRun : TRunMode::Write);
    }
    if (InterruptRequested())
        return Fail(Interrupted,
                    QStringLiteral("%1: interrupted.").arg(QLatin1String(ProgramName)));
    if (!options.quiet)
        Print(stdout, FinishedText(skipped));
    return Ran;
}
