/*
 * Draws a map of a track and photo markers in Web Mercator unit coordinates, and turns mouse,
 * wheel, key and drop input into view changes and signals. Positions are projected once into units
 * (m_segments, m_photoUnits, m_oldUnits), and screen points come from unitToScreen through
 * topLeft(), which depends on m_centre and m_zoom. Per-zoom caches of clusters and of simplified
 * track pieces are filled lazily and must be cleared whenever the units behind them change, as
 * setTrack, photosChanged and a marker drag do. paintEvent layers the background, grid, tiles,
 * track, markers and boxes in that order. drawTiles sets m_offline, which the notice drawn later
 * in the same paint reads. m_moved records that the user has placed the view, and it keeps later
 * photo lists and resizes from refitting it.
 */
#include "widgets/mapview.h"

#include "util/decimal.h"
#include "util/messages.h"
#include "widgets/tilesource.h"
#include "widgets/webmercator.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStringDecoder>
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
// The arrow keys move the map by this many pixels.
constexpr int KeyPanPixels = 80;
// A photo whose two positions lie closer than this on screen shows no line between them.
constexpr double OldPositionMinPixels = 3;
// The most points in one piece of the track's line.
constexpr int TrackPiecePoints = 128;
// The legend's swatches and lines.
constexpr int LegendSwatch = 10;
// The sizes of the texts on the map, in pixels.
constexpr int LegendFontPixels = 11;
constexpr int NoticeFontPixels = 12;
constexpr int AttributionFontPixels = 11;

// The font is taken by value, so the caller's font keeps its size and only the copy gets the pixel
// size.
QFont pixelFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// The distance from p to the stretch a-b, and the fraction of the way from a to b.
double distanceToStretch(const QPointF &p, const QPointF &a, const QPointF &b, double &t)
{
    const QPointF v = b - a;
    const double length = QPointF::dotProduct(v, v);
    // t is where p falls along a to b, clamped to 0..1 so the nearest point stays on the stretch;
    // a zero-length stretch gives t = 0 and the plain distance to a. Example: a (0,0), b (10,0), p
    // (4,3) gives t = 0.4, nearest point (4,0), distance 3.
    t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, v) / length, 0.0, 1.0) : 0;
    const QPointF d = a + t * v - p;
    return std::sqrt(QPointF::dotProduct(d, d));
}

// Reads a track point's text coordinates into units; false for unparsable text, a point at exactly
// 0, 0, non-finite values or degrees out of range, so all such points drop out of the track.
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
    // Example: at 1000 pixels per degree, 0.05 spans 50 pixels and 0.1 spans 100, so 0.1 is the
    // first step reaching GridSpacing; when even 45 falls short, 90 is returned.
    for (double step : Steps) {
        if (step * pixelsPerDegree >= GridSpacing)
            return step;
    }
    return 90;
}

// Degrees with as many decimals as the grid step needs.
QString degreesText(double value, double step)
{
    // Decimals are the digits the step needs: 0.05 gives ceil(1.30) = 2, 0.0002 gives 4; the 1e-9
    // keeps an exact power of ten such as 0.1 from rounding up to 2 through floating-point error.
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(value, 'f', decimals) + QChar(0x00b0);
}

}  // namespace

// HasGps, and any value the switch does not name, gets the hue of the last return.
QRgb MapView::markerColor(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::Write:
        return Colours::MapHue::Write;
    case MarkerKind::Ask:
        return Colours::MapHue::Ask;
    case MarkerKind::Skip:
        return Colours::MapHue::Skip;
    case MarkerKind::Kept:
        return Colours::MapHue::Kept;
    case MarkerKind::PlacedByHand:
        return Colours::MapHue::PlacedByHand;
    case MarkerKind::HasGps:
        break;
    }
    return Colours::MapHue::HasGps;
}

// As in markerColor, HasGps and any unnamed value fall through to the last return.
QString MapView::markerKindText(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::Write:
        return tr("Write");
    case MarkerKind::Ask:
        return tr("Will ask");
    case MarkerKind::Skip:
        return tr("Skip");
    case MarkerKind::Kept:
        return tr("Kept as it is");
    case MarkerKind::PlacedByHand:
        return message(PlanPlacedByHand);
    case MarkerKind::HasGps:
        break;
    }
    return tr("Has GPS already");
}

QByteArray MapView::encodePhotoPaths(const QStringList &paths)
{
    // No file name holds a NUL byte.
    QByteArray data;
    // Each path is followed by a NUL byte, so two paths encode as a, NUL, b, NUL; decodePhotoPaths
    // reads this format back.
    for (const QString &path : paths)
        data += path.toUtf8() + '\0';
    return data;
}

QStringList MapView::decodePhotoPaths(const QByteArray &data)
{
    // A drop may come from any program: what is not a name in UTF-8 is no path of ours.
    QStringList paths;
    // Splitting leaves an empty last part after the final NUL; empty parts are dropped along with
    // any part that fails UTF-8 decoding, and a fresh stateless decoder per part keeps one bad
    // part from affecting the next.
    for (const QByteArray &part : data.split('\0')) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = decoder(part);
        if (!part.isEmpty() && !decoder.hasError())
            paths.append(path);
    }
    return paths;
}

