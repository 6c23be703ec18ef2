#pragma once

#include "track/matchoptions.h"
#include "track/trackpoint.h"

#include <QString>

// What a photo's GPS tags take from the chosen track point: the file's own texts, handed on
// unchanged so no digits are lost, and the hemisphere and sea-level references.
struct TrackPosition {
    QString latitude;
    QString latitudeRef;  // "N" or "S"
    QString longitude;
    QString longitudeRef;  // "E" or "W"
    QString altitude;
    QString altitudeRef;  // "0" above sea level, "1" below
};

// A position from numbers, as interpolation gives it: seven decimals, altitude in centimetres
// and empty without one.
void setNumbers(TrackPosition &position, double lat, double lng, bool hasEle, double ele);

// The earlier point of the first neighbouring pair whose times enclose dateTaken, ends
// included; no interpolation. A point reading 0, 0, 0 is taken for a logger without a fix and
// skipped: when the pair starts with such a point, the last point with a fix before it gives
// the position if it belongs to the same segment, and nothing is found otherwise. A date of 0
// (none) or a track of fewer than two points finds nothing. The track must
// be sorted ascending by time: it is searched by halves, so a photo costs log n, not n. False
// leaves position as it was. pointTime, when given, receives the found point's time.
bool positionAt(const Track &track, SerialDate dateTaken, TrackPosition &position,
                SerialDate *pointTime = nullptr);

// Why a photo found no position.
enum class MatchResult { Found, NoDate, OutsideTrack, Gap };

// The position for a photo taken at dateTaken, by the options. The clock offset moves the date
// first. With neither interpolation nor a gap limit this is positionAt: OutsideTrack whenever
// that finds nothing for a date.
//
// Otherwise points reading 0, 0, 0 are left out altogether, and the date is matched within each
// segment on its own: the segment's last point before the date and its first at or after it
// (ends included) give the position: interpolated, or the earlier point's texts. A pair further
// apart than the gap limit gives its nearer point (the earlier on a tie), and nothing (Gap) when
// that one too is further than the limit. A segment with no point before the date but one at it
// gives that point. Of several segments that so match (overlapping tracks), the one whose
// nearer point is nearest the date decides, the lower segment on a tie. A date that no segment
// encloses, between two segments, finds Gap with a gap limit and the last point before it
// without. Interpolated positions, and all positions while interpolating, are numbers with 7
// decimals for degrees and 2 for metres; longitudes are interpolated the shorter way round, so
// across the 180th meridian; the altitude is empty unless both points have one.
// pointTime, when given, receives the time of the point the position comes from; for an
// interpolated one, of the nearer of the two (the earlier on a tie).
MatchResult matchPosition(const Track &track, SerialDate dateTaken, const MatchOptions &options,
                          TrackPosition &position, SerialDate *pointTime = nullptr);

// Where a date lies against the track's points, for telling how much its match can be trusted.
struct TrackNeighbourhood {
    bool inside = false;  // within the track's first and last point, ends included
    // No segment has points both before and after the date: it falls in a pause between two.
    bool betweenSegments = false;
    // The date less the nearest point's time, in milliseconds; for a date inside the track.
    int64_t nearestMs = 0;
};

// The track must be sorted ascending by time; found by halves. Segments that go on across the
// date are looked for among the 1024 points on each side, as matchPosition does.
TrackNeighbourhood trackNeighbourhood(const Track &track, SerialDate date);
