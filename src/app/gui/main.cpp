#include "geotag/appinfo.h"
#include "mainwindow.h"
#include "metadata/globalmeta.h"
#include "metadata/metadataengine.h"
#include "time/systemzone.h"
#include "dialogs/rawfilesdialog.h"
#include "dialogs/timezonedialog.h"
#include "time/zonerule.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Wayfixer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wayfix.png")));

    // Starts ExifTool and waits for its first answer; freed after the windows, which stops it.
    const auto globalMeta = std::make_unique<MetadataEngine>();
    GlobalMeta = globalMeta.get();
    TimeZoneInfo = readSystemZoneRule();

    MainWindow frmMain;
    TimeZoneDialog m_timeZoneDialog(&frmMain);  // loads the time settings
    RawFilesDialog m_rawFilesDialog(&frmMain);          // loads the sidecar option
    frmMain.setSettingsDialogs(&m_timeZoneDialog, &m_rawFilesDialog);
    frmMain.show();
    return app.exec();
}
