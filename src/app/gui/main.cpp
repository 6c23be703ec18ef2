#include "geotag/geotagsession.h"
#include "mainwindow.h"
#include "startup.h"
#include "util/datafiles.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (const std::optional<int> code = answerInfoOptions(argc, argv))
        return *code;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Wayfixer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wayfix.png")));
    installTranslations(app);

    // Starts ExifTool and waits for its first answer; the session outlives the window, and
    // ending it stops ExifTool.
    GeotagSession session;
    session.startExifTool();
    session.loadSettings();

    MainWindow window(session);
    window.show();
    if (const QStringList tracks = namedTrackFiles(QCoreApplication::arguments());
        !tracks.isEmpty())
        window.openGpsFiles(tracks);
    return app.exec();
}
