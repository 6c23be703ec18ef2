#pragma once

#include "dialogs/settingsdialog.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class GeotagSession;

// "Matching options": the camera clock's correction, interpolation between track points, the
// gap limit, the photos' own UTC offsets, the GPS time stamp and place names. Made once and kept;
// its controls are set from the session's options only then, and OK stores them. OK waits for a
// correction that reads as one.
class MatchingDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit MatchingDialog(GeotagSession &session, QWidget *parent = nullptr);

    // Puts the correction taken from a photo of a clock showing shownTime into the box, or
    // shows why it cannot be taken; true when it was taken. OK still stores it.
    bool setOffsetFromPhoto(const QString &photo, const QString &shownTime);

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
    QCheckBox *m_cbPhotoOffset;
    QCheckBox *m_cbGpsTime;
    QCheckBox *m_cbPlaceNames;
};
