#pragma once

#include "dialogs/settingsdialog.h"

class QCheckBox;
class QLabel;

// "Geotag RAW files": whether RAW and HEIF files get their GPS data in XMP sidecars. Created once
// at start-up; the check box is set from the stored setting only then.
class RawFilesDialog : public SettingsDialog {
    Q_OBJECT
public:
    explicit RawFilesDialog(QWidget *parent = nullptr);

private slots:
    void acceptSettings();

private:
    void setUp();

    QCheckBox *m_cbForceSidecar;
    QLabel *m_explanation;
};
