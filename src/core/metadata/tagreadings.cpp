#include "metadata/tagreadings.h"

#include "metadata/gpstext.h"
#include "metadata/tagkeys.h"
#include "metadata/taglist.h"
#include "util/decimal.h"

namespace {

// The value of a tag as a signed number; false when it is missing or not a number.
bool NumberValue(const TTagList &tags, QStringView name, double &value)
{
    const QString text = tags.Value(name);
    return !text.isEmpty() && DotTextToFloat(text, value);
}

}  // namespace

TDateTime DateTaken(const TTagList &tags)
{
    return ParseDateTime(tags.Find(QString::fromLatin1(DateTakenKeys)));
}

QString GpsLatitudeText(const TTagList &tags)
{
    double latitude = 0;
    if (NumberValue(tags, u"GPS:GPSLatitude", latitude)) {
        if (tags.Value(u"GPS:GPSLatitudeRef") == u"S")
            latitude = -latitude;
    } else if (!NumberValue(tags, u"XMP-exif:GPSLatitude", latitude)) {
        return {};
    }
    return LatToDMS(latitude);
}

QString GpsLongitudeText(const TTagList &tags)
{
    double longitude = 0;
    if (NumberValue(tags, u"GPS:GPSLongitude", longitude)) {
        if (tags.Value(u"GPS:GPSLongitudeRef") == u"W")
            longitude = -longitude;
        return LngToDMS(longitude);
    }
    // XMP may carry the hemisphere as a final letter instead of a sign.
    QString text = tags.Value(u"XMP-exif:GPSLongitude");
    bool west = false;
    if (text.endsWith(u'W') || text.endsWith(u'E')) {
        west = text.endsWith(u'W');
        text.chop(1);
    }
    if (text.isEmpty() || !DotTextToFloat(text, longitude))
        return {};
    return LngToDMS(west ? -longitude : longitude);
}

bool HasGpsTags(const TTagList &tags)
{
    return !tags.Value(u"GPS:GPSLatitude").isEmpty() && !tags.Value(u"GPS:GPSLongitude").isEmpty();
}
