/*
 * Reads the command line twice with Qt's parser: once before any application object exists, to
 * answer help and version and end the program, and once after the application has taken out its
 * own options, to keep only the file names. Nothing here reports a bad option; the first pass
 * hands every other case back with no exit code.
 */
#include "startup.h"

#include "geotag/appinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

std::optional<int> answerInfoOptions(int argc, char *argv[])
{
    // No application object exists yet to give its arguments, so argv is turned into strings by
    // the local 8-bit encoding here.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Geotags photos from a GPS track."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "GPS track files to open at the start."),
        QStringLiteral("[FILE...]"));
    // Errors are the application's to report: unknown options may be its own.
    parser.parse(arguments);
    // The help-all option has no handle here, so it is tested by its name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        // The parser names the binary as it was started; the usage line is fixed.
        text = QStringLiteral("Usage: wayfix [options]") + text.mid(text.indexOf(u'\n'));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        std::printf("wayfix %s (%s)\n", VersionText, ApplicationTitle);
        return EXIT_SUCCESS;
    }
    // No exit code: the caller goes on to start the application.
    return std::nullopt;
}

QStringList namedTrackFiles(const QStringList &arguments)
{
    // The parser takes the first argument as the program's name, so the list must begin with it;
    // the positional arguments come back in the order given.
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.parse(arguments);
    return parser.positionalArguments();
}
