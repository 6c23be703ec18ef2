#pragma once

#include "places/placeindex.h"
#include "time/localzone.h"
#include "time/serialdate.h"
#include "track/trackpoint.h"

#include <QByteArray>
#include <QHash>

#include <memory>
#include <unordered_map>
#include <vector>

// The zones of the places track points were recorded at: the nearest place's zone, by its rules
// for each moment. Keeps the zones' rules between calls, so one object serves one thread.
class PositionZones {
public:
    // Beyond this from every place (open sea, no fix) a point's own place says little.
    static constexpr double FarKm = 100;

    explicit PositionZones(std::shared_ptr<const PlaceIndex> places);

    // The zone of the nearest place, as an id for toLocal; -1 for an empty index, a position
    // that is no number, or one beyond FarKm unless anyDistance.
    int zoneAt(double latitude, double longitude, bool anyDistance = false);
    // Wall-clock time in the zone at a UTC moment; 0 stays 0.
    SerialDate toLocal(int zone, SerialDate utc);
    // The zone's tz database name.
    const QByteArray &zoneName(int zone) const { return m_names[size_t(zone)]; }

private:
    std::shared_ptr<const PlaceIndex> m_places;
    std::vector<QByteArray> m_names;
    std::vector<LocalZone> m_zones;
    QHash<QByteArray, int> m_byName;
    std::unordered_map<const Place *, int> m_byPlace;
};

// Turns the track's times from UTC into camera times, each point by the zone of its place; a
// point far from any place takes the zone of the nearest point in time that has one, and a
// track with none near a place takes each point's nearest place however far. Leaves the track
// in the order of its camera times.
void cameraTimesByPosition(Track &track, PositionZones &zones);
