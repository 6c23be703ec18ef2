/*
 * Turns each photo into a plan of what a run will do with it, without ExifTool. unreadPhotos and
 * photoBeforeRead fill in what is known before reading. PhotoDecider::decide then works through a
 * fixed order of checks: name, link, sidecar name, missing file, write protection, read state and
 * GPS removal. After those it takes a hand placement or matches the date to the track, flags
 * doubtful times and looks up the nearest place. planPhotos applies one decider to a whole list,
 * and plannedOutcome maps a plan to the outcome the run reports.
 */
#include "geotag/photodecision.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/photoformats.h"
#include "metadata/sidecarrule.h"
#include "platform/fileentry.h"
#include "util/decimal.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

QList<SurveyedPhoto> unreadPhotos(const QStringList &files, const QList<QByteArray> &unnamable)
{
    QList<SurveyedPhoto> photos;
    photos.reserve(files.size() + unnamable.size());
    // Unnamable entries come first and keep their raw bytes; the non-empty nativePath later makes
    // decide skip them as BadName, read or not.
    for (const QByteArray &nativePath : unnamable) {
        SurveyedPhoto photo;
        photo.path = QFile::decodeName(nativePath);
        photo.nativePath = nativePath;
        photos << photo;
    }
    // Only the video flag is known from the path alone; every other field keeps its default until
    // the photo is surveyed.
    for (const QString &path : files) {
        SurveyedPhoto photo;
        photo.path = path;
        photo.video = isVideoFile(path);
        photos << photo;
    }
    return photos;
}

SurveyedPhoto photoBeforeRead(const QString &path, SidecarOwner sidecarOwner)
{
    SurveyedPhoto photo;
    photo.path = path;
    photo.sidecarOwner = sidecarOwner;
    photo.video = isVideoFile(path);
    // Nothing more is wanted of such photos.
    photo.nameUnpassable = fileNameForPipe(path).isEmpty();
    if (photo.nameUnpassable)
        return photo;
    // A link may lead out of the folder: nothing is written through it.
    photo.link = entryKind(path) == EntryKind::Link;
    if (photo.link)
        return photo;
    // Each early return leaves the later fields at their defaults; decide checks these flags in
    // the same order and returns first, so those defaults are never consulted.
    photo.sidecarNameTaken = sidecarNameTaken(path);
    if (photo.sidecarNameTaken)
        return photo;
    // Both sidecar answers are kept, so decide can pick one by the session's forceSidecar without
    // surveying again.
    photo.sidecarTarget = isSidecarTarget(path, false, sidecarOwner);
    photo.sidecarTargetForced = isSidecarTarget(path, true, sidecarOwner);
    photo.sidecar = sidecarFor(path);
    photo.sidecarExists = !existingSidecar(path).isEmpty();
    photo.protection = readWriteProtection(path);
    return photo;
}

namespace {

qint64 roundedSeconds(qint64 ms)
{
    // Rounds half away from zero on both sides: 1500 ms gives 2, -1500 gives -2, and 1499 gives 1.
    return ms >= 0 ? (ms + 500) / 1000 : -((-ms + 500) / 1000);
}

}  // namespace

QList<PlannedDetail> plannedDetails(const MatchOptions &options, const Track &track,
                                    const MatchedPoints &points)
{
    QList<PlannedDetail> details;
    // With no detail option set, the list stays empty and trackDetails is never called.
    if (!options.writeDirection && !options.writeImgDirection && !options.writeFixQuality)
        return details;
    const TrackDetails found = trackDetails(track, points);
    if (options.writeDirection) {
        // The course feeds both Track and ImgDirection; the append order is the order the tags are
        // written.
        details.append({DetailTag::Track, found.course});
        details.append({DetailTag::Speed, found.speedKmh});
    }
    if (options.writeImgDirection)
        details.append({DetailTag::ImgDirection, found.course});
    if (options.writeFixQuality) {
        details.append({DetailTag::Dop, found.dop});
        details.append({DetailTag::Satellites, found.satellites});
        details.append({DetailTag::MeasureMode, found.measureMode});
    }
    return details;
}

PhotoDecider::PhotoDecider(const PlanSettings &settings)
    : m_settings(settings), m_matcher(settings.options, settings.timeSettings, settings.localZone)
{
}

