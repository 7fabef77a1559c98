#pragma once
// A device reached over the network, named like a port: `socket://HOST:PORT` is the line's bytes on a
// TCP connection as they are (a serial-device server in raw mode, a device with a network socket of its
// own); `rfc2217://HOST:PORT` is a Telnet connection with the Com Port Control option, which sets the
// server's serial line. HOST is a name, an IPv4 address, or an IPv6 address in brackets
// ([::1]:4001, [fe80::1%eth0]:4001). The scheme is read without regard to case. Any other
// `scheme://` (tcp://, telnet://) is an address too, a malformed one: no device path is made of it.
#include <QString>

struct NetworkAddress {
    enum class Kind {
        Raw,      // socket://
        Rfc2217,  // rfc2217://
    };
    Kind kind = Kind::Raw;
    QString host;     // without the brackets of an IPv6 address
    quint16 port = 0;  // 1..65535
    bool operator==(const NetworkAddress&) const = default;
};

// What is wrong with a port name that is an address (IsNetworkAddress).
enum class AddressProblem {
    None,
    UnknownScheme,     // a scheme other than socket:// and rfc2217://: "tcp://host:4001"
    ControlCharacter,  // a control character anywhere in it (below 32, 127, 128 to 159)
    EmptyHost,    // nothing between the scheme and the port: "socket://:4001"
    BadHost,      // a character no host name holds, an unclosed "[", an IPv6 address without brackets,
                  // anything in brackets that is not an IPv6 address (with its zone of letters, digits, . - _)
    NoPort,       // no ":PORT" after the host, or nothing after the colon
    BadPort,      // the port is not a number from 1 to 65535
    TrailingText, // something after the port: a path, a query
};

struct AddressParse {
    AddressProblem problem = AddressProblem::None;
    NetworkAddress address;  // problem None: the address
    bool ok() const { return problem == AddressProblem::None; }
};

// Whether the port name is an address, well formed or not: it begins with a scheme and "://" (a
// letter, then letters, digits, '+', '-' or '.', two characters at least, so that a drive letter
// is none), known or not.
bool IsNetworkAddress(const QString& portName);

// The address a port name gives. A name that is no network address at all is BadHost; ask
// IsNetworkAddress first.
AddressParse ParseNetworkAddress(const QString& portName);
