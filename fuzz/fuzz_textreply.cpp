// ExifTool's tab-separated reply on any bytes: the tag list, lookups by tag key and the
// readings the run takes from it. The first line of the input is the key to look up.

#include "fuzztarget.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/taglist.h"
#include "metadata/tagreadings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QString keys = QString::fromUtf8(input.left(lineEnd < 0 ? 0 : lineEnd));
    const QStringList lines = answerLines(input.mid(lineEnd + 1));

    TagList tags;
    tags.appendTextOutput(lines);
    FUZZ_REQUIRE(tags.entries().size() == lines.size());
    tags.find(keys);
    dateTaken(tags);
    const QString latitude = gpsLatitudeText(tags);
    const QString longitude = gpsLongitudeText(tags);
    FUZZ_REQUIRE(latitude.isEmpty() || latitude.endsWith(u'N') || latitude.endsWith(u'S'));
    FUZZ_REQUIRE(longitude.isEmpty() || longitude.endsWith(u'E') || longitude.endsWith(u'W'));
    hasGpsTags(tags);
    return 0;
}
