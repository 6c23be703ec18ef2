#pragma once

#include <QWidget>

class GeotagSession;
class MapView;

// The map in a window of its own, beside the main window and not blocking it; its background
// tiles come from the session's stored settings.
class MapWindow : public QWidget {
    Q_OBJECT
public:
    explicit MapWindow(const GeotagSession &session, QWidget *parent = nullptr);

    MapView *view() const { return m_view; }

private:
    MapView *m_view;
};
