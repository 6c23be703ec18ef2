#pragma once

#include "geotag/geotagfeedback.h"
#include "time/localzone.h"
#include "time/timesettings.h"
#include "track/matchoptions.h"
#include "track/trackpoint.h"
#include "track/trackposition.h"

#include <QString>

#include <QTimeZone>
#include <optional>

// How one photo's date meets the track.
struct PhotoMatch {
    // The date taken in camera time, before the clock correction: by the photo's own UTC offset
    // when it is used, else as read. 0 when the photo has none.
    SerialDate taken = 0;
    // The date taken in UTC when the photo's own offset gave it, else 0.
    SerialDate takenUtc = 0;
    MatchResult result = MatchResult::NoDate;
    TrackPosition position;  // for Found
    // The time of the track point the position comes from (the nearer one when interpolated).
    SerialDate pointTime = 0;
    // The clock correction the photo gets, by its camera and date taken.
    int clockOffsetSeconds = 0;
    // That point's camera time less UTC, in seconds, where zones by position gave it.
    int pointOffsetSeconds = 0;
};

// The run's matching step for one photo, also used to foresee it: the date and the photo's own
// offset become camera time, and the track gives a position by the match options. Reads
// nothing; the zone's rules are kept between photos.
class PhotoMatcher {
public:
    PhotoMatcher(const MatchOptions &options, const TimeSettings &settings,
                 const QTimeZone &localZone);

    // dateTaken as read; offsetText the photo's own UTC offset (photoOffsetText), used only
    // when the options say so.
    PhotoMatch match(const Track &track, SerialDate dateTaken, const QString &offsetText,
                     const CameraId &camera = {});
    // The moment a found match is for, in UTC, with the clock correction: the GPS time stamp,
    // and the time the photo is exported at.
    SerialDate matchedUtc(const PhotoMatch &match);
    // The UTC offset, in minutes, that the time settings give a match's camera time; none when
    // zones come from the track's positions and the match found no point.
    std::optional<int> zoneOffsetAt(const PhotoMatch &match, SerialDate camera);

    const MatchOptions &options() const { return m_options; }
    // Camera times take their zone from the matched track point.
    bool byPosition() const { return m_settings.zoneByPosition && !m_settings.useLocalTime; }

private:
    MatchOptions m_options;
    TimeSettings m_settings;
    int m_zoneOffset = 0;
    LocalZone m_localZone;
};

// The skip reason of a match that found nothing; None for Found.
SkipReason skipReasonFor(MatchResult result);
