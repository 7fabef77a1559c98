// The Telnet side of an rfc2217:// line, without a connection: what the client offers, how it answers
// the server, when the line is ready, and which bytes are the device's.
#include <QTest>

#include "device/telnet_com_port.h"

using T = TelnetComPort;
Q_DECLARE_METATYPE(TelnetComPort::State)

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray cmd(int verb, int option) { return bytes({T::kIac, verb, option}); }

// The server's answer to one Com Port Control setting: IAC SB 44 (setting + 100) value IAC SE.
QByteArray confirm(int setting, const QByteArray& value)
{
    return bytes({T::kIac, T::kSb, T::kComPortOption, setting + T::kServerOffset}) + value + bytes({T::kIac, T::kSe});
}

// The five settings confirmed as a 19200-baud 8N1 line without flow control.
QByteArray confirmAll(const QByteArray& baud = bytes({0, 0, 0x4B, 0}))
{
    return confirm(T::kSetBaudRate, baud) + confirm(T::kSetDataSize, bytes({8})) + confirm(T::kSetParity, bytes({1})) +
           confirm(T::kSetStopSize, bytes({1})) + confirm(T::kSetControl, bytes({1}));
}

// A session the server accepted, at 19200 baud, fed `server` as one stream.
T::Received negotiated(T& session, const QByteArray& server)
{
    session.start();
    return session.received(server);
}

}  // namespace

class TelnetComPortTest : public QObject {
    Q_OBJECT
private slots:
    // What the client offers at once, and the settings it sends once Com Port Control is taken.
    void offerAndSettings()
    {
        T session(19200);
        QCOMPARE(session.start(), cmd(T::kWill, 44) + cmd(T::kWill, 0) + cmd(T::kWill, 3) + cmd(T::kDo, 0) + cmd(T::kDo, 3));
        const T::Received in = session.received(cmd(T::kDo, 44));
        const QByteArray settings =
            bytes({T::kIac, T::kSb, 44, 1, 0, 0, 0x4B, 0, T::kIac, T::kSe}) + bytes({T::kIac, T::kSb, 44, 2, 8, T::kIac, T::kSe}) +
            bytes({T::kIac, T::kSb, 44, 3, 1, T::kIac, T::kSe}) + bytes({T::kIac, T::kSb, 44, 4, 1, T::kIac, T::kSe}) +
            bytes({T::kIac, T::kSb, 44, 5, 1, T::kIac, T::kSe});
        QCOMPARE(in.answer, settings);
        QCOMPARE(session.state(), T::State::Negotiating);
        QCOMPARE(session.received(confirmAll()).answer, QByteArray());
        QCOMPARE(session.state(), T::State::Ready);
    }

