#pragma once

#include "geotag/photodecision.h"
#include "widgets/mapview.h"

#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <functional>

// The marker of a photo the preview has decided: where it will be, or where it stays, coloured
// by what Start will do; false for a photo that has no position to show.
bool plannedMarker(const SurveyedPhoto &photo, const PhotoPlan &plan, MapPhoto &marker);

class QMenu;
class QPushButton;
class GeotagSession;

// The map in a window of its own, beside the main window and not blocking it; its background
// tiles come from the session's stored settings. Its menu places the selected photos, finds the
// clock correction of a photo taken at a point of the track, and fits the view; what they do
// is the main window's.
class MapWindow : public QWidget {
    Q_OBJECT
public:
    explicit MapWindow(const GeotagSession &session, QWidget *parent = nullptr);

    MapView *view() const { return m_view; }
    // The paths of the photos selected, where the photos are listed or on the map.
    void setSelection(std::function<QStringList()> selected) { m_selected = std::move(selected); }
    // The menu for a point of the map, its actions named; the caller shows it or triggers one.
    QMenu *contextMenu(const QPointF &point);

signals:
    // The selected photos are to be placed at a position.
    void placeSelectedHere(double latitude, double longitude);
    // The one selected photo was taken where the track passes a position.
    void takenHere(double latitude, double longitude);
    // A photo placed by hand is to go back to its place by the track.
    void placementForgotten(const QString &path);

private:
    MapView *m_view;
    QPushButton *m_btnFit;
    std::function<QStringList()> m_selected;
};
