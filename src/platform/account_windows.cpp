#include "account.h"

#include "windows_detail.h"

#include <QDir>

#include <sddl.h>
#include <shlobj.h>

namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

}  // namespace

QString UserIdText()
{
    LPWSTR text = nullptr;
    if (!ProcessUserSid() || !::ConvertSidToStringSidW(ProcessUserSid(), &text))
        return QStringLiteral("unknown");
    const QString sid = QString::fromWCharArray(text);
    ::LocalFree(text);
    return sid;
}

QString HomeFolderFromAccounts() { return knownFolder(FOLDERID_Profile); }

QString HomeFolder() { return HomeFolderFromAccounts(); }

// The variables of the XDG layout mean nothing to Windows programs; one set to an absolute path
// still wins, as it does on Linux, so that a test or a technician can point fptool elsewhere.
QString UserBaseFolder(const char* variable, const char*)
{
    const QString base = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(base))
        return base;
    return knownFolder(FOLDERID_LocalAppData);
}

// The machine's, whatever the environment says: a variable any user may set must not bring their
// own codes and answer time.
QString SettingsBaseFolder() { return knownFolder(FOLDERID_ProgramData); }