MapView::MapView(QWidget *parent) : QWidget(parent), m_colours(Colours::mapColours(palette()))
{
    // Without tracking, mouse moves arrive only while a button is held, which is all
    // mouseMoveEvent acts on.
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
    // The opaque-paint attribute is backed by paintEvent filling the whole rect with the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // StrongFocus lets the view take focus by tab or click, so the zoom and arrow keys reach it.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

MapView::~MapView() = default;

void MapView::setTileSource(TileSource *source)
{
    // Setting the same source again must return here, or the delete below would destroy the source
    // being kept.
    if (source == m_tiles)
        return;
    // The view owns its source: the old one is deleted, and the new one is reparented to the view.
    delete m_tiles;
    m_tiles = source;
    // A new source shows no offline notice until one of its tiles fails.
    m_offline = false;
    if (m_tiles) {
        m_tiles->setParent(this);
        // Each loaded or failed tile schedules a repaint, which draws the tile or updates the
        // notice.
        connect(m_tiles, &TileSource::tileLoaded, this, [this] { update(); });
        connect(m_tiles, &TileSource::tileFailed, this, [this] { update(); });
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
    // QMap keeps its keys sorted, so the segments are listed by segment number, not by the order
    // their points arrived in.
    m_segments = segments.values();
    // The cached pieces were built from the old segments at each zoom and are stale now.
    m_trackPieces.clear();
    // A fit is owed; a hidden view performs it in showEvent, once it has its shown size.
    m_fitPending = true;
    // A new track drops any view the user set, so later photo lists and resizes refit too.
    m_moved = false;
    if (isVisible())
        fitToTrack();
    update();
}

void MapView::setPhotos(const QList<MapPhoto> &photos)
{
    m_photos = photos;
    // Indexes refer to the old list, so the selection is dropped.
    m_selected = -1;
    photosChanged();
    // Unlike a new track, a new photo list keeps a view the user has moved.
    if (!m_moved && isVisible())
        fitToTrack();
}

void MapView::photosChanged()
{
    m_photoUnits.clear();
    m_oldUnits.clear();
    m_photoUnits.reserve(m_photos.size());
    m_oldUnits.reserve(m_photos.size());
    for (const MapPhoto &photo : std::as_const(m_photos)) {
        m_photoUnits.append(WebMercator::project(photo.latitude, photo.longitude));
        // A photo without an old position uses its new one, which keeps both lists the same length
        // and aligned by index with m_photos.
        m_oldUnits.append(photo.hasOldPosition
                              ? WebMercator::project(photo.oldLatitude, photo.oldLongitude)
                              : m_photoUnits.constLast());
    }
    // Clusters group m_photoUnits per zoom, so every cached zoom is invalid now.
    m_clusters.clear();
    update();
}

void MapView::selectPhoto(int index, bool reveal)
{
    // Any out-of-range index, such as -1, clears the selection.
    m_selected = index >= 0 && index < m_photos.size() ? index : -1;
    // With reveal, a selected marker off screen recentres the view on it; this counts as a user
    // move, so no later fit undoes it.
    if (reveal && m_selected >= 0 &&
        !rect().contains(unitToScreen(m_photoUnits[m_selected]).toPoint())) {
        m_centre = m_photoUnits[m_selected];
        m_moved = true;
        clampCentre();
    }
    update();
}

QList<MarkerKind> MapView::legendKinds() const
{
    // Kinds are collected in enum order; HasGps is listed when any photo has an old position,
    // since such photos draw the HasGps ring and line whatever their own kind.
    bool present[MarkerKindCount] = {};
    for (const MapPhoto &photo : m_photos) {
        present[int(photo.kind)] = true;
        if (photo.hasOldPosition)
            present[int(MarkerKind::HasGps)] = true;
    }
    QList<MarkerKind> kinds;
    for (int kind = 0; kind < MarkerKindCount; ++kind) {
        if (present[kind])
            kinds.append(MarkerKind(kind));
    }
    return kinds;
}

const QList<MapCluster> &MapView::clustersAt(int zoom) const
{
    const auto cached = m_clusters.constFind(zoom);
    if (cached != m_clusters.cend())
        return *cached;
    // One pass over a grid of the world at this zoom: linear in the photos, so ten thousand
    // take a millisecond or two, once per level.
    const double cells = WebMercator::worldSize(zoom) / ClusterCell;
    QHash<quint64, int> cellCluster;
    cellCluster.reserve(m_photoUnits.size());
    QList<MapCluster> clusters;
    QList<QPointF> sums;
    for (int i = 0; i < m_photoUnits.size(); ++i) {
        const QPointF &unit = m_photoUnits[i];
        // Clamping keeps units outside 0 to 1, as a dragged marker can have, inside the grid's
        // range before the unsigned conversion.
        const auto column = quint64(std::clamp(unit.x() * cells, 0.0, cells));
        const auto row = quint64(std::clamp(unit.y() * cells, 0.0, cells));
        // The column takes the high 32 bits and the row the low ones, giving one key per cell:
        // column 3, row 5 is 3 << 32 | 5.
        const quint64 cell = column << 32 | row;
        const auto found = cellCluster.constFind(cell);
        if (found == cellCluster.cend()) {
            cellCluster.insert(cell, int(clusters.size()));
            // A new cell starts a cluster with this photo; photos join in index order, so clusters
            // are listed in the order of their first photo.
            clusters.append({unit, {i}});
            sums.append(unit);
        } else {
            clusters[*found].members.append(i);
            sums[*found] += unit;
        }
    }
    for (int c = 0; c < clusters.size(); ++c)
        clusters[c].unit = sums[c] / double(clusters[c].members.size());
    // The list stays cached for this zoom until photosChanged or a marker drag clears m_clusters;
    // the returned reference points into that cache.
    return *m_clusters.insert(zoom, clusters);
}

void MapView::fitToTrack()
{
    // Fitting settles the pending fit and forgets the user's view.
    m_fitPending = false;
    m_moved = false;
    // The box covers the track, the photos and their old positions, so the dashed lines between
    // them stay in view.
    QList<QPointF> points;
    for (const QPolygonF &segment : std::as_const(m_segments))
        points += segment;
    points += m_photoUnits;
    for (int i = 0; i < m_photos.size(); ++i) {
        if (m_photos[i].hasOldPosition)
            points.append(m_oldUnits[i]);
    }
    if (points.isEmpty()) {
        // With nothing to show, the view falls back to the middle of the world at zoom 1.
        m_centre = {0.5, 0.5};
        m_zoom = 1;
        update();
        return;
    }
    // Left 1 and right 0 make an inverted box in units, so the first point sets all four edges.
    double left = 1, top = 1, right = 0, bottom = 0;
    for (const QPointF &point : std::as_const(points)) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    // The room is the widget less FitMargin on each side, kept at least 1 pixel when the widget is
    // narrower than the margins.
    const double roomX = std::max(1, width() - 2 * FitMargin);
    const double roomY = std::max(1, height() - 2 * FitMargin);
    // Zoom steps down from FitMaxZoom until the box fits, so a single point, with no extent, stays
    // at FitMaxZoom, and a box that fits nowhere ends at MinZoom.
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
    m_moved = true;
    // The zoom is clamped to the supported range; the view counts as set by the user, so resizes
    // and new photo lists keep it.
    m_zoom = std::clamp(zoom, WebMercator::MinZoom, WebMercator::MaxZoom);
    m_centre = WebMercator::project(latitude, longitude);
    clampCentre();
    update();
}

QPointF MapView::topLeft() const
{
    // The world pixel at the widget's top-left corner: the centre in world pixels less half the
    // widget. Example: centre (0.5, 0.5) in a 512-pixel world with a 200 by 100 widget gives (156,
    // 206).
    return m_centre * WebMercator::worldSize(m_zoom) - QPointF(width() / 2.0, height() / 2.0);
}

QPointF MapView::unitToScreen(const QPointF &unit) const
{
    // Together with toPosition, this is the one mapping between units and the widget at the
    // current zoom and centre.
    return unit * WebMercator::worldSize(m_zoom) - topLeft();
}

QPointF MapView::toScreen(double latitude, double longitude) const
{
    return unitToScreen(WebMercator::project(latitude, longitude));
}

void MapView::toPosition(const QPointF &point, double &latitude, double &longitude) const
{
    QPointF unit = (point + topLeft()) / WebMercator::worldSize(m_zoom);
    // Clamping to the unit square keeps a point beyond the world's edge on its rim, so the
    // latitude and longitude stay in range.
    unit.setX(std::clamp(unit.x(), 0.0, 1.0));
    unit.setY(std::clamp(unit.y(), 0.0, 1.0));
    WebMercator::unproject(unit, latitude, longitude);
}

int MapView::photoAt(const QPointF &point) const
{
    const auto hits = [&](const QPointF &unit, double radius) {
        const QPointF d = unitToScreen(unit) - point;
        // A hit allows 2 pixels beyond the drawn radius and compares squared distances, so no
        // square root is needed.
        return d.x() * d.x() + d.y() * d.y() <= (radius + 2) * (radius + 2);
    };
    // The selected marker is drawn on top, so it is tested first, at its larger radius.
    if (m_selected >= 0 && hits(m_photoUnits[m_selected], SelectedRadius))
        return m_selected;
    // The last drawn lies on top.
    const QList<MapCluster> &clusters = clustersAt(m_zoom);
    for (qsizetype c = clusters.size() - 1; c >= 0; --c) {
        // Only clusters of one photo are plain markers; larger ones are found by clusterAt.
        if (clusters[c].members.size() == 1 && hits(clusters[c].unit, PhotoRadius))
            return clusters[c].members.constFirst();
    }
    return -1;
}

int MapView::clusterAt(const QPointF &point) const
{
    const QList<MapCluster> &clusters = clustersAt(m_zoom);
    // The result indexes clustersAt(m_zoom) and holds only while that zoom and its cache do; a hit
    // lies within half a ClusterCell of the cluster's centre.
    for (qsizetype c = clusters.size() - 1; c >= 0; --c) {
        if (clusters[c].members.size() < 2)
            continue;
        const QPointF d = unitToScreen(clusters[c].unit) - point;
        const double radius = ClusterCell / 2.0;
        if (d.x() * d.x() + d.y() * d.y() <= radius * radius)
            return int(c);
    }
    return -1;
}

bool MapView::trackPointNear(const QPointF &point, double &latitude, double &longitude) const
{
    // best starts at TrackReach, so only stretches within that many pixels count; each one as
    // close or closer replaces the last.
    double best = TrackReach;
    bool found = false;
    QPointF nearest;
    for (const QPolygonF &segment : std::as_const(m_segments)) {
        for (qsizetype i = 0; i < segment.size(); ++i) {
            const QPointF a = unitToScreen(segment[i]);
            // A segment's last point pairs with itself, so a one-point segment is still found, as
            // a point.
            const QPointF b = i + 1 < segment.size() ? unitToScreen(segment[i + 1]) : a;
            double t = 0;
            const double distance = distanceToStretch(point, a, b, t);
            if (distance <= best) {
                best = distance;
                found = true;
                nearest = a + t * (b - a);
            }
        }
    }
    // The nearest point goes back through toPosition, which clamps it to the world.
    if (found)
        toPosition(nearest, latitude, longitude);
    return found;
}

void MapView::clampCentre()
{
    // Keeps the centre in the unit square; the view can still show beyond the world's edge by up
    // to half the widget.
    m_centre.setX(std::clamp(m_centre.x(), 0.0, 1.0));
    m_centre.setY(std::clamp(m_centre.y(), 0.0, 1.0));
}

void MapView::zoomAbout(const QPointF &point, int zoom)
{
    zoom = std::clamp(zoom, WebMercator::MinZoom, WebMercator::MaxZoom);
    // An unchanged zoom, as when zooming past a limit, does nothing and leaves m_moved as it was.
    if (zoom == m_zoom)
        return;
    // The place under the pointer stays under it.
    const QPointF offset = point - QPointF(width() / 2.0, height() / 2.0);
    // unit is the place under the pointer at the old zoom; the new centre keeps it the same offset
    // in pixels. Example: 100 pixels right of the middle in a 1024-pixel world is 100/1024 units
    // right of the centre; in a 2048-pixel world the centre becomes that place less 100/2048.
    const QPointF unit = m_centre + offset / WebMercator::worldSize(m_zoom);
    m_zoom = zoom;
    m_centre = unit - offset / WebMercator::worldSize(m_zoom);
    m_moved = true;
    clampCentre();
    update();
}

void MapView::panBy(const QPointF &pixels)
{
    // The map follows the pointer, so the centre moves against the pixels: a drag 80 pixels right
    // moves the centre 80 pixels' worth left.
    m_centre -= pixels / WebMercator::worldSize(m_zoom);
    m_moved = true;
    clampCentre();
    update();
}

void MapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opened again, the map tries the tiles that failed before: the connection may be back.
    if (m_tiles)
        m_tiles->forgetFailures();
    // The notice returns only if the next paint still finds unreachable tiles.
    m_offline = false;
    // A fit owed while hidden happens now, with the shown size.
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
    // Until the user moves the view, it refits on each resize; a hidden view waits for showEvent.
    if ((m_fitPending || !m_moved) && isVisible())
        fitToTrack();
}

void MapView::wheelEvent(QWheelEvent *event)
{
    // Deltas are summed, so the small steps of a fine-grained wheel or touchpad add up to whole
    // zoom steps and the rest carries over. Example: 60 then 60 make one step in; -200 gives one
    // step out with -80 left over, since / and % truncate towards zero.
    m_wheelRest += event->angleDelta().y();
    const int steps = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRest %= QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        zoomAbout(event->position(), m_zoom + steps);
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAbout(middle, m_zoom + 1);
        break;
    case Qt::Key_Minus:
        zoomAbout(middle, m_zoom - 1);
        break;
    // A positive pixel offset moves the contents right, so Left shows more of the west.
    case Qt::Key_Left:
        panBy({KeyPanPixels, 0});
        break;
    case Qt::Key_Right:
        panBy({-KeyPanPixels, 0});
        break;
    case Qt::Key_Up:
        panBy({0, KeyPanPixels});
        break;
    case Qt::Key_Down:
        panBy({0, -KeyPanPixels});
        break;
    default:
        // Other keys go to QWidget and return before the accept below, so they can reach the
        // parent.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressPoint = m_lastPoint = event->position();
    // A press only records what lies under it; nothing moves until the pointer passes the drag
    // distance, and the release tells a click from a drag.
    m_pressedPhoto = photoAt(event->position());
    // A cluster is looked for only when no marker is hit.
    m_pressedCluster = m_pressedPhoto < 0 ? clusterAt(event->position()) : -1;
    m_dragging = false;
    m_movingPhoto = -1;
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    // Until the pointer has gone startDragDistance (Manhattan) from the press, moves are ignored,
    // so a shaky click stays a click.
    if (!m_dragging && m_movingPhoto < 0 &&
        (event->position() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_movingPhoto < 0 && !m_dragging) {
        // A marker that names its photo moves with the pointer; elsewhere the map does.
        if (m_pressedPhoto >= 0 && !m_photos[m_pressedPhoto].path.isEmpty()) {
            // The photo in hand becomes the selection, which drawPhotos draws last, at the larger
            // radius.
            m_movingPhoto = m_pressedPhoto;
            m_selected = m_movingPhoto;
            setCursor(Qt::DragMoveCursor);
        } else {
            m_dragging = true;
            setCursor(Qt::ClosedHandCursor);
        }
    }
    if (m_movingPhoto >= 0) {
        // Only the unit copy moves during the drag; m_photos keeps the old position until release,
        // and clearing the clusters makes the next paint regroup them with the moved unit.
        m_photoUnits[m_movingPhoto] =
            (event->position() + topLeft()) / WebMercator::worldSize(m_zoom);
        m_clusters.clear();
        update();
        return;
    }
    // The map pans by the movement since the last event, not since the press.
    panBy(event->position() - m_lastPoint);
    m_lastPoint = event->position();
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (m_movingPhoto >= 0) {
        // std::exchange ends the move before photosChanged and the signal run.
        const int index = std::exchange(m_movingPhoto, -1);
        setCursor(Qt::OpenHandCursor);
        MapPhoto &photo = m_photos[index];
        // The new position is the release point, clamped to the world by toPosition, and the kind
        // becomes PlacedByHand.
        toPosition(event->position(), photo.latitude, photo.longitude);
        photo.kind = MarkerKind::PlacedByHand;
        m_moved = true;
        // photosChanged reprojects every photo from m_photos, replacing the drag's unit, and
        // clears the clusters.
        photosChanged();
        emit photoMoved(index, photo.latitude, photo.longitude);
    } else if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
    } else if (m_pressedPhoto >= 0 && photoAt(event->position()) == m_pressedPhoto) {
        const int index = m_pressedPhoto;
        m_selected = index;
        update();
        emit photoClicked(index);
    } else if (m_pressedCluster >= 0 && clusterAt(event->position()) == m_pressedCluster) {
        // A cluster opens as the map zooms in on it.
        m_centre = clustersAt(m_zoom)[m_pressedCluster].unit;
        // Centring first, then zooming about the middle, keeps the cluster in the middle two
        // levels closer; the index was just checked against clusterAt at the current zoom.
        zoomAbout(QPointF(width() / 2.0, height() / 2.0), m_zoom + 2);
    }
    // The press state is reset on every left release, whatever it led to.
    m_pressedPhoto = -1;
    m_pressedCluster = -1;
}

void MapView::contextMenuEvent(QContextMenuEvent *event)
{
    // Opening the menu counts as the user working on the view, so it is not refitted afterwards.
    m_moved = true;
    emit menuRequested(event->pos(), event->globalPos());
    event->accept();
}

void MapView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags carrying this program's photo path format are accepted; dragMoveEvent repeats the
    // check on each move.
    if (event->mimeData()->hasFormat(QLatin1String(PhotoPathsMimeType)))
        event->acceptProposedAction();
}

