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

// The direction and speed of travel, the direction the camera faced and the fix's quality,
// written only when asked for; the photo's own XMP copies are kept in step where it has them.
// The references say degrees from true north and km/h.
inline constexpr char GpsTrackKeys[] = "GPS:GPSTrack#,XMP-exif:GPSTrack#";
inline constexpr char GpsTrackRefKeys[] = "GPS:GPSTrackRef#,XMP-exif:GPSTrackRef#";
inline constexpr char GpsSpeedKeys[] = "GPS:GPSSpeed#,XMP-exif:GPSSpeed#";
inline constexpr char GpsSpeedRefKeys[] = "GPS:GPSSpeedRef#,XMP-exif:GPSSpeedRef#";
inline constexpr char GpsImgDirectionKeys[] = "GPS:GPSImgDirection#,XMP-exif:GPSImgDirection#";
inline constexpr char GpsImgDirectionRefKeys[] =
    "GPS:GPSImgDirectionRef#,XMP-exif:GPSImgDirectionRef#";
inline constexpr char GpsDopKeys[] = "GPS:GPSDOP#,XMP-exif:GPSDOP#";
inline constexpr char GpsSatellitesKeys[] = "GPS:GPSSatellites,XMP-exif:GPSSatellites";
inline constexpr char GpsMeasureModeKeys[] = "GPS:GPSMeasureMode#,XMP-exif:GPSMeasureMode#";
inline constexpr char TrueNorthRef[] = "T";
inline constexpr char KmhRef[] = "K";

// Place names, read and written only when places are asked for. XMP first; the IPTC-IIM
// fields are written only into photos that carry IPTC already, and never into a sidecar.
inline constexpr char PlaceCityKeys[] = "XMP-photoshop:City,IPTC:City";
inline constexpr char PlaceStateKeys[] = "XMP-photoshop:State,IPTC:Province-State";
inline constexpr char PlaceCountryKeys[] = "XMP-photoshop:Country,IPTC:Country-PrimaryLocationName";
inline constexpr char PlaceCountryCodeKeys[] =
    "XMP-iptcCore:CountryCode,IPTC:Country-PrimaryLocationCode";
inline constexpr const char *PlaceKeys[] = {PlaceCityKeys, PlaceStateKeys, PlaceCountryKeys,
                                            PlaceCountryCodeKeys};
// A photo that holds any of these carries IPTC-IIM: the record version every IPTC writer sets,
// and the fields most often filled.
inline constexpr char IptcPresenceKeys[] =
    "IPTC:ApplicationRecordVersion,IPTC:CodedCharacterSet,IPTC:ObjectName,IPTC:Keywords,"
    "IPTC:By-line,IPTC:Caption-Abstract,IPTC:CopyrightNotice,IPTC:DateCreated,IPTC:City,"
    "IPTC:Province-State,IPTC:Country-PrimaryLocationName,IPTC:Country-PrimaryLocationCode";

// Videos (QuickTime-based), read only when the run has any. The movie's dates, which the format
// keeps in UTC; a date with the camera's own zone, which counts only when it names its offset
// ("2024:05:01 14:00:00+02:00"); the GPS coordinates ("lat lon alt", signed decimals), which a
// write into the video sets in both places ExifTool's geotagging writes them.
inline constexpr char VideoDateKeys[] = "QuickTime:CreateDate,QuickTime:MediaCreateDate";
inline constexpr char VideoZoneDateKeys[] = "Keys:CreationDate,UserData:DateTimeOriginal";
inline constexpr char VideoGpsKeys[] =
    "Keys:GPSCoordinates#,UserData:GPSCoordinates#,ItemList:GPSCoordinates#";
inline constexpr const char *VideoGpsWriteKeys[] = {"Keys:GPSCoordinates#",
                                                    "UserData:GPSCoordinates#"};

// What the run registers before reading a photo, in this order.
inline constexpr const char *PhotoReadKeys[] = {DateTakenKeys,  LatitudeKeys,     LatitudeRefKeys,
                                                LongitudeKeys,  LongitudeRefKeys, AltitudeKeys,
                                                AltitudeRefKeys};

// The XMP packet's toolkit name, which ExifTool sets to its own whenever it writes XMP.
inline constexpr char XmpToolkitTag[] = "XMP-x:XMPToolkit";
