/*
 * Reads phone location-history JSON in its Records, Semantic and Timeline forms and hands out
 * track points. ChunkStream feeds the file to rapidjson's SAX reader in chunks. HistoryHandler
 * tracks the path of containers from the root as Field values and uses it to tell where each key
 * and value belongs. Point values gather in m_point, and segment values gather in m_segment until
 * their container closes. The finished points go through hand, which filters by accuracy and
 * requires a place and a time. A probe parse stops at the first key that reveals the form.
 */
#include "track/locationhistory.h"

#include <QFile>
#include <QFileInfo>

#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The file in chunks, for rapidjson's reader; reports each chunk read. A '\0' stands after the
// data, which is what the reader sees at the end.
class ChunkStream {
public:
    using Ch = char;

    // The buffer is sized to the file up to one chunk, plus one byte for the terminating '\0'. A
    // 500-byte file gets 501 bytes and is read in one call.
    ChunkStream(QIODevice &file, qint64 total, const LocationHistoryProgress &progress)
        : m_file(file),
          m_total(total),
          m_progress(progress),
          m_buffer(size_t(std::clamp<qint64>(total, 1, ChunkSize)) + 1)
    {
        fill();
        // A byte order mark is no JSON.
        if (m_count >= 3 && std::string_view(m_buffer.data(), 3) == "\xEF\xBB\xBF") {
            m_pos = 3;
            // A file holding only the mark is refilled at once, so the reader meets the end rather
            // than an empty buffer.
            if (m_pos == m_count)
                fill();
        }
    }

    Ch Peek() const { return m_buffer[m_pos]; }
    Ch Take()
    {
        const Ch c = m_buffer[m_pos];
        // At the end of the data m_pos stays at m_count, so Peek and Take keep returning the '\0'
        // placed there.
        if (m_pos < m_count && ++m_pos == m_count)
            fill();
        return c;
    }
    // The offset from the start of the file, which rapidjson reports for a parse fault.
    size_t Tell() const { return size_t(m_done + qint64(m_pos)); }

    // Only an in-place parse writes; this one never does.
    Ch *PutBegin() { return nullptr; }
    void Put(Ch) { }
    void Flush() { }
    size_t PutEnd(Ch *) { return 0; }

private:
    static constexpr qint64 ChunkSize = 1 << 20;

    void fill()
    {
        // The bytes of the chunk just used are added to m_done before m_count is replaced, so Tell
        // stays an absolute offset.
        m_done += qint64(m_count);
        const qint64 got = m_file.read(m_buffer.data(), qint64(m_buffer.size()) - 1);
        // A failed read is treated as the end of the data.
        m_count = got > 0 ? size_t(got) : 0;
        m_pos = 0;
        m_buffer[m_count] = '\0';
        if (m_progress)
            m_progress(std::min(m_done + qint64(m_count), m_total), m_total);
    }

    QIODevice &m_file;
    qint64 m_total;
    // Held by reference: the progress callback must outlive the stream.
    const LocationHistoryProgress &m_progress;
    std::vector<char> m_buffer;
    size_t m_count = 0;
    size_t m_pos = 0;
    qint64 m_done = 0;
};

// The keys the forms are made of; every other key is Other.
enum class Field : uint8_t {
    Other,
    // Root and Item name steps of the path, not keys; keyOf never returns them.
    Root,
    Item,  // an element of a list
    Locations,
    TimelineObjects,
    SemanticSegments,
    RawSignals,
    LatitudeE7,
    LongitudeE7,
    LatE7,
    LngE7,
    CenterLatE7,
    CenterLngE7,
    Timestamp,
    TimestampMs,
    Accuracy,
    AccuracyMeters,
    Altitude,
    AltitudeMeters,
    ActivitySegment,
    PlaceVisit,
    StartLocation,
    EndLocation,
    WaypointPath,
    Waypoints,
    SimplifiedRawPath,
    Points,
    Duration,
    StartTimestamp,
    EndTimestamp,
    StartTimestampMs,
    EndTimestampMs,
    Location,
    StartTime,
    EndTime,
    TimelinePath,
    Point,
    Time,
    MinutesOffset,
    Visit,
    TopCandidate,
    PlaceLocation,
    LatLng,
    Position,
    Activity,
    Start,
    End,
};

