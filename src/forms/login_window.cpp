#include "login_window.h"

#include "settings/installation_settings.h"
#include "settings/setup_file.h"
#include "main_window.h"
#include "ui_login_window.h"
#include "dialogs.h"
#include "form_font.h"
#include "glyphs.h"
#include "window_placement.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

LoginWindow::LoginWindow(const InstallationSettings& settings, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::LoginWindow>()), m_settings(settings)
{
    m_ui->setupUi(this);
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);

    m_ui->passwordLabel->setFont(FormFont(16, true));
    QPalette navy = m_ui->passwordLabel->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    m_ui->passwordLabel->setPalette(navy);
    m_ui->passwordEdit->setFont(FormFont(16, true));
    m_ui->passwordEdit->setMinimumWidth(145);
    m_ui->passwordEdit->installEventFilter(this);
    m_ui->loginButton->setIcon(DrawGlyph(Glyph::Enter));
    m_ui->exitButton->setIcon(DrawGlyph(Glyph::Exit));
    for (QToolButton* button : {m_ui->loginButton, m_ui->exitButton})
        button->setFixedSize(89, 57);

    connect(m_ui->loginButton, &QToolButton::clicked, this, &LoginWindow::onLoginClicked);
    connect(m_ui->exitButton, &QToolButton::clicked, this, &LoginWindow::onCloseClicked);
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::showEvent(QShowEvent* event)
{
    if (m_handedOver) {
        // Back after the main window: where it was, as it was, the focus in the field again.
        m_ui->passwordEdit->setFocus();
    } else if (!event->spontaneous()) {
        CenterOnScreen(this);
        onShown();
    }
    QWidget::showEvent(event);
}

void LoginWindow::onShown()
{
    try {
        ReadSetupFileForShowing(this);  // the captions come in the application's language
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    m_ui->passwordEdit->setFocus();
}

void LoginWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->passwordEdit && event->type() == QEvent::KeyPress)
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
    QString typed = m_ui->passwordEdit->text();
    QString problem;
    if (!m_settings.checkLoginPassword(typed, &problem)) {
        if (problem.isEmpty())
            QMessageBox::warning(this, QApplication::applicationDisplayName(), tr("Погрешна лозинка!"));
        else
            ShowError(this, problem);  // no password set, or the settings file cannot be used
        return;
    }
    // The password has done its work: out of the field, and this copy overwritten (once the field
    // has let go of it, this is the only holder of the buffer).
    m_ui->passwordEdit->clear();
    if (!typed.isEmpty())
        std::fill(typed.begin(), typed.end(), QChar(u'\0'));
    handOverToMainWindow();
}

namespace {

// Runs `hidden` when the watched window is hidden (closed).
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, std::function<void()> hidden) : m_hidden(std::move(hidden))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && m_hidden)
            std::exchange(m_hidden, nullptr)();
        return false;
    }

private:
    std::function<void()> m_hidden;
};

}  // namespace

void LoginWindow::handOverToMainWindow()
{
    if (!m_mainWindow)
        return;
    QPointer<MainWindow> window = m_mainWindow;
    // While this window is hidden, the main window's closing must not end the program: this window
    // comes back then. Its own closing (the exit command) ends it.
    const bool quitOnClose = window->testAttribute(Qt::WA_QuitOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    m_handedOver = true;
    m_closed = false;
    hide();
    window->show();
    if (window->isVisible()) {
        QEventLoop loop;
        // Back at once when the main window goes, before anything else runs.
        HideWatcher watcher(window, [this, &loop] {
            if (!m_closed)
                show();
            loop.quit();
        });
        loop.exec(QEventLoop::DialogExec);
    } else if (!m_closed) {
        show();
    }
    m_handedOver = false;
    if (window)
        window->setAttribute(Qt::WA_QuitOnClose, quitOnClose);
    if (m_closed)
        QCoreApplication::quit();  // a hidden window's closing does not end the program by itself
}

void LoginWindow::closeEvent(QCloseEvent* event)
{
    if (m_handedOver)
        m_closed = true;
    QWidget::closeEvent(event);
}

void LoginWindow::onCloseClicked() { close(); }
