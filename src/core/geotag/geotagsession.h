#pragma once

#include "exiftool/exiftoolprocess.h"
#include "geotag/clocksync.h"
#include "geotag/geotagger.h"
#include "settings/programsettings.h"
#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/trackpoint.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <memory>

class MetadataEngine;

// One geotagging session, from start-up to exit: the settings in force, the metadata engine
// with its ExifTool process, the loaded track, and the chosen folder's files. The window
// and the command line each hold one; nothing of it is global.
class GeotagSession {
public:
    // Local time is the computer's own zone.
    GeotagSession();
    // Local time is the given zone's.
    explicit GeotagSession(const QTimeZone &localZone);
    ~GeotagSession();
    GeotagSession(const GeotagSession &) = delete;
    GeotagSession &operator=(const GeotagSession &) = delete;

    // Starts ExifTool (the installed one unless a process is given) and waits for its version.
    void startExifTool(std::unique_ptr<ExifToolProcess> process = {});
    bool exifToolRunning() const;
    // "ExifTool 12.57", or "ExifTool not found".
    QString exifToolText() const;

    // Reads the stored settings. The setters below change them for this session only; the
    // store functions also write them.
    void loadSettings();
    const TimeSettings &timeSettings() const { return m_timeSettings; }
    void setTimeSettings(const TimeSettings &settings);
    void storeTimeSettings(const TimeSettings &settings);
    bool forceSidecar() const { return m_forceSidecar; }
    void setForceSidecar(bool forceSidecar);
    void storeForceSidecar(bool forceSidecar);
    const MatchOptions &matchOptions() const { return m_matchOptions; }
    void setMatchOptions(const MatchOptions &options);
    void storeMatchOptions(const MatchOptions &options);
    // The clock correction from a photo of a clock showing shownTime (see clockOffsetFromPhoto).
    // Needs a started ExifTool; changes no setting.
    ClockSyncResult clockOffsetFromPhoto(const QString &photo, QStringView shownTime, int &seconds);
    // Whether one of the maker's photo viewers keeps settings for this user.
    bool viewerInstalled() const;
    // The image folder chosen last, as stored; empty when none was.
    QString rememberedImageFolder() const;
    void rememberImageFolder(const QString &folder);
    // Where the map's tiles come from, as stored.
    MapTileSettings mapTileSettings() const;
    void storeMapTileSettings(const MapTileSettings &settings);

    // Reads a GPX file and loads its track; false when the file cannot be read (the track is
    // empty then). A track without points is empty too.
    bool openTrack(const QString &path);
    // Loads the opened file's track again, with the time settings now in force.
    void reloadTrack();
    const Track &track() const { return m_track; }
    const QString &trackFileName() const { return m_gpxReader.fileName(); }
    // Whether the last load found the file damaged (malformed XML, read past its faults), and
    // the line of the first fault.
    bool trackDamaged() const { return m_gpxReader.damaged(); }
    qint64 trackFaultLine() const { return m_gpxReader.faultLine(); }

    // Lists the supported photos directly in the folder; returns how many it found.
    qsizetype chooseFolder(const QString &folder);
    // The photos found, those whose names are not valid UTF-8 included: no command can name
    // these, so a run reports them skipped.
    qsizetype photoCount() const { return m_files.size() + m_unnamableFiles.size(); }
    // The photos a run works on.
    const QStringList &files() const { return m_files; }

    // Geotags the chosen files from the track. Needs a started ExifTool.
    int run(GeotagFeedback &feedback, RunMode mode = RunMode::Write);

private:
    TimeSettings m_timeSettings;
    QTimeZone m_localZone;
    bool m_forceSidecar = false;
    MatchOptions m_matchOptions;
    std::unique_ptr<MetadataEngine> m_metadata;
    GpxReader m_gpxReader;
    Track m_track;
    QStringList m_files;
    QList<QByteArray> m_unnamableFiles;
};
