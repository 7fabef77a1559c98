/*
 * Starts ser2net as a child process in front of a serial device and gives tests the network
 * address to reach it at. start() picks a loopback port, writes a one-connection configuration
 * into a temporary folder, launches the program and returns true only once the port is taken.
 * stop() undoes this and also runs at the beginning of start(), on its later failures and in the
 * destructor, so one object can be started repeatedly. waitUntilDeviceReleased() watches the
 * running child's open descriptors for the device path that start() recorded.
 */
#include "ser2net_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {

// A port that nothing listens on now, on the loopback.
quint16 freeLoopbackPort()
{
    // The probe closes when it goes out of scope, which frees the port number for ser2net to bind.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Whether something listens on the loopback port: it cannot be bound then.
bool listening(quint16 port)
{
    QTcpServer probe;
    return !probe.listen(QHostAddress::LocalHost, port);
}

}  // namespace

Ser2netProcess::~Ser2netProcess() { stop(); }

QString Ser2netProcess::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

bool Ser2netProcess::start(const QString& device, Mode mode, int baud, bool charDelay)
{
    stop();
    const QString program = Ser2netProcess::program();
    if (program.isEmpty()) {
        qWarning("Ser2netProcess: ser2net is not installed (scripts/setup-deps installs it)");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    const quint16 port = freeLoopbackPort();
    if (!m_dir->isValid() || port == 0) {
        qWarning("Ser2netProcess: no temporary folder or no free port");
        return false;
    }
    const QString accepter = mode == Mode::Raw ? QStringLiteral("tcp,127.0.0.1,%1").arg(port)
                                               : QStringLiteral("telnet(rfc2217),tcp,127.0.0.1,%1").arg(port);
    const QString config = m_dir->filePath(QStringLiteral("ser2net.yaml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Filled in, the connector reads for example "serialdev,/dev/pts/3,9600n81,local".
    file.write(QStringLiteral("connection: &device\n"
                              "  accepter: %1\n"
                              "  connector: serialdev,%2,%3n81,local\n"
                              "  options:\n"
                              "    chardelay: %4\n")
                   .arg(accepter, device, QString::number(baud), charDelay ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8());
    file.close();

    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // In the foreground, without UUCP lock files, its pid file in the temporary folder.
    m_process->start(program, {QStringLiteral("-n"), QStringLiteral("-u"), QStringLiteral("-c"), config,
                               QStringLiteral("-P"), m_dir->filePath(QStringLiteral("ser2net.pid"))});
    if (!m_process->waitForStarted(5000)) {
        qWarning("Ser2netProcess: cannot start %s", qPrintable(program));
        stop();
        return false;
    }
    // The wait also ends when the process exits, so a bad configuration fails at once instead of
    // after 5 s; the second state check tells the two outcomes apart. output() must be read before
    // stop(), which destroys the process.
    if (!QTest::qWaitFor([&] { return listening(port) || m_process->state() != QProcess::Running; }, 5000) ||
        m_process->state() != QProcess::Running) {
        qWarning("Ser2netProcess: ser2net does not listen: %s", qPrintable(output()));
        stop();
        return false;
    }
    // Symbolic links are resolved because the /proc descriptor links compared later name the real
    // device node.
    m_device = QFileInfo(device).canonicalFilePath();
    m_address = QStringLiteral("%1://127.0.0.1:%2").arg(mode == Mode::Raw ? QStringLiteral("socket") : QStringLiteral("rfc2217")).arg(port);
    return true;
}

void Ser2netProcess::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(2000)) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    // The process goes before the folder that holds its configuration and pid file.
    m_process.reset();
    m_dir.reset();
    m_address.clear();
}

bool Ser2netProcess::waitUntilDeviceReleased() const
{
    // An ended process holds no descriptors, so there is nothing to wait for.
    if (!m_process || m_process->state() != QProcess::Running)
        return true;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(m_process->processId()));
    const auto holds = [&] {
        // QDir::System is needed for links that lead to device nodes, which QDir::Files alone
        // leaves out.
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            if (QFile::symLinkTarget(fds.filePath(fd)) == m_device)
                return true;
        return false;
    };
    return QTest::qWaitFor([&] { return !holds(); }, 5000);
}

QString Ser2netProcess::output() const
{
    // Reading drains the buffer: a second call returns only what arrived since the first.
    return m_process ? QString::fromLocal8Bit(m_process->readAll()) : QString();
}
