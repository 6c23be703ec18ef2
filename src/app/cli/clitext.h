#pragma once

#include <QCoreApplication>

// The command line's texts for people (its help, errors, questions and notes on the error
// stream) in the user's language: Cli::tr, in the context "cli". What scripts read (the files'
// lines, --version, option names, the answers a question takes) is never translated.
class Cli {
    Q_DECLARE_TR_FUNCTIONS(cli)
};
