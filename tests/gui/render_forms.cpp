// Renders the windows to PNG files for a look at their layout: render_forms <folder>. The main
// window is also taken with the whole screen around it (screen_<language>.png), which under Xvfb
// shows how it sits on a screen of that size and scale factor.
#include "find_control.h"
#include "app_start.h"
#include "forms/login_window.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "modal_answerer.h"
#include "settings/installation_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>

namespace {

// Rewrites setup.ini in the current folder from nothing, since opening with WriteOnly empties the
// file. The QFile closes on return, so the content is on disk before the windows are created and
// read it.
void writeSetup(const QByteArray& content)
{
    QFile file(QStringLiteral("setup.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/fptool-render");
    QDir().mkpath(out);
    QTemporaryDir work;
    // setup.ini is named relative to the current folder, so this must come before the first
    // writeSetup.
    QDir::setCurrent(work.path());
    qputenv("XDG_CONFIG_HOME", work.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", work.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", work.path().toLocal8Bit());  // the remembered port stays in here
    qputenv("XDG_DATA_HOME", work.path().toLocal8Bit());
    QDir().mkpath(work.path() + QStringLiteral("/fptool/ports"));
    // The port list callback below looks this long name up with findText.
    QFile::link(QStringLiteral("/dev/null"), work.path() + QStringLiteral("/fptool/ports/fpsim-long-name0"));

    for (const QByteArray& language : {QByteArray("mk"), QByteArray("en"), QByteArray("sq")}) {
        // L:DA stands in all three variants because the loop also takes a picture of the login
        // window, which exists only with that value.
        writeSetup(language == "en"   ? "L:DA\r\nLanguage:English\r\n"
                   : language == "sq" ? "L:DA\r\nLanguage:Shqip\r\n"
                                      : "L:DA\r\n");
        ModalAnswerer answers;
        // Queued before the main window is shown, since its showing brings up the port dialog. The
        // picture is taken before the selection changes, so it shows the dialog as it opened.
        answers.then([&](QDialog* dialog) {
            dialog->grab().save(out + QStringLiteral("/port_dialog_%1.png").arg(QString::fromLatin1(language)));
            auto* ports = FindControl<QComboBox>(dialog, "portList");
            // Index -1 leaves no port selected in the "en" round, the one round that queues an
            // answer for a second dialog, saved as message.png.
            ports->setCurrentIndex(language == "en" ? -1 : ports->findText(QStringLiteral("fpsim-long-name0")));
            dialog->accept();
        });
        if (language == "en") {
            answers.then([&](QDialog* dialog) {
                dialog->grab().save(out + QStringLiteral("/message.png"));
                dialog->accept();
            });
        }
        auto windows = FptoolWindows::Create();
        windows->mainWindow->show();
        windows->mainWindow->grab().save(out + QStringLiteral("/main_%1.png").arg(QString::fromLatin1(language)));
        // grab() paints the widget by itself, but grabWindow() reads the screen, so the event loop
        // needs time to put the window there.
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            out + QStringLiteral("/screen_%1.png").arg(QString::fromLatin1(language)));
        windows->mainWindow->hide();
        windows->loginWindow->show();
        windows->loginWindow->grab().save(out + QStringLiteral("/login_%1.png").arg(QString::fromLatin1(language)));
        windows->loginWindow->hide();

        StatusWindow status;
        ModalAnswerer statusAnswers;
        statusAnswers.then([&](QDialog* dialog) {
            dialog->grab().save(out + QStringLiteral("/status_%1.png").arg(QString::fromLatin1(language)));
            dialog->reject();
        });
        // 255 sets all eight bits of a byte. The fourth number is the error number with bit 7
        // added: 237 - 128 = 109.
        status.ShowDeviceStatus(DecodeStatusText(QStringLiteral("255;255;255;237;255;255;")));
        statusAnswers.waitUntilAnswered();
    }
    return 0;
}
