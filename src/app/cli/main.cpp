#include "cli/wayfixcli.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runWayfixCli(QCoreApplication::arguments());
}
