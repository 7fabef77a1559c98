/*
 * Runs the client side of a Telnet connection that carries a serial port, without doing any input
 * or output itself: callers pass in received bytes and get back device data and the bytes to
 * answer with. start() makes the offers, the server's DO for the COM port option brings out the
 * line settings, and the port becomes Ready once that option is on and each setting has been
 * confirmed with the value asked for. A refusal during negotiation ends it in a state of its own.
 * The reader's position is kept between calls, so a sequence may be split anywhere.
 */
#include "telnet_com_port.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr quint8 kCr = 13;
constexpr quint8 kNul = 0;
constexpr quint8 kDataSize8 = 8, kParityNone = 1, kStopSize1 = 1, kNoFlowControl = 1;

// The options the client performs, and those it asks the server to perform.
bool clientWants(quint8 option)
{
    return option == TelnetComPort::kComPortOption || option == TelnetComPort::kBinary ||
           option == TelnetComPort::kSuppressGoAhead;
}
bool serverWanted(quint8 option)
{
    return option == TelnetComPort::kBinary || option == TelnetComPort::kSuppressGoAhead;
}

QByteArray bytesOf(std::initializer_list<quint8> bytes)
{
    QByteArray out;
    for (quint8 byte : bytes)
        out.append(char(byte));
    return out;
}

QByteArray command(quint8 verb, quint8 option)
{
    return bytesOf({TelnetComPort::kIac, verb, option});
}

// A byte inside a subnegotiation or in the data: FF doubled.
void appendEscaped(QByteArray& out, quint8 byte)
{
    out.append(char(byte));
    if (byte == TelnetComPort::kIac)
        out.append(char(byte));
}

// The value a setting is asked for with, as the server confirms it.
QByteArray settingValue(quint8 setting, qint32 baudRate)
{
    switch (setting) {
    case TelnetComPort::kSetBaudRate: {
        const quint32 rate = quint32(baudRate);
        // Highest byte first: 9600 is 0x2580 and goes out as 00 00 25 80.
        return bytesOf({quint8(rate >> 24), quint8(rate >> 16), quint8(rate >> 8), quint8(rate)});
    }
    case TelnetComPort::kSetDataSize: return QByteArray(1, char(kDataSize8));
    case TelnetComPort::kSetParity: return QByteArray(1, char(kParityNone));
    case TelnetComPort::kSetStopSize: return QByteArray(1, char(kStopSize1));
    case TelnetComPort::kSetControl: return QByteArray(1, char(kNoFlowControl));
    default: return {};
    }
}

}  // namespace

TelnetComPort::TelnetComPort(qint32 baudRate) : m_baudRate(baudRate)
{
    m_client.fill(Side::No);
    m_server.fill(Side::No);
}

QByteArray TelnetComPort::start()
{
    QByteArray out;
    for (quint8 option : {kComPortOption, kBinary, kSuppressGoAhead}) {
        // WantYes records that a request is out. The server's agreement then only completes it;
        // with No still here, onDo would send a second WILL.
        m_client[option] = Side::WantYes;
        out += command(kWill, option);
    }
    for (quint8 option : {kBinary, kSuppressGoAhead}) {
        m_server[option] = Side::WantYes;
        out += command(kDo, option);
    }
    return out;
}

QByteArray TelnetComPort::settings()
{
    // The settings go out once per object, so a repeated DO for the COM port option adds nothing
    // to the answer.
    if (m_settingsSent)
        return {};
    m_settingsSent = true;
    QByteArray out;
    for (quint8 setting : {kSetBaudRate, kSetDataSize, kSetParity, kSetStopSize, kSetControl}) {
        out += bytesOf({kIac, kSb, kComPortOption, setting});
        // Only the value is escaped. The IAC bytes around it are real commands and must stay
        // single.
        for (const char byte : settingValue(setting, m_baudRate))
            appendEscaped(out, quint8(byte));
        out += bytesOf({kIac, kSe});
    }
    return out;
}

void TelnetComPort::onWill(quint8 option, QByteArray& answer)
{
    switch (m_server[option]) {
    case Side::Yes: return;
    // This WILL answers the DO already sent, so it gets no reply; confirming a confirmation could
    // keep both ends answering each other forever.
    case Side::WantYes: m_server[option] = Side::Yes; return;
    case Side::No:
        if (serverWanted(option)) {
            m_server[option] = Side::Yes;
            answer += command(kDo, option);
        } else if (!std::exchange(m_declinedWill[option], true)) {
            answer += command(kDont, option);
        }
        return;
    }
}

void TelnetComPort::onWont(quint8 option, QByteArray& answer)
{
    const Side was = m_server[option];
    m_server[option] = Side::No;
    // From WantYes the WONT is the server's refusal of our DO and needs no reply; only an option
    // that was on has its end acknowledged.
    if (was == Side::Yes)
        answer += command(kDont, option);
}

void TelnetComPort::onDo(quint8 option, QByteArray& answer)
{
    switch (m_client[option]) {
    case Side::Yes: return;
    // Leaves the switch instead of returning, because agreement to the COM port option must still
    // reach the settings below.
    case Side::WantYes: m_client[option] = Side::Yes; break;
    case Side::No:
        if (!clientWants(option)) {
            if (!std::exchange(m_declinedDo[option], true))
                answer += command(kWont, option);
            return;
        }
        m_client[option] = Side::Yes;
        answer += command(kWill, option);
        break;
    }
    if (option == kComPortOption)
        answer += settings();
}

