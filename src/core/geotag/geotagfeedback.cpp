/*
 * Turns a run's results into text: the overwrite question's sentence, with the old and new
 * positions and the distance between them, and the fixed names of skip reasons and outcomes. Each
 * switch covers every enumerator; the empty string after it only answers a value outside them.
 */
#include "geotag/geotagfeedback.h"

#include "track/typedposition.h"
#include "util/messages.h"

QString positionChangeText(const PositionChange &change)
{
    // The distance comes from the signed degrees alone; byHand picks the wording for a position
    // the user placed.
    const double km = distanceKm(change.oldLatitude, change.oldLongitude, change.newLatitude,
                                 change.newLongitude);
    return message(change.byHand ? MsgPositionChangeByHand : MsgPositionChange)
        .arg(positionText(change.oldLatitude, change.oldLongitude),
             positionText(change.newLatitude, change.newLongitude), distanceText(km));
}

const char *skipReasonName(SkipReason reason)
{
    switch (reason) {
    case SkipReason::None:
        // None has no name, so it yields the same empty string as an unknown value.
        return "";
    case SkipReason::NoDate:
        return "no-date";
    case SkipReason::OutsideTrack:
        return "outside-track";
    case SkipReason::Gap:
        return "gap";
    case SkipReason::Missing:
        return "missing";
    case SkipReason::BadName:
        return "bad-name";
    case SkipReason::Link:
        return "link";
    case SkipReason::NoGpsData:
        return "no-gps";
    }
    return "";
}

const char *outcomeName(GeotagOutcome outcome)
{
    switch (outcome) {
    case GeotagOutcome::Written:
        return "written";
    case GeotagOutcome::Skipped:
        return "skipped";
    case GeotagOutcome::Kept:
        return "kept";
    case GeotagOutcome::Held:
        return "held";
    case GeotagOutcome::WouldWrite:
        return "would-write";
    case GeotagOutcome::Failed:
        return "failed";
    case GeotagOutcome::NotReached:
        return "not-reached";
    case GeotagOutcome::Removed:
        return "removed";
    case GeotagOutcome::WouldRemove:
        return "would-remove";
    }
    return "";
}