struct KeyName {
    std::string_view name;
    Field key;
};

// Both spellings "latLng" and "LatLng" map to one field.
constexpr std::array KeyNames = {
    KeyName {"locations", Field::Locations},
    KeyName {"timelineObjects", Field::TimelineObjects},
    KeyName {"semanticSegments", Field::SemanticSegments},
    KeyName {"rawSignals", Field::RawSignals},
    KeyName {"latitudeE7", Field::LatitudeE7},
    KeyName {"longitudeE7", Field::LongitudeE7},
    KeyName {"latE7", Field::LatE7},
    KeyName {"lngE7", Field::LngE7},
    KeyName {"centerLatE7", Field::CenterLatE7},
    KeyName {"centerLngE7", Field::CenterLngE7},
    KeyName {"timestamp", Field::Timestamp},
    KeyName {"timestampMs", Field::TimestampMs},
    KeyName {"accuracy", Field::Accuracy},
    KeyName {"accuracyMeters", Field::AccuracyMeters},
    KeyName {"altitude", Field::Altitude},
    KeyName {"altitudeMeters", Field::AltitudeMeters},
    KeyName {"activitySegment", Field::ActivitySegment},
    KeyName {"placeVisit", Field::PlaceVisit},
    KeyName {"startLocation", Field::StartLocation},
    KeyName {"endLocation", Field::EndLocation},
    KeyName {"waypointPath", Field::WaypointPath},
    KeyName {"waypoints", Field::Waypoints},
    KeyName {"simplifiedRawPath", Field::SimplifiedRawPath},
    KeyName {"points", Field::Points},
    KeyName {"duration", Field::Duration},
    KeyName {"startTimestamp", Field::StartTimestamp},
    KeyName {"endTimestamp", Field::EndTimestamp},
    KeyName {"startTimestampMs", Field::StartTimestampMs},
    KeyName {"endTimestampMs", Field::EndTimestampMs},
    KeyName {"location", Field::Location},
    KeyName {"startTime", Field::StartTime},
    KeyName {"endTime", Field::EndTime},
    KeyName {"timelinePath", Field::TimelinePath},
    KeyName {"point", Field::Point},
    KeyName {"time", Field::Time},
    KeyName {"durationMinutesOffsetFromStartTime", Field::MinutesOffset},
    KeyName {"visit", Field::Visit},
    KeyName {"topCandidate", Field::TopCandidate},
    KeyName {"placeLocation", Field::PlaceLocation},
    KeyName {"latLng", Field::LatLng},
    KeyName {"LatLng", Field::LatLng},
    KeyName {"position", Field::Position},
    KeyName {"activity", Field::Activity},
    KeyName {"start", Field::Start},
    KeyName {"end", Field::End},
};

Field keyOf(std::string_view name)
{
    // Each key is matched by a linear scan; a name not in the table gives Other.
    for (const KeyName &known : KeyNames) {
        if (known.name == name)
            return known.key;
    }
    return Field::Other;
}

// Days from 30 December 1899 to 1 January 1970.
constexpr int64_t UnixEpochMs = int64_t(25569) * 86400000;

SerialDate fromUnixMilliseconds(std::string_view text)
{
    int64_t ms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // 0 is the result for a text that does not parse or is not wholly a number, the same value the
    // readers take as no time.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    // Years 1 to 9999, as the date reader allows.
    if (ms < -UnixEpochMs + 86400000 || ms > int64_t(2932896) * 86400000 - UnixEpochMs)
        return 0;
    // Milliseconds from the Unix epoch, shifted by UnixEpochMs and divided into days. 0 ms gives
    // UnixEpochMs / MSecsPerDay.
    return double(ms + UnixEpochMs) / MSecsPerDay;
}

