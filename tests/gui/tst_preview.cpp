// The preview window: its rows, their sorting and the count line offscreen; reading through a
// fake ExifTool of its own, deciding again on a change of settings without a single further
// command, and Cancel; the map marking its photos and the two selecting each other's.

#include "geotag/geotagsession.h"
#include "geotag/timedoubts.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "previewmodel.h"
#include "previewwindow.h"
#include "thumbnailloader.h"
#include "util/messages.h"
#include "widgets/mapview.h"

#include "fakelog.h"
#include "isolatedconfig.h"
#include "photofixture.h"
#include "windowwaits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace {

SerialDate at(int hour, int minute, int second)
{
    SerialDate date = 0, time = 0;
    tryEncodeDate(2021, 6, 1, date);
    tryEncodeTime(hour, minute, second, time);
    return date + time;
}

// Camera time: 14:00 to 14:10, a point every five minutes.
Track track()
{
    return {{"47.5", "8.25", "400", at(14, 0, 0)},
            {"47.55", "8.3", "450", at(14, 5, 0)},
            {"47.6", "8.35", "500", at(14, 10, 0)}};
}

SurveyedPhoto photo(const char *name, SerialDate taken, bool hasPosition = false,
                    WriteProtection protection = WriteProtection::Writable)
{
    SurveyedPhoto photo;
    photo.path = QStringLiteral("/photos/") + QLatin1String(name);
    photo.surveyed = photo.answered = true;
    photo.dateTaken = taken;
    photo.hasPosition = hasPosition;
    photo.protection = protection;
    return photo;
}

// In the run's order.
QList<SurveyedPhoto> photos()
{
    SurveyedPhoto raw = photo("e.nef", at(14, 9, 0));
    raw.sidecarTarget = raw.sidecarTargetForced = true;
    raw.sidecar = QStringLiteral("/photos/e.xmp");
    SurveyedPhoto gone = photo("g.jpg", at(14, 1, 0), false, WriteProtection::Missing);
    return {photo("c.jpg", at(14, 6, 40)),
            photo("a.jpg", at(13, 0, 0)),
            photo("d.jpg", at(14, 2, 0), true),
            photo("b.jpg", 0),
            raw,
            photo("f.jpg", at(14, 3, 0), false, WriteProtection::Protected),
            gone,
            photo("h.jpg", at(15, 0, 0))};
}

QStringList column(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Ten minutes from 14:00 to 14:10 Berlin summer time.
const QByteArray TenMinutes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    " <trk><trkseg>\n"
    "  <trkpt lat=\"47.5\" lon=\"8.25\"><ele>400</ele><time>2021-06-01T12:00:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.6\" lon=\"8.35\"><ele>500</ele><time>2021-06-01T12:10:00Z</time></trkpt>\n"
    " </trkseg></trk>\n"
    "</gpx>\n";

// Four points from 14:00 to 14:10 Berlin summer time, each at a place of its own.
const QByteArray FourPoints =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    " <trk><trkseg>\n"
    "  <trkpt lat=\"47.5\" lon=\"8.25\"><time>2021-06-01T12:00:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.53\" lon=\"8.28\"><time>2021-06-01T12:03:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.56\" lon=\"8.31\"><time>2021-06-01T12:06:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.6\" lon=\"8.35\"><time>2021-06-01T12:10:00Z</time></trkpt>\n"
    " </trkseg></trk>\n"
    "</gpx>\n";

QByteArray photoTaken(const char *date)
{
    return QByteArray("ExifIFD\tDateTimeOriginal\t") + date + "\n";
}

// A photo the fake ExifTool also reports written.
QByteArray written(const char *date)
{
    return photoTaken(date) + "    1 image files updated\n";
}

std::unique_ptr<ExifToolProcess> fakeExifTool()
{
    return std::make_unique<ExifToolProcess>(2000, QStringLiteral(FAKE_EXIFTOOL));
}

}  // namespace

class TestPreview : public QObject {
    Q_OBJECT

    std::unique_ptr<IsolatedConfig> m_config;
    std::unique_ptr<GeotagSession> m_session;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<MainWindow> m_window;

    // The window with the preview read and the map open beside it, tiles off. In Berlin time
    // a.jpg, b.jpg and e.jpg meet the track, c.jpg only in UTC, d.jpg has no date; f.crw, when
    // asked for, meets it too but the fake ExifTool does not write it.
    void openPreviewAndMap(bool withRaw = false)
    {
        m_session->storeMapTileSettings({false, QString()});
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
        const QString folder = m_work->filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(m_work->filePath(QStringLiteral("track.gpx")), FourPoints);
        writeFile(folder + QStringLiteral("/a.jpg"), written("2021:06:01 14:00:30"));
        writeFile(folder + QStringLiteral("/b.jpg"), written("2021:06:01 14:04:00"));
        writeFile(folder + QStringLiteral("/c.jpg"), written("2021:06:01 12:04:00"));
        writeFile(folder + QStringLiteral("/d.jpg"), "no date\n");
        writeFile(folder + QStringLiteral("/e.jpg"), written("2021:06:01 14:07:00"));
        if (withRaw)
            writeFile(folder + QStringLiteral("/f.crw"), photoTaken("2021:06:01 14:08:00"));
        m_session->startExifTool(fakeExifTool());
        m_window = std::make_unique<MainWindow>(*m_session);
        openTrack(*m_window, m_work->filePath(QStringLiteral("track.gpx")));
        m_window->selectImageFolder(folder);
        m_window->findChild<QAction *>(QStringLiteral("miPreview"))->trigger();
        m_window->findChild<QAction *>(QStringLiteral("miMap"))->trigger();
        QVERIFY(m_window->previewWindow());
        QVERIFY(m_window->mapWindow());
        QVERIFY(QTest::qWaitForWindowExposed(m_window->mapWindow()));
        QTRY_VERIFY(!m_window->previewWindow()->reading());
        QTRY_COMPARE(
            m_window->previewWindow()->findChild<QLabel *>(QStringLiteral("laCount"))->text(),
            QStringLiteral("%1 to write, 1 outside the track, 1 without a date")
                .arg(withRaw ? 4 : 3));
        QTRY_COMPARE(m_window->mapWindow()->view()->photos().size(), withRaw ? 4 : 3);
    }

