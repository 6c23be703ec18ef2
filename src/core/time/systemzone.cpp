#include "time/systemzone.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace {

struct Transition {
    QDateTime wallClock;  // in the time in force before the change
    int daylightSeconds = 0;
    int standardSeconds = 0;
};

struct DaylightPeriod {
    Transition start;
    Transition end;
};

// The first change into and the first change out of daylight time in a year.
std::optional<DaylightPeriod> daylightIn(const QTimeZone &zone, int year)
{
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    std::optional<Transition> start, end;
    for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
        const QDateTime before = change.atUtc.addSecs(-1);
        const int previousOffset = zone.offsetFromUtc(before);
        const QDateTime wallClock = change.atUtc.toUTC().addSecs(previousOffset);
        Transition t {QDateTime(wallClock.date(), wallClock.time(), Qt::UTC),
                      change.daylightTimeOffset, change.standardTimeOffset};
        const bool wasDaylight = zone.daylightTimeOffset(before) != 0;
        if (change.daylightTimeOffset != 0 && !wasDaylight && !start)
            start = t;
        else if (change.daylightTimeOffset == 0 && wasDaylight && !end)
            end = t;
    }
    // Daylight time that began before the year or lasts beyond it, where it begins or ends for
    // good, is taken to run from the year's first or to its last minute.
    if (end && !start && zone.daylightTimeOffset(from) != 0) {
        start = Transition {QDateTime(from.date(), QTime(0, 0), Qt::UTC),
                            zone.daylightTimeOffset(from), end->standardSeconds};
    } else if (start && !end && zone.daylightTimeOffset(to.addSecs(-1)) != 0) {
        end = Transition {QDateTime(QDate(year, 12, 31), QTime(23, 59), Qt::UTC), 0,
                          start->standardSeconds};
    }
    if (!start || !end)
        return std::nullopt;
    return DaylightPeriod {*start, *end};
}

ZoneTransition absoluteDate(const QDateTime &t)
{
    ZoneTransition s;
    s.year = uint16_t(t.date().year());
    s.month = uint16_t(t.date().month());
    s.dayOfWeek = uint16_t(t.date().dayOfWeek() % 7);
    s.day = uint16_t(t.date().day());
    s.hour = uint16_t(t.time().hour());
    s.minute = uint16_t(t.time().minute());
    return s;
}

bool sameWallClock(const ZoneTransition &rule, int year, const QDateTime &actual)
{
    int y, m, d, h, mi, s, ms;
    const SerialDate expected = transitionInYear(rule, year);
    decodeDate(expected, y, m, d);
    decodeTime(expected, h, mi, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, mi), Qt::UTC) == actual;
}

// The weekday rule (week 1-4, or 5 for the last) that every year from `year` on follows, if any.
bool relativeRules(const QTimeZone &zone, int year, ZoneTransition &daylight,
                   ZoneTransition &standard)
{
    constexpr int YearsChecked = 7;  // every weekday alignment of a month
    std::vector<DaylightPeriod> periods;
    for (int y = year; y < year + YearsChecked; ++y) {
        const std::optional<DaylightPeriod> period = daylightIn(zone, y);
        if (!period)
            return false;
        periods.push_back(*period);
    }
    for (ZoneTransition *rule : {&daylight, &standard}) {
        rule->year = 0;
        bool found = false;
        for (uint16_t week = 1; week <= 5 && !found; ++week) {
            rule->day = week;
            found = true;
            for (int i = 0; i < YearsChecked && found; ++i) {
                const Transition &t = rule == &daylight ? periods[i].start : periods[i].end;
                found = sameWallClock(*rule, year + i, t.wallClock);
            }
        }
        if (!found)
            return false;
    }
    return true;
}

}  // namespace

ZoneRule zoneRuleFor(const QTimeZone &zone, int year)
{
    ZoneRule info;
    const std::optional<DaylightPeriod> period = daylightIn(zone, year);
    if (!period) {
        const QDateTime midYear(QDate(year, 7, 1), QTime(0, 0), Qt::UTC);
        // A year spent in daylight time throughout has that offset as its only one.
        info.bias = -zone.offsetFromUtc(midYear) / 60;
        return info;
    }
    info.bias = -period->end.standardSeconds / 60;
    info.standardBias = 0;
    info.daylightBias = -period->start.daylightSeconds / 60;
    info.daylightDate = absoluteDate(period->start.wallClock);
    info.standardDate = absoluteDate(period->end.wallClock);
    ZoneTransition daylight = info.daylightDate, standard = info.standardDate;
    if (relativeRules(zone, year, daylight, standard)) {
        info.daylightDate = daylight;
        info.standardDate = standard;
    }
    return info;
}
