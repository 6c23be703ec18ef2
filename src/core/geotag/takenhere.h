#pragma once

#include "geotag/photodecision.h"
#include "track/matchoptions.h"
#include "track/trackpoint.h"

#include <QtGlobal>

#include <optional>

// "Taken here": the clock correction that puts a photo at a chosen place on the track.

// Where the track passes nearest a position: the moment there in camera time, as milliseconds
// since the epoch, linear in time along the stretch between two points of one segment; and how
// far the position lies from it. None for a track without a readable point.
struct TrackMoment {
    qint64 milliseconds = 0;
    double metres = 0;
};
std::optional<TrackMoment> trackMomentNear(const Track &track, double latitude, double longitude);

// The correction, in whole seconds (rounded), that puts a photo whose camera time is `taken` at
// that moment; none without a date or beyond MaxClockOffsetSeconds either way.
std::optional<int> correctionToMeet(qint64 trackMilliseconds, SerialDate taken);

// The same for a surveyed photo at the track's point nearest a position, its camera time by
// the settings as the run's matching takes it (its own UTC offset when that is used); with the
// track's time there, in camera time to the second.
struct TakenHere {
    int seconds = 0;
    SerialDate trackTime = 0;
};
std::optional<TakenHere> takenHereCorrection(const SurveyedPhoto &photo, const Track &track,
                                             const PlanSettings &settings, double latitude,
                                             double longitude);

// The options with that correction where the photo's camera takes it: its own clock when the
// photo names a camera and corrections by camera exist (a drifting clock gains a clock photo at
// its date taken), else the unnamed drifting clock when one applies, else the one correction.
MatchOptions withTakenHereCorrection(MatchOptions options, const CameraId &camera,
                                     SerialDate dateTaken, int seconds);
