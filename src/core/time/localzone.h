#pragma once

#include "time/serialdate.h"

#include <QTimeZone>

#include <cstdint>
#include <map>
#include <vector>

// A zone's wall-clock time for UTC moments, each by the rules its own year had as the time zone
// database records them: every change of offset, however many a year has, and changes of the
// standard offset too. A year's changes are read from the zone the first time a moment in it is
// converted. Fills its cache while it converts, so one object serves one thread at a time.
class LocalZone {
public:
    explicit LocalZone(const QTimeZone &zone);

    // The zone's wall-clock time at a UTC moment.
    SerialDate toLocal(SerialDate utc);

private:
    struct Change {
        int64_t at = 0;         // UTC, in milliseconds like dateTimeToMilliseconds
        int offsetSeconds = 0;  // in force from `at` on
    };
    // A UTC calendar year [begin, end): the offset at its start and the changes within it.
    struct Year {
        int64_t begin = 0;
        int64_t end = 0;
        int offsetSeconds = 0;
        std::vector<Change> changes;
    };

    int offsetAt(SerialDate utc);
    Year readYear(int year) const;
    static int offsetIn(const Year &year, int64_t ms);
    // Whether the year's changes give the zone's own offset at noon of each day.
    bool agreesDaily(const Year &year) const;
    std::vector<Change> searchChanges(const Year &year) const;

    QTimeZone m_zone;
    std::map<int, Year> m_years;
    // A track's points nearly all fall in one year: the year used last is checked first.
    Year m_last;
};
