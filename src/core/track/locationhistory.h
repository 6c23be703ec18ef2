#pragma once

#include "track/trackpoint.h"

#include <QIODevice>
#include <QString>
#include <QtGlobal>

#include <functional>

// A phone's location history as Google exports it, read as track points. Three JSON forms are
// told apart by their content, whatever the file is called:
//   Records.json          {"locations": [{latitudeE7, longitudeE7, timestamp, accuracy, ...}]}
//   Semantic Location     {"timelineObjects": [{activitySegment: ...}, {placeVisit: ...}]}
//   History (one month)
//   Timeline.json         {"semanticSegments": [...], "rawSignals": [...]}, as the phone exports
//                         it; also the top-level list of segments some phones write.
// The files run to gigabytes, so they are read as a stream and never held whole in memory.
enum class LocationHistoryForm { None, Records, Semantic, Timeline };

// Whether the file is read as a location history: its extension is .json.
bool isLocationHistoryFile(const QString &path);

// What a reading found. The fault is the first place the JSON breaks off or goes wrong; the
// points before it are kept.
struct LocationHistoryRead {
    LocationHistoryForm form = LocationHistoryForm::None;
    qint64 faultLine = 0;      // counted from 1; 0 when there was no fault
    qint64 faultByte = 0;      // counted from 1
    qint64 tooInaccurate = 0;  // points left out by the accuracy limit
    bool opened = false;       // false when the file could not be opened
};

// Reads no further than needed to tell the form (a key near the start, as a rule).
LocationHistoryRead probeLocationHistory(const QString &path);

// Reads the whole file and hands on each point with its time in UTC, in the file's order.
// Points whose stated accuracy is worse than maxAccuracyMetres are left out (0: none are); a
// point that states none is kept. A place visit gives two points at the place, at the visit's
// start and end, as a segment of their own; so does a movement's start and end. Records.json's
// points are one segment, as a GPX track without segments is. Segments are numbered from 1.
// progress hears how many bytes are done, of how many.
using LocationHistoryProgress = std::function<void(qint64 done, qint64 total)>;
LocationHistoryRead readLocationHistory(const QString &path, int maxAccuracyMetres,
                                        const std::function<void(TrackPoint &&)> &take,
                                        const LocationHistoryProgress &progress = {});
// The same from an open device that can seek (a buffer, say).
LocationHistoryRead readLocationHistory(QIODevice &device, int maxAccuracyMetres,
                                        const std::function<void(TrackPoint &&)> &take);
