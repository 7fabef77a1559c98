// The login window: the password check against the installation setting, Enter, captions, and a
// password set with fptool-admin; settings files that cannot be used; fptool-admin's handling of
// secrets and of the terminal.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "forms/main_form.h"
#include "forms/status_form.h"
#include "forms/test_form.h"
#include "modal_answerer.h"
#include "settings.h"
#include "test_folder.h"

namespace {

const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };
const ModalAnswerer::Answer cancel = [](QDialog* dialog) { dialog->reject(); };

struct AdminRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs fptool-admin with these arguments and this standard input (a pipe, not a terminal).
AdminRun runAdmin(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess admin;
    admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), arguments);
    if (!admin.waitForStarted())
        return {};
    admin.write(input);
    admin.closeWriteChannel();
    if (!admin.waitForFinished())
        return {};
    return {admin.exitCode(), QString::fromUtf8(admin.readAllStandardOutput()),
            QString::fromUtf8(admin.readAllStandardError())};
}

bool echoOn(int terminal)
{
    termios settings {};
    return ::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO);
}

// Where the glyph of a login button stands against its caption: the rows of the green tick and the
// rows of the dark caption text in a picture of the button.
struct GlyphRows {
    int glyphTop = INT_MAX, glyphBottom = -1, textTop = INT_MAX, textBottom = -1;
};
GlyphRows glyphRows(QWidget* button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    GlyphRows rows;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int high = qMax(c.red(), qMax(c.green(), c.blue()));
            const int low = qMin(c.red(), qMin(c.green(), c.blue()));
            if (c.green() - qMax(c.red(), c.blue()) > 40) {
                rows.glyphTop = qMin(rows.glyphTop, y);
                rows.glyphBottom = qMax(rows.glyphBottom, y);
            } else if (high < 110 && high - low < 25) {
                rows.textTop = qMin(rows.textTop, y);
                rows.textBottom = qMax(rows.textBottom, y);
            }
        }
    }
    return rows;
}

}  // namespace

class LoginTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

    // Clicks the login button; when the main window comes up, records it and closes it.
    bool login(TMainForm& form, TTestForm& main, ModalAnswerer& answers)
    {
        bool shown = false;
        QObject watcher;
        answers.then([&](QDialog* portDialog) {
            portDialog->reject();
            QTimer::singleShot(0, &watcher, [&] {
                shown = main.isVisible() && main.isModal();
                main.close();
            });
        });
        form.BitBtn2->click();
        return shown;
    }

