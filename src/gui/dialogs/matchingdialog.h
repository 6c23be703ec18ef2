#pragma once

#include "dialogs/settingsdialog.h"
#include "track/clockcorrection.h"

#include <QList>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class GeotagSession;

// "Matching options": the camera clock's correction, and one for each camera of the folder,
// interpolation between track points, the gap limit, the photos' own UTC offsets, the GPS time
// stamp and place names. Made once and kept; its controls are set from the session's options only
// then, and OK stores them. OK waits for a correction that reads as one.
class MatchingDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit MatchingDialog(GeotagSession &session, QWidget *parent = nullptr);

    // Puts the correction taken from a photo of a clock showing shownTime into the box, or
    // shows why it cannot be taken; true when it was taken. OK still stores it.
    // With a camera's row selected the correction is that camera's; with "drifting" ticked each
    // photo adds to the clock's syncs instead of replacing them.
    bool setOffsetFromPhoto(const QString &photo, const QString &shownTime);
    // Lists these cameras, and those with a correction of their own, each with its correction
    // (empty: the one above). The window hands it the folder's before each showing.
    void setCameras(const QList<CameraId> &cameras);

private slots:
    void updateControls();
    void acceptSettings();
    void chooseSyncPhoto();

private:
    GeotagSession &m_session;
    QLineEdit *m_leClockOffset;
    QCheckBox *m_cbInterpolate;
    QCheckBox *m_cbMaxGap;
    QSpinBox *m_sbMaxGap;
    QCheckBox *m_cbMaxAccuracy;
    QSpinBox *m_sbMaxAccuracy;
    QCheckBox *m_cbPhotoOffset;
    QCheckBox *m_cbGpsTime;
    QTableWidget *m_twCameras;
    QCheckBox *m_cbDrift;
    QLabel *m_laDrift;
    // The corrections of their own as the controls stand: by camera, and a drifting one for
    // every other camera (no name).
    QList<CameraClock> m_clocks;

    QString clockText(const QString &camera) const;
    // A row's correction as typed: the clock it had when unchanged, none when empty, else a
    // fixed one; false when it does not read.
    bool rowClock(int row, std::optional<CameraClock> &clock) const;
    void showDefaultDrift();
    QCheckBox *m_cbPlaceNames;
};
