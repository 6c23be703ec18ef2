#include "geotag/photomatch.h"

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
        match.taken = utcToCameraTime(match.takenUtc, m_settings, m_zoneOffset, m_localZone);
    }
    match.result = matchPosition(track, match.taken, m_options, match.position, &match.pointTime);
    return match;
}

SerialDate PhotoMatcher::matchedUtc(const PhotoMatch &match)
{
    const SerialDate utc =
        match.takenUtc != 0 ? match.takenUtc
                            : cameraTimeToUtc(match.taken, m_settings, m_zoneOffset, m_localZone);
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