    QTableView *table() const
    {
        return m_window->previewWindow()->findChild<QTableView *>(QStringLiteral("tvPhotos"));
    }

    // The marker of a photo by name; -1 for none.
    int markerOf(const QString &name) const
    {
        const QList<MapPhoto> photos = m_window->mapWindow()->view()->photos();
        for (int i = 0; i < photos.size(); ++i) {
            if (photos[i].name == name)
                return i;
        }
        return -1;
    }

    // Clicks the line of a photo, as the table shows it now.
    void clickRow(const QString &name)
    {
        QTableView *view = table();
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, PreviewModel::NameColumn), Qt::DisplayRole,
                                 name, 1, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(found.constFirst()).center());
    }

    // Each marker as "name lat lon".
    QStringList markers() const
    {
        QStringList texts;
        for (const MapPhoto &photo : m_window->mapWindow()->view()->photos())
            texts << QStringLiteral("%1 %2 %3")
                         .arg(photo.name)
                         .arg(photo.latitude)
                         .arg(photo.longitude);
        return texts;
    }

    static PlanSettings plain()
    {
        PlanSettings settings;
        settings.timeSettings.useLocalTime = false;
        return settings;
    }

    // The window with the preview reading photos that ExifTool answers slowly, in the track at
    // Berlin time; returns the photos' paths.
    QStringList openSlowPreview(int count)
    {
        m_work = std::make_unique<QTemporaryDir>();
        const QString folder = m_work->filePath(QStringLiteral("photos"));
        QDir().mkpath(folder);
        writeFile(m_work->filePath(QStringLiteral("track.gpx")), TenMinutes);
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths << folder + QStringLiteral("/p%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            writeFile(paths.last(), "fake:slow=10\n" + written("2021:06:01 14:00:30"));
        }
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(m_work->filePath(QStringLiteral("log"))));
        m_session->startExifTool(fakeExifTool());
        m_window = std::make_unique<MainWindow>(*m_session);
        m_window->show();
        openTrack(*m_window, m_work->filePath(QStringLiteral("track.gpx")));
        m_window->selectImageFolder(folder);
        m_window->findChild<QAction *>(QStringLiteral("miPreview"))->trigger();
        return paths;
    }

    // The window with the preview read by the real ExifTool: IMG_0001.JPG to IMG_0004.JPG, all in
    // the track at Berlin time, those numbered in withGps holding a position of their own.
    // Returns the photos' paths.
    void openRealPreview(QStringList &paths, const QList<int> &withGps = {})
    {
        m_work = std::make_unique<QTemporaryDir>();
        const QString folder = m_work->filePath(QStringLiteral("photos"));
        QDir().mkpath(folder);
        writeFile(m_work->filePath(QStringLiteral("track.gpx")), FourPoints);
        for (int i = 1; i <= 4; ++i) {
            const Photo photo {.name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')),
                               .date = "2021:06:01 14:04:00",
                               .hasGps = withGps.contains(i)};
            paths << makePhoto(folder, photo, i);
            QVERIFY(!paths.last().isEmpty());
        }
        m_session->startExifTool();
        m_window = std::make_unique<MainWindow>(*m_session);
        openTrack(*m_window, m_work->filePath(QStringLiteral("track.gpx")));
        m_window->selectImageFolder(folder);
        m_window->findChild<QAction *>(QStringLiteral("miPreview"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->previewWindow()->reading(), WindowWaitMs);
    }

    // Selects the preview's rows of the photos named, and only those.
    void selectPhotos(const QStringList &names)
    {
        QTableView *view = table();
        view->clearSelection();
        for (const QString &name : names) {
            const QModelIndexList found =
                view->model()->match(view->model()->index(0, PreviewModel::NameColumn),
                                     Qt::DisplayRole, name, 1, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            view->selectionModel()->select(found.constFirst(),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    QPushButton *previewButton(const char *name) const
    {
        return m_window->previewWindow()->findChild<QPushButton *>(QLatin1String(name));
    }

    // The preview's button clicked, and the window's run it starts waited for.
    void runFromPreview(const char *button)
    {
        QSignalSpy ended(m_window.get(), &MainWindow::geotaggingFinished);
        QVERIFY(previewButton(button)->isEnabled());
        previewButton(button)->click();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, WindowWaitMs);
    }

    // Whether the photo holds a position, as the real ExifTool reads it.
    static bool hasGps(const QString &path)
    {
        return !exifToolText({"-n", "-s3", "-GPS:GPSLatitude", path}).trimmed().isEmpty();
    }

private slots:
    void init()
    {
        m_config = std::make_unique<IsolatedConfig>();
        m_session = std::make_unique<GeotagSession>(QTimeZone("Europe/Berlin"));
        m_session->loadSettings();
        MessageBox::setHook(
            [](const QString &, MessageKind, MessageButtons) { return Answer::OK; });
    }

    void cleanup()
    {
        m_window.reset();
        m_work.reset();
        MessageBox::setHook(nullptr);
        m_session.reset();
        qunsetenv("WAYFIX_FAKE_LOG");
    }

    void rowsShowWhatStartWillDo()
    {
        const Track points = track();
        PreviewModel model;
        model.setPhotos(photos());
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.countText(), QStringLiteral("8 still to read"));
        model.replan(points, plain());
        QCOMPARE(
            column(model, PreviewModel::NameColumn),
            QStringList({"c.jpg", "a.jpg", "d.jpg", "b.jpg", "e.nef", "f.jpg", "g.jpg", "h.jpg"}));
        QCOMPARE(column(model, PreviewModel::ActionColumn),
                 QStringList({"Write into the photo", "Skip: outside the track",
                              "Will ask: has GPS data", "Skip: no date taken", "Write into e.xmp",
                              "Will ask: write-protected", "Skip: the file is missing",
                              "Skip: outside the track"}));
        QCOMPARE(column(model, PreviewModel::TrackTimeColumn).at(0),
                 dateTimeToDisplayText(at(14, 5, 0)));
        QCOMPARE(column(model, PreviewModel::DifferenceColumn),
                 QStringList({"+0:01:40", "", "+0:02:00", "", "+0:04:00", "+0:03:00", "", ""}));
        QCOMPARE(
            column(model, PreviewModel::PositionColumn),
            QStringList({"47.55, 8.3", "", "47.5, 8.25", "", "47.55, 8.3", "47.5, 8.25", "", ""}));
        QCOMPARE(model.countText(),
                 QStringLiteral("2 to write, 1 with GPS data (will ask), 1 write-protected (will "
                                "ask), 2 outside the track, 1 without a date, 1 missing"));
    }

    // A photo placed at a point far from its time, or by an offset other than its own, is marked.
    void rowsMarkDoubtfulTimes()
    {
        Track points = track();
        points.push_back({"48.0", "9.0", "600", at(15, 30, 0), 1});
        SurveyedPhoto offset = photo("o.jpg", at(14, 1, 0));
        offset.offsetText = QStringLiteral("+02:00");
        PreviewModel model;
        model.setPhotos({photo("n.jpg", at(14, 1, 0)), photo("p.jpg", at(14, 30, 0)),
                         photo("s.jpg", at(15, 25, 0)), offset});
        model.replan(points, plain());
        const QStringList texts = column(model, PreviewModel::DoubtColumn);
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts.at(0), QString());
        QVERIFY2(texts.at(1).contains(QLatin1String("20 min")), qPrintable(texts.at(1)));
        QVERIFY2(texts.at(2).contains(QLatin1String("5 min")), qPrintable(texts.at(2)));
        QVERIFY2(texts.at(3).contains(QLatin1String("+02:00")) &&
                     texts.at(3).contains(QLatin1String("+00:00")),
                 qPrintable(texts.at(3)));
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(texts.at(row), timeDoubtTexts(model.plan(row)).join(u' '));
            QCOMPARE(model.index(row, PreviewModel::DoubtColumn).data(PreviewModel::SortRole),
                     QVariant(int(row > 0)));
        }
        QCOMPARE(model.headerData(PreviewModel::DoubtColumn, Qt::Horizontal),
                 QVariant(QStringLiteral("Time check")));
    }

    // Once every photo is read, photos that share no moment with the track say so.
    void photosBesideTheTrackAreNamed()
    {
        const Track points = track();
        PreviewModel model;
        SurveyedPhoto unread = photo("u.jpg", 0);
        unread.surveyed = false;
        model.setPhotos({photo("a.jpg", at(16, 0, 0)), photo("b.jpg", at(17, 0, 0)), unread});
        model.replan(points, plain());
        QCOMPARE(model.overlapText(), QString());
        model.setPhotos(2, {photo("u.jpg", 0)});
        const QString text = model.overlapText();
        for (SerialDate named : {at(14, 0, 0), at(14, 10, 0), at(16, 0, 0), at(17, 0, 0)})
            QVERIFY2(text.contains(dateTimeToDisplayText(named)), qPrintable(text));
        model.setPhotos(1, {photo("b.jpg", at(14, 10, 0))});
        QCOMPARE(model.overlapText(), QString());
    }

    // With place names the position names the place written with it; nothing else changes.
    void rowsNameThePlace()
    {
        PreviewModel model;
        model.setPhotos(photos());
        PlanSettings settings = plain();
        Place baden;
        baden.city = QStringLiteral("Baden");
        baden.region = QStringLiteral("Aargau");
        baden.country = QStringLiteral("Switzerland");
        baden.latitude = 47.47;
        baden.longitude = 8.31;
        settings.places = std::make_shared<const PlaceIndex>(std::vector<Place> {baden});
        model.replan(track(), settings);
        QCOMPARE(column(model, PreviewModel::PositionColumn),
                 QStringList({"47.55, 8.3 (Baden, Aargau, Switzerland)", "",
                              "47.5, 8.25 (Baden, Aargau, Switzerland)", "",
                              "47.55, 8.3 (Baden, Aargau, Switzerland)",
                              "47.5, 8.25 (Baden, Aargau, Switzerland)", "", ""}));
        QCOMPARE(column(model, PreviewModel::ActionColumn),
                 QStringList({"Write into the photo", "Skip: outside the track",
                              "Will ask: has GPS data", "Skip: no date taken", "Write into e.xmp",
                              "Will ask: write-protected", "Skip: the file is missing",
                              "Skip: outside the track"}));
    }

    void rowsSortByColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("name") << int(PreviewModel::NameColumn) << int(Qt::AscendingOrder)
                              << QStringList {"a.jpg", "b.jpg", "c.jpg", "d.jpg",
                                              "e.nef", "f.jpg", "g.jpg", "h.jpg"};
        QTest::newRow("name, descending")
            << int(PreviewModel::NameColumn) << int(Qt::DescendingOrder)
            << QStringList {"h.jpg", "g.jpg", "f.jpg", "e.nef", "d.jpg", "c.jpg", "b.jpg", "a.jpg"};
        // By the time, not its text; no date first (the missing g.jpg is never read).
        QTest::newRow("date taken")
            << int(PreviewModel::DateColumn) << int(Qt::AscendingOrder)
            << QStringList {"b.jpg", "g.jpg", "a.jpg", "d.jpg", "f.jpg", "c.jpg", "e.nef", "h.jpg"};
        // Unmatched photos after every difference, in the run's order.
        QTest::newRow("difference")
            << int(PreviewModel::DifferenceColumn) << int(Qt::AscendingOrder)
            << QStringList {"c.jpg", "d.jpg", "f.jpg", "e.nef", "a.jpg", "b.jpg", "g.jpg", "h.jpg"};
        QTest::newRow("what Start does")
            << int(PreviewModel::ActionColumn) << int(Qt::AscendingOrder)
            << QStringList {"c.jpg", "e.nef", "d.jpg", "f.jpg", "b.jpg", "a.jpg", "h.jpg", "g.jpg"};
    }

    void rowsSortByColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        const Track points = track();
        PreviewModel model;
        model.setPhotos(photos());
        model.replan(points, plain());
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole(PreviewModel::SortRole);
        proxy.sort(column, Qt::SortOrder(order));
        QCOMPARE(::column(proxy, PreviewModel::NameColumn), names);
    }

    // The window reads the photos once through the session's ExifTool; a new zone and a clock
    // correction decide them again without a single command.
    void settingsDecideAgainWithoutReading()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString log = work.filePath(QStringLiteral("commands.log"));
        const QString folder = work.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        writeFile(folder + QStringLiteral("/a.jpg"), written("2021:06:01 14:00:30"));
        writeFile(folder + QStringLiteral("/b.jpg"), photoTaken("2021:06:01 14:05:00"));
        writeFile(folder + QStringLiteral("/c.jpg"), photoTaken("2021:06:01 12:05:00"));
        writeFile(folder + QStringLiteral("/d.jpg"), "no date\n");
        writeFile(folder + QStringLiteral("/e.nef"), photoTaken("2021:06:01 14:07:00"));
        qputenv("WAYFIX_FAKE_LOG", QFile::encodeName(log));
        // One ExifTool: its commands are the preview's alone.
        m_session->setJobs(1);
        m_session->startExifTool(fakeExifTool());

        MainWindow window(*m_session);
        openTrack(window, work.filePath(QStringLiteral("track.gpx")));
        window.selectImageFolder(folder);
        QAction *preview = window.findChild<QAction *>(QStringLiteral("miPreview"));
        QVERIFY(preview);
        preview->trigger();
        PreviewWindow *previewWindow = window.previewWindow();
        QVERIFY(previewWindow);
        QVERIFY(previewWindow->isVisible());
        QVERIFY(previewWindow->isWindow());
        QTRY_VERIFY(!previewWindow->reading());
        auto *count = previewWindow->findChild<QLabel *>(QStringLiteral("laCount"));
        QTRY_COMPARE(count->text(),
                     QStringLiteral("3 to write, 1 outside the track, 1 without a date"));
        QVERIFY(
            !previewWindow->findChild<QProgressBar *>(QStringLiteral("pbReading"))->isVisible());
        auto *table = previewWindow->findChild<QTableView *>(QStringLiteral("tvPhotos"));
        QCOMPARE(table->model()->rowCount(), 5);
        // The version, then the preview's reads: each names photos of the folder, none writes,
        // and every photo is read.
        const QList<QStringList> logged = loggedCommands(log);
        const qsizetype commands = logged.size();
        QVERIFY(commands >= 2);
        QCOMPARE(logged.constFirst(), QStringList {QStringLiteral("-ver")});
        QSet<QString> read;
        for (const QStringList &command : logged.mid(1)) {
            QVERIFY2(command.last().startsWith(folder + u'/'), qPrintable(command.last()));
            QVERIFY(!command.contains(QStringLiteral("-overwrite_original")));
            for (const QString &argument : command) {
                if (argument.startsWith(folder + u'/'))
                    read.insert(argument.section(u'/', -1));
            }
        }
        QCOMPARE(read, QSet<QString>({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.nef"}));

        // Camera time is UTC: c.jpg's 12:05 meets the track, the others do not.
        TimeSettings zone;
        zone.useLocalTime = false;
        zone.selectedZone = QStringLiteral("(UTC+00:00) UTC");
        m_session->setTimeSettings(zone);
        reloadTrack(window);
        QCOMPARE(count->text(),
                 QStringLiteral("1 to write, 3 outside the track, 1 without a date"));

        // A clock two hours fast, confirmed in the matching options: back to the first answer,
        // shifted.
        QTimer::singleShot(0, this, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>(QStringLiteral("leClockOffset"))
                ->setText(QStringLiteral("-2:00:00"));
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        window.showMatchingOptions();
        QCOMPARE(m_session->matchOptions().clockOffsetSeconds, -7200);
        QCOMPARE(count->text(),
                 QStringLiteral("3 to write, 1 outside the track, 1 without a date"));

        // RAW files kept in sidecars: e.nef's write goes to its sidecar.
        const auto actionOf = [&](const char *name) {
            const PreviewModel &model = *previewWindow->model();
            for (int row = 0; row < model.rowCount(); ++row) {
                if (model.index(row, PreviewModel::NameColumn).data() == QLatin1String(name))
                    return model.index(row, PreviewModel::ActionColumn).data().toString();
            }
            return QString();
        };
        QCOMPARE(actionOf("e.nef"), QStringLiteral("Write into the photo"));
        QCOMPARE(actionOf("a.jpg"), QStringLiteral("Write into the photo"));
        QTimer::singleShot(0, this, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            dialog->findChild<QCheckBox *>(QStringLiteral("cbForceSidecar"))->setChecked(true);
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        window.showRawFilesSettings();
        QVERIFY(m_session->forceSidecar());
        QCOMPARE(actionOf("e.nef"), QStringLiteral("Write into e.xmp"));
        QCOMPARE(actionOf("a.jpg"), QStringLiteral("Write into the photo"));
        QCOMPARE(loggedCommands(log).size(), commands);
    }

    // Cancel stops the reading: the rows not reached say so, and the window is usable. A window
    // not painted yet has not started its survey.
    void cancelStopsReading_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::newRow("before the first paint") << false;
        QTest::newRow("while reading") << true;
    }

    void cancelStopsReading()
    {
        QFETCH(bool, painted);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        writeFile(work.filePath(QStringLiteral("track.gpx")), TenMinutes);
        for (int i = 0; i < 400; ++i)
            writeFile(work.filePath(QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))),
                      photoTaken("2021:06:01 14:00:30"));
        m_session->openTrack(work.filePath(QStringLiteral("track.gpx")));
        m_session->chooseFolder(work.path());
        m_session->startExifTool(fakeExifTool());
        PreviewWindow preview(*m_session);
        preview.show();
        if (painted)
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.readPhotos();
        QVERIFY(preview.reading());
        auto *cancel = preview.findChild<QPushButton *>(QStringLiteral("btnCancel"));
        QVERIFY(cancel->isVisible());
        cancel->click();
        QTRY_VERIFY(!preview.reading());
        QTRY_VERIFY(!cancel->isVisible());
        const QString text = preview.findChild<QLabel *>(QStringLiteral("laCount"))->text();
        QVERIFY2(text.contains(QLatin1String("still to read")), qPrintable(text));
    }

    // Start while the preview reads: the preview's run ends before the window's begins (the
    // session runs one at a time), and the preview reads the written photos again afterwards.
    void startWaitsForThePreviewsRun()
    {
        const QStringList paths = openSlowPreview(40);
        PreviewWindow *preview = m_window->previewWindow();
        QTRY_VERIFY(preview->running());
        auto *cancel = m_window->findChild<QPushButton *>(QStringLiteral("btnCancel"));
        // The window's run shows Cancel from its start to its end.
        bool both = false;
        int ticks = 0;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            ++ticks;
            both = both || (cancel->isVisible() && preview->running());
        });
        watch.start();
        QStringList order;
        connect(preview, &PreviewWindow::runEnded, this, [&] {
            order << QStringLiteral("preview stopped: ") + preview->model()->countText();
        });
        QSignalSpy ended(m_window.get(), &MainWindow::geotaggingFinished);
        connect(m_window.get(), &MainWindow::geotaggingFinished, this,
                [&] { order << QStringLiteral("run ended"); });
        m_window->findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, WindowWaitMs);
        // Stopped with photos still to read.
        QCOMPARE(order.size(), 2);
        QVERIFY2(order.at(0).contains(QLatin1String("still to read")), qPrintable(order.at(0)));
        QCOMPARE(order.at(1), QStringLiteral("run ended"));
        QVERIFY(ticks > 0);
        QVERIFY(!both);
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("laStart"))->text(),
                 QStringLiteral("Finished."));
        const QString log = m_work->filePath(QStringLiteral("log"));
        // Written side by side: in any order.
        QStringList written = writtenFiles(loggedCommands(log));
        written.sort();
        QCOMPARE(written, paths);

        QTRY_VERIFY_WITH_TIMEOUT(!preview->reading(), WindowWaitMs);
        watch.stop();
        QVERIFY(!both);
        QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("laCount"))->text(),
                 QStringLiteral("40 to write"));
    }

    // A track loaded while the preview reads stops its run before the track is taken in; the
    // preview then reads every photo again and decides it by the new track.
    void trackLoadStopsThePreviewsRunFirst()
    {
        openSlowPreview(40);
        PreviewWindow *preview = m_window->previewWindow();
        QTRY_VERIFY(preview->running());
        // As the track is shown: the preview's run has ended, with photos still to read.
        bool previewRunning = true;
        QString count;
        connect(m_window.get(), &MainWindow::trackShown, this, [&] {
            previewRunning = preview->running();
            count = preview->model()->countText();
        });
        // Camera time is UTC: the photos' 14:00:30 lies after the track.
        TimeSettings zone;
        zone.useLocalTime = false;
        zone.selectedZone = QStringLiteral("(UTC+00:00) UTC");
        m_session->setTimeSettings(zone);
        reloadTrack(*m_window);
        QVERIFY(!previewRunning);
        QVERIFY2(count.contains(QLatin1String("still to read")), qPrintable(count));

        QTRY_VERIFY_WITH_TIMEOUT(!preview->reading(), WindowWaitMs);
        QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("laCount"))->text(),
                 QStringLiteral("40 outside the track"));
        QVERIFY(!preview->findChild<QProgressBar *>(QStringLiteral("pbReading"))->isVisible());
    }

    // Another folder chosen while the preview reads: its run stops before the files change, and
    // the rows are the new folder's alone, every one read.
    void anotherFolderWhileReading()
    {
        openSlowPreview(40);
        PreviewWindow *preview = m_window->previewWindow();
        QTRY_VERIFY(preview->running());
        const QString other = m_work->filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        writeFile(other + QStringLiteral("/x.jpg"), written("2021:06:01 14:00:30"));
        writeFile(other + QStringLiteral("/y.jpg"), photoTaken("2021:06:01 13:00:00"));
        m_window->selectImageFolder(other);
        QTRY_VERIFY_WITH_TIMEOUT(!preview->reading(), WindowWaitMs);
        QCOMPARE(m_session->files().size(), 2);
        QCOMPARE(column(*preview->model(), PreviewModel::NameColumn),
                 QStringList({"x.jpg", "y.jpg"}));
        QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("laCount"))->text(),
                 QStringLiteral("1 to write, 1 outside the track"));
    }

    // A photo the decoder can scale shows a small picture of itself beside its name, turned as
    // the photo says; a file that does not decode as a JPEG has none, and no box says so.
    void rowsShowPictures_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QSize>("size");  // empty for none
        QTest::newRow("JPEG, wide") << QByteArray("wide") << QSize(48, 36);
        QTest::newRow("JPEG, tall") << QByteArray("tall") << QSize(24, 48);
        QTest::newRow("JPEG, wide, turned upright") << QByteArray("turned") << QSize(36, 48);
        QTest::newRow("JPEG, smaller than a picture, as it is")
            << QByteArray("small") << QSize(20, 10);
        QTest::newRow("JPEG header, nothing after") << QByteArray("cut") << QSize();
        QTest::newRow("text named .jpg") << QByteArray("text") << QSize();
        QTest::newRow("TIFF") << QByteArray("tiff") << QSize();
    }

    void rowsShowPictures()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QSize, size);
        const QColor colour(200, 40, 60);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString name = kind == "tiff" ? QStringLiteral("p.tif") : QStringLiteral("p.jpg");
        const QString path = work.filePath(name);
        // Beside it a photo that decodes, so that the loader is seen to work on this folder.
        QImage other(64, 64, QImage::Format_RGB32);
        other.fill(Qt::white);
        QVERIFY(other.save(work.filePath(QStringLiteral("o.jpg")), "JPEG"));
        const auto picture = [&](int width, int height, const char *format) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(path, format, 95));
        };
        if (kind == "turned") {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(colour);
            QImageWriter writer(path, "jpeg");
            writer.setTransformation(QImageIOHandler::TransformationRotate90);
            QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
        } else if (kind == "wide")
            picture(640, 480, "JPEG");
        else if (kind == "tall")
            picture(300, 600, "JPEG");
        else if (kind == "small")
            picture(20, 10, "JPEG");
        else if (kind == "cut")
            writeFile(path, QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000"));
        else if (kind == "text")
            writeFile(path, photoTaken("2021:06:01 14:00:30"));
        else
            picture(64, 48, "TIFF");
        QVERIFY(!QTest::currentTestFailed());

        int boxes = 0;
        MessageBox::setHook([&boxes](const QString &, MessageKind, MessageButtons) {
            ++boxes;
            return Answer::OK;
        });
        m_session->chooseFolder(work.path());
        QCOMPARE(m_session->files().size(), 2);
        PreviewWindow preview(*m_session);
        auto *loader = preview.findChild<ThumbnailLoader *>();
        QVERIFY(loader);
        QSignalSpy loaded(loader, &ThumbnailLoader::loaded);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The rows without reading them: the picture needs no ExifTool.
        preview.model()->setPhotos(unreadPhotos(m_session->files(), {}));
        const auto decoded = [&loaded](const QString &file) {
            for (const QList<QVariant> &arguments : loaded) {
                if (arguments.at(0).toString() == file)
                    return true;
            }
            return false;
        };
        // Both rows are in view, so both are asked for.
        QTRY_VERIFY(decoded(path));
        QTRY_VERIFY(decoded(work.filePath(QStringLiteral("o.jpg"))));
        // The spy hears the loader's thread at once; the model hears it queued, already posted.
        QCoreApplication::sendPostedEvents();

        const PreviewModel *model = preview.model();
        int row = -1, otherRow = -1;
        for (int i = 0; i < model->rowCount(); ++i)
            (model->photo(i).path == path ? row : otherRow) = i;
        QVERIFY(row >= 0 && otherRow >= 0);
        QTRY_VERIFY(!model->index(otherRow, PreviewModel::ThumbnailColumn)
                         .data(Qt::DecorationRole)
                         .value<QImage>()
                         .isNull());
        const QVariant decoration =
            model->index(row, PreviewModel::ThumbnailColumn).data(Qt::DecorationRole);
        // Only the picture's column has one.
        QVERIFY(!model->index(row, PreviewModel::DateColumn).data(Qt::DecorationRole).isValid());
        QVERIFY(!model->index(row, PreviewModel::NameColumn).data(Qt::DecorationRole).isValid());
        QCOMPARE(boxes, 0);
        if (size.isEmpty()) {
            QVERIFY2(!decoration.isValid(), decoration.typeName());
            return;
        }
        const QImage image = decoration.value<QImage>();
        QCOMPARE(image.size(), size);
        // JPEG blurs a flat colour only a little.
        const QColor middle = image.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(qAbs(middle.red() - colour.red()) < 16 &&
                     qAbs(middle.green() - colour.green()) < 16 &&
                     qAbs(middle.blue() - colour.blue()) < 16,
                 qPrintable(middle.name()));
    }

    // The map marks the photos the preview would place, where it would place them, and moves
    // them as soon as the preview decides again.
    void mapMarksThePhotosThePreviewPlaces()
    {
        openPreviewAndMap();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(markers(),
                 QStringList({"a.jpg 47.5 8.25", "b.jpg 47.53 8.28", "e.jpg 47.56 8.31"}));
        // Each at the position its row shows.
        const PreviewModel &model = *m_window->previewWindow()->model();
        for (const MapPhoto &photo : m_window->mapWindow()->view()->photos()) {
            const QModelIndexList rows =
                model.match(model.index(0, PreviewModel::NameColumn), Qt::DisplayRole, photo.name,
                            1, Qt::MatchExactly);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(model.index(rows[0].row(), PreviewModel::PositionColumn).data().toString(),
                     QStringLiteral("%1, %2").arg(photo.latitude).arg(photo.longitude));
        }

        TimeSettings zone;
        zone.useLocalTime = false;
        zone.selectedZone = QStringLiteral("(UTC+00:00) UTC");
        m_session->setTimeSettings(zone);
        reloadTrack(*m_window);
        QCOMPARE(markers(), QStringList({"c.jpg 47.53 8.28"}));
    }

    // After a run the map marks what the run placed, the preview reading the photos again or
    // not, until the preview decides anew; closed, the preview leaves the run's markers.
    void runMarksItsPhotosUntilThePreviewDecidesAgain()
    {
        openPreviewAndMap(true);
        if (QTest::currentTestFailed())
            return;
        const QStringList placed {"a.jpg 47.5 8.25", "b.jpg 47.53 8.28", "e.jpg 47.56 8.31"};
        QCOMPARE(markers(), placed + QStringList {"f.crw 47.56 8.31"});
        m_session->startExifTool(fakeExifTool());
        runToEnd(*m_window);
        QCOMPARE(markers(), placed);
        // Read again, the photos are as they were: the fake ExifTool changes no file.
        QTRY_COMPARE(
            m_window->previewWindow()->findChild<QLabel *>(QStringLiteral("laCount"))->text(),
            QStringLiteral("4 to write, 1 outside the track, 1 without a date"));
        QCOMPARE(markers(), placed);

        TimeSettings zone;
        zone.useLocalTime = false;
        zone.selectedZone = QStringLiteral("(UTC+00:00) UTC");
        m_session->setTimeSettings(zone);
        reloadTrack(*m_window);
        QCOMPARE(markers(), QStringList({"c.jpg 47.53 8.28"}));
        m_window->previewWindow()->close();
        QCOMPARE(markers(), placed);
    }

    // A row clicked selects its photo's marker, none for a photo without a position; with the
    // map closed it does nothing more.
    void rowClickSelectsItsMarker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("placed");
        QTest::newRow("written") << QStringLiteral("a.jpg") << true;
        QTest::newRow("last written") << QStringLiteral("e.jpg") << true;
        QTest::newRow("outside the track") << QStringLiteral("c.jpg") << false;
        QTest::newRow("no date") << QStringLiteral("d.jpg") << false;
    }

    void rowClickSelectsItsMarker()
    {
        QFETCH(QString, name);
        QFETCH(bool, placed);
        openPreviewAndMap();
        if (QTest::currentTestFailed())
            return;
        MapView *map = m_window->mapWindow()->view();
        // Another order than the model's: the click is on the sorted line.
        table()->sortByColumn(PreviewModel::DateColumn, Qt::DescendingOrder);
        map->selectPhoto(markerOf(QStringLiteral("b.jpg")));
        QCOMPARE(map->selectedPhoto(), 1);
        clickRow(name);
        QCOMPARE(m_window->previewWindow()
                     ->model()
                     ->photo(m_window->previewWindow()->selectedPhotoRow())
                     .path.section(u'/', -1),
                 name);
        QCOMPARE(map->selectedPhoto(), placed ? markerOf(name) : -1);
        if (placed)
            QVERIFY(map->selectedPhoto() >= 0);

        m_window->mapWindow()->close();
        map->selectPhoto(markerOf(QStringLiteral("b.jpg")));
        clickRow(name == QLatin1String("a.jpg") ? QStringLiteral("e.jpg")
                                                : QStringLiteral("a.jpg"));
        QVERIFY(!m_window->mapWindow()->isVisible());
        QCOMPARE(map->selectedPhoto(), markerOf(QStringLiteral("b.jpg")));
    }

    // A marker clicked selects its photo's line, whatever column the table is sorted by, and
    // stays the map's selection.
    void markerClickSelectsItsRow_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("name");
        QTest::newRow("run's order") << -1 << int(Qt::AscendingOrder) << QStringLiteral("b.jpg");
        QTest::newRow("name, descending")
            << int(PreviewModel::NameColumn) << int(Qt::DescendingOrder) << QStringLiteral("a.jpg");
        QTest::newRow("date taken, descending")
            << int(PreviewModel::DateColumn) << int(Qt::DescendingOrder) << QStringLiteral("b.jpg");
        QTest::newRow("what Start does") << int(PreviewModel::ActionColumn)
                                         << int(Qt::DescendingOrder) << QStringLiteral("e.jpg");
    }

    void markerClickSelectsItsRow()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, name);
        openPreviewAndMap();
        if (QTest::currentTestFailed())
            return;
        table()->sortByColumn(column, Qt::SortOrder(order));
        MapView *map = m_window->mapWindow()->view();
        const int marker = markerOf(name);
        QVERIFY(marker >= 0);
        const MapPhoto photo = map->photos().at(marker);
        QTest::mouseClick(map, Qt::LeftButton, {},
                          map->toScreen(photo.latitude, photo.longitude).toPoint());
        QCOMPARE(map->selectedPhoto(), marker);
        const QModelIndexList lines =
            table()->selectionModel()->selectedRows(PreviewModel::NameColumn);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].data().toString(), name);
        QCOMPARE(table()->currentIndex().row(), lines[0].row());
    }

    // Start in the preview is the window's run over every photo; Start with selected photos
    // only writes those alone, in the folder's order.
    void startFromThePreview()
    {
        QStringList paths;
        openRealPreview(paths);
        QCOMPARE(paths.size(), 4);
        selectPhotos({"IMG_0004.JPG", "IMG_0002.JPG"});
        runFromPreview("btnStartSelected");
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("laStart"))->text(),
                 QStringLiteral("Finished."));
        QCOMPARE(
            QList<bool>({hasGps(paths[0]), hasGps(paths[1]), hasGps(paths[2]), hasGps(paths[3])}),
            QList<bool>({false, true, false, true}));
        // The preview reads the photos again after the run; then Start takes them all, the two
        // with GPS data now kept as the box was not answered yes.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->previewWindow()->reading(), WindowWaitMs);
        runFromPreview("btnStart");
        QCOMPARE(
            QList<bool>({hasGps(paths[0]), hasGps(paths[1]), hasGps(paths[2]), hasGps(paths[3])}),
            QList<bool>({true, true, true, true}));
    }

    // Remove GPS data asks first, naming how many photos; no changes nothing, yes removes the
    // selected photos' data alone.
    void removeGpsFromTheSelection()
    {
        QStringList paths;
        openRealPreview(paths, {1, 2, 3});
        QCOMPARE(paths.size(), 4);
        selectPhotos({"IMG_0001.JPG", "IMG_0003.JPG", "IMG_0004.JPG"});
        QStringList asked;
        Answer answer = Answer::No;
        MessageBox::setHook([&](const QString &text, MessageKind, MessageButtons) {
            asked << text;
            return answer;
        });
        const QByteArray before = [&] {
            QFile file(paths[0]);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        previewButton("btnRemoveGps")->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QLatin1String("3 photos")), qPrintable(asked[0]));
        QVERIFY(!m_window->previewWindow()->reading());
        QFile first(paths[0]);
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), before);

        answer = Answer::Yes;
        runFromPreview("btnRemoveGps");
        QCOMPARE(
            QList<bool>({hasGps(paths[0]), hasGps(paths[1]), hasGps(paths[2]), hasGps(paths[3])}),
            QList<bool>({false, true, false, false}));
        // IMG_0004.JPG had none: skipped.
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("laStart"))->text(),
                 QStringLiteral("Finished (skipped 1 file)."));
    }

    // A position pasted for the selection places those photos by hand; text that is no position
    // says why in the box and changes nothing; Clear placements takes them back.
    void placeAtAPastedPosition()
    {
        QStringList paths;
        openRealPreview(paths);
        QCOMPARE(paths.size(), 4);
        PreviewWindow *preview = m_window->previewWindow();
        selectPhotos({"IMG_0002.JPG"});
        const PreviewModel *model = preview->model();
        const QString track = model->index(1, PreviewModel::PositionColumn).data().toString();
        QString problemShown;
        bool boxSeen = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = preview->findChild<QDialog *>(QStringLiteral("dlgPlace"));
            if (!dialog)
                return;
            boxSeen = true;
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lePosition"));
            auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            edit->setText(QStringLiteral("Munich"));
            ok->click();
            problemShown = dialog->findChild<QLabel *>(QStringLiteral("laPositionProblem"))->text();
            QCOMPARE(m_session->hasPlacements(), false);
            // Pasted as a map or a camera gives it.
            edit->selectAll();
            edit->insert(QStringLiteral("N 47° 6.000' E 11° 12.000'"));
            ok->click();
        });
        previewButton("btnPlace")->click();
        QVERIFY(boxSeen);
        QVERIFY2(problemShown.contains(QLatin1String("does not belong")), qPrintable(problemShown));
        QTRY_COMPARE(model->index(1, PreviewModel::ActionColumn).data().toString(),
                     message(PlanPlacedByHand));
        const QStringList placed =
            model->index(1, PreviewModel::PositionColumn).data().toString().split(u',');
        QCOMPARE(placed.size(), 2);
        QCOMPARE(placed[0].toDouble(), 47.1);
        QCOMPARE(placed[1].toDouble(), 11.2);
        QCOMPARE(m_session->placements().keys(), QStringList({paths[1]}));
        // The others as they were.
        QCOMPARE(model->index(0, PreviewModel::ActionColumn).data().toString(),
                 QStringLiteral("Write into the photo"));
        QCOMPARE(model->index(0, PreviewModel::PositionColumn).data().toString(), track);

        previewButton("btnClearPlacements")->click();
        QTRY_COMPARE(model->index(1, PreviewModel::ActionColumn).data().toString(),
                     QStringLiteral("Write into the photo"));
        QCOMPARE(model->index(1, PreviewModel::PositionColumn).data().toString(), track);
        QVERIFY(!m_session->hasPlacements());
    }

    void escapeAndCtrlWClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void escapeAndCtrlWClose()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PreviewWindow preview(*m_session);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QSignalSpy hidden(&preview, &PreviewWindow::hidden);
        QTest::keyClick(preview.findChild<QTableView *>(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!preview.isVisible());
        QCOMPARE(hidden.size(), 1);
    }

    // Names such as IMG_0001.JPG show whole beside their pictures at the window's normal size,
    // and the window is never larger than the screen.
    void namesShowWholeAndTheWindowFits()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(!makePhoto(
                         work.path(),
                         {.name = QStringLiteral("IMG_%1 (2).JPG").arg(i, 4, 10, QLatin1Char('0'))},
                         i)
                         .isEmpty());
        }
        m_session->chooseFolder(work.path());
        PreviewWindow preview(*m_session);
        preview.resize(100000, 100000);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QRect screen = preview.screen()->availableGeometry();
        QVERIFY2(screen.contains(preview.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(preview.frameGeometry().width())
                                .arg(preview.frameGeometry().height())));
        preview.resize(820, 480);
        preview.model()->setPhotos(unreadPhotos(m_session->files(), {}));
        auto *view = preview.findChild<QTableView *>();
        // The pictures are in: each row as it will stay.
        QTRY_VERIFY(!preview.model()
                         ->index(0, PreviewModel::ThumbnailColumn)
                         .data(Qt::DecorationRole)
                         .isNull());
        // The view's own margins around a cell's text.
        const int margins =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int i = 1; i <= 3; ++i) {
            const QString name = QStringLiteral("IMG_%1 (2).JPG").arg(i, 4, 10, QLatin1Char('0'));
            QTRY_VERIFY2(view->columnWidth(PreviewModel::NameColumn) >=
                             view->fontMetrics().horizontalAdvance(name) + margins,
                         qPrintable(QString::number(view->columnWidth(PreviewModel::NameColumn))));
        }
    }

    // A photo with GPS data shows where it is now and how far the new position lies from it.
    void rowsShowTheGpsDataThere()
    {
        SurveyedPhoto moved = photo("d.jpg", at(14, 6, 40), true);
        moved.oldLatitude = 47.5;
        moved.oldLongitude = 8.25;
        SurveyedPhoto outside = photo("e.jpg", at(15, 0, 0), true);
        outside.oldLatitude = -33.9;
        outside.oldLongitude = 151.2;
        PreviewModel model;
        model.setPhotos({moved, outside, photo("f.jpg", at(14, 6, 40))});
        const Track points = track();
        model.replan(points, plain());
        QCOMPARE(column(model, PreviewModel::GpsNowColumn),
                 QStringList({"47.5, 8.25 (6.7 km away)", "-33.9, 151.2", ""}));
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
