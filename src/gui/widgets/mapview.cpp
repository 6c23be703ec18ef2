#include "widgets/mapview.h"

#include "util/decimal.h"
#include "util/messages.h"
#include "widgets/tilesource.h"
#include "widgets/webmercator.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double PhotoRadius = 6;
constexpr double SelectedRadius = 8;
// Room kept around the track when it is fitted.
constexpr int FitMargin = 24;
// Fitting a single point zooms no closer than this.
constexpr int FitMaxZoom = 17;
// Grid lines are at least this far apart.
constexpr double GridSpacing = 80;
constexpr int ScaleBarWidth = 120;

bool readPoint(const TrackPoint &point, QPointF &unit)
{
    double latitude = 0;
    double longitude = 0;
    if (!parseDecimal(point.lat, latitude) || !parseDecimal(point.lng, longitude))
        return false;
    if (latitude == 0 && longitude == 0)
        return false;
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180)
        return false;
    unit = WebMercator::project(latitude, longitude);
    return true;
}

// The smallest round step in degrees that keeps grid lines GridSpacing apart.
double gridStep(double pixelsPerDegree)
{
    static constexpr double Steps[] = {0.0001, 0.0002, 0.0005, 0.001, 0.002, 0.005, 0.01,
                                       0.02,   0.05,   0.1,    0.2,   0.5,   1,     2,
                                       5,      10,     15,     30,    45};
    for (double step : Steps) {
        if (step * pixelsPerDegree >= GridSpacing)
            return step;
    }
    return 90;
}

// Degrees with as many decimals as the grid step needs.
QString degreesText(double value, double step)
{
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(value, 'f', decimals) + QChar(0x00b0);
}

}  // namespace

MapView::MapView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MapView::~MapView() = default;

void MapView::setTileSource(TileSource *source)
{
    if (source == m_tiles)
        return;
    delete m_tiles;
    m_tiles = source;
    if (m_tiles) {
        m_tiles->setParent(this);
        connect(m_tiles, &TileSource::tileLoaded, this, [this] { update(); });
    }
    update();
}

void MapView::setTrack(const Track &track)
{
    // Points of two segments can interleave in time order, so each gathers its own.
    QMap<uint32_t, QPolygonF> segments;
    for (const TrackPoint &point : track) {
        QPointF unit;
        if (readPoint(point, unit))
            segments[point.segment].append(unit);
    }
    m_segments = segments.values();
    m_fitPending = true;
    if (isVisible())
        fitToTrack();
    update();
}

void MapView::setPhotos(const QList<MapPhoto> &photos)
{
    m_photos = photos;
    m_photoUnits.clear();
    for (const MapPhoto &photo : photos)
        m_photoUnits.append(WebMercator::project(photo.latitude, photo.longitude));
    m_selected = -1;
    update();
}

void MapView::selectPhoto(int index)
{
    m_selected = index >= 0 && index < m_photos.size() ? index : -1;
    if (m_selected >= 0 && !rect().contains(unitToScreen(m_photoUnits[m_selected]).toPoint())) {
        m_centre = m_photoUnits[m_selected];
        clampCentre();
    }
    update();
}

void MapView::fitToTrack()
{
    m_fitPending = false;
    QList<QPointF> points;
    for (const QPolygonF &segment : std::as_const(m_segments))
        points += segment;
    if (points.isEmpty())
        points = m_photoUnits;
    if (points.isEmpty()) {
        m_centre = {0.5, 0.5};
        m_zoom = 1;
        update();
        return;
    }
    double left = 1, top = 1, right = 0, bottom = 0;
    for (const QPointF &point : std::as_const(points)) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    const double roomX = std::max(1, width() - 2 * FitMargin);
    const double roomY = std::max(1, height() - 2 * FitMargin);
    int zoom = FitMaxZoom;
    while (zoom > WebMercator::MinZoom && ((right - left) * WebMercator::worldSize(zoom) > roomX ||
                                           (bottom - top) * WebMercator::worldSize(zoom) > roomY))
        --zoom;
    m_zoom = zoom;
    m_centre = {(left + right) / 2, (top + bottom) / 2};
    clampCentre();
    update();
}

void MapView::setView(double latitude, double longitude, int zoom)
{
    m_fitPending = false;
    m_zoom = std::clamp(zoom, WebMercator::MinZoom, WebMercator::MaxZoom);
    m_centre = WebMercator::project(latitude, longitude);
    clampCentre();
    update();
}

QPointF MapView::topLeft() const
{
    return m_centre * WebMercator::worldSize(m_zoom) - QPointF(width() / 2.0, height() / 2.0);
}

QPointF MapView::unitToScreen(const QPointF &unit) const
{
    return unit * WebMercator::worldSize(m_zoom) - topLeft();
}

