/*
 * Puts a failure on a network line into words at three lengths: a full explanation, a few words,
 * and the English component text. The three functions switch on the failure's kind and return an
 * empty string for a kind they have no words for, which the callers in operation_text.cpp take as
 * the sign to use their own texts. Kinds that belong to connecting are answered at once; the port
 * kinds, which a serial port can report too, first ask isNetwork(). The address problems have a
 * function of their own, which the full explanation reuses for BadAddress.
 */
#include "network_text.h"

#include "input_text.h"
#include "system_errors.h"

#include "device/network_line.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

// The context of these words in Qt's translation.
class NetworkText {
    // The class name is the lookup key in the translation catalogs: renamed without them, the
    // texts would stay in Macedonian in each language.
    Q_DECLARE_TR_FUNCTIONS(NetworkText)
};

// Whole seconds for the sentence about the timeout. The division drops the remainder, so a limit
// of 2500 ms would read as 2.
constexpr int kConnectSeconds = kConnectTimeoutMs / 1000;

// The server as HOST:PORT, or the address as typed when it was not read.
QString server(const DeviceFailure& f) { return f.path.isEmpty() ? f.address.name : f.path; }

// The host alone, without the port. A refused address has no host that can be relied on, so the
// whole address as typed stands in for it.
QString host(const DeviceFailure& f) { return f.address.refused() ? f.address.name : f.address.network.host; }

// Guards the kinds shared with serial ports. NetworkComponentText is called for failures of either
// sort, so without this test a serial port would be described as a connection.
bool isNetwork(const DeviceFailure& f) { return f.address.isNetwork(); }

}  // namespace

// Picks the sentence for the problem, fills in the address and adds the advice on how to write
// one.
QString AddressProblemText(AddressProblem problem, const QString& address)
{
    // Appended after arg() has run, so it takes no part in the substitution; it starts with a
    // blank because it follows a finished sentence.
    const QString how = NetworkText::tr(" Напишете ја како socket://ДОМАЌИН:ПОРТ или rfc2217://ДОМАЌИН:ПОРТ, на пример "
                           "socket://192.168.1.50:4001 или rfc2217://[fe80::1]:2217.");
    QString what;
    switch (problem) {
    // Returns at once, since the advice below would otherwise come out alone for an address that
    // has no problem.
    case AddressProblem::None: return {};
    case AddressProblem::UnknownScheme:
        what = NetworkText::tr("Адресата „%1“ не почнува со socket:// или rfc2217://, единствените познати видови адреси.");
        break;
    case AddressProblem::ControlCharacter:
        what = NetworkText::tr("Во адресата „%1“ има контролен знак (прикажан како ·): напишете ја повторно.");
        break;
    case AddressProblem::EmptyHost: what = NetworkText::tr("Во адресата „%1“ нема име или IP-адреса на серверот."); break;
    case AddressProblem::BadHost:
        what = NetworkText::tr("Името на серверот во адресата „%1“ не е добро (IPv6-адресата оди во загради [ ])."); break;
    case AddressProblem::NoPort: what = NetworkText::tr("Во адресата „%1“ нема порт: по името на серверот доаѓа : и бројот на портот."); break;
    case AddressProblem::BadPort: what = NetworkText::tr("Портот во адресата „%1“ не е број од 1 до 65535."); break;
    case AddressProblem::TrailingText: what = NetworkText::tr("Во адресата „%1“ има нешто по бројот на портот."); break;
    }
    // FailureText hands over an address already masked by PrintableText. Masking it again changes
    // nothing, as the replacement character is not itself a control character.
    return what.arg(PrintableText(address)) + how;
}

