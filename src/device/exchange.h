#pragma once
// One operation's conversation with the device: its own port, one sequence number, one or more
// request frames each followed by a fixed wait and exactly one read.
#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QSerialPort>
#include <QString>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcWire)

struct FrameRequest {
    int command = 0;
    // Builds the data field; called once the port is open, right before the frame is sent.
    std::function<QByteArray()> data;
    int waitMs = 150;
    // The frame's sequence number is the operation's number plus this offset.
    int sequenceOffset = 0;
};

struct ExchangeHooks {
    std::function<void(const QString& statusText)> showStatus;  // gets non-empty status texts only
    std::function<void(const QString& message)> showError;      // the error, with a hint when known
};

enum class StatusReport {
    Automatic,  // after each frame of several, or after the port is closed for one frame
    None,       // the caller looks at the replies itself
};

struct ExchangeResult {
    bool ok = true;
    QString error;             // the message of the "Error: " line when !ok
    QList<QByteArray> replies;  // one per frame that was answered (read), in order
};

// Writes the frame, waits `waitMs` keeping the windows painted but taking no user input, then
// reads once whatever the port holds. Throws DeviceError when the write fails.
QByteArray SendAndRead(QSerialPort& port, const QByteArray& frame, int waitMs);

// Runs the whole conversation on the port named `portName`. Errors end it: the port is closed,
// "Error: <message>" goes to standard output and the message to hooks.showError.
ExchangeResult ExchangeWithDevice(const QString& portName, const QList<FrameRequest>& frames,
                                  const ExchangeHooks& hooks,
                                  StatusReport report = StatusReport::Automatic);

// A pause of the calling thread that keeps the event loop painting and takes no user input.
void WaitWithoutInput(int ms);

// The frame as the wire trace shows it: secrets (operator password, transfer code) masked.
QByteArray MaskedFrameForTrace(const QByteArray& frame);
