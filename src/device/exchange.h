#pragma once
// One operation's conversation with the device: its own line, the sequence numbers of its frames,
// and one or more request frames, each followed by the device's whole reply.
#include "device_error.h"
#include "device_line.h"
#include "exchange_rules.h"
#include "frame.h"
#include "sequence.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcWire)

// Where and how an operation reaches the device.
struct Link {
    QString portName;                              // the current port
    qint32 baudRate = 9600;                        // the line's speed, as chosen for the device
    QString sequenceFile = QString::fromLatin1(kSequenceFile);
    int minimumAnswerMs = Wait::kMinimumAnswerMs;  // installation setting
    int overallLimitMs = Wait::kOverallLimitMs;
    // The operation's line; empty: the serial port portName at baudRate (SerialDeviceLine).
    std::function<std::unique_ptr<DeviceLine>(const Link& link)> makeLine;
    // Watchers for a trace or a front end; an operation runs the same without them. What crosses the
    // line, as the exchange reads it: every frame written and every byte received, in order, secrets
    // masked (WireEvent) ...
    std::function<void(const QString& port, const WireEvent& event)> onWire;
    // ... and every reply taken as the answer to its frame.
    std::function<void(const Reply& reply)> onReply;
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
// Each frame waits for its reply by the rules of FrameExchange; the event loop runs meanwhile, so
// windows keep painting. The watchers of the link, and the logging category fptool.wire, see every
// WireEvent. The first failure ends it: the remaining frames are not sent; so does a refused reply
// with AfterRefusal::Stop. Never throws.
ExchangeResult ExchangeWithDevice(const Link& link, const QList<FrameRequest>& frames,
                                  const ReplyObserver& afterEachReply = {},
                                  AfterRefusal afterRefusal = AfterRefusal::GoOn);
