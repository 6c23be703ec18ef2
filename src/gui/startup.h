#pragma once

class QCoreApplication;

// Answers --help and --version on standard output and ends the program; anything else is left
// for the application, whose own options (-platform, -style) come in the same arguments. Needs
// no window system, so it runs before the QApplication exists.
void answerInfoOptions(int argc, char *argv[]);

// Loads the translation of the program's texts for the user's language when one is installed
// (wayfix_<language>.qm in the data folder's translations); English needs none.
void installTranslation(QCoreApplication &app);
