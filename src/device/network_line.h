#pragma once
// The device's line on a TCP connection: socket:// (the line's bytes as they are) and rfc2217://
// (Telnet with Com Port Control: the server's serial line set to the speed and 8N1 when the line
// opens, FF doubled out and undoubled in, the server's own commands never taken for the device's
// bytes). The connection is made by open() and closed when the line is destroyed.
#include "device_line.h"
#include "line_address.h"

#include <memory>

// How long the connection (and, for rfc2217://, the server's setting of its line) may take.
constexpr int kConnectTimeoutMs = 5000;

// The line to the network address `address` (LineAddress::isNetwork), not connected yet. open() throws
// DeviceError: BadAddress for a malformed address, HostNotFound, ConnectionRefused, ConnectTimeout,
// PortOpen for another failure to connect (systemCode), ComPortRefused when an rfc2217:// server
// declines Com Port Control or does not answer it within the connect time, PortSetup when it does not
// set the line as asked. A connection lost later is the failure `gone` with ECONNRESET. The speed is
// only sent for rfc2217://; a socket:// server's line runs at its own setting.
std::unique_ptr<DeviceLine> NetworkDeviceLine(const LineAddress& address, int connectTimeoutMs = kConnectTimeoutMs);
