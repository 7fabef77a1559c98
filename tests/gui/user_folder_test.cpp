// The per-user working folder: its path by the XDG rule, made closed to others, and its default
// setup.ini, which is never written over anything already there; fptool's start options.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app_start.h"
#include "settings/setup_file.h"
#include "settings/user_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises the per-user working folder and the start options against real files, environment
// variables and file modes. Each row starts with its own empty HOME and no XDG_DATA_HOME, and the
// folder's path then follows from whatever the test sets. The tests go from the path alone, to
// making or refusing the folder, to writing setup.ini, and then to EnterUserWorkFolder, which does
// all of it and changes the working directory. Environment, umask and working directory belong to
// the whole process, so tests that change the last two put them back. Modes are read with lstat,
// so a link is not followed, and a failed read gives -1, which equals no expected mode.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file is
// not mistaken for an empty one in a comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// QVERIFY and QCOMPARE return from this helper only: a failure is recorded, but the calling test
// goes on. The file is closed when the helper returns, so the content is in place for the caller.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

}  // namespace

// One temporary folder serves the whole run and is removed with the object; what keeps the rows
// apart is the numbered home inside it.
class UserFolderTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_home;
    // Raised before use, so the first row gets home-1; it is never reset, so no two rows share a
    // home.
    int m_homes = 0;

