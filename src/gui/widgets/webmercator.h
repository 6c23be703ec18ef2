#pragma once

#include <QPointF>

// The spherical Mercator projection of web map tiles: the world is a square of TileSize << zoom
// pixels, west to east and north to south, cut into TileSize tiles.
namespace WebMercator {

inline constexpr int TileSize = 256;
// The latitude where the square ends, north and south.
inline constexpr double MaxLatitude = 85.0511287798066;
inline constexpr int MinZoom = 0;
inline constexpr int MaxZoom = 19;

// The width of the world in pixels at a zoom level.
double worldSize(int zoom);
// A position on the unit square (0..1 from west to east and from north to south); latitudes
// beyond MaxLatitude are taken as MaxLatitude.
QPointF project(double latitude, double longitude);
// The position of a point on the unit square.
void unproject(const QPointF &unit, double &latitude, double &longitude);
// The world pixel of a position at a zoom level; its tile is the pixel divided by TileSize.
QPointF worldPixel(double latitude, double longitude, int zoom);
// The ground distance one pixel covers at a latitude.
double metresPerPixel(double latitude, int zoom);

}  // namespace WebMercator
