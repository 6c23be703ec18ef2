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

PhotoMatch PhotoMatcher::match(const Track &track, SerialDate dateTaken, const QString &offsetText)
{
    PhotoMatch match;
    match.taken = dateTaken;
    // Its date less its own offset is UTC, which becomes camera time like the track's.
    if (int offset = 0;
        m_options.usePhotoOffset && dateTaken != 0 && parseUtcOffset(offsetText, offset)) {
        match.takenUtc = shiftMinutes(dateTaken, -offset);
        // By position, camera time is the wall clock where the photo was taken: its date.
        if (!byPosition())
            match.taken = utcToCameraTime(match.takenUtc, m_settings, m_zoneOffset, m_localZone);
    }
    match.result = matchPosition(track, match.taken, m_options, match.position, &match.pointTime);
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
    return shiftSeconds(utc, m_options.clockOffsetSeconds);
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
