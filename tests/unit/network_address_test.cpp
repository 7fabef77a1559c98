// A device on the network named like a port: which names are addresses, and what a malformed one lacks.
#include <QTest>

#include "device/network_address.h"

Q_DECLARE_METATYPE(AddressProblem)
Q_DECLARE_METATYPE(NetworkAddress::Kind)

class NetworkAddressTest : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("highest port") << "socket://h:65535" << ok << raw << "h" << 65535;
        QTest::newRow("no port") << "socket://192.168.1.50" << AddressProblem::NoPort << raw << "" << 0;
        QTest::newRow("colon, no number") << "socket://host:" << AddressProblem::NoPort << raw << "" << 0;
        QTest::newRow("a path, no port") << "socket://host/dev" << AddressProblem::NoPort << raw << "" << 0;
        QTest::newRow("port 0") << "socket://host:0" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("port 65536") << "rfc2217://host:65536" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("port not a number") << "socket://host:telnet" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("port, negative") << "socket://host:-1" << AddressProblem::BadPort << raw << "" << 0;
        QTest::newRow("empty host") << "socket://:4001" << AddressProblem::EmptyHost << raw << "" << 0;
        QTest::newRow("nothing after the scheme") << "rfc2217://" << AddressProblem::EmptyHost << raw << "" << 0;
        QTest::newRow("empty brackets") << "socket://[]:4001" << AddressProblem::EmptyHost << raw << "" << 0;
        QTest::newRow("IPv6 without brackets") << "socket://::1:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("unclosed bracket") << "socket://[::1:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("no IPv6 in brackets") << "socket://[kasa]:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("blank in the host") << "socket://my host:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("user in the host") << "socket://root@host:4001" << AddressProblem::BadHost << raw << "" << 0;
        QTest::newRow("a query after the port") << "socket://host:4001?logging=debug" << AddressProblem::TrailingText
                                                << raw << "" << 0;
    }
    void parse()
    {
        QFETCH(QString, name);
        QFETCH(AddressProblem, problem);
        QVERIFY(IsNetworkAddress(name));
        const AddressParse parse = ParseNetworkAddress(name);
        QCOMPARE(parse.problem, problem);
        if (problem != AddressProblem::None)
            return;
        QFETCH(NetworkAddress::Kind, kind);
        QFETCH(QString, host);
        QFETCH(int, port);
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
        QTest::newRow("another scheme") << "tcp://host:4001";
        QTest::newRow("empty") << "";
    }
    void portNamesAreNoAddresses()
    {
        QFETCH(QString, name);
        QVERIFY(!IsNetworkAddress(name));
    }
};

QTEST_GUILESS_MAIN(NetworkAddressTest)
#include "network_address_test.moc"
