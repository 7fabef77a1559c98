// fptool-admin run as a program: its usage and version, the secrets it takes (standard input only,
// valid text, four digits for the device codes), the answer time, the terminal it restores, and the
// settings folder it refuses to write into.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "settings/installation_settings.h"
#include "small_disk.h"

namespace {

struct AdminRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs fptool-admin with these arguments and this standard input (a pipe, not a terminal).
AdminRun runAdmin(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess admin;
    admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), arguments);
    if (!admin.waitForStarted())
        return {};
    admin.write(input);
    admin.closeWriteChannel();
    if (!admin.waitForFinished())
        return {};
    return {admin.exitCode(), QString::fromUtf8(admin.readAllStandardOutput()),
            QString::fromUtf8(admin.readAllStandardError())};
}

bool echoOn(int terminal)
{
    termios settings {};
    return ::tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO);
}

int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

}  // namespace

class AdminTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;  // the configuration folder of every run (XDG_CONFIG_HOME)

    static QString settingsFile() { return InstallationSettings::defaultFilePath(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        QVERIFY(settingsFile().startsWith(m_dir.path()));
    }
    void init()
    {
        // Every test starts without a settings folder of its own.
        QDir(m_dir.filePath(QStringLiteral("fptool"))).removeRecursively();
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("onStdout");
        QTest::addColumn<QString>("text");
        const QString usage = QStringLiteral("Употреба: fptool-admin");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << true << usage;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << true << usage;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << true
                                   << QStringLiteral("fptool-admin %1\n").arg(QStringLiteral(FPTOOL_VERSION));
        QTest::newRow("no command") << QStringList{} << 2 << false << usage;
        QTest::newRow("unknown command") << QStringList{"set-everything"} << 2 << false << usage;
        QTest::newRow("--help with more") << QStringList{"--help", "show"} << 2 << false << usage;
        QTest::newRow("unknown option") << QStringList{"--all", "show"} << 2 << false << usage;
        QTest::newRow("--version after the command") << QStringList{"show", "--version"} << 2 << false << usage;
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, onStdout);
        QFETCH(QString, text);
        const AdminRun run = runAdmin(arguments);
        QCOMPARE(run.exitCode, exitCode);
        const QString shown = onStdout ? run.out : run.err;
        QVERIFY((onStdout ? run.err : run.out).isEmpty());
        if (!text.startsWith(QStringLiteral("Употреба"))) {
            QCOMPARE(shown, text);
        } else {
            QVERIFY2(shown.startsWith(text), qPrintable(shown));
            // Every command and option the usage lists.
            for (const char* item : {"set-password", "set-operator-password", "set-transfer-code", "set-answer-time",
                                     "show", "--help", "--version"})
                QVERIFY2(shown.contains(QLatin1String(item)), item);
        }
    }

    void passwordSetWithAdmin()
    {
        const QString secret = QStringLiteral("Admin-Тајна 9");
        QCOMPARE(runAdmin({QStringLiteral("set-password")}, (secret + QStringLiteral("\n") + secret + QStringLiteral("\n")).toLocal8Bit())
                     .exitCode,
                 0);

        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains(secret.toUtf8()));
        QVERIFY(!content.contains(secret.toLocal8Bit()));
        // What the login window checks the typed password with.
        InstallationSettings settings;
        QVERIFY(settings.checkLoginPassword(secret));

        // Two different entries change nothing.
        QCOMPARE(runAdmin({QStringLiteral("set-password")}, "one\ntwo\n").exitCode, 1);
        QVERIFY(settings.checkLoginPassword(secret));
    }

    void adminRefusesBadCodes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("operator, four digits") << "set-operator-password" << "1234" << 0;
        QTest::newRow("operator, three digits") << "set-operator-password" << "123" << 1;
        QTest::newRow("transfer, four digits") << "set-transfer-code" << "4321" << 0;
        QTest::newRow("transfer, a letter") << "set-transfer-code" << "43x1" << 1;
    }
    void adminRefusesBadCodes()
    {
        QFETCH(QString, command);
        QFETCH(QString, code);
        QFETCH(int, exitCode);
        QCOMPARE(runAdmin({command}, code.toLatin1() + '\n').exitCode, exitCode);
        const InstallationValues values = InstallationSettings().read();
        const QString stored = command == QLatin1String("set-transfer-code") ? values.transferCode : values.operatorPassword;
        QCOMPARE(stored == code, exitCode == 0);

        const AdminRun show = runAdmin({QStringLiteral("show")});
        QCOMPARE(show.exitCode, 0);
        QVERIFY(!show.out.contains(code));  // never shows a secret
    }

    // A code on the command line would stay in the process list and the shell history: refused.
    void adminRefusesCodesAsArguments_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("operator password") << "set-operator-password";
        QTest::newRow("transfer code") << "set-transfer-code";
    }
    void adminRefusesCodesAsArguments()
    {
        QFETCH(QString, command);
        const AdminRun run = runAdmin({command, QStringLiteral("1234")}, "1234\n");
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("стандардниот влез")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QLatin1String("1234")));
        QVERIFY(!QFile::exists(settingsFile()));
    }

    // Bytes that are no UTF-8 would be stored as replacement characters, after which any password of
    // the same length would log in.
    void adminRefusesInvalidText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("password of two bad bytes") << "set-password" << QByteArray("\xff\xfe\n\xff\xfe\n");
        QTest::newRow("password with a cut letter") << "set-password" << QByteArray("abc\xd0\nabc\xd0\n");
        QTest::newRow("transfer code") << "set-transfer-code" << QByteArray("\xff""234\n");
    }
    void adminRefusesInvalidText()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, input);
        const AdminRun run = runAdmin({command}, input);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("UTF-8")), qPrintable(run.err));
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void adminAnswerTime()
    {
        QVERIFY(runAdmin({QStringLiteral("show")}).out.contains(QStringLiteral("500 ms (стандардно)")));
        QCOMPARE(runAdmin({QStringLiteral("set-answer-time"), QStringLiteral("750")}).exitCode, 0);
        QCOMPARE(InstallationSettings().read().minimumAnswerMs, 750);
        for (const char* bad : {"99", "60001", "abc", "-5", ""})
            QCOMPARE(runAdmin({QStringLiteral("set-answer-time"), QString::fromLatin1(bad)}).exitCode, 1);
        QCOMPARE(runAdmin({QStringLiteral("set-answer-time")}).exitCode, 2);
        // What was typed is told back with its control characters as "·": it cannot drive the terminal.
        const AdminRun escaped = runAdmin({QStringLiteral("set-answer-time"), QStringLiteral("5\x1b[2J")});
        QCOMPARE(escaped.exitCode, 1);
        QVERIFY2(escaped.err.contains(QStringLiteral("„5·[2J“")) && !escaped.err.contains(QChar(0x1b)), qPrintable(escaped.err));
        const AdminRun show = runAdmin({QStringLiteral("show")});
        QCOMPARE(show.exitCode, 0);
        QVERIFY2(show.out.contains(QLatin1String("750 ms\n")), qPrintable(show.out));

        // show reports a file it cannot use
        QCOMPARE(::chmod(QFile::encodeName(settingsFile()).constData(), 0622), 0);
        const AdminRun refused = runAdmin({QStringLiteral("show")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QLatin1String("chmod 600")), qPrintable(refused.err));
    }

    // fptool-admin changes started at the same moment all stay, both when the first of them makes
    // the file and when it is there: each reads, changes and replaces it under the file's lock.
    void changesAtOnceAllStay_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("no settings file yet") << false;
        QTest::newRow("a settings file there") << true;
    }
    void changesAtOnceAllStay()
    {
        QFETCH(bool, fileThere);
        const QString input = m_dir.filePath(QStringLiteral("input"));
        for (int round = 0; round < 10; ++round) {
            QDir(m_dir.filePath(QStringLiteral("fptool"))).removeRecursively();
            if (fileThere)
                QCOMPARE(runAdmin({QStringLiteral("set-answer-time"), QStringLiteral("100")}).exitCode, 0);
            const QString operatorPassword = QString::number(1000 + round);
            const QString transferCode = QString::number(2000 + round);
            const int answerMs = 600 + round;
            const std::array<std::pair<QStringList, QString>, 3> runs{{
                {{QStringLiteral("set-operator-password")}, operatorPassword},
                {{QStringLiteral("set-transfer-code")}, transferCode},
                {{QStringLiteral("set-answer-time"), QString::number(answerMs)}, QString()},
            }};
            // Each one's input waits in a file, so that all three go as soon as they start.
            std::array<QProcess, 3> admins;
            for (size_t i = 0; i < runs.size(); ++i) {
                const QString file = input + QString::number(i);
                QFile in(file);
                QVERIFY(in.open(QIODevice::WriteOnly | QIODevice::Truncate));
                in.write((runs[i].second + u'\n').toLatin1());
                in.close();
                admins[i].setStandardInputFile(file);
            }
            for (size_t i = 0; i < runs.size(); ++i)
                admins[i].start(QStringLiteral(FPTOOL_ADMIN_PATH), runs[i].first);
            for (QProcess& admin : admins) {
                QVERIFY(admin.waitForFinished());
                QCOMPARE(admin.exitStatus(), QProcess::NormalExit);
                QVERIFY2(admin.exitCode() == 0, admin.readAllStandardError().constData());
            }
            const InstallationValues values = InstallationSettings().read();
            QVERIFY2(values.problem.isEmpty(), qPrintable(values.problem));
            QCOMPARE(values.operatorPassword, operatorPassword);
            QCOMPARE(values.transferCode, transferCode);
            QCOMPARE(values.minimumAnswerMs, answerMs);
            QVERIFY(values.operatorPasswordSet && values.transferCodeSet && values.minimumAnswerSet);
            // Nothing is left beside it but the lock the changes took turns on.
            QCOMPARE(QFileInfo(settingsFile()).dir().entryList(QDir::Files | QDir::Hidden | QDir::System),
                     (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
        }
    }

    // On a full disk a setting is not stored, and the settings already stored stay whole: the admin
    // says why and exits 1, and the codes set before are still the ones used.
    void fullDiskKeepsTheSettings()
    {
        SmallDisk disk(QFileInfo(settingsFile()).absolutePath());
        if (!disk.mounted())
            QSKIP(qPrintable(disk.whyNot()));
        QCOMPARE(runAdmin({QStringLiteral("set-transfer-code")}, "1234\n").exitCode, 0);
        QCOMPARE(runAdmin({QStringLiteral("set-operator-password")}, "5678\n").exitCode, 0);
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(disk.fill());

        const AdminRun run = runAdmin({QStringLiteral("set-answer-time"), QStringLiteral("800")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("нема место на дискот")) && run.err.contains(settingsFile()),
                 qPrintable(run.err));
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
        const InstallationValues values = InstallationSettings().read();
        QVERIFY2(values.problem.isEmpty(), qPrintable(values.problem));
        QCOMPARE(values.transferCode, QStringLiteral("1234"));
        QCOMPARE(values.operatorPassword, QStringLiteral("5678"));
        QCOMPARE(values.minimumAnswerSet, false);
    }

    // The settings folder is checked before the file is written, by the rule every later read
    // applies: a folder that read would refuse is not written into, and the message is the same.
    // A folder that passes becomes owner-only.
    void adminRefusesAnOpenFolder_data()
    {
        QTest::addColumn<int>("mode");      // of the folder before; -1: there is none
        QTest::addColumn<bool>("foreign");  // the folder belongs to another account
        QTest::addColumn<QString>("refusal");  // a piece of the message; empty: written
        QTest::newRow("no folder yet") << -1 << false << QString();
        QTest::newRow("own folder, others may read") << 0755 << false << QString();
        QTest::newRow("everyone may write") << 0777 << false << QStringLiteral("chmod 700");
        QTest::newRow("everyone may write, sticky") << 01777 << false << QStringLiteral("chmod 700");
        QTest::newRow("the group may write") << 0770 << false << QStringLiteral("chmod 700");
        QTest::newRow("another account's") << 0700 << true << QStringLiteral("друг корисник");
    }
    void adminRefusesAnOpenFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        QFETCH(QString, refusal);
        const QString folder = QFileInfo(settingsFile()).absolutePath();
        if (mode >= 0) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
        }
        if (foreign) {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another account");
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }

        const AdminRun run = runAdmin({QStringLiteral("set-transfer-code")}, "1234\n");
        if (refusal.isEmpty()) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(modeOf(folder), 0700);
            QCOMPARE(modeOf(settingsFile()), 0600);
            const InstallationValues values = InstallationSettings().read();
            QVERIFY2(values.problem.isEmpty(), qPrintable(values.problem));
            QCOMPARE(values.transferCode, QStringLiteral("1234"));
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(refusal) && run.err.contains(folder), qPrintable(run.err));
        QVERIFY(!QFile::exists(settingsFile()));
        QCOMPARE(modeOf(folder), mode);  // not changed before it passes

        // The same words as a read of a file in that folder gives.
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::WriteOwner));
        if (foreign)
            QCOMPARE(::chown(QFile::encodeName(settingsFile()).constData(), ::geteuid(), ::getegid()), 0);
        QCOMPARE(InstallationSettings().read().problem + QLatin1Char('\n'), run.err);
    }

    // The hidden prompt gives the terminal its echo back however the program ends.
    void adminRestoresTheTerminal_data()
    {
        QTest::addColumn<int>("signal");  // 0: the code is typed
        QTest::newRow("typed") << 0;
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("terminated") << int(SIGTERM);
        QTest::newRow("hung up") << int(SIGHUP);
        QTest::newRow("Ctrl-Z") << int(SIGTSTP);
        QTest::newRow("Ctrl-\\") << int(SIGQUIT);
    }
    void adminRestoresTheTerminal()
    {
        QFETCH(int, signal);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminalName = QString::fromLocal8Bit(::ptsname(master));
        const int terminal = ::open(QFile::encodeName(terminalName).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0);
        QVERIFY(echoOn(terminal));

        QProcess admin;
        admin.setStandardInputFile(terminalName);
        admin.start(QStringLiteral(FPTOOL_ADMIN_PATH), {QStringLiteral("set-transfer-code")});
        QVERIFY(admin.waitForStarted());
        QTRY_VERIFY(!echoOn(terminal));  // the prompt waits, without echo
        if (signal == 0)
            QCOMPARE(::write(master, "1234\n", 5), ssize_t(5));
        else
            QCOMPARE(::kill(admin.processId(), signal), 0);
        QVERIFY(admin.waitForFinished());
        QVERIFY(echoOn(terminal));
        QCOMPARE(admin.exitCode(), signal == 0 ? 0 : 128 + signal);
        QCOMPARE(InstallationSettings().read().transferCodeSet, signal == 0);
        ::close(terminal);
        ::close(master);
    }
};

QTEST_GUILESS_MAIN(AdminTest)
#include "admin_test.moc"
