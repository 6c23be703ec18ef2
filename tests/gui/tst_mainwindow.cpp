#include "app/appinfo.h"
#include "app/askuser.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "meta/globalmeta.h"
#include "meta/meta.h"
#include "platform/systemzone.h"
#include "time/timesettings.h"

#include "isolatedconfig.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

struct Message {
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
};

QString LabelText(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

bool IsEnabled(const QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled();
}

void WriteFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

const QByteArray ThreePoints =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    " <trk><trkseg>\n"
    "  <trkpt lat=\"47.5\" lon=\"8.25\"><ele>410.5</ele><time>2021-06-01T10:30:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.6\" lon=\"8.26\"><ele>412</ele><time>2021-06-01T10:00:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.7\" lon=\"8.27\"><ele>415</ele><time>2021-06-01T11:15:05Z</time></trkpt>\n"
    " </trkseg></trk>\n"
    "</gpx>\n";

const QByteArray WaypointsOnly =
    "<?xml version=\"1.0\"?>\n"
    "<gpx version=\"1.1\"><wpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></wpt>\n"
    "<rte><rtept lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></rtept></rte></gpx>\n";

}  // namespace

// Takes the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(QList<QUrl> &opened) : m_opened(opened) { }
    Q_INVOKABLE void open(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> &m_opened;
};

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<IsolatedConfig> m_config;
    QTemporaryDir m_files;
    QList<Message> m_messages;

    QString FilePath(const char *name) const { return m_files.filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // A settings folder of its own for every case: the window reads settings when created.
        m_config = std::make_unique<IsolatedConfig>();
        TimeZoneInfo = ZoneRuleFor(QTimeZone("Europe/Berlin"), 2021);
        TimeSettings = TTimeSettings();
        m_messages.clear();
        SetAskUserHook([this](const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) {
            m_messages.append({text, type, buttons});
            return TModalResult::OK;
        });
    }

    void cleanup()
    {
        SetAskUserHook(nullptr);
        GlobalMeta = nullptr;
    }

    void startsWithTheThreeStepsAndTheMenus()
    {
        TfrmMain window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Wayfixer 1.8"));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(LabelText(window, "laGpxFile"), QStringLiteral("Open .gpx track file"));
        QCOMPARE(LabelText(window, "laImageFolder"),
                 QStringLiteral("Select the folder which contains the photos"));
        QCOMPARE(LabelText(window, "laStart"), QStringLiteral("Start auto geotagging"));
        for (const char *empty : {"laStartTimeLabel", "laStartTime", "laEndTimeLabel", "laEndTime",
                                  "laTrackPointsLabel", "laTrackPoints", "laNumberFilesLabel",
                                  "laNumberFiles", "laProcessingFile"})
            QVERIFY2(LabelText(window, empty).isEmpty(), empty);
        QCOMPARE(LabelText(window, "laProduct"), QStringLiteral("Quorvel Systems"));
        QVERIFY(!IsEnabled(window, "btnStart"));
        QVERIFY(IsEnabled(window, "btnGpsFile"));
        QVERIFY(!window.findChild<QProgressBar *>(QStringLiteral("pbTotal"))->isVisible());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("laAd"))->isVisible());

        QStringList menus;
        QStringList items;
        for (QAction *menuAction : window.menuBar()->actions()) {
            menus << menuAction->text();
            for (QAction *item : menuAction->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(menus, QStringList({"File", "Extras", "Help"}));
        QCOMPARE(items, QStringList({"Open GPS file...", "Select image folder...", "-", "Close",
                                     "Time zone settings...", "Geotag RAW files...", "Contents",
                                     "-", "Quorvel Systems Website", "Follow Us", "-", "About"}));
    }

    void viewerCheck_data()
    {
        QTest::addColumn<QByteArray>("kestra");
        QTest::addColumn<QByteArray>("dunmore");
        QTest::addColumn<bool>("installed");
        QTest::newRow("neither viewer") << QByteArray() << QByteArray() << false;
        QTest::newRow("empty sections count as absent")
            << QByteArray("[Restore]\n") << QByteArray("[Restore]\n") << false;
        QTest::newRow("Kestra with a value")
            << QByteArray("[Restore]\nFolder=/home\n") << QByteArray() << true;
        QTest::newRow("Kestra empty, Dunmore with a value")
            << QByteArray("[Restore]\n") << QByteArray("[Restore]\nx=1\n") << true;
        QTest::newRow("a value in another section only")
            << QByteArray("[Other]\nx=1\n") << QByteArray() << false;
    }

    void viewerCheck()
    {
        QFETCH(QByteArray, kestra);
        QFETCH(QByteArray, dunmore);
        QFETCH(bool, installed);
        const QDir config(m_config->path());
        config.mkpath(QStringLiteral("Quorvel"));
        if (!kestra.isNull())
            WriteFile(config.filePath(QStringLiteral("Quorvel/Kestra.conf")), kestra);
        if (!dunmore.isNull())
            WriteFile(config.filePath(QStringLiteral("Quorvel/Dunmore.conf")), dunmore);
        TfrmMain window;
        QCOMPARE(window.ViewerInstalled(), installed);
    }

    void firstStartCreatesTheMakerKey()
    {
        TfrmMain window;
        QVERIFY(!window.ViewerInstalled());
        QVERIFY(QDir(m_config->filePath(QStringLiteral("Quorvel"))).exists());
    }

    void aboutBoxIsCreatedOnceAndReused()
    {
        TfrmMain window;
        QList<QDialog *> shown;
        for (int i = 0; i < 2; ++i) {
            QTimer::singleShot(0, this, [&] {
                auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown << box;
                QCOMPARE(box->windowTitle(), QStringLiteral("Info"));
                QCOMPARE(LabelText(*box, "laVersion"), QStringLiteral("1.80"));
                QCOMPARE(LabelText(*box, "laTitle"), QStringLiteral("Quorvel Wayfixer"));
                box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
            });
            window.findChild<QAction *>(QStringLiteral("miAbout"))->trigger();
        }
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0], shown[1]);
    }

    void aboutBoxShowsExifToolsVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("text");
        QTest::newRow("running") << QStringLiteral(FAKE_EXIFTOOL)
                                 << QStringLiteral("ExifTool 99.01");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/exiftool")
                                 << QStringLiteral("ExifTool not found");
    }

    void aboutBoxShowsExifToolsVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, text);
        TMeta meta(std::make_unique<TETThread>(TETThread::DefaultTimeLimit, program));
        GlobalMeta = &meta;
        TfrmMain window;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto *box = QApplication::activeModalWidget();
            QVERIFY(box);
            shown = LabelText(*box, "laExifTool");
            box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        });
        window.AboutClick();
        QCOMPARE(shown, text);
    }

    void startWithoutExifToolSaysWhy()
    {
        TMeta meta(std::make_unique<TETThread>(TETThread::DefaultTimeLimit,
                                               QStringLiteral("/nonexistent/exiftool")));
        GlobalMeta = &meta;
        TfrmMain window;
        window.btnStartClick();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QString::fromLatin1(MsgNoExifTool));
        QVERIFY(m_messages[0].text.contains(QLatin1String("\"exiftool\"")));
        QCOMPARE(m_messages[0].type, TMsgDlgType::Warning);
        QCOMPARE(m_messages[0].buttons, TMsgDlgButtons(mbOK));
    }

    void startWithExifToolAsksNothingOfIt()
    {
        TMeta meta(std::make_unique<TETThread>(TETThread::DefaultTimeLimit,
                                               QStringLiteral(FAKE_EXIFTOOL)));
        GlobalMeta = &meta;
        TfrmMain window;
        window.btnStartClick();
        QVERIFY(m_messages.isEmpty());
    }

    void openingATrackShowsItsTimesAndCount()
    {
        WriteFile(FilePath("holiday.gpx"), ThreePoints);
        TfrmMain window;
        window.OpenGpsFile(FilePath("holiday.gpx"));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(LabelText(window, "laGpxFile"), QStringLiteral("holiday.gpx"));
        QCOMPARE(LabelText(window, "laStartTimeLabel"), QStringLiteral("Start time:"));
        QCOMPARE(LabelText(window, "laEndTimeLabel"), QStringLiteral("End time:"));
        QCOMPARE(LabelText(window, "laTrackPointsLabel"), QStringLiteral("Track points:"));
        // Berlin summer time: two hours after UTC; the points come out sorted.
        QCOMPARE(LabelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(LabelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 13:15:05"));
        QCOMPARE(LabelText(window, "laTrackPoints"), QStringLiteral("3"));
        QCOMPARE(window.TrackList().size(), size_t(3));
        // No image folder yet: Start stays disabled.
        QVERIFY(!IsEnabled(window, "btnStart"));
    }

    void aTrackWithoutPointsSaysSoAndClearsTheLabels()
    {
        WriteFile(FilePath("holiday.gpx"), ThreePoints);
        WriteFile(FilePath("waypoints.gpx"), WaypointsOnly);
        TfrmMain window;
        window.OpenGpsFile(FilePath("holiday.gpx"));
        window.OpenGpsFile(FilePath("waypoints.gpx"));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QStringLiteral("File doesn't contain any track points!"));
        QCOMPARE(m_messages[0].type, TMsgDlgType::Information);
        QCOMPARE(m_messages[0].buttons, TMsgDlgButtons(mbOK));
        QCOMPARE(LabelText(window, "laGpxFile"), QStringLiteral("Open .gpx track file"));
        QVERIFY(LabelText(window, "laStartTime").isEmpty());
        QVERIFY(LabelText(window, "laTrackPointsLabel").isEmpty());
        QVERIFY(window.TrackList().empty());
        QVERIFY(!IsEnabled(window, "btnStart"));
    }

    void unreadableOrDeletedTrackFileHasNoPoints()
    {
        TfrmMain window;
        window.OpenGpsFile(FilePath("missing.gpx"));
        QCOMPARE(m_messages.size(), 1);

        WriteFile(FilePath("gone.gpx"), ThreePoints);
        window.OpenGpsFile(FilePath("gone.gpx"));
        QCOMPARE(window.TrackList().size(), size_t(3));
        QVERIFY(QFile::remove(FilePath("gone.gpx")));
        window.LoadTrack();
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[1].text, QStringLiteral("File doesn't contain any track points!"));
        QVERIFY(window.TrackList().empty());
    }

    void reloadingUsesTheCurrentTimeSettings()
    {
        WriteFile(FilePath("holiday.gpx"), ThreePoints);
        TfrmMain window;
        window.OpenGpsFile(FilePath("holiday.gpx"));
        TimeSettings.UseLocalTime = false;
        TimeSettings.SelectedZone = QStringLiteral("(UTC+01:00) Amsterdam, Berlin");
        TimeSettings.UseDst = false;
        window.LoadTrack();
        QCOMPARE(LabelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 11:00:00"));
        TimeSettings.UseDst = true;
        window.LoadTrack();
        QCOMPARE(LabelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
    }

    void browserFailureIsReported()
    {
        TfrmMain window;
        // The offscreen platform opens no addresses.
        window.OpenWebsite();
        window.findChild<QAction *>(QStringLiteral("miFollowUs"))->trigger();
        QCOMPARE(m_messages.size(), 2);
        for (const Message &message : m_messages) {
            QCOMPARE(message.text, QStringLiteral("Could not open Browser"));
            QCOMPARE(message.type, TMsgDlgType::Warning);
            QCOMPARE(message.buttons, TMsgDlgButtons(mbOK));
        }
    }

    void websiteAddressesReachTheBrowser()
    {
        QList<QUrl> opened;
        UrlCatcher catcher(opened);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        TfrmMain window;
        window.findChild<QAction *>(QStringLiteral("miWebsite"))->trigger();
        window.findChild<QAction *>(QStringLiteral("miFollowUs"))->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(opened, QList<QUrl>({QUrl(QString::fromLatin1(WebsiteAddress)),
                                      QUrl(QString::fromLatin1(SocialMediaAddress))}));
    }

    void contentsOpensTheShippedHelpPage()
    {
        QList<QUrl> opened;
        UrlCatcher catcher(opened);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        TfrmMain window;
        QAction *contents = window.findChild<QAction *>(QStringLiteral("miContents"));
        const QString page = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QString::fromLatin1(HelpFileName));
        QFile::remove(page);
        contents->trigger();
        QVERIFY(opened.isEmpty());

        QVERIFY(QFile::copy(QStringLiteral(WAYFIX_SOURCE_DIR "/data/wayfix.html"), page));
        const QUrl expected = QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath());
        contents->trigger();
        QFile::remove(page);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened, QList<QUrl>({expected}));
        QVERIFY(m_messages.isEmpty());
    }

    void closeEndsTheWindow()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QAction *>(QStringLiteral("miClose"))->trigger();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
