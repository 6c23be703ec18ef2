#pragma once

#include <QString>

// Opens a web address in the user's browser; false when no browser could be started.
bool openInBrowser(const QString &address);

// Shows a help page shipped with the program: beside the executable, or in the installed data
// folder. Failures are silent.
void showHelpPage(const QString &fileName);

// A file shipped with the program (the help page, translations): beside the executable, or in
// the installed data folder; empty when it is nowhere.
QString findDataFile(const QString &fileName);
