// fpsim: the virtual fiscal device. See sim/README.md for options, control lines and trace.
#include "device_model.h"
#include "paced_line.h"
#include "pty_port.h"
#include "tcp_port.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Carries signals into the event loop: the handler writes to [0], and a notifier in main() reads
// from [1].
int g_signalFds[2] = {-1, -1};

// Only write() is called here, because a signal can interrupt any code and Qt's functions may not
// be called from a handler. The byte's value means nothing; its arrival wakes the loop.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(g_signalFds[0], &c, 1);
}

// Flushed after each line because stdout is fully buffered when it is a pipe, and a script waiting
// for "ready" or for a control line's answer would otherwise not see it.
void say(const QByteArray& line)
{
    fwrite(line.constData(), 1, size_t(line.size()), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

// Runs the model against the pty: hands its sends to the paced line, writes the trace,
// reads control lines. The model's clock is microseconds since the start.
class Simulator : public QObject {
public:
    // Neither the port nor the trace file is owned: main() declares both before the simulator, so
    // they outlive it. A null trace means that nothing is traced.
    Simulator(const fpsim::ModelOptions& opt, LinePort* port, QFile* trace, bool exitOnEof, int frameTimeoutMs)
        : m_model(opt), m_port(port), m_line(port, opt.lineTime, opt.baud), m_trace(trace), m_exitOnEof(exitOnEof)
    {
        m_startNs = PacedLine::monotonicNs();
        // TX lines are written when the paced line reports the bytes, not when apply() schedules
        // them, so their times are those of the sending.
        m_line.onSent = [this](bool lost, int label, const QByteArray& bytes) {
            traceLine(lost ? "TX-LOST" : label == kEchoLabel ? "TX-ECHO" : "TX", fpsim::toHex(bytes));
        };
        // Single shot and started again after each arrival that leaves a frame incomplete, so it
        // measures the quiet since the last bytes, not the age of the frame. Once the input is
        // complete it is stopped, or it would report a timeout for nothing.
        m_frameTimer.setSingleShot(true);
        m_frameTimer.setInterval(frameTimeoutMs);
        connect(&m_frameTimer, &QTimer::timeout, this, [this] { apply(m_model.inputTimeout(nowUs())); });
        // The client's speed is asked at each arrival because the client can change it while the
        // line is open.
        connect(m_port, &LinePort::received, this, [this](const QByteArray& b) {
            apply(m_model.feed(b, nowUs(), m_port->clientBaud()));
            if (m_model.hasPartialInput())
                m_frameTimer.start();
            else
                m_frameTimer.stop();
        });
        m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_stdin, &QSocketNotifier::activated, this, [this] { readStdin(); });
    }

private:
    static constexpr int kEchoLabel = 1;  // PacedLine label of what the line gives back

    // The model's clock: monotonic, so changes of the system time do not disturb it. 2,500,000 ns
    // after the start is 2500.
    qint64 nowUs() const { return (PacedLine::monotonicNs() - m_startNs) / 1000; }

    // Each line begins with the milliseconds since the start and is flushed at once, so the file
    // can be read while fpsim runs.
    void traceLine(const char* tag, const QByteArray& payload)
    {
        if (!m_trace)
            return;
        const QByteArray ms = QByteArray::number((PacedLine::monotonicNs() - m_startNs) / 1'000'000);
        const QByteArray line = ms + ' ' + tag + ' ' + payload + '\n';
        m_trace->write(line);
        m_trace->flush();
    }

    // Carries out the model's actions in their order. Trace entries are written now; Send and Echo
    // only go to the paced line with the time they may leave. That time is turned back from the
    // model's microseconds to absolute nanoseconds: atUs 1500 becomes m_startNs + 1,500,000.
    void apply(const QList<fpsim::Action>& actions)
    {
        for (const fpsim::Action& a : actions) {
            switch (a.kind) {
            case fpsim::Action::TraceRx: traceLine("RX", fpsim::toHex(a.bytes)); break;
            case fpsim::Action::TraceRxBad: traceLine("RX-BAD", fpsim::toHex(a.bytes)); break;
            case fpsim::Action::TraceRxSkip: traceLine("RX-SKIP", fpsim::toHex(a.bytes)); break;
            case fpsim::Action::TraceRxNoise: traceLine("RX-NOISE", fpsim::toHex(a.bytes)); break;
            case fpsim::Action::Send: m_line.send(a.bytes, m_startNs + a.atUs * 1000); break;
            case fpsim::Action::Echo: m_line.send(a.bytes, m_startNs + a.atUs * 1000, kEchoLabel); break;
            }
        }
    }

    void readStdin()
    {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        // End of input or a read error. The notifier is switched off because a closed stdin stays
        // readable and would fire without end. A last line without a newline is still carried out,
        // and without --exit-on-eof the simulator goes on.
        if (n <= 0) {
            m_stdin->setEnabled(false);
            if (!m_stdinBuf.trimmed().isEmpty())
                handleControl(m_stdinBuf);
            m_stdinBuf.clear();
            if (m_exitOnEof)
                QCoreApplication::quit();
            return;
        }
        m_stdinBuf.append(buf, int(n));
        int nl;
        // One read may bring part of a line or several lines. After "sta" and then "tus\nre", the
        // line status is run and "re" waits for the rest.
        while ((nl = m_stdinBuf.indexOf('\n')) >= 0) {
            const QByteArray line = m_stdinBuf.left(nl);
            m_stdinBuf.remove(0, nl + 1);
            if (!line.trimmed().isEmpty())
                handleControl(line);
        }
    }

    void handleControl(const QByteArray& line)
    {
        bool quit = false, dropSends = false;
        const QString answer = m_model.control(QString::fromUtf8(line.trimmed()), &quit, &dropSends);
        // The model has forgotten its work, but its replies may still wait in the paced line; they
        // are dropped before the answer is given.
        if (dropSends)
            m_line.clear();
        traceLine("CTL", line.trimmed() + " -> " + answer.toUtf8());
        say(answer.toUtf8());
        // Comes after the answer, so the caller still gets it. quit() only asks the event loop to
        // end: further lines already read in the same block are still handled.
        if (quit)
            QCoreApplication::quit();
    }

    fpsim::DeviceModel m_model;
    LinePort* m_port;
    PacedLine m_line;
    QFile* m_trace;
    bool m_exitOnEof;
    // The common zero of the model's clock, the trace times and the paced line's send times; it
    // must be set before nowUs() or apply() is used.
    qint64 m_startNs = 0;
    QTimer m_frameTimer;
    QSocketNotifier* m_stdin = nullptr;
    QByteArray m_stdinBuf;
};

// The --help text above the options: what fpsim is, and its control lines, one a line.
QString description()
{
    QString text = QStringLiteral("Virtual fiscal device on a pseudo-terminal, or on a TCP port with --tcp or --listen.\n\n"
                                  "Control lines:\n");
    // Taken from the model's own list, so the help shows the control lines it lists. The width of
    // -28 pads the usage on its right, which lines up the summaries.
    for (const auto& c : fpsim::DeviceModel::controlLineHelp())
        text += QStringLiteral("  %1 %2\n").arg(QLatin1String(c.usage), -28).arg(QLatin1String(c.summary));
    return text + QStringLiteral("Each is read from standard input, one a line, and answered on standard output with ok "
                                 "or error and the reason.");
}

// "1200, 2400, ... or 115200"
QString lineSpeeds()
{
    QStringList rates;
    for (int baud : fpsim::kLineSpeeds)
        rates.append(QString::number(baud));
    // The last speed is taken off to stand after "or"; this needs a list that is not empty.
    const QString last = rates.takeLast();
    return rates.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// --listen ADDRESS:PORT: an IPv4 address, or an IPv6 address in brackets, and a port (0: any free one).
bool listenAddress(const QString& text, QHostAddress* address, quint16* port)
{
    // The last colon is the one before the port, as an IPv6 address has colons of its own. A colon
    // at 0 means that the address is empty.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    // [x]:7000 gives the host x. Without brackets a colon in the host is refused, since it would
    // be unclear where the address ends and the port begins.
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    else if (host.contains(u':'))
        return false;
    bool ok = false;
    const uint number = text.mid(colon + 1).toUInt(&ok);
    // The range is checked before the cast to quint16, which would turn 65536 into 0, the value
    // for any free port. The port is written only on success.
    if (!ok || number > 65535 || !address->setAddress(host))
        return false;
    *port = quint16(number);
    return true;
}

// --baud: one of the line speeds, or 0.
int lineSpeed(const QString& text)
{
    // 0 stands for both text that is no number and a speed not in the list: 9600 gives 9600, 9601
    // gives 0. The model divides by the speed, so main() must refuse 0 before it fills the
    // options.
    bool ok = false;
    const int baud = text.toInt(&ok);
    return ok && fpsim::isLineSpeed(baud) ? baud : 0;
}

}  // namespace

// Exit codes: 2 for refused arguments, 1 when the trace, the socket pair or the line cannot be
// opened, else the event loop's. The speed and the line options are checked before the trace file
// is opened, so a refusal there does not empty an existing trace.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fpsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FPTOOL_VERSION));

    QCommandLineParser p;
    p.setApplicationDescription(description());
    p.addHelpOption();
    p.addVersionOption();
    const QCommandLineOption nameOpt(QStringLiteral("name"), QStringLiteral("Port name (default fpsim0)."),
                                     QStringLiteral("NAME"), QStringLiteral("fpsim0"));
    const QCommandLineOption traceOpt(QStringLiteral("trace"), QStringLiteral("Write the wire trace to FILE."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption eofOpt(QStringLiteral("exit-on-eof"), QStringLiteral("Quit when stdin closes."));
    const QCommandLineOption pwOpt(QStringLiteral("operator-password"),
                                   QStringLiteral("Operator password the device accepts (default 9582)."),
                                   QStringLiteral("PW"), QStringLiteral("9582"));
    const QCommandLineOption codeOpt(QStringLiteral("transfer-code"),
                                     QStringLiteral("Manual-transfer code the device accepts (default 8047)."),
                                     QStringLiteral("CODE"), QStringLiteral("8047"));
    const QCommandLineOption seedOpt(QStringLiteral("seed-days"),
                                     QStringLiteral("Fiscal-memory records for the N days before today."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption fiscOpt(QStringLiteral("fiscalized"),
                                     QStringLiteral("Set byte 5 bits 3-6 (in service, rates set, ids, FM ready)."));
    const QCommandLineOption clockOpt(QStringLiteral("clock-unset"),
                                      QStringLiteral("Start with byte 0 bit 2 (date and time not set)."));
    const QCommandLineOption frameOpt(QStringLiteral("frame-timeout"),
                                      QStringLiteral("Quiet time (ms) after which an incomplete request is NAKed."),
                                      QStringLiteral("MS"), QStringLiteral("60"));
    const QCommandLineOption baudOpt(
        QStringLiteral("baud"),
        QStringLiteral("Line speed: %1 (default %2). A client whose line is set to another speed is not heard "
                       "nor answered.")
            .arg(lineSpeeds())
            .arg(fpsim::kDefaultBaud),
        QStringLiteral("RATE"), QString::number(fpsim::kDefaultBaud));
    const QCommandLineOption noPacingOpt(
        QStringLiteral("no-pacing"),
        QStringLiteral("Send at once, not at the line speed, and take requests as received when their last byte "
                       "arrives."));
    const QCommandLineOption tcpOpt(
        QStringLiteral("tcp"),
        QStringLiteral("Listen on 127.0.0.1 port PORT (0: a free one) instead of the pseudo-terminal: the line's "
                       "bytes raw on TCP (socket://), one client at a time, paced at --baud."),
        QStringLiteral("PORT"));
    const QCommandLineOption listenOpt(
        QStringLiteral("listen"),
        QStringLiteral("As --tcp, on another address: ADDRESS:PORT (IPv6 in brackets)."),
        QStringLiteral("ADDRESS:PORT"));
    p.addOptions({nameOpt, traceOpt, eofOpt, pwOpt, codeOpt, seedOpt, fiscOpt, clockOpt, frameOpt, baudOpt,
                  noPacingOpt, tcpOpt, listenOpt});
    // parse() alone only reports errors, which lets them be printed with the fpsim prefix and end
    // with 2; process() would print them itself and exit with 1. process() is still needed
    // afterwards, as it is what answers help and version.
    if (!p.parse(QCoreApplication::arguments())) {
        fprintf(stderr, "fpsim: %s\n", qPrintable(p.errorText()));
        return 2;
    }
    p.process(app);  // --help, --help-all, --version
    const int baud = lineSpeed(p.value(baudOpt));
    if (baud == 0) {
        fprintf(stderr, "fpsim: --baud %s is not a line speed; give %s\n", qPrintable(p.value(baudOpt)),
                qPrintable(lineSpeeds()));
        return 2;
    }

    // Where the line is: the pseudo-terminal, unless a TCP port is given.
    QHostAddress listenHost(QHostAddress::LocalHost);
    // 0 lets the system choose a free port; the one chosen is printed once the listener is up.
    quint16 listenPort = 0;
    const bool onTcp = p.isSet(tcpOpt) || p.isSet(listenOpt);
    if (p.isSet(tcpOpt) && p.isSet(listenOpt)) {
        fprintf(stderr, "fpsim: give --tcp PORT or --listen ADDRESS:PORT, not both\n");
        return 2;
    }
    if (p.isSet(tcpOpt)) {
        bool ok = false;
        const uint number = p.value(tcpOpt).toUInt(&ok);
        if (!ok || number > 65535) {
            fprintf(stderr, "fpsim: --tcp %s is not a port; give 1 to 65535, or 0 for a free one\n",
                    qPrintable(p.value(tcpOpt)));
            return 2;
        }
        listenPort = quint16(number);
    }
    if (p.isSet(listenOpt) && !listenAddress(p.value(listenOpt), &listenHost, &listenPort)) {
        fprintf(stderr, "fpsim: --listen %s is not ADDRESS:PORT (an IP address, IPv6 in brackets)\n",
                qPrintable(p.value(listenOpt)));
        return 2;
    }

    fpsim::ModelOptions opt;
    opt.operatorPassword = p.value(pwOpt).toLatin1();
    opt.transferCode = p.value(codeOpt).toLatin1();
    // A negative number of days becomes 0, as does text that is not a number.
    opt.seedDays = qMax(0, p.value(seedOpt).toInt());
    opt.fiscalized = p.isSet(fiscOpt);
    opt.clockUnset = p.isSet(clockOpt);
    opt.lineTime = !p.isSet(noPacingOpt);
    opt.baud = baud;

    QFile trace;
    if (p.isSet(traceOpt)) {
        trace.setFileName(p.value(traceOpt));
        if (!trace.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fprintf(stderr, "fpsim: cannot write trace %s: %s\n", qPrintable(trace.fileName()),
                    qPrintable(trace.errorString()));
            return 1;
        }
    }

    // Must come before the sigaction() calls, as the handler writes to this pair.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0) {
        perror("fpsim: socketpair");
        return 1;
    }
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    // Writing to a pipe or socket whose reader has gone then returns an error instead of ending
    // the process.
    signal(SIGPIPE, SIG_IGN);
    QSocketNotifier sigNotifier(g_signalFds[1], QSocketNotifier::Read);
    // The byte must be read, or the socket stays readable and the notifier fires again. This runs
    // in the event loop, where quit() may be called, and main() then goes on to its closing steps.
    QObject::connect(&sigNotifier, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] ssize_t n = ::read(g_signalFds[1], &c, 1);
        QCoreApplication::quit();
    });

    // Both kinds of line exist, but only the chosen one is opened; from here on the simulator sees
    // it only as a LinePort.
    PtyPort pty;
    TcpPort tcp;
    LinePort* port = &pty;
    QString error;
    if (onTcp) {
        port = &tcp;
        if (!tcp.listen(listenHost, listenPort, &error)) {
            fprintf(stderr, "fpsim: %s\n", qPrintable(error));
            return 1;
        }
    } else if (!pty.open(p.value(nameOpt), baud, &error)) {
        fprintf(stderr, "fpsim: %s\n", qPrintable(error));
        return 1;
    }
    // The timeout is at least 1 ms: a timer of 0 fires on the next pass of the event loop and
    // would drop a frame that arrives in two pieces.
    Simulator sim(opt, port, trace.isOpen() ? &trace : nullptr, p.isSet(eofOpt), qMax(1, p.value(frameOpt).toInt()));
    if (onTcp) {
        const QString host = tcp.address().protocol() == QAbstractSocket::IPv6Protocol
                                 ? QStringLiteral("[%1]").arg(tcp.address().toString())
                                 : tcp.address().toString();
        // Prints the port the listener really has, which matters when 0 was asked for.
        say(QStringLiteral("listen socket://%1:%2").arg(host).arg(tcp.port()).toUtf8());
    } else {
        say("port " + p.value(nameOpt).toUtf8() + ' ' + pty.ptyPath().toUtf8());
    }
    // Said only after the simulator has connected its handlers, so a script may open the line or
    // send control lines once it reads this.
    say("ready");
    const int rc = app.exec();
    pty.close();
    return rc;
}
