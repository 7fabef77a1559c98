// The exchange with the device, against fpsim on a pseudo-terminal: the bytes the device received,
// the sequence file, the replies read and the failures reported.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "device/exchange.h"
#include "device/operation_runner.h"
#include "echo_peer.h"
#include "fpsim_fixture.h"
#include "device/frame.h"
#include "text/line_text.h"
#include "text/failure_text.h"
#include "device/serial_link.h"

#include <QLoggingCategory>

#include <cstdio>
#include <unistd.h>

Q_DECLARE_METATYPE(DeviceFailure::Kind)
Q_DECLARE_METATYPE(FrameEffect)

namespace {

class StdoutCapture {
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDOUT_FILENO);
    }
    QByteArray finish()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        std::rewind(m_file);
        QByteArray out;
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, m_file))
            out.append(buf, qsizetype(n));
        std::fclose(m_file);
        return out;
    }

private:
    int m_saved = -1;
    FILE* m_file = nullptr;
};

FrameRequest frame(int command, const QByteArray& data = {}, int offset = 0, int waitMs = Wait::kDefaultMs)
{
    FrameRequest request;
    request.command = command;
    request.data = data;
    request.sequenceOffset = offset;
    request.waitMs = waitMs;
    return request;
}

const QString kIdle = QStringLiteral("128;128;128;128;128;128;");

// The lines of the logging category fptool.wire while one is installed.
QStringList* g_wireLines = nullptr;
void collectWireLines(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (g_wireLines && context.category && QByteArray(context.category) == "fptool.wire")
        *g_wireLines += message;
}

}  // namespace

class ExchangeTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_sim;
    // Each test starts at a fresh sequence number: the device repeats its previous reply
    // for a request that carries the previous request's number.
    int m_firstSequence = 30;
    int m_seq = 0;

    void setSequence(const QByteArray& content)
    {
        QFile f(QStringLiteral("seq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray sequenceFile() const
    {
        QFile f(QStringLiteral("seq.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    Link link(const QString& port = {}) const
    {
        Link l;
        l.address = ParseLineAddress(port.isEmpty() ? m_sim.portName() : port);
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        QVERIFY(m_sim.start());
    }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        m_sim.clearTrace();
        m_firstSequence = m_firstSequence >= 120 ? 35 : m_firstSequence + 5;
        m_seq = m_firstSequence;
        setSequence(SequenceFileText(m_seq));
    }

    void statusQueryGoesOutByteExact()
    {
        const ExchangeResult result = ExchangeWithDevice(link(), {frame(Cmd::kStatus)});
        QVERIFY2(result.ok(), qPrintable(FailureMessage(result.failure)));
        QCOMPARE(m_sim.requests(), QList<QByteArray>{BuildFrame(Cmd::kStatus, {}, m_seq)});
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 1));
        QCOMPARE(result.replies.size(), 1);
        QCOMPARE(result.replies.first().sequence, m_seq);
        QCOMPARE(result.replies.first().command, int(Cmd::kStatus));
        QCOMPARE(ExtractStatusText(result.replies.first()), kIdle);
    }

    void twoOperationsFollowTheCounterAcrossTheWrap()
    {
        setSequence("128");
        QVERIFY(ExchangeWithDevice(link(), {frame(Cmd::kReport, "3")}).ok());
        QVERIFY(ExchangeWithDevice(link(), {frame(Cmd::kReport, "3")}).ok());
        QCOMPARE(m_sim.requests(), (QList<QByteArray>{BuildFrame(69, "3", 128), BuildFrame(69, "3", 32)}));
        QCOMPARE(sequenceFile(), SequenceFileText(33));
    }

    // What the device does, and what the exchange makes of it.
    void replies_data()
    {
        QTest::addColumn<QStringList>("injections");
        QTest::addColumn<DeviceFailure::Kind>("kind");
        QTest::addColumn<QString>("status");  // of the reply used, when there is one
        using K = DeviceFailure::Kind;
        QTest::newRow("device error reaches the status") << QStringList{"error 66"} << K::None
                                                          << QStringLiteral("128;128;128;194;128;128;");
        QTest::newRow("busy device: SYN and noise-free late reply") << QStringList{"garbage 161616"} << K::None << kIdle;
        QTest::newRow("late answer within the answer time") << QStringList{"delay 300"} << K::None << kIdle;
        QTest::newRow("silent device") << QStringList{"silent on"} << K::NoAnswer << QString();
        QTest::newRow("answer later than the answer time") << QStringList{"delay 900"} << K::NoAnswer << QString();
        QTest::newRow("reply cut off") << QStringList{"partial 8"} << K::Damaged << QString();
        QTest::newRow("bytes that are no frame") << QStringList{"garbage 00"} << K::Damaged << QString();
        QTest::newRow("NAK twice: the same frame a second and third time") << QStringList{"nak 2"} << K::None << kIdle;
        QTest::newRow("NAK for the frame and both resends") << QStringList{"nak 3"} << K::Refused << QString();
        QTest::newRow("wrong checksum") << QStringList{"badsum 1"} << K::Damaged << QString();
        QTest::newRow("only a reply with another number") << QStringList{"otherseq 1"} << K::NoAnswer << QString();
        QTest::newRow("stale answer in front") << QStringList{"stale 1"} << K::None << kIdle;
        QTest::newRow("reply data with 04 and 05 in it") << QStringList{"reply 74 0405"} << K::None << kIdle;
        // A well-formed reply with another number in front: a late answer to an earlier frame.
        QTest::newRow("late answer to an earlier frame is skipped")
            << QStringList{QStringLiteral("garbage %1").arg(QString::fromLatin1(
                   BuildReplyForTest(7, Cmd::kStatus).toHex()))}
            << K::None << kIdle;
    }
    void replies()
    {
        QFETCH(QStringList, injections);
        QFETCH(DeviceFailure::Kind, kind);
        QFETCH(QString, status);
        for (const QString& line : injections)
            QVERIFY2(m_sim.control(line), qPrintable(line));
        const ExchangeResult result = ExchangeWithDevice(link(), {frame(Cmd::kStatus)});
        QCOMPARE(result.failure.kind, kind);
        // The frame goes out once, and again only after a NAK, with the same number.
        const int naks = int(m_sim.replies().count(QByteArray(1, Frame::kNak)));
        QCOMPARE(m_sim.requests(), QList<QByteArray>(qMin(naks, 2) + 1, BuildFrame(Cmd::kStatus, {}, m_seq)));
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 1));
        if (kind == DeviceFailure::Kind::None) {
            QCOMPARE(ExtractStatusText(result.replies.last()), status);
        } else {
            QVERIFY(result.replies.isEmpty());  // nothing of a bad reply is used
            QCOMPARE(result.failure.address.name, m_sim.portName());
            QCOMPARE(result.failure.command, int(Cmd::kStatus));
            QVERIFY(!FailureText(result.failure).isEmpty());
        }
        QTest::qWait(300);  // let a late reply go by before the next test
    }

    void noAnswerTimeIsAtLeastTheMinimum()
    {
        QVERIFY(m_sim.control(QStringLiteral("silent on")));
        Link l = link();
        l.minimumAnswerMs = 700;
        QElapsedTimer timer;
        timer.start();
        const ExchangeResult result = ExchangeWithDevice(l, {frame(Cmd::kStatus)});
        QCOMPARE(result.failure.kind, DeviceFailure::Kind::NoAnswer);
        QCOMPARE(result.failure.silence.answerMs, 700);
        QVERIFY(timer.elapsed() >= 700);
    }

    void aFailedFrameEndsTheOperation()
    {
        // The device stops answering after the opening frame: the rest is not sent.
        QList<int> seen;
        const QList<FrameRequest> frames{frame(Cmd::kOpenReceipt, "01,9582,1", 0), frame(Cmd::kPayment, "\t", 1),
                                         frame(Cmd::kCloseReceipt, {}, 2)};
        bool silenced = false;
        const ExchangeResult result = ExchangeWithDevice(link(), frames, [&](int index, const Reply&) {
            seen << index;
            if (!silenced)
                silenced = m_sim.control(QStringLiteral("silent on"));
        });
        QCOMPARE(seen, QList<int>{0});
        QCOMPARE(result.failure.kind, DeviceFailure::Kind::NoAnswer);
        QCOMPARE(result.failure.frame, 1);
        QCOMPARE(m_sim.requests(), (QList<QByteArray>{BuildFrame(48, "01,9582,1", m_seq), BuildFrame(53, "\t", m_seq + 1)}));
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        // Pay and close what was opened.
        QVERIFY(ExchangeWithDevice(link(), {frame(Cmd::kPayment, "\t"), frame(Cmd::kCloseReceipt, {}, 1)}).ok());
    }

    void severalFramesReportAfterEachFrameAndGoOn()
    {
        // A wrong operator password: the device reports error 66 after the opening frame; the
        // remaining frames still go out, each with its own sequence number.
        QStringList statuses;
        const QList<FrameRequest> frames{frame(Cmd::kOpenReceipt, "01,0000,1", 0), frame(Cmd::kPayment, "\t", 1),
                                         frame(Cmd::kCloseReceipt, {}, 2)};
        const ExchangeResult result = ExchangeWithDevice(link(), frames, [&](int, const Reply& reply) {
            statuses << ExtractStatusText(reply);
        });
        QVERIFY(result.ok());
        QCOMPARE(m_sim.requests(), (QList<QByteArray>{BuildFrame(48, "01,0000,1", m_seq), BuildFrame(53, "\t", m_seq + 1),
                                                     BuildFrame(56, {}, m_seq + 2)}));
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.first().section(u';', 3, 3).toInt() & 0x7F, 66);
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 3));  // the number after the last frame's
    }

    void repeatedNumberIsNotTakenForAResult()
    {
        // seq.ini set back: the device takes the Z report for a repeat of the status query.
        QVERIFY(ExchangeWithDevice(link(), {frame(Cmd::kStatus)}).ok());
        setSequence(QByteArray::number(m_seq));
        const ExchangeResult result = ExchangeWithDevice(link(), {frame(Cmd::kReport, "1", 0, Wait::kZReportMs)});
        QCOMPARE(result.failure.kind, DeviceFailure::Kind::NotExecuted);
        QVERIFY(result.replies.isEmpty());
    }

    void missingPortUsesNoNumber()
    {
        StdoutCapture out;
        const ExchangeResult result = ExchangeWithDevice(link(QStringLiteral("ttyNoSuchPort")), {frame(Cmd::kStatus)});
        WriteErrorLine(result.failure);
        const QByteArray printed = out.finish();
        QCOMPARE(result.failure.kind, DeviceFailure::Kind::NoSuchPort);
        QCOMPARE(printed, QByteArray("Error: Unable to open com port (Error: 2)\n"));
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
        QVERIFY(m_sim.requests().isEmpty());
    }

    void portInUseIsRefused()
    {
        QSerialPort other;
        other.setPortName(DevicePathForPort(m_sim.portName()));
        QVERIFY(other.open(QIODevice::ReadWrite));
        const ExchangeResult result = ExchangeWithDevice(link(), {frame(Cmd::kStatus)});
        QCOMPARE(result.failure.kind, DeviceFailure::Kind::PortOpen);
        QCOMPARE(ErrorLine(result.failure), QStringLiteral("Error: Unable to open com port (Error: 16)"));
        QVERIFY(m_sim.requests().isEmpty());
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq));
    }

    // A close-receipt whose payment the device runs but whose reply never comes has used its three
    // numbers: the status query after it carries a number the device has not seen, and runs.
    void unansweredPaymentIsNotRepeated()
    {
        QVERIFY(m_sim.control(QStringLiteral("partial 0")));
        const QList<FrameRequest> close{frame(Cmd::kPayment, "\t", 1, Wait::kCloseReceiptMs),
                                        frame(Cmd::kCloseReceipt, {}, 2, Wait::kCloseReceiptMs)};
        QCOMPARE(ExchangeWithDevice(link(), close, {}, AfterRefusal::Stop).failure.kind, DeviceFailure::Kind::NoAnswer);
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 3));
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        const ExchangeResult status = ExchangeWithDevice(link(), {frame(Cmd::kStatus)});
        QVERIFY2(status.ok(), qPrintable(FailureMessage(status.failure)));
        QCOMPARE(m_sim.requests(), (QList<QByteArray>{BuildFrame(Cmd::kPayment, "\t", m_seq + 1),
                                                     BuildFrame(Cmd::kStatus, {}, m_seq + 3)}));
    }

    void badSequenceFileSendsNothing()
    {
        setSequence("abc");
        const ExchangeResult result = ExchangeWithDevice(link(), {frame(Cmd::kStatus)});
        QCOMPARE(ErrorLine(result.failure), QStringLiteral("Error: 'abc' is not a valid integer value"));
        QCOMPARE(result.failure.kind, DeviceFailure::Kind::SequenceFile);
        QCOMPARE(sequenceFile(), QByteArray("abc"));
        QVERIFY(m_sim.requests().isEmpty());
    }

    void virtualPortIsListed()
    {
        QVERIFY(AvailablePortNames().contains(m_sim.portName()));
        QCOMPARE(QFileInfo(DevicePathForPort(m_sim.portName())).canonicalFilePath(),
                 QFileInfo(m_sim.ptyPath()).canonicalFilePath());
    }

    // A line that gives back what it is sent (a half-duplex RS-485 adapter, a loopback plug): the echo
    // is skipped and the reply after it read; an echo alone is no answer, and says so; an echo that
    // starts inside a frame with a secret shows the secret nowhere: not in the trace, the wire events
    // or the failure, which quotes no byte received.
    void echoingLine_data()
    {
        QTest::addColumn<QByteArray>("data");   // of the frame; the secret (when `secret`) is the data field's digits
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<int>("echoFrom");
        QTest::addColumn<int>("naks");
        QTest::addColumn<bool>("reply");
        QTest::addColumn<DeviceFailure::Kind>("kind");
        QTest::addColumn<QStringList>("wire");  // the events received, in order
        using K = DeviceFailure::Kind;
        QTest::newRow("status query, echo then the reply") << QByteArray() << int(Cmd::kStatus) << false << 0 << 0 << true
                                                           << K::None << QStringList{"echo", "reply"};
        QTest::newRow("status query, only the echo") << QByteArray() << int(Cmd::kStatus) << false << 0 << 0 << false
                                                     << K::NoAnswer << QStringList{"echo"};
        QTest::newRow("a NAK after the echo: sent again, echoed again")
            << QByteArray() << int(Cmd::kStatus) << false << 0 << 1 << true << K::None
            << QStringList{"echo", "nak", "echo", "reply"};
        QTest::newRow("a frame that reads as a reply, only the echo")
            << QByteArray("12\x04" "345678") << int(Cmd::kServiceSum) << false << 0 << 0 << false << K::NoAnswer
            << QStringList{"echo"};
        QTest::newRow("transfer code, echo from the fifth byte") << QByteArray("4711") << int(Cmd::kManualTransfer) << true
                                                                 << 4 << 0 << true << K::Damaged << QStringList{"damaged"};
        QTest::newRow("transfer code, echo from the seventh byte") << QByteArray("4711") << int(Cmd::kManualTransfer) << true
                                                                   << 6 << 0 << true << K::Damaged << QStringList{"damaged"};
        QTest::newRow("operator password, the whole echo then the reply")
            << QByteArray("01,4711,1") << int(Cmd::kOpenReceipt) << true << 0 << 0 << true << K::None
            << QStringList{"echo", "reply"};
    }
    void echoingLine()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, command);
        QFETCH(bool, secret);
        QFETCH(int, echoFrom);
        QFETCH(int, naks);
        QFETCH(bool, reply);
        QFETCH(DeviceFailure::Kind, kind);
        QFETCH(QStringList, wire);
        EchoPeer peer({echoFrom, naks, reply});
        QVERIFY(peer.ok());
        FrameRequest request = frame(command, data);
        if (secret) {
            request.secretFrom = int(data.indexOf("4711"));
            request.secretLength = 4;
        }
        const QByteArray sent = BuildFrame(command, data, m_seq);

        QStringList events;
        QByteArray shownBytes;
        Link l = link(peer.path());
        l.listeners = std::make_shared<LineListeners>();
        l.listeners->add([&](const LineEvent& line) {
            static const QStringList kinds{"sent", "echo", "syn", "nak", "reply", "late", "other", "damaged", "leftover"};
            const WireEvent& event = line.wire;
            if (event.kind != WireEvent::Kind::FrameSent)
                events << kinds.at(int(event.kind));
            shownBytes += event.bytes;
        });
        l.listeners->add(WireLog({[](OperationKind) { return QStringLiteral("test"); }}));
        QStringList wireLines;
        g_wireLines = &wireLines;
        QLoggingCategory::setFilterRules(QStringLiteral("fptool.wire.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(collectWireLines);
        const ExchangeResult result = ExchangeWithDevice(l, {request});
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        g_wireLines = nullptr;

        QCOMPARE(result.failure.kind, kind);
        QCOMPARE(events, wire);
        QCOMPARE(peer.requests(), QList<QByteArray>(naks + 1, sent));
        QCOMPARE(sequenceFile(), SequenceFileText(m_seq + 1));
        QCOMPARE(result.failure.silence.onlyEcho, kind == DeviceFailure::Kind::NoAnswer);
        if (result.failure.silence.onlyEcho)
            QVERIFY(FailureText(result.failure).contains(QStringLiteral("само ехото")));
        if (kind == DeviceFailure::Kind::None)
            QCOMPARE(result.replies.first().command, command);
        else
            QVERIFY(result.replies.isEmpty());  // an echo is never taken for the reply
        if (!secret)
            return;
        // Two digits of the secret side by side, or of the frame's checksum, appear nowhere: not in the
        // wire events, not in the lines of fptool.wire; the failure quotes no byte received.
        const QByteArray checksum = sent.right(5).left(4);
        QVERIFY(!wireLines.isEmpty());  // the frames went to fptool.wire
        for (const QByteArray& piece : {QByteArray("47"), QByteArray("71"), QByteArray("11"), checksum.left(2), checksum.right(2)}) {
            QVERIFY2(!shownBytes.contains(piece), shownBytes.toHex(' ').constData());
            for (const QString& line : wireLines)
                QVERIFY2(!line.contains(QString::fromLatin1(piece.toHex(' ').toUpper())), qPrintable(line));
        }
        QVERIFY2(!FailureMessage(result.failure).contains(QStringLiteral("хекс.")), qPrintable(FailureMessage(result.failure)));
    }

    // The device goes away while it prints the Z report: its port is no longer there, which is not a
    // port that never was, and the device may have closed the day. (Last: the device starts anew.)
    void deviceGoneDuringTheZReport()
    {
        QVERIFY(m_sim.control(QStringLiteral("work 69 3000")));
        FrameRequest z = frame(Cmd::kReport, "1", 0, Wait::kZReportMs);
        z.effect = FrameEffect::ClosesDay;
        // The exchange on the runner's worker, so that the device can go away meanwhile.
        OperationRunner runner;
        std::optional<ExchangeResult> result;
        QVERIFY(runner.run<ExchangeResult>(
            link(), [z](const OperationJob& job) { return ExchangeWithDevice(job.link(), {z}); },
            [&result](const ExchangeResult& done) { result = done; }));
        QTimer::singleShot(300, [this] { m_sim.stop(); });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
        QCOMPARE(result->failure.kind, DeviceFailure::Kind::PortGone);
        QVERIFY(result->failure.mayHaveRun);
        QCOMPARE(result->failure.effect, FrameEffect::ClosesDay);
        QVERIFY(m_sim.start());
    }

private:
    // A well-formed status reply with the given number, as a late answer would be.
    static QByteArray BuildReplyForTest(int seq, int cmd)
    {
        const QByteArray body = QByteArray(1, char(0x2B)) + char(seq) + char(cmd) + '\x04' + QByteArray(6, char(0x80)) + '\x05';
        return '\x01' + body + ChecksumBytes(body) + '\x03';
    }
};

QTEST_GUILESS_MAIN(ExchangeTest)
#include "exchange_test.moc"
