/*
 * Takes fptool from its command line to its message loop and decides when it ends. RunFptool hands
 * the parsed options to StartFptool, which opens the journal file, settles the working folder and
 * has FptoolWindows::Create build the windows, in this order because a relative journal name
 * belongs to the starting folder and setup.ini to the working folder. Each of these three steps
 * can refuse with a text, which is then shown in a box instead of the windows. Otherwise
 * ProgramEnd watches the login and main windows, and its ended signal quits the application.
 */
#include "app_start.h"

#include <QCoreApplication>

#include "forms/login_window.h"
#include "journal_file.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "forms/dialogs.h"
#include "forms/glyphs.h"
#include "forms/window_placement.h"
#include "settings/installation_settings.h"
#include "settings/port_memory.h"
#include "settings/setup_file.h"
#include "settings/user_folder.h"
#include "platform/terminal.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Says "first window painted" (category fptool.ui, debug) once the first window's first paint is
// done: the start-up benchmark measures the time to it.
Q_LOGGING_CATEGORY(lcStart, "fptool.ui", QtWarningMsg)

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            // A filter sees the event before the widget does. The zero timer runs back in the
            // event loop, after this paint has been handled.
            QTimer::singleShot(0, this, [] { qCDebug(lcStart) << "first window painted"; });
        }
        return false;
    }
};


// fptool's start and --help: the context of these texts in the catalogs.
struct AppStart {
    // The argument is the context the catalogs are searched by: with another name here the
    // existing translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(AppStart)
};

}  // namespace


ProgramEnd::ProgramEnd(const QList<QWidget*>& ownWindows)
{
    // Qt would otherwise quit by its own rule when the last window closes; from here on check()
    // decides.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    for (QWidget* window : ownWindows) {
        m_windows << window;
        window->installEventFilter(this);
    }
}

// Spontaneous hides come from the window system, minimizing for instance, and do not count; a hide
// made by the program or by closing the window leads to check().
bool ProgramEnd::eventFilter(QObject*, QEvent* event)
{
    // Looked at once the closing is over: the login window comes back when the main window goes.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        QMetaObject::invokeMethod(this, &ProgramEnd::check, Qt::QueuedConnection);
    return false;
}

void ProgramEnd::check()
{
    for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
        if (window && window->isVisible())
            return;
    }
    // Two windows hidden in one go queue two checks, and both can find nothing visible; the flag
    // lets the first emit and silences the second.
    if (!std::exchange(m_ended, true))
        emit ended();
}

FptoolWindows::~FptoolWindows() = default;

// Returns null and fills *problem when setup.ini cannot be read; `problem` itself may be null.
// Create() shows no window, so the caller can still attach listeners first.
std::unique_ptr<FptoolWindows> FptoolWindows::Create(QString* problem)
{
    SetupSettings setup;
    try {
        setup = ReadSetupFile();
    } catch (const SetupFileError& error) {
        if (problem)
            *problem = error.message();
        return nullptr;
    }
    // Before the windows are made: they take their words from the catalogs of this language.
    UseProgramLanguage(setup.language);

    auto windows = std::make_unique<FptoolWindows>();
    windows->settings = std::make_unique<InstallationSettings>();
    // Without a login loginWindow stays null, and the rest of the code tests for that null.
    if (setup.loginRequired)
        windows->loginWindow = std::make_unique<LoginWindow>(*windows->settings);
    // The status window exists before the main window so that the main window can hand it the
    // status texts; it stays hidden until a decoding shows it.
    windows->statusWindow = std::make_unique<StatusWindow>();
    windows->mainWindow = std::make_unique<MainWindow>(windows->statusWindow.get(), *windows->settings);
    if (windows->loginWindow)
        windows->loginWindow->setMainWindow(windows->mainWindow.get());
    // setup.ini is read once here; its first showing of each window takes this reading.
    if (windows->loginWindow)
        HandSetupToFirstShowing(windows->loginWindow.get(), setup);
    HandSetupToFirstShowing(windows->mainWindow.get(), setup);

    // The exit command found "DA": the login window goes too, and with it the program.
    LoginWindow* login = windows->loginWindow.get();
    // The main window is also the context object, so the connection goes when it does. With
    // `login` null the request does nothing here, and ended() follows from the main window's own
    // hiding.
    QObject::connect(windows->mainWindow.get(), &MainWindow::exitApplicationRequested, windows->mainWindow.get(),
                     [login] {
                         if (login)
                             login->close();
                     });
    // The status window is not in the list: left open alone, it does not keep the program running.
    windows->end = std::make_unique<ProgramEnd>(
        QList<QWidget*>{windows->mainWindow.get()} << (login ? QList<QWidget*>{login} : QList<QWidget*>{}));
    return windows;
}

