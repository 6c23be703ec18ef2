#pragma once

#include "geotag/geotagfeedback.h"
#include "geotag/photomatch.h"
#include "geotag/placements.h"
#include "metadata/sidecarowner.h"
#include "places/placeindex.h"
#include "platform/writeprotection.h"
#include "time/timesettings.h"
#include "track/matchoptions.h"
#include "track/trackpoint.h"
#include "track/trackposition.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <memory>

// What a run learns of one photo: everything its decision needs besides the track and the
// settings. The part before `read` is known without ExifTool.
struct SurveyedPhoto {
    QString path;
    // The path's bytes when its name is not valid UTF-8: such a photo is never read.
    QByteArray nativePath;
    // ExifTool cannot be handed the name on an argument line (a line break with "$" or "@").
    bool nameUnpassable = false;
    bool link = false;  // the photo is a symbolic link
    bool sidecarNameTaken = false;
    WriteProtection protection = WriteProtection::Writable;
    bool sidecarTarget = false;        // written to a sidecar when RAW files keep their own
    bool sidecarTargetForced = false;  // and when they are kept in sidecars
    QString sidecar;                   // the sidecar a write would go to
    bool sidecarExists = false;        // and it is on disk
    // A sidecar on disk made in this run for a sibling is neither read nor, for a photo
    // written in place, written.
    SidecarOwner sidecarOwner = SidecarOwner::Photo;

    bool video = false;  // a QuickTime-based video (photoformats' VideoExtensions)

    bool surveyed = false;  // read so far; false for a photo not reached yet
    bool answered = false;  // ExifTool answered the read in time
    // As read, camera time before any correction; a video's QuickTime date, UTC by the format.
    SerialDate dateTaken = 0;
    QString offsetText;  // photoOffsetText: the photo's own UTC offset; a video's zone date's
    // A video's date with its own zone, the local time offsetText names; 0 for none.
    SerialDate videoZoneDate = 0;
    CameraId camera;           // read when a clock correction is by camera
    bool hasPosition = false;  // GPS data worth keeping
    // The position it has, in signed degrees; for hasPosition only.
    double oldLatitude = 0;
    double oldLongitude = 0;
    bool hasPlaceNames = false;  // city, region or country; read only when places are asked for
    bool hasIptc = false;        // carries IPTC-IIM; read only when places are asked for
};

// The photos the run works on, in its order, none read yet: the unnamable ones first.
QList<SurveyedPhoto> unreadPhotos(const QStringList &files, const QList<QByteArray> &unnamable);

// What is known of a photo before it is read: its name, its sidecar and its protection.
SurveyedPhoto photoBeforeRead(const QString &path, SidecarOwner sidecarOwner = SidecarOwner::Photo);

// What Start will do with a photo.
enum class PlannedAction {
    Write,              // into the photo
    WriteSidecar,       // into its XMP sidecar
    AskOverwrite,       // it has GPS data; the run asks before overwriting it
    AskWriteProtected,  // it is write-protected; the run asks before writing it
    Skip,               // no position for it, or no file to write: see the reason
    CannotWrite,        // something that is no file bears its sidecar's name
    Unreadable,         // ExifTool did not answer in time
    Pending,            // not read yet
    RemoveGps,          // its GPS data is removed from the photo or its sidecar (see target)
};

// A tag written with a position when the options ask for it: the direction and speed of travel,
// the direction the camera faced, the fix's quality.
enum class DetailTag { Track, Speed, ImgDirection, Dop, Satellites, MeasureMode };

struct PlannedDetail {
    DetailTag tag = DetailTag::Track;
    QString value;  // as the tag takes it; empty when the track does not give it

    bool operator==(const PlannedDetail &) const = default;
};

