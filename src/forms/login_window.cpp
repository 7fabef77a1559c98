#include "login_window.h"

#include "settings/installation_settings.h"
#include "settings/setup_file.h"
#include "main_window.h"
#include "widgets.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>

#include <algorithm>

TMainForm::TMainForm(const InstallationSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Логирање"));
    setWindowIcon(DrawAppIcon());
    UseFormFont(this);
    setFixedSize(273, 158);

    Label22 = new QLabel(QStringLiteral("Лозинка"), this);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setFont(FormFont(16, true));
    QPalette navy = Label22->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label22->setPalette(navy);
    Label22->setGeometry(18, 26, 90, 22);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setFont(FormFont(16, true));
    Edit2->setGeometry(110, 22, 145, 28);
    Edit2->installEventFilter(this);

    BitBtn2 = new GlyphButton(QStringLiteral("Влез"), DrawGlyph(Glyph::Enter), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(30, 80, 89, 57);
    BitBtn1 = new GlyphButton(QStringLiteral("Излез"), DrawGlyph(Glyph::Exit), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(154, 80, 89, 57);

    setTabOrder(Edit2, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    connect(BitBtn2, &QToolButton::clicked, this, &TMainForm::BitBtn2Click);
    connect(BitBtn1, &QToolButton::clicked, this, &TMainForm::BitBtn1Click);
}

void TMainForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        CenterOnScreen(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

void TMainForm::FormShow()
{
    SetupSettings setup;
    try {
        setup = ReadSetupFileForShowing(this);
    } catch (const SetupFileError& error) {
        ShowError(this, error.message());
        return;
    }
    if (setup.language == QLatin1String("English")) {
        BitBtn2->setText(QStringLiteral("Ok"));
        BitBtn1->setText(QStringLiteral("Exit"));
    }
    Edit2->setFocus();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit2 && event->type() == QEvent::KeyPress)
        return Edit2KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

bool TMainForm::Edit2KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    BitBtn2->setFocus();
    return true;
}

void TMainForm::BitBtn2Click()
{
    QString typed = Edit2->text();
    QString problem;
    if (!m_settings.checkLoginPassword(typed, &problem)) {
        if (problem.isEmpty())
            ShowMessage(this, QStringLiteral("Погрешна лозинка!"));
        else
            ShowError(this, problem);  // no password set, or the settings file cannot be used
        return;
    }
    // The password has done its work: out of the field, and this copy overwritten (once the field
    // has let go of it, this is the only holder of the buffer).
    Edit2->clear();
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

void TMainForm::showMainWindowModally()
{
    if (!m_mainWindow)
        return;
    QPointer<TTestForm> window = m_mainWindow;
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

void TMainForm::BitBtn1Click() { close(); }
