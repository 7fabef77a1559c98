// fptool-cli: the device operations from a terminal or a script.
#include "cli.h"

#include <QCoreApplication>

#include <sys/prctl.h>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    // The program holds the installation's device codes in memory: no core file may keep them.
    const struct rlimit none {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fptool-cli"));
    return RunCli(app.arguments().mid(1));
}
