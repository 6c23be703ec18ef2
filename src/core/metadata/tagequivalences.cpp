#include "metadata/tagequivalences.h"

#include "metadata/gpstext.h"

const std::array<TTagEquivalence, 46> TagEquivalences = {{
    {"XMP-dc:Description", "IFD0:ImageDescription", nullptr, nullptr},
    {"XMP-dc:Description", "IPTC:Caption-Abstract", nullptr, nullptr},
    {"XMP-photoshop:DateCreated", "ExifIFD:DateTimeOriginal", nullptr, nullptr},
    {"XMP-photoshop:DateCreated", "IPTC:DateCreated", ExtractDatePart, nullptr},
    {"XMP-photoshop:DateCreated", "IPTC:TimeCreated", ExtractTimePart, nullptr},
    {"XMP-xmp:CreateDate", "ExifIFD:CreateDate", nullptr, nullptr},
    {"XMP-xmp:CreateDate", "IPTC:DigitalCreationDate", ExtractDatePart, nullptr},
    {"XMP-xmp:CreateDate", "IPTC:DigitalCreationTime", ExtractTimePart, nullptr},
    {"XMP-xmp:ModifyDate", "IFD0:ModifyDate", nullptr, nullptr},
    {"XMP-exif:DateTimeOriginal", "ExifIFD:DateTimeOriginal", nullptr, nullptr},
    {"XMP-exif:DateTimeDigitized", "ExifIFD:CreateDate", nullptr, nullptr},
    {"XMP-tiff:DateTime", "IFD0:ModifyDate", nullptr, nullptr},
    {"XMP-dc:Rights", "IFD0:Copyright", nullptr, nullptr},
    {"XMP-dc:Rights", "IPTC:CopyrightNotice", nullptr, nullptr},
    {"XMP-dc:Creator", "IFD0:Artist", nullptr, nullptr},
    {"XMP-dc:Creator", "IPTC:By-line", nullptr, nullptr},
    {"Composite:Flash", "ExifIFD:Flash", nullptr, nullptr},
    {"XMP-exif:GPSLatitude", "GPS:GPSLatitude", StripRefLetter, StripMinus},
    {"XMP-exif:GPSLatitude", "GPS:GPSLatitudeRef", ExtractLatRef, LatRefFromSign},
    {"XMP-exif:GPSLongitude", "GPS:GPSLongitude", StripRefLetter, StripMinus},
    {"XMP-exif:GPSLongitude", "GPS:GPSLongitudeRef", ExtractLngRef, LngRefFromSign},
    {"XMP-exif:GPSDateTime", "GPS:GPSDateStamp", ExtractDatePart, nullptr},
    {"XMP-exif:GPSDateTime", "GPS:GPSTimeStamp", ExtractTimePart, nullptr},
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

bool StartsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool EndsWith(const QString &text, const char *suffix)
{
    return text.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

QString Replaced(QString text, const char *before, const char *after)
{
    return text.replace(QLatin1String(before), QLatin1String(after), Qt::CaseInsensitive);
}

}  // namespace

QString XmpNameByPrefix(const QString &key)
{
    if (StartsWith(key, "XMP-"))
        return key;
    if (StartsWith(key, "ExifIFD:")) {
        if (key.compare(QLatin1String("ExifIFD:LensModel"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("XMP-aux:Lens");
        if (EndsWith(key, "CreateDate"))
            return {};
        return Replaced(key, "ExifIFD:", "XMP-exif:");
    }
    if (StartsWith(key, "IFD0:")) {
        if (EndsWith(key, "ModifyDate") || StartsWith(key, "IFD0:Rating"))
            return {};
        return Replaced(key, "IFD0:", "XMP-tiff:");
    }
    // XMP folds the hemisphere into the coordinate, but keeps the altitude's reference: without
    // it an altitude below sea level would read as above.
    if (StartsWith(key, "GPS:GPS") &&
        (!EndsWith(key, "Ref#") || StartsWith(key, "GPS:GPSAltitudeRef")))
        return Replaced(key, "GPS:GPS", "XMP-exif:GPS");
    return {};
}

QString XmpNameByTable(const QString &key)
{
    QString name = key;
    QString suffix;
    if (name.endsWith(u'#') || name.endsWith(u'+') || name.endsWith(u'-')) {
        suffix = name.right(1);
        name.chop(1);
    }
    if (EndsWith(name, "Ref"))
        return {};
    for (const TTagEquivalence &row : TagEquivalences) {
        if (name.compare(QLatin1String(row.NativeTag), Qt::CaseInsensitive) == 0 &&
            !QLatin1String(row.XmpTag).startsWith(QLatin1String("Composite:")))
            return QLatin1String(row.XmpTag) + suffix;
    }
    return {};
}
