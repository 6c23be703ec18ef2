#pragma once

#include "time/timesettings.h"
#include "track/matchoptions.h"

#include <QString>

class SettingsStore;

// What the program keeps in its settings. Missing values read as the defaults.

void loadTimeSettings(TimeSettings &settings, const SettingsStore &store);
void storeTimeSettings(const TimeSettings &settings, SettingsStore &store);

// A value that does not read as a number within its range reads as the default.
MatchOptions readMatchOptions(const SettingsStore &store);
void writeMatchOptions(const MatchOptions &options, SettingsStore &store);

bool readForceSidecar(const SettingsStore &store);
void writeForceSidecar(bool value, SettingsStore &store);
bool readPlaceNames(const SettingsStore &store);
void writePlaceNames(bool value, SettingsStore &store);

// Which files a folder gives, and how videos' dates are read; all off by default.
struct FolderOptions {
    bool subfolders = false;
    bool videos = false;
    bool videoLocalTime = false;
};
FolderOptions readFolderOptions(const SettingsStore &store);
void writeFolderOptions(const FolderOptions &options, SettingsStore &store);

// Where the map's background tiles come from; with tiles off the map draws a plain grid.
inline constexpr char DefaultMapTileUrl[] = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
struct MapTileSettings {
    bool enabled = true;
    QString urlTemplate = QString::fromLatin1(DefaultMapTileUrl);
};
// An empty template reads as the default.
MapTileSettings readMapTileSettings(const SettingsStore &store);
void writeMapTileSettings(const MapTileSettings &settings, SettingsStore &store);

// How long the journals that undo runs are kept. A value that does not read as a number from
// 1 (0 for days) reads as the default.
struct UndoKeeping {
    int days = 90;
    int runs = 100;
};
UndoKeeping readUndoKeeping(const SettingsStore &store);

// The image folder chosen last; empty when none was.
QString readImageFolder(const SettingsStore &store);
void writeImageFolder(const QString &folder, SettingsStore &store);
