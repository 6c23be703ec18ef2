// Matching a photo's date with interpolation, a gap limit and track segments, held against a
// reference written from the rules as plain loops over every point and pair.

#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/trackposition.h"

#include "linearlookup.h"

#include <QDate>
#include <QRandomGenerator>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// These declarations let the three types be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Track)
Q_DECLARE_METATYPE(MatchResult)
Q_DECLARE_METATYPE(MatchOptions)

namespace {

// Serial day of 1 June 2021, counted from 30 December 1899.
const double TrackDay = QDate(1899, 12, 30).daysTo(QDate(2021, 6, 1));

// Camera time on the track's day, seconds after 10:00.
SerialDate at(double seconds)
{
    // 10:00 is 36000 s into the day, so at(5) is TrackDay + 36005 / 86400.
    return TrackDay + (36000 + seconds) / SecondsPerDay;
}

// The texts are stored exactly as given, so the plain lookup can be checked against a point's own
// strings; the segment defaults to 0.
TrackPoint point(double seconds, const char *lat, const char *lng, const char *ele,
                 uint32_t segment = 0)
{
    TrackPoint p;
    p.lat = lat;
    p.lng = lng;
    p.ele = ele;
    p.time = at(seconds);
    p.segment = segment;
    return p;
}

// What the reference expects: a point's own texts, or numbers to compare within the rounding.
struct Expected {
    // pointTexts is set when a point's strings must come back unchanged; otherwise lat, lng and
    // ele hold the numbers that matchPosition is expected to round.
    MatchResult result = MatchResult::OutsideTrack;
    std::optional<size_t> pointTexts;  // index of the point whose texts are handed on
    double lat = 0, lng = 0, ele = 0;
    bool hasEle = false;
};

// index points back into the track, ms is the point's time in milliseconds, and the numbers are
// parsed from the texts.
struct RefPoint {
    size_t index;
    int64_t ms;
    double lat, lng, ele;
    bool hasEle;
    uint32_t segment;
};

// The rules, read straight: points without a fix are dropped; the first neighbouring pair of one
// segment that encloses the date decides; else a point at the date; else between segments.
Expected reference(const Track &track, SerialDate date, const MatchOptions &options)
{
    Expected e;
    // A date of 0 is checked before the offset is added, so a nonzero offset cannot turn it into a
    // real time.
    if (date == 0) {
        e.result = MatchResult::NoDate;
        return e;
    }
    // Dates count by the millisecond, as everywhere in the program.
    const int64_t t = dateTimeToMilliseconds(date) + int64_t(options.clockOffsetSeconds) * 1000;
    std::vector<RefPoint> fixes;
    for (size_t i = 0; i < track.size(); ++i) {
        RefPoint r {i, dateTimeToMilliseconds(track[i].time), 0, 0, 0, false, track[i].segment};
        r.lat = QByteArray::fromStdString(track[i].lat).toDouble();
        r.lng = QByteArray::fromStdString(track[i].lng).toDouble();
        // An empty elevation fails to parse, which leaves hasEle false.
        r.ele = QByteArray::fromStdString(track[i].ele).toDouble(&r.hasEle);
        if (!r.hasEle)
            r.ele = 0;
        // A point is a fix unless lat, lng and ele all read 0; an empty ele reads 0, so "0", "0",
        // "" counts as no fix.
        if (r.lat != 0 || r.lng != 0 || r.ele != 0)
            fixes.push_back(r);
    }
    // With no interpolation and no gap limit, the rules are those of linearLookup: raw neighbours,
    // with no-fix points and segment changes left in place.
    if (!options.interpolate && options.maxGapSeconds == 0) {
        // The plain lookup: the earlier point, with a fix, of the first pair enclosing the date;
        // failing that, the last fix before the first enclosing pair, in that pair's segment.
        const auto noFix = [&](size_t i) {
            // Reads the raw texts, because this branch does not use the filtered fixes.
            return QByteArray::fromStdString(track[i].lat).toDouble() == 0 &&
                   QByteArray::fromStdString(track[i].lng).toDouble() == 0 &&
                   QByteArray::fromStdString(track[i].ele).toDouble() == 0;
        };
        std::optional<size_t> firstPair;
        // Both ends are inclusive, so a date on a point is enclosed by the pair before it and the
        // pair after it, and the earlier pair is met first.
        for (size_t i = 0; i + 1 < track.size(); ++i) {
            const int64_t a = dateTimeToMilliseconds(track[i].time);
            const int64_t b = dateTimeToMilliseconds(track[i + 1].time);
            if (a <= t && t <= b) {
                if (!firstPair)
                    firstPair = i;
                // The first enclosing pair whose earlier point has a fix decides at once.
                if (!noFix(i)) {
                    e.result = MatchResult::Found;
                    e.pointTexts = i;
                    return e;
                }
            }
        }
        // The j-- > 0 form visits firstPair - 1 down to 0; with no enclosing pair it starts at 0
        // and does not run. The first fix met ends the walk either way, and it counts only in the
        // first pair's segment. In the noFixes row at 22 s, the walk meets the 15 s fix of segment
        // 1 while the pair starts in segment 2, so the result is OutsideTrack.
        for (size_t j = firstPair ? *firstPair : 0; j-- > 0;) {
            if (!noFix(j)) {
                if (track[j].segment == track[*firstPair].segment) {
                    e.result = MatchResult::Found;
                    e.pointTexts = j;
                }
                break;
            }
        }
        return e;
    }
    const int64_t limit = int64_t(options.maxGapSeconds) * 1000;
    // Without interpolation the point's own texts are expected; with it, the point's numbers are
    // expected, to be checked after matchPosition rounds them.
    const auto take = [&](const RefPoint &r) {
        e.result = MatchResult::Found;
        if (!options.interpolate) {
            e.pointTexts = r.index;
            return;
        }
        e.lat = r.lat;
        e.lng = r.lng;
        e.ele = r.ele;
        e.hasEle = r.hasEle;
    };
    // Each segment on its own: its first pair of fixes enclosing the date, else its first fix at
    // the date; the nearest such match wins, the lower segment on a tie.
    struct Candidate {
        int64_t distance;
        uint32_t segment;
        std::optional<RefPoint> a;
        RefPoint b;
    };
    std::optional<Candidate> best;
    // Ids are kept in first-seen order; that order does not affect the choice, because ties go to
    // the lower id explicitly below.
    std::vector<uint32_t> segmentIds;
    for (const RefPoint &r : fixes) {
        if (std::find(segmentIds.begin(), segmentIds.end(), r.segment) == segmentIds.end())
            segmentIds.push_back(r.segment);
    }
    for (const uint32_t segment : segmentIds) {
        std::vector<RefPoint> own;
        for (const RefPoint &r : fixes) {
            if (r.segment == segment)
                own.push_back(r);
        }
        std::optional<Candidate> c;
        // Only this segment's fixes are paired, so points of other segments logged in between, and
        // points without a fix, are passed over.
        for (size_t j = 0; j + 1 < own.size() && !c; ++j) {
            if (own[j].ms <= t && t <= own[j + 1].ms)
                c = Candidate {std::min(t - own[j].ms, own[j + 1].ms - t), segment, own[j],
                               own[j + 1]};
        }
        // A lone point exactly at the date is used only when no pair of the segment encloses it,
        // for example the one-point segment at 20 s.
        for (size_t j = 0; j < own.size() && !c; ++j) {
            if (own[j].ms == t)
                c = Candidate {0, segment, std::nullopt, own[j]};
        }
        // Example, the interleaved row at 1.5 s: segment 1's pair at 0–2 s and segment 2's pair at
        // 1–3 s are both 500 ms from the date, so segment 1 wins.
        if (c && (!best || c->distance < best->distance ||
                  (c->distance == best->distance && c->segment < best->segment)))
            best = c;
    }
    // A point at the date is taken as it is, whatever the gap limit.
    if (best && !best->a) {
        take(best->b);
        return e;
    }
    if (best) {
        const RefPoint &a = *best->a, &b = best->b;
        // The limit applies only to a pair wider than it. Then the nearer end within the limit is
        // taken, and a exactly when it is no farther than b. With a 0–10 s pair and a 4 s limit, a
        // date at 4 s gives toA = 4000 ms, which is not over the limit, so a is taken; at 4.001 s
        // both ends are over the limit and the result is Gap.
        if (options.maxGapSeconds > 0 && b.ms - a.ms > limit) {
            const int64_t toA = t - a.ms, toB = b.ms - t;
            if (toA > limit && toB > limit)
                e.result = MatchResult::Gap;
            else
                take(toB < toA ? b : a);
            return e;
        }
        // Within the limit and without interpolation, the earlier point of the pair is taken.
        if (!options.interpolate) {
            take(a);
            return e;
        }
        // f is the share of the pair's time already passed; a pair with equal times gives 0, that
        // is point a.
        const double f = b.ms == a.ms ? 0 : double(t - a.ms) / double(b.ms - a.ms);
        // The shorter way round, across the 180th meridian if need be.
        double toLng = b.lng;
        while (toLng - a.lng > 180)
            toLng -= 360;
        while (toLng - a.lng < -180)
            toLng += 360;
        e.result = MatchResult::Found;
        e.lat = a.lat + (b.lat - a.lat) * f;
        e.lng = a.lng + (toLng - a.lng) * f;
        if (e.lng > 180)
            e.lng -= 360;
        if (e.lng < -180)
            e.lng += 360;
        // Elevation is expected only when both ends have one; otherwise the altitude must come
        // back empty.
        e.hasEle = a.hasEle && b.hasEle;
        e.ele = e.hasEle ? a.ele + (b.ele - a.ele) * f : 0;
        return e;
    }
    // No segment matched, so the date falls between segments. If any two neighbouring fixes
    // enclose it, any gap limit gives Gap; without a limit the earlier fix stands. Otherwise the
    // date is outside the track.
    for (size_t j = 0; j + 1 < fixes.size(); ++j) {
        if (fixes[j].ms <= t && t <= fixes[j + 1].ms) {
            if (options.maxGapSeconds > 0)
                e.result = MatchResult::Gap;
            else
                take(fixes[j]);
            return e;
        }
    }
    return e;
}

QString describe(const Expected &e)
{
    return QStringLiteral("result %1 point %2 lat %3 lng %4 ele %5 (%6)")
        .arg(int(e.result))
        .arg(e.pointTexts ? qlonglong(*e.pointTexts) : -1)
        .arg(e.lat, 0, 'f', 9)
        .arg(e.lng, 0, 'f', 9)
        .arg(e.ele, 0, 'f', 4)
        .arg(e.hasEle);
}

// Empty when the position is what the reference expects, else what differs.
QString mismatch(const Track &track, const Expected &e, MatchResult result, const TrackPosition &p)
{
    // Results are compared first, and positions only when both agree on Found.
    if (result != e.result)
        return QStringLiteral("result %1, expected %2").arg(int(result)).arg(describe(e));
    if (result != MatchResult::Found)
        return {};
    // Maps a sign to its reference letter; an altitude below zero has reference "1".
    const auto ref = [](double value, const char *positive, const char *negative) {
        return QLatin1String(value >= 0 ? positive : negative);
    };
    // The expected texts are copied verbatim, and each reference comes from the sign of the parsed
    // text.
    if (e.pointTexts) {
        const TrackPoint &tp = track[*e.pointTexts];
        const double lat = QByteArray::fromStdString(tp.lat).toDouble();
        const double lng = QByteArray::fromStdString(tp.lng).toDouble();
        const double ele = QByteArray::fromStdString(tp.ele).toDouble();
        const QStringList expected {QString::fromStdString(tp.lat), ref(lat, "N", "S"),
                                    QString::fromStdString(tp.lng), ref(lng, "E", "W"),
                                    QString::fromStdString(tp.ele), ref(ele, "0", "1")};
        const QStringList got {p.latitude,     p.latitudeRef, p.longitude,
                               p.longitudeRef, p.altitude,    p.altitudeRef};
        return got == expected ? QString() : got.join(u' ') + " != " + expected.join(u' ');
    }
    // Seven decimals for degrees, two for metres, each rounded to the nearest.
    const auto near = [](const QString &text, double value, double step) {
        bool ok = false;
        const double read = text.toDouble(&ok);
        return ok && std::abs(read - value) <= step / 2 + 1e-9;
    };
    // Degrees must carry exactly seven decimals; the latitude is also checked to have a single
    // point in it.
    const bool latOk = near(p.latitude, e.lat, 1e-7) && p.latitude.count(u'.') == 1 &&
                       p.latitude.section(u'.', 1).size() == 7;
    const bool lngOk = near(p.longitude, e.lng, 1e-7) && p.longitude.section(u'.', 1).size() == 7;
    const bool eleOk = e.hasEle ? near(p.altitude, e.ele, 1e-2) : p.altitude.isEmpty();
    // References follow the sign of the text shown, so a value that rounds to 0.0000000 gets N, E
    // or 0, as the row for negative values rounding to zero expects.
    const bool refsOk = p.latitudeRef == (p.latitude.startsWith(u'-') ? "S" : "N") &&
                        p.longitudeRef == (p.longitude.startsWith(u'-') ? "W" : "E") &&
                        p.altitudeRef == (p.altitude.startsWith(u'-') ? "1" : "0");
    if (latOk && lngOk && eleOk && refsOk)
        return {};
    return QStringLiteral("got %1 %2 %3 %4 %5 %6, expected %7")
        .arg(p.latitude, p.latitudeRef, p.longitude, p.longitudeRef, p.altitude, p.altitudeRef,
             describe(e));
}

QByteArray decimal(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

// A random track: irregular steps with ties and long gaps, segments that start anew and some
// that interleave with others in time, points without a fix or an elevation.
Track randomTrack(QRandomGenerator &random)
{
    std::vector<TrackPoint> points;
    // Between 1 and 30 points.
    const int count = 1 + random.bounded(30);
    double seconds = 0;
    uint32_t segment = 0;
    double lat = 48, lng = 11, ele = 500;
    for (int k = 0; k < count; ++k) {
        const int kind = random.bounded(10);
        // One step in ten is 0 s, which makes a tie; one in ten is a long gap of 20 to 79 s; the
        // rest are 1 to 8 s.
        seconds += kind == 0 ? 0 : kind == 1 ? 20 + random.bounded(60) : 1 + random.bounded(8);
        if (random.bounded(6) == 0)
            ++segment;
        lat += (random.generateDouble() - 0.5) * 0.01;
        lng += (random.generateDouble() - 0.5) * 0.01;
        ele += (random.generateDouble() - 0.5) * 20;
        TrackPoint p;
        const bool noFix = random.bounded(15) == 0;
        // Latitudes carry 1 to 7 decimals so the texts vary; one longitude in four is negated.
        p.lat = noFix ? "0" : decimal(lat, 1 + random.bounded(7)).toStdString();
        p.lng = noFix ? "0" : decimal(random.bounded(4) == 0 ? -lng : lng, 6).toStdString();
        // One point in 15 has no fix, with all texts "0"; one in five of the others has no
        // elevation.
        p.ele = noFix ? "0" : random.bounded(5) == 0 ? "" : decimal(ele, 1).toStdString();
        // Now and then a point of another segment logged at an earlier time.
        const bool stray = random.bounded(8) == 0 && seconds > 10;
        p.time = at(stray ? seconds - random.bounded(10) : seconds + random.bounded(1000) / 1000.0);
        p.segment = stray ? segment + 1000 : segment;
        points.push_back(p);
    }
    // Sorted with compareTrackPoints; the stable sort keeps points that it ranks equal in the
    // order they were made.
    std::stable_sort(points.begin(), points.end(), [](const TrackPoint &a, const TrackPoint &b) {
        return compareTrackPoints(a, b) < 0;
    });
    return Track(points.begin(), points.end());
}

}  // namespace

class TestMatchPosition : public QObject {
    Q_OBJECT

private slots:
    void againstReference()
    {
        // A fixed seed makes every failing round reproducible.
        QRandomGenerator random(20210601);
        // Fields are clock offset in seconds, interpolate, and gap limit in seconds; the sets
        // cover each mode, alone and together, and both signs of offset.
        const MatchOptions optionSets[] = {
            {0, true, 0}, {0, false, 5}, {0, true, 5}, {0, true, 30}, {-7, true, 10}, {3, false, 0},
        };
        int found = 0, gaps = 0, interpolated = 0;
        for (int round = 0; round < 3000; ++round) {
            const Track track = randomTrack(random);
            // Seconds after 10:00 of the first and the last point, recovered from the serial
            // times.
            const double first = (track.front().time - TrackDay) * SecondsPerDay - 36000;
            const double last = (track.back().time - TrackDay) * SecondsPerDay - 36000;
            for (int k = 0; k < 12; ++k) {
                SerialDate date;
                // A quarter of the dates fall on a point, a quarter on whole seconds, and half
                // anywhere; each range reaches 10 s past both ends, so some dates fall outside.
                const int kind = random.bounded(4);
                if (kind == 0)  // on a point
                    date = track[random.bounded(int(track.size()))].time;
                else if (kind == 1)  // whole seconds, as cameras write them
                    date =
                        at(std::round(first - 10 + random.generateDouble() * (last - first + 20)));
                else
                    date = at(first - 10 + random.generateDouble() * (last - first + 20));
                for (const MatchOptions &options : optionSets) {
                    TrackPosition position;
                    const MatchResult result = matchPosition(track, date, options, position);
                    const Expected e = reference(track, date, options);
                    const QString problem = mismatch(track, e, result, position);
                    // On a mismatch the whole track is printed, with times in milliseconds modulo
                    // 10^8 to keep them short.
                    if (!problem.isEmpty()) {
                        QString points;
                        for (const TrackPoint &p : track)
                            points += QStringLiteral("\n  %1 %2 %3 %4 seg %5")
                                          .arg(dateTimeToMilliseconds(p.time) % 100000000)
                                          .arg(QString::fromStdString(p.lat),
                                               QString::fromStdString(p.lng),
                                               QString::fromStdString(p.ele))
                                          .arg(p.segment);
                        QFAIL(qPrintable(QStringLiteral("round %1, date %2, options %3/%4/%5: %6%7")
                                             .arg(round)
                                             .arg(dateTimeToMilliseconds(date) % 100000000)
                                             .arg(options.clockOffsetSeconds)
                                             .arg(options.interpolate)
                                             .arg(options.maxGapSeconds)
                                             .arg(problem, points)));
                    }
                    found += result == MatchResult::Found;
                    gaps += result == MatchResult::Gap;
                    // Counts Found results for which the reference expected numbers rather than a
                    // point's texts.
                    interpolated += result == MatchResult::Found && !e.pointTexts;
                }
            }
        }
        // The random tracks reach every branch often.
        QVERIFY2(found > 20000 && gaps > 5000 && interpolated > 10000,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(found).arg(gaps).arg(interpolated)));
    }

