#include "exchange.h"

#include "sequence.h"
#include "status.h"
#include "serial_link.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <memory>

Q_LOGGING_CATEGORY(lcWire, "fptool.wire", QtWarningMsg)

namespace {

DeviceFailure frameFailure(DeviceFailure::Kind kind, const QString& portName, const FrameRequest& request,
                           int code, const QString& message, const QString& detail = {})
{
    DeviceFailure failure;
    failure.kind = kind;
    failure.port = portName;
    failure.command = request.command;
    failure.systemCode = code;
    failure.message = message;
    failure.detail = detail;
    return failure;
}

// Reads one reply: the bytes as they arrive, the answer time restarted by each of them.
class ReplyReader {
public:
    ReplyReader(QSerialPort& port, const QString& portName, const FrameRequest& request, int sequence,
                const Link& link)
        : m_port(port), m_portName(portName), m_request(request), m_link(link), m_sequence(sequence & 0xFF),
          m_answerMs(AnswerTimeMs(request.waitMs, link.minimumAnswerMs)), m_overall(link.overallLimitMs)
    {
        m_silence.setSingleShot(true);
        m_silence.setTimerType(Qt::PreciseTimer);
        m_limit.setSingleShot(true);
        QObject::connect(&m_silence, &QTimer::timeout, &m_loop, [this] { silent(); });
        QObject::connect(&m_limit, &QTimer::timeout, &m_loop, [this] { pastLimit(); });
        QObject::connect(&m_port, &QSerialPort::readyRead, &m_loop, [this] { take(); });
        QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_loop, [this](QSerialPort::SerialPortError e) {
            if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError)
                portFailed();
        });
    }

    Reply run(const QByteArray& frame)
    {
        m_frame = frame;
        send();
        m_limit.start(m_overall);
        if (!m_done)
            m_loop.exec();
        if (!m_failure.ok())
            throw DeviceError(m_failure);
        return m_reply;
    }

private:
    void send()
    {
        m_port.clear(QSerialPort::Input);  // nothing received before the frame can answer it
        m_input.clear();
        const QByteArray shown = MaskedFrameForTrace(m_frame, m_request.secretFrom, m_request.secretLength);
        m_echo.frameWritten(m_frame, shown);
        qCDebug(lcWire).noquote() << "->" << m_portName << shown.toHex(' ');
        if (m_link.onWire)
            m_link.onWire(m_portName, true, shown);
        errno = 0;
        if (m_port.write(m_frame) != m_frame.size() || !m_port.waitForBytesWritten(100 * int(m_frame.size()) + 1000)) {
            const int code = errno ? errno : EIO;
            finish(frameFailure(DeviceFailure::Kind::PortWrite, m_portName, m_request, code,
                                QStringLiteral("Unable to write to com port (Error: %1)").arg(code), m_port.errorString()));
            return;
        }
        m_silence.start(m_answerMs);
    }

    void take()
    {
        if (m_done)
            return;
        const QByteArray bytes = m_port.readAll();
        if (bytes.isEmpty())
            return;
        const QByteArray shown = m_echo.received(bytes);
        qCDebug(lcWire).noquote() << "<-" << m_portName << shown.toHex(' ');
        if (m_link.onWire)
            m_link.onWire(m_portName, false, shown);
        m_input += bytes;
        m_silence.start(m_answerMs);  // every byte, SYN too, shows the device is there
        for (;;) {
            const ReplyScan scan = ScanReply(m_input);
            switch (scan.kind) {
            case ReplyScan::Kind::NeedMore:
                return;
            case ReplyScan::Kind::Syn:
                m_input.remove(0, scan.length);
                continue;
            case ReplyScan::Kind::Nak:
                if (m_resends < Wait::kResends) {
                    ++m_resends;
                    send();
                    return;
                }
                finish(frameFailure(DeviceFailure::Kind::Refused, m_portName, m_request, EPROTO,
                                    QStringLiteral("Frame refused by the device (Error: %1)").arg(EPROTO)));
                return;
            case ReplyScan::Kind::Damaged:
                finish(frameFailure(DeviceFailure::Kind::Damaged, m_portName, m_request, EBADMSG,
                                    QStringLiteral("Damaged reply from the device (Error: %1)").arg(EBADMSG),
                                    scan.problem));
                return;
            case ReplyScan::Kind::Reply:
                m_input.remove(0, scan.length);
                if (scan.reply.sequence != m_sequence)
                    continue;  // a late answer to an earlier frame
                if (scan.reply.command != m_request.command) {
                    finish(frameFailure(DeviceFailure::Kind::NotExecuted, m_portName, m_request, EPROTO,
                                        QStringLiteral("Reply to another command (Error: %1)").arg(EPROTO),
                                        QStringLiteral("command %1 answered as %2").arg(m_request.command).arg(scan.reply.command)));
                    return;
                }
                m_reply = scan.reply;
                if (m_link.onReply)
                    m_link.onReply(m_reply);
                finish({});
                return;
            }
        }
    }

    void silent()
    {
        if (m_done)
            return;
        if (!m_input.isEmpty()) {
            finish(frameFailure(DeviceFailure::Kind::Damaged, m_portName, m_request, EBADMSG,
                                QStringLiteral("Damaged reply from the device (Error: %1)").arg(EBADMSG),
                                QStringLiteral("the reply broke off after %1 bytes").arg(m_input.size())));
            return;
        }
        DeviceFailure failure = frameFailure(DeviceFailure::Kind::NoAnswer, m_portName, m_request, ETIMEDOUT,
                                             QStringLiteral("Device timeout (Error: %1)").arg(ETIMEDOUT));
        failure.answerMs = m_answerMs;
        finish(failure);
    }

    void pastLimit()
    {
        if (m_done)
            return;
        DeviceFailure failure = frameFailure(DeviceFailure::Kind::NoAnswer, m_portName, m_request, ETIMEDOUT,
                                             QStringLiteral("Device timeout (Error: %1)").arg(ETIMEDOUT));
        failure.answerMs = m_overall;
        failure.overallLimit = true;
        finish(failure);
    }

    void portFailed()
    {
        if (m_done)
            return;
        const bool gone = m_port.error() == QSerialPort::ResourceError;
        const int code = errno ? errno : EIO;
        finish(frameFailure(gone ? DeviceFailure::Kind::PortGone : DeviceFailure::Kind::PortRead, m_portName,
                            m_request, code, QStringLiteral("Unable to read from com port (Error: %1)").arg(code),
                            m_port.errorString()));
    }

    void finish(const DeviceFailure& failure)
    {
        m_done = true;
        m_failure = failure;
        m_silence.stop();
        m_limit.stop();
        m_loop.quit();
    }

    QSerialPort& m_port;
    const QString m_portName;
    const FrameRequest& m_request;
    const Link& m_link;
    const int m_sequence;
    const int m_answerMs;
    const int m_overall;
    QEventLoop m_loop;
    QTimer m_silence;
    QTimer m_limit;
    QByteArray m_frame;
    EchoMask m_echo;
    QByteArray m_input;
    int m_resends = 0;
    bool m_done = false;
    DeviceFailure m_failure;
    Reply m_reply;
};

}  // namespace

