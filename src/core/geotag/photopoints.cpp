/*
 * Turns photos that carry their own GPS fix into track points and merges them into a track.
 * photoFixKeys lists the tags to read, and photoFixOf turns one photo's tags into a PhotoFix.
 * photoTrackPoints turns the fixes into time-sorted points in PhotoSegment, and layPhotoPoints
 * swaps those points into the track in time order. A point is timed at its GPS stamp, made local
 * by the zone found at its position or else by the camera time settings. Without a GPS stamp it is
 * timed at its date taken, shifted by that camera's clock offset.
 */
#include "geotag/photopoints.h"

#include "metadata/tagkeys.h"
#include "metadata/taglist.h"
#include "metadata/tagreadings.h"
#include "time/localzone.h"
#include "track/positionzones.h"

#include <QByteArray>

#include <algorithm>

QStringList photoFixKeys(bool cameras)
{
    QStringList keys;
    for (const char *key :
         {DateTakenKeys, LatitudeKeys, LatitudeRefKeys, LongitudeKeys, LongitudeRefKeys,
          AltitudeKeys, AltitudeRefKeys, GpsDateStampKey, GpsTimeStampKey, XmpGpsDateTimeKey})
        keys.append(QString::fromLatin1(key));
    if (cameras) {
        for (const char *key : {CameraMakeKeys, CameraModelKeys, CameraSerialKeys})
            keys.append(QString::fromLatin1(key));
    }
    return keys;
}

bool photoFixOf(const TagList &tags, PhotoFix &fix)
{
    fix = PhotoFix();
    if (!gpsPosition(tags, fix.latitude, fix.longitude))
        return false;
    // 0, 0 is what a camera without a fix writes, as a logger does.
    if (fix.latitude == 0 && fix.longitude == 0)
        return false;
    double metres = 0;
    if (gpsAltitude(tags, metres))
        fix.altitude = metres;
    fix.gpsUtc = gpsTimeUtc(tags);
    fix.dateTaken = dateTaken(tags);
    fix.camera = cameraOf(tags);
    // A fix with neither time can't be put on the time line, so it is refused even though it has a
    // position.
    return fix.gpsUtc != 0 || fix.dateTaken != 0;
}

namespace {

std::string numberText(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals).toStdString();
}

}  // namespace

Track photoTrackPoints(const QList<PhotoFix> &fixes, const MatchOptions &options,
                       const TimeSettings &settings, const QTimeZone &localZone,
                       const std::shared_ptr<const PlaceIndex> &places)
{
    Track track;
    // Zones by position apply only when asked for, when local time isn't forced, and when there is
    // a place index to look them up in.
    const bool byPosition = settings.zoneByPosition && !settings.useLocalTime && places;
    std::optional<PositionZones> zones;
    if (byPosition)
        zones.emplace(places);
    const int zoneOffset = trackZoneOffset(settings);
    LocalZone local(cameraZone(settings, localZone));
    for (const PhotoFix &fix : fixes) {
        TrackPoint point;
        point.lat = numberText(fix.latitude, 8);
        point.lng = numberText(fix.longitude, 8);
        if (fix.altitude)
            point.ele = numberText(*fix.altitude, 2);
        point.segment = PhotoSegment;
        const int zone = zones ? zones->zoneAt(fix.latitude, fix.longitude, true) : -1;
        if (fix.gpsUtc != 0 && zone >= 0) {
            point.time = zones->toLocal(zone, fix.gpsUtc);
        } else if (fix.gpsUtc != 0) {
            point.time = utcToCameraTime(fix.gpsUtc, settings, zoneOffset, local);
        } else {
            // The photo's own clock, corrected as the photos matched against it are.
            point.time =
                shiftSeconds(fix.dateTaken, options.clockOffsetFor(fix.camera, fix.dateTaken));
        }
        if (zone >= 0) {
            // Without a GPS stamp, point.time stands in for the UTC instant. For example, a zone
            // giving 12:00 local for 10:00 UTC yields 7200000 ms, so 7200 seconds.
            const SerialDate utc = fix.gpsUtc != 0 ? fix.gpsUtc : point.time;
            point.utcOffsetSeconds = int32_t(
                (dateTimeToMilliseconds(zones->toLocal(zone, utc)) - dateTimeToMilliseconds(utc)) /
                1000);
        }
        // A point whose time came out as 0 is dropped rather than placed at the zero date.
        if (point.time != 0)
            track.push_back(std::move(point));
    }
    // Stable, so fixes with equal times keep the order they were given in.
    std::stable_sort(track.begin(), track.end(), [](const TrackPoint &a, const TrackPoint &b) {
        return compareTrackPoints(a, b) < 0;
    });
    return track;
}

void layPhotoPoints(Track &track, Track points)
{
    // Earlier photo points are removed first, so a second call replaces them instead of adding
    // more.
    std::erase_if(track, [](const TrackPoint &point) { return point.segment == PhotoSegment; });
    if (points.empty())
        return;
    // Taken off the front of both as they go, so the points are never held twice.
    Track merged;
    while (!track.empty() || !points.empty()) {
        // Both lists are sorted, so taking the smaller front each time keeps the result sorted;
        // the <= gives the track's own point precedence on a tie.
        const bool own = points.empty() ||
                         (!track.empty() && compareTrackPoints(track.front(), points.front()) <= 0);
        Track &from = own ? track : points;
        merged.push_back(std::move(from.front()));
        from.pop_front();
    }
    track.swap(merged);
}
