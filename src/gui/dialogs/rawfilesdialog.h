#pragma once

#include "dialogs/settingsdialog.h"

class QCheckBox;
class QLabel;
class GeotagSession;

// "Geotag RAW files": whether RAW and HEIF files get their GPS data in XMP sidecars. Made once
// and kept; the check box is set from the session's setting only then, and OK stores it.
class RawFilesDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit RawFilesDialog(GeotagSession &session, QWidget *parent = nullptr);

private slots:
    void acceptSettings();

private:
    GeotagSession &m_session;
    QCheckBox *m_cbForceSidecar;
    QLabel *m_explanation;
};
