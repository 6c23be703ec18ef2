#pragma once

#include "dialogs/settingsdialog.h"
#include "time/timesettings.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QRadioButton;

// "Time zone settings": the computer's own zone, or a zone from the list with an optional
// daylight-saving hour. Created once at start-up; its controls are set from the stored settings
// only then and keep unconfirmed changes between uses.
class TdlgSetTimezone : public SettingsDialog {
    Q_OBJECT
public:
    // zoneTexts: the zones' display texts in the order the system lists them.
    explicit TdlgSetTimezone(QWidget *parent = nullptr, TTimeSettings &settings = TimeSettings,
                             const QStringList &zoneTexts = SystemZones());

    static QStringList SystemZones();

private slots:
    void rbTimeZoneClick();
    void cbTimeZoneChange();
    void btnOkClick();

private:
    void FormCreate(const QStringList &zoneTexts);
    void UpdateOkButton();

    TTimeSettings &m_settings;
    QRadioButton *rbLocalTime;
    QRadioButton *rbTimeZone;
    QComboBox *cbTimeZone;
    QCheckBox *cbDst;
};
