#pragma once
// The rules of one frame's exchange with the device, without any I/O: events go in (the frame was
// written, bytes arrived, the answer time passed, the port failed), actions come out (write the
// frame, restart the answer time, the reply, the failure) together with what crossed the line,
// classified for the trace. The driver on the serial port (exchange.cpp) owns the port, the timers
// and the event loop; it feeds the events and carries the actions out in order.
#include "device_error.h"
#include "frame.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One request frame of an operation.
struct FrameRequest {
    int command = 0;
    QByteArray data;
    int waitMs = Wait::kDefaultMs;  // the operation's wait; the answer time is at least the minimum
    int sequenceOffset = 0;         // the frame's number is the operation's number plus this
    FrameEffect effect = FrameEffect::Reads;  // what it does to the device, carried into its failure
    // A secret in the data field (operator password, transfer code): masked in the wire trace.
    int secretFrom = -1;
    int secretLength = 0;
};

// The time a frame gives the device to begin (and to go on with) its answer.
int AnswerTimeMs(int waitMs, int minimumAnswerMs);

// The frame as the wire trace shows it: the secret bytes of its data field replaced by '*', and with
// them the four checksum bytes, whose sum would give the secret's digit sum away. A frame without a
// secret is shown as it is.
QByteArray MaskedFrameForTrace(const QByteArray& frame, int secretFrom, int secretLength);

// The received bytes [from, from + length) as the trace may show them, for a frame with a secret
// (where `shownFrame`, from MaskedFrameForTrace, differs from `frame`). A line can give back the frame
// whole, or from any byte on (an echo that starts at the frame's fifth or seventh byte): every
// received byte that, with the bytes beside it, repeats a run of the frame reaching a masked place
// is shown as the frame's trace shows that place. A run counts when it has two bytes or more, or
// when it touches the start or the end of what came (it may go on beyond what is seen). `received`
// is what came since the frame was written, but for the first `dropped` bytes, which were shown
// already and let go; it keeps at least the frame's length of bytes before `from` (or all of them),
// so that a run cut across pieces is seen whole. The work is in proportion to `length` plus the
// frame's length, times the frame's length, however much came before.
// A frame without a secret: the bytes as they came.
QByteArray ShownReceived(const QByteArray& frame, const QByteArray& shownFrame, const QByteArray& received,
                         qsizetype from, qsizetype length, qsizetype dropped = 0);

// A well-formed reply to a frame with a secret, as the trace shows it: wherever its data repeats the
// secret (a device that answers the transfer code or the password back), those bytes are '*' in the
// reply's bytes and in its data, and so are the reply's four checksum bytes, which would give the
// secret's digit sum away. A reply that does not repeat it, or an empty secret, is left as it came.
// The one masking of a reply: the frame's answer is the reply so masked, so that every teller of a
// reply's data (the outcome line, the journal, fptool-cli's result and JSON, the status window)
// shows what the trace shows. No operation reads anything but the status from a frame with a secret.
void MaskSecretInReply(const QByteArray& secret, QByteArray* bytes, Reply* reply);

// What crossed the line, as the exchange read it. Every byte received after a frame was written
// appears in exactly one event, in order of arrival (a run of SYN as its `count`, without its
// bytes). `bytes` are shown as the trace may show them: the secret of the frame masked in the
// frame, in its echo and in every run of bytes that repeats it (ShownReceived); a well-formed reply
// is the device's own and shows as it came, but for the secret where it repeats it
// (MaskSecretInReply).
struct WireEvent {
    enum class Kind {
        FrameSent,     // the frame written, again after a NAK: `sequence`, `command`, `data` (masked)
        Echo,          // the line gave the frame back, from its first byte to its last (masked): skipped
        Syn,           // the device is busy: `count` SYN in a row; the wait goes on
        Nak,           // the device refused the frame as damaged
        Reply,         // a reply with the frame's number and command: `reply`
        LateReply,     // a reply with another number: a late answer to an earlier frame, skipped
        OtherCommand,  // a reply with the frame's number but another command: the frame was not run
        Damaged,       // bytes that are no reply, up to the last byte received: `problem`
        Leftover,      // bytes that made no whole reply when the exchange stopped reading them
    };
    Kind kind = Kind::FrameSent;
    QByteArray bytes;
    qsizetype count = 1;  // Syn: how many came in a row (`bytes` holds none of them)
    int sequence = 0;  // FrameSent: the frame's number (one byte) ...
    int command = 0;   // ... its command ...
    QByteArray data;   // ... and its data field as shown
    ::Reply reply;     // Reply, LateReply, OtherCommand
    bool answer = false;   // Reply: the one taken as the frame's answer (one that came after it is not read)
    ReplyProblem problem;  // Damaged: what is wrong with the bytes (no byte of them for a frame with a secret)
};

