#pragma once

#include "track/trackpoint.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QWidget>

class QPainter;
class TileSource;

// A photo placed on the map.
struct MapPhoto {
    QString name;
    double latitude = 0;
    double longitude = 0;
};

// A map of the track and the photos, in the web map projection: each track segment a line of
// its own, each photo a marker that can be clicked and selected, so a list beside it can follow
// the map and lead it. The wheel zooms about the pointer and a drag pans. Tiles, when a source
// is set, are drawn over a plain background with a latitude/longitude grid; the track, the
// markers, a scale bar and the tiles' credit go on top, so without tiles the map still reads.
class MapView : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb BackgroundColor = 0xfff2efe9;
    static constexpr QRgb GridColor = 0xffc3c6d0;
    static constexpr QRgb TrackColor = 0xffd0206a;
    static constexpr QRgb PhotoColor = 0xff1f5fd0;
    static constexpr QRgb SelectedPhotoColor = 0xffff9d00;
    static constexpr QRgb ScaleBarColor = 0xff202020;

    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    // The map takes the source over; none draws the plain background only.
    void setTileSource(TileSource *source);
    TileSource *tileSource() const { return m_tiles; }

    // Points reading 0, 0 (a logger without a fix) are left out. The view fits the track when
    // it is next shown, or at once when it is showing.
    void setTrack(const Track &track);
    int segmentCount() const { return int(m_segments.size()); }
    // Replaces the markers; the selection goes.
    void setPhotos(const QList<MapPhoto> &photos);
    const QList<MapPhoto> &photos() const { return m_photos; }
    // Highlights one marker (-1 none) and brings it into view; emits nothing.
    void selectPhoto(int index);
    int selectedPhoto() const { return m_selected; }

    // Shows the whole track (or the photos, when there is no track) as close as it fits.
    void fitToTrack();
    // Centres the map on a position at a zoom level.
    void setView(double latitude, double longitude, int zoom);
    int zoom() const { return m_zoom; }
    // Where a position is drawn, in widget coordinates.
    QPointF toScreen(double latitude, double longitude) const;
    // The marker under a widget point, the selected one first; -1 for none.
    int photoAt(const QPointF &point) const;

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // A marker was clicked; it is selected already.
    void photoClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The widget's top left corner in world pixels.
    QPointF topLeft() const;
    QPointF unitToScreen(const QPointF &unit) const;
    void zoomAbout(const QPointF &point, int zoom);
    void clampCentre();
    void drawTiles(QPainter &painter);
    void drawGrid(QPainter &painter);
    void drawTrack(QPainter &painter);
    void drawPhotos(QPainter &painter);
    void drawScaleBar(QPainter &painter);
    void drawAttribution(QPainter &painter);

    TileSource *m_tiles = nullptr;
    QList<QPolygonF> m_segments;  // on the unit square
    QList<MapPhoto> m_photos;
    QList<QPointF> m_photoUnits;
    int m_selected = -1;
    QPointF m_centre {0.5, 0.5};  // on the unit square
    int m_zoom = 1;
    bool m_fitPending = true;
    int m_wheelRest = 0;
    int m_pressedPhoto = -1;
    bool m_dragging = false;
    QPointF m_pressPoint;
    QPointF m_lastPoint;
};
