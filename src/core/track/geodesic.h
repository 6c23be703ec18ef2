#pragma once

// The shortest way between two positions on the WGS 84 ellipsoid, in degrees: its length in
// metres and the azimuth it starts out on, in degrees clockwise from true north [0, 360).
// Vincenty's inverse method, good to a millimetre; for the nearly antipodal positions it does not
// settle on it falls back to the sphere. Two equal positions give 0 m and azimuth 0.
struct Geodesic {
    double metres = 0;
    double azimuth = 0;
};

Geodesic geodesicBetween(double lat1, double lng1, double lat2, double lng2);
