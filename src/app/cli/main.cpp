/*
 * Sets up Qt and its translations, then hands the arguments to runWayfixCli.
 */
#include "cli/wayfixcli.h"
#include "util/datafiles.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    installTranslations(app);
    return runWayfixCli(QCoreApplication::arguments());
}
