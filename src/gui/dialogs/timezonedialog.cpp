#include "dialogs/timezonedialog.h"

#include "geotag/geotagsession.h"
#include "time/zonelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

TimeZoneDialog::TimeZoneDialog(GeotagSession &session, const QStringList &zoneTexts,
                               QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgSetTimezone"), tr("Time zone settings")),
      m_session(session)
{
    m_rbLocalTime = new QRadioButton(tr("Use local time"), this);
    m_rbLocalTime->setObjectName(QStringLiteral("rbLocalTime"));
    m_rbLocalTime->setGeometry(24, 24, 241, 17);
    m_rbLocalTime->setChecked(true);
    m_rbTimeZone = new QRadioButton(tr("Set time zone"), this);
    m_rbTimeZone->setObjectName(QStringLiteral("rbTimeZone"));
    m_rbTimeZone->setGeometry(24, 56, 241, 17);
    m_cbTimeZone = new QComboBox(this);
    m_cbTimeZone->setObjectName(QStringLiteral("cbTimeZone"));
    m_cbTimeZone->setGeometry(42, 88, 319, 21);
    m_cbTimeZone->setMaxVisibleItems(16);
    m_cbTimeZone->setEnabled(false);
    m_cbDst = new QCheckBox(tr("Daylight savings time"), this);
    m_cbDst->setObjectName(QStringLiteral("cbDst"));
    m_cbDst->setGeometry(42, 123, 319, 17);
    m_cbDst->setEnabled(false);

    connect(m_rbLocalTime, &QRadioButton::clicked, this, &TimeZoneDialog::updateZoneControls);
    connect(m_rbTimeZone, &QRadioButton::clicked, this, &TimeZoneDialog::updateZoneControls);
    connect(m_cbTimeZone, &QComboBox::currentIndexChanged, this, &TimeZoneDialog::updateOkButton);
    connect(m_btnOk, &QPushButton::clicked, this, &TimeZoneDialog::acceptSettings);

    setUp(zoneTexts);
}

void TimeZoneDialog::setUp(const QStringList &zoneTexts)
{
    QStringList items;
    for (const QString &text : zoneTexts)
        insertZoneSorted(text, items);
    m_cbTimeZone->addItems(items);
    m_cbTimeZone->setCurrentIndex(-1);

    const TimeSettings &settings = m_session.timeSettings();
    m_rbLocalTime->setChecked(settings.useLocalTime);
    m_rbTimeZone->setChecked(!settings.useLocalTime);
    m_cbDst->setChecked(settings.useDst);
    for (int i = 0; i < m_cbTimeZone->count(); ++i) {
        if (m_cbTimeZone->itemText(i).compare(settings.selectedZone, Qt::CaseInsensitive) == 0) {
            m_cbTimeZone->setCurrentIndex(i);
            break;
        }
    }
    updateZoneControls();
}

void TimeZoneDialog::updateZoneControls()
{
    m_cbTimeZone->setEnabled(m_rbTimeZone->isChecked());
    m_cbDst->setEnabled(m_rbTimeZone->isChecked());
    updateOkButton();
}

void TimeZoneDialog::updateOkButton()
{
    m_btnOk->setEnabled(m_rbLocalTime->isChecked() || m_cbTimeZone->currentIndex() >= 0);
}

void TimeZoneDialog::acceptSettings()
{
    TimeSettings settings;
    settings.useLocalTime = m_rbLocalTime->isChecked();
    settings.useDst = m_cbDst->isChecked();
    settings.selectedZone =
        m_cbTimeZone->currentIndex() >= 0 ? m_cbTimeZone->currentText() : QString();
    m_session.storeTimeSettings(settings);
    accept();
}
