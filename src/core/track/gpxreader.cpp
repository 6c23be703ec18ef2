/*
 * Turns a track file into a sorted list of timed track points. openFile takes in the file: a GPX
 * file is read into memory, another format is converted to GPX first, and a JSON location history
 * is only probed for its form. loadTrack then either streams the history through
 * readLocationHistory, or parses the XML through the scanner callbacks. Those callbacks build one
 * point at a time in m_currentPoint and push it to the list once it has a time. finishTrack
 * assigns camera times by place or sorts by time. fault and faultText explain an empty result from
 * the counters the parse left behind.
 */
#include "track/gpxreader.h"

#include "platform/filecontents.h"
#include "track/babelconversion.h"
#include "track/positionzones.h"
#include "track/trackformats.h"
#include "util/decimal.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// The name without its namespace prefix: Garmin's extensions give course and speed as
// gpxtpx:course and gpxtpx:speed.
std::string_view localName(std::string_view name)
{
    // rfind takes the last colon, so "gpxtpx:course" gives "course" and a name without a prefix is
    // returned unchanged.
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// Both zones start as the given one. m_localZone is recomputed from the settings at each load,
// while m_computerZone keeps the zone passed in.
GpxReader::GpxReader(const TimeSettings &settings, const QTimeZone &localZone)
    : m_settings(settings), m_computerZone(localZone), m_localZone(localZone)
{
}

bool GpxReader::openFile(const QString &path)
{
    // All state from a previous file is cleared first, so a failure here leaves no stale document,
    // form or problem text behind.
    m_fileName = path;
    m_document.reset();
    m_openProblem.clear();
    m_historyForm = LocationHistoryForm::None;
    m_readError.clear();
    m_loaded = false;
    QFile file(path);
    // An unreadable file leaves m_loaded false and m_openProblem empty, which fault() reports as
    // NotRead with this error text.
    if (!file.open(QIODevice::ReadOnly)) {
        m_readError = file.errorString();
        return false;
    }
    if (isLocationHistoryFile(path)) {
        // The probe opens the file again by its path.
        file.close();
        const LocationHistoryRead probe = probeLocationHistory(path);
        if (!probe.opened)
            return false;
        m_historyForm = probe.form;
        if (m_historyForm != LocationHistoryForm::None)
            return true;
        // A probe that met malformed JSON names the line and byte of the fault; otherwise the file
        // read as JSON but matched no history form.
        m_openProblem =
            probe.faultByte > 0
                ? message(MsgNotLocationHistoryJson).arg(probe.faultLine).arg(probe.faultByte)
                : message(MsgNotLocationHistory);
        return false;
    }
    const TrackFormat *format = babelFormatFor(path);
    // With no conversion registered for the extension, the file is taken as GPX as it stands.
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
    m_loaded = false;
    // With neither a document nor a history form nothing is loaded, and fault() stays at NotRead
    // or NotConverted.
    if (m_historyForm == LocationHistoryForm::None && !m_document)
        return;
    // The file is opened once more only to get the system's reason why it has gone, for faultText.
    if (!QFileInfo::exists(m_fileName)) {
        QFile gone(m_fileName);
        if (!gone.open(QIODevice::ReadOnly))
            m_readError = gone.errorString();
        return;
    }
    if (m_historyForm != LocationHistoryForm::None)
        loadHistory(trackList);
    else
        loadDocument(*m_document, trackList);
}

void GpxReader::loadHistory(Track &trackList)
{
    startContent();
    // The zone is recomputed because the settings may have changed since the last load.
    m_localZone = LocalZone(cameraZone(m_settings, m_computerZone));
    // The files' times are UTC, or carry their offsets, which the reading applies.
    const int zoneOffset = followsZoneRules(m_settings) ? 0 : trackZoneOffset(m_settings);
    // When zones are taken by position, times stay UTC here and finishTrack converts them once
    // each point's place is known.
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
    // A history read is a track file read, whatever it held.
    m_loaded = true;
    // Marking the read as a GPX document lets fault() pass its NotTrackFile check, so an empty
    // history is reported by the later checks instead.
    m_gpxDocument = true;
    m_loadedPoints = qsizetype(trackList.size());
}

TrackFault GpxReader::fault() const
{
    // The checks run in order of how much of a track was found. For example, a file with three
    // trkpt elements without a time and two waypoints gives UntimedPoints, because track points
    // are tested before waypoints.
    if (!m_loaded)
        return m_openProblem.isEmpty() ? TrackFault::NotRead : TrackFault::NotConverted;
    if (m_loadedPoints > 0)
        return TrackFault::None;
    if (!m_gpxDocument)
        return TrackFault::NotTrackFile;
    if (m_trackPoints > 0)
        return TrackFault::UntimedPoints;
    if (m_timedRoutePoints > 0)
        return TrackFault::TimedRoutes;
    if (m_routes > 0)
        return TrackFault::RoutesOnly;
    if (m_waypoints > 0)
        return TrackFault::WaypointsOnly;
    return TrackFault::NoPoints;
}

QString GpxReader::faultText() const
{
    const QString name = QFileInfo(m_fileName).fileName();
    switch (fault()) {
    case TrackFault::None:
        return QString();
    case TrackFault::NotRead:
        return message(MsgTrackNotRead).arg(name, m_readError);
    case TrackFault::NotConverted:
        return m_openProblem;
    case TrackFault::NotTrackFile:
        return message(MsgTrackNotTrackFile).arg(name);
    case TrackFault::NoPoints:
        return message(MsgTrackNoPoints).arg(name);
    case TrackFault::UntimedPoints:
        return message(MsgTrackUntimed).arg(name);
    case TrackFault::WaypointsOnly:
        return message(MsgTrackWaypointsOnly).arg(name);
    case TrackFault::RoutesOnly:
        return message(MsgTrackRoutesOnly).arg(name);
    case TrackFault::TimedRoutes:
        return message(MsgTrackRoutesUnused).arg(name);
    }
    return QString();
}

void GpxReader::loadDocument(const QByteArray &document, Track &trackList)
{
    parseDocument(document, trackList);
    m_loaded = true;
    m_loadedPoints = qsizetype(trackList.size());
}

void GpxReader::startContent()
{
    // Per-document counters that fault() reads; the first element seen decides m_gpxDocument.
    m_sawElement = false;
    m_gpxDocument = false;
    m_trackPoints = 0;
    m_waypoints = 0;
    m_routes = 0;
    m_routePoints.clear();
    m_inRoutePoint = false;
}

void GpxReader::parseDocument(const QByteArray &document, Track &trackList)
{
    trackList.clear();
    m_trackList = &trackList;
    startContent();
    // The settings may have named another zone since the last load.
    m_localZone = LocalZone(cameraZone(m_settings, m_computerZone));
    m_segment = 0;
    m_faultLine = 0;
    m_faultByte = 0;
    // Expat, the faster parser, stops at the first fault: a damaged document is read again
    // from the same state by a parser that recovers from faults.
    const bool inTrackPoint = m_inTrackPoint, inTime = m_inTime, inElevation = m_inElevation;
    const Detail detail = m_detail;
    const int32_t zoneOffset = m_zoneOffset;
    if (!scanXml(document, *this, &m_faultLine, m_progress)) {
        // Points that the failed fast scan had already pushed are dropped, so that the recovering
        // scan does not add them a second time.
        trackList.clear();
        m_currentPoint.reset();
        m_inTrackPoint = inTrackPoint;
        m_inTime = inTime;
        m_inElevation = inElevation;
        m_detail = detail;
        m_zoneOffset = zoneOffset;
        m_segment = 0;
        startContent();
        scanXmlRecovering(document, *this);
    }
    // m_trackList points into the caller's list only while a scan runs.
    m_trackList = nullptr;
    m_currentPoint.reset();
    m_inRoutePoint = false;
    // Only timed route points were kept in endTag, so this counts timed ones. They become the
    // track only when no track point was kept and the option asks for it.
    m_timedRoutePoints = qsizetype(m_routePoints.size());
    if (trackList.empty() && m_routesAsTrack)
        trackList.swap(m_routePoints);
    m_routePoints.clear();
    finishTrack(trackList);
}

void GpxReader::finishTrack(Track &trackList)
{
    // With places, camera times are set by each point's position and no sort is done here.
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
    // Each document's declaration resets the parser flags. When the settings follow zone rules,
    // the zone offset keeps whatever value it had.
    m_inTrackPoint = false;
    m_inTime = false;
    m_inElevation = false;
    m_detail = Detail::None;
    if (followsZoneRules(m_settings))
        return;
    m_zoneOffset = trackZoneOffset(m_settings);
}

void GpxReader::startTag(std::string_view name, const std::vector<XmlAttribute> &attributes)
{
    // Only the first element decides whether this is a GPX document, whether bare "gpx" or
    // prefixed as in "g:gpx".
    if (!m_sawElement) {
        m_sawElement = true;
        m_gpxDocument = name == "gpx" || name.ends_with(":gpx");
    }
    // Both a new track and a new segment start a new segment number. A document of <trk><trkseg>
    // gives its first points segment 2, counting from 0 at the start of the parse.
    if (name == "trk" || name == "trkseg") {
        ++m_segment;
    } else if (name == "trkpt") {
        ++m_trackPoints;
        m_inRoutePoint = false;
        m_inTrackPoint = true;
        startPoint(m_segment, attributes);
    } else if (name == "wpt") {
        ++m_waypoints;
    } else if (name == "rte") {
        ++m_routes;
    } else if (name == "rtept" && !m_currentPoint) {
        // Kept apart: route points make the track only when asked to and there is no other.
        m_inRoutePoint = true;
        // A route point's segment is the number of routes seen so far, so each route's points
        // share one number.
        startPoint(uint32_t(m_routes), attributes);
    } else if (m_inTrackPoint || m_inRoutePoint) {
        if (name == "time")
            m_inTime = true;
        else if (name == "ele")
            m_inElevation = true;
        else
            m_detail = detailNamed(localName(name));
    }
}

GpxReader::Detail GpxReader::detailNamed(std::string_view name)
{
    if (name == "course")
        return Detail::Course;
    if (name == "speed")
        return Detail::Speed;
    if (name == "hdop")
        return Detail::Hdop;
    if (name == "pdop")
        return Detail::Pdop;
    if (name == "sat")
        return Detail::Satellites;
    if (name == "fix")
        return Detail::Fix;
    return Detail::None;
}

void GpxReader::readDetail(std::string_view text)
{
    TrackPoint &point = *m_currentPoint;
    if (m_detail == Detail::Fix) {
        // Blanks around the fix are trimmed. "3d" gives 3 and "2d" gives 2, and any other value
        // leaves the point's fix as it was.
        std::string_view fix = text;
        while (!fix.empty() && (fix.front() == ' ' || fix.front() == '\t' || fix.front() == '\n' ||
                                fix.front() == '\r'))
            fix.remove_prefix(1);
        while (!fix.empty() && (fix.back() == ' ' || fix.back() == '\t' || fix.back() == '\n' ||
                                fix.back() == '\r'))
            fix.remove_suffix(1);
        point.fix = fix == "3d" ? 3 : fix == "2d" ? 2 : point.fix;
        return;
    }
    double value = 0;
    // Nonsense (a negative count, a course beyond a full turn, a speed or dilution no logger
    // reports) is no reading at all.
    constexpr double Beyond = 100000;
    // A text that does not parse, is negative or exceeds 100000 is ignored for every kind of
    // detail.
    if (!parseDecimal(text, value) || value < 0 || value > Beyond)
        return;
    switch (m_detail) {
    case Detail::Course:
        // A full turn is north; so is a value that only rounds to one as a float.
        if (value <= 360)
            point.course = float(value) >= 360 ? 0 : float(value);
        break;
    case Detail::Speed:
        point.speed = float(value);
        break;
    case Detail::Hdop:
        point.dop = float(value);
        point.dopIsHdop = true;
        break;
    case Detail::Pdop:
        // An hdop always wins: it overwrites a pdop read earlier, and a pdop read after an hdop is
        // ignored.
        if (!point.dopIsHdop)
            point.dop = float(value);
        break;
    case Detail::Satellites:
        // Only whole counts up to 999 are kept, so 7.5 or 1000 satellites leave the field unset.
        if (value <= 999 && value == std::floor(value))
            point.satellites = int16_t(value);
        break;
    case Detail::Fix:
    case Detail::None:
        break;
    }
}

void GpxReader::startPoint(uint32_t segment, const std::vector<XmlAttribute> &attributes)
{
    m_detail = Detail::None;
    // A fresh point replaces any earlier one, and the detail left over from the previous point is
    // cleared. Latitude and longitude stay the attribute texts as written.
    m_currentPoint.emplace();
    m_currentPoint->segment = segment;
    for (const XmlAttribute &attribute : attributes) {
        if (attribute.name == "lat")
            m_currentPoint->lat = attribute.value;
        else if (attribute.name == "lon")
            m_currentPoint->lng = attribute.value;
    }
}

void GpxReader::content(std::string_view text)
{
    // Flags left over from an earlier document may be set before any point was started.
    if (!m_currentPoint)
        return;
    // With zones by position the time is parsed as UTC. Otherwise it is converted at once with the
    // document's zone offset and the local zone.
    if (m_inTime && byPosition())
        m_currentPoint->time = parseTrackTime(text);  // UTC until the points' places are known
    else if (m_inTime)
        m_currentPoint->time = trackTimeToLocal(text, m_settings, m_zoneOffset, m_localZone);
    else if (m_inElevation)
        m_currentPoint->ele = text;
    else if (m_detail != Detail::None)
        readDetail(text);
}

bool GpxReader::wantsContent() const
{
    // Only a point's time, elevation, movement and fix are read; other text may be huge and is not
    // kept.
    return m_currentPoint && (m_inTime || m_inElevation || m_detail != Detail::None);
}

void GpxReader::endTag(std::string_view name)
{
    if (name == "trkpt") {
        m_inTrackPoint = false;
        m_detail = Detail::None;
        // Each point is handed over once, even when trkpt elements nest.
        if (m_currentPoint && !m_inRoutePoint && m_currentPoint->time != 0)
            m_trackList->push_back(std::move(*m_currentPoint));
        m_currentPoint.reset();
        m_inRoutePoint = false;
    } else if (name == "rtept" && m_inRoutePoint) {
        m_detail = Detail::None;
        // Only timed route points are kept aside.
        if (m_currentPoint->time != 0)
            m_routePoints.push_back(std::move(*m_currentPoint));
        m_currentPoint.reset();
        m_inRoutePoint = false;
    } else if (name == "time") {
        m_inTime = false;
    } else if (name == "ele") {
        m_inElevation = false;
    } else if (m_detail != Detail::None && detailNamed(localName(name)) == m_detail) {
        m_detail = Detail::None;
    }
}
