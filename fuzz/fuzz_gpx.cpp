// The GPX loader on any bytes: in local-time mode in a zone with daylight time, and in
// fixed-zone mode.

#include "fuzztarget.h"

#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(data), qsizetype(size));
    const QTimeZone zone("Europe/Berlin");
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
        for (const TrackPoint &point : track) {
            FUZZ_REQUIRE(point.time != 0);
            // Movement and fix: none, or a reading within its range.
            FUZZ_REQUIRE(std::isnan(point.course) || (point.course >= 0 && point.course < 360));
            FUZZ_REQUIRE(std::isnan(point.speed) ||
                         (point.speed >= 0 && std::isfinite(point.speed)));
            FUZZ_REQUIRE(std::isnan(point.dop) || (point.dop >= 0 && std::isfinite(point.dop)));
            FUZZ_REQUIRE(!point.dopIsHdop || !std::isnan(point.dop));
            FUZZ_REQUIRE(point.satellites >= -1);
            FUZZ_REQUIRE(point.fix == 0 || point.fix == 2 || point.fix == 3);
        }
    }
    return 0;
}
