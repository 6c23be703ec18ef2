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
class TimeZoneDialog : public SettingsDialog {
    Q_OBJECT
public:
    // zoneTexts: the zones' display texts in the order the system lists them.
    explicit TimeZoneDialog(QWidget *parent = nullptr, TimeSettings &settings = GlobalTimeSettings,
                             const QStringList &zoneTexts = systemZones());

    static QStringList systemZones();

private slots:
    void updateZoneControls();
    void acceptSettings();

private:
    void setUp(const QStringList &zoneTexts);
    void updateOkButton();

    TimeSettings &m_settings;
    QRadioButton *m_rbLocalTime;
    QRadioButton *m_rbTimeZone;
    QComboBox *m_cbTimeZone;
    QCheckBox *m_cbDst;
};
