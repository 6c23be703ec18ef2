#pragma once

#include "time/serialdate.h"
#include "track/trackposition.h"
#include "util/decimal.h"

// The position lookup as a walk over every neighbouring pair, written from the rule and kept
// plain: the reference the tests check the real lookup against, and the benchmark's baseline.
inline bool linearLookup(const Track &track, SerialDate date, TrackPosition &position)
{
    if (date == 0 || track.size() < 2)
        return false;
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        const int here = compareDateTime(track[i].time, date);
        if (here != 0 && here == compareDateTime(track[i + 1].time, date))
            continue;
        const double lat = parseDecimal(track[i].lat);
        const double lng = parseDecimal(track[i].lng);
        const double ele = parseDecimal(track[i].ele);
        if (lat == 0 && lng == 0 && ele == 0)
            continue;
        position.latitude = QString::fromStdString(track[i].lat);
        position.latitudeRef = lat >= 0 ? QStringLiteral("N") : QStringLiteral("S");
        position.longitude = QString::fromStdString(track[i].lng);
        position.longitudeRef = lng >= 0 ? QStringLiteral("E") : QStringLiteral("W");
        position.altitude = QString::fromStdString(track[i].ele);
        position.altitudeRef = ele >= 0 ? QStringLiteral("0") : QStringLiteral("1");
        return true;
    }
    return false;
}