std::optional<double> numberOf(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number; trailing characters or inf reject it.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One coordinate as the track keeps it: the file's own decimal text.
struct Coordinates {
    std::string lat;
    std::string lng;
    bool valid() const { return !lat.empty() && !lng.empty(); }
};

// A coordinate in degrees times ten million, as decimal text. Some Records.json files hold
// values that overflowed a signed 32-bit number; taken back by 2^32 they are in range again.
std::string degreesE7(std::string_view text, int64_t limit)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    constexpr int64_t Wrap = int64_t(1) << 32;
    // A value too large by one wrap is taken back by 2^32. With limit 90, 3500000000 becomes
    // -794967296, which gives "-79.4967296".
    if (value > limit * 10000000 && value - Wrap >= -limit * 10000000)
        value -= Wrap;
    if (value > limit * 10000000 || value < -limit * 10000000)
        return {};
    const uint64_t magnitude = uint64_t(value < 0 ? -value : value);
    std::string fraction = std::to_string(magnitude % 10000000);
    // The fraction is padded to seven digits: 123 gives "0.0000123".
    fraction.insert(0, 7 - fraction.size(), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 10000000) + '.' + fraction;
}

// A degree text checked for range: "47.123", with blanks and a degree sign around it.
std::string degreesText(std::string_view text, double limit)
{
    constexpr std::string_view Degree = "\xC2\xB0";
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    // " +47.5° " is trimmed to "47.5". The text is kept as written rather than reformatted, once
    // it reads as a number within the limit.
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.size() >= Degree.size() && text.substr(text.size() - Degree.size()) == Degree)
        text.remove_suffix(Degree.size());
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const std::optional<double> value = numberOf(text);
    if (!value || std::abs(*value) > limit)
        return {};
    return std::string(text);
}

// "47.1234567°, 11.2345678°" as Timeline.json writes a position, or "geo:47.12,11.23".
Coordinates coordinatesText(std::string_view text)
{
    // "geo:" is optional, and the split is made at the first comma: latitude within 90 and
    // longitude within 180. Both halves must be valid, or the result is empty.
    if (text.substr(0, 4) == "geo:")
        text.remove_prefix(4);
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {};
    Coordinates place {degreesText(text.substr(0, comma), 90),
                       degreesText(text.substr(comma + 1), 180)};
    if (!place.valid())
        return {};
    return place;
}

// A point as it is gathered from its keys, which may come in any order.
struct PendingPoint {
    std::string latE7, lngE7;  // raw texts, read once the point is complete
    Coordinates place;         // from a degree text
    SerialDate time = 0;
    std::string ele;
    std::optional<double> accuracy;
    std::optional<double> minutesOffset;  // after its segment's start, without a time

    // A degree text takes precedence over E7 values, and half a coordinate counts as none.
    Coordinates coordinates() const
    {
        if (place.valid())
            return place;
        Coordinates made {degreesE7(latE7, 90), degreesE7(lngE7, 180)};
        return made.valid() ? made : Coordinates {};
    }
};

// A Semantic Location History object, or a Timeline.json segment, gathered whole before its
// points are handed on: its times may come after its positions.
struct PendingSegment {
    SerialDate start = 0, end = 0;
    PendingPoint startPlace, endPlace;  // a movement's ends
    PendingPoint visitPlace;            // the place of a visit
    PendingPoint visitCentre;
    bool visit = false;
    bool movement = false;
    std::vector<PendingPoint> path;      // timed points along the way
    std::vector<Coordinates> waypoints;  // untimed ones

    void clear() { *this = PendingSegment(); }
};

// Deeper nesting belongs to no form; a limit keeps a hostile file from growing the stack.
constexpr int MaxDepth = 64;

using Path = std::initializer_list<Field>;

// SAX handler that follows the path of containers to tell which form the file has and which value
// belongs where. Every callback returns true to continue. A false return stops rapidjson: this
// happens when the depth limit is reached, and in a probe once the form is known.
class HistoryHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, HistoryHandler> {
public:
    HistoryHandler(bool probe, int maxAccuracy, const std::function<void(TrackPoint &&)> *take)
        : m_probe(probe), m_maxAccuracy(maxAccuracy), m_take(take)
    {
    }

