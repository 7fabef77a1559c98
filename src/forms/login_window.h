#pragma once
// The login window: a password in front of the main window.
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class InstallationSettings;
class TTestForm;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(const InstallationSettings& settings, QWidget* parent = nullptr);

    // The main window that a correct password shows.
    void setMainWindow(TTestForm* mainWindow) { m_mainWindow = mainWindow; }

    QLabel* Label22 = nullptr;
    QLineEdit* Edit2 = nullptr;      // the password, masked
    QToolButton* BitBtn2 = nullptr;  // "Влез"
    QToolButton* BitBtn1 = nullptr;  // "Излез"

public slots:
    void FormShow();
    void BitBtn2Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter in the password field moves the focus to the login button; nothing else.
    bool Edit2KeyDown(int key);
    void showMainWindowModally();

    const InstallationSettings& m_settings;
    TTestForm* m_mainWindow = nullptr;
};
