#include "geotag/geotagfeedback.h"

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
    }
    return "";
}
