// Tag keys and a value split into write entries, then escaped: no value may keep a line break,
// or it would split its argument line. The input is keys, a line feed, and the value.

#include "fuzztarget.h"

#include "exiftool/entities.h"
#include "metadata/tagoperation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    const QString keys = lineEnd < 0 ? input : input.left(lineEnd);
    const QString value = lineEnd < 0 ? QString() : input.mid(lineEnd + 1);

    QStringList main, optional;
    splitTagOperation(keys, QStringLiteral("="), value, main, optional);
    for (const QStringList *entries : {&main, &optional}) {
        for (const QString &entry : *entries) {
            // The key is never empty and keeps no blank or comma; the value is untouched.
            const QString key = entry.left(entry.size() - value.size() - 1);
            FUZZ_REQUIRE(!key.isEmpty() && !key.contains(u' ') && !key.contains(u','));
            FUZZ_REQUIRE(entry.endsWith(value) && entry.at(key.size()) == u'=');
        }
    }
    escapeLineBreakValues(main);
    escapeLineBreakValues(optional);
    for (const QStringList *entries : {&main, &optional}) {
        for (const QString &entry : *entries) {
            const QString escapedValue = entry.mid(entry.indexOf(u'=') + 1);
            FUZZ_REQUIRE(!escapedValue.contains(u'\n') && !escapedValue.contains(u'\r'));
        }
    }
    return 0;
}
