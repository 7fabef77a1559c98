// The device on the network: every operation over socket:// against fpsim on TCP, and through ser2net
// in front of fpsim's pseudo-terminal, raw (socket://) and with Com Port Control (rfc2217://): the
// frames the device received, the numbers of seq.ini, the speed set on the server's line, a data byte
// FF; and the failures of a network line, with their kinds and what they leave behind.
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "device/frame.h"
#include "device/network_line.h"
#include "device/operation_runner.h"
#include "device/operations.h"
#include "flood_peer.h"
#include "fpsim_fixture.h"
#include "ser2net_fixture.h"
#include "text/failure_text.h"

Q_DECLARE_METATYPE(DeviceFailure::Kind)

namespace {

using Operation = std::function<OperationResult(const Link&)>;

ReceiptInput twoLines()
{
    ReceiptInput input;
    input.operatorPassword = QStringLiteral("9582");
    input.lines[0] = {QStringLiteral("Леб"), QStringLiteral("1.00"), QStringLiteral("35.00"), true};
    input.lines[2] = {QStringLiteral("Milk"), QStringLiteral("2.00"), QStringLiteral("60.00"), false};
    return input;
}

// Every operation of the device layer, by name.
const QList<std::pair<const char*, Operation>>& operations()
{
    static const QList<std::pair<const char*, Operation>> all{
        {"X report", [](const Link& l) { return PrintReport(l, ReportKind::X); }},
        {"operators report", [](const Link& l) { return PrintReport(l, ReportKind::Operators); }},
        {"Z report", [](const Link& l) { return PrintReport(l, ReportKind::Z); }},
        {"manual transfer", [](const Link& l) { return StartManualTransfer(l, QStringLiteral("8047")); }},
        {"status", [](const Link& l) { return QueryStatus(l); }},
        {"receipt", [](const Link& l) { return PrintReceipt(l, twoLines()).result; }},
        {"close receipt", [](const Link& l) { return CloseReceipt(l, PaymentKind::Cash).result; }},
        {"clock", [](const Link& l) { return SetDeviceClock(l, QDate(2015, 3, 5), QTime(9, 7, 3)); }},
        {"read rates", [](const Link& l) { return ReadTaxRates(l).result; }},
        {"write rates",
         [](const Link& l) {
             return WriteTaxRates(l, {QStringLiteral("18.00"), QStringLiteral("5.00"), QStringLiteral("0.00"),
                                      QStringLiteral("0.00")})
                 .result;
         }},
        {"fiscal memory", [](const Link& l) { return PrintFiscalMemoryReport(l, QDate(2016, 2, 1), QDate(2016, 2, 9), true); }},
        {"service sum", [](const Link& l) { return PrintServiceSum(l, QStringLiteral("10.00")); }},
        {"export",
         [](const Link& l) {
             const QDate today = QDate::currentDate();
             const ExportOutcome outcome = ExportFigures(l, {today.addDays(-2), today, false});
             OperationResult result;
             result.failure = outcome.stoppedBy;
             return result;
         }},
    };
    return all;
}

// The most memory the process held at once since the last reset (peakMemoryReset), in bytes.
qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
bool peakMemoryReset()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// A server of the test's own on the loopback that does what the row says with the first client.
class Peer : public QObject {
public:
    enum class Does {
        HangsUpAfterAFrame,   // takes the connection, and closes it when the first bytes come
        DeclinesComPort,      // a Telnet server that will not do Com Port Control
        SaysNothing,          // takes the connection and never answers (a raw server behind rfc2217://)
        SetsAnotherSpeed,     // takes Com Port Control and confirms the speed as 4800
        TalksFirst,           // sends a damaged frame at once, then answers each frame with an idle reply
    };

