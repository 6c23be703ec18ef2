/*
 * Shows the preview table and reads its photos in the background. readPhotos resets the model to
 * unread rows, then starts a Preview run of the session on a worker thread, after the window's
 * first paint or a fallback timer. The run's PreviewFeedback posts each decided photo to this
 * thread, where photoRead gathers consecutive rows and applyRead hands them to the model in
 * batches. m_generation tags each reading so that rows of a replaced run are dropped, while
 * setHeld, cancelReading, resumeReading and runFinished share flags to stop, restart and re-read a
 * run cut short. The buttons and the context menu only emit signals with the selected paths.
 */
#include "previewwindow.h"

#include "desktop.h"
#include "geotag/geotagsession.h"
#include "messagebox.h"
#include "previewmodel.h"
#include "thumbnailloader.h"
#include "track/typedposition.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace {

// The photos' pictures in the name column, in pixels.
constexpr int ThumbnailEdge = 48;
// How long read photos wait to be shown together.
constexpr int ApplyMilliseconds = 50;
// The run waits for the window's first paint, but not longer than this: a window that is
// never drawn (minimised, on another desktop) still reads.
constexpr int StartFallbackMilliseconds = 300;

}  // namespace

// What the preview's run tells: each photo as it is decided, in file order, handed to the
// window's thread. A preview asks nothing and shows no progress but its rows.
class PreviewFeedback : public GeotagFeedback {
public:
    using Decided = std::function<void(int row, const SurveyedPhoto &photo)>;

    explicit PreviewFeedback(Decided decided) : m_decided(std::move(decided)) { }

    // A preview answers Yes to every question without asking.
    Answer ask(RunQuestion, const QString &) override { return Answer::Yes; }
    void showProgress(const QString &, int, int) override { }
    void setBusyCursor(bool) override { }
    void photoDecided(int row, const SurveyedPhoto &photo, const PhotoPlan &) override
    {
        // Called on the run's thread; m_decided posts the photo on to the window's thread.
        m_decided(row, photo);
    }
    // Polled by the run; it is atomic because stop is set from the window's thread while the run
    // reads it on its own thread.
    bool stopRequested() override { return m_stop; }
    // A hung ExifTool: the rows not reached say "not read yet", the photos before "not read".
    void runEnded(const QString &) override { }

    void stop() { m_stop = true; }

private:
    Decided m_decided;
    std::atomic_bool m_stop = false;
};

