// The program's start (setup.ini, which windows exist) and the exit command of the main window.
#include <QLineEdit>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QToolButton>

#include "find_control.h"
#include "app_start.h"
#include "forms/journal_window.h"
#include "forms/login_window.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "forms/dialogs.h"
#include "device/status.h"
#include "modal_answerer.h"
#include "settings/installation_settings.h"
#include "test_folder.h"

#include <sys/stat.h>

namespace {

// The answer for a box that only has to go away. It captures nothing, so any test can queue it as
// often as it needs.
const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };

}  // namespace

// Each test prepares setup.ini in the working folder and then either runs the whole start through
// RunFptool, where a refusal must give exit code 1, or builds the windows with
// FptoolWindows::Create and drives them by their buttons. Modal dialogs hold up the call that
// opens them, so the answer to each is queued on a ModalAnswerer before the step that brings it
// up. The titles collected there count the dialogs seen so far, which is how a test notices an
// error box it did not expect. The login password stored in initTestCase is shared by the tests
// that log in.
class StartupTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

private slots:
    // Stores the password that later tests type into the login window; without it their click on
    // the login button would not lead to the main window.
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
    // Puts something other than a regular file where setup.ini is looked for, or nothing at all
    // for "missing", and runs the whole start. Opening a FIFO without a writer would block and
    // /dev/zero has no end, so those two rows also show that the start gives up without trying to
    // read them through.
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
        // -1 tells a callback that never ran apart from one that counted no other window.
        int windowsWhileBoxUp = -1;
        ModalAnswerer answers;
        answers.then([&](QDialog* box) {
            windowsWhileBoxUp = 0;
            // The comparison adds 1 for each top-level window except the box itself, so 0 means
            // the message came up before any program window was made.
            for (QWidget* window : QApplication::topLevelWidgets())
                windowsWhileBoxUp += window != box;
            box->accept();
        });
        // The setting belongs to the application object all tests share, and it is off once
        // FptoolWindows::Create has run, so it is set again here.
        QGuiApplication::setQuitOnLastWindowClosed(true);  // as a run starts: the box is its only window
        QCOMPARE(RunFptool(*qApp), 1);
        QCOMPARE(answers.titles.size(), 1);
        // The message says where the file was looked for: the working folder, in full.
        const QString fullPath = QDir::current().absoluteFilePath(QStringLiteral("setup.ini"));
        QVERIFY2(answers.messages.first().contains(fullPath) && answers.messages.first().contains(hint),
                 qPrintable(answers.messages.first()));
        QCOMPARE(windowsWhileBoxUp, 0);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        // rmdir takes away only a folder, and remove only a file, FIFO or link, so the two
        // together clean up after every row. For the link, remove deletes the link and not
        // /dev/zero.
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
    // setup.ini is present and empty, which the start accepts, so the journal is the one thing
    // left to refuse. RunFptool has to return 1 after a single message, with no window left
    // behind.
    void refusedJournalFileEndsWithCode1()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        TestFolder::writeSetup("");
        // The kind is part of the name, as in journal-fifo or journal-folder, so what one row
        // leaves in the folder cannot get in the way of the next.
        const QString journal = QDir::current().absoluteFilePath(
            kind == QLatin1String("missing") ? QStringLiteral("no-such-folder/journal") : QStringLiteral("journal-") + kind);
        // The test never creates this file. For "link" the journal is a link that points to
        // nothing, so if the target exists at the end, something was written through the link.
        const QString target = QDir::current().absoluteFilePath(QStringLiteral("target-") + kind);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, journal));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(journal));
        else if (kind == QLatin1String("foreign")) {
            TestFolder::writeFile(journal, "theirs\n");
            // Only root can give a file away, so the row is skipped for an ordinary user; the ||
            // keeps chown from being tried in that case.
            if (::geteuid() != 0 || ::chown(QFile::encodeName(journal).constData(), 65534, 65534) != 0)
                QSKIP("another user's file needs root to make");
        }
        StartOptions options;
        // Here the option was given without a name, so journalFile stays unset and the check of
        // the message below does not look for a path.
        if (kind == QLatin1String("none"))
            options.journalWithoutFile = true;
        else
            options.journalFile = journal;
        ModalAnswerer answers;
        answers.then(closeBox);
        QGuiApplication::setQuitOnLastWindowClosed(true);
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
        // With the file gone right after Create, any further reading during the first showings
        // would bring up an error box and raise the count of titles.
        QVERIFY(QFile::remove(QStringLiteral("setup.ini")));
        MainWindow* main = windows->mainWindow.get();
        LoginWindow* login = windows->loginWindow.get();

        bool mainShown = false;
        ModalAnswerer answers;
        // The timer below is tied to this object. If a failed check leaves the test early, its
        // destruction cancels the pending call, which would otherwise use local variables that are
        // gone.
        QObject context;
        answers.then([&](QDialog* portDialog) {
            portDialog->reject();
            // The zero timer puts the look at the main window off until the port dialog has been
            // dismissed and control is back in an event loop.
            QTimer::singleShot(0, &context, [&] {
                mainShown = main->isVisible();
                main->close();
            });
        });
        login->show();
        auto* loginButton = FindControl<QAbstractButton>(login, "loginButton");
        QCOMPARE(answers.titles.size(), 0);  // no error box
        FindControl<QLineEdit>(login, "passwordEdit")->setText(QStringLiteral("pw"));
        loginButton->click();
        // The callback closes the main window itself, so its having been visible can only be known
        // from the flag recorded there.
        QTRY_VERIFY(mainShown && !main->isVisible());
        QCOMPARE(answers.titles.size(), 1);  // the port dialog, no error box

        answers.then(closeBox);  // the next showing reads the file, which is gone
        // hide and show make a second showing of the same window, the kind that reads setup.ini
        // again.
        login->hide();
        login->show();
        QVERIFY(answers.waitUntilAnswered());
        // The count goes on from before: one port dialog and now one error box.
        QCOMPARE(answers.titles.size(), 2);
        QVERIFY2(answers.messages.last().contains(QLatin1String("setup.ini")), qPrintable(answers.messages.last()));
        login->close();
    }

    // At the start the value must begin with DA directly after "L:", in capitals. Reading ends at
    // the first empty line, and of several L: lines the last one counts, so L:DA followed by L:NE
    // gives no login window. The exit command follows other rules, shown in exitCommand_data.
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
        // The casts give both branches of the conditional the common type QWidget*, which the
        // comparison needs.
        QCOMPARE(windows->applicationWindow(), login ? static_cast<QWidget*>(windows->loginWindow.get())
                                                     : static_cast<QWidget*>(windows->mainWindow.get()));
        QVERIFY(!windows->statusWindow->isVisible());
        QVERIFY(!windows->mainWindow->isVisible());
    }

    // Which window's closing ends the program: with the login on and off, closing any other window
    // leaves it running with its window up; closing the main window ends it without the login and
    // goes back to the login window with it, whose exit then ends it.
    void whichClosingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("login");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<bool>("ends");
        // Seven windows with the login off and on make 14 rows, and the login window's exit adds
        // one more. The main window's row expects an end only without the login, hence !login.
        for (const bool login : {false, true}) {
            const char* on = login ? "login on" : "login off";
            for (const char* window : {"status window", "journal", "About box", "port dialog", "message box",
                                       "export progress"})
                QTest::addRow("%s, %s", on, window) << login << QString::fromLatin1(window) << false;
            QTest::addRow("%s, main window", on) << login << QStringLiteral("main window") << !login;
        }
        QTest::newRow("login on, login window's exit") << true << QStringLiteral("login window") << true;
    }
    // Brings the program to its main window, opens and closes the window the row names, and
    // watches ProgramEnd::ended. Where that closing must not end the program, the test then closes
    // the rest itself and expects the signal exactly once over the whole run.
    void whichClosingEndsTheProgram()
    {
        QFETCH(bool, login);
        QFETCH(QString, closed);
        QFETCH(bool, ends);
        TestFolder::writeSetup(login ? "L:DA\r\n" : "");
        const auto windows = FptoolWindows::Create();
        QVERIFY(windows);
        MainWindow* main = windows->mainWindow.get();
        LoginWindow* loginWindow = windows->loginWindow.get();
        // The spy is connected before any window is shown, so an end signalled too early is
        // counted as well.
        QSignalSpy ended(windows->end.get(), &ProgramEnd::ended);
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());  // nothing else ends the program
        ModalAnswerer answers;
        answers.thenCancel();  // the port dialog of the main window's showing
        windows->applicationWindow()->show();
        if (loginWindow) {
            FindControl<QLineEdit>(loginWindow, "passwordEdit")->setText(QStringLiteral("pw"));
            FindControl<QAbstractButton>(loginWindow, "loginButton")->click();
        }
        // One title means that the port dialog of the main window's showing has been answered, so
        // the next title belongs to the window under test.
        QTRY_COMPARE(answers.titles.size(), 1);
        QVERIFY(main->isVisible());

        if (closed == QLatin1String("status window")) {
            answers.thenCancel();
            windows->statusWindow->ShowDeviceStatus(DecodedStatus{}, StatusWindowRule::Always, QString());
        } else if (closed == QLatin1String("journal")) {
            FindControl<QAbstractButton>(main, "journalButton")->click();
            QTRY_VERIFY(main->journalWindow()->isVisible());
            main->journalWindow()->close();
        } else if (closed == QLatin1String("About box")) {
            answers.then(closeBox);
            FindControl<QAbstractButton>(main, "aboutButton")->click();
        } else if (closed == QLatin1String("port dialog")) {
            answers.thenCancel();
            FindControl<QAbstractButton>(main, "portChoiceButton")->click();
        } else if (closed == QLatin1String("message box")) {
            answers.then(closeBox);
            ShowMessage(main, QStringLiteral("?"));
        } else if (closed == QLatin1String("export progress")) {
            // show() returns at once, so the test closes this dialog itself instead of queueing an
            // answer for it.
            QProgressDialog progress(main);
            PrepareProgressDialog(progress, QStringLiteral("?"));
            progress.show();
            QTRY_VERIFY(progress.isVisible());
            progress.close();
        } else if (closed == QLatin1String("main window")) {
            main->close();
        } else {
            // The login window is hidden while the main window is open, so the main window must be
            // closed before the login window's exit button can be used.
            main->close();
            QTRY_VERIFY(loginWindow->isVisible());
            FindControl<QAbstractButton>(loginWindow, "exitButton")->click();
        }
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.unanswered, 0);
        if (ends) {
            QTRY_COMPARE(ended.size(), 1);
            QVERIFY(!main->isVisible() && !(loginWindow && loginWindow->isVisible()));
            return;
        }
        // The absence of a signal proves something only after queued events had time to run;
        // checked at once, a late end would go unnoticed.
        QTest::qWait(50);  // what the closing set off has run
        QCOMPARE(ended.size(), 0);
        // The program's window is still up: the main window, or the login window it went back to.
        QVERIFY(closed == QLatin1String("main window") ? loginWindow->isVisible() && !main->isVisible()
                                                       : main->isVisible());
        // With the login on, closing the main window leads back to the login window, whose closing
        // then ends the program. In the main window's own row it is already hidden, and the login
        // window's closing is what counts.
        main->close();
        if (loginWindow)
            loginWindow->close();
        QTRY_COMPARE(ended.size(), 1);
    }

    // The exit command reads setup.ini anew and by other rules than the start: an empty line does
    // not stop it, and the first L: line counts instead of the last. With L:NE followed by L:DA
    // the start therefore shows the login window, while the exit finds NE and goes back to it.
    // Without a login window the value makes no difference, and a file that cannot be read leaves
    // the main window open.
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
    // Clicks the exit image from a callback that runs after the port dialog of the main window's
    // showing, with setup.ini changed or removed just before the click. Which windows are up is
    // recorded right after the click, because the callback then hides the main window in every
    // row.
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
        // Answers are used in the order they were queued, so these come after the one for the port
        // dialog.
        for (int i = 0; i < errorBoxes; ++i)
            answers.then(closeBox);

        windows->applicationWindow()->show();
        if (login) {
            FindControl<QLineEdit>(login, "passwordEdit")->setText(QStringLiteral("pw"));
            FindControl<QAbstractButton>(login, "loginButton")->click();
            QTRY_VERIFY(!main->isVisible());
        } else {
            QTRY_VERIFY(!main->isVisible());
        }
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.unanswered, 0);
        // One title for the port dialog and one for each error box, so 2 in the rows where the
        // file cannot be read.
        QCOMPARE(answers.titles.size(), 1 + errorBoxes);
        QCOMPARE(loginAfter, loginOpen);
        QCOMPARE(mainAfter, mainOpen);
        QVERIFY(!windows->statusWindow->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
