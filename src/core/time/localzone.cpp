#include "time/localzone.h"

#include <QDateTime>

#include <algorithm>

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
    return offsetIn(m_last, ms);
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
    // A zone file whose list of changes ends with an entry at 2038-01-19 (the end of 32-bit
    // time) makes Qt list that entry alone for the year, though the zone's rule still changes
    // the offset later in it; the offset Qt gives for each moment follows the rule. So the
    // year's changes are checked against it, and found by search where they disagree.
    if (!agreesDaily(result))
        result.changes = searchChanges(result);
    return result;
}

int LocalZone::offsetIn(const Year &year, int64_t ms)
{
    int offset = year.offsetSeconds;
    for (const Change &change : year.changes) {
        if (ms < change.at)
            break;
        offset = change.offsetSeconds;
    }
    return offset;
}

bool LocalZone::agreesDaily(const Year &year) const
{
    const int64_t day = int64_t(MSecsPerDay);
    for (int64_t ms = year.begin + day / 2; ms < year.end; ms += day) {
        if (offsetIn(year, ms) != m_zone.offsetFromUtc(utcMoment(ms)))
            return false;
    }
    return true;
}

std::vector<LocalZone::Change> LocalZone::searchChanges(const Year &year) const
{
    // Offsets change at most a few times a year and never twice within a few hours.
    constexpr int64_t Step = 3 * 3600 * 1000;
    std::vector<Change> changes;
    int64_t from = year.begin;
    int offset = m_zone.offsetFromUtc(utcMoment(from));
    while (from < year.end - 1) {
        const int64_t to = std::min(from + Step, year.end - 1);
        const int offsetAtTo = m_zone.offsetFromUtc(utcMoment(to));
        if (offsetAtTo != offset) {
            // The first millisecond of the new offset, where the offset at `lo` is still the old.
            int64_t lo = from, hi = to;
            while (hi - lo > 1) {
                const int64_t mid = lo + (hi - lo) / 2;
                (m_zone.offsetFromUtc(utcMoment(mid)) == offset ? lo : hi) = mid;
            }
            changes.push_back(Change {hi, offsetAtTo});
            offset = offsetAtTo;
        }
        from = to;
    }
    return changes;
}
