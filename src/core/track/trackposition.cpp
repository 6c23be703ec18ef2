#include "track/trackposition.h"

#include "util/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

bool positionAt(const Track &track, SerialDate dateTaken, TrackPosition &position,
                SerialDate *pointTime)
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
        if (pointTime)
            *pointTime = point.time;
        return true;
    }
    return false;
}

namespace {

// A point's numbers, read once for the matching rules.
struct Fix {
    size_t index = 0;
    int64_t ms = 0;
    double lat = 0;
    double lng = 0;
    double ele = 0;
    bool hasEle = false;
};

bool readFix(const Track &track, size_t index, Fix &fix)
{
    const TrackPoint &point = track[index];
    fix.index = index;
    fix.ms = dateTimeToMilliseconds(point.time);
    fix.lat = parseDecimal(point.lat);
    fix.lng = parseDecimal(point.lng);
    fix.hasEle = parseDecimal(point.ele, fix.ele);
    if (!fix.hasEle)
        fix.ele = 0;
    return !(fix.lat == 0 && fix.lng == 0 && fix.ele == 0);
}

QString number(double value, int decimals)
{
    // Rounded first, so a value a hair below zero neither reads "-0.0000000" nor flips the
    // hemisphere of the text it becomes.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;
    return QString::number(rounded, 'f', decimals);
}

void setNumbers(TrackPosition &position, double lat, double lng, bool hasEle, double ele)
{
    position.latitude = number(lat, 7);
    position.latitudeRef =
        position.latitude.startsWith(u'-') ? QStringLiteral("S") : QStringLiteral("N");
    position.longitude = number(lng, 7);
    position.longitudeRef =
        position.longitude.startsWith(u'-') ? QStringLiteral("W") : QStringLiteral("E");
    position.altitude = hasEle ? number(ele, 2) : QString();
    position.altitudeRef =
        position.altitude.startsWith(u'-') ? QStringLiteral("1") : QStringLiteral("0");
}

// One point's position: its own texts, or its numbers while interpolating.
void setPoint(const Track &track, const Fix &fix, bool interpolate, TrackPosition &position)
{
    if (interpolate) {
        setNumbers(position, fix.lat, fix.lng, fix.hasEle, fix.ele);
        return;
    }
    const TrackPoint &point = track[fix.index];
    position.latitude = QString::fromStdString(point.lat);
    position.latitudeRef = fix.lat >= 0 ? QStringLiteral("N") : QStringLiteral("S");
    position.longitude = QString::fromStdString(point.lng);
    position.longitudeRef = fix.lng >= 0 ? QStringLiteral("E") : QStringLiteral("W");
    position.altitude = QString::fromStdString(point.ele);
    position.altitudeRef = fix.ele >= 0 ? QStringLiteral("0") : QStringLiteral("1");
}

}  // namespace

MatchResult matchPosition(const Track &track, SerialDate dateTaken, const MatchOptions &options,
                          TrackPosition &position, SerialDate *pointTime)
{
    if (dateTaken == 0)
        return MatchResult::NoDate;
    const SerialDate date = shiftSeconds(dateTaken, options.clockOffsetSeconds);
    if (!options.interpolate && options.maxGapSeconds <= 0)
        return positionAt(track, date, position, pointTime) ? MatchResult::Found
                                                            : MatchResult::OutsideTrack;

    const int64_t taken = dateTimeToMilliseconds(date);
    const int64_t limit = options.maxGapSeconds > 0 ? int64_t(options.maxGapSeconds) * 1000 : -1;
    const auto msOf = [](const TrackPoint &point) { return dateTimeToMilliseconds(point.time); };
    const auto takeTime = [&](const Fix &fix) {
        if (pointTime)
            *pointTime = track[fix.index].time;
    };
    const auto firstNotEarlier = std::partition_point(
        track.begin(), track.end(), [&](const TrackPoint &point) { return msOf(point) < taken; });
    const size_t notEarlier = size_t(firstNotEarlier - track.begin());

    // In track order the points with a fix that matter are: the last one before the date, those
    // at it, and the first one after it. Neighbouring pairs among them enclose the date.
    Fix before, fix;
    bool hasBefore = false;
    for (size_t i = notEarlier; i-- > 0;) {
        if (readFix(track, i, before)) {
            hasBefore = true;
            break;
        }
    }
    std::optional<Fix> firstAt;
    std::optional<Fix> previous;
    if (hasBefore)
        previous = before;
    const auto pairGives = [&](const Fix &a, const Fix &b) -> std::optional<MatchResult> {
        if (track[a.index].segment != track[b.index].segment)
            return std::nullopt;
        const int64_t span = b.ms - a.ms;
        const int64_t afterA = taken - a.ms, beforeB = b.ms - taken;
        if (limit >= 0 && span > limit) {
            const Fix &nearer = beforeB < afterA ? b : a;
            if (std::min(afterA, beforeB) > limit)
                return MatchResult::Gap;
            setPoint(track, nearer, options.interpolate, position);
            takeTime(nearer);
        } else if (options.interpolate) {
            const double f = span > 0 ? double(afterA) / double(span) : 0.0;
            const bool hasEle = a.hasEle && b.hasEle;
            setNumbers(position, a.lat + f * (b.lat - a.lat), a.lng + f * (b.lng - a.lng), hasEle,
                       hasEle ? a.ele + f * (b.ele - a.ele) : 0);
            takeTime(beforeB < afterA ? b : a);
        } else {
            setPoint(track, a, false, position);
            takeTime(a);
        }
        return MatchResult::Found;
    };
    size_t i = notEarlier;
    for (; i < track.size(); ++i) {
        if (!readFix(track, i, fix))
            continue;
        if (previous) {
            if (const auto result = pairGives(*previous, fix))
                return *result;
        }
        if (fix.ms != taken)
            break;
        if (!firstAt)
            firstAt = fix;
        previous = fix;
    }
    const bool hasNext = i < track.size();
    if (firstAt) {
        setPoint(track, *firstAt, options.interpolate, position);
        takeTime(*firstAt);
        return MatchResult::Found;
    }
    if (!hasBefore || !hasNext)
        return MatchResult::OutsideTrack;
    if (limit >= 0)
        return MatchResult::Gap;
    setPoint(track, before, options.interpolate, position);
    takeTime(before);
    return MatchResult::Found;
}
