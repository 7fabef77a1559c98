// The rules of one frame's exchange, without a port: bytes arriving at given times on a fake clock,
// the answer time and the overall limit run as fake timers, and what the rules answer (the writes,
// the reply or the failure, and the classified events of the wire).
#include <QTest>

#include "device/exchange_rules.h"

#include <cerrno>
#include <limits>

namespace {

// One thing that happens to the exchange, at a time on the fake clock.
struct Step {
    enum class What {
        Bytes,       // `bytes` arrive
        Silence,     // the driver reports the answer time passed (whether or not it did)
        PortFails,   // the port fails: a read error
        PortGone,    // the port fails: the device is gone
        WritesFail,  // every write from now on fails (at 0: the first one too)
    };
    What what = What::Bytes;
    qint64 at = 0;
    QByteArray bytes;
};
using Steps = QList<Step>;

Step arrive(qint64 at, const QByteArray& bytes) { return {Step::What::Bytes, at, bytes}; }
Step happens(Step::What what, qint64 at = 0) { return {what, at, {}}; }

constexpr int kMinimumAnswerMs = 500;
constexpr int kOverallLimitMs = 60000;
constexpr int kSequence = 40;

// The frame of every row: a receipt's opening with the operator password 4711 in it.
FrameRequest openingWithPassword()
{
    FrameRequest request;
    request.command = Cmd::kOpenReceipt;
    request.data = "01,4711,1";
    request.secretFrom = 3;
    request.secretLength = 4;
    return request;
}

QByteArray reply(int sequence, int command, const QByteArray& data = {})
{
    const QByteArray body = char(Frame::kReplyMinLen + data.size()) + QByteArray(1, char(sequence)) + char(command)
                            + data + Frame::kStatusSeparator + QByteArray(Frame::kStatusBytes, char(0x80)) + Frame::kDataEnd;
    return Frame::kStart + body + ChecksumBytes(body) + Frame::kEnd;
}

const QByteArray kSyn(1, Frame::kSyn);
const QByteArray kNak(1, Frame::kNak);

QString name(WireEvent::Kind kind)
{
    switch (kind) {
    case WireEvent::Kind::FrameSent: return QStringLiteral("sent");
    case WireEvent::Kind::Syn: return QStringLiteral("syn");
    case WireEvent::Kind::Nak: return QStringLiteral("nak");
    case WireEvent::Kind::Reply: return QStringLiteral("reply");
    case WireEvent::Kind::LateReply: return QStringLiteral("late");
    case WireEvent::Kind::OtherCommand: return QStringLiteral("other");
    case WireEvent::Kind::Damaged: return QStringLiteral("damaged");
    case WireEvent::Kind::Leftover: return QStringLiteral("leftover");
    }
    return {};
}

// Drives the rules as the port driver does, on a fake clock: a write succeeds at once (unless the
// row says writes fail), the answer time and the overall limit are timers that fire when due.
class FakeDriver {
public:
    explicit FakeDriver(const FrameRequest& request) : m_rules(request, kSequence, kMinimumAnswerMs, kOverallLimitMs) {}

    void run(const Steps& steps)
    {
        qsizetype next = 0;
        for (; next < steps.size() && steps.at(next).what == Step::What::WritesFail && steps.at(next).at == 0; ++next)
            m_writesFail = true;
        m_limitAt = kOverallLimitMs;
        carryOut(m_rules.start());
        for (; next < steps.size() && !m_rules.finished(); ++next) {
            const Step& step = steps.at(next);
            fireTimersUntil(step.at);
            if (m_rules.finished())
                break;
            m_now = step.at;
            switch (step.what) {
            case Step::What::Bytes:
                m_arrived += step.bytes;
                carryOut(m_rules.bytesArrived(step.bytes, m_now));
                break;
            case Step::What::Silence:
                carryOut(m_rules.silence(m_now));
                break;
            case Step::What::PortFails:
            case Step::What::PortGone:
                carryOut(m_rules.portFailed(step.what == Step::What::PortGone, EIO, QStringLiteral("Input/output error")));
                break;
            case Step::What::WritesFail:
                m_writesFail = true;
                break;
            }
        }
        fireTimersUntil(std::numeric_limits<qint64>::max());
    }

