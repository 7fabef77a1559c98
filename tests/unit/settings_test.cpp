// Installation settings: defaults, the hashed login password, four-digit codes, the answer time, an
// owner-only file read afresh at every use, and files that cannot be used.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/file_lock.h"
#include "platform/process.h"
#include "settings/installation_settings.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Permission bits of the path, or -1 when stat fails, a value no masked mode can have, so a
// comparison with an expected mode fails then too.
int mode(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type and the set-id and sticky bits: a regular file's 0100600
    // becomes 0600, which compares directly with the octal literals in the tests.
    return st.st_mode & 0777;
}

// Sets the exact bits. Unlike the mode given when a file is created, chmod is not narrowed by the
// umask, so 0620 or 0602 really reaches the file.
bool setMode(const QString& path, int mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// A hash as fptool-admin writes it, with the parameters given; the salt and hash parts are well formed.
QByteArray hashWith(const QByteArray& kind, const QByteArray& parameters)
{
    // Gives for example "$argon2id$v=19$m=8,t=2,p=1$" followed by salt and hash. The 43 characters
    // are unpadded base64 for 32 bytes (43 * 6 = 258 bits, two of them spare), so a refusal comes
    // from the kind or the parameters, not from the shape of the rest.
    return "$" + kind + "$v=19$" + parameters + "$c29tZXNhbHRzb21lc2FsdA$" + QByteArray(43, 'A');
}

}  // namespace

