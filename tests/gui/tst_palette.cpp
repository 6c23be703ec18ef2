// The colours the program draws itself, under a light and a dark palette: every one has the
// contrast it needs against what it is drawn on, by the numbers and on the screen.

#include "dialogs/aboutdialog.h"
#include "widgets/clicklabel.h"
#include "widgets/colours.h"
#include "widgets/mapview.h"
#include "widgets/stepstrip.h"
#include "widgets/tilesource.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Colours::contrast;

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The dark palette desktops and programs commonly set, with its light tool tips.
QPalette darkPalette()
{
    const QColor grey(0x35, 0x35, 0x35);
    QPalette dark(grey, grey);
    dark.setColor(QPalette::Window, grey);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, grey);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, Qt::white);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x7f, 0x7f, 0x7f));
    return dark;
}

QPalette namedPalette(const QString &name)
{
    return name == QLatin1String("dark") ? darkPalette() : lightPalette();
}

// The commonest colour in an area: the ground of what is drawn there.
QColor commonest(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// How far the pixel of an area that stands out most from the area's ground stands out: the
// contrast of a text's ink against its ground.
double inkContrast(const QImage &image, const QRect &area)
{
    const QColor ground = commonest(image, area);
    double most = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, contrast(QColor::fromRgb(image.pixel(x, y)), ground));
    }
    return most;
}

// What a widget looks like, in plain RGB.
QImage shot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect areaOf(const QWidget *child, const QWidget *top)
{
    return QRect(child->mapTo(top, QPoint(0, 0)), child->size());
}

MapPhoto marker(double latitude, double longitude, MarkerKind kind)
{
    MapPhoto photo;
    photo.name = QStringLiteral("p.jpg");
    photo.latitude = latitude;
    photo.longitude = longitude;
    photo.kind = kind;
    return photo;
}

TrackPoint trackPoint(const char *latitude, const char *longitude)
{
    TrackPoint point;
    point.lat = latitude;
    point.lng = longitude;
    return point;
}

std::unique_ptr<QWidget> stripPanel(const QPalette &palette)
{
    auto panel = std::make_unique<QWidget>();
    panel->resize(200, 300);
    panel->setPalette(palette);
    auto *strip = new StepStrip(panel.get());
    strip->setGeometry(1, 1, 57, 294);
    QFont numberFont = panel->font();
    numberFont.setPixelSize(21);
    numberFont.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto *number = new QLabel(QString::number(i + 1), strip);
        number->setObjectName(QStringLiteral("number"));
        number->setFont(numberFont);
        number->move(16, 14 + 100 * i);
        number->adjustSize();
        strip->addNumber(number);
    }
    return panel;
}

std::unique_ptr<QWidget> tonePanel(const QPalette &palette)
{
    auto panel = std::make_unique<QWidget>();
    panel->resize(300, 60);
    panel->setPalette(palette);
    auto *muted = new ClickLabel(QStringLiteral("Quorvel Systems"), panel.get());
    muted->setObjectName(QStringLiteral("muted"));
    muted->setTone(ClickLabel::Tone::Muted);
    muted->move(4, 4);
    muted->adjustSize();
    auto *link = new ClickLabel(QStringLiteral("www.example.org"), panel.get());
    link->setObjectName(QStringLiteral("link"));
    link->setTone(ClickLabel::Tone::Link);
    link->move(4, 30);
    link->adjustSize();
    return panel;
}

std::unique_ptr<AboutDialog> aboutBox(const QPalette &palette)
{
    auto about = std::make_unique<AboutDialog>(QStringLiteral("ExifTool 12.57"));
    about->setPalette(palette);
    return about;
}

// The place of each kind of marker, away from the track, the boxes and each other.
struct MapScene {
    QList<MapPhoto> photos;
    MapPhoto moved;  // moved to the left of where it is now
};

