// Several track files opened together as one track: the order of the merged points, each
// file's own segments and time handling, matching at the seams, unreadable and damaged files.

#include "geotag/geotagsession.h"
#include "time/timesettings.h"
#include "track/gpxreader.h"
#include "track/matchoptions.h"
#include "track/trackposition.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

// These declarations let MatchOptions and MatchResult be columns and fetched values in the
// data-driven seam tests.
Q_DECLARE_METATYPE(MatchOptions)
Q_DECLARE_METATYPE(MatchResult)

namespace {

// Zone display names handed to TimeSettings::selectedZone. The tests expect the first to leave
// times as written, the second to add one hour and the third to add three hours (10:00 becomes
// 13:00 on a reload).
const QString UtcZone = QStringLiteral("(UTC+00:00) Dublin, Edinburgh, Lisbon, London");
const QString PlusOneZone = QStringLiteral("(UTC+01:00) Amsterdam, Berlin, Bern, Rome, Stockholm");
const QString PlusThreeZone = QStringLiteral("(UTC+03:00) Moscow, St. Petersburg");

// Turns off local time and picks the named zone. Every session here that reads a track takes its
// settings from this.
TimeSettings zoneSettings(const QString &zone)
{
    TimeSettings settings;
    settings.useLocalTime = false;
    settings.selectedZone = zone;
    return settings;
}

// Times read by the test itself, not by the code under test.
const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

// A SerialDate counts days, with a fraction, from Epoch. Scaling to milliseconds and rounding
// removes float noise before formatting: 0.5 becomes 43200000 ms, giving "12:00:00". The date is
// dropped, so only the time of day is compared.
QString timeText(SerialDate value)
{
    return Epoch.addMSecs(qRound64(value * 86400000.0)).toString(QStringLiteral("hh:mm:ss"));
}

// Gives the time of day on 2021-06-01 UTC, the same date point() writes, so matched dates fall on
// the track's day. For example, "10:20:00" adds a fraction of 620/1440 ≈ 0.4306 to the whole days
// since Epoch.
SerialDate at(const char *time)
{
    const QDateTime moment(QDate(2021, 6, 1), QTime::fromString(QLatin1String(time)), Qt::UTC);
    return Epoch.msecsTo(moment) / 86400000.0;
}

// "lat@time", the latitude naming the point.
QStringList points(const Track &track)
{
    // The latitude text is taken as stored, so "1.1" stays "1.1". The list keeps the track's
    // order, which is what the merged order is checked against.
    QStringList texts;
    for (const TrackPoint &point : track)
        texts << QString::fromStdString(point.lat) + u'@' + timeText(point.time);
    return texts;
}

// One entry per point in track order, so the list lines up with points() index by index.
QList<uint32_t> segments(const Track &track)
{
    QList<uint32_t> list;
    for (const TrackPoint &point : track)
        list << point.segment;
    return list;
}

// One <trkpt> with a fixed lon of 8.5 and ele of 400. The time string is pasted in unchecked and
// marked UTC with Z.
QByteArray point(const char *lat, const char *time)
{
    return QByteArray("<trkpt lat=\"") + lat + "\" lon=\"8.5\"><ele>400</ele><time>2021-06-01T" +
           time + "Z</time></trkpt>\n";
}

QByteArray trkseg(const QByteArray &points)
{
    return "<trkseg>\n" + points + "</trkseg>\n";
}

// Setting declared to false drops the XML declaration. The "each file's own declaration" row
// relies on this, because only declared files get the zone offset.
QByteArray gpx(const QByteArray &body, bool declared = true)
{
    return QByteArray(declared ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" : "") +
           "<gpx version=\"1.1\" creator=\"test\">\n" + body + "</gpx>\n";
}

// All the points go into a single <trk> with a single <trkseg>, so each such file gives exactly
// one segment of its own.
QByteArray track(const QByteArray &points, bool declared = true)
{
    return gpx("<trk>" + trkseg(points) + "</trk>\n", declared);
}

}  // namespace

// Each private slot is one Qt Test case, and a slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class TestTrackSession : public QObject {
    Q_OBJECT

private:
    // One temporary directory serves every case. Because writeFiles always names files from 1.gpx
    // up, each call overwrites the files an earlier case wrote.
    QTemporaryDir m_dir;

