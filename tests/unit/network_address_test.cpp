// A device on the network named like a port: which names are addresses, and what a malformed one lacks.
#include <QTest>

#include "device/line_address.h"
#include "device/network_address.h"

// Runs the address parser over tables of names, once for network addresses and once for the wider
// line address that also covers serial ports. Each _data() slot fills the rows and the slot of the
// same name runs once per row, reading its columns by name with QFETCH. The parse rows pass
// IsNetworkAddress first and ParseNetworkAddress after it, so a malformed name still counts as an
// address and fails with one definite problem. The enums are declared as metatypes because test
// columns travel through QVariant.
Q_DECLARE_METATYPE(AddressProblem)
Q_DECLARE_METATYPE(NetworkAddress::Kind)

class NetworkAddressTest : public QObject {
    Q_OBJECT
private slots:
    // Rows that expect a problem fill kind, host and port with raw, "" and 0 whatever their
    // scheme, since parse() returns before it reads those columns. Only the name and the problem
    // matter there.
    void parse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<AddressProblem>("problem");
        QTest::addColumn<NetworkAddress::Kind>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        const auto ok = AddressProblem::None;
        const auto raw = NetworkAddress::Kind::Raw;
        const auto telnet = NetworkAddress::Kind::Rfc2217;
        QTest::newRow("raw, IPv4") << "socket://192.168.1.50:4001" << ok << raw << "192.168.1.50" << 4001;
        QTest::newRow("rfc2217, a name") << "rfc2217://kasa-3.lan:2217" << ok << telnet << "kasa-3.lan" << 2217;
        QTest::newRow("IPv6 in brackets") << "socket://[::1]:4001" << ok << raw << "::1" << 4001;
        QTest::newRow("scheme in capitals") << "RFC2217://host:1" << ok << telnet << "host" << 1;
        // 65535 is the largest value a quint16 holds. The row for 65536 below guards against
        // wrapping, as a plain cast would turn that into port 0.
        QTest::newRow("highest port") << "socket://h:65535" << ok << raw << "h" << 65535;
        QTest::newRow("no port") << "socket://192.168.1.50" << AddressProblem::NoPort << raw << "" << 0;
        QTest::newRow("colon, no number") << "socket://host:" << AddressProblem::NoPort << raw << "" << 0;
        // No colon follows the host, so the missing port is reported rather than the path as
        // trailing text.
        QTest::newRow("a path, no port") << "socket://host/dev" << AddressProblem::NoPort << raw << "" << 0;
        QTest::newRow("port 0") << "socket://host:0" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("port 65536") << "rfc2217://host:65536" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("port not a number") << "socket://host:telnet" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("port, negative") << "socket://host:-1" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("empty host") << "socket://:4001" << AddressProblem::EmptyHost << raw << "" << 0;
        QTest::newRow("nothing after the scheme") << "rfc2217://" << AddressProblem::EmptyHost << raw << "" << 0;
        QTest::newRow("empty brackets") << "socket://[]:4001" << AddressProblem::EmptyHost << raw << "" << 0;
        // Without brackets the colons of the address and the one before the port look alike, so
        // "::1:4001" is refused instead of being split at a guess.
        QTest::newRow("IPv6 without brackets") << "socket://::1:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("unclosed bracket") << "socket://[::1:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("no IPv6 in brackets") << "socket://[kasa]:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("blank in the host") << "socket://my host:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("user in the host") << "socket://root@host:4001" << AddressProblem::BadHost << raw << "" << 0;
        // The port 4001 is good by itself; what is refused is the text behind it, so the problem
        // differs from that of a port such as "telnet".
        QTest::newRow("a query after the port") << "socket://host:4001?logging=debug" << AddressProblem::TrailingText
                                                << raw << "" << 0;
        // The zone stays part of the host: the expected value is "fe80::1%eth0", with only the
        // brackets taken off.
        QTest::newRow("a zone after an IPv6 address") << "socket://[fe80::1%eth0]:4001" << ok << raw << "fe80::1%eth0" << 4001;
        // There is no control character in this name, only printable text, so the zone itself must
        // be judged and gives BadHost. The row further down with a real escape character gives
        // ControlCharacter instead.
        QTest::newRow("junk as the zone") << "socket://[::1%[31mred]:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("a name and a zone in brackets") << "socket://[kasa%eth0]:4001" << AddressProblem::BadHost << raw
                                                       << "" << 0;
        // Any other scheme is no device path, and the known ones are named.
        const auto unknown = AddressProblem::UnknownScheme;
        QTest::newRow("tcp://") << "tcp://127.0.0.1:4001" << unknown << raw << "" << 0;
        QTest::newRow("telnet://") << "telnet://kasa:23" << unknown << raw << "" << 0;
        QTest::newRow("a scheme with a digit and signs") << "x-rfc2217+v.2://kasa:23" << unknown << raw << "" << 0;
        QTest::newRow("a scheme with nothing after it") << "serial://" << unknown << raw << "" << 0;
        // A control character anywhere: the terminal that shows the address would act on it.
        const auto control = AddressProblem::ControlCharacter;
        QTest::newRow("NUL in the host") << QStringLiteral("socket://ka") + QChar(0) + QStringLiteral("sa:4001") << control
                                         << raw << "" << 0;
        QTest::newRow("CR after the port") << "socket://kasa:4001\r" << control << raw << "" << 0;
        QTest::newRow("vertical tab before the colon") << "rfc2217://kasa\v:2217" << control << raw << "" << 0;
        QTest::newRow("escape in the brackets") << "socket://[::1%\x1b[31mred]:4001" << control << raw << "" << 0;
        // The literal is split because a hex escape takes every hex digit that follows: "\x7f01"
        // would be read as one character instead of DEL and then "01".
        QTest::newRow("DEL in the port") << "socket://kasa:40\x7f" "01" << control << raw << "" << 0;
        // Given as a QChar since a lone byte 0x9B in a C string is not valid UTF-8 and would not
        // reach the parser as this character.
        QTest::newRow("a C1 control") << QStringLiteral("socket://kasa") + QChar(0x9B) + QStringLiteral(":4001") << control
                                      << raw << "" << 0;
        QTest::newRow("escape in an unknown scheme") << "tcp://ka\x1bsa:4001" << control << raw << "" << 0;
    }
    void parse()
    {
        QFETCH(QString, name);
        QFETCH(AddressProblem, problem);
        // Holds for the malformed rows too: the name is recognised by its shape, so a bad address
        // is reported as such and not mistaken for a port name.
        QVERIFY(IsNetworkAddress(name));
        const AddressParse parse = ParseNetworkAddress(name);
        QCOMPARE(parse.problem, problem);
        if (problem != AddressProblem::None)
            return;
        QFETCH(NetworkAddress::Kind, kind);
        QFETCH(QString, host);
        QFETCH(int, port);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The port column is an int, and braces refuse a narrowing conversion, hence
        // the explicit quint16.
        QCOMPARE(parse.address, (NetworkAddress{kind, host, quint16(port)}));
    }

    // Serial ports, virtual ports and paths are no addresses.
    void portNamesAreNoAddresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("serial port") << "ttyUSB0";
        QTest::newRow("Windows port") << "COM3";
        QTest::newRow("path") << "/dev/pts/3";
        QTest::newRow("virtual port") << "fpsim0";
        // A single letter before "://" is a drive, not a scheme, so this stays a path.
        QTest::newRow("a drive letter") << "C://ports/com1";
        QTest::newRow("a scheme without its slashes") << "socket:kasa:4001";
        // A scheme has to begin with a letter; digits count only after it, as in "x-rfc2217+v.2"
        // above.
        QTest::newRow("a digit first") << "2217://kasa:1";
        QTest::newRow("empty") << "";
    }
    void portNamesAreNoAddresses()
    {
        QFETCH(QString, name);
        QVERIFY(!IsNetworkAddress(name));
    }

    // The one value a port name gives: a serial port or a network address, at the speed chosen; a
    // raw network line alone has no speed to choose (a malformed address is not known to be raw).
    void lineAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("network");
        QTest::addColumn<AddressProblem>("problem");
        QTest::addColumn<bool>("hasSpeed");
        const auto ok = AddressProblem::None;
        QTest::newRow("serial port") << "ttyUSB0" << false << ok << true;
        QTest::newRow("path") << "/dev/pts/3" << false << ok << true;
        // A refused name still counts as a network one and keeps hasSpeed true; the lack of a
        // speed needs a raw address that parsed without a problem.
        QTest::newRow("another scheme: refused") << "tcp://host:4001" << true << AddressProblem::UnknownScheme << true;
        QTest::newRow("no port chosen") << "" << false << ok << true;
        QTest::newRow("raw network line") << "socket://10.0.0.5:4001" << true << ok << false;
        QTest::newRow("raw, scheme in capitals") << "SOCKET://10.0.0.5:4001" << true << ok << false;
        QTest::newRow("rfc2217: the server's line") << "rfc2217://[::1]:2217" << true << ok << true;
        QTest::newRow("malformed raw address") << "socket://kasa" << true << AddressProblem::NoPort << true;
    }
    void lineAddress()
    {
        QFETCH(QString, name);
        QFETCH(bool, network);
        QFETCH(AddressProblem, problem);
        QFETCH(bool, hasSpeed);
        // The same speed goes in for each row and must come back unchanged, also for a raw line
        // where hasSpeed() is false. The speed is kept, merely not offered as a choice.
        const LineAddress address = ParseLineAddress(name, 19200);
        QCOMPARE(address.name, name);
        QCOMPARE(address.baudRate, 19200);
        QCOMPARE(address.isNetwork(), network);
        QCOMPARE(address.problem, problem);
        QCOMPARE(address.refused(), problem != AddressProblem::None);
        QCOMPARE(address.hasSpeed(), hasSpeed);
        // The parsed address is compared for good network names only; for ports and refused names
        // this test expects nothing of the network member.
        if (network && problem == AddressProblem::None)
            QCOMPARE(address.network, ParseNetworkAddress(name).address);
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(NetworkAddressTest)
#include "network_address_test.moc"
