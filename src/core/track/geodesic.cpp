/*
 * Computes the length and starting azimuth of the shortest way between two latitude/longitude
 * pairs. It iterates Vincenty's inverse formulas on the ellipsoid. It falls back to a great circle
 * on a sphere when the iteration does not converge or its longitude difference runs past half a
 * turn.
 */
#include "track/geodesic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Equatorial radius and flattening of the WGS 84 ellipsoid; B is the polar radius that follows
// from them.
constexpr double A = 6378137.0;
constexpr double F = 1 / 298.257223563;
constexpr double B = A * (1 - F);
constexpr double Radians = std::numbers::pi / 180;

double azimuthDegrees(double radians)
{
    // fmod keeps the sign of its argument, so -90° first gives -90 and then 270; a value that
    // reaches 360 only through rounding in the addition is returned as 0, keeping the range [0,
    // 360).
    double degrees = std::fmod(radians / Radians, 360.0);
    if (degrees < 0)
        degrees += 360;
    return degrees >= 360 ? 0 : degrees;
}

// Great circle on the mean sphere: only where Vincenty's iteration does not settle.
Geodesic onSphere(double phi1, double phi2, double lambda)
{
    // Mean radius from two equatorial radii and one polar radius. The haversine term h can exceed
    // 1 slightly by rounding, which is why it is clamped before asin.
    constexpr double R = (2 * A + B) / 3;
    const double h = std::pow(std::sin((phi2 - phi1) / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(lambda / 2), 2);
    Geodesic g;
    g.metres = 2 * R * std::asin(std::min(1.0, std::sqrt(h)));
    g.azimuth = azimuthDegrees(std::atan2(std::sin(lambda) * std::cos(phi2),
                                          std::cos(phi1) * std::sin(phi2) -
                                              std::sin(phi1) * std::cos(phi2) * std::cos(lambda)));
    return g;
}

}  // namespace

Geodesic geodesicBetween(double lat1, double lng1, double lat2, double lng2)
{
    const double phi1 = lat1 * Radians, phi2 = lat2 * Radians;
    // Longitude difference brought into [-180, 180]: from 170 to -170 the raw difference is -340
    // and the remainder is 20, so the short way round is measured.
    const double dLng = std::remainder(lng2 - lng1, 360.0);
    const double L = dLng * Radians;
    // Reduced latitudes on the auxiliary sphere, which the iteration works on.
    const double U1 = std::atan((1 - F) * std::tan(phi1));
    const double U2 = std::atan((1 - F) * std::tan(phi2));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    double lambda = L;
    double sinSigma = 0, cosSigma = 0, sigma = 0, cosSqAlpha = 0, cos2SigmaM = 0;
    double sinLambda = 0, cosLambda = 0;
    // Lambda, the longitude difference on the auxiliary sphere, is refined until two successive
    // values differ by less than 1e-12 radians. After 200 rounds, or once it passes half a turn,
    // the sphere's answer is returned instead.
    for (int iteration = 0;; ++iteration) {
        if (iteration == 200)
            return onSphere(phi1, phi2, L);
        sinLambda = std::sin(lambda);
        cosLambda = std::cos(lambda);
        sinSigma = std::hypot(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
        if (sinSigma == 0)
            return {};  // the same position
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cosSqAlpha = 1 - sinAlpha * sinAlpha;
        // On the equator cos²α is 0 and the term has no part.
        cos2SigmaM = cosSqAlpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha : 0;
        const double C = F / 16 * cosSqAlpha * (4 + F * (4 - 3 * cosSqAlpha));
        const double previous = lambda;
        lambda =
            L + (1 - C) * F * sinAlpha *
                    (sigma + C * sinSigma *
                                 (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        if (std::abs(lambda - previous) < 1e-12)
            break;
        if (std::abs(lambda) > std::numbers::pi)
            return onSphere(phi1, phi2, L);
    }
    // Series for the ellipsoid's correction to the arc sigma; the length is then that corrected
    // arc scaled by the polar radius.
    const double uSq = cosSqAlpha * (A * A - B * B) / (B * B);
    const double bigA = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double bigB = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double deltaSigma =
        bigB * sinSigma *
        (cos2SigmaM + bigB / 4 *
                          (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                           bigB / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                               (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    Geodesic g;
    g.metres = B * bigA * (sigma - deltaSigma);
    // The starting azimuth comes from the final lambda of the loop.
    g.azimuth =
        azimuthDegrees(std::atan2(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda));
    return g;
}