    // Writes the documents as files 1.gpx, 2.gpx, ... and gives their paths.
    QStringList writeFiles(const QList<QByteArray> &documents)
    {
        QStringList paths;
        // Files are numbered in list order, so index i of the result is always the (i+1).gpx
        // written from documents[i].
        for (qsizetype i = 0; i < documents.size(); ++i) {
            const QString path = m_dir.filePath(QStringLiteral("%1.gpx").arg(i + 1));
            QFile file(path);
            // If any file fails to open, the function returns an empty list at once instead of a
            // shorter one. merged() catches this by comparing sizes.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return {};
            file.write(documents[i]);
            paths << path;
        }
        return paths;
    }

private slots:
    // Each row gives the files in opening order, the zone, the merged points as "lat@time" and the
    // segment number expected for each of those points.
    void merged_data()
    {
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<uint32_t>>("expectedSegments");

        // The tests expect the first file's single segment to be numbered 2 and the second's 5,
        // with a third file's getting 8. The numbers follow the order the files are given, not
        // their times.
        const QByteArray a = track(point("1.1", "10:00:00") + point("1.2", "10:10:00"));
        const QByteArray b = track(point("2.1", "11:00:00") + point("2.2", "11:10:00"));
        QTest::newRow("one after the other")
            << QList<QByteArray> {a, b} << UtcZone
            << QStringList {"1.1@10:00:00", "1.2@10:10:00", "2.1@11:00:00", "2.2@11:10:00"}
            << QList<uint32_t> {2, 2, 5, 5};
        // The segments follow the order given, the points their times.
        QTest::newRow("given later first")
            << QList<QByteArray> {b, a} << UtcZone
            << QStringList {"1.1@10:00:00", "1.2@10:10:00", "2.1@11:00:00", "2.2@11:10:00"}
            << QList<uint32_t> {5, 5, 2, 2};
        // Points from two files are sorted by time, yet each point keeps its own file's segment
        // number. This gives 2, 5, 2, 5 as the files alternate.
        QTest::newRow("interleaved")
            << QList<QByteArray> {track(point("1.1", "10:00:00") + point("1.2", "10:20:00")),
                                  track(point("2.1", "10:10:00") + point("2.2", "10:30:00"))}
            << UtcZone
            << QStringList {"1.1@10:00:00", "2.1@10:10:00", "1.2@10:20:00", "2.2@10:30:00"}
            << QList<uint32_t> {2, 5, 2, 5};
        // Unsorted in the file, sorted in the track.
        QTest::newRow("one file out of order")
            << QList<QByteArray> {track(point("1.1", "10:20:00") + point("1.2", "10:00:00")),
                                  track(point("2.1", "10:10:00"))}
            << UtcZone << QStringList {"1.2@10:00:00", "2.1@10:10:00", "1.1@10:20:00"}
            << QList<uint32_t> {2, 5, 2};
        // On equal times the earlier file's point comes first: all three 10:00 points appear in
        // file order before either 10:10 point.
        QTest::newRow("equal times across three files")
            << QList<QByteArray> {track(point("1.1", "10:00:00") + point("1.2", "10:10:00")),
                                  track(point("2.1", "10:00:00") + point("2.2", "10:10:00")),
                                  track(point("3.1", "10:00:00"))}
            << UtcZone
            << QStringList {"1.1@10:00:00", "2.1@10:00:00", "3.1@10:00:00", "1.2@10:10:00",
                            "2.2@10:10:00"}
            << QList<uint32_t> {2, 5, 8, 2, 5};
        // Tie order holds across files and within a file alike. The first file's 2.1 comes before
        // the second file's 1.1 and 1.2, and those two keep their order in the file.
        QTest::newRow("equal times within and across files")
            << QList<QByteArray> {track(point("2.1", "10:00:00")),
                                  track(point("1.1", "10:00:00") + point("1.2", "10:00:00"))}
            << UtcZone << QStringList {"2.1@10:00:00", "1.1@10:00:00", "1.2@10:00:00"}
            << QList<uint32_t> {2, 5, 5};
        // The first file's two <trkseg> get 2 and 3. The second file's two <trk> get 6 and 8, so
        // its segments stay apart from each other and from the first file's.
        QTest::newRow("segments of each file kept apart")
            << QList<QByteArray> {gpx("<trk>" + trkseg(point("1.1", "10:00:00")) +
                                      trkseg(point("1.2", "10:10:00")) + "</trk>\n"),
                                  gpx("<trk>" + trkseg(point("2.1", "10:05:00")) + "</trk>\n<trk>" +
                                      trkseg(point("2.2", "10:15:00")) + "</trk>\n")}
            << UtcZone
            << QStringList {"1.1@10:00:00", "2.1@10:05:00", "1.2@10:10:00", "2.2@10:15:00"}
            << QList<uint32_t> {2, 6, 3, 8};
        // Points outside any <trk> are segment 0 in every file; the second file's are not the
        // first's.
        QTest::newRow("points outside a track")
            << QList<QByteArray> {gpx(point("1.1", "10:00:00") + point("1.2", "10:20:00")),
                                  gpx(point("2.1", "10:10:00") + point("2.2", "10:30:00"))}
            << UtcZone
            << QStringList {"1.1@10:00:00", "2.1@10:10:00", "1.2@10:20:00", "2.2@10:30:00"}
            << QList<uint32_t> {0, 1, 0, 1};
        // The waypoint-only middle file adds no points. The third file then gets 5, the number a
        // second file would get, and the waypoint itself is not part of the track.
        QTest::newRow("a file without points between two")
            << QList<QByteArray> {track(point("1.1", "10:00:00")),
                                  gpx("<wpt lat=\"9\" lon=\"9\"><time>2021-06-01T10:05:00Z</time>"
                                      "</wpt>\n"),
                                  track(point("3.1", "10:10:00"))}
            << UtcZone << QStringList {"1.1@10:00:00", "3.1@10:10:00"} << QList<uint32_t> {2, 5};
        // The zone's offset is applied by a file's XML declaration: the file without one keeps
        // its times, whatever the file before it declared.
        QTest::newRow("each file's own declaration")
            << QList<QByteArray> {track(point("1.1", "10:00:00")),
                                  track(point("2.1", "10:30:00"), false),
                                  track(point("3.1", "10:45:00"))}
            << PlusOneZone << QStringList {"2.1@10:30:00", "1.1@11:00:00", "3.1@11:45:00"}
            << QList<uint32_t> {5, 2, 8};
    }