PreviewWindow::PreviewWindow(GeotagSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_session(session),
      m_model(new PreviewModel(this)),
      m_thumbnails(new ThumbnailLoader(ThumbnailEdge, this)),
      m_proxy(new QSortFilterProxyModel(this)),
      m_applyTimer(new QTimer(this)),
      m_startTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmPreview"));
    // Closing the main window ends the program, the preview open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Preview"));
    resize(820, 480);

    // The model asks this loader for pictures; both are children of the window.
    m_model->setThumbnailLoader(m_thumbnails);
    m_proxy->setSourceModel(m_model);
    // Columns sort by the SortRole values, not by the display texts.
    m_proxy->setSortRole(PreviewModel::SortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tvPhotos"));
    m_table->setAccessibleName(tr("Photos"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::AscendingOrder);  // the run's order until a column is chosen
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows dragged onto the map place their photos there.
    m_table->setDragEnabled(true);
    m_table->setDragDropMode(QAbstractItemView::DragOnly);
    m_table->verticalHeader()->hide();
    // Every row as high as a picture: rows that grow as pictures come would jump.
    m_table->setIconSize(QSize(ThumbnailEdge, ThumbnailEdge));
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(ThumbnailEdge + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Photo names differ at their ends (IMG_0001.JPG, IMG_0001 (2).JPG): both ends stay.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(PreviewModel::ThumbnailColumn,
                                                      QHeaderView::Fixed);
    m_table->setColumnWidth(PreviewModel::ThumbnailColumn, ThumbnailEdge + 8);
    // Keys move the current row; a click on the current row moves nothing but still counts.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // m_selecting silences photoChosen while selectPhotoRow moves the current row, so
                // a row chosen elsewhere is not echoed back.
                if (!m_selecting && current.isValid())
                    emit photoChosen(m_proxy->mapToSource(current).row());
            });
    // A click on a row that was not current emits photoChosen twice: once here and once from
    // currentRowChanged.
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        emit photoChosen(m_proxy->mapToSource(index).row());
    });

    m_laCount = new QLabel(this);
    m_laCount->setObjectName(QStringLiteral("laCount"));
    m_pbReading = new QProgressBar(this);
    m_pbReading->setObjectName(QStringLiteral("pbReading"));
    m_pbReading->setAccessibleName(tr("Photos read"));
    m_btnCancel = new QPushButton(tr("&Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnCancel, &QPushButton::clicked, this, &PreviewWindow::cancelReading);

    const auto button = [this](const QString &text, const char *name) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_btnStart = button(tr("&Start"), "btnStart");
    m_btnStartSelected = button(tr("Start with s&elected photos only"), "btnStartSelected");
    m_btnPlace = button(tr("&Place at position..."), "btnPlace");
    m_btnRemoveGps = button(tr("&Remove GPS data..."), "btnRemoveGps");
    m_btnClearPlacements = button(tr("C&lear placements"), "btnClearPlacements");
    connect(m_btnStart, &QPushButton::clicked, this, &PreviewWindow::startRequested);
    connect(m_btnStartSelected, &QPushButton::clicked, this, [this] {
        const QStringList paths = selectedPaths();
        // Nothing is emitted when every selected photo has a nativePath, since selectedPaths
        // leaves those out.
        if (!paths.isEmpty())
            emit startSelectedRequested(paths);
    });
    connect(m_btnPlace, &QPushButton::clicked, this, &PreviewWindow::askPosition);
    connect(m_btnRemoveGps, &QPushButton::clicked, this, &PreviewWindow::askRemoveGps);
    connect(m_btnClearPlacements, &QPushButton::clicked, this,
            &PreviewWindow::clearPlacementsRequested);
    // The same for the selection, on its context menu.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // No menu when there is no path to act on or while run actions are disabled; its actions
        // click the buttons, so the buttons' own handlers do the work.
        if (selectedPaths().isEmpty() || !m_runActionsEnabled)
            return;
        QMenu menu(this);
        menu.addAction(m_btnStartSelected->text(), m_btnStartSelected, &QPushButton::click);
        menu.addAction(m_btnPlace->text(), m_btnPlace, &QPushButton::click);
        menu.addAction(m_btnRemoveGps->text(), m_btnRemoveGps, &QPushButton::click);
        menu.exec(m_table->viewport()->mapToGlobal(at));
    });
    // The buttons follow the selection, enabled only when it holds a path.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreviewWindow::updateSelectionActions);
    closeOnEscape(this);

    // Two rows, so that the window stays narrow enough for small screens at large scales.
    auto *actions = new QHBoxLayout;
    actions->addWidget(m_btnStart);
    actions->addWidget(m_btnStartSelected);
    actions->addStretch(1);
    auto *selection = new QHBoxLayout;
    selection->addWidget(m_btnPlace);
    selection->addWidget(m_btnClearPlacements);
    selection->addWidget(m_btnRemoveGps);
    selection->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_laCount, 1);
    bottom->addWidget(m_pbReading);
    bottom->addWidget(m_btnCancel);
    m_laOverlap = new QLabel(this);
    m_laOverlap->setObjectName(QStringLiteral("laOverlap"));
    m_laOverlap->setWordWrap(true);
    m_laOverlap->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_laOverlap);
    layout->addLayout(bottom);
    layout->addLayout(selection);
    layout->addLayout(actions);
    // Counts and names may be long: the labels give way rather than widen the window.
    m_laCount->setMinimumWidth(1);
    m_laCount->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // Read photos wait ApplyMilliseconds after the first of a batch, then applyRead hands them
    // over together.
    m_applyTimer->setSingleShot(true);
    m_applyTimer->setInterval(ApplyMilliseconds);
    connect(m_applyTimer, &QTimer::timeout, this, &PreviewWindow::applyRead);
    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &QTimer::timeout, this, &PreviewWindow::startReading);
    // The watcher reports on this thread once the worker's session.run has returned.
    connect(&m_run, &QFutureWatcherBase::finished, this, &PreviewWindow::runFinished);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // Thumbnail arrivals change only DecorationRole and leave the counts unchanged.
                if (roles != QList<int> {Qt::DecorationRole})
                    updateCount();
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, &PreviewWindow::updateCount);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PreviewWindow::fitNameColumn);
    // Gives the model the session's track and settings before any photos come.
    redecide();
    updateSelectionActions();
    // Hidden until a reading starts.
    m_pbReading->hide();
    m_btnCancel->hide();
}

