/*
 * Orders points by time alone; position and segment never break ties.
 */
#include "track/trackpoint.h"

int compareTrackPoints(const TrackPoint &a, const TrackPoint &b)
{
    return compareDateTime(a.time, b.time);
}
