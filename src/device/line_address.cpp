/*
 * Turns port names into LineAddress values, sending those that begin with a scheme through
 * ParseNetworkAddress and leaving the others serial.
 */
#include "line_address.h"

LineAddress ParseLineAddress(const QString& name, qint32 baudRate)
{
    LineAddress address;
    address.name = name;
    address.baudRate = baudRate;
    if (!IsNetworkAddress(name))
        return address;
    address.kind = LineAddress::Kind::Network;
    const AddressParse parse = ParseNetworkAddress(name);
    address.problem = parse.problem;
    // On a failed parse `network` keeps its defaults, port 0 included, and `problem` says why.
    if (parse.ok())
        address.network = parse.address;
    return address;
}

QList<LineAddress> LineAddresses(const QStringList& names, qint32 baudRate)
{
    QList<LineAddress> addresses;
    for (const QString& name : names)
        addresses.append(ParseLineAddress(name, baudRate));
    return addresses;
}
