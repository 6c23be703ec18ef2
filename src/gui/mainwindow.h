#pragma once

#include "desktop.h"
#include "geotag/geotagsession.h"
#include "geotag/matchedphotos.h"
#include "geotag/runlock.h"
#include "widgets/mapview.h"
#include <QFutureWatcher>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QProgressBar;
class QTextBrowser;
class QPushButton;
class QTimer;
class ClickLabel;
class ElidedLabel;
class AboutDialog;
class MapWindow;
class MatchingDialog;
class PreviewWindow;
class RawFilesDialog;
class TimeZoneDialog;
class WindowFeedback;

// The main window: three steps (track, image folder, start) and the menu commands.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The session outlives the window.
    explicit MainWindow(GeotagSession &session, QWidget *parent = nullptr);
    // A run or a load still under way is stopped (a run) and waited for.
    ~MainWindow() override;

    // Reads a GPX file and loads its track, as the open dialog does once a file is chosen.
    void openGpsFile(const QString &path);
    // Reads several GPS files and loads them as one track, as the open dialog does once files
    // are chosen; says which could not be read or are damaged. The files are read in the
    // background while the window goes on; trackShown() follows once the track is shown. When
    // they give no track, a box names each file with its reason and the track loaded before
    // stays; files with only timed routes are offered as the track, which is then opened
    // again (a second trackShown()). Refused while another load or a run is under way.
    void openGpsFiles(const QStringList &paths,
                      GeotagSession::Routes routes = GeotagSession::Routes::Ignored);
    // Rebuilds the track from the loaded document and shows it, loading as openGpsFiles does.
    void loadTrack();
    // Lists the supported files of the folder and remembers it, as the folder browser does once
    // a folder is chosen; once the preview's run has stopped when one goes on.
    void selectImageFolder(const QString &folder);
    // Saves the photos the last run placed on the track as GPX waypoints, as the export dialog
    // does once a file is chosen; a box says where it wrote how many, or why it could not.
    bool exportMatchedPhotos(const QString &path);
    // How the window opens web addresses and the help page; Help > Contents shows the page in
    // a window of its own when this fails. Tests put an opener of their own in its place.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // The help window, once Help > Contents could not open the page in a browser; none before.
    QTextBrowser *helpWindow() const { return m_helpWindow; }

    bool viewerInstalled() const { return m_viewerInstalled; }
    // The preview window once opened, else null.
    PreviewWindow *previewWindow() const { return m_preview; }
    // The map window once Extras > Map... has opened it; none before.
    MapWindow *mapWindow() const { return m_mapWindow; }

signals:
    // A load has ended: its track, or why there is none, is shown (or the window closed, when
    // asked to during the load).
    void trackShown();
    // A run has ended and its final text is shown.
    void geotaggingFinished();

public slots:
    void openGpsFileDialog();
    void chooseImageFolder();
    void exportMatchedPhotosDialog();
    // Lists the writing runs that can be undone, and undoes the one chosen after asking.
    void undoRunDialog();
    // Geotags the folder's photos in the background, once the preview's run has stopped when
    // one goes on; geotaggingFinished() follows once the final text is shown.
    void startGeotagging();
    // The same run for the given photos alone (in the folder's order), or all when none are
    // given; or a run that removes their GPS data.
    void startRun(RunKind kind, const std::optional<QStringList> &only = std::nullopt);
    void showTimeZoneSettings();
    void showRawFilesSettings();
    void showMatchingOptions();
    void showPreview();
    void showMap();
    void showHelp();
    void openWebsite();
    void openSocialMedia();
    void showAbout();

