#include "exchange.h"

#include "sequence.h"
#include "status.h"
#include "serial_link.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <memory>

Q_LOGGING_CATEGORY(lcWire, "fptool.wire", QtWarningMsg)

namespace {

// How long writing a frame may take before it counts as failed.
constexpr int writeTimeoutMs(qsizetype frameSize) { return 100 * int(frameSize) + 1000; }

QString wireWhat(const WireEvent& event)
{
    switch (event.kind) {
    case WireEvent::Kind::FrameSent: return QStringLiteral("frame");
    case WireEvent::Kind::Syn: return QStringLiteral("SYN");
    case WireEvent::Kind::Nak: return QStringLiteral("NAK");
    case WireEvent::Kind::Reply: return QStringLiteral("reply");
    case WireEvent::Kind::LateReply: return QStringLiteral("late reply, skipped");
    case WireEvent::Kind::OtherCommand: return QStringLiteral("reply to another command");
    case WireEvent::Kind::Damaged: return QStringLiteral("damaged: %1").arg(event.problem);
    case WireEvent::Kind::Leftover: return QStringLiteral("no whole reply");
    }
    return {};
}

// Carries one frame's exchange out on the port: feeds FrameExchange the port's events, its clock and
// its timers, and does what the rules say. A nested event loop runs until the frame is answered or
// has failed.
class PortDriver {
public:
    PortDriver(QSerialPort& port, const QString& portName, const FrameRequest& request, int sequence,
               const Link& link)
        : m_port(port), m_portName(portName), m_link(link),
          m_rules(request, sequence, link.minimumAnswerMs, link.overallLimitMs)
    {
        m_clock.start();
        m_silence.setSingleShot(true);
        m_silence.setTimerType(Qt::PreciseTimer);
        m_limit.setSingleShot(true);
        QObject::connect(&m_silence, &QTimer::timeout, &m_loop, [this] { carryOut(m_rules.silence(m_clock.elapsed())); });
        QObject::connect(&m_limit, &QTimer::timeout, &m_loop, [this] { carryOut(m_rules.overallLimit()); });
        QObject::connect(&m_port, &QSerialPort::readyRead, &m_loop, [this] { take(); });
        QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_loop,
                         [this](QSerialPort::SerialPortError e) { portError(e); });
    }

    // The reply, or DeviceError with the failure.
    Reply run()
    {
        carryOut(m_rules.start());
        if (!m_rules.finished()) {
            m_limit.start(m_link.overallLimitMs);
            m_loop.exec();
        }
        if (!m_failure.ok())
            throw DeviceError(m_failure);
        return m_reply;
    }

private:
    void carryOut(const QList<ExchangeAction>& actions)
    {
        for (const ExchangeAction& action : actions) {
            switch (action.kind) {
            case ExchangeAction::Kind::Wire:
                if (action.wire.kind == WireEvent::Kind::FrameSent)
                    qCDebug(lcWire).noquote() << "->" << m_portName << action.wire.bytes.toHex(' ');
                else
                    qCDebug(lcWire).noquote() << "<-" << m_portName << action.wire.bytes.toHex(' ') << wireWhat(action.wire);
                if (m_link.onWire)
                    m_link.onWire(m_portName, action.wire);
                break;
            case ExchangeAction::Kind::Write:
                write(action.frame);
                break;
            case ExchangeAction::Kind::RestartAnswerTime:
                m_silence.start(action.ms);
                break;
            case ExchangeAction::Kind::Done:
                m_reply = action.reply;
                if (m_link.onReply)
                    m_link.onReply(m_reply);
                finish();
                break;
            case ExchangeAction::Kind::Failed:
                m_failure = action.failure;
                m_failure.port = m_portName;
                finish();
                break;
            }
        }
    }

