#include "track/trackposition.h"

#include "util/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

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

    const auto hasFix = [&](size_t index) {
        const TrackPoint &point = track[index];
        return !(parseDecimal(point.lat) == 0 && parseDecimal(point.lng) == 0 &&
                 parseDecimal(point.ele) == 0);
    };
    // The only points that can enclose the date with their successor: the last one earlier than
    // it, then those in its millisecond. The last point has no successor.
    const size_t first = notEarlier > 0 ? notEarlier - 1 : 0;
    std::optional<size_t> found;
    for (size_t i = first; i + 1 < track.size(); ++i) {
        if (i >= notEarlier && dateTimeToMilliseconds(track[i].time) != taken)
            break;
        if (hasFix(i)) {
            found = i;
            break;
        }
    }
    // The pair that encloses the date starts with a point without a fix: the last fix before it
    // in the same segment stands for it, as the logger had not moved on from there.
    if (!found && first + 1 < track.size() && !hasFix(first)) {
        for (size_t i = first; i-- > 0;) {
            if (hasFix(i)) {
                if (track[i].segment == track[first].segment)
                    found = i;
                break;
            }
        }
    }
    if (found) {
        const TrackPoint &point = track[*found];
        const double latitude = parseDecimal(point.lat);
        const double longitude = parseDecimal(point.lng);
        const double altitude = parseDecimal(point.ele);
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

}  // namespace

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

