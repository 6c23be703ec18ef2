// The GPX loader on any bytes: in local-time mode by a zone rule with daylight time, and in
// fixed-zone mode.

#include "fuzztarget.h"

#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(data), qsizetype(size));
    ZoneRule zone;
    zone.bias = -60;
    zone.standardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    zone.daylightBias = -60;
    zone.daylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    for (bool localTime : {true, false}) {
        TimeSettings settings;
        settings.useLocalTime = localTime;
        settings.selectedZone = QStringLiteral("(UTC+05:30) Somewhere");
        GpxReader loader(settings, zone);
        Track track;
        loader.loadDocument(document, track);
        FUZZ_REQUIRE(std::is_sorted(
            track.begin(), track.end(),
            [](const TrackPoint &a, const TrackPoint &b) { return compareTrackPoints(a, b) < 0; }));
        for (const TrackPoint &point : track)
            FUZZ_REQUIRE(point.time != 0);
    }
    return 0;
}
