#pragma once

#include "time/serialdate.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

// One track point. The texts are the file's own (UTF-8), read as numbers only when a position
// is looked up; std::string keeps short texts inline, so a million points stay compact.
struct TrackPoint {
    std::string lat;
    std::string lng;
    std::string ele;
    SerialDate time = 0;  // camera time; 0 means none
    // The track segment the point was logged in: each <trk> and <trkseg> starts a new one.
    // Points of two segments can interleave once sorted by time, so a segment is told by this
    // id rather than by a range of positions; matching never joins points of two segments.
    uint32_t segment = 0;
    // Camera time less UTC, in seconds, where the zone of the point's place gave its time.
    int32_t utcOffsetSeconds = 0;
    // What the logger says of its movement and fix, where it does: NaN, -1 or 0 for nothing.
    float course = NAN;  // degrees clockwise from true north
    float speed = NAN;   // metres per second
    float dop = NAN;     // the HDOP, else the PDOP
    int16_t satellites = -1;
    uint8_t fix = 0;         // 2 or 3 for a 2D or 3D fix
    bool dopIsHdop = false;  // packed with the others: a million points stay small
};

// The segment that photos with GPS data of their own form when they serve as track points: after
// every file's, so a file's point wins a tie.
inline constexpr uint32_t PhotoSegment = UINT32_MAX;

// The loaded track, ascending by time after a load. A deque grows without moving its points, so
// a long track never needs room for two copies of itself.
using Track = std::deque<TrackPoint>;

// -1, 0 or 1 as a's time is earlier than, in the same millisecond as, or later than b's.
int compareTrackPoints(const TrackPoint &a, const TrackPoint &b);
