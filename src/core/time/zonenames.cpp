#include "time/zonenames.h"

#include "time/zonelist.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

QStringList systemZoneDisplayTexts()
{
    QStringList texts {QStringLiteral("(UTC) Coordinated Universal Time")};
    QSet<QString> seen(texts.begin(), texts.end());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        // Region/City names only: "Etc/GMT-1", "CET" or "UTC+01:00" repeat zones under names
        // a user cannot tell apart.
        if (!id.contains('/') || id.startsWith("Etc/"))
            continue;
        const QTimeZone zone(id);
        if (!zone.isValid())
            continue;
        QString text = zoneOffsetPrefix(zone.standardTimeOffset(now)) + QString::fromUtf8(id);
        const QString longName =
            zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, english);
        if (!longName.isEmpty() && !longName.startsWith(QLatin1String("UTC")) &&
            !longName.startsWith(QLatin1String("GMT")))
            text += QStringLiteral(" (") + longName + QLatin1Char(')');
        if (!seen.contains(text)) {
            seen.insert(text);
            texts << text;
        }
    }
    return texts;
}
