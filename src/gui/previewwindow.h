#pragma once

#include "geotag/photodecision.h"

#include <QFutureWatcher>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
class GeotagSession;
class PreviewFeedback;
class PreviewModel;
class ThumbnailLoader;

// "Preview": every photo of the chosen folder with its date taken, the track time it meets and
// what Start will do with it. The photos are read once, in the background, by a preview run of
// the session (a dry run that asks nothing); a change of settings decides them again without
// reading. The rows in view show small pictures of the photos that have cheap ones.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // The session outlives the window.
    explicit PreviewWindow(GeotagSession &session, QWidget *parent = nullptr);
    // Stops the run under way and waits for it.
    ~PreviewWindow() override;

    // Reads the session's photos afresh, the run under way stopped first. A window shown but not
    // painted yet starts reading once it has painted.
    void readPhotos();
    // Decides every photo again by the session's track and settings.
    void redecide();
    // Stops reading before the next photo.
    void cancelReading();
    // Reading or about to.
    bool reading() const;
    // The preview's run on the session is under way (perhaps stopping).
    bool running() const { return m_running; }
    // While held, no run is started: the one under way is stopped, and a reading asked for or
    // cut short starts once released. The session's files, track and settings may change only
    // while no run is under way.
    void setHeld(bool held);

    PreviewModel *model() const { return m_model; }
    // Selects the model's row, whatever the sort, and scrolls to it; emits nothing.
    void selectPhotoRow(int row);
    // The model's row of the selected line; -1 for none.
    int selectedPhotoRow() const;
    // The model's rows of every selected line, in the model's order.
    QList<int> selectedPhotoRows() const;
    // The selected photos' paths, in the run's order; the unnamable ones left out.
    QStringList selectedPaths() const;
    // The selection's buttons and menu act only while no run of the window's goes on.
    void setRunActionsEnabled(bool enabled);
    // Places the selected photos at a typed or pasted position (parseTypedPosition): asks for
    // it with placeRequested. False with the reason, asking nothing, when the text is no
    // position or nothing is selected.
    bool placeSelectedAt(const QString &text, QString &problem);

signals:
    // The user chose a row, by click or key; row is the model's, not the sorted one.
    void photoChosen(int row);
    // The window was closed or hidden.
    void hidden();
    // The preview's run has ended; running() is false unless another has started.
    void runEnded();
    // Start: the window's run over every photo, or over the paths given alone.
    void startRequested();
    void startSelectedRequested(const QStringList &paths);
    // The photos' GPS data to be removed, confirmed by the user.
    void removeGpsRequested(const QStringList &paths);
    // The photos to be placed by hand, and every placement taken back.
    void placeRequested(const QStringList &paths, double latitude, double longitude);
    void clearPlacementsRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startReading();
    // Starts the reading asked for, or the one a hold cut short, unless held or running.
    void resumeReading();
    void photoRead(int row, const SurveyedPhoto &photo);
    void applyRead();
    void runFinished();
    // The bar and Cancel go: nothing is read any more.
    void readingEnded();
    void updateCount();
    void askRemoveGps();
    void askPosition();
    void updateSelectionActions();
    // The names' column as wide as its longest name, within a share of the table's width.
    void fitNameColumn();

    GeotagSession &m_session;
    QFutureWatcher<void> m_run;
    std::unique_ptr<PreviewFeedback> m_feedback;  // the run's, while it goes on
    // Counts the readings asked for: a run's rows of an older one are dropped.
    int m_generation = 0;
    PreviewModel *m_model;
    ThumbnailLoader *m_thumbnails;
    QSortFilterProxyModel *m_proxy;
    QTableView *m_table;
    QLabel *m_laCount;
    QLabel *m_laOverlap;  // the photos and the track share no moment
    QProgressBar *m_pbReading;
    QPushButton *m_btnCancel;
    QPushButton *m_btnStart;
    QPushButton *m_btnStartSelected;
    QPushButton *m_btnRemoveGps;
    QPushButton *m_btnPlace;
    QPushButton *m_btnClearPlacements;
    bool m_runActionsEnabled = true;
    int m_firstFileRow = 0;  // the rows before are the unnamable photos, never read
    int m_toRead = 0;
    int m_read = 0;
    // Read photos wait here to be shown together, so that the rows, the count and the bar are
    // updated a few times a second rather than for every photo.
    QList<SurveyedPhoto> m_arrived;
    int m_arrivedFirst = 0;
    QTimer *m_applyTimer;
    bool m_startPending = false;  // a reading is asked for and its run not started
    bool m_running = false;       // from the run's start to the window hearing of its end
    bool m_held = false;
    bool m_stoppedByHold = false;
    bool m_cutShort = false;  // a run was stopped by a hold before it had read every photo
    QTimer *m_startTimer;
    bool m_painted = false;    // since last shown
    bool m_selecting = false;  // a row selected for the map, not by the user
};