PhotoPlan PhotoDecider::decide(const SurveyedPhoto &photo, const Track &track)
{
    PhotoPlan plan;
    if (!photo.nativePath.isEmpty() || photo.nameUnpassable) {
        plan.action = PlannedAction::Skip;
        plan.reason = SkipReason::BadName;
        return plan;
    }
    if (photo.link) {
        plan.action = PlannedAction::Skip;
        plan.reason = SkipReason::Link;
        return plan;
    }
    if (photo.sidecarNameTaken) {
        plan.action = PlannedAction::CannotWrite;
        return plan;
    }
    // The session's forceSidecar chooses which of the two surveyed sidecar answers applies.
    const bool toSidecar =
        m_settings.forceSidecar ? photo.sidecarTargetForced : photo.sidecarTarget;
    // A missing file is skipped only when the write would go into the photo itself.
    if (!toSidecar && photo.protection == WriteProtection::Missing) {
        plan.action = PlannedAction::Skip;
        plan.reason = SkipReason::Missing;
        return plan;
    }
    // Set before the surveyed check, so an unread photo already carries its write-protection
    // question while its action stays Pending.
    plan.asksWriteProtected = !toSidecar && photo.protection == WriteProtection::Protected;
    // An unread photo leaves here with action Pending.
    if (!photo.surveyed)
        return plan;
    if (!photo.answered) {
        plan.action = PlannedAction::Unreadable;
        return plan;
    }
    // Removal ends inside this branch and never consults the track.
    if (m_settings.removeGps) {
        plan.removesGps = true;
        // Removed where a write would go: a sidecar not made yet holds nothing to remove, and a
        // RAW file whose data is kept in sidecars is not changed.
        if (!photo.hasPosition || (toSidecar && !photo.sidecarExists)) {
            plan.action = PlannedAction::Skip;
            plan.reason = SkipReason::NoGpsData;
            return plan;
        }
        if (toSidecar)
            plan.target = photo.sidecar;
        plan.action =
            plan.asksWriteProtected ? PlannedAction::AskWriteProtected : PlannedAction::RemoveGps;
        return plan;
    }
    // A video's date with its own zone says what it means; its QuickTime date is UTC, unless
    // its camera is known to store local time there: camera time like a photo's then.
    SerialDate date = photo.dateTaken;
    QString offsetText = photo.offsetText;
    DateBasis basis = DateBasis::Camera;
    // A video with a zone date and an offset text is matched by its own offset; any other video
    // has its offset text cleared, so the offset check below is not run for it.
    if (photo.video && photo.videoZoneDate != 0 && !offsetText.isEmpty()) {
        date = photo.videoZoneDate;
        basis = DateBasis::OwnOffset;
    } else if (photo.video) {
        offsetText.clear();
        basis = m_settings.videoLocalTime ? DateBasis::Camera : DateBasis::Utc;
    }
    const PhotoMatch match = m_matcher.match(track, date, offsetText, photo.camera, basis);
    plan.clockOffsetSeconds = match.clockOffsetSeconds;
    // cameraTime stays 0 when there is no date, and that turns off the offset comparison and the
    // doubt checks below.
    if (match.taken != 0)
        plan.cameraTime = shiftSeconds(match.taken, match.clockOffsetSeconds);
    // Compared only when the photo's own offset is not used and the date is camera time. For
    // example, a parsed offset of 60 minutes against a zone giving 120 sets offsetDisagrees.
    if (int offset = 0; !m_settings.options.usePhotoOffset && basis == DateBasis::Camera &&
                        plan.cameraTime != 0 && parseUtcOffset(offsetText, offset)) {
        if (const std::optional<int> zone = m_matcher.zoneOffsetAt(match, plan.cameraTime)) {
            plan.photoOffsetMinutes = offset;
            plan.zoneOffsetMinutes = *zone;
            plan.offsetDisagrees = plan.photoOffsetMinutes != plan.zoneOffsetMinutes;
        }
    }
    const HandPosition *hand = nullptr;
    if (m_settings.placements) {
        // Hand placements are looked up by the photo's path.
        const auto it = m_settings.placements->constFind(photo.path);
        if (it != m_settings.placements->cend())
            hand = &*it;
    }
    if (hand) {
        plan.placedByHand = true;
        setNumbers(plan.position, hand->latitude, hand->longitude, hand->hasAltitude,
                   hand->altitude);
        // The GPS time stamp still says when the photo was taken, where its date tells: by
        // position, only a matched point gives the zone.
        if (match.taken != 0 &&
            (match.result == MatchResult::Found || match.takenUtc != 0 || !m_matcher.byPosition()))
            plan.timeUtc = m_matcher.matchedUtc(match);
        // The user's position outranks any doubt about the photo's time.
        plan.offsetDisagrees = false;
    } else {
        // Without a hand placement, only a Found match goes on; every other result becomes a skip
        // with its mapped reason.
        if (match.result != MatchResult::Found) {
            plan.action = PlannedAction::Skip;
            plan.reason = skipReasonFor(match.result);
            return plan;
        }
        plan.position = match.position;
        plan.details = plannedDetails(m_settings.options, track, match.points);
        plan.trackTime = match.pointTime;
        plan.timeUtc = m_matcher.matchedUtc(match);
        const qint64 ms =
            dateTimeToMilliseconds(plan.cameraTime) - dateTimeToMilliseconds(plan.trackTime);
        // Positive when the photo is later. A camera time of 12:00:30 against a point at 12:00:00
        // gives 30000 ms, which becomes 30.
        plan.differenceSeconds = roundedSeconds(ms);
        const TrackNeighbourhood around = trackNeighbourhood(track, plan.cameraTime);
        // The limit is strict: 601 seconds is doubtful, 600 is not.
        plan.farFromPoint = !m_settings.options.interpolate &&
                            std::abs(plan.differenceSeconds) > DoubtfulTimeSeconds;
        plan.betweenSegments = around.betweenSegments;
        // nearestPointSeconds is filled only when one of the two doubts holds.
        if (plan.farFromPoint || plan.betweenSegments)
            plan.nearestPointSeconds = roundedSeconds(around.nearestMs);
    }
    // The sidecar target applies to hand-placed and matched positions alike.
    if (toSidecar)
        plan.target = photo.sidecar;
    // The position's texts are signed decimals.
    double lat = NAN, lng = NAN;
    // A place is looked up only when both coordinate texts parse; nearest also fills placeKm.
    if (m_settings.places && parseDecimal(plan.position.latitude, lat) &&
        parseDecimal(plan.position.longitude, lng)) {
        if (const Place *place = m_settings.places->nearest(lat, lng, &plan.placeKm)) {
            plan.hasPlace = true;
            plan.place = *place;
            // IPTC-IIM names are written only into the photo itself, never with a sidecar.
            plan.placeInIptc = !toSidecar && photo.hasIptc;
        }
    }
    // Place names there are kept unless the same question as for GPS data is answered yes.
    plan.asksForPlaceNamesOnly = !photo.hasPosition && plan.hasPlace && photo.hasPlaceNames;
    // A photo without GPS data but with place names still gets the overwrite question when a place
    // would be written.
    plan.asksOverwrite = photo.hasPosition || plan.asksForPlaceNamesOnly;
    // The write-protection question outranks the overwrite question, and both outrank the plain
    // write actions.
    plan.action = plan.asksWriteProtected ? PlannedAction::AskWriteProtected
                  : plan.asksOverwrite    ? PlannedAction::AskOverwrite
                  : toSidecar             ? PlannedAction::WriteSidecar
                                          : PlannedAction::Write;
    return plan;
}

