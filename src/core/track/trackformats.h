#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The track formats the program reads. GPX is read by our own reader; every other format is
// converted to GPX by gpsbabel first. The format is told by the file's extension alone, and a
// file whose extension names no other format is read as GPX, as it always was.
struct TrackFormat {
    const char *description;  // the file dialog's name for it
    const char *extensions;   // lower case, separated by spaces
    const char *babelFormat;  // gpsbabel's input format; never built from outside input
};

// The formats gpsbabel converts, in the order the file dialog lists them.
const std::vector<TrackFormat> &babelTrackFormats();

// gpsbabel's input format for the file, or null when it is read as GPX or as a phone's location
// history (.json, see locationhistory.h).
const TrackFormat *babelFormatFor(const QString &path);
bool isGpxTrack(const QString &path);

// "*.gpx *.fit ...": every extension a track file may have, GPX first.
QString trackFilePatterns();
// One file dialog filter per converted format: "Garmin FIT activity (*.fit)".
QStringList babelFormatFilters();
// The file dialog filter for phone location histories.
QString locationHistoryFilter();
