#pragma once

#include "time/serialdate.h"
#include "track/clockcorrection.h"

#include <QString>

class TagList;

// What the run reads from a photo's tags.

// The date taken: DateTimeOriginal first, then the digitized, created and modified dates; 0
// when none can be read.
SerialDate dateTaken(const TagList &tags);
// The photo's own UTC offset as "+hh:mm": OffsetTimeOriginal, else OffsetTime, else the one its
// date taken carries (XMP dates may: "2005:06:09 20:09:27+02:00"); empty when none is known.
// The offset tags count only when read (PhotoOffsetKeys).
QString photoOffsetText(const TagList &tags);
// A video's date taken as its QuickTime dates give it (in UTC by the format): the first of
// VideoDateKeys that reads as a date; 0 when none does.
SerialDate videoDateTaken(const TagList &tags);
// A video's date with its own zone (VideoZoneDateKeys), as the local time it names; 0 when none
// names its UTC offset. *offset gets the offset as "+hh:mm".
SerialDate videoZoneDate(const TagList &tags, QString *offset);
// Degree texts such as 48° 8' 13.754" N from the GPS tags, or else from the signed XMP ones;
// empty when the photo has no such coordinate. A video's QuickTime GPS coordinates count too.
QString gpsLatitudeText(const TagList &tags);
// The same coordinates in signed degrees (south and west below zero); false when missing.
bool gpsLatitude(const TagList &tags, double &latitude);
bool gpsLongitude(const TagList &tags, double &longitude);
QString gpsLongitudeText(const TagList &tags);
// The altitude in metres, below sea level negative; false when the photo has none.
bool gpsAltitude(const TagList &tags, double &metres);
// The GPS time stamp, UTC: GPSDateStamp with GPSTimeStamp, else XMP's GPSDateTime; 0 for none.
SerialDate gpsTimeUtc(const TagList &tags);
// Both coordinates read as degree texts: the photo has a position worth keeping.
bool hasPosition(const TagList &tags);
// The position the GPS data gives, in signed degrees; false without one (as hasPosition).
bool gpsPosition(const TagList &tags, double &latitude, double &longitude);
// The photo names a city, region, country or country code, in XMP or IPTC.
bool hasPlaceNames(const TagList &tags);
// The photo carries IPTC-IIM (IptcPresenceKeys).
bool hasIptc(const TagList &tags);
// Both GPS coordinates are present, readable or not.
bool hasGpsTags(const TagList &tags);
// The camera by Make, Model and SerialNumber, trimmed; the camera keys count only when read.
CameraId cameraOf(const TagList &tags);
