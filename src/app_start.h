#pragma once
// The program's start: setup.ini first, then the windows, then the message loop.
#include <QString>

#include <memory>

class QApplication;
class QWidget;
class InstallationSettings;
class LoginWindow;
class MainWindow;
class StatusWindow;

// The three windows of one run; they live until the program ends.
class FptoolWindows {
public:
    ~FptoolWindows();

    // Reads setup.ini and creates the windows: the login window only when the login setting asks for it.
    // That reading also serves the first showing of the login and main windows. A missing or
    // unreadable setup.ini is shown in an error box that names the full path looked at; then no window
    // is created and the result is empty.
    static std::unique_ptr<FptoolWindows> Create();

    // The application's main window: the login window when there is one, else the main window.
    QWidget* applicationWindow() const;

    std::unique_ptr<InstallationSettings> settings;
    std::unique_ptr<LoginWindow> loginWindow;  // may be empty
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<StatusWindow> statusWindow;
};

// fptool's own options. Everything else on the command line (-platform, -style ...) is Qt's.
struct StartOptions {
    bool help = false;        // -h, --help: StartHelpText() on stdout, exit code 0
    bool version = false;     // --version: "fptool <version>" on stdout, exit code 0
    bool userFolder = false;  // --user-folder: work in UserWorkFolder() (what the menu entry starts)
};

// Picks fptool's options out of the command line; needs no QApplication (nor a display).
StartOptions ReadStartOptions(int argc, const char* const* argv);
// The answer to --help, in Macedonian: the options and where the files are.
QString StartHelpText();
// The answer to --version.
QString VersionText();

// The whole run; returns the exit code. With options.userFolder the per-user folder is made and
// entered first (EnterUserWorkFolder); when that fails, an error box says why and the result is 1.
// Then setup.ini of the working folder: 1 when it cannot be read.
int RunFptool(QApplication& app, const StartOptions& options = {});
