// The keyboard in the main window, the preview and the map: shortcuts, mnemonics, Return and
// Esc; and the main window laid out from its texts, growing with longer ones.

#include "geotag/appinfo.h"
#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "previewwindow.h"
#include "util/messages.h"
#include "widgets/elidedlabel.h"

#include "isolatedconfig.h"
#include "windowwaits.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// A GPX 1.1 track with two points ten minutes apart, written by readyToStart so that Start can be
// enabled.
const QByteArray OnePoint =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\"><trk><trkseg>\n"
    "  <trkpt lat=\"47.5\" lon=\"8.25\"><time>2021-06-01T10:30:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.6\" lon=\"8.26\"><time>2021-06-01T10:40:00Z</time></trkpt>\n"
    "</trkseg></trk></gpx>\n";

// Every text half as long again and a little more, as some languages need.
class LengtheningTranslator : public QTranslator {
public:
    // Reporting itself as not empty keeps the translator in use.
    bool isEmpty() const override { return false; }
    // Appends a space and 'w' repeated for 60% of the length, using integer division: "Start" (5)
    // becomes "Start www" (5 + 1 + 3); a one-letter text only gains the space.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        return source + u' ' + QString(source.size() * 6 / 10, u'w');
    }
};

// The letter after the one '&' of a text, lower case; none without one.
QChar mnemonic(const QString &text)
{
    // The loop stops one character short because a trailing '&' has no letter after it. "&&" is an
    // escaped ampersand and is skipped as a pair: in "Save && &Quit" the pair is passed over and
    // 'q' is returned.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    // A null QChar means the text has no mnemonic.
    return {};
}

