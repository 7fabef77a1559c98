/*
 * Carries out the file and folder operations through Win32 calls, handing failures back as int
 * codes that come from LastErrno or ErrnoFromWindows. Reading and appending open a handle first
 * and judge type and owner from that handle, which the object then keeps until it is closed.
 * Replacing runs through replaceBeside: write a temporary file next to the target, flush it, close
 * it, and only then move it into the name. Where a refused move or replacement may be due to
 * another program, heldOpen tells that case apart as kFileInUse.
 */
#include "files.h"

#include "limited_read.h"
#include "windows_detail.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <aclapi.h>
#include <cerrno>
#include <cstring>

namespace {

HANDLE asHandle(qintptr h) { return reinterpret_cast<HANDLE>(h); }

// Sets *error only when it returns false. Empty data makes no call at all and counts as written.
bool writeAll(HANDLE h, const QByteArray& data, int* error)
{
    qsizetype done = 0;
    while (done < data.size()) {
        DWORD n = 0;
        // WriteFile takes its length as a 32-bit DWORD, so larger data goes in pieces of at most 1
        // GiB: 2.5 GiB is written as 1, 1 and 0.5 GiB. The loop also goes on after a write that
        // took less than it was given.
        const DWORD chunk = DWORD(qMin<qsizetype>(data.size() - done, 1 << 30));
        if (!::WriteFile(h, data.constData() + done, chunk, &n, nullptr)) {
            *error = LastErrno();
            return false;
        }
        if (n == 0) {  // a write that takes nothing: a full disk
            *error = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Whether another program holds the file at `path` open without letting it be removed: a file
// that cannot be replaced for that reason is refused as access denied.
bool heldOpen(const QString& path)
{
    // Asking for DELETE access fails with a sharing violation when some open handle does not share
    // deletion. Handles opened with kShareAll, as RegularFile opens its own, do not count as
    // holding the file.
    UniqueHandle h(::CreateFileW(WidePath(path).c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return h.get() == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

// ---- reading ----

RegularFile::RegularFile(const QString& path, Links links, Access access)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened at all and would look like a
    // denied file; with it the folder is opened, recognised below and reported as NotRegular.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (links == Links::DoNotFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const DWORD rights = GENERIC_READ | READ_CONTROL | (access == Access::ReadWrite ? GENERIC_WRITE : 0);
    // Sharing everything lets other programs write, rename or delete the file while it is open
    // here, so holding this handle keeps nobody else out by itself.
    HANDLE h = ::CreateFileW(WidePath(path).c_str(), rights, kShareAll, nullptr, OPEN_EXISTING,
                             flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        m_opening.error = LastErrno();
        m_opening.outcome = m_opening.error == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Failed;
        return;
    }
    m_status = StatusOfHandle(h);
    if (!m_status.found()) {
        m_opening.error = m_status.error;
        ::CloseHandle(h);
        return;
    }
    // Reached with DoNotFollow, where the handle is on the link itself. The outcome stays at its
    // default, Failed, with the same ELOOP that POSIX gives.
    if (m_status.type == FileStatus::Type::Link) {
        m_opening.error = ELOOP;
        ::CloseHandle(h);
        return;
    }
    if (m_status.type != FileStatus::Type::Regular) {
        m_opening.outcome = FileRead::Outcome::NotRegular;
        m_opening.folder = m_status.isFolder();
        ::CloseHandle(h);
        return;
    }
    m_fd = reinterpret_cast<qintptr>(h);
    m_opening.outcome = FileRead::Outcome::Read;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::CloseHandle(asHandle(m_fd));
}

FileRead RegularFile::read(qint64 limit)
{
    if (m_fd < 0)
        return m_opening;
    // Moves back to the start, so the result does not depend on where an earlier read left the
    // file pointer.
    LARGE_INTEGER start {};
    ::SetFilePointerEx(asHandle(m_fd), start, nullptr, FILE_BEGIN);
    return ReadUpToLimit(limit, m_status.size, [this](char* data, qsizetype size, int& error) -> qint64 {
        DWORD n = 0;
        if (!::ReadFile(asHandle(m_fd), data, DWORD(size), &n, nullptr)) {
            // A range another program locked: that program holds the file.
            const DWORD code = ::GetLastError();
            error = code == ERROR_LOCK_VIOLATION ? kFileInUse : ErrnoFromWindows(code);
            return -1;
        }
        // At the end of the file ReadFile succeeds with n = 0, so the end is told by 0 and an
        // error by -1.
        return qint64(n);
    });
}

FileRead ReadRegularFile(const QString& path, qint64 limit)
{
    RegularFile file(path);
    return file.read(limit);
}

// ---- writing ----

NewFile WriteNewFile(const QString& path, const QByteArray& content)
{
    OwnerOnlySecurity security(false);
    if (!security.ok())
        return NewFile{NewFile::Outcome::NotCreated, EINVAL};
    return WriteNewFileWithSecurity(path, content, security.attributes());
}

// `security` becomes the new file's descriptor as it is created, so there is no moment at which
// the file exists with wider rights.
NewFile WriteNewFileWithSecurity(const QString& path, const QByteArray& content, SECURITY_ATTRIBUTES* security)
{
    const std::wstring name = WidePath(path);
    // The share mode of 0 keeps other programs from opening the file until it is complete. It also
    // bars deleting it by name, which is why the handle is closed before a failed file is removed.
    HANDLE h = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const int error = LastErrno();
        return NewFile{error == EEXIST ? NewFile::Outcome::NameTaken : NewFile::Outcome::NotCreated, error};
    }
    int error = 0;
    bool written = writeAll(h, content, &error);
    if (written && !::FlushFileBuffers(h)) {
        written = false;
        error = LastErrno();
    }
    ::CloseHandle(h);
    if (!written) {
        ::DeleteFileW(name.c_str());  // nothing half written
        return NewFile{NewFile::Outcome::NotWritten, error};
    }
    return {};
}

namespace {

// Writes `content` beside `path` and puts it in its place. A file made with rights of its own
// takes them with it (MoveFileEx); any other takes the replaced file's security descriptor and
// attributes (ReplaceFile), or the folder's inherited ones for a new file. Both names are made
// absolute: a name relative to the current folder (the window's seq.ini) leaves ReplaceFile no
// folder for its own temporary file under Wine.
Replacement replaceBeside(const QString& path, const QByteArray& content, SECURITY_ATTRIBUTES* security)
{
    Replacement result;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // For example, C:/data/seq.ini in process 4120 is written as C:/data/seq.ini.4120.new. The
    // temporary file stands in the target's folder, so the final step is a rename on the same
    // volume and not a copy.
    result.temporary = QStringLiteral("%1.%2.new").arg(absolute).arg(::GetCurrentProcessId());
    const std::wstring temporary = WidePath(result.temporary);
    const std::wstring target = WidePath(absolute);
    ::DeleteFileW(temporary.c_str());
    // CREATE_NEW refuses a name that exists, so a file left there by an earlier process with the
    // same ID has to be deleted first.
    HANDLE h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        result.outcome = Replacement::Outcome::NotCreated;
        result.error = LastErrno();
        return result;
    }
    // Each step only when the one before it held; the first failure is the one reported.
    int code = 0;
    bool written = writeAll(h, content, &code);
    if (written && !::FlushFileBuffers(h)) {
        written = false;
        code = LastErrno();
    }
    // CloseHandle stands first in the condition so that the handle is closed after a failed write
    // too; its own error counts only when nothing failed before it. The file must be closed here,
    // since its share mode of 0 would block the move.
    if (!::CloseHandle(h) && written) {
        written = false;
        code = LastErrno();
    }
    const auto moveIntoPlace = [&] {
        return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    };
    if (written) {
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        // A link or a folder at the target does not count as a file to take attributes from. It
        // goes to MoveFileEx, which replaces a link itself and leaves what the link points to
        // alone.
        const bool there = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
        if (!security && there) {
            // REPLACEFILE_IGNORE_MERGE_ERRORS lets the replacement go through even when the old
            // file's attributes or access list cannot be carried over to the new one.
            written = ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                     nullptr, nullptr);
            // Kept as the raw Windows code, since the tests below compare it with Windows
            // constants, and read at once, before another call can change it.
            const DWORD failure = written ? ERROR_SUCCESS : ::GetLastError();
            if (failure == ERROR_UNABLE_TO_MOVE_REPLACEMENT || failure == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
                // The old file is gone from its name (1176: gone; 1177: under a name of the
                // system's): the new one, whole beside it, is all there is. Into the free name, or
                // else left where it is.
                written = moveIntoPlace();
                if (!written) {
                    result.keptBeside = true;
                    code = kReplacementKeptBeside;
                }
            } else if (!written) {
                code = ErrnoFromWindows(failure);
                // Access denied has several causes; heldOpen picks out the one the user can end by
                // closing the other program. Otherwise the code stays as it was.
                if (code == EACCES || failure == ERROR_UNABLE_TO_REMOVE_REPLACED)
                    code = heldOpen(absolute) ? kFileInUse : code;
            }
        } else {
            written = moveIntoPlace();
            if (!written) {
                code = LastErrno();
                if (code == EACCES && heldOpen(absolute))
                    code = kFileInUse;
            }
        }
    }
    // keptBeside guards the only whole copy of the content from being deleted. EIO stands in when
    // no step left a code, so that a failure never carries error 0.
    if (!written) {
        if (!result.keptBeside)
            ::DeleteFileW(temporary.c_str());
        result.outcome = Replacement::Outcome::NotWritten;
        result.error = code ? code : EIO;
    }
    return result;
}

}  // namespace

Replacement ReplaceBesideWithSecurity(const QString& path, const QByteArray& content, SECURITY_ATTRIBUTES* security)
{
    return replaceBeside(path, content, security);
}

// The attributes passed in are not used: with no security given, replaceBeside lets ReplaceFileW
// carry over those of the file that is there.
Replacement ReplaceFileBeside(const QString& path, const QByteArray& content, const FileAttributes*)
{
    return replaceBeside(path, content, nullptr);
}

Replacement ReplaceWithOwnerOnlyFile(const QString& path, const QByteArray& content)
{
    OwnerOnlySecurity security(false);
    if (!security.ok())
        return Replacement{Replacement::Outcome::NotCreated, EINVAL, QString()};
    // Passing a descriptor makes replaceBeside take the MoveFileEx way even when the file exists,
    // so the old file's wider rights are not handed on to the new one.
    return replaceBeside(path, content, security.attributes());
}

AppendFile::AppendFile(const QString& path)
{
    const std::wstring name = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        m_opening = Opening::Link;
        m_error = ELOOP;
        return;
    }
    // CreateFileW without FILE_FLAG_BACKUP_SEMANTICS refuses a folder as access denied, which
    // would come out as Failed; asking beforehand gives NotRegular.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        m_opening = Opening::NotRegular;
        m_error = EISDIR;
        return;
    }
    OwnerOnlySecurity security(false);
    // FILE_APPEND_DATA without FILE_WRITE_DATA makes the system put each write at the end of the
    // file, also when another program has added to it meanwhile. The security attributes matter
    // only when OPEN_ALWAYS creates the file; one that exists keeps its own.
    HANDLE h = ::CreateFileW(name.c_str(), FILE_APPEND_DATA | READ_CONTROL | SYNCHRONIZE, kShareAll,
                             security.attributes(), OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                             nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        m_error = LastErrno();
        m_opening = Opening::Failed;
        return;
    }
    const FileStatus status = StatusOfHandle(h);
    if (!status.found()) {
        m_error = status.error;
        ::CloseHandle(h);
        return;
    }
    // Checked again on the handle, because the name may have come to mean another file since its
    // attributes were asked for.
    if (status.type != FileStatus::Type::Regular || !status.mine) {
        m_opening = status.type == FileStatus::Type::Link       ? Opening::Link
                    : status.type != FileStatus::Type::Regular ? Opening::NotRegular
                                                               : Opening::NotMine;
        ::CloseHandle(h);
        return;
    }
    m_fd = reinterpret_cast<qintptr>(h);
    m_opening = Opening::Opened;
}

AppendFile::~AppendFile() { close(); }

void AppendFile::close()
{
    if (m_fd >= 0)
        ::CloseHandle(asHandle(m_fd));
    // Makes a second close, such as the destructor's after an explicit one, do nothing, and a
    // later append() return false.
    m_fd = -1;
}

bool AppendFile::append(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    int error = 0;
    if (writeAll(asHandle(m_fd), bytes, &error))
        return true;
    m_error = error ? error : EIO;
    return false;
}

int MoveFileInto(const QString& from, const QString& to, WhenTaken whenTaken)
{
    {
        // Written whole by someone else: on the disk before it moves.
        UniqueHandle written(::CreateFileW(WidePath(from).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        // FlushFileBuffers needs a handle with write access, hence GENERIC_WRITE although nothing
        // is written here. The enclosing block closes the handle before the move.
        if (written.get() == INVALID_HANDLE_VALUE || !::FlushFileBuffers(written.get()))
            return LastErrno();
    }
    // MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails instead of becoming a
    // copy and a delete, which would not be one step.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (whenTaken == WhenTaken::ReplaceIt ? MOVEFILE_REPLACE_EXISTING : 0);
    if (::MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), flags))
        return 0;
    const int error = LastErrno();
    return error == EACCES && heldOpen(to) ? kFileInUse : error;
}

void RemoveFileAndFolder(const QString& file, const QString& folder)
{
    if (!file.isEmpty())
        ::DeleteFileW(WidePath(file).c_str());
    if (!folder.isEmpty())
        ::RemoveDirectoryW(WidePath(folder).c_str());
}

// ---- folders ----

QString MakePrivateFolder(const QString& parent, const QString& prefix, int* error)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    OwnerOnlySecurity security(true);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        // sizeof counts the closing zero, so bounded(36) picks an index from 0 to 35. Eight
        // characters give 36^8, about 2.8 million million names.
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))]);
        const QString path = parent + u'/' + name;
        if (::CreateDirectoryW(WidePath(path).c_str(), security.attributes()))
            return path;
        const int code = LastErrno();
        // Only a taken name is worth another try; any other error would come back for each new
        // name. After 100 taken names the caller gets EEXIST.
        if (code != EEXIST) {
            if (error)
                *error = code;
            return {};
        }
    }
    if (error)
        *error = EEXIST;
    return {};
}

