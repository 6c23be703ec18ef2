#pragma once

#include <QString>

// A position as a user types or pastes it: "47.1, 11.2", "47.1 11.2", "-33.9 151.2",
// "47°6'0\"N 11°12'0\"E", "N 47° 6.000' E 11° 12.000'". Latitude first unless hemisphere
// letters say otherwise; degrees, minutes and seconds with "°", "'" and "\"" (or their
// typographic forms); a hemisphere as a sign or a letter N, S, E, W before or after each half.
struct TypedPosition {
    double latitude = 0;
    double longitude = 0;
};

// False with the reason in `problem` when the text is no position; `position` is then unchanged.
bool parseTypedPosition(const QString &text, TypedPosition &position, QString &problem);

// The great-circle distance between two positions in signed degrees, in kilometres.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);
// "850 m", "1.2 km", "130 km".
QString distanceText(double km);
// A position as "48.137, 11.575": signed degrees, up to six decimals.
QString positionText(double latitude, double longitude);