QString withoutMnemonic(QString text)
{
    // Each "&&" is parked as \x01 so that removing '&' drops only the mnemonic markers, then comes
    // back as a single '&': "Save && &Quit" becomes "Save & Quit".
    return text.replace(QLatin1String("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

// Each text has a mnemonic, and no two share one.
void checkMnemonics(const QString &where, const QStringList &texts)
{
    // Maps each letter to the first text that used it, so a clash names both texts. Each failure
    // message starts with where.
    QHash<QChar, QString> taken;
    for (const QString &text : texts) {
        const QChar letter = mnemonic(text);
        QVERIFY2(!letter.isNull(), qPrintable(where + u' ' + text));
        QVERIFY2(!taken.contains(letter),
                 qPrintable(where + u' ' + text + QStringLiteral(" and ") + taken.value(letter)));
        taken.insert(letter, text);
    }
}

// Separators carry no text and are left out; a submenu's entry is kept under its title.
QStringList itemTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

QStringList buttonTexts(const QWidget &window)
{
    QStringList texts;
    // findChildren also returns buttons of other top-level windows parented to this one, so the
    // window() check keeps only buttons shown in this window. Buttons without text carry no
    // mnemonic and are skipped.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->window() == &window && !button->text().isEmpty())
            texts << button->text();
    }
    return texts;
}

// What a key did in the main window.
enum class Effect { OpenDialog, FolderBrowser, Preview, Map, Help, Closed };

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private:
    // Config, files folder, session and messages are all recreated in init, so every test function
    // and every data row starts fresh.
    std::unique_ptr<IsolatedConfig> m_config;
    std::unique_ptr<GeotagSession> m_session;
    std::unique_ptr<QTemporaryDir> m_files;
    QStringList m_messages;

    // A window shown and active, as keys need.
    std::unique_ptr<MainWindow> activeWindow()
    {
        // QTest key events reach the focused widget of the active window. If activation times out,
        // only a warning is printed and the test goes on.
        auto window = std::make_unique<MainWindow>(*m_session);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }

    // The object name of the modal window that `act` opens, at once or once a button's click
    // shows, which is then closed; empty when none opens.
    QString modalOpenedBy(const std::function<void()> &act)
    {
        // A modal dialog's own event loop blocks act() until the dialog closes. This timer fires
        // inside that loop every 5 ms, records the dialog's object name and closes it, which lets
        // act() return. The timer stops when it is destroyed on return.
        QString opened;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, this, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        look.start();
        act();
        // Waits up to one second for a modal to appear; none means an empty name.
        if (!QTest::qWaitFor([&opened] { return !opened.isEmpty(); }, 1000))
            return QString();
        return opened;
    }

    // A track and a folder with one photo: Start is enabled.
    void readyToStart(MainWindow &window)
    {
        // The photo is an empty a.jpg, enough for the folder to count one photo. Messages raised
        // while loading are cleared so that startAsked sees only what Start raises.
        QFile track(m_files->filePath(QStringLiteral("walk.gpx")));
        QVERIFY(track.open(QIODevice::WriteOnly));
        track.write(OnePoint);
        track.close();
        const QString folder = m_files->filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        QFile photo(folder + QStringLiteral("/a.jpg"));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.close();
        openTrack(window, track.fileName());
        window.selectImageFolder(folder);
        m_messages.clear();
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btnStart"))->isEnabled());
    }

    // Start asked for a run: without ExifTool, the box that says so.
    bool startAsked() const { return m_messages == QStringList {message(MsgNoExifTool)}; }

private slots:
    void init()
    {
        m_config = std::make_unique<IsolatedConfig>();
        m_files = std::make_unique<QTemporaryDir>();
        // The session's zone is fixed to Europe/Berlin rather than taken from the machine.
        m_session = std::make_unique<GeotagSession>(QTimeZone("Europe/Berlin"));
        m_session->loadSettings();
        // No tiles fetched from the network.
        m_session->storeMapTileSettings({false, QString()});
        // The ExifTool path does not exist, so pressing Start raises the MsgNoExifTool box that
        // startAsked looks for instead of running anything.
        m_session->startExifTool(std::make_unique<ExifToolProcess>(
            ExifToolProcess::DefaultTimeLimit, QStringLiteral("/nonexistent/exiftool")));
        m_messages.clear();
        MessageBox::setHook([this](const QString &text, MessageKind, MessageButtons) {
            m_messages << text;
            return Answer::OK;
        });
    }

    // The session is reset before its files folder. m_config is kept until the next init replaces
    // it.
    void cleanup()
    {
        MessageBox::setHook(nullptr);
        m_session.reset();
        m_files.reset();
    }

    void shortcutsTriggerTheirCommands_data()
    {
        // Each row gives an action's object name, a key sequence it must list among its shortcuts,
        // and the expected Effect stored as an int.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("effectNumber");
        QTest::newRow("Open GPS file")
            << "miOpenGpsFile" << QKeySequence(QKeySequence::Open) << int(Effect::OpenDialog);
        QTest::newRow("Select image folder")
            << "miSelectImageFolder" << QKeySequence(QStringLiteral("Ctrl+Shift+O"))
            << int(Effect::FolderBrowser);
        QTest::newRow("Preview") << "miPreview" << QKeySequence(QStringLiteral("Ctrl+P"))
                                 << int(Effect::Preview);
        QTest::newRow("Map") << "miMap" << QKeySequence(QStringLiteral("Ctrl+M"))
                             << int(Effect::Map);
        QTest::newRow("Help") << "miContents" << QKeySequence(QKeySequence::HelpContents)
                              << int(Effect::Help);
        // The platform's Quit key where it has one, and Ctrl+Q everywhere.
        QTest::newRow("Close") << "miClose" << QKeySequence(QStringLiteral("Ctrl+Q"))
                               << int(Effect::Closed);
    }

    void shortcutsTriggerTheirCommands()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(int, effectNumber);
        const auto effect = Effect(effectNumber);
        QVERIFY(!keys.isEmpty());
        auto window = activeWindow();
        QList<QUrl> opened;
        // Records each address and reports success, so Help opens no browser and the test can
        // check which page was asked for.
        window->setUrlOpener([&opened](const QUrl &address) {
            opened << address;
            return true;
        });
        // The menu shows the key beside its item.
        QVERIFY(window->findChild<QAction *>(action)->shortcuts().contains(keys));
        // The keys are sent inside modalOpenedBy, so a dialog they open is caught and closed
        // rather than blocking the test.
        const QString modal = modalOpenedBy([&] { QTest::keySequence(window.get(), keys); });
        switch (effect) {
        case Effect::OpenDialog:
            QCOMPARE(modal, QStringLiteral("OpenDialog1"));
            break;
        case Effect::FolderBrowser:
            QCOMPARE(modal, QStringLiteral("ImageFolderBrowser"));
            break;
        case Effect::Preview:
            QVERIFY(window->previewWindow() && window->previewWindow()->isVisible());
            break;
        case Effect::Map:
            QVERIFY(window->mapWindow() && window->mapWindow()->isVisible());
            break;
        case Effect::Help:
            // The page where it is shipped, or the box that says it is not.
            QVERIFY(opened.size() == 1 || m_messages.size() == 1);
            if (!opened.isEmpty())
                QCOMPARE(QFileInfo(opened[0].toLocalFile()).fileName(),
                         QString::fromLatin1(HelpFileName));
            else
                QVERIFY(m_messages[0].contains(QLatin1String(HelpFileName)));
            break;
        case Effect::Closed:
            QVERIFY(!window->isVisible());
            break;
        }
        // Every key except Close leaves the main window shown, and only the two dialog keys may
        // open a modal window.
        if (effect != Effect::Closed)
            QVERIFY(window->isVisible());
        if (effect != Effect::OpenDialog && effect != Effect::FolderBrowser)
            QVERIFY(modal.isEmpty());
    }

    // Ctrl+Return starts, exactly while the Start button could be pressed.
    void ctrlReturnFollowsStart()
    {
        auto window = activeWindow();
        auto *start = window->findChild<QPushButton *>(QStringLiteral("btnStart"));
        auto *action = window->findChild<QAction *>(QStringLiteral("actStart"));
        QVERIFY(action);
        // While Start is disabled its action is disabled too, so Ctrl+Return raises no box at all.
        QVERIFY(!start->isEnabled());
        QVERIFY(!action->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(m_messages.isEmpty());

        readyToStart(*window);
        QVERIFY(action->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(startAsked());
        m_messages.clear();
        // Ctrl with keypad Enter does the same as Ctrl+Return.
        QTest::keyClick(window.get(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QVERIFY(startAsked());

        // A folder without photos disables Start, and its key with it.
        const QString empty = m_files->filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        window->selectImageFolder(empty);
        m_messages.clear();
        QVERIFY(!start->isEnabled());
        QVERIFY(!action->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(m_messages.isEmpty());
    }

    void altOpensMenus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("File") << int(Qt::Key_F) << "miFile";
        QTest::newRow("Extras") << int(Qt::Key_E) << "miExtras";
        QTest::newRow("Help") << int(Qt::Key_H) << "miHelp";
    }

    void altOpensMenus()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        auto window = activeWindow();
        auto *shown = window->findChild<QMenu *>(menu);
        QVERIFY(!shown->isVisible());
        QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
        // The menu pops up through later events, hence QTRY; Esc is sent to the menu itself, which
        // has the focus once open.
        QTRY_VERIFY(shown->isVisible());
        QTest::keyClick(shown, Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
    }

    void altPressesButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("GPS file") << int(Qt::Key_G) << "OpenDialog1";
        QTest::newRow("Image folder") << int(Qt::Key_I) << "ImageFolderBrowser";
    }

    void altPressesButtons()
    {
        QFETCH(int, key);
        QFETCH(QString, opens);
        auto window = activeWindow();
        QCOMPARE(
            modalOpenedBy([&] { QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier); }),
            opens);
    }

    void altTogglesTheFolderOptionsAndStarts()
    {
        auto window = activeWindow();
        auto *subfolders = window->findChild<QCheckBox *>(QStringLiteral("cbSubfolders"));
        auto *videos = window->findChild<QCheckBox *>(QStringLiteral("cbVideos"));
        const bool subfoldersBefore = subfolders->isChecked();
        const bool videosBefore = videos->isChecked();
        // A mnemonic clicks as Space does, a moment later.
        QTest::keyClick(window.get(), Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(subfolders->isChecked(), !subfoldersBefore);
        // Alt+U toggles only the subfolders box.
        QCOMPARE(videos->isChecked(), videosBefore);
        QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(videos->isChecked(), !videosBefore);

        readyToStart(*window);
        // Alt+S presses Start; the box about the missing ExifTool also arrives after a delay.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(startAsked());
    }

    // Return presses the focused button; with none focused, Start when it can be pressed.
    void returnPressesTheFocusedButtonOrStart()
    {
        auto window = activeWindow();
        auto *folderButton = window->findChild<QPushButton *>(QStringLiteral("btnImageFolder"));
        folderButton->setFocus();
        // Return and Enter on a focused push button both press it.
        QCOMPARE(modalOpenedBy([&] { QTest::keyClick(folderButton, Qt::Key_Return); }),
                 QStringLiteral("ImageFolderBrowser"));
        auto *gpsButton = window->findChild<QPushButton *>(QStringLiteral("btnGpsFile"));
        gpsButton->setFocus();
        QCOMPARE(modalOpenedBy([&] { QTest::keyClick(gpsButton, Qt::Key_Enter); }),
                 QStringLiteral("OpenDialog1"));

        auto *videos = window->findChild<QCheckBox *>(QStringLiteral("cbVideos"));
        videos->setFocus();
        // A focused check box is not a push button: with Start still disabled, Return opens
        // nothing and raises no box.
        QCOMPARE(modalOpenedBy([&] { QTest::keyClick(videos, Qt::Key_Return); }), QString());
        QVERIFY(m_messages.isEmpty());

        readyToStart(*window);
        videos->setFocus();
        // Once Start can be pressed, Return on the check box reaches Start.
        QTest::keyClick(videos, Qt::Key_Return);
        QVERIFY(startAsked());
        // The focused button still wins over Start.
        m_messages.clear();
        folderButton->setFocus();
        QCOMPARE(modalOpenedBy([&] { QTest::keyClick(folderButton, Qt::Key_Return); }),
                 QStringLiteral("ImageFolderBrowser"));
        QVERIFY(m_messages.isEmpty());
    }

    void escapeClosesTheSecondaryWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("preview") << "preview";
        QTest::newRow("map") << "map";
        QTest::newRow("help") << "help";
    }

    void escapeClosesTheSecondaryWindows()
    {
        QFETCH(QString, window);
        // The help page beside this test's own program: no other test reads this folder.
        const QString page = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QString::fromLatin1(HelpFileName));
        // Any old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(page);
        QVERIFY(QFile::copy(QStringLiteral(WAYFIX_SOURCE_DIR "/data/wayfix.html"), page));
        // Hidden, so that the window shown is the active one.
        auto main = std::make_unique<MainWindow>(*m_session);
        // The opener refuses every address.
        main->setUrlOpener([](const QUrl &) { return false; });
        QWidget *secondary = nullptr;
        if (window == QLatin1String("preview")) {
            main->showPreview();
            secondary = main->previewWindow();
        } else if (window == QLatin1String("map")) {
            main->showMap();
            secondary = main->mapWindow();
        } else {
            main->showHelp();
            secondary = main->helpWindow();
        }
        // The page is removed as soon as the window has been shown, so no copy stays beside the
        // program.
        QFile::remove(page);
        QVERIFY(secondary);
        QVERIFY(QTest::qWaitForWindowActive(secondary));
        QVERIFY(secondary->isVisible());
        QTest::keyClick(secondary, Qt::Key_Escape);
        // Esc hides the window through later events, so the check is retried.
        QTRY_VERIFY(!secondary->isVisible());
    }

    // Every menu, its items, and the buttons of each window carry mnemonics, none shared.
    void mnemonicsAreUniqueInEachMenuAndWindow()
    {
        MainWindow window(*m_session);
        QStringList titles;
        for (QAction *menuAction : window.menuBar()->actions()) {
            titles << menuAction->text();
            // Each menu's items are checked only against each other, labelled by the menu's title
            // without its '&'.
            checkMnemonics(withoutMnemonic(menuAction->text()), itemTexts(*menuAction->menu()));
        }
        // Alt+letter reaches the menus and the buttons of the window alike.
        checkMnemonics(QStringLiteral("main window"), titles + buttonTexts(window));
        // At least six buttons with text, so the check above covers the window's buttons.
        QVERIFY(buttonTexts(window).size() >= 6);

        window.showPreview();
        checkMnemonics(QStringLiteral("preview"), buttonTexts(*window.previewWindow()));
        window.showMap();
        MapWindow *map = window.mapWindow();
        checkMnemonics(QStringLiteral("map"), buttonTexts(*map));
        // The context menu for the middle of the map view; the unique_ptr takes the returned menu
        // and deletes it when the test ends.
        const QPointF middle(map->view()->width() / 2.0, map->view()->height() / 2.0);
        std::unique_ptr<QMenu> menu(map->contextMenu(middle));
        checkMnemonics(QStringLiteral("map menu"), itemTexts(*menu));
    }

    // What has no visible label of its own is named for screen readers.
    void controlsWithoutLabelsHaveAccessibleNames()
    {
        MainWindow window(*m_session);
        // Captions, values, status labels and the progress bar of the main window, each of which
        // must be found and named.
        for (const char *name : {"Label1", "Label2", "Label3", "laStartTime", "laEndTime",
                                 "laTrackPoints", "laNumberFiles", "laGpxFile", "laImageFolder",
                                 "laProcessingFile", "laStart", "pbTotal"}) {
            const auto *widget = window.findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(widget, name);
            QVERIFY2(!widget->accessibleName().isEmpty(), name);
        }
        // A value is named by its caption.
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("laTrackPoints"))->accessibleName(),
                 QStringLiteral("Track points"));
        window.showPreview();
        // The preview's progress bar and photo table.
        for (const char *name : {"pbReading", "tvPhotos"})
            QVERIFY2(!window.previewWindow()
                          ->findChild<QWidget *>(QLatin1String(name))
                          ->accessibleName()
                          .isEmpty(),
                     name);
        window.showMap();
        QVERIFY(!window.mapWindow()->view()->accessibleName().isEmpty());
    }

    // At the default font the window keeps the arrangement it always had.
    void defaultLayoutKeepsItsPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");  // in the steps panel
        QTest::newRow("StepStrip") << "StepStrip" << QRect(1, 1, 57, 294);
        QTest::newRow("Label1") << "Label1" << QRect(17, 15, 0, 0);
        QTest::newRow("Label2") << "Label2" << QRect(17, 119, 0, 0);
        QTest::newRow("Label3") << "Label3" << QRect(17, 202, 0, 0);
        QTest::newRow("btnGpsFile") << "btnGpsFile" << QRect(78, 16, 123, 25);
        QTest::newRow("laGpxFile") << "laGpxFile" << QRect(224, 21, 260, 16);
        QTest::newRow("laStartTimeLabel") << "laStartTimeLabel" << QRect(224, 43, 107, 16);
        QTest::newRow("laStartTime") << "laStartTime" << QRect(331, 43, 153, 16);
        QTest::newRow("laEndTimeLabel") << "laEndTimeLabel" << QRect(224, 62, 107, 16);
        QTest::newRow("laEndTime") << "laEndTime" << QRect(331, 62, 153, 16);
        QTest::newRow("laTrackPointsLabel") << "laTrackPointsLabel" << QRect(224, 81, 107, 16);
        QTest::newRow("laTrackPoints") << "laTrackPoints" << QRect(331, 81, 153, 16);
        QTest::newRow("laSettings") << "laSettings" << QRect(224, 100, 260, 16);
        QTest::newRow("btnImageFolder") << "btnImageFolder" << QRect(78, 120, 123, 25);
        QTest::newRow("laImageFolder") << "laImageFolder" << QRect(224, 125, 260, 16);
        QTest::newRow("laNumberFilesLabel") << "laNumberFilesLabel" << QRect(224, 147, 107, 16);
        QTest::newRow("laNumberFiles") << "laNumberFiles" << QRect(331, 147, 153, 16);
        QTest::newRow("cbSubfolders") << "cbSubfolders" << QRect(78, 149, 140, 17);
        QTest::newRow("cbVideos") << "cbVideos" << QRect(78, 166, 140, 17);
        QTest::newRow("Bevel1") << "Bevel1" << QRect(78, 185, 406, 2);
        QTest::newRow("btnStart") << "btnStart" << QRect(78, 203, 123, 25);
        QTest::newRow("btnCancel") << "btnCancel" << QRect(78, 236, 123, 25);
        QTest::newRow("laStart") << "laStart" << QRect(224, 208, 260, 16);
        QTest::newRow("pbTotal") << "pbTotal" << QRect(224, 240, 241, 17);
        QTest::newRow("laAd") << "laAd" << QRect(224, 232, 260, 58);
        QTest::newRow("laProcessingFile") << "laProcessingFile" << QRect(224, 263, 260, 16);
    }

    void defaultLayoutKeepsItsPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        MainWindow window(*m_session);
        window.show();
        // The central widget is 504×330, and equal minimum and maximum sizes make the window
        // fixed.
        QCOMPARE(window.centralWidget()->size(), QSize(504, 330));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const auto *steps = window.findChild<QWidget *>(QStringLiteral("Panel2"));
        // The steps panel fills the top 296 pixels and Panel1 the 34 below it: 296 + 34 = 330.
        QCOMPARE(steps->geometry(), QRect(0, 0, 504, 296));
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("Panel1"))->geometry(),
                 QRect(0, 296, 504, 34));
        const auto *product = window.findChild<QWidget *>(QStringLiteral("laProduct"));
        // right() is the last pixel column, so 495 leaves an 8-pixel margin inside the 504-pixel
        // width.
        QCOMPARE(product->geometry().right(), 504 - 8 - 1);
        QCOMPARE(product->height(), 34);

        const auto *widget = window.findChild<QWidget *>(name);
        QVERIFY(widget);
        // mapTo gives each widget's position within the steps panel, however deeply it is nested.
        const QRect shown(widget->mapTo(steps, QPoint(0, 0)), widget->size());
        if (place.isEmpty())
            QCOMPARE(shown.topLeft(), place.topLeft());
        else
            QCOMPARE(shown, place);
    }

    // Longer texts make the window larger rather than cut them off.
    void longerTextsGrowTheWindow()
    {
        // The untranslated size is taken from a temporary window built before the translator is
        // installed.
        const QSize english = MainWindow(*m_session).size();
        LengtheningTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The deleter removes the translator on every exit, including a failed check that returns
        // early, so later tests see untranslated texts.
        const std::unique_ptr<QTranslator, void (*)(QTranslator *)> installed(
            &translator, [](QTranslator *t) { QCoreApplication::removeTranslator(t); });
        MainWindow window(*m_session);
        // The captions and values of a track and a folder too.
        readyToStart(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() > english.width());
        // Even at the longer texts the window keeps a fixed size.
        QCOMPARE(window.minimumSize(), window.maximumSize());

        int checked = 0;
        // Only labels with text in this window count. An ElidedLabel needs just one line's height,
        // a wrapping label needs the height its width asks for, and any other label must fit its
        // text, without the '&', in its contents width.
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->window() != &window)
                continue;
            const QString name = label->objectName() + u' ' + label->text();
            if (qobject_cast<const ElidedLabel *>(label)) {
                QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(name));
            } else if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name));
            } else {
                QVERIFY2(label->fontMetrics().horizontalAdvance(withoutMnemonic(label->text())) <=
                             label->contentsRect().width(),
                         qPrintable(name));
            }
            ++checked;
        }
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty() || button->window() != &window)
                continue;
            const QString name = button->objectName() + u' ' + button->text();
            QVERIFY2(button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) <=
                         button->contentsRect().width(),
                     qPrintable(name));
            // With its frame or box beside the text.
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name));
            ++checked;
        }
        // At least ten widgets are checked, so the loops cannot pass by finding nothing.
        QVERIFY(checked >= 10);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
