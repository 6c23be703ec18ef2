#include "time/localzone.h"

#include <QDateTime>

namespace {

// 1 January 1970 counted in milliseconds from 30 December 1899.
constexpr int64_t UnixEpochMs = int64_t(25569) * int64_t(MSecsPerDay);

QDateTime utcMoment(int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms - UnixEpochMs, Qt::UTC);
}

SerialDate addZoneOffset(SerialDate value, int seconds)
{
    // Whole minutes the way a chosen zone's offset is added, so both give the same values.
    const SerialDate shifted = shiftMinutes(value, seconds / 60);
    return seconds % 60 == 0 ? shifted : shifted + (seconds % 60) / SecondsPerDay;
}

}  // namespace

LocalZone::LocalZone(const QTimeZone &zone) : m_zone(zone)
{
}

SerialDate LocalZone::toLocal(SerialDate utc)
{
    return addZoneOffset(utc, offsetAt(utc));
}

int LocalZone::offsetAt(SerialDate utc)
{
    const int64_t ms = dateTimeToMilliseconds(utc);
    if (ms < m_last.begin || ms >= m_last.end) {
        // The same rounding to the millisecond as `ms`, so the year found holds the moment.
        int year, month, day;
        decodeDate(utc, year, month, day);
        auto found = m_years.find(year);
        if (found == m_years.end())
            found = m_years.emplace(year, readYear(year)).first;
        // Beyond the years a serial date can name there is no cached year to use.
        if (ms < found->second.begin || ms >= found->second.end)
            return m_zone.offsetFromUtc(utcMoment(ms));
        m_last = found->second;
    }
    int offset = m_last.offsetSeconds;
    for (const Change &change : m_last.changes) {
        if (ms < change.at)
            break;
        offset = change.offsetSeconds;
    }
    return offset;
}

LocalZone::Year LocalZone::readYear(int year) const
{
    Year result;
    SerialDate firstDay = 0;
    if (!tryEncodeDate(year, 1, 1, firstDay))
        return result;
    result.begin = dateTimeToMilliseconds(firstDay);
    result.end = result.begin + (isLeapYear(year) ? 366 : 365) * int64_t(MSecsPerDay);
    const QDateTime begin = utcMoment(result.begin);
    result.offsetSeconds = m_zone.offsetFromUtc(begin);
    for (const QTimeZone::OffsetData &change :
         m_zone.transitions(begin, utcMoment(result.end - 1))) {
        const int64_t at = change.atUtc.toMSecsSinceEpoch() + UnixEpochMs;
        if (change.atUtc.isValid() && at >= result.begin && at < result.end)
            result.changes.push_back(Change {at, change.offsetFromUtc});
    }
    return result;
}
