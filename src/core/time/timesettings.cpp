/*
 * Turns UTC track times into camera times and back under the user's time settings, either by a
 * zone's rules through LocalZone or by a fixed offset in minutes. followsZoneRules picks between
 * the two paths. The conversions take the offset that trackZoneOffset already computed, so the
 * display text is not parsed again for each point.
 */
#include "time/timesettings.h"

#include "time/zonerule.h"

bool followsZoneRules(const TimeSettings &settings)
{
    return settings.useLocalTime || (!settings.zoneByPosition && !settings.namedZone.isEmpty());
}

QTimeZone cameraZone(const TimeSettings &settings, const QTimeZone &computerZone)
{
    // Position mode and an empty name both fall back to the computer's zone.
    if (settings.useLocalTime || settings.zoneByPosition || settings.namedZone.isEmpty())
        return computerZone;
    return QTimeZone(settings.namedZone);
}

bool isZoneName(const QByteArray &name)
{
    return !name.isEmpty() && QTimeZone::isTimeZoneIdAvailable(name);
}

int trackZoneOffset(const TimeSettings &settings)
{
    // The chosen zone's offset is read from its display text: "(UTC+01:00) ..." with useDst gives
    // 120.
    return zoneOffsetMinutes(settings.selectedZone) + (settings.useDst ? 60 : 0);
}

SerialDate trackTimeToLocal(std::string_view text, const TimeSettings &settings, int zoneOffset,
                            LocalZone &localZone)
{
    return utcToCameraTime(parseTrackTime(text), settings, zoneOffset, localZone);
}

SerialDate utcToCameraTime(SerialDate utc, const TimeSettings &settings, int zoneOffset,
                           LocalZone &localZone)
{
    // An unreadable time stays "no time": shifted, it would become a point on 30 December 1899
    // that encloses every photo taken before the track begins.
    if (utc == 0)
        return 0;
    if (followsZoneRules(settings))
        return localZone.toLocal(utc);
    return shiftMinutes(utc, zoneOffset);
}

SerialDate cameraTimeToUtc(SerialDate camera, const TimeSettings &settings, int zoneOffset,
                           LocalZone &localZone)
{
    if (camera == 0)
        return 0;
    if (!followsZoneRules(settings))
        return shiftMinutes(camera, -zoneOffset);
    // The offset in force at the camera time taken as UTC, then at the moment that gives.
    const auto offsetMs = [&](SerialDate utc) {
        return dateTimeToMilliseconds(localZone.toLocal(utc)) - dateTimeToMilliseconds(utc);
    };
    // Two steps: first the offset at the camera time read as UTC, then the offset at the UTC guess
    // that gives, so the result uses the offset in force near the real moment; with +2h in force,
    // 12:00 gives 10:00.
    const int64_t cameraMs = dateTimeToMilliseconds(camera);
    const SerialDate first = double(cameraMs - offsetMs(camera)) / MSecsPerDay;
    return double(cameraMs - offsetMs(first)) / MSecsPerDay;
}

bool parseUtcOffset(QStringView text, int &minutes)
{
    if (text.size() != 6 || (text.at(0) != u'+' && text.at(0) != u'-') || text.at(3) != u':')
        return false;
    for (const qsizetype k : {1, 2, 4, 5}) {
        if (text.at(k) < u'0' || text.at(k) > u'9')
            return false;
    }
    const int hours = (text.at(1).unicode() - u'0') * 10 + (text.at(2).unicode() - u'0');
    const int mins = (text.at(4).unicode() - u'0') * 10 + (text.at(5).unicode() - u'0');
    // "+14:00" passes, "+14:01" fails.
    if (mins > 59 || hours * 60 + mins > 14 * 60)
        return false;
    minutes = (text.at(0) == u'-' ? -1 : 1) * (hours * 60 + mins);
    return true;
}
