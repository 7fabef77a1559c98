// The probe against fpsim among ports that do not answer: ProbePorts itself, and the port dialog's
// "Барај уред" button that runs it over the listed ports.
#include <QApplication>
#include <QComboBox>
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
#include "forms/port_dialog.h"
#include "device/frame.h"
#include "mute_port.h"
#include "device/probe.h"

// Probes a mix of three ports: a simulated device, a port that stays silent and a name that does
// not exist. The first tests call ProbePorts directly, the later ones click the dialog's button
// while a timer watches the windows that come up. One simulator and one silent port serve all
// tests; init clears what they have recorded and writes a fresh number to seq.ini before each test
// and each data row. The tests then compare the bytes that reached each port. The working
// directory set in initTestCase must stay in force, because seq.ini is opened by its bare name.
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
        // Set before any dialog exists, so that settings looked up through the XDG folders land in
        // the temporary directory.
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
        // Called only to take out bytes left by the previous test; the result is dropped.
        m_mute->received();
        m_seq += 5;
        QFile f(QStringLiteral("seq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::number(m_seq) + "\r\n");
    }

    // Each port that opens gets one status query with its own number (a port that is gone uses none);
    // only the device answers.
    void probeFindsTheDeviceAmongSilentPorts()
    {
        QStringList asked;
        const QList<ProbeResult> results =
            ProbePorts({QStringLiteral("mute0"), QStringLiteral("nosuch0"), m_sim.portName()}, Link(),
                       [&](int k, int n, const QString& port) {
                           // The callback runs before its port is asked, and also for a port that
                           // then fails to open: nosuch0 is still announced as 2/3.
                           asked << QStringLiteral("%1/%2 %3").arg(k).arg(n).arg(port);
                           return true;
                       });
        QCOMPARE(asked, (QStringList{"1/3 mute0", "2/3 nosuch0", "3/3 fpsim0"}));
        QCOMPARE(results.size(), 3);
        QCOMPARE(results[0].failure.kind, DeviceFailure::Kind::NoAnswer);
        QCOMPARE(results[1].failure.kind, DeviceFailure::Kind::NoSuchPort);
        QVERIFY(results[2].answered);
        QCOMPARE(ExtractStatusText(results[2].reply), QStringLiteral("128;128;128;128;128;128;"));
        QCOMPARE(FirstAnsweringPort(results), m_sim.portName());

        // With m_seq at 35, mute0 gets number 35, nosuch0 uses none, fpsim0 gets 36, and seq.ini
        // is left at 37.
        QCOMPARE(m_mute->received(), BuildFrame(Cmd::kStatus, {}, m_seq));
        QCOMPARE(m_sim.requests(), QList<QByteArray>{BuildFrame(Cmd::kStatus, {}, m_seq + 1)});
        QCOMPARE(sequenceFile(), QByteArray::number(m_seq + 2) + "\r\n");
    }

    void cancelStopsTheProbe()
    {
        // The callback returns true for port 1 and false for port 2, so the probe ends before
        // mute0 is opened and only one result comes back.
        const QList<ProbeResult> results = ProbePorts({m_sim.portName(), QStringLiteral("mute0")}, Link(),
                                                      [](int k, int, const QString&) { return k == 1; });
        QCOMPARE(results.size(), 1);
        QVERIFY(m_mute->received().isEmpty());
    }

    // The button selects the first port that answered, or says that none did and leaves the choice.
    // It asks at the speed selected in the dialog.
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
            << QStringLiteral("Ниту еден од 2 порти не одговори на барањето за статус. Проверете дали уредот е вклучен и "
                              "поврзан, па обидете се повторно. Линијата е на 9600 бауди: проверете дали и уредот е поставен "
                              "на 9600 бауди или изберете ја неговата брзина.\n\nmute0: не одговори (нема одговор)\n"
                              "nosuch0: не одговори (нема таква порта)");
        // A fragment is enough because the message is checked with contains. The speed differs
        // from the other rows to show that the text follows the selection.
        QTest::newRow("none answered at 19200") << QStringList{"mute0"} << 19200 << QStringLiteral("mute0")
                                                << QStringLiteral("уредот е поставен на 19200 бауди");
    }
    void dialogButton()
    {
        QFETCH(QStringList, ports);
        QFETCH(int, baudRate);
        QFETCH(QString, selected);
        QFETCH(QString, message);
        // The last argument supplies the port list, so the dialog shows the row's ports and not
        // those of the machine.
        PortDialog dialog(PortSettings{ports.first(), baudRate}, nullptr, PortDialog::AbsentPort::Unselected,
                          [ports] { return ports; });
        dialog.show();
        // Message boxes are read and closed; the progress dialog is left to run. The speed of the
        // silent port is read while it is open.
        QStringList messages;
        bool progressShown = false;
        // The speed before the probe opens the port. Ticks outside the probe read it too, so it is
        // removed from the set below; a row's speed must therefore differ from it, or the set
        // would end up empty.
        const qint32 idle = m_mute->lineSpeed();
        QSet<qint32> speeds;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            speeds << m_mute->lineSpeed();
            QWidget* modal = QApplication::activeModalWidget();
            if (qobject_cast<QProgressDialog*>(modal))
                progressShown = true;
            // With no modal window open the pointer is null, and qobject_cast then gives null, so
            // neither branch runs.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->reject();
            }
        });
        // The timer fires in the event loops that run inside click(). The interval must stay well
        // below the wait for a silent port, or the progress dialog and the speed could be missed.
        poll.start(5);
        auto* findDevice = FindControl<QPushButton>(dialog, "ProbeButton");
        QCOMPARE(findDevice->text(), QStringLiteral("Барај уред"));
        findDevice->click();
        QCOMPARE(FindControl<QComboBox>(dialog, "Port")->currentText(), selected);
        QCOMPARE(dialog.settings(), (PortSettings{selected, baudRate}));
        QVERIFY(progressShown);
        speeds.remove(idle);
        QCOMPARE(speeds, QSet<qint32>{baudRate});
        if (message.isEmpty()) {
            QCOMPARE(messages, QStringList());
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
        }
        // Nothing but the status query went anywhere.
        for (const QByteArray& request : m_sim.requests())
            QCOMPARE(FpsimProcess::requestCmd(request), int(Cmd::kStatus));
        // A status request carries no data, so its length is the bare overhead: exactly one
        // request reached mute0, which every row lists.
        QCOMPARE(m_mute->received().size(), qsizetype(Frame::kRequestOverhead));
    }

    // "Откажи" while the first port is asked: the ports after it are not asked, the choice stays,
    // and the message counts only the port that was asked.
    void dialogButtonCancelled()
    {
        // The silent port comes first, so that its wait leaves the timer time to press the cancel
        // button.
        const QStringList ports{QStringLiteral("mute0"), m_sim.portName()};
        PortDialog dialog(PortSettings{ports.first()}, nullptr, PortDialog::AbsentPort::Unselected, [ports] { return ports; });
        dialog.show();
        QStringList messages;
        bool cancelClicked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* progress = qobject_cast<QProgressDialog*>(modal); progress && !cancelClicked) {
                auto* cancel = progress->findChild<QPushButton*>();
                // A failure here leaves only the lambda, not the test; the check of cancelClicked
                // after the click ends the test itself.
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
        FindControl<QPushButton>(dialog, "ProbeButton")->click();
        QVERIFY(cancelClicked);
        QCOMPARE(m_mute->received(), BuildFrame(Cmd::kStatus, {}, m_seq));
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(FindControl<QComboBox>(dialog, "Port")->currentText(), QStringLiteral("mute0"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("(1 од 2)")), qPrintable(messages.first()));
    }
};

QTEST_MAIN(ProbeTest)
#include "probe_test.moc"
