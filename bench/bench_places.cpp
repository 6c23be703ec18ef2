// Times loading the GeoNames tables into the place index, building the index alone, and the
// nearest place for many photos, beside a walk over every place on a sample of the same
// positions. Run by hand: bench_places --help.

#include "benchclock.h"
#include "benchsetup.h"

#include "places/placeindex.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A photo's position in degrees.
struct Position {
    double latitude, longitude;
};

// A point on the unit sphere.
struct Vector {
    double x, y, z;
};

// Converts degrees to radians and then to a unit vector: (0, 0) gives (1, 0, 0), and latitude 90
// gives (0, 0, 1) whatever the longitude.
Vector toVector(double lat, double lng)
{
    const double r = M_PI / 180;
    return {std::cos(lat * r) * std::cos(lng * r), std::cos(lat * r) * std::sin(lng * r),
            std::sin(lat * r)};
}

// The squared straight-line distance between two unit vectors, from 0 up to 4 at antipodes; it
// grows with the angle between them, so the smallest one is the nearest place without trigonometry
// or square roots.
double squareChord(const Vector &a, const Vector &b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_places");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Loads the place index from the GeoNames tables of libtimezonemap-data and times the\n"
        "nearest place for photos spread over the globe and along a trip, beside a walk over\n"
        "every place on a sample of the same positions.");
    parser.addHelpOption();
    const QCommandLineOption photosOption("photos", "Photos looked up (100000).", "n", "100000");
    const QCommandLineOption linearOption(
        "linear", "Lookups also timed with the walk, then extrapolated (200).", "n", "200");
    const QCommandLineOption runsOption("runs", "Timings of each step; the best counts (3).", "n",
                                        "3");
    const QCommandLineOption folderOption("tables", "Folder of the GeoNames tables.", "folder");
    parser.addOptions({photosOption, linearOption, runsOption, folderOption});
    parser.process(app);

    const int photos = int(numberOption(parser, photosOption, 1, INT_MAX));
    // Bounded by photos, so the stride used for the walk is at least 1.
    const int linear = int(numberOption(parser, linearOption, 1, photos));
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));
    const QString folder = parser.value(folderOption);

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    Best load;
    std::shared_ptr<const PlaceIndex> index;
    // The load is repeated only for timing; index keeps the last one loaded.
    for (int run = 1; run <= runs; ++run) {
        QString problem;
        const auto start = std::chrono::steady_clock::now();
        index = PlaceIndex::load(&problem, folder);
        load.add(secondsSince(start));
        if (!index) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    }

    // The index alone, over the places just read.
    std::vector<Place> places;
    // The loaded places are copied out, so "build index alone" works over exactly the same places.
    for (size_t i = 0; i < index->size(); ++i)
        places.push_back(index->place(i));
    Best build;
    for (int run = 1; run <= runs; ++run) {
        // A fresh copy is needed each run, as it is moved into the index, and it is made before
        // the clock starts so the copying is not timed.
        std::vector<Place> copy = places;
        const auto start = std::chrono::steady_clock::now();
        const PlaceIndex alone(std::move(copy));
        build.add(secondsSince(start));
    }

    // Half the photos anywhere on the globe, half along a trip through Europe.
    QRandomGenerator random(27);
    std::vector<Position> positions;
    positions.reserve(size_t(photos));
    for (int i = 0; i < photos; ++i) {
        // Odd indices: taking the asin of a uniform value in -1 to 1 spreads latitudes evenly by
        // area. Even indices run from 36, -9 towards 56, 21 with 0.01° of jitter; with 100000
        // photos, index 50000 lands near 46, 6.
        if (i % 2)
            positions.push_back({std::asin(2 * random.generateDouble() - 1) * 180 / M_PI,
                                 random.generateDouble() * 360 - 180});
        else
            positions.push_back({36 + 20.0 * i / photos + random.generateDouble() * 0.01,
                                 -9 + 30.0 * i / photos + random.generateDouble() * 0.01});
    }
    // Each half alone, then all photos.
    const auto time = [&](size_t first, size_t step, double *sum) {
        Best best;
        for (int run = 1; run <= runs; ++run) {
            double km = 0;
            *sum = 0;
            const auto start = std::chrono::steady_clock::now();
            for (size_t i = first; i < positions.size(); i += step) {
                index->nearest(positions[i].latitude, positions[i].longitude, &km);
                *sum += km;
            }
            best.add(secondsSince(start));
        }
        return best.value;
    };
    double tripSum = 0, globeSum = 0, sum = 0;
    const double trip = time(0, 2, &tripSum);
    const double globe = time(1, 2, &globeSum);
    const double all = time(0, 1, &sum);
    // The trip has the even indices, hence the rounding up: 5 photos give 3 on the trip (0, 2, 4)
    // and 2 anywhere.
    const int tripPhotos = (photos + 1) / 2, globePhotos = photos / 2;

    std::vector<Vector> vectors;
    for (const Place &place : places)
        vectors.push_back(toVector(place.latitude, place.longitude));
    // Spreads the sample evenly over the positions; with the defaults the stride is 100000 / 200 =
    // 500, sampling positions 0, 500, …, 99500.
    const size_t stride = positions.size() / size_t(linear);
    double walkSeconds = 0;
    for (int k = 0; k < linear; ++k) {
        const Position &p = positions[size_t(k) * stride];
        // Only the conversion and the walk are timed; the index's own lookup below serves only to
        // check the answer.
        const auto start = std::chrono::steady_clock::now();
        const Vector target = toVector(p.latitude, p.longitude);
        double bestSquare = INFINITY;
        for (const Vector &v : vectors)
            bestSquare = std::min(bestSquare, squareChord(target, v));
        walkSeconds += secondsSince(start);
        const Place *fast = index->nearest(p.latitude, p.longitude);
        const double fastSquare = squareChord(target, toVector(fast->latitude, fast->longitude));
        // The index may return a different place at the same distance, but never one farther away;
        // 1e-12 allows for rounding.
        if (fastSquare > bestSquare + 1e-12) {
            std::fprintf(stderr, "the lookups disagree at %.6f,%.6f\n", p.latitude, p.longitude);
            return 1;
        }
    }
    // Mean walk time per lookup multiplied by all photos: 0.2 s over 200 lookups is 1 ms each, so
    // 100 s for 100000 photos.
    const double walkTotal = walkSeconds / linear * photos;

    std::printf("places: %zu\n", index->size());
    std::printf("  %-30s %9.1f ms (best of %d)\n", "load tables and build index", load.value * 1e3,
                runs);
    std::printf("  %-30s %9.1f ms for %zu places (best of %d)\n", "build index alone",
                build.value * 1e3, places.size(), runs);
    const auto row = [](const char *what, double seconds, int count, double kmSum) {
        std::printf("  %-30s %9.1f ms for %d photos, %.2f µs a photo, mean %.1f km away\n", what,
                    seconds * 1e3, count, seconds / std::max(count, 1) * 1e6,
                    kmSum / std::max(count, 1));
    };
    row("nearest place, along a trip", trip, tripPhotos, tripSum);
    row("nearest place, anywhere", globe, globePhotos, globeSum);
    row("nearest place, all", all, photos, sum);
    std::printf("  %-30s %9.1f ms over %zu places (%d timed, extrapolated)\n",
                "walk over every place", walkTotal * 1e3, places.size(), linear);
    // The goal is one microsecond a photo, so 100000 photos must be done in under 0.1 s, judged on
    // the all-photos time.
    std::printf("  goal: %d photos in under %.1f s (10^6 a second): %s\n", photos, photos / 1e6,
                verdict(all < photos / 1e6));
    return 0;
}
