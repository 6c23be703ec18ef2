/*
 * Finds where a track passes nearest a chosen position and turns that into a camera clock
 * correction. takenHereCorrection gets the moment from trackMomentNear and the photo's camera time
 * from a PhotoMatcher built from the run's settings, then correctionToMeet turns the gap into
 * whole seconds. withTakenHereCorrection writes those seconds into a copy of the match options, in
 * whichever clock entry the photo's camera uses.
 */
#include "geotag/takenhere.h"

#include "geotag/photomatch.h"
#include "util/decimal.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Metres along a great circle per degree, on a sphere of the mean Earth radius; used for both axes
// once longitude is scaled.
constexpr double MetresPerDegree = 6371008.8 * std::numbers::pi / 180;

struct Flat {
    double x = 0;
    double y = 0;
};

bool readPoint(const TrackPoint &point, double &latitude, double &longitude)
{
    // A point counts only when both coordinates parse, are finite and in range, are not exactly 0,
    // 0, and it has a time.
    return parseDecimal(point.lat, latitude) && parseDecimal(point.lng, longitude) &&
           std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180 && !(latitude == 0 && longitude == 0) && point.time != 0;
}

}  // namespace

std::optional<TrackMoment> trackMomentNear(const Track &track, double latitude, double longitude)
{
    // Near the position the ground is flat enough: degrees scaled by the latitude's cosine.
    const double scale = std::cos(latitude * std::numbers::pi / 180);
    const auto flat = [&](double lat, double lon) {
        double dx = lon - longitude;
        // The short way round across the date line.
        if (dx > 180)
            dx -= 360;
        else if (dx < -180)
            dx += 360;
        return Flat {dx * scale * MetresPerDegree, (lat - latitude) * MetresPerDegree};
    };
    struct Last {
        Flat at;
        qint64 ms;
    };
    QHash<uint32_t, Last> last;  // each segment's previous point
    std::optional<TrackMoment> best;
    double bestSquare = std::numeric_limits<double>::infinity();
    for (const TrackPoint &point : track) {
        double lat = 0, lon = 0;
        if (!readPoint(point, lat, lon))
            continue;
        const Flat b = flat(lat, lon);
        const qint64 ms = dateTimeToMilliseconds(point.time);
        // The stretch from the segment's previous point, or the point alone.
        Flat a = b;
        qint64 aMs = ms;
        // Stretches join only points of the same segment number, so points of other segments that
        // come between them do not break a segment's chain.
        if (const auto previous = last.constFind(point.segment); previous != last.cend()) {
            a = previous->at;
            aMs = previous->ms;
        }
        last.insert(point.segment, {b, ms});
        const double vx = b.x - a.x, vy = b.y - a.y;
        const double length = vx * vx + vy * vy;
        // t is where the origin projects onto the stretch, held to its ends; a zero-length stretch
        // uses the point itself. Example: a = (-10, 0) at 0 ms and b = (10, 0) at 20000 ms give t
        // = 200 / 400 = 0.5, nearest (0, 0), time 10000 ms, 0 m.
        const double t = length > 0 ? std::clamp(-(a.x * vx + a.y * vy) / length, 0.0, 1.0) : 0;
        const double px = a.x + t * vx, py = a.y + t * vy;
        const double square = px * px + py * py;
        // Strictly smaller, so among equal distances the first stretch met keeps the moment.
        if (square < bestSquare) {
            bestSquare = square;
            best =
                TrackMoment {aMs + qint64(std::llround(t * double(ms - aMs))), std::sqrt(square)};
        }
    }
    return best;
}

std::optional<int> correctionToMeet(qint64 trackMilliseconds, SerialDate taken)
{
    if (taken == 0)
        return std::nullopt;
    const qint64 difference = trackMilliseconds - dateTimeToMilliseconds(taken);
    // Half a second rounds away from zero, either way alike.
    const qint64 seconds = (difference >= 0 ? difference + 500 : difference - 500) / 1000;
    if (seconds > MaxClockOffsetSeconds || seconds < -MaxClockOffsetSeconds)
        return std::nullopt;
    return int(seconds);
}

std::optional<TakenHere> takenHereCorrection(const SurveyedPhoto &photo, const Track &track,
                                             const PlanSettings &settings, double latitude,
                                             double longitude)
{
    if (!photo.surveyed || photo.dateTaken == 0)
        return std::nullopt;
    const std::optional<TrackMoment> moment = trackMomentNear(track, latitude, longitude);
    if (!moment)
        return std::nullopt;
    // The camera time the correction is added to, as the run's matching has it.
    PhotoMatcher matcher(settings.options, settings.timeSettings, settings.localZone);
    const PhotoMatch match = matcher.match({}, photo.dateTaken, photo.offsetText, photo.camera);
    const std::optional<int> seconds = correctionToMeet(moment->milliseconds, match.taken);
    if (!seconds)
        return std::nullopt;
    return TakenHere {*seconds, shiftSeconds(match.taken, *seconds)};
}

MatchOptions withTakenHereCorrection(MatchOptions options, const CameraId &camera,
                                     SerialDate dateTaken, int seconds)
{
    const bool byCamera =
        std::any_of(options.cameraClocks.cbegin(), options.cameraClocks.cend(),
                    [](const CameraClock &clock) { return !clock.camera.isEmpty(); });
    const CameraClock *applies = clockForCamera(options.cameraClocks, camera);
    // A named camera that has no named clock, while other cameras do, gets its own new clock with
    // one sync at time 0. The unnamed clock that would otherwise apply is left unchanged.
    if (!camera.isEmpty() && byCamera && (!applies || applies->camera.isEmpty())) {
        options.cameraClocks.append({camera.label(), {{0, seconds}}});
        return options;
    }
    if (!applies) {
        options.clockOffsetSeconds = seconds;
        return options;
    }
    CameraClock &clock = options.cameraClocks[applies - options.cameraClocks.constData()];
    // A clock with no sync or one sync is a fixed offset: it becomes a single sync at time 0
    // holding the new seconds.
    if (clock.syncs.size() < 2) {
        clock.syncs = {{0, seconds}};
        return options;
    }
    // A drifting clock keeps its other clock photos: this one joins them, in time order.
    clock.syncs.removeIf([&](const ClockSync &sync) {
        return dateTimeToMilliseconds(sync.cameraTime) == dateTimeToMilliseconds(dateTaken);
    });
    // The syncs are taken to be in camera-time order; lower_bound keeps that order, and the
    // removal above makes the new sync replace one at the same time.
    const auto at = std::lower_bound(
        clock.syncs.begin(), clock.syncs.end(), dateTaken,
        [](const ClockSync &sync, SerialDate time) { return sync.cameraTime < time; });
    clock.syncs.insert(at, {dateTaken, seconds});
    return options;
}