namespace {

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

// The longitude a fraction f of the way from a to b, the shorter way round: across the 180th
// meridian rather than through 0, and back within [-180, 180].
double interpolateLongitude(double a, double b, double f)
{
    double delta = b - a;
    if (delta > 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    double lng = a + f * delta;
    if (lng > 180)
        lng -= 360;
    else if (lng < -180)
        lng += 360;
    return lng;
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

    // Each segment's last fix before the date and first fix at or after it, found by walking
    // out from the date in both directions, nearer times first. Two files of the same hours, or
    // two <trk> of one, interleave once sorted, so the date is matched within every segment
    // whose fixes enclose it, and the nearest of those wins (on a tie, the lower segment: the
    // file given first).
    struct Sides {
        uint32_t segment = 0;
        std::optional<Fix> before;
        std::optional<Fix> atOrAfter;
    };
    std::vector<Sides> segments;
    std::optional<Fix> nearestBefore;  // the last fix before the date in track order
    bool anyAfter = false;
    size_t back = notEarlier, ahead = notEarlier;
    // Points passed on each side whose segment has its fix there already. Past this many, a
    // segment not met on that side counts as having no fix there: a photo in a pause between
    // two long segments does not walk the whole track to prove that neither goes on across it.
    constexpr size_t PassedLimit = 1024;
    size_t passedBack = 0, passedAhead = 0;
    const auto backDone = [&] { return back == 0 || passedBack >= PassedLimit; };
    const auto aheadDone = [&] { return ahead == track.size() || passedAhead >= PassedLimit; };
    const auto findSides = [&](uint32_t segment) -> Sides * {
        for (Sides &sides : segments) {
            if (sides.segment == segment)
                return &sides;
        }
        return nullptr;
    };
    const auto resolved = [&](const Sides &sides) {
        return (sides.before || backDone()) && (sides.atOrAfter || aheadDone());
    };
    const auto encloses = [&](const Sides &sides) {
        return sides.atOrAfter && (sides.before || sides.atOrAfter->ms == taken);
    };
    const auto distance = [&](const Sides &sides) {
        int64_t d = INT64_MAX;
        if (sides.before)
            d = taken - sides.before->ms;
        if (sides.atOrAfter)
            d = std::min(d, sides.atOrAfter->ms - taken);
        return d;
    };
    const Sides *best = nullptr;
    const auto canStop = [&]() {
        best = nullptr;
        for (const Sides &sides : segments) {
            if (resolved(sides) && encloses(sides) &&
                (!best || distance(sides) < distance(*best) ||
                 (distance(sides) == distance(*best) && sides.segment < best->segment)))
                best = &sides;
        }
        const int64_t reach = best ? distance(*best) : INT64_MAX;
        for (const Sides &sides : segments) {
            if (!resolved(sides) && distance(sides) <= reach)
                return false;
        }
        const bool backFar = backDone() || taken - msOf(track[back - 1]) > reach;
        const bool aheadFar = aheadDone() || msOf(track[ahead]) - taken > reach;
        // Without a match so far, a segment not met yet cannot enclose the date once there is
        // nothing left at or after it, or nothing before it and nothing more at it.
        if (!best)
            return aheadDone() || (backDone() && msOf(track[ahead]) > taken);
        return backFar && aheadFar;
    };
    while (!canStop()) {
        const bool goBack = aheadDone() || (!backDone() && taken - msOf(track[back - 1]) <=
                                                               msOf(track[ahead]) - taken);
        const size_t index = goBack ? --back : ahead++;
        Sides *sides = findSides(track[index].segment);
        if (sides && (goBack ? sides->before : sides->atOrAfter)) {
            ++(goBack ? passedBack : passedAhead);
            continue;
        }
        Fix fix;
        if (!readFix(track, index, fix))
            continue;
        if (!sides) {
            segments.push_back(Sides {track[index].segment, std::nullopt, std::nullopt});
            sides = &segments.back();
        }
        (goBack ? sides->before : sides->atOrAfter) = fix;
        if (goBack && !nearestBefore)
            nearestBefore = fix;
        anyAfter = anyAfter || !goBack;
    }

    // A segment that starts at the date pairs its point there with its next fix.
    std::optional<Fix> pairEnd;
    if (best && !best->before) {
        Fix fix;
        for (size_t i = best->atOrAfter->index + 1; i < track.size() && !pairEnd; ++i) {
            if (track[i].segment == best->segment && readFix(track, i, fix))
                pairEnd = fix;
        }
    }
    if (best && (best->before || pairEnd)) {
        const Fix &a = best->before ? *best->before : *best->atOrAfter;
        const Fix &b = best->before ? *best->atOrAfter : *pairEnd;
        const int64_t span = b.ms - a.ms;
        const int64_t afterA = taken - a.ms, beforeB = b.ms - taken;
        if (limit >= 0 && span > limit) {
            const Fix &nearer = beforeB < afterA ? b : a;
            if (std::min(afterA, beforeB) > limit)
                return MatchResult::Gap;
            setPoint(track, nearer, options.interpolate, position);
            takeTime(nearer);
        } else if (!options.interpolate) {
            setPoint(track, a, false, position);
            takeTime(a);
        } else {
            const double f = span > 0 ? double(afterA) / double(span) : 0.0;
            const bool hasEle = a.hasEle && b.hasEle;
            setNumbers(position, a.lat + f * (b.lat - a.lat), interpolateLongitude(a.lng, b.lng, f),
                       hasEle, hasEle ? a.ele + f * (b.ele - a.ele) : 0);
            takeTime(beforeB < afterA ? b : a);
        }
        return MatchResult::Found;
    }
    if (best) {
        setPoint(track, *best->atOrAfter, options.interpolate, position);
        takeTime(*best->atOrAfter);
        return MatchResult::Found;
    }
    // Between segments: no segment's fixes enclose the date.
    if (!nearestBefore || !anyAfter)
        return MatchResult::OutsideTrack;
    if (limit >= 0)
        return MatchResult::Gap;
    setPoint(track, *nearestBefore, options.interpolate, position);
    takeTime(*nearestBefore);
    return MatchResult::Found;
}

TrackNeighbourhood trackNeighbourhood(const Track &track, SerialDate date)
{
    TrackNeighbourhood result;
    if (date == 0 || track.empty())
        return result;
    const int64_t taken = dateTimeToMilliseconds(date);
    const auto msOf = [](const TrackPoint &point) { return dateTimeToMilliseconds(point.time); };
    const size_t notEarlier =
        size_t(std::partition_point(track.begin(), track.end(),
                                    [&](const TrackPoint &point) { return msOf(point) < taken; }) -
               track.begin());
    if (notEarlier == track.size())
        return result;
    const int64_t after = msOf(track[notEarlier]) - taken;
    if (notEarlier == 0) {
        result.inside = after == 0;
        return result;
    }
    result.inside = true;
    const int64_t before = taken - msOf(track[notEarlier - 1]);
    result.nearestMs = after < before ? -after : before;
    if (after == 0)
        return result;
    const uint32_t earlierSegment = track[notEarlier - 1].segment;
    const uint32_t laterSegment = track[notEarlier].segment;
    if (earlierSegment == laterSegment)
        return result;
    constexpr size_t Reach = 1024;
    for (size_t i = notEarlier; i < track.size() && i < notEarlier + Reach; ++i) {
        if (track[i].segment == earlierSegment)
            return result;
    }
    for (size_t i = notEarlier - 1, seen = 0; seen < Reach; --i, ++seen) {
        if (track[i].segment == laterSegment)
            return result;
        if (i == 0)
            break;
    }
    result.betweenSegments = true;
    return result;
}
