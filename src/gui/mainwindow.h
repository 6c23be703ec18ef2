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
class TAboutBox;
class TdlgOptions;
class TdlgSetTimezone;

// The main window: three steps (track, image folder, start) and the menu commands.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The settings dialogs live from start-up to exit, beside the window.
    void SetSettingsDialogs(TdlgSetTimezone *timeZoneDialog, TdlgOptions *optionsDialog);

    // Reads a GPX file and loads its track, as the open dialog does once a file is chosen.
    void OpenGpsFile(const QString &path);
    // Rebuilds the track list from the loaded document and shows it.
    void LoadTrack();
    // Lists the supported files of the folder and remembers it, as the folder browser does once
    // a folder is chosen.
    void SelectImageFolder(const QString &folder);

    const TTrackList &TrackList() const { return m_trackList; }
    const QStringList &FileList() const { return m_fileList; }
    bool ViewerInstalled() const { return m_viewerInstalled; }

public slots:
    void btnGpsFileClick();
    void btnImageFolderClick();
    void btnStartClick();
    void TimeZoneSettingsClick();
    void RawFilesClick();
    void ContentsClick();
    void OpenWebsite();
    void FollowUsClick();
    void AboutClick();

private:
    void CreateMenu();
    void CreateSteps(QWidget *panel);
    void CreateFooter(QWidget *panel);
    void FormCreate();
    void OpenAddress(const QString &address);
    void ClearImageFolder();

    TTrackList m_trackList;
    QStringList m_fileList;
    TrackLoader m_trackLoader;
    bool m_viewerInstalled = false;
    QString imagefolder;

    QFileDialog *OpenDialog1 = nullptr;
    TAboutBox *AboutBox = nullptr;
    TdlgSetTimezone *dlgSetTimezone = nullptr;
    TdlgOptions *dlgOptions = nullptr;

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
