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

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int fail(int code, const QString &text)
{
    print(stderr, text);
    return code;
}

QString exifToolText(const MetadataEngine &meta)
{
    return meta.version().isEmpty() ? QString::fromLatin1(ExifToolNotFound)
                                    : QString::fromLatin1(ExifToolNamed).arg(meta.version());
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    CliOptions options;
    QString error;
    if (!parseCliOptions(QCoreApplication::arguments(), options, error)) {
        return fail(
            BadUsage,
            QStringLiteral("%1: %2\nTry \"%1 --help\".").arg(QLatin1String(ProgramName), error));
    }
    if (options.help) {
        print(stdout, cliHelpText());
        return Ran;
    }
    if (options.version) {
        print(stdout, QStringLiteral("%1 %2 (%3)")
                          .arg(QLatin1String(ProgramName), QLatin1String(VersionText),
                               QLatin1String(ApplicationTitle)));
        const MetadataEngine meta;
        print(stdout, exifToolText(meta));
        return Ran;
    }

    // The window's settings, read and never written; the options override them for this run.
    TimeZoneInfo = readSystemZoneRule();
    {
        const SettingsStore store(QString::fromLatin1(ProgramKey));
        loadTimeSettings(GlobalTimeSettings, store);
        ForceSidecar = readForceSidecar(store);
    }
    applyTimeOptions(options, GlobalTimeSettings);
    if (options.forceSidecar)
        ForceSidecar = *options.forceSidecar;

    GpxReader loader;
    if (!loader.openFile(options.track))
        return fail(NothingToDo, QStringLiteral("%1: cannot read \"%2\".")
                                     .arg(QLatin1String(ProgramName), options.track));
    Track track;
    loader.loadTrack(track);
    if (track.empty())
        return fail(NothingToDo, QString::fromLatin1(MsgNoTrackPoints));

    if (!QFileInfo(options.folder).isDir())
        return fail(NothingToDo, QStringLiteral("%1: \"%2\" is no folder.")
                                     .arg(QLatin1String(ProgramName), options.folder));
    const QStringList files = scanFolder(options.folder);
    if (files.isEmpty())
        return fail(NothingToDo, QString::fromLatin1(MsgNoImageFiles));

    MetadataEngine meta;
    if (!meta.exifToolRunning())
        return fail(NoExifTool, QString::fromLatin1(MsgNoExifTool));

    // Ctrl-C ends the run between two files, never while one is half changed (its write
    // protection lifted, say).
    catchInterrupts();
    const bool inputIsTerminal = isTerminal(stdin);
    int skipped;
    {
        CliFeedback view(effectivePolicy(options.overwrite, inputIsTerminal),
                        effectivePolicy(options.writeProtected, inputIsTerminal), options.quiet);
        skipped = geotagFiles(files, track, meta, view,
                              options.dryRun ? RunMode::DryRun : RunMode::Write);
    }
    if (interruptRequested())
        return fail(Interrupted,
                    QStringLiteral("%1: interrupted.").arg(QLatin1String(ProgramName)));
    if (!options.quiet)
        print(stdout, finishedText(skipped));
    return Ran;
}
