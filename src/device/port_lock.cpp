#include "port_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The process id in a lock file: the first line, in decimal (blanks around it allowed, as the UUCP
// tools write it); 0 when there is none.
qint64 lockHolder(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    bool ok = false;
    const qint64 pid = QByteArray(text, n).split('\n').first().trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

bool isRunning(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Creates the lock file in `folder`: 0 when made, EBUSY when another running process holds it.
int takeIn(const QString& folder, const QString& name, QString* made)
{
    const QByteArray path = QFile::encodeName(folder + u'/' + name);
    const QByteArray content = QByteArray::number(qint64(::getpid())) + '\n' +
                               QFile::encodeName(QCoreApplication::applicationName()) + '\n' +
                               QSysInfo::machineHostName().toUtf8() + '\n';
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
            const int code = written ? 0 : errno;
            ::close(fd);
            if (!written) {
                ::unlink(path.constData());
                return code ? code : EIO;
            }
            *made = QFile::decodeName(path);
            return 0;
        }
        if (errno != EEXIST)
            return errno;
        const qint64 holder = lockHolder(path);
        if (holder != 0 && isRunning(holder))
            return EBUSY;
        ::unlink(path.constData());  // left over: its process is gone
    }
    return EBUSY;
}

}  // namespace

QString PortLock::fileName(const QString& devicePath)
{
    QString name = devicePath;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    return QStringLiteral("LCK..") + name.replace(u'/', u'_');
}

QStringList PortLock::defaultFolders() { return {QStringLiteral("/var/lock"), QDir::tempPath()}; }

PortLock::PortLock(const QString& devicePath, const QStringList& folders)
{
    const QString name = fileName(devicePath);
    m_error = ENOENT;
    for (const QString& folder : folders) {
        m_error = takeIn(folder, name, &m_path);
        // A folder this user may not write (or that is not there): the next, as Qt's ports do.
        if (m_error != EACCES && m_error != ENOENT && m_error != EROFS && m_error != EPERM)
            break;
    }
}

PortLock::~PortLock()
{
    if (!m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
}
