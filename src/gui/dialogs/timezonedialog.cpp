#include "dialogs/timezonedialog.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "time/zonenames.h"
#include "time/zonelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

TdlgSetTimezone::TdlgSetTimezone(QWidget *parent, TTimeSettings &settings,
                                 const QStringList &zoneTexts)
    : SettingsDialog(parent, QStringLiteral("dlgSetTimezone"),
                     QStringLiteral("Time zone settings")),
      m_settings(settings)
{
    rbLocalTime = new QRadioButton(QStringLiteral("Use local time"), this);
    rbLocalTime->setObjectName(QStringLiteral("rbLocalTime"));
    rbLocalTime->setGeometry(24, 24, 241, 17);
    rbLocalTime->setChecked(true);
    rbTimeZone = new QRadioButton(QStringLiteral("Set time zone"), this);
    rbTimeZone->setObjectName(QStringLiteral("rbTimeZone"));
    rbTimeZone->setGeometry(24, 56, 241, 17);
    cbTimeZone = new QComboBox(this);
    cbTimeZone->setObjectName(QStringLiteral("cbTimeZone"));
    cbTimeZone->setGeometry(42, 88, 319, 21);
    cbTimeZone->setMaxVisibleItems(16);
    cbTimeZone->setEnabled(false);
    cbDst = new QCheckBox(QStringLiteral("Daylight savings time"), this);
    cbDst->setObjectName(QStringLiteral("cbDst"));
    cbDst->setGeometry(42, 123, 319, 17);
    cbDst->setEnabled(false);

    connect(rbLocalTime, &QRadioButton::clicked, this, &TdlgSetTimezone::rbTimeZoneClick);
    connect(rbTimeZone, &QRadioButton::clicked, this, &TdlgSetTimezone::rbTimeZoneClick);
    connect(cbTimeZone, &QComboBox::currentIndexChanged, this, &TdlgSetTimezone::cbTimeZoneChange);
    connect(btnOk, &QPushButton::clicked, this, &TdlgSetTimezone::btnOkClick);

    FormCreate(zoneTexts);
}

QStringList TdlgSetTimezone::SystemZones()
{
    return SystemZoneDisplayTexts();
}

void TdlgSetTimezone::FormCreate(const QStringList &zoneTexts)
{
    QStringList items;
    for (const QString &text : zoneTexts)
        InsertZoneSorted(text, items);
    cbTimeZone->addItems(items);
    cbTimeZone->setCurrentIndex(-1);

    LoadTimeSettings(m_settings, SettingsView(QString::fromLatin1(ProgramKey)));

    rbLocalTime->setChecked(m_settings.UseLocalTime);
    rbTimeZone->setChecked(!m_settings.UseLocalTime);
    cbDst->setChecked(m_settings.UseDst);
    for (int i = 0; i < cbTimeZone->count(); ++i) {
        if (cbTimeZone->itemText(i).compare(m_settings.SelectedZone, Qt::CaseInsensitive) == 0) {
            cbTimeZone->setCurrentIndex(i);
            break;
        }
    }
    rbTimeZoneClick();
}

void TdlgSetTimezone::rbTimeZoneClick()
{
    cbTimeZone->setEnabled(rbTimeZone->isChecked());
    cbDst->setEnabled(rbTimeZone->isChecked());
    UpdateOkButton();
}

void TdlgSetTimezone::cbTimeZoneChange()
{
    UpdateOkButton();
}

void TdlgSetTimezone::UpdateOkButton()
{
    btnOk->setEnabled(rbLocalTime->isChecked() || cbTimeZone->currentIndex() >= 0);
}

void TdlgSetTimezone::btnOkClick()
{
    m_settings.UseLocalTime = rbLocalTime->isChecked();
    m_settings.UseDst = cbDst->isChecked();
    m_settings.SelectedZone =
        cbTimeZone->currentIndex() >= 0 ? cbTimeZone->currentText() : QString();
    SettingsView store(QString::fromLatin1(ProgramKey));
    StoreTimeSettings(m_settings, store);
    accept();
}
