#include "geotag/photomatch.h"

#include <algorithm>

PhotoMatcher::PhotoMatcher(const MatchOptions &options, const TimeSettings &settings,
                           const QTimeZone &localZone)
    : m_options(options),
      m_settings(settings),
      m_zoneOffset(trackZoneOffset(settings)),
      m_localZone(cameraZone(settings, localZone))
{
}

namespace {

// The wall-clock time where the track was at a UTC moment, when the track's times are each
// point's local time: the UTC moment shifted by the zone of the point it lies at. Looked up
// twice, as the first guess may lie across a change of zone.
SerialDate wallClockAt(const Track &track, SerialDate utc)
{
    if (track.empty())
        return utc;
    const auto offsetNear = [&track](SerialDate camera) {
        auto point =
            std::lower_bound(track.begin(), track.end(), camera,
                             [](const TrackPoint &p, SerialDate time) { return p.time < time; });
        if (point == track.end())
            --point;
        return point->utcOffsetSeconds;
    };
    const SerialDate guess = shiftSeconds(utc, offsetNear(utc));
    return shiftSeconds(utc, offsetNear(guess));
}

}  // namespace

PhotoMatch PhotoMatcher::match(const Track &track, SerialDate dateTaken, const QString &offsetText,
                               const CameraId &camera, DateBasis basis)
{
    PhotoMatch match;
    match.taken = dateTaken;
    // Syncs are camera times as read, so the date as read picks the correction.
    match.clockOffsetSeconds = m_options.clockOffsetFor(camera, dateTaken);
    if (basis == DateBasis::Utc && dateTaken != 0) {
        // Its date is UTC already: it becomes camera time like the track's, never shifted by
        // the local zone as a camera's date is.
        match.takenUtc = dateTaken;
        match.taken = byPosition()
                          ? wallClockAt(track, dateTaken)
                          : utcToCameraTime(dateTaken, m_settings, m_zoneOffset, m_localZone);
    } else if (int offset = 0; (m_options.usePhotoOffset || basis == DateBasis::OwnOffset) &&
                               dateTaken != 0 && parseUtcOffset(offsetText, offset)) {
        // Its date less its own offset is UTC, which becomes camera time like the track's.
        match.takenUtc = shiftMinutes(dateTaken, -offset);
        // By position, camera time is the wall clock where the photo was taken: its date.
        if (!byPosition())
            match.taken = utcToCameraTime(match.takenUtc, m_settings, m_zoneOffset, m_localZone);
    }
    MatchOptions options = m_options;
    options.clockOffsetSeconds = match.clockOffsetSeconds;
    // The points a position rests on are looked for only when the tags they give are asked for.
    const bool details =
        m_options.writeDirection || m_options.writeImgDirection || m_options.writeFixQuality;
    match.result = matchPosition(track, match.taken, options, match.position, &match.pointTime,
                                 details ? &match.points : nullptr);
    if (byPosition() && match.result == MatchResult::Found) {
        const auto point =
            std::lower_bound(track.begin(), track.end(), match.pointTime,
                             [](const TrackPoint &p, SerialDate time) { return p.time < time; });
        if (point != track.end())
            match.pointOffsetSeconds = point->utcOffsetSeconds;
    }
    return match;
}

SerialDate PhotoMatcher::matchedUtc(const PhotoMatch &match)
{
    SerialDate utc = match.takenUtc;
    if (utc == 0 && byPosition())
        utc = shiftSeconds(match.taken, -match.pointOffsetSeconds);
    else if (utc == 0)
        utc = cameraTimeToUtc(match.taken, m_settings, m_zoneOffset, m_localZone);
    return shiftSeconds(utc, match.clockOffsetSeconds);
}

std::optional<int> PhotoMatcher::zoneOffsetAt(const PhotoMatch &match, SerialDate camera)
{
    // By position, the zone is the matched point's; without one there is none to compare.
    if (byPosition()) {
        if (match.result != MatchResult::Found)
            return std::nullopt;
        return match.pointOffsetSeconds / 60;
    }
    const SerialDate utc = cameraTimeToUtc(camera, m_settings, m_zoneOffset, m_localZone);
    const int64_t ms = dateTimeToMilliseconds(camera) - dateTimeToMilliseconds(utc);
    return int((ms >= 0 ? ms + 30000 : ms - 30000) / 60000);
}

SkipReason skipReasonFor(MatchResult result)
{
    switch (result) {
    case MatchResult::Found:
        return SkipReason::None;
    case MatchResult::NoDate:
        return SkipReason::NoDate;
    case MatchResult::Gap:
        return SkipReason::Gap;
    case MatchResult::OutsideTrack:
        break;
    }
    return SkipReason::OutsideTrack;
}
