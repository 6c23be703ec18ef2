#include "widgets/webmercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WebMercator {

namespace {

// The equator's length on the sphere the projection uses, in metres.
constexpr double EquatorMetres = 2 * std::numbers::pi * 6378137.0;

}  // namespace

double worldSize(int zoom)
{
    return std::ldexp(double(TileSize), zoom);
}

QPointF project(double latitude, double longitude)
{
    const double lat = std::clamp(latitude, -MaxLatitude, MaxLatitude) * std::numbers::pi / 180;
    const double x = (longitude + 180) / 360;
    const double y =
        0.5 - std::log(std::tan(std::numbers::pi / 4 + lat / 2)) / (2 * std::numbers::pi);
    // Rounding can put the edge a hair outside the square, in a tile row that does not exist.
    return {std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0)};
}

void unproject(const QPointF &unit, double &latitude, double &longitude)
{
    longitude = unit.x() * 360 - 180;
    latitude = std::atan(std::sinh(std::numbers::pi * (1 - 2 * unit.y()))) * 180 / std::numbers::pi;
}

QPointF worldPixel(double latitude, double longitude, int zoom)
{
    return project(latitude, longitude) * worldSize(zoom);
}

double metresPerPixel(double latitude, int zoom)
{
    return EquatorMetres * std::cos(latitude * std::numbers::pi / 180) / worldSize(zoom);
}

}  // namespace WebMercator