PreviewWindow::~PreviewWindow()
{
    // The run holds references to the session and to m_feedback; stopping it and waiting here
    // keeps both alive until it returns.
    if (m_feedback)
        m_feedback->stop();
    m_run.waitForFinished();
}

void PreviewWindow::readPhotos()
{
    const QStringList &files = m_session.files();
    // A new generation makes rows still queued from an earlier run be dropped in the posted
    // lambda.
    ++m_generation;
    // The unnamable files take the first rows, and read rows arrive for the rows after them.
    m_firstFileRow = int(m_session.unnamableFiles().size());
    m_toRead = int(files.size());
    m_read = 0;
    m_model->setPhotos(unreadPhotos(files, m_session.unnamableFiles()));
    m_pbReading->setRange(0, m_toRead);
    m_pbReading->setValue(0);
    // With no files, there is nothing to read, so neither the progress bar nor Cancel is shown.
    m_pbReading->setVisible(!files.isEmpty());
    m_btnCancel->setVisible(!files.isEmpty());
    m_btnCancel->setEnabled(true);
    m_arrived.clear();
    m_applyTimer->stop();
    m_cutShort = false;
    m_stoppedByHold = false;
    // The unnamable photos are decided without reading.
    m_startPending = !files.isEmpty();
    if (!m_startPending) {
        // A run still going is stopped; with nothing pending, runFinished then ends the reading.
        if (running())
            m_feedback->stop();
        return;
    }
    // The run's ExifTools starting (a fork, and Perl compiling on a shared CPU) would slow the
    // window's first paint, the moment the user waits for most.
    if (isVisible() && !m_painted) {
        if (running())
            m_feedback->stop();
        m_startTimer->start(StartFallbackMilliseconds);
    } else {
        startReading();
    }
}

void PreviewWindow::startReading()
{
    // The timer is stopped first and m_startPending is checked, so a paint and a fallback cannot
    // start the reading twice.
    m_startTimer->stop();
    if (!m_startPending)
        return;
    // The session runs one run at a time: this one starts once the last has ended, or once
    // the hold is released.
    if (running()) {
        // runFinished sees m_startPending and calls resumeReading, which comes back here.
        m_feedback->stop();
        return;
    }
    // While held, the reading stays pending until setHeld(false) resumes it.
    if (m_held)
        return;
    m_startPending = false;
    // The generation is captured by value, so rows posted later can be compared with m_generation.
    const int generation = m_generation;
    m_feedback =
        std::make_unique<PreviewFeedback>([this, generation](int row, const SurveyedPhoto &photo) {
            // Queued, so photoRead runs on the window's thread with its own copy of the photo.
            QMetaObject::invokeMethod(
                this,
                [this, generation, row, photo] {
                    // Rows of a reading since replaced belong to no row now.
                    if (generation == m_generation)
                        photoRead(row, photo);
                },
                Qt::QueuedConnection);
        });
    m_running = true;
    // The worker gets references; the destructor's stop and wait keep the session and the feedback
    // alive while it runs.
    GeotagSession &session = m_session;
    PreviewFeedback &feedback = *m_feedback;
    m_run.setFuture(
        QtConcurrent::run([&session, &feedback] { session.run(feedback, RunMode::Preview); }));
}

void PreviewWindow::runFinished()
{
    m_running = false;
    // The feedback is freed only after the run has returned.
    m_feedback.reset();
    // Every row the run decided has arrived by now.
    applyRead();
    // A run stopped by setHeld(true) before every file was read is marked cut short, so it is read
    // again once released; std::exchange clears the flag either way.
    if (std::exchange(m_stoppedByHold, false) && m_read < m_toRead)
        m_cutShort = true;
    // A reading requested meanwhile, or a cut-short one no longer held, starts again; otherwise
    // the progress bar and Cancel go away. For example, held at 40 of 100, the bar is hidden;
    // setHeld(false) later reads again from row 0.
    if (m_startPending || (m_cutShort && !m_held))
        resumeReading();
    else
        readingEnded();
    emit runEnded();
}

void PreviewWindow::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held) {
        // Holding only stops a running run; a pending start waits on startReading's m_held check.
        if (running()) {
            m_stoppedByHold = true;
            m_feedback->stop();
        }
        return;
    }
    resumeReading();
}

