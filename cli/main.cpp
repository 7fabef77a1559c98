// fptool-cli: the device operations from a terminal or a script.
#include "cli.h"
#include "platform/process.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    DisableCoreDumps();  // the installation's device codes are in memory
    UseParentConsoleStreams();

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fptool-cli"));
    return RunCli(app.arguments().mid(1));
}