void TelnetComPort::onDont(quint8 option, QByteArray& answer)
{
    const Side was = m_client[option];
    m_client[option] = Side::No;
    if (was == Side::Yes)
        answer += command(kWont, option);
    // Without the COM port option the line cannot be set, so its refusal ends the negotiation.
    // Once the state has left Negotiating, a DONT still turns the option off but the state stays
    // as it is.
    if (was != Side::No && option == kComPortOption && m_state == State::Negotiating)
        m_state = State::OptionRefused;
}

void TelnetComPort::onSubnegotiation(const QByteArray& body)
{
    // Only the answers to the settings matter; notifications of the line's and the modem's state,
    // flow control and the server's signature are passed over.
    if (body.size() < 2 || quint8(body[0]) != kComPortOption)
        return;
    // The server numbers its answers kServerOffset above the client's requests; subtracting it
    // gives the setting's own number, which also indexes m_confirmed. Anything outside the range
    // of settings sent is ignored.
    const int setting = quint8(body[1]) - kServerOffset;
    if (setting < kSetBaudRate || setting > kSetControl || m_state != State::Negotiating)
        return;
    // The server answers with the value it really uses. If 9600 was asked for and 19200 comes
    // back, the port is refused rather than used at the wrong speed, and later confirmations no
    // longer count.
    if (body.mid(2) != settingValue(quint8(setting), m_baudRate)) {
        m_state = State::SettingRefused;
        return;
    }
    m_confirmed[size_t(setting)] = true;
}

void TelnetComPort::updateReady()
{
    // Confirmations alone are not enough: the server must also have agreed to the option. Either
    // may come first, since both are remembered until this check passes.
    if (m_state != State::Negotiating || m_client[kComPortOption] != Side::Yes)
        return;
    for (int setting = kSetBaudRate; setting <= kSetControl; ++setting) {
        if (!m_confirmed[size_t(setting)])
            return;
    }
    m_state = State::Ready;
}

TelnetComPort::Received TelnetComPort::received(const QByteArray& bytes)
{
    // A subnegotiation longer than any the option knows is no answer of a server to keep whole.
    constexpr qsizetype kLongestSubnegotiation = 1024;
    Received out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint8 byte = quint8(bytes[i]);
        switch (m_read) {
        case Read::Cr:
            // The CR itself was already delivered, so only a NUL after it is dropped as padding.
            // Any other byte is handled as ordinary data, including an IAC that starts a command.
            m_read = Read::Data;
            if (byte == kNul)
                break;
            [[fallthrough]];
        case Read::Data:
            if (byte == kIac) {
                m_read = Read::Iac;
            } else {
                out.data.append(char(byte));
                // CR NUL stands for a lone CR only while binaryIn() is false; in binary mode a NUL
                // after a CR is a device byte and must be kept.
                if (byte == kCr && !binaryIn())
                    m_read = Read::Cr;
            }
            break;
        case Read::Iac:
            if (byte == kIac) {
                out.data.append(char(byte));
                m_read = Read::Data;
            } else if (byte >= kWill && byte <= kDont) {
                m_verb = byte;
                m_read = Read::Verb;
            } else if (byte == kSb) {
                m_sub.clear();
                m_read = Read::Sub;
            } else {
                m_read = Read::Data;  // NOP, go-ahead, data mark, break, ...: no device byte
            }
            break;
        case Read::Verb:
            switch (m_verb) {
            case kWill: onWill(byte, out.answer); break;
            case kWont: onWont(byte, out.answer); break;
            case kDo: onDo(byte, out.answer); break;
            case kDont: onDont(byte, out.answer); break;
            }
            m_read = Read::Data;
            break;
        case Read::Sub:
            // Beyond the limit bytes are dropped but reading goes on to the closing IAC SE, so the
            // rest of an overlong body never leaks into the device data.
            if (byte == kIac)
                m_read = Read::SubIac;
            else if (m_sub.size() < kLongestSubnegotiation)
                m_sub.append(char(byte));
            break;
        case Read::SubIac:
            if (byte == kIac) {
                if (m_sub.size() < kLongestSubnegotiation)
                    m_sub.append(char(byte));
                m_read = Read::Sub;
                break;
            }
            // IAC SE ends it whole; another command inside breaks it off: what it held is dropped
            // unread, and the command is read as such.
            if (byte == kSe)
                onSubnegotiation(m_sub);
            m_sub.clear();
            m_read = Read::Data;
            if (byte != kSe) {
                m_read = Read::Iac;
                // Steps back so the loop reads this byte again as the one after IAC. For IAC SB
                // ... IAC WILL, the WILL is thus obeyed instead of lost.
                --i;
            }
            break;
        }
    }
    // Checked once after the whole chunk, when all the verbs and confirmations in it have been
    // applied.
    updateReady();
    return out;
}

QByteArray TelnetComPort::encode(const QByteArray& deviceBytes) const
{
    QByteArray out;
    out.reserve(deviceBytes.size() + 8);
    for (const char c : deviceBytes) {
        appendEscaped(out, quint8(c));
        // The mirror of the reader's CR rule: while binaryOut() is false, 0D FF becomes 0D 00 FF
        // FF; otherwise it becomes 0D FF FF.
        if (quint8(c) == kCr && !binaryOut())
            out.append(char(kNul));
    }
    return out;
}