struct PhotoPlan {
    PlannedAction action = PlannedAction::Pending;
    // The position is the user's, not the track's: nothing was matched and no time is in doubt.
    bool placedByHand = false;
    SkipReason reason = SkipReason::None;  // for Skip
    // The date taken in camera time with the clock correction, as it meets the track; 0 for none.
    SerialDate cameraTime = 0;
    int clockOffsetSeconds = 0;  // the clock correction it got
    // The time of the track point the position comes from, and how far the photo's time lies
    // from it, in seconds (positive when the photo is later); for a found match only.
    SerialDate trackTime = 0;
    qint64 differenceSeconds = 0;
    // The moment the photo is placed at, in UTC with the clock correction; for a found match, and
    // for a photo placed by hand whose date gives it.
    SerialDate timeUtc = 0;
    TrackPosition position;  // for a found match or a photo placed by hand
    // The tags the options add to the position, in order, for a found match.
    QList<PlannedDetail> details;
    QString target;  // the sidecar to write to; empty for the photo itself
    // A removal of GPS data rather than a write; asked about when write-protected.
    bool removesGps = false;
    // The run's questions on the way: answered no, the photo is kept as it is.
    bool asksWriteProtected = false;
    bool asksOverwrite = false;

    // Why the matched time may be wrong, for a found match. Without interpolation, the point
    // the position comes from is more than DoubtfulTimeSeconds from the photo's time; or the
    // time falls in a pause between two track segments.
    bool farFromPoint = false;
    bool betweenSegments = false;
    // The photo's time less its nearest track point's, in seconds; set with either doubt.
    qint64 nearestPointSeconds = 0;
    // The photo records its own UTC offset and the zone setting gives its time another one (not
    // checked when the photo's own offset is used). Both in minutes.
    bool offsetDisagrees = false;
    int photoOffsetMinutes = 0;
    int zoneOffsetMinutes = 0;

    bool doubtful() const { return farFromPoint || betweenSegments || offsetDisagrees; }
    // The place nearest the position, when places are asked for and a position found.
    bool hasPlace = false;
    Place place;
    double placeKm = 0;        // how far the place lies from the position
    bool placeInIptc = false;  // its names also go to the photo's IPTC-IIM fields
    // The overwrite question is asked for the photo's place names alone: it has no GPS data.
    bool asksForPlaceNamesOnly = false;
};

// The tags the options add to a position, in order, with what the track gives for them at the
// points a match rests on; none for no points.
QList<PlannedDetail> plannedDetails(const MatchOptions &options, const Track &track,
                                    const MatchedPoints &points);

// How far a photo may lie from the point it is placed at before its time is in doubt.
inline constexpr int DoubtfulTimeSeconds = 10 * 60;

// The settings a decision depends on, all of them the session's.
struct PlanSettings {
    MatchOptions options;
    TimeSettings timeSettings;
    QTimeZone localZone = QTimeZone::utc();
    bool forceSidecar = false;
    // Place names are written with positions when set.
    std::shared_ptr<const PlaceIndex> places = {};
    // Photos placed by hand take these positions whatever the track says.
    std::shared_ptr<const Placements> placements = {};
    // Videos' QuickTime dates are the camera's local time, as some cameras store them, rather
    // than UTC.
    bool videoLocalTime = false;
    // The run removes GPS data instead of writing positions: no track is needed.
    bool removeGps = false;
};

// The one decision of what happens to a photo, for the run, its dry run and the preview alike.
// Reads and asks nothing. Of a photo not read yet it decides what needs no reading: that it
// cannot be written, has gone, or asks about its write protection (action Pending then).
class PhotoDecider {
public:
    explicit PhotoDecider(const PlanSettings &settings);

    PhotoPlan decide(const SurveyedPhoto &photo, const Track &track);
    const PlanSettings &settings() const { return m_settings; }

private:
    PlanSettings m_settings;
    PhotoMatcher m_matcher;  // keeps the zone's rules between photos
};

// What the run would do with each photo, decided as the run decides it, without ExifTool.
QList<PhotoPlan> planPhotos(const QList<SurveyedPhoto> &photos, const Track &track,
                            const PlanSettings &settings);

// The outcome the run reports for a plan when every question is answered yes; a dry run's
// would-write stands for written. Pending counts as not reached.
GeotagOutcome plannedOutcome(const PhotoPlan &plan);
