// The platform layer's Windows rules: a folder's owner and ACL in place of POSIX modes, files
// whose names are not ASCII, the lock and the replacement that programs sharing a file rely on (the
// installation settings' changes among them).
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/account.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/machine_rights_windows.h"
#include "platform/ownership.h"
#include "settings/installation_settings.h"
#include "text/system_errors.h"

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

// A descriptor of an SDDL text, freed with the object.
struct Descriptor {
    explicit Descriptor(const QString& sddl)
    {
        ::ConvertStringSecurityDescriptorToSecurityDescriptorW(reinterpret_cast<const wchar_t*>(sddl.utf16()),
                                                               SDDL_REVISION_1, &descriptor, nullptr);
    }
    ~Descriptor() { ::LocalFree(descriptor); }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
};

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

    // The installation settings' rights, as fptool-admin makes them and as fptool takes them. Wine
    // keeps no rights of files: each descriptor is built in memory and checked as it would be read.
    void machineRights_data()
    {
        QTest::addColumn<QString>("sddl");  // empty: the one fptool-admin builds
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("built");  // what the built one is as SDDL: the installer's rights
        QTest::addColumn<int>("verdict");
        using V = MachineRightsCheck::Verdict;
        const QString given = QStringLiteral("(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)");
        QTest::newRow("the folder fptool-admin makes")
            << QString() << true << QStringLiteral("O:BAG:BAD:PAI") + given << int(V::Given);
        QTest::newRow("the file fptool-admin writes")
            << QString() << false << QStringLiteral("O:BAG:BAD:PAI(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;BU)")
            << int(V::Given);
        const auto row = [&](const char* name, const QString& sddl, V verdict) {
            QTest::newRow(name) << sddl << true << QString() << int(verdict);
        };
        row("as the installer makes it", QStringLiteral("O:BAG:BAD:PAI") + given, V::Given);
        row("owned by SYSTEM", QStringLiteral("O:SYD:P") + given, V::Given);
        row("an entry that denies", QStringLiteral("O:BAD:P(D;;FA;;;WD)") + given, V::Given);
        row("creator owner and authenticated users",
            QStringLiteral("O:BAD:P(A;OICIIO;GA;;;CO)(A;;FR;;;AU)") + given, V::Given);
        row("owned by a user", QStringLiteral("O:S-1-5-21-1-2-3-1001D:P") + given, V::NotTheMachines);
        row("owned by the Users", QStringLiteral("O:BUD:P") + given, V::NotTheMachines);
        row("the protection bit missing", QStringLiteral("O:BAD:AI") + given, V::NotProtected);
        row("another user's entry with write",
            QStringLiteral("O:BAD:P") + given + QStringLiteral("(A;;FW;;;S-1-5-21-1-2-3-1001)"), V::OthersMayChange);
        row("users may add files, as under ProgramData",
            QStringLiteral("O:BAD:P") + given + QStringLiteral("(A;CI;0x2;;;BU)"), V::OthersMayChange);
        row("users have full control", QStringLiteral("O:BAD:P(A;OICI;FA;;;BU)(A;OICI;FA;;;BA)"), V::OthersMayChange);
        row("Everyone may change it", QStringLiteral("O:BAD:P") + given + QStringLiteral("(A;;GW;;;WD)"),
            V::OthersMayChange);
        row("Everyone may read it", QStringLiteral("O:BAD:P") + given + QStringLiteral("(A;OICI;FR;;;WD)"),
            V::StrangersMayRead);
        row("guests may read it", QStringLiteral("O:BAD:P") + given + QStringLiteral("(A;;FR;;;BG)"),
            V::StrangersMayRead);
        row("anonymous logons may read it", QStringLiteral("O:BAD:P") + given + QStringLiteral("(A;;GR;;;AN)"),
            V::StrangersMayRead);
    }
    void machineRights()
    {
        QFETCH(QString, sddl);
        QFETCH(bool, folder);
        QFETCH(QString, built);
        QFETCH(int, verdict);
        if (sddl.isEmpty()) {
            MachineSecurity security(folder);
            QVERIFY(security.ok());
            QCOMPARE(DescriptorText(security.descriptor()), built);
            QCOMPARE(int(JudgeMachineDescriptor(security.descriptor())), verdict);
            return;
        }
        const Descriptor read(sddl);
        QVERIFY2(read.descriptor, qPrintable(sddl));
        QCOMPARE(int(JudgeMachineDescriptor(read.descriptor)), verdict);
    }

    // fptool-admin makes the settings folder and writes the file with those rights (Wine takes the
    // descriptor and keeps none of it: only that both are there and whole is seen here).
    void machineFolderAndFileMade()
    {
        const QString folder = m_dir.filePath(QStringLiteral("machine"));
        QCOMPARE(MakeMachineFolder(folder), 0);
        QCOMPARE(MakeMachineFolder(folder), 0);  // there already
        const QString file = folder + QStringLiteral("/settings.ini");
        QVERIFY(ReplaceWithMachineFile(file, "a=1\n").ok());
        QVERIFY(ReplaceWithMachineFile(file, "a=2\n").ok());
        QCOMPARE(ReadRegularFile(file, 100).content, QByteArray("a=2\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("settings.ini")});
        if (!underWine())
            QVERIFY(CheckMachineFolder(folder).ok());
    }

    // A file another program holds open (as a spreadsheet program holds its workbook) is told as
    // such, and stays whole: reading it, replacing it, moving a file onto it.
    void fileHeldOpenByAnotherProgram()
    {
        const QString path = m_dir.filePath(QStringLiteral("held.xlsx"));
        QVERIFY(ReplaceFileBeside(path, "old", nullptr).ok());
        HANDLE held = ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const auto release = qScopeGuard([&] {
            if (held != INVALID_HANDLE_VALUE)
                ::CloseHandle(held);
            held = INVALID_HANDLE_VALUE;
        });
        const FileRead read = ReadRegularFile(path, 100);
        QCOMPARE(int(read.outcome), int(FileRead::Outcome::Failed));
        QCOMPARE(read.error, kFileInUse);
        const Replacement replaced = ReplaceFileBeside(path, "new", nullptr);
        QVERIFY(!replaced.ok());
        QCOMPARE(replaced.error, kFileInUse);
        QVERIFY(!QFile::exists(replaced.temporary));
        const QString written = m_dir.filePath(QStringLiteral("written.xlsx"));
        QVERIFY(ReplaceFileBeside(written, "new", nullptr).ok());
        QCOMPARE(MoveFileInto(written, path, WhenTaken::ReplaceIt), kFileInUse);
        QVERIFY(QFile::exists(written));
        QVERIFY(SystemErrorWords(kFileInUse).contains(QStringLiteral("отворена во друга програма")));
        ::CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
        QCOMPARE(ReadRegularFile(path, 100).content, QByteArray("old"));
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
        // The installation settings are the machine's, whatever a user's environment says.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        QVERIFY(SettingsBaseFolder().endsWith(QLatin1String("ProgramData"), Qt::CaseInsensitive));
        QVERIFY(InstallationSettings::defaultFilePath().endsWith(QLatin1String("ProgramData/fptool/settings.ini"),
                                                                 Qt::CaseInsensitive));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(WindowsPlatformTest)
#include "windows_platform_test.moc"