int MakeOwnerOnlyFolder(const QString& path, QString* failedAt)
{
    const auto failAt = [failedAt](const QString& folder, int code) {
        if (failedAt)
            *failedAt = folder;
        return code;
    };
    // The missing parents, from the nearest one there downwards.
    QStringList missing;
    // Walks upwards and prepends, so the outermost folder comes first. For C:/a/b/c/d with only
    // C:/a there, the list becomes C:/a/b, C:/a/b/c, and each folder is made inside one that
    // exists. A root is its own parent, so a missing drive ends the walk at the break.
    for (QString parent = QFileInfo(path).absolutePath(); !QFileInfo::exists(parent);) {
        missing.prepend(parent);
        const QString up = QFileInfo(parent).absolutePath();
        if (up == parent)
            break;
        parent = up;
    }
    OwnerOnlySecurity security(true);
    for (const QString& parent : std::as_const(missing)) {
        if (::CreateDirectoryW(WidePath(parent).c_str(), security.attributes()))
            continue;
        const int error = LastErrno();
        // A parent that another program made in the meantime is accepted; the error is reported
        // only when no folder stands there.
        if (!StatusOf(parent).isFolder())
            return failAt(parent, error);
    }
    if (!::CreateDirectoryW(WidePath(path).c_str(), security.attributes())) {
        const int error = LastErrno();
        if (error == EEXIST && StatusOf(path).isFolder())
            return 0;
        return failAt(path, error);
    }
    return 0;
}

