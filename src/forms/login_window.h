#pragma once
// The login window: a password in front of the main window. Its controls, named by what they are for
// (passwordEdit, loginButton, exitButton), are in login_window.ui.
#include <QWidget>

#include <memory>

class InstallationSettings;
class MainWindow;
namespace Ui {
class LoginWindow;
}

class LoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoginWindow(const InstallationSettings& settings, QWidget* parent = nullptr);
    ~LoginWindow() override;

    // The main window that a correct password shows; when it is closed, this window comes back.
    void setMainWindow(MainWindow* mainWindow);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Each showing: setup.ini read, the focus in the password field.
    void onShown();
    void onLoginClicked();
    void onCloseClicked();

private:
    // Enter in the password field logs in as the login button does; other keys go to the field.
    // Returns whether the key was taken.
    bool onPasswordKeyPressed(int key);
    // After a correct password: this window hides and the main window is the only one on the screen.
    void handOverToMainWindow();
    // The main window was closed: this window comes back (without its show steps: it was not closed,
    // only out of the way), unless it was closed meanwhile (the exit command).
    void mainWindowClosed();

    std::unique_ptr<Ui::LoginWindow> m_ui;
    const InstallationSettings& m_settings;
    MainWindow* m_mainWindow = nullptr;
    bool m_closeAsked = false;  // closed during the main window's operation: closes at its end
    bool m_handedOver = false;  // the main window is on the screen in this window's place
    bool m_closed = false;      // closed while the main window was up: it does not come back
};
