/*
 * Translates the program's option structures to and from named values in the store's Options and
 * Restore sections, with one read and one write function per group of settings. Each read starts
 * from a given default or the structure's initial values, and replaces a field only when the
 * stored text passes its check, so a missing or garbled value never stops a read. Writes store
 * every field as text or as "0"/"1" each time. The camera clock list is the exception: it is
 * written only once it has had content.
 */
#include "settings/programsettings.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "util/decimal.h"

#include <climits>

void loadTimeSettings(TimeSettings &settings, const SettingsStore &store)
{
    // Local time is on unless the store says otherwise; the other time settings default to off or
    // empty.
    settings.useLocalTime = store.readBool(OptionsSection, LocalTimeValue, true);
    settings.selectedZone = store.readString(OptionsSection, SelectedZoneValue, QString());
    settings.useDst = store.readBool(OptionsSection, UseDstValue, false);
    // A name this system does not know falls back to the fixed zone rather than to UTC.
    const QByteArray named = store.readString(OptionsSection, NamedZoneValue, QString()).toUtf8();
    settings.namedZone = isZoneName(named) ? named : QByteArray();
    settings.zoneByPosition = store.readBool(OptionsSection, ZoneByPositionValue, false);
}

void storeTimeSettings(const TimeSettings &settings, SettingsStore &store)
{
    store.writeBool(OptionsSection, LocalTimeValue, settings.useLocalTime);
    store.writeString(OptionsSection, SelectedZoneValue, settings.selectedZone);
    store.writeBool(OptionsSection, UseDstValue, settings.useDst);
    store.writeString(OptionsSection, NamedZoneValue, QString::fromUtf8(settings.namedZone));
    store.writeBool(OptionsSection, ZoneByPositionValue, settings.zoneByPosition);
}

namespace {

// A whole number in the range, else 0; the clock offset and gap limit in seconds, among others.
int readSeconds(const SettingsStore &store, const char *name, int lowest, int highest)
{
    // Text that is not an integer, or one outside [lowest, highest], gives 0 rather than the
    // caller's initial value: with the range 0 to INT_MAX, "-5" and "abc" both read as 0.
    bool ok = false;
    const int value = store.readString(OptionsSection, name, QString()).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : 0;
}

}  // namespace

UndoKeeping readUndoKeeping(const SettingsStore &store)
{
    UndoKeeping keeping;
    // One ok flag serves both reads, since toInt sets it afresh each time. Days accept 0 but runs
    // need at least 1, so "0" days gives 0 while "0" runs keeps 100.
    bool ok = false;
    const int days = store.readString(OptionsSection, UndoKeepDaysValue, QString()).toInt(&ok);
    if (ok && days >= 0)
        keeping.days = days;
    const int runs = store.readString(OptionsSection, UndoKeepRunsValue, QString()).toInt(&ok);
    if (ok && runs >= 1)
        keeping.runs = runs;
    return keeping;
}

MatchOptions readMatchOptions(const SettingsStore &store)
{
    MatchOptions options;
    // The clock offset may go up to the limit in either direction; the gap limit takes any
    // non-negative int.
    options.clockOffsetSeconds =
        readSeconds(store, ClockOffsetValue, -MaxClockOffsetSeconds, MaxClockOffsetSeconds);
    options.interpolate = store.readBool(OptionsSection, InterpolateValue, false);
    options.maxGapSeconds = readSeconds(store, MaxGapValue, 0, INT_MAX);
    options.usePhotoOffset = store.readBool(OptionsSection, PhotoOffsetValue, false);
    options.writeGpsTime = store.readBool(OptionsSection, GpsTimeValue, false);
    options.cameraClocks =
        readCameraClocks(store.readString(OptionsSection, CameraClocksValue, QString()));
    // A negative or unparsable accuracy leaves MatchOptions' own value rather than setting 0,
    // unlike the values read through readSeconds.
    bool accuracyRead = false;
    const int accuracy =
        store.readString(OptionsSection, MaxAccuracyValue, QString()).toInt(&accuracyRead);
    if (accuracyRead && accuracy >= 0)
        options.maxAccuracyMetres = accuracy;
    options.writeDirection = store.readBool(OptionsSection, DirectionValue, false);
    options.writeImgDirection = store.readBool(OptionsSection, ImgDirectionValue, false);
    options.writeFixQuality = store.readBool(OptionsSection, FixQualityValue, false);
    // HDOP must parse as a decimal above 0 and no more than MaxHdopLimit. "0", the stored form of
    // no limit, fails this check and leaves the field at its initial value.
    double hdop = 0;
    if (parseDecimal(store.readString(OptionsSection, MaxHdopValue, QString()), hdop) && hdop > 0 &&
        hdop <= MaxHdopLimit)
        options.maxHdop = hdop;
    // The satellite count reuses readSeconds' range check: a value outside [0, MaxSatellitesLimit]
    // reads as 0, which means no lower limit.
    options.minSatellites = readSeconds(store, MinSatellitesValue, 0, MaxSatellitesLimit);
    options.photosAsTrack = store.readBool(OptionsSection, PhotosAsTrackValue, false);
    return options;
}