int CloseFolderToOthers(const QString& path)
{
    // WRITE_DAC is needed to set the access list and READ_CONTROL to read the owner. The checks
    // and the change use this one handle, so the folder changed is the folder checked.
    UniqueHandle h(::CreateFileW(WidePath(path).c_str(), READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES, kShareAll,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                 nullptr));
    if (h.get() == INVALID_HANDLE_VALUE)
        return LastErrno();
    const FileStatus folder = StatusOfHandle(h.get());
    if (folder.error)
        return folder.error;
    if (folder.type == FileStatus::Type::Link)
        return ELOOP;
    if (!folder.isFolder())
        return ENOTDIR;
    if (!folder.mine)
        return EPERM;
    OwnerOnlySecurity security(true);
    // PROTECTED_DACL_SECURITY_INFORMATION cuts off the entries inherited from the parent folder,
    // which would otherwise still let others in. SetSecurityInfo returns its error directly, so rc
    // is converted and GetLastError is not asked.
    const DWORD rc = ::SetSecurityInfo(h.get(), SE_FILE_OBJECT,
                                       DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                       nullptr, security.dacl(), nullptr);
    return rc == ERROR_SUCCESS ? 0 : ErrnoFromWindows(rc);
}

int EnterFolder(const QString& path) { return ::SetCurrentDirectoryW(WidePath(path).c_str()) ? 0 : LastErrno(); }

