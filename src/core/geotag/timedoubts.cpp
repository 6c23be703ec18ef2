/*
 * Builds the user-facing text about a photo's time: durations and UTC offsets in short form, the
 * doubts a photo plan carries, and a one-line summary of the zone choice and changed match
 * options. TimeSpan gathers the earliest and latest camera times, and noOverlapText compares a
 * track span with a photo span.
 */
#include "geotag/timedoubts.h"

#include "util/messages.h"

#include <cstdlib>

QString durationText(qint64 seconds)
{
    seconds = std::llabs(seconds);
    struct Unit {
        qint64 seconds;
        const char *name;
    };
    static constexpr Unit Units[] = {{86400, "d"}, {3600, "h"}, {60, "min"}, {1, "s"}};
    QStringList parts;
    for (const Unit &unit : Units) {
        // Example: 90061 s gives 1 d, leaving 3661 s, then 1 h, and stops at two parts: "1 d 1 h".
        // 45 s finds no count before seconds, so "45 s" stays one part.
        const qint64 count = seconds / unit.seconds;
        // The two largest units from the first that counts: "2 d 0 h" says the hours were none.
        if (count > 0 || !parts.isEmpty())
            parts << QStringLiteral("%1 %2").arg(count).arg(QLatin1String(unit.name));
        seconds -= count * unit.seconds;
        if (parts.size() == 2)
            break;
    }
    return parts.isEmpty() ? QStringLiteral("0 s") : parts.join(u' ');
}

QString utcOffsetText(int minutes)
{
    // Sign and size apart: -330 gives "-05:30", 0 gives "+00:00".
    const int size = std::abs(minutes);
    return QStringLiteral("%1%2:%3")
        .arg(QLatin1Char(minutes < 0 ? '-' : '+'))
        .arg(size / 60, 2, 10, QLatin1Char('0'))
        .arg(size % 60, 2, 10, QLatin1Char('0'));
}

QStringList timeDoubtTexts(const PhotoPlan &plan)
{
    QStringList texts;
    // A gap between segments is reported instead of distance from a point, never both; an offset
    // disagreement can come with either.
    if (plan.betweenSegments)
        texts << message(MsgDoubtBetweenSegments).arg(durationText(plan.nearestPointSeconds));
    else if (plan.farFromPoint)
        texts << message(MsgDoubtFarFromPoint)
                     .arg(durationText(plan.differenceSeconds),
                          durationText(plan.nearestPointSeconds));
    if (plan.offsetDisagrees)
        texts << message(MsgDoubtOffset)
                     .arg(utcOffsetText(plan.photoOffsetMinutes),
                          utcOffsetText(plan.zoneOffsetMinutes));
    return texts;
}

namespace {

// The zone choice; each kind of choice the time settings offer is one case here.
QString zoneChoiceText(const TimeSettings &time, const QTimeZone &localZone)
{
    // The first choice that holds wins: local time, then zone by position, then a named zone, then
    // summer time, then a fixed zone.
    if (time.useLocalTime)
        return message(SettingsLocalTime).arg(QString::fromUtf8(localZone.id()));
    if (time.zoneByPosition)
        return message(SettingsZoneByPosition);
    if (!time.namedZone.isEmpty())
        return message(SettingsNamedZone).arg(QString::fromUtf8(time.namedZone));
    if (time.useDst)
        return message(SettingsSummerTime).arg(time.selectedZone);
    return message(SettingsFixedZone).arg(time.selectedZone);
}

}  // namespace

QString settingsLine(const TimeSettings &time, const MatchOptions &options,
                     const QTimeZone &localZone, const QString &syncPhoto, bool places)
{
    // Most options are named only when they differ from a default-constructed MatchOptions; the
    // write flags, HDOP and satellite limits are judged by their own values.
    const MatchOptions defaults;
    QStringList parts {zoneChoiceText(time, localZone)};
    if (!syncPhoto.isEmpty())
        parts << message(SettingsClockFromPhoto).arg(syncPhoto);
    else if (options.clockOffsetSeconds != defaults.clockOffsetSeconds)
        parts << message(SettingsClockOffset).arg(formatClockOffset(options.clockOffsetSeconds));
    QStringList cameras;
    // Named clocks are listed together in one part, but each unnamed clock with syncs adds its own
    // drifting-clock part.
    for (const CameraClock &clock : options.cameraClocks) {
        if (!clock.camera.isEmpty())
            cameras << clock.camera;
        else if (!clock.syncs.isEmpty())
            parts << message(SettingsDriftingClock);
    }
    if (!cameras.isEmpty())
        parts << message(SettingsCameraClocks).arg(cameras.join(QStringLiteral(", ")));
    if (options.interpolate != defaults.interpolate)
        parts << message(SettingsInterpolate);
    if (options.maxGapSeconds != defaults.maxGapSeconds)
        parts << message(SettingsMaxGap).arg(durationText(options.maxGapSeconds));
    if (options.usePhotoOffset != defaults.usePhotoOffset)
        parts << message(SettingsPhotoOffset);
    if (options.writeGpsTime != defaults.writeGpsTime)
        parts << message(SettingsGpsTime);
    if (places)
        parts << message(SettingsPlaceNames);
    if (options.writeDirection)
        parts << message(SettingsDirection);
    if (options.writeImgDirection)
        parts << message(SettingsImgDirection);
    if (options.writeFixQuality)
        parts << message(SettingsFixQuality);
    if (options.maxHdop > 0)
        parts << message(SettingsMaxHdop).arg(options.maxHdop);
    if (options.minSatellites > 0)
        parts << message(SettingsMinSatellites, options.minSatellites);
    if (options.photosAsTrack)
        parts << message(SettingsPhotosAsTrack);
    return parts.join(QStringLiteral("; "));
}

void TimeSpan::add(SerialDate time)
{
    if (time == 0)
        return;
    // A zero first or last means nothing has been added yet, so the first real time sets both.
    if (first == 0 || compareDateTime(time, first) < 0)
        first = time;
    if (last == 0 || compareDateTime(time, last) > 0)
        last = time;
}

TimeSpan trackSpan(const Track &track)
{
    TimeSpan span;
    // Sorted, so points without a time come first.
    for (const TrackPoint &point : track) {
        if (point.time != 0) {
            span.add(point.time);
            break;
        }
    }
    if (!track.empty())
        span.add(track.back().time);
    return span;
}

QString noOverlapText(const TimeSpan &track, const TimeSpan &photos)
{
    if (track.empty() || photos.empty())
        return {};
    // Spans that merely touch at an end count as meeting, since both comparisons accept equality.
    if (compareDateTime(photos.last, track.first) >= 0 &&
        compareDateTime(photos.first, track.last) <= 0)
        return {};
    return message(MsgNoOverlap)
        .arg(dateTimeToDisplayText(track.first), dateTimeToDisplayText(track.last),
             dateTimeToDisplayText(photos.first), dateTimeToDisplayText(photos.last));
}
