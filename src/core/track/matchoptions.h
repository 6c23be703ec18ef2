#pragma once

#include "time/serialdate.h"
#include "track/clockcorrection.h"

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

    bool operator==(const MatchOptions &) const = default;

    // The correction for a photo of this camera taken at this camera time, as read.
    int clockOffsetFor(const CameraId &camera, SerialDate dateTaken) const;
};

// The largest clock offset either way, a little over a year.
inline constexpr int MaxClockOffsetSeconds = 9999 * 3600 + 59 * 60 + 59;

// Reads a clock offset "[+|-][[H:]M:]S": "-2:10" is minus two minutes ten seconds, "1:00:00" an
// hour, "-130" the same as "-2:10". The fields after the first take 0-59; blanks around the
// text are allowed. False for anything else, also beyond MaxClockOffsetSeconds.
bool parseClockOffset(QStringView text, int &seconds);
// "+h:mm:ss", "-h:mm:ss", or "0:00:00" for none; parseClockOffset reads it back.
QString formatClockOffset(int seconds);
