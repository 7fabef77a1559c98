#pragma once
// Where an operation reaches the device, as one value: a serial port by its name at the line's speed,
// or a network address (network_address.h) with its scheme. ParseLineAddress makes it once from the
// name the user typed or picked; the line, the failures, the texts, the windows and the port memory
// take the value and never read the name again.
#include "network_address.h"
#include "serial_link.h"

#include <QList>
#include <QString>
#include <QStringList>

struct LineAddress {
    enum class Kind {
        Serial,   // a serial port: its name, as the system or the virtual ports folder knows it
        Network,  // socket://HOST:PORT or rfc2217://HOST:PORT
    };
    QString name;                        // as given: what every text shows and the port memory keeps
    qint32 baudRate = kDefaultBaudRate;  // the line's speed: a serial port's, or an rfc2217:// server's line
    Kind kind = Kind::Serial;
    NetworkAddress network;              // Network, well formed: its scheme, host and port
    AddressProblem problem = AddressProblem::None;  // Network: what is wrong with the address

    bool isNetwork() const { return kind == Kind::Network; }
    // A network address that is malformed: refused where it is typed; a line to it fails with
    // BadAddress before anything is tried.
    bool refused() const { return problem != AddressProblem::None; }
    // Whether the line has a speed to choose: not a raw network line (socket://), whose bytes go on as
    // they are, whatever speed is chosen (an rfc2217:// server sets its serial line's).
    bool hasSpeed() const { return !isNetwork() || refused() || network.kind != NetworkAddress::Kind::Raw; }
    bool operator==(const LineAddress&) const = default;
};

// The value a port name gives at `baudRate`: a network address when the name begins with
// "socket://" or "rfc2217://" (read without regard to case; `problem` says what is wrong with a
// malformed one), a serial port otherwise (any name; an empty one is no port chosen).
LineAddress ParseLineAddress(const QString& name, qint32 baudRate = kDefaultBaudRate);

// The addresses of these port names at `baudRate`, in order (ParseLineAddress).
QList<LineAddress> LineAddresses(const QStringList& names, qint32 baudRate);