    explicit Peer(Does does) : m_does(does)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* client = m_server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, this, [this, client] { answer(client); });
            if (m_does == Does::TalksFirst)
                client->write(QByteArray("\x01\x2B\x20\x4A\x04" "damaged\x05" "0000\x03", 17));
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray received() const { return m_received; }

private:
    void answer(QTcpSocket* client)
    {
        m_received += client->readAll();
        switch (m_does) {
        case Does::HangsUpAfterAFrame: client->disconnectFromHost(); break;
        case Does::DeclinesComPort:
            client->write(QByteArray::fromHex("fffe2c"));  // IAC DONT COM-PORT-OPTION
            break;
        case Does::SaysNothing: break;
        case Does::TalksFirst:
            if (m_received.endsWith('\x03')) {  // a whole frame: its number and command, idle
                const QByteArray body = QByteArray(1, char(Frame::kReplyMinLen)) + m_received.at(2) + m_received.at(3) +
                                        Frame::kStatusSeparator + QByteArray(Frame::kStatusBytes, char(0x80)) +
                                        Frame::kDataEnd;
                client->write(Frame::kStart + body + ChecksumBytes(body) + Frame::kEnd);
                m_received.clear();
            }
            break;
        case Does::SetsAnotherSpeed:
            if (m_answered)
                break;
            m_answered = true;
            // IAC DO COM-PORT-OPTION, then SET-BAUDRATE confirmed as 4800
            client->write(QByteArray::fromHex("fffd2c" "fffa2c65000012c0fff0"));
            break;
        }
    }

    const Does m_does;
    QTcpServer m_server;
    QByteArray m_received;
    bool m_answered = false;
};

}  // namespace

class NetworkLineTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_tcpSim;  // fpsim on TCP
    FpsimProcess m_ptySim;  // fpsim on its pseudo-terminal, behind ser2net
    Ser2netProcess m_raw;
    Ser2netProcess m_telnet;
    int m_seq = 40;

    static int sequenceFile()
    {
        QFile seq(QStringLiteral("seq.ini"));
        return seq.open(QIODevice::ReadOnly) ? seq.readAll().trimmed().toInt() : -1;
    }
    static void setSequenceFile(int value)
    {
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::WriteOnly | QIODevice::Truncate));
        seq.write(SequenceFileText(value));
    }
    // The two servers share fpsim's terminal: one that still holds it from its last client would
    // read what the device answers the other's.
    bool serversReleasedTheDevice() const { return m_raw.waitUntilDeviceReleased() && m_telnet.waitUntilDeviceReleased(); }
    // Reports and the other long work need not take a real device's seconds here.
    static void quickWork(FpsimProcess& sim)
    {
        QVERIFY(sim.control(QStringLiteral("reset")));
        for (int command : {69, 105, 79, 94, 173, 70, 56, 124})
            QVERIFY(sim.control(QStringLiteral("work %1 30").arg(command)));
        sim.clearTrace();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        QVERIFY(m_tcpSim.start({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--seed-days"), QStringLiteral("3")}));
        QVERIFY(m_tcpSim.portName().startsWith(QLatin1String("socket://127.0.0.1:")));
        QVERIFY(m_ptySim.start({QStringLiteral("--seed-days"), QStringLiteral("3")}));
        QVERIFY(m_raw.start(m_ptySim.ptyPath(), Ser2netProcess::Mode::Raw));
        QVERIFY(m_telnet.start(m_ptySim.ptyPath(), Ser2netProcess::Mode::Rfc2217));
    }
    void cleanupTestCase()
    {
        m_telnet.stop();
        m_raw.stop();
        m_ptySim.stop();
        m_tcpSim.stop();
    }

    // Every operation on each network line: each frame reached the device whole with its own number
    // and was answered, and the operation left seq.ini after its last number.
    void everyOperation_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("operation");
        for (const char* line : {"fpsim on TCP", "ser2net raw", "ser2net rfc2217"}) {
            for (const auto& [name, run] : operations())
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(line), QLatin1String(name))))
                    << QString::fromLatin1(line) << QString::fromLatin1(name);
        }
    }
    void everyOperation()
    {
        QFETCH(QString, line);
        QFETCH(QString, operation);
        const bool onTcp = line == QLatin1String("fpsim on TCP");
        FpsimProcess& sim = onTcp ? m_tcpSim : m_ptySim;
        quickWork(sim);
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;  // never the number the device saw last
        setSequenceFile(m_seq);
        Link link;
        link.address = ParseLineAddress(onTcp ? m_tcpSim.portName() : line.endsWith(QLatin1String("raw")) ? m_raw.address() : m_telnet.address());
        Operation run;
        for (const auto& [name, op] : operations())
            if (operation == QLatin1String(name))
                run = op;
        QVERIFY(onTcp || serversReleasedTheDevice());
        const OperationResult result = run(link);
        QVERIFY2(result.ok(), qPrintable(FailureText(result.failure)));
        QVERIFY(sim.waitForRequests(1));
        const QList<QByteArray> requests = sim.requests();
        QVERIFY(sim.badRequests().isEmpty() && sim.noise().isEmpty());
        // Numbers of its own, in order (a closing of a receipt leaves out the first it reserves).
        const int first = FpsimProcess::requestSeq(requests.first());
        QVERIFY(first == m_seq || first == m_seq + 1);
        for (int i = 0; i < requests.size(); ++i)
            QCOMPARE(FpsimProcess::requestSeq(requests[i]), first + i);
        QVERIFY(sequenceFile() >= first + requests.size());
        if (!result.replies.isEmpty())
            QCOMPARE(result.replies.size(), requests.size());
    }

    // rfc2217:// sets the speed on the server's line: fpsim at 19200 hears the client only when
    // 19200 was asked for; at 9600 its bytes are noise and nothing answers.
    void speedReachesTheDevice_data()
    {
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<bool>("answered");
        QTest::newRow("19200, the device's") << 19200 << true;
        QTest::newRow("9600, another") << 9600 << false;
    }
    void speedReachesTheDevice()
    {
        QFETCH(int, baudRate);
        QFETCH(bool, answered);
        FpsimProcess sim;
        QVERIFY(sim.start({QStringLiteral("--baud"), QStringLiteral("19200"), QStringLiteral("--name"), QStringLiteral("fast0")}));
        Ser2netProcess server;
        QVERIFY(server.start(sim.ptyPath(), Ser2netProcess::Mode::Rfc2217));
        Link link;
        link.address = ParseLineAddress(server.address(), baudRate);
        const OperationResult result = QueryStatus(link);
        QCOMPARE(result.ok(), answered);
        QCOMPARE(sim.requests().size(), answered ? 1 : 0);
        if (!answered) {
            QCOMPARE(result.failure.kind, DeviceFailure::Kind::NoAnswer);
            QVERIFY(QTest::qWaitFor([&] { return !sim.noise().isEmpty(); }, 2000));
        }
    }

    // A Cyrillic "я" is FF in the device's character set: through rfc2217:// it is doubled on the
    // connection and reaches the device once, in a frame whose checksum holds.
    void dataByteFFThroughRfc2217()
    {
        quickWork(m_ptySim);
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;
        setSequenceFile(m_seq);
        ReceiptInput input = twoLines();
        input.lines[0].name = QStringLiteral("Моя");
        QVERIFY(serversReleasedTheDevice());
        const ReceiptResult receipt = PrintReceipt([this] {
            Link link;
            link.address = ParseLineAddress(m_telnet.address());
            return link;
        }(), input);
        QVERIFY2(receipt.result.ok(), qPrintable(FailureText(receipt.result.failure)));
        QVERIFY(m_ptySim.badRequests().isEmpty());
        QByteArray itemLine;
        for (const QByteArray& request : m_ptySim.requests())
            if (FpsimProcess::requestCmd(request) == 49 && itemLine.isEmpty())
                itemLine = FpsimProcess::requestData(request);
        QCOMPARE(itemLine.count('\xFF'), 1);
        QCOMPARE(itemLine.left(3), QByteArray("\xCC\xEE\xFF", 3));
    }

    // Bytes that came before a frame was written are no answer to it: the frame's own reply is taken,
    // whatever came first (here a damaged frame, there before the frame went out).
    void bytesBeforeTheFrameAreDropped()
    {
        // The line as the operation opens it, with time for the server's first bytes to come.
        class LateLine : public DeviceLine {
        public:
            explicit LateLine(std::unique_ptr<DeviceLine> line) : m_line(std::move(line)) {}
            void open() override
            {
                m_line->open();
                QThread::msleep(300);
            }
            LineWrite write(const QByteArray& frame) override { return m_line->write(frame); }
            QByteArray take() override { return m_line->take(); }
            LineWait waitForInput(int ms) override { return m_line->waitForInput(ms); }

        private:
            std::unique_ptr<DeviceLine> m_line;
        };
        Peer server(Peer::Does::TalksFirst);
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;
        setSequenceFile(m_seq);
        Link link;
        link.address = ParseLineAddress(QStringLiteral("socket://127.0.0.1:%1").arg(server.port()));
        link.makeLine = [](const Link& l) { return std::make_unique<LateLine>(NetworkDeviceLine(l.address)); };
        OperationRunner runner;  // the server answers on this thread meanwhile
        std::optional<OperationResult> done;
        QVERIFY(runner.run<OperationResult>(
            link, [](const OperationJob& job) { return PrintReport(job.link(), ReportKind::X); },
            [&done](const OperationResult& ended) { done = ended; }));
        QTRY_VERIFY_WITH_TIMEOUT(done.has_value(), 10000);
        QVERIFY2(done->ok(), qPrintable(FailureText(done->failure)));
        QCOMPARE(done->replies.size(), 1);
    }

    // A server that answers the first frame with megabytes of SYN, then the reply: the reply is
    // taken, every SYN reaches the listeners counted, and the memory the process holds meanwhile
    // stays far below what keeping or copying the flood would take.
    void floodOfSyn_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qsizetype>("syn");
        QTest::newRow("X report, 4 MiB") << "X report" << qsizetype(4 << 20);
        QTest::newRow("receipt, 64 KiB before the opening's reply") << "receipt" << qsizetype(64 << 10);
        QTest::newRow("receipt, 4 MiB before the opening's reply") << "receipt" << qsizetype(4 << 20);
        QTest::newRow("manual transfer, 4 MiB") << "manual transfer" << qsizetype(4 << 20);
    }
    void floodOfSyn()
    {
        QFETCH(QString, operation);
        QFETCH(qsizetype, syn);
        FloodPeer peer(syn);
        QVERIFY(peer.ok());
        setSequenceFile(40);
        Link link;
        link.address = ParseLineAddress(peer.address());
        link.listeners = std::make_shared<LineListeners>();
        qsizetype synTold = 0;
        int answers = 0;
        link.listeners->add([&](const LineEvent& event) {
            if (event.kind == LineEvent::Kind::Wire && event.wire.kind == WireEvent::Kind::Syn)
                synTold += event.wire.count;
            if (event.kind == LineEvent::Kind::Wire && event.wire.kind == WireEvent::Kind::Reply && event.wire.answer)
                ++answers;
        });
        Operation run;
        for (const auto& [name, op] : operations())
            if (operation == QLatin1String(name))
                run = op;
        QVERIFY(peakMemoryReset());
        const qint64 before = peakMemory();
        const OperationResult result = run(link);
        const qint64 held = peakMemory() - before;
        QVERIFY2(result.ok(), qPrintable(FailureText(result.failure)));
        QCOMPARE(result.replies.size(), peer.frames());
        QCOMPARE(answers, peer.frames());
        QCOMPARE(synTold, syn);
        QVERIFY2(held < 64 << 20, qPrintable(QStringLiteral("%1 MiB").arg(held >> 20)));
    }

    // The program kept from running (a busy machine) from the moment its frame went out until the
    // device had answered and the answer time had run out: the reply waiting on the line is taken,
    // not the device's silence. On the serial line and on the network alike.
    void replyWhileTheProgramWasKeptFromRunning_data()
    {
        QTest::addColumn<bool>("onTcp");
        QTest::newRow("serial line (fpsim's terminal)") << false;
        QTest::newRow("socket:// (fpsim on TCP)") << true;
    }
    void replyWhileTheProgramWasKeptFromRunning()
    {
        QFETCH(bool, onTcp);
        FpsimProcess& sim = onTcp ? m_tcpSim : m_ptySim;
        quickWork(sim);
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;
        setSequenceFile(m_seq);
        Link link;
        link.address = ParseLineAddress(sim.portName());
        link.listeners = std::make_shared<LineListeners>();
        const int answerMs = link.minimumAnswerMs;
        link.listeners->add([answerMs](const LineEvent& event) {
            if (event.kind == LineEvent::Kind::Wire && event.wire.kind == WireEvent::Kind::FrameSent)
                QTimer::singleShot(0, [answerMs] { QThread::msleep(ulong(answerMs) * 3); });
        });
        QVERIFY(onTcp || serversReleasedTheDevice());
        const OperationResult result = QueryStatus(link);
        QVERIFY2(result.ok(), qPrintable(FailureText(result.failure)));
        QCOMPARE(sim.requests().size(), 1);
    }

    // What a network line that fails leaves behind: the kind, whether the frame may have run, the
    // numbers of seq.ini (none when the line did not open) and what reached the server.
    void failures_data()
    {
        QTest::addColumn<QString>("address");  // %1: a peer's port, %2: a free port
        QTest::addColumn<int>("peer");         // Peer::Does, or -1 for none
        QTest::addColumn<DeviceFailure::Kind>("kind");
        QTest::addColumn<bool>("mayHaveRun");
        QTest::addColumn<bool>("numberUsed");
        using K = DeviceFailure::Kind;
        QTest::newRow("refused") << "socket://127.0.0.1:%2" << -1 << K::ConnectionRefused << false << false;
        QTest::newRow("host not found") << QStringLiteral("socket://%1.invalid:4001").arg(QString(64, u'x')) << -1
                                        << K::HostNotFound << false << false;
        QTest::newRow("no port") << "socket://127.0.0.1" << -1 << K::BadAddress << false << false;
        QTest::newRow("port out of range") << "rfc2217://127.0.0.1:70000" << -1 << K::BadAddress << false << false;
        QTest::newRow("empty host") << "socket://:4001" << -1 << K::BadAddress << false << false;
        QTest::newRow("lost during the Z report") << "socket://127.0.0.1:%1" << int(Peer::Does::HangsUpAfterAFrame)
                                                  << K::PortGone << true << true;
        QTest::newRow("Com Port Control declined") << "rfc2217://127.0.0.1:%1" << int(Peer::Does::DeclinesComPort)
                                                   << K::ComPortRefused << false << false;
        QTest::newRow("Com Port Control not answered") << "rfc2217://127.0.0.1:%1" << int(Peer::Does::SaysNothing)
                                                       << K::ComPortRefused << false << false;
        QTest::newRow("speed not set") << "rfc2217://127.0.0.1:%1" << int(Peer::Does::SetsAnotherSpeed) << K::PortSetup
                                       << false << false;
    }
    void failures()
    {
        QFETCH(QString, address);
        QFETCH(int, peer);
        QFETCH(DeviceFailure::Kind, kind);
        QFETCH(bool, mayHaveRun);
        QFETCH(bool, numberUsed);
        std::unique_ptr<Peer> server = peer >= 0 ? std::make_unique<Peer>(Peer::Does(peer)) : nullptr;
        quint16 freePort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            freePort = probe.serverPort();
        }
        address.replace(QLatin1String("%1"), QString::number(server ? server->port() : 0));
        address.replace(QLatin1String("%2"), QString::number(freePort));
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;
        setSequenceFile(m_seq);
        Link link;
        link.address = ParseLineAddress(address);
        // A server that never answers is given up on sooner than the usual connect time.
        link.makeLine = [](const Link& l) { return NetworkDeviceLine(l.address, 300); };
        // On the runner's worker: the peer answers on this thread meanwhile.
        OperationRunner runner;
        std::optional<OperationResult> done;
        QVERIFY(runner.run<OperationResult>(
            link, [](const OperationJob& job) { return PrintReport(job.link(), ReportKind::Z); },
            [&done](const OperationResult& ended) { done = ended; }));
        QTRY_VERIFY_WITH_TIMEOUT(done.has_value(), 30000);
        const OperationResult result = *done;
        QCOMPARE(result.failure.kind, kind);
        QCOMPARE(result.failure.mayHaveRun, mayHaveRun);
        QCOMPARE(result.failure.address.name, address);
        QCOMPARE(sequenceFile(), m_seq + (numberUsed ? 1 : 0));
        QVERIFY(!FailureText(result.failure).isEmpty());
        QVERIFY(FailureText(result.failure).contains(address));
        if (server && kind == DeviceFailure::Kind::PortGone)
            QVERIFY(server->received().startsWith('\x01'));
        if (server && kind != DeviceFailure::Kind::PortGone)
            QVERIFY(!server->received().contains('\x01'));  // Telnet only: no frame went
    }
};

QTEST_GUILESS_MAIN(NetworkLineTest)
#include "network_line_test.moc"
