#pragma once
// What the Windows implementations in this folder share. Included by platform/*_windows.cpp only:
// no other layer sees a HANDLE, a SID or a Windows error code.
#include "files.h"
#include "ownership.h"

#include <QString>

#include <memory>
#include <windows.h>

// The system's codes of this layer are errno values on both systems, so that the layers above tell
// the same failures apart the same way: ERROR_FILE_NOT_FOUND is ENOENT, ERROR_ACCESS_DENIED
// EACCES, ERROR_SHARING_VIOLATION EBUSY, ERROR_LOCK_VIOLATION EWOULDBLOCK, ... A Windows code with
// no errno counterpart is kWindowsCodeBase + the code, apart from every errno value.
constexpr int kWindowsCodeBase = 100000;
int ErrnoFromWindows(DWORD code);
// ErrnoFromWindows(GetLastError()).
int LastErrno();

// A path for the wide Windows calls: backslashes, and the \\?\ prefix for a long absolute path.
std::wstring WidePath(const QString& path);

// An open handle, closed with the object.
struct HandleCloser {
    void operator()(HANDLE h) const
    {
        if (h && h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// The SID of the user this process runs as (the token's user), owned by a static buffer.
PSID ProcessUserSid();

// Whether a SID is one of those that may change anything on the machine anyway (SYSTEM, the
// Administrators group, TrustedInstaller), or the process's user.
bool IsTrustedSid(PSID sid);

// A security descriptor whose protected DACL grants full access to the process's user alone (and
// to the files and folders made inside it, for a folder): what POSIX's 0600 and 0700 give.
class OwnerOnlySecurity {
public:
    explicit OwnerOnlySecurity(bool folder);
    SECURITY_ATTRIBUTES* attributes() { return m_ok ? &m_attributes : nullptr; }
    PACL dacl() { return m_ok ? reinterpret_cast<PACL>(m_acl) : nullptr; }
    bool ok() const { return m_ok; }

private:
    alignas(8) unsigned char m_acl[256] = {};
    SECURITY_DESCRIPTOR m_descriptor {};
    SECURITY_ATTRIBUTES m_attributes {};
    bool m_ok = false;
};

// Rights that change a file or a folder, or what is in it.
constexpr ACCESS_MASK kWriteRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES |
                                     FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                     GENERIC_ALL;

// ReplaceFileBeside's steps with the new file made with `security` (null: the folder's inherited
// rights, and the replaced file's own kept through ReplaceFileW). A file made with its own rights
// takes them into place (MoveFileExW).
Replacement ReplaceBesideWithSecurity(const QString& path, const QByteArray& content, SECURITY_ATTRIBUTES* security);

// WriteNewFile with the new file made with `security` (null: the folder's inherited rights).
NewFile WriteNewFileWithSecurity(const QString& path, const QByteArray& content, SECURITY_ATTRIBUTES* security);

// The status of an open handle: what was opened, not what the path names now. A reparse point
// opened as itself (FILE_FLAG_OPEN_REPARSE_POINT) is a link. The handle needs READ_CONTROL.
FileStatus StatusOfHandle(HANDLE handle);
