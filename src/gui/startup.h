#pragma once

#include <QStringList>

#include <optional>

// Answers --help and --version on standard output and gives the program's exit code; nothing
// for anything else, which is left for the application, whose own options (-platform, -style)
// come in the same arguments. Needs no window system, so it runs before the QApplication.
std::optional<int> answerInfoOptions(int argc, char *argv[]);

// The track files named among the arguments (as a desktop names the files opened with the
// program), once the application has taken its own options out.
QStringList namedTrackFiles(const QStringList &arguments);
