// The program's start (setup.ini, which windows exist) and the exit command of the main window.
#include <QLineEdit>
#include <QToolButton>

#include "find_control.h"
#include "app_start.h"
#include "forms/login_window.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "modal_answerer.h"
#include "settings/installation_settings.h"
#include "test_folder.h"

#include <sys/stat.h>

namespace {

const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

private slots:
    void initTestCase()
    {
        InstallationSettings settings;
        QVERIFY(settings.setLoginPassword(QStringLiteral("pw"), nullptr));
    }

    void unreadableSetupEndsWithCode1_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hint");  // besides the full path
        // A missing file: the start option that works in a folder of its own, which makes the file.
        QTest::newRow("missing") << "missing" << "„fptool --user-folder“";
        QTest::newRow("a folder of that name") << "folder" << "тоа е папка";
        QTest::newRow("a FIFO") << "fifo" << "не е обична датотека";
        QTest::newRow("a link to /dev/zero") << "zero" << "не е обична датотека";
    }
    void unreadableSetupEndsWithCode1()
    {
        QFETCH(QString, kind);
        QFETCH(QString, hint);
        QFile::remove(QStringLiteral("setup.ini"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(QStringLiteral("setup.ini")));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo("setup.ini", 0600), 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("setup.ini")));
        int windowsWhileBoxUp = -1;
        ModalAnswerer answers;
        answers.then([&](QDialog* box) {
            windowsWhileBoxUp = 0;
            for (QWidget* window : QApplication::topLevelWidgets())
                windowsWhileBoxUp += window != box;
            box->accept();
        });
        QCOMPARE(RunFptool(*qApp), 1);
        QCOMPARE(answers.titles.size(), 1);
        // The message says where the file was looked for: the working folder, in full.
        const QString fullPath = QDir::current().absoluteFilePath(QStringLiteral("setup.ini"));
        QVERIFY2(answers.messages.first().contains(fullPath) && answers.messages.first().contains(hint),
                 qPrintable(answers.messages.first()));
        QCOMPARE(windowsWhileBoxUp, 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QDir().rmdir(QStringLiteral("setup.ini"));
        QFile::remove(QStringLiteral("setup.ini"));
    }

    // A journal file that is not the user's own regular file, or --journal without one, is refused
    // before any window: exit code 1, a message that names the file and what to do, nothing written.
    void refusedJournalFileEndsWithCode1_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("a link") << "link" << "симболична врска";
        QTest::newRow("a FIFO") << "fifo" << "не е обична датотека";
        QTest::newRow("a folder") << "folder" << "не е обична датотека";
        QTest::newRow("another user's file") << "foreign" << "друг корисник";
        QTest::newRow("no file named") << "none" << "По --journal треба име на датотека";
        // The system's reason in words, like the rest of the message.
        QTest::newRow("in a folder that is not there") << "missing" << "не може да се отвори: нема таква датотека или уред";
    }
    void refusedJournalFileEndsWithCode1()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        TestFolder::writeSetup("");
        const QString journal = QDir::current().absoluteFilePath(
            kind == QLatin1String("missing") ? QStringLiteral("no-such-folder/journal") : QStringLiteral("journal-") + kind);
        const QString target = QDir::current().absoluteFilePath(QStringLiteral("target-") + kind);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, journal));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(journal));
        else if (kind == QLatin1String("foreign")) {
            TestFolder::writeFile(journal, "theirs\n");
            if (::geteuid() != 0 || ::chown(QFile::encodeName(journal).constData(), 65534, 65534) != 0)
                QSKIP("another user's file needs root to make");
        }
        StartOptions options;
        if (kind == QLatin1String("none"))
            options.journalWithoutFile = true;
        else
            options.journalFile = journal;
        ModalAnswerer answers;
        answers.then(closeBox);
        QCOMPARE(RunFptool(*qApp, options), 1);
        QCOMPARE(answers.titles.size(), 1);
        const QString message = answers.messages.first();
        QVERIFY2(message.contains(says) && (kind == QLatin1String("none") || message.contains(journal)), qPrintable(message));
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QVERIFY(!QFile::exists(target));  // nothing written through the link
    }

    // setup.ini is read once at start; that reading serves the first showing of the login and main
    // windows, and only later showings read the file again.
    void setupReadOnceAtStart()
    {
        TestFolder::writeSetup("L:DA\r\nLanguage:English\r\n");
        const auto windows = FptoolWindows::Create();
        QVERIFY(windows && windows->loginWindow);
        QVERIFY(QFile::remove(QStringLiteral("setup.ini")));
        MainWindow* main = windows->mainWindow.get();
        LoginWindow* login = windows->loginWindow.get();

        bool mainShown = false;
        ModalAnswerer answers;
        QObject context;
        answers.then([&](QDialog* portDialog) {
            portDialog->reject();
            QTimer::singleShot(0, &context, [&] {
                mainShown = main->isVisible();
                main->close();
            });
        });
        login->show();
        auto* loginButton = FindControl<QAbstractButton>(login, "loginButton");
        QCOMPARE(answers.titles.size(), 0);  // no error box
        FindControl<QLineEdit>(login, "passwordEdit")->setText(QStringLiteral("pw"));
        loginButton->click();  // returns when the main window is closed
        QVERIFY(mainShown);
        QCOMPARE(answers.titles.size(), 1);  // the port dialog, no error box

        answers.then(closeBox);  // the next showing reads the file, which is gone
        login->hide();
        login->show();
        QCOMPARE(answers.titles.size(), 2);
        QVERIFY2(answers.messages.last().contains(QLatin1String("setup.ini")), qPrintable(answers.messages.last()));
        login->close();
    }

    void loginWindowOnlyForDA_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<bool>("login");
        QTest::newRow("DA") << QByteArray("L:DA\r\n") << true;
        QTest::newRow("DA and more") << QByteArray("L:DA please\r\n") << true;
        QTest::newRow("lower case") << QByteArray("L:da\r\n") << false;
        QTest::newRow("blank before DA") << QByteArray("L: DA\r\n") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("after the first empty line") << QByteArray("\r\nL:DA\r\n") << false;
        QTest::newRow("last line wins") << QByteArray("L:DA\r\nL:NE\r\n") << false;
    }
    void loginWindowOnlyForDA()
    {
        QFETCH(QByteArray, setup);
        QFETCH(bool, login);
        TestFolder::writeSetup(setup);
        const auto windows = FptoolWindows::Create();
        QVERIFY(windows);
        QCOMPARE(bool(windows->loginWindow), login);
        QVERIFY(windows->mainWindow && windows->statusWindow);
        QCOMPARE(windows->applicationWindow(), login ? static_cast<QWidget*>(windows->loginWindow.get())
                                                     : static_cast<QWidget*>(windows->mainWindow.get()));
        QVERIFY(!windows->statusWindow->isVisible());
        QVERIFY(!windows->mainWindow->isVisible());
    }

    void exitCommand_data()
    {
        QTest::addColumn<QByteArray>("atStart");
        QTest::addColumn<QByteArray>("atExit");  // "-": setup.ini missing when the command runs
        QTest::addColumn<bool>("loginOpen");     // afterwards
        QTest::addColumn<bool>("mainOpen");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("login, DA: everything closes") << QByteArray("L:DA\r\n") << QByteArray("L:DA\r\n") << false << false << 0;
        QTest::newRow("login, other value: back to the login")
            << QByteArray("L:DA\r\n") << QByteArray("L:NE\r\n") << true << false << 0;
        QTest::newRow("login, no L: line") << QByteArray("L:DA\r\n") << QByteArray("Language:English\r\n") << true << false << 0;
        QTest::newRow("login, DA after an empty line")
            << QByteArray("L:DA\r\n") << QByteArray("Language:English\r\n\r\nL:DA\r\n") << false << false << 0;
        QTest::newRow("login, the first L: line counts")
            << QByteArray("L:NE\r\nL:DA\r\n") << QByteArray("L:NE\r\nL:DA\r\n") << true << false << 0;
        // The login window stays hidden while the main window is open.
        QTest::newRow("login, unreadable: nothing closes") << QByteArray("L:DA\r\n") << QByteArray("-") << false << true << 1;
        QTest::newRow("no login, no L: line") << QByteArray() << QByteArray() << false << false << 0;
        QTest::newRow("no login, DA after an empty line")
            << QByteArray("Language:English\r\n\r\nL:DA\r\n") << QByteArray("Language:English\r\n\r\nL:DA\r\n") << false
            << false << 0;
        QTest::newRow("no login, unreadable") << QByteArray() << QByteArray("-") << false << true << 1;
    }
    void exitCommand()
    {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, atExit);
        QFETCH(bool, loginOpen);
        QFETCH(bool, mainOpen);
        QFETCH(int, errorBoxes);
        TestFolder::writeSetup(atStart);
        const auto windows = FptoolWindows::Create();
        QVERIFY(windows);
        MainWindow* main = windows->mainWindow.get();
        LoginWindow* login = windows->loginWindow.get();

        bool loginAfter = false, mainAfter = false;
        ModalAnswerer answers;
        QObject context;
        answers.then([&](QDialog* portDialog) {
            portDialog->reject();
            QTimer::singleShot(0, &context, [&] {
                if (atExit == "-")
                    QFile::remove(QStringLiteral("setup.ini"));
                else
                    TestFolder::writeSetup(atExit);
                QTest::mouseClick(FindControl(main, "exitImage"), Qt::LeftButton);
                loginAfter = login && login->isVisible();
                mainAfter = main->isVisible();
                main->hide();  // ends the modal showing where the command left it open
            });
        });
        for (int i = 0; i < errorBoxes; ++i)
            answers.then(closeBox);

        windows->applicationWindow()->show();
        if (login) {
            FindControl<QLineEdit>(login, "passwordEdit")->setText(QStringLiteral("pw"));
            FindControl<QAbstractButton>(login, "loginButton")->click();  // returns when the main window is closed
        } else {
            QTRY_VERIFY(!main->isVisible());
        }
        QCOMPARE(answers.unanswered, 0);
        QCOMPARE(answers.titles.size(), 1 + errorBoxes);
        QCOMPARE(loginAfter, loginOpen);
        QCOMPARE(mainAfter, mainOpen);
        QVERIFY(!windows->statusWindow->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
