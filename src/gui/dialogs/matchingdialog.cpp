#include "dialogs/matchingdialog.h"

#include "geotag/geotagsession.h"
#include "messagebox.h"
#include "track/matchoptions.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// A day and more: longer gaps are better left without a limit.
constexpr int MaxGapShown = 999999;

}  // namespace

MatchingDialog::MatchingDialog(GeotagSession &session, QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgMatching"), tr("Matching options")),
      m_session(session)
{
    auto *offsetLabel = new QLabel(tr("Camera clock correction (h:mm:ss):"), this);
    offsetLabel->setObjectName(QStringLiteral("laClockOffset"));
    offsetLabel->setGeometry(16, 19, 225, 17);
    m_leClockOffset = new QLineEdit(this);
    m_leClockOffset->setObjectName(QStringLiteral("leClockOffset"));
    m_leClockOffset->setGeometry(248, 16, 113, 21);
    offsetLabel->setBuddy(m_leClockOffset);
    auto *hint = new QLabel(tr("Added to each photo's date taken: a camera running 2 min 10 s "
                               "fast needs -0:02:10."),
                            this);
    hint->setObjectName(QStringLiteral("laClockOffsetHint"));
    hint->setGeometry(16, 42, 225, 40);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *syncButton = new QPushButton(tr("Set from a photo..."), this);
    syncButton->setObjectName(QStringLiteral("btnSyncPhoto"));
    syncButton->setGeometry(248, 44, 113, 23);
    m_cbInterpolate = new QCheckBox(tr("Interpolate between track points"), this);
    m_cbInterpolate->setObjectName(QStringLiteral("cbInterpolate"));
    m_cbInterpolate->setGeometry(16, 84, 345, 17);
    m_cbMaxGap = new QCheckBox(tr("Skip photos further from the track than"), this);
    m_cbMaxGap->setObjectName(QStringLiteral("cbMaxGap"));
    m_cbMaxGap->setGeometry(16, 118, 250, 17);
    m_sbMaxGap = new QSpinBox(this);
    m_sbMaxGap->setObjectName(QStringLiteral("sbMaxGap"));
    m_sbMaxGap->setGeometry(268, 116, 93, 21);
    m_sbMaxGap->setRange(1, MaxGapShown);
    m_sbMaxGap->setSuffix(tr(" s"));
    m_cbPhotoOffset = new QCheckBox(tr("Use the photo's own UTC offset where it has one"), this);
    m_cbPhotoOffset->setObjectName(QStringLiteral("cbPhotoOffset"));
    m_cbPhotoOffset->setGeometry(16, 146, 345, 17);
    m_cbGpsTime = new QCheckBox(tr("Also write the GPS time stamp (UTC)"), this);
    m_cbGpsTime->setObjectName(QStringLiteral("cbGpsTime"));
    m_cbGpsTime->setGeometry(16, 170, 345, 17);
    m_cbPlaceNames = new QCheckBox(tr("Also write the place's name (city, region, country)"), this);
    m_cbPlaceNames->setObjectName(QStringLiteral("cbPlaceNames"));
    m_cbPlaceNames->setGeometry(16, 194, 345, 17);
    // Without the tables the box says why it cannot be ticked.
    const QString placesProblem = m_session.placesProblem();
    int bottom = 218;
    if (!placesProblem.isEmpty()) {
        m_cbPlaceNames->setEnabled(false);
        auto *problem = new QLabel(placesProblem, this);
        problem->setObjectName(QStringLiteral("laPlacesProblem"));
        problem->setGeometry(36, 214, 325, 56);
        problem->setWordWrap(true);
        problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        bottom = 274;
    }
    // Room for the further options above the buttons.
    setFixedSize(392, bottom + 56);
    if (auto *buttons = findChild<QWidget *>(QStringLiteral("paButtons")))
        buttons->move(0, bottom + 15);

    connect(m_leClockOffset, &QLineEdit::textChanged, this, &MatchingDialog::updateControls);
    connect(m_cbMaxGap, &QCheckBox::toggled, this, &MatchingDialog::updateControls);
    connect(m_btnOk, &QPushButton::clicked, this, &MatchingDialog::acceptSettings);
    connect(syncButton, &QPushButton::clicked, this, &MatchingDialog::chooseSyncPhoto);

    const MatchOptions &options = m_session.matchOptions();
    m_leClockOffset->setText(formatClockOffset(options.clockOffsetSeconds));
    m_cbInterpolate->setChecked(options.interpolate);
    m_cbPhotoOffset->setChecked(options.usePhotoOffset);
    m_cbGpsTime->setChecked(options.writeGpsTime);
    m_cbPlaceNames->setChecked(m_session.places() != nullptr);
    m_cbMaxGap->setChecked(options.maxGapSeconds > 0);
    // Without a limit, the box offers half an hour.
    m_sbMaxGap->setValue(options.maxGapSeconds > 0 ? std::min(options.maxGapSeconds, MaxGapShown)
                                                   : 1800);
    updateControls();
}

void MatchingDialog::updateControls()
{
    int seconds = 0;
    m_btnOk->setEnabled(parseClockOffset(m_leClockOffset->text(), seconds));
    m_sbMaxGap->setEnabled(m_cbMaxGap->isChecked());
}

void MatchingDialog::acceptSettings()
{
    MatchOptions options;
    if (!parseClockOffset(m_leClockOffset->text(), options.clockOffsetSeconds))
        return;
    options.interpolate = m_cbInterpolate->isChecked();
    options.maxGapSeconds = m_cbMaxGap->isChecked() ? m_sbMaxGap->value() : 0;
    options.usePhotoOffset = m_cbPhotoOffset->isChecked();
    options.writeGpsTime = m_cbGpsTime->isChecked();
    m_session.storeMatchOptions(options);
    m_session.storePlaceNames(m_cbPlaceNames->isChecked());
    // Shown as it will be read back: "-2:10" becomes "-0:02:10".
    m_leClockOffset->setText(formatClockOffset(options.clockOffsetSeconds));
    accept();
}

void MatchingDialog::chooseSyncPhoto()
{
    const QString photo = QFileDialog::getOpenFileName(this, tr("Photo of a clock"));
    if (photo.isEmpty())
        return;
    bool ok = false;
    const QString shown =
        QInputDialog::getText(this, tr("Photo of a clock"),
                              tr("The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):"),
                              QLineEdit::Normal, QString(), &ok);
    if (ok)
        setOffsetFromPhoto(photo, shown);
}

bool MatchingDialog::setOffsetFromPhoto(const QString &photo, const QString &shownTime)
{
    int seconds = 0;
    const ClockSyncResult result = m_session.clockOffsetFromPhoto(photo, shownTime, seconds);
    if (result != ClockSyncResult::Found) {
        MessageBox::ask(clockSyncProblem(result, photo), MessageKind::Warning, OkButton, this);
        return false;
    }
    m_leClockOffset->setText(formatClockOffset(seconds));
    return true;
}
