// The parser of ExifTool's XML dump on any bytes, over a tag list that already holds a reply.

#include "fuzztarget.h"

#include "metadata/taglist.h"
#include "metadata/xmldump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TagList tags;
    tags.appendTextOutput({QStringLiteral("GPS\tGPSLatitude\t48.5"),
                           QStringLiteral("XMP-exif\tGPSLatitude\t1"),
                           QStringLiteral("IFD0\tOrientation\t1")});
    parseXmlDump(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), tags);
    for (const QString &entry : tags.entries()) {
        // Stored entries always have a name and a value.
        const qsizetype equals = entry.indexOf(u'=');
        FUZZ_REQUIRE(equals > 0 && equals < entry.size() - 1);
    }
    return 0;
}
