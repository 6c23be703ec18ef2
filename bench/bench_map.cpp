// Times the map with many markers, offscreen: the longest the window's thread is held by one
// step of panning or zooming (the event and the paint that follows it), and by replacing every
// marker as the preview does while it reads. A step over 50 ms is a visible stall. Run by hand:
// bench_map --help.

#include "benchclock.h"
#include "benchsetup.h"

#include "widgets/mapview.h"
#include "widgets/webmercator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

namespace {

constexpr double StallMs = 50;

// A winding track of a day's hike and photos along it and around it, a few dense spots among
// them: the clusters the map makes are of every size.
Track makeTrack(int points)
{
    Track track;
    for (int i = 0; i < points; ++i) {
        const double t = double(i) / points;
        TrackPoint point;
        point.lat = std::to_string(47.3 + 0.2 * t + 0.01 * std::sin(t * 40));
        point.lng = std::to_string(8.4 + 0.3 * t + 0.01 * std::cos(t * 33));
        point.time = 45000 + t / 2;
        track.push_back(point);
    }
    return track;
}

QList<MapPhoto> makePhotos(int count)
{
    std::mt19937 random(7);
    std::normal_distribution<double> spread(0, 0.004);
    std::uniform_real_distribution<double> along(0, 1);
    QList<MapPhoto> photos;
    photos.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = i % 10 == 0 ? 0.5 : along(random);
        MapPhoto photo;
        photo.name = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        photo.latitude = 47.3 + 0.2 * t + 0.01 * std::sin(t * 40) + spread(random);
        photo.longitude = 8.4 + 0.3 * t + 0.01 * std::cos(t * 33) + spread(random);
        photo.kind = MarkerKind(i % 5);
        if (i % 7 == 0) {
            photo.hasOldPosition = true;
            photo.oldLatitude = photo.latitude + 0.002;
            photo.oldLongitude = photo.longitude - 0.002;
        }
        photo.path = QStringLiteral("/photos/") + photo.name;
        photos.append(photo);
    }
    return photos;
}

// The thread's own CPU time: on a shared machine the wall clock also counts the time the
// thread waited for a core, which is not the map's doing.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Steps {
    double longest = 0;     // wall clock
    double longestCpu = 0;  // the thread's CPU time
    double total = 0;
    double totalCpu = 0;
    int count = 0;
};

// The event, then the paint it asked for, on the window's thread.
template <typename Step>
void timed(Steps &steps, MapView &view, Step step)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadCpuMs();
    step();
    view.repaint();
    const double wallMs = clock.nsecsElapsed() / 1e6;
    const double cpuMs = threadCpuMs() - cpu;
    steps.longest = std::max(steps.longest, wallMs);
    steps.longestCpu = std::max(steps.longestCpu, cpuMs);
    steps.total += wallMs;
    steps.totalCpu += cpuMs;
    ++steps.count;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pans and zooms the map over many markers and reports the longest step."));
    parser.addHelpOption();
    const QCommandLineOption markersOption(QStringLiteral("markers"),
                                           QStringLiteral("Markers on the map (10000)."),
                                           QStringLiteral("count"), QStringLiteral("10000"));
    const QCommandLineOption pointsOption(QStringLiteral("points"),
                                          QStringLiteral("Track points (20000)."),
                                          QStringLiteral("count"), QStringLiteral("20000"));
    parser.addOptions({markersOption, pointsOption});
    parser.process(app);
    const int markers = std::max(1, parser.value(markersOption).toInt());
    const int points = std::max(2, parser.value(pointsOption).toInt());

    MapView view;
    view.resize(1280, 800);
    view.setTrack(makeTrack(points));
    view.show();
    QApplication::processEvents();
    const QList<MapPhoto> photos = makePhotos(markers);

    // Replacing every marker, as the preview's decisions do a few times a second while it reads.
    Steps replace;
    for (int i = 0; i < 5; ++i)
        timed(replace, view, [&] { view.setPhotos(photos); });
    view.fitToTrack();
    view.repaint();

    // Zooming in and out again by the wheel, about points all over the map: each level's
    // clusters are made on its first paint.
    Steps zoom;
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);
    const int first = view.zoom();
    for (int round = 0; round < 2; ++round) {
        for (int delta : {120, 120, 120, 120, 120, 120, -120, -120, -120, -120, -120, -120}) {
            const QPointF at = middle + QPointF((round * 97 % 300) - 150, (round * 53 % 200) - 100);
            timed(zoom, view, [&] {
                QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(&view, &wheel);
            });
        }
    }
    // Panning by dragging at three levels.
    Steps pan;
    for (int level : {first, first + 3, first + 6}) {
        double latitude = 0, longitude = 0;
        view.toPosition(middle, latitude, longitude);
        view.setView(47.4, 8.55, level);
        view.repaint();
        QPointF at = middle;
        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&view, &press);
        for (int step = 0; step < 60; ++step) {
            at += QPointF(step < 30 ? 12 : -12, step % 20 < 10 ? 7 : -7);
            timed(pan, view, [&] {
                QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton,
                                 Qt::LeftButton, {});
                QApplication::sendEvent(&view, &move);
            });
        }
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, {});
        QApplication::sendEvent(&view, &release);
    }

    std::printf("bench_map (%s build): %d markers, %d track points, %dx%d map, zoom %d to %d\n",
                WAYFIX_BUILD_TYPE, markers, points, view.width(), view.height(), first, first + 6);
    const auto report = [](const char *what, const Steps &steps) {
        const int n = std::max(1, steps.count);
        std::printf("  %-30s %3d steps; CPU mean %5.1f ms, longest %5.1f ms %s; wall clock mean "
                    "%5.1f ms, longest %5.1f ms\n",
                    what, steps.count, steps.totalCpu / n, steps.longestCpu,
                    verdict(steps.longestCpu <= StallMs), steps.total / n, steps.longest);
    };
    report("replace every marker + paint", replace);
    report("wheel zoom + paint", zoom);
    report("drag pan + paint", pan);
    const bool passed = std::max({replace.longestCpu, zoom.longestCpu, pan.longestCpu}) <= StallMs;
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("longest step within %.0f ms of CPU: %s (load average %.1f on %d cores: the "
                "wall clock counts waits for a core)\n",
                StallMs, verdict(passed), load[0], QThread::idealThreadCount());
    return passed ? 0 : 1;
}
