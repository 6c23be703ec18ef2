#pragma once

#include "time/serialdate.h"

#include <QString>

class TTagList;

// What the run reads from a photo's tags.

// The date taken: DateTimeOriginal first, then the digitized, created and modified dates; 0
// when none can be read.
TDateTime DateTaken(const TTagList &tags);
// Degree texts such as 48° 8' 13.754" N from the GPS tags, or else from the signed XMP ones;
// empty when the photo has no such coordinate.
QString GpsLatitudeText(const TTagList &tags);
QString GpsLongitudeText(const TTagList &tags);
// Both GPS coordinates are present, readable or not.
bool HasGpsTags(const TTagList &tags);
