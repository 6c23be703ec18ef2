#include "track/trackposition.h"

#include "util/decimal.h"

#include <algorithm>
#include <cstdint>

bool positionAt(const Track &track, SerialDate dateTaken, TrackPosition &position)
{
    if (dateTaken == 0 || track.size() < 2)
        return false;

    // Times are compared by the millisecond, as the track was sorted.
    const int64_t taken = dateTimeToMilliseconds(dateTaken);
    const auto firstNotEarlier =
        std::partition_point(track.begin(), track.end(), [taken](const TrackPoint &point) {
            return dateTimeToMilliseconds(point.time) < taken;
        });
    const size_t notEarlier = size_t(firstNotEarlier - track.begin());

    // The only points that can enclose the date with their successor: the last one earlier than
    // it, then those in its millisecond. The last point has no successor.
    size_t i = notEarlier > 0 ? notEarlier - 1 : 0;
    for (; i + 1 < track.size(); ++i) {
        const TrackPoint &point = track[i];
        if (i >= notEarlier && dateTimeToMilliseconds(point.time) != taken)
            break;
        const double latitude = parseDecimal(point.lat);
        const double longitude = parseDecimal(point.lng);
        const double altitude = parseDecimal(point.ele);
        if (latitude == 0 && longitude == 0 && altitude == 0)
            continue;
        position.latitude = QString::fromStdString(point.lat);
        position.latitudeRef = latitude >= 0 ? QStringLiteral("N") : QStringLiteral("S");
        position.longitude = QString::fromStdString(point.lng);
        position.longitudeRef = longitude >= 0 ? QStringLiteral("E") : QStringLiteral("W");
        position.altitude = QString::fromStdString(point.ele);
        position.altitudeRef = altitude >= 0 ? QStringLiteral("0") : QStringLiteral("1");
        return true;
    }
    return false;
}