QWidget* FptoolWindows::applicationWindow() const
{
    return loginWindow ? static_cast<QWidget*>(loginWindow.get()) : static_cast<QWidget*>(mainWindow.get());
}

// Picks out fptool's own options and passes over the rest, since Qt's options can stand in the
// same argv. When --journal is repeated with names the last one counts: `--journal=a --journal b`
// gives b.
StartOptions ReadStartOptions(int argc, const char* const* argv)
{
    StartOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // After `--journal` the next argument is taken as the name whatever it looks like:
        // `--journal --help` sets the file to "--help" and leaves help false. As the last argument
        // it has no name, and journalWithoutFile is set.
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)
            options.help = true;
        else if (std::strcmp(argument, "--version") == 0)
            options.version = true;
        else if (std::strcmp(argument, "--user-folder") == 0)
            options.userFolder = true;
        else if (std::strncmp(argument, "--journal=", 10) == 0)
            options.journalFile = QString::fromLocal8Bit(argument + 10);
        else if (std::strcmp(argument, "--journal") == 0 && i + 1 < argc)
            options.journalFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argument, "--journal") == 0)
            options.journalWithoutFile = true;
    }
    // `--journal=` and `--journal ""` both give an empty name. It becomes the no-name case here,
    // so that StartFptool refuses it and does not take it for a path.
    if (options.journalFile && options.journalFile->isEmpty()) {
        options.journalFile.reset();
        options.journalWithoutFile = true;
    }
    return options;
}