// What the driver does next. Actions come in the order they are to be carried out; Done and Failed
// come last, and after them nothing more.
struct ExchangeAction {
    enum class Kind {
        Wire,               // hand `wire` to the watchers
        Write,              // drop what the port holds unread, write `frame`, then feed written() or writeFailed()
        RestartAnswerTime,  // feed silence() when `ms` pass without a byte (a running wait is replaced)
        Done,               // the frame is answered by `reply` (the secret masked: MaskSecretInReply)
        Failed,             // the frame's exchange failed: `failure` (all but the port name)
    };
    Kind kind = Kind::Wire;
    WireEvent wire;
    QByteArray frame;
    int ms = 0;
    ::Reply reply;
    DeviceFailure failure;
};

// One frame, from its first write to its reply or failure:
// - every byte that arrives, SYN too, starts the answer time again; silence for the whole answer
//   time ends it: a reply begun and broken off is Damaged, nothing at all is NoAnswer (onlyEcho when
//   nothing but the line's echo came);
// - bytes that repeat the frame, from its first byte to its last, are the line's echo: skipped, and
//   never taken for a reply; while what came is a proper beginning of the frame, the wait goes on;
//   once it departs from the frame it is read as the device's;
// - a NAK sends the same frame again, at most Wait::kResends times; one more is Refused;
// - a well-formed reply with another sequence number is a late answer to an earlier frame: skipped;
// - a reply with the frame's number but another command is NotExecuted (the device took the frame
//   for a repeat of its previous one);
// - bytes that are no reply are Damaged, with what is wrong as the failure's replyProblem (which
//   quotes no received byte when the frame carries a secret);
// - the overall limit, a port failure or a failed write end it at once.
// A failure carries the frame's command and effect; it has mayHaveRun set when the frame was on the
// line and no reply told whether the device ran it: NoAnswer, Damaged, or the port failing or going
// away after the frame was written (not a failed write, a NAK, nor a reply to another command).
// The first piece that decides is the one that counts; what came after it is traced, not read.
// Times are milliseconds on one monotonic clock of the driver's choice.
// Reading is linear in what arrives, however long a device or a server keeps sending: a run of SYN
// is counted, not kept; the bytes read are let go but for the frame's length of them (which the
// masking of a secret looks back on); and what is kept unread is less than the longest reply or the
// frame, whichever is longer, since no more can still become one.
class FrameExchange {
public:
    // The frame is built here from the request and its sequence number (its SEQ byte the low eight
    // bits); the answer time is AnswerTimeMs(request.waitMs, minimumAnswerMs).
    FrameExchange(const FrameRequest& request, int sequence, int minimumAnswerMs, int overallLimitMs);

    // The frame goes out the first time: its trace and the write. Called once, before any other event.
    QList<ExchangeAction> start();
    // The frame (again) is on the line: the answer time starts.
    QList<ExchangeAction> written(qint64 nowMs);
    // The frame could not be written: the system's error code.
    QList<ExchangeAction> writeFailed(int systemCode);
    // Bytes from the device, as they were read.
    QList<ExchangeAction> bytesArrived(const QByteArray& bytes, qint64 nowMs);
    // The answer time given last passed. Taken only when the clock agrees that no byte came for the
    // whole answer time; otherwise the wait goes on for what is left of it.
    QList<ExchangeAction> silence(qint64 nowMs);
    // The overall limit for this frame passed since start().
    QList<ExchangeAction> overallLimit();
    // The port failed while the reply was awaited; `gone`: the device is no longer there.
    QList<ExchangeAction> portFailed(bool gone, int systemCode);

