// The rules of one frame's exchange, without a port: bytes arriving at given times on a fake clock,
// the answer time and the overall limit run as fake timers, and what the rules answer (the writes,
// the reply or the failure, and the classified events of the wire).
#include <QTest>

#include "device/exchange_rules.h"
#include "device/sequence.h"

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

// The frame of every row: a receipt's opening with the operator password 4711 in it (a frame that
// changes the device).
FrameRequest openingWithPassword()
{
    FrameRequest request;
    request.command = Cmd::kOpenReceipt;
    request.data = "01,4711,1";
    request.secretFrom = 3;
    request.secretLength = 4;
    request.effect = FrameEffect::Receipt;
    return request;
}

QByteArray reply(int sequence, int command, const QByteArray& data = {})
{
    const QByteArray body = char(Frame::kReplyMinLen + data.size()) + QByteArray(1, char(sequence)) + char(command)
                            + data + Frame::kStatusSeparator + QByteArray(Frame::kStatusBytes, char(0x80)) + Frame::kDataEnd;
    return Frame::kStart + body + ChecksumBytes(body) + Frame::kEnd;
}

const QByteArray kAnswerData("12");  // with it, a reply to the frame below is as long as the frame
const QByteArray kSyn(1, Frame::kSyn);
const QByteArray kNak(1, Frame::kNak);

