/*
 * Recognises and parses network port names. IsNetworkAddress only asks whether a name has the
 * shape of a scheme; ParseNetworkAddress then reads scheme, host and port from left to right and
 * returns at the first problem it meets, so the order of its checks decides which problem is
 * reported. Nothing is resolved or connected here, and no state is kept between calls.
 */
#include "network_address.h"

#include "control_characters.h"

#include <QHostAddress>

#include <algorithm>

namespace {

const QLatin1String kRaw("socket://");
const QLatin1String kRfc2217("rfc2217://");

bool startsWith(const QString& text, QLatin1String scheme)
{
    return text.startsWith(scheme, Qt::CaseInsensitive);
}

// A character of a host name or an IPv4 address: letters (also of other scripts, for an
// internationalised name), digits, '-', '.', '_'.
bool isHostCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'.' || c == u'_';
}


// The zone of a link-local IPv6 address after its '%': an interface's name or number.
bool isZone(const QString& zone)
{
    return !zone.isEmpty() && std::all_of(zone.begin(), zone.end(), [](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'-' || c == u'.' || c == u'_';
    });
}

AddressParse refused(AddressProblem problem)
{
    AddressParse parse;
    parse.problem = problem;
    return parse;
}

}  // namespace

bool IsNetworkAddress(const QString& portName)
{
    const qsizetype end = portName.indexOf(QLatin1String("://"));
    if (end < 2 || !(portName[0].unicode() < 0x80 && portName[0].isLetter()))
        return false;
    return std::all_of(portName.begin(), portName.begin() + end, [](QChar c) {
        return (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'+' || c == u'-' || c == u'.';
    });
}

AddressParse ParseNetworkAddress(const QString& portName)
{
    NetworkAddress address;
    QString rest;
    // Checked before the scheme, so a control character is reported even when the scheme is
    // unknown too.
    if (HasControlCharacter(portName))
        return refused(AddressProblem::ControlCharacter);
    if (startsWith(portName, kRaw)) {
        address.kind = NetworkAddress::Kind::Raw;
        rest = portName.mid(kRaw.size());
    } else if (startsWith(portName, kRfc2217)) {
        address.kind = NetworkAddress::Kind::Rfc2217;
        rest = portName.mid(kRfc2217.size());
    } else {
        return refused(IsNetworkAddress(portName) ? AddressProblem::UnknownScheme : AddressProblem::BadHost);
    }

    // The host: "[v6]", or the characters a host name is made of.
    qsizetype afterHost = 0;
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0)
            return refused(AddressProblem::BadHost);
        address.host = rest.mid(1, close - 1);
        if (address.host.isEmpty())
            return refused(AddressProblem::EmptyHost);
        // The zone has its own, narrower check besides QHostAddress: "fe80::1%eth0" gives "eth0",
        // while an empty zone is refused.
        const qsizetype zoneAt = address.host.indexOf(u'%');
        if (QHostAddress(address.host).protocol() != QAbstractSocket::IPv6Protocol ||
            (zoneAt >= 0 && !isZone(address.host.mid(zoneAt + 1))))
            return refused(AddressProblem::BadHost);
        afterHost = close + 1;
    } else {
        // "socket://::1:4001": an IPv6 address needs its brackets, or its port cannot be told apart.
        if (rest.count(u':') > 1)
            return refused(AddressProblem::BadHost);
        // Stops at the first character no host holds: 4 for "host:4001". Whatever stopped it is
        // judged below, together with what follows a "]".
        while (afterHost < rest.size() && isHostCharacter(rest[afterHost]))
            ++afterHost;
        address.host = rest.left(afterHost);
        if (address.host.isEmpty())
            return refused(rest.isEmpty() || rest[0] == u':' ? AddressProblem::EmptyHost : AddressProblem::BadHost);
    }

    const auto endsAName = [](QChar c) { return c == u'/' || c == u'?' || c == u'#'; };
    // The size test must come first: for "[::1]" afterHost is 5, the size of `rest`, and indexing
    // there would be out of range.
    if (afterHost >= rest.size() || endsAName(rest[afterHost]))
        return refused(AddressProblem::NoPort);
    if (rest[afterHost] != u':')
        return refused(AddressProblem::BadHost);
    const QString port = rest.mid(afterHost + 1);
    qsizetype digits = 0;
    while (digits < port.size() && port[digits] >= u'0' && port[digits] <= u'9')
        ++digits;
    if (port.isEmpty() || endsAName(port[0]))
        return refused(AddressProblem::NoPort);
    // "4001/x" has 4 digits and then a slash, so TrailingText; "40a1" and "-1" are BadPort.
    if (digits < port.size())
        return refused(digits > 0 && endsAName(port[digits]) ? AddressProblem::TrailingText : AddressProblem::BadPort);
    // Only ASCII digits are left by now, so toUInt fails only on overflow; the range test refuses
    // 0 and 65536, and the cast to quint16 loses nothing.
    bool number = false;
    const uint value = port.toUInt(&number);
    if (!number || value < 1 || value > 65535)
        return refused(AddressProblem::BadPort);
    address.port = quint16(value);

    AddressParse parse;
    parse.address = address;
    return parse;
}