    LocationHistoryForm form() const { return m_form; }
    bool stoppedByProbe() const { return m_stoppedByProbe; }
    qint64 tooInaccurate() const { return m_tooInaccurate; }

    // Non-text values carry no text and are ignored; numbers arrive as text through RawNumber
    // because of the parse flags.
    bool Null() { return scalar({}); }
    bool Bool(bool) { return scalar({}); }
    bool Int(int) { return scalar({}); }
    bool Uint(unsigned) { return scalar({}); }
    bool Int64(int64_t) { return scalar({}); }
    bool Uint64(uint64_t) { return scalar({}); }
    bool Double(double) { return scalar({}); }
    bool RawNumber(const char *text, rapidjson::SizeType length, bool)
    {
        return scalar(std::string_view(text, length));
    }
    bool String(const char *text, rapidjson::SizeType length, bool)
    {
        return scalar(std::string_view(text, length));
    }
    bool Key(const char *text, rapidjson::SizeType length, bool)
    {
        m_key = keyOf(std::string_view(text, length));
        // At depth 1, the keys of the root object name the form. Once the file is a bare list, its
        // segments' own keys reveal the Timeline form.
        if (!m_rootIsList && m_depth == 1) {
            if (m_key == Field::Locations)
                return found(LocationHistoryForm::Records);
            if (m_key == Field::TimelineObjects)
                return found(LocationHistoryForm::Semantic);
            if (m_key == Field::SemanticSegments || m_key == Field::RawSignals)
                return found(LocationHistoryForm::Timeline);
        } else if (m_rootIsList && at({Field::Root, Field::SemanticSegments, Field::Item})) {
            if (m_key == Field::StartTime || m_key == Field::EndTime || m_key == Field::Visit ||
                m_key == Field::Activity || m_key == Field::TimelinePath)
                return found(LocationHistoryForm::Timeline);
        }
        return true;
    }
    bool StartObject() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray()
    {
        // A top-level list is taken for a list of segments, as some phones write Timeline.json.
        if (m_depth == 0) {
            m_rootIsList = true;
            m_path[0] = Field::Root;
            m_path[1] = Field::SemanticSegments;
            m_list[0] = false;
            m_list[1] = true;
            m_depth = 2;
            return true;
        }
        return open(true);
    }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    // Whether the container being read lies at exactly this path from the document.
    bool at(Path path) const
    {
        return int(path.size()) == m_depth && std::equal(path.begin(), path.end(), m_path.data());
    }
    // Whether it lies at this path below a Timeline.json segment, or a Semantic Location History
    // object's part (activitySegment or placeVisit).
    bool inSegment(Path below) const { return under(3, below, Field::SemanticSegments); }
    bool inObject(Field part, Path below) const
    {
        // The part (activitySegment or placeVisit) sits at depth 4, inside
        // Root/TimelineObjects/Item.
        return m_depth == 4 + int(below.size()) && m_path[3] == part &&
               under(4, below, Field::TimelineObjects);
    }
    bool under(int from, Path below, Field list) const
    {
        // Path steps 1 and 2 must be the named list and one of its items, and the remaining steps
        // from `from` must match `below` exactly.
        return m_depth == from + int(below.size()) && m_depth >= 3 && m_path[1] == list &&
               m_path[2] == Field::Item &&
               std::equal(below.begin(), below.end(), &m_path[size_t(from)]);
    }

    bool found(LocationHistoryForm form)
    {
        // The first form found is kept.
        if (m_form == LocationHistoryForm::None)
            m_form = form;
        if (m_probe) {
            // The flag lets parse tell this deliberate stop apart from a syntax fault.
            m_stoppedByProbe = true;
            return false;
        }
        return true;
    }

