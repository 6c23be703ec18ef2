#include "app/appinfo.h"
#include "app/mainwindow.h"
#include "app/settingskeys.h"
#include "platform/settingsview.h"
#include "platform/systemzone.h"
#include "time/timesettings.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Wayfixer"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wayfix.png")));

    TimeZoneInfo = ReadSystemZoneRule();

    TfrmMain frmMain;
    {
        const SettingsView settings(QString::fromLatin1(ProgramKey));
        LoadTimeSettings(TimeSettings, settings);
    }
    frmMain.show();
    return app.exec();
}
