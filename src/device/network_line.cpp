#include "network_line.h"

#include "device_error.h"
#include "network_address.h"
#include "telnet_com_port.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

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

class NetworkLine : public DeviceLine {
public:
    NetworkLine(const LineAddress& address, int connectTimeoutMs)
        : m_line(address), m_connectTimeoutMs(connectTimeoutMs)
    {
        connect(&m_socket, &QTcpSocket::readyRead, this, [this] { readSocket(); });
        connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (m_connected)
                lineFailed(error == QAbstractSocket::RemoteHostClosedError, systemCodeOf(error));
        });
        connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
            if (m_connected)
                lineFailed(true, ECONNRESET);
        });
    }

    ~NetworkLine() override
    {
        m_connected = false;  // what the socket says from now on concerns nobody
        m_socket.disconnectFromHost();
    }

    void open() override
    {
        if (m_line.refused())
            throw DeviceError(failureOf(DeviceFailure::Kind::BadAddress, 0));  // the address says what is wrong
        connectToServer();
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_connected = true;
        if (m_line.network.kind == NetworkAddress::Kind::Rfc2217)
            setServerLine();
    }

    LineWrite write(const QByteArray& frame) override
    {
        readSocket();  // what came before the frame cannot answer it
        m_received.clear();
        if (m_lost)
            return m_lost.value();
        m_writing = true;
        m_failedWhileWriting = {};
        const QByteArray bytes = m_telnet ? m_telnet->encode(frame) : frame;
        bool written = m_socket.write(bytes) == bytes.size();
        if (written)
            written = waitUntil([this] { return m_socket.bytesToWrite() == 0; }, writeTimeoutMs(frame.size()));
        m_writing = false;
        if (m_failedWhileWriting.outcome != LineWrite::Outcome::Written)
            return m_failedWhileWriting;
        if (!written) {
            LineWrite failed;
            failed.outcome = LineWrite::Outcome::NotWritten;
            failed.systemCode = m_socket.error() == QAbstractSocket::UnknownSocketError ? ETIMEDOUT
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

    // Runs the event loop until `done` holds, the socket fails or `timeoutMs` pass: whether it held.
    template <typename Done>
    bool waitUntil(Done done, int timeoutMs)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        const auto check = [&] {
            if (done() || m_lost || m_failedWhileWriting.outcome != LineWrite::Outcome::Written ||
                m_socket.state() == QAbstractSocket::UnconnectedState)
                loop.quit();
        };
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(&m_socket, &QTcpSocket::connected, &loop, check);
        connect(&m_socket, &QTcpSocket::bytesWritten, &loop, check);
        connect(&m_socket, &QTcpSocket::readyRead, &loop, check);
        connect(&m_socket, &QTcpSocket::errorOccurred, &loop, check);
        connect(&m_socket, &QTcpSocket::disconnected, &loop, check);
        timer.start(timeoutMs);
        loop.exec();
        return done();
    }

    void connectToServer()
    {
        m_socket.connectToHost(m_line.network.host, m_line.network.port);
        if (waitUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, m_connectTimeoutMs))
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
        const bool settled = waitUntil([this] { return m_telnet->state() != State::Negotiating; }, m_connectTimeoutMs);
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
        QByteArray data = bytes;
        if (m_telnet) {
            TelnetComPort::Received in = m_telnet->received(bytes);
            if (!in.answer.isEmpty())
                m_socket.write(in.answer);
            data = in.data;
        }
        if (data.isEmpty())
            return;
        m_received += data;
        if (m_connected && !m_writing && !m_lost)
            emit bytesArrived();
    }

    void lineFailed(bool gone, int code)
    {
        if (m_lost)
            return;
        LineWrite failure;
        failure.outcome = LineWrite::Outcome::LineFailed;
        failure.gone = gone;
        failure.systemCode = code;
        m_lost = failure;
        if (m_writing) {
            m_failedWhileWriting = failure;
            return;
        }
        emit failed(gone, code);
    }

    const LineAddress m_line;
    const int m_connectTimeoutMs;
    QTcpSocket m_socket;
    std::optional<TelnetComPort> m_telnet;  // rfc2217:// only
    QByteArray m_received;                  // the device's bytes not taken yet
    bool m_connected = false;               // open() connected; failures from now on are the line's
    bool m_writing = false;
    std::optional<LineWrite> m_lost;        // the connection failed: how
    LineWrite m_failedWhileWriting;         // Written unless the connection failed during the write
};

}  // namespace

std::unique_ptr<DeviceLine> NetworkDeviceLine(const LineAddress& address, int connectTimeoutMs)
{
    return std::make_unique<NetworkLine>(address, connectTimeoutMs);
}
