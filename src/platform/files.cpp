#include "files.h"

#include "limited_read.h"
#include "posix_detail.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every byte written, or false with errno set (a write that takes nothing is a full device).
bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Flushes what was written to the disk: 0 or the system's code. A file system may report a write
// that found no room only here (or at the close), not at the write itself.
int flush(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Closes a descriptor that was written to: 0 or the system's code (never retried: on Linux the
// descriptor is gone even when close reports EINTR).
int closeWritten(int fd) { return ::close(fd) == 0 ? 0 : errno; }

// Flushes the file `path` (written whole by someone else) to disk: 0 or the system's code.
int flushFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int code = flush(fd);
    ::close(fd);
    return code;
}

// Makes a rename in the folder of `path` last across a power cut. Nothing depends on it: the rename
// is done either way, so a folder that cannot be flushed is not an error.
void flushFolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        [[maybe_unused]] const int ignored = flush(fd);
        ::close(fd);
    }
}

}  // namespace

// ---- reading ----

RegularFile::RegularFile(const QString& path, Links links, Access access)
{
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::DoNotFollow ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        m_opening.error = errno;
        m_opening.outcome = errno == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Failed;
        return;
    }
    m_status = StatusOfDescriptor(fd);
    if (!m_status.found()) {
        m_opening.error = m_status.error;
        ::close(fd);
        return;
    }
    if (m_status.type != FileStatus::Type::Regular) {
        m_opening.outcome = FileRead::Outcome::NotRegular;
        m_opening.folder = m_status.isFolder();
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_opening.outcome = FileRead::Outcome::Read;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileRead RegularFile::read(qint64 limit)
{
    if (m_fd < 0)
        return m_opening;
    return ReadUpToLimit(limit, m_status.size, [this](char* data, qsizetype size, int& error) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(m_fd, data, size_t(size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            return n;
        }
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
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return NewFile{errno == EEXIST ? NewFile::Outcome::NameTaken : NewFile::Outcome::NotCreated, errno};
    int code = writeAll(fd, content) ? flush(fd) : errno;
    if (const int closed = closeWritten(fd); !code)
        code = closed;
    if (code) {
        ::unlink(native.constData());  // nothing half written
        return NewFile{NewFile::Outcome::NotWritten, code};
    }
    flushFolderOf(native);
    return {};
}

Replacement ReplaceFileBeside(const QString& path, const QByteArray& content, const FileAttributes* keep)
{
    Replacement result;
    result.temporary = QStringLiteral("%1.%2.new").arg(path).arg(::getpid());
    const QByteArray temporary = QFile::encodeName(result.temporary);
    const QByteArray target = QFile::encodeName(path);
    const mode_t mode = keep ? mode_t(keep->mode & 07777) : 0666;  // a new file: as the umask allows
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
        result.outcome = Replacement::Outcome::NotCreated;
        result.error = errno;
        return result;
    }
    int code = keep && ::fchmod(fd, mode) != 0 ? errno : 0;
    if (keep && (keep->owner != ::geteuid() || keep->group != ::getegid())) {
        [[maybe_unused]] const int ignored = ::fchown(fd, keep->owner, keep->group);  // allowed to root only
    }
    // Each step only when the one before it held; the first failure is the one reported.
    if (!code && !writeAll(fd, content))
        code = errno;
    if (!code)
        code = flush(fd);
    if (const int closed = closeWritten(fd); !code)
        code = closed;
    if (!code && ::rename(temporary.constData(), target.constData()) != 0)
        code = errno;
    if (code) {
        ::unlink(temporary.constData());
        result.outcome = Replacement::Outcome::NotWritten;
        result.error = code;
        return result;
    }
    flushFolderOf(target);
    return result;
}

Replacement ReplaceWithOwnerOnlyFile(const QString& path, const QByteArray& content)
{
    // With the effective ids as owner and group, ReplaceFileBeside sets the mode but normally has
    // no ownership to change.
    const FileAttributes ownerOnly{0600, quint32(::geteuid()), quint32(::getegid())};
    return ReplaceFileBeside(path, content, &ownerOnly);
}

AppendFile::AppendFile(const QString& path)
{
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0) {
        m_error = errno;
        // O_NOFOLLOW gives ELOOP for a link; a FIFO without a reader ENXIO; a folder EISDIR.
        m_opening = m_error == ELOOP ? Opening::Link
                    : m_error == ENXIO || m_error == EISDIR ? Opening::NotRegular
                                                            : Opening::Failed;
        return;
    }
    const FileStatus status = StatusOfDescriptor(fd);
    if (!status.found()) {
        m_error = status.error;
        ::close(fd);
        return;
    }
    // O_NONBLOCK still opens a FIFO that has a reader, so the type is checked here as well. It is
    // judged before the owner: another user's FIFO is reported as NotRegular, not NotMine.
    if (status.type != FileStatus::Type::Regular || !status.mine) {
        m_opening = status.type != FileStatus::Type::Regular ? Opening::NotRegular : Opening::NotMine;
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_opening = Opening::Opened;
}

AppendFile::~AppendFile() { close(); }

void AppendFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // With -1 here a second close(), such as the destructor's, does nothing, and append() returns
    // false.
    m_fd = -1;
}

bool AppendFile::append(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    if (writeAll(m_fd, bytes))
        return true;
    m_error = errno ? errno : EIO;
    return false;
}

int MoveFileInto(const QString& from, const QString& to, WhenTaken whenTaken)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (const int code = flushFile(source))
        return code;
    const int code = [&] {
        if (whenTaken == WhenTaken::ReplaceIt)
            return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without RENAME_NOREPLACE: a hard link is made only where no name is.
        if (::link(source.constData(), target.constData()) != 0)
            return errno;
        ::unlink(source.constData());
        return 0;
    }();
    if (!code)
        flushFolderOf(target);
    return code;
}

