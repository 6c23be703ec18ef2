#pragma once

#include <QString>
#include <QStringList>

// Puts a zone display text before the first item whose offset is not smaller, so the list
// ascends by offset and, within one offset, later insertions stand before earlier ones.
void insertZoneSorted(const QString &displayText, QStringList &items);

// "(UTC+hh:mm) " or "(UTC-hh:mm) " for an offset in seconds east of UTC.
QString zoneOffsetPrefix(int offsetSeconds);
