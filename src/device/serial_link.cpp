#include "serial_link.h"

#include "device_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>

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

QString permissionHint(const QString& path)
{
    QString group = QStringLiteral("dialout");
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (const struct group* g = ::getgrgid(st.st_gid))
            group = QString::fromLocal8Bit(g->gr_name);
    }
    return QStringLiteral("Немате дозвола да го отворите %1. Додадете го корисникот во групата "
                          "„%2“ (sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.")
        .arg(path, group);
}

// The device path of an opened or named port ("pts/3" -> "/dev/pts/3").
QString systemPath(const QSerialPort& port)
{
    const QString name = port.portName();
    return name.startsWith(u'/') ? name : QStringLiteral("/dev/") + name;
}

bool isPseudoTerminal(const QString& path)
{
    return QFileInfo(path).canonicalFilePath().startsWith(QLatin1String("/dev/pts/"));
}

// A pseudo-terminal has no modem lines: raising DTR or RTS on it fails with ENOTTY, which is
// harmless there. On a real port it is an error.
void raiseLine(QSerialPort& port, bool (QSerialPort::*setter)(bool))
{
    errno = 0;
    if ((port.*setter)(true))
        return;
    const int code = errno;
    if (code == ENOTTY && isPseudoTerminal(systemPath(port))) {
        port.clearError();
        return;
    }
    throw DeviceError(QStringLiteral("Unable to set com state (Error: %1)").arg(code ? code : EIO));
}

}  // namespace

QString VirtualPortsDir()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/fptool/ports");
}

QStringList AvailablePortNames()
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names += info.portName();
    const QDir dir(VirtualPortsDir());
    for (const QFileInfo& link : dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (link.isSymLink() && !names.contains(link.fileName()))
            names += link.fileName();
    }
    return names;
}

QString DevicePathForPort(const QString& portName)
{
    if (portName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(portName))
        return portName;
    if (!portName.contains(u'/')) {
        const QFileInfo link(VirtualPortsDir() + u'/' + portName);
        if (link.isSymLink())
            return link.symLinkTarget();
    }
    return QSerialPortInfo(portName).systemLocation();
}

std::unique_ptr<QSerialPort> CreateDevicePort(const QString& portName)
{
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(DevicePathForPort(portName));
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(2048);
    return port;
}

void OpenDevicePort(QSerialPort& port)
{
    if (port.portName().isEmpty())
        throw DeviceError(QStringLiteral("Unable to open com port (Error: %1)").arg(ENOENT),
                          QStringLiteral("Не е избран порт. Изберете порт со „Избери порт“."));
    errno = 0;
    if (!port.open(QIODevice::ReadWrite)) {
        const int code = openErrorCode(port.error(), errno);
        const QString message = QStringLiteral("Unable to open com port (Error: %1)").arg(code);
        if (code == EACCES)
            throw DeviceError(message, permissionHint(systemPath(port)));
        throw DeviceError(message, QStringLiteral("%1: %2").arg(systemPath(port), port.errorString()));
    }
    raiseLine(port, &QSerialPort::setDataTerminalReady);
    raiseLine(port, &QSerialPort::setRequestToSend);
    // A port starts with an empty input buffer: what a device sent while nobody listened is gone.
    port.clear(QSerialPort::Input);
}
