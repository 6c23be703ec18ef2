#pragma once

#include "geotag/photosurvey.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
class GeotagSession;
class PreviewModel;
class ThumbnailLoader;

// "Preview": every photo of the chosen folder with its date taken, the track time it meets and
// what Start will do with it. The photos are read once, in the background, by an ExifTool of
// the preview's own; a change of settings decides them again without reading. The rows in view
// show small pictures of the photos that have cheap ones.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // The session outlives the window. The survey's ExifTool comes from processes, the
    // installed one when empty.
    PreviewWindow(GeotagSession &session, PhotoSurvey::ProcessFactory processes = {},
                  QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Reads the session's photos afresh, the survey under way cancelled. A window shown but not
    // painted yet starts reading once it has painted.
    void readPhotos();
    // Decides every photo again by the session's track and settings.
    void redecide();
    // Stops reading before the next photo.
    void cancelReading();
    // Reading or about to.
    bool reading() const;

    PreviewModel *model() const { return m_model; }
    // Selects the model's row, whatever the sort, and scrolls to it; emits nothing.
    void selectPhotoRow(int row);
    // The model's row of the selected line; -1 for none.
    int selectedPhotoRow() const;

signals:
    // The user chose a row, by click or key; row is the model's, not the sorted one.
    void photoChosen(int row);
    // The window was closed or hidden.
    void hidden();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void startReading();
    void photoRead(int index, const SurveyedPhoto &photo);
    void applyRead();
    void readingEnded(bool cancelled);
    void updateCount();

    GeotagSession &m_session;
    PhotoSurvey *m_survey;
    PreviewModel *m_model;
    ThumbnailLoader *m_thumbnails;
    QSortFilterProxyModel *m_proxy;
    QTableView *m_table;
    QLabel *m_laCount;
    QProgressBar *m_pbReading;
    QPushButton *m_btnCancel;
    int m_firstFileRow = 0;  // the rows before are the unnamable photos, never read
    int m_read = 0;
    // Read photos wait here to be shown together, so that the rows, the count and the bar are
    // updated a few times a second rather than for every photo.
    QList<SurveyedPhoto> m_arrived;
    int m_arrivedFirst = 0;
    QTimer *m_applyTimer;
    QStringList m_filesToRead;  // for a survey that waits for the first paint
    bool m_startPending = false;
    QTimer *m_startTimer;
    bool m_painted = false;  // since last shown
    bool m_selecting = false;  // a row selected for the map, not by the user
};
