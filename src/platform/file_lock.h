#pragma once
// A file that programs sharing it take turns on: an exclusive lock held while the file is read and
// replaced. POSIX here (flock on the open descriptor, which every program sharing the file asks
// for); a Windows implementation must do the same with LockFileEx (LOCKFILE_EXCLUSIVE_LOCK |
// LOCKFILE_FAIL_IMMEDIATELY) on a handle opened with FILE_SHARE_READ | FILE_SHARE_WRITE |
// FILE_SHARE_DELETE, so that the file can be replaced while it is locked, and tell a replaced file
// by its file ID (GetFileInformationByHandle).
#include "files.h"

#include <memory>

// Opens the regular file `path` (a symbolic link there is not followed: the caller resolves it) and
// takes its exclusive lock, trying for up to `waitMs`. A file that another program replaced while
// this one waited (a new file renamed over it) is opened again, so that the lock is always on the
// file the path names. The lock ends with the object. Access::ReadWrite opens it for writing as well
// where the user may write it (else for reading only: overwrite() then says so), for overwrite().
class LockedFile {
public:
    enum class Failure {
        None,
        Open,  // error(): ENOENT when missing, EINVAL when not a regular file, else the system's code
        Lock,  // error(): EWOULDBLOCK when another program held it for all of waitMs, else the system's code
    };
    LockedFile(const QString& path, int waitMs, Access access = Access::Read);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool isLocked() const { return m_failure == Failure::None; }
    Failure failure() const { return m_failure; }
    int error() const { return m_error; }

    // Reads the locked file from its start, as RegularFile::read does.
    FileRead read(qint64 limit);
    // It belongs to this program's user (FileStatus::mine).
    bool mine() const;
    // Its attributes, for the file that replaces it (ReplaceFileBeside).
    const FileAttributes& attributes() const;

    // Writes `content` over the locked file from its first byte and, with `flush`, flushes the data to
    // disk (fdatasync): only when the file is exactly content.size() bytes long and open for writing. Its
    // blocks and size stay as they are, so the flush writes the data alone, and no full disk can empty
    // the file: at worst the write fails and the old content stays. 0 when done; the system's code of
    // the failed write or flush; kNotInPlace when it cannot be done so (another size, opened for
    // reading; always on Windows): the caller then replaces the file (ReplaceFileBeside).
    static constexpr int kNotInPlace = -1;
    int overwrite(const QByteArray& content, bool flush = true);

private:
    std::unique_ptr<RegularFile> m_file;
    Failure m_failure = Failure::None;
    int m_error = 0;
    bool m_writable = false;
};
