#pragma once

// The forms of the version the program shows, made here from the project's version as CMake
// defines it (WAYFIX_PROJECT_VERSION, "1.8.0"), independently of the program's own making.

#include <QString>
#include <QStringList>

// "1.80": minor and patch run together.
inline QString shownVersion()
{
    const QStringList parts = QStringLiteral(WAYFIX_PROJECT_VERSION).split(u'.');
    return parts.value(0) + u'.' + parts.value(1) + parts.value(2);
}

// "1.8": the window's caption.
inline QString captionVersion()
{
    const QStringList parts = QStringLiteral(WAYFIX_PROJECT_VERSION).split(u'.');
    return parts.value(0) + u'.' + parts.value(1);
}