void PreviewWindow::resumeReading()
{
    if (m_held || running())
        return;
    // A reading cut short reads again, its rows kept meanwhile.
    if (m_cutShort && !m_startPending) {
        m_cutShort = false;
        // A new generation with the counts reset; the old rows stay in the model until their new
        // versions arrive.
        ++m_generation;
        m_read = 0;
        m_arrived.clear();
        m_pbReading->setValue(0);
        m_pbReading->show();
        m_btnCancel->setEnabled(true);
        m_btnCancel->show();
        m_startPending = true;
    }
    // While the start timer runs, the paint or the fallback starts the reading instead.
    if (m_startPending && !m_startTimer->isActive())
        startReading();
}

void PreviewWindow::redecide()
{
    m_model->replan(m_session.track(), m_session.planSettings());
}

void PreviewWindow::cancelReading()
{
    // Clears every pending start and re-read. A running run is stopped and runFinished hides the
    // progress; otherwise the progress is hidden now.
    m_btnCancel->setEnabled(false);
    m_startPending = false;
    m_startTimer->stop();
    m_cutShort = false;
    m_stoppedByHold = false;
    if (running())
        m_feedback->stop();
    else
        readingEnded();
}

bool PreviewWindow::reading() const
{
    return m_startPending || running();
}

void PreviewWindow::selectPhotoRow(int row)
{
    // Mapped through the proxy, so the sorted view finds the model's row; a row out of range gives
    // an invalid index and nothing happens.
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, 0));
    if (!index.isValid())
        return;
    m_selecting = true;
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    m_selecting = false;
    m_table->scrollTo(index);
}

int PreviewWindow::selectedPhotoRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // -1 when nothing is selected.
    return rows.isEmpty() ? -1 : m_proxy->mapToSource(rows.constFirst()).row();
}

QList<int> PreviewWindow::selectedPhotoRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.append(m_proxy->mapToSource(index).row());
    // Model rows in ascending order, whatever the sort.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList PreviewWindow::selectedPaths() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows()) {
        const int row = m_proxy->mapToSource(index).row();
        // Photos with a nativePath are left out.
        if (m_model->photo(row).nativePath.isEmpty())
            rows << row;
    }
    // The run's order, whatever the sort.
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (int row : std::as_const(rows))
        paths << m_model->photo(row).path;
    return paths;
}

void PreviewWindow::setRunActionsEnabled(bool enabled)
{
    m_runActionsEnabled = enabled;
    m_btnStart->setEnabled(enabled);
    m_btnClearPlacements->setEnabled(enabled);
    updateSelectionActions();
}

void PreviewWindow::updateSelectionActions()
{
    // The selection buttons need both enabled run actions and at least one selected path.
    const bool any = m_runActionsEnabled && !selectedPaths().isEmpty();
    m_btnStartSelected->setEnabled(any);
    m_btnRemoveGps->setEnabled(any);
    m_btnPlace->setEnabled(any);
}

bool PreviewWindow::placeSelectedAt(const QString &text, QString &problem)
{
    const QStringList paths = selectedPaths();
    if (paths.isEmpty()) {
        problem = tr("Select the photos to place first.");
        return false;
    }
    TypedPosition position;
    // parseTypedPosition sets problem when the text is not a position.
    if (!parseTypedPosition(text, position, problem))
        return false;
    emit placeRequested(paths, position.latitude, position.longitude);
    return true;
}

void PreviewWindow::askPosition()
{
    const int count = int(selectedPaths().size());
    if (count == 0)
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgPlace"));
    dialog.setWindowTitle(tr("Place at position"));
    auto *prompt = new QLabel(
        count == 1 ? tr("Position for the photo, such as 47.1, 11.2 or N 47° 6.000' E 11° 12.000':")
                   : tr("Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000' E 11° "
                        "12.000':",
                        nullptr, count),
        &dialog);
    prompt->setWordWrap(true);
    auto *edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("lePosition"));
    prompt->setBuddy(edit);
    auto *problemLabel = new QLabel(&dialog);
    problemLabel->setObjectName(QStringLiteral("laPositionProblem"));
    problemLabel->setWordWrap(true);
    problemLabel->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(prompt);
    layout->addWidget(edit);
    layout->addWidget(problemLabel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A text that is no position keeps the box open and says what is wrong; nothing changes.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        QString problem;
        // The dialog closes only once the position was accepted and placeRequested was emitted.
        if (placeSelectedAt(edit->text(), problem)) {
            dialog.accept();
            return;
        }
        problemLabel->setText(problem);
        problemLabel->show();
    });
    dialog.exec();
}

