#include "mapwindow.h"

#include "geotag/geotagsession.h"
#include "widgets/mapview.h"
#include "widgets/tilesource.h"

#include <QVBoxLayout>

MapWindow::MapWindow(const GeotagSession &session, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmMap"));
    setWindowTitle(tr("Map"));
    m_view = new MapView(this);
    m_view->setObjectName(QStringLiteral("mapView"));
    m_view->setTileSource(TileSource::fromSettings(session.mapTileSettings()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(m_view->sizeHint());
}
