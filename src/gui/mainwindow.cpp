/*
 * Builds the main window's three steps, which open a track, choose an image folder and start a
 * run, and drives them through the session. A track loads on a worker thread and is taken in on
 * the window's thread. A run goes on a one-thread pool and reports through WindowFeedback, which
 * hands every update back to the window in order. m_loading and m_running block other loads, runs
 * and placements while they last, and a close waits for them to end. Whatever changes what the
 * preview's own run reads first holds the preview and waits until it is idle. Map markers come
 * from the preview's plans or from the last run's matched photos.
 */
#include "mainwindow.h"

#include "desktop.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/matchingdialog.h"
#include "dialogs/rawfilesdialog.h"
#include "dialogs/timezonedialog.h"
#include "geotag/appinfo.h"
#include "geotag/geotagsession.h"
#include "geotag/runjournal.h"
#include "geotag/runlock.h"
#include "geotag/runundo.h"
#include "geotag/takenhere.h"
#include "geotag/timedoubts.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "previewmodel.h"
#include "previewwindow.h"
#include "time/zonenames.h"
#include "track/trackformats.h"
#include "util/datafiles.h"
#include "util/decimal.h"
#include "util/messages.h"
#include "widgets/clicklabel.h"
#include "widgets/elidedlabel.h"
#include "widgets/stepstrip.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools; it is translated where the
// label is made.
constexpr char AdvertisementText[] = QT_TRANSLATE_NOOP(
    "MainWindow",
    "With our software Kestra you can view and adjust the GPS positions in a map. It also lets "
    "you correct date and time of your photos. ");

// Sets the object name and returns the same widget, so a widget can be created and named in one
// expression.
template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The steps' sizes at the default font: buttons, the gap before the labels, the labels' columns.
constexpr QSize StepButtonSize(123, 25);
constexpr int LabelHeight = 16;
constexpr int CaptionWidth = 107;
constexpr int LabelColumnWidth = 260;
constexpr int ButtonGap = 23;
constexpr int FolderOptionWidth = 140;
constexpr int ProgressWidth = 241;
constexpr int AdHeight = 58;
constexpr int FooterHeight = 34;
constexpr int ProductMinimumWidth = 142;

// The captions beside the track's and the folder's values.
constexpr char StartTimeCaption[] = QT_TRANSLATE_NOOP("MainWindow", "Start time:");
constexpr char EndTimeCaption[] = QT_TRANSLATE_NOOP("MainWindow", "End time:");
constexpr char TrackPointsCaption[] = QT_TRANSLATE_NOOP("MainWindow", "Track points:");
constexpr char ImageFilesCaption[] = QT_TRANSLATE_NOOP("MainWindow", "Image files:");
// What the path labels say before a track or a folder is chosen.
constexpr char TrackPrompt[] = QT_TRANSLATE_NOOP("MainWindow", "Open GPS track file");
constexpr char FolderPrompt[] =
    QT_TRANSLATE_NOOP("MainWindow", "Select the folder which contains the photos");

// Uses the same context as the QT_TRANSLATE_NOOP marks, so the captions and prompts kept as plain
// text here find their translations.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// A caption as the accessible name of the value beside it.
QString captionName(const char *caption)
{
    // ASCII colons and full-width colons are both stripped, so "Start time:" becomes "Start time".
    QString name = translated(caption).trimmed();
    while (name.endsWith(u':') || name.endsWith(u'\uff1a'))
        name.chop(1);
    return name.trimmed();
}

// A one-line label, 16 pixels high or more; its text, set later, never widens the window.
template <typename Label>
Label *lineLabel(QWidget *parent, const char *name)
{
    auto *label = named(new Label(parent), name);
    // At least 16 pixels high, or the font's line height when that is larger.
    label->setMinimumHeight(std::max(LabelHeight, label->fontMetrics().height()));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

// The width a one-line text needs in a label of this font.
int textWidth(const QWidget *widget, const QString &text)
{
    // The label's contents margins are added to the text's advance, so the text fits inside the
    // margins.
    const QMargins margins = widget->contentsMargins();
    return widget->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right();
}

QPushButton *stepButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = named(new QPushButton(text, parent), name);
    // Starts at 123 x 25; createSteps later widens every step button to the widest one's size
    // hint.
    button->setMinimumSize(StepButtonSize);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// A panel with a bevel along its top edge.
class BevelPanel : public QFrame {
public:
    // The bevel is a child placed by hand rather than in a layout, so it leaves the panel's layout
    // free for its content.
    explicit BevelPanel(QWidget *parent) : QFrame(parent), m_bevel(new QFrame(this))
    {
        m_bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // Redrawn over the full width, 2 pixels high, on each resize.
        m_bevel->setGeometry(0, 0, width(), 2);
        QFrame::resizeEvent(event);
    }

private:
    QFrame *m_bevel;
};

// A marker at a position's signed decimal texts; false when they do not read as numbers.
bool mapPhoto(const QString &name, const QString &latitude, const QString &longitude,
              MapPhoto &photo)
{
    // The name is set even when parsing fails. The longitude is only parsed once the latitude has
    // parsed.
    photo.name = name;
    return parseDecimal(QStringView(latitude), photo.latitude) &&
           parseDecimal(QStringView(longitude), photo.longitude);
}

// The photos a run placed, as map markers. Waypoint texts carry their signs.
QList<MapPhoto> mapPhotos(const MatchedPhotos &matched)
{
    QList<MapPhoto> photos;
    for (const Waypoint &point : matched.waypoints()) {
        // A waypoint whose texts do not parse gets no marker.
        if (MapPhoto photo; mapPhoto(point.name, point.latitude, point.longitude, photo))
            photos.append(photo);
    }
    return photos;
}

// The preview's photos that have a position to show, as map markers; rows receives the
// preview's row of each.
QList<MapPhoto> plannedPhotos(const PreviewModel &model, QList<int> &rows)
{
    // photos and rows grow together, so rows[i] is the preview row of photos[i]; updateMapPhotos
    // keeps that pairing in m_markerRows.
    QList<MapPhoto> photos;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (MapPhoto photo; plannedMarker(model.photo(row), model.plan(row), photo)) {
            photos.append(photo);
            rows.append(row);
        }
    }
    return photos;
}

// A load that ends within this long shows no progress bar.
constexpr int LoadBarDelayMs = 300;
// The load bar's steps.
constexpr int LoadBarMaximum = 1000;

}  // namespace

// The run's questions in message boxes, its progress in the window; stopRequested is set by
// the Cancel button or a close of the window. Called on the run's thread: what touches the
// window is handed to the window's thread, a question or a box waiting there for its answer.
class WindowFeedback : public GeotagFeedback {
public:
    // Holds pointers to the window's widgets and references to its m_matched and m_stopRequested.
    // The window owns it in m_feedback from beginRun until runFinished.
    WindowFeedback(QWidget *window, QProgressBar *progress, ElidedLabel *fileLabel,
                   MatchedPhotos &matched, const std::atomic_bool &stopRequested)
        : m_window(window),
          m_progress(progress),
          m_fileLabel(fileLabel),
          m_matched(matched),
          m_stopRequested(stopRequested)
    {
    }
    // On the window's thread, once the run has ended.
    ~WindowFeedback() override { showBusyCursor(false); }

    // With the positions, when known.
    Answer askOverwrite(const QString &text, const PositionChange *change) override
    {
        // The text of the position change is added only when a change is given.
        return ask(RunQuestion::OverwriteGps,
                   change ? text + u' ' + positionChangeText(*change) : text);
    }

    Answer ask(RunQuestion, const QString &text) override
    {
        // The answer stays No when the box is not shown, either because the window is going or
        // because its call is dropped.
        Answer answer = Answer::No;
        if (!m_windowGoing) {
            // BlockingQueuedConnection makes the run's thread wait until the box on the window's
            // thread has been answered, which is why answer can be captured by reference.
            QMetaObject::invokeMethod(
                m_window,
                [&] {
                    answer = MessageBox::ask(text, MessageKind::Warning,
                                             YesButton | NoButton | NoToAllButton | YesToAllButton,
                                             m_window);
                },
                Qt::BlockingQueuedConnection);
        }
        return answer;
    }

    void showProgress(const QString &fileName, int k, int total) override
    {
        // The bar's range is set by beginRun, so k alone moves it.
        Q_UNUSED(total);
        // fileName is copied into the call, because the run's thread may move on before the call
        // runs.
        post([this, fileName, k] {
            m_fileLabel->setText(fileName);
            m_progress->setValue(k);
        });
    }

    void setBusyCursor(bool busy) override
    {
        // The override cursor is changed only on the window's thread.
        post([this, busy] { showBusyCursor(busy); });
    }

    void photoDecided(int, const SurveyedPhoto &, const PhotoPlan &plan) override
    {
        // Each decided photo's camera time widens the span that runFinished compares with the
        // track.
        post([this, time = plan.cameraTime] { m_photoTimes.add(time); });
    }

    void fileDone(const GeotagFileResult &result) override
    {
        // The counters are changed only inside posted calls, on the window's thread, which is
        // where runFinished reads them.
        post([this, result] {
            // Only a failed file is listed by name, while every outcome except NotReached counts
            // as reached.
            if (result.outcome == GeotagOutcome::Failed)
                m_notWritten << QFileInfo(result.path).fileName();
            if (result.outcome != GeotagOutcome::NotReached)
                ++m_reached;
            // Counts one per file whose leftover list is not empty, however many entries that list
            // holds.
            if (!result.leftoverRemoved.isEmpty())
                ++m_leftoversRemoved;
            m_matched.add(result);
        });
    }

