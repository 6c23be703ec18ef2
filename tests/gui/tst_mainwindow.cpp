/*
 * Drives the program's main window through Qt Test. Most cases build a MainWindow on a fresh
 * GeotagSession, load GPS tracks and photo folders, run geotagging against a fake ExifTool, and
 * then check labels, menus, message boxes and written files. init gives each case its own settings
 * folder and session. It also routes MessageBox through a hook that records every box in
 * m_messages and answers it, so no box ever waits for a click. Modal dialogs are driven by a
 * zero-delay timer queued before the call that opens them; it fires once the dialog's own event
 * loop runs. Cases that write photos point WAYFIX_FAKE_LOG at a log file, so the commands the fake
 * received can be checked afterwards.
 */
#include "geotag/appinfo.h"
#include "geotag/geotagsession.h"
#include "geotag/runjournal.h"
#include "geotag/runlock.h"
#include "geotag/runundo.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "platform/fileentry.h"
#include "previewwindow.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "startup.h"
#include "time/serialdate.h"
#include "track/trackformats.h"
#include "util/messages.h"
#include "widgets/mapview.h"

#include "fakelog.h"
#include "gpxgenerator.h"
#include "isolatedconfig.h"
#include "projectversion.h"
#include "rawnamedfile.h"
#include "windowwaits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// One box as the hook saw it: its text, kind and buttons. Boxes are kept in arrival order, so a
// case can check both how many came and what each one said.
struct Message {
    QString text;
    MessageKind type;
    MessageButtons buttons;
};

// Finds the QLabel with that object name anywhere below window. A missing label yields the text
// "<no label NAME>", so a comparison fails with a readable value instead of dereferencing null.
QString labelText(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// The named widget must exist, because the findChild result is dereferenced without a check.
// QWidget::isEnabled gives the effective state, so this is also false when an ancestor, such as
// the whole window, is disabled.
bool isEnabled(const QWidget &window, const char *name)
{
    return window.findChild<QWidget *>(QString::fromLatin1(name))->isEnabled();
}

// Replaces any file at path with text. A QVERIFY in a void helper fails the case but returns from
// this helper only, so the caller keeps running after a failed open.
void writeFile(const QString &path, const QByteArray &text)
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

// Ten minutes from 14:00 to 14:10 Berlin summer time.
const QByteArray TenMinutes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    " <trk><trkseg>\n"
    "  <trkpt lat=\"47.5\" lon=\"8.25\"><ele>400</ele><time>2021-06-01T12:00:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.6\" lon=\"8.35\"><ele>500</ele><time>2021-06-01T12:10:00Z</time></trkpt>\n"
    " </trkseg></trk>\n"
    "</gpx>\n";

// A "photo" for the fake ExifTool: the reply it gives when the file is read, and to a write,
// ExifTool's summary of a file written.
QByteArray photoTaken(const char *date)
{
    // The first line is the tab-separated group, tag and value that a read returns. The summary
    // line after it is what the fake answers to a write. A file holding only the first line
    // therefore stands for a photo whose write ExifTool refuses, as b.crw does in several cases
    // below.
    return QByteArray("ExifIFD\tDateTimeOriginal\t") + date + "\n    1 image files updated\n";
}

QString rememberedFolder()
{
    const SettingsStore store(QString::fromLatin1(ProgramKey));
    return store.readString(QString::fromLatin1(RestoreSection),
                            QString::fromLatin1(ImageFolderValue), QStringLiteral("<none>"));
}

// The fake ExifTool's log split into commands, each its lines without "-execute".
// The file's mode bits, without the "User" bits that say what the running user (maybe root)
// may do.
QFile::Permissions modeBits(const QString &path)
{
    // Masking the User bits leaves the Owner, Group and Other bits, which follow the file's mode
    // itself. The values compared before and after a run therefore do not depend on the account
    // that runs the tests.
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// What the folder browser showed, read while it is open.
struct BrowserState {
    // found stays false when no file dialog was the active modal widget; every other field is then
    // left at its default.
    bool found = false;
    QString objectName;
    QString title;
    QString directory;
    QFileDialog::Options options;
    // AnyFile is only the starting value; runFileDialog overwrites it with the dialog's real mode
    // when a dialog was found.
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool modal = false;
    // Compared with the window's address, to show the dialog is parented to the main window.
    QWidget *parent = nullptr;
};

const QByteArray WaypointsOnly =
    "<?xml version=\"1.0\"?>\n"
    "<gpx version=\"1.1\"><wpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></wpt>\n"
    "<rte><rtept lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></rtept></rte></gpx>\n";

}  // namespace

// Takes the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Keeps a reference, not a copy: the list must outlive the catcher, and the case reads the
    // list after the handler is unset.
    explicit UrlCatcher(QList<QUrl> &opened) : m_opened(opened) { }
    // Q_INVOKABLE is needed because QDesktopServices::setUrlHandler calls the handler's method by
    // name, through the meta-object system.
    Q_INVOKABLE void open(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> &m_opened;
};

// Qt Test runs each private slot as one case, with init before it and cleanup after it. A slot
// ending in _data supplies rows to the slot of the same name without the suffix, which reads them
// with QFETCH; that case then runs once per row.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Replaced in init for each case, so settings stored by one case, such as the remembered image
    // folder or a viewer file, are never seen by the next.
    std::unique_ptr<IsolatedConfig> m_config;
    // The session every MainWindow of a case is built on. A case may start an ExifTool process on
    // it, change its time settings or store map settings before it creates the window. cleanup
    // resets it.
    std::unique_ptr<GeotagSession> m_session;
    // A scratch folder that lives as long as the test object, so it is shared by all cases of one
    // run; cases that write the same name overwrite each other's files.
    QTemporaryDir m_files;
    // Every box the hook was given, in order. init clears it, and some cases clear it midway to
    // count only the boxes of a later step.
    QList<Message> m_messages;

    // Path of name inside m_files; the file need not exist, and several cases use this for names
    // that are never written.
    QString filePath(const char *name) const { return m_files.filePath(QString::fromLatin1(name)); }

    // Opens the folder browser, records what it shows and lets `handle` end it.
    BrowserState runBrowser(MainWindow &window, const std::function<void(QFileDialog &)> &handle)
    {
        // chooseImageFolder blocks in the browser's modal loop, so the timer queued by
        // runFileDialog handles the dialog. The state returned describes the dialog as it first
        // appeared, before handle changed its directory.
        return runFileDialog([&window] { window.chooseImageFolder(); }, handle);
    }

    // The same for the file dialog that `open` shows.
    BrowserState runFileDialog(const std::function<void()> &open,
                               const std::function<void(QFileDialog &)> &handle)
    {
        // Captured by reference: the timer runs while open() is still blocked inside the dialog,
        // so state is filled in before it is returned.
        BrowserState state;
        // Queued before open() is called; the zero delay makes it fire once open() shows its modal
        // dialog and that dialog's event loop starts turning.
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // Any other modal widget is closed so that open() returns; the case then fails on
            // found rather than hanging.
            if (!dialog) {
                if (modal)
                    modal->close();
                return;
            }
            state.found = true;
            state.objectName = dialog->objectName();
            state.title = dialog->windowTitle();
            // Read before handle runs, so this is the folder the dialog opened at, not the one
            // handle may move it to.
            state.directory = dialog->directory().absolutePath();
            state.options = dialog->options();
            state.fileMode = dialog->fileMode();
            state.modal = dialog->isModal();
            state.parent = dialog->parentWidget();
            handle(*dialog);
            // If handle left the dialog open, it is rejected here, so open() always gets to
            // return.
            if (dialog->isVisible())
                dialog->reject();
        });
        open();
        return state;
    }