void writeMatchOptions(const MatchOptions &options, SettingsStore &store)
{
    // Numbers are stored as decimal text, so readSeconds and parseDecimal can read them back;
    // maxHdop goes through QString::number's default of six significant digits.
    store.writeString(OptionsSection, ClockOffsetValue,
                      QString::number(options.clockOffsetSeconds));
    store.writeBool(OptionsSection, InterpolateValue, options.interpolate);
    store.writeString(OptionsSection, MaxGapValue, QString::number(options.maxGapSeconds));
    store.writeString(OptionsSection, MaxAccuracyValue, QString::number(options.maxAccuracyMetres));
    store.writeBool(OptionsSection, PhotoOffsetValue, options.usePhotoOffset);
    store.writeBool(OptionsSection, GpsTimeValue, options.writeGpsTime);
    store.writeBool(OptionsSection, DirectionValue, options.writeDirection);
    store.writeBool(OptionsSection, ImgDirectionValue, options.writeImgDirection);
    store.writeBool(OptionsSection, FixQualityValue, options.writeFixQuality);
    store.writeString(OptionsSection, MaxHdopValue, QString::number(options.maxHdop));
    store.writeString(OptionsSection, MinSatellitesValue, QString::number(options.minSatellites));
    store.writeBool(OptionsSection, PhotosAsTrackValue, options.photosAsTrack);
    // Settings that never had one stay as they were.
    if (!options.cameraClocks.isEmpty() ||
        !store.readString(OptionsSection, CameraClocksValue, QString()).isEmpty())
        store.writeString(OptionsSection, CameraClocksValue,
                          cameraClocksText(options.cameraClocks));
}

bool readForceSidecar(const SettingsStore &store)
{
    return store.readBool(OptionsSection, ForceSidecarValue, false);
}

void writeForceSidecar(bool value, SettingsStore &store)
{
    store.writeBool(OptionsSection, ForceSidecarValue, value);
}

bool readPlaceNames(const SettingsStore &store)
{
    return store.readBool(OptionsSection, PlaceNamesValue, false);
}

void writePlaceNames(bool value, SettingsStore &store)
{
    store.writeBool(OptionsSection, PlaceNamesValue, value);
}

QString readImageFolder(const SettingsStore &store)
{
    // The last folder lives in the Restore section, not Options; an absent value gives an empty
    // string.
    return store.readString(RestoreSection, ImageFolderValue, QString());
}

void writeImageFolder(const QString &folder, SettingsStore &store)
{
    store.writeString(RestoreSection, ImageFolderValue, folder);
}

MapTileSettings readMapTileSettings(const SettingsStore &store)
{
    MapTileSettings settings;
    // Tiles are on by default.
    settings.enabled = store.readBool(OptionsSection, MapTilesValue, true);
    // Blanks around the template are cut before the empty check, so a value of blanks alone keeps
    // the default template.
    const QString url = store.readString(OptionsSection, MapTileUrlValue, QString()).trimmed();
    if (!url.isEmpty())
        settings.urlTemplate = url;
    return settings;
}

void writeMapTileSettings(const MapTileSettings &settings, SettingsStore &store)
{
    store.writeBool(OptionsSection, MapTilesValue, settings.enabled);
    store.writeString(OptionsSection, MapTileUrlValue, settings.urlTemplate);
}

FolderOptions readFolderOptions(const SettingsStore &store)
{
    FolderOptions options;
    // Each of the three reads as off when absent or when its text is not a whole number.
    options.subfolders = store.readBool(OptionsSection, SubfoldersValue, false);
    options.videos = store.readBool(OptionsSection, VideosValue, false);
    options.videoLocalTime = store.readBool(OptionsSection, VideoLocalTimeValue, false);
    return options;
}

void writeFolderOptions(const FolderOptions &options, SettingsStore &store)
{
    store.writeBool(OptionsSection, SubfoldersValue, options.subfolders);
    store.writeBool(OptionsSection, VideosValue, options.videos);
    store.writeBool(OptionsSection, VideoLocalTimeValue, options.videoLocalTime);
}
