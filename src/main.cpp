// fptool: tests and operates a fiscal cash-register printer over a serial port.
#include "app_start.h"
#include "platform/process.h"
#include "settings/setup_file.h"
#include "settings/user_folder.h"
#include "platform/terminal.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    DisableCoreDumps();  // before any secret is in memory
    UseParentConsoleStreams();
    // --help and --version answer without a display: before QApplication.
    const StartOptions options = ReadStartOptions(argc, argv);
    if (options.help || options.version) {
        // The catalogs need an application object, not a display.
        QCoreApplication core(argc, argv);
        UseLanguageOfFolder(options.userFolder ? UserWorkFolder() : QDir::currentPath());
        const QString text = options.help ? StartHelpText() : VersionText();
        return WriteText(stdout, text) ? 0 : 1;
    }
    QApplication app(argc, argv);
    return RunFptool(app, options);
}
