#include "track/positionzones.h"

#include "util/decimal.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdint>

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

void cameraTimesByPosition(Track &track, PositionZones &zones)
{
    const auto earlier = [](const TrackPoint &a, const TrackPoint &b) {
        return compareTrackPoints(a, b) < 0;
    };
    // Neighbours in time are neighbours in UTC.
    if (!std::is_sorted(track.begin(), track.end(), earlier))
        std::stable_sort(track.begin(), track.end(), earlier);

    std::vector<int> zone(track.size(), -1);
    bool anyNear = false;
    // A logger records many points at one place: the last answer serves the same texts.
    const TrackPoint *last = nullptr;
    for (size_t i = 0; i < track.size(); ++i) {
        const TrackPoint &point = track[i];
        if (last && last->lat == point.lat && last->lng == point.lng) {
            zone[i] = zone[i - 1];
        } else {
            double latitude = 0, longitude = 0;
            if (parseDecimal(point.lat, latitude) && parseDecimal(point.lng, longitude))
                zone[i] = zones.zoneAt(latitude, longitude);
        }
        last = &point;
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
    if (!std::is_sorted(track.begin(), track.end(), earlier))
        std::stable_sort(track.begin(), track.end(), earlier);
}