QString StartHelpText()
{
    const QString folder = QDir::toNativeSeparators(UserWorkFolder());
#ifdef Q_OS_WIN
    // arg() replaces only a percent sign followed by a number (or by L and a number), so
    // %LOCALAPPDATA% and %ProgramData% stay as typed. The three values go into one call, which
    // fills them in together: a path that happens to contain %2 is not filled a second time.
    return AppStart::tr("Употреба: fptool.exe [--user-folder] [--journal ДАТОТЕКА] [опции на Qt]\n"
               "\n"
               "fptool тестира и ракува со фискален уред (фискална каса) преку сериска порта.\n"
               "\n"
               "Опции:\n"
               "  --user-folder  работи во личната папка на корисникот: %1\n"
               "                 (%LOCALAPPDATA%\\fptool). Ако ја нема, ја прави достапна само за корисникот,\n"
               "                 со setup.ini без најава и со македонски натписи. Врска или туѓа папка не се\n"
               "                 користи; ако другите можат да ја менуваат, ја затвора за нив. Така го пушта\n"
               "                 менито Start.\n"
               "  --journal ДАТОТЕКА\n"
               "                 го допишува дневникот на комуникацијата (секоја операција, нејзините рамки\n"
               "                 и како заврши; тајните скриени) на крајот на ДАТОТЕКА додека работи. Ако ја\n"
               "                 нема, ја прави достапна само за корисникот. Врска, нешто што не е обична\n"
               "                 датотека или туѓа датотека не се користи: fptool кажува зошто и завршува\n"
               "                 со излезен код 1.\n"
               "  -h, --help     ја печати оваа помош\n"
               "  --version      ја печати верзијата\n"
               "\n"
               "Датотеки во работната папка: setup.ini (поставки: L:DA ја вклучува најавата,\n"
               "Language:English ја дава целата програма на англиски, Language:Shqip на албански)\n"
               "и seq.ini (бројач на рамки, го прави главниот прозорец). Без --user-folder работната\n"
               "папка е папката од која е пуштен fptool. Ако таму нема setup.ini, а тоа е папката на\n"
               "fptool.exe (двоен клик во отпакуваниот zip), fptool работи во личната папка; инаку\n"
               "кажува каде ја барал setup.ini и завршува со излезен код 1.\n"
               "\n"
               "Поставките на инсталацијата (лозинки, код за трансфер) се во %2\n"
               "(%ProgramData%\\fptool\\settings.ini); ги поставува fptool-admin, пуштен како администратор.\n"
               "Папката и датотеката ги менуваат само администраторите (Properties, Security), а ги\n"
               "читаат сите корисници. Портот и брзината избрани последни се чуваат во %3\n"
               "и се нудат при следното пуштање.\n")
               .arg(folder.isEmpty() ? AppStart::tr("(не се најде домашна папка)") : folder,
                    QDir::toNativeSeparators(InstallationSettings::defaultFilePath()),
                    QDir::toNativeSeparators(UserStateFolder() + QStringLiteral("/port"))) +
           AppStart::tr("Дневникот на секоја операција (без тајните) се додава во %1\n"
                        "(%LOCALAPPDATA%\\fptool\\journal), една датотека на ден, само ваша.\n")
               .arg(QDir::toNativeSeparators(UserStateFolder() + QStringLiteral("/journal")));
#endif
    // tr() looks a text up by its whole literal: a change to a single character here, a space
    // included, makes it a new text, and the old translation no longer matches.
    return AppStart::tr("Употреба: fptool [--user-folder] [--journal ДАТОТЕКА] [опции на Qt, на пример -platform xcb]\n"
               "\n"
               "fptool тестира и ракува со фискален уред (фискална каса) преку сериска порта.\n"
               "\n"
               "Опции:\n"
               "  --user-folder  работи во личната папка на корисникот: %1\n"
               "                 ($XDG_DATA_HOME/fptool, инаку ~/.local/share/fptool). Ако ја нема, ја прави\n"
               "                 достапна само за корисникот, со setup.ini без најава и со македонски натписи.\n"
               "                 Врска или туѓа папка не се користи; ако другите можат да пишуваат во неа,\n"
               "                 добива права 700. Така го пушта менито.\n"
               "  --journal ДАТОТЕКА\n"
               "                 го допишува дневникот на комуникацијата (секоја операција, нејзините рамки\n"
               "                 и како заврши; тајните скриени) на крајот на ДАТОТЕКА додека работи. Ако ја\n"
               "                 нема, ја прави достапна само за корисникот (600). Врска, нешто што не е\n"
               "                 обична датотека или туѓа датотека не се користи: fptool кажува зошто и\n"
               "                 завршува со излезен код 1.\n"
               "  -h, --help     ја печати оваа помош\n"
               "  --version      ја печати верзијата\n"
               "\n"
               "Датотеки во работната папка: setup.ini (поставки: L:DA ја вклучува најавата,\n"
               "Language:English ја дава целата програма на англиски, Language:Shqip на албански)\n"
               "и seq.ini (бројач на рамки, го прави главниот прозорец). Без --user-folder работната\n"
               "папка е папката од која е пуштен fptool;\n"
               "ако таму нема setup.ini, fptool кажува каде ја барал и завршува со излезен код 1.\n"
               "\n"
               "Поставките на инсталацијата (лозинки, код за трансфер) се во\n"
               "$XDG_CONFIG_HOME/fptool/settings.ini (~/.config/fptool/settings.ini); ги поставува fptool-admin.\n"
               "Портот и брзината избрани последни се чуваат во $XDG_STATE_HOME/fptool/port\n"
               "(~/.local/state/fptool/port) и се нудат при следното пуштање.\n")
               .arg(folder.isEmpty() ? AppStart::tr("(не се најде домашна папка)") : folder) +
           AppStart::tr("Дневникот на секоја операција (без тајните) се додава во $XDG_STATE_HOME/fptool/journal\n"
                        "(~/.local/state/fptool/journal), една датотека на ден, само ваша.\n");
}

