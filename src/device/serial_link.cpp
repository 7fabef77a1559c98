#include "serial_link.h"

#include "device_error.h"
#include "network_address.h"

#include "platform/account.h"
#include "platform/ownership.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <cerrno>

namespace {

// The system error code of a failed open, by Qt's classification of it.
int openErrorCode(QSerialPort::SerialPortError error, int savedErrno)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return ENOENT;
    // Qt reports a port locked by another program as a permission error too.
    case QSerialPort::PermissionError: return savedErrno == EACCES || savedErrno == EPERM ? EACCES : EBUSY;
    case QSerialPort::OpenError: return EBUSY;  // already open, or locked by another program
    default: return savedErrno ? savedErrno : EIO;
    }
}

[[noreturn]] void fail(DeviceFailure::Kind kind, const QString& portName, const QString& path, int code)
{
    DeviceFailure failure;
    failure.kind = kind;
    failure.port = portName;
    failure.path = path;
    failure.systemCode = code;
    throw DeviceError(failure);
}

// The device path of a port object ("pts/3" -> "/dev/pts/3": QSerialPort keeps the name without /dev/).
QString systemPath(const QSerialPort& port)
{
    const QString name = port.portName();
    return name.isEmpty() || name.startsWith(u'/') ? name : QStringLiteral("/dev/") + name;
}

bool isPseudoTerminal(const QString& path)
{
    return QFileInfo(path).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
}

// A pseudo-terminal has no modem lines: raising DTR or RTS on it fails with ENOTTY, which is
// harmless there. On a real port it is an error.
void raiseLine(QSerialPort& port, const QString& portName, bool (QSerialPort::*setter)(bool))
{
    errno = 0;
    if ((port.*setter)(true))
        return;
    const int code = errno;
    if (code == ENOTTY && isPseudoTerminal(systemPath(port))) {
        port.clearError();
        return;
    }
    fail(DeviceFailure::Kind::PortSetup, portName, systemPath(port), code ? code : EIO);
}

// A device of the system: every port the system enumerates is one, listed or not. (A look at /dev,
// not the enumeration, which takes tens of milliseconds: this runs at every operation.)
bool isSystemPort(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && QFileInfo::exists(QStringLiteral("/dev/") + name);
}

}  // namespace

QString VirtualPortsDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/fptool/ports");
    return QDir::tempPath() + QStringLiteral("/fptool-%1/ports").arg(UserIdText());
}

bool VirtualPortsDirIsSafe(const QString& dir)
{
    // Folders (not links to them) that only this user may change.
    return CheckPrivateFolder(dir, Links::DoNotFollow).ok() &&
           CheckPrivateFolder(QFileInfo(dir).absolutePath(), Links::DoNotFollow).ok();
}

QStringList AvailablePortNames()
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names += info.portName();
    const QString dir = VirtualPortsDir();
    if (!VirtualPortsDirIsSafe(dir))
        return names;
    for (const QFileInfo& link : QDir(dir).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (link.isSymLink() && !names.contains(link.fileName()) && !isSystemPort(link.fileName()))
            names += link.fileName();
    }
    return names;
}

QString DevicePathForPort(const QString& portName)
{
    if (portName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(portName) || IsNetworkAddress(portName))
        return portName;
    if (!isSystemPort(portName) && !portName.contains(u'/')) {
        const QString dir = VirtualPortsDir();
        const QFileInfo link(dir + u'/' + portName);
        if (link.isSymLink() && VirtualPortsDirIsSafe(dir))
            return link.symLinkTarget();
    }
    return QStringLiteral("/dev/") + portName;
}

std::unique_ptr<QSerialPort> CreateDevicePort(const QString& portName, qint32 baudRate)
{
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(DevicePathForPort(portName));
    port->setBaudRate(baudRate);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(2048);
    return port;
}

void OpenDevicePort(QSerialPort& port, const QString& portName)
{
    const QString path = systemPath(port);
    if (path.isEmpty())
        fail(DeviceFailure::Kind::PortOpen, portName, path, ENOENT);  // no port chosen
    if (StatusOf(path).error == ENOENT)
        fail(DeviceFailure::Kind::NoSuchPort, portName, path, ENOENT);
    errno = 0;
    if (!port.open(QIODevice::ReadWrite)) {
        const int code = openErrorCode(port.error(), errno);
        fail(code == ENOENT ? DeviceFailure::Kind::NoSuchPort : DeviceFailure::Kind::PortOpen, portName, path, code);
    }
    raiseLine(port, portName, &QSerialPort::setDataTerminalReady);
    raiseLine(port, portName, &QSerialPort::setRequestToSend);
    // A port starts with an empty input buffer: what a device sent while nobody listened is gone.
    port.clear(QSerialPort::Input);
}
