#include "geotag/geotagsession.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Wayfixer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wayfix.png")));

    // Starts ExifTool and waits for its first answer; the session outlives the window, and
    // ending it stops ExifTool.
    GeotagSession session;
    session.startExifTool();
    session.loadSettings();

    MainWindow window(session);
    window.show();
    return app.exec();
}
