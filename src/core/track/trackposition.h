#pragma once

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

// The earlier point of the first neighbouring pair whose times enclose dateTaken, ends
// included; no interpolation. A point reading 0, 0, 0 is taken for a logger without a fix and
// skipped. A date of 0 (none) or a track of fewer than two points finds nothing. The track must
// be sorted ascending by time: it is searched by halves, so a photo costs log n, not n. False
// leaves position as it was.
bool positionAt(const Track &track, SerialDate dateTaken, TrackPosition &position);
