#include "exchange.h"

#include "device_error.h"
#include "frame.h"
#include "sequence.h"
#include "serial_link.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <memory>

Q_LOGGING_CATEGORY(lcWire, "fptool.wire", QtWarningMsg)

void WaitWithoutInput(int ms)
{
    // The event loop sleeps until shortly before the end; the last stretch is polled, so the
    // wait ends on time instead of whenever the timer happens to be delivered.
    constexpr int kPolledMs = 2;
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    if (ms > kPolledMs) {
        QEventLoop loop;
        QTimer::singleShot(ms - kPolledMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QByteArray MaskedFrameForTrace(const QByteArray& frame)
{
    if (frame.size() < 10 || frame.at(0) != Frame::kStart)
        return frame;
    const int command = static_cast<unsigned char>(frame.at(3));
    const qsizetype dataStart = 4;
    const qsizetype dataEnd = frame.size() - 6;  // 05, four checksum bytes, 03
    QByteArray masked = frame;
    qsizetype from = dataEnd, to = dataEnd;
    if (command == Cmd::kManualTransfer) {
        from = dataStart;
    } else if (command == Cmd::kOpenReceipt) {
        // "01,<password>,1..."
        from = frame.indexOf(',', dataStart) + 1;
        to = from > 0 ? frame.indexOf(',', from) : -1;
        if (from <= 0 || to < 0 || to > dataEnd)
            to = dataEnd;
    }
    for (qsizetype i = from; i < to && i < dataEnd; ++i)
        masked[i] = '*';
    return masked;
}

QByteArray SendAndRead(QSerialPort& port, const QByteArray& frame, int waitMs)
{
    qCDebug(lcWire) << "->" << MaskedFrameForTrace(frame).toHex(' ');
    port.write(frame);
    // A stalled line is no error here: the write time-out passes and the wait begins.
    if (!port.waitForBytesWritten(100 * frame.size() + 1000) &&
        port.error() != QSerialPort::NoError && port.error() != QSerialPort::TimeoutError)
        throw DeviceError(QStringLiteral("Unable to write to com port (Error: %1)")
                              .arg(errno ? errno : EIO),
                          port.errorString());
    port.clearError();

    WaitWithoutInput(waitMs);

    port.waitForReadyRead(0);  // take in what the system holds right now
    const QByteArray reply = port.read(port.bytesAvailable());
    qCDebug(lcWire) << "<-" << reply.toHex(' ');
    return reply;
}

namespace {

void writeErrorLine(const QString& message)
{
    const QByteArray line = "Error: " + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

ExchangeResult ExchangeWithDevice(const QString& portName, const QList<FrameRequest>& frames,
                                  const ExchangeHooks& hooks, StatusReport report)
{
    ExchangeResult result;
    QString hint;
    const bool statusAfterEachFrame = report == StatusReport::Automatic && frames.size() > 1;
    {
        std::unique_ptr<QSerialPort> port;
        try {
            port = CreateDevicePort(portName);
            const int sequence = NextSequenceNumber();
            OpenDevicePort(*port);
            for (const FrameRequest& request : frames) {
                const QByteArray data = request.data ? request.data() : QByteArray();
                const QByteArray frame =
                    BuildFrame(request.command, data, sequence + request.sequenceOffset);
                const QByteArray reply = SendAndRead(*port, frame, request.waitMs);
                result.replies.append(reply);
                if (statusAfterEachFrame) {
                    const QString status = ExtractStatusText(reply);
                    if (!status.isEmpty() && hooks.showStatus)
                        hooks.showStatus(status);
                }
            }
        } catch (const DeviceError& e) {
            result.ok = false;
            result.error = e.message();
            hint = e.hint();
        }
        // Leaving the block closes the port and releases it.
    }

    if (!result.ok) {
        writeErrorLine(result.error);
        if (hooks.showError)
            hooks.showError(hint.isEmpty() ? result.error : result.error + QStringLiteral("\n\n") + hint);
        return result;
    }
    if (report == StatusReport::Automatic && frames.size() == 1 && !result.replies.isEmpty()) {
        const QString status = ExtractStatusText(result.replies.first());
        if (!status.isEmpty() && hooks.showStatus)
            hooks.showStatus(status);
    }
    return result;
}
