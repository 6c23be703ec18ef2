#pragma once

// The main window loads tracks and runs in the background: these wait, with the event loop
// going, until it has shown what came of them.

#include "mainwindow.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

// Long enough for a big track or a run on a shared machine.
constexpr int WindowWaitMs = 60000;

// Opens the files as the open dialog does, and waits until the window shows the track.
inline void openTracks(MainWindow &window, const QStringList &paths)
{
    QSignalSpy shown(&window, &MainWindow::trackShown);
    window.openGpsFiles(paths);
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, WindowWaitMs);
}

inline void openTrack(MainWindow &window, const QString &path)
{
    openTracks(window, {path});
}

// Loads the opened files' track again and waits until it is shown.
inline void reloadTrack(MainWindow &window)
{
    QSignalSpy shown(&window, &MainWindow::trackShown);
    window.loadTrack();
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, WindowWaitMs);
}

// Starts a run and waits until its final text is shown.
inline void runToEnd(MainWindow &window)
{
    QSignalSpy ended(&window, &MainWindow::geotaggingFinished);
    window.startGeotagging();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, WindowWaitMs);
}
