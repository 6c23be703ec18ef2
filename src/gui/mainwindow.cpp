#include "mainwindow.h"

#include "dialogs/aboutdialog.h"
#include "geotag/appinfo.h"
#include "messagebox.h"
#include "widgets/clicklabel.h"
#include "widgets/elidedlabel.h"
#include "geotag/folderscan.h"
#include "geotag/geotagger.h"
#include "geotag/messages.h"
#include "settings/settingskeys.h"
#include "widgets/stepstrip.h"
#include "settings/viewercheck.h"
#include "metadata/globalmeta.h"
#include "metadata/metadataengine.h"
#include "desktop.h"
#include "settings/settingsstore.h"
#include "dialogs/rawfilesdialog.h"
#include "dialogs/timezonedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr char AdvertisementText[] =
    "With our software Kestra you can view and adjust the GPS positions in a map. It also lets "
    "you correct date and time of your photos. ";

template <typename Widget>
Widget *Named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *PlainLabel(QWidget *parent, const char *name, int x, int y)
{
    auto *label = Named(new QLabel(parent), name);
    label->move(x, y);
    label->resize(150, 16);
    return label;
}

ElidedLabel *PathLabel(QWidget *parent, const char *name, int x, int y)
{
    auto *label = Named(new ElidedLabel(parent), name);
    label->setGeometry(x, y, 260, 16);
    return label;
}

QPushButton *StepButton(QWidget *parent, const char *name, const char *text, int x, int y)
{
    auto *button = Named(new QPushButton(QString::fromLatin1(text), parent), name);
    button->setGeometry(x, y, 123, 25);
    return button;
}

// A panel with a bevel along its top edge.
QFrame *BevelPanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *panel = Named(new QFrame(parent), name);
    panel->setGeometry(geometry);
    auto *bevel = new QFrame(panel);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(0, 0, geometry.width(), 2);
    return panel;
}

// The run's questions in message boxes, its progress in the window.
class RunView : public TGeotagRunView {
public:
    RunView(QWidget *window, QProgressBar *progress, ElidedLabel *fileLabel)
        : m_window(window), m_progress(progress), m_fileLabel(fileLabel)
    {
    }
    ~RunView() override { SetBusyCursor(false); }

    TModalResult Ask(TRunQuestion, const QString &text) override
    {
        return AskUser(text, TMsgDlgType::Warning, mbYes | mbNo | mbNoToAll | mbYesToAll, m_window);
    }