// QTest runs the private slots in declared order on one object: initTestCase once, init before
// each test and each data row, and a slot named x_data to supply the rows of x. The rows share
// m_dir and whatever is left in it, so init has to put back what an earlier row changed.
class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Lies inside m_folder. The two must change together, because writeFile creates m_folder and
    // then opens m_path; init sets both again, so a test may point them elsewhere for its own row.
    QString m_path;
    QString m_folder;

    // Writes the settings file as a person or another program might, owner-only unless told otherwise.
    void writeFile(const QByteArray& content, int fileMode = 0600)
    {
        // Also succeeds when the folder is already there, so a test may call writeFile several
        // times.
        QVERIFY(QDir().mkpath(m_folder));
        // The mode mkpath gives depends on the umask; with 002 the folder would be group-writable,
        // and every reading would be refused for that instead of for what the test is about.
        QVERIFY(setMode(m_folder, 0700));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        file.close();
        // Set last and explicitly: the file is open for writing before its final mode applies, a
        // new file's mode depends on the umask, and an existing one keeps its old mode through the
        // truncation.
        QVERIFY(setMode(m_path, fileMode));
    }

    // What a file that cannot be used gives: the problem, and nothing but defaults.
    void verifyRefused(const InstallationSettings& settings, const QString& expected)
    {
        // Problem and values come from a single reading, so the defaults checked below belong to
        // the very reading that reported the problem.
        const InstallationValues values = settings.read();
        QVERIFY2(values.problem.contains(expected), qPrintable(values.problem));
        QVERIFY(values.loginHash.isEmpty());
        QCOMPARE(values.operatorPassword, QStringLiteral("9582"));
        QCOMPARE(values.transferCode, QStringLiteral("8047"));
        QCOMPARE(values.minimumAnswerMs, Wait::kMinimumAnswerMs);
        // The flags tell a default from a value that was set, even if both are the same text.
        QVERIFY(!values.operatorPasswordSet && !values.transferCodeSet && !values.minimumAnswerSet);
        QString problem;
        QVERIFY(!settings.checkLoginPassword(QStringLiteral("pw"), &problem));
        // The password check reports the same text as the earlier reading, so the message has to
        // stay the same from one use to the next.
        QCOMPARE(problem, values.problem);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the first path lookup, so that the default path resolves inside the temporary
        // folder and not in the settings of the user who runs the tests.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void init()
    {
        // Two levels below m_dir, so a setter that runs before any writeFile has to create the
        // missing parent folders itself.
        m_folder = m_dir.filePath(QStringLiteral("conf/fptool"));
        m_path = m_folder + QStringLiteral("/settings.ini");
        // Removes a file, a FIFO or a link, and for a link the link itself rather than its target.
        // It cannot remove a folder, which is why the next line follows.
        QFile::remove(m_path);
        QDir(m_path).removeRecursively();
        // The folder stays from one test to the next and may still have the loose mode of a test
        // that stopped early. Before the first test that creates it there is nothing to set, and
        // chmod would fail.
        if (QFileInfo::exists(m_folder))
            QVERIFY(setMode(m_folder, 0700));
    }

    void defaultsWithoutFile()
    {
        // Only the path is compared here; the settings objects in these tests are given m_path
        // instead.
        QCOMPARE(InstallationSettings::defaultFilePath(), m_dir.path() + QStringLiteral("/fptool/settings.ini"));
        const InstallationSettings settings(m_path);
        const InstallationValues values = settings.read();
        QVERIFY(values.problem.isEmpty());  // a missing file is no problem
        QCOMPARE(values.operatorPassword, QStringLiteral("9582"));
        QCOMPARE(values.transferCode, QStringLiteral("8047"));
        QCOMPARE(values.minimumAnswerMs, 500);
        QVERIFY(values.loginHash.isEmpty());
        QVERIFY(!values.operatorPasswordSet && !values.transferCodeSet && !values.minimumAnswerSet);
        QString problem;
        // An empty password must not match the absent hash, and the problem names the command that
        // sets one.
        QVERIFY(!settings.checkLoginPassword(QString(), &problem));
        QVERIFY2(problem.contains(QLatin1String("fptool-admin set-password")), qPrintable(problem));
        // The default operator password does not open the login. This call also shows that the
        // problem argument may be left out.
        QVERIFY(!settings.checkLoginPassword(QStringLiteral("9582")));
    }

    // Each refused row is one small step from the stored password: the case of its first letter, a
    // blank that must not be trimmed, a missing end, nothing at all. The Cyrillic text also needs
    // the same encoding when it is set and when it is checked.
    void loginPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same") << QStringLiteral("Тајна 42") << true;
        QTest::newRow("other case") << QStringLiteral("тајна 42") << false;
        QTest::newRow("trailing blank") << QStringLiteral("Тајна 42 ") << false;
        QTest::newRow("prefix") << QStringLiteral("Тајна") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void loginPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        const QString password = QStringLiteral("Тајна 42");
        InstallationSettings writer(m_path);
        QString error;
        QVERIFY2(writer.setLoginPassword(password, &error), qPrintable(error));

        // A second object, so the answer must come through the file and not from anything the
        // writer remembers.
        const InstallationSettings reader(m_path);
        QVERIFY(!reader.read().loginHash.isEmpty());
        // Filled beforehand so that a check which leaves the text untouched fails below; the
        // caller may rely on it being cleared.
        QString problem = QStringLiteral("stale");
        QCOMPARE(reader.checkLoginPassword(typed, &problem), accepted);
        QVERIFY(problem.isEmpty());  // a wrong password is no problem of the file

        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains(password.toUtf8()));
        QVERIFY(content.contains("$argon2id$"));
    }

    void emptyLoginPasswordRefused()
    {
        InstallationSettings settings(m_path);
        QString error;
        QVERIFY(!settings.setLoginPassword(QString(), &error));
        QVERIFY(!error.isEmpty());
        // The refusal comes before anything is written, so no file appears.
        QVERIFY(!QFile::exists(m_path));
    }

    void deviceCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("four digits") << QStringLiteral("1234") << true;
        // Shows that a code is kept as text: stored as a number, "0000" would come back as "0".
        QTest::newRow("zeros") << QStringLiteral("0000") << true;
        QTest::newRow("three digits") << QStringLiteral("123") << false;
        QTest::newRow("five digits") << QStringLiteral("12345") << false;
        QTest::newRow("a letter") << QStringLiteral("12a4") << false;
        QTest::newRow("a blank") << QStringLiteral(" 123") << false;
        QTest::newRow("empty") << QString() << false;
        // These are decimal digits in Unicode, so a test such as QChar::isDigit would take them;
        // only 0 to 9 may pass.
        QTest::newRow("other script digits") << QStringLiteral("١٢٣٤") << false;
    }
    void deviceCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        InstallationSettings settings(m_path);
        QString error;
        QCOMPARE(settings.setDefaultOperatorPassword(code, &error), valid);
        // The error text is empty exactly when the setter succeeded, so a caller may go by either.
        QCOMPARE(error.isEmpty(), valid);
        QCOMPARE(settings.setTransferCode(code, &error), valid);
        const InstallationValues reread = InstallationSettings(m_path).read();
        QVERIFY(reread.problem.isEmpty());
        // With "1234" both settings read back as 1234 and count as set. With "123" both setters
        // refuse, and the defaults 9582 and 8047 come back with their flags false.
        QCOMPARE(reread.operatorPassword, valid ? code : QStringLiteral("9582"));
        QCOMPARE(reread.transferCode, valid ? code : QStringLiteral("8047"));
        QCOMPARE(reread.operatorPasswordSet, valid);
        QCOMPARE(reread.transferCodeSet, valid);
    }

    // Both ends belong to the range: 100 and 60000 are taken, 99 and 60001 are not.
    void minimumAnswer_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("valid");
        QTest::newRow("lowest") << 100 << true;
        QTest::newRow("below") << 99 << false;
        QTest::newRow("highest") << 60000 << true;
        QTest::newRow("above") << 60001 << false;
        QTest::newRow("negative") << -500 << false;
        QTest::newRow("ordinary") << 750 << true;
    }
    void minimumAnswer()
    {
        QFETCH(int, ms);
        QFETCH(bool, valid);
        InstallationSettings settings(m_path);
        QString error;
        QCOMPARE(settings.setMinimumAnswerMs(ms, &error), valid);
        QCOMPARE(error.isEmpty(), valid);
        const InstallationValues values = settings.read();
        QVERIFY(values.problem.isEmpty());
        // A refused time is not moved to the nearest limit: 99 leaves the default 500, not 100.
        QCOMPARE(values.minimumAnswerMs, valid ? ms : 500);
        QCOMPARE(values.minimumAnswerSet, valid);
    }

    void settingsKeepEachOther()
    {
        // Every setter rewrites the same file, so each has to carry over what the earlier ones
        // stored; losing a line would show in the values read at the end.
        InstallationSettings settings(m_path);
        QVERIFY(settings.setLoginPassword(QStringLiteral("pw"), nullptr));
        QVERIFY(settings.setDefaultOperatorPassword(QStringLiteral("1111"), nullptr));
        QVERIFY(settings.setTransferCode(QStringLiteral("2222"), nullptr));
        QVERIFY(settings.setMinimumAnswerMs(900, nullptr));
        const InstallationSettings reread(m_path);
        QVERIFY(reread.checkLoginPassword(QStringLiteral("pw")));
        const InstallationValues values = reread.read();
        QCOMPARE(values.operatorPassword, QStringLiteral("1111"));
        QCOMPARE(values.transferCode, QStringLiteral("2222"));
        QCOMPARE(values.minimumAnswerMs, 900);
    }

    // A change waits for another program's lock of the file, and while it is held for seconds gives
    // up, leaving the file as it was; once the lock ends the change goes through.
    void changeWaitsForTheFilesLock()
    {
        writeFile("transfer_code=1234\n");
        InstallationSettings settings(m_path);
        QString error;
        {
            // The lock is on a file of its own beside the settings, settings.ini.lock, which has
            // to exist before it is locked here.
            QFile lock(m_path + QStringLiteral(".lock"));  // the lock another change holds
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.close();
            // Held until the end of this block. Its destructor must run before the second attempt
            // below, or that one would be refused as well.
            LockedFile other(lock.fileName(), 0);
            QVERIFY(other.isLocked());
            QVERIFY(!settings.setDefaultOperatorPassword(QStringLiteral("4321"), &error));
            QVERIFY2(error.contains(QStringLiteral("друга програма")) && error.contains(m_path), qPrintable(error));
        }
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("transfer_code=1234\n"));
        QVERIFY2(settings.setDefaultOperatorPassword(QStringLiteral("4321"), &error), qPrintable(error));
        const InstallationValues values = settings.read();
        QCOMPARE(values.transferCode, QStringLiteral("1234"));
        QCOMPARE(values.operatorPassword, QStringLiteral("4321"));
    }

    // Each use reads the file: a change made meanwhile by another program (fptool-admin) is seen at
    // once, whichever value is asked for first.
    void everyReadSeesTheFile()
    {
        // Created before the file exists and kept through every change below, so a value
        // remembered from an earlier reading would be found out.
        const InstallationSettings program(m_path);
        QVERIFY(!program.read().transferCodeSet);
        InstallationSettings admin(m_path);
        QVERIFY(admin.setTransferCode(QStringLiteral("1234"), nullptr));
        QVERIFY(admin.setDefaultOperatorPassword(QStringLiteral("4321"), nullptr));
        const InstallationValues values = program.read();
        QVERIFY(values.transferCodeSet && values.operatorPasswordSet);
        QCOMPARE(values.transferCode, QStringLiteral("1234"));
        QVERIFY(admin.setLoginPassword(QStringLiteral("new"), nullptr));
        QVERIFY(program.checkLoginPassword(QStringLiteral("new")));
        QVERIFY(QFile::remove(m_path));
        // Removing the file takes the program back to the defaults, so the last good values are
        // not kept either.
        QVERIFY(!program.read().transferCodeSet);
    }

    void ownerOnlyFile()
    {
        InstallationSettings settings(m_path);
        QVERIFY(settings.setTransferCode(QStringLiteral("1234"), nullptr));
        QCOMPARE(mode(m_path), 0600);
        QCOMPARE(mode(m_folder), 0700);
        // Mode 0604 lets others read but not write, so the setter goes on; with 0602 it would
        // refuse, as writableByOthers shows.
        QVERIFY(setMode(m_path, 0604));  // readable by others: closed to them again by the rewrite
        QVERIFY(settings.setTransferCode(QStringLiteral("4321"), nullptr));
        QCOMPARE(mode(m_path), 0600);
    }

    // The user's own file that others may read is closed to them by the reading, which says so once;
    // its values are used.
    void readableByOthersClosed_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::newRow("group may read") << 0640;
        QTest::newRow("all may read") << 0644;
        QTest::newRow("others may read") << 0604;
    }
    void readableByOthersClosed()
    {
        QFETCH(int, fileMode);
        writeFile("transfer_code=1234\n", fileMode);
        const InstallationSettings settings(m_path);
        const InstallationValues values = settings.read();
        QVERIFY2(values.problem.isEmpty(), qPrintable(values.problem));
        QCOMPARE(values.transferCode, QStringLiteral("1234"));
        // The reading itself changes the mode, although the object is const and no setter was
        // called.
        QCOMPARE(mode(m_path), 0600);
        QVERIFY2(values.notice.contains(m_path) && values.notice.contains(QStringLiteral("600")), qPrintable(values.notice));
        // The second reading finds the mode already 0600 and has nothing left to tell.
        QVERIFY(settings.read().notice.isEmpty());
    }

    // An unknown setting's name is quoted with control characters as dots, and without the digits a
    // mistyped line may hold: the file can neither drive the terminal nor show a code.
    void unknownKeyQuotedClean_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QByteArray>("hidden");  // never in the message
        // Escape, the digit 0 and the bell each become one dot while the other characters stay,
        // which turns the name into A·]·;pwned·.
        QTest::newRow("control characters") << QByteArray("A\x1b]0;pwned\x07=1") << QStringLiteral("„A·]·;pwned·“")
                                            << QByteArray("\x1b");
        // The name runs up to the "=", so a colon typed by mistake pulls the code into it; 4711 is
        // shown as four dots.
        QTest::newRow("a code in the name") << QByteArray("transfer_code:4711=x") << QStringLiteral("„transfer_code:····“")
                                            << QByteArray("4711");
        // The bytes c2 9b are one character in UTF-8, U+009B, and so give one dot; the digit 2
        // gives the other. The literal is split because "\x9b2" would be read as one longer hex
        // escape.
        QTest::newRow("C1 control") << QByteArray("key\xc2\x9b" "2J=1") << QStringLiteral("„key··J“") << QByteArray("\xc2\x9b");
    }
    void unknownKeyQuotedClean()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, quoted);
        QFETCH(QByteArray, hidden);
        writeFile("transfer_code=1234\n" + line + '\n');
        const QString problem = InstallationSettings(m_path).read().problem;
        QVERIFY2(problem.contains(quoted), qPrintable(problem));
        QVERIFY2(!problem.contains(QString::fromUtf8(hidden)), qPrintable(problem));
        // Checked for every row, because the first row holds two control characters and its hidden
        // column names just one.
        QVERIFY(!problem.contains(QChar(0x07)));
    }

    // A damaged file gives no value at all, not even from its good lines, and says what is wrong.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");  // part of the problem
        // Both values are valid and differ from the defaults (1234 against 8047, 1111 against
        // 9582), so verifyRefused notices if either gets through despite the bad line after them.
        const QByteArray good = "transfer_code=1234\noperator_password=1111\n";
        // Puts a good operator password before the hash, for the same reason as above.
        const auto hash = [](const QByteArray& kind, const QByteArray& parameters) {
            return "operator_password=1111\nlogin_password_hash=" + hashWith(kind, parameters) + '\n';
        };
        QTest::newRow("operator password of two digits") << QByteArray("transfer_code=1234\noperator_password=12\n")
                                                         << "fptool-admin set-operator-password";
        QTest::newRow("transfer code with a letter") << QByteArray("operator_password=1111\ntransfer_code=12a4\n")
                                                     << "fptool-admin set-transfer-code";
        QTest::newRow("transfer code of five digits") << QByteArray("operator_password=1111\ntransfer_code=12345\n")
                                                      << "ред 2";
        QTest::newRow("line without =") << good + "garbage\n" << "„=“";
        QTest::newRow("unknown key") << good + "operator_pasword=1234\n" << "operator_pasword";
        // Neither the first value nor the second wins; a repeated key refuses the whole file.
        QTest::newRow("key twice") << good + "transfer_code=2222\n" << "двапати";
        QTest::newRow("answer time not a number") << good + "minimum_answer_ms=5x0\n" << "set-answer-time";
        QTest::newRow("answer time below the range") << good + "minimum_answer_ms=99\n" << "100";
        // The number does not fit a 32-bit int, whose largest value is 2147483647, yet the message
        // must still name the upper limit.
        QTest::newRow("answer time far above the range") << good + "minimum_answer_ms=99999999999\n" << "60000";
        // Without its sign the value would be in range, so the sign alone gets it refused: only
        // plain digits count.
        QTest::newRow("answer time with a sign") << good + "minimum_answer_ms=+500\n" << "set-answer-time";
        // Argon2 counts m in KiB, so this asks for 4 GiB. Checking a password costs what the
        // stored hash demands, so the parameters have to be judged before any hashing starts.
        QTest::newRow("hash, memory far above") << hash("argon2id", "m=4194304,t=2,p=1") << "fptool-admin set-password";
        QTest::newRow("hash, time far above") << hash("argon2id", "m=65536,t=100000,p=1") << "fptool-admin set-password";
        QTest::newRow("hash, more lanes") << hash("argon2id", "m=65536,t=2,p=8") << "fptool-admin set-password";
        QTest::newRow("hash, memory far below") << hash("argon2id", "m=8,t=2,p=1") << "fptool-admin set-password";
        QTest::newRow("hash, other kind") << hash("argon2i", "m=65536,t=2,p=1") << "fptool-admin set-password";
        // The same three values as in the accepted "as written" row; only their order differs.
        QTest::newRow("hash, parameters out of order") << hash("argon2id", "t=2,m=65536,p=1") << "fptool-admin set-password";
        // Ends after the salt, with no hash part to compare a password against.
        QTest::newRow("hash, cut short") << QByteArray("login_password_hash=$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ\n")
                                         << "fptool-admin set-password";
    }
    void damagedFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        writeFile(content);
        const InstallationSettings settings(m_path);
        verifyRefused(settings, expected);
        QVERIFY(settings.read().problem.contains(m_path));
    }

    // What fptool-admin writes, and a small band around it, is taken.
    // A folder whose name holds "%1" is quoted as it is, and the message keeps the damaged line's number.
    void damagedFileInAFolderWithPercent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a line without =") << QByteArray("transfer_code=1234\ngarbage\n");
        QTest::newRow("a bad value") << QByteArray("operator_password=1111\ntransfer_code=12a4\n");
    }
    void damagedFileInAFolderWithPercent()
    {
        QFETCH(QByteArray, content);
        // QString::arg replaces place markers in text already inserted, so with chained calls a
        // "%1" from this path would swallow the line number. The message must survive that.
        m_folder = m_dir.filePath(QStringLiteral("p%1%2/fptool"));
        m_path = m_folder + QStringLiteral("/settings.ini");
        writeFile(content);
        const QString problem = InstallationSettings(m_path).read().problem;
        QVERIFY2(problem.contains(m_path), qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("ред 2,")), qPrintable(problem));
    }

    // The counterpart of the hash rows in damagedFile: 65536 KiB is 64 MiB and 131072 KiB is 128
    // MiB, both taken, as is a single pass.
    void hashParametersTaken_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::newRow("as written") << QByteArray("m=65536,t=2,p=1");
        QTest::newRow("twice the memory") << QByteArray("m=131072,t=2,p=1");
        QTest::newRow("one pass") << QByteArray("m=65536,t=1,p=1");
    }
    void hashParametersTaken()
    {
        QFETCH(QByteArray, parameters);
        writeFile("login_password_hash=" + hashWith("argon2id", parameters) + "\n");
        const InstallationSettings settings(m_path);
        QString problem;
        QVERIFY(!settings.checkLoginPassword(QStringLiteral("pw"), &problem));  // a made-up hash matches nothing
        // False with an empty problem means the password was wrong; had the parameters been
        // refused, the text would name the command to run.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(!settings.read().loginHash.isEmpty());
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder in its place") << "folder" << "обична датотека";
        QTest::newRow("a FIFO in its place") << "fifo" << "обична датотека";
        QTest::newRow("a link to /dev/zero") << "zero" << "обична датотека";
        QTest::newRow("larger than any settings file") << "huge" << "KiB";
        QTest::newRow("no read permission") << "unreadable" << "не може да се прочита";
    }
    void unreadableFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // The kinds that do not go through writeFile need the folder to be there already.
        QVERIFY(QDir().mkpath(m_folder));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(m_path));
        } else if (kind == QLatin1String("fifo")) {
            // An ordinary open of a FIFO for reading waits until a writer comes, so a reader that
            // does not guard against this would hang here instead of failing.
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            // The source never ends, so reading to the end of the file would not return; it is
            // what the link leads to that has to be judged.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
        } else if (kind == QLatin1String("huge")) {
            // The first line is valid and the file is over 70 KiB long. The expected text "KiB"
            // shows that the refusal is about size, not about the line of # signs.
            writeFile("transfer_code=1234\n" + QByteArray(70 * 1024, '#') + '\n');
        } else {
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            // The owner may write but not read, and others have no rights at all, so the missing
            // read permission is the only ground for refusal.
            writeFile("transfer_code=1234\n", 0200);
        }
        InstallationSettings settings(m_path);
        verifyRefused(settings, expected);
        QString error;
        QVERIFY(!settings.setTransferCode(QStringLiteral("4321"), &error));  // left as it is
        QVERIFY2(error.contains(expected), qPrintable(error));
        // Clears a file, a FIFO or a link; for the folder this fails and the rmdir after it does
        // the work.
        QFile::remove(m_path);
        QDir().rmdir(m_path);
    }

    // A file or folder that another user may write is refused with the command that fixes it, and no
    // setter rewrites it meanwhile.
    void writableByOthers_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("mode");
        QTest::newRow("file, group write") << false << 0620;
        QTest::newRow("file, others write") << false << 0602;
        QTest::newRow("folder, group write") << true << 0770;
        QTest::newRow("folder, others write") << true << 0703;
    }
    void writableByOthers()
    {
        QFETCH(bool, folder);
        QFETCH(int, mode);
        writeFile("transfer_code=1234\n");
        // Comes after writeFile, which sets the folder to 0700 itself.
        QVERIFY(setMode(folder ? m_folder : m_path, mode));
        const QString fix = folder ? QStringLiteral("chmod 700 ") + m_folder : QStringLiteral("chmod 600 ") + m_path;
        InstallationSettings settings(m_path);
        verifyRefused(settings, fix);
        QString error;
        QVERIFY(!settings.setTransferCode(QStringLiteral("4321"), &error));
        QVERIFY2(error.contains(fix), qPrintable(error));
        // The "::" is needed because the local variable mode hides the helper function. Unlike a
        // file that others may merely read, this one keeps its mode: neither the reading nor the
        // setter tightens it.
        QCOMPARE(::mode(folder ? m_folder : m_path), mode);

        QVERIFY(setMode(folder ? m_folder : m_path, folder ? 0700 : 0600));  // the fix the message gives
        // The content was kept through the refusals, so the same object gives the stored code as
        // soon as the mode is right.
        QCOMPARE(settings.read().transferCode, QStringLiteral("1234"));
    }

    void ownedByAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        writeFile("transfer_code=1234\n");
        QCOMPARE(::chown(QFile::encodeName(m_path).constData(), 65534, 65534), 0);
        // Root can still open the file and its mode is still 0600, so only the owner can be the
        // ground for refusal.
        verifyRefused(InstallationSettings(m_path), QStringLiteral("друг корисник"));
    }

    // A setter mends the one bad value it replaces, keeping the others; any other damage stops it.
    void settersOnDamagedFile()
    {
        writeFile("transfer_code=12a4\noperator_password=1111\n");
        InstallationSettings settings(m_path);
        QString error;
        // The bad transfer code stops a setter that would not replace it, and the error names the
        // command for that other setting.
        QVERIFY(!settings.setDefaultOperatorPassword(QStringLiteral("2222"), &error));
        QVERIFY(error.contains(QLatin1String("set-transfer-code")));
        QVERIFY2(settings.setTransferCode(QStringLiteral("3333"), &error), qPrintable(error));
        InstallationValues values = settings.read();
        QVERIFY(values.problem.isEmpty());
        QCOMPARE(values.transferCode, QStringLiteral("3333"));
        QCOMPARE(values.operatorPassword, QStringLiteral("1111"));

        // A well-formed hash that asks for too much memory counts as one bad value, so setting a
        // new password mends it and the transfer code stays.
        writeFile("login_password_hash=" + hashWith("argon2id", "m=4194304,t=2,p=1") + "\ntransfer_code=1234\n");
        QVERIFY2(settings.setLoginPassword(QStringLiteral("pw"), &error), qPrintable(error));
        QVERIFY(settings.checkLoginPassword(QStringLiteral("pw")));
        QCOMPARE(settings.read().transferCode, QStringLiteral("1234"));

        // A line without "=" belongs to no setting, so no setter can replace it; both refuse and
        // the file keeps its bytes.
        writeFile("transfer_code=1234\ngarbage\n");
        QVERIFY(!settings.setTransferCode(QStringLiteral("5555"), &error));
        QVERIFY(!settings.setLoginPassword(QStringLiteral("pw"), &error));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("transfer_code=1234\ngarbage\n"));
    }

    void coreDumpsOff()
    {
        // Changes the whole process, and without privileges a lowered hard limit cannot be raised
        // again. As the last slot it runs after all the other tests.
        DisableCoreDumps();
        struct rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_CORE, &limit), 0);
        QCOMPARE(limit.rlim_cur, rlim_t(0));
        QCOMPARE(limit.rlim_max, rlim_t(0));
        // The limit alone is not enough on Linux: a core pattern that pipes to a program is not
        // bound by a limit of 0, while a process that is not dumpable writes no core at all.
        QCOMPARE(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