    const FrameExchange& rules() const { return m_rules; }
    FrameExchange& rules() { return m_rules; }
    QStringList wire;      // the kinds of the wire events, in order
    QByteArray received;   // the bytes of every event but FrameSent, in order
    QList<QByteArray> sent;
    bool done = false;
    Reply answer;
    DeviceFailure failure;
    QByteArray arrived() const { return m_arrived; }

private:
    void carryOut(const QList<ExchangeAction>& actions)
    {
        QVERIFY(!m_afterEnd);  // nothing follows Done or Failed
        for (const ExchangeAction& action : actions) {
            QVERIFY(!m_afterEnd);
            switch (action.kind) {
            case ExchangeAction::Kind::Wire:
                wire << name(action.wire.kind);
                if (action.wire.kind == WireEvent::Kind::FrameSent)
                    sent << action.wire.bytes;
                else
                    received += action.wire.bytes;
                break;
            case ExchangeAction::Kind::Write:
                carryOut(m_writesFail ? m_rules.writeFailed(EIO, QStringLiteral("Input/output error")) : m_rules.written(m_now));
                break;
            case ExchangeAction::Kind::RestartAnswerTime:
                QVERIFY(action.ms > 0);
                m_silenceAt = m_now + action.ms;
                break;
            case ExchangeAction::Kind::Done:
                done = true;
                answer = action.reply;
                m_afterEnd = true;
                break;
            case ExchangeAction::Kind::Failed:
                failure = action.failure;
                m_afterEnd = true;
                break;
            }
        }
    }

    // The timers due up to `until`, in the order they fall due; a byte arriving when the answer time
    // ends comes too late.
    void fireTimersUntil(qint64 until)
    {
        while (!m_rules.finished()) {
            const bool silenceFirst = m_silenceAt >= 0 && m_silenceAt < m_limitAt;
            const qint64 due = silenceFirst ? m_silenceAt : m_limitAt;
            if (due > until)
                return;
            m_now = due;
            if (silenceFirst) {
                m_silenceAt = -1;
                carryOut(m_rules.silence(m_now));
            } else {
                carryOut(m_rules.overallLimit());
            }
        }
    }

    FrameExchange m_rules;
    qint64 m_now = 0;
    qint64 m_silenceAt = -1;
    qint64 m_limitAt = 0;
    bool m_writesFail = false;
    bool m_afterEnd = false;
    QByteArray m_arrived;
};

}  // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(DeviceFailure::Kind)

class ExchangeRulesTest : public QObject {
    Q_OBJECT
private slots:
    // One row per rule: what arrives when, and what the exchange makes of it.
    void rules_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<DeviceFailure::Kind>("kind");  // None: answered by the reply with the frame's number
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("answerMs");  // NoAnswer: the time that went by in silence
        QTest::addColumn<QString>("wire");  // the wire events, in order

        using K = DeviceFailure::Kind;
        using W = Step::What;
        const QByteArray answer = reply(kSequence, Cmd::kOpenReceipt, "1");
        const QString timeout = QStringLiteral("Device timeout (Error: %1)").arg(ETIMEDOUT);
        const QString damaged = QStringLiteral("Damaged reply from the device (Error: %1)").arg(EBADMSG);
        const QString protocol = QStringLiteral("(Error: %1)").arg(EPROTO);

