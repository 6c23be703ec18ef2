/*
 * Orders zone display texts by the offset their text names, and builds the "(UTC±hh:mm) " prefix
 * they start with.
 */
#include "time/zonelist.h"

#include "time/zonerule.h"

void insertZoneSorted(const QString &displayText, QStringList &items)
{
    const int offset = zoneOffsetMinutes(displayText);
    qsizetype at = 0;
    while (at < items.size() && zoneOffsetMinutes(items[at]) < offset)
        ++at;
    items.insert(at, displayText);
}

QString zoneOffsetPrefix(int offsetSeconds)
{
    // The sign is kept apart: -19800 seconds gives 330 minutes, "(UTC-05:30) ".
    const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    return QStringLiteral("(UTC%1%2:%3) ")
        .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