    // Reads the window's flag, which Cancel, a close or the window's destructor sets.
    bool stopRequested() override { return m_stopRequested; }

    void runEnded(const QString &reason) override
    {
        // Once the window is going, the reason is neither shown nor waited on.
        if (m_windowGoing)
            return;
        // The run's thread waits until the box is dismissed.
        QMetaObject::invokeMethod(
            m_window, [&] { MessageBox::ask(reason, MessageKind::Warning, OkButton, m_window); },
            Qt::BlockingQueuedConnection);
    }

    // The window goes: no more boxes are shown.
    void windowGoing() { m_windowGoing = true; }
    // The photos ExifTool could not write, by name; complete once the run has ended.
    const QStringList &notWritten() const { return m_notWritten; }
    // The files dealt with, whatever became of them.
    int reached() const { return m_reached; }
    // ExifTool's temporary files that earlier runs left, removed on the way.
    int leftoversRemoved() const { return m_leftoversRemoved; }
    // The camera times of the photos decided on.
    const TimeSpan &photoTimes() const { return m_photoTimes; }

private:
    // In the run's order, after everything the run handed over before.
    template <typename Call>
    void post(Call &&call)
    {
        // Queued calls to one object run on its thread in the order they were posted, so the
        // label, the bar and the counters see the run's events in sequence.
        QMetaObject::invokeMethod(m_window, std::forward<Call>(call), Qt::QueuedConnection);
    }

