/*
 * Opens a regular file and keeps an exclusive lock on it while the object lives. The constructor
 * opens the path, locks the handle and checks that the path still names that file; when the file
 * was locked elsewhere or replaced meanwhile, it starts again until the deadline, and other errors
 * end it at once. On success m_file stays set and the other methods work through it; on failure it
 * is null, and m_failure and m_error tell why.
 */
#include "file_lock.h"

#include "windows_detail.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>

namespace {

// Whether the open handle is still the file that `path` names: the same file ID on the same volume.
bool stillNamed(HANDLE opened, const QString& path)
{
    // A link is opened itself, not followed, so one put at `path` since the opening has a file ID
    // of its own and does not match.
    UniqueHandle named(::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION a {}, b {};
    return named.get() != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(opened, &a) &&
           ::GetFileInformationByHandle(named.get(), &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

LockedFile::LockedFile(const QString& path, int waitMs, Access)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        m_file = std::make_unique<RegularFile>(path, Links::DoNotFollow);
        if (!m_file->isOpen()) {
            const FileRead& opening = m_file->opening();
            m_failure = Failure::Open;
            m_error = opening.outcome == FileRead::Outcome::Missing      ? ENOENT
                      : opening.outcome == FileRead::Outcome::NotRegular ? EINVAL
                                                                          : opening.error;
            m_file.reset();
            return;
        }
        HANDLE handle = reinterpret_cast<HANDLE>(m_file->handle());
        OVERLAPPED whole {};
        // The zeroed OVERLAPPED starts the range at offset 0. Without LOCKFILE_FAIL_IMMEDIATELY
        // the call would wait past the deadline.
        if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
            if (stillNamed(handle, path))
                return;
        } else if (const int error = LastErrno(); error != EWOULDBLOCK) {
            m_failure = Failure::Lock;
            m_error = error;
            m_file.reset();
            return;
        }
        m_file.reset();
        // Tested only after an attempt, so a waitMs of 0 still tries once.
        if (deadline.hasExpired()) {
            m_failure = Failure::Lock;
            m_error = EWOULDBLOCK;
            return;
        }
        QThread::msleep(2);
    }
}

LockedFile::~LockedFile() = default;  // closing the handle ends the lock

FileRead LockedFile::read(qint64 limit)
{
    if (!m_file) {
        FileRead none;
        none.error = m_error;
        return none;
    }
    // The lock also shuts out other handles of this process, so the reading must go through the
    // locked one.
    return m_file->read(limit);
}

bool LockedFile::mine() const { return m_file && m_file->status().mine; }

const FileAttributes& LockedFile::attributes() const
{
    static const FileAttributes none;
    return m_file ? m_file->status().attributes : none;
}

int LockedFile::overwrite(const QByteArray&, bool) { return kNotInPlace; }  // the file is replaced instead