void RemoveFileAndFolder(const QString& file, const QString& folder)
{
    // The file goes first because rmdir() removes only an empty folder; one that still holds
    // something else stays. An empty name skips its step.
    if (!file.isEmpty())
        ::unlink(QFile::encodeName(file).constData());
    if (!folder.isEmpty())
        ::rmdir(QFile::encodeName(folder).constData());
}

// ---- folders ----

QString MakePrivateFolder(const QString& parent, const QString& prefix, int* error)
{
    // mkdtemp() writes the random characters over the XXXXXX in place, so afterwards `pattern`
    // holds the real name.
    QByteArray pattern = QFile::encodeName(parent + u'/' + prefix) + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {  // made 0700
        if (error)
            *error = errno;
        return {};
    }
    return QFile::decodeName(pattern);
}

int MakeOwnerOnlyFolder(const QString& path, QString* failedAt)
{
    const auto failAt = [failedAt](const QString& folder, int code) {
        if (failedAt)
            *failedAt = folder;
        return code;
    };
    // Missing parents (~/.local/share on a new account) are made 0700 as well, as the XDG rule asks.
    const QStringList parts = QFileInfo(path).path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Built up from the root, so `path` must be absolute: for /a/b/c this loop tries /a and then
    // /a/b, and /a/b/c itself is made after it.
    QString partial;
    for (const QString& part : parts) {
        partial += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(partial).constData(), 0700) == 0 || errno == EEXIST)
            continue;
        // Saved before StatusOf(), whose own system calls may change errno.
        const int error = errno;
        if (!StatusOf(partial).isFolder())  // a read-only folder above may answer EROFS or EACCES
            return failAt(partial, error);
    }
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0) {
        const int error = errno;
        // Returns before CloseFolderToOthers(), so a folder that was there keeps its mode.
        if (error == EEXIST && StatusOf(path).isFolder())
            return 0;  // there already, or made meanwhile by another program
        return failAt(path, error);
    }
    // The umask may have taken bits away: the folder is its owner's, whole.
    if (const int error = CloseFolderToOthers(path))
        return failAt(path, error);
    return 0;
}

int CloseFolderToOthers(const QString& path)
{
    // The owner check and the mode change both use this descriptor, so they concern the same
    // folder even if the path is renamed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const FileStatus folder = StatusOfDescriptor(fd);
    // The first error is carried through the tests below: it skips the later steps, and the
    // descriptor is still closed in one place.
    int error = folder.error;
    if (!error && !folder.mine)
        error = EPERM;
    if (!error && ::fchmod(fd, 0700) != 0)
        error = errno;
    ::close(fd);
    return error;
}

// The working directory belongs to the whole process, so this changes what relative paths mean in
// all its threads.
int EnterFolder(const QString& path) { return ::chdir(QFile::encodeName(path).constData()) == 0 ? 0 : errno; }

QString SystemErrorText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

bool SystemDeviceExists(const QString& path) { return StatusOf(path).error != ENOENT; }

void WipeBytes(char* data, qsizetype size)
{
    if (size > 0)
        ::explicit_bzero(data, size_t(size));
}
