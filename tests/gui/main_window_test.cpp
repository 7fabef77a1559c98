// The main window: layout and captions in both languages, what each showing does, the port choice.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractSpinBox>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QAccessible>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWindow>

#include "find_control.h"
#include "forms/login_window.h"
#include "operation_wait.h"
#include "forms/port_dialog.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "forms/controls.h"
#include "modal_answerer.h"
#include "port_choice.h"
#include "settings/installation_settings.h"
#include "text/program_language.h"
#include "test_folder.h"
#include "translation.h"

namespace {

// The answerer hands over whatever dialog came up, and the helpers below look for controls that
// only the port dialog is expected to have. When another dialog came up in its place, such as an
// error box, qFatal ends the run at once and prints that dialog's title.
PortDialog* portDialog(QDialog* dialog)
{
    auto* port = qobject_cast<PortDialog*>(dialog);
    if (!port)
        qFatal("expected the port dialog, got %s", qPrintable(dialog->windowTitle()));
    return port;
}

// Builds an answer that selects a port and a speed and confirms them. The strings are captured by
// value because the lambda runs later, when the dialog comes up, and the arguments of this call
// are gone by then.
ModalAnswerer::Answer pickPort(const QString& name, const QString& baudRate = QStringLiteral("9600"))
{
    return [name, baudRate](QDialog* dialog) {
        auto* list = FindControl<QComboBox>(portDialog(dialog), QStringLiteral("portList"));
        // findText gives -1 for a text that the list does not have, and setCurrentIndex(-1) clears
        // the selection. Tests use this on purpose: pickPort(QString()) confirms the dialog with
        // no port picked.
        list->setCurrentIndex(list->findText(name));
        auto* rates = FindControl<QComboBox>(dialog, QStringLiteral("baudRateList"));
        rates->setCurrentIndex(rates->findText(baudRate));
        FindControl<QPushButton>(dialog, QStringLiteral("okButton"))->click();
    };
}

// What the port dialog offers when it opens: the port list's text and the speed.
struct Offered {
    QString port;
    QString baudRate;
};
// The answer writes through the pointer when the dialog comes up, so the struct must still exist
// then; portRemembered declares it before the answerer for that reason. The dialog is cancelled
// after the reading, which leaves the choice of port as it was.
ModalAnswerer::Answer readAndCancel(Offered* offered)
{
    return [offered](QDialog* dialog) {
        offered->port = FindControl<QComboBox>(portDialog(dialog), QStringLiteral("portList"))->currentText();
        offered->baudRate = FindControl<QComboBox>(dialog, QStringLiteral("baudRateList"))->currentText();
        FindControl<QPushButton>(dialog, QStringLiteral("cancelButton"))->click();
    };
}

// Also called directly from inside longer answers, as in showSteps and portKeptAcrossShowings,
// which look at something first and then cancel.
const ModalAnswerer::Answer cancelPort = [](QDialog* dialog) {
    FindControl<QPushButton>(portDialog(dialog), QStringLiteral("cancelButton"))->click();
};
// Accepts a dialog without looking at its kind or its buttons. A test that uses it therefore
// checks the recorded titles or messages to know which dialog it closed.
const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };
// A question's result is the button that was clicked, which accept() does not give, so the Yes
// button itself is clicked. The dialog must be a message box that has one.
const ModalAnswerer::Answer answerYes = [](QDialog* dialog) {
    qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
};

// The caption a control shows: text, title, or the window title for "".
QString captionOf(QWidget* window, const QString& name)
{
    if (name.isEmpty())
        return window->windowTitle();
    // An item of the payment group is found by its index in the group. The prefix "paymentGroup_"
    // has 13 characters, so mid(13) of "paymentGroup_2" leaves "2" and the caption is that of item
    // 2. The name "paymentGroup" alone does not match here and goes on to the group's title below.
    if (name.startsWith(QLatin1String("paymentGroup_")))
        return FindControl<RadioGroup>(window, QStringLiteral("paymentGroup"))->item(name.mid(13).toInt())->text();
    QWidget* control = FindControl(window, name);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    // The pattern drops an "&" that has a character after it: "&Дневен Z" gives "Дневен Z", while
    // an "&" at the very end stays. The removal works on the copy that text() returns, so the
    // button keeps its mnemonic.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().remove(QRegularExpression(QStringLiteral("&(?=.)")));  // the mnemonic's mark
    // A text that no row expects: a control of some other kind fails the comparison with a
    // readable reason, where an empty string could pass for an empty caption.
    return QStringLiteral("<no caption>");
}

// The mnemonic of a control's caption ("&Дневен Z": Alt+Д), empty without one.
QKeySequence mnemonicOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return QKeySequence::mnemonic(button->text());
    // A label takes part only when it has a buddy, the control that gets the focus from the
    // label's mnemonic. Without a buddy, QLabel treats "&" as ordinary text.
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        return QKeySequence::mnemonic(label->text());
    return {};
}

// The main operations: each has a mnemonic.
const QStringList kMainOperations{"portChoiceButton", "xReportButton", "operatorsReportButton", "zReportButton",
                                  "manualTransferButton", "statusQueryButton", "printReceiptButton", "closeReceiptButton", "readTaxRatesButton", "writeTaxRatesButton",
                                  "journalButton"};

}  // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name and
// the ending _data, with init() before each run. The helpers above the slots are plain methods and
// are not run by themselves. The folder, the settings and the status window are shared by all the
// runs, so a test that changes something lasting has to put it back or leave it to init().
class MainWindowTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;
    // Members are constructed in the order of their declaration and destroyed in reverse, so the
    // test folder exists before the settings are made and outlives them.
    InstallationSettings m_settings;
    // The main windows get a pointer to this one. They are locals of the tests, so it outlives
    // them.
    StatusWindow m_status;

    // Shows the window (its show steps run) with the given answers to the dialogs that come up.
    void showWith(MainWindow& form, ModalAnswerer& answers)
    {
        // The steps of a showing go on after show() has returned, hence the two waits. A failing
        // QVERIFY or QCOMPARE leaves only this helper: the test is marked as failed, but the
        // caller goes on with its next line.
        form.show();
        QVERIFY(WaitForOperation());
        QVERIFY(answers.waitUntilAnswered());
        QCOMPARE(answers.unanswered, 0);
    }

    // Shows the window on a port that is not there: the operations that keys start fail at once and
    // never reach a device of the machine's (before any choice the window is on COM1 or ttyS0).
    void showOnAMissingPort(MainWindow& form)
    {
        {
            // The first showing brings up the port dialog, which has to be out of the way before
            // another port is chosen. The inner block also ends this answerer before ChoosePort
            // runs, and so before the caller makes an answerer of its own.
            ModalAnswerer answers;
            answers.then(cancelPort);
            showWith(form, answers);
        }
        // Comes after the showing, because the cancelled dialog leaves the window on the designed
        // port and this choice replaces it.
        QVERIFY(ChoosePort(form, QStringLiteral("fptool-no-such-port")));
    }

