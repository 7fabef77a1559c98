// fptool: tests and operates a fiscal cash-register printer over a serial port.
#include "app_start.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return RunFptool(app);
}
