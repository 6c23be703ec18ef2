#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// A populated place of the GeoNames tables.
struct Place {
    QString city;         // GeoNames name
    QString region;       // admin1 name, empty when unknown
    QString country;      // English country name from countryInfo.txt
    QString countryCode;  // ISO 3166 two letters
    QByteArray zone;      // IANA zone name
    double latitude = 0, longitude = 0;
};

// "City, Region, Country" as the window and exported waypoints show a place; empty parts, and
// a region named as its city, are left out.
QString placeText(const Place &place);

// The places of the GeoNames tables, searchable by the nearest one to a position.
class PlaceIndex {
public:
    // Where Debian's libtimezonemap-data puts its tables.
    static QString defaultFolder();

    // Reads the GeoNames tables that Debian's libtimezonemap-data ships (cities15000.txt,
    // admin1Codes.txt, countryInfo.txt in /usr/share/libtimezonemap/ui, or folder when given).
    // Null with *problem naming the package when they are missing or unreadable.
    static std::shared_ptr<const PlaceIndex> load(QString *problem, const QString &folder = {});

    // An index over places given directly.
    explicit PlaceIndex(std::vector<Place> places);

    // The nearest place, or nullptr for an empty index or a position that is no number; *km is the
    // great-circle distance.
    const Place *nearest(double latitude, double longitude, double *km = nullptr) const;

    size_t size() const { return m_places.size(); }
    const Place &place(size_t i) const { return m_places[i]; }

private:
    struct Point {
        double v[3];  // unit vector: chord length orders like great-circle distance
        int place;
    };
    // A box around a run of points; a leaf holds them, others split into two halves.
    struct Node {
        double low[3], high[3];
        int begin, end;
        int left = -1, right = -1;
    };

    int build(int begin, int end);
    void search(int node, const double *target, double *bestSquare, int *best) const;

    std::vector<Place> m_places;
    std::vector<Point> m_points;
    std::vector<Node> m_nodes;
};
