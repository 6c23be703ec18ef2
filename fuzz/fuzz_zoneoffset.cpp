// The zone offset read from a zone's display text, on any text.

#include "fuzztarget.h"

#include "time/zonerule.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int minutes = zoneOffsetMinutes(text);
    // "(UTC+hh:mm)" holds at most 99 hours and 99 minutes.
    FUZZ_REQUIRE(minutes >= -99 * 60 - 99 && minutes <= 99 * 60 + 99);
    return 0;
}
