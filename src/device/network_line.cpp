#include "network_line.h"

#include "device_error.h"
#include "network_address.h"
#include "telnet_com_port.h"

#include "platform/socket_ack.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <cerrno>
#include <optional>

namespace {

// How long writing a frame may take before it counts as failed.
constexpr int writeTimeoutMs(qsizetype frameSize) { return 100 * int(frameSize) + 1000; }

// The system error code that stands for a socket's error.
int systemCodeOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return ECONNREFUSED;
    case QAbstractSocket::RemoteHostClosedError: return ECONNRESET;
    case QAbstractSocket::SocketTimeoutError: return ETIMEDOUT;
    case QAbstractSocket::NetworkError: return ENETUNREACH;
    case QAbstractSocket::SocketAccessError: return EACCES;
    case QAbstractSocket::SocketResourceError: return ENOBUFS;
    default: return EIO;
    }
}

// The line on a QTcpSocket, driven by the socket's blocking waits (each bounded, its deadline measured
// on one clock). The socket's bytes are read only here: write() reads and drops what came before the
// frame, waitForInput() reads what came since, the server's Telnet commands answered on the way.
class NetworkLine : public DeviceLine {
public:
    NetworkLine(const LineAddress& address, int connectTimeoutMs)
        : m_line(address), m_connectTimeoutMs(connectTimeoutMs)
    {
    }

    ~NetworkLine() override
    {
        m_socket.disconnectFromHost();
    }

    void open() override
    {
        if (m_line.refused())
            throw DeviceError(failureOf(DeviceFailure::Kind::BadAddress, 0));  // the address says what is wrong
        connectToServer();
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        AcknowledgeAtOnce(m_socket.socketDescriptor());
        m_connected = true;
        if (m_line.network.kind == NetworkAddress::Kind::Rfc2217)
            setServerLine();
    }

    LineWrite write(const QByteArray& frame) override
    {
        // What came before the frame cannot answer it: all that is there by now, also what the
        // system holds and the socket has not read yet, is dropped, never handed on.
        while (m_socket.state() == QAbstractSocket::ConnectedState && m_socket.waitForReadyRead(0))
            readSocket();
        readSocket();
        m_received.clear();
        if (m_lost)
            return m_lost.value();
        const QByteArray bytes = m_telnet ? m_telnet->encode(frame) : frame;
        AcknowledgeAtOnce(m_socket.socketDescriptor());  // the reply's first piece too
        bool written = m_socket.write(bytes) == bytes.size();
        QElapsedTimer clock;
        clock.start();
        const int timeoutMs = writeTimeoutMs(frame.size());
        while (written && !m_lost && m_socket.bytesToWrite() > 0) {
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0 || (!m_socket.waitForBytesWritten(int(left)) && !noteFailure()))
                written = m_socket.bytesToWrite() == 0;  // the time passed
        }
        if (m_lost)
            return m_lost.value();
        if (!written) {
            LineWrite failed;
            failed.outcome = LineWrite::Outcome::NotWritten;
            failed.systemCode = m_socket.error() == QAbstractSocket::UnknownSocketError ||
                                        m_socket.error() == QAbstractSocket::SocketTimeoutError
                                    ? ETIMEDOUT
                                    : systemCodeOf(m_socket.error());
            return failed;
        }
        return {};
    }

    QByteArray take() override
    {
        QByteArray bytes;
        bytes.swap(m_received);
        return bytes;
    }

    LineWait waitForInput(int ms) override
    {
        QElapsedTimer clock;
        clock.start();
        readSocket();
        while (m_received.isEmpty() && !m_lost) {
            const qint64 left = ms - clock.elapsed();
            if (left <= 0)
                break;
            if (m_socket.waitForReadyRead(int(left)))
                readSocket();
            else if (!noteFailure())
                break;  // the time passed
        }
        if (!m_received.isEmpty() || !m_lost || m_lostTold)
            return {};
        m_lostTold = true;
        return LineWait{true, m_lost->gone, m_lost->systemCode};
    }

