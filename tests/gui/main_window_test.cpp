// The main window: layout and captions in both languages, what each showing does, the port choice.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractSpinBox>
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
#include "forms/port_dialog.h"
#include "forms/status_window.h"
#include "forms/main_window.h"
#include "forms/widgets.h"
#include "modal_answerer.h"
#include "port_choice.h"
#include "settings/installation_settings.h"
#include "text/program_language.h"
#include "test_folder.h"
#include "translation.h"

namespace {

PortDialog* portDialog(QDialog* dialog)
{
    auto* port = qobject_cast<PortDialog*>(dialog);
    if (!port)
        qFatal("expected the port dialog, got %s", qPrintable(dialog->windowTitle()));
    return port;
}

ModalAnswerer::Answer pickPort(const QString& name, const QString& baudRate = QStringLiteral("9600"))
{
    return [name, baudRate](QDialog* dialog) {
        auto* list = FindControl<QComboBox>(portDialog(dialog), QStringLiteral("Port"));
        list->setCurrentIndex(list->findText(name));
        auto* rates = FindControl<QComboBox>(dialog, QStringLiteral("BaudRate"));
        rates->setCurrentIndex(rates->findText(baudRate));
        FindControl<QPushButton>(dialog, QStringLiteral("OkButton"))->click();
    };
}

// What the port dialog offers when it opens: the port list's text and the speed.
struct Offered {
    QString port;
    QString baudRate;
};
ModalAnswerer::Answer readAndCancel(Offered* offered)
{
    return [offered](QDialog* dialog) {
        offered->port = FindControl<QComboBox>(portDialog(dialog), QStringLiteral("Port"))->currentText();
        offered->baudRate = FindControl<QComboBox>(dialog, QStringLiteral("BaudRate"))->currentText();
        FindControl<QPushButton>(dialog, QStringLiteral("CancelButton"))->click();
    };
}

const ModalAnswerer::Answer cancelPort = [](QDialog* dialog) {
    FindControl<QPushButton>(portDialog(dialog), QStringLiteral("CancelButton"))->click();
};
const ModalAnswerer::Answer closeBox = [](QDialog* dialog) { dialog->accept(); };
const ModalAnswerer::Answer answerYes = [](QDialog* dialog) {
    qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
};

// The caption a control shows: text, title, or the window title for "".
QString captionOf(QWidget* window, const QString& name)
{
    if (name.isEmpty())
        return window->windowTitle();
    if (name.startsWith(QLatin1String("RadioGroup2_")))
        return FindControl<RadioGroup>(window, QStringLiteral("RadioGroup2"))->item(name.mid(12).toInt())->text();
    QWidget* control = FindControl(window, name);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().remove(QRegularExpression(QStringLiteral("&(?=.)")));  // the mnemonic's mark
    return QStringLiteral("<no caption>");
}

// The mnemonic of a control's caption ("&Дневен Z": Alt+Д), empty without one.
QKeySequence mnemonicOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return QKeySequence::mnemonic(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        return QKeySequence::mnemonic(label->text());
    return {};
}

// The main operations: each has a mnemonic.
const QStringList kMainOperations{"AdvGlowButton5", "AdvGlowButton1", "AdvGlowButton2", "AdvGlowButton3",
                                  "AdvGlowButton4", "AdvGlowButton6", "BitBtn1", "BitBtn6", "BitBtn5", "BitBtn2",
                                  "journalButton"};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    TestFolder m_folder;
    InstallationSettings m_settings;
    StatusWindow m_status;

    // Shows the window (its show steps run) with the given answers to the dialogs that come up.
    void showWith(MainWindow& form, ModalAnswerer& answers)
    {
        form.show();
        QCOMPARE(answers.unanswered, 0);
    }