private slots:
    // Gives every run the same start whatever the last one left behind. showSteps needs seq.ini to
    // be absent to see it created, a port file left by portRemembered would change what the next
    // dialog offers, and captions and zReportQuestion write another setup.
    void init()
    {
        QFile::remove(QStringLiteral("seq.ini"));
        QFile::remove(m_folder.path(QStringLiteral("state/fptool/port")));  // no port remembered
        TestFolder::writeSetup("L:NE\r\n");
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");  // "" is the window; RadioGroup2_<n> its items
        QTest::addColumn<QString>("macedonian");
        QTest::addColumn<QString>("english");
        // The Cyrillic texts are UTF-8 literals, hence fromUtf8. An empty name stands for the
        // window itself, and its row is called "window" so that the test's output can name it.
        const auto row = [](const char* name, const char* mk, const char* en) {
            QTest::newRow(*name ? name : "window") << QString::fromUtf8(name) << QString::fromUtf8(mk) << QString::fromUtf8(en);
        };
        row("", "Извештаи и подесување", "Test program");
        row("portChoiceButton", "Избери порт", "COM Port");
        row("statusQueryButton", "Статус на ФА", "Check status");
        row("xReportButton", "Контролен X", "X report");
        row("zReportButton", "Дневен Z", "Z report");
        row("operatorsReportButton", "По оператори", "Operators report");
        row("manualTransferButton", "Рачен трансфер", "Manual transfer");
        row("receiptGroup", "Сметка", "Receipt");
        row("clockGroup", "Датум и час", "Date and time");
        row("fiscalMemoryGroup", "Од фискална меморија", "Periodical report");
        row("serviceSumGroup", "Службени пари", "Service issued sums");
        row("serviceSumLabel", "Сума", "Sum");
        row("periodStartLabel", "Од датум", "From:");
        row("periodEndLabel", "До датум", "To:");
        row("shortReportCheck", "Краток", "Short");
        row("clockDateLabel", "Датум", "Date");
        row("clockTimeLabel", "Час", "Time");
        row("vatItemsTitle", "Име на артикал/услуга ДДВ обврзници", "Product, service name - registered for VAT");
        // The space at the end of the English text is part of the caption: the comparison is exact
        // and a trimmed string would fail.
        row("nonVatItemsTitle", "Име на артикал/услуга НЕ ДДВ обврзници", "Product, service name - NOT registered for VAT ");
        row("quantityTitle", "Количина", "Quantity");
        row("priceTitle", "Цена", "Price");
        row("receiptLine1Cyrillic", "Македонски", "Macedonian");
        row("receiptLine4Cyrillic", "Македонски", "Macedonian");
        row("stornoCheck", "Сторно сметка", "Storno-refund receipt");
        row("currentPortTitle", "Избран порт", "Current port");
        row("printReceiptButton", "Печати сметка", "Print receipt");
        row("closeReceiptButton", "Затвори сметка", "Close receipt");
        row("paymentGroup", "Вид на плаќање", "Payment");
        row("paymentGroup_0", "Во готово", "Cash");
        row("paymentGroup_1", "Фактура/Картичка", "Credit Card");
        row("paymentGroup_2", "Платежна картичка", "Other");
        row("operatorPasswordLabel", "Лозинка", "Password");
        // The tax labels are numbers.
        row("receiptLine1Rate", "18%", "18%");
        row("receiptLine2Rate", "5%", "5%");
        row("receiptLine4Rate", "0%", "0%");
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, macedonian);
        QFETCH(QString, english);
        // Made before a translation is installed, so it first shows the source texts. The same
        // object is asked again further down, which proves that a window already made takes on the
        // new language without being shown or built anew.
        MainWindow form(&m_status, m_settings);
        QCOMPARE(captionOf(&form, name), macedonian);

        // The English captions are the English translation's: a window made under it, and one
        // made before it was installed, alike.
        Translation translation(QStringLiteral("en"));
        REQUIRE_TRANSLATION(translation, "en");
        QCOMPARE(captionOf(&form, name), english);
        // The setup is read when a window is shown, as unreadableSetupSkipsTheRest proves. It
        // therefore has to name the language of the installed translation before the second
        // window's show steps run.
        TestFolder::writeSetup("Language:English\r\n");
        MainWindow made(&m_status, m_settings);
        ModalAnswerer answers;
        answers.then(cancelPort);
        showWith(made, answers);
        QCOMPARE(captionOf(&made, name), english);
    }

    // A message box's buttons speak the language of its message: Qt's standard buttons come from
    // the program's translation (Qt has no Macedonian catalog of its own).
    void standardButtons_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");  // OK, Cancel, Yes, No, without their mnemonics
        QTest::newRow("Macedonian") << int(ProgramLanguage::Macedonian) << QStringList{"Добро", "Откажи", "Да", "Не"};
        QTest::newRow("English") << int(ProgramLanguage::English) << QStringList{"OK", "Cancel", "Yes", "No"};
        QTest::newRow("Albanian") << int(ProgramLanguage::Albanian) << QStringList{"Në rregull", "Anulo", "Po", "Jo"};
    }
    void standardButtons()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        // The language holds for the whole process and not just for this box, so it must be in
        // force before the box makes its buttons, and it has to be put back afterwards.
        QVERIFY(UseProgramLanguage(ProgramLanguage(language)));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("m"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QStringList shown;
        // The buttons are asked for in the fixed order of the captions column, since the order in
        // which a message box lays them out depends on the platform. The box need not be shown for
        // this.
        for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
            shown << box.button(button)->text().remove(u'&');
        // Put back before the comparison: a failing QCOMPARE returns from the test at once, and
        // the tests after it would then run in the wrong language.
        UseProgramLanguage(ProgramLanguage::Macedonian);
        QCOMPARE(shown, captions);
    }

    // The daily Z report asks first, its buttons in the captions' language; "Не" is the default and
    // the Escape answer, and it sends nothing (no port is opened, so no error follows).
    void zReportQuestion_data()
    {
        QTest::addColumn<QString>("language");  // "": the source, Macedonian
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("Macedonian") << QString() << QByteArray("L:NE\r\n") << QStringLiteral("Да") << QStringLiteral("Не");
        QTest::newRow("English") << "en" << QByteArray("Language:English\r\n") << QStringLiteral("Yes") << QStringLiteral("No");
    }
    void zReportQuestion()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, setup);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        // Built only for a row that names a language, yet declared outside the if, so that the
        // translation stays installed until the test ends.
        std::optional<Translation> translation;
        if (!language.isEmpty()) {
            translation.emplace(language);
            REQUIRE_TRANSLATION(*translation, language);
        }
        TestFolder::writeSetup(setup);
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        answers.then(cancelPort);
        showWith(form, answers);
        QStringList buttons;
        // Runs only when the click below brings up the question. It notes the texts of Yes, No and
        // the default button, in that order, and then presses Escape, which has to count as No.
        answers.then([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text()
                    << box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        FindControl<QAbstractButton>(form, "zReportButton")->click();
        QVERIFY(WaitForOperation());
        // The third text is the default button's, so "no" standing twice is what proves that No is
        // the default. The extra parentheses keep the macro from splitting its arguments at the
        // commas inside the braces.
        QCOMPARE(buttons, (QStringList{yes, no, no}));
        // Entry 0 of the messages belongs to the port dialog of the showing, so mid(1) leaves the
        // question alone. It must be the only one: an error box after the Escape would add an
        // entry. The text is compared only in the source language, as the rows carry no translated
        // question.
        if (language.isEmpty())
            QCOMPARE(answers.messages.mid(1), QStringList{QStringLiteral("Да се затвори фискалниот ден (Дневен Z)?")});
        QCOMPARE(answers.unanswered, 0);
    }

    // A hint on every control that shows only a picture or a short caption, in the language of the
    // program.
    void hints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("macedonian");  // a part of the hint
        const auto row = [](const char* name, const char* mk) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(mk);
        };
        row("exitImage", "Излез");
        row("setClockButton", "Промена на датум и/или час");
        row("fiscalMemoryReportButton", "Печати извештај од фискална меморија");
        row("serviceSumButton", "Печати службени пари");
        row("exportButton", "во табела");
        row("readTaxRatesButton", "Прочитај ги ДДВ стапките");
        row("writeTaxRatesButton", "Запиши ги ДДВ стапките");
        row("receiptLine1Cyrillic", "на кирилица");
        row("receiptLine4Cyrillic", "на кирилица");
        row("shortReportCheck", "Краток извештај");
        row("clockDatePicker", "Датумот што ќе се постави");
        row("clockTimePicker", "Часот што ќе се постави");
        row("serviceSumEdit", "службените пари");
        row("journalButton", "Дневник на комуникацијата");
        row("aboutButton", "За fptool");
    }
    void hints()
    {
        QFETCH(QString, name);
        QFETCH(QString, macedonian);
        MainWindow form(&m_status, m_settings);
        QWidget* control = FindControl(form, name);
        // The rows hold only a part of each hint, so the rest of its wording can change freely. On
        // a failure the whole tooltip is printed.
        QVERIFY2(control->toolTip().contains(macedonian), qPrintable(control->toolTip()));
        // No button is left with neither a caption nor a hint.
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            QVERIFY2(!button->text().isEmpty() || !button->toolTip().isEmpty(), qPrintable(button->objectName()));

        // Installed while the window already exists, so the hints have to follow a change of
        // language and not merely be right at construction.
        Translation translation(QStringLiteral("en"));
        REQUIRE_TRANSLATION(translation, "en");
        // The English wording is not spelled out. It is enough that there is still a hint and that
        // the Macedonian part is gone from it.
        QVERIFY2(!control->toolTip().isEmpty() && !control->toolTip().contains(macedonian), qPrintable(control->toolTip()));
    }

    // Checks a window that was constructed but not shown. The values seen here come from the
    // constructor alone; the dates, the time and the port are set by the show steps, which
    // showSteps and portChoice check.
    void defaults()
    {
        InstallationSettings settings;
        // Must come before the window is made: the password field is read below without a showing,
        // so it is filled at construction.
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("1357"), nullptr));
        MainWindow form(&m_status, settings);
        const auto edit = [&form](const char* name) { return FindControl<QLineEdit>(form, name); };
        const auto check = [&form](const char* name) { return FindControl<QCheckBox>(form, name); };
        QCOMPARE(edit("operatorPasswordEdit")->text(), QStringLiteral("1357"));
        QCOMPARE(edit("operatorPasswordEdit")->echoMode(), QLineEdit::Password);
        QVERIFY(check("shortReportCheck")->isChecked());
        QVERIFY(!check("stornoCheck")->isChecked());
        QCOMPARE(FindControl<RadioGroup>(form, "paymentGroup")->itemIndex(), 0);
        for (const char* box : {"receiptLine1Cyrillic", "receiptLine2Cyrillic", "receiptLine3Cyrillic", "receiptLine4Cyrillic"})
            QVERIFY(!check(box)->isChecked());
        for (const char* quantity : {"receiptLine1Quantity", "receiptLine2Quantity", "receiptLine3Quantity", "receiptLine4Quantity"})
            QCOMPARE(edit(quantity)->text(), QStringLiteral("1.00"));
        for (const char* price : {"receiptLine1Price", "receiptLine2Price", "receiptLine3Price", "receiptLine4Price"})
            QCOMPARE(edit(price)->text(), QStringLiteral("0.00"));
        for (const char* empty : {"receiptLine1Name", "receiptLine2Name", "receiptLine3Name", "receiptLine4Name", "taxRateAEdit", "taxRateBEdit", "taxRateCEdit", "taxRateDEdit", "serviceSumEdit"})
            QVERIFY(edit(empty)->text().isEmpty());
        // Before the first showing there is no port, not even the designed one. That one is taken
        // when the first port dialog is cancelled, as the first row of portChoice has it.
        QVERIFY(FindControl<QLabel>(form, "currentPortLabel")->text().isEmpty());
        QVERIFY(form.currentPort().isEmpty());
        // Sets another password at the end, so that the one chosen for this test is not what the
        // settings are left with.
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("9582"), nullptr));
    }

    // The index has to follow both ways of changing it, a click on an item and setItemIndex. The
    // value -1 means that no item is checked. It is set after a click on purpose, because
    // exclusive radio buttons normally keep one checked once one has been.
    void radioGroupIndex()
    {
        MainWindow form(&m_status, m_settings);
        auto* payment = FindControl<RadioGroup>(form, "paymentGroup");
        payment->item(2)->click();
        QCOMPARE(payment->itemIndex(), 2);
        payment->setItemIndex(-1);
        QCOMPARE(payment->itemIndex(), -1);
        payment->setItemIndex(1);
        QCOMPARE(payment->itemIndex(), 1);
    }

    // Fills the fields with values that a showing could not produce by itself, shows the window,
    // and then sees which fields the show steps replaced: the dates and the time are set to now,
    // while typed text stays. A second showing checks that the steps respect an existing seq.ini.
    void showSteps()
    {
        MainWindow form(&m_status, m_settings);
        const QList<QDateEdit*> datePickers = {FindControl<QDateEdit>(form, "periodStartPicker"),
                                               FindControl<QDateEdit>(form, "periodEndPicker"),
                                               FindControl<QDateEdit>(form, "clockDatePicker")};
        auto* timePicker = FindControl<QTimeEdit>(form, "clockTimePicker");
        auto* itemName = FindControl<QLineEdit>(form, "receiptLine1Name");
        const QDate old(2001, 2, 3);
        for (QDateEdit* picker : datePickers)
            picker->setDate(old);
        timePicker->setTime(QTime(3, 4, 5));
        itemName->setText(QStringLiteral("typed"));

        bool visibleDuringDialog = true;
        ModalAnswerer answers;
        answers.then([&](QDialog* dialog) {
            // Asks the native window and not the widget. windowHandle() is null until that window
            // has been created, so it is tested first.
            visibleDuringDialog = form.windowHandle() && form.windowHandle()->isVisible();
            cancelPort(dialog);
        });
        // A second of slack on either side lets a time cut to whole seconds pass. With a start at
        // 10:00:05.700 the lower bound is 10:00:04.700, and a picker showing 10:00:05.000 is still
        // in range.
        const QTime before = QTime::currentTime().addSecs(-1);
        showWith(form, answers);
        const QTime after = QTime::currentTime().addSecs(1);

        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::ReadOnly));
        // init() removed the file, so this content was written by the showing. It has no line end.
        QCOMPARE(seq.readAll(), QByteArray("32"));
        QCOMPARE(answers.titles, QStringList{QStringLiteral("Избор на порт")});
        // The dialog comes over the window: it no longer holds up the window's own showing.
        QVERIFY(visibleDuringDialog);
        QVERIFY(form.windowHandle()->isVisible());
        for (QDateEdit* picker : datePickers)
            QCOMPARE(picker->date(), QDate::currentDate());
        QVERIFY(timePicker->time() >= before && timePicker->time() <= after);
        QCOMPARE(itemName->text(), QStringLiteral("typed"));

        // An existing seq.ini is left alone.
        form.hide();
        // Both the number and the line end differ from what the program writes itself, so a
        // rewrite in any form would be noticed. The window was hidden first because show() does
        // nothing on a window that is already visible.
        TestFolder::writeFile(QStringLiteral("seq.ini"), "77\r\n");
        answers.then(cancelPort);
        showWith(form, answers);
        // A QFile that is already open cannot be opened again, and opening it anew also makes the
        // reading start at the beginning.
        seq.close();
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), QByteArray("77\r\n"));
    }

    // The setup is read on showing and not at construction: the window is made while the file
    // still exists, and the file is removed before show(). The steps after the reading are the
    // dates and the port dialog, and neither may happen, yet the window has to come up.
    void unreadableSetupSkipsTheRest()
    {
        MainWindow form(&m_status, m_settings);
        QFile::remove(QStringLiteral("setup.ini"));
        const QDate old(2001, 2, 3);
        auto* clockDate = FindControl<QDateEdit>(form, "clockDatePicker");
        clockDate->setDate(old);
        ModalAnswerer answers;
        answers.then(closeBox);
        showWith(form, answers);
        // closeBox would have accepted a port dialog as well, so the count here and the file name
        // in the message below are what prove that it was the error box.
        QCOMPARE(answers.titles.size(), 1);  // the error box, no port dialog
        QVERIFY(answers.messages.first().contains(QLatin1String("setup.ini")));
        QVERIFY(form.isVisible());
        // The old date is still there, so the step that sets the pickers to today did not run.
        QCOMPARE(clockDate->date(), old);
        QCOMPARE(form.windowTitle(), QStringLiteral("Извештаи и подесување"));
    }

    void portChoice_data()
    {
        QTest::addColumn<int>("action");  // 0 cancel, 1 confirm without a port, 2 pick the virtual port
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancel: the designed port") << 0 << DesignedPortName() << QString();
        QTest::newRow("no port picked") << 1 << QString() << QStringLiteral("Нема избрано порт!");
        QTest::newRow("a virtual port") << 2 << QStringLiteral("fptool-test0") << QString();
    }
    void portChoice()
    {
#ifdef Q_OS_WIN
        QSKIP("virtual ports are links to pseudo-terminals: Linux's");
#endif
        QFETCH(int, action);
        QFETCH(QString, port);
        QFETCH(QString, message);
        // Published before the window is shown, so that the port dialog already lists it when it
        // opens.
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        // Action 1 passes an empty name, which the list does not have, so the dialog is confirmed
        // with nothing selected. That refusal brings up a message box, for which the next lines
        // queue a second answer; answers are used in the order in which they were added.
        if (action == 0)
            answers.then(cancelPort);
        else
            answers.then(pickPort(action == 1 ? QString() : QStringLiteral("fptool-test0")));
        if (!message.isEmpty())
            answers.then(closeBox);
        showWith(form, answers);
        // The port beside its speed: "fptool-test0 · 9600".
        QCOMPARE(FindControl<QLabel>(form, "currentPortLabel")->text(), port.isEmpty() ? port : port + QStringLiteral(" · 9600"));
        QCOMPARE(form.currentPort(), port);
        // Entry 0 is the port dialog's. value(1) gives an empty string when no second dialog came
        // up, so the same line checks both the message and, for the rows without one, its absence.
        QCOMPARE(answers.messages.value(1), message);
    }

    // Every control of the windows is named by what it is for: none keeps a name made of a kind of
    // control and a number, as Edit13, BitBtn2 or b07 were.
    void controlsNamedByRole_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("main window") << 0;
        QTest::newRow("login window") << 1;
        QTest::newRow("status window") << 2;
        QTest::newRow("port dialog") << 3;
    }
    void controlsNamedByRole()
    {
        QFETCH(int, window);
        std::unique_ptr<QWidget> form;
        switch (window) {
        case 0: form = std::make_unique<MainWindow>(&m_status, m_settings); break;
        case 1: form = std::make_unique<LoginWindow>(m_settings); break;
        case 2: form = std::make_unique<StatusWindow>(); break;
        default: form = std::make_unique<PortDialog>(ParseLineAddress(QStringLiteral("ttyUSB9"))); break;
        }
        // Anchored at both ends, so only a whole name made of kind and number is caught: "Edit13"
        // and "RadioGroup2_1" match, while "receiptLine1Name" and "paymentGroup_0" do not, since
        // they do not begin with one of the listed kinds.
        const QRegularExpression kindAndNumber(QStringLiteral(
            "^(Label|Edit|BitBtn|AdvGlowButton|AdvGroupBox|AdvDateTimePicker|CheckBox|RadioGroup|Panel|Image|"
            "GroupBox|b)\\d+(_\\d+)?$"));
        QStringList named;
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            // Controls with names that begin with "qt_" are parts Qt makes inside its own widgets,
            // such as the line edit within a date picker. Their names are not the program's to
            // choose.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            named << name;
            QVERIFY2(!kindAndNumber.match(name).hasMatch(), qPrintable(name));
        }
        // Guards against an empty pass: if the search found no named controls, the loop above
        // would have checked nothing.
        QVERIFY(named.size() > 3);
    }

    // The current port over the port button: whole where its place has the room, else elided in
    // the middle (both of its ends stay in view) and elided anew at another width;
    // the whole name is the label's text, tooltip and accessible description, and the window's
    // least width does not grow for it.
    void currentPortLabel_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<bool>("elided");
        QTest::newRow("serial port") << "ttyUSB9" << "ttyUSB9 · 9600" << false;
        QTest::newRow("long rfc2217 address") << "rfc2217://fiscal-printer-07.shop.local:2217"
                                              << "rfc2217://fiscal-printer-07.shop.local:2217 · 9600" << true;
        QTest::newRow("long raw address, no speed") << "socket://fiscal-printer-07.shop.local:4001"
                                                    << "socket://fiscal-printer-07.shop.local:4001" << true;
    }
    void currentPortLabel()
    {
        QFETCH(QString, port);
        QFETCH(QString, whole);
        QFETCH(bool, elided);
        MainWindow form(&m_status, m_settings);
        showOnAMissingPort(form);
        QWidget* content = FindControl(form, QStringLiteral("content"));
        // Measured while the label holds the name of the port chosen before. Comparing it again
        // after the long name is set shows whether the text pushes the window wider.
        const int leastWidth = content->minimumSizeHint().width();
        ChoosePort(form, port);  // (its check of the label is the one of a port with a speed)
        QCOMPARE(form.currentPort(), port);
        auto* label = FindControl<ElidedLabel>(form, QStringLiteral("currentPortLabel"));
        QCOMPARE(label->text(), whole);
        QCOMPARE(label->toolTip(), whole);
        QCOMPARE(label->accessibleDescription(), whole);
        QCOMPARE(content->minimumSizeHint().width(), leastWidth);

        const QString shown = label->shownText();
        // What is drawn is measured in the label's own font, since the room a text takes depends
        // on the font of the machine that runs the test.
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), qPrintable(shown));
        if (elided) {
            // Three characters at each end have to survive the eliding. For the rfc2217 address
            // these are "rfc" and "600", the last digits of the speed; for the raw address, which
            // has no speed, they are "soc" and "001".
            QVERIFY2(shown != whole && shown.contains(u'…') && shown.startsWith(whole.left(3)) && shown.endsWith(whole.right(3)),
                     qPrintable(shown));
            // Given the room, it shows the whole name.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(whole) + 4);
            // A new minimum width takes effect only at the next layout pass. Activating the
            // layouts does that pass now, the window's first and then the content's, so the label
            // has its new width when it is asked.
            form.layout()->activate();
            content->layout()->activate();
            QCOMPARE(label->shownText(), whole);
        } else {
            QCOMPARE(shown, whole);
        }
    }

    void portKeptAcrossShowings()
    {
#ifdef Q_OS_WIN
        QSKIP("virtual ports are links to pseudo-terminals: Linux's");
#endif
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        answers.then(pickPort(QStringLiteral("fptool-test0")));
        showWith(form, answers);
        form.hide();

        // The next dialog offers the chosen port; cancelling keeps it, and so does an empty choice.
        QString offered;
        // Notes what the dialog offers before cancelling it. A cancelled dialog must leave the
        // earlier choice alone, and not fall back to the designed port as it does when nothing was
        // chosen yet.
        answers.then([&](QDialog* dialog) {
            offered = FindControl<QComboBox>(portDialog(dialog), QStringLiteral("portList"))->currentText();
            cancelPort(dialog);
        });
        showWith(form, answers);
        QCOMPARE(offered, QStringLiteral("fptool-test0"));
        QCOMPARE(FindControl<QLabel>(form, "currentPortLabel")->text(), QStringLiteral("fptool-test0 · 9600"));

        // Two answers for one click: the first confirms the dialog with no port selected, the
        // second closes the box that complains about it. The earlier port and its speed have to
        // outlast the refusal.
        answers.then(pickPort(QString())).then(closeBox);
        FindControl<QAbstractButton>(form, "portChoiceButton")->click();
        QVERIFY(WaitForOperation());
        QCOMPARE(answers.messages.last(), QStringLiteral("Нема избрано порт!"));
        QCOMPARE(FindControl<QLabel>(form, "currentPortLabel")->text(), QStringLiteral("fptool-test0 · 9600"));
        QCOMPARE(form.currentPort(), QStringLiteral("fptool-test0"));
    }

    // The speeds of the device family, the usual one unless another was chosen; the settings that
    // the device fixes are shown and cannot be changed.
    void portDialogLineSettings()
    {
        // A port is shown with the system's description, and its name alone goes to the line.
        const auto lister = [] {
            // A fixed list given to the dialog in place of the machine's ports, so the test does
            // not depend on what is plugged in. One port has no description and one has, for the
            // two ways an entry is written.
            return QList<PortChoice>{{QStringLiteral("ttyS0"), QString()},
                                     {QStringLiteral("fpsim0"), QStringLiteral("USB-SERIAL CH340")}};
        };
        PortDialog dialog(ParseLineAddress(QStringLiteral("fpsim0")), nullptr, PortDialog::AbsentPort::Unselected, lister);
        const auto list = [&dialog](const char* name) { return FindControl<QComboBox>(dialog, name); };
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Избор на порт"));
        // With a description an entry reads "description (name)"; without one it is the bare name,
        // as for ttyS0 on the next line.
        QCOMPARE(list("portList")->currentText(), QStringLiteral("USB-SERIAL CH340 (fpsim0)"));
        QCOMPARE(list("portList")->itemText(0), QStringLiteral("ttyS0"));
        QStringList rates;
        for (int i = 0; i < list("baudRateList")->count(); ++i)
            rates << list("baudRateList")->itemText(i);
        QCOMPARE(rates, (QStringList{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
        QCOMPARE(list("baudRateList")->currentText(), QStringLiteral("9600"));
        QVERIFY(list("baudRateList")->isEnabled());
        const QList<std::pair<const char*, const char*>> fixed{
            {"dataBitsList", "8"}, {"stopBitsList", "1"}, {"parityList", "нема"}, {"flowControlList", "нема"}};
        for (const auto& [name, value] : fixed) {
            QCOMPARE(list(name)->count(), 1);
            QCOMPARE(list(name)->currentText(), QString::fromUtf8(value));
            // A list that cannot be changed also needs a tooltip, so that the user can learn why.
            QVERIFY2(!list(name)->isEnabled() && !list(name)->toolTip().isEmpty(), name);
        }
        // Only the port field takes typed text (a port not listed, a network address).
        for (QComboBox* box : dialog.findChildren<QComboBox*>())
            QCOMPARE(box->isEditable(), box->objectName() == QLatin1String("portList"));
        auto* ok = FindControl<QPushButton>(dialog, "okButton");
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("Добро"));
        QCOMPARE(FindControl<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("Отказ"));

        list("baudRateList")->setCurrentIndex(list("baudRateList")->findText(QStringLiteral("115200")));
        // The settings carry the bare name fpsim0 and not the entry's text with its description.
        // Passing them to a second dialog then shows that a chosen speed survives the way out and
        // back in.
        QCOMPARE(dialog.settings(), (ParseLineAddress(QStringLiteral("fpsim0"), 115200)));
        PortDialog again(dialog.settings(), nullptr, PortDialog::AbsentPort::Unselected, lister);
        QCOMPARE(FindControl<QComboBox>(again, "baudRateList")->currentText(), QStringLiteral("115200"));
    }

    // A port that is not present: one nobody chose is not listed; one the user chose is listed,
    // marked as not present, and selected.
    void portDialogAbsentPort_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("port");  // what "Добро" gives
        QTest::newRow("nobody chose it") << false << QString() << QString();
        QTest::newRow("the user chose it") << true << QStringLiteral("ttyUSB7 (го нема)") << QStringLiteral("ttyUSB7");
    }
    void portDialogAbsentPort()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, shown);
        QFETCH(QString, port);
        // The address names a port that the given list does not have. The speed differs from the
        // usual 9600, so that the check at the end can tell whether it was kept, even where no
        // port is selected.
        PortDialog dialog(ParseLineAddress(QStringLiteral("ttyUSB7"), 19200), nullptr,
                          chosen ? PortDialog::AbsentPort::Listed : PortDialog::AbsentPort::Unselected,
                          [] { return QList<PortChoice>{{QStringLiteral("fpsim0"), QString()}}; });
        auto* list = FindControl<QComboBox>(dialog, "portList");
        QCOMPARE(list->currentText(), shown);
        // Two entries when the absent port was chosen by the user, fpsim0 and the marked one;
        // otherwise fpsim0 alone.
        QCOMPARE(list->count(), chosen ? 2 : 1);
        // The mark is only for show: an entry reading "ttyUSB7 (го нема)" still gives the plain
        // name ttyUSB7.
        QCOMPARE(dialog.settings(), (ParseLineAddress(port, 19200)));
    }

    // Virtual ports published or removed while the dialog is open come and go in its list; the
    // selection stays, a selected port that went is marked as not present.
    void portListFollowsThePorts()
    {
#ifdef Q_OS_WIN
        QSKIP("virtual ports are links to pseudo-terminals: Linux's");
#endif
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        // No list of ports is passed in here, so the dialog finds them by itself, the virtual ones
        // of the test folder among them.
        PortDialog dialog(ParseLineAddress(QStringLiteral("fptool-test0")));
        dialog.show();
        auto* list = FindControl<QComboBox>(dialog, "portList");
        QCOMPARE(list->currentText(), QStringLiteral("fptool-test0"));

        m_folder.addVirtualPort(QStringLiteral("fptool-test1"));
        // The list catches up some time after a port appears, so the check is repeated while
        // events are processed. The line after it makes sure that the new entry did not move the
        // selection.
        QTRY_VERIFY(list->findText(QStringLiteral("fptool-test1")) >= 0);
        QCOMPARE(list->currentText(), QStringLiteral("fptool-test0"));

        m_folder.removeVirtualPort(QStringLiteral("fptool-test0"));
        QTRY_COMPARE(list->currentText(), QStringLiteral("fptool-test0 (го нема)"));
        // The name stays usable while the entry is marked: the mark does not get into the
        // settings.
        QCOMPARE(dialog.settings().name, QStringLiteral("fptool-test0"));

        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        m_folder.removeVirtualPort(QStringLiteral("fptool-test1"));
        // The returned port was added before the other was removed, so a list that has already
        // dropped fptool-test1 should have seen the return as well. The selected entry must then
        // be without its mark.
        QTRY_VERIFY(list->findText(QStringLiteral("fptool-test1")) < 0);
        QCOMPARE(list->currentText(), QStringLiteral("fptool-test0"));
    }

    // The port and speed confirmed are kept for the next start (its first showing offers them, and
    // a cancel keeps them); a port that is gone by then is offered marked as not present.
    void portRemembered_data()
    {
        QTest::addColumn<bool>("stillThere");
        QTest::addColumn<QString>("offered");
        QTest::newRow("port present") << true << QStringLiteral("fptool-test0");
        QTest::newRow("port gone") << false << QStringLiteral("fptool-test0 (го нема)");
    }
    void portRemembered()
    {
#ifdef Q_OS_WIN
        QSKIP("virtual ports are links to pseudo-terminals: Linux's");
#endif
        QFETCH(bool, stillThere);
        QFETCH(QString, offered);
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        {
            // This window lives only in the inner block and is gone before the next one is made,
            // as it would be after the program ended.
            MainWindow first(&m_status, m_settings);
            ModalAnswerer answers;
            answers.then(pickPort(QStringLiteral("fptool-test0"), QStringLiteral("19200")));
            showWith(first, answers);
            QCOMPARE(first.currentBaudRate(), 19200);
        }
        // The two windows share m_settings, so the file itself is checked: it is what would last
        // until another start of the program.
        QVERIFY(QFileInfo::exists(m_folder.path(QStringLiteral("state/fptool/port"))));
        if (!stillThere)
            m_folder.removeVirtualPort(QStringLiteral("fptool-test0"));

        MainWindow next(&m_status, m_settings);
        Offered shown;
        ModalAnswerer answers;
        answers.then(readAndCancel(&shown));
        showWith(next, answers);
        QCOMPARE(shown.port, offered);
        QCOMPARE(shown.baudRate, QStringLiteral("19200"));
        // The dialog was cancelled, so the port and the speed come from what was remembered. In
        // the second row that port is kept although it is no longer there.
        QCOMPARE(next.currentPort(), QStringLiteral("fptool-test0"));
        QCOMPARE(next.currentBaudRate(), 19200);
        // Puts back the port that the "port gone" row removed, since the folder is shared with the
        // tests that follow.
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
    }

    // A state folder that cannot be used does not stop the port choice: the port is only not kept.
    void unusableStateFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("a folder's rights are its ACL on Windows: the Windows platform test checks them");
