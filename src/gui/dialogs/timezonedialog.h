#pragma once

#include "dialogs/settingsdialog.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class GeotagSession;

// "Time zone settings": the computer's own zone (named), a zone from the list with an optional
// daylight-saving hour, a zone by its tz database name found by any part of it, or the zone of
// the place each point was recorded. Made once and kept; its controls are set from the session's
// settings only then and keep unconfirmed changes between uses. OK stores the settings.
class TimeZoneDialog : public SettingsDialog {
    Q_OBJECT
public:
    // zoneTexts: the zones' display texts in the order the system lists them.
    TimeZoneDialog(GeotagSession &session, const QStringList &zoneTexts, QWidget *parent = nullptr);

private slots:
    void updateZoneControls();
    void filterZoneNames(const QString &text);
    void acceptSettings();

private:
    void setUp(const QStringList &zoneTexts);
    void updateOkButton();

    GeotagSession &m_session;
    QRadioButton *m_rbLocalTime;
    QRadioButton *m_rbTimeZone;
    QComboBox *m_cbTimeZone;
    QCheckBox *m_cbDst;
    QRadioButton *m_rbNamedZone;
    QLineEdit *m_edZoneSearch;
    QListWidget *m_lstZoneNames;
    QRadioButton *m_rbZoneByPosition;
    QLabel *m_lbPositionProblem;
};
