// The location history reader (JSON) on any bytes: every point it hands on has a time, a
// position in range and a segment; the fault, if any, lies within the input.

#include "fuzztarget.h"

#include "track/locationhistory.h"

#include <QBuffer>
#include <QByteArray>

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool inRange(const std::string &text, double limit)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::abs(value) <= limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const int maxAccuracy : {0, 200}) {
        QBuffer buffer(&bytes);
        FUZZ_REQUIRE(buffer.open(QIODevice::ReadOnly));
        const LocationHistoryRead read =
            readLocationHistory(buffer, maxAccuracy, [](TrackPoint &&point) {
                FUZZ_REQUIRE(point.time != 0);
                FUZZ_REQUIRE(point.segment >= 1);
                FUZZ_REQUIRE(inRange(point.lat, 90));
                FUZZ_REQUIRE(inRange(point.lng, 180));
            });
        FUZZ_REQUIRE(read.faultByte >= 0 && read.faultByte <= qint64(size) + 1);
        FUZZ_REQUIRE((read.faultByte == 0) == (read.faultLine == 0));
        FUZZ_REQUIRE(maxAccuracy > 0 || read.tooInaccurate == 0);
    }
    return 0;
}
