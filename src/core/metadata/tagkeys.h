#pragma once

// Tag keys read for every photo: alternatives joined by ",", a bare tag name matches any group,
// a trailing "#" asks for the unformatted value.
inline constexpr char DateTakenKeys[] =
    "ExifIFD:DateTimeOriginal,DateTimeOriginal,DateTimeDigitized,CreateDate,ModifyDate,"
    "XMP-tiff:DateTime";
inline constexpr char LatitudeKeys[] = "GPS:GPSLatitude#,XMP-exif:GPSLatitude#";
inline constexpr char LatitudeRefKeys[] = "GPS:GPSLatitudeRef#";
inline constexpr char LongitudeKeys[] = "GPS:GPSLongitude#,XMP-exif:GPSLongitude#";
inline constexpr char LongitudeRefKeys[] = "GPS:GPSLongitudeRef#";
inline constexpr char AltitudeKeys[] = "GPS:GPSAltitude#,XMP-exif:GPSAltitude#";
inline constexpr char AltitudeRefKeys[] = "GPS:GPSAltitudeRef#,XMP-exif:GPSAltitudeRef#";

// The photo's own UTC offset, read only when photos are matched by it.
inline constexpr char PhotoOffsetKeys[] = "ExifIFD:OffsetTimeOriginal,ExifIFD:OffsetTime";

// The camera, read only when clock corrections are by camera.
inline constexpr char CameraMakeKeys[] = "IFD0:Make,Make";
inline constexpr char CameraModelKeys[] = "IFD0:Model,Model";
inline constexpr char CameraSerialKeys[] = "ExifIFD:SerialNumber,SerialNumber";

// The GPS time stamp, written only when asked for: in EXIF as date and time apart, in an XMP
// sidecar as one UTC date-time.
inline constexpr char GpsDateStampKey[] = "GPS:GPSDateStamp";
inline constexpr char GpsTimeStampKey[] = "GPS:GPSTimeStamp";
inline constexpr char XmpGpsDateTimeKey[] = "XMP-exif:GPSDateTime";
// In the photo itself, an XMP date-time it holds already is kept in step with the EXIF stamp;
// none is added. The empty first alternative is the one always written.
inline constexpr char PhotoXmpGpsDateTimeKeys[] = ",XMP-exif:GPSDateTime";

// What the run registers before reading a photo, in this order.
inline constexpr const char *PhotoReadKeys[] = {DateTakenKeys,  LatitudeKeys,     LatitudeRefKeys,
                                                LongitudeKeys,  LongitudeRefKeys, AltitudeKeys,
                                                AltitudeRefKeys};