private slots:
    void init() { TestFolder::writeSetup("L:DA\r\n"); }

    void password_data()
    {
        QTest::addColumn<QString>("configured");  // empty: no login password set
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("Погрешна лозинка!");
        QTest::newRow("right") << "Лозинка 7" << "Лозинка 7" << true << QString();
        QTest::newRow("wrong") << "Лозинка 7" << "лозинка 7" << false << wrong;
        QTest::newRow("blank behind") << "Лозинка 7" << "Лозинка 7 " << false << wrong;
        QTest::newRow("empty field") << "Лозинка 7" << "" << false << wrong;
        QTest::newRow("none configured") << "" << "9582" << false << "fptool-admin set-password";
        QTest::newRow("none configured, empty field") << "" << "" << false << "fptool-admin set-password";
    }
    void password()
    {
        QFETCH(QString, configured);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QFile::remove(InstallationSettings::defaultFilePath());
        InstallationSettings settings;
        if (!configured.isEmpty())
            QVERIFY(settings.setLoginPassword(configured, nullptr));

        TstatusForm status;
        TTestForm main(&status, settings);
        TMainForm form(settings);
        form.setMainWindow(&main);
        form.show();
        form.Edit2->setText(typed);

        ModalAnswerer answers;
        if (!accepted)
            answers.then(closeBox);
        QCOMPARE(login(form, main, answers), accepted);
        QCOMPARE(answers.unanswered, 0);
        if (!accepted) {
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY2(answers.messages.first().contains(message), qPrintable(answers.messages.first()));
            QCOMPARE(form.Edit2->text(), typed);  // the field keeps its text
        } else {
            QVERIFY(form.Edit2->text().isEmpty());  // the checked password does not stay in the field
        }
        QVERIFY(form.isVisible());  // active again after the main window closed
        QVERIFY(!main.isVisible());
    }

    void enterOnlyMovesTheFocus()
    {
        InstallationSettings settings;
        QVERIFY(settings.setLoginPassword(QStringLiteral("right"), nullptr));
        TMainForm form(settings);
        form.show();
        QCOMPARE(form.focusWidget(), form.Edit2);

        ModalAnswerer answers;
        QTest::keyClicks(form.Edit2, QStringLiteral("wrong"));
        QTest::keyClick(form.Edit2, Qt::Key_Return);
        QVERIFY(answers.titles.isEmpty());  // a box would have come up inside the key press
        QCOMPARE(form.focusWidget(), form.BitBtn2);
        QCOMPARE(form.Edit2->text(), QStringLiteral("wrong"));

        // Only activating the button checks the password.
        answers.then(closeBox);
        QTest::keyClick(form.BitBtn2, Qt::Key_Return);
        QTRY_COMPARE(answers.messages, QStringList{QStringLiteral("Погрешна лозинка!")});
    }

    void captions_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("close");
        QTest::newRow("Macedonian") << QByteArray("L:DA\r\n") << "Влез" << "Излез";
        QTest::newRow("English") << QByteArray("L:DA\r\nLanguage:English\r\n") << "Ok" << "Exit";
    }
    void captions()
    {
        QFETCH(QByteArray, setup);
        QFETCH(QString, login);
        QFETCH(QString, close);
        TestFolder::writeSetup(setup);
        InstallationSettings settings;
        TMainForm form(settings);
        form.show();
        QCOMPARE(form.BitBtn2->text(), login);
        QCOMPARE(form.BitBtn1->text(), close);
        QCOMPARE(form.windowTitle(), QStringLiteral("Логирање"));
        QCOMPARE(form.Label22->text(), QStringLiteral("Лозинка"));
        QCOMPARE(form.Edit2->echoMode(), QLineEdit::Password);
        QCOMPARE(form.size(), QSize(273, 158));
        QCOMPARE(form.BitBtn2->size(), QSize(89, 57));
        QCOMPARE(form.BitBtn1->size(), QSize(89, 57));

        // The glyph stands below the caption.
        const GlyphRows rows = glyphRows(form.BitBtn2);
        QVERIFY(rows.glyphBottom >= 0 && rows.textBottom >= 0);
        QVERIFY2(rows.glyphTop > rows.textBottom,
                 qPrintable(QStringLiteral("glyph %1..%2, caption %3..%4")
                                .arg(rows.glyphTop).arg(rows.glyphBottom).arg(rows.textTop).arg(rows.textBottom)));
    }

    // A settings file that cannot be used lets nobody in, not even with the right password, and says
    // what to mend.
    void unusableSettingsRefuseTheLogin_data()
    {
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray("garbage\n") << 0600 << "оштетена";
        QTest::newRow("writable by others") << QByteArray() << 0660 << "chmod 600";
    }
    void unusableSettingsRefuseTheLogin()
    {
        QFETCH(QByteArray, appended);
        QFETCH(int, mode);
        QFETCH(QString, message);
        const QString path = InstallationSettings::defaultFilePath();
        QFile::remove(path);
        InstallationSettings settings;
        QVERIFY(settings.setLoginPassword(QStringLiteral("right"), nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(appended);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);

        TstatusForm status;
        TTestForm main(&status, settings);
        TMainForm form(settings);
        form.setMainWindow(&main);
        form.show();
        form.Edit2->setText(QStringLiteral("right"));
        ModalAnswerer answers;
        answers.then(closeBox);
        QVERIFY(!login(form, main, answers));
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(message), qPrintable(answers.messages.first()));
        QVERIFY(answers.messages.first().contains(path));
        QFile::remove(path);
    }

    void unreadableSetupStillShowsTheWindow()
    {
        QFile::remove(QStringLiteral("setup.ini"));
        InstallationSettings settings;
        TMainForm form(settings);
        ModalAnswerer answers;
        answers.then(closeBox);
        form.show();
        QCOMPARE(answers.titles.size(), 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.BitBtn2->text(), QStringLiteral("Влез"));
    }

    void closeButtonClosesTheWindow()
    {
        InstallationSettings settings;
        TMainForm form(settings);
        form.show();
        form.BitBtn1->click();
        QVERIFY(!form.isVisible());
    }

    void passwordSetWithAdmin()
    {
        QFile::remove(InstallationSettings::defaultFilePath());
        const QString secret = QStringLiteral("Admin-Тајна 9");
        QProcess admin;
        admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), {QStringLiteral("set-password")});
        QVERIFY(admin.waitForStarted());
        admin.write((secret + QStringLiteral("\n") + secret + QStringLiteral("\n")).toLocal8Bit());
        admin.closeWriteChannel();
        QVERIFY(admin.waitForFinished());
        QCOMPARE(admin.exitCode(), 0);

        QFile file(InstallationSettings::defaultFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains(secret.toUtf8()));
        QVERIFY(!content.contains(secret.toLocal8Bit()));

        InstallationSettings settings;
        TstatusForm status;
        TTestForm main(&status, settings);
        TMainForm form(settings);
        form.setMainWindow(&main);
        form.show();
        ModalAnswerer answers;
        form.Edit2->setText(secret);
        QVERIFY(login(form, main, answers));

        // Two different entries change nothing.
        admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), {QStringLiteral("set-password")});
        QVERIFY(admin.waitForStarted());
        admin.write("one\ntwo\n");
        admin.closeWriteChannel();
        QVERIFY(admin.waitForFinished());
        QCOMPARE(admin.exitCode(), 1);
        QVERIFY(settings.checkLoginPassword(secret));
    }

    // The device codes of a settings file that cannot be used are not replaced by the defaults: the
    // operation says what is wrong and sends nothing (no sequence number is used).
    void unusableSettingsSendNoCode_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("manual transfer") << "AdvGlowButton4";
        QTest::newRow("receipt without a typed password") << "BitBtn1";
    }
    void unusableSettingsSendNoCode()
    {
        QFETCH(QString, button);
        const QString path = InstallationSettings::defaultFilePath();
        QFile::remove(path);
        InstallationSettings settings;
        QVERIFY(settings.setTransferCode(QStringLiteral("1234"), nullptr));
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("5678"), nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("transfer_code=12\n");
        file.close();
        TestFolder::writeFile(QStringLiteral("seq.ini"), "40\r\n");

        TstatusForm status;
        TTestForm main(&status, settings);
        QVERIFY(main.Edit13->text().isEmpty());  // no default in place of the unreadable password
        main.Edit1->setText(QStringLiteral("Леб"));
        ModalAnswerer answers;
        answers.then(closeBox);
        main.findChild<QAbstractButton*>(button)->click();
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QStringLiteral("оштетена")), qPrintable(answers.messages.first()));
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), QByteArray("40\r\n"));
        QFile::remove(path);
    }

    void adminRefusesBadCodes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("operator, four digits") << "set-operator-password" << "1234" << 0;
        QTest::newRow("operator, three digits") << "set-operator-password" << "123" << 1;
        QTest::newRow("transfer, four digits") << "set-transfer-code" << "4321" << 0;
        QTest::newRow("transfer, a letter") << "set-transfer-code" << "43x1" << 1;
    }
    void adminRefusesBadCodes()
    {
        QFETCH(QString, command);
        QFETCH(QString, code);
        QFETCH(int, exitCode);
        QFile::remove(InstallationSettings::defaultFilePath());
        QCOMPARE(runAdmin({command}, code.toLatin1() + '\n').exitCode, exitCode);
        const InstallationValues values = InstallationSettings().read();
        const QString stored = command == QLatin1String("set-transfer-code") ? values.transferCode : values.operatorPassword;
        QCOMPARE(stored == code, exitCode == 0);

        const AdminRun show = runAdmin({QStringLiteral("show")});
        QCOMPARE(show.exitCode, 0);
        QVERIFY(!show.out.contains(code));  // never shows a secret
    }

    // A code on the command line would stay in the process list and the shell history: refused.
    void adminRefusesCodesAsArguments_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("operator password") << "set-operator-password";
        QTest::newRow("transfer code") << "set-transfer-code";
    }
    void adminRefusesCodesAsArguments()
    {
        QFETCH(QString, command);
        QFile::remove(InstallationSettings::defaultFilePath());
        const AdminRun run = runAdmin({command, QStringLiteral("1234")}, "1234\n");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("стандардниот влез")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QLatin1String("1234")));
        QVERIFY(!QFile::exists(InstallationSettings::defaultFilePath()));
    }

    // Bytes that are no UTF-8 would be stored as replacement characters, after which any password of
    // the same length would log in.
    void adminRefusesInvalidText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("password of two bad bytes") << "set-password" << QByteArray("\xff\xfe\n\xff\xfe\n");
        QTest::newRow("password with a cut letter") << "set-password" << QByteArray("abc\xd0\nabc\xd0\n");
        QTest::newRow("transfer code") << "set-transfer-code" << QByteArray("\xff""234\n");
    }
    void adminRefusesInvalidText()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, input);
        QFile::remove(InstallationSettings::defaultFilePath());
        const AdminRun run = runAdmin({command}, input);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("UTF-8")), qPrintable(run.err));
        QVERIFY(!QFile::exists(InstallationSettings::defaultFilePath()));
    }

    void adminAnswerTime()
    {
        QFile::remove(InstallationSettings::defaultFilePath());
        QVERIFY(runAdmin({QStringLiteral("show")}).out.contains(QStringLiteral("500 ms (стандардно)")));
        QCOMPARE(runAdmin({QStringLiteral("set-answer-time"), QStringLiteral("750")}).exitCode, 0);
        QCOMPARE(InstallationSettings().read().minimumAnswerMs, 750);
        for (const char* bad : {"99", "60001", "abc", "-5", ""})
            QCOMPARE(runAdmin({QStringLiteral("set-answer-time"), QString::fromLatin1(bad)}).exitCode, 1);
        QCOMPARE(runAdmin({QStringLiteral("set-answer-time")}).exitCode, 2);
        const AdminRun show = runAdmin({QStringLiteral("show")});
        QCOMPARE(show.exitCode, 0);
        QVERIFY2(show.out.contains(QLatin1String("750 ms\n")), qPrintable(show.out));

        // show reports a file it cannot use
        QCOMPARE(::chmod(QFile::encodeName(InstallationSettings::defaultFilePath()).constData(), 0622), 0);
        const AdminRun refused = runAdmin({QStringLiteral("show")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QLatin1String("chmod 600")), qPrintable(refused.err));
        QFile::remove(InstallationSettings::defaultFilePath());
    }

    // The hidden prompt gives the terminal its echo back however the program ends.
    void adminRestoresTheTerminal_data()
    {
        QTest::addColumn<int>("signal");  // 0: the code is typed
        QTest::newRow("typed") << 0;
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("terminated") << int(SIGTERM);
        QTest::newRow("hung up") << int(SIGHUP);
        QTest::newRow("Ctrl-Z") << int(SIGTSTP);
        QTest::newRow("Ctrl-\\") << int(SIGQUIT);
    }
    void adminRestoresTheTerminal()
    {
        QFETCH(int, signal);
        QFile::remove(InstallationSettings::defaultFilePath());
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminalName = QString::fromLocal8Bit(::ptsname(master));
        const int terminal = ::open(QFile::encodeName(terminalName).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0);
        QVERIFY(echoOn(terminal));

        QProcess admin;
        admin.setStandardInputFile(terminalName);
        admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), {QStringLiteral("set-transfer-code")});
        QVERIFY(admin.waitForStarted());
        QTRY_VERIFY(!echoOn(terminal));  // the prompt waits, without echo
        if (signal == 0)
            QCOMPARE(::write(master, "1234\n", 5), ssize_t(5));
        else
            QCOMPARE(::kill(admin.processId(), signal), 0);
        QVERIFY(admin.waitForFinished());
        QVERIFY(echoOn(terminal));
        QCOMPARE(admin.exitCode(), signal == 0 ? 0 : 128 + signal);
        QCOMPARE(InstallationSettings().read().transferCodeSet, signal == 0);
        ::close(terminal);
        ::close(master);
    }
};

QTEST_MAIN(LoginTest)
#include "login_test.moc"
