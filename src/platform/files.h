#pragma once
// Files and folders, as the operating system gives them: reading a regular file with a limit,
// writing a new file, replacing a file beside itself, moving a file into place, owner-only folders.
// POSIX here; a Windows implementation must give each function the same effect, as its comment says.
#include "ownership.h"

#include <QByteArray>
#include <QString>

// The system's code for a file that another program holds open so that it cannot be opened, read
// or replaced: on Windows a sharing violation (ERROR_SHARING_VIOLATION), or a read of a range
// another program locked (ERROR_LOCK_VIOLATION), as a spreadsheet program holds the workbook it
// shows. POSIX never gives it.
constexpr int kFileInUse = 100032;
// The system's code for a replacement that took the old file away and could not put the new one in
// its name (on Windows ReplaceFileW's 1176 and 1177): the new content is whole beside it, in the
// file named <name>.<process id>.new, which is kept (Replacement::keptBeside).
constexpr int kReplacementKeptBeside = 101176;

// ---- reading ----

// What a read of a regular file gives.
struct FileRead {
    enum class Outcome {
        Read,        // content holds the whole file
        Missing,     // no such file
        NotRegular,  // a folder, a FIFO, a device, ...
        TooLarge,    // more than the limit: content holds the first `limit` bytes
        Failed,      // error: the system's code
    };
    Outcome outcome = Outcome::Failed;
    QByteArray content;
    int error = 0;
    bool folder = false;  // NotRegular: it is a folder
    bool ok() const { return outcome == Outcome::Read; }
};

// A regular file (links followed unless told otherwise), opened for reading without blocking, so
// that a FIFO or a device in its place neither blocks nor feeds the program without end (on
// Windows: CreateFile for reading, and only a handle whose GetFileType is FILE_TYPE_DISK and that is
// no directory). It stays open while the object lives: status() describes the very file that read()
// reads, so that a check of its owner and mode is not raced by another file put in its place.
// Access::ReadWrite opens it for writing too (O_RDWR; on Windows GENERIC_WRITE as well), for a file
// rewritten in place; a file the user may not write then fails to open with the system's code.
enum class Access { Read, ReadWrite };
class RegularFile {
public:
    explicit RegularFile(const QString& path, Links links = Links::Follow, Access access = Access::Read);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Why it is not open: Missing, NotRegular (`folder` set for a folder) or Failed with the system's
    // code (DoNotFollow: a link gives ELOOP). Read, with no content, when it is open.
    const FileRead& opening() const { return m_opening; }
    // Owner, mode and size of the file opened.
    const FileStatus& status() const { return m_status; }

    // Reads the file from its start, once per opening: Read, TooLarge (content holds the first
    // `limit` bytes) or Failed (content empty). The buffers it leaves on the way are zeroed, so that a
    // secret in the file has no copy but `content`, which the caller may wipe.
    FileRead read(qint64 limit);

    // The descriptor (on Windows the HANDLE), for a lock; -1 when not open.
    qintptr handle() const { return m_fd; }

private:
    qintptr m_fd = -1;
    FileRead m_opening;
    FileStatus m_status;
};

// RegularFile(path).read(limit), or why it could not be opened.
FileRead ReadRegularFile(const QString& path, qint64 limit);

// ---- writing ----

// Writes `content` as the new file `path`, readable and writable by its owner only (0600), synced to
// disk. The name is taken only where nothing has it, not even a dangling link (O_CREAT | O_EXCL; on
// Windows CreateFile with CREATE_NEW and an owner-only DACL): NameTaken then, and nothing is written.
// A file left half written is removed: NotWritten.
struct NewFile {
    enum class Outcome { Written, NameTaken, NotCreated, NotWritten };
    Outcome outcome = Outcome::Written;
    int error = 0;  // NotCreated, NotWritten: the system's code
};
NewFile WriteNewFile(const QString& path, const QByteArray& content);

// The one way fptool, fptool-cli and fptool-admin replace a file (the installation settings, seq.ini,
// the remembered port, the journal saved; the workbook through MoveFileInto below): `content` is
// written beside `path` (<path>.<process id>.new), every write checked, flushed to disk (fsync; on
// Windows FlushFileBuffers), closed, and only then renamed over `path` in one step. When any step
// fails (a full disk at a write, at the flush or at the close) the file beside is removed, the old
// file is left whole, and the outcome says so with the system's code: nothing is ever reported
// replaced that is not on the disk. `keep`: the attributes of the file replaced, given to the new one
// (its mode, and its owner and group where the system lets the program give them); null for a file
// that is not there yet, made as the umask allows. A symbolic link at `path` is replaced, not
// followed: resolve it first to write through it. On Windows: ReplaceFileW, or MoveFileEx with
// MOVEFILE_REPLACE_EXISTING for a new file; when ReplaceFileW fails after it moved the old file away
// (1176, 1177), the new file is moved into the free name, or else kept beside (keptBeside).
struct Replacement {
    enum class Outcome { Replaced, NotCreated, NotWritten };
    Outcome outcome = Outcome::Replaced;
    int error = 0;      // NotCreated: creating `temporary` failed; NotWritten: writing, flushing or renaming it
    QString temporary;  // the file written beside `path`, removed again when the replacing failed
    // NotWritten only, on Windows: ReplaceFileW took the old file away and could not put the new one
    // in its place (ERROR_UNABLE_TO_MOVE_REPLACEMENT, _2), nor could a second move. The new content
    // is whole in `temporary`, which is kept: it may be all that is left (error: kReplacementKeptBeside).
    bool keptBeside = false;
    bool ok() const { return outcome == Outcome::Replaced; }
};
Replacement ReplaceFileBeside(const QString& path, const QByteArray& content, const FileAttributes* keep);

