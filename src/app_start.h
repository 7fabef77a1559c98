#pragma once
// The program's start: setup.ini first, then the windows, then the message loop.
#include <memory>

class QApplication;
class QWidget;
class InstallationSettings;
class TMainForm;
class TTestForm;
class TstatusForm;

// The three windows of one run; they live until the program ends.
class FptoolWindows {
public:
    ~FptoolWindows();

    // Reads setup.ini and creates the windows: the login window only when the login setting is "DA".
    // That reading also serves the first showing of the login and main windows. A missing or
    // unreadable setup.ini is shown in an error box that names the full path looked at; then no window
    // is created and the result is empty.
    static std::unique_ptr<FptoolWindows> Create();

    // The application's main window: the login window when there is one, else the main window.
    QWidget* applicationWindow() const;

    std::unique_ptr<InstallationSettings> settings;
    std::unique_ptr<TMainForm> login;  // may be empty
    std::unique_ptr<TTestForm> main;
    std::unique_ptr<TstatusForm> status;
};

// The whole run; returns the exit code (1 when setup.ini cannot be read).
int RunFptool(QApplication& app);
