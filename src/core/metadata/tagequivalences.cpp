/*
 * Pairs XMP sidecar tags with their EXIF, GPS and IPTC counterparts, and maps a native tag key to
 * the name it takes in a sidecar. xmpNameByPrefix renames a key by its group, with exceptions for
 * dates, ratings and hemisphere references. xmpNameByTable looks the key up in the native column
 * and carries over a trailing option character. Letter case is ignored in every comparison.
 */
#include "metadata/tagequivalences.h"

#include "metadata/gpstext.h"

// One XMP value can stand for two native tags, such as a date and a time, or a coordinate and its
// hemisphere. The conversions take each tag's part out of that single XMP value.
const std::array<TagEquivalence, 46> TagEquivalences = {{
    {"XMP-dc:Description", "IFD0:ImageDescription", nullptr, nullptr},
    {"XMP-dc:Description", "IPTC:Caption-Abstract", nullptr, nullptr},
    {"XMP-photoshop:DateCreated", "ExifIFD:DateTimeOriginal", nullptr, nullptr},
    {"XMP-photoshop:DateCreated", "IPTC:DateCreated", extractDatePart, nullptr},
    {"XMP-photoshop:DateCreated", "IPTC:TimeCreated", extractTimePart, nullptr},
    {"XMP-xmp:CreateDate", "ExifIFD:CreateDate", nullptr, nullptr},
    {"XMP-xmp:CreateDate", "IPTC:DigitalCreationDate", extractDatePart, nullptr},
    {"XMP-xmp:CreateDate", "IPTC:DigitalCreationTime", extractTimePart, nullptr},
    {"XMP-xmp:ModifyDate", "IFD0:ModifyDate", nullptr, nullptr},
    {"XMP-exif:DateTimeOriginal", "ExifIFD:DateTimeOriginal", nullptr, nullptr},
    {"XMP-exif:DateTimeDigitized", "ExifIFD:CreateDate", nullptr, nullptr},
    {"XMP-tiff:DateTime", "IFD0:ModifyDate", nullptr, nullptr},
    {"XMP-dc:Rights", "IFD0:Copyright", nullptr, nullptr},
    {"XMP-dc:Rights", "IPTC:CopyrightNotice", nullptr, nullptr},
    {"XMP-dc:Creator", "IFD0:Artist", nullptr, nullptr},
    {"XMP-dc:Creator", "IPTC:By-line", nullptr, nullptr},
    {"Composite:Flash", "ExifIFD:Flash", nullptr, nullptr},
    {"XMP-exif:GPSLatitude", "GPS:GPSLatitude", stripRefLetter, stripMinus},
    {"XMP-exif:GPSLatitude", "GPS:GPSLatitudeRef", extractLatRef, latRefFromSign},
    {"XMP-exif:GPSLongitude", "GPS:GPSLongitude", stripRefLetter, stripMinus},
    {"XMP-exif:GPSLongitude", "GPS:GPSLongitudeRef", extractLngRef, lngRefFromSign},
    {"XMP-exif:GPSDateTime", "GPS:GPSDateStamp", extractDatePart, nullptr},
    {"XMP-exif:GPSDateTime", "GPS:GPSTimeStamp", extractTimePart, nullptr},
    {"XMP-aux:Lens", "ExifIFD:LensModel", nullptr, nullptr},
    {"XMP-xmp:Rating", "IFD0:Rating", nullptr, nullptr},
    {"XMP-xmp:RatingPercent", "IFD0:RatingPercent", nullptr, nullptr},
    {"XMP-dc:Subject", "IPTC:Keywords", nullptr, nullptr},
    {"XMP-dc:Title", "IPTC:ObjectName", nullptr, nullptr},
    {"XMP-photoshop:AuthorsPosition", "IPTC:By-lineTitle", nullptr, nullptr},
    {"XMP-photoshop:CaptionWriter", "IPTC:Writer-Editor", nullptr, nullptr},
    {"XMP-photoshop:Category", "IPTC:Category", nullptr, nullptr},
    {"XMP-photoshop:City", "IPTC:City", nullptr, nullptr},
    {"XMP-photoshop:Country", "IPTC:Country-PrimaryLocationName", nullptr, nullptr},
    {"XMP-photoshop:Credit", "IPTC:Credit", nullptr, nullptr},
    {"XMP-photoshop:Headline", "IPTC:Headline", nullptr, nullptr},
    {"XMP-photoshop:Instructions", "IPTC:SpecialInstructions", nullptr, nullptr},
    {"XMP-photoshop:Source", "IPTC:Source", nullptr, nullptr},
    {"XMP-photoshop:State", "IPTC:Province-State", nullptr, nullptr},
    {"XMP-photoshop:SupplementalCategories", "IPTC:SupplementalCategories", nullptr, nullptr},
    {"XMP-photoshop:TransmissionReference", "IPTC:OriginalTransmissionReference", nullptr, nullptr},
    {"XMP-photoshop:Urgency", "IPTC:Urgency", nullptr, nullptr},
    {"XMP-iptcCore:CountryCode", "IPTC:Country-PrimaryLocationCode", nullptr, nullptr},
    {"XMP-iptcCore:Location", "IPTC:Sub-location", nullptr, nullptr},
    {"XMP-exif:GPS", "GPS:GPS", nullptr, nullptr},
    {"XMP-tiff:", "IFD0:", nullptr, nullptr},
    {"XMP-exif:", "ExifIFD:", nullptr, nullptr},
}};