QString SystemErrorText(int code)
{
    // Codes below kWindowsCodeBase are errno values; from there on they are a Windows code with
    // the base added, which is taken off again for FormatMessageW.
    if (code < kWindowsCodeBase)
        return QString::fromLocal8Bit(std::strerror(code));
    wchar_t* text = nullptr;
    const DWORD size = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(code - kWindowsCodeBase), 0, reinterpret_cast<LPWSTR>(&text),
                                        0, nullptr);
    // System messages end in a line break, which trimmed() removes. A code without a message is
    // shown as its number.
    const QString message = size ? QString::fromWCharArray(text, int(size)).trimmed() : QString::number(code);
    ::LocalFree(text);
    return message;
}

bool SystemDeviceExists(const QString& path)
{
    QString name = QDir::toNativeSeparators(path);
    // //./COM3 becomes \\.\COM3 and then, without its four leading characters, COM3. A backslash
    // still left means a path to a file, which is no device name.
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name = name.mid(4);
    if (name.isEmpty() || name.contains(u'\\'))
        return false;
    wchar_t target[1024];
    // A target list too long for the buffer still proves that the device exists, so that error
    // counts as yes.
    return ::QueryDosDeviceW(name.toStdWString().c_str(), target, DWORD(std::size(target))) != 0 ||
           ::GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

void WipeBytes(char* data, qsizetype size)
{
    // SecureZeroMemory is used because the compiler may drop a plain memset on memory that is not
    // read again.
    if (size > 0)
        ::SecureZeroMemory(data, size_t(size));
}
