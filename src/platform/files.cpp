#include "files.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRead ReadRegularFile(const QString& path, qint64 limit)
{
    FileRead read;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.error = errno;
        read.outcome = errno == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Failed;
        return read;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        read.error = errno;
        ::close(fd);
        return read;
    }
    if (!S_ISREG(st.st_mode)) {
        read.outcome = FileRead::Outcome::NotRegular;
        ::close(fd);
        return read;
    }
    // One byte more than the limit tells a file over it from one that fills it exactly.
    read.content.resize(qsizetype(qMin<qint64>(limit, st.st_size) + 1));
    qsizetype total = 0;
    for (;;) {
        if (total == read.content.size()) {
            if (total > limit)
                break;
            read.content.resize(qMin<qsizetype>(total * 2, qsizetype(limit) + 1));
        }
        const ssize_t n = ::read(fd, read.content.data() + total, size_t(read.content.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.error = errno;
            ::close(fd);
            read.content.clear();
            return read;
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    read.content.truncate(qMin<qsizetype>(total, qsizetype(limit)));
    read.outcome = total > limit ? FileRead::Outcome::TooLarge : FileRead::Outcome::Read;
    return read;
}

QString MakePrivateFolder(const QString& parent, const QString& prefix, QString* error)
{
    QByteArray pattern = QFile::encodeName(parent + u'/' + prefix) + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {  // made 0700
        if (error)
            *error = SystemErrorText(errno);
        return {};
    }
    return QFile::decodeName(pattern);
}

int MoveFileInto(const QString& from, const QString& to, WhenTaken whenTaken)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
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
}

void RemoveFileAndFolder(const QString& file, const QString& folder)
{
    if (!file.isEmpty())
        ::unlink(QFile::encodeName(file).constData());
    if (!folder.isEmpty())
        ::rmdir(QFile::encodeName(folder).constData());
}

QString SystemErrorText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
