#include "device_line.h"

#include "network_address.h"
#include "network_line.h"
#include "serial_link.h"
#ifndef Q_OS_WIN
#include "serial_line_posix.h"
#endif

#include <QSerialPort>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace {

#ifdef Q_OS_WIN
// The system's code for a failure of the open port, by Qt's kind of it: errno is not read after a
// QSerialPort call (Qt's own calls may have changed it since, and Windows keeps none).
int systemCode(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::TimeoutError: return ETIMEDOUT;
    case QSerialPort::PermissionError: return EACCES;
    case QSerialPort::UnsupportedOperationError: return ENOTTY;
    default: return EIO;
    }
}

// How long writing a frame may take before it counts as failed.
constexpr int writeTimeoutMs(qsizetype frameSize) { return 100 * int(frameSize) + 1000; }

// The device's line on a QSerialPort, driven by the port's blocking waits. A failure of the port
// during a write is kept for the write's result; one at another time for the next wait.
class SerialLine : public DeviceLine {
public:
    SerialLine(const QString& portName, qint32 baudRate)
        : m_portName(portName), m_port(CreateDevicePort(portName, baudRate))
    {
        QObject::connect(m_port.get(), &QSerialPort::errorOccurred, m_port.get(),
                         [this](QSerialPort::SerialPortError error) { portError(error); });
    }

    void open() override
    {
        OpenDevicePort(*m_port, m_portName);
        m_open = true;  // what the opening met (modem lines a port has not) is the opening's own
    }

    LineWrite write(const QByteArray& frame) override
    {
        m_port->clear(QSerialPort::Input);  // nothing received before the frame can answer it
        m_writing = true;
        m_failedWhileWriting = {};
        const bool ok = m_port->write(frame) == frame.size() && m_port->waitForBytesWritten(writeTimeoutMs(frame.size()));
        const int code = systemCode(m_port->error());
        m_writing = false;
        if (!ok) {
            LineWrite failed;
            failed.outcome = LineWrite::Outcome::NotWritten;
            failed.systemCode = code;
            return failed;
        }
        return m_failedWhileWriting;
    }

    QByteArray take() override { return m_port->readAll(); }
    QString devicePath() const override { return m_port->portName(); }

    LineWait waitForInput(int ms) override
    {
        if (!m_failure && m_port->bytesAvailable() == 0)
            m_port->waitForReadyRead(std::max(ms, 0));
        if (m_failure)
            return *std::exchange(m_failure, std::nullopt);
        return {};
    }

private:
    void portError(QSerialPort::SerialPortError error)
    {
        if (!m_open || error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
            return;
        // The device is gone when the port says so, or when a read failed: the other end hung up,
        // as a pseudo-terminal does when its program ends (a read then finds the line's end).
        const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
        const int code = systemCode(error);
        if (!m_writing) {
            if (!m_failure)
                m_failure = LineWait{true, gone, code};
            return;
        }
        m_failedWhileWriting.outcome = LineWrite::Outcome::LineFailed;
        m_failedWhileWriting.gone = gone;
        m_failedWhileWriting.systemCode = code;
    }

    const QString m_portName;
    const std::unique_ptr<QSerialPort> m_port;
    bool m_open = false;
    bool m_writing = false;
    LineWrite m_failedWhileWriting;    // Written unless the port failed during the write
    std::optional<LineWait> m_failure; // the port failed outside a write: told by the next wait
};

#endif

}  // namespace

std::unique_ptr<DeviceLine> SerialDeviceLine(const QString& portName, qint32 baudRate)
{
#ifdef Q_OS_WIN
    return std::make_unique<SerialLine>(portName, baudRate);
#else
    return PosixSerialLine(portName, baudRate);
#endif
}

std::unique_ptr<DeviceLine> DeviceLineFor(const LineAddress& address)
{
    if (address.isNetwork())
        return NetworkDeviceLine(address);
    return SerialDeviceLine(address.name, address.baudRate);
}