    void showBusyCursor(bool busy)
    {
        // Repeated calls with the same state do nothing, so each override cursor set is matched by
        // exactly one restore; the destructor's call removes one that is still on.
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

    QWidget *m_window;
    QProgressBar *m_progress;
    ElidedLabel *m_fileLabel;
    MatchedPhotos &m_matched;
    const std::atomic_bool &m_stopRequested;
    // Atomic because the window's thread sets it while the run's thread reads it.
    std::atomic_bool m_windowGoing = false;
    // The window's thread's own.
    bool m_busy = false;
    QStringList m_notWritten;
    int m_reached = 0;
    int m_leftoversRemoved = 0;
    TimeSpan m_photoTimes;
};

MainWindow::MainWindow(GeotagSession &session, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_session(session)
{
    Q_INIT_RESOURCE(wayfix);  // the resources live in a static library
    setObjectName(QStringLiteral("frmMain"));
    // The window font; the step sizes in the constants above hold at this font.
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    createMenu();

    auto *client = new QWidget(this);
    setCentralWidget(client);
    auto *steps = named(new BevelPanel(client), "Panel2");
    auto *footer = named(new BevelPanel(client), "Panel1");
    createSteps(steps);
    createFooter(footer);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(steps);
    layout->addWidget(footer);
    // Comes after createSteps, because the Start action mirrors the Start button made there.
    createKeys();
    // Fixed, at the size its texts need.
    setFixedSize(sizeHint());

    // One dialog is kept, so each open starts in the folder where the last one ended.
    m_openDialog = named(new QFileDialog(this, tr("Open GPS file")), "OpenDialog1");
    // Every format the program reads first, so no track file is hidden at the start.
    m_openDialog->setNameFilters(QStringList {message(FilterAllTrackFiles).arg(trackFilePatterns()),
                                              tr("GPS Exchange File (*.gpx)"),
                                              locationHistoryFilter()} +
                                 babelFormatFilters());
    m_openDialog->setDefaultSuffix(QStringLiteral("gpx"));
    // Several track files can be chosen at once.
    m_openDialog->setFileMode(QFileDialog::ExistingFiles);
    m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);

    m_loadBarDelay = new QTimer(this);
    m_loadBarDelay->setSingleShot(true);
    m_loadBarDelay->setInterval(LoadBarDelayMs);
    // Only a load still going after 300 ms shows the bar, which takes the advertisement's place
    // and is indeterminate while its range is 0 to 0; finishTrackLoad stops the timer.
    connect(m_loadBarDelay, &QTimer::timeout, this, [this] {
        m_adLabel->hide();
        m_progressBar->setRange(0, 0);  // busy until the parse says how far it is
        m_progressBar->show();
    });
    // The worker is finished here, but the load is taken in only once the preview's run has
    // stopped.
    connect(&m_load, &QFutureWatcherBase::finished, this,
            [this] { whenPreviewIdle([this] { finishTrackLoad(); }); });
    // A pool of its own with one thread lets only one run go at a time, and lets the destructor
    // wait for that pool alone.
    m_runThread.setMaxThreadCount(1);
    connect(&m_run, &QFutureWatcherBase::finished, this, &MainWindow::runFinished);

    setUp();
    // Centred on the primary screen's available area; with no screen the window keeps its default
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow()
{
    // m_feedback exists only between beginRun and runFinished, so this applies while a run is
    // going.
    if (m_feedback) {
        m_stopRequested = true;
        m_feedback->windowGoing();
        // A box the run asked for before it heard waits for this window: dropping the call
        // lets the run go on to its end.
        while (!m_runThread.waitForDone(20))
            QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    // The worker uses m_trackLoad, so it must end before the members go.
    m_load.waitForFinished();
    // The preview, a child, goes after this window's members and says it was hidden.
    if (m_preview) {
        // Its signals must not reach this half-destroyed window.
        disconnect(m_preview, nullptr, this, nullptr);
        disconnect(m_preview->model(), nullptr, this, nullptr);
    }
}

void MainWindow::createMenu()
{
    QMenuBar *bar = menuBar();
    // The menu bar stays inside the window on every platform.
    bar->setNativeMenuBar(false);
    // The texts are only marked with QT_TR_NOOP where they are given; tr translates them here, and
    // the hint serves as both status tip and tool tip.
    const auto add = [this](QMenu *menu, const char *name, const char *text, const char *hint,
                            auto slot) {
        QAction *action = menu->addAction(tr(text), this, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setStatusTip(tr(hint));
        action->setToolTip(tr(hint));
        return action;
    };
    QMenu *file = named(bar->addMenu(tr("&File")), "miFile");
    m_openAction = add(file, "miOpenGpsFile", QT_TR_NOOP("&Open GPS file..."),
                       QT_TR_NOOP("Open GPS file"), &MainWindow::openGpsFileDialog);
    m_openAction->setShortcut(QKeySequence::Open);
    add(file, "miSelectImageFolder", QT_TR_NOOP("Select &image folder..."),
        QT_TR_NOOP("Select image folder"), &MainWindow::chooseImageFolder)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m_exportAction = add(file, "miExportGpx", QT_TR_NOOP("&Export matched photos..."),
                         QT_TR_NOOP("Save the photos placed on the track as GPX waypoints"),
                         &MainWindow::exportMatchedPhotosDialog);
    // Enabled by runFinished once a run has matched any photos.
    m_exportAction->setEnabled(false);
    add(file, "miUndoRun", QT_TR_NOOP("&Undo last run..."),
        QT_TR_NOOP("Set the photos of a run back to what they were before it"),
        &MainWindow::undoRunDialog);
    file->addSeparator();
    // The platform's Quit key, and Ctrl+Q where it has none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    // close() goes through closeEvent, so a load or a run that is going delays it.
    add(file, "miClose", QT_TR_NOOP("&Close"), QT_TR_NOOP("Close"), [this] {
        close();
    })->setShortcuts(quitKeys);
    QMenu *extras = named(bar->addMenu(tr("&Extras")), "miExtras");
    m_timeZoneAction = add(extras, "miTimeZoneSettings", QT_TR_NOOP("&Time zone settings..."),
                           QT_TR_NOOP("Time zone settings"), &MainWindow::showTimeZoneSettings);
    add(extras, "miGeotagRawFiles", QT_TR_NOOP("Geotag &RAW files..."),
        QT_TR_NOOP("Geotag RAW files"), &MainWindow::showRawFilesSettings);
    add(extras, "miMatchingOptions", QT_TR_NOOP("&Matching options..."),
        QT_TR_NOOP("Matching options"), &MainWindow::showMatchingOptions);
    // Checkable; changeFolderOptions reads its check state together with the two folder boxes.
    m_videoLocalTimeAction =
        add(extras, "miVideoLocalTime", QT_TR_NOOP("&Videos' dates are local time"),
            QT_TR_NOOP("For cameras that store local time in videos rather than UTC"),
            &MainWindow::changeFolderOptions);
    m_videoLocalTimeAction->setCheckable(true);
    // The program prints nothing: Ctrl+P is free for the preview.
    add(extras, "miPreview", QT_TR_NOOP("&Preview..."),
        QT_TR_NOOP("What Start will do with each photo"), &MainWindow::showPreview)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    add(extras, "miMap", QT_TR_NOOP("M&ap..."), QT_TR_NOOP("Map"), &MainWindow::showMap)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    QMenu *help = named(bar->addMenu(tr("&Help")), "miHelp");
    QAction *contents = add(help, "miContents", QT_TR_NOOP("&Contents"), QT_TR_NOOP("Contents"),
                            &MainWindow::showHelp);
    contents->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    contents->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    add(help, "miWebsite", QT_TR_NOOP("Quorvel Systems &Website"),
        QT_TR_NOOP("Quorvel Systems Website"), &MainWindow::openWebsite);
    add(help, "miFollowUs", QT_TR_NOOP("&Follow Us"), QT_TR_NOOP("Follow Us"),
        &MainWindow::openSocialMedia)
        ->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    help->addSeparator();
    add(help, "miAbout", QT_TR_NOOP("&About"), QT_TR_NOOP("About"), &MainWindow::showAbout);
}

void MainWindow::createSteps(QWidget *panel)
{
    auto *strip = named(new StepStrip(panel), "StepStrip");
    // The strip runs down column 0 behind the three step numbers.
    strip->setFixedWidth(57);
    QFont numberFont(QStringLiteral("Arial Rounded MT Bold"));
    numberFont.setPixelSize(21);
    const char *numberNames[] = {"Label1", "Label2", "Label3"};
    const char *stepNames[] = {QT_TR_NOOP("Step 1: open the GPS track"),
                               QT_TR_NOOP("Step 2: choose the image folder"),
                               QT_TR_NOOP("Step 3: start")};
    QLayout *numbers[3];
    for (int i = 0; i < 3; ++i) {
        auto *number = named(new QLabel(QString::number(i + 1), panel), numberNames[i]);
        number->setFont(numberFont);
        strip->addNumber(number);
        // Each step's name becomes the accessible name of its number label.
        number->setAccessibleName(tr(stepNames[i]));
        auto *cell = new QHBoxLayout;
        // The numbers stand 16 pixels in from the strip's left edge.
        cell->setContentsMargins(16, 0, 0, 0);
        cell->addWidget(number, 0, Qt::AlignLeft | Qt::AlignTop);
        numbers[i] = cell;
    }

    m_gpsFileButton = stepButton(panel, "btnGpsFile", tr("&GPS file..."));
    connect(m_gpsFileButton, &QPushButton::clicked, this, &MainWindow::openGpsFileDialog);
    m_gpxFileLabel = lineLabel<ElidedLabel>(panel, "laGpxFile");
    m_gpxFileLabel->setAccessibleName(tr("GPS track file"));
    m_startTimeCaption = lineLabel<QLabel>(panel, "laStartTimeLabel");
    m_startTimeLabel = lineLabel<QLabel>(panel, "laStartTime");
    m_endTimeCaption = lineLabel<QLabel>(panel, "laEndTimeLabel");
    m_endTimeLabel = lineLabel<QLabel>(panel, "laEndTime");
    m_trackPointsCaption = lineLabel<QLabel>(panel, "laTrackPointsLabel");
    m_trackPointsLabel = lineLabel<QLabel>(panel, "laTrackPoints");
    m_settingsLabel = lineLabel<ElidedLabel>(panel, "laSettings");
    m_settingsLabel->setAccessibleName(tr("Settings in force"));

    m_imageFolderButton = stepButton(panel, "btnImageFolder", tr("&Image folder..."));
    connect(m_imageFolderButton, &QPushButton::clicked, this, &MainWindow::chooseImageFolder);
    m_imageFolderLabel = lineLabel<ElidedLabel>(panel, "laImageFolder");
    m_imageFolderLabel->setAccessibleName(tr("Image folder"));
    m_fileCountCaption = lineLabel<QLabel>(panel, "laNumberFilesLabel");
    m_fileCountLabel = lineLabel<QLabel>(panel, "laNumberFiles");
    const auto folderOption = [panel, this](const char *name, const QString &text) {
        auto *box = named(new QCheckBox(text, panel), name);
        box->setMinimumWidth(FolderOptionWidth);
        // As high as its line of text, without the room of a focus frame.
        box->setFixedHeight(std::max(17, box->fontMetrics().height() + 3));
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Each toggle stores the options and may scan the folder again; setUp blocks these signals
        // while it restores the stored state.
        connect(box, &QCheckBox::toggled, this, &MainWindow::changeFolderOptions);
        return box;
    };
    m_subfoldersBox = folderOption("cbSubfolders", tr("Include s&ubfolders"));
    m_videosBox = folderOption("cbVideos", tr("Include &videos"));

    auto *bevel1 = named(new QFrame(panel), "Bevel1");
    bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel1->setFixedHeight(2);

    m_startButton = stepButton(panel, "btnStart", tr("&Start"));
    connect(m_startButton, &QPushButton::clicked, this, &MainWindow::startGeotagging);
    m_cancelButton = stepButton(panel, "btnCancel", message(ButtonStopRun));
    // The run sees the flag through WindowFeedback::stopRequested and ends on its own; the button
    // stays disabled until the next run.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_stopRequested = true;
        m_cancelButton->setEnabled(false);
    });
    m_statusLabel = lineLabel<QLabel>(panel, "laStart");
    m_statusLabel->setAccessibleName(tr("Status"));
    m_progressBar = named(new QProgressBar(panel), "pbTotal");
    m_progressBar->setMinimumSize(ProgressWidth, 17);
    m_progressBar->setMaximumHeight(17);
    m_progressBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(tr("Progress"));
    m_adLabel = named(new QLabel(tr(AdvertisementText), panel), "laAd");
    m_adLabel->setWordWrap(true);
    m_adLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_adLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_processingFileLabel = lineLabel<ElidedLabel>(panel, "laProcessingFile");
    m_processingFileLabel->setAccessibleName(tr("File being processed"));
    // Shown and hidden in turn: the window keeps their room.
    for (QWidget *comesAndGoes :
         std::initializer_list<QWidget *> {m_cancelButton, m_progressBar, m_adLabel}) {
        // The hidden widget's space stays reserved, so showing or hiding it never changes the size
        // of the fixed window.
        QSizePolicy policy = comesAndGoes->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        comesAndGoes->setSizePolicy(policy);
    }
    const std::pair<QLabel *, const char *> values[] = {{m_startTimeLabel, StartTimeCaption},
                                                        {m_endTimeLabel, EndTimeCaption},
                                                        {m_trackPointsLabel, TrackPointsCaption},
                                                        {m_fileCountLabel, ImageFilesCaption}};
    // The value labels are named after their captions, without the colon.
    for (const auto &[label, caption] : values)
        label->setAccessibleName(captionName(caption));

    // The columns: their default widths at the least, and as wide as the texts in them need.
    QPushButton *const stepButtons[] = {m_gpsFileButton, m_imageFolderButton, m_startButton,
                                        m_cancelButton};
    // All four buttons get one width: 123, or the widest size hint when a translation needs more.
    int buttonWidth = StepButtonSize.width();
    for (const QPushButton *button : stepButtons)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    // Both folder boxes likewise get 140 pixels, or more when their texts need it.
    int optionWidth = FolderOptionWidth;
    for (const QCheckBox *box : {m_subfoldersBox, m_videosBox})
        optionWidth = std::max(optionWidth, box->sizeHint().width());
    for (QCheckBox *box : {m_subfoldersBox, m_videosBox})
        box->setMinimumWidth(optionWidth);
    for (QPushButton *button : stepButtons)
        button->setMinimumWidth(buttonWidth);
    // With the defaults max(123 + 23, 140 + 6) = 146: the labels start at the same place whichever
    // column is wider.
    const int labelsLeft = std::max(buttonWidth + ButtonGap, optionWidth + 6);
    // The caption column is 107 pixels wide, or the widest caption plus 6.
    int captionWidth = CaptionWidth;
    for (const auto &[label, caption] : values)
        captionWidth = std::max(captionWidth, textWidth(label, translated(caption)) + 6);
    // The label column grows with the caption column: a caption column of 120 gives max(260, 120 +
    // 153, 241) = 273.
    int columnWidth =
        std::max({LabelColumnWidth, captionWidth + LabelColumnWidth - CaptionWidth, ProgressWidth});
    // It must also fit the prompts and status texts, measured in the status label's font.
    for (const QString &shown : {translated(TrackPrompt), translated(FolderPrompt),
                                 message(StatusReady), message(StatusProcessing)})
        columnWidth = std::max(columnWidth, textWidth(m_statusLabel, shown));
    // Word-wrapped at the column's width and at least 58 pixels high, so a long translation wraps
    // instead of widening the window.
    m_adLabel->setMinimumSize(columnWidth,
                              std::max(AdHeight, m_adLabel->heightForWidth(columnWidth)));

    // A step: its buttons beside its labels, both columns at their widths.
    const auto block = [labelsLeft, columnWidth](QBoxLayout *buttons, QLayout *labels) {
        // The spacer is labelsLeft wide and 0 high, so it sets the button column's width without
        // adding height.
        buttons->insertSpacerItem(
            0, new QSpacerItem(labelsLeft, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
        // The stretch keeps the buttons at the top of the step.
        buttons->addStretch(1);
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        // The labels' first line stands level with the button's text.
        column->addSpacerItem(
            new QSpacerItem(columnWidth, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
        column->addLayout(labels);
        column->addStretch(1);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 1, 0, 0);
        row->setSpacing(0);
        row->addLayout(buttons);
        row->addLayout(column);
        return row;
    };
    // Each pair gives the gap above a widget and then the widget itself.
    const auto buttonColumn = [](std::initializer_list<std::pair<int, QWidget *>> widgets) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        for (const auto &[gap, widget] : widgets) {
            column->addSpacing(gap);
            column->addWidget(widget, 0, Qt::AlignLeft);
        }
        return column;
    };
    // Captions and their values, one line each.
    const auto valueRows = [captionWidth](std::initializer_list<QLabel *> labels) {
        auto *rows = new QGridLayout;
        rows->setHorizontalSpacing(0);
        rows->setVerticalSpacing(3);
        rows->setColumnMinimumWidth(0, captionWidth);
        rows->setColumnStretch(1, 1);
        int row = 0;
        // The labels are taken in pairs: the caption goes in column 0 and its value in column 1.
        for (auto it = labels.begin(); it != labels.end(); it += 2, ++row) {
            rows->addWidget(it[0], row, 0);
            rows->addWidget(it[1], row, 1);
        }
        return rows;
    };

    auto *track = new QVBoxLayout;
    track->setSpacing(0);
    track->addWidget(m_gpxFileLabel);
    track->addSpacing(6);
    track->addLayout(valueRows({m_startTimeCaption, m_startTimeLabel, m_endTimeCaption,
                                m_endTimeLabel, m_trackPointsCaption, m_trackPointsLabel}));
    track->addSpacing(3);
    track->addWidget(m_settingsLabel);

    auto *folder = new QVBoxLayout;
    folder->setSpacing(0);
    folder->addWidget(m_imageFolderLabel);
    folder->addSpacing(6);
    folder->addLayout(valueRows({m_fileCountCaption, m_fileCountLabel}));

    // The progress of a run and the advertisement after it take the same place.
    auto *progress = new QVBoxLayout;
    progress->setSpacing(0);
    progress->addSpacing(8);
    progress->addWidget(m_progressBar, 0, Qt::AlignLeft);
    progress->addSpacing(6);
    progress->addWidget(m_processingFileLabel);
    progress->addStretch(1);
    auto *afterRun = new QGridLayout;
    afterRun->setSpacing(0);
    afterRun->addWidget(m_adLabel, 0, 0, Qt::AlignTop);
    // Both sit in the same cell, one over the other; only one of them is visible at a time, and
    // their kept sizes reserve the room.
    afterRun->addLayout(progress, 0, 0);
    auto *run = new QVBoxLayout;
    run->setSpacing(0);
    run->addWidget(m_statusLabel);
    run->addSpacing(8);
    run->addLayout(afterRun);

    auto *separator = new QVBoxLayout;
    separator->setContentsMargins(0, 2, 0, 15);
    separator->addWidget(bevel1);

    // Column 0 holds the strip and the numbers, column 1 a 20 pixel gap and column 2 the steps.
    // Rows 1, 3 and 5 hold the steps and row 4 the separator, while rows 0, 2 and 6 only keep
    // gaps.
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(1, 1, 20, 1);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(1, 20);
    grid->setRowMinimumHeight(0, 14);
    grid->setRowMinimumHeight(2, 3);
    grid->setRowMinimumHeight(6, 5);
    // The strip spans all seven rows.
    grid->addWidget(strip, 0, 0, 7, 1);
    grid->addLayout(numbers[0], 1, 0);
    grid->addLayout(block(buttonColumn({{0, m_gpsFileButton}}), track), 1, 2);
    grid->addLayout(numbers[1], 3, 0);
    grid->addLayout(
        block(buttonColumn({{0, m_imageFolderButton}, {4, m_subfoldersBox}, {0, m_videosBox}}),
              folder),
        3, 2);
    grid->addLayout(separator, 4, 2);
    grid->addLayout(numbers[2], 5, 0);
    grid->addLayout(block(buttonColumn({{0, m_startButton}, {8, m_cancelButton}}), run), 5, 2);
}

void MainWindow::createFooter(QWidget *panel)
{
    m_productLabel = named(new ClickLabel(QString::fromLatin1(MakerName), panel), "laProduct");
    QFont productFont(QStringLiteral("Arial"));
    productFont.setPixelSize(16);
    productFont.setBold(true);
    productFont.setItalic(true);
    m_productLabel->setFont(productFont);
    // Wide enough for the italic overhang of a substitute font.
    m_productLabel->setFixedSize(
        std::max(ProductMinimumWidth,
                 m_productLabel->fontMetrics().horizontalAdvance(m_productLabel->text()) + 12),
        std::max(FooterHeight, m_productLabel->sizeHint().height()));
    m_productLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_productLabel->setTone(ClickLabel::Tone::Muted);
    connect(m_productLabel, &ClickLabel::clicked, this, &MainWindow::openWebsite);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->addStretch(1);
    layout->addWidget(m_productLabel);
}

void MainWindow::createKeys()
{
    // Start from anywhere in the window, whenever its button could be pressed.
    m_startAction = named(new QAction(this), "actStart");
    m_startAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // The action follows the button's enabled state, so the shortcut works only when the button
    // could be pressed; eventFilter keeps the two in step.
    m_startAction->setEnabled(m_startButton->isEnabled());
    // A click runs the same startGeotagging path as the button.
    connect(m_startAction, &QAction::triggered, m_startButton, &QPushButton::click);
    addAction(m_startAction);
    m_startButton->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // EnabledChange reaches the filter on every change of the button's enabled state.
    if (watched == m_startButton && event->type() == QEvent::EnabledChange)
        m_startAction->setEnabled(m_startButton->isEnabled());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Return presses the button that has the focus, and Start when none has.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter counts as a plain key; Ctrl+Return falls through to the Start action's
    // shortcut.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        // Focus on anything other than a push button, such as a check box, presses Start; a
        // disabled button leaves the key to the base class.
        QPushButton *pressed = focused ? focused : m_startButton;
        if (pressed->isEnabled()) {
            pressed->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::setUp()
{
    setWindowTitle(QString::fromLatin1(MainWindowCaption));
    // Start waits until both a track and a folder with photos are there.
    m_startButton->setEnabled(false);
    clearTrackLabels();
    clearImageFolder();
    m_statusLabel->setText(message(StatusReady));
    m_progressBar->hide();
    m_cancelButton->hide();
    m_processingFileLabel->clear();
    m_adLabel->hide();
    m_viewerInstalled = m_session.viewerInstalled();
    const FolderOptions &options = m_session.folderOptions();
    for (const auto &[box, on] : {std::pair {m_subfoldersBox, options.subfolders},
                                  std::pair {m_videosBox, options.videos}}) {
        // The blocker keeps changeFolderOptions from storing the options or scanning a folder
        // while the stored state is put back.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    // setChecked emits no triggered signal, so this does not call changeFolderOptions either.
    m_videoLocalTimeAction->setChecked(options.videoLocalTime);
    showSettingsLine();
}

void MainWindow::changeFolderOptions()
{
    FolderOptions options;
    options.subfolders = m_subfoldersBox->isChecked();
    options.videos = m_videosBox->isChecked();
    options.videoLocalTime = m_videoLocalTimeAction->isChecked();
    // Only these two options change which files the folder holds.
    const bool rescan = options.subfolders != m_session.folderOptions().subfolders ||
                        options.videos != m_session.folderOptions().videos;
    // The video time option changes what the preview reads, so it is stored only once the
    // preview's run has stopped, and a visible preview then reads again.
    if (options.videoLocalTime != m_session.folderOptions().videoLocalTime) {
        // The preview's run reads by the options it started with.
        withPreviewHeld([this, options] {
            m_session.storeFolderOptions(options);
            if (m_preview && m_preview->isVisible())
                m_preview->readPhotos();
        });
    } else {
        m_session.storeFolderOptions(options);
    }
    // With no folder chosen there is nothing to scan again; selectImageFolder holds the preview
    // itself.
    if (rescan && !m_session.folder().isEmpty())
        selectImageFolder(m_session.folder());
}

void MainWindow::showSettingsLine()
{
    const QString line = settingsLine(m_session.timeSettings(), m_session.matchOptions(),
                                      m_session.localZone(), {}, m_session.places() != nullptr);
    m_settingsLabel->setText(line);
    // The label elides, so the tool tip shows the whole line.
    m_settingsLabel->setToolTip(line);
}

void MainWindow::openGpsFileDialog()
{
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty())
        return;
    openGpsFiles(m_openDialog->selectedFiles());
}

void MainWindow::openGpsFile(const QString &path)
{
    openGpsFiles({path});
}

void MainWindow::openGpsFiles(const QStringList &paths, GeotagSession::Routes routes)
{
    // Ignored while a load or a run is going.
    if (m_loading || m_running)
        return;
    // The paths and routes are remembered so that showOpeningFaults can open the same files again
    // with routes read as the track.
    m_openedPaths = paths;
    m_openedRoutes = routes;
    updateTrack(m_session.prepareOpen(paths, routes), true);
}

void MainWindow::loadTrack()
{
    if (m_loading || m_running)
        return;
    // Reads the same files again under the current settings; passing false keeps the opening
    // faults from being told a second time.
    updateTrack(m_session.prepareReload(), false);
}

void MainWindow::updateTrack(std::unique_ptr<GeotagSession::TrackLoad> load, bool opened)
{
    m_statusLabel->setText(message(StatusReady));
    // m_loading blocks other loads, runs and placements until finishTrackLoad clears it, and that
    // function also restores this cursor.
    m_loading = true;
    setTrackActionsEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The load bar takes the advertisement's place, so its visibility is remembered and put back
    // afterwards.
    m_adShownBeforeLoad = m_adLabel->isVisible();
    m_loadBarDelay->start();
    // The preview's run reads the track the load replaces.
    holdPreview();
    // The load stays owned here while the worker gets a plain pointer; ~MainWindow waits for the
    // worker, so the pointer outlives it.
    m_trackLoad = std::move(load);
    m_loadOpened = opened;
    GeotagSession::TrackLoad *work = m_trackLoad.get();
    m_load.setFuture(QtConcurrent::run([this, work] {
        // The callback runs on the worker thread and posts each step to the window;
        // showLoadProgress ignores any call that comes after the load has ended.
        work->run([this](qint64 done, qint64 total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { showLoadProgress(done, total); }, Qt::QueuedConnection);
        });
    }));
}

void MainWindow::finishTrackLoad()
{
    // A load that ends before the 300 ms pass never shows its bar.
    m_loadBarDelay->stop();
    // The session takes over the finished load.
    m_session.finishLoad(std::move(m_trackLoad));
    m_loading = false;
    m_progressBar->hide();
    m_adLabel->setVisible(m_adShownBeforeLoad);
    QApplication::restoreOverrideCursor();
    setTrackActionsEnabled(true);
    // If a close was asked for during the load, the window closes instead of showing the track;
    // close now passes, because m_loading is false.
    if (m_closeWhenIdle)
        closeIfAsked();
    else
        showTrack(m_loadOpened);
    emit trackShown();
    // Matches the holdPreview in updateTrack.
    releasePreview();
}

void MainWindow::showTrack(bool opened)
{
    // The preview decides again against the new track, and the map shows that track.
    redecidePreview();
    const Track &track = m_session.track();
    if (m_mapWindow)
        m_mapWindow->view()->setTrack(track);
    const qsizetype files = m_session.trackFileCount();
    // A file gpsbabel could not convert is told by gpsbabel's own message; of several files,
    // after the file's name.
    const auto unreadText = [this, files](qsizetype i) {
        const GpxReader &reader = m_session.trackReader(i);
        const QString name = QFileInfo(reader.fileName()).fileName();
        if (reader.openProblem().isEmpty())
            return name;
        return files == 1 ? reader.openProblem()
                          : name + QStringLiteral(": ") + reader.openProblem();
    };
    // When a newly opened file gives no track, or the previous track was kept, the faults of the
    // opening are told; with a kept track the labels still show it and nothing more is done.
    if (opened && (track.empty() || m_session.previousTrackKept())) {
        showOpeningFaults();
        if (!track.empty())
            return;  // the labels still show the track kept
    }
    if (track.empty()) {
        clearTrackLabels();
        // A reload says why each file gave nothing this time.
        QStringList faults;
        // Only a reload gathers the readers' faults here; an open has already told them through
        // showOpeningFaults.
        for (qsizetype i = 0; !opened && i < files; ++i)
            faults << m_session.trackReader(i).faultText();
        // Drops the readers that have no fault to tell.
        faults.removeAll(QString());
        if (!faults.isEmpty())
            MessageBox::ask(faults.join(QStringLiteral("\n\n")), MessageKind::Warning, OkButton,
                            this);
        m_startButton->setEnabled(false);
        return;
    }
    m_gpxFileLabel->setText(m_session.trackLabel());
    m_startTimeCaption->setText(translated(StartTimeCaption));
    m_endTimeCaption->setText(translated(EndTimeCaption));
    m_trackPointsCaption->setText(translated(TrackPointsCaption));
    m_startTimeLabel->setText(dateTimeToDisplayText(track.front().time));
    m_endTimeLabel->setText(dateTimeToDisplayText(track.back().time));
    m_trackPointsLabel->setText(QString::number(track.size()));
    // Start also needs photos in the chosen folder.
    m_startButton->setEnabled(m_session.photoCount() > 0);
    // Said when the file is opened; a reload reads the same document again.
    if (!opened)
        return;
    if (files == 1) {
        const GpxReader &reader = m_session.trackReader(0);
        // A fault at a known byte gets the location history message with its line, byte and point
        // count; otherwise the session's general damage message is used.
        if (reader.damaged() && reader.faultByte() > 0) {
            MessageBox::ask(message(MsgHistoryDamaged)
                                .arg(reader.faultLine())
                                .arg(reader.faultByte())
                                .arg(track.size()),
                            MessageKind::Warning, OkButton, this);
        } else if (m_session.trackDamaged()) {
            MessageBox::ask(
                message(MsgTrackDamaged).arg(m_session.trackFaultLine()).arg(track.size()),
                MessageKind::Warning, OkButton, this);
        }
        return;
    }
    // Of several files, each one unread or damaged is named, all in one box.
    QStringList unread, said;
    for (qsizetype i = 0; i < files; ++i) {
        const GpxReader &reader = m_session.trackReader(i);
        const QString name = QFileInfo(reader.fileName()).fileName();
        // A file not read is listed with the others; a file read but damaged is told by line, with
        // the byte when it is known.
        if (!m_session.trackFileRead(i)) {
            unread << unreadText(i);
        } else if (reader.damaged() && reader.faultByte() > 0) {
            said << message(MsgHistoryFileDamaged)
                        .arg(name, QString::number(reader.faultLine()),
                             QString::number(reader.faultByte()),
                             QString::number(m_session.trackFilePoints(i)));
        } else if (reader.damaged()) {
            // In one go, so a "%2" in the name stays as it is.
            said << message(MsgTrackFileDamaged)
                        .arg(name, QString::number(reader.faultLine()),
                             QString::number(m_session.trackFilePoints(i)));
        } else if (reader.fault() != TrackFault::None) {
            said << reader.faultText();  // read, but of no use: no points, no track file
        }
    }
    if (!unread.isEmpty())
        said.prepend(message(MsgTrackFilesUnread).arg(unread.join(u'\n')));
    if (!said.isEmpty())
        MessageBox::ask(said.join(QStringLiteral("\n\n")), MessageKind::Warning, OkButton, this);
}

void MainWindow::showOpeningFaults()
{
    QStringList faults;
    bool timedRoutes = false;
    // The question about timed routes is asked only when routes were ignored, so the reopening
    // with routes as the track does not ask it again.
    const bool asking = m_openedRoutes == GeotagSession::Routes::Ignored;
    for (const GeotagSession::FileFault &file : m_session.openingFaults()) {
        if (file.fault == TrackFault::TimedRoutes && asking) {
            faults << message(MsgTrackUseRoutes).arg(QFileInfo(file.path).fileName());
            timedRoutes = true;
        } else {
            faults << file.text;
        }
    }
    const QString text = faults.join(QStringLiteral("\n\n"));
    if (timedRoutes) {
        if (MessageBox::ask(text, MessageKind::Information, YesButton | NoButton, this) ==
            Answer::Yes) {
            // Once this load has been taken in and the preview released.
            QMetaObject::invokeMethod(
                this,
                [this, paths = m_openedPaths] {
                    openGpsFiles(paths, GeotagSession::Routes::AsTrack);
                },
                Qt::QueuedConnection);
        }
        // With timed routes the note about a kept track is left out, and No leaves things as they
        // are.
        return;
    }
    MessageBox::ask(m_session.previousTrackKept()
                        ? text + QStringLiteral("\n\n") +
                              message(MsgTrackKept).arg(m_session.trackLabel())
                        : text,
                    MessageKind::Warning, OkButton, this);
}

void MainWindow::showLoadProgress(qint64 done, qint64 total)
{
    // Ignored when no load is going or the total is unknown; the first real step also turns the
    // indeterminate bar into a measured one.
    if (!m_loading || total <= 0)
        return;
    m_progressBar->setRange(0, LoadBarMaximum);
    // Computed in 64 bits before dividing: 3,000,000 done of 12,000,000 gives 3,000,000 * 1000 /
    // 12,000,000 = 250.
    m_progressBar->setValue(int(done * LoadBarMaximum / total));
}

void MainWindow::setTrackActionsEnabled(bool enabled)
{
    m_gpsFileButton->setEnabled(enabled);
    m_openAction->setEnabled(enabled);
    // Its settings are the loading readers' own.
    m_timeZoneAction->setEnabled(enabled);
    // Disabling also disables Start; enabling leaves Start to the caller, which knows whether a
    // track and photos are there.
    if (!enabled)
        m_startButton->setEnabled(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The load or the run goes on in the background: the window goes once it has ended.
    if (m_loading || m_running) {
        // The run sees the flag and stops; closeIfAsked closes the window once the load or the run
        // has ended.
        m_stopRequested = true;
        m_closeWhenIdle = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::closeIfAsked()
{
    if (!m_closeWhenIdle)
        return;
    // Cleared first, so that the close below is not taken as one more request.
    m_closeWhenIdle = false;
    close();
}

void MainWindow::clearTrackLabels()
{
    m_gpxFileLabel->setText(translated(TrackPrompt));
    for (QLabel *label : {m_startTimeCaption, m_endTimeCaption, m_trackPointsCaption,
                          m_startTimeLabel, m_endTimeLabel, m_trackPointsLabel})
        label->clear();
}

void MainWindow::chooseImageFolder()
{
    // The browser's parent is the active window, so it opens over the preview or the map when it
    // is asked for from there.
    QFileDialog browser(QApplication::activeWindow() ? QApplication::activeWindow() : this,
                        tr("Select the image folder"), m_session.rememberedImageFolder());
    browser.setObjectName(QStringLiteral("ImageFolderBrowser"));
    browser.setFileMode(QFileDialog::Directory);
    // Read-only: the browser offers no button to make a new folder.
    browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return;
    selectImageFolder(browser.selectedFiles().constFirst());
}

void MainWindow::selectImageFolder(const QString &folder)
{
    // The preview's run reads the files this replaces.
    withPreviewHeld([this, folder] {
        m_statusLabel->setText(message(StatusReady));
        // chooseFolder returns how many photos the folder holds under the current options.
        const qsizetype found = m_session.chooseFolder(folder);
        const FolderScan &scan = m_session.folderScan();
        // Each subfolder that could not be read is named on its own line.
        if (!scan.unreadable.isEmpty()) {
            QStringList said;
            for (const QString &unreadable : scan.unreadable)
                said << message(MsgSubfolderUnreadable).arg(unreadable);
            MessageBox::ask(said.join(u'\n'), MessageKind::Warning, OkButton, this);
        }
        if (found == 0) {
            clearImageFolder();
            qsizetype folders = 0;
            // With subfolders off, the photos below the folder are counted so the message can
            // suggest ticking the box; with subfolders on, below stays 0 and the plain message is
            // given.
            const qsizetype below =
                m_session.folderOptions().subfolders ? 0 : m_session.filesInSubfolders(&folders);
            MessageBox::ask(below == 0 ? message(MsgNoImageFiles)
                                       : filesInSubfoldersText(below, folders, MsgTickSubfolders),
                            MessageKind::Information, OkButton, this);
            m_startButton->setEnabled(false);
        } else {
            m_imageFolderLabel->setText(folder);
            m_fileCountCaption->setText(translated(ImageFilesCaption));
            // When the photos lie in several folders, the count says how many folders hold them.
            m_fileCountLabel->setText(
                scan.holding.size() > 1
                    ? message(FilesInFoldersLabel, int(scan.holding.size())).arg(found)
                    : QString::number(found));
            // Start needs a loaded track too, and no load going.
            m_startButton->setEnabled(!m_loading && !m_session.track().empty());
        }
        // The folder is remembered even when it holds no photos.
        m_session.rememberImageFolder(folder);
        if (m_preview && m_preview->isVisible()) {
            // The map goes back to showing the preview's plans.
            m_mapShowsRun = false;
            m_preview->readPhotos();
        }
    });
}

void MainWindow::clearImageFolder()
{
    m_imageFolderLabel->setText(translated(FolderPrompt));
    m_fileCountCaption->clear();
    m_fileCountLabel->clear();
}

void MainWindow::undoRunDialog()
{
    if (m_loading || m_running)
        return;
    // The runs come from the journal folder, and listRuns decides their order.
    const QList<RunInfo> runs = listRuns(runJournalFolder());
    if (runs.isEmpty()) {
        MessageBox::ask(message(MsgNoRuns), MessageKind::Information, OkButton, this);
        return;
    }
    QStringList items;
    for (const RunInfo &run : runs)
        items << runInfoText(run);
    bool chosen = false;
    // A fixed list with its first entry preselected; Cancel leaves chosen false.
    const QString item = QInputDialog::getItem(this, tr("Undo last run"), tr("Run to undo:"), items,
                                               0, false, &chosen);
    const qsizetype index = items.indexOf(item);
    if (!chosen || index < 0)
        return;
    if (MessageBox::ask(message(MsgUndoConfirm).arg(item), MessageKind::Warning,
                        YesButton | NoButton, this) != Answer::Yes)
        return;
    // The session's ExifTools are the preview's too: its run ends first.
    withPreviewHeld([this, run = runs.at(index)] {
        // No run may write to the folder while its photos are set back.
        RunLock lock(run.folder);
        // A folder that no longer exists is not locked, and the undo goes ahead without the lock.
        if (!run.folder.isEmpty() && QFileInfo(run.folder).isDir() &&
            lock.tryTake() == RunLock::State::Busy) {
            MessageBox::ask(lock.busyText(), MessageKind::Warning, OkButton, this);
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const UndoOutcome outcome = m_session.undoRun(run.path);
        QApplication::restoreOverrideCursor();
        // Anything refused, failed, changed since the run or missing makes the message a warning.
        const bool clean = outcome.refused.isEmpty() && outcome.failed.isEmpty() &&
                           outcome.changedSince.isEmpty() && outcome.missing.isEmpty();
        MessageBox::ask(undoOutcomeLines(outcome).join(u'\n'),
                        clean ? MessageKind::Information : MessageKind::Warning, OkButton, this);
        // What the preview read of the photos may be out of date.
        if (m_preview && m_preview->isVisible())
            m_preview->readPhotos();
    });
}

void MainWindow::startGeotagging()
{
    startRun(RunKind::Geotag);
}

void MainWindow::startRun(RunKind kind, const std::optional<QStringList> &only)
{
    if (m_loading || m_running)
        return;
    m_runKind = kind;
    // The subset of the previous run is cleared, and a new one is kept as a set for lookups.
    m_runOnly.reset();
    if (only)
        m_runOnly = QSet<QString>(only->cbegin(), only->cend());
    // Only Cancel and a close of the window get through until the run is over.
    m_running = true;
    m_stopRequested = false;
    // Start's state is remembered so beginRun can put it back when no run begins.
    const bool startEnabled = m_startButton->isEnabled();
    setRunControlsEnabled(false);
    // The run begins only once the preview's own run has stopped.
    holdPreview();
    whenPreviewIdle([this, startEnabled] { beginRun(startEnabled); });
}

void MainWindow::setRunControlsEnabled(bool enabled)
{
    if (m_preview)
        m_preview->setRunActionsEnabled(enabled);
    setTrackActionsEnabled(enabled);
    m_imageFolderButton->setEnabled(enabled);
    // Either box would choose the folder's files again under the run.
    m_subfoldersBox->setEnabled(enabled);
    m_videosBox->setEnabled(enabled);
    // The whole menu bar is disabled, not only the track's actions.
    menuBar()->setEnabled(enabled);
}

void MainWindow::beginRun(bool startEnabled)
{
    // Closed while the preview's run was ending: nothing was begun.
    const bool closing = m_closeWhenIdle;
    // Another run writing to the folder would decide on what this one is about to change.
    // A run over subfolders holds each folder it works in too.
    m_runLock = std::make_unique<RunLock>(m_session.folder(), m_session.runLockFolders());
    // The lock is tried only when the window is not closing and ExifTool is running.
    const bool busy =
        !closing && m_session.exifToolRunning() && m_runLock->tryTake() == RunLock::State::Busy;
    // Closing, no ExifTool and a busy folder each undo startRun: the lock is dropped, the controls
    // and Start are restored, the preview is released and a pending close is carried out.
    if (closing || !m_session.exifToolRunning() || busy) {
        if (busy) {
            MessageBox::ask(m_runLock->busyText() + QStringLiteral("\n\n") +
                                message(MsgStartWhenDone),
                            MessageKind::Warning, OkButton, this);
        } else if (!closing) {
            MessageBox::ask(message(MsgNoExifTool), MessageKind::Warning, OkButton, this);
        }
        m_runLock.reset();
        m_running = false;
        setRunControlsEnabled(true);
        m_startButton->setEnabled(startEnabled);
        releasePreview();
        closeIfAsked();
        return;
    }
    m_statusLabel->setText(message(StatusProcessing));
    m_adLabel->hide();
    m_progressBar->setValue(0);
    // With a subset, only its paths that are among the session's files count: three paths of which
    // two are in the folder give 2.
    m_runTotal = int(m_session.photoCount());
    if (m_runOnly) {
        m_runTotal = 0;
        for (const QString &file : m_session.files())
            m_runTotal += m_runOnly->contains(file) ? 1 : 0;
    }
    // showProgress moves the bar with k, counted over the subset or over all of the session's
    // files.
    m_progressBar->setMaximum(m_runOnly ? m_runTotal : int(m_session.files().size()));
    m_progressBar->show();
    m_matched.clear();
    // Cancel starts disabled when a stop was asked for before the run began.
    m_cancelButton->setEnabled(!m_stopRequested);
    m_cancelButton->show();
    // A fresh feedback object for each run, so its counters start from zero.
    m_feedback = std::make_unique<WindowFeedback>(this, m_progressBar, m_processingFileLabel,
                                                  m_matched, m_stopRequested);
    // The run's thread gets the session and the feedback by reference and the kind and subset by
    // copy, and never touches this window.
    GeotagSession &session = m_session;
    WindowFeedback &feedback = *m_feedback;
    m_run.setFuture(
        QtConcurrent::run(&m_runThread, [&session, &feedback, kind = m_runKind, only = m_runOnly] {
            // nullptr stands for every file.
            return session.run(feedback, RunMode::Write, kind, only ? &*only : nullptr);
        }));
}

void MainWindow::runFinished()
{
    // Built from the feedback's counters before the feedback goes.
    QString finished = endOfRunText(m_stopRequested, m_feedback->reached(), m_runTotal,
                                    m_run.result(), m_feedback->notWritten());
    const int leftovers = m_feedback->leftoversRemoved();
    if (leftovers > 0) {
        finished += u' ' + (leftovers == 1 ? message(StatusLeftoverRemoved)
                                           : message(StatusLeftoversRemoved, leftovers));
    }
    // Nothing was placed because the photos and the track never meet: say so, with both spans.
    if (const QString apart = noOverlapText(trackSpan(m_session.track()), m_feedback->photoTimes());
        !apart.isEmpty()) {
        finished += u' ' + apart;
    }
    // The feedback's destructor takes away a busy cursor the run left on.
    m_feedback.reset();
    m_runLock.reset();
    m_running = false;
    m_cancelButton->hide();
    setRunControlsEnabled(true);
    // The map now shows the photos this run placed.
    m_mapShowsRun = true;
    updateMapPhotos();
    // The names of photos not written can be more than the label shows.
    m_statusLabel->setText(finished);
    m_statusLabel->setToolTip(finished);
    m_processingFileLabel->clear();
    m_progressBar->hide();
    // The advertisement comes back only when the viewer is not installed.
    m_adLabel->setVisible(!m_viewerInstalled);
    // Start stays disabled until a new track or folder is chosen.
    m_startButton->setEnabled(false);
    m_exportAction->setEnabled(!m_matched.isEmpty());
    // The photos have changed: what the preview read of them is out of date.
    if (m_preview && m_preview->isVisible() && !m_closeWhenIdle)
        m_preview->readPhotos();
    releasePreview();
    // A close asked for during the run happens last, after everything is restored.
    closeIfAsked();
    emit geotaggingFinished();
}

void MainWindow::exportMatchedPhotosDialog()
{
    QFileDialog dialog(this, tr("Export matched photos"));
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("GPS Exchange File (*.gpx)"));
    // Without a suffix, the name gets ".gpx".
    dialog.setDefaultSuffix(QStringLiteral("gpx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportMatchedPhotos(dialog.selectedFiles().first());
}

bool MainWindow::exportMatchedPhotos(const QString &path)
{
    QString problem;
    if (m_matched.writeGpx(path, problem)) {
        // The count picks the message for one waypoint or for several.
        const qsizetype count = m_matched.waypoints().size();
        const QString where = QDir::toNativeSeparators(path);
        MessageBox::ask(count == 1 ? message(MsgExportedOne).arg(where)
                                   : message(MsgExportedMany, int(count)).arg(where),
                        MessageKind::Information, OkButton, this);
        return true;
    }
    MessageBox::ask(message(MsgExportFailed).arg(QDir::toNativeSeparators(path), problem),
                    MessageKind::Warning, OkButton, this);
    return false;
}

// The settings dialogs change the session's settings: each opens once the preview's run has
// stopped, and the preview reads on when it is closed.
void MainWindow::showTimeZoneSettings()
{
    withPreviewHeld([this] {
        // Made once and kept, so unconfirmed changes are still there next time.
        if (!m_timeZoneDialog)
            m_timeZoneDialog = new TimeZoneDialog(m_session, systemZoneDisplayTexts(), this);
        // Confirmed settings apply to the loaded track at once.
        if (m_timeZoneDialog->exec() == QDialog::Accepted) {
            showSettingsLine();
            // The loaded track's readers use the zone settings, so it is read again; loadTrack
            // holds the preview once more, and the count of holds keeps it held until both are
            // released. Without a track only the preview decides again.
            if (!m_session.track().empty())
                loadTrack();
            else
                redecidePreview();
        }
    });
}

void MainWindow::showRawFilesSettings()
{
    withPreviewHeld([this] {
        if (!m_rawFilesDialog)
            m_rawFilesDialog = new RawFilesDialog(m_session, this);
        // These settings affect only what the preview decides.
        if (m_rawFilesDialog->exec() == QDialog::Accepted)
            redecidePreview();
    });
}

QList<CameraId> MainWindow::folderCameras()
{
    // The preview has read them all when it is complete: no second read of the folder.
    if (m_preview && m_preview->model()->rowCount() == m_session.photoCount()) {
        QList<CameraId> cameras;
        bool complete = true;
        for (int row = 0; complete && row < m_preview->model()->rowCount(); ++row) {
            const SurveyedPhoto &photo = m_preview->model()->photo(row);
            complete = photo.surveyed || !photo.nativePath.isEmpty() || photo.nameUnpassable ||
                       photo.link || photo.sidecarNameTaken;
            // Cameras are gathered with repeats, and distinctCameras removes them.
            cameras.append(photo.camera);
        }
        if (complete)
            return distinctCameras(cameras);
    }
    return m_session.folderCameras();
}

void MainWindow::showMatchingOptions()
{
    withPreviewHeld([this] {
        if (!m_matchingDialog)
            m_matchingDialog = new MatchingDialog(m_session, this);
        // The cameras are offered each time the dialog opens, since the folder may have changed.
        m_matchingDialog->setCameras(folderCameras());
        // The accuracy limit from before the dialog opens, to compare against afterwards.
        const int maxAccuracy = m_session.matchOptions().maxAccuracyMetres;
        if (m_matchingDialog->exec() == QDialog::Accepted) {
            showSettingsLine();
            redecidePreview();
            // The accuracy limit decides which points a location history's track holds.
            bool history = false;
            for (qsizetype i = 0; i < m_session.trackFileCount(); ++i)
                history =
                    history || m_session.trackReader(i).historyForm() != LocationHistoryForm::None;
            // The track is read again only when a location history is among its files and the
            // limit has changed.
            if (history && m_session.matchOptions().maxAccuracyMetres != maxAccuracy)
                loadTrack();
        }
    });
}

void MainWindow::showPreview()
{
    if (!m_preview) {
        m_preview = new PreviewWindow(m_session, this);
        // The preview starts held if holds were taken before it existed.
        m_preview->setHeld(m_previewHolds > 0);
        connect(m_preview, &PreviewWindow::runEnded, this, [this] {
            // A preview that is still running waits for its next end. The list is emptied before
            // the calls run, so a call that queues more leaves them for later.
            if (m_preview->running())
                return;
            for (const std::function<void()> &then : std::exchange(m_afterPreview, {}))
                then();
        });
        const auto decided = [this] {
            // Only the preview's plans update the map, and only while the map is not showing a
            // run.
            if (m_preview->isVisible() && !m_mapShowsRun)
                updateMapPhotos();
        };
        // Photos read one by one move the markers in batches: each update takes every row.
        m_mapUpdate = new QTimer(this);
        m_mapUpdate->setSingleShot(true);
        // While photos are read one by one, the markers move at most once every 100 ms.
        m_mapUpdate->setInterval(100);
        connect(m_mapUpdate, &QTimer::timeout, this, decided);
        connect(m_preview->model(), &QAbstractItemModel::dataChanged, this,
                [this, decided](const QModelIndex &first, const QModelIndex &last,
                                const QList<int> &roles) {
                    // A photo's picture moves no marker.
                    if (roles == QList<int> {Qt::DecorationRole})
                        return;
                    // A change that spans every row updates the map at once; a partial one starts
                    // the timer unless it is already waiting.
                    if (last.row() - first.row() + 1 == m_preview->model()->rowCount())
                        decided();
                    else if (!m_mapUpdate->isActive())
                        m_mapUpdate->start();
                });
        // A reset redraws the markers at once.
        connect(m_preview->model(), &QAbstractItemModel::modelReset, this, decided);
        connect(m_preview, &PreviewWindow::photoChosen, this, &MainWindow::previewPhotoChosen);
        connect(m_preview, &PreviewWindow::startRequested, this, &MainWindow::startGeotagging);
        connect(m_preview, &PreviewWindow::startSelectedRequested, this,
                [this](const QStringList &paths) { startRun(RunKind::Geotag, paths); });
        connect(m_preview, &PreviewWindow::removeGpsRequested, this,
                [this](const QStringList &paths) { startRun(RunKind::RemoveGps, paths); });
        // Placements change what the preview's run decides: made once it has stopped.
        connect(m_preview, &PreviewWindow::placeRequested, this,
                [this](const QStringList &paths, double latitude, double longitude) {
                    withPreviewHeld([this, paths, latitude, longitude] {
                        m_session.placePhotos(paths, latitude, longitude);
                        redecidePreview();
                    });
                });
        connect(m_preview, &PreviewWindow::clearPlacementsRequested, this, [this] {
            withPreviewHeld([this] {
                m_session.clearPlacements();
                redecidePreview();
            });
        });
        // The preview's run actions are disabled while a run is going.
        m_preview->setRunActionsEnabled(!m_running);
        // Once the preview is hidden, the map goes back to the run's photos.
        connect(m_preview, &PreviewWindow::hidden, this, &MainWindow::updateMapPhotos);
    }
    // A preview opened afresh reads the photos as they are now, from its first paint on.
    const bool opening = !m_preview->isVisible();
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
    if (opening) {
        m_mapShowsRun = false;
        // The preview decides against the current settings and then reads the photos.
        m_preview->redecide();
        m_preview->readPhotos();
    }
    updateMapPhotos();
}

void MainWindow::holdPreview()
{
    // Holds are counted: only the first tells the preview, and only the last release in
    // releasePreview lets it go.
    if (m_previewHolds++ == 0 && m_preview)
        m_preview->setHeld(true);
}

void MainWindow::releasePreview()
{
    if (--m_previewHolds == 0 && m_preview)
        m_preview->setHeld(false);
}

void MainWindow::withPreviewHeld(std::function<void()> work)
{
    holdPreview();
    // The work runs once the preview is idle, at once if it is not running, and the hold is
    // released right after.
    whenPreviewIdle([this, work = std::move(work)] {
        work();
        releasePreview();
    });
}

void MainWindow::whenPreviewIdle(std::function<void()> then)
{
    // Queued calls run in order when the preview's run ends.
    if (m_preview && m_preview->running())
        m_afterPreview.append(std::move(then));
    else
        then();
}

void MainWindow::redecidePreview()
{
    if (!m_preview)
        return;
    // Once the preview decides again, the map follows its plans rather than the run's photos.
    m_mapShowsRun = false;
    m_preview->redecide();
}

void MainWindow::updateMapPhotos()
{
    if (!m_mapWindow)
        return;
    // Rebuilt alongside the markers, so m_markerRows[i] is the preview row of marker i, or -1.
    m_markerRows.clear();
    QList<MapPhoto> photos;
    const bool previewShown = m_preview && m_preview->isVisible();
    if (previewShown && !m_mapShowsRun) {
        photos = plannedPhotos(*m_preview->model(), m_markerRows);
    } else {
        photos = mapPhotos(m_matched);
        // The run's photos are the folder's the preview lists; a waypoint bears its file name.
        QHash<QString, int> rows;
        // Rows are walked from last to first, so when two photos share a file name the lower row
        // is inserted last and wins.
        for (int row = m_preview ? m_preview->model()->rowCount() - 1 : -1; row >= 0; --row)
            rows.insert(QFileInfo(m_preview->model()->photo(row).path).fileName(), row);
        for (MapPhoto &photo : photos) {
            const int row = rows.value(photo.name, -1);
            m_markerRows.append(row);
            // Only photos without a native path get a path, and with it markers that can be moved
            // and selected.
            if (row >= 0 && m_preview->model()->photo(row).nativePath.isEmpty())
                photo.path = m_preview->model()->photo(row).path;
        }
    }
    m_mapWindow->view()->setPhotos(photos);
    // The row selected in the preview keeps its marker highlighted, where it is.
    if (previewShown)
        m_mapWindow->view()->selectPhoto(int(m_markerRows.indexOf(m_preview->selectedPhotoRow())),
                                         false);
}

void MainWindow::previewPhotoChosen(int row)
{
    if (m_mapWindow && m_mapWindow->isVisible())
        m_mapWindow->view()->selectPhoto(int(m_markerRows.indexOf(row)));
}

void MainWindow::mapPhotoClicked(int index)
{
    // Indexes outside the markers are ignored, and so are markers with no preview row.
    if (!m_preview || !m_preview->isVisible() || index < 0 || index >= m_markerRows.size())
        return;
    if (m_markerRows[index] >= 0)
        m_preview->selectPhotoRow(m_markerRows[index]);
}

void MainWindow::showMap()
{
    if (!m_mapWindow) {
        m_mapWindow = new MapWindow(m_session, this);
        // Later tracks reach the map through showTrack.
        m_mapWindow->view()->setTrack(m_session.track());
        m_mapWindow->setSelection([this] { return selectedPhotoPaths(); });
        MapView *view = m_mapWindow->view();
        connect(view, &MapView::photoClicked, this, &MainWindow::mapPhotoClicked);
        connect(view, &MapView::photosDropped, this,
                [this](const QStringList &paths, double latitude, double longitude) {
                    placePhotos(paths, latitude, longitude);
                });
        connect(view, &MapView::photoMoved, this,
                [this](int index, double latitude, double longitude) {
                    const QList<MapPhoto> &photos = m_mapWindow->view()->photos();
                    // A marker that could not be placed goes back to where it was.
                    if (index < 0 || index >= photos.size() ||
                        !placePhotos({photos[index].path}, latitude, longitude))
                        updateMapPhotos();
                });
        connect(m_mapWindow, &MapWindow::placeSelectedHere, this,
                [this](double latitude, double longitude) {
                    placePhotos(selectedPhotoPaths(), latitude, longitude);
                });
        connect(m_mapWindow, &MapWindow::placementForgotten, this, &MainWindow::forgetPlacement);
        connect(m_mapWindow, &MapWindow::takenHere, this, &MainWindow::takenHere);
        updateMapPhotos();
    }
    // The markers come from the preview's reading: with a track and photos, it starts now.
    if (!m_session.track().empty() && !m_session.files().isEmpty() &&
        !(m_preview && m_preview->isVisible()))
        showPreview();
    m_mapWindow->show();
    m_mapWindow->raise();
    m_mapWindow->activateWindow();
}

QStringList MainWindow::selectedPhotoPaths() const
{
    QStringList paths;
    // From a visible preview, the selected rows whose photos have no native path are taken;
    // otherwise the map's selected marker is taken when it has a path.
    if (m_preview && m_preview->isVisible()) {
        for (int row : m_preview->selectedPhotoRows()) {
            const SurveyedPhoto &photo = m_preview->model()->photo(row);
            if (photo.nativePath.isEmpty())
                paths.append(photo.path);
        }
    } else if (m_mapWindow && m_mapWindow->view()->selectedPhoto() >= 0) {
        const QString path =
            m_mapWindow->view()->photos().at(m_mapWindow->view()->selectedPhoto()).path;
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

bool MainWindow::placePhotos(const QStringList &paths, double latitude, double longitude)
{
    // The session's files do not change under a run or a load.
    if (m_running || m_loading || !std::isfinite(latitude) || !std::isfinite(longitude))
        return false;
    // A drop may come from anywhere: only the folder's own photos are placed.
    const QSet<QString> files(m_session.files().cbegin(), m_session.files().cend());
    QStringList chosen;
    for (const QString &path : paths) {
        // Repeated paths are dropped, and the order of the first ones is kept.
        if (files.contains(path) && !chosen.contains(path))
            chosen.append(path);
    }
    if (chosen.isEmpty())
        return false;
    // The placement is made once the preview's run has stopped, which may be after this function
    // has returned true.
    withPreviewHeld([this, chosen, latitude, longitude] {
        m_session.placePhotos(chosen, latitude, longitude);
        redecidePreview();
    });
    // A preview is opened to show the placement.
    if (!m_preview || !m_preview->isVisible())
        showPreview();
    return true;
}

void MainWindow::forgetPlacement(const QString &path)
{
    if (m_running || m_loading)
        return;
    withPreviewHeld([this, path] {
        m_session.clearPlacements({path});
        redecidePreview();
    });
}

void MainWindow::takenHere(double latitude, double longitude)
{
    const QStringList selected = selectedPhotoPaths();
    // Exactly one photo must be selected, and the preview must exist to look it up.
    if (m_running || m_loading || selected.size() != 1 || !m_preview)
        return;
    const PreviewModel &model = *m_preview->model();
    // The search runs from the last row, so the last row with that path is the one found.
    int row = model.rowCount() - 1;
    while (row >= 0 && model.photo(row).path != selected.constFirst())
        --row;
    if (row < 0)
        return;
    // A copy, because the model's rows may change before the held work below runs.
    const SurveyedPhoto photo = model.photo(row);
    const QString name = QFileInfo(photo.path).fileName();
    const auto refuse = [this, &name](const char *text) {
        MessageBox::ask(message(text).arg(name), MessageKind::Information, OkButton, this);
    };
    if (!photo.surveyed)
        return refuse(MsgTakenHereNotRead);
    if (photo.dateTaken == 0)
        return refuse(MsgTakenHereNoDate);
    // No result means the point is too far from the track for a correction.
    const std::optional<TakenHere> found = takenHereCorrection(
        photo, m_session.track(), m_session.planSettings(), latitude, longitude);
    if (!found)
        return refuse(MsgTakenHereTooFar);
    const MatchOptions &options = m_session.matchOptions();
    // When the correction changes the camera clocks, the question names the camera; otherwise it
    // applies to all photos.
    const bool byCamera =
        withTakenHereCorrection(options, photo.camera, photo.dateTaken, found->seconds)
            .cameraClocks != options.cameraClocks;
    const QString offset = formatClockOffset(found->seconds);
    const QString question =
        byCamera ? message(MsgTakenHereCamera)
                       .arg(name, offset, dateTimeText(found->trackTime), photo.camera.label())
                 : message(MsgTakenHereAll).arg(name, offset, dateTimeText(found->trackTime));
    if (MessageBox::ask(question, MessageKind::Information, YesButton | NoButton, this) !=
        Answer::Yes)
        return;
    withPreviewHeld([this, photo, seconds = found->seconds] {
        // The correction is rebuilt from the options current when the work runs, since they may
        // have changed while it waited.
        m_session.storeMatchOptions(withTakenHereCorrection(m_session.matchOptions(), photo.camera,
                                                            photo.dateTaken, seconds));
        showSettingsLine();
        redecidePreview();
    });
}

void MainWindow::showHelp()
{
    const QString page = findDataFile(QString::fromLatin1(HelpFileName));
    // Without the help file, a message names the file that was looked for.
    if (page.isEmpty()) {
        MessageBox::ask(message(MsgNoHelpPage).arg(QLatin1String(HelpFileName)),
                        MessageKind::Warning, OkButton, this);
        return;
    }
    const QUrl address = QUrl::fromLocalFile(page);
    // m_openUrl returns true when the page was opened.
    if (m_openUrl(address))
        return;
    // No browser to show it: the same page in a window of our own.
    if (!m_helpWindow) {
        m_helpWindow = named(new QTextBrowser(this), "HelpWindow");
        m_helpWindow->setWindowFlag(Qt::Window);
        m_helpWindow->setWindowTitle(tr("%1 Help").arg(QLatin1String(ApplicationTitle)));
        m_helpWindow->setOpenExternalLinks(true);
        m_helpWindow->resize(720, 560);
        // Escape closes the help window.
        closeOnEscape(m_helpWindow);
    }
    m_helpWindow->setSource(address);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void MainWindow::openAddress(const QString &address)
{
    if (!m_openUrl(QUrl(address)))
        MessageBox::ask(message(MsgNoBrowser), MessageKind::Warning, OkButton, this);
}

void MainWindow::openWebsite()
{
    openAddress(QString::fromLatin1(WebsiteAddress));
}

void MainWindow::openSocialMedia()
{
    openAddress(QString::fromLatin1(SocialMediaAddress));
}

void MainWindow::showAbout()
{
    if (!m_aboutDialog) {
        // Made once, so the ExifTool text is the one known at the first showing.
        m_aboutDialog = new AboutDialog(m_session.exifToolText(), this);
        connect(m_aboutDialog, &AboutDialog::websiteClicked, this, &MainWindow::openWebsite);
    }
    m_aboutDialog->exec();
}
