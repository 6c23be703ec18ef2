/*
 * Reads dates, UTC offsets, GPS coordinates, altitude, camera identity and presence flags out of a
 * TagList, most of them by trying tag keys in a fixed order and taking the first that reads.
 * Numbers go through parseDecimal and dates through parseDateTime, where 0 stands for no date.
 * Latitude and longitude are read independently, each falling back from EXIF GPS to XMP to the
 * video coordinates. gpsPosition may therefore combine two halves taken from different sources.
 */
#include "metadata/tagreadings.h"

#include "metadata/gpstext.h"
#include "metadata/tagkeys.h"
#include "metadata/taglist.h"
#include "time/timesettings.h"
#include "util/decimal.h"

#include <cmath>

namespace {

// The value of a tag as a signed number; false when it is missing or not a number.
bool numberValue(const TagList &tags, QStringView name, double &value)
{
    // An empty value fails before parsing, so a tag that is present but empty counts as missing.
    const QString text = tags.value(name);
    return !text.isEmpty() && parseDecimal(text, value);
}

}  // namespace

SerialDate dateTaken(const TagList &tags)
{
    return parseDateTime(tags.find(QString::fromLatin1(DateTakenKeys)));
}

namespace {

// The zone a date text carries after its time of day, as "+hh:mm"; empty for none.
QString dateZone(const QString &date)
{
    // Only a zone after a time of day: a plain date's "-06-09" is none.
    if (!date.contains(u' '))
        return {};
    // A trailing Z counts only straight after a digit: "2005:06:09 20:09:27Z" gives "+00:00".
    if (date.endsWith(u'Z'))
        return date.size() > 1 && date.at(date.size() - 2).isDigit() ? QStringLiteral("+00:00")
                                                                     : QString();
    // The last six characters must read as an offset and the character before them must be a
    // digit, so "2005:06:09 20:09:27+02:00" gives "+02:00".
    const QString zone = date.right(6);
    int minutes = 0;
    if (date.size() < 7 || !date.at(date.size() - 7).isDigit() || !parseUtcOffset(zone, minutes))
        return {};
    return zone;
}

// A signed XMP coordinate, or one with its hemisphere as a final letter ("12.5W").
bool xmpDegrees(const TagList &tags, QStringView name, QChar negative, QChar positive,
                double &value)
{
    QString text = tags.value(name).trimmed();
    bool flip = false;
    // Only the last character is looked at: "12.5W" becomes -12.5, "12.5E" becomes 12.5, and
    // "-12.5" keeps its own sign.
    if (text.endsWith(negative) || text.endsWith(positive)) {
        flip = text.endsWith(negative);
        text.chop(1);
    }
    if (text.isEmpty() || !parseDecimal(text, value))
        return false;
    value = flip ? -value : value;
    return true;
}

// A video's QuickTime GPS coordinates, "lat lon [alt]" as signed decimals.
bool videoCoordinates(const TagList &tags, double &latitude, double &longitude)
{
    // Splitting at blanks turns "48.1 11.5 520" into latitude 48.1 and longitude 11.5; the
    // altitude part is not read.
    const QStringList parts =
        tags.find(QString::fromLatin1(VideoGpsKeys)).split(u' ', Qt::SkipEmptyParts);
    return parts.size() >= 2 && parseDecimal(parts.at(0), latitude) &&
           parseDecimal(parts.at(1), longitude);
}

}  // namespace

QString photoOffsetText(const TagList &tags)
{
    const QString offset = tags.find(QString::fromLatin1(PhotoOffsetKeys));
    if (!offset.isEmpty())
        return offset;
    return dateZone(tags.find(QString::fromLatin1(DateTakenKeys)));
}

SerialDate videoDateTaken(const TagList &tags)
{
    // A date never set reads "0000:00:00 00:00:00": the next one may be set.
    for (const QString &key : QString::fromLatin1(VideoDateKeys).split(u',')) {
        // Each key is looked up by its full name, without the any-group fallback that find has.
        if (const SerialDate date = parseDateTime(tags.value(key)); date != 0)
            return date;
    }
    return 0;
}

SerialDate videoZoneDate(const TagList &tags, QString *offset)
{
    for (const QString &key : QString::fromLatin1(VideoZoneDateKeys).split(u',')) {
        const QString text = tags.value(key);
        const QString zone = dateZone(text);
        const SerialDate date = parseDateTime(text);
        // A date that parses but names no zone is skipped in favour of the next key.
        if (!zone.isEmpty() && date != 0) {
            if (offset)
                *offset = zone;
            return date;
        }
    }
    // *offset is left untouched when no key qualifies.
    return 0;
}

