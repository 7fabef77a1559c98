#pragma once
// The program's start: setup.ini first, then the windows, then the message loop.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QApplication;
class QWidget;
class InstallationSettings;
class LoginWindow;
class MainWindow;
class StatusWindow;

// Which window's closing ends the program, in one place: closing one of the program's own windows
// (the login window when there is one, else the main window) ends it once none of them is on the
// screen. The main window hides the login window while it is up and brings it back when it closes,
// so with the login on the program ends when the login window is closed (its exit, or the exit
// command); with the login off when the main window is closed. Every other window (the status
// window, the journal, the About box, the port dialog, a message box, a progress dialog) closes
// without ending anything: the application's "last window closed" rule is off.
class ProgramEnd : public QObject {
    Q_OBJECT
public:
    explicit ProgramEnd(const QList<QWidget*>& ownWindows);

signals:
    // The program is to end now (RunFptool quits its event loop).
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    QList<QPointer<QWidget>> m_windows;
    bool m_ended = false;
};

// The three windows of one run; they live until the program ends.
class FptoolWindows {
public:
    ~FptoolWindows();

    // Reads setup.ini, puts its language to use (UseProgramLanguage) and creates the windows in it: the
    // login window only when the login setting asks for it.
    // That reading also serves the first showing of the login and main windows. A missing or
    // unreadable setup.ini: no window is created, the result is empty and `problem` says why, naming
    // the full path looked at (RunFptool shows it in an error box).
    static std::unique_ptr<FptoolWindows> Create(QString* problem = nullptr);

    // The application's main window: the login window when there is one, else the main window.
    QWidget* applicationWindow() const;

    std::unique_ptr<InstallationSettings> settings;
    std::unique_ptr<LoginWindow> loginWindow;  // may be empty
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<StatusWindow> statusWindow;
    std::unique_ptr<ProgramEnd> end;  // when the program ends
};

// fptool's own options. Everything else on the command line (-platform, -style ...) is Qt's.
struct StartOptions {
    bool help = false;        // -h, --help: StartHelpText() on stdout, exit code 0
    bool version = false;     // --version: "fptool <version>" on stdout, exit code 0
    bool userFolder = false;  // --user-folder: work in UserWorkFolder() (what the menu entry starts)
    // --journal FILE (or --journal=FILE): the journal's lines appended to FILE (JournalFile). A path
    // that is not absolute is taken from the folder fptool was started in.
    std::optional<QString> journalFile;
    bool journalWithoutFile = false;  // --journal last, without a file: the start is refused
};

// Picks fptool's options out of the command line; needs no QApplication (nor a display).
StartOptions ReadStartOptions(int argc, const char* const* argv);
// The answer to --help, in the program's language: the options and where the files are.
QString StartHelpText();
// Whether fptool, started without --user-folder, works in the per-user folder all the same: on
// Windows when it starts in its own folder (a double click on the unpacked zip's fptool.exe) and that
// folder has no setup.ini; a setup.ini in the working folder always wins. Never elsewhere.
bool StartedFromOwnFolder(const QString& workingFolder, const QString& programFolder);
// The answer to --version.
QString VersionText();

// The whole run; returns the exit code. A journal file that cannot be written (options.journalFile:
// a link, not a regular file, another user's, or not to be opened), or --journal without a file, is
// refused first: stderr and an error box say why and what to do, and the result is 1 (the user asked
// for a record of the line; a run without it would lose what they rely on). With options.userFolder,
// or StartedFromOwnFolder, the per-user folder is made and entered (EnterUserWorkFolder); when that fails, an error box says
// why and the result is 1. Then setup.ini of the working folder: 1 when it cannot be read. The main
// window's operations go to the journal file, and to the logging category fptool.wire. What is said
// before setup.ini is read for the windows is said in the language of the starting folder's setup.ini.
// A refusal's error box is shown by the message loop, as every window is; its closing ends the run.
int RunFptool(QApplication& app, const StartOptions& options = {});
