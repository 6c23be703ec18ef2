/*
 * Builds the time zone dialog on the shared settings frame, fills its combo box with the given
 * zone texts and its list with the platform's tz ids, and then sets the controls from the
 * session's stored settings. Four radio buttons choose a mode. updateZoneControls enables only the
 * controls of the chosen mode, and updateOkButton allows OK only when that mode has something to
 * store. Typing in the search box hides the ids that do not contain the text. OK builds a fresh
 * TimeSettings from the controls and hands it to the session.
 */
#include "dialogs/timezonedialog.h"

#include "geotag/geotagsession.h"
#include "time/zonelist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// "new york" finds America/New_York: the names spell spaces as underscores.
QString searchable(QString text)
{
    // The same replacement is made on the typed text and on each id, so both sides compare with
    // spaces: "America/New_York" reads "America/New York".
    return text.replace(u'_', u' ');
}

}  // namespace

TimeZoneDialog::TimeZoneDialog(GeotagSession &session, const QStringList &zoneTexts,
                               QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgSetTimezone"), tr("Time zone settings")),
      m_session(session)
{
    // With an empty id the button's text names no zone.
    const QByteArray computerZone = session.localZone().id();
    m_rbLocalTime = new QRadioButton(
        computerZone.isEmpty()
            ? tr("Use &local time")
            : tr("Use &local time (%1)").arg(searchable(QString::fromUtf8(computerZone))),
        this);
    m_rbLocalTime->setObjectName(QStringLiteral("rbLocalTime"));
    // A default only; setUp checks whichever mode the stored settings hold.
    m_rbLocalTime->setChecked(true);
    m_rbTimeZone = new QRadioButton(tr("&Set time zone"), this);
    m_rbTimeZone->setObjectName(QStringLiteral("rbTimeZone"));
    m_cbTimeZone = new QComboBox(this);
    m_cbTimeZone->setObjectName(QStringLiteral("cbTimeZone"));
    m_cbTimeZone->setMaxVisibleItems(16);
    // The zones' long names show in the open list; they must not widen the dialog.
    m_cbTimeZone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Twenty characters of width are enough to read the chosen zone while the list itself stays
    // narrow.
    m_cbTimeZone->setMinimumContentsLength(20);
    // Stays disabled until updateZoneControls finds Set time zone checked.
    m_cbTimeZone->setEnabled(false);
    m_cbDst = new QCheckBox(tr("&Daylight savings time"), this);
    m_cbDst->setObjectName(QStringLiteral("cbDst"));
    m_cbDst->setEnabled(false);
    m_rbNamedZone = new QRadioButton(tr("Zone by &name, with its own summer time"), this);
    m_rbNamedZone->setObjectName(QStringLiteral("rbNamedZone"));
    m_edZoneSearch = new QLineEdit(this);
    m_edZoneSearch->setObjectName(QStringLiteral("edZoneSearch"));
    m_edZoneSearch->setPlaceholderText(tr("Any part of the name: Berlin, Kolkata, New York"));
    m_edZoneSearch->setClearButtonEnabled(true);
    m_lstZoneNames = new QListWidget(this);
    m_lstZoneNames->setObjectName(QStringLiteral("lstZoneNames"));
    m_rbZoneByPosition = new QRadioButton(tr("&Where each photo was taken"), this);
    m_rbZoneByPosition->setObjectName(QStringLiteral("rbZoneByPosition"));
    m_lbPositionProblem = new QLabel(this);
    m_lbPositionProblem->setObjectName(QStringLiteral("lbPositionProblem"));
    m_lbPositionProblem->setWordWrap(true);
    m_lbPositionProblem->hide();
    // The controls without a label of their own: the radio button above names them.
    m_cbTimeZone->setAccessibleName(tr("Time zone"));
    m_edZoneSearch->setAccessibleName(tr("Search the zone names"));
    m_lstZoneNames->setAccessibleName(tr("Zone names"));
    // A fixed height keeps the several hundred ids from stretching the dialog; the list scrolls
    // instead.
    m_lstZoneNames->setFixedHeight(120);

    // Today's look with English texts: the controls in a column, those of a choice indented.
    QVBoxLayout *form = formLayout();
    form->setContentsMargins(24, 24, 31, 0);
    form->addWidget(m_rbLocalTime);
    form->addSpacing(15);
    form->addWidget(m_rbTimeZone);
    form->addSpacing(15);
    addIndented(m_cbTimeZone, 18);
    form->addSpacing(14);
    addIndented(m_cbDst, 18);
    form->addSpacing(16);
    form->addWidget(m_rbNamedZone);
    form->addSpacing(9);
    addIndented(m_edZoneSearch, 18);
    form->addSpacing(5);
    addIndented(m_lstZoneNames, 18);
    form->addSpacing(12);
    form->addWidget(m_rbZoneByPosition);
    form->addSpacing(3);
    addIndented(m_lbPositionProblem, 18);
    form->addStretch();
    // Gives the form its 400 pixel floor, well above the frame's default of 161.
    setContentHeight(400);

    connect(m_rbLocalTime, &QRadioButton::clicked, this, &TimeZoneDialog::updateZoneControls);
    connect(m_rbTimeZone, &QRadioButton::clicked, this, &TimeZoneDialog::updateZoneControls);
    // Whether OK is enabled follows the combo box's and the list's current choice as well as the
    // radio buttons.
    connect(m_cbTimeZone, &QComboBox::currentIndexChanged, this, &TimeZoneDialog::updateOkButton);
    connect(m_rbNamedZone, &QRadioButton::clicked, this, &TimeZoneDialog::updateZoneControls);
    connect(m_rbZoneByPosition, &QRadioButton::clicked, this, &TimeZoneDialog::updateZoneControls);
    connect(m_edZoneSearch, &QLineEdit::textChanged, this, &TimeZoneDialog::filterZoneNames);
    connect(m_lstZoneNames, &QListWidget::currentRowChanged, this, &TimeZoneDialog::updateOkButton);
    // The frame leaves OK unconnected, so storing the settings and closing the dialog both happen
    // in acceptSettings.
    connect(m_btnOk, &QPushButton::clicked, this, &TimeZoneDialog::acceptSettings);

    // Runs after the connections are made, and its last call sets every enabled state once the
    // stored settings are in place.
    setUp(zoneTexts);
}

void TimeZoneDialog::setUp(const QStringList &zoneTexts)
{
    QStringList items;
    for (const QString &text : zoneTexts)
        insertZoneSorted(text, items);
    // The zone texts are added in the order that insertZoneSorted builds them.
    m_cbTimeZone->addItems(items);
    // Nothing is selected until a stored zone matches below, so in Set time zone mode OK stays
    // disabled until a zone is picked.
    m_cbTimeZone->setCurrentIndex(-1);

    // The list holds every id the platform's time zone data offers, in the order it returns them.
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        m_lstZoneNames->addItem(QString::fromUtf8(id));
    m_lstZoneNames->setCurrentRow(-1);

    // Without the place tables the choice cannot work: it says which package brings them.
    QString problem;
    // zonePlaces returns null when the place tables are missing and fills problem in that case;
    // the radio button is disabled and the label shows the text.
    const bool places = m_session.zonePlaces(&problem) != nullptr;
    m_rbZoneByPosition->setEnabled(places);
    m_lbPositionProblem->setText(problem);
    m_lbPositionProblem->setVisible(!places);

    const TimeSettings &settings = m_session.timeSettings();
    // Exactly one radio button ends up checked. Local time comes first, then the zone by position,
    // then a stored zone name, and otherwise the zone chosen from the list.
    const bool named =
        !settings.useLocalTime && !settings.zoneByPosition && !settings.namedZone.isEmpty();
    m_rbLocalTime->setChecked(settings.useLocalTime);
    m_rbTimeZone->setChecked(!settings.useLocalTime && !named && !settings.zoneByPosition);
    m_rbNamedZone->setChecked(named);
    m_rbZoneByPosition->setChecked(!settings.useLocalTime && settings.zoneByPosition);
    const QList<QListWidgetItem *> stored =
        m_lstZoneNames->findItems(QString::fromUtf8(settings.namedZone), Qt::MatchExactly);
    // A stored name that is no longer among the ids leaves the list without a selection, and in
    // that mode OK stays disabled.
    if (!settings.namedZone.isEmpty() && !stored.isEmpty())
        m_lstZoneNames->setCurrentItem(stored.constFirst());
    m_cbDst->setChecked(settings.useDst);
    // The stored zone is matched case-insensitively, and the first match wins; with no match the
    // index stays at -1.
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
    m_edZoneSearch->setEnabled(m_rbNamedZone->isChecked());
    m_lstZoneNames->setEnabled(m_rbNamedZone->isChecked());
    updateOkButton();
}

void TimeZoneDialog::filterZoneNames(const QString &text)
{
    // Surrounding spaces are ignored. An empty search matches every id, because each one contains
    // the empty string, so clearing the box shows the whole list again.
    const QString wanted = searchable(text.trimmed());
    for (int i = 0; i < m_lstZoneNames->count(); ++i) {
        QListWidgetItem *item = m_lstZoneNames->item(i);
        item->setHidden(!searchable(item->text()).contains(wanted, Qt::CaseInsensitive));
    }
    // A single match is taken at once, so typing "Kolkata" and OK is enough.
    QListWidgetItem *only = nullptr;
    int shown = 0;
    // Counting stops at two, which is already enough to know the match is not single.
    for (int i = 0; i < m_lstZoneNames->count() && shown < 2; ++i) {
        if (!m_lstZoneNames->item(i)->isHidden()) {
            only = m_lstZoneNames->item(i);
            ++shown;
        }
    }
    // With no match or several matches the current item is left as it was, even when it is hidden;
    // updateOkButton refuses a hidden item.
    if (shown == 1)
        m_lstZoneNames->setCurrentItem(only);
    updateOkButton();
}

void TimeZoneDialog::updateOkButton()
{
    const QListWidgetItem *name = m_lstZoneNames->currentItem();
    // Each mode needs its own choice: a zone from the list, a visible zone name, or place tables
    // for By position. Local time always allows OK.
    if (m_rbTimeZone->isChecked())
        m_btnOk->setEnabled(m_cbTimeZone->currentIndex() >= 0);
    else if (m_rbNamedZone->isChecked())
        m_btnOk->setEnabled(name && !name->isHidden());
    else if (m_rbZoneByPosition->isChecked())
        m_btnOk->setEnabled(m_rbZoneByPosition->isEnabled());
    else
        m_btnOk->setEnabled(true);
}

void TimeZoneDialog::acceptSettings()
{
    // Fields the dialog does not set keep TimeSettings' defaults.
    TimeSettings settings;
    settings.useLocalTime = m_rbLocalTime->isChecked();
    // The daylight-saving box and the list's zone are stored whatever the mode, so setUp restores
    // them when Set time zone is picked again.
    settings.useDst = m_cbDst->isChecked();
    settings.selectedZone =
        m_cbTimeZone->currentIndex() >= 0 ? m_cbTimeZone->currentText() : QString();
    const QListWidgetItem *name = m_lstZoneNames->currentItem();
    // The name is only taken in named mode, and only when an item is current.
    if (m_rbNamedZone->isChecked() && name) {
        settings.useLocalTime = false;
        settings.namedZone = name->text().toUtf8();
    }
    if (m_rbZoneByPosition->isChecked()) {
        settings.useLocalTime = false;
        settings.zoneByPosition = true;
    }
    // The settings are stored before accept(), so the caller's exec() sees Accepted with the new
    // settings already in the session.
    m_session.storeTimeSettings(settings);
    accept();
}
