/*
 * Collects the photos a geotagging run wrote, or in a dry run would have written, as waypoints,
 * and saves them as GPX with the program's title and version as creator.
 */
#include "geotag/matchedphotos.h"

#include "geotag/appinfo.h"

#include <QFileInfo>

void MatchedPhotos::add(const GeotagFileResult &result)
{
    // Skipped, failed, removed and unreached photos add nothing.
    if (result.outcome != GeotagOutcome::Written && result.outcome != GeotagOutcome::WouldWrite)
        return;
    // A track position's texts carry their signs; the references only repeat them for EXIF.
    const TrackPosition &position = result.position;
    m_waypoints.append({QFileInfo(result.path).fileName(), result.timeUtc, position.latitude,
                        position.longitude, position.altitude, result.place});
}

bool MatchedPhotos::writeGpx(const QString &path, QString &problem) const
{
    const QString creator =
        QStringLiteral("%1 %2").arg(QLatin1String(ApplicationTitle), QLatin1String(VersionText));
    return writeWaypointsGpx(path, m_waypoints, creator, problem);
}
