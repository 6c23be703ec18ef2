#include "track/positionzones.h"

#include "util/decimal.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

PositionZones::PositionZones(std::shared_ptr<const PlaceIndex> places) : m_places(std::move(places))
{
}

int PositionZones::zoneAt(double latitude, double longitude, bool anyDistance)
{
    if (!m_places)
        return -1;
    double km = 0;
    const Place *place = m_places->nearest(latitude, longitude, &km);
    if (!place || (km > FarKm && !anyDistance))
        return -1;
    if (const auto known = m_byPlace.find(place); known != m_byPlace.end())
        return known->second;
    int zone = m_byName.value(place->zone, -1);
    if (zone < 0) {
        zone = int(m_zones.size());
        m_names.push_back(place->zone);
        m_zones.emplace_back(QTimeZone(place->zone));
        m_byName.insert(place->zone, zone);
    }
    m_byPlace.emplace(place, zone);
    return zone;
}

SerialDate PositionZones::toLocal(int zone, SerialDate utc)
{
    return utc == 0 ? 0 : m_zones[size_t(zone)].toLocal(utc);
}

namespace {

// Sorts by time to the millisecond, points of one millisecond in their order. Sorts keys and
// moves each point once: a westward track is out of order for an hour after each border, and
// sorting the points themselves would move them over and over.
void sortByTime(Track &track)
{
    const auto earlier = [](const TrackPoint &a, const TrackPoint &b) {
        return compareTrackPoints(a, b) < 0;
    };
    if (std::is_sorted(track.begin(), track.end(), earlier))
        return;
    std::vector<std::pair<int64_t, size_t>> keys;
    keys.reserve(track.size());
    for (size_t i = 0; i < track.size(); ++i)
        keys.emplace_back(dateTimeToMilliseconds(track[i].time), i);
    std::sort(keys.begin(), keys.end());
    // The permutation's cycles, swapped in place: no point is copied or allocated again.
    for (size_t start = 0; start < keys.size(); ++start) {
        size_t at = start;
        while (keys[at].second != start) {
            const size_t from = keys[at].second;
            std::swap(track[at], track[from]);
            keys[at].second = at;
            at = from;
        }
        keys[at].second = at;
    }
}

}  // namespace

void cameraTimesByPosition(Track &track, PositionZones &zones)
{
    // Neighbours in time are neighbours in UTC.
    sortByTime(track);

    std::vector<int> zone(track.size(), -1);
    bool anyNear = false;
    // A logger records point after point within metres: within SameKm of the last point looked
    // up its answer stands, as nearest places say nothing finer than that about a border.
    constexpr double SameKm = 0.05, KmPerDegree = 111.2;
    bool looked = false;
    double lastLatitude = 0, lastLongitude = 0, lastScale = 0;
    int lastZone = -1;
    for (size_t i = 0; i < track.size(); ++i) {
        const TrackPoint &point = track[i];
        double latitude = 0, longitude = 0;
        if (!parseDecimal(point.lat, latitude) || !parseDecimal(point.lng, longitude))
            continue;
        const double north = (latitude - lastLatitude) * KmPerDegree;
        const double east = (longitude - lastLongitude) * lastScale;
        if (!looked || north * north + east * east > SameKm * SameKm) {
            lastZone = zones.zoneAt(latitude, longitude);
            lastLatitude = latitude;
            lastLongitude = longitude;
            lastScale = KmPerDegree * std::cos(latitude * M_PI / 180);
            looked = true;
        }
        zone[i] = lastZone;
        anyNear = anyNear || zone[i] >= 0;
    }
    if (!anyNear) {
        for (size_t i = 0; i < track.size(); ++i) {
            double latitude = 0, longitude = 0;
            if (parseDecimal(track[i].lat, latitude) && parseDecimal(track[i].lng, longitude))
                zone[i] = zones.zoneAt(latitude, longitude, true);
        }
    } else {
        // A point far from places takes the zone of the nearer in time of the points before and
        // after it that have one.
        std::vector<size_t> before(track.size(), SIZE_MAX);
        size_t known = SIZE_MAX;
        for (size_t i = 0; i < track.size(); ++i) {
            if (zone[i] >= 0)
                known = i;
            before[i] = known;
        }
        known = SIZE_MAX;
        for (size_t i = track.size(); i-- > 0;) {
            if (zone[i] >= 0) {
                known = i;
                continue;
            }
            const size_t after = known;
            const size_t prior = before[i];
            if (prior == SIZE_MAX)
                zone[i] = zone[after];
            else if (after == SIZE_MAX ||
                     track[i].time - track[prior].time <= track[after].time - track[i].time)
                zone[i] = zone[prior];
            else
                zone[i] = zone[after];
        }
    }
    for (size_t i = 0; i < track.size(); ++i) {
        if (zone[i] < 0 || track[i].time == 0)
            continue;
        const SerialDate local = zones.toLocal(zone[i], track[i].time);
        track[i].utcOffsetSeconds =
            int32_t((dateTimeToMilliseconds(local) - dateTimeToMilliseconds(track[i].time)) / 1000);
        track[i].time = local;
    }
    // Westward the clock goes back: camera times need not ascend where UTC did.
    sortByTime(track);
}
