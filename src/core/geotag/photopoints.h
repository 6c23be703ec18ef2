#pragma once

#include "places/placeindex.h"
#include "time/timesettings.h"
#include "track/clockcorrection.h"
#include "track/matchoptions.h"
#include "track/trackpoint.h"

#include <QList>
#include <QStringList>
#include <QTimeZone>

#include <memory>
#include <optional>

class TagList;

// Photos with GPS data of their own serve as track points: a phone's photos place a camera's.

// One such photo's fix, as read.
struct PhotoFix {
    double latitude = 0;
    double longitude = 0;
    std::optional<double> altitude;
    SerialDate gpsUtc = 0;     // its GPS time stamp; 0 for none
    SerialDate dateTaken = 0;  // camera time as read; 0 for none
    CameraId camera;
};

// The tag keys a photo's fix is read by; the camera's only when clocks are by camera.
QStringList photoFixKeys(bool cameras);
// The photo's fix; false when it has no position, or neither a time stamp nor a date taken.
bool photoFixOf(const TagList &tags, PhotoFix &fix);

// The fixes as track points in camera time, in time order, all in PhotoSegment: at the GPS time
// stamp made camera time as the track's times are, else at the date taken with its clock
// correction, as the photos to place meet the track.
Track photoTrackPoints(const QList<PhotoFix> &fixes, const MatchOptions &options,
                       const TimeSettings &settings, const QTimeZone &localZone,
                       const std::shared_ptr<const PlaceIndex> &places);

// Replaces the track's PhotoSegment points by these (sorted) ones, keeping time order; on equal
// times the track's own point comes first.
void layPhotoPoints(Track &track, Track points);
