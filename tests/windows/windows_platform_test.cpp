// The platform layer's Windows rules: a folder's owner and ACL in place of POSIX modes, files
// whose names are not ASCII, the lock and the replacement that programs sharing a file rely on (the
// installation settings' changes among them).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/account.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/ownership.h"
#include "settings/installation_settings.h"

#include <aclapi.h>
#include <cerrno>
#include <sddl.h>
#include <windows.h>

namespace {

// Gives `path` the protected DACL of an SDDL text, as another program or an administrator might.
bool setDacl(const QString& path, const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD rc = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                             DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                             nullptr, dacl, nullptr);
    ::LocalFree(descriptor);
    return rc == ERROR_SUCCESS;
}

// Wine keeps a file's rights as its POSIX mode: rights of the Users group are lost there.
bool underWine() { return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

}  // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The one rule for the folders fptool trusts, by the DACL: the user and the machine's own
    // trustees (SYSTEM, the Administrators) may change it, nobody else.
    void folderRuleByTheAcl_data()
    {
        QTest::addColumn<QString>("sddl");
        QTest::addColumn<int>("verdict");
        using V = PrivateFolderCheck::Verdict;
        QTest::newRow("the user's alone") << QStringLiteral("D:P(A;OICI;FA;;;%1)") << int(V::Private);
        QTest::newRow("administrators and system too")
            << QStringLiteral("D:P(A;OICI;FA;;;%1)(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)") << int(V::Private);
        QTest::newRow("users may read") << QStringLiteral("D:P(A;OICI;FA;;;%1)(A;OICI;FR;;;BU)") << int(V::Private);
        QTest::newRow("users may write")
            << QStringLiteral("D:P(A;OICI;FA;;;%1)(A;OICI;FRFW;;;BU)") << int(V::OthersMayWrite);
        QTest::newRow("everybody may change it")
            << QStringLiteral("D:P(A;OICI;FA;;;%1)(A;OICI;FW;;;WD)") << int(V::OthersMayWrite);
    }
    void folderRuleByTheAcl()
    {
        QFETCH(QString, sddl);
        QFETCH(int, verdict);
        if (underWine() && sddl.contains(QLatin1String(";BU)")))
            QSKIP("Wine keeps rights as POSIX modes, which have no place for the Users group");
        const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(setDacl(folder, reinterpret_cast<const wchar_t*>(sddl.arg(UserIdText()).utf16())));
        QCOMPARE(int(CheckPrivateFolder(folder, Links::DoNotFollow).verdict), verdict);
        if (verdict != int(PrivateFolderCheck::Verdict::Private)) {
            // Closing it to others makes it the user's alone.
            QCOMPARE(CloseFolderToOthers(folder), 0);
            QVERIFY(CheckPrivateFolder(folder, Links::DoNotFollow).ok());
        }
    }

    void foldersMadeOwnerOnly()
    {
        QString failedAt;
        const QString deep = m_dir.filePath(QStringLiteral("a/b/fptool"));
        QCOMPARE(MakeOwnerOnlyFolder(deep, &failedAt), 0);
        QVERIFY(CheckPrivateFolder(deep, Links::DoNotFollow).ok());
        QCOMPARE(MakeOwnerOnlyFolder(deep, &failedAt), 0);  // there already
        int error = 0;
        const QString temporary = MakePrivateFolder(m_dir.path(), QStringLiteral("work-"), &error);
        QVERIFY2(!temporary.isEmpty(), qPrintable(SystemErrorText(error)));
        QVERIFY(CheckPrivateFolder(temporary, Links::DoNotFollow).ok());
        QCOMPARE(CheckPrivateFolder(m_dir.filePath(QStringLiteral("none")), Links::DoNotFollow).verdict,
                 PrivateFolderCheck::Verdict::Missing);
    }

    // Every file call takes the name as Unicode, not through the ANSI code page.
    void namesThatAreNotAscii()
    {
        const QString path = m_dir.filePath(QStringLiteral("сметка-ѓќ.ini"));
        QCOMPARE(int(WriteNewFile(path, "1").outcome), int(NewFile::Outcome::Written));
        QCOMPARE(int(WriteNewFile(path, "2").outcome), int(NewFile::Outcome::NameTaken));
        QVERIFY(ReplaceFileBeside(path, "22", nullptr).ok());
        QCOMPARE(ReadRegularFile(path, 100).content, QByteArray("22"));
        QVERIFY(ReplaceWithOwnerOnlyFile(path, "333").ok());
        const FileStatus status = StatusOf(path);
        QVERIFY(status.mine);
        QVERIFY(!status.othersMayWrite);
        QCOMPARE(status.size, 3);
        {
            AppendFile journal(path);
            QCOMPARE(int(journal.opening()), int(AppendFile::Opening::Opened));
            QVERIFY(journal.append("4"));
        }
        QCOMPARE(ReadRegularFile(path, 100).content, QByteArray("3334"));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("сметка*")}), QStringList{QFileInfo(path).fileName()});
    }

    void readingRefusesWhatIsNoFile()
    {
        QCOMPARE(int(ReadRegularFile(m_dir.path(), 10).outcome), int(FileRead::Outcome::NotRegular));
        QCOMPARE(int(ReadRegularFile(m_dir.filePath(QStringLiteral("none")), 10).outcome),
                 int(FileRead::Outcome::Missing));
        QVERIFY(SystemDeviceExists(QStringLiteral("NUL")));
        QVERIFY(!SystemDeviceExists(QStringLiteral("COM97")));
    }

    // A lock held by one opening keeps the next one out, and a file replaced while locked still
    // takes the replacement.
    void lockAndReplace()
    {
        const QString path = m_dir.filePath(QStringLiteral("seq.ini"));
        QVERIFY(ReplaceFileBeside(path, "5", nullptr).ok());
        LockedFile first(path, 0);
        QVERIFY(first.isLocked());
        LockedFile second(path, 50);
        QCOMPARE(int(second.failure()), int(LockedFile::Failure::Lock));
        QCOMPARE(second.error(), EWOULDBLOCK);
        QVERIFY(ReplaceFileBeside(path, "6", &first.attributes()).ok());
        QCOMPARE(ReadRegularFile(path, 10).content, QByteArray("6"));
    }

    // The installation settings are changed under their lock and replaced while it is held, one
    // change after another keeping the others.
    void settingsChangedUnderTheirLock()
    {
        const QString path = m_dir.filePath(QStringLiteral("config/settings.ini"));
        InstallationSettings settings(path);
        QString error;
        QVERIFY2(settings.setTransferCode(QStringLiteral("1234"), &error), qPrintable(error));
        QVERIFY2(settings.setDefaultOperatorPassword(QStringLiteral("4321"), &error), qPrintable(error));
        QVERIFY2(settings.setMinimumAnswerMs(700, &error), qPrintable(error));
        const InstallationValues values = settings.read();
        QVERIFY2(values.problem.isEmpty(), qPrintable(values.problem));
        QCOMPARE(values.transferCode, QStringLiteral("1234"));
        QCOMPARE(values.operatorPassword, QStringLiteral("4321"));
        QCOMPARE(values.minimumAnswerMs, 700);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
    }

    // The window names its counter relative to the current folder: replaced there, and again.
    void replacesANameRelativeToTheCurrentFolder()
    {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const QString name = QStringLiteral("relative.ini");
        const bool replaced = ReplaceFileBeside(name, "7", nullptr).ok() && ReplaceFileBeside(name, "8", nullptr).ok() &&
                              ReplaceWithOwnerOnlyFile(name, "9").ok() && ReplaceFileBeside(name, "10", nullptr).ok();
        QVERIFY(QDir::setCurrent(before));  // a folder in use cannot be removed
        QVERIFY(replaced);
        QCOMPARE(ReadRegularFile(m_dir.filePath(name), 10).content, QByteArray("10"));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("relative*")}, QDir::Files), QStringList{name});
    }

    void movesIntoPlace()
    {
        const QString from = m_dir.filePath(QStringLiteral("from"));
        const QString to = m_dir.filePath(QStringLiteral("to"));
        QVERIFY(ReplaceFileBeside(from, "a", nullptr).ok());
        QVERIFY(ReplaceFileBeside(to, "b", nullptr).ok());
        QCOMPARE(MoveFileInto(from, to, WhenTaken::KeepIt), EEXIST);
        QCOMPARE(MoveFileInto(from, to, WhenTaken::ReplaceIt), 0);
        QCOMPARE(ReadRegularFile(to, 10).content, QByteArray("a"));
    }

    void accountFolders()
    {
        QVERIFY(UserIdText().startsWith(QLatin1String("S-1-")));
        qunsetenv("XDG_DATA_HOME");
        const QString local = UserBaseFolder("XDG_DATA_HOME", ".local/share");
        QVERIFY(QDir::isAbsolutePath(local));
        QVERIFY(local.endsWith(QLatin1String("AppData/Local"), Qt::CaseInsensitive));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(SettingsBaseFolder().endsWith(QLatin1String("ProgramData"), Qt::CaseInsensitive));
    }
};

QTEST_GUILESS_MAIN(WindowsPlatformTest)
#include "windows_platform_test.moc"
