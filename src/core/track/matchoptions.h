#pragma once

#include "time/serialdate.h"
#include "track/clockcorrection.h"
#include "track/trackpoint.h"

#include <QList>

#include <QString>
#include <QStringView>

// How photos are matched to the track. With every field at its default the match is the plain
// lookup of positionAt, unchanged.
struct MatchOptions {
    // Added to each photo's date taken: a camera running 2 min 10 s fast needs -130.
    int clockOffsetSeconds = 0;
    // The position between the two enclosing points, linear in time, instead of the earlier one.
    bool interpolate = false;
    // A photo further than this from its nearest point gets no position; 0 sets no limit.
    int maxGapSeconds = 0;
    // A photo that records its own UTC offset is matched by it instead of by the zone setting.
    bool usePhotoOffset = false;
    // GPSDateStamp and GPSTimeStamp are written too: the matched moment in UTC.
    bool writeGpsTime = false;
    // Corrections of their own, by camera or drifting; a photo no clock applies to takes
    // clockOffsetSeconds.
    QList<CameraClock> cameraClocks = {};
    // Phone location history points whose stated accuracy is worse than this many metres are
    // left out when the track is loaded; 0 keeps them all.
    int maxAccuracyMetres = DefaultMaxAccuracyMetres;
    static constexpr int DefaultMaxAccuracyMetres = 200;
    // The direction and speed of travel are written too (GPSTrack, GPSSpeed in km/h): the
    // track's own where it logged them, else computed between the points around the photo.
    bool writeDirection = false;
    // That direction also as the one the camera faced (GPSImgDirection).
    bool writeImgDirection = false;
    // The fix's quality where the track has it: GPSDOP, GPSSatellites, GPSMeasureMode.
    bool writeFixQuality = false;
    // Points with a worse HDOP, or seen by fewer satellites, are left out of the matching; 0
    // sets no limit. A point that does not say is kept.
    double maxHdop = 0;
    int minSatellites = 0;
    // Photos with GPS data of their own serve as track points, a segment of their own.
    bool photosAsTrack = false;

    bool operator==(const MatchOptions &) const = default;

    // The correction for a photo of this camera taken at this camera time, as read.
    int clockOffsetFor(const CameraId &camera, SerialDate dateTaken) const;
    // Whether points are left out by their fix quality.
    bool filtersFixes() const { return maxHdop > 0 || minSatellites > 0; }
    // Whether the point passes the fix-quality limits.
    bool keepsPoint(const TrackPoint &point) const
    {
        return !(maxHdop > 0 && point.dopIsHdop && point.dop > maxHdop) &&
               !(minSatellites > 0 && point.satellites >= 0 && point.satellites < minSatellites);
    }
};

// The fix-quality limits the settings and the command line take.
inline constexpr double MaxHdopLimit = 99;
inline constexpr int MaxSatellitesLimit = 99;

// The largest clock offset either way, a little over a year.
inline constexpr int MaxClockOffsetSeconds = 9999 * 3600 + 59 * 60 + 59;

// Reads a clock offset "[+|-][[H:]M:]S": "-2:10" is minus two minutes ten seconds, "1:00:00" an
// hour, "-130" the same as "-2:10". The fields after the first take 0-59; blanks around the
// text are allowed. False for anything else, also beyond MaxClockOffsetSeconds.
bool parseClockOffset(QStringView text, int &seconds);
// "+h:mm:ss", "-h:mm:ss", or "0:00:00" for none; parseClockOffset reads it back.
QString formatClockOffset(int seconds);
