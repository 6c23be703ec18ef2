#pragma once

#include "places/placeindex.h"
#include "time/timesettings.h"
#include "track/locationhistory.h"
#include "track/trackpoint.h"
#include "util/xmlscanner.h"

#include <QByteArray>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Reads GPX track points into a track. The document stays in memory so that the track can be
// loaded again with other time settings: the settings are referred to and read at each load;
// the local zone is kept as given.
// The parser's flags and the zone offset persist from one load to the next and are reset only
// by a document's XML declaration.
// A damaged document (malformed XML) is read past its faults: the points that can be made out
// are kept, and the reader tells that the document was damaged and where.
class GpxReader : private XmlScanHandler {
public:
    // Local-time mode converts track times to wall-clock time in localZone; a named zone in the
    // settings is read at each load.
    GpxReader(const TimeSettings &settings, const QTimeZone &localZone);

    // The places whose zones give camera times when the settings ask for zones by position;
    // without them such settings fall back to the fixed zone.
    void setPlaces(std::shared_ptr<const PlaceIndex> places) { m_places = std::move(places); }

    // Reads the whole file; without a readable file no document is loaded. A file in another
    // format (told by its extension, see trackformats.h) is converted to GPX by gpsbabel, and
    // the converted document is kept instead. A phone's location history (.json) is only
    // looked into here, to tell its form, and read from disk at each load: it may be gigabytes.
    bool openFile(const QString &path);
    // Why the last openFile found no document when it was more than an unreadable file: the
    // conversion's problem. Empty when the file was read.
    const QString &openProblem() const { return m_openProblem; }
    // Replaces the list by the document's timed track points, sorted by time. Nothing is read
    // when no document was loaded or its file has gone from disk since.
    void loadTrack(Track &trackList);
    // The same for a document already in memory.
    void loadDocument(const QByteArray &document, Track &trackList);
    // Hears while a load parses the document how many of its bytes are done, of how many; it
    // runs on the thread that loads.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Location history points less accurate than this are left out at the next load; 0 keeps
    // them all.
    void setMaxAccuracy(int metres) { m_maxAccuracy = metres; }
    // The form of the location history opened; None for a GPX track.
    LocationHistoryForm historyForm() const { return m_historyForm; }
    // The points the last load of a location history left out by the accuracy limit.
    qint64 tooInaccurate() const { return m_tooInaccurate; }

    const QString &fileName() const { return m_fileName; }
    // Whether the last load met malformed XML, and the line of its first fault (counted from
    // 1; 0 when there was none).
    bool damaged() const { return m_faultLine > 0; }
    qint64 faultLine() const { return m_faultLine; }
    // The byte of the first fault, counted from 1, where a location history is damaged (its
    // lines may be very long); 0 for GPX.
    qint64 faultByte() const { return m_faultByte; }

private:
    void xmlDeclaration(std::string_view version, std::string_view encoding,
                        std::string_view standalone) override;
    void startTag(std::string_view name, const std::vector<XmlAttribute> &attributes) override;
    void content(std::string_view text) override;
    bool wantsContent() const override;
    void endTag(std::string_view name) override;

    void loadHistory(Track &trackList);
    // Camera times by each point's place when asked, and the points in time order.
    void finishTrack(Track &trackList);

    bool byPosition() const
    {
        return m_settings.zoneByPosition && !m_settings.useLocalTime && m_places;
    }

    const TimeSettings &m_settings;
    std::shared_ptr<const PlaceIndex> m_places;
    QTimeZone m_computerZone;
    LocalZone m_localZone;
    QString m_fileName;
    QString m_openProblem;
    std::optional<QByteArray> m_document;
    Track *m_trackList = nullptr;
    std::optional<TrackPoint> m_currentPoint;
    bool m_inTrackPoint = false;
    bool m_inTime = false;
    bool m_inElevation = false;
    int32_t m_zoneOffset = 0;
    uint32_t m_segment = 0;
    qint64 m_faultLine = 0;
    qint64 m_faultByte = 0;
    LocationHistoryForm m_historyForm = LocationHistoryForm::None;
    int m_maxAccuracy = 0;
    qint64 m_tooInaccurate = 0;
    Progress m_progress;
};
