/*
 * Starts the GUI: names the application and sets its icon, reads the system zone rule into a
 * global, then builds the main window and its two settings dialogs and hands the dialogs to it.
 */
#include "app/appinfo.h"
#include "app/mainwindow.h"
#include "platform/systemzone.h"
#include "time/options.h"
#include "time/timezonesetting.h"
#include "time/zonerule.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Wayfixer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wayfix.png")));

    TimeZoneInfo = ReadSystemZoneRule();

    TfrmMain frmMain;
    // Both dialogs have the window as parent and live on the stack until the event loop ends.
    TdlgSetTimezone dlgSetTimezone(&frmMain);  // loads the time settings
    TdlgOptions dlgOptions(&frmMain);          // loads the sidecar option
    frmMain.SetSettingsDialogs(&dlgSetTimezone, &dlgOptions);
    frmMain.show();
    return app.exec();
}
