#include "ownership.h"

#include "windows_detail.h"

#include <QDir>

#include <aclapi.h>
#include <cerrno>
#include <sddl.h>

// ---- what the Windows files share ----

int ErrnoFromWindows(DWORD code)
{
    switch (code) {
    case ERROR_SUCCESS: return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_INVALID_OWNER: return EACCES;
    case ERROR_SHARING_VIOLATION: return kFileInUse;
    case ERROR_BUSY:
    case ERROR_DIR_NOT_EMPTY: return EBUSY;
    case ERROR_LOCK_VIOLATION:
    case ERROR_IO_PENDING: return EWOULDBLOCK;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_NAME: return EINVAL;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    case ERROR_OPERATION_ABORTED: return EINTR;
    case ERROR_SEM_TIMEOUT:
    case WAIT_TIMEOUT: return ETIMEDOUT;
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST: return ENODEV;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_CRC: return EIO;
    default: return kWindowsCodeBase + int(code);
    }
}

static_assert(kFileInUse == kWindowsCodeBase + ERROR_SHARING_VIOLATION);
static_assert(kReplacementKeptBeside == kWindowsCodeBase + ERROR_UNABLE_TO_MOVE_REPLACEMENT);

int LastErrno() { return ErrnoFromWindows(::GetLastError()); }

std::wstring WidePath(const QString& path)
{
    QString native = QDir::toNativeSeparators(path);
    if (native.size() >= MAX_PATH - 12 && QDir::isAbsolutePath(path) && !native.startsWith(QLatin1String("\\\\")))
        native.prepend(QLatin1String("\\\\?\\"));
    return native.toStdWString();
}

PSID ProcessUserSid()
{
    alignas(8) static unsigned char buffer[256];
    static PSID sid = [] () -> PSID {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
            return nullptr;
        DWORD size = 0;
        const bool ok = ::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
        ::CloseHandle(token);
        return ok ? reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid : nullptr;
    }();
    return sid;
}

bool IsTrustedSid(PSID sid)
{
    if (!sid || !::IsValidSid(sid))
        return false;
    if (ProcessUserSid() && ::EqualSid(sid, ProcessUserSid()))
        return true;
    for (const WELL_KNOWN_SID_TYPE type : {WinLocalSystemSid, WinBuiltinAdministratorsSid}) {
        if (::IsWellKnownSid(sid, type))
            return true;
    }
    // NT SERVICE\TrustedInstaller, which owns the system's own folders.
    LPWSTR text = nullptr;
    bool trusted = false;
    if (::ConvertSidToStringSidW(sid, &text)) {
        trusted = std::wstring(text) == L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
        ::LocalFree(text);
    }
    return trusted;
}

OwnerOnlySecurity::OwnerOnlySecurity(bool folder)
{
    PSID user = ProcessUserSid();
    PACL acl = reinterpret_cast<PACL>(m_acl);
    const DWORD inherit = folder ? (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) : 0;
    m_ok = user && ::InitializeAcl(acl, sizeof m_acl, ACL_REVISION) &&
           ::AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, FILE_ALL_ACCESS, user) &&
           ::InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) &&
           ::SetSecurityDescriptorOwner(&m_descriptor, user, FALSE) &&
           ::SetSecurityDescriptorDacl(&m_descriptor, TRUE, acl, FALSE) &&
           ::SetSecurityDescriptorControl(&m_descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    m_attributes.nLength = sizeof m_attributes;
    m_attributes.lpSecurityDescriptor = &m_descriptor;
    m_attributes.bInheritHandle = FALSE;
}

namespace {

// Whether an entry of the DACL that allows access to the object, and applies to it, matches
// `matches(rights, trustee)`. No DACL at all allows everybody everything, and an entry that cannot be
// read counts as a match: either way the answer is the careful one.
template <typename Match>
bool anyAllowedEntry(PACL dacl, Match matches)
{
    if (!dacl)
        return true;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!::GetAce(dacl, i, &ace))
            return true;
        const auto* header = static_cast<ACE_HEADER*>(ace);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        if (matches(allowed->Mask, PSID(const_cast<DWORD*>(&allowed->SidStart))))
            return true;
    }
    return false;
}

// Whether the DACL lets a trustee other than the trusted ones change the object. No DACL at all
// lets everybody do everything.
bool othersMayWrite(PACL dacl)
{
    return anyAllowedEntry(dacl, [](ACCESS_MASK rights, PSID trustee) {
        return (rights & kWriteRights) && !IsTrustedSid(trustee) && !::IsWellKnownSid(trustee, WinCreatorOwnerSid);
    });
}

// Whether the DACL lets a trustee beyond the machine's own users read the object: everybody,
// anonymous logons, guests, the network. The machine's users (Users, Authenticated Users,
// Interactive) read the installation settings under %ProgramData% by design; no DACL lets all.
bool strangersMayRead(PACL dacl)
{
    constexpr ACCESS_MASK kReadRights = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL;
    return anyAllowedEntry(dacl, [](ACCESS_MASK rights, PSID trustee) {
        if (!(rights & kReadRights) || IsTrustedSid(trustee) || ::IsWellKnownSid(trustee, WinCreatorOwnerSid))
            return false;
        for (const WELL_KNOWN_SID_TYPE type : {WinBuiltinUsersSid, WinAuthenticatedUserSid, WinInteractiveSid}) {
            if (::IsWellKnownSid(trustee, type))
                return false;  // one of the machine's users
        }
        return true;
    });
}

}  // namespace

FileStatus StatusOfHandle(HANDLE handle)
{
    FileStatus status;
    BY_HANDLE_FILE_INFORMATION info {};
    if (!::GetFileInformationByHandle(handle, &info)) {
        // A device (a serial port, a pipe) has no file information.
        if (::GetFileType(handle) != FILE_TYPE_DISK) {
            status.type = FileStatus::Type::Other;
            return status;
        }
        status.error = LastErrno();
        return status;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        status.type = FileStatus::Type::Link;
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        status.type = FileStatus::Type::Folder;
    else if (::GetFileType(handle) == FILE_TYPE_DISK)
        status.type = FileStatus::Type::Regular;
    else
        status.type = FileStatus::Type::Other;
    status.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD rc = ::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                       &owner, nullptr, &dacl, nullptr, &descriptor);
    if (rc != ERROR_SUCCESS) {
        status.error = ErrnoFromWindows(rc);
        return status;
    }
    status.mine = IsTrustedSid(owner);
    status.othersMayWrite = othersMayWrite(dacl);
    status.othersMayRead = strangersMayRead(dacl);
    ::LocalFree(descriptor);
    return status;
}

FileStatus StatusOf(const QString& path, Links links)
{
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (links == Links::DoNotFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    UniqueHandle handle(::CreateFileW(WidePath(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      flags, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        FileStatus failed;
        failed.error = LastErrno();
        return failed;
    }
    FileStatus status = StatusOfHandle(handle.get());
    if (links == Links::Follow && status.type == FileStatus::Type::Link)
        status.type = FileStatus::Type::Other;  // a reparse point that is no link (a mount point, a cloud file)
    return status;
}

QString OwningGroupName(const QString&) { return {}; }

bool MayOpenDevice(const QString&) { return true; }