void MapView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(PhotoPathsMimeType)))
        event->acceptProposedAction();
}

void MapView::dropEvent(QDropEvent *event)
{
    const QStringList paths =
        decodePhotoPaths(event->mimeData()->data(QLatin1String(PhotoPathsMimeType)));
    // Data that yields no path returns before the drop is accepted, so the drag counts as refused.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    double latitude = 0, longitude = 0;
    // The photos are dropped at the place under the pointer, clamped to the world.
    toPosition(event->position(), latitude, longitude);
    // The map stays where the user works on it.
    m_moved = true;
    emit photosDropped(paths, latitude, longitude);
}

bool MapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // A marker under the pointer shows its photo's name and kind; otherwise a cluster lists
        // its names; otherwise any tip shown is hidden.
        const int index = photoAt(help->pos());
        const int cluster = index < 0 ? clusterAt(help->pos()) : -1;
        if (index >= 0) {
            QToolTip::showText(help->globalPos(),
                               m_photos[index].name + u'\n' + markerKindText(m_photos[index].kind),
                               this);
        } else if (cluster >= 0) {
            QStringList names;
            const QList<int> &members = clustersAt(m_zoom)[cluster].members;
            // Example: a cluster of 14 lists ten names and then a line for the 4 more.
            for (int i = 0; i < members.size() && i < 10; ++i)
                names << m_photos[members[i]].name;
            if (members.size() > 10)
                names << tr("and %n more", nullptr, int(members.size()) - 10);
            QToolTip::showText(help->globalPos(), names.join(u'\n'), this);
        } else {
            QToolTip::hideText();
        }
        // Tool tip events are always consumed here, so QWidget's own tool tip never shows for the
        // view.
        return true;
    }
    return QWidget::event(event);
}

