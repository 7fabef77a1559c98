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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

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
    // The main window closed (not minimised): this window comes back at once, before anything else
    // runs, unless it was closed meanwhile (the exit command).
    if (watched == m_mainWindow && event->type() == QEvent::Hide && !event->spontaneous())
        mainWindowClosed();
    if (watched == m_ui->passwordEdit && event->type() == QEvent::KeyPress)
        return onPasswordKeyPressed(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

bool LoginWindow::onPasswordKeyPressed(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    onLoginClicked();
    // Returning true ends the event here, so the field does not handle Enter a second time.
    // Key_Enter is the one on the numeric keypad.
    return true;
}

void LoginWindow::onLoginClicked()
{
    QString typed = m_ui->passwordEdit->text();
    QString problem;
    if (!m_settings.checkLoginPassword(typed, &problem)) {
        if (problem.isEmpty())
            OpenMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), tr("Погрешна лозинка!"), this);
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

void LoginWindow::setMainWindow(MainWindow* mainWindow)
{
    if (m_mainWindow)
        m_mainWindow->removeEventFilter(this);
    m_mainWindow = mainWindow;
    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);
}

void LoginWindow::handOverToMainWindow()
{
    if (!m_mainWindow)
        return;
    m_handedOver = true;
    m_closed = false;
    hide();
    m_mainWindow->show();
    if (!m_mainWindow->isVisible())  // it did not come up: back at once
        mainWindowClosed();
}

void LoginWindow::mainWindowClosed()
{
    if (!m_handedOver)
        return;
    if (!m_closed)
        show();  // handed over still: shown as it was left
    m_handedOver = false;
}

void LoginWindow::closeEvent(QCloseEvent* event)
{
    // During the main window's operation this window stays, and closes once the operation has ended.
    if (m_mainWindow && m_mainWindow->operationUnderWay()) {
        event->ignore();
        if (!m_closeAsked) {
            m_closeAsked = true;
            connect(m_mainWindow, &MainWindow::operationFinished, this, [this] {
                m_closeAsked = false;
                close();
            }, Qt::SingleShotConnection);
        }
        return;
    }
    if (m_handedOver)
        m_closed = true;
    QWidget::closeEvent(event);
}

void LoginWindow::onCloseClicked() { close(); }
