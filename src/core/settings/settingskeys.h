#pragma once

// Where the settings live: key paths, sections and value names.
inline constexpr char ProgramKey[] = "Software\\Quorvel\\Wayfixer";
inline constexpr char MakerKey[] = "Software\\Quorvel";

inline constexpr char OptionsSection[] = "Options";
inline constexpr char LocalTimeValue[] = "LocalTime";
inline constexpr char SelectedZoneValue[] = "SelectedZone";
inline constexpr char UseDstValue[] = "UseDst";
// Without local time: a zone by its tz database name, or each point's zone by its place.
inline constexpr char NamedZoneValue[] = "NamedZone";
inline constexpr char ZoneByPositionValue[] = "ZoneByPosition";
inline constexpr char ForceSidecarValue[] = "ForceSidecar";
// How photos are matched: seconds added to their dates, interpolation, the gap limit in seconds.
inline constexpr char ClockOffsetValue[] = "ClockOffset";
inline constexpr char InterpolateValue[] = "Interpolate";
inline constexpr char MaxGapValue[] = "MaxGap";
inline constexpr char MaxAccuracyValue[] = "MaxAccuracy";
// Clock corrections by camera and drifting ones (cameraClocksText); absent until one is set.
inline constexpr char CameraClocksValue[] = "CameraClocks";
// Photos that record their UTC offset are matched by it.
inline constexpr char PhotoOffsetValue[] = "PhotoOffset";
// The GPS time stamp is written with the position.
inline constexpr char GpsTimeValue[] = "GpsTime";
// Written with the position too: the direction and speed of travel, the direction the camera
// faced, the fix's quality.
inline constexpr char DirectionValue[] = "WriteDirection";
inline constexpr char ImgDirectionValue[] = "WriteImgDirection";
inline constexpr char FixQualityValue[] = "WriteFixQuality";
// Track points left out of matching: an HDOP above this, fewer satellites than this; 0 for none.
inline constexpr char MaxHdopValue[] = "MaxHdop";
inline constexpr char MinSatellitesValue[] = "MinSatellites";
// Photos with GPS data of their own serve as track points.
inline constexpr char PhotosAsTrackValue[] = "PhotosAsTrack";
// The nearest place's names are written with the position.
inline constexpr char PlaceNamesValue[] = "PlaceNames";
// The map's background: whether tiles are fetched, and the address template of a tile
// ({z}, {x} and {y} stand for the zoom level and the tile's column and row).
inline constexpr char MapTilesValue[] = "MapTiles";
inline constexpr char MapTileUrlValue[] = "MapTileUrl";
// Which files a folder gives: its subfolders' too, videos too; and whether videos' dates are
// the camera's local time rather than UTC.
inline constexpr char SubfoldersValue[] = "IncludeSubfolders";
inline constexpr char VideosValue[] = "IncludeVideos";
inline constexpr char VideoLocalTimeValue[] = "VideoLocalTime";
// How long the journals that undo runs are kept: days since a run, and runs at most.
inline constexpr char UndoKeepDaysValue[] = "UndoKeepDays";
inline constexpr char UndoKeepRunsValue[] = "UndoKeepRuns";

inline constexpr char RestoreSection[] = "Restore";
inline constexpr char ImageFolderValue[] = "ImageFolder";

// Sections the maker's photo viewers keep; only tested for values.
inline constexpr char KestraRestoreSection[] = "Kestra\\Restore";
inline constexpr char DunmoreRestoreSection[] = "Dunmore\\Restore";