    bool open(bool list)
    {
        // Refusing a container at MaxDepth keeps every index within the path arrays and ends the
        // parse with an error.
        if (m_depth >= MaxDepth)
            return false;
        // A list's elements are Item, a container under a key takes the key's name, and the
        // document itself is Root.
        m_path[size_t(m_depth)] = m_depth == 0                  ? Field::Root
                                  : m_list[size_t(m_depth - 1)] ? Field::Item
                                                                : m_key;
        m_list[size_t(m_depth)] = list;
        ++m_depth;
        m_key = Field::Other;
        if (!m_probe)
            started();
        return true;
    }

    bool close()
    {
        // Closing the root list returns to depth 0 at once, undoing the two steps StartArray made.
        if (m_rootIsList && m_depth == 2) {
            m_depth = 0;
            return true;
        }
        if (!m_probe)
            ended();
        --m_depth;
        m_key = Field::Other;
        return true;
    }

    bool scalar(std::string_view text)
    {
        // A probe only looks at keys. Empty texts carry nothing to take. Resetting the key
        // afterwards ties each value to its own key.
        if (!m_probe && !text.empty())
            take(text);
        m_key = Field::Other;
        return true;
    }

    void started();
    void ended();
    void take(std::string_view text);
    void hand(const PendingPoint &point, const Coordinates &place, SerialDate time,
              uint32_t segment);
    void handSegment();
    uint32_t newSegment() { return ++m_segments; }
    static uint32_t once(uint32_t &segment, uint32_t next)
    {
        // The first call stores next and later calls return the stored number, so all Records
        // points share one segment, as do all raw signals and all Timeline paths.
        return segment ? segment : segment = next;
    }

    bool m_probe;
    int m_maxAccuracy;
    const std::function<void(TrackPoint &&)> *m_take;
    LocationHistoryForm m_form = LocationHistoryForm::None;
    bool m_stoppedByProbe = false;
    bool m_rootIsList = false;
    qint64 m_tooInaccurate = 0;
    std::array<Field, MaxDepth + 1> m_path {};
    std::array<bool, MaxDepth + 1> m_list {};
    int m_depth = 0;
    Field m_key = Field::Other;
    uint32_t m_segments = 0;
    // Segment numbers for the Records, raw-signal and Timeline-path streams, fixed when each
    // stream's first point is handed.
    uint32_t m_recordsSegment = 0;
    uint32_t m_rawSegment = 0;
    uint32_t m_pathSegment = 0;
    PendingPoint m_point;
    PendingSegment m_segment;
};

void HistoryHandler::started()
{
    // A point item starts a fresh m_point. A segment or part starts a fresh m_segment, with its
    // kind known from the part's name in the Semantic form; in a Timeline segment the kind is set
    // later by its keys.
    if (at({Field::Root, Field::Locations, Field::Item}) ||
        at({Field::Root, Field::RawSignals, Field::Item}) ||
        inSegment({Field::TimelinePath, Field::Item}) ||
        inObject(Field::ActivitySegment, {Field::SimplifiedRawPath, Field::Points, Field::Item}) ||
        inObject(Field::ActivitySegment, {Field::WaypointPath, Field::Waypoints, Field::Item})) {
        m_point = PendingPoint();
    } else if (inSegment({}) || inObject(Field::ActivitySegment, {}) ||
               inObject(Field::PlaceVisit, {})) {
        m_segment.clear();
        m_segment.movement = inObject(Field::ActivitySegment, {});
        m_segment.visit = inObject(Field::PlaceVisit, {});
    }
}

