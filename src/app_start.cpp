#include "app_start.h"

#include "forms/main_form.h"
#include "forms/status_form.h"
#include "forms/test_form.h"
#include "forms/widgets.h"
#include "settings.h"
#include "setup_file.h"

#include <QApplication>

FptoolWindows::~FptoolWindows() = default;

std::unique_ptr<FptoolWindows> FptoolWindows::Create()
{
    SetupSettings setup;
    try {
        setup = ReadSetupFile();
    } catch (const SetupFileError& error) {
        ShowError(nullptr, error.message());
        return nullptr;
    }

    auto windows = std::make_unique<FptoolWindows>();
    windows->settings = std::make_unique<InstallationSettings>();
    if (setup.login == QLatin1String("DA"))
        windows->login = std::make_unique<TMainForm>(*windows->settings);
    // The status window exists before the main window so that the main window can hand it the
    // status texts; it stays hidden until a decoding shows it.
    windows->status = std::make_unique<TstatusForm>();
    windows->main = std::make_unique<TTestForm>(windows->status.get(), *windows->settings);
    if (windows->login)
        windows->login->setMainWindow(windows->main.get());
    // setup.ini is read once here; its first showing of each window takes this reading.
    if (windows->login)
        HandSetupToFirstShowing(windows->login.get(), setup);
    HandSetupToFirstShowing(windows->main.get(), setup);

    // The exit command found "DA": the login window goes too, and with it the program.
    TMainForm* login = windows->login.get();
    QObject::connect(windows->main.get(), &TTestForm::exitApplicationRequested, windows->main.get(), [login] {
        if (login)
            login->close();
    });
    return windows;
}

QWidget* FptoolWindows::applicationWindow() const
{
    return login ? static_cast<QWidget*>(login.get()) : static_cast<QWidget*>(main.get());
}

int RunFptool(QApplication& app)
{
    app.setApplicationName(QStringLiteral("fptool"));
    app.setWindowIcon(DrawAppIcon());
    KeepWindowsOnScreen(app);
    const std::unique_ptr<FptoolWindows> windows = FptoolWindows::Create();
    if (!windows)
        return 1;
    windows->applicationWindow()->show();
    return app.exec();
}
