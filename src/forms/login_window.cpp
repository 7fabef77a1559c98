#include "login_window.h"

#include "settings/installation_settings.h"
#include "settings/setup_file.h"
#include "main_window.h"
#include "widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QShowEvent>

#include <algorithm>

LoginWindow::LoginWindow(const InstallationSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Логирање"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    setFixedSize(273, 158);

    auto* passwordLabel = new QLabel(QStringLiteral("Лозинка"), this);
    passwordLabel->setObjectName(QStringLiteral("Label22"));
    passwordLabel->setFont(FormFont(16, true));
    QPalette navy = passwordLabel->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    passwordLabel->setPalette(navy);
    passwordLabel->setGeometry(18, 26, 90, 22);

    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("Edit2"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setFont(FormFont(16, true));
    m_passwordEdit->setGeometry(110, 22, 145, 28);
    m_passwordEdit->installEventFilter(this);

    m_loginButton = new GlyphButton(QStringLiteral("Влез"), DrawGlyph(Glyph::Enter), this);
    m_loginButton->setObjectName(QStringLiteral("BitBtn2"));
    m_loginButton->setGeometry(30, 80, 89, 57);
    m_closeButton = new GlyphButton(QStringLiteral("Излез"), DrawGlyph(Glyph::Exit), this);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    m_closeButton->setGeometry(154, 80, 89, 57);

    setTabOrder(m_passwordEdit, m_loginButton);
    setTabOrder(m_loginButton, m_closeButton);
    connect(m_loginButton, &QToolButton::clicked, this, &LoginWindow::onLoginClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &LoginWindow::onCloseClicked);
}

void LoginWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        CenterOnScreen(this);
        onShown();
    }
    QWidget::showEvent(event);
}

void LoginWindow::onShown()
{
    SetupSettings setup;
    try {
        setup = ReadSetupFileForShowing(this);
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    if (setup.language == ProgramLanguage::English) {
        m_loginButton->setText(QStringLiteral("Ok"));
        m_closeButton->setText(QStringLiteral("Exit"));
    }
    m_passwordEdit->setFocus();
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_passwordEdit && event->type() == QEvent::KeyPress)
        return onPasswordKeyPressed(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

bool LoginWindow::onPasswordKeyPressed(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    onLoginClicked();
    return true;
}

void LoginWindow::onLoginClicked()
{
    QString typed = m_passwordEdit->text();
    QString problem;
    if (!m_settings.checkLoginPassword(typed, &problem)) {
        if (problem.isEmpty())
            QMessageBox::warning(this, QApplication::applicationDisplayName(), QStringLiteral("Погрешна лозинка!"));
        else
            ShowError(this, problem);  // no password set, or the settings file cannot be used
        return;
    }
    // The password has done its work: out of the field, and this copy overwritten (once the field
    // has let go of it, this is the only holder of the buffer).
    m_passwordEdit->clear();
    if (!typed.isEmpty())
        std::fill(typed.begin(), typed.end(), QChar(u'\0'));
    showMainWindowModally();
}

namespace {

// Ends a local event loop when the watched window is hidden (closed).
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : m_loop(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

}  // namespace

void LoginWindow::showMainWindowModally()
{
    if (!m_mainWindow)
        return;
    QPointer<MainWindow> window = m_mainWindow;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    if (window->isVisible()) {
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        loop.exec(QEventLoop::DialogExec);
    }
    if (window)
        window->setWindowModality(Qt::NonModal);
}

void LoginWindow::onCloseClicked() { close(); }