// ReplaceFileBeside with a new file that only its owner may read and write (0600), whatever the umask
// and whatever the file replaced allowed (on Windows an owner-only DACL): for text the user saves that
// is nobody else's business.
Replacement ReplaceWithOwnerOnlyFile(const QString& path, const QByteArray& content);

// A file that lines are added to at its end as they come, for a record the user names: `path` opened
// for writing at its end without following a symbolic link at `path` itself, and without blocking
// (a FIFO without a reader is refused, not waited for); made readable and writable by its owner only
// (0600) when missing. Only a regular file of this user's is taken (on Windows: CreateFile with
// OPEN_ALWAYS, FILE_APPEND_DATA and FILE_FLAG_OPEN_REPARSE_POINT, an owner-only DACL for a new file,
// and only a disk file without reparse point whose owner is the process's user).
class AppendFile {
public:
    enum class Opening {
        Opened,
        Link,        // a symbolic link stands at `path`
        NotRegular,  // a folder, a FIFO, a device, ...
        NotMine,     // another user's file
        Failed,      // the system's code in error()
    };
    explicit AppendFile(const QString& path);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    Opening opening() const { return m_opening; }
    int error() const { return m_error; }  // Failed, and after a failed append(): the system's code
    bool isOpen() const { return m_fd >= 0; }

    // Adds the bytes at the end of the file, whole; false (error() set) when they could not be.
    bool append(const QByteArray& bytes);
    // Nothing more is written.
    void close();

private:
    qintptr m_fd = -1;
    Opening m_opening = Opening::Failed;
    int m_error = 0;
};

// Moves a file that is written whole (a workbook its library wrote) to `to` on the same file system
// in one step, as the last step of the replacement above: the file is first flushed to disk (fsync; on
// Windows FlushFileBuffers), and a flush that fails moves nothing. ReplaceIt: a file there is replaced
// whole (MoveFileEx with MOVEFILE_REPLACE_EXISTING on Windows); a link there is replaced, never
// followed. KeepIt: fails with EEXIST when `to` exists (MoveFileEx without that flag), and never
// replaces a name taken meanwhile. Returns 0 or the system error code (kFileInUse when another
// program holds `to` open); `from` stays where it was when the move failed.
enum class WhenTaken { KeepIt, ReplaceIt };
int MoveFileInto(const QString& from, const QString& to, WhenTaken whenTaken);

// Removes a file and then its folder, for leaving nothing behind; errors are ignored.
void RemoveFileAndFolder(const QString& file, const QString& folder);

// ---- folders ----

// A new folder inside `parent`, named <prefix> and random characters, that only this user may enter
// (0700; on Windows an ACL granting the owner alone). Empty, with the system's error code in *error,
// when it cannot be made.
QString MakePrivateFolder(const QString& parent, const QString& prefix, int* error);

// Makes the folder `path` and the parents it lacks. Each parent made is its owner's alone as far as
// the umask allows (0700), and `path` itself is 0700 whatever the umask (set through a descriptor
// that follows no link; on Windows an owner-only DACL). Folders that are there are left as they are,
// also `path` when another program made it meanwhile. Returns 0, or the system's code with
// *failedAt naming the folder that could not be made (a parent, or `path` itself).
int MakeOwnerOnlyFolder(const QString& path, QString* failedAt);

// Makes the folder `path` its owner's alone (0700), through a descriptor that follows no link (on
// Windows an owner-only DACL on a handle opened with FILE_FLAG_OPEN_REPARSE_POINT). Only a folder of
// this user's is changed: a link gives ELOOP, anything else ENOTDIR, another user's folder EPERM.
// Returns 0 or the system's code.
int CloseFolderToOthers(const QString& path);

// Makes `path` the working directory (SetCurrentDirectoryW on Windows). Returns 0 or the system's code.
int EnterFolder(const QString& path);

// Whether the system has a device of that name: here a file at `path` (/dev/ttyS0); on Windows a
// DOS device (QueryDosDevice: COM3, also given as \\.\COM3), where no file names a port.
bool SystemDeviceExists(const QString& path);

// The system's text for an error code.
QString SystemErrorText(int code);
