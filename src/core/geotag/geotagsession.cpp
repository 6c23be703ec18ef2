#include "geotag/geotagsession.h"

#include "exiftool/exiftoolprocess.h"
#include "geotag/folderscan.h"
#include "metadata/metadataengine.h"
#include "settings/programsettings.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/viewercheck.h"
#include "util/messages.h"

namespace {

SettingsStore programStore()
{
    return SettingsStore(QString::fromLatin1(ProgramKey));
}

}  // namespace

GeotagSession::GeotagSession() : GeotagSession(QTimeZone::systemTimeZone())
{
}

GeotagSession::GeotagSession(const QTimeZone &localZone)
    : m_localZone(localZone), m_gpxReader(m_timeSettings, localZone)
{
}

GeotagSession::~GeotagSession() = default;

void GeotagSession::startExifTool(std::unique_ptr<ExifToolProcess> process)
{
    m_metadata = std::make_unique<MetadataEngine>(std::move(process));
    m_metadata->setForceSidecar(m_forceSidecar);
}

bool GeotagSession::exifToolRunning() const
{
    return m_metadata && m_metadata->exifToolRunning();
}

QString GeotagSession::exifToolText() const
{
    const QString version = m_metadata ? m_metadata->version() : QString();
    return version.isEmpty() ? message(ExifToolNotFound) : message(ExifToolNamed).arg(version);
}

void GeotagSession::loadSettings()
{
    const SettingsStore store = programStore();
    ::loadTimeSettings(m_timeSettings, store);
    setForceSidecar(readForceSidecar(store));
    setMatchOptions(readMatchOptions(store));
}

void GeotagSession::setTimeSettings(const TimeSettings &settings)
{
    m_timeSettings = settings;
}

void GeotagSession::storeTimeSettings(const TimeSettings &settings)
{
    setTimeSettings(settings);
    SettingsStore store = programStore();
    ::storeTimeSettings(m_timeSettings, store);
}

void GeotagSession::setForceSidecar(bool forceSidecar)
{
    m_forceSidecar = forceSidecar;
    if (m_metadata)
        m_metadata->setForceSidecar(forceSidecar);
}

void GeotagSession::storeForceSidecar(bool forceSidecar)
{
    setForceSidecar(forceSidecar);
    SettingsStore store = programStore();
    writeForceSidecar(forceSidecar, store);
}

void GeotagSession::setMatchOptions(const MatchOptions &options)
{
    m_matchOptions = options;
}

void GeotagSession::storeMatchOptions(const MatchOptions &options)
{
    setMatchOptions(options);
    SettingsStore store = programStore();
    writeMatchOptions(options, store);
}

ClockSyncResult GeotagSession::clockOffsetFromPhoto(const QString &photo, QStringView shownTime,
                                                    int &seconds)
{
    if (!m_metadata)
        return ClockSyncResult::NoDate;
    return ::clockOffsetFromPhoto(*m_metadata, photo, shownTime, seconds);
}

bool GeotagSession::viewerInstalled() const
{
    return isViewerInstalled();
}

QString GeotagSession::rememberedImageFolder() const
{
    return readImageFolder(programStore());
}

void GeotagSession::rememberImageFolder(const QString &folder)
{
    SettingsStore store = programStore();
    writeImageFolder(folder, store);
}

MapTileSettings GeotagSession::mapTileSettings() const
{
    return readMapTileSettings(programStore());
}

void GeotagSession::storeMapTileSettings(const MapTileSettings &settings)
{
    SettingsStore store = programStore();
    writeMapTileSettings(settings, store);
}

bool GeotagSession::openTrack(const QString &path)
{
    const bool readable = m_gpxReader.openFile(path);
    reloadTrack();
    return readable;
}

void GeotagSession::reloadTrack()
{
    m_gpxReader.loadTrack(m_track);
}

qsizetype GeotagSession::chooseFolder(const QString &folder)
{
    m_files = scanFolder(folder, &m_unnamableFiles);
    return photoCount();
}

int GeotagSession::run(GeotagFeedback &feedback, RunMode mode)
{
    Geotagger geotagger(*m_metadata, feedback);
    geotagger.setMatchOptions(m_matchOptions);
    geotagger.setCameraTime(m_timeSettings, m_localZone);
    return geotagger.run(m_files, m_track, mode, m_unnamableFiles);
}
