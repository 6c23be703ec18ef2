#pragma once

#include <QString>

#include <array>

using ValueConversion = QString (*)(const QString &);

// An XMP tag and the EXIF, GPS or IPTC tag that holds the same value. The conversions turn the
// XMP value into the other tag's value when a sidecar is read; none means unchanged.
struct TagEquivalence {
    const char *xmpTag;
    const char *nativeTag;
    ValueConversion printedConversion;
    ValueConversion rawConversion;
};

// Rows for one XMP name stand together, and the three group prefixes stand last: a sidecar read
// uses the first run of matching rows only.
extern const std::array<TagEquivalence, 46> TagEquivalences;

// The XMP name a tag key takes in a sidecar by its group, or empty when it has none there.
QString xmpNameByPrefix(const QString &key);
// The XMP name of a tag key by the equivalence table, keeping a final "#", "+" or "-"; empty
// when the table has none.
QString xmpNameByTable(const QString &key);