QList<PhotoPlan> planPhotos(const QList<SurveyedPhoto> &photos, const Track &track,
                            const PlanSettings &settings)
{
    PhotoDecider decider(settings);
    QList<PhotoPlan> plans;
    plans.reserve(photos.size());
    for (const SurveyedPhoto &photo : photos) {
        // A photo not reached yet stays pending, whatever could be said of it unread.
        plans.append(photo.surveyed || !photo.nativePath.isEmpty() ? decider.decide(photo, track)
                                                                   : PhotoPlan());
    }
    return plans;
}

GeotagOutcome plannedOutcome(const PhotoPlan &plan)
{
    // Each question-asking action counts as answered yes.
    switch (plan.action) {
    case PlannedAction::Write:
    case PlannedAction::WriteSidecar:
    case PlannedAction::AskOverwrite:
    case PlannedAction::AskWriteProtected:
        // A removal asked about for write protection reports Removed, not Written.
        return plan.removesGps ? GeotagOutcome::Removed : GeotagOutcome::Written;
    case PlannedAction::RemoveGps:
        return GeotagOutcome::Removed;
    case PlannedAction::Skip:
        return GeotagOutcome::Skipped;
    case PlannedAction::CannotWrite:
    case PlannedAction::Unreadable:
        return GeotagOutcome::Failed;
    case PlannedAction::Pending:
        // Pending falls through to NotReached.
        break;
    }
    return GeotagOutcome::NotReached;
}