private slots:
    void init()
    {
        // A settings folder of its own for every case: the window reads settings when created.
        m_config = std::make_unique<IsolatedConfig>();
        // Displayed times are checked in Berlin's zone: UTC+2 in June, so 10:00 UTC shows as
        // 12:00.
        m_session = std::make_unique<GeotagSession>(QTimeZone("Europe/Berlin"));
        // Reads settings from the isolated config created just above, so nothing left by an
        // earlier case is loaded.
        m_session->loadSettings();
        m_messages.clear();
        // Every box goes to this hook instead of the screen. It is recorded and answered OK, so no
        // case waits for a click. Cases that need a Yes or a No install a hook of their own.
        MessageBox::setHook([this](const QString &text, MessageKind type, MessageButtons buttons) {
            m_messages.append({text, type, buttons});
            return Answer::OK;
        });
    }

    void cleanup()
    {
        // Removed first, because hooks capture this and, in several cases, locals of the case that
        // just ended.
        MessageBox::setHook(nullptr);
        // The session is dropped after every case; init builds a new one for the next.
        m_session.reset();
        // Cases that log the fake ExifTool's commands set this variable. Unsetting it keeps a
        // later case from writing into the log of a finished case.
        qunsetenv("WAYFIX_FAKE_LOG");
    }

    void startsWithTheThreeStepsAndTheMenus()
    {
        MainWindow window(*m_session);
        window.show();
        // captionVersion() supplies the version part of the title, so the expected title follows
        // the build's version.
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Wayfixer ") + captionVersion());
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("Open GPS track file"));
        QCOMPARE(labelText(window, "laImageFolder"),
                 QStringLiteral("Select the folder which contains the photos"));
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Start auto geotagging"));
        // Before a track and a folder are chosen, every field that shows their details, and the
        // name of the file being processed, is empty.
        for (const char *empty : {"laStartTimeLabel", "laStartTime", "laEndTimeLabel", "laEndTime",
                                  "laTrackPointsLabel", "laTrackPoints", "laNumberFilesLabel",
                                  "laNumberFiles", "laProcessingFile"})
            QVERIFY2(labelText(window, empty).isEmpty(), empty);
        QCOMPARE(labelText(window, "laProduct"), QStringLiteral("Quorvel Systems"));
        QVERIFY(!isEnabled(window, "btnStart"));
        QVERIFY(isEnabled(window, "btnGpsFile"));
        // The progress bar and the advertisement label are both hidden before any run.
        QVERIFY(!window.findChild<QProgressBar *>(QStringLiteral("pbTotal"))->isVisible());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("laAd"))->isVisible());

        QStringList menus;
        QStringList items;
        // The actions of all top-level menus are flattened into one list, with separators as "-",
        // so the order across menus is checked as well as within each.
        for (QAction *menuAction : window.menuBar()->actions()) {
            menus << menuAction->text();
            for (QAction *item : menuAction->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        // The texts, each with its mnemonic.
        QCOMPARE(menus, QStringList({"&File", "&Extras", "&Help"}));
        QCOMPARE(items, QStringList({"&Open GPS file...", "Select &image folder...",
                                     "&Export matched photos...", "&Undo last run...", "-",
                                     "&Close", "&Time zone settings...", "Geotag &RAW files...",
                                     "&Matching options...", "&Videos' dates are local time",
                                     "&Preview...", "M&ap...", "&Contents", "-",
                                     "Quorvel Systems &Website", "&Follow Us", "-", "&About"}));
    }

    // File > Undo last run... says when there is none; else it lists the runs, asks, undoes the
    // one chosen and says what came of it.
    void undoLastRun()
    {
        MainWindow window(*m_session);
        QAction *undo = window.findChild<QAction *>(QStringLiteral("miUndoRun"));
        // With no run journal yet, the action shows one box and does nothing else.
        undo->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.constFirst().text, message(MsgNoRuns));

        // A run that made a sidecar.
        const QString sidecar = filePath("made.xmp");
        // The sidecar must exist, so that undoing the run can delete it; the check below that it
        // is gone shows the undo took effect.
        QFile made(sidecar);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        {
            // Writes a journal as a run would. before() records the planned write and fills id;
            // after() records the sidecar's stamp once it exists. The block ends the journal's
            // lifetime before the runs are listed.
            RunJournal journal(runJournalFolder(), m_files.path());
            qint64 id = 0;
            QString problem;
            QVERIFY(journal.before({filePath("made.dng"), sidecar, true, {}, {}}, id, problem));
            journal.after(id, sidecar, fileStamp(sidecar));
        }
        // The entry expected in the run list for the one run in the journal folder.
        const QString offer = runInfoText(listRuns(runJournalFolder()).constFirst());
        m_messages.clear();
        // This hook answers Yes to the confirmation, the only box here with a Yes button, and OK
        // to every other box.
        MessageBox::setHook([this](const QString &text, MessageKind type, MessageButtons buttons) {
            m_messages.append({text, type, buttons});
            return (buttons & YesButton) ? Answer::Yes : Answer::OK;
        });
        QStringList offered;
        // Handles the run chooser: records the entries it offers and accepts it with its first
        // entry selected.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            offered = dialog->comboBoxItems();
            dialog->accept();
        });
        undo->trigger();
        QCOMPARE(offered, QStringList {offer});
        QVERIFY(!QFile::exists(sidecar));
        QCOMPARE(m_messages.size(), 2);
        // First comes the confirmation naming the chosen run, then the information box reporting
        // the undo.
        QCOMPARE(m_messages.at(0).text, message(MsgUndoConfirm).arg(offer));
        QCOMPARE(m_messages.at(1).text, message(MsgUndoDone, 0).arg(1));
        QCOMPARE(m_messages.at(1).type, MessageKind::Information);
        // The run stays in the list but is now marked undone.
        QVERIFY(listRuns(runJournalFolder()).constFirst().undone);
    }

    // Rows for the two viewer settings files. A null array writes no file, and an empty [Restore]
    // section counts as absent. Only a value under [Restore] in either file marks a viewer
    // installed; a value in another section does not.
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
        // The viewer files go into a vendor subfolder of the isolated config root, made here
        // because a fresh config has none.
        const QDir config(m_config->path());
        config.mkpath(QStringLiteral("Quorvel"));
        // isNull, not isEmpty: a default-constructed QByteArray means no file is written at all.
        if (!kestra.isNull())
            writeFile(config.filePath(QStringLiteral("Quorvel/Kestra.conf")), kestra);
        if (!dunmore.isNull())
            writeFile(config.filePath(QStringLiteral("Quorvel/Dunmore.conf")), dunmore);
        MainWindow window(*m_session);
        QCOMPARE(window.viewerInstalled(), installed);
    }

    // Even when no viewer is found, building the window creates the vendor subfolder in the config
    // root.
    void firstStartCreatesTheMakerKey()
    {
        MainWindow window(*m_session);
        QVERIFY(!window.viewerInstalled());
        QVERIFY(QDir(m_config->filePath(QStringLiteral("Quorvel"))).exists());
    }

    void aboutBoxIsCreatedOnceAndReused()
    {
        MainWindow window(*m_session);
        QList<QDialog *> shown;
        for (int i = 0; i < 2; ++i) {
            // Queued anew on each pass, before the trigger, because each showing of the box runs
            // its own modal loop, which this timer closes via OK.
            QTimer::singleShot(0, this, [&] {
                auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown << box;
                QCOMPARE(box->windowTitle(), QStringLiteral("Info"));
                QCOMPARE(labelText(*box, "laVersion"), shownVersion());
                QCOMPARE(labelText(*box, "laTitle"), QStringLiteral("Quorvel Wayfixer"));
                box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
            });
            window.findChild<QAction *>(QStringLiteral("miAbout"))->trigger();
        }
        QCOMPARE(shown.size(), 2);
        // The same pointer both times: the dialog is kept after its first showing rather than
        // built again.
        QCOMPARE(shown[0], shown[1]);
    }

    void aboutBoxShowsExifToolsVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("text");
        // A program that runs reports its version; a path that does not exist shows the not-found
        // text.
        QTest::newRow("running") << QStringLiteral(FAKE_EXIFTOOL)
                                 << QStringLiteral("ExifTool 99.01");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/exiftool")
                                 << QStringLiteral("ExifTool not found");
    }

    void aboutBoxShowsExifToolsVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, text);
        // The ExifTool process is started on the session before the window exists; the about box
        // then shows what the session got from it.
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(ExifToolProcess::DefaultTimeLimit, program));
        MainWindow window(*m_session);
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto *box = QApplication::activeModalWidget();
            QVERIFY(box);
            shown = labelText(*box, "laExifTool");
            box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        });
        window.showAbout();
        QCOMPARE(shown, text);
    }

    void startWithoutExifToolSaysWhy()
    {
        m_session->startExifTool(std::make_unique<ExifToolProcess>(
            ExifToolProcess::DefaultTimeLimit, QStringLiteral("/nonexistent/exiftool")));
        MainWindow window(*m_session);
        QSignalSpy ended(&window, &MainWindow::geotaggingFinished);
        // Said at once: no run starts.
        window.startGeotagging();
        // geotaggingFinished is never emitted: the run is refused before it begins, rather than
        // started and ended.
        QCOMPARE(ended.size(), 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QString::fromLatin1(MsgNoExifTool));
        // The warning names the program to install, in quotes.
        QVERIFY(m_messages[0].text.contains(QLatin1String("\"exiftool\"")));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        QCOMPARE(m_messages[0].buttons, MessageButtons(OkButton));
    }

    void startWithExifToolAsksNothingOfIt()
    {
        m_session->startExifTool(std::make_unique<ExifToolProcess>(
            ExifToolProcess::DefaultTimeLimit, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        // With a working ExifTool, a whole run ends without a single box.
        runToEnd(window);
        QVERIFY(m_messages.isEmpty());
    }

    void openingATrackShowsItsTimesAndCount()
    {
        writeFile(filePath("holiday.gpx"), ThreePoints);
        MainWindow window(*m_session);
        openTrack(window, filePath("holiday.gpx"));
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("holiday.gpx"));
        QCOMPARE(labelText(window, "laStartTimeLabel"), QStringLiteral("Start time:"));
        QCOMPARE(labelText(window, "laEndTimeLabel"), QStringLiteral("End time:"));
        QCOMPARE(labelText(window, "laTrackPointsLabel"), QStringLiteral("Track points:"));
        // Berlin summer time: two hours after UTC; the points come out sorted.
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 13:15:05"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("3"));
        // The session holds the same three points that the label counts.
        QCOMPARE(m_session->track().size(), size_t(3));
        // No image folder yet: Start stays disabled.
        QVERIFY(!isEnabled(window, "btnStart"));
    }

    // A file that gives no track is named in a box with the reason. Opened first, it leaves no
    // track; opened after a good one, that one stays loaded and shown, and the box says so.
    void unusableTrackFilesSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");  // null: no such file
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // Common prologue; each row appends the body that makes the file unusable.
        const QByteArray head = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">";
        QTest::newRow("no points") << head + "<trk><trkseg></trkseg></trk></gpx>\n"
                                   << "empty.gpx"
                                   << "The file empty.gpx doesn't contain any track points.";
        // The points exist but have no time, which matching needs.
        QTest::newRow("points without times")
            << head + "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"1\" "
                      "lon=\"3\"><ele>4</ele></trkpt></trkseg></trk></gpx>\n"
            << "untimed.gpx"
            << "The track points of the file untimed.gpx have no times, so no photo can be "
               "matched to them.";
        QTest::newRow("waypoints only")
            << head + "<wpt lat=\"1\" lon=\"2\"><time>2021-06-01T10:00:00Z</time></wpt></gpx>\n"
            << "places.gpx"
            << "The file places.gpx holds only waypoints and no track, so it cannot place photos.";
        // Neither a track nor timed route points, so no route offer is made, unlike in
        // timedRoutesAreOfferedAsTheTrack.
        QTest::newRow("routes without times")
            << head + "<wpt lat=\"1\" lon=\"2\"/><rte><rtept lat=\"1\" lon=\"2\"/>"
                      "<rtept lat=\"1\" lon=\"3\"/></rte></gpx>\n"
            << "plan.gpx"
            << "The file plan.gpx holds only waypoints or routes and no track. Its route points "
               "have no times, so it cannot place photos.";
        QTest::newRow("a text file")
            << QByteArray("Dear diary,\ntoday we walked & talked.\n") << "notes.gpx"
            << "The file notes.gpx is not a track file: it holds no GPX "
               "document (it may be a text file or a picture, say).";
        // Binary content, given its length of 20 explicitly because it holds zero bytes that would
        // otherwise end the string.
        QTest::newRow("a picture")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20) << "photo.png"
            << "The file photo.png is not a track file: it holds no GPX document (it may be a "
               "text file or a picture, say).";
        // Well-formed XML whose root is not gpx counts as holding no GPX document.
        QTest::newRow("other XML")
            << QByteArray("<?xml version=\"1.0\"?><kml><Placemark/></kml>") << "other.xml"
            << "The file other.xml is not a track file: it holds no GPX document (it may be a "
               "text file or a picture, say).";
        // Null content: the file is never written, so the read fails and the system's reason is
        // quoted.
        QTest::newRow("no such file") << QByteArray() << "missing.gpx"
                                      << "The file missing.gpx could not be read: No such file or "
                                         "directory.";
    }

    void unusableTrackFilesSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = m_files.filePath(name);
        if (!content.isNull())
            writeFile(path, content);
        // A good file, prepared up front for the second half of the case.
        writeFile(filePath("holiday.gpx"), ThreePoints);
        MainWindow window(*m_session);

        openTrack(window, path);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, reason);
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        QCOMPARE(m_messages[0].buttons, MessageButtons(OkButton));
        // Opened first, the bad file leaves the window looking as if nothing had been loaded.
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("Open GPS track file"));
        QVERIFY(labelText(window, "laTrackPointsLabel").isEmpty());
        QVERIFY(m_session->track().empty());

        // Loading the good file adds no box.
        openTrack(window, filePath("holiday.gpx"));
        QCOMPARE(m_messages.size(), 1);
        // Opened over a good track, the same reason is followed by the sentence that the earlier
        // track stays loaded.
        openTrack(window, path);
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[1].text,
                 reason +
                     QStringLiteral("\n\nThe track loaded before, holiday.gpx, stays loaded."));
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("holiday.gpx"));
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("3"));
        QCOMPARE(m_session->track().size(), size_t(3));
        // trackFileName keeps the full path of the kept file, not just the name shown in the
        // label.
        QCOMPARE(m_session->trackFileName(), filePath("holiday.gpx"));

        // The track kept is the one reloaded with new settings.
        reloadTrack(window);
        // No new box: the reload reads holiday.gpx, not the file that failed.
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_session->track().size(), size_t(3));
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("holiday.gpx"));
    }

    // Routes whose points have times are offered as the track: yes loads them, as a track of
    // its own segments; no leaves the track as it was.
    void timedRoutesAreOfferedAsTheTrack_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void timedRoutesAreOfferedAsTheTrack()
    {
        QFETCH(bool, yes);
        writeFile(filePath("holiday.gpx"), ThreePoints);
        // Holds a timed waypoint and two routes. The first route has points at 12:00 and 12:20 UTC
        // plus one without a time; the second has one point at 13:00. The track is built from the
        // three timed route points, which show as 14:00 to 15:00 in Berlin.
        writeFile(filePath("drive.gpx"),
                  "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n"
                  "<wpt lat=\"9\" lon=\"9\"><time>2021-06-01T09:00:00Z</time></wpt>\n"
                  "<rte><rtept lat=\"47.5\" lon=\"8.25\"><time>2021-06-01T12:00:00Z</time>"
                  "</rtept><rtept lat=\"47.6\" lon=\"8.3\"><time>2021-06-01T12:20:00Z</time>"
                  "</rtept><rtept lat=\"47.7\" lon=\"8.4\"/></rte>\n"
                  "<rte><rtept lat=\"48\" lon=\"9\"><time>2021-06-01T13:00:00Z</time></rtept>"
                  "</rte></gpx>\n");
        // Kept in a variable the hook captures by reference, so the case can change the answer
        // midway.
        bool answer = yes;
        MessageBox::setHook(
            [this, &answer](const QString &text, MessageKind type, MessageButtons buttons) {
                m_messages.append({text, type, buttons});
                // Only the route question has a Yes button; it gets the row's answer, and every
                // other box gets OK.
                return buttons & YesButton ? (answer ? Answer::Yes : Answer::No) : Answer::OK;
            });
        MainWindow window(*m_session);
        openTrack(window, filePath("holiday.gpx"));
        // Connected after holiday.gpx is loaded, so it counts only the showings that drive.gpx
        // causes.
        QSignalSpy shown(&window, &MainWindow::trackShown);
        window.openGpsFile(filePath("drive.gpx"));
        // A yes leads to one more showing of the track than a no does.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), yes ? 2 : 1, WindowWaitMs);
        QTest::qWait(50);  // no further load follows a no
        QCOMPARE(shown.size(), yes ? 2 : 1);

        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The file drive.gpx holds no track, only routes whose points have "
                                "times. Use the route points as the track?"));
        QCOMPARE(m_messages[0].buttons, MessageButtons(YesButton | NoButton));
        if (!yes) {
            QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("holiday.gpx"));
            QCOMPARE(m_session->track().size(), size_t(3));
            return;
        }
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("drive.gpx"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("3"));
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 14:00:00"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 15:00:00"));
        const Track &track = m_session->track();
        // Three points: 12:00 and 12:20 from the first route, 13:00 from the second. The waypoint
        // and the untimed route point are not among them.
        QCOMPARE(track.size(), size_t(3));
        // Each route its own segment: no photo is placed across the gap between them.
        QCOMPARE(track[0].segment, track[1].segment);
        QVERIFY(track[1].segment != track[2].segment);
        // A reload keeps reading the routes.
        reloadTrack(window);
        QCOMPARE(m_session->track().size(), size_t(3));
        QCOMPARE(m_messages.size(), 1);
        // The next file opened is read for its track alone again: asked again, and a no keeps
        // the routes loaded before.
        answer = false;
        openTrack(window, filePath("drive.gpx"));
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[1].text, m_messages[0].text);
        QCOMPARE(m_session->track().size(), size_t(3));
        // previousTrackKept reports that the refused offer left the earlier routes in place.
        QVERIFY(m_session->previousTrackKept());
    }

    // A damaged file that still gives points is loaded, and a box names the fault's line and the
    // points read, once: a reload with other time settings does not repeat it.
    void aDamagedTrackSaysSoAndIsLoaded()
    {
        QByteArray damaged = ThreePoints;
        // A bare "&" in a name on line 3, ahead of every point.
        damaged.replace(" <trk><trkseg>", " <trk><name>Fish & Chips</name><trkseg>");
        writeFile(filePath("damaged.gpx"), damaged);
        MainWindow window(*m_session);
        openTrack(window, filePath("damaged.gpx"));

        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The file is damaged (first fault in line 3), so some of its "
                                "track points may be missing. Track points read: 3."));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        QCOMPARE(m_messages[0].buttons, MessageButtons(OkButton));
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("damaged.gpx"));
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 13:15:05"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("3"));

        reloadTrack(window);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("3"));

        // A sound file after it says nothing.
        writeFile(filePath("holiday.gpx"), ThreePoints);
        openTrack(window, filePath("holiday.gpx"));
        // Still one box: the damage note belonged to damaged.gpx only.
        QCOMPARE(m_messages.size(), 1);
    }

    // The dialog takes several files; they make one track, named by the first file and the
    // count of the others, with the first and last time and the count of all their points.
    void severalFilesFromTheDialogMakeOneTrack()
    {
        writeFile(filePath("morning.gpx"), ThreePoints);
        writeFile(filePath("noon.gpx"), TenMinutes);
        writeFile(filePath("evening.gpx"),
                  "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><trk><trkseg>\n"
                  "<trkpt lat=\"48\" lon=\"9\"><time>2021-06-01T15:00:00Z</time></trkpt>\n"
                  "</trkseg></trk></gpx>\n");
        MainWindow window(*m_session);
        QSignalSpy trackShown(&window, &MainWindow::trackShown);
        const BrowserState shown = runFileDialog(
            [&window] { window.openGpsFileDialog(); },
            [&](QFileDialog &dialog) {
                dialog.setDirectory(m_files.path());
                auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                // Quoted, space-separated names are how a QFileDialog's name field takes several
                // files; the order given here is not time order.
                edit->setText(QStringLiteral("\"morning.gpx\" \"evening.gpx\" \"noon.gpx\""));
                static_cast<QDialog &>(dialog).accept();
            });
        QVERIFY(shown.found);
        QCOMPARE(shown.objectName, QStringLiteral("OpenDialog1"));
        QCOMPARE(shown.title, QStringLiteral("Open GPS file"));
        // ExistingFiles lets the dialog return several files, each of which must exist.
        QCOMPARE(shown.fileMode, QFileDialog::ExistingFiles);
        // The track is shown only some time after the dialog closes, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(trackShown.size(), 1, WindowWaitMs);

        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_session->trackFileCount(), 3);
        // Named by the first file as given, morning.gpx, plus the count of the other two.
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("morning.gpx (+2 more)"));
        QCOMPARE(labelText(window, "laStartTimeLabel"), QStringLiteral("Start time:"));
        // Worked through: morning covers 10:00 to 11:15:05 UTC, noon 12:00 to 12:10, evening
        // 15:00. Merged, 10:00 to 15:00 UTC shows as 12:00 to 17:00 in Berlin, and 3 + 2 + 1 = 6
        // points.
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 17:00:00"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("6"));

        // Two files: one more.
        openTracks(window, {filePath("noon.gpx"), filePath("morning.gpx")});
        // noon plus morning gives 2 + 3 = 5 points; the latest time is noon's 12:10 UTC, which
        // shows as 14:10.
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("noon.gpx (+1 more)"));
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 14:10:00"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("5"));
        QVERIFY(m_messages.isEmpty());
    }

    // Of several files, one box names each that cannot be read and each damaged one, once; the
    // track is made of the rest.
    void severalFilesNameTheUnreadAndDamaged()
    {
        QByteArray damaged = ThreePoints;
        damaged.replace(" <trk><trkseg>", " <trk><name>Fish & Chips</name><trkseg>");
        writeFile(filePath("damaged.gpx"), damaged);
        writeFile(filePath("noon.gpx"), TenMinutes);
        MainWindow window(*m_session);
        // missing.gpx and gone.gpx are never written.
        openTracks(window, {filePath("damaged.gpx"), filePath("missing.gpx"), filePath("noon.gpx"),
                            filePath("gone.gpx")});
        // A single box covers every problem: first the unread files, one per line in the order
        // given, then the damage note for damaged.gpx.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("These files could not be read, so the track is made of the "
                                "others:\nmissing.gpx\ngone.gpx\n\n"
                                "The file damaged.gpx is damaged (first fault in line 3), so some "
                                "of its track points may be missing. Track points read from it: "
                                "3."));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        // The shown name counts every file given, read or not: damaged.gpx plus three more.
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("damaged.gpx (+3 more)"));
        // Points from damaged.gpx (3) and noon.gpx (2). Noon's 12:10 UTC is the latest, shown as
        // 14:10.
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("5"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 14:10:00"));

        reloadTrack(window);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("5"));

        // None readable: each is named with its reason, and the track before stays.
        openTracks(window, {filePath("missing.gpx"), filePath("gone.gpx")});
        QCOMPARE(m_messages.size(), 2);
        // With no file readable, each reason stands on its own, followed by the note that the
        // earlier four-file track stays.
        QCOMPARE(m_messages[1].text,
                 QStringLiteral("The file missing.gpx could not be read: No such file or "
                                "directory.\n\nThe file gone.gpx could not be read: No such file "
                                "or directory.\n\nThe track loaded before, damaged.gpx (+3 more), "
                                "stays loaded."));
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("damaged.gpx (+3 more)"));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("5"));
    }

    // Of several files, those that add nothing to the track are named with the reason; routes
    // with times are not offered when the others make a track.
    void severalFilesNameThoseWithoutPoints()
    {
        writeFile(filePath("noon.gpx"), TenMinutes);
        // Only an untimed waypoint, so the file adds no point.
        writeFile(filePath("places.gpx"), "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><wpt "
                                          "lat=\"1\" lon=\"2\"><name>A</name></wpt></gpx>\n");
        // Timed route points but no track; among other files that do make a track, it is named
        // instead of being offered.
        writeFile(filePath("drive.gpx"),
                  "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><rte><rtept lat=\"1\" lon=\"2\">"
                  "<time>2021-06-01T10:00:00Z</time></rtept></rte></gpx>\n");
        MainWindow window(*m_session);
        openTracks(window, {filePath("places.gpx"), filePath("noon.gpx"), filePath("drive.gpx")});
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The file places.gpx holds only waypoints and no track, so it "
                                "cannot place photos.\n\nThe file drive.gpx holds no track, only "
                                "routes whose points have times; they are not used as a track."));
        QCOMPARE(m_messages[0].buttons, MessageButtons(OkButton));
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("places.gpx (+2 more)"));
        // Only noon.gpx adds points: 2.
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("2"));
    }

    // Truncated in its third point: what came before is loaded, and the line is the last.
    void aTruncatedTrackSaysWhereItEnds()
    {
        // Cuts the file just before the third point's time. Its opening tag is left behind, and
        // the document is never closed.
        const qsizetype cut = ThreePoints.indexOf("<time>2021-06-01T11:15:05Z");
        writeFile(filePath("cut.gpx"), ThreePoints.left(cut));
        MainWindow window(*m_session);
        openTrack(window, filePath("cut.gpx"));

        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The file is damaged (first fault in line 6), so some of its "
                                "track points may be missing. Track points read: 2."));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("2"));
        // 10:00 and 10:30 UTC show as 12:00 and 12:30 in Berlin.
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
        QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 12:30:00"));

        // Cut before its first point, it has nothing to show: that alone is said, and the
        // track read before stays.
        writeFile(filePath("cut.gpx"), ThreePoints.left(ThreePoints.indexOf("<trkpt")));
        openTrack(window, filePath("cut.gpx"));
        QCOMPARE(m_messages.size(), 2);
        // The name in the second sentence is cut.gpx as well, since the earlier two-point version
        // of the same file is what stays loaded.
        QCOMPARE(m_messages[1].text,
                 QStringLiteral("The file cut.gpx doesn't contain any track points.\n\nThe track "
                                "loaded before, cut.gpx, stays loaded."));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("2"));
    }

    // A phone's location history cut short says the line and the byte where it breaks off; a
    // JSON file of another kind says what was expected and leaves the track before loaded.
    void aTruncatedLocationHistorySaysWhereItEnds()
    {
        const QByteArray records = R"({"locations": [
  {"latitudeE7": 475000000, "longitudeE7": 112500000, "timestamp": "2021-06-01T10:00:00Z"},
  {"latitudeE7": 476000000, "longitudeE7": 112600000, "timestamp": "2021-06-01T10:15:05Z"},
  {"latitudeE7": 47)";
        writeFile(filePath("Records.json"), records);
        MainWindow window(*m_session);
        openTrack(window, filePath("Records.json"));
        QCOMPARE(m_messages.size(), 1);
        // The byte reported is records.size() + 1, one past the last byte of the file, where the
        // reader ran out of input.
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The file is damaged (first fault in line 4, byte %1), so the "
                                "track points after it are missing. Track points read: 2.")
                     .arg(records.size() + 1));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("2"));

        // Valid JSON of another kind. Its box names Records.json as the track that stays, and the
        // two points remain.
        writeFile(filePath("other.json"), R"({"type": "FeatureCollection", "features": []})");
        openTrack(window, filePath("other.json"));
        QCOMPARE(m_messages.size(), 2);
        QVERIFY2(m_messages[1].text.contains(QLatin1String("Records.json")),
                 qPrintable(m_messages[1].text));
        QCOMPARE(m_session->track().size(), size_t(2));
        QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("2"));
    }

    void unreadableOrDeletedTrackFileHasNoPoints()
    {
        MainWindow window(*m_session);
        // Never written: one box, and no track.
        openTrack(window, filePath("missing.gpx"));
        QCOMPARE(m_messages.size(), 1);

        writeFile(filePath("gone.gpx"), ThreePoints);
        openTrack(window, filePath("gone.gpx"));
        QCOMPARE(m_session->track().size(), size_t(3));
        // Removed after it was loaded, so only the reload finds it gone.
        QVERIFY(QFile::remove(filePath("gone.gpx")));
        // A reload reads the same files with new settings: without them there is no track.
        reloadTrack(window);
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[1].text, QStringLiteral("The file gone.gpx could not be read: No such "
                                                    "file or directory."));
        // Unlike opening a new file, a failed reload keeps nothing: the track is emptied and the
        // label reset.
        QVERIFY(m_session->track().empty());
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("Open GPS track file"));
    }

    // Every track file first, chosen at the start, then GPX, phone location histories, then each
    // other format; the first filter holds every extension of the list of formats, and nothing
    // else.
    void gpsFileDialogOffersEveryFormat()
    {
        // The open dialog exists as a child as soon as the window is built, so its filters can be
        // read without showing it.
        MainWindow window(*m_session);
        const auto *dialog = window.findChild<QFileDialog *>(QStringLiteral("OpenDialog1"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open GPS file"));
        const QStringList filters = dialog->nameFilters();
        // Three fixed filters (all track files, GPX, phone history JSON) plus one for each format
        // that gpsbabel converts.
        QCOMPARE(filters.size(), qsizetype(3 + babelTrackFormats().size()));
        QCOMPARE(dialog->selectedNameFilter(), filters[0]);
        const QRegularExpressionMatch all =
            QRegularExpression(QStringLiteral("^All track files \\((.*)\\)$")).match(filters[0]);
        QVERIFY2(all.hasMatch(), qPrintable(filters[0]));
        // Expected order: *.gpx, then each format's extensions in babelTrackFormats order, then
        // *.json.
        QStringList expected = {QStringLiteral("*.gpx")};
        for (const TrackFormat &format : babelTrackFormats()) {
            for (const QString &extension : QString::fromLatin1(format.extensions).split(u' '))
                expected << QStringLiteral("*.") + extension;
        }
        expected << QStringLiteral("*.json");
        QCOMPARE(all.captured(1).split(u' '), expected);
        QCOMPARE(filters[1], QStringLiteral("GPS Exchange File (*.gpx)"));
        QCOMPARE(filters[2],
                 QStringLiteral("Phone location history (Google Takeout, Timeline) (*.json)"));
        for (size_t i = 0; i < babelTrackFormats().size(); ++i) {
            // From index 3 on, each converted format's filter starts with its description, in list
            // order.
            QVERIFY2(filters[qsizetype(3 + i)].startsWith(
                         QLatin1String(babelTrackFormats()[i].description) + QLatin1String(" (")),
                     qPrintable(filters[qsizetype(3 + i)]));
        }
        QVERIFY(filters.contains(QStringLiteral("Garmin FIT activity (*.fit)")));
        QVERIFY(filters.contains(QStringLiteral("Google Earth KML (*.kml)")));
    }

    // A FIT track loads like a GPX one; a FIT gpsbabel cannot read, or any without gpsbabel,
    // shows why in a warning and leaves no track.
    void tracksInOtherFormats_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: ThreePoints converted to FIT
        QTest::addColumn<bool>("withBabel");
        QTest::addColumn<QString>("shown");  // the box's text; empty: the track loads
        QTest::newRow("FIT") << QByteArray() << true << QString();
        // A file gpsbabel fails on: the box quotes gpsbabel's complaint and names the file.
        QTest::newRow("damaged FIT") << QByteArray("no FIT file") << true
                                     << "^gpsbabel could not read the track file:\n.*track\\.fit";
        // Without gpsbabel on PATH, the box says the program is needed and which package to
        // install.
        QTest::newRow("no gpsbabel") << QByteArray("no FIT file") << false
                                     << "^Reading Garmin FIT activity files needs the program "
                                        "gpsbabel, which was not found\\.\n\nInstall the "
                                        "package \"gpsbabel\"";
    }

    void tracksInOtherFormats()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, withBabel);
        QFETCH(QString, shown);
        // Rows that run gpsbabel are skipped where it is not installed. The no-gpsbabel row hides
        // it on its own and needs nothing installed.
        if (withBabel && QStandardPaths::findExecutable(QStringLiteral("gpsbabel")).isEmpty())
            QSKIP("gpsbabel is not installed");
        writeFile(filePath("holiday.gpx"), ThreePoints);
        if (content.isEmpty()) {
            // In the order of time, as a device logs it: gpsbabel 1.8.0's FIT writer garbles a
            // time earlier than the one before.
            QByteArray inOrder = ThreePoints;
            const QByteArray first = "<time>2021-06-01T10:30:00Z",
                             second = "<time>2021-06-01T10:00:00Z";
            // Swaps the first two times through a placeholder X. The point at 10:30 gets 10:00 and
            // the one at 10:00 gets 10:30, so the file is in time order while the same three times
            // remain.
            inOrder.replace(first, "<time>X").replace(second, first).replace("<time>X", second);
            writeFile(filePath("inorder.gpx"), inOrder);
            QProcess babel;
            // Converts that GPX file to FIT, allowing 30 seconds.
            babel.start(QStringLiteral("gpsbabel"),
                        {"-i", "gpx", "-f", filePath("inorder.gpx"), "-o", "garmin_fit", "-F",
                         filePath("track.fit")});
            QVERIFY(babel.waitForFinished(30000) && babel.exitCode() == 0);
        } else {
            writeFile(filePath("track.fit"), content);
        }
        MainWindow window(*m_session);
        // A GPX track is loaded first, so a failure shows the note that it stays.
        openTrack(window, filePath("holiday.gpx"));
        const QByteArray path = qgetenv("PATH");
        // PATH is set to the scratch folder alone, which holds no gpsbabel, so the program cannot
        // find it.
        if (!withBabel)
            qputenv("PATH", QFile::encodeName(m_files.path()));
        openTrack(window, filePath("track.fit"));
        // Restored at once, so the checks below and later cases see the real PATH.
        qputenv("PATH", path);

        if (shown.isEmpty()) {
            QVERIFY(m_messages.isEmpty());
            QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("track.fit"));
            // The same three times as holiday.gpx, 10:00 to 11:15:05 UTC, shown in Berlin time.
            QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
            QCOMPARE(labelText(window, "laEndTime"), QStringLiteral("1 Jun 2021 13:15:05"));
            QCOMPARE(labelText(window, "laTrackPoints"), QStringLiteral("3"));
            return;
        }
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(QRegularExpression(shown).match(m_messages[0].text).hasMatch(),
                 qPrintable(m_messages[0].text));
        QVERIFY2(m_messages[0].text.endsWith(
                     QLatin1String("\n\nThe track loaded before, holiday.gpx, stays loaded.")),
                 qPrintable(m_messages[0].text));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("holiday.gpx"));
        QCOMPARE(m_session->track().size(), size_t(3));
        // Start stays off, because no image folder was chosen.
        QVERIFY(!isEnabled(window, "btnStart"));
    }

    void reloadingUsesTheCurrentTimeSettings()
    {
        writeFile(filePath("holiday.gpx"), ThreePoints);
        MainWindow window(*m_session);
        openTrack(window, filePath("holiday.gpx"));
        // A fixed UTC+1 zone without daylight saving: 10:00 UTC shows as 11:00.
        TimeSettings settings;
        settings.useLocalTime = false;
        settings.selectedZone = QStringLiteral("(UTC+01:00) Amsterdam, Berlin");
        m_session->setTimeSettings(settings);
        reloadTrack(window);
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 11:00:00"));
        // With daylight saving on, June in that zone is UTC+2 again, so 10:00 UTC shows as 12:00.
        settings.useDst = true;
        m_session->setTimeSettings(settings);
        reloadTrack(window);
        QCOMPARE(labelText(window, "laStartTime"), QStringLiteral("1 Jun 2021 12:00:00"));
    }

    // Stored settings apply unseen otherwise: the line under the track names the zone and every
    // match option not at its default, and follows the matching options once confirmed.
    void settingsLineShowsTheZoneAndOptions()
    {
        TimeSettings zone;
        zone.useLocalTime = false;
        zone.selectedZone = QStringLiteral("(UTC+01:00) Amsterdam, Berlin");
        m_session->setTimeSettings(zone);
        MainWindow window(*m_session);
        // Local time is off, so the chosen zone is named.
        QCOMPARE(labelText(window, "laSettings"),
                 QStringLiteral("Time zone (UTC+01:00) Amsterdam, Berlin"));

        // Fills in the matching options dialog once it is modal: interpolation on, and a clock
        // offset typed as -2:10.
        QTimer::singleShot(0, this, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QCheckBox *>(QStringLiteral("cbInterpolate"))->setChecked(true);
            dialog->findChild<QLineEdit *>(QStringLiteral("leClockOffset"))
                ->setText(QStringLiteral("-2:10"));
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        window.showMatchingOptions();
        // Typed as -2:10, the offset is shown as -0:02:10; the options follow the zone, separated
        // by semicolons.
        QCOMPARE(labelText(window, "laSettings"),
                 QStringLiteral("Time zone (UTC+01:00) Amsterdam, Berlin; clock correction "
                                "-0:02:10; interpolated"));
    }

    void choosingAFolderListsItsPhotos_data()
    {
        // Start is enabled only once both a track and a folder with photos are chosen, in either
        // order.
        QTest::addColumn<bool>("trackBefore");
        QTest::addColumn<bool>("trackAfter");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("no track") << false << false << false;
        QTest::newRow("track loaded before") << true << false << true;
        QTest::newRow("track loaded after") << false << true << true;
    }

    void choosingAFolderListsItsPhotos()
    {
        QFETCH(bool, trackBefore);
        QFETCH(bool, trackAfter);
        QFETCH(bool, startEnabled);
        writeFile(filePath("holiday.gpx"), ThreePoints);
        QTemporaryDir folder;
        // A folder named like a photo must not be counted as one.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub.jpg")));
        // Only b.JPG and a.nef qualify: notes.txt has no photo extension, and c.jpg lies in a
        // subfolder, which is not searched here.
        for (const char *name : {"b.JPG", "a.nef", "notes.txt", "sub.jpg/c.jpg"})
            writeFile(folder.filePath(QString::fromLatin1(name)), "x");

        MainWindow window(*m_session);
        if (trackBefore)
            openTrack(window, filePath("holiday.gpx"));
        window.selectImageFolder(folder.path());
        if (trackAfter)
            openTrack(window, filePath("holiday.gpx"));

        QVERIFY(m_messages.isEmpty());
        // Listed sorted by name, a.nef before b.JPG; the upper-case extension still counts.
        QCOMPARE(m_session->files(), QStringList({folder.filePath(QStringLiteral("a.nef")),
                                                  folder.filePath(QStringLiteral("b.JPG"))}));
        QCOMPARE(labelText(window, "laImageFolder"), folder.path());
        QCOMPARE(labelText(window, "laNumberFilesLabel"), QStringLiteral("Image files:"));
        QCOMPARE(labelText(window, "laNumberFiles"), QStringLiteral("2"));
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Start auto geotagging"));
        QCOMPARE(isEnabled(window, "btnStart"), startEnabled);
        // The chosen folder is written to settings straight away.
        QCOMPARE(rememberedFolder(), folder.path());
    }

    void aFolderWithoutPhotosSaysSoAndIsRememberedAnyway_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Its subfolder holds a photo: the message says where to find it.
        QTest::newRow("only unsupported files")
            << QStringLiteral("documents")
            << QStringLiteral(
                   "No supported images here; 1 in 1 subfolder: tick Include subfolders.");
        // A folder that does not exist gets the plain no-images text.
        QTest::newRow("missing folder")
            << QStringLiteral("missing")
            << QStringLiteral("Folder doesn't contain any supported image file!");
    }

    void aFolderWithoutPhotosSaysSoAndIsRememberedAnyway()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        writeFile(filePath("holiday.gpx"), ThreePoints);
        QTemporaryDir root;
        // photos holds one image and makes Start possible. documents holds only a text file at its
        // top, plus an image inside a subfolder named album.jpg.
        const QString photos = root.filePath(QStringLiteral("photos"));
        const QString chosen = root.filePath(name);
        QVERIFY(QDir().mkpath(photos));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("documents/album.jpg"))));
        writeFile(photos + QStringLiteral("/a.jpg"), "x");
        writeFile(root.filePath(QStringLiteral("documents/notes.txt")), "x");
        writeFile(root.filePath(QStringLiteral("documents/album.jpg/b.jpg")), "x");

        MainWindow window(*m_session);
        openTrack(window, filePath("holiday.gpx"));
        // A good folder is chosen first, to show that the bad choice clears what it had set.
        window.selectImageFolder(photos);
        QVERIFY(isEnabled(window, "btnStart"));
        QVERIFY(m_messages.isEmpty());

        window.selectImageFolder(chosen);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, message);
        QCOMPARE(m_messages[0].type, MessageKind::Information);
        QCOMPARE(m_messages[0].buttons, MessageButtons(OkButton));
        QCOMPARE(labelText(window, "laImageFolder"),
                 QStringLiteral("Select the folder which contains the photos"));
        QCOMPARE(labelText(window, "laNumberFilesLabel"), QString());
        QCOMPARE(labelText(window, "laNumberFiles"), QString());
        QCOMPARE(m_session->files(), QStringList());
        QVERIFY(!isEnabled(window, "btnStart"));
        // Though it brought no photos, the folder is still remembered for the next browse.
        QCOMPARE(rememberedFolder(), chosen);
    }

    void browserOpensAtTheRememberedFolderAndCancelChangesNothing()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        writeFile(first.filePath(QStringLiteral("a.jpg")), "x");
        writeFile(second.filePath(QStringLiteral("b.jpg")), "x");
        writeFile(second.filePath(QStringLiteral("c.jpg")), "x");
        {
            // An earlier session chose the first folder.
            GeotagSession earlierSession {QTimeZone::utc()};
            MainWindow earlier(earlierSession);
            // Stores first as the remembered folder in the shared isolated config; this window is
            // destroyed at the end of the block.
            earlier.selectImageFolder(first.path());
        }

        MainWindow window(*m_session);
        // Moves the dialog to second and cancels, so the case can check that a cancelled choice
        // changes nothing.
        const BrowserState shown = runBrowser(window, [&](QFileDialog &dialog) {
            dialog.setDirectory(second.path());
            dialog.reject();
        });
        QVERIFY(shown.found);
        QCOMPARE(shown.objectName, QStringLiteral("ImageFolderBrowser"));
        QCOMPARE(shown.title, QStringLiteral("Select the image folder"));
        // Opens at the folder remembered from the earlier window, not at the one handle moved it
        // to.
        QCOMPARE(shown.directory, first.path());
        // Folders only, read-only, modal, and parented to the window.
        QVERIFY(shown.options.testFlag(QFileDialog::ShowDirsOnly));
        QVERIFY(shown.options.testFlag(QFileDialog::ReadOnly));
        QCOMPARE(shown.fileMode, QFileDialog::Directory);
        QVERIFY(shown.modal);
        QCOMPARE(shown.parent, &window);

        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_session->files(), QStringList());
        QCOMPARE(labelText(window, "laImageFolder"),
                 QStringLiteral("Select the folder which contains the photos"));
        QCOMPARE(labelText(window, "laNumberFiles"), QString());
        QCOMPARE(rememberedFolder(), first.path());

        // Cancelling keeps a folder chosen in this session, too.
        window.selectImageFolder(first.path());
        runBrowser(window, [&](QFileDialog &dialog) {
            dialog.setDirectory(second.path());
            dialog.reject();
        });
        // The folder chosen before the cancel keeps its one photo.
        QCOMPARE(m_session->files(), QStringList({first.filePath(QStringLiteral("a.jpg"))}));
        QCOMPARE(labelText(window, "laImageFolder"), first.path());
        QCOMPARE(labelText(window, "laNumberFiles"), QStringLiteral("1"));
        QCOMPARE(rememberedFolder(), first.path());
    }

    void browserChoiceScansTheFolder()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        writeFile(first.filePath(QStringLiteral("a.jpg")), "x");
        writeFile(second.filePath(QStringLiteral("b.jpg")), "x");
        writeFile(second.filePath(QStringLiteral("c.CR2")), "x");
        MainWindow window(*m_session);
        // The browser opens at the folder chosen in this session.
        window.selectImageFolder(first.path());
        const BrowserState shown = runBrowser(window, [&](QFileDialog &dialog) {
            dialog.setDirectory(second.path());
            static_cast<QDialog &>(dialog).accept();
        });
        QVERIFY(shown.found);
        QCOMPARE(shown.directory, first.path());
        QVERIFY(m_messages.isEmpty());
        // c.CR2 counts as a photo too, listed after b.jpg.
        QCOMPARE(m_session->files(), QStringList({second.filePath(QStringLiteral("b.jpg")),
                                                  second.filePath(QStringLiteral("c.CR2"))}));
        QCOMPARE(labelText(window, "laImageFolder"), second.path());
        QCOMPARE(labelText(window, "laNumberFiles"), QStringLiteral("2"));
        QCOMPARE(rememberedFolder(), second.path());
    }

    // Photos ExifTool could not write are counted and named in the final text.
    void failedWritesAreNamed()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        // 14:00:30 in Berlin is 12:00:30 UTC, within TenMinutes' span of 12:00 to 12:10.
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken("2021:06:01 14:00:30"));
        // Its write gets no summary from the fake: ExifTool refused it.
        writeFile(folder + QStringLiteral("/b.crw"),
                  "ExifIFD\tDateTimeOriginal\t2021:06:01 14:01:00\n");
        // The fake writes the commands it receives to this log.
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(work.filePath(QStringLiteral("log"))));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        runToEnd(window);
        // Only b.crw, whose write got no summary from the fake, is named.
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Finished. 1 not written: b.crw"));
        // The tooltip carries the same text as the label.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("laStart"))->toolTip(),
                 QStringLiteral("Finished. 1 not written: b.crw"));
        QVERIFY(m_messages.isEmpty());
    }

    // A run whose photos share no moment with the track says so in its final text, naming both
    // spans; one whose photos meet the track does not.
    void photosBesideTheTrackAreNamedAfterARun_data()
    {
        QTest::addColumn<QByteArray>("taken");
        QTest::addColumn<bool>("apart");
        // A day later lies wholly outside the track's 12:00 to 12:10 UTC; on the track, the photo
        // falls inside it.
        QTest::newRow("a day later") << QByteArray("2021:06:02 14:00:30") << true;
        QTest::newRow("on the track") << QByteArray("2021:06:01 14:00:30") << false;
    }

    void photosBesideTheTrackAreNamedAfterARun()
    {
        QFETCH(QByteArray, taken);
        QFETCH(bool, apart);
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken(taken.constData()));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(work.filePath(QStringLiteral("log"))));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        runToEnd(window);
        const QString text = labelText(window, "laStart");
        QCOMPARE(text.contains(QStringLiteral("do not overlap in time")), apart);
        if (apart) {
            // The text names the track's first time, in the display format used by the labels.
            QVERIFY2(text.contains(dateTimeToDisplayText(m_session->track().front().time)),
                     qPrintable(text));
        }
    }

    // Start while another run writes to the folder says so in a box, naming that run, and
    // writes nothing; once that run is over, Start runs.
    void folderTakenByAnotherRunSaysSo()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken("2021:06:01 14:00:30"));
        const QString log = work.filePath(QStringLiteral("log"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);

        // Takes the folder's run lock in this test process, so the window's run finds the lock
        // held.
        RunLock other(folder);
        QCOMPARE(other.tryTake(), RunLock::State::Held);
        QSignalSpy ended(&window, &MainWindow::geotaggingFinished);
        window.startGeotagging();
        QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, WindowWaitMs);
        // The box names the folder and the holder's process id. That is this test's own pid,
        // because the lock was taken here.
        QCOMPARE(m_messages[0].text, message(MsgFolderBusy).arg(folder).arg(qint64(::getpid())) +
                                         QStringLiteral("\n\n") + message(MsgStartWhenDone));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        QCOMPARE(ended.size(), 0);
        // Nothing was written while the lock was held.
        QVERIFY(writtenFiles(loggedCommands(log)).isEmpty());

        // Once the lock is released, a fresh start runs through and writes a.jpg; the box count
        // stays at one.
        other.release();
        runToEnd(window);
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Finished."));
        QCOMPARE(writtenFiles(loggedCommands(log)),
                 QStringList {folder + QStringLiteral("/a.jpg")});
        QCOMPARE(m_messages.size(), 1);
    }

    // ExifTool's temporary file that an ended run left is cleared before the write, and the
    // final text tells.
    void leftoverOfAnEndedRunIsToldOf()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken("2021:06:01 14:00:30"));
        // ExifTool's temporary file name for a.jpg, left behind as if an earlier run had ended
        // midway.
        const QString leftover = folder + QStringLiteral("/a.jpg_exiftool_tmp");
        writeFile(leftover, "left over");
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        runToEnd(window);
        // The finished text, followed by the note that the leftover was removed.
        QCOMPARE(labelText(window, "laStart"),
                 message(StatusFinished) + u' ' + message(StatusLeftoverRemoved));
        QVERIFY(!QFileInfo::exists(leftover));
    }

    // After a run, the photos it placed on the track can be saved as GPX waypoints: not those
    // it failed to write or skipped. A file that cannot be saved says why in a box.
    void exportAfterARun()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken("2021:06:01 14:00:30"));
        // A refused write: the file has no summary line.
        writeFile(folder + QStringLiteral("/b.crw"),
                  "ExifIFD\tDateTimeOriginal\t2021:06:01 14:01:00\n");
        // A day after the track, so it is skipped.
        writeFile(folder + QStringLiteral("/c.jpg"), photoTaken("2021:06:02 14:00:30"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(work.filePath(QStringLiteral("log"))));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        auto *action = window.findChild<QAction *>(QStringLiteral("miExportGpx"));
        QVERIFY(action);
        // Export is off until a run has placed photos.
        QVERIFY(!action->isEnabled());
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        runToEnd(window);
        QVERIFY(action->isEnabled());

        const QString exported = work.filePath(QStringLiteral("placed.gpx"));
        QVERIFY(window.exportMatchedPhotos(exported));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only a.jpg: its time of 12:00:30 UTC, with the first point's position and elevation
        // (47.5, 8.25, 400).
        QCOMPARE(file.readAll(),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<gpx version=\"1.1\" creator=\"Quorvel Wayfixer " +
                     shownVersion().toLatin1() +
                     "\" "
                     "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                     "  <wpt lat=\"47.5\" lon=\"8.25\">\n    <ele>400</ele>\n"
                     "    <time>2021-06-01T12:00:30Z</time>\n    <name>a.jpg</name>\n"
                     "  </wpt>\n</gpx>\n");
        // Said where it went, and how many.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QStringLiteral("Saved 1 waypoint in \"%1\".").arg(exported));
        QCOMPARE(m_messages[0].type, MessageKind::Information);
        m_messages.clear();

        // The folder missing does not exist, so the save fails and returns false.
        const QString nowhere = work.filePath(QStringLiteral("missing/placed.gpx"));
        QVERIFY(!window.exportMatchedPhotos(nowhere));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.constFirst().text.startsWith(
                     QStringLiteral("Could not save \"%1\": ").arg(nowhere)),
                 qPrintable(m_messages.constFirst().text));
        QCOMPARE(m_messages.constFirst().type, MessageKind::Warning);
    }

    // Extras > Map... opens the map beside the window, with the loaded track, and the preview
    // that reads its markers; after a run it marks the photos that were written where they were
    // placed, and a file that gives no track leaves it as it was.
    void mapShowsTheTrackAndThePhotosARunPlaced()
    {
        // No tile server is reached from here.
        m_session->storeMapTileSettings({false, QString()});
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken("2021:06:01 14:00:30"));
        writeFile(folder + QStringLiteral("/b.crw"),
                  "ExifIFD\tDateTimeOriginal\t2021:06:01 14:01:00\n");
        // 14:05:30 in Berlin, within the track.
        writeFile(folder + QStringLiteral("/c.jpg"), photoTaken("2021:06:01 14:05:30"));
        // 12:00 in Berlin is 10:00 UTC, two hours before the track, so it is skipped.
        writeFile(folder + QStringLiteral("/d.jpg"), photoTaken("2021:06:01 12:00:00"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(work.filePath(QStringLiteral("log"))));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        window.show();
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        // No map window exists until the action asks for one.
        QVERIFY(!window.mapWindow());

        window.findChild<QAction *>(QStringLiteral("miMap"))->trigger();
        MapWindow *map = window.mapWindow();
        QVERIFY(map);
        QVERIFY(map->isVisible());
        QVERIFY(map->isWindow());
        QVERIFY(!map->isModal());
        // No tile source, because tiles were turned off above.
        QVERIFY(!map->view()->tileSource());
        // The ten-minute track is one segment.
        QCOMPARE(map->view()->segmentCount(), 1);
        // Its markers come from the preview's reading, which it starts.
        QVERIFY(window.previewWindow() && window.previewWindow()->isVisible());

        runToEnd(window);
        QCOMPARE(labelText(window, "laStart"),
                 QStringLiteral("Finished (skipped 1 file). 1 not written: b.crw"));
        // The failed, the skipped photo: not placed.
        const QList<MapPhoto> photos = map->view()->photos();
        // Of a, b, c and d, only a and c were written: b failed and d was skipped.
        QCOMPARE(photos.size(), 2);
        QCOMPARE(photos[0].name, QStringLiteral("a.jpg"));
        QCOMPARE(photos[0].latitude, 47.5);
        QCOMPARE(photos[0].longitude, 8.25);
        QCOMPARE(photos[1].name, QStringLiteral("c.jpg"));
        QCOMPARE(photos[1].latitude, 47.5);

        // Triggering the action again reuses the same map window.
        window.findChild<QAction *>(QStringLiteral("miMap"))->trigger();
        QCOMPARE(window.mapWindow(), map);
        // A file that gives no track leaves the track, and the map, as they were.
        openTrack(window, work.filePath(QStringLiteral("none.gpx")));
        QCOMPARE(map->view()->segmentCount(), 1);
    }

    // A run that ExifTool stopped answering says so in a box, and names what it did not write.
    void hungExifToolEndsTheRunWithABox()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        // Every photo makes the fake stop answering.
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            writeFile(folder + u'/' + QLatin1String(name), "fake:hang\n");
        // A limit of 300, well below the 2000 the other runs use, so the hang ends the run soon.
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(300, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        runToEnd(window);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, message(MsgExifToolHung).arg(2));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        QCOMPARE(m_messages[0].buttons, MessageButtons(OkButton));
        // One box tells of the hang, and the final text names the three photos that were not
        // written.
        QCOMPARE(labelText(window, "laStart"),
                 QStringLiteral("Finished. 3 not written: a.jpg, b.jpg, c.jpg"));
        // The busy cursor is restored after the hang as well.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A photo whose name is not valid UTF-8 counts among the folder's photos and, as ExifTool
    // cannot be handed it, among the skipped ones.
    void unnamablePhotoCountsAsSkipped()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        const QString good = folder + QStringLiteral("/b.jpg");
        writeFile(good, photoTaken("2021:06:01 14:00:30"));
        // A name holding a byte that is not valid UTF-8, made from raw bytes because a QString
        // path cannot carry it.
        const RawNamedFile bad(QFile::encodeName(folder) + "/a\xe9.jpg",
                               photoTaken("2021:06:01 14:01:00"));
        QVERIFY(bad.made());
        const QString log = work.filePath(QStringLiteral("log"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        // Counted with the photos: 2.
        QCOMPARE(labelText(window, "laNumberFiles"), QStringLiteral("2"));
        // files() lists only the photo whose name is valid.
        QCOMPARE(m_session->files(), QStringList {good});
        QVERIFY(isEnabled(window, "btnStart"));

        runToEnd(window);
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Finished (skipped 1 file)."));
        QVERIFY(m_messages.isEmpty());
        // Only b.jpg reached ExifTool.
        QCOMPARE(writtenFiles(loggedCommands(log)), QStringList {good});

        // Alone in its folder, it still makes the run possible, and is counted there.
        QVERIFY(QFile::remove(good));
        window.selectImageFolder(folder);
        QCOMPARE(labelText(window, "laNumberFiles"), QStringLiteral("1"));
        // Start stays enabled with only the unnamable photo counted.
        QVERIFY(isEnabled(window, "btnStart"));
        runToEnd(window);
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Finished (skipped 1 file)."));
        QVERIFY(m_messages.isEmpty());
    }

    void runThroughTheWindow_data()
    {
        QTest::addColumn<bool>("viewerInstalled");
        QTest::newRow("no viewer: the advertisement returns") << false;
        QTest::newRow("viewer installed: no advertisement") << true;
    }

    void runThroughTheWindow()
    {
        QFETCH(bool, viewerInstalled);
        if (viewerInstalled) {
            // A value under [Restore] in a viewer file marks a viewer installed, as in
            // viewerCheck.
            QVERIFY(QDir(m_config->path()).mkpath(QStringLiteral("Quorvel")));
            writeFile(m_config->filePath(QStringLiteral("Quorvel/Kestra.conf")),
                      "[Restore]\nFolder=/home\n");
        }
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("commands.log"));
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        // Camera times; read as UTC, the one outside would fall inside the track and the others
        // outside.
        const QString inTrack = folder + QStringLiteral("/a_intrack.jpg");
        const QString locked = folder + QStringLiteral("/b_locked.jpg");
        const QString outside = folder + QStringLiteral("/c_outside.jpg");
        writeFile(inTrack, photoTaken("2021:06:01 14:00:30"));
        writeFile(locked, photoTaken("2021:06:01 14:05:00"));
        writeFile(outside, photoTaken("2021:06:01 12:05:00"));
        // Clears every write bit, making the photo write-protected.
        const QFile::Permissions lockedPermissions =
            modeBits(locked) & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
        QVERIFY(QFile::setPermissions(locked, lockedPermissions));
        // Checks that the mode took, since the comparison after the run relies on it.
        QCOMPARE(modeBits(locked), lockedPermissions);

        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        QCOMPARE(window.viewerInstalled(), viewerInstalled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        QVERIFY(m_messages.isEmpty());
        const QStringList files = m_session->files();
        QCOMPARE(files, QStringList({inTrack, locked, outside}));

        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("pbTotal"));
        auto *ad = window.findChild<QLabel *>(QStringLiteral("laAd"));
        // What the window showed when the write-protection question came. Each default is the
        // opposite of the value expected, so a field the hook never set fails its check.
        struct {
            QString status;
            QString file;
            bool progressVisible = false;
            int maximum = -1;
            int value = -1;
            bool adVisible = true;
            bool busyCursor = true;
            bool windowThread = false;
        } during;
        // Answers Yes, so the locked photo is written.
        MessageBox::setHook([&](const QString &text, MessageKind type, MessageButtons buttons) {
            m_messages.append({text, type, buttons});
            // The run goes on a thread of its own; its question comes to the window's.
            during.windowThread = QThread::currentThread() == window.thread();
            during.status = labelText(window, "laStart");
            during.file = labelText(window, "laProcessingFile");
            during.progressVisible = progress->isVisible();
            during.maximum = progress->maximum();
            during.value = progress->value();
            during.adVisible = ad->isVisible();
            during.busyCursor = QApplication::overrideCursor() != nullptr;
            return Answer::Yes;
        });
        auto *start = window.findChild<QPushButton *>(QStringLiteral("btnStart"));
        QVERIFY(start->isEnabled());
        QSignalSpy ended(&window, &MainWindow::geotaggingFinished);
        start->click();
        // Waits for the run's end on the window's event loop, during which the question arrives.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, WindowWaitMs);

        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The file \"b_locked.jpg\" is write protected. Are you sure you "
                                "want to save the changes?"));
        QCOMPARE(m_messages[0].type, MessageKind::Warning);
        // The question offers Yes and No, each also in a to-all form.
        QCOMPARE(m_messages[0].buttons,
                 MessageButtons(YesButton | NoButton | NoToAllButton | YesToAllButton));
        QCOMPARE(during.status, QStringLiteral("Processing..."));
        QCOMPARE(during.file, QStringLiteral("b_locked.jpg"));
        QVERIFY(during.progressVisible);
        // Three photos in all, and the second is in hand when its question comes.
        QCOMPARE(during.maximum, 3);
        QCOMPARE(during.value, 2);
        QVERIFY(!during.adVisible);
        // No busy cursor while the question waits for an answer.
        QVERIFY(!during.busyCursor);
        QVERIFY(during.windowThread);

        // c_outside.jpg is the one skipped: 12:05 in Berlin is 10:05 UTC, before the track.
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Finished (skipped 1 file)."));
        QCOMPARE(labelText(window, "laProcessingFile"), QString());
        QVERIFY(!progress->isVisible());
        // The advertisement comes back only when no viewer is installed.
        QCOMPARE(ad->isVisible(), !viewerInstalled);
        // Start turns off after a run, until the folder is chosen again.
        QVERIFY(!start->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        // Written, yet still write-protected afterwards.
        QCOMPARE(modeBits(locked), lockedPermissions);
        QCOMPARE(m_session->files(), files);

        // The locked photo was written after the Yes; the skipped one was not.
        QCOMPARE(writtenFiles(loggedCommands(log)), QStringList({inTrack, locked}));

        // Choosing the folder again makes the run possible once more.
        window.selectImageFolder(folder);
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Start auto geotagging"));
        QVERIFY(start->isEnabled());
    }

    void stoppingARun_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("Cancel") << false;
        QTest::newRow("closing the window") << true;
    }

    // Cancel, or closing the window, while a run goes on ends it once the photo in hand is
    // done: that one is written and gets its write protection back, the photos after it are
    // not handed to ExifTool, and the final text counts what was done. Nothing else can be
    // started meanwhile. A closed window goes once the run is over.
    void stoppingARun()
    {
        QFETCH(bool, closing);
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("commands.log"));
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        // All taken at 14:00:30, inside the track, so none is skipped.
        const QStringList names {"a.jpg", "b_locked.jpg", "c.jpg", "d.jpg", "e.jpg"};
        QStringList paths;
        for (const QString &name : names) {
            paths << folder + u'/' + name;
            writeFile(paths.last(), photoTaken("2021:06:01 14:00:30"));
        }
        const QString locked = paths[1];
        const QFile::Permissions lockedPermissions =
            modeBits(locked) & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
        QVERIFY(QFile::setPermissions(locked, lockedPermissions));

        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        QCOMPARE(m_session->files(), paths);
        auto *cancel = window.findChild<QPushButton *>(QStringLiteral("btnCancel"));
        QVERIFY(cancel);
        // Hidden outside a run.
        QVERIFY(!cancel->isVisible());
        QCOMPARE(cancel->text(), message(ButtonStopRun));

        // Each default is the opposite of the value expected, so a field left unset fails.
        struct {
            bool seen = false;
            bool cancelShown = false;
            bool cancelEnabled = false;
            bool menuEnabled = true;
            bool trackEnabled = true;
            bool folderEnabled = true;
            bool startEnabled = true;
        } during;
        // The user acts while the locked photo's question is shown: the run waits for its
        // answer, so the stop comes with that photo's turn begun.
        MessageBox::setHook([&](const QString &text, MessageKind type, MessageButtons buttons) {
            m_messages.append({text, type, buttons});
            // Acts only on the locked photo's question, while its file name is shown.
            if (labelText(window, "laProcessingFile") == QLatin1String("b_locked.jpg")) {
                during.seen = true;
                during.cancelShown = cancel->isVisible();
                during.cancelEnabled = cancel->isEnabled();
                during.menuEnabled = window.menuBar()->isEnabled();
                during.trackEnabled = isEnabled(window, "btnGpsFile");
                during.folderEnabled = isEnabled(window, "btnImageFolder") ||
                                       isEnabled(window, "cbSubfolders") ||
                                       isEnabled(window, "cbVideos");
                during.startEnabled = isEnabled(window, "btnStart");
                // The close or the cancel happens inside the hook, while the run waits for the
                // answer.
                if (closing)
                    window.close();
                else
                    cancel->click();
            }
            return Answer::Yes;
        });
        QSignalSpy ended(&window, &MainWindow::geotaggingFinished);
        window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, WindowWaitMs);

        QVERIFY(during.seen);
        QVERIFY(during.cancelShown);
        QVERIFY(during.cancelEnabled);
        QVERIFY(!during.menuEnabled);
        QVERIFY(!during.trackEnabled);
        QVERIFY(!during.folderEnabled);
        QVERIFY(!during.startEnabled);

        // The locked photo's question: its turn had begun when the stop came.
        QCOMPARE(m_messages.size(), 1);
        // a.jpg and b_locked.jpg: the photo in hand is finished before the run stops.
        QCOMPARE(writtenFiles(loggedCommands(log)), paths.mid(0, 2));
        // They may have been read ahead, but no command changes them.
        for (const QStringList &command : loggedCommands(log)) {
            if (!command.contains(QStringLiteral("-overwrite_original")))
                continue;
            for (const QString &untouched : paths.mid(2))
                QVERIFY2(!command.contains(untouched), qPrintable(untouched));
        }
        QCOMPARE(modeBits(locked), lockedPermissions);
        // 2 of 5: the stop counts the photos that were finished.
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Stopped after 2 of 5 files."));
        QVERIFY(!QApplication::overrideCursor());
        // A closed window is hidden once the run is over; a cancelled one stays visible.
        QCOMPARE(window.isVisible(), !closing);
        QVERIFY(!cancel->isVisible());
        QVERIFY(window.menuBar()->isEnabled());
        QVERIFY(isEnabled(window, "btnGpsFile"));
        QVERIFY(isEnabled(window, "btnImageFolder"));
        QVERIFY(isEnabled(window, "cbSubfolders") && isEnabled(window, "cbVideos"));
        QVERIFY(!isEnabled(window, "btnStart"));
    }

    // A window that goes while its run writes stops the run and waits for it: the photos after
    // the one in hand are not written, and the session runs again for the next window.
    void windowGoingDuringARunStopsIt()
    {
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("commands.log"));
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        QStringList paths;
        // 40 photos, p00 to p39, each marked slow for the fake, so the run is still going when the
        // window goes.
        for (int i = 0; i < 40; ++i) {
            // Two-digit, zero-padded numbers keep the names in sorted order.
            paths << folder + QStringLiteral("/p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            writeFile(paths.last(), "fake:slow=10\n" + photoTaken("2021:06:01 14:00:30"));
        }
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        {
            MainWindow window(*m_session);
            openTrack(window, work.filePath(QStringLiteral("track.gpx")));
            window.selectImageFolder(folder);
            window.startGeotagging();
            // Waits until a file is in hand; the block then ends and destroys the window mid-run.
            QTRY_VERIFY(!labelText(window, "laProcessingFile").isEmpty());
        }
        const qsizetype written = writtenFiles(loggedCommands(log)).size();
        // Fewer than all 40 were written.
        QVERIFY2(written < paths.size(), QByteArray::number(written).constData());
        QVERIFY(!QApplication::overrideCursor());

        // A new window on the same session runs to the end, so the stopped run left the session
        // usable.
        MainWindow again(*m_session);
        openTrack(again, work.filePath(QStringLiteral("track.gpx")));
        again.selectImageFolder(folder);
        runToEnd(again);
        QCOMPARE(labelText(again, "laStart"), QStringLiteral("Finished."));
        QVERIFY(m_messages.isEmpty());
    }

    // A big track is read on a thread of its own: the window's event loop goes on meanwhile (how
    // long it may stop is a load-dependent figure, left to the benchmarks), a progress bar shows
    // when it takes a while, another track cannot be opened and Start is off; once read, the labels
    // are filled and the track is there for a run.
    void bigTrackLoadsWithoutBlocking()
    {
        constexpr int Points = 300000;
        const QString big = m_files.filePath(QStringLiteral("big.gpx"));
        bool reused = false;
        // The generated 300000-point file must be there, whether reused or new.
        QVERIFY(provideGpxFile(big.toStdString(), Points, GpxStyle::Compact, reused) > 0);
        QTemporaryDir work;
        const QString small = work.filePath(QStringLiteral("small.gpx"));
        writeFile(small, TenMinutes);
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        // 08:00 UTC on the track's first day, its third hour.
        writeFile(folder + QStringLiteral("/a.jpg"), photoTaken("2023:06:14 10:00:00"));
        const QString log = work.filePath(QStringLiteral("commands.log"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        m_session->startExifTool(
            std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL)));
        MainWindow window(*m_session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectImageFolder(folder);
        auto *progress = window.findChild<QProgressBar *>(QStringLiteral("pbTotal"));

        QElapsedTimer clock;
        int ticks = 0;
        bool barShown = false, openOffered = false, startOffered = false;
        QTimer ticker;
        // A 10 ms ticker samples the window while the load runs; every tick shows the event loop
        // turned.
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            // The flags latch: once seen true, they stay true.
            barShown = barShown || progress->isVisible();
            openOffered = openOffered || isEnabled(window, "btnGpsFile") ||
                          window.findChild<QAction *>(QStringLiteral("miOpenGpsFile"))->isEnabled();
            startOffered = startOffered || isEnabled(window, "btnStart");
            // Refused while the first load goes on.
            if (++ticks == 1)
                window.openGpsFile(small);
        });
        // The ticks end as the track is shown.
        qint64 loadTime = -1;
        // Stops sampling as the track is shown, so the ticks cover the load only.
        connect(&window, &MainWindow::trackShown, this, [&] {
            loadTime = clock.elapsed();
            ticker.stop();
        });
        clock.start();
        ticker.start();
        window.openGpsFile(big);
        QTRY_VERIFY_WITH_TIMEOUT(loadTime >= 0, WindowWaitMs);

        // At least two ticks: the loop turned during the load beyond the first tick.
        QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
        // The open tried on the first tick was refused, and neither the button nor the menu item
        // was ever enabled.
        QVERIFY(!openOffered);
        QVERIFY(!startOffered);
        // If the load took over 600 ms, the progress bar must have appeared at some tick.
        if (loadTime > 2 * 300)
            QVERIFY(barShown);
        QVERIFY(!progress->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(m_messages.isEmpty());

        QCOMPARE(m_session->track().size(), size_t(Points));
        QCOMPARE(labelText(window, "laGpxFile"), QStringLiteral("big.gpx"));
        QCOMPARE(labelText(window, "laTrackPoints"), QString::number(Points));
        // The labels show the first and last point in the display format of the session.
        QCOMPARE(labelText(window, "laStartTime"),
                 dateTimeToDisplayText(m_session->track().front().time));
        QCOMPARE(labelText(window, "laEndTime"),
                 dateTimeToDisplayText(m_session->track().back().time));
        QVERIFY(isEnabled(window, "btnGpsFile"));
        QVERIFY(isEnabled(window, "btnStart"));
        runToEnd(window);
        QCOMPARE(labelText(window, "laStart"), QStringLiteral("Finished."));
        QCOMPARE(writtenFiles(loggedCommands(log)),
                 QStringList {folder + QStringLiteral("/a.jpg")});
    }

    // Closing the window while a track loads closes it once the track is in, without a word.
    void closingDuringALoad()
    {
        const QString big = m_files.filePath(QStringLiteral("big.gpx"));
        bool reused = false;
        QVERIFY(provideGpxFile(big.toStdString(), 300000, GpxStyle::Compact, reused) > 0);
        MainWindow window(*m_session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool closedWhileLoading = false;
        // Runs once the load has begun; the Open button being off shows the load is in progress.
        QTimer::singleShot(0, this, [&] {
            closedWhileLoading = !isEnabled(window, "btnGpsFile");
            window.close();
        });
        QSignalSpy shown(&window, &MainWindow::trackShown);
        window.openGpsFile(big);
        // The track still arrives after the close.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, WindowWaitMs);
        QVERIFY(closedWhileLoading);
        QVERIFY(!window.isVisible());
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(m_session->track().size(), size_t(300000));
    }

    void browserFailureIsReported()
    {
        MainWindow window(*m_session);
        // The offscreen platform opens no addresses.
        window.openWebsite();
        // Each of the two actions gets its own box.
        window.findChild<QAction *>(QStringLiteral("miFollowUs"))->trigger();
        QCOMPARE(m_messages.size(), 2);
        for (const Message &message : m_messages) {
            QCOMPARE(message.text, QStringLiteral("Could not open Browser"));
            QCOMPARE(message.type, MessageKind::Warning);
            QCOMPARE(message.buttons, MessageButtons(OkButton));
        }
    }

    void websiteAddressesReachTheBrowser()
    {
        QList<QUrl> opened;
        UrlCatcher catcher(opened);
        // Sends https addresses to the catcher's open method instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        MainWindow window(*m_session);
        window.findChild<QAction *>(QStringLiteral("miWebsite"))->trigger();
        window.findChild<QAction *>(QStringLiteral("miFollowUs"))->trigger();
        // Unset right after use, while the catcher still exists.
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
        MainWindow window(*m_session);
        QAction *contents = window.findChild<QAction *>(QStringLiteral("miContents"));
        // The help page is looked for beside the test executable.
        const QString page = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QString::fromLatin1(HelpFileName));
        // Removed, so the first trigger finds no page.
        QFile::remove(page);
        contents->trigger();
        // With no page, nothing is opened.
        QVERIFY(opened.isEmpty());
        // Not shipped: a box says so.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("The help page wayfix.html was not found: it belongs beside the "
                                "program or in its installed data folder."));
        m_messages.clear();

        // Copies the page from the source tree to the place beside the executable.
        QVERIFY(QFile::copy(QStringLiteral(WAYFIX_SOURCE_DIR "/data/wayfix.html"), page));
        // Canonical path, because the address opened is compared with the resolved path.
        const QUrl expected = QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath());
        contents->trigger();
        QFile::remove(page);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(opened, QList<QUrl>({expected}));
        QVERIFY(m_messages.isEmpty());
    }

    // Without a browser to open it, the help page shows in a window of the program's own, the
    // same one each time.
    void contentsFallsBackToAHelpWindow()
    {
        const QString page = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QString::fromLatin1(HelpFileName));
        QFile::remove(page);
        QVERIFY(QFile::copy(QStringLiteral(WAYFIX_SOURCE_DIR "/data/wayfix.html"), page));
        MainWindow window(*m_session);
        QList<QUrl> asked;
        bool opens = false;
        // Replaces the desktop opener: records each address and reports success or failure as
        // opens says.
        window.setUrlOpener([&](const QUrl &address) {
            asked << address;
            return opens;
        });
        QAction *contents = window.findChild<QAction *>(QStringLiteral("miContents"));
        QVERIFY(!window.helpWindow());
        contents->trigger();
        const QUrl expected = QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath());
        QCOMPARE(asked, QList<QUrl> {expected});
        QTextBrowser *help = window.helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QCOMPARE(help->source(), expected);
        QFile shipped(page);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The page's own title, read from the file, must match the help window's title.
        const QString title = QRegularExpression(QStringLiteral("<title>([^<]*)</title>"))
                                  .match(QString::fromUtf8(shipped.readAll()))
                                  .captured(1);
        QVERIFY(!title.isEmpty());
        QCOMPARE(help->documentTitle(), title);
        // More than 200 characters of text shows that the page body was rendered.
        QVERIFY(help->toPlainText().size() > 200);

        help->close();
        contents->trigger();
        // The same window, shown again.
        QCOMPARE(window.helpWindow(), help);
        QVERIFY(help->isVisible());

        // A browser that opens it: no window of our own shows.
        help->close();
        opens = true;
        contents->trigger();
        // Three requests in all: each trigger asks the opener first.
        QCOMPARE(asked.size(), 3);
        QVERIFY(!help->isVisible());
        QFile::remove(page);
        QVERIFY(m_messages.isEmpty());
    }

    // The files a desktop names when it opens them with the program (Exec=wayfix %F).
    void trackFilesNamedAtTheStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        // The first argument is the program itself and is never a file.
        QTest::newRow("none") << QStringList {"wayfix"} << QStringList {};
        QTest::newRow("two") << QStringList {"wayfix", "/tracks/a b.gpx", "c.kml"}
                             << QStringList {"/tracks/a b.gpx", "c.kml"};
        // After "--", a name starting with a dash is a file, not an option.
        QTest::newRow("after --") << QStringList {"wayfix", "--", "-odd.gpx"}
                                  << QStringList {"-odd.gpx"};
    }

    void trackFilesNamedAtTheStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QCOMPARE(namedTrackFiles(arguments), files);
    }

    void closeEndsTheWindow()
    {
        MainWindow window(*m_session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The Close action hides the window.
        window.findChild<QAction *>(QStringLiteral("miClose"))->trigger();
        QVERIFY(!window.isVisible());
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every case; the moc include
// supplies the meta-objects for the Q_OBJECT classes in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
