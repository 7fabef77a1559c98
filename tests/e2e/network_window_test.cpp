// The main window's operations against a device on the network, as a technician runs them: fptool
// started, the address typed into the port dialog (socket://, fpsim on TCP) or the address remembered
// from the last run offered and confirmed (rfc2217://, ser2net with Com Port Control in front of
// fpsim's pseudo-terminal), then each button clicked. Every row checks the frames the device
// received, seq.ini afterwards, the boxes the user saw and the outcome line. Built for Windows and
// run under Wine, the test attaches to an fpsim on TCP that its runner started on Linux, and the
// rfc2217:// rows (ser2net in front of a pseudo-terminal, both Linux's) skip.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include "device/frame.h"
#include "device/sequence.h"
#include "find_control.h"
#include "operation_wait.h"
#include "forms/main_window.h"
#include "forms/status_window.h"
#include "forms/controls.h"
#include "fpsim_fixture.h"
#include "modal_answerer.h"
#include "ser2net_fixture.h"
#include "settings/installation_settings.h"

using Frames = QList<QByteArray>;

namespace {

const QString kStatusWindow = QStringLiteral("status window");

// The frames of one operation: each frame's number counts on from the first.
Frames numbered(int first, const QList<std::pair<int, QByteArray>>& commands)
{
    Frames out;
    for (const auto& [command, data] : commands)
        out += BuildFrame(command, data, first + int(out.size()));
    return out;
}

// One button of the main window: what the row types before the click, what the device must receive
// (numbered from the operation's number), how many numbers of seq.ini it uses, the boxes the user
// sees (a question is answered "Да" and not listed) and what the outcome line carries besides
// "✓ <operation>: извршено" (the replies' data, the rates read, the rows exported).
struct WindowOperation {
    const char* name;
    const char* button;
    OperationKind kind;
    std::function<void(QWidget&)> fill;
    std::function<Frames(int)> frames;
    int numbers;
    QStringList shown;
    QString carries;
};

template <typename T>
T* control(QWidget& window, const char* name)
{
    return FindControl<T>(window, QString::fromLatin1(name));
}

void fillReceipt(QWidget& w, bool storno)
{
    const char* names[] = {"receiptLine1Name", "receiptLine2Name", "receiptLine3Name", "receiptLine4Name"};
    for (const char* name : names)
        control<QLineEdit>(w, name)->clear();
    control<QLineEdit>(w, "receiptLine1Name")->setText(QStringLiteral("Моя"));  // я is FF on the line: doubled by Telnet
    control<QLineEdit>(w, "receiptLine1Quantity")->setText(QStringLiteral("1.00"));
    control<QLineEdit>(w, "receiptLine1Price")->setText(QStringLiteral("12.50"));
    control<QLineEdit>(w, "operatorPasswordEdit")->setText(QStringLiteral("9582"));
    control<QCheckBox>(w, "receiptLine1Cyrillic")->setChecked(false);
    control<QCheckBox>(w, "stornoCheck")->setChecked(storno);
    control<RadioGroup>(w, "paymentGroup")->setItemIndex(0);  // cash
}

void fillPeriod(QWidget& w, bool shortReport)
{
    control<QDateEdit>(w, "periodStartPicker")->setDate(QDate(2016, 2, 1));
    control<QDateEdit>(w, "periodEndPicker")->setDate(QDate(2016, 2, 2));
    control<QCheckBox>(w, "shortReportCheck")->setChecked(shortReport);
}

const QList<WindowOperation>& windowOperations()
{
    const auto nothing = [](QWidget&) {};
    const QByteArray saleLine = QByteArray("\xCC\xEE\xFF") + "\n\tA12.50*1.00";
    static const QList<WindowOperation> all{
        {"X report", "xReportButton", OperationKind::XReport, nothing,
         [](int s) { return numbered(s, {{69, "3"}}); }, 1, {}, ""},
        {"operators report", "operatorsReportButton", OperationKind::OperatorsReport, nothing,
         [](int s) { return numbered(s, {{105, "3"}}); }, 1, {}, ""},
        {"Z report", "zReportButton", OperationKind::ZReport, nothing,
         [](int s) { return numbered(s, {{69, "1"}}); }, 1, {}, ""},
        {"manual transfer", "manualTransferButton", OperationKind::ManualTransfer, nothing,
         [](int s) { return numbered(s, {{173, "8047"}}); }, 1, {}, ""},
        {"status", "statusQueryButton", OperationKind::StatusQuery, nothing,
         [](int s) { return numbered(s, {{74, ""}}); }, 1, {kStatusWindow}, ""},
        {"clock", "setClockButton", OperationKind::SetClock,
         [](QWidget& w) {
             control<QDateEdit>(w, "clockDatePicker")->setDate(QDate(2015, 3, 5));
             control<QTimeEdit>(w, "clockTimePicker")->setTime(QTime(9, 7, 3));
         },
         [](int s) { return numbered(s, {{61, "05-03-15 09:07:03"}}); }, 1, {}, ""},
        {"fiscal-memory report", "fiscalMemoryReportButton", OperationKind::FiscalMemoryReport, [](QWidget& w) { fillPeriod(w, true); },
         [](int s) { return numbered(s, {{79, "010216,020216"}}); }, 1, {}, ""},
        {"service sum", "serviceSumButton", OperationKind::ServiceSum,
         [](QWidget& w) { control<QLineEdit>(w, "serviceSumEdit")->setText(QStringLiteral("10.00")); },
         [](int s) { return numbered(s, {{70, "10.00"}}); }, 1, {}, ""},
        {"read rates", "readTaxRatesButton", OperationKind::ReadTaxRates,
         [](QWidget& w) {
             for (const char* rate : {"taxRateAEdit", "taxRateBEdit", "taxRateCEdit", "taxRateDEdit"})
                 control<QLineEdit>(w, rate)->clear();
         },
         [](int s) { return numbered(s, {{97, ""}}); }, 1, {}, "А 18.00, Б 5.00, В 0.00, Г 0.00"},
        {"write rates", "writeTaxRatesButton", OperationKind::WriteTaxRates,
         [](QWidget& w) {
             const char* rates[] = {"taxRateAEdit", "taxRateBEdit", "taxRateCEdit", "taxRateDEdit"};
             const QStringList values{"9.00", "5.00", "0.00", "0.00"};
             for (int i = 0; i < 4; ++i)
                 control<QLineEdit>(w, rates[i])->setText(values[i]);
         },
         [](int s) { return numbered(s, {{96, "9.00,5.00,0.00,0.00"}}); }, 1, {QStringLiteral("Успешна промена!")},
         "стапките се прифатени"},
        {"receipt", "printReceiptButton", OperationKind::PrintReceipt, [](QWidget& w) { fillReceipt(w, false); },
         [saleLine](int s) { return numbered(s, {{48, "01,9582,1"}, {49, saleLine}, {53, "\t"}, {56, ""}}); }, 4, {},
         "уредот врати „D1250“"},
        {"storno", "printReceiptButton", OperationKind::PrintReceipt, [](QWidget& w) { fillReceipt(w, true); },
         [saleLine](int s) { return numbered(s, {{48, "01,9582,1,R"}, {49, saleLine}, {53, "\t"}, {56, ""}}); }, 4, {},
         "уредот врати „D1250“"},
        // Run on a receipt left open on the device (its first number is reserved and left out).
        {"close receipt", "closeReceiptButton", OperationKind::CloseReceipt,
         [](QWidget& w) { control<RadioGroup>(w, "paymentGroup")->setItemIndex(0); },
         [](int s) { return numbered(s + 1, {{53, "\t"}, {56, ""}}); }, 3, {}, "уредот врати „D1250“"},
        {"export of two days", "exportButton", OperationKind::ExportFigures, [](QWidget& w) { fillPeriod(w, false); },
         [](int s) { return numbered(s, {{146, "010216,4,020216"}, {146, "020216,4,030216"}}); }, 2, {},
         "2 реда"},
    };
    return all;
}

const WindowOperation* findOperation(const QString& name)
{
    for (const WindowOperation& op : windowOperations())
        if (name == QLatin1String(op.name))
            return &op;
    return nullptr;
}

}  // namespace

class NetworkWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_tcpSim;  // socket://, fpsim on TCP
    FpsimProcess m_ptySim;  // rfc2217://, behind ser2net
    Ser2netProcess m_telnet;
    bool m_attached = false;  // to the fpsim the environment names (FpsimProcess::attach)
    bool m_haveSer2net = false;
    std::unique_ptr<InstallationSettings> m_settings;
    std::unique_ptr<StatusWindow> m_status;
    std::unique_ptr<MainWindow> m_form;
    QString m_formLine;  // the line the window was started on
    int m_seq = 30;

    QString documents() const { return m_work.filePath(QStringLiteral("documents")); }
    QByteArray sequenceFile() const
    {
        QFile f(QStringLiteral("seq.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setSequence(int n)
    {
        m_seq = n;
        QFile f(QStringLiteral("seq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(SequenceFileText(n));
    }
    QString outcomeLine() const { return FindControl<QLabel>(*m_form, "outcomeLine")->text(); }

    // The device of a line, set for a row: reports need not take a real device's seconds, the rates
    // and two days of figures are known.
    static void prepare(FpsimProcess& sim)
    {
        QVERIFY(sim.control(QStringLiteral("reset")));
        for (int command : {69, 105, 79, 94, 173, 70, 56})
            QVERIFY(sim.control(QStringLiteral("work %1 30").arg(command)));
        QVERIFY(sim.control(QStringLiteral("rates 18.00,5.00,0.00,0.00")));
        QVERIFY(sim.control(QStringLiteral("record 010216 100,200,300,400,18,10,0,0,0,0,0,0,3,0,0,0")));
        QVERIFY(sim.control(QStringLiteral("record 020216 500,600,700,800,90,30,0,0,0,0,0,0,4,0,0,0")));
        sim.clearTrace();
    }

    // fptool started on a line, as the technician starts it: on socket:// the address typed into the
    // port dialog's port field; on rfc2217:// the address kept from the last run, offered by the
    // dialog and confirmed.
    void startWindowOn(const QString& line, const QString& address)
    {
        m_form.reset();
        m_formLine.clear();
        const bool typed = line == QLatin1String("socket");
        if (!typed) {
            const QString state = m_work.filePath(QStringLiteral("state/fptool"));
            QVERIFY(QDir().mkpath(state));
            QVERIFY(QFile::setPermissions(state, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QFile remembered(state + QStringLiteral("/port"));
            QVERIFY(remembered.open(QIODevice::WriteOnly | QIODevice::Truncate));
            remembered.write("port=" + address.toUtf8() + "\nbaud=9600\n");
        }
        QFile setup(QStringLiteral("setup.ini"));
        QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.close();
        m_form = std::make_unique<MainWindow>(m_status.get(), *m_settings);
        m_form->setSpreadsheetDesktop({documents(), [](const QString&) { return true; }});
        QString offered;
        {
            ModalAnswerer answers;
            answers.then([&](QDialog* dialog) {
                auto* port = FindControl<QComboBox>(dialog, QStringLiteral("portList"));
                offered = port->currentText();
                if (typed) {
                    port->lineEdit()->clear();
                    QTest::keyClicks(port->lineEdit(), address);
                }
                FindControl<QPushButton>(dialog, QStringLiteral("okButton"))->click();
            });
            m_form->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
            QVERIFY(answers.waitUntilAnswered());
            QCOMPARE(answers.unanswered, 0);
            QCOMPARE(answers.titles.size(), 1);
        }
        if (!typed)
            QCOMPARE(offered, address);
        QCOMPARE(m_form->currentPort(), address);
        // The speed is shown where fptool sets it: on the server's serial line, not on a raw line.
        QCOMPARE(FindControl<QLabel>(*m_form, "currentPortLabel")->text(), typed ? address : address + QStringLiteral(" · 9600"));
        m_formLine = line;
    }

    // Clicks a button of the window once it takes clicks, and answers what comes up meanwhile: a
    // question "Да", any other box its own button, the status window closed; the export's progress
    // is left to run. Returns what the user saw, questions left out.
    QStringList clickAndAnswer(const char* buttonName)
    {
        QStringList shown;
        QTimer answerer;
        answerer.setInterval(5);
        connect(&answerer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    return yes->click();
                shown << box->text();
                box->done(QMessageBox::Ok);
            } else if (modal && modal == m_status.get()) {
                shown << kStatusWindow;
                m_status->done(0);
            }
        });
        auto* button = FindControl<QAbstractButton>(*m_form, QString::fromLatin1(buttonName));
        if (!QTest::qWaitFor([button] { return button->isEnabled(); }, 5000))
            qWarning("%s takes no click", buttonName);
        answerer.start();
        button->click();
        if (!WaitForOperation())
            qWarning("%s: the operation did not end", buttonName);
        answerer.stop();
        return shown;
    }

    // A receipt left open on the device: its second line refused (a price with more decimals than the
    // device takes).
    void leaveAReceiptOpen(FpsimProcess& sim)
    {
        fillReceipt(*m_form, false);
        control<QLineEdit>(*m_form, "receiptLine2Name")->setText(QStringLiteral("Milk"));
        control<QLineEdit>(*m_form, "receiptLine2Price")->setText(QStringLiteral("1.234"));
        clickAndAnswer("printReceiptButton");
        control<QLineEdit>(*m_form, "receiptLine2Name")->clear();
        control<QLineEdit>(*m_form, "receiptLine2Price")->setText(QStringLiteral("0.00"));
        QCOMPARE(sim.status().value(QStringLiteral("receipt")), QStringLiteral("open"));
        sim.clearTrace();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("config"))));
        InstallationSettings::useFolderOfTests(m_work.filePath(QStringLiteral("config")));  // also on Windows
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("state"))));  // the port kept
        QVERIFY(QDir().mkpath(documents()));
        m_attached = FpsimProcess::attachable();
        QVERIFY(m_attached ? m_tcpSim.attach() : m_tcpSim.start({QStringLiteral("--tcp"), QStringLiteral("0")}));
        m_haveSer2net = !m_attached && Ser2netProcess::installed();
        if (m_haveSer2net) {
            QVERIFY(m_ptySim.start());
            QVERIFY2(m_telnet.start(m_ptySim.ptyPath(), Ser2netProcess::Mode::Rfc2217), qPrintable(m_telnet.output()));
        }
        m_settings = std::make_unique<InstallationSettings>();
        m_status = std::make_unique<StatusWindow>();
    }
    void cleanupTestCase()
    {
        m_form.reset();
        m_telnet.stop();
        m_ptySim.stop();
        m_tcpSim.stop();
        QDir::setCurrent(QDir::tempPath());  // Windows removes no folder that is in use
    }

    void everyOperation_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("operation");
        for (const char* line : {"socket", "rfc2217"}) {
            for (const WindowOperation& op : windowOperations())
                QTest::newRow(qPrintable(QStringLiteral("%1://: %2").arg(QLatin1String(line), QLatin1String(op.name))))
                    << QString::fromLatin1(line) << QString::fromLatin1(op.name);
        }
    }
    void everyOperation()
    {
        QFETCH(QString, line);
        QFETCH(QString, operation);
        const bool onTcp = line == QLatin1String("socket");
        if (!onTcp && m_attached)
            QSKIP("an attached fpsim is on TCP alone: no rfc2217:// server in front of a pseudo-terminal");
        if (!onTcp && !m_haveSer2net)
            QSKIP("ser2net is not installed (scripts/setup-deps installs it): no rfc2217:// server to test against");
        FpsimProcess& sim = onTcp ? m_tcpSim : m_ptySim;
        const QString address = onTcp ? m_tcpSim.portName() : m_telnet.address();
        if (m_formLine != line)
            startWindowOn(line, address);
        QVERIFY(m_form);
        const WindowOperation* op = findOperation(operation);
        QVERIFY(op);
        prepare(sim);
        setSequence(m_seq >= 120 ? 30 : m_seq + 10);  // never the number the device ran last
        if (op->kind == OperationKind::CloseReceipt) {
            leaveAReceiptOpen(sim);
            setSequence(m_seq + 10);
        }
        for (const QString& file : QDir(documents()).entryList(QDir::Files))
            QVERIFY(QFile::remove(documents() + u'/' + file));
        op->fill(*m_form);

        const QStringList shown = clickAndAnswer(op->button);

        QVERIFY(sim.badRequests().isEmpty() && sim.noise().isEmpty());
        QCOMPARE(sim.requests(), op->frames(m_seq));
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + op->numbers));
        QCOMPARE(shown, op->shown);
        const QString done = QStringLiteral("  ✓ ") + m_form->operationWords().name(op->kind) + QStringLiteral(": извршено");
        QTRY_VERIFY2(outcomeLine().mid(8).startsWith(done) && outcomeLine().contains(op->carries), qPrintable(outcomeLine()));
        QCOMPARE(sim.status().value(QStringLiteral("receipt")), QStringLiteral("none"));
        if (op->kind == OperationKind::ReadTaxRates) {
            QStringList rates;
            for (const char* rate : {"taxRateAEdit", "taxRateBEdit", "taxRateCEdit", "taxRateDEdit"})
                rates << control<QLineEdit>(*m_form, rate)->text();
            QCOMPARE(rates, (QStringList{"18.00", "5.00", "0.00", "0.00"}));
        }
        if (op->kind == OperationKind::ExportFigures)
            QCOMPARE(QDir(documents()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).size(), 1);
    }
};

QTEST_MAIN(NetworkWindowTest)
#include "network_window_test.moc"
