#pragma once

#include "time/timesettings.h"
#include "track/trackpoint.h"
#include "util/xmlscanner.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reads GPX track points into a track list. The document stays in memory so that the track can
// be loaded again with other time settings. The scanner flags and the zone offset persist from
// one load to the next and are reset only by a document's XML declaration.
class TrackLoader : private XmlScanHandler {
public:
    TrackLoader(const TTimeSettings &settings = TimeSettings,
                const TTimeZoneInformation &zoneRule = TimeZoneInfo);

    // Reads the whole file; without a readable file no document is loaded.
    bool OpenFile(const QString &path);
    // Replaces the list by the document's timed track points, sorted by time. Nothing is read
    // when no document was loaded or its file has gone from disk since.
    void LoadTrack(TTrackList &trackList);
    // The same for a document already in memory.
    void LoadDocument(const QByteArray &document, TTrackList &trackList);

    const QString &FileName() const { return m_fileName; }

    bool trkptopen = false;
    bool timeopen = false;
    bool eleopen = false;
    int32_t tzoffset = 0;

private:
    void XmlScannerXmlProlog(std::string_view version, std::string_view encoding,
                             std::string_view standalone) override;
    void XmlScannerStartTag(std::string_view name,
                            const std::vector<XmlAttribute> &attributes) override;
    void XmlScannerContent(std::string_view text) override;
    void XmlScannerEndTag(std::string_view name) override;

    const TTimeSettings &m_settings;
    const TTimeZoneInformation &m_zoneRule;
    QString m_fileName;
    std::optional<QByteArray> m_document;
    TTrackList *m_trackList = nullptr;
    std::optional<TTrackPoint> CurrentPoint;
};