QString name(WireEvent::Kind kind)
{
    switch (kind) {
    case WireEvent::Kind::FrameSent: return QStringLiteral("sent");
    case WireEvent::Kind::Echo: return QStringLiteral("echo");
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

QString problemName(ReplyProblem::Kind kind)
{
    switch (kind) {
    case ReplyProblem::Kind::None: return QStringLiteral("None");
    case ReplyProblem::Kind::NoStart: return QStringLiteral("NoStart");
    case ReplyProblem::Kind::LengthTooSmall: return QStringLiteral("LengthTooSmall");
    case ReplyProblem::Kind::NoSeparator: return QStringLiteral("NoSeparator");
    case ReplyProblem::Kind::NoDataEnd: return QStringLiteral("NoDataEnd");
    case ReplyProblem::Kind::NoEndByte: return QStringLiteral("NoEndByte");
    case ReplyProblem::Kind::WrongChecksum: return QStringLiteral("WrongChecksum");
    case ReplyProblem::Kind::BrokenOff: return QStringLiteral("BrokenOff");
    }
    return {};
}

// What a failure says beside its kind and system code: what was wrong with the bytes (the byte it
// names, or how many came), whether nothing but the line's echo came, and whether the device may
// have carried the frame out (it went out, and no reply said yes or no).
QString factsOf(const DeviceFailure& failure)
{
    QStringList facts;
    const ReplyProblem& problem = failure.replyProblem;
    if (problem.kind == ReplyProblem::Kind::BrokenOff)
        facts << QStringLiteral("BrokenOff %1").arg(problem.count);
    else if (problem.kind == ReplyProblem::Kind::NoStart || problem.kind == ReplyProblem::Kind::LengthTooSmall)
        facts << QStringLiteral("%1 %2").arg(problemName(problem.kind)).arg(problem.byte);
    else if (!problem.ok())
        facts << problemName(problem.kind);
    if (failure.silence.onlyEcho)
        facts << QStringLiteral("only echo");
    if (failure.mayHaveRun)
        facts << QStringLiteral("may have run");
    return facts.join(QStringLiteral("; "));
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
                mostHeld = qMax(mostHeld, m_rules.held());
                break;
            case Step::What::Silence:
                carryOut(m_rules.silence(m_now));
                break;
            case Step::What::PortFails:
            case Step::What::PortGone:
                carryOut(m_rules.portFailed(step.what == Step::What::PortGone, EIO));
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
    QStringList wire;           // the kinds of the wire events, in order
    QList<WireEvent> received;  // every event but FrameSent, in order
    QList<QByteArray> sent;
    bool done = false;
    Reply answer;
    DeviceFailure failure;
    qsizetype mostHeld = 0;  // the most received bytes the rules kept after a piece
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
                    received << action.wire;
                break;
            case ExchangeAction::Kind::Write:
                carryOut(m_writesFail ? m_rules.writeFailed(EIO) : m_rules.written(m_now));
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
        QTest::addColumn<int>("systemCode");
        QTest::addColumn<QString>("facts");  // the reply problem, whether only the echo came, whether the frame may have run
        QTest::addColumn<int>("answerMs");   // NoAnswer: the time that went by in silence
        QTest::addColumn<QString>("wire");   // the wire events, in order

        using K = DeviceFailure::Kind;
        using W = Step::What;
        // The reply begins with the same four bytes as the frame (01 2D 28 30): it is told from an
        // echo only where it departs from the frame.
        const QByteArray answer = reply(kSequence, Cmd::kOpenReceipt, kAnswerData);
        const QByteArray frame = BuildFrame(Cmd::kOpenReceipt, "01,4711,1", kSequence);

        QTest::newRow("answer") << Steps{arrive(120, answer)} << K::None << 0 << "" << 0 << "sent reply";
        // Without the SYN the answer time would end at 500.
        QTest::newRow("SYN keeps the wait") << Steps{arrive(400, kSyn), arrive(800, answer)} << K::None << 0 << ""
                                            << 0 << "sent syn reply";
        QTest::newRow("reply split anywhere, each piece restarts the answer time")
            << Steps{arrive(450, answer.left(1)), arrive(900, answer.mid(1, 2)), arrive(1350, answer.mid(3, 9)),
                     arrive(1800, answer.mid(12))}
            << K::None << 0 << "" << 0 << "sent reply";
        QTest::newRow("silence the clock does not confirm: the wait goes on")
            << Steps{arrive(400, kSyn), happens(W::Silence, 600), arrive(850, answer)} << K::None << 0 << "" << 0
            << "sent syn reply";
        QTest::newRow("silence: no answer in the answer time") << Steps{arrive(500, answer)} << K::NoAnswer << ETIMEDOUT
                                                               << "may have run" << kMinimumAnswerMs << "sent";
        QTest::newRow("reply broken off") << Steps{arrive(100, kSyn + answer.left(8))} << K::Damaged << EBADMSG
                                          << "BrokenOff 8; may have run" << 0 << "sent syn leftover";
        // Each resend starts the answer time again: the third NAK comes 1200 ms after the first frame.
        QTest::newRow("NAK: the same frame again, twice")
            << Steps{arrive(400, kNak), arrive(800, kNak), arrive(1200, answer)} << K::None << 0 << "" << 0
            << "sent nak sent nak sent reply";
        QTest::newRow("NAK for the frame and both resends")
            << Steps{arrive(100, kNak), arrive(200, kNak), arrive(300, kNak)} << K::Refused
            << EPROTO << "" << 0 << "sent nak sent nak sent nak";
        QTest::newRow("bytes after a NAK go with the resend")
            << Steps{arrive(100, kNak + answer.left(5)), arrive(300, answer)} << K::None << 0 << "" << 0
            << "sent nak leftover sent reply";
        QTest::newRow("late answer to an earlier frame skipped")
            << Steps{arrive(100, reply(kSequence - 1, Cmd::kStatus) + answer)} << K::None << 0 << "" << 0
            << "sent late reply";
        QTest::newRow("only a late answer: no answer")
            << Steps{arrive(100, reply(kSequence - 1, Cmd::kOpenReceipt))} << K::NoAnswer << ETIMEDOUT << "may have run"
            << kMinimumAnswerMs << "sent late";
        QTest::newRow("reply to another command: not executed")
            << Steps{arrive(100, reply(kSequence, Cmd::kStatus))} << K::NotExecuted << EPROTO
            << "" << 0 << "sent other";
        // The frame carries a secret: the byte is not quoted.
        QTest::newRow("damaged, with its problem")
            << Steps{arrive(100, kSyn + QByteArray(1, '\0') + answer)} << K::Damaged << EBADMSG << "NoStart -1; may have run"
            << 0 << "sent syn damaged";
        QTest::newRow("bytes after the answer are traced, not read")
            << Steps{arrive(100, answer + kSyn + reply(kSequence, Cmd::kStatus) + answer.left(3))} << K::None << 0 << ""
            << 0 << "sent reply syn other leftover";

        // ---- a line that gives back what it is sent ----
        QTest::newRow("echo, then the reply") << Steps{arrive(100, frame + answer)} << K::None << 0 << "" << 0
                                              << "sent echo reply";
        QTest::newRow("echo cut inside the secret, the reply after it")
            << Steps{arrive(100, frame.left(9)), arrive(130, frame.mid(9) + answer.left(6)), arrive(160, answer.mid(6))}
            << K::None << 0 << "" << 0 << "sent echo reply";
        Steps byteByByte;
        for (qsizetype i = 0; i < frame.size(); ++i)
            byteByByte << arrive(100 + 10 * i, frame.mid(i, 1));
        QTest::newRow("echo byte by byte, then the reply") << (byteByByte << arrive(400, answer)) << K::None << 0 << ""
                                                           << 0 << "sent echo reply";
        QTest::newRow("only the echo: no answer, and it says so") << Steps{arrive(100, frame)} << K::NoAnswer << ETIMEDOUT
                                                                  << "only echo; may have run" << kMinimumAnswerMs << "sent echo";
        QTest::newRow("echo and a SYN: the device was there") << Steps{arrive(100, frame + kSyn)} << K::NoAnswer << ETIMEDOUT
                                                              << "may have run" << kMinimumAnswerMs << "sent echo syn";
        QTest::newRow("a second echo is no reply either") << Steps{arrive(100, frame + frame), arrive(200, answer)}
                                                          << K::None << 0 << "" << 0 << "sent echo echo reply";
        QTest::newRow("NAK after the echo: the frame again, and its echo")
            << Steps{arrive(100, frame + kNak), arrive(300, frame + answer)} << K::None << 0 << "" << 0
            << "sent echo nak sent echo reply";
        QTest::newRow("the beginning of the frame, then silence: broken off") << Steps{arrive(100, frame.left(9))}
                                                                              << K::Damaged << EBADMSG
                                                                              << "BrokenOff 9; may have run" << 0 << "sent leftover";
        QTest::newRow("echo from the fifth byte: damaged, no byte quoted")
            << Steps{arrive(100, frame.mid(4, 1)), arrive(130, frame.mid(5))} << K::Damaged << EBADMSG
            << "NoStart -1; may have run" << 0 << "sent damaged";
        QTest::newRow("echo from the seventh byte") << Steps{arrive(100, frame.mid(6))} << K::Damaged << EBADMSG
                                                    << "NoStart -1; may have run" << 0 << "sent damaged";

        // ---- a device or a server that floods the line ----
        const QByteArray manySyn(4 << 20, Frame::kSyn);
        Steps synPieces;
        for (qsizetype at = 0; at < manySyn.size(); at += 64 << 10)
            synPieces << arrive(10 + at / (64 << 10), manySyn.mid(at, 64 << 10));
        QTest::newRow("4 MiB of SYN in pieces, then the answer") << (synPieces << arrive(100, answer)) << K::None << 0
                                                                  << "" << 0 << "sent" + QStringLiteral(" syn").repeated(64) + " reply";
        QTest::newRow("the echo, 4 MiB of SYN and the answer in one piece") << Steps{arrive(100, frame + manySyn + answer)}
                                                                            << K::None << 0 << "" << 0 << "sent echo syn reply";
        QTest::newRow("4 MiB of SYN after the answer: traced, not read") << Steps{arrive(100, answer + manySyn)} << K::None
                                                                        << 0 << "" << 0 << "sent reply syn";
        QTest::newRow("4 MiB of SYN, then the echo from its seventh byte")
            << Steps{arrive(100, manySyn), arrive(120, frame.mid(6))} << K::Damaged << EBADMSG
            << "NoStart -1; may have run" << 0 << "sent syn damaged";
        QTest::newRow("the beginning of a reply longer than any reply")
            << Steps{arrive(100, QByteArray("\x01\xFF")), arrive(120, QByteArray(1 << 20, '7'))} << K::Damaged << EBADMSG
            << "NoSeparator; may have run" << 0 << "sent damaged";

        Steps busy;
        for (qint64 t = 400; t <= kOverallLimitMs + 400; t += 400)
            busy << arrive(t, kSyn);
        QTest::newRow("overall limit: busy for ever") << busy << K::NoAnswer << ETIMEDOUT << "may have run" << kOverallLimitMs
                                                      << "sent" + QStringLiteral(" syn").repeated(kOverallLimitMs / 400 - 1);
        QTest::newRow("port failed while bytes waited")
            << Steps{arrive(100, answer.left(4)), happens(W::PortFails, 200)} << K::PortRead
            << EIO << "may have run" << 0 << "sent leftover";
        QTest::newRow("port gone") << Steps{happens(W::PortGone, 200)} << K::PortGone
                                   << EIO << "may have run" << 0 << "sent";
        QTest::newRow("write failed") << Steps{happens(W::WritesFail)} << K::PortWrite
                                      << EIO << "" << 0 << "sent";
        QTest::newRow("resend failed to write") << Steps{happens(W::WritesFail, 50), arrive(100, kNak)} << K::PortWrite
                                                << EIO << "" << 0 << "sent nak sent";
    }
    void rules()
    {
        QFETCH(Steps, steps);
        QFETCH(DeviceFailure::Kind, kind);
        QFETCH(int, systemCode);
        QFETCH(QString, facts);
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
            QCOMPARE(driver.answer.data, kAnswerData);
        } else {
            QCOMPARE(driver.failure.systemCode, systemCode);
            QCOMPARE(driver.failure.effect, request.effect);
            QCOMPARE(factsOf(driver.failure), facts);
            QCOMPARE(driver.failure.silence.answerMs, answerMs);
            QCOMPARE(driver.failure.silence.overallLimit, answerMs == kOverallLimitMs);
            QCOMPARE(driver.failure.command, request.command);
        }

        // Every frame written is the frame, shown with the password and the checksum masked. Every
        // byte received is in one event, in order: a reply as it came, the echo as the frame is
        // shown, and nothing else shows the password or the frame's checksum.
        const QByteArray frame = BuildFrame(request.command, request.data, kSequence);
        const QByteArray shown = MaskedFrameForTrace(frame, request.secretFrom, request.secretLength);
        for (const QByteArray& sent : driver.sent)
            QCOMPARE(sent, shown);
        QByteArray received;
        for (const WireEvent& event : driver.received) {
            const QByteArray arrived = driver.arrived().mid(received.size(), event.bytes.size());
            received += event.kind == WireEvent::Kind::Syn ? QByteArray(event.count, Frame::kSyn) : event.bytes;
            if (event.kind == WireEvent::Kind::Echo)
                QCOMPARE(event.bytes.toHex(' '), shown.toHex(' '));
            if (event.kind == WireEvent::Kind::Reply || event.kind == WireEvent::Kind::LateReply ||
                event.kind == WireEvent::Kind::OtherCommand) {
                QCOMPARE(event.bytes, arrived);
                continue;
            }
            for (const QByteArray& secret : {QByteArray("47"), QByteArray("71"), QByteArray("11,"), frame.right(5).left(2)})
                QVERIFY2(!event.bytes.contains(secret), qPrintable(name(event.kind) + u' ' + event.bytes.toHex(' ')));
            QCOMPARE(event.problem.byte, -1);
        }
        QCOMPARE(received.size(), driver.arrived().size());
        // However much came, the rules kept no more than a frame's length of what they read and what
        // may still become a reply or an echo.
        QVERIFY2(driver.mostHeld <= frame.size() + qMax<qsizetype>(Frame::kMaxReplyLength, frame.size()),
                 qPrintable(QString::number(driver.mostHeld)));

        // Once done or failed, nothing more.
        QVERIFY(driver.rules().bytesArrived(reply(kSequence, request.command), kOverallLimitMs * 2).isEmpty());
        QVERIFY(driver.rules().silence(kOverallLimitMs * 2).isEmpty());
        QVERIFY(driver.rules().overallLimit().isEmpty());
        QVERIFY(driver.rules().portFailed(true, EIO).isEmpty());
    }

    // A reply that repeats the frame's secret shows it masked in the trace, with its checksum, and the
    // operation gets the reply so masked: whoever tells its data shows no secret.
    void replyRepeatingTheSecret_data()
    {
        QTest::addColumn<int>("sequence");  // the reply's number: the frame's, an earlier one's
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("shownData");
        QTest::addColumn<QString>("wire");
        QTest::newRow("the answer is the password") << kSequence << Cmd::kOpenReceipt << QByteArray("4711")
                                                    << QByteArray("****") << "sent reply";
        QTest::newRow("the password inside the data, twice") << kSequence << Cmd::kOpenReceipt
                                                             << QByteArray("P4711,47114711") << QByteArray("P****,********")
                                                             << "sent reply";
        QTest::newRow("a late reply with it") << kSequence - 1 << Cmd::kOpenReceipt << QByteArray("4711")
                                              << QByteArray("****") << "sent late reply";  // the answer after it
        QTest::newRow("a reply to another command with it") << kSequence << Cmd::kStatus << QByteArray("14711")
                                                            << QByteArray("1****") << "sent other";
        QTest::newRow("digits of it only: as it came") << kSequence << Cmd::kOpenReceipt << QByteArray("471")
                                                       << QByteArray("471") << "sent reply";
        QTest::newRow("it twice in a row, among digits") << kSequence << Cmd::kOpenReceipt << QByteArray("x471147114")
                                                 << QByteArray("x********4") << "sent reply";
    }
    void replyRepeatingTheSecret()
    {
        QFETCH(int, sequence);
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, shownData);
        QFETCH(QString, wire);
        const FrameRequest request = openingWithPassword();
        FakeDriver driver(request);
        const QByteArray first = reply(sequence, command, data);
        const bool late = sequence != kSequence;
        driver.run({arrive(100, late ? first + reply(kSequence, request.command, "12") : first)});
        QCOMPARE(driver.wire.join(u' '), wire);
        const WireEvent& event = driver.received.first();
        QCOMPARE(event.reply.data, shownData);
        QByteArray expected = first;
        if (shownData != data) {
            expected.replace(Frame::kDataOffset, data.size(), shownData);
            expected.replace(Frame::replyDataEndAt(int(data.size())) + 1, Frame::kChecksumLength, "****");
        }
        QCOMPARE(event.bytes.toHex(' '), expected.toHex(' '));
        // The operation's answer is the reply as shown (a reply to another command is no answer).
        QCOMPARE(driver.done, command == request.command);
        if (driver.done)
            QCOMPARE(driver.answer.data, late ? QByteArray("12") : shownData);
    }

    // A frame without a secret: what is wrong with the bytes names the byte found.
    void damagedNamesTheByteOfAFrameWithoutSecret()
    {
        FrameRequest request;
        request.command = Cmd::kServiceSum;
        request.data = "4711";
        FakeDriver driver(request);
        driver.run({arrive(100, QByteArray("8"))});
        QCOMPARE(driver.failure.kind, DeviceFailure::Kind::Damaged);
        QCOMPARE(factsOf(driver.failure), QStringLiteral("NoStart 56; may have run"));
    }

    // A data field whose frame reads, byte for byte, as a well-formed reply with the frame's own number
    // and command (its 04 seven bytes before the end): the echo of it is still no reply.
    void echoThatReadsAsAReplyIsNoReply()
    {
        FrameRequest request;
        request.command = Cmd::kServiceSum;
        request.data = QByteArray("12\x04" "345678");
        const QByteArray frame = BuildFrame(request.command, request.data, kSequence);
        QCOMPARE(ScanReply(frame).kind, ReplyScan::Kind::Reply);  // what makes the case
        FakeDriver driver(request);
        driver.run({arrive(100, frame)});
        QVERIFY(!driver.done);
        QCOMPARE(driver.failure.kind, DeviceFailure::Kind::NoAnswer);
        QVERIFY(driver.failure.silence.onlyEcho);
        QCOMPARE(driver.wire, (QStringList{"sent", "echo"}));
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
        QCOMPARE(silent.last().failure.silence.answerMs, answerMs);
    }

    // One operation on a fake counter (the counter's own rule, ReserveSequenceNumbers): the numbers
    // its frames carry and what the counter holds afterwards, for every way the operation can end.
    void operations_data()
    {
        QTest::addColumn<QList<int>>("offsets");  // the operation's frames: each one's number from the first
        QTest::addColumn<bool>("stop");           // AfterRefusal::Stop
        QTest::addColumn<int>("counter");         // what the counter holds before
        QTest::addColumn<QString>("outcome");     // done, refused, silent (at frame `at`), not opened, no counter
        QTest::addColumn<int>("at");
        QTest::addColumn<QList<int>>("sent");     // the numbers of the frames sent
        QTest::addColumn<int>("after");           // what the counter holds afterwards
        const QList<int> single{0};
        const QList<int> receiptOfOneLine{0, 1, 2, 3};
        const QList<int> receiptOfFourLines{0, 1, 2, 3, 4, 5, 6};
        const QList<int> closeReceipt{1, 2};

        QTest::newRow("status, done") << single << false << 40 << "done" << -1 << QList<int>{40} << 41;
        QTest::newRow("status, no answer") << single << false << 40 << "silent" << 0 << QList<int>{40} << 41;
        QTest::newRow("status, port in use: no number") << single << false << 40 << "not opened" << -1 << QList<int>{} << 40;
        QTest::newRow("Z report from 129: the counter starts again") << single << false << 129 << "done" << -1
                                                                     << QList<int>{32} << 33;
        QTest::newRow("Z report, port gone: no number") << single << false << 129 << "not opened" << -1 << QList<int>{}
                                                        << 129;
        QTest::newRow("Z report from 5: small numbers are kept") << single << false << 5 << "done" << -1 << QList<int>{5} << 6;
        QTest::newRow("Z report from -3: no byte form, starts again") << single << false << -3 << "done" << -1
                                                                      << QList<int>{32} << 33;
        QTest::newRow("receipt of one line, done") << receiptOfOneLine << true << 40 << "done" << -1
                                                   << QList<int>{40, 41, 42, 43} << 44;
        QTest::newRow("receipt of one line, its line refused") << receiptOfOneLine << true << 40 << "refused" << 1
                                                               << QList<int>{40, 41} << 44;
        QTest::newRow("receipt of one line, no answer to the payment") << receiptOfOneLine << true << 40 << "silent" << 2
                                                                       << QList<int>{40, 41, 42} << 44;
        QTest::newRow("receipt of one line, seq.ini unusable") << receiptOfOneLine << true << 40 << "no counter" << -1
                                                               << QList<int>{} << 40;
        QTest::newRow("receipt of three lines from 128") << QList<int>{0, 1, 2, 3, 4} << true << 128 << "done" << -1
                                                         << QList<int>{128, 129, 130, 131, 132} << 133;
        QTest::newRow("receipt of four lines from 128, no wrap") << receiptOfFourLines << true << 128 << "done" << -1
                                                                 << QList<int>{128, 129, 130, 131, 132, 133, 134} << 135;
        QTest::newRow("receipt of four lines, opening refused") << receiptOfFourLines << true << 128 << "refused" << 0
                                                                << QList<int>{128} << 135;
        QTest::newRow("receipt of four lines, port gone") << receiptOfFourLines << true << 128 << "not opened" << -1
                                                          << QList<int>{} << 128;
        QTest::newRow("close-receipt at 50") << closeReceipt << true << 50 << "done" << -1 << QList<int>{51, 52} << 53;
        QTest::newRow("close-receipt, no answer to the payment") << closeReceipt << true << 50 << "silent" << 0
                                                                 << QList<int>{51} << 53;
        QTest::newRow("close-receipt, payment refused") << closeReceipt << true << 50 << "refused" << 0 << QList<int>{51}
                                                        << 53;
        QTest::newRow("close-receipt, port in use") << closeReceipt << true << 50 << "not opened" << -1 << QList<int>{} << 50;
        QTest::newRow("a refusal does not stop the frames that go on") << receiptOfOneLine << false << 40 << "refused" << 0
                                                                       << QList<int>{40, 41, 42, 43} << 44;
    }
    void operations()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(bool, stop);
        QFETCH(int, counter);
        QFETCH(QString, outcome);
        QFETCH(int, at);
        QFETCH(QList<int>, sent);
        QFETCH(int, after);
        QList<FrameRequest> frames;
        for (const int offset : offsets) {
            FrameRequest request;
            request.sequenceOffset = offset;
            frames << request;
        }
        Reply answered;
        Reply refused;
        refused.status[0] = 0x01;  // syntax error: a refusal

        OperationExchange rules(frames, stop ? AfterRefusal::Stop : AfterRefusal::GoOn);
        QList<int> numbers;
        int reservations = 0;
        for (OperationStep step = rules.start(); step.kind != OperationStep::Kind::Finish;) {
            switch (step.kind) {
            case OperationStep::Kind::OpenLine:
                step = outcome == QLatin1String("not opened") ? rules.failed() : rules.lineOpened();
                break;
            case OperationStep::Kind::ReserveNumbers: {
                ++reservations;
                if (outcome == QLatin1String("no counter")) {
                    step = rules.failed();
                    break;
                }
                const SequenceNumbers reserved = ReserveSequenceNumbers(counter, step.count);
                counter = reserved.next;
                step = rules.numbersReserved(reserved.first);
                break;
            }
            case OperationStep::Kind::SendFrame:
                numbers << step.sequence;
                if (step.frame == at && outcome == QLatin1String("silent"))
                    step = rules.failed();
                else
                    step = rules.answered(step.frame == at && outcome == QLatin1String("refused") ? refused : answered);
                break;
            case OperationStep::Kind::Finish:
                break;
            }
        }
        QCOMPARE(numbers, sent);
        QCOMPARE(counter, after);
        QCOMPARE(reservations, outcome == QLatin1String("not opened") ? 0 : 1);
        QCOMPARE(rules.stoppedAt(), outcome == QLatin1String("refused") && stop ? at : -1);
        QCOMPARE(rules.failedFrame(), outcome == QLatin1String("silent") ? at : -1);
        QCOMPARE(rules.firstNumber(), sent.isEmpty() ? -1 : sent.first() - offsets.first());
    }
};

QTEST_GUILESS_MAIN(ExchangeRulesTest)
#include "exchange_rules_test.moc"
