// The login window: the password check against the installation setting, Enter, captions; settings
// files that cannot be used. fptool-admin itself is run in tests/unit/admin_test.cpp.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <climits>
#include <optional>
#include <sys/stat.h>

#include "find_control.h"
#include "forms/login_window.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "modal_answerer.h"
#include "operation_wait.h"
#include "settings/installation_settings.h"
#include "test_folder.h"
#include "translation.h"

namespace {

const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };
const ModalAnswerer::Answer cancel = [](QDialog* dialog) { dialog->reject(); };

// Where the glyph of a login button stands against its caption: the rows of the green tick and the
// rows of the dark caption text in a picture of the button.
struct GlyphRows {
    // The starting values stand for an empty range: the first matching row replaces both ends
    // through qMin and qMax, and a bottom still at -1 means that no pixel matched.
    int glyphTop = INT_MAX, glyphBottom = -1, textTop = INT_MAX, textBottom = -1;
};
// Sorts the pixels of a grabbed picture of the button by colour and keeps the first and last row
// of each kind. Only rows are kept, so the result tells above from below, not left from right.
GlyphRows glyphRows(QWidget* button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    GlyphRows rows;
    // Three pixels on each side are left out, so that what is drawn at the button's very edge
    // counts neither as glyph nor as caption.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int high = qMax(c.red(), qMax(c.green(), c.blue()));
            const int low = qMin(c.red(), qMin(c.green(), c.blue()));
            // Green must lead both other channels by more than 40: (40, 160, 60) leads by 100 and
            // is glyph. A dark grey (90, 90, 90) leads by 0 and goes on to the caption test, where
            // its brightest channel is below 110 and its spread below 25. A light grey (180, 180,
            // 180) is neither.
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

// The tests share the settings file at defaultFilePath() and the setup file, so each test puts
// what it depends on in place before it builds its windows.
class LoginTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;

    // Clicks the login button; when the main window comes up as the only window on the screen (the
    // login window hidden), records it and closes it.
    bool login(LoginWindow& form, MainWindow& main, ModalAnswerer& answers)
    {
        bool shown = false, closed = false;
        // Context object of the timer below. It is destroyed before the two flags it was declared
        // after, so a timer still pending when login() returns cannot write to them.
        QObject watcher;
        // Queued before the click, because the click may bring the dialog up at once. A caller
        // that expects a refusal queues its own answer first; the refusal box takes that one,
        // `shown` stays false and so does the result.
        answers.then([&](QDialog* portDialog) {
            portDialog->reject();
            // Runs from the event loop, once reject() has returned and the port dialog is out of
            // the way; only then are the two windows looked at and the main window closed.
            QTimer::singleShot(0, &watcher, [&] {
                shown = main.isVisible() && !form.isVisible();
                main.close();
                closed = true;
            });
        });
        FindControl<QAbstractButton>(form, "loginButton")->click();
        if (!answers.waitUntilAnswered())
            return false;
        // The dialog can be answered before the timer has fired, so this waits for `closed`.
        // QTRY_VERIFY leaves its function with a plain return when it fails, which a bool function
        // does not allow, hence the void lambda around it.
        if (main.isVisible())
            [&] { QTRY_VERIFY(closed); }();
        return shown;
    }

private slots:
    // Qt Test calls this before every test function and every data row, so a row that rewrites or
    // removes the setup file does not affect the next one.
    void init() { TestFolder::writeSetup("L:DA\r\n"); }

    void password_data()
    {
        QTest::addColumn<QString>("configured");  // empty: no login password set
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("Погрешна лозинка!");
        QTest::newRow("right") << "Лозинка 7" << "Лозинка 7" << true << QString();
        // Differs from the configured password only in the case of its first letter: the
        // comparison must be exact. The next row does the same with a trailing blank, which must
        // not be trimmed.
        QTest::newRow("wrong") << "Лозинка 7" << "лозинка 7" << false << wrong;
        QTest::newRow("blank behind") << "Лозинка 7" << "Лозинка 7 " << false << wrong;
        QTest::newRow("empty field") << "Лозинка 7" << "" << false << wrong;
        QTest::newRow("none configured") << "" << "9582" << false << "fptool-admin set-password";
        // Both sides are empty here, so a bare comparison of the two would match; the login must
        // still be refused.
        QTest::newRow("none configured, empty field") << "" << "" << false << "fptool-admin set-password";
    }
    void password()
    {
        QFETCH(QString, configured);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        // Removes the password that an earlier row or test stored; without this the "none
        // configured" rows would find one.
        QFile::remove(InstallationSettings::defaultFilePath());
        InstallationSettings settings;
        if (!configured.isEmpty())
            QVERIFY(settings.setLoginPassword(configured, nullptr));

        // The windows are declared after what they are given, so they are destroyed in the reverse
        // order: the login window first, then the main window, the status window and the settings.
        StatusWindow status;
        MainWindow main(&status, settings);
        LoginWindow form(settings);
        form.setMainWindow(&main);
        form.show();
        auto* password = FindControl<QLineEdit>(form, "passwordEdit");
        password->setText(typed);

        ModalAnswerer answers;
        // Must be queued before login() adds its answer for the port dialog, so that the refusal
        // box gets this one.
        if (!accepted)
            answers.then(closeBox);
        QCOMPARE(login(form, main, answers), accepted);
        QCOMPARE(answers.unanswered, 0);
        if (!accepted) {
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY2(answers.messages.first().contains(message), qPrintable(answers.messages.first()));
            QCOMPARE(password->text(), typed);  // the field keeps its text
        } else {
            QVERIFY(password->text().isEmpty());  // the checked password does not stay in the field
        }
        QVERIFY(form.isVisible());  // back after the main window closed
        QVERIFY(!main.isVisible());
    }

    // Enter in the password field logs in as the button does: the main window for the right
    // password, a warning box for a wrong one.
    void enterLogsIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "right" << true;
        QTest::newRow("wrong") << "wrong" << false;
    }
    void enterLogsIn()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        InstallationSettings settings;
        QVERIFY(settings.setLoginPassword(QStringLiteral("right"), nullptr));
        StatusWindow status;
        MainWindow main(&status, settings);
        LoginWindow form(settings);
        form.setMainWindow(&main);
        form.show();
        auto* password = FindControl<QLineEdit>(form, "passwordEdit");
        // keyClicks() sends the keys to the widget it is given, whether or not that has the focus,
        // so the focus a user would type into needs its own check.
        QCOMPARE(form.focusWidget(), password);
        QTest::keyClicks(password, typed);

        bool mainShown = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalAnswerer answers;
        QObject context;
        // One answer serves both rows: a message box is the refusal and gives its icon, any other
        // dialog means that the main window came up.
        answers.then([&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                icon = box->icon();
                box->accept();
                return;
            }
            dialog->reject();  // the main window's port dialog
            QTimer::singleShot(0, &context, [&] {
                mainShown = main.isVisible() && !form.isVisible();
                main.close();
            });
        });
        QTest::keyClick(password, Qt::Key_Return);  // the box, or the main window, comes up
        QVERIFY(answers.waitUntilAnswered());
        // In the accepted row the timer may still be pending when the dialog has been answered;
        // `mainShown` is valid only once the main window has closed. In the refused row the window
        // never showed and this passes at once.
        QTRY_VERIFY(!main.isVisible());
        QCOMPARE(answers.unanswered, 0);
        QCOMPARE(mainShown, accepted);
        if (!accepted) {
            QCOMPARE(answers.messages, QStringList{QStringLiteral("Погрешна лозинка!")});
            QCOMPARE(icon, QMessageBox::Warning);
            QCOMPARE(password->text(), typed);
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");  // "": the source, Macedonian
        // The translation and the setup text are put in place separately from each other, so both
        // columns of a row must name the same language.
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("Macedonian") << QString() << QByteArray("L:DA\r\n") << "Влез" << "Излез" << "Логирање" << "Лозинка";
        QTest::newRow("English") << "en" << QByteArray("L:DA\r\nLanguage:English\r\n") << "Ok" << "Exit" << "Login"
                                 << "Password";
        QTest::newRow("Albanian") << "sq" << QByteArray("L:DA\r\nLanguage:Shqip\r\n") << "Hyr" << "Dalje" << "Hyrja"
                                  << "Fjalëkalimi";
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, setup);
        QFETCH(QString, login);
        QFETCH(QString, close);
        QFETCH(QString, title);
        QFETCH(QString, labelText);
        // Declared before the window, so the translation is there when the captions are set and
        // outlives the window. The Macedonian row leaves it empty and shows the source texts.
        std::optional<Translation> translation;
        if (!language.isEmpty()) {
            translation.emplace(language);
            REQUIRE_TRANSLATION(*translation, language);
        }
        TestFolder::writeSetup(setup);
        InstallationSettings settings;
        LoginWindow form(settings);
        form.show();
        auto* loginButton = FindControl<QAbstractButton>(form, "loginButton");
        auto* closeButton = FindControl<QAbstractButton>(form, "exitButton");
        QCOMPARE(loginButton->text(), login);
        QCOMPARE(closeButton->text(), close);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(FindControl<QLabel>(form, "passwordLabel")->text(), labelText);
        auto* field = FindControl<QLineEdit>(form, "passwordEdit");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // The size is the same in each language, so a longer translation must fit the button
        // instead of widening it.
        QCOMPARE(loginButton->size(), QSize(89, 57));
        QCOMPARE(closeButton->size(), QSize(89, 57));
        // Laid out: the label left of the field, the buttons below them, login left and close right;
        // everything inside the window, nothing over anything else, the caption not cut off.
        auto* label = FindControl<QLabel>(form, "passwordLabel");
        // QRect::right() is the last column inside the rectangle: a label at x 10 and 50 wide ends
        // at 59, so a field starting at 60 passes and one at 59 fails. Geometries are relative to
        // the parent, so these comparisons need the controls to share one.
        QVERIFY(label->geometry().right() < field->geometry().left());
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(field->geometry().bottom() < loginButton->geometry().top());
        QVERIFY(loginButton->geometry().right() < closeButton->geometry().left());
        for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(field),
                                 static_cast<QWidget*>(loginButton), static_cast<QWidget*>(closeButton)})
            QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));

        // The glyph stands below the caption.
        const GlyphRows rows = glyphRows(loginButton);
        // Without this check a picture in which nothing was recognised would pass the next one,
        // since INT_MAX is greater than -1.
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
        // Each row spoils one thing only: this one the content, with the mode left right, the next
        // one the mode, with the content left whole.
        QTest::newRow("damaged") << QByteArray("garbage\n") << 0600 << "оштетена";
        QTest::newRow("writable by others") << QByteArray() << 0660 << "chmod 600";
    }
    void unusableSettingsRefuseTheLogin()
    {
        QFETCH(QByteArray, appended);
        QFETCH(int, mode);
        QFETCH(QString, message);
#ifdef Q_OS_WIN
        // Only the row about the mode is skipped; the damaged file is tested on Windows too.
        if (mode != 0600)
            QSKIP("POSIX modes mean nothing on Windows: the Windows platform test checks the ACL rule");
#endif
        const QString path = InstallationSettings::defaultFilePath();
        QFile::remove(path);
        InstallationSettings settings;
        // A valid file with the very password typed below comes first, so the refusal can come
        // only from the appended text or the mode.
        QVERIFY(settings.setLoginPassword(QStringLiteral("right"), nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(appended);
        // Closing flushes the appended bytes to the disk before the windows are built and the
        // login reads the file.
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);

        StatusWindow status;
        MainWindow main(&status, settings);
        LoginWindow form(settings);
        form.setMainWindow(&main);
        form.show();
        FindControl<QLineEdit>(form, "passwordEdit")->setText(QStringLiteral("right"));
        ModalAnswerer answers;
        answers.then(closeBox);
        QVERIFY(!login(form, main, answers));
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(message), qPrintable(answers.messages.first()));
        // The message must name the file in the platform's own notation, so that the user can find
        // what to mend.
        QVERIFY(answers.messages.first().contains(QDir::toNativeSeparators(path)));
        QFile::remove(path);
    }

    void unreadableSetupStillShowsTheWindow()
    {
        // Undoes what init() has just written for this test.
        QFile::remove(QStringLiteral("setup.ini"));
        InstallationSettings settings;
        LoginWindow form(settings);
        ModalAnswerer answers;
        // Queued before show(), because the box about the setup comes up with the window and not
        // after a click.
        answers.then(closeBox);
        form.show();
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.titles.size(), 1);
        QVERIFY(form.isVisible());
        QCOMPARE(FindControl<QAbstractButton>(form, "loginButton")->text(), QStringLiteral("Влез"));
    }

    void closeButtonClosesTheWindow()
    {
        InstallationSettings settings;
        LoginWindow form(settings);
        form.show();
        FindControl<QAbstractButton>(form, "exitButton")->click();
        // Checked right after click() with no wait, so the window must close within the click
        // itself.
        QVERIFY(!form.isVisible());
    }

    // The device codes of a settings file that cannot be used are not replaced by the defaults: the
    // operation says what is wrong and sends nothing (no sequence number is used).
    void unusableSettingsSendNoCode_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("manual transfer") << "manualTransferButton";
        // The line appended below concerns the transfer code, yet this row expects the same
        // refusal: one bad line makes the whole file unusable, the operator password included.
        QTest::newRow("receipt without a typed password") << "printReceiptButton";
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
        // A known number to compare with at the end: an operation that sent something would have
        // used it and changed the file.
        TestFolder::writeFile(QStringLiteral("seq.ini"), "40\r\n");

        StatusWindow status;
        MainWindow main(&status, settings);
        // No default in place of the unreadable password.
        QVERIFY(FindControl<QLineEdit>(main, "operatorPasswordEdit")->text().isEmpty());
        FindControl<QLineEdit>(main, "receiptLine1Name")->setText(QStringLiteral("Леб"));
        ModalAnswerer answers;
        answers.then(closeBox);
        FindControl<QAbstractButton>(main, button)->click();
        // The operation may go on after click() has returned; the messages and the sequence file
        // are final only when it has ended.
        QVERIFY(WaitForOperation());
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().contains(QStringLiteral("оштетена")), qPrintable(answers.messages.first()));
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), QByteArray("40\r\n"));
        QFile::remove(path);
    }
};

// The class is defined in this source file and has Q_OBJECT, so the generated moc code has to be
// included after it for the test to link.
QTEST_MAIN(LoginTest)
#include "login_test.moc"