QPointF MapView::toScreen(double latitude, double longitude) const
{
    return unitToScreen(WebMercator::project(latitude, longitude));
}

int MapView::photoAt(const QPointF &point) const
{
    const auto hits = [&](int index, double radius) {
        const QPointF d = unitToScreen(m_photoUnits[index]) - point;
        return d.x() * d.x() + d.y() * d.y() <= (radius + 2) * (radius + 2);
    };
    if (m_selected >= 0 && hits(m_selected, SelectedRadius))
        return m_selected;
    // The last drawn lies on top.
    for (int i = int(m_photoUnits.size()) - 1; i >= 0; --i) {
        if (hits(i, PhotoRadius))
            return i;
    }
    return -1;
}

void MapView::clampCentre()
{
    m_centre.setX(std::clamp(m_centre.x(), 0.0, 1.0));
    m_centre.setY(std::clamp(m_centre.y(), 0.0, 1.0));
}

void MapView::zoomAbout(const QPointF &point, int zoom)
{
    zoom = std::clamp(zoom, WebMercator::MinZoom, WebMercator::MaxZoom);
    if (zoom == m_zoom)
        return;
    // The place under the pointer stays under it.
    const QPointF offset = point - QPointF(width() / 2.0, height() / 2.0);
    const QPointF unit = m_centre + offset / WebMercator::worldSize(m_zoom);
    m_zoom = zoom;
    m_centre = unit - offset / WebMercator::worldSize(m_zoom);
    clampCentre();
    update();
}

void MapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opened again, the map tries the tiles that failed before: the connection may be back.
    if (m_tiles)
        m_tiles->forgetFailures();
    if (m_fitPending)
        fitToTrack();
}

void MapView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A closed map wants no more tiles.
    if (m_tiles)
        m_tiles->request({});
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fitPending && isVisible())
        fitToTrack();
}

void MapView::wheelEvent(QWheelEvent *event)
{
    m_wheelRest += event->angleDelta().y();
    const int steps = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRest %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        zoomAbout(event->position(), m_zoom + steps);
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressPoint = m_lastPoint = event->position();
    m_pressedPhoto = photoAt(event->position());
    m_dragging = false;
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    if (!m_dragging &&
        (event->position() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_dragging) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    m_centre -= (event->position() - m_lastPoint) / WebMercator::worldSize(m_zoom);
    m_lastPoint = event->position();
    clampCentre();
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
    } else if (m_pressedPhoto >= 0 && photoAt(event->position()) == m_pressedPhoto) {
        const int index = m_pressedPhoto;
        m_selected = index;
        update();
        emit photoClicked(index);
    }
    m_pressedPhoto = -1;
}

bool MapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = photoAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_photos[index].name, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(BackgroundColor));
    drawGrid(painter);
    if (m_tiles)
        drawTiles(painter);
    drawTrack(painter);
    drawPhotos(painter);
    drawScaleBar(painter);
    drawAttribution(painter);
}

void MapView::drawTiles(QPainter &painter)
{
    const int count = 1 << m_zoom;
    const QPointF origin = topLeft();
    const int firstX = int(std::floor(origin.x() / WebMercator::TileSize));
    const int lastX = int(std::floor((origin.x() + width() - 1) / WebMercator::TileSize));
    const int firstY = std::max(0, int(std::floor(origin.y() / WebMercator::TileSize)));
    const int lastY =
        std::min(count - 1, int(std::floor((origin.y() + height() - 1) / WebMercator::TileSize)));
    const QPointF middle(width() / 2.0, height() / 2.0);

    struct Place {
        TileKey key;
        QPointF at;
        double distance;
    };
    QList<Place> places;
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            if (x < 0 || x >= count)
                continue;
            const QPointF at = QPointF(x, y) * WebMercator::TileSize - origin;
            const QPointF centre = at + QPointF(WebMercator::TileSize, WebMercator::TileSize) / 2;
            const QPointF d = centre - middle;
            places.append({{m_zoom, x, y}, at, d.x() * d.x() + d.y() * d.y()});
        }
    }
    // The middle of the view loads first.
    std::sort(places.begin(), places.end(),
              [](const Place &a, const Place &b) { return a.distance < b.distance; });
    QList<TileKey> missing;
    for (const Place &place : std::as_const(places)) {
        const QImage image = m_tiles->tile(place.key);
        if (image.isNull())
            missing.append(place.key);
        else
            painter.drawImage(place.at, image);
    }
    m_tiles->request(missing);
}

