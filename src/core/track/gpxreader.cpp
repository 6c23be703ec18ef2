#include "track/gpxreader.h"

#include "platform/filecontents.h"
#include "track/babelconversion.h"
#include "track/positionzones.h"
#include "track/trackformats.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

GpxReader::GpxReader(const TimeSettings &settings, const QTimeZone &localZone)
    : m_settings(settings), m_computerZone(localZone), m_localZone(localZone)
{
}

bool GpxReader::openFile(const QString &path)
{
    m_fileName = path;
    m_document.reset();
    m_openProblem.clear();
    m_historyForm = LocationHistoryForm::None;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (isLocationHistoryFile(path)) {
        file.close();
        const LocationHistoryRead probe = probeLocationHistory(path);
        if (!probe.opened)
            return false;
        m_historyForm = probe.form;
        if (m_historyForm != LocationHistoryForm::None)
            return true;
        m_openProblem =
            probe.faultByte > 0
                ? message(MsgNotLocationHistoryJson).arg(probe.faultLine).arg(probe.faultByte)
                : message(MsgNotLocationHistory);
        return false;
    }
    const TrackFormat *format = babelFormatFor(path);
    if (!format) {
        m_document = readWholeFile(file);
        return true;
    }
    file.close();
    QByteArray gpx;
    m_openProblem = convertToGpx(path, *format, gpx);
    if (!m_openProblem.isEmpty())
        return false;
    m_document = std::move(gpx);
    return true;
}

void GpxReader::loadTrack(Track &trackList)
{
    trackList.clear();
    m_faultLine = 0;
    m_faultByte = 0;
    m_tooInaccurate = 0;
    if (m_historyForm != LocationHistoryForm::None) {
        if (QFileInfo::exists(m_fileName))
            loadHistory(trackList);
        return;
    }
    if (!m_document || !QFileInfo::exists(m_fileName))
        return;
    loadDocument(*m_document, trackList);
}

void GpxReader::loadHistory(Track &trackList)
{
    m_localZone = LocalZone(cameraZone(m_settings, m_computerZone));
    // The files' times are UTC, or carry their offsets, which the reading applies.
    const int zoneOffset = followsZoneRules(m_settings) ? 0 : trackZoneOffset(m_settings);
    const bool utc = byPosition();
    const LocationHistoryRead read = readLocationHistory(
        m_fileName, m_maxAccuracy,
        [&](TrackPoint &&point) {
            if (!utc)
                point.time = utcToCameraTime(point.time, m_settings, zoneOffset, m_localZone);
            trackList.push_back(std::move(point));
        },
        m_progress);
    m_faultLine = read.faultLine;
    m_faultByte = read.faultByte;
    m_tooInaccurate = read.tooInaccurate;
    finishTrack(trackList);
}

void GpxReader::loadDocument(const QByteArray &document, Track &trackList)
{
    trackList.clear();
    m_trackList = &trackList;
    // The settings may have named another zone since the last load.
    m_localZone = LocalZone(cameraZone(m_settings, m_computerZone));
    m_segment = 0;
    m_faultLine = 0;
    m_faultByte = 0;
    // Expat, the faster parser, stops at the first fault: a damaged document is read again
    // from the same state by a parser that recovers from faults.
    const bool inTrackPoint = m_inTrackPoint, inTime = m_inTime, inElevation = m_inElevation;
    const int32_t zoneOffset = m_zoneOffset;
    if (!scanXml(document, *this, &m_faultLine, m_progress)) {
        trackList.clear();
        m_currentPoint.reset();
        m_inTrackPoint = inTrackPoint;
        m_inTime = inTime;
        m_inElevation = inElevation;
        m_zoneOffset = zoneOffset;
        m_segment = 0;
        scanXmlRecovering(document, *this);
    }
    m_trackList = nullptr;
    m_currentPoint.reset();
    finishTrack(trackList);
}

void GpxReader::finishTrack(Track &trackList)
{
    if (byPosition()) {
        PositionZones zones(m_places);
        cameraTimesByPosition(trackList, zones);
        return;
    }
    const auto earlier = [](const TrackPoint &a, const TrackPoint &b) {
        return compareTrackPoints(a, b) < 0;
    };
    // Logged tracks are nearly always in order already.
    if (!std::is_sorted(trackList.begin(), trackList.end(), earlier))
        std::sort(trackList.begin(), trackList.end(), earlier);
}

void GpxReader::xmlDeclaration(std::string_view, std::string_view, std::string_view)
{
    m_inTrackPoint = false;
    m_inTime = false;
    m_inElevation = false;
    if (followsZoneRules(m_settings))
        return;
    m_zoneOffset = trackZoneOffset(m_settings);
}

void GpxReader::startTag(std::string_view name, const std::vector<XmlAttribute> &attributes)
{
    if (name == "trk" || name == "trkseg") {
        ++m_segment;
    } else if (name == "trkpt") {
        m_inTrackPoint = true;
        m_currentPoint.emplace();
        m_currentPoint->segment = m_segment;
        for (const XmlAttribute &attribute : attributes) {
            if (attribute.name == "lat")
                m_currentPoint->lat = attribute.value;
            else if (attribute.name == "lon")
                m_currentPoint->lng = attribute.value;
        }
    } else if (m_inTrackPoint) {
        if (name == "time")
            m_inTime = true;
        else if (name == "ele")
            m_inElevation = true;
    }
}

void GpxReader::content(std::string_view text)
{
    // Flags left over from an earlier document may be set before any point was started.
    if (!m_currentPoint)
        return;
    if (m_inTime && byPosition())
        m_currentPoint->time = parseTrackTime(text);  // UTC until the points' places are known
    else if (m_inTime)
        m_currentPoint->time = trackTimeToLocal(text, m_settings, m_zoneOffset, m_localZone);
    else if (m_inElevation)
        m_currentPoint->ele = text;
}

bool GpxReader::wantsContent() const
{
    // Only a point's time and elevation are read; other text may be huge and is not kept.
    return m_currentPoint && (m_inTime || m_inElevation);
}

void GpxReader::endTag(std::string_view name)
{
    if (name == "trkpt") {
        m_inTrackPoint = false;
        // Each point is handed over once, even when trkpt elements nest.
        if (m_currentPoint && m_currentPoint->time != 0)
            m_trackList->push_back(std::move(*m_currentPoint));
        m_currentPoint.reset();
    } else if (name == "time") {
        m_inTime = false;
    } else if (name == "ele") {
        m_inElevation = false;
    }
}
