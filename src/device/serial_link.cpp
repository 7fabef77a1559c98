#include "serial_link.h"

#include "device_error.h"

#include "platform/account.h"
#include "platform/files.h"
#include "platform/ownership.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The system error code of a failed open, by Qt's classification of it (the same kinds on both
// systems; errno is not read after a QSerialPort call: Qt's own calls in between may have changed
// it, and Windows has none).
int openErrorCode(QSerialPort::SerialPortError error, const QString& path)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return ENOENT;
    // Qt reports a port that another program holds or has locked as a permission error too: it is
    // in use when this user may open the device.
    case QSerialPort::PermissionError: return MayOpenDevice(path) ? EBUSY : EACCES;
    case QSerialPort::OpenError: return EBUSY;  // already open, or locked by another program
    case QSerialPort::UnsupportedOperationError: return ENOTTY;
    case QSerialPort::TimeoutError: return ETIMEDOUT;
    default: return EIO;
    }
}


// The device path of a port object ("pts/3" -> "/dev/pts/3": QSerialPort keeps the name without
// /dev/). Windows names a port by itself (COM3).
QString systemPath(const QSerialPort& port)
{
    const QString name = port.portName();
#ifdef Q_OS_WIN
    return name;
#else
    return name.isEmpty() || name.startsWith(u'/') ? name : QStringLiteral("/dev/") + name;
#endif
}

// Whether the open port lacks the modem line that `setter` failed to raise. A pseudo-terminal has
// none: it refuses DTR and RTS as an operation it does not support (ENOTTY). On Windows Qt gives that
// refusal no kind of its own, so the driver is asked once more on the port's handle, and its own
// code says it: a driver without the line does not support the request (a pseudo-terminal given to
// a Windows program by Wine, some virtual and network port drivers), whatever its properties claim.
bool lacksModemLine(QSerialPort& port, bool (QSerialPort::*setter)(bool))
{
#ifdef Q_OS_WIN
    const DWORD request = setter == &QSerialPort::setDataTerminalReady ? SETDTR : SETRTS;
    if (EscapeCommFunction(reinterpret_cast<HANDLE>(port.handle()), request))
        return false;
    const DWORD code = GetLastError();
    return code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION;
#else
    Q_UNUSED(setter);
    return port.error() == QSerialPort::UnsupportedOperationError &&
           QFileInfo(systemPath(port)).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
#endif
}

// Raises one modem line. A port without that line is used without it; on a port that has it, a
// failure is an error.
void raiseLine(QSerialPort& port, const QString& portName, bool (QSerialPort::*setter)(bool))
{
    if ((port.*setter)(true))
        return;
    if (lacksModemLine(port, setter)) {
        port.clearError();
        return;
    }
    ThrowPortFailure(DeviceFailure::Kind::PortSetup, portName, systemPath(port), openErrorCode(port.error(), systemPath(port)));
}

// A device of the system: every port the system enumerates is one, listed or not. (A look at /dev or
// at the DOS devices, not the enumeration, which takes tens of milliseconds: this runs at every
// operation.)
bool isSystemPort(const QString& name)
{
#ifdef Q_OS_WIN
    return SystemDeviceExists(name);
#else
    return !name.isEmpty() && !name.contains(u'/') && QFileInfo::exists(QStringLiteral("/dev/") + name);
#endif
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

QString PortLabel(const PortChoice& port)
{
    const QString description = port.description.trimmed();
    if (description.isEmpty() || description.compare(port.name, Qt::CaseInsensitive) == 0)
        return port.name;
    return QStringLiteral("%1 (%2)").arg(description, port.name);
}

bool PortNameBefore(const QString& a, const QString& b)
{
    // The name's letters and the number it ends in: "COM12" is "COM" and 12.
    const auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        bool number = false;
        const qulonglong value = name.mid(digits).toULongLong(&number);
        return std::make_pair(name.left(digits), number ? value : 0);
    };
    const auto [lettersA, numberA] = split(a);
    const auto [lettersB, numberB] = split(b);
    if (const int letters = lettersA.compare(lettersB, Qt::CaseInsensitive))
        return letters < 0;
    if (numberA != numberB)
        return numberA < numberB;
    return a < b;
}

QList<PortChoice> AvailablePorts()
{
    QList<PortChoice> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (std::none_of(ports.begin(), ports.end(), [&](const PortChoice& p) { return p.name == info.portName(); }))
            ports.append({info.portName(), info.description()});
    }
    std::sort(ports.begin(), ports.end(),
              [](const PortChoice& a, const PortChoice& b) { return PortNameBefore(a.name, b.name); });
#ifdef Q_OS_WIN
    return ports;  // virtual ports are links to pseudo-terminals: Linux's
#endif
    const QString dir = VirtualPortsDir();
    if (!VirtualPortsDirIsSafe(dir))
        return ports;
    for (const QFileInfo& link : QDir(dir).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString name = link.fileName();
        if (link.isSymLink() && !isSystemPort(name) &&
            std::none_of(ports.begin(), ports.end(), [&](const PortChoice& p) { return p.name == name; }))
            ports.append({name, QString()});
    }
    return ports;
}

QStringList AvailablePortNames()
{
    QStringList names;
    for (const PortChoice& port : AvailablePorts())
        names += port.name;
    return names;
}

QString DevicePathForPort(const QString& portName)
{
    if (portName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(portName))
        return portName;
#ifdef Q_OS_WIN
    return portName;  // COM3, or \\.\COM10
#endif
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
        ThrowPortFailure(DeviceFailure::Kind::PortOpen, portName, path, ENOENT);  // no port chosen
    if (!SystemDeviceExists(path))
        ThrowPortFailure(DeviceFailure::Kind::NoSuchPort, portName, path, ENOENT);
    if (!port.open(QIODevice::ReadWrite)) {
        const int code = openErrorCode(port.error(), path);
        ThrowPortFailure(code == ENOENT ? DeviceFailure::Kind::NoSuchPort : DeviceFailure::Kind::PortOpen, portName, path, code);
    }
    raiseLine(port, portName, &QSerialPort::setDataTerminalReady);
    raiseLine(port, portName, &QSerialPort::setRequestToSend);
    // A port starts with an empty input buffer: what a device sent while nobody listened is gone.
    port.clear(QSerialPort::Input);
}