void PreviewWindow::askRemoveGps()
{
    const QStringList paths = selectedPaths();
    if (paths.isEmpty())
        return;
    const QString text =
        paths.size() == 1
            ? tr("Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose "
                 "data is kept in a sidecar loses it there.")
            : tr("Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose "
                 "data is kept in a sidecar lose it there.",
                 nullptr, int(paths.size()));
    // Only Yes emits; No, or closing the box, does nothing.
    if (MessageBox::ask(text, MessageKind::Warning, YesButton | NoButton, this) == Answer::Yes)
        emit removeGpsRequested(paths);
}

void PreviewWindow::fitNameColumn()
{
    m_table->resizeColumnToContents(PreviewModel::NameColumn);
    // Very long names are elided in the middle rather than push the other columns away.
    const int most = std::max(160, m_table->viewport()->width() / 2);
    if (m_table->columnWidth(PreviewModel::NameColumn) > most)
        m_table->setColumnWidth(PreviewModel::NameColumn, most);
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    // Never larger than the screen it is on, whatever the scale factor.
    if (const QScreen *shown = screen()) {
        const QRect available = shown->availableGeometry();
        // The frame is the title bar and borders: frameGeometry minus the client geometry.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize most = available.size() - frame;
        if (width() > most.width() || height() > most.height())
            resize(size().boundedTo(most));
        QRect placed = frameGeometry();
        if (!available.contains(placed)) {
            // Clamped so the frame lies inside the available area; the max keeps the upper bound
            // at or above the left edge, so a frame wider than the screen aligns left. For
            // example, with an area of 0..1919, a width of 800 and a left of 1500, the window
            // moves to 1120.
            placed.moveLeft(
                std::clamp(placed.left(), available.left(),
                           std::max(available.left(), available.right() - placed.width() + 1)));
            placed.moveTop(
                std::clamp(placed.top(), available.top(),
                           std::max(available.top(), available.bottom() - placed.height() + 1)));
            move(placed.topLeft());
        }
    }
    QWidget::showEvent(event);
    // Names are fitted again once the viewport has its shown width.
    fitNameColumn();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // Closing stops the reading.
    cancelReading();
    QWidget::closeEvent(event);
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden window counts as unpainted, so readPhotos waits for the next paint again.
    m_painted = false;
    emit hidden();
}

void PreviewWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Restarting the single-shot timer at 0 replaces a running fallback.
    m_painted = true;
    // Once this paint has reached the screen.
    if (m_startPending)
        m_startTimer->start(0);
}

void PreviewWindow::photoRead(int row, const SurveyedPhoto &photo)
{
    // The unnamable photos were decided without reading.
    if (row < m_firstFileRow)
        return;
    // A row that does not follow the batch's last row flushes the batch first, so each batch is
    // one run of consecutive rows for setPhotos(firstRow, ...). For example, with 5, 6 and 7
    // gathered, row 9 applies rows 5 to 7 and starts a new batch.
    if (!m_arrived.isEmpty() && row != m_arrivedFirst + m_arrived.size())
        applyRead();
    if (m_arrived.isEmpty())
        m_arrivedFirst = row;
    m_arrived.append(photo);
    // Only the batch's first photo starts the timer, so a batch waits at most ApplyMilliseconds
    // from its first arrival.
    if (!m_applyTimer->isActive())
        m_applyTimer->start();
}

void PreviewWindow::applyRead()
{
    m_applyTimer->stop();
    if (m_arrived.isEmpty())
        return;
    m_read += int(m_arrived.size());
    // std::exchange moves the batch out and leaves m_arrived empty for the next one.
    m_model->setPhotos(m_arrivedFirst, std::exchange(m_arrived, {}));
    m_pbReading->setValue(m_read);
    // Once every file is read, the name column is fitted to the full names.
    if (m_read == m_toRead)
        fitNameColumn();
}

void PreviewWindow::readingEnded()
{
    // Rows still gathered are handed over before the progress goes.
    applyRead();
    m_pbReading->hide();
    m_btnCancel->hide();
}

void PreviewWindow::updateCount()
{
    m_laCount->setText(m_model->countText());
    // The overlap warning shows only while there is one.
    const QString apart = m_model->overlapText();
    m_laOverlap->setText(apart);
    m_laOverlap->setVisible(!apart.isEmpty());
}
