/*
 * Formats coordinates as degrees, minutes and seconds and converts XMP GPS text to its EXIF, GPS
 * or IPTC forms by cutting fixed positions, hemisphere letters or a leading minus sign.
 */
#include "metadata/gpstext.h"

#include "util/trim.h"

#include <cmath>

namespace {

const QChar DegreeSign(0x00B0);

// Only a letter after a blank or control character is found: "48.5N" yields "5N" and matches no
// hemisphere.
QString lastTwoTrimmed(const QString &text)
{
    return trimBlanksAndControls(text.right(2));
}

}  // namespace

QString degToDMS(double degrees)
{
    if (degrees < 0)
        return {};
    if (degrees == 0)
        return QString::number(0) + DegreeSign;
    // Whole numbers held as doubles: a photo may carry any number, far beyond an integer type.
    double deg = std::trunc(degrees);
    const double m = (degrees - deg) * 60;
    double min = std::trunc(m);
    // Rounded to the thousandth, halves to even, so the carry below sees what gets printed.
    double s = std::nearbyint((m - min) * 60 * 1000) / 1000;
    // A rounded 60 carries upward. Example: 10.99999999 gives 10 degrees and 59 minutes, and
    // seconds 59999.964 / 1000 round to 60. That becomes 0 s and 60 min, so the result is 11° 0'
    // 0.000".
    if (s == 60) {
        s = 0;
        if (++min == 60) {
            min = 0;
            ++deg;
        }
    }
    return QString::number(deg, 'f', 0) + DegreeSign + u' ' + QString::number(min, 'f', 0) +
           QStringLiteral("' ") + QString::number(s, 'f', 3) + u'"';
}

QString latToDMS(double latitude)
{
    return degToDMS(std::fabs(latitude)) + QLatin1String(latitude >= 0 ? " N" : " S");
}

QString lngToDMS(double longitude)
{
    return degToDMS(std::fabs(longitude)) + QLatin1String(longitude >= 0 ? " E" : " W");
}

QString extractDatePart(const QString &text)
{
    return text.left(10);
}

QString extractTimePart(const QString &text)
{
    // Text too short to hold any time after the date gives an empty result, not a partial one.
    if (text.size() <= 12)
        return {};
    return text.mid(11, 8);
}

QString stripRefLetter(const QString &text)
{
    const QString letter = lastTwoTrimmed(text);
    if (letter == u"E" || letter == u"N" || letter == u"W" || letter == u"S")
        return text.left(text.size() - 1);
    return text;
}

QString extractLatRef(const QString &text)
{
    const QString letter = lastTwoTrimmed(text);
    return letter == u"N" || letter == u"S" ? letter : QString();
}

QString extractLngRef(const QString &text)
{
    const QString letter = lastTwoTrimmed(text);
    return letter == u"E" || letter == u"W" ? letter : QString();
}

QString stripMinus(const QString &text)
{
    return text.startsWith(u'-') ? text.mid(1) : text;
}

QString latRefFromSign(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Any text not starting with a minus sign, "0" included, counts as north.
    return text.startsWith(u'-') ? QStringLiteral("S") : QStringLiteral("N");
}

QString lngRefFromSign(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.startsWith(u'-') ? QStringLiteral("W") : QStringLiteral("E");
}