    // Done or failed: every later event is ignored (returns no action).
    bool finished() const { return m_finished; }
    // The received bytes kept after the last event: at most the frame's length of bytes read, and
    // those not read yet (fewer than the longest reply or the frame, whichever is longer).
    qsizetype held() const { return m_received.size(); }

private:
    enum class Verdict { None, Resend, Done, Failed };

    QList<ExchangeAction> send();
    QList<ExchangeAction> readInput();
    qsizetype unread() const { return m_received.size() - m_read; }
    QByteArray take(qsizetype length, bool asReceived = false);
    void letGoOfRead();
    void dropLeftover(QList<ExchangeAction>& actions);
    QList<ExchangeAction> fail(QList<ExchangeAction> actions, const DeviceFailure& failure);
    DeviceFailure failure(DeviceFailure::Kind kind, int systemCode) const;
    ReplyProblem shownProblem(ReplyProblem problem) const;

    const int m_command;
    const FrameEffect m_effect;
    const int m_sequence;  // the SEQ byte
    const int m_answerMs;
    const int m_overallLimitMs;
    const QByteArray m_frame;
    const QByteArray m_shownFrame;
    const QByteArray m_secret;  // the secret of the data field, empty when there is none
    // What came since the frame was last written: the first m_dropped bytes let go, then
    // m_received, whose first m_read bytes are in wire events; m_echoed of all was the line's echo.
    QByteArray m_received;
    qsizetype m_dropped = 0;
    qsizetype m_read = 0;
    qsizetype m_echoed = 0;
    int m_resends = 0;
    bool m_onLine = false;        // the frame (again) was written whole and awaits its answer
    qint64 m_lastActivityMs = 0;  // when the frame went out or the last byte came
    bool m_finished = false;
};

// What a reply that reports a refusal, a fault or a device error number does to the frames after it.
enum class AfterRefusal {
    GoOn,  // they are sent all the same
    Stop,  // none is sent: a receipt must not go on after a refused line
};

// What an operation does next.
struct OperationStep {
    enum class Kind {
        OpenLine,        // open the operation's line: then lineOpened() or failed()
        ReserveNumbers,  // reserve `count` numbers in the counter, under its lock: then numbersReserved() or failed()
        SendFrame,       // exchange frame `frame` with the number `sequence`: then answered() or failed()
        Finish,          // close the line: the operation is over
    };
    Kind kind = Kind::Finish;
    int count = 0;      // ReserveNumbers
    int frame = -1;     // SendFrame: its place in the operation (0 = first) ...
    int sequence = 0;   // ... and its number
};

// One operation's conversation, without I/O:
// - the line is opened first; a line that cannot be opened ends the operation, and no number is used;
// - then every number its frames will carry is reserved at once, from the first number n to n plus
//   the largest sequenceOffset: the counter is left on the number after the last one reserved,
//   whatever happens afterwards, so that no frame the device has seen is numbered again (a receipt of
//   five frames from 128 sends 128 to 132 and leaves 133; a close-receipt at 50 reserves 50 to 52,
//   sends 51 and 52 and leaves 53);
// - a frame carries n plus its sequenceOffset, without wrapping inside the operation;
// - the frames go out in order; a failed frame ends the operation, and so does, with
//   AfterRefusal::Stop, a reply that reports a refusal, a fault or a device error number.
class OperationExchange {
public:
    OperationExchange(const QList<FrameRequest>& frames, AfterRefusal afterRefusal);

    OperationStep start();
    OperationStep lineOpened();
    OperationStep numbersReserved(int first);
    OperationStep answered(const Reply& reply);
    // The step asked for failed: the operation ends (the error is the driver's to keep).
    OperationStep failed();

    int firstNumber() const { return m_first; }   // -1 until the numbers are reserved
    int stoppedAt() const { return m_stoppedAt; }  // the frame whose reply reported a refusal (Stop), or -1
    int failedFrame() const { return m_failedFrame; }  // the frame whose exchange failed, or -1

private:
    OperationStep sendFrame(int index) const;

    const QList<int> m_offsets;
    const AfterRefusal m_afterRefusal;
    OperationStep m_step;  // the step under way
    int m_first = -1;
    int m_stoppedAt = -1;
    int m_failedFrame = -1;
};