void MapView::drawGrid(QPainter &painter)
{
    // Degrees of latitude grow apart towards the poles, so each way has its own step.
    const double pixelsPerDegree = WebMercator::worldSize(m_zoom) / 360;
    double latitude = 0, longitude = 0;
    WebMercator::unproject(m_centre, latitude, longitude);
    const double lonStep = gridStep(pixelsPerDegree);
    const double latStep =
        gridStep(pixelsPerDegree / std::max(0.05, std::cos(latitude * std::numbers::pi / 180)));
    double north = 0, west = 0, south = 0, east = 0;
    const double size = WebMercator::worldSize(m_zoom);
    const QPointF origin = topLeft();
    WebMercator::unproject(origin / size, north, west);
    WebMercator::unproject((origin + QPointF(width(), height())) / size, south, east);
    west = std::max(west, -180.0);
    east = std::min(east, 180.0);
    north = std::min(north, WebMercator::MaxLatitude);
    south = std::max(south, -WebMercator::MaxLatitude);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QColor line = QColor::fromRgb(GridColor);
    const QColor label = line.darker(170);
    for (double k = std::ceil(west / lonStep); k * lonStep <= east; ++k) {
        const double lon = k * lonStep;
        const int x = int(std::round(toScreen(0, lon).x()));
        painter.setPen(line);
        painter.drawLine(x, 0, x, height());
        painter.setPen(label);
        painter.drawText(x + 3, 12, degreesText(lon, lonStep));
    }
    for (double k = std::ceil(south / latStep); k * latStep <= north; ++k) {
        const double lat = k * latStep;
        const int y = int(std::round(toScreen(lat, 0).y()));
        painter.setPen(line);
        painter.drawLine(0, y, width(), y);
        painter.setPen(label);
        painter.drawText(3, y - 3, degreesText(lat, latStep));
    }
    painter.restore();
}

void MapView::drawTrack(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QColor::fromRgb(TrackColor), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double size = WebMercator::worldSize(m_zoom);
    const QPointF origin = topLeft();
    for (const QPolygonF &segment : std::as_const(m_segments)) {
        QPolygonF line;
        line.reserve(segment.size());
        for (const QPointF &unit : segment)
            line.append(unit * size - origin);
        if (line.size() == 1)
            painter.drawPoint(line.first());
        else
            painter.drawPolyline(line);
    }
    painter.restore();
}

void MapView::drawPhotos(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    const auto draw = [&](int index, QRgb colour, double radius) {
        painter.setBrush(QColor::fromRgb(colour));
        painter.drawEllipse(unitToScreen(m_photoUnits[index]), radius, radius);
    };
    for (int i = 0; i < m_photoUnits.size(); ++i) {
        if (i != m_selected)
            draw(i, PhotoColor, PhotoRadius);
    }
    if (m_selected >= 0)
        draw(m_selected, SelectedPhotoColor, SelectedRadius);
    painter.restore();
}

void MapView::drawScaleBar(QPainter &painter)
{
    double latitude = 0, longitude = 0;
    WebMercator::unproject(m_centre, latitude, longitude);
    const double metresPerPixel = WebMercator::metresPerPixel(latitude, m_zoom);
    // The longest round distance (1, 2 or 5 times a power of ten) that fits the bar.
    const double most = metresPerPixel * ScaleBarWidth;
    double metres = std::pow(10.0, std::floor(std::log10(most)));
    if (metres * 5 <= most)
        metres *= 5;
    else if (metres * 2 <= most)
        metres *= 2;
    const int length = std::max(1, int(std::round(metres / metresPerPixel)));
    const QString text = metres >= 1000 ? QStringLiteral("%1 km").arg(metres / 1000)
                                        : QStringLiteral("%1 m").arg(metres);

    painter.save();
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    const QRect box(8, height() - 34, std::max(length, textWidth) + 12, 26);
    painter.fillRect(box, QColor(255, 255, 255, 190));
    const QColor ink = QColor::fromRgb(ScaleBarColor);
    painter.fillRect(QRect(box.left() + 6, box.bottom() - 6, length, 3), ink);
    painter.fillRect(QRect(box.left() + 6, box.bottom() - 11, 2, 8), ink);
    painter.fillRect(QRect(box.left() + 4 + length, box.bottom() - 11, 2, 8), ink);
    painter.setPen(ink);
    painter.drawText(QRect(box.left() + 6, box.top() + 1, textWidth + 2, 13),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

void MapView::drawAttribution(QPainter &painter)
{
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QString text = QString::fromUtf8(MapAttribution);
    const QRect textRect = painter.fontMetrics().boundingRect(text);
    const QRect box(width() - textRect.width() - 10, height() - textRect.height() - 4,
                    textRect.width() + 10, textRect.height() + 4);
    painter.fillRect(box, QColor(255, 255, 255, 200));
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}