void HistoryHandler::ended()
{
    if (at({Field::Root, Field::Locations, Field::Item})) {
        // Records and raw-signal points are handed out as soon as their item closes. m_segments is
        // raised past their shared number so that later new segments do not reuse it.
        hand(m_point, m_point.coordinates(), m_point.time, once(m_recordsSegment, m_segments + 1));
        m_segments = std::max(m_segments, m_recordsSegment);
    } else if (at({Field::Root, Field::RawSignals, Field::Item})) {
        hand(m_point, m_point.coordinates(), m_point.time, once(m_rawSegment, m_segments + 1));
        m_segments = std::max(m_segments, m_rawSegment);
    } else if (inSegment({Field::TimelinePath, Field::Item}) ||
               inObject(Field::ActivitySegment,
                        {Field::SimplifiedRawPath, Field::Points, Field::Item})) {
        // Path points wait in the segment, whose start time may come after them.
        m_segment.path.push_back(std::move(m_point));
    } else if (inObject(Field::ActivitySegment,
                        {Field::WaypointPath, Field::Waypoints, Field::Item})) {
        // Waypoints without a valid position are dropped here.
        if (Coordinates place = m_point.coordinates(); place.valid())
            m_segment.waypoints.push_back(std::move(place));
    } else if (inSegment({}) || inObject(Field::ActivitySegment, {}) ||
               inObject(Field::PlaceVisit, {})) {
        handSegment();
    }
}

SerialDate timeOf(std::string_view text, bool milliseconds)
{
    return milliseconds ? fromUnixMilliseconds(text) : parseTrackTime(text);
}

void HistoryHandler::take(std::string_view text)
{
    // The key is copied before anything else runs, because m_key is reset after each value.
    const Field key = m_key;
    const auto number = [text] { return numberOf(text); };
    const auto pointValue = [&](PendingPoint &point) {
        switch (key) {
        case Field::LatitudeE7:
        case Field::LatE7:
            point.latE7 = text;
            break;
        case Field::LongitudeE7:
        case Field::LngE7:
            point.lngE7 = text;
            break;
        case Field::LatLng:
        case Field::Point:
            point.place = coordinatesText(text);
            break;
        case Field::Timestamp:
        case Field::Time:
            point.time = parseTrackTime(text);
            break;
        case Field::TimestampMs:
            point.time = fromUnixMilliseconds(text);
            break;
        case Field::Accuracy:
        case Field::AccuracyMeters:
            point.accuracy = number();
            break;
        case Field::Altitude:
        case Field::AltitudeMeters:
            // An altitude is kept only if it reads as a number, but it is kept as its own text.
            if (number())
                point.ele = text;
            break;
        case Field::MinutesOffset:
            point.minutesOffset = number();
            break;
        default:
            break;
        }
    };
    const auto segmentTime = [&] {
        if (key == Field::StartTime || key == Field::StartTimestamp ||
            key == Field::StartTimestampMs)
            m_segment.start = timeOf(text, key == Field::StartTimestampMs);
        else if (key == Field::EndTime || key == Field::EndTimestamp ||
                 key == Field::EndTimestampMs)
            m_segment.end = timeOf(text, key == Field::EndTimestampMs);
    };

    if (at({Field::Root, Field::Locations, Field::Item}) ||
        at({Field::Root, Field::RawSignals, Field::Item, Field::Position}) ||
        inSegment({Field::TimelinePath, Field::Item}) ||
        inObject(Field::ActivitySegment, {Field::SimplifiedRawPath, Field::Points, Field::Item}) ||
        inObject(Field::ActivitySegment, {Field::WaypointPath, Field::Waypoints, Field::Item})) {
        pointValue(m_point);
    } else if (at({Field::Root, Field::RawSignals, Field::Item})) {
        // The time may stand beside the position rather than in it.
        if (key == Field::Timestamp && m_point.time == 0)
            pointValue(m_point);
    } else if (inSegment({})) {
        segmentTime();
    } else if (inObject(Field::ActivitySegment, {Field::Duration}) ||
               inObject(Field::PlaceVisit, {Field::Duration})) {
        segmentTime();
    } else if (inObject(Field::ActivitySegment, {Field::StartLocation})) {
        pointValue(m_segment.startPlace);
    } else if (inObject(Field::ActivitySegment, {Field::EndLocation})) {
        pointValue(m_segment.endPlace);
    } else if (inObject(Field::PlaceVisit, {Field::Location})) {
        pointValue(m_segment.visitPlace);
    } else if (inObject(Field::PlaceVisit, {})) {
        if (key == Field::CenterLatE7)
            m_segment.visitCentre.latE7 = text;
        else if (key == Field::CenterLngE7)
            m_segment.visitCentre.lngE7 = text;
    } else if (inSegment({Field::Visit, Field::TopCandidate, Field::PlaceLocation})) {
        m_segment.visit = true;
        pointValue(m_segment.visitPlace);
    } else if (inSegment({Field::Visit, Field::TopCandidate}) && key == Field::PlaceLocation) {
        m_segment.visit = true;
        m_segment.visitPlace.place = coordinatesText(text);
    } else if (inSegment({Field::Activity, Field::Start})) {
        m_segment.movement = true;
        pointValue(m_segment.startPlace);
    } else if (inSegment({Field::Activity, Field::End})) {
        m_segment.movement = true;
        pointValue(m_segment.endPlace);
    } else if (inSegment({Field::Activity}) && (key == Field::Start || key == Field::End)) {
        m_segment.movement = true;
        (key == Field::Start ? m_segment.startPlace : m_segment.endPlace).place =
            coordinatesText(text);
    }
}

