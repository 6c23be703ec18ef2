#pragma once

#include "time/serialdate.h"
#include "track/trackposition.h"
#include "util/decimal.h"

#include <optional>

// The position lookup as a walk over every neighbouring pair, written from the rule and kept
// plain: the reference the tests check the real lookup against, and the benchmark's baseline.
inline bool linearLookup(const Track &track, SerialDate date, TrackPosition &position)
{
    if (date == 0 || track.size() < 2)
        return false;
    const auto noFix = [&](size_t i) {
        return parseDecimal(track[i].lat) == 0 && parseDecimal(track[i].lng) == 0 &&
               parseDecimal(track[i].ele) == 0;
    };
    const auto take = [&](size_t i) {
        const double lat = parseDecimal(track[i].lat);
        const double lng = parseDecimal(track[i].lng);
        const double ele = parseDecimal(track[i].ele);
        position.latitude = QString::fromStdString(track[i].lat);
        position.latitudeRef = lat >= 0 ? QStringLiteral("N") : QStringLiteral("S");
        position.longitude = QString::fromStdString(track[i].lng);
        position.longitudeRef = lng >= 0 ? QStringLiteral("E") : QStringLiteral("W");
        position.altitude = QString::fromStdString(track[i].ele);
        position.altitudeRef = ele >= 0 ? QStringLiteral("0") : QStringLiteral("1");
        return true;
    };
    std::optional<size_t> firstPair;
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        const int here = compareDateTime(track[i].time, date);
        if (here != 0 && here == compareDateTime(track[i + 1].time, date))
            continue;
        if (!firstPair)
            firstPair = i;
        if (!noFix(i))
            return take(i);
    }
    // No enclosing pair starts with a fix: the last fix before the first such pair, in its
    // segment.
    if (firstPair) {
        for (size_t j = *firstPair; j-- > 0;) {
            if (!noFix(j))
                return track[j].segment == track[*firstPair].segment && take(j);
        }
    }
    return false;
}
