// Times position lookups on a long track in memory, plain and with interpolation and a gap
// limit, beside a plain walk over every pair of points on a sample of the same dates. Run by
// hand: bench_trackposition --help.

#include "benchclock.h"
#include "benchsetup.h"
#include "linearlookup.h"

#include "time/serialdate.h"
#include "track/trackposition.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One point a second from 1 June 2021, 06:00, wandering near Munich with texts as loggers
// write them.
Track makeTrack(int64_t points, QRandomGenerator &random)
{
    // The date is counted in days since 30 December 1899, plus a quarter day for 06:00. 1 June
    // 2021 is 44348 days on, so the track starts at 44348.25.
    const double start = QDate(1899, 12, 30).daysTo(QDate(2021, 6, 1)) + 0.25;
    double lat = 48.137154, lng = 11.576124, ele = 519.4;
    Track track;
    char text[32];
    for (int64_t i = 0; i < points; ++i) {
        // Each step moves up to ±0.00005° in latitude and longitude and ±0.25 m in height, so
        // consecutive points stay close and the track wanders rather than jumps.
        lat += (random.generateDouble() - 0.5) * 0.0001;
        lng += (random.generateDouble() - 0.5) * 0.0001;
        ele += (random.generateDouble() - 0.5) * 0.5;
        TrackPoint point;
        std::snprintf(text, sizeof text, "%.6f", lat);
        point.lat = text;
        std::snprintf(text, sizeof text, "%.6f", lng);
        point.lng = text;
        std::snprintf(text, sizeof text, "%.1f", ele);
        point.ele = text;
        // Point times are derived from the 64-bit index rather than summed, so no rounding
        // accumulates over a long track.
        point.time = start + double(i) / SecondsPerDay;
        track.push_back(std::move(point));
    }
    return track;
}

// Every latitude, longitude and altitude field and its reference must match exactly, so the two
// lookups must give identical results, not merely close ones.
bool samePosition(const TrackPosition &a, const TrackPosition &b)
{
    return a.latitude == b.latitude && a.latitudeRef == b.latitudeRef &&
           a.longitude == b.longitude && a.longitudeRef == b.longitudeRef &&
           a.altitude == b.altitude && a.altitudeRef == b.altitudeRef;
}