namespace {

bool startsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool endsWith(const QString &text, const char *suffix)
{
    return text.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

QString replaced(QString text, const char *before, const char *after)
{
    return text.replace(QLatin1String(before), QLatin1String(after), Qt::CaseInsensitive);
}

}  // namespace

QString xmpNameByPrefix(const QString &key)
{
    if (startsWith(key, "XMP-"))
        return key;
    if (startsWith(key, "ExifIFD:")) {
        if (key.compare(QLatin1String("ExifIFD:LensModel"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("XMP-aux:Lens");
        // ExifIFD:CreateDate gets no name here; the table holds rows for it under
        // XMP-xmp:CreateDate and XMP-exif:DateTimeDigitized.
        if (endsWith(key, "CreateDate"))
            return {};
        return replaced(key, "ExifIFD:", "XMP-exif:");
    }
    if (startsWith(key, "IFD0:")) {
        // IFD0 dates and ratings get no name here. The "IFD0:Rating" prefix test also catches
        // RatingPercent, and the table has rows for all of them.
        if (endsWith(key, "ModifyDate") || startsWith(key, "IFD0:Rating"))
            return {};
        return replaced(key, "IFD0:", "XMP-tiff:");
    }
    // XMP folds the hemisphere into the coordinate, but keeps the altitude's reference: without
    // it an altitude below sea level would read as above. The references of directions and
    // speed it keeps too: they tell true from magnetic north and km/h from knots.
    if (startsWith(key, "GPS:GPS") &&
        (!endsWith(key, "Ref#") || startsWith(key, "GPS:GPSAltitudeRef") ||
         startsWith(key, "GPS:GPSTrackRef") || startsWith(key, "GPS:GPSSpeedRef") ||
         startsWith(key, "GPS:GPSImgDirectionRef")))
        return replaced(key, "GPS:GPS", "XMP-exif:GPS");
    // Other groups, IPTC and bare tag names included, end here. So does "GPS:GPSLatitudeRef#": it
    // ends in "Ref#" and is none of the kept references.
    return {};
}

QString xmpNameByTable(const QString &key)
{
    QString name = key;
    QString suffix;
    // One trailing option character is set aside and then put back, so "IPTC:Keywords+" is looked
    // up as "IPTC:Keywords" and gives "XMP-dc:Subject+".
    if (name.endsWith(u'#') || name.endsWith(u'+') || name.endsWith(u'-')) {
        suffix = name.right(1);
        name.chop(1);
    }
    // Every reference tag, the hemisphere ones included, gets no name here, because those rows
    // share the coordinate's XMP tag.
    if (endsWith(name, "Ref"))
        return {};
    // The first matching row wins: "IFD0:ModifyDate" gives "XMP-xmp:ModifyDate", not
    // "XMP-tiff:DateTime". A prefix row matches only a key equal to the prefix itself.
    for (const TagEquivalence &row : TagEquivalences) {
        // The flash row is the only one with a Composite XMP side, so "ExifIFD:Flash" gets no name
        // from the table.
        if (name.compare(QLatin1String(row.nativeTag), Qt::CaseInsensitive) == 0 &&
            !QLatin1String(row.xmpTag).startsWith(QLatin1String("Composite:")))
            return QLatin1String(row.xmpTag) + suffix;
    }
    return {};
}
