#include "previewwindow.h"

#include "geotag/geotagsession.h"
#include "previewmodel.h"
#include "thumbnailloader.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// The photos' pictures in the name column, in pixels.
constexpr int ThumbnailEdge = 48;
// How long read photos wait to be shown together.
constexpr int ApplyMilliseconds = 50;
// The survey waits for the window's first paint, but not longer than this: a window that is
// never drawn (minimised, on another desktop) still reads.
constexpr int StartFallbackMilliseconds = 300;

}  // namespace

PreviewWindow::PreviewWindow(GeotagSession &session, PhotoSurvey::ProcessFactory processes,
                             QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_session(session),
      m_survey(new PhotoSurvey(std::move(processes), this)),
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

    m_model->setThumbnailLoader(m_thumbnails);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(PreviewModel::SortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tvPhotos"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::AscendingOrder);  // the run's order until a column is chosen
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Every row as high as a picture: rows that grow as pictures come would jump.
    m_table->setIconSize(QSize(ThumbnailEdge, ThumbnailEdge));
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(ThumbnailEdge + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Keys move the current row; a click on the current row moves nothing but still counts.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_selecting && current.isValid())
                    emit photoChosen(m_proxy->mapToSource(current).row());
            });
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        emit photoChosen(m_proxy->mapToSource(index).row());
    });

    m_laCount = new QLabel(this);
    m_laCount->setObjectName(QStringLiteral("laCount"));
    m_pbReading = new QProgressBar(this);
    m_pbReading->setObjectName(QStringLiteral("pbReading"));
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnCancel, &QPushButton::clicked, this, &PreviewWindow::cancelReading);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_laCount, 1);
    bottom->addWidget(m_pbReading);
    bottom->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(bottom);

    m_applyTimer->setSingleShot(true);
    m_applyTimer->setInterval(ApplyMilliseconds);
    connect(m_applyTimer, &QTimer::timeout, this, &PreviewWindow::applyRead);
    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &QTimer::timeout, this, &PreviewWindow::startReading);
    connect(m_survey, &PhotoSurvey::photoRead, this, &PreviewWindow::photoRead);
    connect(m_survey, &PhotoSurvey::finished, this, &PreviewWindow::readingEnded);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles != QList<int>{Qt::DecorationRole})
                    updateCount();
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, &PreviewWindow::updateCount);
    redecide();
    m_pbReading->hide();
    m_btnCancel->hide();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::readPhotos()
{
    const QStringList &files = m_session.files();
    m_firstFileRow = int(m_session.unnamableFiles().size());
    m_read = 0;
    m_model->setPhotos(unreadPhotos(files, m_session.unnamableFiles()));
    m_pbReading->setRange(0, int(files.size()));
    m_pbReading->setValue(0);
    m_pbReading->setVisible(!files.isEmpty());
    m_btnCancel->setVisible(!files.isEmpty());
    m_btnCancel->setEnabled(true);
    m_arrived.clear();
    m_applyTimer->stop();
    m_filesToRead = files;
    m_startPending = true;
    // The survey's ExifTool starting (a fork, and Perl compiling on a shared CPU) would slow the
    // window's first paint, the moment the user waits for most.
    if (isVisible() && !m_painted) {
        // What the survey under way still sends belongs to no survey now.
        m_survey->cancel();
        m_startTimer->start(StartFallbackMilliseconds);
    } else {
        startReading();
    }
}

void PreviewWindow::startReading()
{
    m_startTimer->stop();
    if (!m_startPending)
        return;
    m_startPending = false;
    m_survey->start(std::exchange(m_filesToRead, {}));
}

void PreviewWindow::redecide()
{
    PlanSettings settings;
    settings.options = m_session.matchOptions();
    settings.timeSettings = m_session.timeSettings();
    settings.localZone = m_session.localZone();
    settings.forceSidecar = m_session.forceSidecar();
    m_model->replan(m_session.track(), settings);
}

void PreviewWindow::cancelReading()
{
    m_btnCancel->setEnabled(false);
    if (m_startPending) {
        m_startPending = false;
        m_startTimer->stop();
        m_filesToRead.clear();
        readingEnded(true);
        return;
    }
    m_survey->cancel();
}

bool PreviewWindow::reading() const
{
    return m_startPending || m_survey->running();
}

void PreviewWindow::selectPhotoRow(int row)
{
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
    return rows.isEmpty() ? -1 : m_proxy->mapToSource(rows.constFirst()).row();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    cancelReading();
    QWidget::closeEvent(event);
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_painted = false;
    emit hidden();
}

void PreviewWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    m_painted = true;
    // Once this paint has reached the screen.
    if (m_startPending)
        m_startTimer->start(0);
}

void PreviewWindow::photoRead(int index, const SurveyedPhoto &photo)
{
    if (m_startPending)
        return;
    const int row = m_firstFileRow + index;
    if (!m_arrived.isEmpty() && row != m_arrivedFirst + m_arrived.size())
        applyRead();
    if (m_arrived.isEmpty())
        m_arrivedFirst = row;
    m_arrived.append(photo);
    if (!m_applyTimer->isActive())
        m_applyTimer->start();
}

void PreviewWindow::applyRead()
{
    m_applyTimer->stop();
    if (m_arrived.isEmpty())
        return;
    m_read += int(m_arrived.size());
    m_model->setPhotos(m_arrivedFirst, std::exchange(m_arrived, {}));
    m_pbReading->setValue(m_read);
}

void PreviewWindow::readingEnded(bool cancelled)
{
    Q_UNUSED(cancelled);
    if (m_startPending)
        return;
    applyRead();
    m_pbReading->hide();
    m_btnCancel->hide();
}

void PreviewWindow::updateCount()
{
    m_laCount->setText(m_model->countText());
}
