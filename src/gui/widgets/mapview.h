#pragma once

#include "track/trackpoint.h"
#include "widgets/colours.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;
class TileSource;

// What will happen to a photo on the map, told by its marker's colour.
enum class MarkerKind {
    Write,         // gets a position from the track
    Ask,           // gets one, the run asks first (it has GPS data, or is write-protected)
    Skip,          // gets none and cannot be written; shown at the position it has
    Kept,          // gets none and keeps the position it has, where it is shown
    PlacedByHand,  // gets the position it was placed at
    HasGps,        // the position a photo has, beside the one it gets
};
inline constexpr int MarkerKindCount = 6;

// A photo placed on the map.
struct MapPhoto {
    QString name;
    double latitude = 0;
    double longitude = 0;
    MarkerKind kind = MarkerKind::Write;
    // The position it has, when it gets another: a ring there, a line to the marker.
    bool hasOldPosition = false;
    double oldLatitude = 0;
    double oldLongitude = 0;
    // The photo's path; a marker with one can be dragged elsewhere.
    QString path;
};

// Markers close enough on screen to overlap, drawn as one with their number.
struct MapCluster {
    QPointF unit;        // where it is drawn, on the unit square: the members' middle
    QList<int> members;  // indices into photos()
};

// A map of the track and the photos, in the web map projection: each track segment a line of
// its own, each photo a marker coloured by what will happen to it, markers that overlap grouped
// into numbered clusters that split as the map zooms in. A marker can be clicked and selected,
// so a list beside it can follow the map and lead it, and dragged elsewhere; photos listed
// elsewhere can be dropped on the map. The wheel and + and - zoom, a drag and the arrow keys
// pan. Tiles, when a source is set, are drawn over a plain background with a latitude/longitude
// grid; the track, the markers, a legend, a scale bar and the tiles' credit go on top, so
// without tiles the map still reads, and says so when the tiles cannot be fetched. The
// background, the grid and the boxes follow the palette; the markers' and the track's fixed
// hues (Colours::MapHue) read on light and dark grounds and on the tiles.
class MapView : public QWidget {
    Q_OBJECT
public:
    // Markers whose middles are in one square of this many pixels are grouped.
    static constexpr int ClusterCell = 28;
    // A point on the map this close to the track's line is on the track.
    static constexpr double TrackReach = 8;
    // The drop of photos dragged from a list: their paths in UTF-8, each ended by a NUL byte.
    static constexpr char PhotoPathsMimeType[] = "application/x-wayfix-photo-paths";

    // The fixed hue of a kind of marker.
    static QRgb markerColor(MarkerKind kind);
    static QString markerKindText(MarkerKind kind);
    static QByteArray encodePhotoPaths(const QStringList &paths);
    static QStringList decodePhotoPaths(const QByteArray &data);

    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    // The map takes the source over; none draws the plain background only.
    void setTileSource(TileSource *source);
    TileSource *tileSource() const { return m_tiles; }

    // Points reading 0, 0 (a logger without a fix) are left out. The view fits the track and
    // the photos when it is next shown, or at once when it is showing.
    void setTrack(const Track &track);
    int segmentCount() const { return int(m_segments.size()); }
    // Replaces the markers; the selection goes. Until the map is moved by hand, the view fits
    // the track and the photos again.
    void setPhotos(const QList<MapPhoto> &photos);
    const QList<MapPhoto> &photos() const { return m_photos; }
    // Highlights one marker (-1 none), and brings it into view when asked; emits nothing.
    void selectPhoto(int index, bool reveal = true);
    int selectedPhoto() const { return m_selected; }
    // The kinds the legend lists: those of the markers shown, in MarkerKind's order.
    QList<MarkerKind> legendKinds() const;
    // The clusters at a zoom level, singles among them; kept until the photos change.
    const QList<MapCluster> &clustersAt(int zoom) const;
    // Tiles in view could not be fetched for want of a connection.
    bool offline() const { return m_offline; }
    // Where the legend, the offline notice and the tiles' credit are drawn; empty while there
    // is none.
    QRect legendBox() const;
    QRect noticeBox() const;
    QRect attributionBox() const;

    // Shows the whole track and every photo as close as they fit.
    void fitToTrack();
    // Centres the map on a position at a zoom level.
    void setView(double latitude, double longitude, int zoom);
    int zoom() const { return m_zoom; }
    // Where a position is drawn, in widget coordinates, and back.
    QPointF toScreen(double latitude, double longitude) const;
    void toPosition(const QPointF &point, double &latitude, double &longitude) const;
    // The single marker under a widget point, the selected one first; -1 for none.
    int photoAt(const QPointF &point) const;
    // The cluster of several under a widget point, in clustersAt(zoom()); -1 for none.
    int clusterAt(const QPointF &point) const;
    // The position on the track's line nearest a widget point within TrackReach; false when
    // the line passes farther away.
    bool trackPointNear(const QPointF &point, double &latitude, double &longitude) const;

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // A marker was clicked; it is selected already.
    void photoClicked(int index);
    // A marker with a path was dragged to a position and let go there.
    void photoMoved(int index, double latitude, double longitude);
    // Photos listed elsewhere were dropped at a position.
    void photosDropped(const QStringList &paths, double latitude, double longitude);
    // The context menu was asked for at a widget point.
    void menuRequested(const QPointF &point, const QPoint &globalPoint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static QString offlineText();
    // The widget's top left corner in world pixels.
    QPointF topLeft() const;
    QPointF unitToScreen(const QPointF &unit) const;
    void zoomAbout(const QPointF &point, int zoom);
    void panBy(const QPointF &pixels);
    void clampCentre();
    void photosChanged();
    void drawTiles(QPainter &painter);
    void drawGrid(QPainter &painter);
    void drawTrack(QPainter &painter);
    void drawPhotos(QPainter &painter);
    void drawLegend(QPainter &painter);
    void drawOfflineNotice(QPainter &painter);
    void drawScaleBar(QPainter &painter);
    void drawAttribution(QPainter &painter);

    // A piece of a segment's line at one zoom level, in world pixels, with its bounds.
    struct TrackPiece {
        QRectF bounds;
        QPolygonF line;
    };
    // The track's lines at a zoom level without the points that fall within a pixel of the one
    // before, cut into pieces so the paint skips those out of view; kept until the track changes.
    const QList<TrackPiece> &trackAt(int zoom) const;

    TileSource *m_tiles = nullptr;
    Colours::MapColours m_colours;                        // under the widget's palette
    QList<QPolygonF> m_segments;                          // on the unit square
    mutable QHash<int, QList<TrackPiece>> m_trackPieces;  // by zoom level
    QList<MapPhoto> m_photos;
    QList<QPointF> m_photoUnits;
    QList<QPointF> m_oldUnits;  // where each photo's ring is; for hasOldPosition only
    mutable QHash<int, QList<MapCluster>> m_clusters;  // by zoom level
    int m_selected = -1;
    QPointF m_centre {0.5, 0.5};  // on the unit square
    int m_zoom = 1;
    bool m_fitPending = true;
    bool m_moved = false;  // by hand since the last fit
    bool m_offline = false;
    int m_wheelRest = 0;
    int m_pressedPhoto = -1;
    int m_pressedCluster = -1;
    int m_movingPhoto = -1;  // a marker being dragged
    bool m_dragging = false;
    QPointF m_pressPoint;
    QPointF m_lastPoint;
};
