#include "file_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the open descriptor is still the file that `path` names.
bool stillNamed(int fd, const QByteArray& path)
{
    // Inode numbers are unique only within one device, so both are compared; a path that is gone
    // counts as replaced.
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

}  // namespace

LockedFile::LockedFile(const QString& path, int waitMs, Access access)
{
    const QByteArray name = QFile::encodeName(path);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        m_file = std::make_unique<RegularFile>(path, Links::DoNotFollow, access);
        const int refused = m_file->isOpen() ? 0 : m_file->opening().error;
        if (access == Access::ReadWrite && (refused == EACCES || refused == EPERM || refused == EROFS || refused == EISDIR)) {
            // A file the user may only read, or what is no file (a folder says so when opened for reading).
            m_file = std::make_unique<RegularFile>(path, Links::DoNotFollow);
            m_writable = false;
        } else {
            m_writable = access == Access::ReadWrite;
        }
        if (!m_file->isOpen()) {
            const FileRead& opening = m_file->opening();
            m_failure = Failure::Open;
            m_error = opening.outcome == FileRead::Outcome::Missing      ? ENOENT
                      : opening.outcome == FileRead::Outcome::NotRegular ? EINVAL
                                                                          : opening.error;
            m_file.reset();
            return;
        }
        if (::flock(m_file->handle(), LOCK_EX | LOCK_NB) == 0) {
            // Another program may have replaced the file while this one waited for its lock.
            if (stillNamed(m_file->handle(), name))
                return;
        } else if (errno != EWOULDBLOCK) {
            m_failure = Failure::Lock;
            m_error = errno;
            m_file.reset();
            return;
        }
        m_file.reset();
        if (deadline.hasExpired()) {
            m_failure = Failure::Lock;
            m_error = EWOULDBLOCK;
            return;
        }
        QThread::msleep(2);
    }
}

LockedFile::~LockedFile() = default;  // closing the descriptor ends the lock

FileRead LockedFile::read(qint64 limit)
{
    if (!m_file) {
        FileRead none;
        none.error = m_error;
        return none;
    }
    return m_file->read(limit);
}

bool LockedFile::mine() const { return m_file && m_file->status().mine; }

const FileAttributes& LockedFile::attributes() const
{
    static const FileAttributes none;
    return m_file ? m_file->status().attributes : none;
}

int LockedFile::overwrite(const QByteArray& content, bool flush)
{
    if (!m_file || !m_writable || m_file->status().size != content.size())
        return kNotInPlace;
    const int fd = int(m_file->handle());
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t n = ::pwrite(fd, content.constData() + done, size_t(content.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? ENOSPC : errno;
        done += n;
    }
    while (flush && ::fdatasync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}