    // Bytes that come while the frame goes out wait in the port until the write is over; a port
    // failure meanwhile counts after the write's own.
    void write(const QByteArray& frame)
    {
        m_port.clear(QSerialPort::Input);  // nothing received before the frame can answer it
        m_writing = true;
        m_failedWhileWriting = false;
        errno = 0;
        const bool ok = m_port.write(frame) == frame.size() && m_port.waitForBytesWritten(writeTimeoutMs(frame.size()));
        const int code = errno ? errno : EIO;
        m_writing = false;
        if (!ok)
            carryOut(m_rules.writeFailed(code, m_port.errorString()));
        else if (m_failedWhileWriting)
            carryOut(m_rules.portFailed(m_gone, m_failureCode, m_failureText));
        else
            carryOut(m_rules.written(m_clock.elapsed()));
        take();
    }

    void take()
    {
        if (m_writing || m_rules.finished())
            return;
        const QByteArray bytes = m_port.readAll();
        if (!bytes.isEmpty())
            carryOut(m_rules.bytesArrived(bytes, m_clock.elapsed()));
    }

    void portError(QSerialPort::SerialPortError error)
    {
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || m_rules.finished())
            return;
        const bool gone = m_port.error() == QSerialPort::ResourceError;
        const int code = errno ? errno : EIO;
        if (m_writing) {
            m_failedWhileWriting = true;
            m_gone = gone;
            m_failureCode = code;
            m_failureText = m_port.errorString();
            return;
        }
        carryOut(m_rules.portFailed(gone, code, m_port.errorString()));
    }

    void finish()
    {
        m_silence.stop();
        m_limit.stop();
        m_loop.quit();
    }

    QSerialPort& m_port;
    const QString m_portName;
    const Link& m_link;
    FrameExchange m_rules;
    QElapsedTimer m_clock;
    QEventLoop m_loop;
    QTimer m_silence;
    QTimer m_limit;
    bool m_writing = false;
    bool m_failedWhileWriting = false;  // the port failed during the write: ...
    bool m_gone = false;                // ... whether it is gone, ...
    int m_failureCode = 0;              // ... its code ...
    QString m_failureText;              // ... and text
    DeviceFailure m_failure;
    Reply m_reply;
};

// Writes the frame (with its own sequence number) and reads the device's reply as it arrives, until
// it is whole. Throws DeviceError when the frame fails by the rules of FrameExchange.
Reply SendAndRead(QSerialPort& port, const QString& portName, const FrameRequest& request, int sequence,
                  const Link& link)
{
    PortDriver driver(port, portName, request, sequence, link);
    return driver.run();
}

}  // namespace

ExchangeResult ExchangeWithDevice(const Link& link, const QList<FrameRequest>& frames,
                                  const ReplyObserver& afterEachReply, AfterRefusal afterRefusal)
{
    ExchangeResult result;
    int index = 0;
    try {
        const std::unique_ptr<QSerialPort> port = CreateDevicePort(link.portName, link.baudRate);
        result.sequence = NextSequenceNumber(link.sequenceFile);
        OpenDevicePort(*port, link.portName);
        for (; index < frames.size(); ++index) {
            const FrameRequest& request = frames.at(index);
            result.replies.append(SendAndRead(*port, link.portName, request, result.sequence + request.sequenceOffset, link));
            if (afterEachReply)
                afterEachReply(index, result.replies.last());
            if (afterRefusal == AfterRefusal::Stop && DecodeReplyStatus(result.replies.last()).refused()) {
                result.stoppedAt = index;
                // The device saw this frame's number last: the next operation must not start with it.
                // (When the counter cannot be rewritten, the next operation says so itself.)
                try {
                    MoveSequencePast(link.sequenceFile, result.sequence, result.sequence + request.sequenceOffset);
                } catch (const DeviceError&) {
                }
                break;
            }
        }
        // Leaving the block closes the port and releases it.
    } catch (DeviceError& error) {
        result.failure = error.failure();
        result.failure.port = link.portName;
        result.failure.baudRate = link.baudRate;
        if (result.failure.command >= 0)  // set only by a frame's own send and read
            result.failure.frame = index;
    }
    return result;
}