    // Beyond the order and segments, every file must count as read, and its reader must report the
    // path given. The per-file point counts must add up to the merged size, so a file without
    // points counts zero.
    void merged()
    {
        QFETCH(const QList<QByteArray>, files);
        QFETCH(const QString, zone);
        QFETCH(const QStringList, expected);
        QFETCH(const QList<uint32_t>, expectedSegments);

        // writeFiles returns an empty list on any write failure, so this size check stops the case
        // before the session is opened.
        const QStringList paths = writeFiles(files);
        QCOMPARE(paths.size(), files.size());
        // Each session in this file is built with the UTC zone. The track times then depend only
        // on the TimeSettings given next.
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(zone));
        QVERIFY(session.openTracks(paths));
        QCOMPARE(points(session.track()), expected);
        QCOMPARE(segments(session.track()), expectedSegments);
        // The count includes every file given, even one that contributed no points.
        QCOMPARE(session.trackFileCount(), files.size());
        qsizetype total = 0;
        for (qsizetype i = 0; i < files.size(); ++i) {
            QVERIFY(session.trackFileRead(i));
            QCOMPARE(session.trackReader(i).fileName(), paths[i]);
            total += session.trackFilePoints(i);
        }
        // The sum shows that no point was lost or doubled when the files were merged.
        QCOMPARE(total, qsizetype(session.track().size()));
        QVERIFY(!session.trackDamaged());
    }

    // One file gives what its reader alone gives, by either call.
    void oneFileAsItsReaderReadsIt()
    {
        // One file holding two <trk>. The first is written out of time order (10:10 before 10:00)
        // and the second holds two points at the same time. Both session calls must reproduce
        // exactly what the reader alone makes of this.
        const QStringList paths = writeFiles({gpx(
            "<trk>" + trkseg(point("1.2", "10:10:00") + point("1.1", "10:00:00")) + "</trk><trk>" +
            trkseg(point("1.3", "10:05:00") + point("1.4", "10:05:00")) + "</trk>\n")});
        const TimeSettings settings = zoneSettings(PlusThreeZone);
        GpxReader reader(settings, QTimeZone::utc());
        QVERIFY(reader.openFile(paths[0]));
        Track alone;
        reader.loadTrack(alone);
        // All four points survive, including both points with the same time.
        QCOMPARE(alone.size(), size_t(4));

        GeotagSession single(QTimeZone::utc());
        single.setTimeSettings(settings);
        QVERIFY(single.openTrack(paths[0]));
        GeotagSession listed(QTimeZone::utc());
        listed.setTimeSettings(settings);
        QVERIFY(listed.openTracks(paths));
        // The single-file call and the list call are held to the same reader output, segment
        // numbers included.
        for (const GeotagSession *session : {&single, &listed}) {
            QCOMPARE(points(session->track()), points(alone));
            QCOMPARE(segments(session->track()), segments(alone));
            QCOMPARE(session->trackFileName(), paths[0]);
            // With one file the label is just its name, with no "(+N more)" suffix.
            QCOMPARE(session->trackLabel(), QStringLiteral("1.gpx"));
        }
    }

    // Matching never interpolates nor bridges a gap from one file into the next: the two files
    // match as one file holding them as two segments does, and as the rules say.
    void matchingAtTheSeams_data()
    {
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<MatchOptions>("options");
        QTest::addColumn<QByteArray>("taken");
        QTest::addColumn<MatchResult>("result");
        QTest::addColumn<QString>("latitude");

        // The default options do neither interpolation nor a gap limit. maxGapSeconds is 120, or
        // two minutes. In "interleaved, interpolating, a tie", 10:15 interpolates to 10 + 2·15/20
        // = 11.5 in the first file and 20 + 2·5/20 = 20.5 in the second. Each file's nearest point
        // is five minutes away, so the first file wins.
        MatchOptions plain;
        MatchOptions interpolate;
        interpolate.interpolate = true;
        MatchOptions gap;
        gap.maxGapSeconds = 120;
        MatchOptions both = interpolate;
        both.maxGapSeconds = 120;

        // First file 10:00 (lat 10) and 10:10 (lat 11); second 10:30 (lat 20) and 10:40 (21).
        QTest::newRow("within the first, interpolated")
            << false << interpolate << QByteArray("10:05:00") << MatchResult::Found
            << QStringLiteral("10.5000000");
        // 10:20 is ten minutes from both 10:10 (lat 11) and 10:30 (lat 20), and the earlier point
        // is expected. Plain matching returns the latitude text as stored, "11".
        QTest::newRow("between the files, plain") << false << plain << QByteArray("10:20:00")
                                                  << MatchResult::Found << QStringLiteral("11");
        // Interpolation does not bridge the seam, so the result is the first file's last point. It
        // is formatted with seven decimals as interpolated results are.
        QTest::newRow("between the files, interpolating")
            << false << interpolate << QByteArray("10:20:00") << MatchResult::Found
            << QStringLiteral("11.0000000");
        // With a 120-second limit and the nearest point ten minutes away, the date is reported as
        // a gap and no position is filled in.
        QTest::newRow("between the files, gap limit")
            << false << gap << QByteArray("10:20:00") << MatchResult::Gap << QString();
        // The date is only sixty seconds past 10:10, well under the limit, and still a gap is
        // expected.
        QTest::newRow("just after the first, gap limit")
            << false << both << QByteArray("10:11:00") << MatchResult::Gap << QString();
        // A date exactly on a point is found even with both limits set.
        QTest::newRow("at the second's first point")
            << false << both << QByteArray("10:30:00") << MatchResult::Found
            << QStringLiteral("20.0000000");
        QTest::newRow("within the second, interpolated")
            << false << interpolate << QByteArray("10:35:00") << MatchResult::Found
            << QStringLiteral("20.5000000");
        // The date is one minute past the last point of all, so it counts as outside the track
        // even though no gap limit is set.
        QTest::newRow("after both") << false << interpolate << QByteArray("10:41:00")
                                    << MatchResult::OutsideTrack << QString();

        // First file 10:00 (lat 10) and 10:20 (lat 12); second 10:10 (lat 20) and 10:30 (22):
        // neighbours in time are of two files, so each file is matched on its own and the one
        // with the nearer point wins, the first file on a tie.
        QTest::newRow("interleaved, interpolating, a tie")
            << true << interpolate << QByteArray("10:15:00") << MatchResult::Found
            << QStringLiteral("11.5000000");
        // 10:25 lies past the first file's last point at 10:20, so only the second file brackets
        // it: 20 + 2·15/20 = 21.5.
        QTest::newRow("interleaved, interpolating after the first's last")
            << true << interpolate << QByteArray("10:25:00") << MatchResult::Found
            << QStringLiteral("21.5000000");
        // The two nearest points are 10:10 (lat 20, second file) and 10:20 (lat 12, first file),
        // each five minutes away, and the earlier one is expected.
        QTest::newRow("interleaved, plain") << true << plain << QByteArray("10:15:00")
                                            << MatchResult::Found << QStringLiteral("20");
        // 10:05 lies between the first file's 10:00 and 10:20 points, each at least five minutes
        // away, so the 120-second limit makes it a gap.
        QTest::newRow("interleaved, gap limit")
            << true << gap << QByteArray("10:05:00") << MatchResult::Gap << QString();
    }

    void matchingAtTheSeams()
    {
        QFETCH(const bool, interleaved);
        QFETCH(const MatchOptions, options);
        QFETCH(const QByteArray, taken);
        QFETCH(const MatchResult, result);
        QFETCH(const QString, latitude);

        // The interleaved choice puts the two files' times alternately. The plain choice places
        // the second file wholly after the first, with a twenty-minute seam between them.
        const QByteArray first = interleaved ? point("10", "10:00:00") + point("12", "10:20:00")
                                             : point("10", "10:00:00") + point("11", "10:10:00");
        const QByteArray second = interleaved ? point("20", "10:10:00") + point("22", "10:30:00")
                                              : point("20", "10:30:00") + point("21", "10:40:00");
        // The third document holds the same points as two segments of one file. It serves as the
        // reference the two-file session must match.
        const QStringList paths =
            writeFiles({track(first), track(second),
                        gpx("<trk>" + trkseg(first) + trkseg(second) + "</trk>\n")});
        GeotagSession files(QTimeZone::utc());
        files.setTimeSettings(zoneSettings(UtcZone));
        // Only the first two paths go into the multi-file session, and the combined file is opened
        // alone below.
        QVERIFY(files.openTracks(paths.mid(0, 2)));
        GeotagSession segmented(QTimeZone::utc());
        segmented.setTimeSettings(zoneSettings(UtcZone));
        QVERIFY(segmented.openTrack(paths[2]));
        // Both ways of loading must give the same sorted points before their matches can be
        // compared.
        QCOMPARE(points(files.track()), points(segmented.track()));

        const SerialDate date = at(taken.constData());
        TrackPosition position, single;
        // The same date and options must give the same result on both tracks.
        QCOMPARE(matchPosition(files.track(), date, options, position), result);
        QCOMPARE(matchPosition(segmented.track(), date, options, single), result);
        // On a gap or outside the track the expected latitude is empty, so these checks also show
        // that no position was written.
        QCOMPARE(position.latitude, latitude);
        QCOMPARE(single.latitude, latitude);
        QCOMPARE(position.longitude, single.longitude);
        QCOMPARE(position.altitude, single.altitude);
    }

    // The first file's name and the count of the others; the files need not be readable.
    void label_data()
    {
        // Each row gives bare file names, turned into paths in the temporary directory, and the
        // label expected.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << QStringList {"morning.gpx"} << QStringLiteral("morning.gpx");
        QTest::newRow("two") << QStringList {"morning.gpx", "noon.gpx"}
                             << QStringLiteral("morning.gpx (+1 more)");
        // The label uses the first path's base name as given, with no sorting and no folder part.
        QTest::newRow("three") << QStringList {"b/morning.gpx", "a/noon.gpx", "evening.gpx"}
                               << QStringLiteral("morning.gpx (+2 more)");
        // The names contain %2 and %1, and the label must keep them literally instead of treating
        // them as placeholders.
        QTest::newRow("a per cent sign in the name")
            << QStringList {"100%2.gpx", "%1.gpx"} << QStringLiteral("100%2.gpx (+1 more)");
    }

    void label()
    {
        QFETCH(const QStringList, names);
        QFETCH(const QString, expected);
        QStringList paths;
        for (const QString &name : names)
            paths << m_dir.filePath(name);
        GeotagSession session(QTimeZone::utc());
        // A session that has opened nothing has an empty label.
        QCOMPARE(session.trackLabel(), QString());
        // None of these files exists, so the opening fails. The label and file name are still
        // expected to come from the paths given.
        QVERIFY(!session.openTracks(paths));  // none of them exists
        QCOMPARE(session.trackLabel(), expected);
        QCOMPARE(session.trackFileName(), paths.first());
    }

    void unreadableAmongReadable()
    {
        QStringList paths =
            writeFiles({track(point("1.1", "10:00:00")),
                        track(point("2.1", "10:10:00") + point("2.2", "10:20:00"))});
        // The missing file goes between the two readable ones, so it sits at index 1 of the list
        // opened.
        paths.insert(1, m_dir.filePath(QStringLiteral("missing.gpx")));
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(UtcZone));
        // An opening with one unreadable file reports failure, yet still builds the track from the
        // files it could read.
        QVERIFY(!session.openTracks(paths));
        QCOMPARE(points(session.track()),
                 (QStringList {"1.1@10:00:00", "2.1@10:10:00", "2.2@10:20:00"}));
        // The third file gets 5, not 8, because the missing file takes no segment number.
        QCOMPARE(segments(session.track()), (QList<uint32_t> {2, 5, 5}));
        // The missing file still counts toward the file count and the label.
        QCOMPARE(session.trackFileCount(), 3);
        QVERIFY(session.trackFileRead(0));
        QVERIFY(!session.trackFileRead(1));
        QVERIFY(session.trackFileRead(2));
        QCOMPARE(session.trackFilePoints(1), 0);
        QCOMPARE(session.trackFilePoints(2), 2);
        QCOMPARE(session.trackLabel(), QStringLiteral("1.gpx (+2 more)"));

        // None readable: the track before stays, and the opening names each file.
        QVERIFY(!session.openTracks({paths[1], paths[1]}));
        // An opening that reads nothing leaves the earlier track, its three points and its label
        // in place.
        QVERIFY(session.previousTrackKept());
        QCOMPARE(session.track().size(), size_t(3));
        QCOMPARE(session.trackLabel(), QStringLiteral("1.gpx (+2 more)"));
        // There is one fault per path given, so a duplicated path gives two entries with the same
        // path, kind and message.
        QCOMPARE(session.openingFaults().size(), 2);
        for (const GeotagSession::FileFault &file : session.openingFaults()) {
            QCOMPARE(file.path, paths[1]);
            QCOMPARE(file.fault, TrackFault::NotRead);
            QCOMPARE(file.text, QStringLiteral("The file missing.gpx could not be read: No such "
                                               "file or directory."));
        }

        // With no track before, there is none after.
        GeotagSession fresh(QTimeZone::utc());
        // Here there is no track to fall back on, so previousTrackKept stays false and the track
        // stays empty.
        QVERIFY(!fresh.openTracks({paths[1]}));
        QVERIFY(!fresh.previousTrackKept());
        QVERIFY(fresh.track().empty());
        // An empty list of paths fails and leaves the label empty.
        QVERIFY(!fresh.openTracks({}));
        QVERIFY(fresh.track().empty());
        QCOMPARE(fresh.trackLabel(), QString());
    }

    // An opening that gives no points leaves the files opened before whole: a reload reads
    // them with the settings now in force. A good opening after it replaces them.
    void openingWithoutPointsKeepsTheTrackBefore()
    {
        // The first file holds two track points, the second only a waypoint, and the third one
        // track point an hour later.
        const QStringList paths =
            writeFiles({track(point("1.1", "10:00:00") + point("1.2", "10:10:00")),
                        gpx("<wpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></wpt>\n"),
                        track(point("3.1", "11:00:00"))});
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(UtcZone));
        QVERIFY(session.openTracks({paths[0]}));
        QVERIFY(!session.previousTrackKept());
        QVERIFY(session.openingFaults().isEmpty());

        // A waypoint-only file gives the WaypointsOnly fault. The earlier file stays the session's
        // track, under its own file name.
        QVERIFY(!session.openTracks({paths[1]}));
        QVERIFY(session.previousTrackKept());
        QCOMPARE(session.openingFaults().size(), 1);
        QCOMPARE(session.openingFaults()[0].fault, TrackFault::WaypointsOnly);
        QCOMPARE(session.trackFileName(), paths[0]);
        QCOMPARE(points(session.track()), (QStringList {"1.1@10:00:00", "1.2@10:10:00"}));

        session.setTimeSettings(zoneSettings(PlusThreeZone));
        // The reload reads the kept file again under the new zone, so 10:00 becomes 13:00.
        session.reloadTrack();
        QCOMPARE(points(session.track()), (QStringList {"1.1@13:00:00", "1.2@13:10:00"}));

        // A successful opening replaces the kept track and clears previousTrackKept.
        QVERIFY(session.openTracks({paths[2]}));
        QVERIFY(!session.previousTrackKept());
        // The +3 zone set earlier still applies to the new file, so 11:00 becomes 14:00.
        QCOMPARE(points(session.track()), QStringList {"3.1@14:00:00"});
    }

    // Routes with times are the track when the opening asks for them, and only then; reloads
    // keep reading them.
    void routesAsTrack()
    {
        // A single route with three points: two with times out of order (10:00 then 09:00) and one
        // without a time.
        const QStringList paths = writeFiles(
            {gpx("<rte><rtept lat=\"5.1\" lon=\"1\"><time>2021-06-01T10:00:00Z</time></rtept>"
                 "<rtept lat=\"5.2\" lon=\"1\"><time>2021-06-01T09:00:00Z</time></rtept>"
                 "<rtept lat=\"5.3\" lon=\"1\"/></rte>\n")});
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(UtcZone));
        // A default opening does not use route points, so the file fails with the TimedRoutes
        // fault and the session gets no track.
        QVERIFY(!session.openTracks(paths));
        QCOMPARE(session.openingFaults().size(), 1);
        QCOMPARE(session.openingFaults()[0].fault, TrackFault::TimedRoutes);
        QVERIFY(session.track().empty());

        // The load is prepared with routes taken as the track, then run on this thread with no
        // progress callback. The session only changes when finishLoad takes the load in.
        std::unique_ptr<GeotagSession::TrackLoad> load =
            session.prepareOpen(paths, GeotagSession::Routes::AsTrack);
        load->run();
        QVERIFY(session.finishLoad(std::move(load)));
        QVERIFY(session.openingFaults().isEmpty());
        // Route points are sorted by time like track points, and the point without a time is left
        // out.
        QCOMPARE(points(session.track()), (QStringList {"5.2@09:00:00", "5.1@10:00:00"}));
        session.setTimeSettings(zoneSettings(PlusThreeZone));
        // The reload keeps the routes mode of the opening that built the track and applies the new
        // +3 zone.
        session.reloadTrack();
        QCOMPARE(points(session.track()), (QStringList {"5.2@12:00:00", "5.1@13:00:00"}));

        // A default opening of the same file fails with TimedRoutes again, and this time the
        // routes track from before is kept.
        QVERIFY(!session.openTracks(paths));
        QVERIFY(session.previousTrackKept());
        QCOMPARE(session.openingFaults()[0].fault, TrackFault::TimedRoutes);
    }

    // The damaged file is named by its reader; the session's fault line is the first damaged
    // file's.
    void damagedAmongSound()
    {
        QByteArray damaged = track(point("2.1", "10:10:00") + point("2.2", "10:20:00"));
        // The unescaped ampersand makes the XML malformed on the third line of the document. That
        // line comes after the declaration and the <gpx> line, which is why the fault line is 3.
        damaged.replace("<trk>", "<trk><name>Fish & Chips</name>");
        const QStringList paths = writeFiles({track(point("1.1", "10:00:00")), damaged});
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(UtcZone));
        QVERIFY(session.openTracks(paths));
        QCOMPARE(session.track().size(), size_t(3));
        QVERIFY(!session.trackReader(0).damaged());
        QVERIFY(session.trackReader(1).damaged());
        QVERIFY(session.trackDamaged());
        // The session reports the fault line of the first damaged file, here the second file.
        QCOMPARE(session.trackFaultLine(), qint64(3));
        // The damaged file still contributes both of its points.
        QCOMPARE(session.trackFilePoints(1), 2);
    }

    void reloadReadsAllFiles()
    {
        // Three one-point files ten minutes apart, so the merged order is the file order.
        const QStringList paths =
            writeFiles({track(point("1.1", "10:00:00")), track(point("2.1", "10:10:00")),
                        track(point("3.1", "10:20:00"))});
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(UtcZone));
        QVERIFY(session.openTracks(paths));
        QCOMPARE(points(session.track()),
                 (QStringList {"1.1@10:00:00", "2.1@10:10:00", "3.1@10:20:00"}));

        session.setTimeSettings(zoneSettings(PlusThreeZone));
        session.reloadTrack();
        QCOMPARE(points(session.track()),
                 (QStringList {"1.1@13:00:00", "2.1@13:10:00", "3.1@13:20:00"}));
        // Segment numbers do not change on a reload: still 2, 5 and 8.
        QCOMPARE(segments(session.track()), (QList<uint32_t> {2, 5, 8}));

        // A file gone from disk since adds nothing more, as a single file does.
        QVERIFY(QFile::remove(paths[1]));
        // Reading again, the removed file adds no points and counts zero, while the other two
        // files remain.
        session.reloadTrack();
        QCOMPARE(points(session.track()), (QStringList {"1.1@13:00:00", "3.1@13:20:00"}));
        QCOMPARE(session.trackFilePoints(1), 0);

        // Opening fewer files leaves none of the others in the track.
        QVERIFY(session.openTracks({paths[2]}));
        // The new opening drops the earlier files, and a reload afterwards reads only the file now
        // open.
        QCOMPARE(points(session.track()), QStringList {"3.1@13:20:00"});
        QCOMPARE(session.trackFileCount(), 1);
        session.reloadTrack();
        QCOMPARE(points(session.track()), QStringList {"3.1@13:20:00"});
    }

    // A load made by the session and run on another thread gives what openTracks and
    // reloadTrack give; until it is taken in, the session keeps the track it had. Its progress
    // climbs to the whole, one share a file.
    void loadOnAnotherThread()
    {
        QByteArray many;
        // 5000 points with the index as latitude and times one second apart from 11:00:00, written
        // by toString in ISO form as hh:mm:ss.
        for (int second = 0; second < 5000; ++second) {
            many += point(QByteArray::number(second).constData(),
                          QTime(11, 0).addSecs(second).toString(Qt::ISODate).toLatin1());
        }
        const QStringList paths = writeFiles(
            {track(point("1.1", "10:00:00")), track(many), track(point("3.1", "10:20:00"))});
        // A file this large forces the reader to report progress more than once.
        QVERIFY(QFileInfo(paths[1]).size() > 300000);  // more than one piece for the parser
        GeotagSession session(QTimeZone::utc());
        session.setTimeSettings(zoneSettings(UtcZone));
        QVERIFY(session.openTracks({paths[0]}));

        // The load covers the large file and the third file. It is prepared on this thread and run
        // on another.
        std::unique_ptr<GeotagSession::TrackLoad> load = session.prepareOpen(paths.mid(1));
        QList<QPair<qint64, qint64>> heard;
        // The worker is the only thread appending to heard, and the main thread reads heard only
        // after wait returns.
        std::unique_ptr<QThread> thread(QThread::create([&load, &heard] {
            load->run([&heard](qint64 done, qint64 total) { heard.append({done, total}); });
        }));
        thread->start();
        // While the load runs, and after it ends, the session keeps its one-point track until
        // finishLoad.
        QCOMPARE(points(session.track()), QStringList {"1.1@10:00:00"});
        QVERIFY(thread->wait(60000));
        QCOMPARE(points(session.track()), QStringList {"1.1@10:00:00"});
        // Taking the load in replaces the track. It must then match a direct openTracks of the
        // same two files.
        QVERIFY(session.finishLoad(std::move(load)));

        GeotagSession direct(QTimeZone::utc());
        direct.setTimeSettings(zoneSettings(UtcZone));
        QVERIFY(direct.openTracks(paths.mid(1)));
        // 5000 points from the large file plus one from the third file.
        QCOMPARE(session.track().size(), size_t(5001));
        QCOMPARE(points(session.track()), points(direct.track()));
        QCOMPARE(segments(session.track()), segments(direct.track()));
        QCOMPARE(session.trackFileCount(), 2);
        QCOMPARE(session.trackFilePoints(0), 5000);
        QCOMPARE(session.trackReader(1).fileName(), paths[2]);
        // With two files, each file is worth 1000, so every report gives a total of 2000. The done
        // values never go down, the first report comes while still inside the first file, and the
        // last report gives the whole.
        QVERIFY(heard.size() > 2);
        for (qsizetype i = 0; i < heard.size(); ++i) {
            QCOMPARE(heard[i].second, qint64(2000));
            if (i > 0)
                QVERIFY(heard[i].first >= heard[i - 1].first);
        }
        QVERIFY(heard.first().first < 1000);
        QCOMPARE(heard.last().first, qint64(2000));

        // A reload on another thread reads the documents with the settings now in force.
        session.setTimeSettings(zoneSettings(PlusThreeZone));
        // prepareReload captures the settings now in force, which here are +3.
        load = session.prepareReload();
        thread.reset(QThread::create([&load] { load->run(); }));
        thread->start();
        QVERIFY(thread->wait(60000));
        QVERIFY(session.finishLoad(std::move(load)));
        // The third file's 10:20 becomes 13:20, which now sorts before the large file's first
        // point (11:00 becomes 14:00).
        QCOMPARE(points(session.track()).constFirst(), QStringLiteral("3.1@13:20:00"));
        QCOMPARE(session.trackFileCount(), 2);

        // A file that cannot be read says so when the load is taken in, as openTracks does, and
        // the track before stays.
        load = session.prepareOpen({m_dir.filePath(QStringLiteral("missing.gpx"))});
        // A load for a missing file runs without error. Only finishLoad reports the failure, and
        // it keeps the 5001-point track.
        load->run();
        QVERIFY(!session.finishLoad(std::move(load)));
        QCOMPARE(session.track().size(), size_t(5001));
        QVERIFY(session.previousTrackKept());
    }
};

// This runs the test object under a QCoreApplication without a GUI. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTrackSession)
#include "tst_tracksession.moc"
