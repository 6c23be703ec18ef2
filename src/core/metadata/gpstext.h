#pragma once

#include <QString>
#include <QStringView>

// Text forms of GPS values. Numbers are written with "." as the decimal separator, whatever the
// user's locale.

// Degrees, minutes and seconds: 52° 22' 12.778"; "0°" for 0, empty for a negative number.
QString degToDMS(double degrees);
// The same with a blank and the hemisphere letter: N or S, E or W.
QString latToDMS(double latitude);
QString lngToDMS(double longitude);

// Conversions from an XMP value to the value of an equivalent EXIF, GPS or IPTC tag.
QString extractDatePart(const QString &text);  // "2019:07:14 10:22:05" → "2019:07:14"
QString extractTimePart(const QString &text);  // "2019:07:14 10:22:05" → "10:22:05"
QString stripRefLetter(const QString &text);   // "48.5 N" → "48.5 "
QString extractLatRef(const QString &text);    // "48.5 N" → "N"
QString extractLngRef(const QString &text);    // "12.5 W" → "W"
QString stripMinus(const QString &text);       // "-12.5" → "12.5"
QString latRefFromSign(const QString &text);   // "-12.5" → "S"
QString lngRefFromSign(const QString &text);   // "-12.5" → "W"
