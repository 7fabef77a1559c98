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

// What the trace shows of the bytes received after a frame was written. A line that echoes what it
// is sent (a half-duplex RS-485 adapter, a loopback) gives the written frame back before any reply:
// those bytes show with the places the frame's own trace masks. The echo is followed byte by byte
// across pieces; it ends at the frame's last byte or at the first byte that does not repeat the
// frame (at a masked place any byte is taken as the echo's, so a garbled digit shows no more of
// the secret). What the exchange reads is never changed.
class EchoMask {
public:
    // A frame (again) on the line: the echo, if any, starts from its first byte.
    void frameWritten(const QByteArray& frame, const QByteArray& shown);
    // The piece as the trace shows it.
    QByteArray received(const QByteArray& bytes);

private:
    QByteArray m_frame;  // empty: no echo to follow (none, over, or a frame without secret)
    QByteArray m_shown;
    qsizetype m_next = 0;  // the place of the frame the next echoed byte repeats
};

// What crossed the line, as the exchange read it. Every byte received after a frame was written
// appears in exactly one event, in order of arrival; `bytes` are shown as the trace may show them:
// the secret of the frame masked, in the frame and in an echo of it (MaskedFrameForTrace, EchoMask).
// A line that echoes the frame gives bytes that the exchange reads as a damaged reply (it never
// skips an echo); they come as Damaged or Leftover, masked.
struct WireEvent {
    enum class Kind {
        FrameSent,     // the frame written, again after a NAK: `sequence`, `command`, `data` (masked)
        Syn,           // the device is busy: the wait goes on
        Nak,           // the device refused the frame as damaged
        Reply,         // a reply with the frame's number and command: `reply`
        LateReply,     // a reply with another number: a late answer to an earlier frame, skipped
        OtherCommand,  // a reply with the frame's number but another command: the frame was not run
        Damaged,       // bytes that are no reply, up to the last byte received: `problem`
        Leftover,      // bytes that made no whole reply when the exchange stopped reading them
    };
    Kind kind = Kind::FrameSent;
    QByteArray bytes;
    int sequence = 0;  // FrameSent: the frame's number (one byte) ...
    int command = 0;   // ... its command ...
    QByteArray data;   // ... and its data field as shown
    ::Reply reply;     // Reply, LateReply, OtherCommand
    QString problem;   // Damaged: what is wrong with the bytes
};

// What the driver does next. Actions come in the order they are to be carried out; Done and Failed
// come last, and after them nothing more.
struct ExchangeAction {
    enum class Kind {
        Wire,               // hand `wire` to the watchers
        Write,              // drop what the port holds unread, write `frame`, then feed written() or writeFailed()
        RestartAnswerTime,  // feed silence() when `ms` pass without a byte (a running wait is replaced)
        Done,               // the frame is answered by `reply`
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
//   time ends it: a reply begun and broken off is Damaged, nothing at all is NoAnswer;
// - a NAK sends the same frame again, at most Wait::kResends times; one more is Refused;
// - a well-formed reply with another sequence number is a late answer to an earlier frame: skipped;
// - a reply with the frame's number but another command is NotExecuted (the device took the frame
//   for a repeat of its previous one);
// - bytes that are no reply are Damaged, with what is wrong as the failure's detail;
// - the overall limit, a port failure or a failed write end it at once.
// The first piece that decides is the one that counts; what came after it is traced, not read.
// Times are milliseconds on one monotonic clock of the driver's choice.
class FrameExchange {
public:
    // The frame is built here from the request and its sequence number (its SEQ byte the low eight
    // bits); the answer time is AnswerTimeMs(request.waitMs, minimumAnswerMs).
    FrameExchange(const FrameRequest& request, int sequence, int minimumAnswerMs, int overallLimitMs);

    // The frame goes out the first time: its trace and the write. Called once, before any other event.
    QList<ExchangeAction> start();
    // The frame (again) is on the line: the answer time starts.
    QList<ExchangeAction> written(qint64 nowMs);
    // The frame could not be written: the system's error code and text.
    QList<ExchangeAction> writeFailed(int systemCode, const QString& detail);
    // Bytes from the device, as they were read.
    QList<ExchangeAction> bytesArrived(const QByteArray& bytes, qint64 nowMs);
    // The answer time given last passed. Taken only when the clock agrees that no byte came for the
    // whole answer time; otherwise the wait goes on for what is left of it.
    QList<ExchangeAction> silence(qint64 nowMs);
    // The overall limit for this frame passed since start().
    QList<ExchangeAction> overallLimit();
    // The port failed while the reply was awaited; `gone`: the device is no longer there.
    QList<ExchangeAction> portFailed(bool gone, int systemCode, const QString& detail);

    // Done or failed: every later event is ignored (returns no action).
    bool finished() const { return m_finished; }

private:
    enum class Verdict { None, Resend, Done, Failed };

    QList<ExchangeAction> send();
    QList<ExchangeAction> readInput();
    QByteArray takeShown(qsizetype length);
    void dropLeftover(QList<ExchangeAction>& actions);
    QList<ExchangeAction> fail(QList<ExchangeAction> actions, const DeviceFailure& failure);
    DeviceFailure failure(DeviceFailure::Kind kind, int systemCode, const QString& message,
                          const QString& detail = {}) const;

    const int m_command;
    const int m_sequence;  // the SEQ byte
    const int m_answerMs;
    const int m_overallLimitMs;
    const QByteArray m_frame;
    const QByteArray m_shownFrame;
    EchoMask m_echo;
    QByteArray m_input;  // received and not read yet, as it came ...
    QByteArray m_shown;  // ... and as the trace shows it (the same length)
    int m_resends = 0;
    qint64 m_lastActivityMs = 0;  // when the frame went out or the last byte came
    bool m_finished = false;
};