void MapView::changeEvent(QEvent *event)
{
    // The map's colours follow the palette: computed in the constructor and again on each change.
    if (event->type() == QEvent::PaletteChange)
        m_colours = Colours::mapColours(palette());
    QWidget::changeEvent(event);
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Filling the whole rect first is what the opaque-paint attribute relies on.
    painter.fillRect(rect(), m_colours.background);
    drawGrid(painter);
    // Tiles draw over the grid, so the grid shows only where no tile image is at hand.
    if (m_tiles)
        drawTiles(painter);
    drawTrack(painter);
    drawPhotos(painter);
    drawLegend(painter);
    // m_offline was just set by drawTiles, so the notice reflects this paint's tiles.
    if (m_offline)
        drawOfflineNotice(painter);
    drawScaleBar(painter);
    drawAttribution(painter);
}

void MapView::drawTiles(QPainter &painter)
{
    // At this zoom the world is count tiles wide and high.
    const int count = 1 << m_zoom;
    const QPointF origin = topLeft();
    // The first and last tile columns and rows the widget covers; rows are clamped to the world
    // here, columns are filtered in the loop.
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
            // Columns beyond the world's edge, seen when the view reaches past it, are skipped.
            if (x < 0 || x >= count)
                continue;
            // A tile's screen place is its world pixel corner less the view origin.
            const QPointF at = QPointF(x, y) * WebMercator::TileSize - origin;
            const QPointF centre = at + QPointF(WebMercator::TileSize, WebMercator::TileSize) / 2;
            const QPointF d = centre - middle;
            // The distance is squared, which sorts the same and needs no root.
            places.append({{m_zoom, x, y}, at, d.x() * d.x() + d.y() * d.y()});
        }
    }
    // The middle of the view loads first.
    std::sort(places.begin(), places.end(),
              [](const Place &a, const Place &b) { return a.distance < b.distance; });
    QList<TileKey> missing;
    bool unreachable = false;
    for (const Place &place : std::as_const(places)) {
        const QImage image = m_tiles->tile(place.key);
        if (!image.isNull()) {
            painter.drawImage(place.at, image);
            continue;
        }
        // Every tile without an image goes into one request after the loop.
        missing.append(place.key);
        // A broken tile is the server's fault; no answer at all is the connection's.
        const TileFailure failure = m_tiles->failure(place.key);
        unreachable =
            unreachable || failure == TileFailure::Network || failure == TileFailure::TimedOut;
    }
    // The notice shows only when at least one missing tile failed for a network error or a
    // timeout.
    m_offline = unreachable;
    m_tiles->request(missing);
}