MapScene mapScene()
{
    MapScene scene;
    const MarkerKind kinds[] = {MarkerKind::Write, MarkerKind::Ask, MarkerKind::Skip,
                                MarkerKind::Kept, MarkerKind::PlacedByHand};
    for (int i = 0; i < 5; ++i)
        scene.photos.append(marker(47.53, 8.50 + 0.025 * i, kinds[i]));
    scene.moved = marker(47.515, 8.575, MarkerKind::Write);
    scene.moved.hasOldPosition = true;
    scene.moved.oldLatitude = 47.515;
    scene.moved.oldLongitude = 8.615;
    scene.photos.append(scene.moved);
    scene.photos.append(marker(47.515, 8.55, MarkerKind::Write));  // selected
    return scene;
}

// The map with the track, the scene's markers, the last one selected, and the notice that the
// tiles cannot be fetched: nothing listens where they are asked for.
std::unique_ptr<MapView> offlineMap(const QPalette &palette, const QString &cacheFolder)
{
    auto view = std::make_unique<MapView>();
    view->resize(640, 480);
    view->setPalette(palette);
    view->setTileSource(
        new TileSource(QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png"), cacheFolder));
    view->setTrack({trackPoint("47.50", "8.50"), trackPoint("47.50", "8.62")});
    const MapScene scene = mapScene();
    view->setPhotos(scene.photos);
    view->show();
    view->selectPhoto(int(scene.photos.size()) - 1, false);
    MapView &shown = *view;
    const auto paintedOffline = [&shown] {
        shown.grab();
        return shown.offline();
    };
    if (!QTest::qWaitFor(paintedOffline, 20000))
        return {};
    return view;
}

}  // namespace

class TestPalette : public QObject {
    Q_OBJECT

    static void addPalettes()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("before");
        QTest::newRow("light") << QStringLiteral("light") << QStringLiteral("dark");
        QTest::newRow("dark") << QStringLiteral("dark") << QStringLiteral("light");
    }

    // A widget built under the palette, and one built under the other palette and drawn, then
    // given this one: the two must look the same, so nothing kept from a palette outlives it.
    template <typename Build>
    static QImage drawnUnder(Build build)
    {
        QFETCH(QString, palette);
        QFETCH(QString, before);
        const auto fresh = build(namedPalette(palette));
        const auto changed = build(namedPalette(before));
        if (!fresh || !changed)
            return {};
        shot(*changed);
        changed->setPalette(namedPalette(palette));
        const QImage image = shot(*fresh);
        if (shot(*changed) != image)
            return {};
        return image;
    }

private slots:
    void contrastFollowsTheDefinition_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black, white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white, black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same") << QColor(0x3c, 0x46, 0x50) << QColor(0x3c, 0x46, 0x50) << 1.0;
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
        QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastFollowsTheDefinition()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrast(a, b) - ratio) < 0.01, qPrintable(QString::number(contrast(a, b))));
    }

    // A colour short of contrast is moved until it has it, or given up for black or white.
    void colourIsMovedToContrast_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("toward");
        QTest::newRow("grey towards black")
            << QColor(Qt::gray) << QColor(0xef, 0xef, 0xef) << QColor(Qt::black);
        QTest::newRow("blue towards white")
            << QColor(0x2a, 0x82, 0xda) << QColor(0x35, 0x35, 0x35) << QColor(Qt::white);
        QTest::newRow("white on white, towards itself")
            << QColor(Qt::white) << QColor(0xf0, 0xf0, 0xf0) << QColor(Qt::white);
        QTest::newRow("mid grey on mid grey")
            << QColor(0x77, 0x77, 0x77) << QColor(0x76, 0x76, 0x76) << QColor(0x80, 0x80, 0x80);
    }
    void colourIsMovedToContrast()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, ground);
        QFETCH(QColor, toward);
        const QColor moved = Colours::withContrast(colour, {ground}, Colours::TextContrast, toward);
        QVERIFY2(contrast(moved, ground) >= Colours::TextContrast, qPrintable(moved.name()));
        // Enough already: left as it is.
        QCOMPARE(Colours::withContrast(moved, {ground}, Colours::TextContrast, toward), moved);
    }

    // Every colour the program draws, on every ground it is drawn on.
    void everyColourHasItsContrast_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<double>("ratio");
        for (const QString &name : {QStringLiteral("light"), QStringLiteral("dark")}) {
            for (const Colours::ColourPair &pair : Colours::colourPairs(namedPalette(name))) {
                QTest::addRow("%s: %s", qPrintable(name), qPrintable(pair.what))
                    << pair.colour << pair.ground << pair.ratio;
            }
        }
    }
    void everyColourHasItsContrast()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, ground);
        QFETCH(double, ratio);
        QVERIFY2(contrast(colour, ground) >= ratio,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(colour.name(), ground.name())
                                .arg(contrast(colour, ground))));
    }

    // Under the light palette the window looks as it always did, where that reads.
    void lightPaletteKeepsTheLook()
    {
        const QPalette light = lightPalette();
        const Colours::StepStripColours strip = Colours::stepStripColours(light);
        QCOMPARE(strip.number, QColor(Qt::white));
        QCOMPARE(strip.frame, QColor(Qt::black));
        QCOMPARE(strip.face, light.color(QPalette::Button));
        QCOMPARE(Colours::linkText(light).name(), QStringLiteral("#000080"));
        const QColor muted = Colours::mutedText(light);
        QVERIFY(muted.red() == muted.green() && muted.green() == muted.blue());
        QVERIFY(contrast(muted, light.color(QPalette::Window)) < 6);
        QCOMPARE(Colours::emboss(light), QColor(Qt::white));
    }

    // The step numbers read on the strip, and the strip's frame on the window.
    void stepStripReads_data() { addPalettes(); }
    void stepStripReads()
    {
        const QImage image = drawnUnder(stripPanel);
        QVERIFY2(!image.isNull(), "drawn differently after a change of palette");
        const auto panel = stripPanel(namedPalette(QTest::currentDataTag()));
        const QList<QLabel *> numbers = panel->findChildren<QLabel *>(QStringLiteral("number"));
        QCOMPARE(numbers.size(), 3);
        for (QLabel *number : numbers) {
            const double ink = inkContrast(image, areaOf(number, panel.get()));
            QVERIFY2(ink >= Colours::TextContrast, qPrintable(QString::number(ink)));
        }
        const QColor window = QColor::fromRgb(image.pixel(150, 150));
        QCOMPARE(window, panel->palette().color(QPalette::Window));
        const QColor frame = QColor::fromRgb(image.pixel(1, 150));
        QVERIFY2(contrast(frame, window) >= Colours::GraphicContrast, qPrintable(frame.name()));
    }

    // The quiet label and the link read on the window, told apart from plain text.
    void labelTonesRead_data() { addPalettes(); }
    void labelTonesRead()
    {
        const QImage image = drawnUnder(tonePanel);
        QVERIFY2(!image.isNull(), "drawn differently after a change of palette");
        const auto panel = tonePanel(namedPalette(QTest::currentDataTag()));
        const QColor window = panel->palette().color(QPalette::Window);
        for (const char *name : {"muted", "link"}) {
            auto *label = panel->findChild<ClickLabel *>(QLatin1String(name));
            const QRect area = areaOf(label, panel.get());
            QCOMPARE(commonest(image, area), window);
            const double ink = inkContrast(image, area);
            QVERIFY2(ink >= Colours::TextContrast, qPrintable(name + QString::number(ink)));
            QVERIFY(label->textColour() != panel->palette().color(QPalette::WindowText));
        }
    }

    // The About box's title, with its edge, its version and its web address read on the box.
    void aboutBoxReads_data() { addPalettes(); }
    void aboutBoxReads()
    {
        const QImage image = drawnUnder(aboutBox);
        QVERIFY2(!image.isNull(), "drawn differently after a change of palette");
        const auto about = aboutBox(namedPalette(QTest::currentDataTag()));
        shot(*about);  // laid out as when drawn, for the labels' places
        for (const char *name : {"laTitle", "laVersion", "LA_Website2"}) {
            auto *label = about->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            const QRect area = areaOf(label, about.get());
            QCOMPARE(commonest(image, area), about->palette().color(QPalette::Window));
            const double ink = inkContrast(image, area);
            QVERIFY2(ink >= Colours::TextContrast, qPrintable(name + QString::number(ink)));
        }
        auto *edge = qobject_cast<QGraphicsDropShadowEffect *>(
            about->findChild<QLabel *>(QStringLiteral("laTitle"))->graphicsEffect());
        QVERIFY(edge);
        QVERIFY(contrast(edge->color(), about->palette().color(QPalette::WindowText)) >= 3);
    }

    // The track and every kind of marker stand out from the map, the texts of the legend, the
    // offline notice and the credit from their boxes, the legend's swatches from the legend.
    void mapReads_data() { addPalettes(); }
    void mapReads()
    {
        const QTemporaryDir cache;
        const QImage image = drawnUnder(
            [&cache](const QPalette &palette) { return offlineMap(palette, cache.path()); });
        QVERIFY2(!image.isNull(), "drawn differently after a change of palette, or never offline");
        const auto view = offlineMap(namedPalette(QTest::currentDataTag()), cache.path());
        QVERIFY(view);
        const QColor background = view->palette().color(QPalette::Base);

        const auto standsOut = [&](const QPointF &at, const char *what) {
            const QPoint middle = at.toPoint();
            const QColor ground = commonest(image, QRect(middle - QPoint(16, 16), QSize(33, 33)));
            const QColor ink = QColor::fromRgb(image.pixel(middle));
            if (ground != background)
                return QStringLiteral("%1 lies on %2").arg(QLatin1String(what), ground.name());
            if (contrast(ink, ground) < Colours::GraphicContrast)
                return QStringLiteral("%1: %2 on %3")
                    .arg(QLatin1String(what), ink.name(), ground.name());
            return QString();
        };
        const MapScene scene = mapScene();
        for (const MapPhoto &photo : scene.photos) {
            const QString problem =
                standsOut(view->toScreen(photo.latitude, photo.longitude), "marker");
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // The ring where the moved photo was, and the track.
        const QPointF ring = view->toScreen(scene.moved.oldLatitude, scene.moved.oldLongitude);
        const QString ringProblem = standsOut(ring + QPointF(5, 0), "ring");
        QVERIFY2(ringProblem.isEmpty(), qPrintable(ringProblem));
        const QString track = standsOut(view->toScreen(47.50, 8.56), "track");
        QVERIFY2(track.isEmpty(), qPrintable(track));

        for (const QRect &box : {view->legendBox(), view->noticeBox(), view->attributionBox()}) {
            QVERIFY(!box.isEmpty());
            const double ink = inkContrast(image, box.adjusted(1, 1, -1, -1));
            QVERIFY2(ink >= Colours::TextContrast, qPrintable(QString::number(ink)));
        }
        const QRect legend = view->legendBox();
        const QColor legendGround = commonest(image, legend);
        const QList<MarkerKind> kinds = view->legendKinds();
        const int line = (legend.height() - 8) / int(kinds.size());
        for (int row = 0; row < kinds.size(); ++row) {
            if (kinds[row] == MarkerKind::HasGps)
                continue;  // a ring, clear in its middle
            const QPoint swatch(legend.left() + 10, legend.top() + 4 + row * line + line / 2);
            const QColor ink = QColor::fromRgb(image.pixel(swatch));
            QVERIFY2(contrast(ink, legendGround) >= Colours::GraphicContrast,
                     qPrintable(ink.name() + QLatin1String(" on ") + legendGround.name()));
        }
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