// The unit is picked by size: below 10 µs as ns, below 10 ms as µs, below 10 s as ms, else s. Thus
// 3.5e-6 prints "3500 ns" and 0.0042 prints "4200.0 µs".
QString duration(double seconds)
{
    if (seconds < 1e-5)
        return QString("%1 ns").arg(seconds * 1e9, 0, 'f', 0);
    if (seconds < 1e-2)
        return QString("%1 µs").arg(seconds * 1e6, 0, 'f', 1);
    if (seconds < 10)
        return QString("%1 ms").arg(seconds * 1e3, 0, 'f', 1);
    return QString("%1 s").arg(seconds, 0, 'f', 1);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("bench_trackposition");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Builds a long track in memory and times position lookups at random dates in it,\n"
        "beside a walk over every pair of points on a sample of the same dates.");
    parser.addHelpOption();
    const QCommandLineOption pointsOption("points", "Track points, one a second (1000000).", "n",
                                          "1000000");
    const QCommandLineOption lookupsOption("lookups", "Lookups timed (100000).", "n", "100000");
    const QCommandLineOption linearOption(
        "linear", "Lookups also timed with the pair walk, then extrapolated (200).", "n", "200");
    const QCommandLineOption runsOption("runs", "Timings of all lookups; the best counts (3).", "n",
                                        "3");
    parser.addOptions({pointsOption, lookupsOption, linearOption, runsOption});
    parser.process(app);

    // The point count has no upper bound. `--linear` is capped at `--lookups`, so the stride below
    // is at least 1.
    const int64_t points = numberOption(parser, pointsOption, 2);
    const int lookups = int(numberOption(parser, lookupsOption, 1, INT_MAX));
    const int linear = int(numberOption(parser, linearOption, 1, lookups));
    const int runs = int(numberOption(parser, runsOption, 1, INT_MAX));

    std::printf("build type: %s\n", WAYFIX_BUILD_TYPE);
    // A fixed seed gives the same track and dates on every start, so timings from different builds
    // can be compared.
    QRandomGenerator random(20210601);
    const auto buildStart = std::chrono::steady_clock::now();
    const Track track = makeTrack(points, random);
    std::printf("track: %lld points, one a second, built in %.2f s\n",
                static_cast<long long>(points), secondsSince(buildStart));

    // Dates anywhere in the track to the millisecond, one in a hundred outside it.
    const double first = track.front().time, last = track.back().time;
    const double span = last - first;
    std::vector<SerialDate> dates(static_cast<size_t>(lookups));
    for (SerialDate &date : dates) {
        // Of 200 draws, 0 lands up to one span before the track and 1 up to one span after it; the
        // rest fall inside, rounded to whole milliseconds.
        const int kind = random.bounded(200);
        if (kind == 0)
            date = first - span * random.generateDouble();
        else if (kind == 1)
            date = last + span * random.generateDouble();
        else
            date = first + std::round(span * random.generateDouble() * MSecsPerDay) / MSecsPerDay;
    }

    // The fastest run is kept. `found` is reset each run, so it ends holding the last run's count.
    double best = 0;
    int found = 0;
    for (int run = 1; run <= runs; ++run) {
        TrackPosition position;
        found = 0;
        const auto start = std::chrono::steady_clock::now();
        for (SerialDate date : dates)
            found += positionAt(track, date, position) ? 1 : 0;
        const double seconds = secondsSince(start);
        if (run == 1 || seconds < best)
            best = seconds;
    }

    // The same dates matched with interpolation and a gap limit of half an hour.
    const MatchOptions matching {0, true, 1800};
    double bestMatched = 0;
    int matched = 0;
    for (int run = 1; run <= runs; ++run) {
        TrackPosition position;
        matched = 0;
        const auto start = std::chrono::steady_clock::now();
        for (SerialDate date : dates)
            matched += matchPosition(track, date, matching, position) == MatchResult::Found;
        const double seconds = secondsSince(start);
        if (run == 1 || seconds < bestMatched)
            bestMatched = seconds;
    }

    // An even spread over the same dates, so the sample meets the outside ones as often.
    const size_t stride = dates.size() / size_t(linear);
    double linearSeconds = 0;
    for (int k = 0; k < linear; ++k) {
        const SerialDate date = dates[size_t(k) * stride];
        TrackPosition slow, fast;
        const auto start = std::chrono::steady_clock::now();
        const bool slowFound = linearLookup(track, date, slow);
        // Only the pair walk is timed; the fast lookup that checks it runs outside the clock.
        linearSeconds += secondsSince(start);
        // The sample must agree on whether a position was found and on the position itself; any
        // disagreement ends the program with status 1.
        if (positionAt(track, date, fast) != slowFound || !samePosition(fast, slow)) {
            std::fprintf(stderr, "the lookups disagree at %.9f\n", date);
            return 1;
        }
    }
    // The mean time of a walk is scaled to the full lookup count: 200 walks taking 2 s in all are
    // 10 ms each, which extrapolates to 1000 s for 100000 lookups.
    const double linearTotal = linearSeconds / linear * lookups;

    std::printf("lookups: %d (%d found), best of %d runs\n", lookups, found, runs);
    std::printf("  %-28s %12s, %s a lookup\n", "FindTrackPosition", qPrintable(duration(best)),
                qPrintable(duration(best / lookups)));
    std::printf("  %-28s %12s, %s a lookup (%d found), %.2fx the plain lookup\n",
                "interpolated, gap limit", qPrintable(duration(bestMatched)),
                qPrintable(duration(bestMatched / lookups)), matched, bestMatched / best);
    std::printf("  %-28s %12s, %s a lookup (%d lookups timed, extrapolated)\n",
                "walk over every pair", qPrintable(duration(linearTotal)),
                qPrintable(duration(linearSeconds / linear)), linear);
    // This ratio compares the extrapolated walk with the best plain lookup time, not with the
    // interpolated one.
    std::printf("  speed-up: %.0fx\n", linearTotal / best);
    return 0;
}
