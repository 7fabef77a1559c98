#pragma once
// One operation's conversation with the device: its own port, one sequence number, and one or more
// request frames, each followed by the device's whole reply.
#include "device_error.h"
#include "frame.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QString>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcWire)

// Where and how an operation reaches the device.
struct Link {
    QString portName;                              // the current port
    QString sequenceFile = QStringLiteral("seq.ini");
    int minimumAnswerMs = Wait::kMinimumAnswerMs;  // installation setting
    int overallLimitMs = Wait::kOverallLimitMs;
    // Watchers for a trace or a front end; an operation runs the same without them. Every frame as
    // written (its secret bytes masked) and every piece of bytes as it arrives ...
    std::function<void(const QString& port, bool written, const QByteArray& bytes)> onWire;
    // ... and every reply taken as the answer to its frame.
    std::function<void(const Reply& reply)> onReply;
};

struct FrameRequest {
    int command = 0;
    QByteArray data;
    int waitMs = Wait::kDefaultMs;  // the operation's wait; the answer time is at least the minimum
    int sequenceOffset = 0;         // the frame's number is the operation's number plus this
    // A secret in the data field (operator password, transfer code): masked in the wire trace.
    int secretFrom = -1;
    int secretLength = 0;
};

struct ExchangeResult {
    DeviceFailure failure;  // kind None when every frame was answered
    int sequence = -1;      // the number taken from seq.ini; -1 when none was taken
    QList<Reply> replies;   // one for each frame answered, in order
    int stoppedAt = -1;     // AfterRefusal::Stop: the frame whose reply reported a refusal; none after it was sent
    bool ok() const { return failure.ok(); }
};

// What a reply that reports a refusal, a fault or a device error number does to the frames after it.
enum class AfterRefusal {
    GoOn,  // they are sent all the same
    Stop,  // none is sent: a receipt must not go on after a refused line
};

// Called after each answered frame of an operation, before the next frame is sent.
using ReplyObserver = std::function<void(int frameIndex, const Reply& reply)>;

// The time a frame gives the device to begin (and to go on with) its answer.
int AnswerTimeMs(int waitMs, int minimumAnswerMs);

// Writes the frame (with its own sequence number) and reads the device's reply as it arrives, until it is whole: SYN before it keeps
// the wait alive, a NAK sends the same frame again (at most twice), a reply with another sequence
// number is a late answer to an earlier frame and is skipped. Throws DeviceError when no byte comes
// for the answer time, the overall limit passes, the frame is refused three times, or what comes is
// no reply to this frame. The event loop runs meanwhile, so windows keep painting.
Reply SendAndRead(QSerialPort& port, const QString& portName, const FrameRequest& request, int sequence,
                  const Link& link);

// Runs the whole conversation on link.portName: takes the sequence number, opens the port, sends the
// frames in order (the observer sees each reply before the next frame goes out), closes the port.
// The first failure ends it: the remaining frames are not sent; so does a refused reply with
// AfterRefusal::Stop. Never throws.
ExchangeResult ExchangeWithDevice(const Link& link, const QList<FrameRequest>& frames,
                                  const ReplyObserver& afterEachReply = {},
                                  AfterRefusal afterRefusal = AfterRefusal::GoOn);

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
