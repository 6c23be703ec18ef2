#pragma once

// Checks a zone rule against the tz database through QTimeZone, which knows every transition.

#include "time/zonerule.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cmath>
#include <vector>

namespace ZoneOracle {

inline SerialDate valueOfUtc(const QDateTime &utc)
{
    return 25569 + utc.toMSecsSinceEpoch() / 86400000.0;
}

inline qint64 milliseconds(SerialDate value)
{
    return std::llround(value * 86400000.0);
}

// UTC moments in [from, to): a step that wanders through the hours of the day, and the two hours
// on either side of each of the zone's transitions, down to the millisecond at the change.
inline std::vector<QDateTime> moments(const QTimeZone &zone, const QDateTime &from,
                                      const QDateTime &to)
{
    std::vector<QDateTime> moments;
    for (QDateTime t = from; t < to; t = t.addSecs(97 * 60))
        moments.push_back(t);
    for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
        for (int minutes = -120; minutes <= 120; minutes += 10)
            moments.push_back(change.atUtc.addSecs(minutes * 60));
        for (qint64 ms : {-1000, -1, 1, 1000})
            moments.push_back(change.atUtc.addMSecs(ms));
    }
    return moments;
}

// Where utcToLocalTime with the rule and the zone first disagree; empty when they never do.
inline QString firstDisagreement(const ZoneRule &rule, const QTimeZone &zone, const QDateTime &from,
                                 const QDateTime &to)
{
    for (const QDateTime &utc : moments(zone, from, to)) {
        const SerialDate value = valueOfUtc(utc);
        const qint64 ruleOffset = milliseconds(utcToLocalTime(value, rule)) - milliseconds(value);
        const qint64 zoneOffset = qint64(zone.offsetFromUtc(utc)) * 1000;
        if (ruleOffset != zoneOffset) {
            return QStringLiteral("%1 at %2: rule gives %3 min, zone %4 min")
                .arg(QString::fromLatin1(zone.id()), utc.toString(Qt::ISODateWithMs))
                .arg(ruleOffset / 60000.0)
                .arg(zoneOffset / 60000.0);
        }
    }
    return QString();
}

}  // namespace ZoneOracle
