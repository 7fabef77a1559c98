// fptool: tests and operates a fiscal cash-register printer over a serial port.
#include "app_start.h"
#include "settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    DisableCoreDumps();  // before any secret is in memory
    QApplication app(argc, argv);
    return RunFptool(app);
}
