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
std::optional<DaylightPeriod> DaylightIn(const QTimeZone &zone, int year)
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

TSystemTime AbsoluteDate(const QDateTime &t)
{
    TSystemTime s;
    s.wYear = uint16_t(t.date().year());
    s.wMonth = uint16_t(t.date().month());
    s.wDayOfWeek = uint16_t(t.date().dayOfWeek() % 7);
    s.wDay = uint16_t(t.date().day());
    s.wHour = uint16_t(t.time().hour());
    s.wMinute = uint16_t(t.time().minute());
    return s;
}

bool SameWallClock(const TSystemTime &rule, int year, const QDateTime &actual)
{
    int y, m, d, h, mi, s, ms;
    const TDateTime expected = TransitionInYear(rule, year);
    DecodeDate(expected, y, m, d);
    DecodeTime(expected, h, mi, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, mi), Qt::UTC) == actual;
}

// The weekday rule (week 1-4, or 5 for the last) that every year from `year` on follows, if any.
bool RelativeRules(const QTimeZone &zone, int year, TSystemTime &daylight, TSystemTime &standard)
{
    constexpr int YearsChecked = 7;  // every weekday alignment of a month
    std::vector<DaylightPeriod> periods;
    for (int y = year; y < year + YearsChecked; ++y) {
        const std::optional<DaylightPeriod> period = DaylightIn(zone, y);
        if (!period)
            return false;
        periods.push_back(*period);
    }
    for (TSystemTime *rule : {&daylight, &standard}) {
        rule->wYear = 0;
        bool found = false;
        for (uint16_t week = 1; week <= 5 && !found; ++week) {
            rule->wDay = week;
            found = true;
            for (int i = 0; i < YearsChecked && found; ++i) {
                const Transition &t = rule == &daylight ? periods[i].start : periods[i].end;
                found = SameWallClock(*rule, year + i, t.wallClock);
            }
        }
        if (!found)
            return false;
    }
    return true;
}

}  // namespace

TTimeZoneInformation ZoneRuleFor(const QTimeZone &zone, int year)
{
    TTimeZoneInformation info;
    const std::optional<DaylightPeriod> period = DaylightIn(zone, year);
    if (!period) {
        const QDateTime midYear(QDate(year, 7, 1), QTime(0, 0), Qt::UTC);
        // A year spent in daylight time throughout has that offset as its only one.
        info.Bias = -zone.offsetFromUtc(midYear) / 60;
        return info;
    }
    info.Bias = -period->end.standardSeconds / 60;
    info.StandardBias = 0;
    info.DaylightBias = -period->start.daylightSeconds / 60;
    info.DaylightDate = AbsoluteDate(period->start.wallClock);
    info.StandardDate = AbsoluteDate(period->end.wallClock);
    TSystemTime daylight = info.DaylightDate, standard = info.StandardDate;
    if (RelativeRules(zone, year, daylight, standard)) {
        info.DaylightDate = daylight;
        info.StandardDate = standard;
    }
    return info;
}

TTimeZoneInformation ReadSystemZoneRule()
{
    return ZoneRuleFor(QTimeZone::systemTimeZone(), QDate::currentDate().year());
}
