#pragma once
// The client's side of a Telnet connection with the Com Port Control option (RFC 2217), as rules
// without I/O: what to send when the connection is made, what the bytes that come hold (the device's
// bytes, and what to answer the server), and how the device's bytes go out.
//
// On the connection the client offers Com Port Control and asks for binary transmission and no
// go-ahead both ways; once the server takes Com Port Control, the client sets the server's serial line
// to the speed asked for, 8 data bits, no parity, 1 stop bit, no flow control. The line is ready when
// the server has confirmed each of the five with the value asked for. Options the client did not ask
// for are declined (an echo by the server too), each once: a repeat of the offer or the request is
// let pass without a word. A subnegotiation counts when it ends with IAC SE; one that another command
// breaks off is dropped unread. The server's notifications (line and modem
// state, flow control) and every other Telnet command are taken off the stream: only the device's
// bytes are data, with IAC IAC as one byte FF. Outgoing, FF is doubled, and while binary transmission
// is not agreed a CR is followed by NUL (and CR NUL coming in is CR).
#include <QByteArray>
#include <QtGlobal>

#include <array>

class TelnetComPort {
public:
    enum class State {
        Negotiating,     // the line is not set yet
        Ready,           // the server set the line as asked: the device's bytes may go
        OptionRefused,   // the server declined Com Port Control
        SettingRefused,  // the server answered a setting with another value than the one asked for
    };

    // What a piece of the stream held.
    struct Received {
        QByteArray data;    // the device's bytes, in order
        QByteArray answer;  // to send to the server now (negotiation, the line's settings)
    };

    explicit TelnetComPort(qint32 baudRate);

    // The bytes to send when the connection is made.
    QByteArray start();
    // The next bytes from the server (a Telnet command may be split anywhere between two calls).
    Received received(const QByteArray& bytes);
    // The device's bytes as they go on the connection.
    QByteArray encode(const QByteArray& deviceBytes) const;

    State state() const { return m_state; }

    // The Telnet bytes and the option numbers used, for the tests and the trace.
    static constexpr quint8 kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250, kSe = 240;
    static constexpr quint8 kBinary = 0, kEcho = 1, kSuppressGoAhead = 3, kComPortOption = 44;
    // Com Port Control commands from the client; the server answers with the command + 100.
    static constexpr quint8 kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3, kSetStopSize = 4, kSetControl = 5;
    static constexpr quint8 kServerOffset = 100;

private:
    // One side of an option (RFC 1143): off, on, or asked for and not answered yet.
    enum class Side : quint8 { No, Yes, WantYes };

    void onWill(quint8 option, QByteArray& answer);
    void onWont(quint8 option, QByteArray& answer);
    void onDo(quint8 option, QByteArray& answer);
    void onDont(quint8 option, QByteArray& answer);
    void onSubnegotiation(const QByteArray& body);
    // The line's five settings, once Com Port Control is on.
    QByteArray settings();
    bool binaryIn() const { return m_server[kBinary] == Side::Yes; }
    bool binaryOut() const { return m_client[kBinary] == Side::Yes; }
    void updateReady();

    // How the stream is read: plain data, after IAC, after IAC and a verb, in a subnegotiation.
    enum class Read : quint8 { Data, Iac, Verb, Sub, SubIac, Cr };

    const qint32 m_baudRate;
    State m_state = State::Negotiating;
    std::array<Side, 256> m_client{};  // the options the client performs
    std::array<Side, 256> m_server{};  // the options the server performs
    std::array<bool, 256> m_declinedDo{};    // the server's requests the client declined (WONT sent)
    std::array<bool, 256> m_declinedWill{};  // the server's offers the client declined (DONT sent)
    std::array<bool, 6> m_confirmed{};  // settings 1..5 confirmed with the value asked for
    bool m_settingsSent = false;
    Read m_read = Read::Data;
    quint8 m_verb = 0;
    QByteArray m_sub;
};
