#pragma once
// The serial port as a DeviceLine on Linux and other POSIX systems, on the device's descriptor
// itself: opened once, its line settings set in one call, DTR and RTS raised only where the device
// has them, the UUCP lock taken without a disk flush (port_lock.h). Windows uses Qt's serial port.
#include "device_line.h"

// The serial port `portName` (DevicePathForPort) at `baudRate` (one of kDeviceBaudRates), with the
// device's line settings: 8 data bits, no parity, 1 stop bit, no flow control, raw bytes. open():
// - NoSuchPort when nothing is at the path; PortOpen with EBUSY when another program has the port
//   (its lock, or the device's exclusive use), EACCES when the user may not open it, ENOTTY when it
//   is no terminal device, ENOENT when no port is chosen;
// - the port is taken for exclusive use (TIOCEXCL, given back when it closes);
// - DTR and RTS are raised in one call on a device with modem lines; a pseudo-terminal has none and is
//   used without them; a device with them that refuses is PortSetup with the system's code.
// Each write() first drops what came and was not taken (the kernel's input too).
std::unique_ptr<DeviceLine> PosixSerialLine(const QString& portName, qint32 baudRate);
