#include "time/zonenames.h"

#include "time/zonelist.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace {

// The offset the daylight hour is added to: for a zone with two offsets in the year, the
// smaller. The tz database calls Irish summer time "standard", so its standard offset is the
// larger one there.
int baseOffset(const QTimeZone &zone, const QDateTime &now)
{
    const QDate today = now.date();
    const QDateTime yearStart(QDate(today.year(), 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime yearEnd(QDate(today.year() + 1, 1, 1), QTime(0, 0), Qt::UTC);
    int smallest = zone.offsetFromUtc(yearStart);
    for (const QTimeZone::OffsetData &transition : zone.transitions(yearStart, yearEnd))
        smallest = std::min(smallest, transition.offsetFromUtc);
    return smallest;
}

}  // namespace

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
        QString text = zoneOffsetPrefix(baseOffset(zone, now)) + QString::fromUtf8(id);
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
