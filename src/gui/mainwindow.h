#pragma once

#include "widgets/mapview.h"

#include <QList>
#include <QMainWindow>

#include <functional>

class QAction;
class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class ClickLabel;
class ElidedLabel;
class AboutDialog;
class MapWindow;
class MatchingDialog;
class RawFilesDialog;
class TimeZoneDialog;
class GeotagSession;

// The main window: three steps (track, image folder, start) and the menu commands.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The session outlives the window.
    explicit MainWindow(GeotagSession &session, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Reads a GPX file and loads its track, as the open dialog does once a file is chosen.
    void openGpsFile(const QString &path);
    // Rebuilds the track from the loaded document and shows it.
    void loadTrack();
    // Lists the supported files of the folder and remembers it, as the folder browser does once
    // a folder is chosen.
    void selectImageFolder(const QString &folder);

    bool viewerInstalled() const { return m_viewerInstalled; }
    // The map window once Extras > Map... has opened it; none before.
    MapWindow *mapWindow() const { return m_mapWindow; }

public slots:
    void openGpsFileDialog();
    void chooseImageFolder();
    void startGeotagging();
    void showTimeZoneSettings();
    void showRawFilesSettings();
    void showMatchingOptions();
    void showMap();
    void showHelp();
    void openWebsite();
    void openSocialMedia();
    void showAbout();

private:
    void createMenu();
    void createSteps(QWidget *panel);
    void createFooter(QWidget *panel);
    void setUp();
    void openAddress(const QString &address);
    // Loads the track with the hourglass showing, then shows it or says it has no points;
    // when the file has just been opened, also says whether it is damaged.
    void updateTrack(const std::function<void()> &load, bool opened);
    void clearTrackLabels();
    void clearImageFolder();

    GeotagSession &m_session;
    bool m_viewerInstalled = false;

    QFileDialog *m_openDialog = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    TimeZoneDialog *m_timeZoneDialog = nullptr;
    RawFilesDialog *m_rawFilesDialog = nullptr;
    MatchingDialog *m_matchingDialog = nullptr;
    MapWindow *m_mapWindow = nullptr;
    // The photos the last run placed, for the map.
    QList<MapPhoto> m_placedPhotos;

    QPushButton *m_btnGpsFile;
    ElidedLabel *m_laGpxFile;
    QLabel *m_laStartTimeLabel;
    QLabel *m_laStartTime;
    QLabel *m_laEndTimeLabel;
    QLabel *m_laEndTime;
    QLabel *m_laTrackPointsLabel;
    QLabel *m_laTrackPoints;
    QPushButton *m_btnImageFolder;
    ElidedLabel *m_laImageFolder;
    QLabel *m_laNumberFilesLabel;
    QLabel *m_laNumberFiles;
    QPushButton *m_btnStart;
    QLabel *m_laStart;
    QProgressBar *m_pbTotal;
    QLabel *m_laAd;
    ElidedLabel *m_laProcessingFile;
    ClickLabel *m_laProduct;
};
