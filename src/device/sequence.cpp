#include "sequence.h"

#include "device_error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMostRead = 4096;  // the number is on the first line
constexpr int kLockWaitMs = 5000;

[[noreturn]] void fail(const QString& path, const QString& message, int code = 0)
{
    DeviceFailure failure;
    failure.kind = DeviceFailure::Kind::SequenceFile;
    failure.message = message;
    failure.path = QFileInfo(path).absoluteFilePath();
    failure.systemCode = code;
    throw DeviceError(failure);
}

QString systemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

[[noreturn]] void failSystem(const char* what, const QString& path, int code)
{
    fail(path, QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), QFileInfo(path).absoluteFilePath(), systemText(code)),
         code);
}

// The file that is read and replaced: the target of a symbolic link, the path itself otherwise.
QString realFile(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 16 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

// An open descriptor of the file, locked for this program, still the one the path names.
class LockedFile {
public:
    explicit LockedFile(const QString& path) : m_path(path)
    {
        const QByteArray name = QFile::encodeName(path);
        const QDeadlineTimer deadline(kLockWaitMs);
        for (;;) {
            m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            if (m_fd < 0) {
                if (errno == ENOENT)
                    fail(path, QStringLiteral("Cannot open file \"%1\". The file does not exist")
                                   .arg(QFileInfo(path).absoluteFilePath()),
                         ENOENT);
                failSystem("Cannot open file", path, errno);
            }
            if (::fstat(m_fd, &m_stat) != 0 || !S_ISREG(m_stat.st_mode)) {
                const int code = S_ISREG(m_stat.st_mode) ? errno : EINVAL;
                closeFd();
                failSystem("Cannot open file", path, code);
            }
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                // Another program may have replaced the file while this one waited for its lock.
                struct stat now {};
                if (::stat(name.constData(), &now) == 0 && now.st_ino == m_stat.st_ino && now.st_dev == m_stat.st_dev)
                    return;
            } else if (errno != EWOULDBLOCK) {
                const int code = errno;
                closeFd();
                failSystem("Cannot lock file", path, code);
            }
            closeFd();
            if (deadline.hasExpired())
                failSystem("Cannot lock file", path, EWOULDBLOCK);
            QThread::msleep(2);
        }
    }
    ~LockedFile() { closeFd(); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    QByteArray readStart()
    {
        QByteArray content(kMostRead, Qt::Uninitialized);
        qsizetype got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(m_fd, content.data() + got, size_t(content.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failSystem("Cannot read file", m_path, errno);
            if (n == 0)
                break;
            got += n;
        }
        content.truncate(got);
        return content;
    }
    const struct stat& status() const { return m_stat; }

private:
    void closeFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    QString m_path;
    int m_fd = -1;
    struct stat m_stat {};
};

// The line as an error message quotes it: at most kExcerptLength characters, an ellipsis when cut,
// and each control character as '?', so that the message stays one short line whatever the file holds.
constexpr qsizetype kExcerptLength = 40;

QString excerpt(const QString& line)
{
    QString shown = line.left(kExcerptLength);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    if (line.size() > kExcerptLength)
        shown += u'…';
    return shown;
}

int toInteger(const QString& text, const QString& path)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+$"));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!integer.match(text).hasMatch() || !ok)
        fail(path, QStringLiteral("'%1' is not a valid integer value").arg(excerpt(text)));
    return value;
}

// Writes the new content beside the file and renames it over the file, so a failed write leaves the
// old content in place. The new file gets the old one's mode and, where the system lets it, its owner.
// No sync to disk: the counter is not worth a disk flush per operation.
void replaceFile(const QString& path, const QByteArray& content, const struct stat* old)
{
    const QString temporary = QStringLiteral("%1.%2.new").arg(path).arg(::getpid());
    const QByteArray tmpName = QFile::encodeName(temporary);
    const mode_t mode = old ? (old->st_mode & 07777) : 0666;  // a new file: as the umask allows
    ::unlink(tmpName.constData());
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0)
        failSystem("Cannot create file", temporary, errno);
    bool written = !old || ::fchmod(fd, mode) == 0;
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
        [[maybe_unused]] int ignored = ::fchown(fd, old->st_uid, old->st_gid);  // allowed to root only
    qsizetype done = 0;
    while (written && done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += n > 0 ? n : 0;
    }
    int code = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (written && ::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlink(tmpName.constData());
        failSystem("Cannot write file", path, code ? code : EIO);
    }
}

}  // namespace

namespace {

// The first line of the file, "32" when it is empty.
QString firstLine(LockedFile& locked)
{
    const QByteArray content = locked.readStart();
    qsizetype end = content.size();
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content.at(i) == '\r' || content.at(i) == '\n') {
            end = i;
            break;
        }
    }
    const QString line = QString::fromLatin1(content.left(end));
    return line.isEmpty() ? QStringLiteral("32") : line;
}

}  // namespace

int NextSequenceNumber(const QString& path)
{
    const QString file = realFile(path);
    LockedFile locked(file);
    int v = toInteger(firstLine(locked), path);
    // Above the normal range the counter starts again; a negative number has no byte form
    // in a frame, so it starts again too. Small non-negative numbers are kept.
    if (v > kLastSequence || v < 0)
        v = kFirstSequence;

    replaceFile(file, QByteArray::number(v + 1) + "\r\n", &locked.status());
    return v;
}

void MoveSequencePast(const QString& path, int taken, int lastSent)
{
    const QString file = realFile(path);
    LockedFile locked(file);
    const int next = toInteger(firstLine(locked), path);
    if (next > taken && next <= lastSent)
        replaceFile(file, QByteArray::number(lastSent + 1) + "\r\n", &locked.status());
}

void EnsureSequenceFile(const QString& path)
{
    const QString file = realFile(path);
    if (!QFileInfo::exists(file))
        replaceFile(file, "32", nullptr);
}
