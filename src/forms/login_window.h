#pragma once
// The login window: a password in front of the main window. Each control keeps the name it has in the
// window's design as its objectName.
#include <QWidget>

class QLineEdit;
class QToolButton;
class InstallationSettings;
class MainWindow;

class LoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoginWindow(const InstallationSettings& settings, QWidget* parent = nullptr);

    // The main window that a correct password shows.
    void setMainWindow(MainWindow* mainWindow) { m_mainWindow = mainWindow; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Each showing: setup.ini read (English captions), the focus in the password field.
    void onShown();
    void onLoginClicked();
    void onCloseClicked();

private:
    // Enter in the password field logs in as the login button does; other keys go to the field.
    // Returns whether the key was taken.
    bool onPasswordKeyPressed(int key);
    void showMainWindowModally();

    const InstallationSettings& m_settings;
    MainWindow* m_mainWindow = nullptr;

    QLineEdit* m_passwordEdit = nullptr;  // masked
    QToolButton* m_loginButton = nullptr;
    QToolButton* m_closeButton = nullptr;
};
