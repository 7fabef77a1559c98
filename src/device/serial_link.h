#pragma once
// The serial port of one operation, and the names of the ports a user can pick.
#include <QList>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>

// Folder of the virtual ports: symbolic links to terminal devices, named after the port.
// $XDG_RUNTIME_DIR/fptool/ports, or <temp>/fptool-<uid>/ports when XDG_RUNTIME_DIR is unset.
QString VirtualPortsDir();

// True when the virtual ports folder and the folder above it belong to this user and nobody else
// may write into them. Links in any other folder are ignored: they could lead anywhere.
bool VirtualPortsDirIsSafe(const QString& dir = VirtualPortsDir());

// A port as a list offers it: its name, which goes to the line, and what the system says it is.
struct PortChoice {
    QString name;         // COM5, ttyUSB0, or a virtual port's name
    QString description;  // "USB-SERIAL CH340", as Qt gives it; empty when it gives none
    bool operator==(const PortChoice&) const = default;
};

// What a list shows for a port: "USB-SERIAL CH340 (COM5)", or the name alone when there is no
// description or it says no more than the name.
QString PortLabel(const PortChoice& port);

// Whether port `a` comes before `b` in a list: by the letters before the number at the end of the
// name (COM, ttyS, ttyUSB; case aside), then by that number (COM1, COM5, COM12), then by the name.
bool PortNameBefore(const QString& a, const QString& b);

// The serial ports the system enumerates, in PortNameBefore's order, with their descriptions; then
// the virtual ports (no description), each name once. A virtual port never hides a system port of
// the same name.
QList<PortChoice> AvailablePorts();
// The names of AvailablePorts(), in its order.
QStringList AvailablePortNames();

// The path a serial port's name opens: an absolute path as it is; the system's device of that name
// when there is one (also when it is not enumerated); else a virtual port's link target; else /dev/<name>.
QString DevicePathForPort(const QString& portName);

// The line speeds the device family uses, slowest first; 9600 unless the user chose another. The
// other line settings are fixed by the device's protocol (CreateDevicePort).
constexpr qint32 kDefaultBaudRate = 9600;
constexpr std::array<qint32, 8> kDeviceBaudRates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr bool IsDeviceBaudRate(qint32 rate)
{
    return std::find(kDeviceBaudRates.begin(), kDeviceBaudRates.end(), rate) != kDeviceBaudRates.end();
}

// A port object with the device's line settings: the given speed, 8 data bits, no parity, 1 stop
// bit, no flow control (fixed by the device's protocol), 2048-byte read buffer. Not open yet.
std::unique_ptr<QSerialPort> CreateDevicePort(const QString& portName, qint32 baudRate = kDefaultBaudRate);

// Opens the port for exclusive use and raises DTR and RTS where the port has them: a port without
// modem lines is used without them (on Linux a pseudo-terminal, which refuses them as an operation
// it does not support; on Windows a port whose driver does not support raising the line, as Wine's
// port mapped to a pseudo-terminal). Throws DeviceError with the system error code:
// NoSuchPort when there is no device at the port's path, PortOpen when it cannot be opened (or no
// port is chosen), PortSetup when a port that has DTR or RTS cannot raise it.
void OpenDevicePort(QSerialPort& port, const QString& portName);