#endif
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        const QString state = m_folder.path(QStringLiteral("state"));
        // The folder gives way to a plain file of the same name, so nothing can be created beneath
        // it.
        QDir(state).removeRecursively();
        TestFolder::writeFile(state, "not a folder");
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        answers.then(pickPort(QStringLiteral("fptool-test0")));
        showWith(form, answers);
        QCOMPARE(answers.titles.size(), 1);  // the dialog, no box
        QCOMPARE(form.currentPort(), QStringLiteral("fptool-test0"));
        // Clears the way for later tests, which need a real state folder at this path. That the
        // removal succeeds also shows that the program left the file in place.
        QVERIFY(QFile::remove(state));
    }

    // Enter and Space press the focused button: the large ones, the glyph buttons, the exit picture.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        // Five buttons by three keys give fifteen rows. Return and Enter are different key codes
        // in Qt, the main key and the one on the keypad, so each has a row of its own.
        for (const char* name : {"xReportButton", "setClockButton", "printReceiptButton", "journalButton", "exitImage"}) {
            for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Enter, "keypad Enter"},
                                               std::pair{Qt::Key_Space, "Space"}})
                QTest::addRow("%s, %s", name, keyName) << QString::fromLatin1(name) << int(key);
        }
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        MainWindow form(&m_status, m_settings);
        showOnAMissingPort(form);
        // Made only after the window is on the missing port. From here on it deals with whatever
        // boxes the pressed button brings up.
        ModalAnswerer answers;
        auto* button = FindControl<QAbstractButton>(form, name);
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        button->setFocus();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key(key));  // what it starts is answered by the answerer's cancel
        QTRY_COMPARE(clicked.count(), 1);
        // The window is a local, so the operation that the key started has to end before the test
        // returns and destroys it.
        QVERIFY(WaitForOperation());
    }

    // The main operations have mnemonics, unique in the window, in each language; Alt and the letter
    // press the button.
    void mnemonics_data()
    {
        QTest::addColumn<QString>("language");  // "": the source, Macedonian
        QTest::newRow("Macedonian") << QString();
        QTest::newRow("English") << "en";
        QTest::newRow("Albanian") << "sq";
    }
    void mnemonics()
    {
        QFETCH(QString, language);
        std::optional<Translation> translation;
        if (!language.isEmpty()) {
            translation.emplace(language);
            REQUIRE_TRANSLATION(*translation, language);
        }
        MainWindow form(&m_status, m_settings);
        // Maps each mnemonic to the control that has it, so that a clash can be reported with the
        // names of both controls. Labels with a buddy count too, as their letters would compete
        // with those of the buttons.
        QMap<QKeySequence, QString> taken;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            const QKeySequence mnemonic = mnemonicOf(control);
            if (mnemonic.isEmpty())
                continue;
            QVERIFY2(!taken.contains(mnemonic), qPrintable(mnemonic.toString() + QStringLiteral(": ") +
                                                           taken.value(mnemonic) + QStringLiteral(", ") +
                                                           control->objectName()));
            taken.insert(mnemonic, control->objectName());
        }
        for (const QString& name : kMainOperations)
            QVERIFY2(taken.values().contains(name), qPrintable(name + QStringLiteral(" has no mnemonic")));

        // The mnemonics are read from a window not yet shown; pressing them needs a visible and
        // active one, because Qt gives a shortcut only to the active window.
        showOnAMissingPort(form);
        ModalAnswerer answers;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const QString& name : {QStringLiteral("xReportButton"), QStringLiteral("readTaxRatesButton"), QStringLiteral("journalButton")}) {
            form.activateWindow();  // again after the box that the last one brought up
            QVERIFY(QTest::qWaitForWindowActive(&form));
            auto* button = FindControl<QAbstractButton>(form, name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            // A mnemonic is a sequence of one combination, Alt and the letter, so entry 0 is the
            // whole of it.
            const QKeyCombination alt = mnemonicOf(button)[0];
            // The key event has to carry a text as well. The code of a letter's key is that of its
            // capital: for Alt+Д it is U+0414, which becomes "Д" and then "д".
            const QString letter = QString(QChar(char32_t(alt.key()))).toLower();  // a Cyrillic one too
            QTest::sendKeyEvent(QTest::Click, &form, alt.key(), letter, alt.keyboardModifiers());
            QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 2000);
            QVERIFY(WaitForOperation());  // the next key goes to a window that takes it
        }
    }

    // The tab order follows the reading order: down the left column, then the reports and the
    // receipt, then the right column.
    void tabOrder()
    {
        MainWindow form(&m_status, m_settings);
        // Only tab stops that have a name are listed. The items of the payment group stand one by
        // one, as each of them is a control in the focus chain.
        const QStringList expected{
            "portChoiceButton", "clockDatePicker", "clockTimePicker", "setClockButton", "periodStartPicker",
            "periodEndPicker", "shortReportCheck", "exportButton", "fiscalMemoryReportButton", "serviceSumEdit", "serviceSumButton", "statusQueryButton",
            "xReportButton", "zReportButton", "operatorsReportButton", "manualTransferButton", "receiptLine1Name", "receiptLine1Quantity", "receiptLine1Price",
            "receiptLine1Cyrillic", "receiptLine2Name", "receiptLine2Quantity", "receiptLine2Price", "receiptLine2Cyrillic", "receiptLine3Name", "receiptLine3Quantity", "receiptLine3Price", "receiptLine3Cyrillic", "receiptLine4Name",
            "receiptLine4Quantity", "receiptLine4Price", "receiptLine4Cyrillic", "paymentGroup_0", "paymentGroup_1", "paymentGroup_2", "stornoCheck", "operatorPasswordEdit", "printReceiptButton", "closeReceiptButton",
            "aboutButton", "exitImage", "readTaxRatesButton", "taxRateAEdit", "taxRateBEdit", "taxRateCEdit", "taxRateDEdit", "writeTaxRatesButton", "journalButton"};
        QStringList order;
        QWidget* first = FindControl(form, "portChoiceButton");
        QWidget* widget = first;
        do {
            // The focus chain holds every widget, also those that Tab passes over, so those are
            // filtered out. The window is not shown here, hence isVisibleTo(): it tells whether a
            // control would be visible once the window was.
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
                !widget->objectName().startsWith(QLatin1String("qt_")) && widget->isVisibleTo(&form))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first && order.size() < 200);
        // Only as many names as are expected are compared, so a tab stop after the last of them
        // does not fail the test, while one inserted between them does.
        QCOMPARE(order.mid(0, expected.size()), expected);
    }

    // Over the accessibility bus every field and button has a name of its own.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        const auto row = [](const char* name, const char* accessible) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(accessible);
        };
        row("receiptLine1Name", "Ставка 1 – име");
        row("receiptLine1Quantity", "Ставка 1 – количина");
        row("receiptLine4Price", "Ставка 4 – цена");
        row("receiptLine2Cyrillic", "Ставка 2 – македонски");
        row("periodStartPicker", "Од датум");
        row("periodEndPicker", "До датум");
        row("exportButton", "Извоз во табела");
        row("exitImage", "Излез");
        row("serviceSumEdit", "Сума");
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        MainWindow form(&m_status, m_settings);
        // A widget without an accessibility interface gives an empty name, which the checks below
        // treat like a missing one.
        const auto nameOf = [](QWidget* widget) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            return face ? face->text(QAccessible::Name) : QString();
        };
        QCOMPARE(nameOf(FindControl(form, name)), accessible);

        QMap<QString, QString> named;  // accessible name: control
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            // QAbstractSpinBox brings in the date and time pickers, which are neither line edits
            // nor buttons. The line edits inside them have names beginning with "qt_" and are left
            // out below.
            const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                               qobject_cast<QAbstractSpinBox*>(widget);
            if (!field || widget->objectName().startsWith(QLatin1String("qt_")) || widget->objectName().isEmpty())
                continue;
            const QString spoken = nameOf(widget);
            QVERIFY2(!spoken.isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!named.contains(spoken), qPrintable(spoken + QStringLiteral(": ") + named.value(spoken) +
                                                         QStringLiteral(", ") + widget->objectName()));
            named.insert(spoken, widget->objectName());
        }
    }

    // "За fptool" (the "?" button and F1): the version, the folders and files, the licence.
    void aboutBox()
    {
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        answers.then(cancelPort);
        showWith(form, answers);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // One answer for the "?" button and one for F1; both have to bring up the same box.
        answers.then(closeBox).then(closeBox);
        FindControl<QAbstractButton>(form, "aboutButton")->click();
        QVERIFY(answers.waitUntilAnswered());
        // Closing the box does not by itself promise that the window is active again, and F1 has
        // to arrive at an active window.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        // The port dialog of the showing and the two boxes make three.
        QTRY_COMPARE(answers.titles.size(), 3);
        QCOMPARE(answers.titles.mid(1), (QStringList{"За fptool", "За fptool"}));
        const QString text = answers.messages.last();
        // Paths as the system writes them (backslashes on Windows).
        for (const QString& fact : {QStringLiteral(FPTOOL_VERSION), QDir::currentPath(), m_settings.filePath(),
                                    QStringLiteral("©")})
            QVERIFY2(text.contains(QDir::toNativeSeparators(fact)), qPrintable(fact + QStringLiteral(" not in ") + text));
    }

    void deviceButtonsAnswer()
    {
        // With a port that cannot be opened every device button tells the user so, with the port.
        MainWindow form(&m_status, m_settings);
        QStringList opened;
        // Workbooks would go to the test folder, and in place of opening one the function only
        // notes its path. An export that got too far thus leaves a trace in one of the two places
        // checked at the end.
        form.setSpreadsheetDesktop({m_folder.path(QString()), [&opened](const QString& path) {
                                        opened << path;
                                        return true;
                                    }});
        QVERIFY(ChoosePort(form, QStringLiteral("fptool-no-such-port")));
        // The window is not shown in this test, so the show steps that would create the file do
        // not run and it is written by hand.
        TestFolder::writeFile(QStringLiteral("seq.ini"), "32");
        FindControl<QLineEdit>(form, "receiptLine1Name")->setText(QStringLiteral("Hleb"));  // a receipt has a line
        FindControl<QLineEdit>(form, "serviceSumEdit")->setText(QStringLiteral("10.00"));  // a service sum in the device's form
        for (const char* name : {"xReportButton", "operatorsReportButton", "zReportButton", "manualTransferButton",
                                 "statusQueryButton", "printReceiptButton", "closeReceiptButton", "readTaxRatesButton", "writeTaxRatesButton", "setClockButton", "fiscalMemoryReportButton",
                                 "serviceSumButton", "exportButton"}) {
            auto* button = FindControl<QAbstractButton>(form, name);
            // A new answerer for each button, so its messages begin empty and belong to that
            // button alone.
            ModalAnswerer answers;
            // These two buttons ask before they act. Without a Yes they would stop at the
            // question, and the port would not be tried.
            const bool asks = button->objectName() == QLatin1String("zReportButton") ||
                              button->objectName() == QLatin1String("writeTaxRatesButton");
            if (asks)
                answers.then(answerYes);
            button->click();
            QVERIFY(WaitForOperation());
            if (asks)
                answers.messages.removeFirst();      // the question
            answers.messages.removeAll(QString());  // the export's progress dialog
            // With the question and the empty entries taken out, a single message may remain: the
            // error has to be reported, and reported once.
            QVERIFY2(answers.messages.size() == 1, qPrintable(button->objectName() + answers.messages.join(QStringLiteral("|"))));
            const QString message = answers.messages.first();
            QVERIFY2(message.contains(QStringLiteral("fptool-no-such-port")) &&
                         message.endsWith(QStringLiteral("Error: Unable to open com port (Error: 2)")),
                     qPrintable(button->objectName() + QStringLiteral(": ") + message));
        }
        // The export read no figures: no workbook was saved or opened, nothing of one is left.
        QVERIFY(opened.isEmpty());
        // The second pattern begins with a dot, and such names are hidden on Unix, so QDir::Hidden
        // is needed for a leftover temporary to be seen at all.
        QCOMPARE(QDir(m_folder.path(QString()))
                     .entryList({QStringLiteral("*.xlsx"), QStringLiteral(".fptool-workbook-*")},
                                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

// Supplies main() with an application object that can show widgets and runs the slots of the
// class. The moc file is included after it because the class with Q_OBJECT is defined in this
// source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
