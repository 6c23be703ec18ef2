#pragma once

#include "geotag/geotagfeedback.h"
#include "track/gpxwriter.h"

#include <QList>
#include <QString>

// The photos a run placed on the track, kept for export as GPX waypoints: those written, or a
// dry run's that would be. A photo whose own GPS data was kept is left out, since the place it
// records is not the track's.
class MatchedPhotos {
public:
    void clear() { m_waypoints.clear(); }
    void add(const GeotagFileResult &result);
    bool isEmpty() const { return m_waypoints.isEmpty(); }
    const QList<Waypoint> &waypoints() const { return m_waypoints; }

    // Each photo as a waypoint named by its file name, at its moment in UTC, described by the
    // place names written with it. False with the
    // reason when the file cannot be written.
    bool writeGpx(const QString &path, QString &problem) const;

private:
    QList<Waypoint> m_waypoints;
};