// Tells whether fptool runs in its program's folder with no setup.ini there, the case in which
// StartFptool moves to the per-user folder without --user-folder. Outside Windows the answer is
// always false.
bool StartedFromOwnFolder(const QString& workingFolder, const QString& programFolder)
{
#ifdef Q_OS_WIN
    // A setup.ini in the working folder settles it: that folder is used even when it is also the
    // program's.
    if (QFileInfo::exists(QDir(workingFolder).filePath(QStringLiteral("setup.ini"))))
        return false;
    // canonicalFilePath() resolves links and dots, and is empty for a folder that does not exist;
    // without the isEmpty() test two missing folders would count as the same. Case is ignored, so
    // C:\Tools and c:\tools match.
    const QString working = QFileInfo(workingFolder).canonicalFilePath();
    return !working.isEmpty() && working.compare(QFileInfo(programFolder).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#else
    Q_UNUSED(workingFolder);
    Q_UNUSED(programFolder);
    return false;
#endif
}

QString VersionText() { return QStringLiteral("fptool " FPTOOL_VERSION "\n"); }

namespace {

// What RunFptool does before its message loop: the journal file, the working folder, the windows.
// Returns why fptool does not start, or nothing (then `windows` are made, not shown yet).
std::optional<QString> StartFptool(const StartOptions& options, std::optional<JournalFile>& journal,
                                   std::unique_ptr<FptoolWindows>& windows)
{
    // The journal file first, named from the folder fptool was started in.
    if (options.journalWithoutFile || options.journalFile) {
        // emplace() builds the JournalFile in the caller's optional, so it outlives this function.
        // The name is made absolute at once: `log.txt` given in /tmp/a stays /tmp/a/log.txt
        // whatever folder is entered below. A missing name is tested first, since `--journal=a
        // --journal` sets both options.
        const QString problem = options.journalWithoutFile
                                    ? JournalFileMissingText()
                                    : journal.emplace(QFileInfo(*options.journalFile).absoluteFilePath()).problem();
        if (!problem.isEmpty()) {
            WriteText(stderr, problem + u'\n');
            return problem;
        }
    }
    // After QApplication: a file named by a relative path in Qt's own options is found as given.
    if (options.userFolder || StartedFromOwnFolder(QDir::currentPath(), QCoreApplication::applicationDirPath())) {
        QString problem, notice;
        if (!EnterUserWorkFolder(&problem, &notice)) {
            WriteText(stderr, problem + u'\n');
            return problem;
        }
        if (!notice.isEmpty())
            WriteText(stderr, notice + u'\n');
    }
    if (const QString notice = InstallationSettings().read().notice; !notice.isEmpty())
        WriteText(stderr, notice + u'\n');
    QString problem;
    // Has to come after the folder is settled, because setup.ini is looked for in the working
    // folder.
    windows = FptoolWindows::Create(&problem);
    if (!windows)
        return problem;
    MainWindow& main = *windows->mainWindow;
    if (journal)
        main.lineListeners().add(journal->listener(main.operationWords()));
    main.lineListeners().add(WireLog(main.operationWords()));
    return std::nullopt;
}

}  // namespace

int RunFptool(QApplication& app, const StartOptions& options)
{
    app.setApplicationName(QStringLiteral("fptool"));
    app.setApplicationVersion(QStringLiteral(FPTOOL_VERSION));
    app.setWindowIcon(DrawAppIcon());
    KeepWindowsOnScreen(app);
    // What is said before setup.ini is read for the windows (a journal file refused, the per-user
    // folder) is said in the language of the folder fptool was started in.
    UseLanguageOfFolder(QDir::currentPath());
    // Declared before `windows`, so destroyed after it: the main window can hold a listener made
    // by this journal.
    std::optional<JournalFile> journal;
    std::unique_ptr<FptoolWindows> windows;
    FirstPaint firstPaint;
    QPointer<QMessageBox> refusal;
    // A filled optional is a refusal; `windows` is then null and must not be used in this branch.
    if (const std::optional<QString> problem = StartFptool(options, journal, windows)) {
        // The box that says why is seen, run by the message loop; its closing ends fptool with exit code 1.
        refusal = ShowError(nullptr, *problem);
        QObject::connect(refusal, &QDialog::finished, &app, [&app] { app.exit(1); }, Qt::QueuedConnection);
    } else {
        // Installed before show(), or the first paint could slip by, and just when the message
        // would be printed, as an application-wide filter is called for every event.
        if (lcStart().isDebugEnabled())
            app.installEventFilter(&firstPaint);
        QObject::connect(windows->end.get(), &ProgramEnd::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        windows->applicationWindow()->show();
    }
    const int code = app.exec();
    // The QPointer is null if no box was made or it is already gone, and deleting null does
    // nothing.
    delete refusal;  // closed, its deletion pending
    return code;
}