    // At the defaults the match is the plain lookup, texts and all, whatever the segments.
    void defaultsAreThePlainLookup()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 2000; ++round) {
            const Track track = randomTrack(random);
            const double first = (track.front().time - TrackDay) * SecondsPerDay - 36000;
            const double last = (track.back().time - TrackDay) * SecondsPerDay - 36000;
            // Dates reach up to 5 s past either end of the track.
            const SerialDate date = at(first - 5 + random.generateDouble() * (last - first + 10));
            TrackPosition plain, matched;
            const bool plainFound = linearLookup(track, date, plain);
            const MatchResult result = matchPosition(track, date, MatchOptions(), matched);
            // The plain lookup's yes or no maps to Found or OutsideTrack.
            QCOMPARE(result, plainFound ? MatchResult::Found : MatchResult::OutsideTrack);
            QCOMPARE(matched.latitude, plain.latitude);
            QCOMPARE(matched.longitude, plain.longitude);
            QCOMPARE(matched.altitude, plain.altitude);
            QCOMPARE(matched.latitudeRef, plain.latitudeRef);
        }
    }

    void edgeCases_data()
    {
        QTest::addColumn<Track>("track");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("interpolate");
        QTest::addColumn<int>("maxGap");
        QTest::addColumn<MatchResult>("result");
        QTest::addColumn<QStringList>("position");  // lat, lng, ele

        // Halfway, at 5 s: lng 11.0 + (-11.1 - 11.0) × 0.5 = -0.05 and ele 505.
        const Track two = {point(0, "48.0", "11.0", "500"), point(10, "48.1", "-11.1", "510")};
        const QStringList none;
        QTest::newRow("halfway") << two << 5.0 << true << 0 << MatchResult::Found
                                 << QStringList {"48.0500000", "-0.0500000", "505.00"};
        QTest::newRow("on the first point, interpolating")
            << two << 0.0 << true << 0 << MatchResult::Found
            << QStringList {"48.0000000", "11.0000000", "500.00"};
        QTest::newRow("on the last point, interpolating")
            << two << 10.0 << true << 0 << MatchResult::Found
            << QStringList {"48.1000000", "-11.1000000", "510.00"};
        // The 0–10 s pair is narrower than 60 s and there is no interpolation, so the earlier
        // point's texts come back even at 10 s.
        QTest::newRow("on the last point, gap limit only")
            << two << 10.0 << false << 60 << MatchResult::Found
            << QStringList {"48.0", "11.0", "500"};
        QTest::newRow("1 ms after the track")
            << two << 10.001 << true << 0 << MatchResult::OutsideTrack << none;
        QTest::newRow("nearest point at the limit")
            << two << 4.0 << true << 4 << MatchResult::Found
            << QStringList {"48.0000000", "11.0000000", "500.00"};
        QTest::newRow("nearest point past the limit")
            << two << 4.001 << true << 4 << MatchResult::Gap << none;
        // A pair 10 s wide is not over a 10 s limit, so it interpolates: f = 0.4 gives lat 48.04,
        // lng 11 - 22.1 × 0.4 = 2.16 and ele 504.
        QTest::newRow("pair as far apart as the limit interpolates")
            << two << 4.0 << true << 10 << MatchResult::Found
            << QStringList {"48.0400000", "2.1600000", "504.00"};
        // At 7 s with a 3 s limit, b is 3 s away and within the limit, so b is taken.
        QTest::newRow("nearer point of a wide pair, interpolating")
            << two << 7.0 << true << 3 << MatchResult::Found
            << QStringList {"48.1000000", "-11.1000000", "510.00"};
        QTest::newRow("nearer point of a wide pair, plain")
            << two << 7.0 << false << 3 << MatchResult::Found
            << QStringList {"48.1", "-11.1", "510"};

        // 0-10 s one segment, 20 s a lone point of its own, 30-40 s a third.
        const Track segments = {point(0, "1", "1", "1", 1), point(10, "2", "2", "", 1),
                                point(20, "3", "3", "3", 2), point(30, "4", "4", "4", 3),
                                point(40, "5", "5", "5", 3)};
        QTest::newRow("without elevation at one end")
            << segments << 5.0 << true << 0 << MatchResult::Found
            << QStringList {"1.5000000", "1.5000000", ""};
        QTest::newRow("on a segment's last point")
            << segments << 10.0 << true << 0 << MatchResult::Found
            << QStringList {"2.0000000", "2.0000000", ""};
        QTest::newRow("on a segment's first point")
            << segments << 30.0 << true << 5 << MatchResult::Found
            << QStringList {"4.0000000", "4.0000000", "4.00"};
        QTest::newRow("on a one-point segment")
            << segments << 20.0 << true << 5 << MatchResult::Found
            << QStringList {"3.0000000", "3.0000000", "3.00"};
        QTest::newRow("on a one-point segment, plain texts")
            << segments << 20.0 << false << 5 << MatchResult::Found << QStringList {"3", "3", "3"};
        // Between segments any gap limit gives Gap, even one of an hour.
        QTest::newRow("between segments with a gap limit")
            << segments << 21.0 << true << 3600 << MatchResult::Gap << none;
        QTest::newRow("between segments, interpolating without a limit")
            << segments << 25.0 << true << 0 << MatchResult::Found
            << QStringList {"3.0000000", "3.0000000", "3.00"};
        // At 15 s no segment encloses the date, so the 10 s fix before it stands in; the next
        // segment's point is never interpolated towards.
        QTest::newRow("never across segments")
            << segments << 15.0 << true << 0 << MatchResult::Found
            << QStringList {"2.0000000", "2.0000000", ""};

        // Segments 1 and 2 logged at the same time: neighbours in time belong to neither pair.
        const Track interleaved = {point(0, "1", "1", "1", 1), point(1, "9", "9", "9", 2),
                                   point(2, "2", "2", "2", 1), point(3, "8", "8", "8", 2)};
        // At 1.2 s segment 2's pair is 200 ms away and segment 1's 800 ms, so segment 2 wins: 9 -
        // 0.1 = 8.9.
        QTest::newRow("interleaved segments, each its own pair")
            << interleaved << 1.2 << true << 10 << MatchResult::Found
            << QStringList {"8.9000000", "8.9000000", "8.90"};
        QTest::newRow("interleaved segments, nearer pair wins")
            << interleaved << 1.8 << true << 0 << MatchResult::Found
            << QStringList {"1.9000000", "1.9000000", "1.90"};
        QTest::newRow("interleaved segments, tie to the lower segment")
            << interleaved << 1.5 << false << 10 << MatchResult::Found
            << QStringList {"1", "1", "1"};
        // Segment 1's pair ends on the date (distance 0), so segment 1 wins over segment 2's pair,
        // which is 1 s away.
        QTest::newRow("interleaved segments, on a point")
            << interleaved << 2.0 << true << 10 << MatchResult::Found
            << QStringList {"2.0000000", "2.0000000", "2.00"};

        // A logger's point without a fix is left out: the pair around it interpolates.
        const Track noFix = {point(0, "10", "20", "0"), point(5, "0", "0", "0"),
                             point(10, "20", "30", "")};
        // The point at 5 s is dropped, so the 0–10 s pair gives 15 and 25; the first end's "0"
        // elevation is a value but the last end has none, so there is no altitude.
        QTest::newRow("over a point without a fix")
            << noFix << 5.0 << true << 0 << MatchResult::Found
            << QStringList {"15.0000000", "25.0000000", ""};
        // Without interpolation too: the last fix before them in the segment stands in.
        const Track noFixes = {point(0, "10", "20", "5", 1), point(5, "0", "0", "", 1),
                               point(10, "0", "0", "", 1),   point(15, "20", "30", "7", 1),
                               point(20, "0", "0", "", 2),   point(25, "40", "50", "9", 2)};
        QTest::newRow("plain lookup over points without a fix")
            << noFixes << 7.0 << false << 0 << MatchResult::Found << QStringList {"10", "20", "5"};
        QTest::newRow("plain lookup, not back into another segment")
            << noFixes << 22.0 << false << 0 << MatchResult::OutsideTrack << none;
        // The same track given twice: each copy is a segment of its own.
        const Track twice = {point(0, "1", "1", "1", 1), point(0, "1", "1", "1", 2),
                             point(10, "2", "2", "2", 1), point(10, "2", "2", "2", 2)};
        // The two copies tie, so segment 1 decides; the pair is within 60 s and interpolates to
        // 1.4.
        QTest::newRow("the same track twice, gap limit")
            << twice << 4.0 << true << 60 << MatchResult::Found
            << QStringList {"1.4000000", "1.4000000", "1.40"};
        QTest::newRow("the same track twice, interpolating")
            << twice << 4.0 << true << 0 << MatchResult::Found
            << QStringList {"1.4000000", "1.4000000", "1.40"};
        const Track antimeridian = {point(0, "-17", "179.9", ""), point(10, "-16", "-179.9", "")};
        QTest::newRow("across the 180th meridian, east of it")
            << antimeridian << 2.5 << true << 0 << MatchResult::Found
            << QStringList {"-16.7500000", "179.9500000", ""};
        QTest::newRow("across the 180th meridian, west of it")
            << antimeridian << 7.5 << true << 0 << MatchResult::Found
            << QStringList {"-16.2500000", "-179.9500000", ""};
        // -0.00000001 rounds to zero at seven decimals and must be written without a minus, as
        // -0.001 m must at two.
        QTest::newRow("negative values round to plain zero")
            << Track {point(0, "-0.00000001", "0.00000001", "-0.001"),
                      point(10, "-0.00000001", "0.00000001", "-0.001")}
            << 5.0 << true << 0 << MatchResult::Found
            << QStringList {"0.0000000", "0.0000000", "0.00"};
        QTest::newRow("a single point")
            << Track {point(0, "1", "2", "3")} << 0.0 << true << 0 << MatchResult::Found
            << QStringList {"1.0000000", "2.0000000", "3.00"};
        // With no points, a gap limit still gives OutsideTrack, not Gap.
        QTest::newRow("no points")
            << Track {} << 0.0 << true << 10 << MatchResult::OutsideTrack << none;
    }

    void edgeCases()
    {
        QFETCH(Track, track);
        QFETCH(double, seconds);
        QFETCH(bool, interpolate);
        QFETCH(int, maxGap);
        QFETCH(MatchResult, result);
        QFETCH(QStringList, position);

        // Sentinel texts show that a result other than Found leaves the position untouched.
        TrackPosition p {"lat?", "latRef?", "lng?", "lngRef?", "ele?", "eleRef?"};
        const MatchOptions options {0, interpolate, maxGap};
        QCOMPARE(matchPosition(track, at(seconds), options, p), result);
        if (result == MatchResult::Found)
            QCOMPARE((QStringList {p.latitude, p.longitude, p.altitude}), position);
        else
            QCOMPARE(p.latitude, QStringLiteral("lat?"));
        // Each row is also held against the reference, which keeps the reference and the cases in
        // step.
        QCOMPARE(mismatch(track, reference(track, at(seconds), options), result, p), QString());
    }

    void clockOffset_data()
    {
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<MatchResult>("result");
        QTest::addColumn<QString>("latitude");

        // The photo says 10:00:15; the track runs 10:00:00 to 10:00:10.
        QTest::newRow("no offset") << MatchOptions {} << MatchResult::OutsideTrack << "";
        QTest::newRow("camera 10 s fast")
            << MatchOptions {-10, false, 0} << MatchResult::Found << "48.0";
        QTest::newRow("camera 10 s fast, interpolating")
            << MatchOptions {-10, true, 0} << MatchResult::Found << "48.0500000";
        QTest::newRow("camera slow")
            << MatchOptions {10, true, 0} << MatchResult::OutsideTrack << "";
    }

    void clockOffset()
    {
        QFETCH(MatchOptions, options);
        QFETCH(MatchResult, result);
        QFETCH(QString, latitude);
        const Track two = {point(0, "48.0", "11.0", "500"), point(10, "48.1", "11.1", "510")};
        TrackPosition p;
        QCOMPARE(matchPosition(two, at(15), options, p), result);
        QCOMPARE(p.latitude, latitude);
    }

    // Each <trk> and <trkseg> starts a segment; the points keep theirs through the sort.
    void readerMarksSegments()
    {
        // Two trksegs in one trk, then a trk with no trkseg; the point at 08:00:05 is written
        // after a later one.
        const QByteArray gpx = R"(<?xml version="1.0"?>
<gpx><trk><trkseg>
 <trkpt lat="1" lon="1"><time>2021-06-01T08:00:00Z</time></trkpt>
 <trkpt lat="2" lon="2"><time>2021-06-01T08:00:10Z</time></trkpt>
</trkseg><trkseg>
 <trkpt lat="3" lon="3"><time>2021-06-01T08:00:20Z</time></trkpt>
 <trkpt lat="4" lon="4"><time>2021-06-01T08:00:05Z</time></trkpt>
</trkseg></trk><trk>
 <trkpt lat="5" lon="5"><time>2021-06-01T08:00:30Z</time></trkpt>
</trk></gpx>)";
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+00:00) Coordinated Universal Time");
        GpxReader reader(settings, QTimeZone::utc());
        Track track;
        reader.loadDocument(gpx, track);
        QCOMPARE(track.size(), size_t(5));
        QStringList order;
        for (const TrackPoint &p : track)
            order << QString::fromStdString(p.lat);
        // In time order: 1 at 0 s, 4 at 5 s, 2 at 10 s, 3 at 20 s, 5 at 30 s.
        QCOMPARE(order, (QStringList {"1", "4", "2", "3", "5"}));
        QCOMPARE(track[0].segment, track[2].segment);
        QCOMPARE(track[1].segment, track[3].segment);
        QVERIFY(track[0].segment != track[1].segment);
        QVERIFY(track[4].segment != track[0].segment && track[4].segment != track[1].segment);

        // Loaded again, the same ids: they count from the document's start.
        Track again;
        reader.loadDocument(gpx, again);
        // A second load of the same document must give the same ids, which shows they do not carry
        // on from the first load.
        QCOMPARE(again[4].segment, track[4].segment);

        // 08:00:07 lies between 4 (second segment) and 2 (first), each nearer in its own pair.
        TrackPosition p;
        // track[1] is the point at 08:00:05, so this is 08:00:07. Segment 2's pair (5 s to 20 s)
        // is 2 s away against segment 1's 3 s, so f = 2/15 and 4 - 2/15 = 3.8666667. The plain
        // lookup takes the first raw pair, 4 then 2, and so its earlier point, 4.
        const SerialDate date = track[1].time + 2 / SecondsPerDay;
        QCOMPARE(matchPosition(track, date, {0, true, 60}, p), MatchResult::Found);
        QCOMPARE(p.latitude, QStringLiteral("3.8666667"));
        QCOMPARE(matchPosition(track, date, {0, false, 0}, p), MatchResult::Found);
        QCOMPARE(p.latitude, QStringLiteral("4"));
    }

    // Track times keep their milliseconds, so the photo's second meets the point's exact time.
    void fractionsOfASecond()
    {
        // Both points lie 900 ms past the whole second.
        const QByteArray gpx = R"(<?xml version="1.0"?>
<gpx><trk><trkseg>
 <trkpt lat="1" lon="1"><time>2021-06-01T10:00:00.900Z</time></trkpt>
 <trkpt lat="2" lon="2"><time>2021-06-01T10:00:10.900Z</time></trkpt>
</trkseg></trk></gpx>)";
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+00:00) Coordinated Universal Time");
        GpxReader reader(settings, QTimeZone::utc());
        Track track;
        reader.loadDocument(gpx, track);
        QCOMPARE(track.size(), size_t(2));
        TrackPosition p;
        // 10:00:00.000 lies 900 ms before the first point, so it is outside in both modes.
        QCOMPARE(matchPosition(track, at(0), {0, false, 0}, p), MatchResult::OutsideTrack);
        QCOMPARE(matchPosition(track, at(0), {0, true, 0}, p), MatchResult::OutsideTrack);
        // 10:00:05.9 is halfway between 10:00:00.9 and 10:00:10.9, so lat 1.5.
        QCOMPARE(matchPosition(track, at(5.9), {0, true, 0}, p), MatchResult::Found);
        QCOMPARE(p.latitude, QStringLiteral("1.5000000"));
    }

    void noDate()
    {
        const Track two = {point(0, "48.0", "11.0", "500"), point(10, "48.1", "11.1", "510")};
        TrackPosition p;
        QCOMPARE(matchPosition(two, 0, MatchOptions(), p), MatchResult::NoDate);
        // Even an hour's offset with interpolation and a gap limit leaves date 0 as NoDate.
        QCOMPARE(matchPosition(two, 0, MatchOptions {3600, true, 60}, p), MatchResult::NoDate);
    }
};

QTEST_GUILESS_MAIN(TestMatchPosition)
#include "tst_matchposition.moc"
