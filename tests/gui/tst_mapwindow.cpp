// The map beside the main window and its preview: markers from the preview's reading, photos
// placed by a drop or the map's menu and written by Start (the real ExifTool), "Taken here", and
// the selection shared both ways.

#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "mapwindow.h"
#include "messagebox.h"
#include "previewmodel.h"
#include "previewwindow.h"
#include "time/serialdate.h"
#include "track/matchoptions.h"
#include "util/messages.h"
#include "widgets/mapview.h"

#include "isolatedconfig.h"
#include "photofixture.h"
#include "windowwaits.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// 14:00 to 14:10 in Berlin, from 47.5 N 8.25 E to 47.6 N 8.35 E, a point every 2.5 minutes.
const QByteArray TenMinutes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
    " <trk><trkseg>\n"
    "  <trkpt lat=\"47.5\" lon=\"8.25\"><time>2021-06-01T12:00:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.525\" lon=\"8.275\"><time>2021-06-01T12:02:30Z</time></trkpt>\n"
    "  <trkpt lat=\"47.55\" lon=\"8.3\"><time>2021-06-01T12:05:00Z</time></trkpt>\n"
    "  <trkpt lat=\"47.575\" lon=\"8.325\"><time>2021-06-01T12:07:30Z</time></trkpt>\n"
    "  <trkpt lat=\"47.6\" lon=\"8.35\"><time>2021-06-01T12:10:00Z</time></trkpt>\n"
    " </trkseg></trk>\n"
    "</gpx>\n";

// The position ExifTool reads back from a photo, as "lat lon" in signed degrees.
QString readPosition(const QString &path)
{
    return exifToolText({QStringLiteral("-n"), QStringLiteral("-p"),
                         QStringLiteral("$GPSLatitude $GPSLongitude"), path})
        .trimmed();
}

int rowOf(const PreviewModel &model, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.photo(row).path.endsWith(u'/' + name))
            return row;
    }
    return -1;
}

bool allRead(const PreviewWindow &preview)
{
    const PreviewModel &model = *preview.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.photo(row).surveyed)
            return false;
    }
    return model.rowCount() > 0 && !preview.reading();
}

int markerOf(const MapView &view, const QString &name)
{
    for (int i = 0; i < view.photos().size(); ++i) {
        if (view.photos()[i].name == name)
            return i;
    }
    return -1;
}

QAction *menuAction(QMenu *menu, const char *name)
{
    return menu->findChild<QAction *>(QLatin1String(name));
}

}  // namespace

class TestMapWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<IsolatedConfig> m_config;
    std::unique_ptr<GeotagSession> m_session;
    std::unique_ptr<QTemporaryDir> m_work;
    QStringList m_messages;
    Answer m_answer = Answer::OK;

    // The window with the track and a folder of these photos, the map opened (and with it the
    // preview), every photo read.
    std::unique_ptr<MainWindow> openMap(const QList<Photo> &photos)
    {
        const QString folder = m_work->filePath(QStringLiteral("photos"));
        if (!QDir().mkpath(folder))
            return {};
        for (const Photo &photo : photos) {
            if (makePhoto(folder, photo).isEmpty())
                return {};
        }
        QFile track(m_work->filePath(QStringLiteral("track.gpx")));
        if (!track.open(QIODevice::WriteOnly) || track.write(TenMinutes) != TenMinutes.size())
            return {};
        track.close();
        m_session->startExifTool();
        auto window = std::make_unique<MainWindow>(*m_session);
        window->show();
        openTrack(*window, track.fileName());
        window->selectImageFolder(folder);
        window->findChild<QAction *>(QStringLiteral("miMap"))->trigger();
        return window;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<IsolatedConfig>();
        m_work = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<GeotagSession>(QTimeZone("Europe/Berlin"));
        m_session->loadSettings();
        // No tile server is reached from here.
        m_session->storeMapTileSettings({false, QString()});
        m_messages.clear();
        m_answer = Answer::OK;
        MessageBox::setHook([this](const QString &text, MessageKind, MessageButtons) {
            m_messages.append(text);
            return m_answer;
        });
    }

    void cleanup()
    {
        MessageBox::setHook(nullptr);
        m_session.reset();
        m_work.reset();
        m_config.reset();
    }

    // The map opened shows the photos as the preview reads them. A row dragged from the preview
    // onto the map, and a photo placed by the map's menu, are written there by Start; the
    // others as the track says.
    void placedPhotosAreWrittenWhereTheyWerePut()
    {
        const auto window = openMap({{QStringLiteral("a.jpg"), "2021:06:01 14:05:10"},
                                     {QStringLiteral("b.jpg"), "2021:06:01 10:00:00"},
                                     {QStringLiteral("c.jpg"), "2021:06:01 11:00:00"}});
        QVERIFY(window);
        MapWindow *map = window->mapWindow();
        PreviewWindow *preview = window->previewWindow();
        QVERIFY(map && preview && preview->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(allRead(*preview), WindowWaitMs);
        MapView *view = map->view();
        // Only a.jpg meets the track.
        QTRY_COMPARE(view->photos().size(), 1);
        QCOMPARE(view->photos().constFirst().name, QStringLiteral("a.jpg"));
        QCOMPARE(view->photos().constFirst().kind, MarkerKind::Write);

        // The preview's table drags its rows as their photos' paths.
        auto *table = preview->findChild<QTableView *>(QStringLiteral("tvPhotos"));
        QVERIFY(table->dragEnabled());
        const PreviewModel &model = *preview->model();
        const int b = rowOf(model, QStringLiteral("b.jpg"));
        preview->selectPhotoRow(b);
        const QModelIndexList dragged = table->selectionModel()->selectedIndexes();
        QVERIFY(!dragged.isEmpty());
        std::unique_ptr<QMimeData> mime(table->model()->mimeData(dragged));
        QVERIFY(mime);
        // Dropped where no track passes.
        const QPointF dropAt = view->toScreen(47.45, 8.40);
        double bLatitude = 0, bLongitude = 0;
        view->toPosition(dropAt, bLatitude, bLongitude);
        QSignalSpy dropped(view, &MapView::photosDropped);
        QDragEnterEvent enter(dropAt.toPoint(), Qt::CopyAction | Qt::MoveAction, mime.get(),
                              Qt::LeftButton, {});
        QApplication::sendEvent(view, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(dropAt, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
        QApplication::sendEvent(view, &drop);
        QCOMPARE(dropped.count(), 1);
        QTRY_VERIFY(model.plan(b).placedByHand);
        QCOMPARE(model.plan(b).action, PlannedAction::Write);
        QCOMPARE(PreviewModel::actionText(model.plan(b)).isEmpty(), false);
        QTRY_COMPARE(view->photos().size(), 2);
        QCOMPARE(view->photos().at(markerOf(*view, QStringLiteral("b.jpg"))).kind,
                 MarkerKind::PlacedByHand);

        // c.jpg by the menu, at a point of the map.
        const int c = rowOf(model, QStringLiteral("c.jpg"));
        preview->selectPhotoRow(c);
        const QPointF menuAt = view->toScreen(47.58, 8.26);
        double cLatitude = 0, cLongitude = 0;
        view->toPosition(menuAt, cLatitude, cLongitude);
        std::unique_ptr<QMenu> menu(map->contextMenu(menuAt));
        QAction *place = menuAction(menu.get(), "miPlaceHere");
        QVERIFY(place && place->isEnabled());
        QCOMPARE(place->text(), QStringLiteral("&Place selected photos here"));
        place->trigger();
        QTRY_VERIFY(model.plan(c).placedByHand);
        QTRY_COMPARE(view->photos().size(), 3);

        runToEnd(*window);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
        const QString folder = m_work->filePath(QStringLiteral("photos/"));
        const auto check = [](const QString &read, double latitude, double longitude) {
            const QStringList fields = read.split(u' ');
            return fields.size() == 2 && qAbs(fields[0].toDouble() - latitude) < 1e-6 &&
                   qAbs(fields[1].toDouble() - longitude) < 1e-6;
        };
        QVERIFY2(check(readPosition(folder + "b.jpg"), bLatitude, bLongitude),
                 qPrintable(readPosition(folder + "b.jpg")));
        QVERIFY2(check(readPosition(folder + "c.jpg"), cLatitude, cLongitude),
                 qPrintable(readPosition(folder + "c.jpg")));
        QVERIFY2(check(readPosition(folder + "a.jpg"), 47.55, 8.30),
                 qPrintable(readPosition(folder + "a.jpg")));
    }

    // A photo selected, a point of the track chosen: the clock correction that puts the photo
    // there is offered and, accepted, stored and used.
    void takenHereOffersTheCorrection()
    {
        const auto window = openMap({{QStringLiteral("a.jpg"), "2021:06:01 13:50:00"},
                                     {QStringLiteral("b.jpg"), "2021:06:01 14:02:00"}});
        QVERIFY(window);
        MapWindow *map = window->mapWindow();
        PreviewWindow *preview = window->previewWindow();
        QTRY_VERIFY_WITH_TIMEOUT(allRead(*preview), WindowWaitMs);
        MapView *view = map->view();
        const PreviewModel &model = *preview->model();
        const int a = rowOf(model, QStringLiteral("a.jpg"));
        QCOMPARE(model.plan(a).action, PlannedAction::Skip);
        // The track's last point: 14:10:00 there, 20 minutes after the photo's time.
        const QPointF onTrack = view->toScreen(47.6, 8.35) + QPointF(3, -3);
        const QPointF offTrack = view->toScreen(47.5, 8.35);

        // Nothing selected, or off the track: not offered.
        std::unique_ptr<QMenu> menu(map->contextMenu(onTrack));
        QCOMPARE(menuAction(menu.get(), "miTakenHere")->text(), QStringLiteral("&Taken here"));
        QVERIFY(!menuAction(menu.get(), "miTakenHere")->isEnabled());
        preview->selectPhotoRow(a);
        menu.reset(map->contextMenu(offTrack));
        QVERIFY(!menuAction(menu.get(), "miTakenHere")->isEnabled());

        // Declined: nothing changes.
        m_answer = Answer::No;
        menu.reset(map->contextMenu(onTrack));
        QVERIFY(menuAction(menu.get(), "miTakenHere")->isEnabled());
        menuAction(menu.get(), "miTakenHere")->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.constFirst(),
                 message(MsgTakenHereAll)
                     .arg(QStringLiteral("a.jpg"), QStringLiteral("+0:20:00"),
                          QStringLiteral("2021:06:01 14:10:00")));
        QCOMPARE(m_session->matchOptions().clockOffsetSeconds, 0);

        m_answer = Answer::Yes;
        menu.reset(map->contextMenu(onTrack));
        menuAction(menu.get(), "miTakenHere")->trigger();
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_session->matchOptions().clockOffsetSeconds, 20 * 60);
        // Stored, and the preview decides by it: a.jpg now meets the track's end.
        GeotagSession stored;
        stored.loadSettings(true);
        QCOMPARE(stored.matchOptions().clockOffsetSeconds, 20 * 60);
        QTRY_COMPARE(model.plan(a).action, PlannedAction::Write);
        QCOMPARE(dateTimeText(model.plan(a).cameraTime), QStringLiteral("2021:06:01 14:10:00"));
    }

    // A row chosen in the preview highlights its marker and brings it into view; a marker
    // clicked selects its row.
    // Every control of the map and the preview without a text of its own is named for a screen
    // reader, and so is each photo's picture.
    void controlsAreNamedForScreenReaders()
    {
        const auto window = openMap({{QStringLiteral("a.jpg"), "2021:06:01 14:05:10"}});
        QVERIFY(window);
        PreviewWindow *preview = window->previewWindow();
        QTRY_VERIFY_WITH_TIMEOUT(allRead(*preview), WindowWaitMs);
        int controls = 0;
        for (QWidget *top :
             {static_cast<QWidget *>(window->mapWindow()), static_cast<QWidget *>(preview)}) {
            for (QWidget *widget : top->findChildren<QWidget *>()) {
                if (widget->focusPolicy() == Qt::NoFocus && !qobject_cast<QProgressBar *>(widget))
                    continue;
                ++controls;
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(widget->objectName() + QLatin1String(" ") +
                                    QLatin1String(widget->metaObject()->className())));
            }
        }
        QVERIFY(controls >= 8);
        const PreviewModel &model = *preview->model();
        QVERIFY(model.data(model.index(0, PreviewModel::ThumbnailColumn), Qt::AccessibleTextRole)
                    .toString()
                    .contains(QStringLiteral("a.jpg")));
    }

    void selectionIsSharedBothWays()
    {
        const auto window = openMap({{QStringLiteral("a.jpg"), "2021:06:01 14:00:30"},
                                     {QStringLiteral("b.jpg"), "2021:06:01 14:05:00"},
                                     {QStringLiteral("c.jpg"), "2021:06:01 14:09:30"}});
        QVERIFY(window);
        MapWindow *map = window->mapWindow();
        PreviewWindow *preview = window->previewWindow();
        QTRY_VERIFY_WITH_TIMEOUT(allRead(*preview), WindowWaitMs);
        MapView *view = map->view();
        QTRY_COMPARE(view->photos().size(), 3);
        const PreviewModel &model = *preview->model();

        // Far off, then chosen in the preview: highlighted and in view.
        view->setView(10, 20, 14);
        const int c = rowOf(model, QStringLiteral("c.jpg"));
        auto *table = preview->findChild<QTableView *>(QStringLiteral("tvPhotos"));
        const QModelIndex cIndex = table->model()->index(
            [&] {
                for (int r = 0; r < table->model()->rowCount(); ++r) {
                    if (table->model()->index(r, PreviewModel::NameColumn).data().toString() ==
                        u"c.jpg")
                        return r;
                }
                return -1;
            }(),
            PreviewModel::NameColumn);
        QVERIFY(cIndex.isValid());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(cIndex).center());
        QCOMPARE(preview->selectedPhotoRow(), c);
        const int cMarker = markerOf(*view, QStringLiteral("c.jpg"));
        QCOMPARE(view->selectedPhoto(), cMarker);
        const MapPhoto &cPhoto = view->photos().at(cMarker);
        QVERIFY(view->rect().contains(view->toScreen(cPhoto.latitude, cPhoto.longitude).toPoint()));

        // A marker clicked selects its row.
        view->setView(47.55, 8.30, 11);
        const int aMarker = markerOf(*view, QStringLiteral("a.jpg"));
        const MapPhoto &aPhoto = view->photos().at(aMarker);
        QTest::mouseClick(view, Qt::LeftButton, {},
                          view->toScreen(aPhoto.latitude, aPhoto.longitude).toPoint());
        QCOMPARE(view->selectedPhoto(), aMarker);
        QCOMPARE(preview->selectedPhotoRow(), rowOf(model, QStringLiteral("a.jpg")));
        // The preview decided again keeps the marker of its selected row highlighted.
        preview->redecide();
        QCOMPARE(view->selectedPhoto(), markerOf(*view, QStringLiteral("a.jpg")));

        // A marker dragged elsewhere places its photo there.
        const MapPhoto bPhoto = view->photos().at(markerOf(*view, QStringLiteral("b.jpg")));
        const QPointF from = view->toScreen(bPhoto.latitude, bPhoto.longitude);
        const QPoint to = (from + QPointF(-60, 45)).toPoint();
        double latitude = 0, longitude = 0;
        view->toPosition(to, latitude, longitude);
        QTest::mousePress(view, Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(view, (from + (QPointF(to) - from) * step / 3).toPoint());
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        QTRY_VERIFY(model.plan(rowOf(model, QStringLiteral("b.jpg"))).placedByHand);
        const HandPosition placed = m_session->placements().value(bPhoto.path);
        QVERIFY(qAbs(placed.latitude - latitude) < 1e-9 &&
                qAbs(placed.longitude - longitude) < 1e-9);
        QCOMPARE(view->photos().at(markerOf(*view, QStringLiteral("b.jpg"))).kind,
                 MarkerKind::PlacedByHand);
    }
};

QTEST_MAIN(TestMapWindow)
#include "tst_mapwindow.moc"
