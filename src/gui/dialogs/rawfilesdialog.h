#pragma once

#include "dialogs/settingsdialog.h"

class QCheckBox;
class QLabel;

// "Geotag RAW files": whether RAW and HEIF files get their GPS data in XMP sidecars. Created once
// at start-up; the check box is set from the stored setting only then.
class TdlgOptions : public SettingsDialog {
    Q_OBJECT
public:
    explicit TdlgOptions(QWidget *parent = nullptr);

private slots:
    void btnOkClick();

private:
    void FormCreate();

    QCheckBox *cbForceSidecar;
    QLabel *Label13;
};
