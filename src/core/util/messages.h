#pragma once

#include <QCoreApplication>
#include <QString>

// Texts the program shows in message boxes, status labels and at the command line, marked for
// translation; message() gives one in the user's language (as it stands without a translator).
// A text with a count is marked QT_TRANSLATE_N_NOOP and holds %n for it: message(text, count)
// gives it in the plural form the language has for that number.
// Why a track file gave no track; %1 is the file's name.
// %2 is the system's reason ("No such file or directory").
inline constexpr char MsgTrackNotRead[] =
    QT_TRANSLATE_NOOP("Messages", "The file %1 could not be read: %2.");
inline constexpr char MsgTrackNotTrackFile[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 is not a track file: it holds no GPX document (it may be a text "
                "file or a picture, say).");
inline constexpr char MsgTrackNoPoints[] =
    QT_TRANSLATE_NOOP("Messages", "The file %1 doesn't contain any track points.");
inline constexpr char MsgTrackUntimed[] = QT_TRANSLATE_NOOP(
    "Messages", "The track points of the file %1 have no times, so no photo can be matched to "
                "them.");
inline constexpr char MsgTrackWaypointsOnly[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 holds only waypoints and no track, so it cannot place photos.");
inline constexpr char MsgTrackRoutesOnly[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 holds only waypoints or routes and no track. Its route points have "
                "no times, so it cannot place photos.");
// The same, said where no question can be asked (of several files, at the command line).
inline constexpr char MsgTrackRoutesUnused[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 holds no track, only routes whose points have times; they are not "
                "used as a track.");
// A question: yes loads the routes' points as the track.
inline constexpr char MsgTrackUseRoutes[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 holds no track, only routes whose points have times. Use the route "
                "points as the track?");
// What the window says after the track found in the files failed and the one before stays.
inline constexpr char MsgTrackKept[] =
    QT_TRANSLATE_NOOP("Messages", "The track loaded before, %1, stays loaded.");
// A track file that is not well-formed XML: %1 is the line of its first fault, %2 the number of
// track points read all the same.
inline constexpr char MsgTrackDamaged[] =
    QT_TRANSLATE_NOOP("Messages", "The file is damaged (first fault in line %1), so some of its "
                                  "track points may be missing. Track points read: %2.");
// The same for one of several track files: %1 is its name.
inline constexpr char MsgTrackFileDamaged[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 is damaged (first fault in line %2), so some of its track points may "
                "be missing. Track points read from it: %3.");
// A damaged JSON location history: %1 is the line and %2 the byte of its first fault, %3 the
// number of track points read before it.
inline constexpr char MsgHistoryDamaged[] = QT_TRANSLATE_NOOP(
    "Messages", "The file is damaged (first fault in line %1, byte %2), so the track points "
                "after it are missing. Track points read: %3.");
// The same for one of several track files: %1 is its name.
inline constexpr char MsgHistoryFileDamaged[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %1 is damaged (first fault in line %2, byte %3), so the track points "
                "after it are missing. Track points read from it: %4.");
// A .json track file that is none of the location histories read.
inline constexpr char MsgNotLocationHistory[] = QT_TRANSLATE_NOOP(
    "Messages", "This JSON file is no phone location history. Expected Google's Records.json "
                "(a \"locations\" list), a month of Semantic Location History "
                "(\"timelineObjects\") or the phone's Timeline.json (\"semanticSegments\" or "
                "\"rawSignals\").");
// The same when the file is not even JSON: %1 is the line and %2 the byte of the fault.
inline constexpr char MsgNotLocationHistoryJson[] = QT_TRANSLATE_NOOP(
    "Messages", "This file is not valid JSON (first fault in line %1, byte %2). Expected a phone "
                "location history: Google's Records.json (a \"locations\" list), a month of "
                "Semantic Location History (\"timelineObjects\") or the phone's Timeline.json "
                "(\"semanticSegments\" or \"rawSignals\").");
// Track files that could not be read among several opened; %1 names them, one a line.
inline constexpr char MsgTrackFilesUnread[] = QT_TRANSLATE_NOOP(
    "Messages", "These files could not be read, so the track is made of the others:\n%1");
// Another run writes to the folder chosen: %1 is the folder, %2 that run's process id.
inline constexpr char MsgFolderBusy[] = QT_TRANSLATE_NOOP(
    "Messages", "Another Wayfixer run (process %2) is geotagging the photos in \"%1\". Two runs "
                "at once could write over each other's positions.");
inline constexpr char MsgFolderBusyUnknown[] = QT_TRANSLATE_NOOP(
    "Messages", "Another Wayfixer run is geotagging the photos in \"%1\". Two runs at once could "
                "write over each other's positions.");
// What the window adds to MsgFolderBusy.
inline constexpr char MsgStartWhenDone[] =
    QT_TRANSLATE_NOOP("Messages", "Start again once it has finished.");
// How the window names several track files opened together: %1 is the first file's name, %n
// the number of the others.
inline constexpr char TrackFilesLabel[] = QT_TRANSLATE_N_NOOP("Messages", "%1 (+%n more)");
// Tracks in formats other than GPX are converted by gpsbabel. %1 names the file's format.
inline constexpr char MsgBabelMissing[] = QT_TRANSLATE_NOOP(
    "Messages", "Reading %1 files needs the program gpsbabel, which was not found.\n\n"
                "Install the package \"gpsbabel\" and open the file again. GPX files are read "
                "without it.");
// %1 is gpsbabel's own message.
inline constexpr char MsgBabelFailed[] =
    QT_TRANSLATE_NOOP("Messages", "gpsbabel could not read the track file:\n%1");
inline constexpr char MsgBabelNoReason[] =
    QT_TRANSLATE_NOOP("Messages", "it gave no reason (exit status %1)");
inline constexpr char MsgBabelTimeout[] = QT_TRANSLATE_N_NOOP(
    "Messages", "gpsbabel did not finish reading the track file within %n seconds.");
// The file dialog's filter for every track format; %1 is the list of patterns.
inline constexpr char FilterAllTrackFiles[] = QT_TRANSLATE_NOOP("Messages", "All track files (%1)");
inline constexpr char MsgNoImageFiles[] =
    QT_TRANSLATE_NOOP("Messages", "Folder doesn't contain any supported image file!");
// A folder without supported files whose subfolders hold some: %1 is how many, %n in how many
// subfolders, %2 the window's or the command line's way to take them.
inline constexpr char MsgFilesInSubfolders[] =
    QT_TRANSLATE_N_NOOP("Messages", "No supported images here; %1 in %n subfolders: %2");
inline constexpr char MsgFilesInOneSubfolder[] =
    QT_TRANSLATE_NOOP("Messages", "No supported images here; %1 in 1 subfolder: %2");
inline constexpr char MsgTickSubfolders[] =
    QT_TRANSLATE_NOOP("Messages", "tick Include subfolders.");
inline constexpr char MsgUseRecursive[] = QT_TRANSLATE_NOOP("Messages", "use --recursive.");
// The count of files found in several folders: %1 files, %n folders.
inline constexpr char FilesInFoldersLabel[] = QT_TRANSLATE_N_NOOP("Messages", "%1 in %n folders");
// A subfolder a scan could not read: %1 is its path.
inline constexpr char MsgSubfolderUnreadable[] =
    QT_TRANSLATE_NOOP("Messages", "Cannot read the subfolder \"%1\": its photos are skipped.");
inline constexpr char MsgNoBrowser[] = QT_TRANSLATE_NOOP("Messages", "Could not open Browser");
// %1 the file's path, %2 the system's reason.
inline constexpr char MsgExportFailed[] =
    QT_TRANSLATE_NOOP("Messages", "Could not save \"%1\": %2");
// Said once the export is written: %1 the file's path, %n the number of waypoints.
inline constexpr char MsgExportedOne[] =
    QT_TRANSLATE_NOOP("Messages", "Saved 1 waypoint in \"%1\".");
inline constexpr char MsgExportedMany[] =
    QT_TRANSLATE_N_NOOP("Messages", "Saved %n waypoints in \"%1\".");
// The help page is neither beside the program nor in its installed data folder: %1 its name.
inline constexpr char MsgNoHelpPage[] = QT_TRANSLATE_NOOP(
    "Messages", "The help page %1 was not found: it belongs beside the program or in its "
                "installed data folder.");
// The run's questions; %s stands for the file's name in double quotes.
inline constexpr char MsgWriteProtected[] = QT_TRANSLATE_NOOP(
    "Messages", "The file %s is write protected. Are you sure you want to save the changes?");
inline constexpr char MsgOverwriteGps[] =
    QT_TRANSLATE_NOOP("Messages", "Overwrite existing GPS data in %s?");
// What the overwrite question adds, when known: %1 the position the photo has, %2 the new one,
// %3 the distance between them.
inline constexpr char MsgPositionChange[] =
    QT_TRANSLATE_NOOP("Messages", "It has %1; the track puts it at %2, %3 away.");
inline constexpr char MsgPositionChangeByHand[] =
    QT_TRANSLATE_NOOP("Messages", "It has %1; you placed it at %2, %3 away.");
// The same question for a photo without GPS data whose place names would be replaced.
inline constexpr char MsgOverwritePlaceNames[] =
    QT_TRANSLATE_NOOP("Messages", "Overwrite the place names in %s?");
inline constexpr char MsgNoExifTool[] = QT_TRANSLATE_NOOP(
    "Messages",
    "ExifTool could not be started, so no photo can be read or geotagged.\n\n"
    "Install the program \"exiftool\" (Debian package libimage-exiftool-perl) and start "
    "Wayfixer again.");

// The run gave up on an ExifTool that stopped answering, or kept ending; %1 is the number of
// photos not reached.
inline constexpr char MsgExifToolHung[] = QT_TRANSLATE_NOOP(
    "Messages",
    "ExifTool stopped answering: three photos in a row got no answer, even from a freshly "
    "started ExifTool, so the run was ended. Photos not reached: %1.");
// How the About box and wayfix-cli --version name ExifTool.
inline constexpr char ExifToolNamed[] = QT_TRANSLATE_NOOP("Messages", "ExifTool %1");
inline constexpr char ExifToolNotFound[] = QT_TRANSLATE_NOOP("Messages", "ExifTool not found");

// Why a photo was not written or not read.
inline constexpr char ProblemUnchanged[] = QT_TRANSLATE_NOOP(
    "Messages", "ExifTool left the file unchanged: it cannot store GPS data in this format");
// What Start does with a photo placed by hand, as the preview and the map say it.
inline constexpr char PlanPlacedByHand[] = QT_TRANSLATE_NOOP("Messages", "Write (placed by hand)");
// What a removal does with a photo: into the photo, or into its sidecar (%1, its name).
inline constexpr char PlanRemoveGps[] = QT_TRANSLATE_NOOP("Messages", "Remove GPS data");
inline constexpr char PlanRemoveGpsSidecar[] =
    QT_TRANSLATE_NOOP("Messages", "Remove GPS data from %1");

// Why a photo named on the command line is left out.
inline constexpr char ProblemNamedMissing[] = QT_TRANSLATE_NOOP("Messages", "no such file");
inline constexpr char ProblemNamedNotFile[] =
    QT_TRANSLATE_NOOP("Messages", "not a regular file, so not a photo");
// %1: the supported extensions.
inline constexpr char ProblemNamedUnsupported[] =
    QT_TRANSLATE_NOOP("Messages", "not a supported photo format, so left out (supported: %1)");
inline constexpr char ProblemNotWritten[] =
    QT_TRANSLATE_NOOP("Messages", "ExifTool could not write the file");
inline constexpr char ProblemSidecarTaken[] = QT_TRANSLATE_NOOP(
    "Messages", "something that is no file (a folder or a link, say) bears the name of its XMP "
                "sidecar");
inline constexpr char ProblemPhotoLink[] = QT_TRANSLATE_NOOP(
    "Messages", "the file is a symbolic link, which is not written through: it may lead out of "
                "the folder");
// %1 is the temporary file's name.
inline constexpr char ProblemTempTaken[] = QT_TRANSLATE_NOOP(
    "Messages", "something already bears the name of ExifTool's temporary file \"%1\", so the "
                "file was not written");
// %1 is the temporary file's name.
inline constexpr char NoteLeftoverRemoved[] =
    QT_TRANSLATE_NOOP("Messages", "removed \"%1\", a temporary file left behind by an earlier run");
inline constexpr char ProblemNoAnswer[] =
    QT_TRANSLATE_NOOP("Messages", "ExifTool did not answer in time");
inline constexpr char ProblemExifToolEnded[] =
    QT_TRANSLATE_NOOP("Messages", "ExifTool ended before it answered (it was killed or crashed)");
inline constexpr char ProblemNotPutBack[] =
    QT_TRANSLATE_NOOP("Messages", "the written copy could not be put in the file's place");
// %1 is why the journal could not be written.
inline constexpr char ProblemNotJournaled[] = QT_TRANSLATE_NOOP(
    "Messages", "the undo journal could not be written (%1), so the file was not changed");
// Why the journal could not be written: the values to keep could not be read.
inline constexpr char ProblemTagsUnread[] =
    QT_TRANSLATE_NOOP("Messages", "ExifTool gave no values of the tags to keep");
// %1 is the name a damaged or foreign journal gave.
inline constexpr char ProblemBadTagName[] = QT_TRANSLATE_NOOP(
    "Messages", "the journal names no plain tag (\"%1\"), so nothing was written");
inline constexpr char ProblemNameNotUtf8[] = QT_TRANSLATE_NOOP(
    "Messages", "the file name is not valid UTF-8, so it cannot be passed to ExifTool");
inline constexpr char ProblemNameNotPassable[] =
    QT_TRANSLATE_NOOP("Messages", "the file name holds a line break together with \"$\" or \"@\", "
                                  "so it cannot be passed to ExifTool");
// The window's final text's addition when ExifTool's temporary files left by ended runs were
// removed: how many.
inline constexpr char StatusLeftoverRemoved[] = QT_TRANSLATE_NOOP(
    "Messages", "Removed a temporary file of ExifTool's that an earlier run left behind.");
inline constexpr char StatusLeftoversRemoved[] = QT_TRANSLATE_N_NOOP(
    "Messages", "Removed %n temporary files of ExifTool's that earlier runs left behind.");
// The final text's addition when photos could not be written: how many (%n), and their names.
inline constexpr char StatusNotWritten[] = QT_TRANSLATE_N_NOOP("Messages", "%n not written: %1");

// Why a clock correction could not be taken from a photo of a clock; %1 is the photo's name.
inline constexpr char MsgSyncBadTime[] =
    QT_TRANSLATE_NOOP("Messages", "The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.");
inline constexpr char MsgSyncNoDate[] =
    QT_TRANSLATE_NOOP("Messages", "\"%1\" has no date taken that can be read.");
inline constexpr char MsgSyncTooFar[] = QT_TRANSLATE_NOOP(
    "Messages", "The time shown is more than 9999 hours from the date taken of \"%1\".");

inline constexpr char StatusReady[] = QT_TRANSLATE_NOOP("Messages", "Start auto geotagging");
inline constexpr char StatusProcessing[] = QT_TRANSLATE_NOOP("Messages", "Processing...");

// The run's last word.
inline constexpr char StatusFinished[] = QT_TRANSLATE_NOOP("Messages", "Finished.");
inline constexpr char StatusSkippedOne[] =
    QT_TRANSLATE_NOOP("Messages", "Finished (skipped 1 file).");
inline constexpr char StatusSkippedMany[] =
    QT_TRANSLATE_N_NOOP("Messages", "Finished (skipped %n files).");
// The last word of a run stopped before every file was reached: %1 files of %n were dealt
// with, the others left as they were; %2 files were skipped.
inline constexpr char StatusStopped[] =
    QT_TRANSLATE_N_NOOP("Messages", "Stopped after %1 of %n files.");
inline constexpr char StatusStoppedSkippedOne[] =
    QT_TRANSLATE_N_NOOP("Messages", "Stopped after %1 of %n files (skipped 1 file).");
inline constexpr char StatusStoppedSkippedMany[] =
    QT_TRANSLATE_N_NOOP("Messages", "Stopped after %1 of %n files (skipped %2 files).");
// The button that stops a run after the file in hand.
inline constexpr char ButtonStopRun[] = QT_TRANSLATE_NOOP("Messages", "&Cancel");

// Doubts about a photo's matched time, shown in the preview. %1 is a length of time
// ("3 h 21 min").
inline constexpr char MsgDoubtFarFromPoint[] =
    QT_TRANSLATE_NOOP("Messages", "Placed at a track point %1 away; the nearest point is %2 away.");
inline constexpr char MsgDoubtBetweenSegments[] = QT_TRANSLATE_NOOP(
    "Messages", "Taken in a pause between two track segments, %1 from the nearest point.");
// %1 is the photo's own UTC offset, %2 the one the time zone setting gives it.
inline constexpr char MsgDoubtOffset[] = QT_TRANSLATE_NOOP(
    "Messages", "The photo records UTC%1, but the time zone setting gives it UTC%2.");
// The track and the photos share no moment: %1 to %2 is the track's time, %3 to %4 the photos'.
inline constexpr char MsgNoOverlap[] = QT_TRANSLATE_NOOP(
    "Messages", "The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check "
                "the time zone and the camera's clock.");
// The one line that says what a run uses: the zone, then each match option not at its default.
inline constexpr char SettingsLocalTime[] = QT_TRANSLATE_NOOP("Messages", "Local time (%1)");
inline constexpr char SettingsFixedZone[] = QT_TRANSLATE_NOOP("Messages", "Time zone %1");
// %1 is a tz database name (Europe/Berlin).
inline constexpr char SettingsNamedZone[] =
    QT_TRANSLATE_NOOP("Messages", "Time zone %1, its own rules");
inline constexpr char SettingsZoneByPosition[] =
    QT_TRANSLATE_NOOP("Messages", "Time zone of where each photo was taken");
inline constexpr char SettingsSummerTime[] =
    QT_TRANSLATE_NOOP("Messages", "Time zone %1, summer time (+1 h)");
inline constexpr char SettingsClockOffset[] = QT_TRANSLATE_NOOP("Messages", "clock correction %1");
// %1 names the photo of a clock that gives the correction.
inline constexpr char SettingsClockFromPhoto[] =
    QT_TRANSLATE_NOOP("Messages", "clock correction from %1");
// %1 names the cameras with a correction (or a drifting clock) of their own.
inline constexpr char SettingsCameraClocks[] =
    QT_TRANSLATE_NOOP("Messages", "own clock corrections for %1");
inline constexpr char SettingsDriftingClock[] =
    QT_TRANSLATE_NOOP("Messages", "clock correction drifting between clock photos");
inline constexpr char SettingsInterpolate[] = QT_TRANSLATE_NOOP("Messages", "interpolated");
inline constexpr char SettingsMaxGap[] = QT_TRANSLATE_NOOP("Messages", "gap limit %1");
inline constexpr char SettingsPhotoOffset[] =
    QT_TRANSLATE_NOOP("Messages", "photos' own UTC offsets");
inline constexpr char SettingsGpsTime[] = QT_TRANSLATE_NOOP("Messages", "GPS time written");
inline constexpr char SettingsPlaceNames[] = QT_TRANSLATE_NOOP("Messages", "place names written");
inline constexpr char SettingsDirection[] =
    QT_TRANSLATE_NOOP("Messages", "direction and speed written");
inline constexpr char SettingsImgDirection[] =
    QT_TRANSLATE_NOOP("Messages", "camera direction written");
inline constexpr char SettingsFixQuality[] = QT_TRANSLATE_NOOP("Messages", "fix quality written");
// %1 is the HDOP limit, a number such as 2.5.
inline constexpr char SettingsMaxHdop[] =
    QT_TRANSLATE_NOOP("Messages", "points over HDOP %1 left out");
inline constexpr char SettingsMinSatellites[] =
    QT_TRANSLATE_N_NOOP("Messages", "points with fewer than %n satellites left out");
inline constexpr char SettingsPhotosAsTrack[] =
    QT_TRANSLATE_NOOP("Messages", "photos with GPS data as track points");
// The GeoNames tables that place names and zones by position come from: %1 is the file that
// could not be read, %2 why.
inline constexpr char MsgPlaceTablesMissing[] =
    QT_TRANSLATE_NOOP("Messages", "The places table %1 could not be read (%2). Install the package "
                                  "\"libtimezonemap-data\" to find places and zones by position.");
// Reasons for MsgPlaceTablesMissing beside the system's own.
inline constexpr char MsgPlaceTableTooLarge[] = QT_TRANSLATE_NOOP("Messages", "too large");
inline constexpr char MsgPlaceTableEmpty[] = QT_TRANSLATE_NOOP("Messages", "no places in it");

// "Taken here" on the map: %1 is the photo's name, %2 the clock correction that puts it there
// ("+0:02:10"), %3 the track's time at that point.
inline constexpr char MsgTakenHereAll[] = QT_TRANSLATE_NOOP(
    "Messages", "For \"%1\" to be placed here, where the track passes at %3, the camera clock "
                "needs a correction of %2.\n\nUse %2 as the clock correction?");
// The same, stored for the photo's camera alone: %4 names the camera.
inline constexpr char MsgTakenHereCamera[] = QT_TRANSLATE_NOOP(
    "Messages", "For \"%1\" to be placed here, where the track passes at %3, the camera clock "
                "needs a correction of %2.\n\nUse %2 as the clock correction for %4?");
// Why no correction can be found: %1 is the photo's name.
inline constexpr char MsgTakenHereNoDate[] = QT_TRANSLATE_NOOP(
    "Messages", "\"%1\" has no date taken that can be read, so no clock correction can place it.");
inline constexpr char MsgTakenHereTooFar[] = QT_TRANSLATE_NOOP(
    "Messages", "The track passes here more than 9999 hours from the date taken of \"%1\".");
inline constexpr char MsgTakenHereNotRead[] = QT_TRANSLATE_NOOP(
    "Messages", "\"%1\" has not been read yet. Try again once the preview has read it.");

// Undoing a run. %1 is the journal's path.
inline constexpr char MsgUndoNotOurs[] = QT_TRANSLATE_NOOP(
    "Messages", "\"%1\" is not a Wayfixer run journal (or one of a newer version), so nothing "
                "was undone.");
inline constexpr char MsgUndoAlready[] =
    QT_TRANSLATE_NOOP("Messages", "This run was undone already, so nothing was done.");
inline constexpr char MsgNoRuns[] = QT_TRANSLATE_NOOP("Messages", "There is no run to undo.");
// %1 names a run as --undo takes it.
inline constexpr char MsgNoSuchRun[] = QT_TRANSLATE_NOOP("Messages", "There is no run \"%1\".");
// %n files whose tags were set back, %1 sidecars removed.
inline constexpr char MsgUndoDone[] =
    QT_TRANSLATE_N_NOOP("Messages", "Undone: %n files set back, %1 sidecars the run made removed.");
inline constexpr char MsgUndoDamaged[] = QT_TRANSLATE_NOOP(
    "Messages", "The journal ends in a damaged line (the run was cut short); the writes before "
                "it were undone.");
// %1 is a file's path.
inline constexpr char MsgUndoChangedSince[] =
    QT_TRANSLATE_NOOP("Messages", "%1: changed since the run, left alone");
inline constexpr char MsgUndoMissing[] =
    QT_TRANSLATE_NOOP("Messages", "%1: no longer there, skipped");
// %1 is a file's path, %2 the reason.
inline constexpr char MsgUndoFailed[] =
    QT_TRANSLATE_NOOP("Messages", "%1: could not be set back: %2");
// A run in the list: %1 when it started, %2 its folder, %n the photos it wrote.
inline constexpr char MsgRunInfo[] = QT_TRANSLATE_N_NOOP("Messages", "%1  %2  %n photos");
inline constexpr char MsgRunUndone[] = QT_TRANSLATE_NOOP("Messages", "(undone)");
// The window's question before undoing: %1 is the run as MsgRunInfo words it.
inline constexpr char MsgUndoConfirm[] = QT_TRANSLATE_NOOP(
    "Messages", "Set the photos of this run back to what they were before it?\n\n%1\n\n"
                "Photos changed since the run are left alone.");

inline QString message(const char *text)
{
    return QCoreApplication::translate("Messages", text);
}

// A text with a count (%n): the language's plural form for count, with count in place of %n.
inline QString message(const char *text, int count)
{
    return QCoreApplication::translate("Messages", text, nullptr, count);
}

// The credit the map shows over its OpenStreetMap tiles, as the tile servers' terms ask; the
// same in every language.
inline constexpr char MapAttribution[] = "\u00a9 OpenStreetMap contributors";
