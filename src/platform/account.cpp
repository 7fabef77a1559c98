#include "account.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

QString UserIdText() { return QString::number(::getuid()); }

QString HomeFolderFromAccounts()
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when it knows no limit, and 16384 bytes are used then.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    // getpwuid_r() returns 0 with `found` null when the user has no entry, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    const QString dir = QFile::decodeName(found->pw_dir);
    return QDir::isAbsolutePath(dir) ? dir : QString();
}

QString HomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? home : HomeFolderFromAccounts();
}

QString UserBaseFolder(const char* variable, const char* underHome)
{
    const QString base = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(base))
        return base;
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : QDir(home).filePath(QString::fromLatin1(underHome));
}

QString SettingsBaseFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
