#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// What wayfix-cli ends with.
enum ExitCode {
    Ran = 0,
    NothingToDo = 1,
    BadUsage = 2,
    NoExifTool = 3,
    ExportFailed = 4,
    // The run went through, but some photos could not be written (or read).
    PhotosFailed = 5,
    // Another run holds the folder's lock.
    FolderBusy = 6,
    Interrupted = 130
};

// wayfix-cli: the window's geotagging run from the command line, over the same core. Takes the
// arguments (the program's name first), reads answers from in, writes the files' lines to out
// and everything else to err. placesFolder holds the place tables; empty for the system's.
// Needs a QCoreApplication.
int runWayfixCli(const QStringList &arguments, std::FILE *in = stdin, std::FILE *out = stdout,
                 std::FILE *err = stderr, const QString &placesFolder = {});