private slots:
    // Qt Test calls this before each test function and again before each data row. Unsetting
    // XDG_DATA_HOME matters because a value set by one row would otherwise stay in the process and
    // decide the next row's folder.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_home = m_dir.filePath(QStringLiteral("home-%1").arg(++m_homes));  // a fresh one for each row
        QVERIFY(QDir().mkpath(m_home));
        qputenv("HOME", QFile::encodeName(m_home));
        qunsetenv("XDG_DATA_HOME");
    }

    void pathByTheXdgRule_data()
    {
        // Unset and empty are different states of the variable, and an empty array already stands
        // for the second, so the first needs a marker.
        QTest::addColumn<QByteArray>("xdgDataHome");  // "<unset>" for none
        QTest::addColumn<QString>("expected");         // "~" for HOME
        QTest::newRow("unset") << QByteArray("<unset>") << "~/.local/share/fptool";
        QTest::newRow("empty") << QByteArray("") << "~/.local/share/fptool";
        QTest::newRow("relative") << QByteArray("data") << "~/.local/share/fptool";
        QTest::newRow("absolute") << QByteArray("/srv/kasa") << "/srv/kasa/fptool";
        QTest::newRow("absolute, trailing slash") << QByteArray("/srv/kasa/") << "/srv/kasa/fptool";
    }
    void pathByTheXdgRule()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QString, expected);
        if (xdgDataHome != "<unset>")
            qputenv("XDG_DATA_HOME", xdgDataHome);
        // The home is known only once init has run, so the rows write it as "~". In the first row
        // "~/.local/share/fptool" becomes the path of home-1 followed by /.local/share/fptool; the
        // /srv rows have no "~" and stay as written.
        expected.replace(QLatin1Char('~'), m_home);
        QCOMPARE(UserWorkFolder(), expected);
    }

    // A relative or missing HOME is not taken: the password database names the home folder.
    void homeNotAbsolute()
    {
        qputenv("HOME", "relative/home");
        const QString folder = UserWorkFolder();
        // The account's home differs between machines, so only the form is checked: absolute, with
        // the default ending. A path built on "relative/home" would have the ending but fail the
        // first half.
        QVERIFY2(QDir::isAbsolutePath(folder) && folder.endsWith(QLatin1String("/.local/share/fptool")),
                 qPrintable(folder));
    }

    // Made with its missing parents under the most permissive umask, the folder is its owner's alone.
    void madeClosedToOthers()
    {
        // Neither "new" nor "new/data" exists yet, so two parents have to be made besides the
        // folder itself.
        const QString data = m_dir.filePath(QStringLiteral("new/data"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        // With a umask of 0 the system takes no bits away, so a closed mode can only come from the
        // code that makes the folder. The old mask is put back before the checks, since a failed
        // check leaves the function at once.
        const mode_t saved = ::umask(0);
        QString problem;
        const bool made = MakeUserWorkFolder(&problem);
        ::umask(saved);
        QVERIFY2(made, qPrintable(problem));
        QCOMPARE(modeOf(data + QStringLiteral("/fptool")), 0700);
        QCOMPARE(modeOf(data), 0700);

        // An existing folder is the user's: its mode stays as set.
        QVERIFY(QFile::setPermissions(data + QStringLiteral("/fptool"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup));
        QVERIFY(MakeUserWorkFolder(&problem));
        // 0750 lets the group read but not write, so it is kept. existingFolderChecked covers the
        // other side, where 0770 and 0777 are brought down to 0700.
        QCOMPARE(modeOf(data + QStringLiteral("/fptool")), 0750);
    }

    void cannotBeMade_data()
    {
        QTest::addColumn<QString>("blocker");  // a file put where a folder is needed
        QTest::newRow("a file of the folder's name") << "data/fptool";
        QTest::newRow("a file in place of a parent") << "data";
    }
    void cannotBeMade()
    {
        QFETCH(QString, blocker);
        const QString data = m_home + QStringLiteral("/data");
        // A blocker of "data/fptool" needs a real "data" folder around it; for the blocker "data"
        // that name must stay free, as the file itself takes it.
        if (blocker.contains(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(data));
        writeFile(m_home + QLatin1Char('/') + blocker, "x");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        QString problem;
        QVERIFY(!MakeUserWorkFolder(&problem));
        // The message names the wanted folder in full, even when it is the parent that stands in
        // the way.
        QVERIFY2(problem.contains(data + QStringLiteral("/fptool")), qPrintable(problem));
        QCOMPARE(contentOf(m_home + QLatin1Char('/') + blocker), QByteArray("x"));
        QVERIFY(!EnterUserWorkFolder(&problem));
    }

    // An existing folder is checked as the settings folder is: one of the user's that others may
    // write is closed to them, saying so; a link, or another user's folder, is refused with what to
    // do, and nothing is written into it.
    void existingFolderChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("usable");
        // These pieces are compared literally, so rewording a message means changing its row too.
        QTest::addColumn<QString>("said");  // a piece of the notice or of the problem
        QTest::newRow("group may write: closed") << "group" << true << "поставени на 700";
        QTest::newRow("all may write: closed") << "all" << true << "поставени на 700";
        QTest::newRow("a link to a folder of the user's") << "link" << false << "rm ";
        QTest::newRow("a dangling link") << "dangling" << false << "симболична врска";
        QTest::newRow("another user's folder") << "foreign" << false << "XDG_DATA_HOME";
    }
    void existingFolderChecked()
    {
        QFETCH(QString, kind);
        QFETCH(bool, usable);
        QFETCH(QString, said);
        const QString data = m_home + QStringLiteral("/data");
        const QString folder = data + QStringLiteral("/fptool");
        const QString elsewhere = m_home + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(data));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        if (kind == QLatin1String("link") || kind == QLatin1String("dangling")) {
            if (kind == QLatin1String("link"))
                QVERIFY(QDir().mkdir(elsewhere));
            // The link is made at the folder's own name and points to elsewhere, which exists only
            // for the "link" kind.
            QVERIFY(QFile::link(elsewhere, folder));
        } else {
            QVERIFY(QDir().mkdir(folder));
            // The mode is set by chmod because the one mkdir gives depends on the umask. The
            // "foreign" kind gets 0777 as well, so its refusal is not for lack of write
            // permission.
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), kind == QLatin1String("group") ? 0770 : 0777), 0);
            // The user is tested first, so chown is tried only as root; without root, or if chown
            // fails, the row is skipped.
            if (kind == QLatin1String("foreign") && (::geteuid() != 0 || ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0))
                QSKIP("only root can give a folder to another user");
        }

        QString problem, notice;
        const QString before = QDir::currentPath();
        QCOMPARE(EnterUserWorkFolder(&problem, &notice), usable);
        // The directory is noted and left again before the checks below, which return on failure
        // and would leave later tests working inside this folder.
        const QString entered = QDir::currentPath();
        QVERIFY(QDir::setCurrent(before));
        if (usable) {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY2(notice.contains(said) && notice.contains(folder), qPrintable(notice));
            QCOMPARE(modeOf(folder), 0700);
            QCOMPARE(entered, folder);
        } else {
            QVERIFY2(problem.contains(said) && problem.contains(folder), qPrintable(problem));
            QVERIFY(notice.isEmpty());
            QCOMPARE(entered, before);
            // Had the link been followed, the default setup.ini would have appeared in its target.
            QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/setup.ini")));
            // This row runs as root, which could have written here, so the missing file shows that
            // the folder was refused before any writing.
            if (kind == QLatin1String("foreign"))
                QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/setup.ini")));
        }
    }

    // The default setup.ini is what the program reads as no login and Macedonian captions, and is
    // the owner's alone.
    void defaultSetupFile()
    {
        QString problem;
        QVERIFY2(WriteDefaultSetupFile(m_home, &problem), qPrintable(problem));
        const QString path = m_home + QStringLiteral("/setup.ini");
        QCOMPARE(contentOf(path), DefaultSetupFileContent());
        QCOMPARE(modeOf(path), 0600);
        // The file is read back with the program's own reader, so the default text and the reader
        // cannot drift apart unnoticed.
        const SetupSettings setup = ReadSetupFile(path);
        QVERIFY(!setup.loginRequired);
        QCOMPARE(setup.language, ProgramLanguage::Macedonian);
        QVERIFY(!ReadExitLoginRequired(path));
    }

    // Whatever already has the name setup.ini stays as it is, and nothing is written through a link.
    void existingSetupNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("the user's file") << "file";
        QTest::newRow("a link to a file elsewhere") << "link";
        QTest::newRow("a dangling link") << "dangling";
        QTest::newRow("a folder") << "folder";
    }
    void existingSetupNeverReplaced()
    {
        QFETCH(QString, kind);
        const QString path = m_home + QStringLiteral("/setup.ini");
        const QString elsewhere = m_home + QStringLiteral("/elsewhere.txt");
        if (kind == QLatin1String("file"))
            writeFile(path, "L:DA\nLanguage:English\n");
        else if (kind == QLatin1String("link")) {
            writeFile(elsewhere, "not settings");
            QVERIFY(QFile::link(elsewhere, path));
        } else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(elsewhere, path));
        else
            QVERIFY(QDir().mkdir(path));

        QString problem;
        // A name already taken counts as success in all four kinds, even for a folder or a
        // dangling link; the checks after it show that nothing was changed.
        QVERIFY2(WriteDefaultSetupFile(m_home, &problem), qPrintable(problem));
        if (kind == QLatin1String("file"))
            QCOMPARE(contentOf(path), QByteArray("L:DA\nLanguage:English\n"));
        if (kind == QLatin1String("link"))
            QCOMPARE(contentOf(elsewhere), QByteArray("not settings"));
        // The link itself must survive: replacing it with a regular file would leave the target
        // untouched and still lose the user's link.
        if (kind == QLatin1String("link") || kind == QLatin1String("dangling"))
            QCOMPARE(QFileInfo(path).symLinkTarget(), elsewhere);
        // Opening a dangling link for writing would normally create its target, so the target's
        // absence shows that the link was not written through.
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(elsewhere));
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
    }

    void unwritableFolder()
    {
        // Permission bits do not stop root, so the write would succeed and there would be no
        // failure to check.
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QFile::setPermissions(m_home, QFile::ReadOwner | QFile::ExeOwner));
        QString problem;
        const bool written = WriteDefaultSetupFile(m_home, &problem);
        // Write permission comes back before the checks, so the folder is usable again whichever
        // way they end.
        QFile::setPermissions(m_home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QVERIFY2(problem.contains(m_home + QStringLiteral("/setup.ini")), qPrintable(problem));
    }

    // The start option's whole work: the folder, its setup.ini, and the working directory.
    void enterUserFolder()
    {
        const QString before = QDir::currentPath();
        QString problem;
        QVERIFY2(EnterUserWorkFolder(&problem), qPrintable(problem));
        const QString folder = m_home + QStringLiteral("/.local/share/fptool");
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(modeOf(folder), 0700);
        // The relative name is resolved in the folder just entered, so this check has to come
        // before the return to the previous directory.
        QCOMPARE(contentOf(QStringLiteral("setup.ini")), DefaultSetupFileContent());
        QVERIFY(QDir::setCurrent(before));
    }

    void startOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("userFolder");
        QTest::addColumn<QString>("journal");  // the journal file; "?": --journal without one
        QTest::newRow("none") << QStringList() << false << false << false << QString();
        QTest::newRow("--help") << QStringList{"--help"} << true << false << false << QString();
        QTest::newRow("-h") << QStringList{"-h"} << true << false << false << QString();
        QTest::newRow("--version") << QStringList{"--version"} << false << true << false << QString();
        QTest::newRow("the menu's option among Qt's")
            << QStringList{"-platform", "offscreen", "--user-folder"} << false << false << true << QString();
        // Options must match whole: neither a longer name nor the same word without its dashes
        // turns the folder on.
        QTest::newRow("a near name is not the option") << QStringList{"--user-folders", "user-folder"} << false << false
                                                       << false << QString();
        // The word after --journal is taken as its file, and reading goes on behind it, so
        // --user-folder still counts.
        QTest::newRow("--journal FILE") << QStringList{"--journal", "j.txt", "--user-folder"} << false << false << true
                                        << "j.txt";
        QTest::newRow("--journal=FILE") << QStringList{"--journal=/tmp/j.txt"} << false << false << false << "/tmp/j.txt";
        QTest::newRow("--journal without a file") << QStringList{"--user-folder", "--journal"} << false << false << true
                                                  << "?";
        QTest::newRow("--journal= without a file") << QStringList{"--journal="} << false << false << false << "?";
    }
    void startOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(bool, userFolder);
        QFETCH(QString, journal);
        // The program's name takes the first place, as in main's argv, so "--journal j.txt
        // --user-folder" is passed with a count of 4.
        QList<QByteArray> bytes{"fptool"};
        for (const QString& argument : arguments)
            bytes << argument.toUtf8();
        // These pointers lead into the arrays held by bytes, which therefore must stay unchanged
        // and alive until the options are read.
        QList<const char*> argv;
        for (const QByteArray& argument : bytes)
            argv << argument.constData();
        const StartOptions options = ReadStartOptions(static_cast<int>(argv.size()), argv.constData());
        QCOMPARE(options.help, help);
        QCOMPARE(options.version, version);
        QCOMPARE(options.userFolder, userFolder);
        QCOMPARE(options.journalWithoutFile, journal == QLatin1String("?"));
        // For "?" the flag must be set and the file empty. value_or turns an absent file into an
        // empty string, so rows without a journal compare equal as well.
        QCOMPARE(options.journalFile.value_or(QString()), journal == QLatin1String("?") ? QString() : journal);
    }
};

// The guiless main makes a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(UserFolderTest)

#include "user_folder_test.moc"
