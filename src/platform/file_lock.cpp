/*
 * Takes an exclusive flock on a file that other programs may replace by renaming a new one over
 * it. The constructor loops: it opens the file, tries the lock without blocking and checks that
 * the path still names the file opened. It ends with either a locked m_file or a recorded failure
 * and no m_file. read() and attributes() then work on that same open file.
 */
#include "file_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>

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

LockedFile::LockedFile(const QString& path, int waitMs)
{
    const QByteArray name = QFile::encodeName(path);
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
        // Closing also drops a lock won on a replaced file, so the next turn opens the path
        // afresh.
        m_file.reset();
        // Tested after the attempt, so a waitMs of 0 still tries once.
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

const FileAttributes& LockedFile::attributes() const
{
    static const FileAttributes none;
    return m_file ? m_file->status().attributes : none;
}
