#pragma once

#include "geotag/answer.h"

#include <QString>

#include <cstdio>
#include <optional>

// The answer a typed line gives: "y" or "yes", "n" or "no", "N" or "no to all", "Y" or "yes to
// all" (the words in any case); nothing for anything else.
std::optional<Answer> answerFromText(const QString &text);

// Shows the question with the four answers on out and reads lines from in until one is an
// answer. The end of input or an interrupt answers like a closed message box.
Answer promptForAnswer(const QString &question, std::FILE *in, std::FILE *out);
