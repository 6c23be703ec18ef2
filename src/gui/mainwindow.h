#pragma once

#include "track/gpxreader.h"
#include "track/trackpoint.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class ClickLabel;
class ElidedLabel;
class AboutDialog;
class RawFilesDialog;
class TimeZoneDialog;

// The main window: three steps (track, image folder, start) and the menu commands.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The settings dialogs live from start-up to exit, beside the window.
    void setSettingsDialogs(TimeZoneDialog *timeZoneDialog, RawFilesDialog *optionsDialog);

    // Reads a GPX file and loads its track, as the open dialog does once a file is chosen.
    void openGpsFile(const QString &path);
    // Rebuilds the track list from the loaded document and shows it.
    void loadTrack();
    // Lists the supported files of the folder and remembers it, as the folder browser does once
    // a folder is chosen.
    void selectImageFolder(const QString &folder);

    const Track &track() const { return m_trackList; }
    const QStringList &files() const { return m_fileList; }
    bool viewerInstalled() const { return m_viewerInstalled; }

public slots:
    void openGpsFileDialog();
    void chooseImageFolder();
    void startGeotagging();
    void showTimeZoneSettings();
    void showRawFilesSettings();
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
    void clearImageFolder();

    Track m_trackList;
    QStringList m_fileList;
    GpxReader m_trackLoader;
    bool m_viewerInstalled = false;
    QString m_imageFolder;

    QFileDialog *m_openDialog = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    TimeZoneDialog *m_timeZoneDialog = nullptr;
    RawFilesDialog *m_rawFilesDialog = nullptr;

    QPushButton *btnGpsFile;
    ElidedLabel *laGpxFile;
    QLabel *laStartTimeLabel;
    QLabel *laStartTime;
    QLabel *laEndTimeLabel;
    QLabel *laEndTime;
    QLabel *laTrackPointsLabel;
    QLabel *laTrackPoints;
    QPushButton *btnImageFolder;
    ElidedLabel *laImageFolder;
    QLabel *laNumberFilesLabel;
    QLabel *laNumberFiles;
    QPushButton *btnStart;
    QLabel *laStart;
    QProgressBar *pbTotal;
    QLabel *laAd;
    ElidedLabel *laProcessingFile;
    ClickLabel *laProduct;
};