    void ShowProgress(const QString &fileName, int k, int total) override
    {
        Q_UNUSED(total);
        m_fileLabel->setText(fileName);
        m_progress->setValue(k);
        m_window->repaint();
        // Lets paint and window-manager events through, so the desktop does not take the window
        // for hung during a long run; clicks and keys wait until the run is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    void SetBusyCursor(bool busy) override
    {
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    QWidget *m_window;
    QProgressBar *m_progress;
    ElidedLabel *m_fileLabel;
    bool m_busy = false;
};

}  // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    Q_INIT_RESOURCE(wayfix);  // the resources live in a static library
    setObjectName(QStringLiteral("frmMain"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    CreateMenu();

    auto *client = new QWidget(this);
    client->setFixedSize(504, 330);
    setCentralWidget(client);
    CreateSteps(BevelPanel(client, "Panel2", QRect(0, 0, 504, 296)));
    CreateFooter(BevelPanel(client, "Panel1", QRect(0, 296, 504, 34)));
    setFixedSize(sizeHint());

    OpenDialog1 = Named(new QFileDialog(this, QStringLiteral("Open GPS file")), "OpenDialog1");
    OpenDialog1->setNameFilter(QStringLiteral("GPS Exchange File (*.gpx)"));
    OpenDialog1->setDefaultSuffix(QStringLiteral("gpx"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);

    FormCreate();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateMenu()
{
    QMenuBar *bar = menuBar();
    bar->setNativeMenuBar(false);
    const auto add = [this](QMenu *menu, const char *name, const char *text, const char *hint,
                            auto slot) {
        QAction *action = menu->addAction(QString::fromLatin1(text), this, slot);
        action->setObjectName(QString::fromLatin1(name));
        action->setStatusTip(QString::fromLatin1(hint));
        action->setToolTip(QString::fromLatin1(hint));
        return action;
    };
    QMenu *file = Named(bar->addMenu(QStringLiteral("File")), "miFile");
    add(file, "miOpenGpsFile", "Open GPS file...", "Open GPS file", &TfrmMain::btnGpsFileClick);
    add(file, "miSelectImageFolder", "Select image folder...", "Select image folder",
        &TfrmMain::btnImageFolderClick);
    file->addSeparator();
    add(file, "miClose", "Close", "Close", [this] { close(); });
    QMenu *extras = Named(bar->addMenu(QStringLiteral("Extras")), "miExtras");
    add(extras, "miTimeZoneSettings", "Time zone settings...", "Time zone settings",
        &TfrmMain::TimeZoneSettingsClick);
    add(extras, "miGeotagRawFiles", "Geotag RAW files...", "Geotag RAW files",
        &TfrmMain::RawFilesClick);
    QMenu *help = Named(bar->addMenu(QStringLiteral("Help")), "miHelp");
    add(help, "miContents", "Contents", "Contents", &TfrmMain::ContentsClick)
        ->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->addSeparator();
    add(help, "miWebsite", "Quorvel Systems Website", "Quorvel Systems Website",
        &TfrmMain::OpenWebsite);
    add(help, "miFollowUs", "Follow Us", "Follow Us", &TfrmMain::FollowUsClick)
        ->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    help->addSeparator();
    add(help, "miAbout", "About", "About", &TfrmMain::AboutClick);
}

void TfrmMain::CreateSteps(QWidget *panel)
{
    auto *strip = Named(new StepStrip(panel), "StepStrip");
    strip->setGeometry(1, 1, 57, 294);
    QFont numberFont(QStringLiteral("Arial Rounded MT Bold"));
    numberFont.setPixelSize(21);
    const int numberTops[] = {14, 118, 201};
    const char *numberNames[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        auto *number = Named(new QLabel(QString::number(i + 1), strip), numberNames[i]);
        number->setFont(numberFont);
        number->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        number->move(16, numberTops[i]);
        number->adjustSize();
    }

    btnGpsFile = StepButton(panel, "btnGpsFile", "GPS file...", 78, 16);
    connect(btnGpsFile, &QPushButton::clicked, this, &TfrmMain::btnGpsFileClick);
    laGpxFile = PathLabel(panel, "laGpxFile", 224, 21);
    laStartTimeLabel = PlainLabel(panel, "laStartTimeLabel", 224, 43);
    laStartTime = PlainLabel(panel, "laStartTime", 331, 43);
    laEndTimeLabel = PlainLabel(panel, "laEndTimeLabel", 224, 62);
    laEndTime = PlainLabel(panel, "laEndTime", 331, 62);
    laTrackPointsLabel = PlainLabel(panel, "laTrackPointsLabel", 224, 81);
    laTrackPoints = PlainLabel(panel, "laTrackPoints", 331, 81);

    btnImageFolder = StepButton(panel, "btnImageFolder", "Image folder...", 78, 120);
    connect(btnImageFolder, &QPushButton::clicked, this, &TfrmMain::btnImageFolderClick);
    laImageFolder = PathLabel(panel, "laImageFolder", 224, 125);
    laNumberFilesLabel = PlainLabel(panel, "laNumberFilesLabel", 224, 147);
    laNumberFiles = PlainLabel(panel, "laNumberFiles", 331, 147);

    auto *bevel1 = Named(new QFrame(panel), "Bevel1");
    bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel1->setGeometry(78, 174 + 11, 406, 2);

    btnStart = StepButton(panel, "btnStart", "Start", 78, 203);
    connect(btnStart, &QPushButton::clicked, this, &TfrmMain::btnStartClick);
    laStart = PlainLabel(panel, "laStart", 224, 208);
    laStart->resize(260, 16);
    pbTotal = Named(new QProgressBar(panel), "pbTotal");
    pbTotal->setGeometry(224, 240, 241, 17);
    pbTotal->setTextVisible(false);
    laAd = Named(new QLabel(QString::fromLatin1(AdvertisementText), panel), "laAd");
    laAd->setGeometry(224, 232, 260, 58);
    laAd->setWordWrap(true);
    laAd->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    laProcessingFile = PathLabel(panel, "laProcessingFile", 224, 263);
}

void TfrmMain::CreateFooter(QWidget *panel)
{
    laProduct = Named(new ClickLabel(QString::fromLatin1(MakerName), panel), "laProduct");
    QFont productFont(QStringLiteral("Arial"));
    productFont.setPixelSize(16);
    productFont.setBold(true);
    productFont.setItalic(true);
    laProduct->setFont(productFont);
    // Wide enough for the italic overhang of a substitute font.
    const int width =
        std::max(142, laProduct->fontMetrics().horizontalAdvance(laProduct->text()) + 12);
    laProduct->setGeometry(panel->width() - width - 8, 0, width, 34);
    laProduct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    laProduct->setStyleSheet(QStringLiteral("color: gray;"));
    connect(laProduct, &ClickLabel::clicked, this, &TfrmMain::OpenWebsite);
}

void TfrmMain::FormCreate()
{
    setWindowTitle(QString::fromLatin1(MainWindowCaption));
    m_trackList.clear();
    m_fileList.clear();
    btnStart->setEnabled(false);
    laGpxFile->setText(QStringLiteral("Open .gpx track file"));
    ClearImageFolder();
    laStart->setText(QString::fromLatin1(StatusReady));
    for (QLabel *label : {laStartTimeLabel, laEndTimeLabel, laTrackPointsLabel, laStartTime,
                          laEndTime, laTrackPoints})
        label->clear();
    pbTotal->hide();
    laProcessingFile->clear();
    laAd->hide();
    m_viewerInstalled = IsViewerInstalled();
}

void TfrmMain::SetSettingsDialogs(TdlgSetTimezone *timeZoneDialog, TdlgOptions *optionsDialog)
{
    dlgSetTimezone = timeZoneDialog;
    dlgOptions = optionsDialog;
}

void TfrmMain::btnGpsFileClick()
{
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    OpenGpsFile(OpenDialog1->selectedFiles().first());
}

void TfrmMain::OpenGpsFile(const QString &path)
{
    // A file that cannot be read leaves no document, and the load reports no track points.
    m_trackLoader.OpenFile(path);
    LoadTrack();
}

void TfrmMain::LoadTrack()
{
    laStart->setText(QString::fromLatin1(StatusReady));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_trackLoader.LoadTrack(m_trackList);
    QApplication::restoreOverrideCursor();
    if (m_trackList.empty()) {
        laGpxFile->setText(QStringLiteral("Open .gpx track file"));
        for (QLabel *label : {laStartTimeLabel, laEndTimeLabel, laTrackPointsLabel, laStartTime,
                              laEndTime, laTrackPoints})
            label->clear();
        AskUser(QString::fromLatin1(MsgNoTrackPoints), TMsgDlgType::Information, mbOK, this);
        btnStart->setEnabled(false);
        return;
    }
    laGpxFile->setText(QFileInfo(m_trackLoader.FileName()).fileName());
    laStartTimeLabel->setText(QStringLiteral("Start time:"));
    laEndTimeLabel->setText(QStringLiteral("End time:"));
    laTrackPointsLabel->setText(QStringLiteral("Track points:"));
    laStartTime->setText(DateTimeToDisplayText(m_trackList.front().time));
    laEndTime->setText(DateTimeToDisplayText(m_trackList.back().time));
    laTrackPoints->setText(QString::number(m_trackList.size()));
    btnStart->setEnabled(!m_fileList.isEmpty());
}

void TfrmMain::btnImageFolderClick()
{
    const SettingsView store(QString::fromLatin1(ProgramKey));
    const QString remembered = store.ReadString(QString::fromLatin1(RestoreSection),
                                                QString::fromLatin1(ImageFolderValue), QString());
    QFileDialog browser(QApplication::activeWindow() ? QApplication::activeWindow() : this,
                        QStringLiteral("Select the image folder"), remembered);
    browser.setObjectName(QStringLiteral("ImageFolderBrowser"));
    browser.setFileMode(QFileDialog::Directory);
    // Read-only: the browser offers no button to make a new folder.
    browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return;
    SelectImageFolder(browser.selectedFiles().constFirst());
}

void TfrmMain::SelectImageFolder(const QString &folder)
{
    imagefolder = folder;
    laStart->setText(QString::fromLatin1(StatusReady));
    m_fileList = ScanFolder(imagefolder);
    if (m_fileList.isEmpty()) {
        ClearImageFolder();
        AskUser(QString::fromLatin1(MsgNoImageFiles), TMsgDlgType::Information, mbOK, this);
        btnStart->setEnabled(false);
    } else {
        laImageFolder->setText(imagefolder);
        laNumberFilesLabel->setText(QStringLiteral("Image files:"));
        laNumberFiles->setText(QString::number(m_fileList.size()));
        btnStart->setEnabled(!m_trackList.empty());
    }
    SettingsView store(QString::fromLatin1(ProgramKey));
    store.WriteString(QString::fromLatin1(RestoreSection), QString::fromLatin1(ImageFolderValue),
                      imagefolder);
}

void TfrmMain::ClearImageFolder()
{
    laImageFolder->setText(QStringLiteral("Select the folder which contains the photos"));
    laNumberFilesLabel->clear();
    laNumberFiles->clear();
}

void TfrmMain::btnStartClick()
{
    if (!GlobalMeta || !GlobalMeta->ExifToolRunning()) {
        AskUser(QString::fromLatin1(MsgNoExifTool), TMsgDlgType::Warning, mbOK, this);
        return;
    }
    laStart->setText(QString::fromLatin1(StatusProcessing));
    laAd->hide();
    pbTotal->setValue(0);
    pbTotal->setMaximum(int(m_fileList.size()));
    pbTotal->show();
    int skipped;
    {
        RunView view(this, pbTotal, laProcessingFile);
        skipped = GeotagFiles(m_fileList, m_trackList, *GlobalMeta, view);
    }
    laStart->setText(FinishedText(skipped));
    laProcessingFile->clear();
    pbTotal->hide();
    laAd->setVisible(!m_viewerInstalled);
    btnStart->setEnabled(false);
}

void TfrmMain::TimeZoneSettingsClick()
{
    // Confirmed settings apply to the loaded track at once.
    if (dlgSetTimezone && dlgSetTimezone->exec() == QDialog::Accepted && !m_trackList.empty())
        LoadTrack();
}

void TfrmMain::RawFilesClick()
{
    if (dlgOptions)
        dlgOptions->exec();
}

void TfrmMain::ContentsClick()
{
    ShowHelpPage(QString::fromLatin1(HelpFileName));
}

void TfrmMain::OpenAddress(const QString &address)
{
    if (!OpenInBrowser(address))
        AskUser(QString::fromLatin1(MsgNoBrowser), TMsgDlgType::Warning, mbOK, this);
}

void TfrmMain::OpenWebsite()
{
    OpenAddress(QString::fromLatin1(WebsiteAddress));
}

void TfrmMain::FollowUsClick()
{
    OpenAddress(QString::fromLatin1(SocialMediaAddress));
}

void TfrmMain::AboutClick()
{
    if (!AboutBox) {
        AboutBox = new TAboutBox(GlobalMeta ? GlobalMeta->Version() : QString(), this);
        connect(AboutBox, &TAboutBox::websiteClicked, this, &TfrmMain::OpenWebsite);
    }
    AboutBox->exec();
}
