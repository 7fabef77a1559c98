// The login window: the password check against the installation setting, Enter, captions, and a
// password set with fptool-admin.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

#include "forms/main_form.h"
#include "forms/status_form.h"
#include "forms/test_form.h"
#include "modal_answerer.h"
#include "settings.h"
#include "test_folder.h"

namespace {

const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };
const ModalAnswerer::Answer cancel = [](QDialog* dialog) { dialog->reject(); };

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
        QProcess admin;
        admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), {command, code});
        QVERIFY(admin.waitForFinished());
        QCOMPARE(admin.exitCode(), exitCode);
        const InstallationSettings settings;
        const QString stored = command == QLatin1String("set-transfer-code") ? settings.transferCode()
                                                                              : settings.defaultOperatorPassword();
        QCOMPARE(stored == code, exitCode == 0);

        admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), {QStringLiteral("show")});
        QVERIFY(admin.waitForFinished());
        QVERIFY(!admin.readAllStandardOutput().contains(code.toLatin1()));  // never shows a secret
    }
};

QTEST_MAIN(LoginTest)
#include "login_test.moc"
