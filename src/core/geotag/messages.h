#pragma once

// Texts the program shows in message boxes and status labels.
inline constexpr char MsgNoTrackPoints[] = "File doesn't contain any track points!";
inline constexpr char MsgNoImageFiles[] = "Folder doesn't contain any supported image file!";
inline constexpr char MsgNoBrowser[] = "Could not open Browser";
// The run's questions; %s stands for the file's name in double quotes.
inline constexpr char MsgWriteProtected[] =
    "The file %s is write protected. Are you sure you want to save the changes?";
inline constexpr char MsgOverwriteGps[] = "Overwrite existing GPS data in %s?";
inline constexpr char MsgNoExifTool[] =
    "ExifTool could not be started, so no photo can be read or geotagged.\n\n"
    "Install the program \"exiftool\" (Debian package libimage-exiftool-perl) and start "
    "Wayfixer again.";

// How the About box and wayfix-cli --version name ExifTool.
inline constexpr char ExifToolNamed[] = "ExifTool %1";
inline constexpr char ExifToolNotFound[] = "ExifTool not found";

inline constexpr char StatusReady[] = "Start auto geotagging";
inline constexpr char StatusProcessing[] = "Processing...";
