// The port remembered between runs: where it is kept, what is read back from a file that is there,
// and the folder and file taken only when they are the user's own.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "settings/port_memory.h"

#include <sys/stat.h>

namespace {

// Asks with lstat, so a link is reported itself and not what it points to. The mask drops the file
// type and keeps the permission bits; -1 for a failed call can't equal a real mode.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

}  // namespace

class PortMemoryTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_state;  // XDG_STATE_HOME
    // Counts the calls of init, so that each gets a folder name of its own below m_dir.
    int m_rows = 0;

    QString folder() const { return m_state + QStringLiteral("/fptool"); }
    QString file() const { return folder() + QStringLiteral("/port"); }
    // A failed check in here returns from this helper alone; the test that called it goes on,
    // though it is already marked as failed.
    void write(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(content), content.size());
    }

private slots:
    // Qt Test calls this before each test function and each data row. It sets the name of the
    // state folder without making it, so a test starts with nothing remembered.
    void init()
    {
        m_state = m_dir.filePath(QStringLiteral("state-%1").arg(++m_rows));  // a fresh one for each row
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state));
        // The fallback for an unusable XDG_STATE_HOME leads below HOME, so HOME too must point
        // into the temporary folder and not at the real one.
        qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    }

    void folderByTheXdgRule_data()
    {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QString>("expected");  // "~" for HOME
        // An empty or relative value counts as not set and gives the folder below HOME. An
        // absolute one is used, its trailing slash not doubled.
        QTest::newRow("empty") << QByteArray("") << "~/.local/state/fptool";
        QTest::newRow("relative") << QByteArray("state") << "~/.local/state/fptool";
        QTest::newRow("absolute") << QByteArray("/srv/kasa/") << "/srv/kasa/fptool";
    }
    void folderByTheXdgRule()
    {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QString, expected);
        qputenv("XDG_STATE_HOME", xdgStateHome);
        QCOMPARE(UserStateFolder(), expected.replace(QLatin1Char('~'), m_dir.filePath(QStringLiteral("home"))));
    }

    // Kept under the most permissive umask, the folder and the file are the user's alone, and the
    // choice reads back as it was made.
    void keptAndReadBack()
    {
        // Having no file yet is the normal first run: no port, and no problem to report either.
        QVERIFY(ReadRememberedPort().port == std::nullopt && ReadRememberedPort().problem.isEmpty());
        // With a umask of 0 the system takes no bits away, so the modes checked below are the ones
        // RememberPort itself asked for. The old umask is put back before the first check, because
        // a failing check leaves the function at once.
        const mode_t saved = ::umask(0);
        const QString problem = RememberPort(ParseLineAddress(QStringLiteral("ttyUSB0"), 19200));
        ::umask(saved);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(modeOf(folder()), 0700);
        QCOMPARE(modeOf(file()), 0600);
        QCOMPARE(ReadRememberedPort().port, (ParseLineAddress(QStringLiteral("ttyUSB0"), 19200)));
        QVERIFY(RememberPort(ParseLineAddress(QStringLiteral("fpsim0"), 9600)).isEmpty());
        QCOMPARE(ReadRememberedPort().port, (ParseLineAddress(QStringLiteral("fpsim0"), 9600)));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("port")});  // nothing left beside it

        // The file has one key=value per line, so a line break in the name would split the entry.
        // Such a port is refused, and the choice kept before it stays.
        QVERIFY(!RememberPort(ParseLineAddress(QStringLiteral("tty\nUSB0"), 9600)).isEmpty());
        QCOMPARE(ReadRememberedPort().port, (ParseLineAddress(QStringLiteral("fpsim0"), 9600)));
    }

    // What a file that is there gives, and what is not taken from where it could be anyone's.
    void read_data()
    {
        QTest::addColumn<QString>("layout");   // how the folder and file are put there
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("port");     // empty: nothing remembered
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<bool>("problem");     // a line to tell the user
        QTest::newRow("port and speed") << "own" << QByteArray("port=fpsim0\nbaud=115200\n") << "fpsim0" << 115200 << false;
        // 300 is not a speed that is taken, so 9600 stands in for it while the port is kept. The
        // two lines may come in either order.
        QTest::newRow("a speed not the device's") << "own" << QByteArray("baud=300\nport=fpsim0\n") << "fpsim0" << 9600 << false;
        QTest::newRow("lines not understood") << "own" << QByteArray("x\n=y\nport=fpsim0\n") << "fpsim0" << 9600 << false;
        // A speed without a port remembers nothing, and the user isn't told of a problem.
        QTest::newRow("no port") << "own" << QByteArray("baud=19200\n") << "" << 0 << false;
        QTest::newRow("a network address") << "own" << QByteArray("port=rfc2217://[::1]:2217\nbaud=19200\n")
                                           << "rfc2217://[::1]:2217" << 19200 << false;
        // The content in the four refused layouts is valid, so the refusal can come from the
        // layout alone.
        QTest::newRow("folder writable by others") << "open folder" << QByteArray("port=fpsim0\n") << "" << 0 << true;
        QTest::newRow("folder is a link") << "linked folder" << QByteArray("port=fpsim0\n") << "" << 0 << true;
        QTest::newRow("file writable by others") << "open file" << QByteArray("port=fpsim0\n") << "" << 0 << true;
        QTest::newRow("file is a link") << "linked file" << QByteArray("port=fpsim0\n") << "" << 0 << true;
    }
    void read()
    {
        QFETCH(QString, layout);
        QFETCH(QByteArray, content);
        QFETCH(QString, port);
        QFETCH(int, baudRate);
        QFETCH(bool, problem);
        const QString elsewhere = m_state + QStringLiteral("-elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // Neither the link nor mkdir makes missing parents, so the state folder has to be there
        // first.
        QVERIFY(QDir().mkpath(m_state));
        if (layout == QLatin1String("linked folder"))
            QVERIFY(QFile::link(elsewhere, folder()));
        else
            QVERIFY(QDir().mkdir(folder()));
        if (layout == QLatin1String("linked file")) {
            write(elsewhere + QStringLiteral("/port"), content);
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/port"), file()));
        } else {
            // In the linked folder layout this path leads through the link, so the content lands
            // in the other folder.
            write(file(), content);
        }
        // chmod sets the exact mode whatever the umask is, and it follows links. A linked folder
        // or file thus ends in a target with private modes, which leaves the link as the one thing
        // to refuse.
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), layout == QLatin1String("open folder") ? 0777 : 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(file()).constData(), layout == QLatin1String("open file") ? 0666 : 0600), 0);

        const RememberedPort read = ReadRememberedPort();
        // A mismatch ends the test here, so the port is compared below only in rows that expect
        // one.
        QCOMPARE(read.port.has_value(), !port.isEmpty());
        if (read.port)
            QCOMPARE(*read.port, (ParseLineAddress(port, baudRate)));
        QCOMPARE(!read.problem.isEmpty(), problem);

        // Nothing is written where it would not be read.
        if (layout == QLatin1String("linked folder") || layout == QLatin1String("open folder")) {
            // The place a wrongly accepted write would reach: the file itself in the open folder,
            // the link's target in the linked one. It must still hold the row's content
            // afterwards.
            const QString written = layout == QLatin1String("open folder") ? file() : elsewhere + QStringLiteral("/port");
            QVERIFY(!RememberPort(ParseLineAddress(QStringLiteral("ttyUSB1"), 9600)).isEmpty());
            QFile kept(written);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
        }
    }
};

QTEST_GUILESS_MAIN(PortMemoryTest)
#include "port_memory_test.moc"
