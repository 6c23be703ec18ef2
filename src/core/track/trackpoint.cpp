#include "track/trackpoint.h"

int CompareTrackPoints(const TTrackPoint &a, const TTrackPoint &b)
{
    return CompareDateTime(a.time, b.time);
}
