// Which ports a user can pick and which device a port name opens: virtual ports only from a folder
// that is the user's own, and never in place of a system port of the same name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "device/port_lock.h"

#include <sys/wait.h>

#include "device/probe.h"
#include "device/serial_link.h"

#include <unistd.h>

class PortsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_runtime;
    QString ports() const { return m_runtime.filePath(QStringLiteral("fptool/ports")); }

    void publish(const QString& name, const QString& target)
    {
        QVERIFY(QDir().mkpath(ports()));
        QFile::remove(ports() + u'/' + name);
        QVERIFY(QFile::link(target, ports() + u'/' + name));
    }
    static void setMode(const QString& path, QFile::Permissions mode) { QVERIFY(QFile::setPermissions(path, mode)); }

private slots:
    void init()
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QDir(m_runtime.filePath(QStringLiteral("fptool"))).removeRecursively();
    }

    void virtualPortsFromTheUsersOwnFolder_data()
    {
        QTest::addColumn<bool>("othersMayWrite");
        QTest::addColumn<bool>("listed");
        QTest::newRow("folder 0700: listed") << false << true;
        QTest::newRow("folder others may write: ignored") << true << false;
    }
    void virtualPortsFromTheUsersOwnFolder()
    {
        QFETCH(bool, othersMayWrite);
        QFETCH(bool, listed);
        publish(QStringLiteral("fpsim7"), QStringLiteral("/dev/tty"));
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        setMode(ports(), othersMayWrite ? owner | QFile::WriteOther | QFile::ExeOther | QFile::ReadOther : owner);
        QCOMPARE(AvailablePortNames().contains(QStringLiteral("fpsim7")), listed);
        QCOMPARE(DevicePathForPort(QStringLiteral("fpsim7")),
                 listed ? QStringLiteral("/dev/tty") : QStringLiteral("/dev/fpsim7"));
    }

    void virtualPortNeverHidesASystemPort()
    {
        // A link named like a device of the system leads to that device, not to the link's target.
        publish(QStringLiteral("null"), QStringLiteral("/dev/tty"));
        QVERIFY(!AvailablePortNames().contains(QStringLiteral("null")));
        QCOMPARE(DevicePathForPort(QStringLiteral("null")), QStringLiteral("/dev/null"));
    }

    void withoutRuntimeFolderThePortsFolderIsPerUser()
    {
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(VirtualPortsDir(), QDir::tempPath() + QStringLiteral("/fptool-%1/ports").arg(::getuid()));
    }

    void portNotListedOpensTheDeviceOfItsName()
    {
        // An adapter unplugged after it was chosen: the name still means /dev/<name>.
        QCOMPARE(DevicePathForPort(QStringLiteral("ttyUSB9")), QStringLiteral("/dev/ttyUSB9"));
        QCOMPARE(DevicePathForPort(QString()), QString());
        QCOMPARE(DevicePathForPort(QStringLiteral("/dev/pts/0")), QStringLiteral("/dev/pts/0"));
    }

    // The probe asks at the chosen speed first, then the usual one and upwards, then the slow ones.
    // A serial port's lock file: taken where none is or where its process has ended, refused while its
    // process runs; the first folder that can be written; gone when the lock ends.
    void portLock_data()
    {
        QTest::addColumn<QByteArray>("before");  // the lock file's content; "none": no file
        QTest::addColumn<int>("error");
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        ::waitpid(ended, nullptr, 0);
        QTest::newRow("no lock") << QByteArray("none") << 0;
        QTest::newRow("a running process's (Qt's form)") << QByteArray("1\nother\nhost\n") << EBUSY;
        QTest::newRow("a running process's (UUCP form)") << QByteArray("         1\n") << EBUSY;
        QTest::newRow("a process that ended") << QByteArray::number(ended) + "\nfptool\nhost\n" << 0;
        QTest::newRow("no process id") << QByteArray("") << 0;
        QTest::newRow("not a number") << QByteArray("x\n") << 0;
    }
    void portLock()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, error);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("LCK..pts_7"));
        if (before != "none") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        {
            const PortLock lock(QStringLiteral("/dev/pts/7"), {folder.filePath(QStringLiteral("missing")), folder.path()});
            QCOMPARE(lock.error(), error);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (error == 0)
                QCOMPARE(f.readAll().split('\n').first(), QByteArray::number(qint64(::getpid())));
            else
                QCOMPARE(f.readAll(), before);
        }
        QCOMPARE(QFileInfo::exists(file), error != 0);
    }
    void portLockFileName_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("pseudo-terminal") << "/dev/pts/3" << "LCK..pts_3";
        QTest::newRow("USB adapter") << "/dev/ttyUSB0" << "LCK..ttyUSB0";
        QTest::newRow("by id") << "/dev/serial/by-id/usb-x" << "LCK..serial_by-id_usb-x";
    }
    void portLockFileName()
    {
        QFETCH(QString, device);
        QFETCH(QString, name);
        QCOMPARE(PortLock::fileName(device), name);
    }

    void probeSpeeds_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<qint32>>("speeds");
        QTest::newRow("9600") << 9600 << QList<qint32>{9600, 19200, 38400, 57600, 115200, 4800, 2400, 1200};
        QTest::newRow("19200") << 19200 << QList<qint32>{19200, 9600, 38400, 57600, 115200, 4800, 2400, 1200};
        QTest::newRow("1200") << 1200 << QList<qint32>{1200, 9600, 19200, 38400, 57600, 115200, 4800, 2400};
        QTest::newRow("no speed of the family") << 300 << QList<qint32>{9600, 19200, 38400, 57600, 115200, 4800, 2400, 1200};
    }
    void probeSpeeds()
    {
        QFETCH(int, chosen);
        QFETCH(QList<qint32>, speeds);
        QCOMPARE(ProbeSpeeds(chosen), speeds);
    }

    // Another speed is tried only where a device set to it could still answer.
    void probeTriesAnotherSpeed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("another");
        using K = DeviceFailure::Kind;
        QTest::newRow("no answer") << int(K::NoAnswer) << true;
        QTest::newRow("damaged reply") << int(K::Damaged) << true;
        QTest::newRow("refused as damaged") << int(K::Refused) << true;
        QTest::newRow("no such port") << int(K::NoSuchPort) << false;
        QTest::newRow("port does not open") << int(K::PortOpen) << false;
        QTest::newRow("port gone") << int(K::PortGone) << false;
        QTest::newRow("seq.ini") << int(K::SequenceFile) << false;
    }
    void probeTriesAnotherSpeed()
    {
        QFETCH(int, kind);
        QFETCH(bool, another);
        QCOMPARE(ProbeTriesAnotherSpeed(DeviceFailure::Kind(kind)), another);
    }
};

QTEST_GUILESS_MAIN(PortsTest)
#include "ports_test.moc"
