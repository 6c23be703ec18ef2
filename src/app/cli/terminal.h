#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// Whether the stream is connected to a terminal.
bool isTerminal(std::FILE *stream);

// The terminal's width in columns; 0 when the stream is no terminal or does not say.
int terminalColumns(std::FILE *stream);

// The text in the locale's encoding with every control character shown as "?", so a file name
// cannot move the cursor or send escape sequences to the terminal.
QByteArray forTerminal(const QString &text);
