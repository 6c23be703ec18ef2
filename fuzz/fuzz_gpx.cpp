// The GPX loader on any bytes: in local-time mode by a zone rule with daylight time, and in
// fixed-zone mode.

#include "fuzztarget.h"

#include "time/timesettings.h"
#include "track/gpxreader.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray document(reinterpret_cast<const char *>(data), qsizetype(size));
    TTimeZoneInformation zone;
    zone.Bias = -60;
    zone.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    zone.DaylightBias = -60;
    zone.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    for (bool localTime : {true, false}) {
        TTimeSettings settings;
        settings.UseLocalTime = localTime;
        settings.SelectedZone = QStringLiteral("(UTC+05:30) Somewhere");
        TrackLoader loader(settings, zone);
        TTrackList track;
        loader.LoadDocument(document, track);
        FUZZ_REQUIRE(std::is_sorted(track.begin(), track.end(),
                                    [](const TTrackPoint &a, const TTrackPoint &b) {
                                        return CompareTrackPoints(a, b) < 0;
                                    }));
        for (const TTrackPoint &point : track)
            FUZZ_REQUIRE(point.time != 0);
    }
    return 0;
}
