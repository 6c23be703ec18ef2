// The date-time reader on any text, in both its byte and its UTF-16 form, and the track-time
// reader on the same text.

#include "fuzztarget.h"

#include "time/serialdate.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const SerialDate fromBytes = parseDateTime(text);
    const SerialDate fromText = parseDateTime(QString::fromUtf8(text.data(), qsizetype(size)));
    // A read date lies in the years 1-9999; with ASCII input both forms read alike.
    FUZZ_REQUIRE(fromBytes == 0 || (fromBytes > -693594 && fromBytes < 2958466));
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        FUZZ_REQUIRE(fromBytes == fromText);
    if (fromBytes != 0) {
        int year, month, day, hour, minute, second, msec;
        decodeDate(fromBytes, year, month, day);
        decodeTime(fromBytes, hour, minute, second, msec);
        FUZZ_REQUIRE(month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month));
    }
    // A track time reads the same fields, then moves by a fraction of a second (rounded to the
    // millisecond) and an offset of whole minutes, at most 14 hours.
    const SerialDate track = parseTrackTime(text);
    FUZZ_REQUIRE(fromBytes != 0 || track == 0);
    if (fromBytes != 0 && track != 0) {
        const int64_t moved = dateTimeToMilliseconds(track) - dateTimeToMilliseconds(fromBytes);
        const int64_t minutes = (moved >= 0 ? moved : -moved) / 60000;
        FUZZ_REQUIRE(minutes <= 14 * 60);
        FUZZ_REQUIRE(((moved % 60000) + 60000) % 60000 <= 1000);
    }
    return 0;
}