void HistoryHandler::hand(const PendingPoint &point, const Coordinates &place, SerialDate time,
                          uint32_t segment)
{
    // The accuracy limit is checked first, so an inaccurate point is counted even when it has no
    // place or time. A point without an accuracy always passes.
    if (m_maxAccuracy > 0 && point.accuracy && *point.accuracy > m_maxAccuracy) {
        ++m_tooInaccurate;
        return;
    }
    // Points without a position or a time are dropped without being counted.
    if (!place.valid() || time == 0)
        return;
    TrackPoint made;
    made.lat = place.lat;
    made.lng = place.lng;
    made.ele = point.ele;
    made.time = time;
    made.segment = segment;
    (*m_take)(std::move(made));
}

// Distance in radians, near enough for spacing points along a way.
double spacing(const Coordinates &a, const Coordinates &b)
{
    // A flat approximation that scales the longitude difference by the cosine of the mean
    // latitude. Longitudes 179 and -179 differ by min(358, 2) = 2 degrees.
    constexpr double Radians = M_PI / 180;
    const double lat1 = numberOf(a.lat).value_or(0) * Radians;
    const double lat2 = numberOf(b.lat).value_or(0) * Radians;
    double dlng = std::abs(numberOf(b.lng).value_or(0) - numberOf(a.lng).value_or(0));
    dlng = std::min(dlng, 360 - dlng) * Radians;
    return std::hypot(lat2 - lat1, dlng * std::cos((lat1 + lat2) / 2));
}

