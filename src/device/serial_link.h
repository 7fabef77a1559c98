#pragma once
// The serial port of one operation, and the names of the ports a user can pick.
#include <QSerialPort>
#include <QStringList>

#include <memory>

// Folder of the virtual ports: symbolic links to terminal devices, named after the port.
// $XDG_RUNTIME_DIR/fptool/ports, or the system temp folder's fptool/ports.
QString VirtualPortsDir();

// The serial ports the system enumerates, then the virtual ports, each name once.
QStringList AvailablePortNames();

// The path a port name opens: a virtual port's link target, an absolute path as it is, or the
// system's device path of the name ("ttyS0" -> "/dev/ttyS0").
QString DevicePathForPort(const QString& portName);

// A port object with the fixed line settings: 9600 baud, 8 data bits, no parity, 1 stop bit, no
// flow control, 2048-byte read buffer. Not open yet.
std::unique_ptr<QSerialPort> CreateDevicePort(const QString& portName);

// Opens the port for exclusive use and raises DTR and RTS. Throws DeviceError
// "Unable to open com port (Error: N)" with the system error code N.
void OpenDevicePort(QSerialPort& port);