int AnswerTimeMs(int waitMs, int minimumAnswerMs)
{
    return qMax(waitMs, minimumAnswerMs);
}

QByteArray MaskedFrameForTrace(const QByteArray& frame, int secretFrom, int secretLength)
{
    QByteArray masked = frame;
    if (secretFrom < 0 || secretLength <= 0 || frame.size() < Frame::kRequestOverhead)
        return masked;
    const qsizetype dataEnd = frame.size() - 6;  // 05, four checksum bytes, 03
    for (qsizetype i = Frame::kDataOffset + secretFrom; i < Frame::kDataOffset + secretFrom + secretLength && i < dataEnd; ++i)
        masked[i] = '*';
    for (qsizetype i = dataEnd + 1; i < dataEnd + 5; ++i)
        masked[i] = '*';
    return masked;
}

void EchoMask::frameWritten(const QByteArray& frame, const QByteArray& shown)
{
    m_next = 0;
    if (frame == shown || frame.size() != shown.size()) {
        m_frame.clear();
        m_shown.clear();
        return;
    }
    m_frame = frame;
    m_shown = shown;
}

QByteArray EchoMask::received(const QByteArray& bytes)
{
    QByteArray out = bytes;
    for (qsizetype i = 0; i < out.size() && m_next < m_frame.size(); ++i, ++m_next) {
        const bool maskedPlace = m_shown.at(m_next) != m_frame.at(m_next);
        if (!maskedPlace && out.at(i) != m_frame.at(m_next)) {
            m_next = m_frame.size();  // not an echo (any more)
            break;
        }
        out[i] = m_shown.at(m_next);
    }
    if (m_next >= m_frame.size()) {
        m_frame.clear();
        m_shown.clear();
    }
    return out;
}

Reply SendAndRead(QSerialPort& port, const QString& portName, const FrameRequest& request, int sequence,
                  const Link& link)
{
    ReplyReader reader(port, portName, request, sequence, link);
    return reader.run(BuildFrame(request.command, request.data, sequence));
}

ExchangeResult ExchangeWithDevice(const Link& link, const QList<FrameRequest>& frames,
                                  const ReplyObserver& afterEachReply, AfterRefusal afterRefusal)
{
    ExchangeResult result;
    int index = 0;
    try {
        const std::unique_ptr<QSerialPort> port = CreateDevicePort(link.portName);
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
        if (result.failure.command >= 0)  // set only by a frame's own send and read
            result.failure.frame = index;
    }
    return result;
}
