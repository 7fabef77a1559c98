#pragma once
// One operation's conversation with the device: its own line, the sequence numbers of its frames,
// and one or more request frames, each followed by the device's whole reply.
#include "device_error.h"
#include "device_line.h"
#include "exchange_rules.h"
#include "frame.h"
#include "line_address.h"
#include "line_event.h"
#include "sequence.h"
#include "serial_link.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Where and how an operation reaches the device.
struct Link {
    LineAddress address;                           // the current port or network address, at its speed
    QString sequenceFile = QString::fromLatin1(kSequenceFile);
    // The user's record of the numbers sent to each port (sent_numbers.h); empty: none is kept.
    QString sentRecordFile;
    int minimumAnswerMs = Wait::kMinimumAnswerMs;  // installation setting
    int overallLimitMs = Wait::kOverallLimitMs;
    // The operation's line; empty: the line to `address` (DeviceLineFor).
    std::function<std::unique_ptr<DeviceLine>(const Link& link)> makeLine;
    // Who listens to the operations run on this link: their start, every wire event of their frames
    // (every frame written and every byte received, in order, secrets masked) and their end. Copies
    // of the link share them. None: an operation runs the same.
    std::shared_ptr<LineListeners> listeners;

    // Hands the event, stamped with this link's port and the clock's time, to the listeners.
    void tell(LineEvent event) const;
};

struct ExchangeResult {
    DeviceFailure failure;  // kind None when every frame was answered
    int sequence = -1;      // the first number reserved in seq.ini; -1 when none was
    QList<Reply> replies;   // one for each frame answered, in order
    int stoppedAt = -1;     // AfterRefusal::Stop: the frame whose reply reported a refusal; none after it was sent
    bool ok() const { return failure.ok(); }
};

// Called after each answered frame of an operation, before the next frame is sent.
using ReplyObserver = std::function<void(int frameIndex, const Reply& reply)>;

// Runs the whole conversation by the rules of OperationExchange: opens the line (a line that cannot
// be opened uses no number), reserves the numbers of all its frames in link.sequenceFile, sends the
// frames in order (the observer sees each reply before the next frame goes out), closes the line.
// Each frame waits for its reply by the rules of FrameExchange, blocking the calling thread (the
// runner's worker, operation_runner.h, so that windows keep painting). The listeners of the link see every WireEvent (not the operation's start
// and end: the operations of operations.h tell those). The first failure ends it: the remaining
// frames are not sent; so does a refused reply with AfterRefusal::Stop. Never throws.
ExchangeResult ExchangeWithDevice(const Link& link, const QList<FrameRequest>& frames,
                                  const ReplyObserver& afterEachReply = {},
                                  AfterRefusal afterRefusal = AfterRefusal::GoOn);