protected:
    // During a run or a load the window closes once it is over; a run is asked to stop first.
    void closeEvent(QCloseEvent *event) override;
    // Return presses the focused button, or Start.
    void keyPressEvent(QKeyEvent *event) override;
    // Keeps Start's shortcut enabled with its button.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The cameras of the chosen photos, for Matching options.
    QList<CameraId> folderCameras();
    void createMenu();
    void createSteps(QWidget *panel);
    void createFooter(QWidget *panel);
    void createKeys();
    void setUp();
    void openAddress(const QString &address);
    // Runs the load in the background, with a progress bar when it takes a while, then shows
    // the track or says it has no points; when the files have just been opened, also says
    // which are damaged or unreadable.
    void updateTrack(std::unique_ptr<GeotagSession::TrackLoad> load, bool opened);
    // The load's track taken in, once the preview's run has stopped.
    void finishTrackLoad();
    void showTrack(bool opened);
    // The box that names each file of an opening that gave no track, with its reason: a
    // question when routes with times could serve (yes opens the files again, taking them).
    void showOpeningFaults();
    void showLoadProgress(qint64 done, qint64 total);
    // What must not start while a track loads or a run goes on.
    void setTrackActionsEnabled(bool enabled);
    // What must not start while a run goes on.
    void setRunControlsEnabled(bool enabled);
    void beginRun(bool startEnabled);
    void runFinished();
    // The session runs one run at a time, and nothing of it may change while one goes on: while
    // held (the holds counted), the preview's run is stopped and no other starts. `then` runs
    // once no preview run goes on.
    void holdPreview();
    void releasePreview();
    void whenPreviewIdle(std::function<void()> then);
    // Holds the preview, does the work once its run has stopped, and releases it.
    void withPreviewHeld(std::function<void()> work);
    // Closes the window when a close was put off until now.
    void closeIfAsked();
    void clearTrackLabels();
    // The zone and the match options not at their defaults, which apply unseen otherwise.
    void showSettingsLine();
    void clearImageFolder();
    // The folder options changed: stored, and the chosen folder read again by them.
    void changeFolderOptions();
    // The preview, when open, decides its photos again by the settings now in force.
    void redecidePreview();
    // The map's markers follow whichever came last: the open preview's decisions (its photos
    // that would get a position) or a run (the photos it placed). The preview decides anew
    // when it opens, reads another folder or a setting, the track or the time zone changes;
    // its reading the photos again after a run does not count. Closed, it leaves the run's.
    void updateMapPhotos();
    // A row chosen in the preview selects its marker on an open map, none when it has none.
    void previewPhotoChosen(int row);
    // A marker clicked selects its row in an open preview.
    void mapPhotoClicked(int index);
    // The photos selected in the open preview, else the map's selected one: their paths.
    QStringList selectedPhotoPaths() const;
    // Places the photos of the folder among paths at a position by hand (the others are no
    // concern of the session's), and the preview decides again; false when none was placed
    // (none of the folder's, or a run or a load goes on).
    bool placePhotos(const QStringList &paths, double latitude, double longitude);
    void forgetPlacement(const QString &path);
    // "Taken here": offers the clock correction that puts the one selected photo where the
    // track passes a position, and stores it when accepted.
    void takenHere(double latitude, double longitude);

    GeotagSession &m_session;
    MatchedPhotos m_matched;
    UrlOpener m_openUrl = openWithDesktop;
    QTextBrowser *m_helpWindow = nullptr;
    QStringList m_openedPaths;  // the files of the opening that loads or was shown last
    GeotagSession::Routes m_openedRoutes = GeotagSession::Routes::Ignored;
    QAction *m_exportAction = nullptr;
    bool m_viewerInstalled = false;

    QFileDialog *m_openDialog = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    TimeZoneDialog *m_timeZoneDialog = nullptr;
    RawFilesDialog *m_rawFilesDialog = nullptr;
    MatchingDialog *m_matchingDialog = nullptr;
    PreviewWindow *m_preview = nullptr;
    int m_previewHolds = 0;
    QList<std::function<void()>> m_afterPreview;  // waiting for the preview's run to end
    MapWindow *m_mapWindow = nullptr;
    QList<int> m_markerRows;  // the preview's row of each marker; -1 for none
    QTimer *m_mapUpdate = nullptr;
    bool m_mapShowsRun = false;  // a run placed photos after the preview last decided
    bool m_loading = false;      // a track loads in the background
    bool m_running = false;      // a run is under way, or waits for the preview's to end
    // What the run under way does, and to which photos; all of them without a set.
    RunKind m_runKind = RunKind::Geotag;
    std::optional<QSet<QString>> m_runOnly;
    int m_runTotal = 0;                        // the photos it works on
    std::atomic_bool m_stopRequested = false;  // read by the run's thread
    std::unique_ptr<GeotagSession::TrackLoad> m_trackLoad;
    bool m_loadOpened = false;  // the load opens files rather than reloading them
    bool m_adShownBeforeLoad = false;
    QTimer *m_loadBarDelay = nullptr;
    QFutureWatcher<void> m_load;
    // The run's thread: a pool of its own, so that the window can wait for it when it goes.
    QThreadPool m_runThread;
    QFutureWatcher<int> m_run;
    std::unique_ptr<WindowFeedback> m_feedback;  // the run's, while it goes on
    std::unique_ptr<RunLock> m_runLock;          // held for the folder while the run goes on
    bool m_closeWhenIdle = false;                // the window was closed during a load or a run
    QAction *m_openAction = nullptr;
    QAction *m_startAction = nullptr;
    QAction *m_timeZoneAction = nullptr;

    QPushButton *m_gpsFileButton;
    ElidedLabel *m_gpxFileLabel;
    ElidedLabel *m_settingsLabel;
    QLabel *m_startTimeCaption;
    QLabel *m_startTimeLabel;
    QLabel *m_endTimeCaption;
    QLabel *m_endTimeLabel;
    QLabel *m_trackPointsCaption;
    QLabel *m_trackPointsLabel;
    QPushButton *m_imageFolderButton;
    ElidedLabel *m_imageFolderLabel;
    QLabel *m_fileCountCaption;
    QLabel *m_fileCountLabel;
    QCheckBox *m_subfoldersBox;
    QCheckBox *m_videosBox;
    QAction *m_videoLocalTimeAction = nullptr;
    QPushButton *m_startButton;
    QPushButton *m_cancelButton;
    QLabel *m_statusLabel;
    QProgressBar *m_progressBar;
    QLabel *m_adLabel;
    ElidedLabel *m_processingFileLabel;
    ClickLabel *m_productLabel;
};
