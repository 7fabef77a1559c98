// Every device button of the main window against fpsim: the bytes the device received, seq.ini
// afterwards, and what the user sees.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "text/program_language.h"
#include "device/frame.h"
#include "device/sequence.h"
#include "find_control.h"
#include "forms/journal_window.h"
#include "forms/main_window.h"
#include "forms/status_window.h"
#include "forms/controls.h"
#include "fpsim_fixture.h"
#include "modal_answerer.h"
#include "operation_wait.h"
#include "mute_port.h"
#include "port_choice.h"
#include "settings/installation_settings.h"

using Frames = QList<QByteArray>;

namespace {
// Title under which m_boxes records the status window. The tests look for it in the recorded
// titles to tell "a status was shown" from "an error message was shown".
const QString kStatusTitle = QStringLiteral("СТАТУС ОД COM ПОРТА");
// Compared whole with the recorded box text, so a change of wording in the window has to be made
// here too.
const QString kZQuestion = QStringLiteral("Да се затвори фискалниот ден (Дневен Z)?");
}

// One main window, one status window and one fpsim process serve all the tests. A test sets up the
// simulated device with control(), fills in the window's fields, clicks a button through click()
// and then compares four things: the raw frames fpsim received, seq.ini, the boxes m_boxes
// recorded and the window's own labels. Text typed by one test is still in the fields for the
// next, so a test that depends on a field sets it first.
class OperationsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_sim;
    // The order of these members matters. The main window is given a raw pointer to the status
    // window and a reference to the settings, and members are destroyed in reverse order of
    // declaration, so the window goes before what it refers to, and fpsim and the work folder go
    // last.
    std::unique_ptr<InstallationSettings> m_settings;
    std::unique_ptr<StatusWindow> m_status;
    std::unique_ptr<MainWindow> m_form;
    // Answers the dialogs that open and records the title and text of each, using the answers
    // queued with then() in order. It is dropped before the port dialog is handled by ChoosePort
    // or by a local answerer and made anew afterwards, so the port dialog does not turn up in the
    // lists the tests compare.
    std::unique_ptr<ModalAnswerer> m_boxes;
    // The number written for the latest test. init() moves it on before use, so the first test
    // starts at 40, not 30.
    int m_nextSequence = 30;
    // The number that was in seq.ini before the operation. The first frame is expected to carry
    // it, and the expected file contents afterwards are counted from it.
    int m_seq = 0;

    void setSequence(int n)
    {
        m_seq = n;
        QFile f(QStringLiteral("seq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed, and so written out, when f goes out of scope at the end of this
        // helper, which is before any button is clicked.
        f.write(SequenceFileText(n));
    }
    QByteArray sequenceFile() const
    {
        QFile f(QStringLiteral("seq.ini"));
        // A file that cannot be opened reads as empty bytes, so the comparison in the test reports
        // the difference.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Makes fpsim's port the current port, by the port choice, unless it is already.
    void chooseTheDevicePort()
    {
        // Tests such as lineSpeed and missingPortShowsTheErrorAndUsesNoNumber leave the shared
        // window on another port. This brings it back, and it skips the whole dialog when the port
        // is already right.
        if (m_form->currentPort() != m_sim.portName())
            QVERIFY(ChoosePort(*m_form, m_sim.portName()));
    }
    // Shows the window on the screen (its show steps run: the port dialog is cancelled, so the port
    // chosen before stays), on fpsim's port.
    void showForm()
    {
        QFile setup(QStringLiteral("setup.ini"));
        QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.close();
        // The recording answerer has to be gone before the window is shown. Otherwise the port
        // dialog would be in its lists, and tests that expect no boxes at all would fail.
        m_boxes.reset();
        {
            ModalAnswerer cancelPortDialog;
            m_form->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
            QVERIFY(cancelPortDialog.waitUntilAnswered());
            // No answer was queued, so the answerer counts the dialog as unanswered. Exactly 1
            // means that the show opened the port dialog and no second box. Where a test queues
            // its own answer, as deviceAtAnotherLineSpeed does, the count expected is 0.
            QCOMPARE(cancelPortDialog.unanswered, 1);
        }
        QCOMPARE(m_form->currentPort(), m_sim.portName());
        m_boxes = std::make_unique<ModalAnswerer>();
    }
    QAbstractButton* button(const QString& name) const { return FindControl<QAbstractButton>(*m_form, name); }
    // Clicks the button and waits for the end of what it started.
    void click(const QString& buttonName)
    {
        // QAbstractButton::click() runs the button's handler before it returns, and a question
        // asked by that handler is answered inside this call. An answer for it must therefore be
        // queued with then() before click() is called.
        button(buttonName)->click();
        QVERIFY(WaitForOperation());
    }
    // The daily Z report, its question answered "Да"; the question is not kept among the boxes seen.
    void clickZReport(Qt::ConnectionType connection = Qt::DirectConnection)
    {
        // Queued first, because with a direct connection the question opens and is answered inside
        // invokeMethod below.
        m_boxes->then(answerTheQuestion(QMessageBox::Yes));
        // The position the question will take in both lists. Titles and messages are treated as
        // parallel, one entry in each for every box, so the same index removes the question from
        // both.
        const qsizetype seenBefore = m_boxes->titles.size();
        QMetaObject::invokeMethod(button("zReportButton"), &QAbstractButton::click, connection);
        // With a queued connection the click has not happened yet when invokeMethod returns. This
        // runs the event loop until the question has been seen.
        QTRY_VERIFY(m_boxes->messages.size() > seenBefore);
        if (connection == Qt::DirectConnection)
            QVERIFY(WaitForOperation());
        // Taking out by position keeps what came later. With nothing recorded before, the titles
        // "question, status window" become just the status window, and callers can compare the
        // lists as if no question had been asked.
        QCOMPARE(m_boxes->messages.takeAt(seenBefore), kZQuestion);
        m_boxes->titles.removeAt(seenBefore);
    }
    // "Во", its question answered "Да"; the question is not kept among the boxes seen.
    void clickWriteTaxRates()
    {
        // Same pattern as clickZReport, but click() waits for the whole operation, so the question
        // and any verdict after it are both recorded before the question is taken out at its
        // position.
        m_boxes->then(answerTheQuestion(QMessageBox::Yes));
        const qsizetype seenBefore = m_boxes->titles.size();
        click("writeTaxRatesButton");
        QVERIFY(m_boxes->messages.size() > seenBefore);
        // Only the beginning is compared, because the question goes on to list the rates.
        // writeTaxRatesAsksFirst checks the full text.
        QVERIFY(m_boxes->messages.takeAt(seenBefore).startsWith(QStringLiteral("Да се запишат даночните стапки")));
        m_boxes->titles.removeAt(seenBefore);
    }
    static ModalAnswerer::Answer answerTheQuestion(QMessageBox::StandardButton answer)
    {
        // The dialog must be a QMessageBox that has the given button. The cast and the lookup give
        // null otherwise, and neither is checked here.
        return [answer](QDialog* dialog) { qobject_cast<QMessageBox*>(dialog)->button(answer)->click(); };
    }
    QLineEdit* edit(const QString& name) const { return FindControl<QLineEdit>(*m_form, name); }
    QCheckBox* check(const QString& name) const { return FindControl<QCheckBox>(*m_form, name); }
    // Readable after the status window has been closed, since m_status lives as long as the tests
    // and keeps the fields of the last reply it showed.
    QString statusErrorNumber() const { return FindControl<QPlainTextEdit>(*m_status, "errorNumberText")->toPlainText(); }
    // Item 0 is cash, 1 invoice and 2 card. The payment frame carries a bare tab, tab and N, or
    // tab and C for them, as the rows of printReceipt show.
    RadioGroup* paymentGroup() const { return FindControl<RadioGroup>(*m_form, "paymentGroup"); }
    void resetReceipt()
    {
        // A line with no name is not sent, so clearing the names empties the receipt. The default
        // quantity 1.00 and price 0.00 set below are why many expected sale frames end in
        // 0.00*1.00.
        for (const char* name : {"receiptLine1Name", "receiptLine2Name", "receiptLine3Name", "receiptLine4Name"})
            edit(name)->clear();
        for (const char* quantity : {"receiptLine1Quantity", "receiptLine2Quantity", "receiptLine3Quantity", "receiptLine4Quantity"})
            edit(quantity)->setText(QStringLiteral("1.00"));
        for (const char* price : {"receiptLine1Price", "receiptLine2Price", "receiptLine3Price", "receiptLine4Price"})
            edit(price)->setText(QStringLiteral("0.00"));
        for (const char* box : {"stornoCheck", "receiptLine1Cyrillic", "receiptLine2Cyrillic", "receiptLine3Cyrillic", "receiptLine4Cyrillic"})
            check(box)->setChecked(false);
        paymentGroup()->setItemIndex(0);
        // The password the simulated device accepts. Tests that want the opening refused type 0000
        // instead.
        edit("operatorPasswordEdit")->setText(QStringLiteral("9582"));
    }
    // The frames of one operation: each frame's sequence number counts on from the first.
    static Frames frames(int first, const QList<std::pair<int, QByteArray>>& commands)
    {
        Frames out;
        // out.size() is read before the new frame is added, so it is the index of that frame.
        // frames(50, ...) with four commands gives the numbers 50, 51, 52 and 53.
        for (const auto& [command, data] : commands)
            out += BuildFrame(command, data, first + int(out.size()));
        return out;
    }

private slots:
    void initTestCase()
    {
        // Must come first. The tests open seq.ini and setup.ini by bare name, so both land in the
        // temporary folder, which is removed with the test object.
        QVERIFY(QDir::setCurrent(m_work.path()));
        // Set before the settings and windows are created, so that what the program stores goes
        // into the temporary folder and the user's own configuration is neither read nor changed.
        qputenv("XDG_CONFIG_HOME", m_work.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", m_work.path().toLocal8Bit());  // the port chosen is remembered there
        QVERIFY(m_sim.start());
        UseProgramLanguage(ProgramLanguage::Macedonian);  // as the program's start does, before the windows
        m_settings = std::make_unique<InstallationSettings>();
        // Created before the main window, which takes a pointer to it.
        m_status = std::make_unique<StatusWindow>();
        m_form = std::make_unique<MainWindow>(m_status.get(), *m_settings);
    }
    void init()
    {
        // Undoes whatever the previous test injected, such as silence, a fault bit, a prepared
        // reply, a longer working time or a receipt left open.
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        m_sim.clearTrace();
        // The starting numbers run 40, 50 and so on up to 120, then 30, 40 again. Neighbouring
        // tests thus begin at different numbers, and a first frame is not mistaken for a repeat of
        // the last one.
        m_nextSequence = m_nextSequence >= 120 ? 30 : m_nextSequence + 10;  // a receipt and its closing use nine
        setSequence(m_nextSequence);
        chooseTheDevicePort();
        // Made only after the port has been chosen, so the lists begin empty for each test and
        // each row of its data.
        m_boxes = std::make_unique<ModalAnswerer>();
    }
    void cleanup()
    {
        QVERIFY(!QApplication::overrideCursor());  // the wait cursor is gone after every operation
        // Has to be gone before the next init(), where choosing the port may open the port dialog.
        m_boxes.reset();
        // clockFollowsUntilChanged gives the shared window a clock that stands still. The system
        // clock is put back here so that later tests do not send a frozen time.
        m_form->setClock([] { return QDateTime::currentDateTime(); });
    }

    // ---- reports and status query ----

    void reports_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("shown");  // an idle device: nothing to show but the status asked for
        QTest::newRow("X report") << QStringLiteral("xReportButton") << 69 << QByteArray("3") << QStringList();
        QTest::newRow("operators report") << QStringLiteral("operatorsReportButton") << 105 << QByteArray("3") << QStringList();
        // 8047 is what the settings hold when nothing has changed them.
        // transferSendsTheConfiguredCode puts it back after its own run, because the settings
        // object is shared.
        QTest::newRow("manual transfer, default code") << QStringLiteral("manualTransferButton") << 173 << QByteArray("8047")
                                                       << QStringList();
        QTest::newRow("status query") << QStringLiteral("statusQueryButton") << 74 << QByteArray() << QStringList{kStatusTitle};
    }
    void reports()
    {
        // The fetched name hides the helper method button() inside this test, so the control is
        // reached through click(), which does the lookup itself.
        QFETCH(QString, button);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, shown);
        click(button);
        // The full list of frames is compared, byte for byte. An extra query, a repeat or a wrong
        // checksum would fail here, not just a missing command.
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(command, data, m_seq)});
        // One frame uses one number. With 40 in the file before, the frame carries 40 and the file
        // holds 41 afterwards.
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 1));
        QCOMPARE(m_boxes->titles, shown);
    }

    // The daily Z report closes the fiscal day: it asks first, and only "Да" sends it. "Не", the
    // default button, sends nothing and uses no number.
    void zReportAsksFirst_data()
    {
        QTest::addColumn<int>("answer");  // a button of the question, or 0 for Enter
        QTest::addColumn<bool>("sent");
        QTest::newRow("Да: the Z report") << int(QMessageBox::Yes) << true;
        QTest::newRow("Не: nothing") << int(QMessageBox::No) << false;
        QTest::newRow("Enter: the default, Не") << 0 << false;
    }
    void zReportAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, sent);
        // Shortens the device's work on command 69, which otherwise takes about a second for the Z
        // report.
        QVERIFY(m_sim.control(QStringLiteral("work 69 50")));
        QString defaultButton;
        m_boxes->then([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // Read before the box is answered, while the box and its buttons still exist. The
            // lambda may use this test's locals by reference because it runs during click() below.
            defaultButton = box->defaultButton()->text().remove(u'&');  // without its mnemonic
            // With 0 the key goes to the box itself and not to a chosen button, so the row shows
            // what Enter does for a user who has not looked at the question.
            if (answer)
                box->button(QMessageBox::StandardButton(answer))->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        click("zReportButton");
        QCOMPARE(m_boxes->messages, QStringList{kZQuestion});
        QCOMPARE(defaultButton, QStringLiteral("Не"));
        // The daily Z report is command 69 with data 1. The X report is the same command with data
        // 3, so the data byte alone decides whether the day is closed.
        QCOMPARE(m_sim.requests(), sent ? Frames{BuildFrame(69, "1", m_seq)} : Frames());
        QCOMPARE(sequenceFile(), SequenceFileText(sent ? m_seq + 1 : m_seq));
    }

    // The injected error is the mark that the real reply was read. Its number can reach the status
    // window only if the program kept reading through the SYN bytes until the reply itself came. A
    // timeout would show an error message and not this window.
    void zReportReadsTheLateReplyOfABusyDevice()
    {
        // fpsim works on the Z report for about a second, sending SYN meanwhile.
        QVERIFY(m_sim.control(QStringLiteral("error 91")));
        clickZReport();
        QCOMPARE(m_boxes->titles, QStringList{kStatusTitle});
        QCOMPARE(statusErrorNumber(), QStringLiteral("91 - Не е пуштен дневен Z извештај."));
    }

    void transferSendsTheConfiguredCode()
    {
        QString error;
        // Takes effect on the running window, which reads the code from the shared settings. No
        // new window is made between the change and the click.
        QVERIFY2(m_settings->setTransferCode(QStringLiteral("1234"), &error), qPrintable(error));
        click("manualTransferButton");
        // Restored before the comparison, so that a failing comparison cannot leave 1234 behind
        // for the other tests.
        QVERIFY(m_settings->setTransferCode(QStringLiteral("8047"), &error));
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(173, "1234", m_seq)});
    }

    // The device prints the Z report and its reply comes back damaged: it may well have closed the
    // day. The message says so in Macedonian from its first word to the "Error: " line, and asks to
    // look before the report is run again, not to simply try again.
    void damagedReplyToTheZReportSaysTheDayMayBeClosed()
    {
        QVERIFY(m_sim.control(QStringLiteral("work 69 50")));
        QVERIFY(m_sim.control(QStringLiteral("badsum 1")));
        // A question before the day is closed is answered yes; any other box is closed.
        const auto yesOrClose = [](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                for (QAbstractButton* answer : box->buttons()) {
                    if (box->buttonRole(answer) == QMessageBox::YesRole)
                        return answer->click();
                }
            }
            dialog->reject();
        };
        // Queued twice, once for the question and once for the error message that follows.
        m_boxes->then(yesOrClose).then(yesOrClose);
        click("zReportButton");
        // Exactly one frame: a damaged reply must not make the program send the Z report a second
        // time by itself.
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(69, "1", m_seq)});
        QVERIFY(!m_boxes->messages.isEmpty());
        const QString message = m_boxes->messages.last();
        // The message has two parts with an empty line between them. The position must be above 0,
        // so there is an explanation in front of the error line, and adding 2 below skips the two
        // line breaks so that the rest begins with "Error: ".
        const qsizetype errorLineAt = message.indexOf(QStringLiteral("\n\nError: "));
        QVERIFY2(errorLineAt > 0, qPrintable(message));
        QCOMPARE(message.mid(errorLineAt + 2), QStringLiteral("Error: Damaged reply from the device (Error: 74)"));
        QString explanation = message.left(errorLineAt);
        QVERIFY2(explanation.contains(QStringLiteral("оштетен")) &&
                     explanation.contains(QStringLiteral("Уредот можеби ја извршил наредбата: можеби го затворил фискалниот ден")) &&
                     explanation.contains(QStringLiteral("Пред да ја повторите, погледнете го статусот на уредот")) &&
                     !explanation.contains(QStringLiteral("Обидете се повторно")),
                 qPrintable(explanation));
        // Latin letters only in the port's name and the report's.
        explanation.remove(m_sim.portName()).remove(QStringLiteral(" Z "));
        QVERIFY2(!explanation.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(explanation));
        QVERIFY(!m_boxes->titles.contains(kStatusTitle));
    }

    // A device that does not answer, or answers with a damaged reply, is an error the user sees,
    // with the port, and the "Error: " line.
    void unansweredOrDamaged_data()
    {
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("errorLine");
        // The two ways a reply can be missing. With "silent on" nothing comes back and the wait
        // runs out, while "partial 9" cuts the reply off so that its frame never completes. The
        // user must get different explanations for them.
        QTest::newRow("silent") << "silent on" << "не одговори" << "Error: Device timeout (Error: 110)";
        QTest::newRow("cut off") << "partial 9" << "оштетен" << "Error: Damaged reply from the device (Error: 74)";
    }
    void unansweredOrDamaged()
    {
        QFETCH(QString, injection);
        QFETCH(QString, says);
        QFETCH(QString, errorLine);
        QVERIFY(m_sim.control(injection));
        click("statusQueryButton");
        // The query is sent once only. Neither a timeout nor a damaged reply leads to a second
        // try.
        QCOMPARE(m_sim.requests().size(), 1);
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        QVERIFY2(message.contains(says) && message.contains(m_sim.portName()) && message.endsWith(errorLine),
                 qPrintable(message));
        QVERIFY(!m_boxes->titles.contains(kStatusTitle));
    }

    // Every operation runs at the speed chosen with its port (read on the terminal while the port is
    // open); a device that does not answer gets the hint to check that it is set to that speed.
    void lineSpeed_data()
    {
        QTest::addColumn<QString>("baudRate");
        QTest::newRow("the usual 9600") << "9600";
        QTest::newRow("19200") << "19200";
        QTest::newRow("115200") << "115200";
    }
    void lineSpeed()
    {
        QFETCH(QString, baudRate);
        // Placed in the folder that holds fpsim's own port link, so that the port choice finds it
        // under the name mute0. It takes the bytes and never answers, which keeps the port open
        // until the program gives up.
        MutePort mute(QFileInfo(m_sim.linkPath()).absolutePath(), QStringLiteral("mute0"));
        QVERIFY(mute.ok());
        m_boxes.reset();
        QVERIFY(ChoosePort(*m_form, QStringLiteral("mute0"), baudRate));
        m_boxes = std::make_unique<ModalAnswerer>();
        // The speed the terminal has before the program opens it. It is taken out of the collected
        // speeds later, so the speeds in the rows must differ from it.
        const qint32 idle = mute.lineSpeed();
        QSet<qint32> speeds;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] { speeds << mute.lineSpeed(); });
        // Sampling works because click() runs the event loop while it waits for the operation. The
        // port is open for the whole reply timeout, which gives the 5 ms timer many chances to see
        // its speed.
        poll.start(5);
        click("statusQueryButton");
        poll.stop();
        speeds.remove(idle);
        // A set with one element says two things: the chosen speed was in use, and no other speed
        // was seen on the way to it.
        QCOMPARE(speeds, QSet<qint32>{baudRate.toInt()});
        QCOMPARE(mute.received(), BuildFrame(Cmd::kStatus, {}, m_seq));
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        QVERIFY2(message.contains(QStringLiteral("не одговори")) &&
                     message.contains(QStringLiteral("проверете дали и уредот е поставен на %1 бауди").arg(baudRate)),
                 qPrintable(message));
    }

    // A device set to 19200: at 9600 it hears only noise and says nothing, and the message names the
    // line's speed; once 19200 is chosen in the port dialog it answers. The next start offers that
    // port and speed.
    void deviceAtAnotherLineSpeed()
    {
        FpsimProcess fast;  // its ports folder is the one listed while it runs
        QVERIFY(fast.start({QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--name"),
                            QStringLiteral("fpsim19200")}));
        const QString port = fast.portName();
        // A window of this test's own, so the port and speed of the shared one stay as they are.
        // The helpers button() and click() search the shared window, which is why the controls are
        // looked up directly here.
        MainWindow form(m_status.get(), *m_settings);
        m_boxes.reset();
        QVERIFY(ChoosePort(form, port, QStringLiteral("9600")));
        m_boxes = std::make_unique<ModalAnswerer>();
        FindControl<QAbstractButton>(form, "statusQueryButton")->click();
        QVERIFY(WaitForOperation());
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        QVERIFY2(message.contains(QStringLiteral("не одговори")) &&
                     message.contains(QStringLiteral("проверете дали и уредот е поставен на 9600 бауди")),
                 qPrintable(message));
        // The bytes did arrive, but at the wrong speed, so fpsim recognised no frame in them and
        // counted them as noise.
        QVERIFY(fast.requests().isEmpty());
        QVERIFY(!fast.noise().isEmpty());

        m_boxes.reset();
        QVERIFY(ChoosePort(form, port, QStringLiteral("19200")));
        m_boxes = std::make_unique<ModalAnswerer>();
        FindControl<QAbstractButton>(form, "statusQueryButton")->click();
        QVERIFY(WaitForOperation());
        QCOMPARE(m_boxes->titles, QStringList{kStatusTitle});  // the status it asked for
        // The attempt at 9600 used up number m_seq although the device understood nothing, so the
        // frame that is finally understood carries the next one.
        QCOMPARE(fast.requests(), Frames{BuildFrame(Cmd::kStatus, {}, m_seq + 1)});
        // Asked of the simulator, so this is the speed the device's side saw on its port, not the
        // one the window believes it set.
        QCOMPARE(fast.status().value(QStringLiteral("client-baud")), QStringLiteral("19200"));

        // The next start: a new main window offers them in its first port dialog.
        m_boxes.reset();
        QFile setup(QStringLiteral("setup.ini"));
        QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.close();
        MainWindow next(m_status.get(), *m_settings);
        QString offeredPort, offeredBaudRate;
        {
            ModalAnswerer answers;
            // The two lists are read inside the answer because the dialog is there only until it
            // is cancelled.
            answers.then([&](QDialog* dialog) {
                offeredPort = FindControl<QComboBox>(dialog, QStringLiteral("portList"))->currentText();
                offeredBaudRate = FindControl<QComboBox>(dialog, QStringLiteral("baudRateList"))->currentText();
                FindControl<QPushButton>(dialog, QStringLiteral("cancelButton"))->click();
            });
            next.show();
            QVERIFY(QTest::qWaitForWindowExposed(&next));
            QVERIFY(answers.waitUntilAnswered());
            QCOMPARE(answers.unanswered, 0);
        }
        QCOMPARE(offeredPort, port);
        QCOMPARE(offeredBaudRate, QStringLiteral("19200"));
        // The dialog was cancelled, so the port and speed checked here are the remembered ones and
        // not the result of a choice in this window.
        QCOMPARE(next.currentPort(), port);
        QCOMPARE(next.currentBaudRate(), 19200);
        next.hide();
        m_boxes = std::make_unique<ModalAnswerer>();
    }

    // ---- one operation at a time: a second start during one does nothing ----

    // A second (and third) click, a click on another button, keys, or an accessibility action that
    // come while an operation runs start nothing, then or after: one click, one operation. Meanwhile
    // the buttons are disabled and the wait cursor stays; a field still takes what is typed.
    void inputDuringAnOperationIsDropped_data()
    {
        QTest::addColumn<QString>("first");   // the button clicked
        QTest::addColumn<QString>("during");  // what comes while it runs
        QTest::addColumn<int>("frames");      // the frames the device received
        QTest::addColumn<QString>("sum");     // the service sum field afterwards
        QTest::newRow("double click on Контролен X") << "xReportButton" << "click xReportButton" << 1 << "";
        QTest::newRow("triple click on Контролен X") << "xReportButton" << "click xReportButton,click xReportButton" << 1 << "";
        QTest::newRow("double click on Печати сметка") << "printReceiptButton" << "click printReceiptButton" << 4 << "";
        QTest::newRow("a click on Статус на ФА") << "xReportButton" << "click statusQueryButton" << 1 << "";
        QTest::newRow("typing a sum and clicking its button") << "xReportButton" << "type serviceSumEdit,click serviceSumButton" << 1 << "12";
        QTest::newRow("Enter on the focused button") << "xReportButton" << "enter xReportButton" << 1 << "";
        QTest::newRow("an accessibility action") << "xReportButton" << "press xReportButton" << 1 << "";
        QTest::newRow("the journal's report asked for") << "xReportButton" << "ask journal" << 1 << "";
        // onZReportClicked would ask its question first. That the list of boxes is empty at the
        // end shows that not even the question appeared.
        QTest::newRow("Дневен Z asked for by a timer") << "xReportButton" << "ask onZReportClicked" << 1 << "";
    }
    void inputDuringAnOperationIsDropped()
    {
        QFETCH(QString, first);
        QFETCH(QString, during);
        QFETCH(int, frames);
        QFETCH(QString, sum);
        // Half a second of work on the report (69) and on the closing of a receipt (56) keeps
        // either operation running while the actions, timed at 100 and 200 ms, arrive.
        QVERIFY(m_sim.control(QStringLiteral("work 69 500")));
        QVERIFY(m_sim.control(QStringLiteral("work 56 500")));
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        edit("serviceSumEdit")->clear();
        showForm();
        bool busyLooked = false;
        int done = 0;
        int delay = 100;
        for (const QString& action : during.split(u',')) {
            // Each action has a timer of its own, set before the operation starts. The locals are
            // captured by reference, as the test waits below until the timers have fired, but the
            // action is copied, because the loop variable changes.
            QTimer::singleShot(delay, m_form.get(), [&, action] {
                const QString what = action.section(u' ', 0, 0);
                const QString name = action.section(u' ', 1);
                // Looked at before the action is carried out. Both buttons must be disabled, not
                // just the one clicked, and the wait cursor must be set. Each action overwrites
                // the value, so the last one decides.
                busyLooked = !button("xReportButton")->isEnabled() && !button("printReceiptButton")->isEnabled() &&
                             QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                if (what == QLatin1String("click")) {
                    QTest::mouseClick(button(name), Qt::LeftButton);  // through the window, as the user clicks
                } else if (what == QLatin1String("press")) {
                    // Goes through the accessibility interface, as a screen reader does, and so
                    // does not pass through mouse or key handling.
                    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button(name));
                    QVERIFY(control && control->actionInterface());
                    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                } else if (what == QLatin1String("ask") && name == QLatin1String("journal")) {
                    emit m_form->journalWindow()->reportRequested();  // past its button, as a timer would
                } else if (what == QLatin1String("ask")) {
                    // Calls the slot by its name, past the disabled button. The row passes only if
                    // the refusal is in the operation's start and not just in the look of the
                    // buttons.
                    QVERIFY(QMetaObject::invokeMethod(m_form.get(), name.toLatin1().constData()));
                } else if (what == QLatin1String("enter")) {
                    // Straight to the button, as its key handler gets it when it has the focus.
                    QTest::keyClick(button(name), Qt::Key_Return);
                } else {
                    // The click gives the field the focus first. The digits are then sent to the
                    // window and reach the field only if it is still enabled and focused during
                    // the operation.
                    QTest::mouseClick(edit(name), Qt::LeftButton);
                    for (const QChar c : QStringLiteral("12")) {
                        // As the window system delivers keys: to the window, for whatever has the focus.
                        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                            // Works out the key code from the digit: for '1' it is Qt::Key_0 + 1,
                            // which is Qt::Key_1.
                            QKeyEvent key(type, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
                            QCoreApplication::sendEvent(m_form->windowHandle(), &key);
                        }
                    }
                }
                // Reached only when the action went through. A QVERIFY that fails above leaves the
                // lambda early, and the count compared after the operation is then too small.
                ++done;
            });
            delay += 100;
        }
        QTest::mouseClick(button(first), Qt::LeftButton);
        QVERIFY(WaitForOperation());
        QCOMPARE(done, int(during.split(u',').size()));
        QVERIFY(busyLooked);
        // An action that was put off instead of dropped would start its operation now. The wait
        // gives it time to show up in the frames counted next.
        QTest::qWait(300);  // nothing comes after it either
        QCOMPARE(m_sim.requests().size(), frames);
        // A dropped start must not use a number either: a receipt of 4 frames moves the file by 4,
        // however many clicks came.
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + frames));
        QVERIFY(button("xReportButton")->isEnabled() && button("printReceiptButton")->isEnabled());
        QCOMPARE(edit("serviceSumEdit")->text(), sum);
        QCOMPARE(m_boxes->titles, QStringList());
        edit("serviceSumEdit")->clear();
        m_form->hide();
    }

    // The controls disabled during an operation pass the focus on; afterwards it is back where it was.
    void focusComesBackAfterAnOperation_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("the button clicked") << "xReportButton";
        QTest::newRow("another operation's button") << "statusQueryButton";
        QTest::newRow("a field") << "serviceSumEdit";
    }
    void focusComesBackAfterAnOperation()
    {
        QFETCH(QString, focused);
        QVERIFY(m_sim.control(QStringLiteral("work 69 300")));
        showForm();
        QWidget* control = FindControl<QWidget>(*m_form, focused);
        control->setFocus();
        QWidget* focusMeanwhile = nullptr;
        // Taken 100 ms into an operation of 300 ms. The pointer stays null if the timer never
        // fired, and the check below then fails.
        QTimer::singleShot(100, m_form.get(), [&] { focusMeanwhile = m_form->focusWidget(); });
        button("xReportButton")->click();  // as a mnemonic does: the focus stays where it is
        QVERIFY(WaitForOperation());
        // A disabled control cannot keep the focus, so for the two button rows it must have moved
        // to some enabled control. The field stays enabled and may keep it.
        QVERIFY(focusMeanwhile && focusMeanwhile->isEnabled());
        // The window's own focus widget is asked for, not the application's, so the result does
        // not depend on the test window being the active one.
        QCOMPARE(m_form->focusWidget(), control);
        m_form->hide();
    }

    void closeBoxDuringAnOperationClosesTheWindowAfterIt()
    {
        QVERIFY(m_sim.control(QStringLiteral("work 69 600")));
        showForm();
        bool visibleAfterClose = false;
        QTimer::singleShot(100, m_form.get(), [&] {
            QCloseEvent close;
            // Sent to the native window, the way the window system reports a click on the close
            // box. Visibility is read straight after it, while the report is still running.
            QCoreApplication::sendEvent(m_form->windowHandle(), &close);
            visibleAfterClose = m_form->isVisible();
        });
        // A queued click lets the helper return as soon as the question is answered, without
        // waiting for the operation. The test then watches the window itself disappear.
        clickZReport(Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->isVisible(), 5000);
        QVERIFY(visibleAfterClose);  // the report went on; the window closed only after it
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(69, "1", m_seq)});
    }

    void missingPortShowsTheErrorAndUsesNoNumber()
    {
        m_boxes.reset();
        // The shared window is left on this port. The next init() sees that the port differs and
        // chooses fpsim's again.
        QVERIFY(ChoosePort(*m_form, QStringLiteral("ttyNoSuchPort")));
        m_boxes = std::make_unique<ModalAnswerer>();
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        click("printReceiptButton");
        QCOMPARE(m_boxes->messages.size(), 1);
        QVERIFY2(m_boxes->messages.first().endsWith(QStringLiteral("Error: Unable to open com port (Error: 2)")) &&
                     m_boxes->messages.first().contains(QStringLiteral("Нема таква порта ttyNoSuchPort")),
                 qPrintable(m_boxes->messages.first()));
        QVERIFY(!m_boxes->titles.contains(kStatusTitle));
        // Opening the port fails before a frame is numbered, so the number stays free for the next
        // operation, and the receipt's text is still there to print once the port is right.
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
        QCOMPARE(edit("receiptLine1Name")->text(), QStringLiteral("Hleb"));
    }

    // ---- receipt ----

    void printReceipt_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("cyrillicLetters");
        QTest::addColumn<bool>("storno");
        QTest::addColumn<int>("payment");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("first");
        QTest::addColumn<Frames>("expected");
        const QList<bool> latin{false, false, false, false};
        const QStringList one{"Hleb", "", "", ""};
        // The shape of a sale frame's data: the name, a line feed and tab, the tax group's letter,
        // then price*quantity.
        const QByteArray line1 = "Hleb\n\tA0.00*1.00";

        QTest::newRow("line 3 only") << QStringList{"", "", "Milk", ""} << latin << false << 0 << "9582" << 50
                                     << frames(50, {{48, "01,9582,1"}, {49, "Milk\n\tC0.00*1.00"}, {53, "\t"}, {56, ""}});
        // The check box changes only the letter of the tax group, here from Latin C to byte C2.
        // The literal is split after it because a hex escape takes in every hex digit that
        // follows, and the 0 of the price would become part of it.
        QTest::newRow("line 3, Cyrillic letter") << QStringList{"", "", "Milk", ""} << QList<bool>{false, false, true, false}
                                                 << false << 0 << "9582" << 50
                                                 << frames(50, {{48, "01,9582,1"}, {49, "Milk\n\t\xC2" "0.00*1.00"}, {53, "\t"}, {56, ""}});
        QTest::newRow("four lines from 128, Cyrillic names and letters")
            << QStringList{"Леб", "Ѓубре", "Џем", "Чај"} << QList<bool>{true, false, true, false} << false << 0 << "9582" << 128
            << frames(128, {{48, "01,9582,1"},
                            {49, "\xCB\xE5\xE1\n\t\xC0" "0.00*1.00"},
                            {49, "\x81\xF3\xE1\xF0\xE5\n\tB0.00*1.00"},
                            {49, "\x8F\xE5\xEC\n\t\xC2" "0.00*1.00"},
                            {49, "\xD7\xE0\xBC\n\tD0.00*1.00"},
                            {53, "\t"},
                            {56, ""}});
        // The opening's data ends in R for a storno paid in cash and in r for one paid by invoice
        // or card. The payment frame is built the same way as for a sale.
        QTest::newRow("storno, cash") << one << latin << true << 0 << "9582" << 60
                                      << frames(60, {{48, "01,9582,1,R"}, {49, line1}, {53, "\t"}, {56, ""}});
        QTest::newRow("storno, invoice") << one << latin << true << 1 << "9582" << 60
                                         << frames(60, {{48, "01,9582,1,r"}, {49, line1}, {53, "\tN"}, {56, ""}});
        QTest::newRow("storno, card") << one << latin << true << 2 << "9582" << 60
                                      << frames(60, {{48, "01,9582,1,r"}, {49, line1}, {53, "\tC"}, {56, ""}});
        QTest::newRow("card, no storno") << one << latin << false << 2 << "9582" << 60
                                         << frames(60, {{48, "01,9582,1"}, {49, line1}, {53, "\tC"}, {56, ""}});
        QTest::newRow("empty password sends the default") << one << latin << false << 0 << "" << 70
                                                          << frames(70, {{48, "01,9582,1"}, {49, line1}, {53, "\t"}, {56, ""}});
    }
    void printReceipt()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, cyrillicLetters);
        QFETCH(bool, storno);
        QFETCH(int, payment);
        QFETCH(QString, password);
        QFETCH(int, first);
        QFETCH(Frames, expected);
        resetReceipt();
        // Replaces the number init() wrote, since the expected frames of each row were built with
        // the row's own first number.
        setSequence(first);
        QLineEdit* nameEdits[] = {edit("receiptLine1Name"), edit("receiptLine2Name"), edit("receiptLine3Name"), edit("receiptLine4Name")};
        QCheckBox* letters[] = {check("receiptLine1Cyrillic"), check("receiptLine2Cyrillic"), check("receiptLine3Cyrillic"), check("receiptLine4Cyrillic")};
        for (int i = 0; i < 4; ++i) {
            nameEdits[i]->setText(names[i]);
            letters[i]->setChecked(cyrillicLetters[i]);
        }
        check("stornoCheck")->setChecked(storno);
        paymentGroup()->setItemIndex(payment);
        edit("operatorPasswordEdit")->setText(password);

        click("printReceiptButton");
        QCOMPARE(m_sim.requests(), expected);
        QCOMPARE(sequenceFile(), SequenceFileText(first + expected.size()));  // one number per frame
        QCOMPARE(m_boxes->titles, QStringList());
        // Printing does not empty the fields, so the same receipt can be printed again, and later
        // tests have to call resetReceipt().
        QCOMPARE(edit("receiptLine1Name")->text(), names[0]);  // the lines stay
        // A storno receipt printed whole clears its box: the next receipt is a sale again.
        QVERIFY(!check("stornoCheck")->isChecked());
        QCOMPARE(FindControl<QLabel>(*m_form, "outcomeLine")->text().contains(QStringLiteral("сторно сметка")), storno);
    }

    // A storno receipt that the device refused keeps its box: it was not printed.
    void refusedStornoReceiptKeepsItsBox()
    {
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        edit("operatorPasswordEdit")->setText(QStringLiteral("0000"));
        check("stornoCheck")->setChecked(true);
        click("printReceiptButton");
        // The wrong password is refused at the opening, so one frame is all that goes out.
        QCOMPARE(m_sim.requests().size(), 1);
        QVERIFY(check("stornoCheck")->isChecked());
    }

    // The outcome line says what the device sent back: the receipt's total at the payment and its
    // numbers at the closing (the same numbers at the opening count where they came last).
    void outcomeCarriesTheReceiptsReplyData()
    {
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        edit("receiptLine1Price")->setText(QStringLiteral("55.50"));
        edit("receiptLine1Quantity")->setText(QStringLiteral("2"));
        click("printReceiptButton");
        QCOMPARE(m_sim.requests().size(), 4);
        const QList<QByteArray> replies = m_sim.replyFrames();
        QCOMPARE(replies.size(), 4);
        // The last frame of a receipt is its closing. Its reply data comes from the simulator's
        // counters, so it is read from the trace and not written here as a constant.
        const QString numbers = QString::fromLatin1(FpsimProcess::replyData(replies.last()));
        // The third reply belongs to the payment, after the opening and the one sale. 55.50 times
        // 2 is 111.00, which the device reports without the decimal point as 11100.
        QCOMPARE(FpsimProcess::replyData(replies[2]), QByteArray("D11100"));
        const QString line = FindControl<QLabel>(*m_form, "outcomeLine")->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  ✓ Печати сметка: извршено – уредот врати "
                                                   "„D11100“, „%1“$").arg(QRegularExpression::escape(numbers)))
                     .match(line)
                     .hasMatch(),
                 qPrintable(line));
    }

    // A refused frame ends the receipt: the status window, then what was refused and why; a receipt
    // left open on the device is closed with "Затвори сметка".
    void receiptStopsAtARefusal_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("price2");
        QTest::addColumn<Frames>("sent");  // numbered from 0: renumbered from the operation's number
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("leftOpen");
        const QByteArray line1 = "Hleb\n\tA12.50*1.00";
        // The name Млеко in Windows-1251, followed by the start of a line in group B. The row
        // below adds the price and quantity to it.
        const QByteArray milk = "\xCC\xEB\xE5\xEA\xEE\n\tB";
        // Refused at the opening, so no receipt exists on the device and the message must not send
        // the user to "Затвори сметка".
        QTest::newRow("wrong password: the opening")
            << "0000" << "1.00" << frames(0, {{48, "01,0000,1"}})
            << "Уредот го одби отворањето на сметката. Причина: Грешна лозинка; грешка 66 - Грешна фискална лозинка! "
               "Ништо по тоа не е испратено."
            << false;
        // The first sale was already taken when the second is refused, which leaves a receipt
        // open. The third line, though filled in, is not among the frames.
        QTest::newRow("a price with more decimals than the device takes: sale line 2")
            << "9582" << "1.234" << frames(0, {{48, "01,9582,1"}, {49, line1}, {49, milk + "1.234*1.00"}})
            << "Уредот ја одби ставката 2 („Млеко“). Причина: Синтаксна грешка. Ништо по тоа не е испратено." << true;
    }
    void receiptStopsAtARefusal()
    {
        QFETCH(QString, password);
        QFETCH(QString, price2);
        QFETCH(Frames, sent);
        QFETCH(QString, says);
        QFETCH(bool, leftOpen);
        resetReceipt();
        edit("operatorPasswordEdit")->setText(password);
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        // The blanks are there on purpose: the expected frame holds 12.50 without them.
        edit("receiptLine1Price")->setText(QStringLiteral(" 12.50 "));
        edit("receiptLine2Name")->setText(QStringLiteral("Млеко"));
        edit("receiptLine2Price")->setText(price2);
        edit("receiptLine3Name")->setText(QStringLiteral("Never sent"));
        click("printReceiptButton");
        Frames expected;
        // The data function runs before init() has set m_seq for the row, so the frames in the row
        // are numbered from 0. Here each is taken apart into command and data and built again,
        // with a fresh checksum, on the number really used.
        for (const QByteArray& f : sent)
            expected << BuildFrame(FpsimProcess::requestCmd(f), FpsimProcess::requestData(f), m_seq + int(expected.size()));
        QCOMPARE(m_sim.requests(), expected);
        // Two boxes in a fixed order: the status window first, then the explanation, which is why
        // the last message is read below.
        QCOMPARE(m_boxes->titles.size(), 2);
        QCOMPARE(m_boxes->titles.first(), kStatusTitle);
        const QString message = m_boxes->messages.last();
        QVERIFY2(message.startsWith(says), qPrintable(message));
        QCOMPARE(message.contains(QStringLiteral("„Затвори сметка“")), leftOpen);

        // "Затвори сметка": payment and closing go out, and nothing is refused when a receipt was open.
        m_sim.clearTrace();
        m_boxes = std::make_unique<ModalAnswerer>();
        click("closeReceiptButton");
        // With a receipt open, the payment and the closing both go out. With none open, the
        // payment is refused and the closing is not sent, so there is one frame and a status
        // window.
        QCOMPARE(m_sim.requests().size(), leftOpen ? 2 : 1);
        QCOMPARE(m_boxes->titles.isEmpty(), leftOpen);
    }

    // A price or quantity that is no number in the device's form is refused before the opening, in a
    // warning that names the line, the field and the form to use: nothing sent, no number used, so no
    // receipt is left open that could only be printed without the line.
    void receiptCheckedWhole_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("a decimal comma in the price of line 2") << "receiptLine2Price" << "55,50" << "Цена (ред 2)";
        QTest::newRow("a decimal comma in the quantity of line 2") << "receiptLine2Quantity" << "1,5" << "Количина (ред 2)";
        QTest::newRow("an empty price") << "receiptLine2Price" << "" << "Цена (ред 2)";
        QTest::newRow("a sign") << "receiptLine4Price" << "-1.00" << "Цена (ред 4)";
    }
    void receiptCheckedWhole()
    {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(QString, field);
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        edit("receiptLine2Name")->setText(QStringLiteral("Млеко"));
        edit("receiptLine4Name")->setText(QStringLiteral("Чај"));
        edit(editName)->setText(text);
        // Starts as NoIcon, so the later comparison also fails when no box was opened at all.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        m_boxes->then([&](QDialog* dialog) {
            // The icon can be read only while the box is open. The answer closes the box as soon
            // as it has it.
            icon = qobject_cast<QMessageBox*>(dialog)->icon();
            dialog->reject();
        });
        click("printReceiptButton");
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        QVERIFY2(message.contains(QStringLiteral("„%1“").arg(field)) && message.contains(QStringLiteral("55.50 или 2")),
                 qPrintable(message));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
        // The outcome line begins with the time, so only its end is compared.
        QVERIFY(FindControl<QLabel>(*m_form, "outcomeLine")->text().endsWith(
            QStringLiteral("⊘ Печати сметка: ништо не е испратено – внесот е одбиен")));
    }

    // A receipt without a line whose name is filled would be a fiscal receipt of 0.00: refused in a
    // warning box, nothing sent, no number used.
    void receiptWithoutLinesRefused()
    {
        resetReceipt();
        edit("receiptLine1Price")->setText(QStringLiteral("30.00"));  // a price without a name is no line
        edit("receiptLine4Quantity")->setText(QStringLiteral("2"));
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        m_boxes->then([&](QDialog* dialog) {
            icon = qobject_cast<QMessageBox*>(dialog)->icon();
            dialog->reject();
        });
        click("printReceiptButton");
        QCOMPARE(m_boxes->messages,
                 QStringList{QStringLiteral("„Сметка“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.")});
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
    }

    void closeReceiptWithNoneOpenStopsAtThePayment()
    {
        paymentGroup()->setItemIndex(1);
        click("closeReceiptButton");
        // The operation reserves three numbers and the payment carries the second. With 40 in the
        // file the payment goes out as 41, and the file ends at 43 although only one frame was
        // sent.
        QCOMPARE(m_sim.requests(), frames(m_seq + 1, {{53, "\tN"}}));
        QCOMPARE(m_boxes->titles.first(), kStatusTitle);
        QVERIFY2(m_boxes->messages.last().startsWith(QStringLiteral("Уредот го одби плаќањето. Причина: Недозволена команда во овој режим. "
                                                                      "Ништо по тоа не е испратено.")),
                 qPrintable(m_boxes->messages.last()));
        // All three numbers of the close-receipt are used: the next frame is not taken for a repeat.
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 3));
    }

    // The status window opens when the device refused a command or reports a fault; the status
    // query, whose reply is the device's status, opens it for every answer.
    void statusWindowRule_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("injection");
        QTest::addColumn<bool>("shown");
        // The injection names a status byte and a bit: 2 0 is paper out, a fault, while 2 1 (paper
        // low) and 2 3 (receipt open) are only states and must not open the window after a report.
        QTest::newRow("X report, paper out") << QStringLiteral("xReportButton") << "bit 2 0 on" << true;
        QTest::newRow("X report, paper low") << QStringLiteral("xReportButton") << "bit 2 1 on" << false;
        QTest::newRow("X report, receipt open (state)") << QStringLiteral("xReportButton") << "bit 2 3 on" << false;
        QTest::newRow("status query, paper out") << QStringLiteral("statusQueryButton") << "bit 2 0 on" << true;
        QTest::newRow("status query, error 66") << QStringLiteral("statusQueryButton") << "error 66" << true;
    }
    void statusWindowRule()
    {
        QFETCH(QString, button);
        QFETCH(QString, injection);
        QFETCH(bool, shown);
        QVERIFY(m_sim.control(QStringLiteral("work 69 50")));
        QVERIFY(m_sim.control(injection));
        click(button);
        QCOMPARE(m_boxes->titles, shown ? QStringList{kStatusTitle} : QStringList());
    }

    // The status window after a refused X report says whose reply it shows and when, and why.
    void statusWindowSaysWhoseReplyAndWhy()
    {
        QVERIFY(m_sim.control(QStringLiteral("bit 2 0 on")));
        QString origin, summary;
        m_boxes->then([&](QDialog* dialog) {
            origin = FindControl<QLabel>(dialog, QStringLiteral("originLine"))->text();
            summary = FindControl<QLabel>(dialog, QStringLiteral("summaryLine"))->text();
            dialog->reject();
        });
        const QTime before = QTime::currentTime();
        click("xReportButton");
        QVERIFY2(QRegularExpression(QStringLiteral("^Статус по „Контролен X“, \\d\\d:\\d\\d:\\d\\d$")).match(origin).hasMatch(),
                 qPrintable(origin));
        // The line shows whole seconds while the time noted before has milliseconds. Noted at
        // 10:00:00.900 and shown as 10:00:00, the shown time would seem earlier, so one second is
        // allowed.
        QVERIFY(QTime::fromString(origin.right(8), QStringLiteral("HH:mm:ss")) >= before.addSecs(-1));
        QCOMPARE(summary, QStringLiteral("Одбиено или грешка: 2.0 Нема хартија (клиентска)."));
        QVERIFY(FindControl<QLabel>(*m_form, "outcomeLine")->text().contains(
            QStringLiteral("⊘ Контролен X: одбиено – Нема хартија (клиентска)")));
    }

    void zReportRefusedWhileAReceiptIsOpen()
    {
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        edit("receiptLine1Price")->setText(QStringLiteral("1.234"));  // refused by the device: the receipt stays open
        click("printReceiptButton");
        // The refused receipt left its own frames and boxes behind. Both are cleared so that the
        // counts below are the Z report's alone.
        m_sim.clearTrace();
        m_boxes = std::make_unique<ModalAnswerer>();
        clickZReport();
        QCOMPARE(m_sim.requests().size(), 1);
        QCOMPARE(m_boxes->titles, QStringList{kStatusTitle});
        QVERIFY(FindControl<QCheckBox>(*m_status, "statusByte1Bit1")->isChecked());  // "Недозволена команда во овој режим"
        click("closeReceiptButton");  // closes it for the tests that follow
    }

    // ---- refused input: nothing sent, no number used ----

    void refusedInput_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");  // a piece of the warning
        QTest::newRow("Greek letter in an item name") << QStringLiteral("printReceiptButton") << "receiptLine2Name" << "Кафе α" << "U+03b1";
        // Every letter here can be sent. It is the length alone that is refused, and the warning
        // speaks of bytes.
        QTest::newRow("name too long for a frame") << QStringLiteral("printReceiptButton") << "receiptLine4Name" << QString(210, u'x') << "бајти";
        // The euro sign exists in the device's character set and the one-half sign does not, so
        // the warning must name U+00BD and not the first unusual character it meets.
        QTest::newRow("price with a character the device lacks") << QStringLiteral("printReceiptButton") << "receiptLine2Price" << "1€½" << "U+00bd";
        QTest::newRow("password") << QStringLiteral("printReceiptButton") << "operatorPasswordEdit" << "ß123" << "U+00df";
        QTest::newRow("tax rate") << QStringLiteral("writeTaxRatesButton") << "taxRateCEdit" << "5％" << "U+ff05";
        QTest::newRow("service sum") << QStringLiteral("serviceSumButton") << "serviceSumEdit" << "100 ✓" << "U+2713";
        // Control characters and a decimal comma would change the frame's shape.
        QTest::newRow("service sum with 03 in it") << QStringLiteral("serviceSumButton") << "serviceSumEdit" << "1\x03" "0" << "U+0003";
        QTest::newRow("service sum with a line feed at the end") << QStringLiteral("serviceSumButton") << "serviceSumEdit" << "10.00\n"
                                                                 << "U+000A";
        QTest::newRow("tax rate with 01 in it") << QStringLiteral("writeTaxRatesButton") << "taxRateBEdit" << "5\x01" ".00" << "U+0001";
        QTest::newRow("tax rate with 05 at the end") << QStringLiteral("writeTaxRatesButton") << "taxRateDEdit" << "0.00\x05" << "U+0005";
        QTest::newRow("tax rate with a decimal comma") << QStringLiteral("writeTaxRatesButton") << "taxRateAEdit" << "18,5" << "18.50";
    }
    void refusedInput()
    {
        QFETCH(QString, button);
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(QString, says);
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Fine line"));
        edit("receiptLine2Name")->setText(QStringLiteral("Second"));
        edit("receiptLine4Name")->setText(QStringLiteral("Fourth"));
        for (QLineEdit* rate : {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")})
            rate->setText(QStringLiteral("0.00"));
        QLineEdit* target = edit(editName);
        QVERIFY(target);
        const QString before = target->text();
        target->setText(text);
        click(button);
        // The old text goes back before anything is compared, so that a failing row does not leave
        // a refused value in the shared window.
        target->setText(before);
        QCOMPARE(m_boxes->messages.size(), 1);
        // Letter case is ignored, since the rows write the codes both ways, such as U+03b1 and
        // U+000A.
        QVERIFY2(m_boxes->messages.first().contains(says, Qt::CaseInsensitive), qPrintable(m_boxes->messages.first()));
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
    }

    // A character below 32 that would reach the frame: a line feed and tab in a name make a second
    // separator (the device would read the tax group "D" below), 01, 03, 05 are the frame's own
    // bytes. Refused in every receipt field, naming the character and the field; nothing is sent.
    void controlCharactersRefused_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        const QString name = QStringLiteral("Име на артикал/услуга ДДВ обврзници (ред 1)");
        QTest::newRow("name, line feed and tab with another group") << "receiptLine1Name" << QStringLiteral("x\n\tD0.01") << "U+000A" << name;
        QTest::newRow("name, tab") << "receiptLine1Name" << QStringLiteral("a\tb") << "U+0009" << name;
        QTest::newRow("name, NUL") << "receiptLine1Name" << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("c")) << "U+0000" << name;
        QTest::newRow("name, 01") << "receiptLine2Name" << QStringLiteral("\x01Леб") << "U+0001" << QStringLiteral("ДДВ обврзници (ред 2)");
        QTest::newRow("name, 03 at the end") << "receiptLine3Name" << QStringLiteral("Леб\x03") << "U+0003" << QStringLiteral("(ред 3)");
        QTest::newRow("name, 05") << "receiptLine4Name" << QStringLiteral("Чај\x05") << "U+0005"
                                  << QStringLiteral("Име на артикал/услуга НЕ ДДВ обврзници (ред 4)");
        QTest::newRow("name, ESC") << "receiptLine1Name" << QStringLiteral("\x1b[31mЛеб") << "U+001B" << name;
        QTest::newRow("name, only a line feed") << "receiptLine1Name" << QStringLiteral("\n") << "U+000A" << name;
        QTest::newRow("price, line feed inside") << "receiptLine1Price" << QStringLiteral("1\n\tD0.01") << "U+000A" << QStringLiteral("Цена (ред 1)");
        // The blanks at the ends would be trimmed. It is the ESC between the two digits that must
        // be refused.
        QTest::newRow("price, ESC inside, blanks around") << "receiptLine3Price" << QStringLiteral(" 1\x1b""2 ") << "U+001B"
                                                          << QStringLiteral("Цена (ред 3)");
        QTest::newRow("quantity, 05 inside") << "receiptLine2Quantity" << QStringLiteral("1\x05""2") << "U+0005" << QStringLiteral("Количина (ред 2)");
        // The outer tabs are trimmed as blanks, so the refusal has to come from the tab between
        // the digits.
        QTest::newRow("quantity, tab inside") << "receiptLine4Quantity" << QStringLiteral("\t1\t2\t") << "U+0009" << QStringLiteral("Количина (ред 4)");
        QTest::newRow("password, 03") << "operatorPasswordEdit" << QStringLiteral("95\x03""82") << "U+0003" << QStringLiteral("Лозинка");
        // A password is not trimmed the way prices and quantities are: a line feed at its very end
        // is already a reason to refuse it.
        QTest::newRow("password, line feed at the end") << "operatorPasswordEdit" << QStringLiteral("9582\n") << "U+000A" << QStringLiteral("Лозинка");
    }
    void controlCharactersRefused()
    {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, caption);
        resetReceipt();
        // All four lines are named, so the price and quantity of each of them count, whichever
        // field the row then changes.
        for (QLineEdit* e : {edit("receiptLine1Name"), edit("receiptLine2Name"), edit("receiptLine3Name"), edit("receiptLine4Name")})
            e->setText(QStringLiteral("Леб"));
        QLineEdit* target = edit(editName);
        QVERIFY(target);
        target->setText(text);
        QCOMPARE(target->text(), text);  // the edit holds the character, as a paste gives it
        click("printReceiptButton");
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        QVERIFY2(message.contains(code) && message.contains(caption), qPrintable(message));
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
    }

    // Blanks and control characters at the ends of a price or quantity are the device's trimming, not
    // refused.
    void controlCharactersAtTheEndsOfPriceAndQuantityAreTrimmed()
    {
        resetReceipt();
        edit("receiptLine1Name")->setText(QStringLiteral("Hleb"));
        edit("receiptLine1Price")->setText(QStringLiteral("\t12.50\r\n"));
        // Trimmed to a plain 2. It goes out as typed and is not rewritten as 2.00, so the frame's
        // data ends in 12.50*2.
        edit("receiptLine1Quantity")->setText(QStringLiteral("\x01 2 \x1b"));
        click("printReceiptButton");
        QCOMPARE(m_boxes->messages, QStringList());
        QCOMPARE(m_sim.requests(), frames(m_seq, {{48, "01,9582,1"}, {49, "Hleb\n\tA12.50*2"}, {53, "\t"}, {56, ""}}));
    }

    // ---- tax rates ----

    void readTaxRates_data()
    {
        QTest::addColumn<QByteArray>("replyData");  // empty: the device's own rates
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("device's own four rates") << QByteArray() << QStringList{"18.00", "5.00", "0.00", "0.00"};
        // Pieces fill the edits from the left, and an edit for which the reply has no piece keeps
        // its text. The marker "old" makes that visible.
        QTest::newRow("two pieces") << QByteArray("9.00,1.00") << QStringList{"9.00", "1.00", "old", "old"};
        QTest::newRow("six pieces") << QByteArray("1,2,3,4,5,6") << QStringList{"1", "2", "3", "4"};
        // An empty piece is treated differently by place: at the beginning it leaves the first
        // edit alone, while the one after a final comma empties its edit, as the next row shows.
        QTest::newRow("begins with a comma") << QByteArray(",7.00,3") << QStringList{"old", "7.00", "3", "old"};
        QTest::newRow("ends with a comma") << QByteArray("1,2,") << QStringList{"1", "2", "", "old"};
    }
    void readTaxRates()
    {
        QFETCH(QByteArray, replyData);
        QFETCH(QStringList, edits);
        QVERIFY(m_sim.control(QStringLiteral("rates 18.00,5.00,0.00,0.00")));
        if (!replyData.isEmpty())
            QVERIFY(m_sim.control(QStringLiteral("reply 97 ") + QString::fromLatin1(replyData.toHex())));
        QLineEdit* rateEdits[] = {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")};
        for (QLineEdit* e : rateEdits)
            e->setText(QStringLiteral("old"));
        click("readTaxRatesButton");
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(97, {}, m_seq)});
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rateEdits[i]->text(), edits[i]);
    }

    void readTaxRatesFromASilentOrDamagedReplyChangesNothing_data()
    {
        QTest::addColumn<QString>("injection");
        QTest::newRow("silent") << "silent on";
        // Cuts the reply off after the rates have begun. Some figures have arrived by then, and
        // still none may be put into the edits.
        QTest::newRow("cut off in the rates") << "partial 12";
    }
    void readTaxRatesFromASilentOrDamagedReplyChangesNothing()
    {
        QFETCH(QString, injection);
        QVERIFY(m_sim.control(injection));
        for (QLineEdit* e : {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")})
            e->setText(QStringLiteral("kept"));
        click("readTaxRatesButton");
        for (QLineEdit* e : {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")})
            QCOMPARE(e->text(), QStringLiteral("kept"));
        QCOMPARE(m_boxes->messages.size(), 1);
        QVERIFY(!m_boxes->titles.contains(kStatusTitle));
    }

    void writeTaxRates_data()
    {
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("injection");
        QTest::newRow("accepted") << QStringList{"18.00", "5.00", "0.00", "0.00"} << QByteArray("18.00,5.00,0.00,0.00")
                                  << QStringList{"Успешна промена!"} << "reset";
        // 58 is the reply's data in hex, the letter X. It is neither the verdict for success nor
        // the one for failure, so nothing is announced.
        QTest::newRow("other verdict: no message") << QStringList{"18.00", "5.00", "0.00", "0.00"}
                                                   << QByteArray("18.00,5.00,0.00,0.00") << QStringList() << "reply 96 58";
        QTest::newRow("refused") << QStringList{"abc", "5.00", "0.00", "0.00"} << QByteArray("abc,5.00,0.00,0.00")
                                 << QStringList{"Неуспешна промена!"} << "reset";
        // Empty edits are sent and not refused by the program. Four empty rates joined by commas
        // give three commas, and the device turns them down.
        QTest::newRow("all empty: three commas") << QStringList{"", "", "", ""} << QByteArray(",,,")
                                                 << QStringList{"Неуспешна промена!"} << "reset";
        QTest::newRow("spaces are sent") << QStringList{" 18.00", "5.00 ", "0.00", "0.00"} << QByteArray(" 18.00,5.00 ,0.00,0.00")
                                         << QStringList{"Неуспешна промена!"} << "reset";
    }
    void writeTaxRates()
    {
        QFETCH(QStringList, rates);
        QFETCH(QByteArray, data);
        QFETCH(QStringList, messages);
        QFETCH(QString, injection);
        QVERIFY(m_sim.control(injection));
        QLineEdit* edits[] = {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")};
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(rates[i]);
        clickWriteTaxRates();
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(96, data, m_seq)});
        QCOMPARE(m_boxes->messages, messages);
    }

    // The receipt's VAT labels follow the device once its rates are read, or written and taken;
    // before that, and after rates the device refused, they are the designed ones.
    void receiptLabelsFollowTheDevice_data()
    {
        QTest::addColumn<QString>("button");      // empty: nothing done
        QTest::addColumn<QStringList>("rates");   // typed before writing
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QStringList>("labels");  // of the receipt's four lines
        const QStringList designed{"18%", "5%", "0%", "0%"};
        QTest::newRow("before any reading: the designed ones") << QString() << QStringList() << "reset" << designed;
        // The labels drop zeros at the end of the decimals only: 10.00 becomes 10% and 5.50
        // becomes 5.5%, while 100 stays 100% and 7.25 keeps both decimals.
        QTest::newRow("read") << "readTaxRatesButton" << QStringList() << QStringLiteral("reply 97 ") + QString::fromLatin1(QByteArray("10.00,5.50,100,7.25").toHex()) << QStringList{"10%", "5.5%", "100%", "7.25%"};
        QTest::newRow("read, a group without a rate keeps its label")
            << "readTaxRatesButton" << QStringList() << QStringLiteral("reply 97 ") + QString::fromLatin1(QByteArray("9.00,1.00").toHex())
            << QStringList{"9%", "1%", "0%", "0%"};
        QTest::newRow("written and taken") << "writeTaxRatesButton" << QStringList{"10.00", "5.00", "0.00", "0.00"} << "reset"
                                           << QStringList{"10%", "5%", "0%", "0%"};
        // 46 in hex is the letter F, the device's refusal. What was typed into the rate edits must
        // not reach the labels then.
        QTest::newRow("written, refused") << "writeTaxRatesButton" << QStringList{"10.00", "5.00", "0.00", "0.00"} << "reply 96 46" << designed;
    }
    void receiptLabelsFollowTheDevice()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, rates);
        QFETCH(QString, injection);
        QFETCH(QStringList, labels);
        m_boxes.reset();
        // Rates taken in earlier tests have changed the labels of the shared window, and only a
        // new window shows the designed ones. It replaces the shared one for the tests that follow
        // as well.
        m_form = std::make_unique<MainWindow>(m_status.get(), *m_settings);  // nothing read yet
        chooseTheDevicePort();
        m_boxes = std::make_unique<ModalAnswerer>();
        QVERIFY(m_sim.control(injection));
        QLineEdit* edits[] = {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")};
        for (qsizetype i = 0; i < rates.size(); ++i)
            edits[i]->setText(rates[i]);
        // Writing asks a question first, so it needs the helper that answers it. Left to itself,
        // the question would not be answered with "Да".
        if (button == QLatin1String("writeTaxRatesButton"))
            clickWriteTaxRates();
        else if (!button.isEmpty())
            click(button);
        QStringList shown;
        for (const char* label : {"receiptLine1Rate", "receiptLine2Rate", "receiptLine3Rate", "receiptLine4Rate"})
            shown << FindControl<QLabel>(*m_form, label)->text();
        QCOMPARE(shown, labels);
    }

    // Writing the rates asks first, naming them; "Не", the default and the Escape answer, sends
    // nothing and uses no number.
    void writeTaxRatesAsksFirst_data()
    {
        QTest::addColumn<int>("answer");  // 0: Escape
        QTest::addColumn<bool>("written");
        QTest::newRow("Да: written") << int(QMessageBox::Yes) << true;
        QTest::newRow("Не: nothing") << int(QMessageBox::No) << false;
        QTest::newRow("Escape: Не") << 0 << false;
    }
    void writeTaxRatesAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        // The blank in front of the 7 shows that the question puts each rate in quotation marks
        // exactly as it will be sent.
        const QStringList rates{"18.00", "5.00", "0.00", " 7"};
        QLineEdit* edits[] = {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")};
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(rates[i]);
        QString defaultButton;
        m_boxes->then([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            defaultButton = box->defaultButton()->text();
            if (answer == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(answer))->click();
        });
        click("writeTaxRatesButton");
        // The plain click() is used here and not clickWriteTaxRates(), so the question is still
        // the first message recorded.
        QCOMPARE(m_boxes->messages.first(),
                 QStringLiteral("Да се запишат даночните стапки во фискалниот уред?\n\nГрупа А: „18.00“\nГрупа Б: „5.00“\n"
                                "Група В: „0.00“\nГрупа Г: „ 7“"));
        QCOMPARE(defaultButton, QStringLiteral("Не"));
        QCOMPARE(m_sim.requests(), written ? Frames{BuildFrame(96, "18.00,5.00,0.00, 7", m_seq)} : Frames());
        QCOMPARE(sequenceFile(), SequenceFileText(written ? m_seq + 1 : m_seq));
    }

    void writeTaxRatesVerdictComesBeforeTheStatusWindow()
    {
        // The device takes the rates but reports error 98 in the same reply, so both the verdict
        // and the status window are due.
        QVERIFY(m_sim.control(QStringLiteral("error 98")));
        for (QLineEdit* e : {edit("taxRateAEdit"), edit("taxRateBEdit"), edit("taxRateCEdit"), edit("taxRateDEdit")})
            e->setText(QStringLiteral("1.00"));
        clickWriteTaxRates();
        QCOMPARE(m_boxes->messages.size(), 2);
        QCOMPARE(m_boxes->messages.first(), QStringLiteral("Успешна промена!"));
        QCOMPARE(m_boxes->titles.last(), kStatusTitle);
        QCOMPARE(statusErrorNumber(), QStringLiteral("98 - Истечена крипто карта."));
    }

    // ---- clock ----

    void setDateAndTime_data()
    {
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QString>("message");
        QTest::newRow("device answers: nothing to say") << "reset" << QString();
        QTest::newRow("no reply: the error, no \"done\"") << "silent on" << "Error: Device timeout (Error: 110)";
    }
    void setDateAndTime()
    {
        QFETCH(QString, injection);
        QFETCH(QString, message);
        QVERIFY(m_sim.control(injection));
        FindControl<QDateEdit>(*m_form, "clockDatePicker")->setDate(QDate(2015, 3, 5));
        // The half second has no place in the frame. The time sent is cut to 09:07:03, not
        // rounded.
        FindControl<QTimeEdit>(*m_form, "clockTimePicker")->setTime(QTime(9, 7, 3, 500));
        click("setClockButton");
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(61, "05-03-15 09:07:03", m_seq)});
        QCOMPARE(m_boxes->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(m_boxes->messages.first().endsWith(message), qPrintable(m_boxes->messages.first()));
    }

    // The clock's pickers follow the window's clock (the date across midnight too) until the user
    // changes one: a click sends the clock at the click for a picker that follows, and what the user
    // chose for one that was changed. Each showing makes both follow again.
    void clockFollowsUntilChanged_data()
    {
        QTest::addColumn<QDateTime>("shown");
        QTest::addColumn<QDate>("typedDate");  // null: left as it is
        QTest::addColumn<QTime>("typedTime");
        QTest::addColumn<bool>("showAgain");   // the window shown again after the change
        QTest::addColumn<QDateTime>("clicked");
        QTest::addColumn<QByteArray>("sent");
        const QDateTime evening(QDate(2025, 12, 31), QTime(23, 59, 58));
        // 700 ms past the second, so a row that expects 00:00:03 would fail if the time were
        // rounded up.
        const QDateTime morning(QDate(2026, 1, 1), QTime(0, 0, 3, 700));
        QTest::newRow("unchanged, two minutes later") << QDateTime(QDate(2025, 12, 14), QTime(9, 5, 7)) << QDate() << QTime()
                                                      << false << QDateTime(QDate(2025, 12, 14), QTime(9, 7, 7))
                                                      << QByteArray("14-12-25 09:07:07");
        QTest::newRow("unchanged, across midnight") << evening << QDate() << QTime() << false << morning
                                                    << QByteArray("01-01-26 00:00:03");
        QTest::newRow("time changed: as typed, the date follows") << evening << QDate() << QTime(12, 0, 0) << false
                                                                  << morning << QByteArray("01-01-26 12:00:00");
        QTest::newRow("date changed: as typed, the time follows") << evening << QDate(2015, 3, 5) << QTime() << false
                                                                  << morning << QByteArray("05-03-15 00:00:03");
        QTest::newRow("changed, then shown again: both follow") << evening << QDate(2015, 3, 5) << QTime(12, 0, 0) << true
                                                                << morning << QByteArray("01-01-26 00:00:03");
    }
    void clockFollowsUntilChanged()
    {
        QFETCH(QDateTime, shown);
        QFETCH(QDate, typedDate);
        QFETCH(QTime, typedTime);
        QFETCH(bool, showAgain);
        QFETCH(QDateTime, clicked);
        QFETCH(QByteArray, sent);
        // Shared with the window's clock. The lambda keeps its own reference, so the window can
        // still read a valid time after this test has returned and until cleanup() puts the system
        // clock back.
        auto now = std::make_shared<QDateTime>(shown);
        m_form->setClock([now] { return *now; });
        auto* datePicker = FindControl<QDateEdit>(*m_form, "clockDatePicker");
        auto* timePicker = FindControl<QTimeEdit>(*m_form, "clockTimePicker");
        // The milliseconds are left out of the comparisons, since the morning value has some and a
        // picker that follows need not carry them.
        const auto seconds = [](const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); };
        // Shown after the clock has been replaced, so both pickers start from the row's own time.
        showForm();
        QCOMPARE(datePicker->date(), shown.date());
        QCOMPARE(seconds(timePicker->time()), seconds(shown.time()));
        // A null date or time in the row means that the user leaves that picker alone, so it must
        // go on following the clock.
        if (typedDate.isValid())
            datePicker->setDate(typedDate);
        if (typedTime.isValid())
            timePicker->setTime(typedTime);
        if (showAgain) {
            m_form->hide();
            showForm();
        }
        *now = clicked;
        // A picker that follows ticks on to the clock; one that was changed keeps what the user chose.
        const bool typed = !showAgain;
        // Repeated until it holds, because the pickers catch up at their next tick and not at the
        // moment the clock changes. A picker typed into and not shown again is expected to keep
        // its value.
        QTRY_COMPARE(datePicker->date(), typed && typedDate.isValid() ? typedDate : clicked.date());
        QTRY_COMPARE(seconds(timePicker->time()), seconds(typed && typedTime.isValid() ? typedTime : clicked.time()));
        click("setClockButton");
        m_form->hide();
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(61, sent, m_seq)});
    }

    // With the system's clock: a click a while after the showing sends the time of the click.
    void clockSendsTheTimeOfTheClick()
    {
        // The frame carries whole seconds. Without cutting the lower limit the same way, a click
        // at 10:00:05.400 sent as 10:00:05 would seem to lie before it.
        const auto wholeSeconds = [](const QDateTime& t) {
            return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
        };
        showForm();
        const QDateTime shown = QDateTime::currentDateTime();
        // Two seconds put the click clearly after the showing even once the sent time is cut to
        // the second, so a time frozen at the showing would fail the last comparison.
        QTest::qWait(2000);
        const QDateTime before = wholeSeconds(QDateTime::currentDateTime());
        click("setClockButton");
        const QDateTime after = QDateTime::currentDateTime();
        m_form->hide();
        QCOMPARE(m_sim.requests().size(), 1);
        const QDateTime sent =
            QDateTime::fromString(QString::fromLatin1(FpsimProcess::requestData(m_sim.requests().first())),
                                  QStringLiteral("dd-MM-yy HH:mm:ss"))
                .addYears(100);  // "yy" reads as 19yy
        QVERIFY2(sent >= before && sent <= after && sent > shown, qPrintable(sent.toString()));
    }

    void writeTaxRatesWithoutAnswerSaysNoVerdict()
    {
        QVERIFY(m_sim.control(QStringLiteral("silent on")));
        clickWriteTaxRates();
        // The question has already been taken out, so the single box is the timeout. Without a
        // reply neither success nor failure of the change may be claimed.
        QCOMPARE(m_boxes->messages.size(), 1);
        QVERIFY(!m_boxes->messages.contains(QStringLiteral("Успешна промена!")));
        QVERIFY(m_boxes->messages.first().endsWith(QStringLiteral("Error: Device timeout (Error: 110)")));
    }

    // ---- fiscal memory and service sums ----

    void fiscalMemoryReport_data()
    {
        QTest::addColumn<bool>("shortReport");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        // The dates go as day, month and two-digit year, so 1 February 2016 is 010216. The check
        // box only picks the command: 79 for the short report and 94 for the full one.
        QTest::newRow("short") << true << QDate(2016, 2, 1) << QDate(2016, 2, 9) << 79 << QByteArray("010216,090216");
        QTest::newRow("full") << false << QDate(2016, 2, 1) << QDate(2016, 2, 9) << 94 << QByteArray("010216,090216");
        // A period that starts and ends on the same day is valid, and the year 2000 is sent as 00.
        QTest::newRow("one day, the year 2000") << true << QDate(2000, 1, 1) << QDate(2000, 1, 1) << 79
                                                << QByteArray("010100,010100");
    }
    void fiscalMemoryReport()
    {
        QFETCH(bool, shortReport);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        check("shortReportCheck")->setChecked(shortReport);
        FindControl<QDateEdit>(*m_form, "periodStartPicker")->setDate(from);
        FindControl<QDateEdit>(*m_form, "periodEndPicker")->setDate(to);
        click("fiscalMemoryReportButton");
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(command, data, m_seq)});
    }

    // A period whose start is after its end is refused before anything is sent, naming the date to
    // change, as the export refuses it.
    void fiscalMemoryPeriodBackwardsRefused()
    {
        // Day and month are the same in both dates and only the year is backwards, so comparing
        // anything less than the whole date would let this period through.
        FindControl<QDateEdit>(*m_form, "periodStartPicker")->setDate(QDate(2028, 1, 2));
        FindControl<QDateEdit>(*m_form, "periodEndPicker")->setDate(QDate(2027, 1, 2));
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        m_boxes->then([&](QDialog* dialog) {
            icon = qobject_cast<QMessageBox*>(dialog)->icon();
            dialog->reject();
        });
        click("fiscalMemoryReportButton");
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        QVERIFY2(message.startsWith(QStringLiteral("„Од датум“ (%1) е по „До датум“ (%2).")
                                        .arg(ProgramShortDate(QDate(2028, 1, 2)), ProgramShortDate(QDate(2027, 1, 2)))),
                 qPrintable(message));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
    }

    // A sum in the device's form goes as it was typed, blanks around it too; any other is refused in a
    // warning that names the field: nothing sent, no number used.
    void serviceSum_data()
    {
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("sent");
        QTest::newRow("amount") << "100.00" << true;
        QTest::newRow("negative") << "-50.00" << true;
        QTest::newRow("plus sign") << "+5" << true;
        // Unlike the prices of a receipt, the sum is not trimmed: the blanks are in the frame.
        QTest::newRow("spaces kept") << " 5.00 " << true;
        QTest::newRow("decimal comma") << "10,50" << false;
        QTest::newRow("negative with a decimal comma") << "-10,50" << false;
        QTest::newRow("two points") << "1.2.3" << false;
        QTest::newRow("a letter") << "10a" << false;
        QTest::newRow("a sign alone") << "-" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
    }
    void serviceSum()
    {
        QFETCH(QString, sum);
        QFETCH(bool, sent);
        edit("serviceSumEdit")->setText(sum);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued for every row. In the rows that are sent no box opens, so the answer stays
        // unused.
        m_boxes->then([&](QDialog* dialog) {
            icon = qobject_cast<QMessageBox*>(dialog)->icon();
            dialog->reject();
        });
        click("serviceSumButton");
        // The field keeps its text whether the sum was sent or refused.
        QCOMPARE(edit("serviceSumEdit")->text(), sum);
        if (sent) {
            QCOMPARE(m_sim.requests(), Frames{BuildFrame(70, sum.toLatin1(), m_seq)});
            QVERIFY(m_boxes->messages.isEmpty());
            return;
        }
        QCOMPARE(m_boxes->messages.size(), 1);
        const QString message = m_boxes->messages.first();
        // The example in the warning has a minus sign, so the user can see that a negative sum is
        // allowed and that the decimals follow a point.
        QVERIFY2(message.contains(QStringLiteral("„Сума“")) && message.contains(QStringLiteral("-10.50")),
                 qPrintable(message));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
    }
};

// Starts the tests with a QApplication, which the windows need. The moc output is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(OperationsTest)
#include "operations_test.moc"