bool gpsLatitude(const TagList &tags, double &latitude)
{
    if (numberValue(tags, u"GPS:GPSLatitude", latitude)) {
        // Only an exact "S" flips the sign; any other reference, or none at all, keeps the value
        // as read.
        if (tags.value(u"GPS:GPSLatitudeRef") == u"S")
            latitude = -latitude;
        return true;
    }
    // A signed number: ExifTool gives XMP latitudes no letter.
    if (numberValue(tags, u"XMP-exif:GPSLatitude", latitude))
        return true;
    // The video fallback fills a throwaway longitude; gpsLongitude reads the same pair for its own
    // half.
    double longitude = 0;
    return videoCoordinates(tags, latitude, longitude);
}

QString gpsLatitudeText(const TagList &tags)
{
    double latitude = 0;
    return gpsLatitude(tags, latitude) ? latToDMS(latitude) : QString();
}

bool hasPosition(const TagList &tags)
{
    // Goes through the text forms, so no range check applies here, unlike gpsPosition.
    return !gpsLatitudeText(tags).isEmpty() && !gpsLongitudeText(tags).isEmpty();
}

bool gpsLongitude(const TagList &tags, double &longitude)
{
    if (numberValue(tags, u"GPS:GPSLongitude", longitude)) {
        if (tags.value(u"GPS:GPSLongitudeRef") == u"W")
            longitude = -longitude;
        return true;
    }
    // Unlike the latitude, the XMP longitude may end in W or E.
    if (xmpDegrees(tags, u"XMP-exif:GPSLongitude", u'W', u'E', longitude))
        return true;
    double latitude = 0;
    return videoCoordinates(tags, latitude, longitude);
}

QString gpsLongitudeText(const TagList &tags)
{
    double longitude = 0;
    return gpsLongitude(tags, longitude) ? lngToDMS(longitude) : QString();
}

bool gpsPosition(const TagList &tags, double &latitude, double &longitude)
{
    // An out-of-range value, such as a latitude of 95, makes the whole position false even though
    // both coordinates read.
    return gpsLatitude(tags, latitude) && gpsLongitude(tags, longitude) &&
           std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
}

bool hasGpsTags(const TagList &tags)
{
    // Only the EXIF GPS group is checked, not XMP or video coordinates. A value counts whenever it
    // is non-empty, number or not.
    return !tags.value(u"GPS:GPSLatitude").isEmpty() && !tags.value(u"GPS:GPSLongitude").isEmpty();
}

CameraId cameraOf(const TagList &tags)
{
    CameraId camera;
    camera.make = tags.find(QString::fromLatin1(CameraMakeKeys)).trimmed();
    camera.model = tags.find(QString::fromLatin1(CameraModelKeys)).trimmed();
    camera.serial = tags.find(QString::fromLatin1(CameraSerialKeys)).trimmed();
    return camera;
}

bool hasPlaceNames(const TagList &tags)
{
    for (const char *keys : PlaceKeys) {
        // A value of blanks only does not count as a place name.
        if (!tags.find(QString::fromLatin1(keys)).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool hasIptc(const TagList &tags)
{
    for (const QString &name : QString::fromLatin1(IptcPresenceKeys).split(u',')) {
        if (!tags.value(name).isEmpty())
            return true;
    }
    return false;
}

bool gpsAltitude(const TagList &tags, double &metres)
{
    // EXIF altitude wins over XMP. The reference is looked up separately, so an EXIF altitude
    // takes its sign from the XMP reference when the EXIF reference is empty.
    if (!numberValue(tags, u"GPS:GPSAltitude", metres) &&
        !numberValue(tags, u"XMP-exif:GPSAltitude", metres))
        return false;
    QString ref = tags.value(u"GPS:GPSAltitudeRef");
    if (ref.isEmpty())
        ref = tags.value(u"XMP-exif:GPSAltitudeRef");
    // Reference "1" means below sea level: the magnitude is negated whatever sign was read, so
    // both 12 and -12 become -12.
    if (ref == u"1")
        metres = -std::abs(metres);
    return true;
}

SerialDate gpsTimeUtc(const TagList &tags)
{
    const QString date = tags.value(QString::fromLatin1(GpsDateStampKey));
    const QString time = tags.value(QString::fromLatin1(GpsTimeStampKey));
    if (!date.isEmpty() && !time.isEmpty()) {
        // Date stamp and time stamp are joined by a blank into one date-time text; if that text
        // does not parse, the XMP value is tried instead.
        if (const SerialDate stamp = parseDateTime(QString(date + u' ' + time)))
            return stamp;
    }
    QString dateTime = tags.value(QString::fromLatin1(XmpGpsDateTimeKey)).trimmed();
    // The UTC marker is dropped before parsing, and a value without a blank, such as a bare date,
    // gives 0.
    if (dateTime.endsWith(u'Z'))
        dateTime.chop(1);
    return dateTime.contains(u' ') ? parseDateTime(dateTime) : 0;
}