    // What the server says, in order, and where the session stands after it.
    void serverAnswers_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<T::State>("state");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray accept = cmd(T::kDo, 44);
        QTest::newRow("accepted and confirmed") << accept + confirmAll() << T::State::Ready << QByteArray();
        QTest::newRow("declined") << cmd(T::kDont, 44) << T::State::OptionRefused << QByteArray();
        QTest::newRow("confirmed at another speed")
            << accept + confirmAll(bytes({0, 0, 0x25, 0x80})) << T::State::SettingRefused << QByteArray();
        QTest::newRow("a setting not confirmed yet")
            << accept + confirm(T::kSetBaudRate, bytes({0, 0, 0x4B, 0})) << T::State::Negotiating << QByteArray();
        // ser2net's own offers: no go-ahead and binary are taken without a word, its echo declined.
        QTest::newRow("offers of the server")
            << cmd(T::kWill, 3) + cmd(T::kDo, 3) + cmd(T::kWill, 1) + cmd(T::kDont, 1) + cmd(T::kDo, 0) + cmd(T::kWill, 0) +
                   accept + confirmAll()
            << T::State::Ready << cmd(T::kDont, 1);
        QTest::newRow("an option not asked for, declined once")
            << cmd(T::kDo, 24) + cmd(T::kWill, 31) + cmd(T::kDo, 24) + cmd(T::kWill, 31) + accept + confirmAll()
            << T::State::Ready << cmd(T::kWont, 24) + cmd(T::kDont, 31);
        QTest::newRow("the server's echo offered again, declined once")
            << cmd(T::kWill, 1) + accept + cmd(T::kWill, 1) + confirmAll() + cmd(T::kWill, 1) << T::State::Ready
            << cmd(T::kDont, 1);
        // A confirmation broken off by another command is none: the line is not set by it, nor
        // refused by a value it held.
        const QByteArray brokenBaud = bytes({T::kIac, T::kSb, 44, T::kSetBaudRate + T::kServerOffset, 0, 0, 0x4B, 0, T::kIac, 241});
        QTest::newRow("a confirmation broken off by a NOP") << accept + brokenBaud + confirmAll().mid(10) << T::State::Negotiating
                                                            << QByteArray();
        QTest::newRow("another speed, broken off by a NOP")
            << accept + bytes({T::kIac, T::kSb, 44, T::kSetBaudRate + T::kServerOffset, 0, 0, 0x25, 0x80, T::kIac, 241}) +
                   confirmAll().mid(10)
            << T::State::Negotiating << QByteArray();
        QTest::newRow("broken off, then confirmed whole") << accept + brokenBaud + confirmAll() << T::State::Ready
                                                          << QByteArray();
        QTest::newRow("notifications while setting")
            << accept + bytes({T::kIac, T::kSb, 44, 107, 0x30, T::kIac, T::kSe}) + confirmAll() +
                   bytes({T::kIac, T::kSb, 44, 106, 0x60, T::kIac, T::kSe})
            << T::State::Ready << QByteArray();
    }
    void serverAnswers()
    {
        QFETCH(QByteArray, server);
        QFETCH(T::State, state);
        QFETCH(QByteArray, answer);
        T session(19200);
        const T::Received in = negotiated(session, server);
        QCOMPARE(session.state(), state);
        const qsizetype settings = in.answer.indexOf(bytes({T::kIac, T::kSb}));
        QCOMPARE(settings < 0 ? in.answer : in.answer.left(settings) + in.answer.mid(in.answer.lastIndexOf(bytes({T::kIac, T::kSe})) + 2),
                 answer);
        QCOMPARE(in.data, QByteArray());
    }

    // Only the device's bytes are data: FF comes doubled, every command and notification is taken
    // off, whether or not it is split between two reads.
    void deviceBytes_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArray>("data");
        const QByteArray reply("\x01\x2B\x20\x4A\x04", 5);
        QTest::newRow("plain") << reply << reply;
        QTest::newRow("FF doubled") << bytes({0x41, 0xFF, 0xFF, 0x42}) << bytes({0x41, 0xFF, 0x42});
        QTest::newRow("notification amid the reply")
            << reply.left(2) + bytes({T::kIac, T::kSb, 44, 107, 0xFF, 0xFF, T::kIac, T::kSe}) + reply.mid(2) << reply;
        QTest::newRow("NOP and go-ahead") << bytes({T::kIac, 241, 0x41, T::kIac, 249}) << QByteArray("A");
        QTest::newRow("a negotiation amid the reply") << reply.left(3) + cmd(T::kWill, 1) + reply.mid(3) << reply;
        QTest::newRow("a command ends an unfinished subnegotiation")
            << bytes({T::kIac, T::kSb, 44, 106, 0x10, T::kIac, 241, 0x41}) << QByteArray("A");
        QTest::newRow("CR NUL kept as sent (binary)") << bytes({13, 0}) << bytes({13, 0});
    }
    void deviceBytes()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, data);
        for (qsizetype split = 0; split <= stream.size(); ++split) {
            T session(9600);
            negotiated(session, cmd(T::kDo, 44) + cmd(T::kDo, 0) + cmd(T::kWill, 0) +
                                    confirmAll(bytes({0, 0, 0x25, 0x80})));
            QCOMPARE(session.state(), T::State::Ready);
            QByteArray got = session.received(stream.left(split)).data;
            got += session.received(stream.mid(split)).data;
            QVERIFY2(got == data, qPrintable(QStringLiteral("split at %1: %2").arg(split).arg(QString::fromLatin1(got.toHex(' ')))));
        }
    }

    // Outgoing, FF is doubled; without binary transmission a CR goes as CR NUL, and CR NUL comes in as CR.
    void encode_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("incoming");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("binary: FF doubled") << true << bytes({0x01, 0xFF, 0x03}) << bytes({0x01, 0xFF, 0xFF, 0x03})
                                            << bytes({13, 0}) << bytes({13, 0});
        QTest::newRow("not binary: CR NUL") << false << bytes({0x41, 13, 0xFF}) << bytes({0x41, 13, 0, 0xFF, 0xFF})
                                            << bytes({13, 0, 13, 10}) << bytes({13, 13, 10});
    }
    void encode()
    {
        QFETCH(bool, binary);
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, incoming);
        QFETCH(QByteArray, received);
        T session(9600);
        negotiated(session, cmd(T::kDo, 44) + (binary ? cmd(T::kDo, 0) + cmd(T::kWill, 0) : cmd(T::kDont, 0) + cmd(T::kWont, 0)));
        QCOMPARE(session.encode(device), wire);
        QCOMPARE(session.received(incoming).data, received);
    }
};

QTEST_GUILESS_MAIN(TelnetComPortTest)
#include "telnet_com_port_test.moc"