// The texts name the address as typed, and the server as HOST:PORT where that is what must be
// checked. `unclear` brings its own leading blank and sits between what happened and the advice;
// it is used where a command may already have gone out.
QString NetworkFailureText(const DeviceFailure& f, const QString& command, const QString& unclear)
{
    using Kind = DeviceFailure::Kind;
    switch (f.kind) {
    case Kind::BadAddress:
        return AddressProblemText(f.address.problem, f.address.name);
    case Kind::HostNotFound:
        return NetworkText::tr("Серверот „%1“ од %2 не е пронајден. Проверете го името (или напишете ја IP-адресата на "
                  "серверот) и дали компјутерот е на мрежата.")
            .arg(host(f), f.address.name);
    case Kind::ConnectionRefused:
        return NetworkText::tr("Серверот %1 ја одби врската: на тој порт ништо не слуша. Проверете го бројот на портот во %2 "
                  "и дали серверот на уредот работи.")
            .arg(server(f), f.address.name);
    case Kind::ConnectTimeout:
        return NetworkText::tr("Нема врска со %1 за %2 секунди. Проверете дали серверот е вклучен и на мрежата, и адресата.")
            .arg(f.address.name)
            .arg(kConnectSeconds);
    case Kind::ComPortRefused:
        // The same kind covers a server that stayed silent and one that declined, and the system
        // code tells them apart. Each half fills its own %1 before they are joined, because the
        // first names the address and the second the server.
        return (f.systemCode == ETIMEDOUT ? NetworkText::tr("Серверот %1 не одговори на контролата на сериската порта (RFC 2217).")
                                          : NetworkText::tr("Серверот %1 не прифаќа контрола на сериската порта (RFC 2217)."))
                   .arg(f.address.name) +
               NetworkText::tr(" Ако серверот ја дава линијата непроменета (raw), изберете socket://%1; инаку вклучете RFC 2217 "
                  "на серверот.")
                   .arg(server(f));
    case Kind::PortOpen:
        if (!isNetwork(f))
            return {};
        // A reset while opening means the server was reached and then dropped the connection, so
        // the advice is about the server and its other clients, not about the network.
        if (f.systemCode == ECONNRESET)
            return NetworkText::tr("Серверот %1 ја прекина врската штом се поврза: можеби друг веќе е поврзан со уредот, или "
                      "серверот не може да ја отвори својата сериска порта. Обидете се повторно подоцна или "
                      "проверете го серверот.")
                .arg(f.address.name);
        return NetworkText::tr("Врската со %1 не може да се воспостави: %2. Проверете ја мрежата и адресата.")
            .arg(f.address.name, SystemErrorWords(f.systemCode));
    case Kind::PortGone:
        if (!isNetwork(f))
            return {};
        return NetworkText::tr("Врската со %1 се прекина за време на %2.").arg(f.address.name, command) + unclear +
               NetworkText::tr(" Проверете ја мрежата и дали серверот и уредот се вклучени.");
    case Kind::PortSetup:
        if (!isNetwork(f))
            return {};
        return NetworkText::tr("Серверот %1 не ја постави својата сериска линија на %2 бауди, 8 бита, без парност, 1 стоп-бит. "
                  "Проверете дали серверот ја дозволува таа брзина или изберете друга.")
            .arg(f.address.name)
            .arg(f.address.baudRate);
    case Kind::PortRead:
        if (!isNetwork(f))
            return {};
        return NetworkText::tr("Врската со %1 откажа додека се чекаше одговорот на %2: %3.")
                   .arg(f.address.name, command, SystemErrorWords(f.systemCode)) +
               unclear + NetworkText::tr(" Проверете ја мрежата.");
    case Kind::PortWrite:
        if (!isNetwork(f))
            return {};
        return NetworkText::tr("Наредбата %1 не може да се испрати до %2: %3. Проверете ја мрежата.")
            .arg(command, f.address.name, SystemErrorWords(f.systemCode));
    // Silence, a damaged reply and the like read the same on any line: the empty result sends
    // FailureText on to its own switch.
    default:
        return {};
    }
}

QString NetworkFailureShortText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    switch (f.kind) {
    case Kind::BadAddress: return NetworkText::tr("погрешна адреса");
    case Kind::HostNotFound: return NetworkText::tr("серверот не е пронајден");
    case Kind::ConnectionRefused: return NetworkText::tr("врската е одбиена");
    case Kind::ConnectTimeout: return NetworkText::tr("нема врска со серверот");
    case Kind::ComPortRefused: return NetworkText::tr("серверот не прифаќа RFC 2217");
    case Kind::PortOpen: return isNetwork(f) ? NetworkText::tr("врската не може да се воспостави") : QString();
    case Kind::PortGone: return isNetwork(f) ? NetworkText::tr("врската се прекина") : QString();
    case Kind::PortSetup: return isNetwork(f) ? NetworkText::tr("серверот не ја постави линијата") : QString();
    case Kind::PortRead: return isNetwork(f) ? NetworkText::tr("врската откажа") : QString();
    case Kind::PortWrite: return isNetwork(f) ? NetworkText::tr("наредбата не може да се испрати") : QString();
    default: return {};
    }
}

QString NetworkComponentText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    // The code is left out when it is 0, so a failure without a system error reads "Connection
    // lost" and one with code 104 reads "Connection lost (Error: 104)".
    const auto withCode = [&f](const char* text) {
        return f.systemCode ? QStringLiteral("%1 (Error: %2)").arg(QLatin1String(text)).arg(f.systemCode)
                            : QLatin1String(text);
    };
    switch (f.kind) {
    // This kind and the next are given without a code, whatever systemCode holds.
    case Kind::BadAddress: return QStringLiteral("Invalid address");
    case Kind::HostNotFound: return QStringLiteral("Host not found");
    case Kind::ConnectionRefused: return withCode("Connection refused");
    case Kind::ConnectTimeout: return withCode("Connection timed out");
    case Kind::ComPortRefused: return withCode("Com Port Control refused by the server");
    case Kind::PortOpen: return isNetwork(f) ? withCode("Unable to connect") : QString();
    case Kind::PortGone: return isNetwork(f) ? withCode("Connection lost") : QString();
    case Kind::PortSetup: return isNetwork(f) ? withCode("Unable to set the server's serial line") : QString();
    case Kind::PortRead: return isNetwork(f) ? withCode("Connection failed") : QString();
    case Kind::PortWrite: return isNetwork(f) ? withCode("Unable to write to the connection") : QString();
    default: return {};
    }
}

QString RawLineSpeedHint()
{
    // Takes the place of speedHint() at the end of the "no answer" text, hence the leading blank.
    return NetworkText::tr(" Брзината на линијата ја одредува серверот: проверете дали е иста како поставената на уредот.");
}
