// Times camera times by the zone of each track point's place: a drive from Lisbon to Berlin
// and a flight from New York to Los Angeles, one point a second, beside the same points by a
// zone's own rules. Run by hand: bench_positionzones --help.

#include "benchclock.h"
#include "benchsetup.h"

#include "places/placeindex.h"
#include "time/localzone.h"
#include "track/positionzones.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimeZone>

#include <chrono>
#include <climits>
#include <cstdio>

namespace {

// Points along two legs, in UTC, one a second from 1 July 2023 on; scattered, each point lies
// far from the one before (no logger does that: it shows a lookup per point).
Track makeTrack(int points, bool scattered)
{
    Track track;
    const SerialDate start = 45108.0;  // 2023-07-01
    for (int i = 0; i < points; ++i) {
        // The first half of the points is the drive and the rest the flight. The `--points` option
        // is at least 2, so `half` is at least 1 and the divisions and modulo below never divide
        // by zero. With 5 points, half is 2: points 0 and 1 drive, and points 2 to 4 fly with f =
        // 0, 1/3, 2/3.
        const int half = points / 2;
        const bool drive = i < half;
        // Scattered points step f by 7919/half through the leg and wrap round. With half 500000, i
        // = 63 gives 0.9978 and i = 64 gives 0.0136. The flight's points also take f over `half`
        // rather than `points - half`. The product is formed as a long.
        const double f = scattered ? double((i * 7919L) % half) / half
                         : drive   ? double(i) / half
                                   : double(i - half) / (points - half);
        // Each leg runs straight between its two end points. On the drive, f = 0.5 gives lat 38.7
        // + 0.5 × 13.8 = 45.6 and lng -9.1 + 0.5 × 22.5 = 2.15.
        const double lat = drive ? 38.7 + f * (52.5 - 38.7) : 40.7 + f * (34.0 - 40.7);
        const double lng = drive ? -9.1 + f * (13.4 + 9.1) : -74.0 + f * (-118.2 + 74.0);
        TrackPoint point;
        char text[32];
        // Coordinates are kept as six-decimal text, so 45.6 becomes "45.600000"; the 32-byte
        // buffer holds any such value.
        std::snprintf(text, sizeof text, "%.6f", lat);
        point.lat = text;
        std::snprintf(text, sizeof text, "%.6f", lng);
        point.lng = text;
        // A serial date counts days, so 1/86400 of a day is one second.
        point.time = start + i / 86400.0;
        track.push_back(std::move(point));
    }
    return track;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_positionzones");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Converts a track's UTC times to camera times by the zone of each point's nearest\n"
        "place (the GeoNames tables of libtimezonemap-data), beside one zone's rules.");
    parser.addHelpOption();
    const QCommandLineOption pointsOption("points", "Track points (1000000).", "n", "1000000");
    const QCommandLineOption runsOption("runs", "Timings of each step; the best counts (3).", "n",
                                        "3");
    const QCommandLineOption folderOption("tables", "Folder of the GeoNames tables.", "folder");
    parser.addOptions({pointsOption, runsOption, folderOption});
    parser.process(app);
    // The lower bound of 2 keeps both legs non-empty, and runs is at least 1.
    const int points = int(numberOption(parser, pointsOption, 2, INT_MAX));
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    QString problem;
    // The timing covers both reading the tables and building the index, as the report prints.
    const auto loadStart = std::chrono::steady_clock::now();
    const auto places = PlaceIndex::load(&problem, parser.value(folderOption));
    const double load = secondsSince(loadStart);
    if (!places) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    // Both tracks are built once, outside every timed span; each run times only the conversion.
    const Track utc = makeTrack(points, false);
    const Track scatteredUtc = makeTrack(points, true);

    Best byPosition, scattered, byRules;
    for (int run = 1; run <= runs; ++run) {
        // A fresh copy is taken each run, and the copying stays outside the timed span.
        Track track = utc;
        const auto start = std::chrono::steady_clock::now();
        // The zones object is built inside the timed span, a new one each run, so its construction
        // counts in every timing.
        PositionZones zones(places);
        cameraTimesByPosition(track, zones);
        byPosition.add(secondsSince(start));

        Track far = scatteredUtc;
        const auto farStart = std::chrono::steady_clock::now();
        PositionZones farZones(places);
        cameraTimesByPosition(far, farZones);
        scattered.add(secondsSince(farStart));

        Track same = utc;
        const auto rulesStart = std::chrono::steady_clock::now();
        // The baseline converts every point by Berlin's rules wherever the point lies, with no
        // place lookup. The zone is built inside the timing too.
        LocalZone berlin(QTimeZone("Europe/Berlin"));
        for (TrackPoint &point : same)
            point.time = berlin.toLocal(point.time);
        byRules.add(secondsSince(rulesStart));
    }

    std::printf("places: %zu, loaded and indexed in %.1f ms\n", places->size(), load * 1e3);
    // The cost per point is the best time over the point count: 0.8 s for 1000000 points prints
    // 0.80 µs.
    std::printf("  %-34s %9.1f ms for %d points, %.2f µs a point (best of %d)\n",
                "zone of each point's place", byPosition.value * 1e3, points,
                byPosition.value / points * 1e6, runs);
    std::printf("  %-34s %9.1f ms for %d points, %.2f µs a point (best of %d)\n",
                "the same, points scattered", scattered.value * 1e3, points,
                scattered.value / points * 1e6, runs);
    std::printf("  %-34s %9.1f ms for %d points (best of %d)\n", "one zone's rules",
                byRules.value * 1e3, points, runs);
    // Only the ordered run is judged, and it must beat points / 10^6 seconds, e.g. under 1.0 s for
    // 1000000 points. The scattered run is printed but never judged.
    std::printf("  goal: %d points in under %.1f s (10^6 a second): %s\n", points, points / 1e6,
                verdict(byPosition.value < points / 1e6));
    return 0;
}
