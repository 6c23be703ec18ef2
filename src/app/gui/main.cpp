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
    const auto globalMeta = std::make_unique<TMeta>();
    GlobalMeta = globalMeta.get();
    TimeZoneInfo = ReadSystemZoneRule();

    TfrmMain frmMain;
    TdlgSetTimezone dlgSetTimezone(&frmMain);  // loads the time settings
    TdlgOptions dlgOptions(&frmMain);          // loads the sidecar option
    frmMain.SetSettingsDialogs(&dlgSetTimezone, &dlgOptions);
    frmMain.show();
    return app.exec();
}
