#pragma once

#include <QString>

class QCoreApplication;

// A file or folder shipped with the program (the help page, translations): beside the
// executable, or in the installed data folder; empty when it is nowhere.
QString findDataFile(const QString &fileName);

// Loads the translation of the program's texts for the user's language when one is installed
// (wayfix_<language>.qm in the data folder's translations), and Qt's own (qtbase_<language>.qm
// in Qt's translations folder) for standard buttons, file dialogs and the command line
// parser's texts. English needs neither.
void installTranslations(QCoreApplication &app);
