#pragma once

#include "geotag/geotagfeedback.h"

#include <QByteArray>

// A file's line on standard output, tab-separated: its path, the outcome and, for a write (done,
// dry or failed), latitude, longitude, altitude and the target ("photo" or the sidecar's path);
// for a skipped file, why ("no-date", "outside-track", "gap", "missing", "bad-name" or
// "link").
// Paths keep their bytes on disk; a backslash, tab, line feed or carriage return in them is
// written as \\, \t, \n or \r, so every line stays one record.
QByteArray reportLine(const GeotagFileResult &result);
