#pragma once

#include <QHash>
#include <QString>

// A position the user gave a photo by hand, in signed decimal degrees.
struct HandPosition {
    double latitude = 0;
    double longitude = 0;
    bool hasAltitude = false;
    double altitude = 0;  // metres above sea level
};

// The photos placed by hand, by their paths as the run is given them.
using Placements = QHash<QString, HandPosition>;
