#include "metadata/tagreadings.h"

#include "metadata/gpstext.h"
#include "metadata/tagkeys.h"
#include "metadata/taglist.h"
#include "time/timesettings.h"
#include "util/decimal.h"

namespace {

// The value of a tag as a signed number; false when it is missing or not a number.
bool numberValue(const TagList &tags, QStringView name, double &value)
{
    const QString text = tags.value(name);
    return !text.isEmpty() && parseDecimal(text, value);
}

}  // namespace

SerialDate dateTaken(const TagList &tags)
{
    return parseDateTime(tags.find(QString::fromLatin1(DateTakenKeys)));
}

QString photoOffsetText(const TagList &tags)
{
    const QString offset = tags.find(QString::fromLatin1(PhotoOffsetKeys));
    if (!offset.isEmpty())
        return offset;
    // Only a zone after a time of day: a plain date's "-06-09" is none.
    const QString date = tags.find(QString::fromLatin1(DateTakenKeys));
    if (!date.contains(u' '))
        return {};
    if (date.endsWith(u'Z'))
        return date.size() > 1 && date.at(date.size() - 2).isDigit() ? QStringLiteral("+00:00")
                                                                     : QString();
    const QString zone = date.right(6);
    int minutes = 0;
    if (date.size() < 7 || !date.at(date.size() - 7).isDigit() || !parseUtcOffset(zone, minutes))
        return {};
    return zone;
}

namespace {

bool latitudeValue(const TagList &tags, double &latitude)
{
    if (numberValue(tags, u"GPS:GPSLatitude", latitude)) {
        if (tags.value(u"GPS:GPSLatitudeRef") == u"S")
            latitude = -latitude;
        return true;
    }
    return numberValue(tags, u"XMP-exif:GPSLatitude", latitude);
}

bool longitudeValue(const TagList &tags, double &longitude)
{
    if (numberValue(tags, u"GPS:GPSLongitude", longitude)) {
        if (tags.value(u"GPS:GPSLongitudeRef") == u"W")
            longitude = -longitude;
        return true;
    }
    // XMP may carry the hemisphere as a final letter instead of a sign.
    QString text = tags.value(u"XMP-exif:GPSLongitude");
    bool west = false;
    if (text.endsWith(u'W') || text.endsWith(u'E')) {
        west = text.endsWith(u'W');
        text.chop(1);
    }
    if (text.isEmpty() || !parseDecimal(text, longitude))
        return false;
    if (west)
        longitude = -longitude;
    return true;
}

}  // namespace

QString gpsLatitudeText(const TagList &tags)
{
    double latitude = 0;
    return latitudeValue(tags, latitude) ? latToDMS(latitude) : QString();
}

bool gpsPosition(const TagList &tags, double &latitude, double &longitude)
{
    return latitudeValue(tags, latitude) && longitudeValue(tags, longitude) &&
           !latToDMS(latitude).isEmpty() && !lngToDMS(longitude).isEmpty();
}

bool hasPosition(const TagList &tags)
{
    return !gpsLatitudeText(tags).isEmpty() && !gpsLongitudeText(tags).isEmpty();
}

QString gpsLongitudeText(const TagList &tags)
{
    double longitude = 0;
    return longitudeValue(tags, longitude) ? lngToDMS(longitude) : QString();
}

bool hasGpsTags(const TagList &tags)
{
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
