#pragma once

// Makes ExifTool write a new XMP sidecar from the photo's metadata: EXIF, IPTC and GPS values
// copied to their XMP names. The sidecar's name follows as the last line.
inline constexpr char SeededSidecarArgs[] =
    "-XMP:all<EXIF:all\n"
    "-XMP-dc:Description<EXIF:ImageDescription\n"
    "-XMP-photoshop:DateCreated<EXIF:DateTimeOriginal\n"
    "-XMP-photoshop:DateCreated<Composite:SubSecDateTimeOriginal\n"
    "-XMP-xmp:CreateDate<Composite:SubSecCreateDate\n"
    "-XMP-xmp:ModifyDate<Composite:SubSecModifyDate\n"
    "-XMP-dc:Rights<EXIF:Copyright\n"
    "-XMP-dc:Creator<EXIF:Artist\n"
    "-Composite:Flash<EXIF:Flash\n"
    "-XMP:GPSLatitude<Composite:GPSLatitude\n"
    "-XMP:GPSLongitude<Composite:GPSLongitude\n"
    "-XMP:GPSDateTime<Composite:GPSDateTime\n"
    "-XMP-dc:Creator<IPTC:By-line\n"
    "-XMP-dc:Description<IPTC:Caption-Abstract\n"
    "-XMP-dc:Rights<IPTC:CopyrightNotice\n"
    "-XMP-dc:Subject<IPTC:Keywords\n"
    "-XMP-dc:Title<IPTC:ObjectName\n"
    "-XMP-photoshop:AuthorsPosition<IPTC:By-lineTitle\n"
    "-XMP-photoshop:CaptionWriter<IPTC:Writer-Editor\n"
    "-XMP-photoshop:Category<IPTC:Category\n"
    "-XMP-photoshop:City<IPTC:City\n"
    "-XMP-photoshop:Country<IPTC:Country-PrimaryLocationName\n"
    "-XMP-photoshop:Credit<IPTC:Credit\n"
    "-XMP-photoshop:DateCreated<IPTC:DateCreated\n"
    "-XMP-photoshop:DateCreated<Composite:DateTimeCreated\n"
    "-XMP-photoshop:Headline<IPTC:Headline\n"
    "-XMP-photoshop:Instructions<IPTC:SpecialInstructions\n"
    "-XMP-photoshop:Source<IPTC:Source\n"
    "-XMP-photoshop:State<IPTC:Province-State\n"
    "-XMP-photoshop:SupplementalCategories<IPTC:SupplementalCategories\n"
    "-XMP-photoshop:TransmissionReference<IPTC:OriginalTransmissionReference\n"
    "-XMP-photoshop:Urgency<IPTC:Urgency\n"
    "-XMP-iptcCore:CountryCode<IPTC:Country-PrimaryLocationCode\n"
    "-XMP-iptcCore:Location<IPTC:Sub-location\n"
    "-XMP-xmp:CreateDate<IPTC:DigitalCreationDate\n"
    "-XMP-xmp:CreateDate<Composite:DigitalCreationDateTime\n"
    "-Photoshop:IPTCDigest=new\n"
    "-o\n";

// A new sidecar that only receives the tags written, for formats ExifTool reads no metadata of.
inline constexpr char PlainSidecarArgs[] = "-o\n";

inline constexpr char SidecarExtension[] = ".xmp";
// Formats whose new sidecar is written without copying the photo's metadata.
inline constexpr char PlainSidecarExtension[] = ".x3f";