        QTest::newRow("answer") << Steps{arrive(120, answer)} << K::None << "" << "" << 0 << "sent reply";
        // Without the SYN the answer time would end at 500.
        QTest::newRow("SYN keeps the wait") << Steps{arrive(400, kSyn), arrive(800, answer)} << K::None << "" << ""
                                            << 0 << "sent syn reply";
        QTest::newRow("reply split anywhere, each piece restarts the answer time")
            << Steps{arrive(450, answer.left(1)), arrive(900, answer.mid(1, 2)), arrive(1350, answer.mid(3, 9)),
                     arrive(1800, answer.mid(12))}
            << K::None << "" << "" << 0 << "sent reply";
        QTest::newRow("silence the clock does not confirm: the wait goes on")
            << Steps{arrive(400, kSyn), happens(W::Silence, 600), arrive(850, answer)} << K::None << "" << "" << 0
            << "sent syn reply";
        QTest::newRow("silence: no answer in the answer time") << Steps{arrive(500, answer)} << K::NoAnswer << timeout
                                                               << "" << kMinimumAnswerMs << "sent";
        QTest::newRow("reply broken off") << Steps{arrive(100, kSyn + answer.left(8))} << K::Damaged << damaged
                                          << "the reply broke off after 8 bytes" << 0 << "sent syn leftover";
        // Each resend starts the answer time again: the third NAK comes 1200 ms after the first frame.
        QTest::newRow("NAK: the same frame again, twice")
            << Steps{arrive(400, kNak), arrive(800, kNak), arrive(1200, answer)} << K::None << "" << "" << 0
            << "sent nak sent nak sent reply";
        QTest::newRow("NAK for the frame and both resends")
            << Steps{arrive(100, kNak), arrive(200, kNak), arrive(300, kNak)} << K::Refused
            << "Frame refused by the device " + protocol << "" << 0 << "sent nak sent nak sent nak";
        QTest::newRow("bytes after a NAK go with the resend")
            << Steps{arrive(100, kNak + answer.left(5)), arrive(300, answer)} << K::None << "" << "" << 0
            << "sent nak leftover sent reply";
        QTest::newRow("late answer to an earlier frame skipped")
            << Steps{arrive(100, reply(kSequence - 1, Cmd::kStatus) + answer)} << K::None << "" << "" << 0
            << "sent late reply";
        QTest::newRow("only a late answer: no answer")
            << Steps{arrive(100, reply(kSequence - 1, Cmd::kOpenReceipt))} << K::NoAnswer << timeout << "" << kMinimumAnswerMs
            << "sent late";
        QTest::newRow("reply to another command: not executed")
            << Steps{arrive(100, reply(kSequence, Cmd::kStatus))} << K::NotExecuted << "Reply to another command " + protocol
            << "command 48 answered as 74" << 0 << "sent other";
        QTest::newRow("damaged, with its problem")
            << Steps{arrive(100, kSyn + QByteArray(1, '\0') + answer)} << K::Damaged << damaged
            << "byte 00 where a reply should begin" << 0 << "sent syn damaged";
        QTest::newRow("bytes after the answer are traced, not read")
            << Steps{arrive(100, answer + kSyn + reply(kSequence, Cmd::kStatus) + answer.left(3))} << K::None << "" << ""
            << 0 << "sent reply syn other leftover";
        // A line that echoes the frame: the exchange reads the echo as a reply, which it is not.
        QTest::newRow("echo of the frame, masked")
            << Steps{arrive(100, BuildFrame(Cmd::kOpenReceipt, "01,4711,1", kSequence).left(9)),
                     arrive(130, BuildFrame(Cmd::kOpenReceipt, "01,4711,1", kSequence).mid(9))}
            << K::Damaged << damaged << "no separator 04 after the data field" << 0 << "sent damaged";
        Steps busy;
        for (qint64 t = 400; t <= kOverallLimitMs + 400; t += 400)
            busy << arrive(t, kSyn);
        QTest::newRow("overall limit: busy for ever") << busy << K::NoAnswer << timeout << "" << kOverallLimitMs
                                                      << "sent" + QStringLiteral(" syn").repeated(kOverallLimitMs / 400 - 1);
        QTest::newRow("port failed while bytes waited")
            << Steps{arrive(100, answer.left(4)), happens(W::PortFails, 200)} << K::PortRead
            << QStringLiteral("Unable to read from com port (Error: %1)").arg(EIO) << "Input/output error" << 0
            << "sent leftover";
        QTest::newRow("port gone") << Steps{happens(W::PortGone, 200)} << K::PortGone
                                   << QStringLiteral("Unable to read from com port (Error: %1)").arg(EIO)
                                   << "Input/output error" << 0 << "sent";
        QTest::newRow("write failed") << Steps{happens(W::WritesFail)} << K::PortWrite
                                      << QStringLiteral("Unable to write to com port (Error: %1)").arg(EIO)
                                      << "Input/output error" << 0 << "sent";
        QTest::newRow("resend failed to write") << Steps{happens(W::WritesFail, 50), arrive(100, kNak)} << K::PortWrite
                                                << QStringLiteral("Unable to write to com port (Error: %1)").arg(EIO)
                                                << "Input/output error" << 0 << "sent nak sent";
    }
    void rules()
    {
        QFETCH(Steps, steps);
        QFETCH(DeviceFailure::Kind, kind);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QFETCH(int, answerMs);
        QFETCH(QString, wire);

        const FrameRequest request = openingWithPassword();
        FakeDriver driver(request);
        driver.run(steps);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(driver.rules().finished());
        QCOMPARE(driver.wire.join(u' '), wire);
        QCOMPARE(driver.done, kind == DeviceFailure::Kind::None);
        QCOMPARE(driver.failure.kind, kind);
        if (driver.done) {
            QCOMPARE(driver.answer.sequence, kSequence);
            QCOMPARE(driver.answer.command, request.command);
            QCOMPARE(driver.answer.data, QByteArray("1"));
        } else {
            QCOMPARE(driver.failure.message, message);
            QCOMPARE(driver.failure.detail, detail);
            QCOMPARE(driver.failure.answerMs, answerMs);
            QCOMPARE(driver.failure.overallLimit, answerMs == kOverallLimitMs);
            QCOMPARE(driver.failure.command, request.command);
        }

        // Every frame written is the frame, shown with the password and the checksum masked; every
        // byte received is in one event, in order, the echo masked as the frame is.
        const QByteArray frame = BuildFrame(request.command, request.data, kSequence);
        const QByteArray shown = MaskedFrameForTrace(frame, request.secretFrom, request.secretLength);
        for (const QByteArray& sent : driver.sent)
            QCOMPARE(sent, shown);
        QByteArray expected = driver.arrived();
        if (expected.startsWith(frame))
            expected.replace(0, frame.size(), shown);
        QCOMPARE(driver.received.toHex(' '), expected.toHex(' '));
        QVERIFY(!driver.received.contains("4711"));

        // Once done or failed, nothing more.
        QVERIFY(driver.rules().bytesArrived(reply(kSequence, request.command), kOverallLimitMs * 2).isEmpty());
        QVERIFY(driver.rules().silence(kOverallLimitMs * 2).isEmpty());
        QVERIFY(driver.rules().overallLimit().isEmpty());
        QVERIFY(driver.rules().portFailed(true, EIO, {}).isEmpty());
    }

    // The answer time is the operation's wait, at least the installation's minimum.
    void answerTime_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<int>("answerMs");
        QTest::newRow("minimum above the wait") << int(Wait::kDefaultMs) << 500 << 500;
        QTest::newRow("Z report waits longer") << int(Wait::kZReportMs) << 500 << int(Wait::kZReportMs);
        QTest::newRow("a larger minimum") << int(Wait::kZReportMs) << 2000 << 2000;
    }
    void answerTime()
    {
        QFETCH(int, waitMs);
        QFETCH(int, minimumMs);
        QFETCH(int, answerMs);
        FrameRequest request;
        request.command = Cmd::kReport;
        request.data = "1";
        request.waitMs = waitMs;
        FrameExchange rules(request, kSequence, minimumMs, kOverallLimitMs);
        rules.start();
        const QList<ExchangeAction> restart = rules.written(1000);
        QCOMPARE(restart.size(), 1);
        QCOMPARE(restart.first().kind, ExchangeAction::Kind::RestartAnswerTime);
        QCOMPARE(restart.first().ms, answerMs);
        QVERIFY(!rules.silence(1000 + answerMs - 1).isEmpty());
        QVERIFY(!rules.finished());
        const QList<ExchangeAction> silent = rules.silence(1000 + answerMs);
        QCOMPARE(silent.last().failure.kind, DeviceFailure::Kind::NoAnswer);
        QCOMPARE(silent.last().failure.answerMs, answerMs);
    }
};

QTEST_GUILESS_MAIN(ExchangeRulesTest)
#include "exchange_rules_test.moc"