void HistoryHandler::handSegment()
{
    PendingSegment &s = m_segment;
    std::vector<PendingPoint> &path = s.path;
    // Timeline.json's paths are one way through the file, as Records.json's points are; a
    // Semantic Location History path belongs to its movement.
    if (m_path[1] == Field::SemanticSegments && !path.empty()) {
        const uint32_t segment = once(m_pathSegment, m_segments + 1);
        m_segments = std::max(m_segments, segment);
        for (const PendingPoint &point : path) {
            SerialDate time = point.time;
            // An untimed path point is placed at its minute offset from the segment's start: 90
            // minutes gives start + 90 / MinutesPerDay.
            if (time == 0 && point.minutesOffset && s.start != 0)
                time = s.start + *point.minutesOffset / MinutesPerDay;
            hand(point, point.coordinates(), time, segment);
        }
        path.clear();
    }
    if (s.visit) {
        Coordinates place = s.visitPlace.coordinates();
        // The visit's own location is preferred; the centre fields are used only when it has none.
        if (!place.valid())
            place = s.visitCentre.coordinates();
        // A visit gives two points at one place, at its start and at its end, in a segment of its
        // own; it needs both times.
        if (place.valid() && s.start != 0 && s.end != 0) {
            const uint32_t segment = newSegment();
            hand(s.visitPlace, place, s.start, segment);
            hand(s.visitPlace, place, s.end, segment);
        }
    }
    if (s.movement) {
        const uint32_t segment = newSegment();
        const Coordinates from = s.startPlace.coordinates(), to = s.endPlace.coordinates();
        // A movement's ends are handed even without a path. hand drops either one if its place or
        // time is missing.
        hand(s.startPlace, from, s.start, segment);
        if (!path.empty()) {
            for (const PendingPoint &point : path)
                hand(point, point.coordinates(), point.time, segment);
        } else if (!s.waypoints.empty() && from.valid() && to.valid() && s.start != 0 &&
                   s.end > s.start) {
            // Waypoints carry no times: they are spaced in time as they are along the way.
            std::vector<double> along = {0};
            const Coordinates *last = &from;
            for (const Coordinates &place : s.waypoints) {
                along.push_back(along.back() + spacing(*last, place));
                last = &place;
            }
            // Example: legs of 1, 1 and 2 give along = {0, 1, 2} and a total of 4. Over an hour,
            // the first waypoint falls at 15 minutes and the second at 30.
            const double total = along.back() + spacing(*last, to);
            for (size_t k = 0; k < s.waypoints.size(); ++k) {
                // A way of zero length puts every waypoint at the start time.
                const double share = total > 0 ? along[k + 1] / total : 0;
                hand(PendingPoint(), s.waypoints[k], s.start + (s.end - s.start) * share, segment);
            }
        }
        hand(s.endPlace, to, s.end, segment);
    }
}

// The line of a byte: the line breaks before it, counted by reading the file again.
qint64 lineOfByte(QIODevice &file, qint64 offset)
{
    if (!file.seek(0))
        return 1;
    qint64 line = 1, done = 0;
    std::vector<char> buffer(1 << 20);
    while (done < offset) {
        const qint64 got = file.read(buffer.data(), std::min(qint64(buffer.size()), offset - done));
        if (got <= 0)
            break;
        line += std::count(buffer.data(), buffer.data() + got, '\n');
        done += got;
    }
    return line;
}

LocationHistoryRead parse(QIODevice &file, bool probe, int maxAccuracy,
                          const std::function<void(TrackPoint &&)> *take,
                          const LocationHistoryProgress &progress)
{
    LocationHistoryRead read;
    read.opened = true;
    HistoryHandler handler(probe, maxAccuracy, take);
    ChunkStream stream(file, file.size(), progress);
    rapidjson::Reader reader;
    // Iterative: a deeply nested file cannot overflow the stack. Numbers stay texts, as in GPX.
    constexpr unsigned Flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    // The parse returns when the stream is done, a callback returns false, or a syntax fault
    // occurs. Points already handed stay handed.
    const rapidjson::ParseResult result = reader.Parse<Flags>(stream, handler);
    read.form = handler.form();
    read.tooInaccurate = handler.tooInaccurate();
    if (result.IsError() && !handler.stoppedByProbe()) {
        // rapidjson's offset counts from 0, and the byte reported counts from 1.
        read.faultByte = qint64(result.Offset()) + 1;
        read.faultLine = lineOfByte(file, qint64(result.Offset()));
    }
    return read;
}

}  // namespace

bool isLocationHistoryFile(const QString &path)
{
    // The suffix alone decides, in any letter case.
    return QFileInfo(path).suffix().compare(u"json", Qt::CaseInsensitive) == 0;
}

LocationHistoryRead probeLocationHistory(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a default read, without the opened mark that parse sets.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file, true, 0, nullptr, {});
}

LocationHistoryRead readLocationHistory(const QString &path, int maxAccuracyMetres,
                                        const std::function<void(TrackPoint &&)> &take,
                                        const LocationHistoryProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file, false, maxAccuracyMetres, &take, progress);
}

// Reads from a device already open, without progress reports.
LocationHistoryRead readLocationHistory(QIODevice &device, int maxAccuracyMetres,
                                        const std::function<void(TrackPoint &&)> &take)
{
    return parse(device, false, maxAccuracyMetres, &take, {});
}
