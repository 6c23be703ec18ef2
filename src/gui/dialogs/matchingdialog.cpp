/*
 * Builds the matching options form, fills it once from the session's MatchOptions, and on OK
 * gathers every control into a fresh MatchOptions stored in the session, with the place-name
 * choice stored apart. Clock corrections of their own live in m_clocks and are shown in a
 * two-column table whose correction cells can be edited; rowClock turns a cell back into a clock,
 * reusing the stored one when its text is unchanged. Edits of the offset box or a cell rerun
 * updateControls, which enables OK only while every correction reads. A photo of a clock sets
 * either the offset box or a clock in m_clocks.
 */
#include "dialogs/matchingdialog.h"

#include "geotag/geotagsession.h"
#include "messagebox.h"
#include "track/matchoptions.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// A day and more: longer gaps are better left without a limit.
constexpr int MaxGapShown = 999999;

}  // namespace

// Signals are connected before the options are loaded, so setting the offset text and the limit
// ticks already runs updateControls. setCameras at the end fills the table and runs it once more
// with the rows in place.
MatchingDialog::MatchingDialog(GeotagSession &session, QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgMatching"), tr("Matching options")),
      m_session(session)
{
    auto *offsetLabel = new QLabel(tr("Camera clock co&rrection (h:mm:ss):"), this);
    offsetLabel->setObjectName(QStringLiteral("laClockOffset"));
    m_leClockOffset = new QLineEdit(this);
    m_leClockOffset->setObjectName(QStringLiteral("leClockOffset"));
    offsetLabel->setBuddy(m_leClockOffset);
    auto *hint = new QLabel(tr("Added to each photo's date taken: a camera running 2 min 10 s "
                               "fast needs -0:02:10."),
                            this);
    hint->setObjectName(QStringLiteral("laClockOffsetHint"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setMinimumHeight(40);
    auto *syncButton = new QPushButton(tr("Set from a &photo..."), this);
    syncButton->setObjectName(QStringLiteral("btnSyncPhoto"));
    syncButton->setMinimumHeight(23);
    m_cbInterpolate = new QCheckBox(tr("&Interpolate between track points"), this);
    m_cbInterpolate->setObjectName(QStringLiteral("cbInterpolate"));
    m_cbMaxGap = new QCheckBox(tr("S&kip photos further from the track than"), this);
    m_cbMaxGap->setObjectName(QStringLiteral("cbMaxGap"));
    m_sbMaxGap = new QSpinBox(this);
    m_sbMaxGap->setObjectName(QStringLiteral("sbMaxGap"));
    m_sbMaxGap->setRange(1, MaxGapShown);
    m_sbMaxGap->setSuffix(tr(" s"));
    m_cbPhotoOffset = new QCheckBox(tr("Use the photo's own &UTC offset where it has one"), this);
    m_cbPhotoOffset->setObjectName(QStringLiteral("cbPhotoOffset"));
    m_cbGpsTime = new QCheckBox(tr("Also write the GPS &time stamp (UTC)"), this);
    m_cbGpsTime->setObjectName(QStringLiteral("cbGpsTime"));
    m_cbPlaceNames =
        new QCheckBox(tr("Also write the place's &name (city, region, country)"), this);
    m_cbPlaceNames->setObjectName(QStringLiteral("cbPlaceNames"));
    // Read when a phone's location history is loaded; its points state their accuracy.
    m_cbMaxAccuracy = new QCheckBox(tr("Leave out history points less &accurate than"), this);
    m_cbMaxAccuracy->setObjectName(QStringLiteral("cbMaxAccuracy"));
    m_cbMaxAccuracy->setToolTip(
        tr("For phone location histories (.json files): points whose stated accuracy is worse "
           "are not used."));
    m_sbMaxAccuracy = new QSpinBox(this);
    m_sbMaxAccuracy->setObjectName(QStringLiteral("sbMaxAccuracy"));
    m_sbMaxAccuracy->setRange(1, 999999);
    m_sbMaxAccuracy->setSuffix(tr(" m"));
    auto *camerasLabel = new QLabel(tr("Corrections &by camera (empty: the one above):"), this);
    camerasLabel->setObjectName(QStringLiteral("laCameras"));
    m_twCameras = new QTableWidget(0, 2, this);
    m_twCameras->setObjectName(QStringLiteral("twCameras"));
    m_twCameras->setFixedHeight(100);
    m_twCameras->setHorizontalHeaderLabels({tr("Camera"), tr("Correction")});
    m_twCameras->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_twCameras->verticalHeader()->hide();
    m_twCameras->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_twCameras->setSelectionMode(QAbstractItemView::SingleSelection);
    camerasLabel->setBuddy(m_twCameras);
    m_cbDrift = new QCheckBox(tr("&Drifting clock: each photo of a clock adds a correction"), this);
    m_cbDrift->setObjectName(QStringLiteral("cbDrift"));
    m_cbDrift->setToolTip(tr("Between two photos of a clock the correction changes linearly in "
                             "time; before the first and after the last the nearest one holds."));
    m_laDrift = new QLabel(this);
    m_laDrift->setObjectName(QStringLiteral("laDrift"));
    m_laDrift->setWordWrap(true);
    // Makes a check box owned by the dialog under the given object name.
    const auto checkBox = [this](const QString &text, const char *name) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    m_cbDirection = checkBox(tr("Also write the direction and &speed of travel"), "cbDirection");
    m_cbImgDirection =
        checkBox(tr("Also write it as the direction the camera &faced"), "cbImgDirection");
    m_cbFixQuality =
        checkBox(tr("Also write the fix &quality (DOP, satellites, 2D/3D)"), "cbFixQuality");
    m_cbMaxHdop = checkBox(tr("Leave out track points with &HDOP above"), "cbMaxHdop");
    m_sbMaxHdop = new QDoubleSpinBox(this);
    m_sbMaxHdop->setObjectName(QStringLiteral("sbMaxHdop"));
    m_sbMaxHdop->setRange(0.1, MaxHdopLimit);
    m_sbMaxHdop->setDecimals(1);
    m_cbMinSats = checkBox(tr("Leave out track points with fe&wer satellites than"), "cbMinSats");
    m_sbMinSats = new QSpinBox(this);
    m_sbMinSats->setObjectName(QStringLiteral("sbMinSats"));
    m_sbMinSats->setRange(1, MaxSatellitesLimit);
    m_cbPhotosAsTrack =
        checkBox(tr("Use photos that have &GPS data as track points"), "cbPhotosAsTrack");
    // A limit's box is named by the check box before it, which has no room to be its label.
    for (const auto &[box, limit] : {std::pair<QCheckBox *, QWidget *> {m_cbMaxGap, m_sbMaxGap},
                                     {m_cbMaxAccuracy, m_sbMaxAccuracy},
                                     {m_cbMaxHdop, m_sbMaxHdop},
                                     {m_cbMinSats, m_sbMinSats}})
        limit->setAccessibleName(withoutMnemonic(box->text()));

    // Today's look with English texts: one column, each limit's box right of its check box.
    QVBoxLayout *form = formLayout();
    form->setContentsMargins(16, 16, 31, 0);
    addRow(offsetLabel, m_leClockOffset, 113, 7);
    form->addSpacing(5);
    addRow(hint, syncButton, 113, 7);
    form->addSpacing(2);
    form->addWidget(m_cbInterpolate);
    form->addSpacing(15);
    addRow(m_cbMaxGap, m_sbMaxGap, 93, 2);
    form->addSpacing(9);
    form->addWidget(m_cbPhotoOffset);
    form->addSpacing(7);
    form->addWidget(m_cbGpsTime);
    form->addSpacing(7);
    form->addWidget(m_cbPlaceNames);
    // Without the tables the box says why it cannot be ticked.
    const QString placesProblem = m_session.placesProblem();
    // Height handed to setContentHeight: 564 for the plain form, 618 once the places problem label
    // adds its room.
    int contentHeight = 564;
    if (!placesProblem.isEmpty()) {
        m_cbPlaceNames->setEnabled(false);
        auto *problem = new QLabel(placesProblem, this);
        problem->setObjectName(QStringLiteral("laPlacesProblem"));
        problem->setWordWrap(true);
        problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        problem->setMinimumHeight(56);
        form->addSpacing(3);
        addIndented(problem, 20);
        contentHeight += 54;
    }
    form->addSpacing(9);
    addRow(m_cbMaxAccuracy, m_sbMaxAccuracy, 93, 2);
    form->addSpacing(7);
    form->addWidget(camerasLabel);
    form->addSpacing(3);
    form->addWidget(m_twCameras);
    form->addSpacing(6);
    form->addWidget(m_cbDrift);
    form->addSpacing(3);
    form->addWidget(m_laDrift);
    form->addSpacing(7);
    for (QCheckBox *box : {m_cbDirection, m_cbImgDirection, m_cbFixQuality}) {
        form->addWidget(box);
        form->addSpacing(7);
    }
    addRow(m_cbMaxHdop, m_sbMaxHdop, 93, 2);
    form->addSpacing(7);
    addRow(m_cbMinSats, m_sbMinSats, 93, 2);
    form->addSpacing(7);
    form->addWidget(m_cbPhotosAsTrack);
    form->addStretch();
    setContentHeight(contentHeight);

    // Each of these revalidates: the offset text and the correction cells decide whether OK is
    // enabled, and the four limit ticks enable their boxes.
    connect(m_leClockOffset, &QLineEdit::textChanged, this, &MatchingDialog::updateControls);
    connect(m_cbMaxGap, &QCheckBox::toggled, this, &MatchingDialog::updateControls);
    connect(m_cbMaxAccuracy, &QCheckBox::toggled, this, &MatchingDialog::updateControls);
    connect(m_cbMaxHdop, &QCheckBox::toggled, this, &MatchingDialog::updateControls);
    connect(m_cbMinSats, &QCheckBox::toggled, this, &MatchingDialog::updateControls);
    // Fires when a cell is edited. setCameras and setOffsetFromPhoto block the table's signals
    // while they write cells and call updateControls themselves.
    connect(m_twCameras, &QTableWidget::itemChanged, this, &MatchingDialog::updateControls);
    connect(m_btnOk, &QPushButton::clicked, this, &MatchingDialog::acceptSettings);
    connect(syncButton, &QPushButton::clicked, this, &MatchingDialog::chooseSyncPhoto);

    // A limit stored as 0 means no limit, hence the > 0 tests below.
    const MatchOptions &options = m_session.matchOptions();
    m_leClockOffset->setText(formatClockOffset(options.clockOffsetSeconds));
    m_cbInterpolate->setChecked(options.interpolate);
    m_cbPhotoOffset->setChecked(options.usePhotoOffset);
    m_cbGpsTime->setChecked(options.writeGpsTime);
    m_cbPlaceNames->setChecked(m_session.places() != nullptr);
    // The box is ticked only for a positive gap. A stored gap above the spin box's range, say
    // 2000000 s, is shown as 999999, and OK then stores 999999.
    m_cbMaxGap->setChecked(options.maxGapSeconds > 0);
    // Without a limit, the box offers half an hour.
    m_sbMaxGap->setValue(options.maxGapSeconds > 0 ? std::min(options.maxGapSeconds, MaxGapShown)
                                                   : 1800);
    m_cbMaxAccuracy->setChecked(options.maxAccuracyMetres > 0);
    m_sbMaxAccuracy->setValue(options.maxAccuracyMetres > 0
                                  ? options.maxAccuracyMetres
                                  : MatchOptions::DefaultMaxAccuracyMetres);
    m_cbDirection->setChecked(options.writeDirection);
    m_cbImgDirection->setChecked(options.writeImgDirection);
    m_cbFixQuality->setChecked(options.writeFixQuality);
    m_cbMaxHdop->setChecked(options.maxHdop > 0);
    // Without a limit, the boxes offer common ones.
    m_sbMaxHdop->setValue(options.maxHdop > 0 ? options.maxHdop : 5);
    m_cbMinSats->setChecked(options.minSatellites > 0);
    m_sbMinSats->setValue(options.minSatellites > 0 ? options.minSatellites : 4);
    m_cbPhotosAsTrack->setChecked(options.photosAsTrack);
    // The copy keeps edits and photo syncs within the dialog until OK stores them; setCameras then
    // lists every named one.
    m_clocks = options.cameraClocks;
    setCameras({});
}

// Finds the first clock with exactly this name (an empty name finds the one for every other
// camera). With one sync it shows that sync's offset as formatClockOffset writes it. Any other
// count shows as drifting with %n set to the count, so three syncs read "drifting, 3 clock
// photo(s)" in the plural form. The result is empty when there is no clock, which is how a row
// reads as using the box above.
QString MatchingDialog::clockText(const QString &camera) const
{
    for (const CameraClock &clock : m_clocks) {
        if (clock.camera == camera) {
            if (clock.syncs.size() == 1)
                return formatClockOffset(clock.syncs.first().offsetSeconds);
            return tr("drifting, %n clock photo(s)", nullptr, int(clock.syncs.size()));
        }
    }
    return QString();
}

// Lists the given cameras first, then each named clock whose camera is not among them, compared
// without regard to case, so corrections of cameras outside the folder stay editable. For example,
// cameras A and B with clocks for B and C give rows A, B, C. The unnamed clock gets no row.
void MatchingDialog::setCameras(const QList<CameraId> &cameras)
{
    QStringList labels;
    for (const CameraId &camera : cameras)
        labels << camera.label();
    for (const CameraClock &clock : std::as_const(m_clocks)) {
        if (!clock.camera.isEmpty() && !labels.contains(clock.camera, Qt::CaseInsensitive))
            labels << clock.camera;
    }
    // Holds back itemChanged while cells are written, so updateControls runs once at the end
    // rather than per cell.
    const QSignalBlocker blocker(m_twCameras);
    m_twCameras->setRowCount(int(labels.size()));
    for (int row = 0; row < labels.size(); ++row) {
        auto *name = new QTableWidgetItem(labels.at(row));
        // Only the correction column can be edited; the name is what rowClock and
        // setOffsetFromPhoto look clocks up by.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_twCameras->setItem(row, 0, name);
        m_twCameras->setItem(row, 1, new QTableWidgetItem(clockText(labels.at(row))));
    }
    showDefaultDrift();
    updateControls();
}

// An empty cell gives no clock and true. Text equal to what clockText shows counts as unchanged
// and copies the stored clock with all its syncs. Any other text must parse; it then becomes a
// fixed clock whose only sync has cameraTime 0, the mark setOffsetFromPhoto uses to spot a typed
// row. For example, "-2:10" on camera X gives {X, {{0, -130}}}.
bool MatchingDialog::rowClock(int row, std::optional<CameraClock> &clock) const
{
    const QString camera = m_twCameras->item(row, 0)->text();
    const QString text = m_twCameras->item(row, 1)->text().trimmed();
    clock.reset();
    if (text.isEmpty())
        return true;
    if (text == clockText(camera)) {
        for (const CameraClock &kept : m_clocks) {
            if (kept.camera == camera)
                clock = kept;
        }
        return true;
    }
    int seconds = 0;
    if (!parseClockOffset(text, seconds))
        return false;
    clock = CameraClock {camera, {{0, seconds}}};
    return true;
}

// Shows the unnamed clock, which has no table row, beneath the drift box; the label is empty when
// there is none.
void MatchingDialog::showDefaultDrift()
{
    const QString text = clockText(QString());
    m_laDrift->setText(text.isEmpty()
                           ? QString()
                           : tr("Every other camera: %1 (replaces the one above)").arg(text));
}

// OK is enabled only while the offset box and every row read, and the loop stops at the first row
// that does not. Each limit box can be edited only while its check box is ticked.
void MatchingDialog::updateControls()
{
    int seconds = 0;
    bool valid = parseClockOffset(m_leClockOffset->text(), seconds);
    for (int row = 0; valid && row < m_twCameras->rowCount(); ++row) {
        std::optional<CameraClock> clock;
        valid = rowClock(row, clock);
    }
    m_btnOk->setEnabled(valid);
    m_sbMaxGap->setEnabled(m_cbMaxGap->isChecked());
    m_sbMaxAccuracy->setEnabled(m_cbMaxAccuracy->isChecked());
    m_sbMaxHdop->setEnabled(m_cbMaxHdop->isChecked());
    m_sbMinSats->setEnabled(m_cbMinSats->isChecked());
}

// Starts from a default MatchOptions, so every field is set here, and an unticked limit is stored
// as 0. Returns without storing or closing when the offset box or a row fails to read.
void MatchingDialog::acceptSettings()
{
    MatchOptions options;
    if (!parseClockOffset(m_leClockOffset->text(), options.clockOffsetSeconds))
        return;
    options.interpolate = m_cbInterpolate->isChecked();
    options.maxGapSeconds = m_cbMaxGap->isChecked() ? m_sbMaxGap->value() : 0;
    options.maxAccuracyMetres = m_cbMaxAccuracy->isChecked() ? m_sbMaxAccuracy->value() : 0;
    options.usePhotoOffset = m_cbPhotoOffset->isChecked();
    options.writeGpsTime = m_cbGpsTime->isChecked();
    options.writeDirection = m_cbDirection->isChecked();
    options.writeImgDirection = m_cbImgDirection->isChecked();
    options.writeFixQuality = m_cbFixQuality->isChecked();
    options.maxHdop = m_cbMaxHdop->isChecked() ? m_sbMaxHdop->value() : 0;
    options.minSatellites = m_cbMinSats->isChecked() ? m_sbMinSats->value() : 0;
    options.photosAsTrack = m_cbPhotosAsTrack->isChecked();
    // The unnamed clock has no row, so it is carried over from m_clocks first. Named clocks come
    // only from the rows, so a row left empty drops that camera's correction.
    for (const CameraClock &clock : std::as_const(m_clocks)) {
        if (clock.camera.isEmpty())
            options.cameraClocks.append(clock);
    }
    for (int row = 0; row < m_twCameras->rowCount(); ++row) {
        std::optional<CameraClock> clock;
        if (!rowClock(row, clock))
            return;
        if (clock)
            options.cameraClocks.append(*clock);
    }
    // m_clocks now matches what was stored, so the next setCameras lists exactly that.
    m_clocks = options.cameraClocks;
    m_session.storeMatchOptions(options);
    m_session.storePlaceNames(m_cbPlaceNames->isChecked());
    // Shown as it will be read back: "-2:10" becomes "-0:02:10".
    m_leClockOffset->setText(formatClockOffset(options.clockOffsetSeconds));
    accept();
}

// Cancelling the file dialog or the time prompt changes nothing. The typed time is passed on as it
// stands for the session to read.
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

// The session works out the offset in seconds and the photo's date taken. Any result other than
// Found is shown as a warning and changes nothing.
bool MatchingDialog::setOffsetFromPhoto(const QString &photo, const QString &shownTime)
{
    int seconds = 0;
    SerialDate taken = 0;
    const ClockSyncResult result =
        m_session.clockOffsetFromPhoto(photo, shownTime, seconds, &taken);
    if (result != ClockSyncResult::Found) {
        MessageBox::ask(clockSyncProblem(result, photo), MessageKind::Warning, OkButton, this);
        return false;
    }
    const QList<QTableWidgetItem *> selected = m_twCameras->selectedItems();
    // With no row selected the camera name is empty, which selects the clock for every other
    // camera.
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    const QString camera = row < 0 ? QString() : m_twCameras->item(row, 0)->text();
    // A fixed correction for every camera stays what it always was: the box.
    if (camera.isEmpty() && !m_cbDrift->isChecked()) {
        m_clocks.removeIf([](const CameraClock &clock) { return clock.camera.isEmpty(); });
        m_leClockOffset->setText(formatClockOffset(seconds));
        showDefaultDrift();
        return true;
    }
    // A row typed over is what it shows: its earlier syncs are gone.
    std::optional<CameraClock> typed;
    // Earlier syncs stay for the unnamed clock. For a row they stay only when it still reads as a
    // clock whose first sync has a nonzero cameraTime. For example, a row showing "drifting, 2
    // clock photo(s)" keeps both syncs and gets a third, while a row typed over with "0:01:00"
    // starts again from this photo.
    const bool keep = row < 0 || (rowClock(row, typed) && typed && typed->syncs.size() > 0 &&
                                  typed->syncs.first().cameraTime != 0);
    // Matches by exact name, and a camera without a clock yet gets an empty one. The iterator is
    // taken again after append, which may move the list's storage.
    auto clock = std::find_if(m_clocks.begin(), m_clocks.end(),
                              [&camera](const CameraClock &c) { return c.camera == camera; });
    if (clock == m_clocks.end()) {
        m_clocks.append({camera, {}});
        clock = m_clocks.end() - 1;
    }
    // Without drift the clock ends with this single sync and shows as a fixed offset.
    if (!m_cbDrift->isChecked() || !keep)
        clock->syncs.clear();
    clock->syncs.append({taken, seconds});
    // The cell is rewritten to what clockText shows, so rowClock later reads it as unchanged and
    // keeps every sync. Signals are blocked so this does not count as an edit.
    if (row >= 0) {
        const QSignalBlocker blocker(m_twCameras);
        m_twCameras->item(row, 1)->setText(clockText(camera));
    }
    // The unnamed clock may have changed and the table's signals were blocked, so the label and OK
    // are refreshed here.
    showDefaultDrift();
    updateControls();
    return true;
}
