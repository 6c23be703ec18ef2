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

struct Position {
    double latitude, longitude;
};

double squareChord(const Position &a, double lat, double lng)
{
    const double r = M_PI / 180;
    const double dx = std::cos(a.latitude * r) * std::cos(a.longitude * r) -
                      std::cos(lat * r) * std::cos(lng * r);
    const double dy = std::cos(a.latitude * r) * std::sin(a.longitude * r) -
                      std::cos(lat * r) * std::sin(lng * r);
    const double dz = std::sin(a.latitude * r) - std::sin(lat * r);
    return dx * dx + dy * dy + dz * dz;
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
    const int linear = int(numberOption(parser, linearOption, 1, photos));
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));
    const QString folder = parser.value(folderOption);

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    Best load;
    std::shared_ptr<const PlaceIndex> index;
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
    for (size_t i = 0; i < index->size(); ++i)
        places.push_back(index->place(i));
    Best build;
    for (int run = 1; run <= runs; ++run) {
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
        if (i % 2)
            positions.push_back({std::asin(2 * random.generateDouble() - 1) * 180 / M_PI,
                                 random.generateDouble() * 360 - 180});
        else
            positions.push_back({36 + 20.0 * i / photos + random.generateDouble() * 0.01,
                                 -9 + 30.0 * i / photos + random.generateDouble() * 0.01});
    }
    Best lookup;
    double sum = 0;
    for (int run = 1; run <= runs; ++run) {
        double km = 0;
        sum = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const Position &p : positions) {
            index->nearest(p.latitude, p.longitude, &km);
            sum += km;
        }
        lookup.add(secondsSince(start));
    }

    const size_t stride = positions.size() / size_t(linear);
    double walkSeconds = 0;
    for (int k = 0; k < linear; ++k) {
        const Position &p = positions[size_t(k) * stride];
        const auto start = std::chrono::steady_clock::now();
        double bestSquare = INFINITY;
        for (const Place &place : places)
            bestSquare = std::min(bestSquare, squareChord(p, place.latitude, place.longitude));
        walkSeconds += secondsSince(start);
        const Place *fast = index->nearest(p.latitude, p.longitude);
        const double fastSquare = squareChord(p, fast->latitude, fast->longitude);
        if (fastSquare > bestSquare + 1e-12) {
            std::fprintf(stderr, "the lookups disagree at %.6f,%.6f\n", p.latitude, p.longitude);
            return 1;
        }
    }
    const double walkTotal = walkSeconds / linear * photos;

    std::printf("places: %zu\n", index->size());
    std::printf("  %-30s %9.1f ms (best of %d)\n", "load tables and build index", load.value * 1e3,
                runs);
    std::printf("  %-30s %9.1f ms for %zu places (best of %d)\n", "build index alone",
                build.value * 1e3, places.size(), runs);
    std::printf("  %-30s %9.1f ms for %d photos, %.2f µs a photo, mean %.1f km away\n",
                "nearest place", lookup.value * 1e3, photos, lookup.value / photos * 1e6,
                sum / photos);
    std::printf("  %-30s %9.1f ms over %zu places (%d timed, extrapolated)\n",
                "walk over the places", walkTotal * 1e3, places.size(), linear);
    std::printf("  goal: %d photos in under %.1f s (10^6 a second): %s\n", photos, photos / 1e6,
                verdict(lookup.value < photos / 1e6));
    return 0;
}