private:
    DeviceFailure failureOf(DeviceFailure::Kind kind, int systemCode) const
    {
        DeviceFailure failure;
        failure.kind = kind;
        failure.address = m_line;
        if (const NetworkAddress& server = m_line.network; server.port)
            failure.path = server.host.contains(u':') ? QStringLiteral("[%1]:%2").arg(server.host).arg(server.port)
                                                      : QStringLiteral("%1:%2").arg(server.host).arg(server.port);
        failure.systemCode = systemCode;
        return failure;
    }

    // After a wait of the socket that came back empty: whether the connection failed (then m_lost
    // says how); false when the time passed.
    bool noteFailure()
    {
        const QAbstractSocket::SocketError error = m_socket.error();
        const bool timedOut = error == QAbstractSocket::SocketTimeoutError || error == QAbstractSocket::UnknownSocketError;
        if (!timedOut)
            lineFailed(error == QAbstractSocket::RemoteHostClosedError, systemCodeOf(error));
        else if (m_socket.state() != QAbstractSocket::ConnectedState)
            lineFailed(true, ECONNRESET);
        return m_lost.has_value();
    }

    void connectToServer()
    {
        m_socket.connectToHost(m_line.network.host, m_line.network.port);
        if (m_socket.waitForConnected(m_connectTimeoutMs))
            return;
        const QAbstractSocket::SocketError error = m_socket.error();
        const bool timedOut = m_socket.state() != QAbstractSocket::UnconnectedState ||
                              error == QAbstractSocket::SocketTimeoutError;
        m_socket.abort();
        using Kind = DeviceFailure::Kind;
        if (timedOut)
            throw DeviceError(failureOf(Kind::ConnectTimeout, ETIMEDOUT));
        switch (error) {
        case QAbstractSocket::HostNotFoundError: throw DeviceError(failureOf(Kind::HostNotFound, 0));
        case QAbstractSocket::ConnectionRefusedError: throw DeviceError(failureOf(Kind::ConnectionRefused, ECONNREFUSED));
        default: throw DeviceError(failureOf(Kind::PortOpen, systemCodeOf(error)));
        }
    }

    // rfc2217://: the server's serial line set as the device needs it, before any frame goes.
    void setServerLine()
    {
        m_telnet.emplace(m_line.baudRate);
        m_socket.write(m_telnet->start());
        using State = TelnetComPort::State;
        QElapsedTimer clock;
        clock.start();
        while (m_telnet->state() == State::Negotiating && !m_lost) {
            const qint64 left = m_connectTimeoutMs - clock.elapsed();
            if (left <= 0)
                break;
            if (m_socket.bytesToWrite() > 0 ? m_socket.waitForBytesWritten(int(left)) : m_socket.waitForReadyRead(int(left)))
                readSocket();
            else if (!noteFailure())
                break;
        }
        const bool settled = m_telnet->state() != State::Negotiating;
        if (m_lost)  // the server hung up before the line was set: nothing went to the device
            throw DeviceError(failureOf(DeviceFailure::Kind::PortOpen, ECONNRESET));
        if (!settled || m_telnet->state() == State::OptionRefused)
            throw DeviceError(failureOf(DeviceFailure::Kind::ComPortRefused, settled ? 0 : ETIMEDOUT));
        if (m_telnet->state() == State::SettingRefused)
            throw DeviceError(failureOf(DeviceFailure::Kind::PortSetup, 0));
        m_received.clear();  // what the device sent before the line was set
    }

    void readSocket()
    {
        const QByteArray bytes = m_socket.readAll();
        if (bytes.isEmpty())
            return;
        AcknowledgeAtOnce(m_socket.socketDescriptor());
        QByteArray data = bytes;
        if (m_telnet) {
            TelnetComPort::Received in = m_telnet->received(bytes);
            if (!in.answer.isEmpty())
                m_socket.write(in.answer);
            data = in.data;
        }
        m_received += data;
    }

    void lineFailed(bool gone, int code)
    {
        if (m_lost || !m_connected)
            return;
        LineWrite failure;
        failure.outcome = LineWrite::Outcome::LineFailed;
        failure.gone = gone;
        failure.systemCode = code;
        m_lost = failure;
    }

    const LineAddress m_line;
    const int m_connectTimeoutMs;
    QTcpSocket m_socket;
    std::optional<TelnetComPort> m_telnet;  // rfc2217:// only
    QByteArray m_received;                  // the device's bytes not taken yet
    bool m_connected = false;               // open() connected; failures from now on are the line's
    std::optional<LineWrite> m_lost;        // the connection failed: how
    bool m_lostTold = false;                // a wait has told the failure
};

}  // namespace

std::unique_ptr<DeviceLine> NetworkDeviceLine(const LineAddress& address, int connectTimeoutMs)
{
    return std::make_unique<NetworkLine>(address, connectTimeoutMs);
}
