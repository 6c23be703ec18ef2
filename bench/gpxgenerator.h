#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// How the generated track points are laid out.
enum class GpxStyle {
    Compact,  // one line a point with a speed extension, as phone trackers write: ~156 bytes
    Garmin,   // indented, with a Garmin TrackPointExtension (heart rate, cadence): ~330 bytes
};

// Writes a GPX 1.1 document of one track of `points` points, one second apart, each with
// elevation, time and an extension. The same arguments always give the same bytes. Without a
// file only the size is worked out. Returns the size, or -1 when writing failed.
int64_t writeGpx(std::FILE *out, int64_t points, GpxStyle style);

// The time of point `index` of such a track, in seconds since 1970 (UTC).
int64_t gpxPointTime(int64_t index);

// Makes sure `path` holds the document writeGpx gives. A file of the right size is taken to be
// the one an earlier run wrote and is kept. Returns the size, or -1 when writing failed.
int64_t provideGpxFile(const std::string &path, int64_t points, GpxStyle style, bool &reused);
