/*
 * Builds the map window and the markers it shows. plannedMarker turns a surveyed photo and its
 * plan into one marker, choosing its kind by the planned action and its place by the new position
 * when one is written, else by the photo's old one. MapWindow puts a button bar above a MapView,
 * sends its keys to the view and answers the view's menu requests with a menu built at the clicked
 * point. The menu's actions only emit signals, and the selection they need comes from m_selected
 * when it is set.
 */
#include "mapwindow.h"

#include "desktop.h"
#include "geotag/geotagsession.h"
#include "util/decimal.h"
#include "widgets/tilesource.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// Returns false when the photo has nowhere to be shown. For example, Write with texts "48.1" and
// "11.5" gives a Write marker there that remembers any old position, while Skip with an old
// position gives a Kept marker at the old one.
bool plannedMarker(const SurveyedPhoto &photo, const PhotoPlan &plan, MapPhoto &marker)
{
    // Cleared first, so nothing of a marker filled before is left in it.
    marker = {};
    marker.name = QFileInfo(photo.path).fileName();
    // A photo no command can name cannot be placed either.
    if (photo.nativePath.isEmpty())
        marker.path = photo.path;
    bool writes = false;
    switch (plan.action) {
    case PlannedAction::Write:
    case PlannedAction::WriteSidecar:
        writes = true;
        marker.kind = MarkerKind::Write;
        break;
    case PlannedAction::AskOverwrite:
    case PlannedAction::AskWriteProtected:
        writes = true;
        marker.kind = MarkerKind::Ask;
        break;
    case PlannedAction::Skip:
    case PlannedAction::RemoveGps:  // the map shows where photos are put, not taken away from
        marker.kind = MarkerKind::Kept;
        break;
    case PlannedAction::CannotWrite:
    case PlannedAction::Unreadable:
    case PlannedAction::Pending:
        marker.kind = MarkerKind::Skip;
        break;
    }
    // A hand placement overrides only the kind; whether the plan writes is still decided by the
    // action.
    if (plan.placedByHand)
        marker.kind = MarkerKind::PlacedByHand;
    // Waypoint texts carry their signs.
    const bool hasOld = photo.surveyed && photo.hasPosition;
    // Both texts must parse; when either fails, a writing plan falls through to the old position.
    if (writes && parseDecimal(QStringView(plan.position.latitude), marker.latitude) &&
        parseDecimal(QStringView(plan.position.longitude), marker.longitude)) {
        marker.hasOldPosition = hasOld;
        marker.oldLatitude = photo.oldLatitude;
        marker.oldLongitude = photo.oldLongitude;
        return true;
    }
    // Pending or Unreadable with no old position, for example, gives no marker.
    if (!hasOld)
        return false;
    // Nothing new: it stays where it is, and is shown there.
    if (writes)
        marker.kind = MarkerKind::Skip;
    marker.latitude = photo.oldLatitude;
    marker.longitude = photo.oldLongitude;
    return true;
}

// The session is read here only for its tile settings.
MapWindow::MapWindow(const GeotagSession &session, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(tr("Map"));
    closeOnEscape(this);
    m_view = new MapView(this);
    m_view->setObjectName(QStringLiteral("mapView"));
    m_view->setAccessibleName(tr("Map"));
    m_view->setAccessibleDescription(
        tr("The track and the photos. The arrow keys move the map, + and - zoom."));
    m_view->setTileSource(TileSource::fromSettings(session.mapTileSettings()));
    // The keys zoom and pan the map, whatever was clicked last in the window.
    setFocusProxy(m_view);
    m_btnFit = new QPushButton(tr("&Fit track and photos"), this);
    m_btnFit->setObjectName(QStringLiteral("btnFitMap"));
    connect(m_btnFit, &QPushButton::clicked, m_view, &MapView::fitToTrack);
    auto *hint = new QLabel(tr("Drag photos from the preview onto the map to place them."), this);
    hint->setObjectName(QStringLiteral("laMapHint"));
    // Each request builds a fresh menu for that point, which deletes itself once closed.
    connect(m_view, &MapView::menuRequested, this,
            [this](const QPointF &point, const QPoint &globalPoint) {
                QMenu *menu = contextMenu(point);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(globalPoint);
            });

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->addWidget(m_btnFit);
    bar->addWidget(hint, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);
    // The extra 8 covers the bar's top and bottom margins of 4 each.
    resize(m_view->sizeHint() + QSize(0, m_btnFit->sizeHint().height() + 8));
}

QMenu *MapWindow::contextMenu(const QPointF &point)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnMap"));
    const auto add = [menu](const char *name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    // Captured by value below, so the action uses the clicked position even if the view moves
    // while the menu is open.
    double latitude = 0, longitude = 0;
    m_view->toPosition(point, latitude, longitude);
    const int photo = m_view->photoAt(point);
    // The selection is read once, when the menu opens; with no callback set it counts as empty.
    const QStringList selected = m_selected ? m_selected() : QStringList();
    if (photo >= 0) {
        const MapPhoto &marker = m_view->photos().at(photo);
        // Forgetting is offered only for a hand-placed marker that carries a path.
        if (marker.kind == MarkerKind::PlacedByHand && !marker.path.isEmpty()) {
            QAction *forget = add("miForgetPlacement", tr("&Use the track's position again"));
            connect(forget, &QAction::triggered, this,
                    [this, path = marker.path] { emit placementForgotten(path); });
        }
    } else {
        QAction *place = add("miPlaceHere", tr("&Place selected photos here"));
        place->setEnabled(!selected.isEmpty());
        connect(place, &QAction::triggered, this,
                [this, latitude, longitude] { emit placeSelectedHere(latitude, longitude); });
        double trackLatitude = 0, trackLongitude = 0;
        // When no track point is near, the position stays 0, 0, but the action is then disabled.
        const bool onTrack = m_view->trackPointNear(point, trackLatitude, trackLongitude);
        QAction *takenHere = add("miTakenHere", tr("&Taken here"));
        // The clock correction needs exactly one photo, so it is disabled for none or several.
        takenHere->setEnabled(onTrack && selected.size() == 1);
        takenHere->setToolTip(tr("Select one photo and choose a point on the track"));
        connect(takenHere, &QAction::triggered, this, [this, trackLatitude, trackLongitude] {
            emit this->takenHere(trackLatitude, trackLongitude);
        });
    }
    menu->addSeparator();
    // Fitting is offered on every menu, marker or not.
    QAction *fit = add("miFitMap", tr("&Fit track and photos"));
    connect(fit, &QAction::triggered, m_view, &MapView::fitToTrack);
    return menu;
}