void MapView::drawGrid(QPainter &painter)
{
    // Degrees of latitude grow apart towards the poles, so each way has its own step.
    const double pixelsPerDegree = WebMercator::worldSize(m_zoom) / 360;
    double latitude = 0, longitude = 0;
    WebMercator::unproject(m_centre, latitude, longitude);
    const double lonStep = gridStep(pixelsPerDegree);
    // Pixels per degree of latitude grow by 1 / cos(latitude) at the centre, with cos floored at
    // 0.05 near the poles; at 60 degrees this doubles the pixels and so picks a smaller step.
    const double latStep =
        gridStep(pixelsPerDegree / std::max(0.05, std::cos(latitude * std::numbers::pi / 180)));
    double north = 0, west = 0, south = 0, east = 0;
    const double size = WebMercator::worldSize(m_zoom);
    const QPointF origin = topLeft();
    // The view's corners give its bounds in degrees, then clamped to the world, so no lines are
    // drawn beyond 180 degrees either way or past the projection's latitude limit.
    WebMercator::unproject(origin / size, north, west);
    WebMercator::unproject((origin + QPointF(width(), height())) / size, south, east);
    west = std::max(west, -180.0);
    east = std::min(east, 180.0);
    north = std::min(north, WebMercator::MaxLatitude);
    south = std::max(south, -WebMercator::MaxLatitude);

    painter.save();
    // Antialiasing is off so the one-pixel lines stay sharp on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QColor &line = m_colours.gridLine;
    const QColor &label = m_colours.gridLabel;
    // k counts whole steps from the first multiple at or east of the west edge; each value is k
    // times the step rather than a running sum, which would gather rounding error.
    for (double k = std::ceil(west / lonStep); k * lonStep <= east; ++k) {
        const double lon = k * lonStep;
        // Only x is used, so longitude lines map through latitude 0, and latitude lines below
        // through longitude 0.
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

const QList<MapView::TrackPiece> &MapView::trackAt(int zoom) const
{
    const auto cached = m_trackPieces.constFind(zoom);
    if (cached != m_trackPieces.cend())
        return *cached;
    QList<TrackPiece> pieces;
    const double size = WebMercator::worldSize(zoom);
    for (const QPolygonF &segment : std::as_const(m_segments)) {
        QPolygonF line;
        for (qsizetype i = 0; i < segment.size(); ++i) {
            // Points are scaled to world pixels here, so the one-pixel test below is in pixels at
            // this zoom.
            const QPointF at = segment[i] * size;
            // A point within a pixel of the last kept one draws nothing new; the segment's last
            // point is kept all the same, so the line ends where it should.
            if (!line.isEmpty() && (at - line.constLast()).manhattanLength() < 1 &&
                i + 1 < segment.size())
                continue;
            line.append(at);
            // Pieces hold at most TrackPiecePoints points, so drawTrack can skip those outside the
            // view by their bounds.
            if (line.size() == TrackPiecePoints) {
                pieces.append({line.boundingRect(), line});
                // The next piece goes on from this one's last point.
                line = QPolygonF {line.constLast()};
            }
        }
        // A one-point piece is kept only for a one-point segment; otherwise a lone leftover is the
        // last piece's final point, already drawn.
        if (line.size() > 1 || (line.size() == 1 && segment.size() == 1))
            pieces.append({line.boundingRect(), line});
    }
    // Pieces are in world pixels for this zoom and stay cached until setTrack clears them.
    return *m_trackPieces.insert(zoom, pieces);
}

void MapView::drawTrack(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(Colours::MapHue::Track), 3, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    const QPointF origin = topLeft();
    // The view is in world pixels, widened by 4 and each piece's bounds by 1, so the 3-pixel line
    // and its round caps are not cut at the edge.
    const QRectF view = QRectF(origin, QSizeF(size())).adjusted(-4, -4, 4, 4);
    for (const TrackPiece &piece : trackAt(m_zoom)) {
        if (!piece.bounds.adjusted(-1, -1, 1, 1).intersects(view))
            continue;
        // A one-point segment draws as a single round dot.
        if (piece.line.size() == 1)
            painter.drawPoint(piece.line.first() - origin);
        else
            painter.drawPolyline(piece.line.translated(-origin));
    }
    painter.restore();
}

void MapView::drawPhotos(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Markers just outside the widget are still drawn, so a large cluster's disc is not cut off at
    // the edge.
    const QRectF view =
        QRectF(rect()).adjusted(-ClusterCell, -ClusterCell, ClusterCell, ClusterCell);
    const auto oldPosition = [&](int index) {
        if (!m_photos[index].hasOldPosition)
            return;
        const QPointF from = unitToScreen(m_oldUnits[index]);
        const QPointF to = unitToScreen(m_photoUnits[index]);
        const QPointF d = to - from;
        // Positions closer than OldPositionMinPixels get neither a line nor a ring.
        if (d.x() * d.x() + d.y() * d.y() < OldPositionMinPixels * OldPositionMinPixels)
            return;
        const QColor colour = QColor::fromRgb(markerColor(MarkerKind::HasGps));
        painter.setPen(QPen(colour, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // From the ring's edge: its middle stays clear, as the legend shows it.
        painter.drawLine(from + d * (PhotoRadius / std::sqrt(QPointF::dotProduct(d, d))), to);
        painter.setPen(QPen(colour, 3));
        // The old position's ring is one pixel smaller than a marker.
        painter.drawEllipse(from, PhotoRadius - 1, PhotoRadius - 1);
    };
    const auto marker = [&](const QPointF &at, QRgb colour, double radius) {
        painter.setPen(QPen(m_colours.rim, 2));
        painter.setBrush(QColor::fromRgb(colour));
        painter.drawEllipse(at, radius, radius);
    };
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (const MapCluster &cluster : clustersAt(m_zoom)) {
        const QPointF at = unitToScreen(cluster.unit);
        if (!view.contains(at))
            continue;
        if (cluster.members.size() == 1) {
            const int index = cluster.members.constFirst();
            // The selected photo and the one in hand are skipped here and drawn last, on top.
            if (index == m_selected || index == m_movingPhoto)
                continue;
            oldPosition(index);
            marker(at, markerColor(m_photos[index].kind), PhotoRadius);
            continue;
        }
        // One kind keeps its colour; a mix is told apart by the tool tip.
        const MarkerKind kind = m_photos[cluster.members.constFirst()].kind;
        // A cluster is mixed when any member's kind differs from its first member's.
        const bool mixed = std::any_of(cluster.members.cbegin(), cluster.members.cend(),
                                       [&](int i) { return m_photos[i].kind != kind; });
        const QString count = QString::number(cluster.members.size());
        // The disc is at least 10 pixels in radius, or half the count's width plus 5: a count 21
        // pixels wide gives 15.5.
        const double radius =
            std::max(10.0, painter.fontMetrics().horizontalAdvance(count) / 2.0 + 5);
        const QRgb fill = mixed ? Colours::MapHue::MixedCluster : markerColor(kind);
        marker(at, fill, radius);
        // The count's ink is white or black, whichever reads on the fill.
        painter.setPen(Colours::inkOn(QColor::fromRgb(fill)));
        painter.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius),
                         Qt::AlignCenter, count);
    }
    // The marker in hand and the selected one go on top.
    if (m_movingPhoto >= 0 && m_movingPhoto != m_selected) {
        oldPosition(m_movingPhoto);
        marker(unitToScreen(m_photoUnits[m_movingPhoto]), markerColor(m_photos[m_movingPhoto].kind),
               PhotoRadius);
    }
    if (m_selected >= 0) {
        oldPosition(m_selected);
        // The selected marker takes the Selected hue whatever its kind, at SelectedRadius.
        marker(unitToScreen(m_photoUnits[m_selected]), Colours::MapHue::Selected, SelectedRadius);
    }
    painter.restore();
}

QRect MapView::legendBox() const
{
    const QList<MarkerKind> kinds = legendKinds();
    // Without photos there is no legend: an empty rect, which drawLegend tests for.
    if (kinds.isEmpty())
        return {};
    // The same pixel font as drawLegend, so the box measured here fits the text drawn there.
    const QFontMetrics metrics(pixelFont(font(), LegendFontPixels), this);
    const int line = metrics.height() + 2;
    int textWidth = 0;
    for (MarkerKind kind : kinds)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(markerKindText(kind)));
    // The box's right edge is 8 pixels in from the widget's and its top 8 pixels down, with one
    // line per kind and 4 pixels above and below.
    return {width() - textWidth - LegendSwatch - 22, 8, textWidth + LegendSwatch + 14,
            int(kinds.size()) * line + 8};
}

QString MapView::offlineText()
{
    return tr("Map tiles unavailable: offline");
}

QRect MapView::noticeBox() const
{
    if (!m_offline)
        return {};
    const QRect text =
        QFontMetrics(pixelFont(font(), NoticeFontPixels), this).boundingRect(offlineText());
    // Centred across the top, 20 pixels down, with 8 pixels beside the text and 4 pixels of height
    // added around it.
    return {(width() - text.width()) / 2 - 8, 20, text.width() + 16, text.height() + 8};
}

QRect MapView::attributionBox() const
{
    const QRect text = QFontMetrics(pixelFont(font(), AttributionFontPixels), this)
                           .boundingRect(QString::fromUtf8(MapAttribution));
    // The box sits flush with the widget's bottom-right corner, 10 pixels wider and 4 taller than
    // the text.
    return {width() - text.width() - 10, height() - text.height() - 4, text.width() + 10,
            text.height() + 4};
}

void MapView::drawLegend(QPainter &painter)
{
    const QRect box = legendBox();
    if (box.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(pixelFont(font(), LegendFontPixels));
    const int line = painter.fontMetrics().height() + 2;
    // textWidth is recovered from the box by undoing legendBox's sum.
    const int textWidth = box.width() - LegendSwatch - 14;
    painter.fillRect(box, m_colours.legendBox);
    int y = box.top() + 4;
    for (MarkerKind kind : legendKinds()) {
        const QPointF middle(box.left() + 5 + LegendSwatch / 2.0, y + line / 2.0);
        const QColor colour = QColor::fromRgb(markerColor(kind));
        // HasGps shows as an open ring, as drawPhotos draws an old position; the other kinds show
        // as filled discs.
        if (kind == MarkerKind::HasGps) {
            painter.setPen(QPen(colour, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(middle, LegendSwatch / 2.0 - 1, LegendSwatch / 2.0 - 1);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(middle, LegendSwatch / 2.0, LegendSwatch / 2.0);
        }
        painter.setPen(m_colours.legendText);
        painter.drawText(QRect(box.left() + LegendSwatch + 10, y, textWidth + 2, line),
                         Qt::AlignLeft | Qt::AlignVCenter, markerKindText(kind));
        y += line;
    }
    painter.restore();
}

void MapView::drawOfflineNotice(QPainter &painter)
{
    painter.save();
    painter.setFont(pixelFont(font(), NoticeFontPixels));
    const QRect box = noticeBox();
    painter.fillRect(box, m_colours.noticeBox);
    painter.setPen(m_colours.noticeText);
    // The frame takes the text colour and is shrunk by one pixel so its right and bottom edges
    // fall inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box, Qt::AlignCenter, offlineText());
    painter.restore();
}

void MapView::drawScaleBar(QPainter &painter)
{
    double latitude = 0, longitude = 0;
    WebMercator::unproject(m_centre, latitude, longitude);
    const double metresPerPixel = WebMercator::metresPerPixel(latitude, m_zoom);
    // The longest round distance (1, 2 or 5 times a power of ten) that fits the bar.
    const double most = metresPerPixel * ScaleBarWidth;
    // Example: at 7.3 metres per pixel, most is 876; the power of ten below is 100, and 5 times
    // 100 fits, so the bar shows 500 m over 68 pixels.
    double metres = std::pow(10.0, std::floor(std::log10(most)));
    if (metres * 5 <= most)
        metres *= 5;
    else if (metres * 2 <= most)
        metres *= 2;
    // At least 1 pixel, so some bar always shows.
    const int length = std::max(1, int(std::round(metres / metresPerPixel)));
    // 1000 metres or more reads in kilometres: 2000 shows as 2 km.
    const QString text = metres >= 1000 ? QStringLiteral("%1 km").arg(metres / 1000)
                                        : QStringLiteral("%1 m").arg(metres);

    painter.save();
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    // The box stands 8 pixels from the left and bottom, wide enough for the longer of the bar and
    // its label.
    const QRect box(8, height() - 34, std::max(length, textWidth) + 12, 26);
    painter.fillRect(box, m_colours.scaleBox);
    const QColor &ink = m_colours.scaleInk;
    // The bar runs along the box's foot with a tick at each end; the right tick starts at 4 +
    // length so its 2-pixel width ends where the bar does.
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
    painter.setFont(pixelFont(font(), AttributionFontPixels));
    const QRect box = attributionBox();
    // Drawn last in paintEvent, so the attribution lies over everything else.
    painter.fillRect(box, m_colours.attributionBox);
    painter.setPen(m_colours.attributionText);
    painter.drawText(box, Qt::AlignCenter, QString::fromUtf8(MapAttribution));
    painter.restore();
}
