// fptool-cli with a device on the network: --port with an address, the exit codes of a network line
// that does not open (3), fails during the operation (2) or is malformed (4), and the probe of an
// address with ports --probe --port.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "fpsim_fixture.h"
#include "ser2net_fixture.h"

namespace {

struct CliRun {
    int exit = -1;
    QString out;
    QString err;
};

// Takes a connection and hangs up when the first bytes come: a connection lost during the operation.
class HangingUpServer : public QObject {
public:
    HangingUpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* client = m_server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client] { client->disconnectFromHost(); });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

}  // namespace

class NetworkCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_sim;  // on TCP
    HangingUpServer m_hangsUp;
    quint16 m_freePort = 0;

    // Runs the program with the event loop going, so that a server of the test answers meanwhile.
    CliRun run(const QStringList& args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_work.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_work.filePath(QStringLiteral("state")));  // the day's journal, the numbers sent
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_work.path());
        process.start(QStringLiteral(FPTOOL_CLI), QStringList{QStringLiteral("--work-dir"), m_work.path()} + args);
        CliRun result;
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    QString expand(QString text) const
    {
        text.replace(QLatin1String("SIM"), m_sim.portName());
        text.replace(QLatin1String("HANGSUP"), QString::number(m_hangsUp.port()));
        text.replace(QLatin1String("FREE"), QString::number(m_freePort));
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sim.start({QStringLiteral("--tcp"), QStringLiteral("0")}));
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        m_freePort = probe.serverPort();
    }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        QVERIFY(m_sim.control(QStringLiteral("work 69 20")));
        m_sim.clearTrace();
    }

    // Each command line, the frames fpsim received, the JSON error's kind, a piece of stderr or
    // stdout, and the exit code.
    void commands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("kind");   // JSON error kind; empty: none
        QTest::addColumn<QString>("said");   // in stderr or stdout
        QTest::addColumn<int>("exit");
        QTest::newRow("status over socket://") << QStringList{"--port", "SIM", "status"} << 1 << QString() << "128;128;" << 0;
        QTest::newRow("X report over socket://") << QStringList{"--port", "SIM", "x-report"} << 1 << QString() << "" << 0;
        QTest::newRow("probe of the address") << QStringList{"ports", "--probe", "--port", "SIM"} << 1 << QString()
                                              << "\"answered\":true" << 0;
        QTest::newRow("refused") << QStringList{"--port", "socket://127.0.0.1:FREE", "z-report"} << 0
                                 << "ConnectionRefused" << "ја одби врската" << 3;
        QTest::newRow("probe of a refusing address") << QStringList{"ports", "--probe", "--port", "socket://127.0.0.1:FREE"}
                                                     << 0 << QString() << "\"kind\":\"ConnectionRefused\"" << 2;
        QTest::newRow("lost during the Z report") << QStringList{"--port", "socket://127.0.0.1:HANGSUP", "z-report"} << 0
                                                  << "PortGone" << "Уредот можеби ја извршил наредбата" << 2;
        QTest::newRow("no port in the address") << QStringList{"--port", "socket://127.0.0.1", "status"} << 0
                                                << "BadArguments" << "нема порт" << 4;
        QTest::newRow("port out of range") << QStringList{"--port", "rfc2217://kasa:0", "status"} << 0
                                           << "BadArguments" << "од 1 до 65535" << 4;
        QTest::newRow("empty host") << QStringList{"ports", "--probe", "socket://:4001"} << 0 << "BadArguments"
                                    << "нема име или IP-адреса" << 4;
        QTest::newRow("ports takes --port only to probe") << QStringList{"ports", "--port", "SIM"} << 0
                                                          << "BadArguments" << "само со --probe" << 4;
        // Another scheme is no device path: a malformed address that names the known ones.
        QTest::newRow("tcp://") << QStringList{"--port", "tcp://127.0.0.1:FREE", "status"} << 0 << "BadArguments"
                                << "socket:// или rfc2217://" << 4;
        QTest::newRow("telnet:// to probe") << QStringList{"ports", "--probe", "telnet://kasa:23"} << 0 << "BadArguments"
                                            << "socket:// или rfc2217://" << 4;
        // Control characters typed are refused in an address and shown as "·" wherever a name is told.
        QTest::newRow("escape in the brackets") << QStringList{"--port", "socket://[::1%\x1b[31mred]:4001", "status"} << 0
                                                << "BadArguments" << "socket://[::1%·[31mred]:4001" << 4;
        QTest::newRow("escape in a port's name") << QStringList{"--port", "ttyS\x1b]0;x\x07", "status"} << 0
                                                 << "NoSuchPort" << "ttyS·]0;x·" << 3;
        QTest::newRow("escape in a name to probe") << QStringList{"ports", "--probe", "ttyS\x1b[2J"} << 0 << QString()
                                                   << "ttyS·[2J" << 2;
    }
    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(int, frames);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QFETCH(int, exit);
        QStringList line;
        for (const QString& arg : args)
            line << expand(arg);
        const CliRun result = run(QStringList{QStringLiteral("--json")} + line);
        QVERIFY2(result.exit == exit, qPrintable(QStringLiteral("exit %1: %2").arg(result.exit).arg(result.err)));
        QVERIFY(m_sim.waitForRequests(frames, frames ? 3000 : 0));
        QCOMPARE(m_sim.requests().size(), frames);
        const QString out = result.out.trimmed();
        const QJsonObject json = QJsonDocument::fromJson(out.section(u'\n', -1).toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("error")).toObject().value(QStringLiteral("kind")).toString(), kind);
        QVERIFY2((result.err + result.out).contains(expand(said)), qPrintable(result.err + result.out));
        QVERIFY2(!(result.err + result.out).contains(QChar(0x1b)), qPrintable(result.err + result.out));
    }
};

QTEST_GUILESS_MAIN(NetworkCliTest)
#include "network_cli_test.moc"