    // Shows the window on a port that is not there: the operations that keys start fail at once and
    // never reach a device of the machine's (before any choice the window is on COM1 or ttyS0).
    void showOnAMissingPort(MainWindow& form)
    {
        {
            ModalAnswerer answers;
            answers.then(cancelPort);
            showWith(form, answers);
        }
        QVERIFY(ChoosePort(form, QStringLiteral("fptool-no-such-port")));
    }

private slots:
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
        const auto row = [](const char* name, const char* mk, const char* en) {
            QTest::newRow(*name ? name : "window") << QString::fromUtf8(name) << QString::fromUtf8(mk) << QString::fromUtf8(en);
        };
        row("", "Извештаи и подесување", "Test program");
        row("AdvGlowButton5", "Избери порт", "COM Port");
        row("AdvGlowButton6", "Статус на ФА", "Check status");
        row("AdvGlowButton1", "Контролен X", "X report");
        row("AdvGlowButton3", "Дневен Z", "Z report");
        row("AdvGlowButton2", "По оператори", "Operators report");
        row("AdvGlowButton4", "Рачен трансфер", "Manual transfer");
        row("AdvGroupBox4", "Сметка", "Receipt");
        row("AdvGroupBox3", "Датум и час", "Date and time");
        row("AdvGroupBox1", "Од фискална меморија", "Periodical report");
        row("AdvGroupBox2", "Службени пари", "Service issued sums");
        row("Label28", "Сума", "Sum");
        row("Label25", "Од датум", "From:");
        row("Label26", "До датум", "To:");
        row("CheckBox1", "Краток", "Short");
        row("Label11", "Датум", "Date");
        row("Label18", "Час", "Time");
        row("Label4", "Име на артикал/услуга ДДВ обврзници", "Product,service name - registered for VAT");
        row("Label8", "Име на артикал/услуга НЕ ДДВ обврзници", "Product,service name - NOT registered for VAT ");
        row("Label5", "Количина", "Quantity");
        row("Label6", "Цена", "Price");
        row("CheckBox3", "Македонски", "Macedonian");
        row("CheckBox6", "Македонски", "Macedonian");
        row("CheckBox2", "Сторно сметка", "Storno-refund receipt");
        row("Label10", "Избран порт", "Current port");
        row("BitBtn1", "Печати сметка", "Print receipt");
        row("BitBtn6", "Затвори сметка", "Close receipt");
        row("RadioGroup2", "Вид на плаќање", "Payment");
        row("RadioGroup2_0", "Во готово", "Cash");
        row("RadioGroup2_1", "Фактура/Картичка", "Credit Card");
        row("RadioGroup2_2", "Платежна картичка", "Other");
        row("Label12", "Лозинка", "Password");
        // The tax labels are numbers.
        row("Label1", "18%", "18%");
        row("Label2", "5%", "5%");
        row("Label7", "0%", "0%");
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, macedonian);
        QFETCH(QString, english);
        MainWindow form(&m_status, m_settings);
        QCOMPARE(captionOf(&form, name), macedonian);

        // The English captions are the English translation's: a window made under it, and one
        // made before it was installed, alike.
        Translation translation(QStringLiteral("en"));
        REQUIRE_TRANSLATION(translation, "en");
        QCOMPARE(captionOf(&form, name), english);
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
        QVERIFY(UseProgramLanguage(ProgramLanguage(language)));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("m"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QStringList shown;
        for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
            shown << box.button(button)->text().remove(u'&');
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
        answers.then([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text()
                    << box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        FindControl<QAbstractButton>(form, "AdvGlowButton3")->click();
        QCOMPARE(buttons, (QStringList{yes, no, no}));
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
        row("Image1", "Излез");
        row("BitBtn4", "Промена на датум и/или час");
        row("BitBtn10", "Печати извештај од фискална меморија");
        row("BitBtn13", "Печати службени пари");
        row("BitBtn3", "во табела");
        row("BitBtn5", "Прочитај ги ДДВ стапките");
        row("BitBtn2", "Запиши ги ДДВ стапките");
        row("CheckBox3", "на кирилица");
        row("CheckBox6", "на кирилица");
        row("CheckBox1", "Краток извештај");
        row("AdvDateTimePicker3", "Датумот што ќе се постави");
        row("AdvDateTimePicker4", "Часот што ќе се постави");
        row("Edit22", "службените пари");
        row("journalButton", "Дневник на комуникацијата");
        row("aboutButton", "За fptool");
    }
    void hints()
    {
        QFETCH(QString, name);
        QFETCH(QString, macedonian);
        MainWindow form(&m_status, m_settings);
        QWidget* control = FindControl(form, name);
        QVERIFY2(control->toolTip().contains(macedonian), qPrintable(control->toolTip()));
        // No button is left with neither a caption nor a hint.
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            QVERIFY2(!button->text().isEmpty() || !button->toolTip().isEmpty(), qPrintable(button->objectName()));

        Translation translation(QStringLiteral("en"));
        REQUIRE_TRANSLATION(translation, "en");
        QVERIFY2(!control->toolTip().isEmpty() && !control->toolTip().contains(macedonian), qPrintable(control->toolTip()));
    }

    void defaults()
    {
        InstallationSettings settings;
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("1357"), nullptr));
        MainWindow form(&m_status, settings);
        const auto edit = [&form](const char* name) { return FindControl<QLineEdit>(form, name); };
        const auto check = [&form](const char* name) { return FindControl<QCheckBox>(form, name); };
        QCOMPARE(edit("Edit13")->text(), QStringLiteral("1357"));
        QCOMPARE(edit("Edit13")->echoMode(), QLineEdit::Password);
        QVERIFY(check("CheckBox1")->isChecked());
        QVERIFY(!check("CheckBox2")->isChecked());
        QCOMPARE(FindControl<RadioGroup>(form, "RadioGroup2")->itemIndex(), 0);
        for (const char* box : {"CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
            QVERIFY(!check(box)->isChecked());
        for (const char* quantity : {"Edit4", "Edit5", "Edit6", "Edit11"})
            QCOMPARE(edit(quantity)->text(), QStringLiteral("1.00"));
        for (const char* price : {"Edit7", "Edit8", "Edit9", "Edit12"})
            QCOMPARE(edit(price)->text(), QStringLiteral("0.00"));
        for (const char* empty : {"Edit1", "Edit2", "Edit3", "Edit10", "Edit14", "Edit15", "Edit16", "Edit17", "Edit22"})
            QVERIFY(edit(empty)->text().isEmpty());
        QVERIFY(FindControl<QLabel>(form, "Label9")->text().isEmpty());
        QVERIFY(form.currentPort().isEmpty());
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("9582"), nullptr));
    }

    void radioGroupIndex()
    {
        MainWindow form(&m_status, m_settings);
        auto* payment = FindControl<RadioGroup>(form, "RadioGroup2");
        payment->item(2)->click();
        QCOMPARE(payment->itemIndex(), 2);
        payment->setItemIndex(-1);
        QCOMPARE(payment->itemIndex(), -1);
        payment->setItemIndex(1);
        QCOMPARE(payment->itemIndex(), 1);
    }

    void showSteps()
    {
        MainWindow form(&m_status, m_settings);
        const QList<QDateEdit*> datePickers = {FindControl<QDateEdit>(form, "AdvDateTimePicker1"),
                                               FindControl<QDateEdit>(form, "AdvDateTimePicker2"),
                                               FindControl<QDateEdit>(form, "AdvDateTimePicker3")};
        auto* timePicker = FindControl<QTimeEdit>(form, "AdvDateTimePicker4");
        auto* itemName = FindControl<QLineEdit>(form, "Edit1");
        const QDate old(2001, 2, 3);
        for (QDateEdit* picker : datePickers)
            picker->setDate(old);
        timePicker->setTime(QTime(3, 4, 5));
        itemName->setText(QStringLiteral("typed"));

        bool visibleDuringDialog = true;
        ModalAnswerer answers;
        answers.then([&](QDialog* dialog) {
            visibleDuringDialog = form.windowHandle() && form.windowHandle()->isVisible();
            cancelPort(dialog);
        });
        const QTime before = QTime::currentTime().addSecs(-1);
        showWith(form, answers);
        const QTime after = QTime::currentTime().addSecs(1);

        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), QByteArray("32"));
        QCOMPARE(answers.titles, QStringList{QStringLiteral("Избор на порт")});
        QVERIFY(!visibleDuringDialog);  // the dialog comes before the window itself
        QVERIFY(form.windowHandle()->isVisible());
        for (QDateEdit* picker : datePickers)
            QCOMPARE(picker->date(), QDate::currentDate());
        QVERIFY(timePicker->time() >= before && timePicker->time() <= after);
        QCOMPARE(itemName->text(), QStringLiteral("typed"));

        // An existing seq.ini is left alone.
        form.hide();
        TestFolder::writeFile(QStringLiteral("seq.ini"), "77\r\n");
        answers.then(cancelPort);
        showWith(form, answers);
        seq.close();
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), QByteArray("77\r\n"));
    }

    void unreadableSetupSkipsTheRest()
    {
        MainWindow form(&m_status, m_settings);
        QFile::remove(QStringLiteral("setup.ini"));
        const QDate old(2001, 2, 3);
        auto* clockDate = FindControl<QDateEdit>(form, "AdvDateTimePicker3");
        clockDate->setDate(old);
        ModalAnswerer answers;
        answers.then(closeBox);
        showWith(form, answers);
        QCOMPARE(answers.titles.size(), 1);  // the error box, no port dialog
        QVERIFY(answers.messages.first().contains(QLatin1String("setup.ini")));
        QVERIFY(form.isVisible());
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
        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        if (action == 0)
            answers.then(cancelPort);
        else
            answers.then(pickPort(action == 1 ? QString() : QStringLiteral("fptool-test0")));
        if (!message.isEmpty())
            answers.then(closeBox);
        showWith(form, answers);
        // The port beside its speed: "fptool-test0 · 9600".
        QCOMPARE(FindControl<QLabel>(form, "Label9")->text(), port.isEmpty() ? port : port + QStringLiteral(" · 9600"));
        QCOMPARE(form.currentPort(), port);
        QCOMPARE(answers.messages.value(1), message);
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
        answers.then([&](QDialog* dialog) {
            offered = FindControl<QComboBox>(portDialog(dialog), QStringLiteral("Port"))->currentText();
            cancelPort(dialog);
        });
        showWith(form, answers);
        QCOMPARE(offered, QStringLiteral("fptool-test0"));
        QCOMPARE(FindControl<QLabel>(form, "Label9")->text(), QStringLiteral("fptool-test0 · 9600"));

        answers.then(pickPort(QString())).then(closeBox);
        FindControl<QAbstractButton>(form, "AdvGlowButton5")->click();
        QCOMPARE(answers.messages.last(), QStringLiteral("Нема избрано порт!"));
        QCOMPARE(FindControl<QLabel>(form, "Label9")->text(), QStringLiteral("fptool-test0 · 9600"));
        QCOMPARE(form.currentPort(), QStringLiteral("fptool-test0"));
    }

    // The speeds of the device family, the usual one unless another was chosen; the settings that
    // the device fixes are shown and cannot be changed.
    void portDialogLineSettings()
    {
        const auto lister = [] { return QStringList{QStringLiteral("ttyS0"), QStringLiteral("fpsim0")}; };
        PortDialog dialog(ParseLineAddress(QStringLiteral("fpsim0")), nullptr, PortDialog::AbsentPort::Unselected, lister);
        const auto list = [&dialog](const char* name) { return FindControl<QComboBox>(dialog, name); };
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Избор на порт"));
        QStringList rates;
        for (int i = 0; i < list("BaudRate")->count(); ++i)
            rates << list("BaudRate")->itemText(i);
        QCOMPARE(rates, (QStringList{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
        QCOMPARE(list("BaudRate")->currentText(), QStringLiteral("9600"));
        QVERIFY(list("BaudRate")->isEnabled());
        const QList<std::pair<const char*, const char*>> fixed{
            {"DataBits", "8"}, {"StopBits", "1"}, {"Parity", "нема"}, {"FlowControl", "нема"}};
        for (const auto& [name, value] : fixed) {
            QCOMPARE(list(name)->count(), 1);
            QCOMPARE(list(name)->currentText(), QString::fromUtf8(value));
            QVERIFY2(!list(name)->isEnabled() && !list(name)->toolTip().isEmpty(), name);
        }
        // Only the port field takes typed text (a port not listed, a network address).
        for (QComboBox* box : dialog.findChildren<QComboBox*>())
            QCOMPARE(box->isEditable(), box->objectName() == QLatin1String("Port"));
        auto* ok = FindControl<QPushButton>(dialog, "OkButton");
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("Добро"));
        QCOMPARE(FindControl<QPushButton>(dialog, "CancelButton")->text(), QStringLiteral("Отказ"));

        list("BaudRate")->setCurrentIndex(list("BaudRate")->findText(QStringLiteral("115200")));
        QCOMPARE(dialog.settings(), (ParseLineAddress(QStringLiteral("fpsim0"), 115200)));
        PortDialog again(dialog.settings(), nullptr, PortDialog::AbsentPort::Unselected, lister);
        QCOMPARE(FindControl<QComboBox>(again, "BaudRate")->currentText(), QStringLiteral("115200"));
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
        PortDialog dialog(ParseLineAddress(QStringLiteral("ttyUSB7"), 19200), nullptr,
                          chosen ? PortDialog::AbsentPort::Listed : PortDialog::AbsentPort::Unselected,
                          [] { return QStringList{QStringLiteral("fpsim0")}; });
        auto* list = FindControl<QComboBox>(dialog, "Port");
        QCOMPARE(list->currentText(), shown);
        QCOMPARE(list->count(), chosen ? 2 : 1);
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
        PortDialog dialog(ParseLineAddress(QStringLiteral("fptool-test0")));
        dialog.show();
        auto* list = FindControl<QComboBox>(dialog, "Port");
        QCOMPARE(list->currentText(), QStringLiteral("fptool-test0"));

        m_folder.addVirtualPort(QStringLiteral("fptool-test1"));
        QTRY_VERIFY(list->findText(QStringLiteral("fptool-test1")) >= 0);
        QCOMPARE(list->currentText(), QStringLiteral("fptool-test0"));

        m_folder.removeVirtualPort(QStringLiteral("fptool-test0"));
        QTRY_COMPARE(list->currentText(), QStringLiteral("fptool-test0 (го нема)"));
        QCOMPARE(dialog.settings().name, QStringLiteral("fptool-test0"));

        m_folder.addVirtualPort(QStringLiteral("fptool-test0"));
        m_folder.removeVirtualPort(QStringLiteral("fptool-test1"));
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
            MainWindow first(&m_status, m_settings);
            ModalAnswerer answers;
            answers.then(pickPort(QStringLiteral("fptool-test0"), QStringLiteral("19200")));
            showWith(first, answers);
            QCOMPARE(first.currentBaudRate(), 19200);
        }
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
        QCOMPARE(next.currentPort(), QStringLiteral("fptool-test0"));
        QCOMPARE(next.currentBaudRate(), 19200);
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
        QDir(state).removeRecursively();
        TestFolder::writeFile(state, "not a folder");
        MainWindow form(&m_status, m_settings);
        ModalAnswerer answers;
        answers.then(pickPort(QStringLiteral("fptool-test0")));
        showWith(form, answers);
        QCOMPARE(answers.titles.size(), 1);  // the dialog, no box
        QCOMPARE(form.currentPort(), QStringLiteral("fptool-test0"));
        QVERIFY(QFile::remove(state));
    }

    // Enter and Space press the focused button: the large ones, the glyph buttons, the exit picture.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        for (const char* name : {"AdvGlowButton1", "BitBtn4", "BitBtn1", "journalButton", "Image1"}) {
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
        ModalAnswerer answers;
        auto* button = FindControl<QAbstractButton>(form, name);
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        button->setFocus();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key(key));  // what it starts is answered by the answerer's cancel
        QTRY_COMPARE(clicked.count(), 1);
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

        showOnAMissingPort(form);
        ModalAnswerer answers;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const QString& name : {QStringLiteral("AdvGlowButton1"), QStringLiteral("BitBtn5"), QStringLiteral("journalButton")}) {
            form.activateWindow();  // again after the box that the last one brought up
            QVERIFY(QTest::qWaitForWindowActive(&form));
            auto* button = FindControl<QAbstractButton>(form, name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            const QKeyCombination alt = mnemonicOf(button)[0];
            const QString letter = QString(QChar(char32_t(alt.key()))).toLower();  // a Cyrillic one too
            QTest::sendKeyEvent(QTest::Click, &form, alt.key(), letter, alt.keyboardModifiers());
            QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 2000);
        }
    }

    // The tab order follows the reading order: down the left column, then the reports and the
    // receipt, then the right column.
    void tabOrder()
    {
        MainWindow form(&m_status, m_settings);
        const QStringList expected{
            "AdvGlowButton5", "AdvDateTimePicker3", "AdvDateTimePicker4", "BitBtn4", "AdvDateTimePicker1",
            "AdvDateTimePicker2", "CheckBox1", "BitBtn3", "BitBtn10", "Edit22", "BitBtn13", "AdvGlowButton6",
            "AdvGlowButton1", "AdvGlowButton3", "AdvGlowButton2", "AdvGlowButton4", "Edit1", "Edit4", "Edit7",
            "CheckBox3", "Edit2", "Edit5", "Edit8", "CheckBox4", "Edit3", "Edit6", "Edit9", "CheckBox5", "Edit10",
            "Edit11", "Edit12", "CheckBox6", "RadioGroup2_0", "RadioGroup2_1", "RadioGroup2_2", "CheckBox2", "Edit13", "BitBtn1", "BitBtn6",
            "aboutButton", "Image1", "BitBtn5", "Edit14", "Edit15", "Edit16", "Edit17", "BitBtn2", "journalButton"};
        QStringList order;
        QWidget* first = FindControl(form, "AdvGlowButton5");
        QWidget* widget = first;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
                !widget->objectName().startsWith(QLatin1String("qt_")) && widget->isVisibleTo(&form))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first && order.size() < 200);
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
        row("Edit1", "Ставка 1 – име");
        row("Edit4", "Ставка 1 – количина");
        row("Edit12", "Ставка 4 – цена");
        row("CheckBox4", "Ставка 2 – македонски");
        row("AdvDateTimePicker1", "Од датум");
        row("AdvDateTimePicker2", "До датум");
        row("BitBtn3", "Извоз во табела");
        row("Image1", "Излез");
        row("Edit22", "Сума");
    }
    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        MainWindow form(&m_status, m_settings);
        const auto nameOf = [](QWidget* widget) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            return face ? face->text(QAccessible::Name) : QString();
        };
        QCOMPARE(nameOf(FindControl(form, name)), accessible);

        QMap<QString, QString> named;  // accessible name: control
        for (QWidget* widget : form.findChildren<QWidget*>()) {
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
        answers.then(closeBox).then(closeBox);
        FindControl<QAbstractButton>(form, "aboutButton")->click();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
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
        form.setSpreadsheetDesktop({m_folder.path(QString()), [&opened](const QString& path) {
                                        opened << path;
                                        return true;
                                    }});
        QVERIFY(ChoosePort(form, QStringLiteral("fptool-no-such-port")));
        TestFolder::writeFile(QStringLiteral("seq.ini"), "32");
        FindControl<QLineEdit>(form, "Edit1")->setText(QStringLiteral("Hleb"));  // a receipt has a line
        for (const char* name : {"AdvGlowButton1", "AdvGlowButton2", "AdvGlowButton3", "AdvGlowButton4",
                                 "AdvGlowButton6", "BitBtn1", "BitBtn6", "BitBtn5", "BitBtn2", "BitBtn4", "BitBtn10",
                                 "BitBtn13", "BitBtn3"}) {
            auto* button = FindControl<QAbstractButton>(form, name);
            ModalAnswerer answers;
            const bool asks = button->objectName() == QLatin1String("AdvGlowButton3") ||
                              button->objectName() == QLatin1String("BitBtn2");
            if (asks)
                answers.then(answerYes);
            button->click();
            if (asks)
                answers.messages.removeFirst();      // the question
            answers.messages.removeAll(QString());  // the export's progress dialog
            QVERIFY2(answers.messages.size() == 1, qPrintable(button->objectName() + answers.messages.join(QStringLiteral("|"))));
            const QString message = answers.messages.first();
            QVERIFY2(message.contains(QStringLiteral("fptool-no-such-port")) &&
                         message.endsWith(QStringLiteral("Error: Unable to open com port (Error: 2)")),
                     qPrintable(button->objectName() + QStringLiteral(": ") + message));
        }
        // The export read no figures: no workbook was saved or opened, nothing of one is left.
        QVERIFY(opened.isEmpty());
        QCOMPARE(QDir(m_folder.path(QString()))
                     .entryList({QStringLiteral("*.xlsx"), QStringLiteral(".fptool-workbook-*")},
                                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
