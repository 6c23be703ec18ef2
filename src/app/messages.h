/*
 * Fixed English texts for message boxes, kept as inline constexpr arrays so every including file
 * shares one definition.
 */
#pragma once

// Texts the program shows in message boxes.
inline constexpr char MsgNoTrackPoints[] = "File doesn't contain any track points!";
inline constexpr char MsgNoImageFiles[] = "Folder doesn't contain any supported image file!";
inline constexpr char MsgNoBrowser[] = "Could not open Browser";
// The adjacent literals join into one text, with a blank line between its two paragraphs.
inline constexpr char MsgNoExifTool[] =
    "ExifTool could not be started, so no photo can be read or geotagged.\n\n"
    "Install the program \"exiftool\" (Debian package libimage-exiftool-perl) and start "
    "Wayfixer again.";
