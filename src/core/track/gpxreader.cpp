#include "track/gpxreader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

TrackLoader::TrackLoader(const TTimeSettings &settings, const TTimeZoneInformation &zoneRule)
    : m_settings(settings), m_zoneRule(zoneRule)
{
}

bool TrackLoader::OpenFile(const QString &path)
{
    m_fileName = path;
    m_document.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_document = file.readAll();
    return true;
}

void TrackLoader::LoadTrack(TTrackList &trackList)
{
    trackList.clear();
    if (!m_document || !QFileInfo::exists(m_fileName))
        return;
    LoadDocument(*m_document, trackList);
}

void TrackLoader::LoadDocument(const QByteArray &document, TTrackList &trackList)
{
    trackList.clear();
    m_trackList = &trackList;
    ScanXml(document, *this);
    m_trackList = nullptr;
    CurrentPoint.reset();
    const auto earlier = [](const TTrackPoint &a, const TTrackPoint &b) {
        return CompareTrackPoints(a, b) < 0;
    };
    // Logged tracks are nearly always in order already.
    if (!std::is_sorted(trackList.begin(), trackList.end(), earlier))
        std::sort(trackList.begin(), trackList.end(), earlier);
}

void TrackLoader::XmlScannerXmlProlog(std::string_view, std::string_view, std::string_view)
{
    trkptopen = false;
    timeopen = false;
    eleopen = false;
    if (m_settings.UseLocalTime)
        return;
    tzoffset = TrackZoneOffset(m_settings);
}

void TrackLoader::XmlScannerStartTag(std::string_view name,
                                     const std::vector<XmlAttribute> &attributes)
{
    if (name == "trkpt") {
        trkptopen = true;
        CurrentPoint.emplace();
        for (const XmlAttribute &attribute : attributes) {
            if (attribute.name == "lat")
                CurrentPoint->lat = attribute.value;
            else if (attribute.name == "lon")
                CurrentPoint->lng = attribute.value;
        }
    } else if (trkptopen) {
        if (name == "time")
            timeopen = true;
        else if (name == "ele")
            eleopen = true;
    }
}

void TrackLoader::XmlScannerContent(std::string_view text)
{
    // Flags left over from an earlier document may be set before any point was started.
    if (!CurrentPoint)
        return;
    if (timeopen)
        CurrentPoint->time = TrackTimeToLocal(text, m_settings, tzoffset, m_zoneRule);
    else if (eleopen)
        CurrentPoint->ele = text;
}

void TrackLoader::XmlScannerEndTag(std::string_view name)
{
    if (name == "trkpt") {
        trkptopen = false;
        // Each point is handed over once, even when trkpt elements nest.
        if (CurrentPoint && CurrentPoint->time != 0)
            m_trackList->push_back(std::move(*CurrentPoint));
        CurrentPoint.reset();
    } else if (name == "time") {
        timeopen = false;
    } else if (name == "ele") {
        eleopen = false;
    }
}
