// The probe against fpsim among ports that do not answer: ProbePorts itself, and the port dialog's
// "Барај уред" button that runs it over the listed ports.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "find_control.h"
#include "fpsim_fixture.h"
#include "device/sequence.h"
#include "forms/port_dialog.h"
#include "device/frame.h"
#include "mute_port.h"
#include "device/probe.h"

namespace {

// The dialog's list of these ports, as the system lists ports without descriptions.
QList<PortChoice> withoutDescriptions(const QStringList& names)
{
    QList<PortChoice> ports;
    for (const QString& name : names)
        ports.append({name, QString()});
    return ports;
}

}  // namespace

class ProbeTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    // Declared after m_work and so destroyed before it, while the temporary directory still
    // exists.
    FpsimProcess m_sim;
    // Null until initTestCase, because the port is placed in the directory of the simulator's
    // link, known only once the simulator runs.
    std::unique_ptr<MutePort> m_mute;
    // The number last written to seq.ini. The first test starts at 35, the next at 40; a test here
    // uses two numbers at the most, so a late frame of one test cannot match the next.
    int m_seq = 30;

    // A file that cannot be opened gives an empty array, which fails the comparison with the
    // expected number.
    QByteArray sequenceFile() const
    {
        QFile f(QStringLiteral("seq.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("config"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_work.filePath(QStringLiteral("state"))));
        QVERIFY(m_sim.start());
        m_mute = std::make_unique<MutePort>(QFileInfo(m_sim.linkPath()).absolutePath(), QStringLiteral("mute0"));
        QVERIFY(m_mute->ok());
    }
    void cleanupTestCase() { m_mute.reset(); }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        m_sim.clearTrace();
        m_mute->received();
        m_seq += 5;
        QFile f(QStringLiteral("seq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(SequenceFileText(m_seq));
    }

    // Each port that opens gets the status query at each speed until one answers, each with its own
    // number (a port that is gone is asked once and uses none); only the device answers.
    void probeFindsTheDeviceAmongSilentPorts()
    {
        QStringList asked;
        const QList<ProbeResult> results =
            ProbePorts(LineAddresses({QStringLiteral("mute0"), QStringLiteral("nosuch0"), m_sim.portName()}, kDefaultBaudRate), Link(),
                       [&](int k, int n, const QString& port, qint32 baudRate) {
                           asked << QStringLiteral("%1/%2 %3 %4").arg(k).arg(n).arg(port).arg(baudRate);
                           return true;
                       });
        QStringList expected;
        for (const qint32 speed : {9600, 19200, 38400, 57600, 115200, 4800, 2400, 1200})
            expected << QStringLiteral("1/3 mute0 %1").arg(speed);
        expected << QStringLiteral("2/3 nosuch0 9600") << QStringLiteral("3/3 fpsim0 9600");
        QCOMPARE(asked, expected);
        QCOMPARE(results.size(), 3);
        QCOMPARE(results[0].failure.kind, DeviceFailure::Kind::NoAnswer);
        QCOMPARE(results[0].speedsAsked, 8);
        QCOMPARE(results[1].failure.kind, DeviceFailure::Kind::NoSuchPort);
        QCOMPARE(results[1].speedsAsked, 1);
        QVERIFY(results[2].answered);
        QCOMPARE(results[2].baudRate, 9600);
        QCOMPARE(ExtractStatusText(results[2].reply), QStringLiteral("128;128;128;128;128;128;"));
        QCOMPARE(FirstAnsweringPort(results), m_sim.portName());

        QByteArray muteFrames;
        for (int i = 0; i < 8; ++i)
            muteFrames += BuildFrame(Cmd::kStatus, {}, m_seq + i);
        QCOMPARE(m_mute->received(), muteFrames);
        QCOMPARE(m_sim.requests(), QList<QByteArray>{BuildFrame(Cmd::kStatus, {}, m_seq + 8)});
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 9));
    }

    // A device set to 19200 hears the query at 9600 as noise; asked next at 19200, it answers.
    void probeFindsTheSpeed()
    {
        FpsimProcess fast;
        QVERIFY(fast.start({QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--name"),
                            QStringLiteral("fast0")}));
        const QList<ProbeResult> results = ProbePorts(LineAddresses({fast.portName()}, kDefaultBaudRate), Link());
        QCOMPARE(results.size(), 1);
        QVERIFY(results[0].answered);
        QCOMPARE(results[0].baudRate, 19200);
        QCOMPARE(results[0].speedsAsked, 2);
        QVERIFY(!fast.noise().isEmpty());
        QCOMPARE(fast.requests(), QList<QByteArray>{BuildFrame(Cmd::kStatus, {}, m_seq + 1)});
    }

    // "Барај уред" finds a device set to 19200 and selects both its port and its speed.
    void dialogButtonFindsTheSpeed()
    {
        FpsimProcess fast;
        QVERIFY(fast.start({QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--name"),
                            QStringLiteral("fast0")}));
        const QStringList ports{QStringLiteral("mute0"), fast.portName()};
        PortDialog dialog(ParseLineAddress(QStringLiteral("mute0"), 9600), nullptr, PortDialog::AbsentPort::Unselected,
                          [ports] { return withoutDescriptions(ports); });
        dialog.show();
        FindControl<QPushButton>(dialog, "findDeviceButton")->click();
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.probing(); }, 90000));
        QCOMPARE(dialog.settings(), (ParseLineAddress(fast.portName(), 19200)));
        QCOMPARE(FindControl<QComboBox>(dialog, "baudRateList")->currentText(), QStringLiteral("19200"));
        QCOMPARE(fast.requests().size(), 1);  // heard at 19200 only
        // It says which port answered at which speed, in the dialog and for the main window's outcome.
        const QString found = QStringLiteral("Уредот одговори на портот %1 на 19200 бауди.").arg(fast.portName());
        auto* label = FindControl<QLabel>(dialog, "probeFoundLabel");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("✓ ") + found);
        QCOMPARE(dialog.probeFound(), found);
        // Another port chosen after it: the find is no longer the choice.
        FindControl<QComboBox>(dialog, "portList")->setCurrentIndex(0);
        QCOMPARE(dialog.probeFound(), QString());
    }

    void cancelStopsTheProbe()
    {
        // Stopped before the mute port's second speed: it was asked once, and nothing after.
        int calls = 0;
        const QList<ProbeResult> results = ProbePorts(LineAddresses({QStringLiteral("mute0"), m_sim.portName()}, kDefaultBaudRate), Link(),
                                                      [&](int, int, const QString&, qint32) { return ++calls == 1; });
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].speedsAsked, 1);
        QCOMPARE(m_mute->received(), BuildFrame(Cmd::kStatus, {}, m_seq));
        QVERIFY(m_sim.requests().isEmpty());
    }

    // The button selects the first port that answered and the speed it answered at, or says that none
    // did, at none of the speeds, and leaves the choice. It asks at the speed selected in the dialog
    // first.
    void dialogButton_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<QString>("selected");  // before the click: the first port
        QTest::addColumn<QString>("message");   // empty: no message box
        QTest::newRow("device found") << QStringList{"mute0", "nosuch0", "fpsim0"} << 9600 << QStringLiteral("fpsim0")
                                      << QString();
        QTest::newRow("none answered: each port and why, in words")
            << QStringList{"mute0", "nosuch0"} << 9600 << QStringLiteral("mute0")
            << QStringLiteral("Ниту еден од 2 порти не одговори на барањето за статус. Секој порт што се отвора е прашан "
                              "на сите брзини на уредот (од 1200 до 115200 бауди). Проверете дали уредот е вклучен и "
                              "поврзан, па обидете се повторно.\n\nmute0: не одговори на ниту една од 8 брзини (нема "
                              "одговор)\nnosuch0: не одговори (нема таква порта)");
        QTest::newRow("none answered, 19200 chosen") << QStringList{"mute0"} << 19200 << QStringLiteral("mute0")
                                                     << QStringLiteral("mute0: не одговори на ниту една од 8 брзини");
    }
    void dialogButton()
    {
        QFETCH(QStringList, ports);
        QFETCH(int, baudRate);
        QFETCH(QString, selected);
        QFETCH(QString, message);
        PortDialog dialog(ParseLineAddress(ports.first(), baudRate), nullptr, PortDialog::AbsentPort::Unselected,
                          [ports] { return withoutDescriptions(ports); });
        dialog.show();
        // Message boxes are read and closed; the progress dialog is left to run. The speeds of the
        // silent port are read while it is open, in order.
        QStringList messages;
        bool progressShown = false;
        const qint32 idle = m_mute->lineSpeed();
        QList<qint32> speeds;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            const qint32 speed = m_mute->lineSpeed();
            if (speed != idle && (speeds.isEmpty() || speeds.last() != speed))
                speeds << speed;
            QWidget* modal = QApplication::activeModalWidget();
            if (qobject_cast<QProgressDialog*>(modal))
                progressShown = true;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->reject();
            }
        });
        poll.start(5);
        auto* findDevice = FindControl<QPushButton>(dialog, "findDeviceButton");
        QCOMPARE(findDevice->text(), QStringLiteral("Барај уред"));
        findDevice->click();
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.probing(); }, 90000));
        QCOMPARE(FindControl<QComboBox>(dialog, "portList")->currentText(), selected);
        QCOMPARE(dialog.settings(), (ParseLineAddress(selected, baudRate)));
        QVERIFY(progressShown);
        // The chosen speed first, then every other speed of the family (the terminal's idle speed is
        // not seen to change when it is one of them).
        QVERIFY(!speeds.isEmpty());
        QCOMPARE(speeds.first(), baudRate == idle ? speeds.first() : baudRate);
        QSet<qint32> seen(speeds.begin(), speeds.end());
        seen << idle;
        for (const qint32 speed : kDeviceBaudRates)
            QVERIFY2(seen.contains(speed), qPrintable(QString::number(speed)));
        if (message.isEmpty()) {
            QCOMPARE(messages, QStringList());
        } else {
            QVERIFY(!FindControl<QLabel>(dialog, "probeFoundLabel")->isVisible());
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
        }
        // Nothing but the status query went anywhere.
        for (const QByteArray& request : m_sim.requests())
            QCOMPARE(FpsimProcess::requestCmd(request), int(Cmd::kStatus));
        QCOMPARE(m_mute->received().size(), qsizetype(8 * Frame::kRequestOverhead));
    }

    // "Откажи" while the first port is asked: the ports after it are not asked, the choice stays,
    // and the message counts only the port that was asked.
    void dialogButtonCancelled()
    {
        const QStringList ports{QStringLiteral("mute0"), m_sim.portName()};
        PortDialog dialog(ParseLineAddress(ports.first()), nullptr, PortDialog::AbsentPort::Unselected, [ports] { return withoutDescriptions(ports); });
        dialog.show();
        QStringList messages;
        bool cancelClicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* progress = qobject_cast<QProgressDialog*>(modal); progress && !cancelClicked) {
                auto* cancel = progress->findChild<QPushButton*>();
                QVERIFY(cancel);
                cancel->click();
                cancelClicked = true;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->reject();
            }
        });
        poll.start(5);
        FindControl<QPushButton>(dialog, "findDeviceButton")->click();
        QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.probing(); }, 90000));
        QVERIFY(cancelClicked);
        QCOMPARE(m_mute->received(), BuildFrame(Cmd::kStatus, {}, m_seq));
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(FindControl<QComboBox>(dialog, "portList")->currentText(), QStringLiteral("mute0"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("(1 од 2)")), qPrintable(messages.first()));
    }
};

QTEST_MAIN(ProbeTest)
#include "probe_test.moc"
