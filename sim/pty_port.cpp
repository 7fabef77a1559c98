#include "pty_port.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

PtyPort::PtyPort(QObject* parent) : LinePort(parent) {}

PtyPort::~PtyPort() { close(); }

QString PtyPort::portsFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/fptool/ports");
    return QDir::tempPath() + QStringLiteral("/fptool-%1/ports").arg(::getuid());
}

namespace {

// A folder that is the user's own: a real directory (not a link), owned by this user,
// writable by nobody else.
bool ownFolder(const QString& path, QString* error)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode))
        *error = path + QStringLiteral(" is not a folder");
    else if (st.st_uid != ::getuid())
        *error = path + QStringLiteral(" belongs to another user (uid %1)").arg(st.st_uid);
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        *error = path + QStringLiteral(" is writable by group or others (mode %1)").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    else
        return true;
    return false;
}

// mkdir -p with mode 0700 for every folder it creates.
bool makeFolders(const QString& path, QString* error)
{
    const QByteArray p = QFile::encodeName(path);
    for (qsizetype i = 1; i <= p.size(); ++i) {
        if (i < p.size() && p[i] != '/')
            continue;
        const QByteArray part = p.left(i);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            *error = QStringLiteral("cannot create ") + QFile::decodeName(part) + QStringLiteral(": ")
                     + QString::fromLocal8Bit(strerror(errno));
            return false;
        }
    }
    return true;
}

struct Speed {
    speed_t code;
    int baud;
};
constexpr Speed kSpeeds[] = {
    {B50, 50},         {B75, 75},           {B110, 110},         {B134, 134},         {B150, 150},
    {B200, 200},       {B300, 300},         {B600, 600},         {B1200, 1200},       {B1800, 1800},
    {B2400, 2400},     {B4800, 4800},       {B9600, 9600},       {B19200, 19200},     {B38400, 38400},
    {B57600, 57600},   {B115200, 115200},   {B230400, 230400},   {B460800, 460800},   {B500000, 500000},
    {B576000, 576000}, {B921600, 921600},   {B1000000, 1000000}, {B1152000, 1152000}, {B1500000, 1500000},
    {B2000000, 2000000}, {B2500000, 2500000}, {B3000000, 3000000}, {B3500000, 3500000}, {B4000000, 4000000},
};

int baudOf(speed_t code)
{
    for (const Speed& s : kSpeeds)
        if (s.code == code)
            return s.baud;
    return -1;
}

speed_t codeOf(int baud)
{
    for (const Speed& s : kSpeeds)
        if (s.baud == baud)
            return s.code;
    return B0;
}

}  // namespace

bool PtyPort::preparePortsFolder(QString* folder, QString* error)
{
    *folder = portsFolder();
    QString why;
    if (!makeFolders(*folder, &why)) {
        *error = why;
        return false;
    }
    for (const QString& f : {QFileInfo(*folder).path(), *folder}) {
        if (!ownFolder(f, &why)) {
            *error = QStringLiteral("refusing to publish the port: ") + why
                     + QStringLiteral("; the ports folder and the folder above it must be yours, mode 0700");
            return false;
        }
    }
    return true;
}

bool PtyPort::open(const QString& name, int baud, QString* error)
{
    auto fail = [&](const QString& what) {
        *error = what + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
        close();
        return false;
    };
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail(QStringLiteral("posix_openpt"));
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return fail(QStringLiteral("grantpt/unlockpt"));
    const char* slaveName = ptsname(m_master);
    if (!slaveName)
        return fail(QStringLiteral("ptsname"));
    m_ptyPath = QString::fromLocal8Bit(slaveName);
    // Keep one slave fd open ourselves: the master then never sees EIO/hang-up
    // when a client closes the port.
    m_slave = ::open(slaveName, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return fail(QStringLiteral("open ") + m_ptyPath);
    termios t{};
    if (tcgetattr(m_slave, &t) != 0)
        return fail(QStringLiteral("tcgetattr"));
    cfmakeraw(&t);
    cfsetispeed(&t, codeOf(baud));
    cfsetospeed(&t, codeOf(baud));
    t.c_cflag |= CLOCAL | CREAD;
    if (tcsetattr(m_slave, TCSANOW, &t) != 0)
        return fail(QStringLiteral("tcsetattr"));
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);

    // Watch the slave for clients opening and closing it. While no client has it open,
    // what fpsim sends is lost (as on a real line); when the last client closes, drop
    // what it left unread (a real port discards its buffer on close) and clear the
    // TIOCEXCL that a crashed client may have left behind (our own fd keeps the tty alive).
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0
        && inotify_add_watch(m_inotify, slaveName, IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) >= 0) {
        m_clientOpen = false;
        m_inotifyNotifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
        connect(m_inotifyNotifier, &QSocketNotifier::activated, this, &PtyPort::onInotify);
        m_closeTimer.setSingleShot(true);
        m_closeTimer.setInterval(200);
        connect(&m_closeTimer, &QTimer::timeout, this, &PtyPort::resolveClose);
    }

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyPort::onReadable);

    QString folder;
    if (!preparePortsFolder(&folder, error)) {
        close();
        return false;
    }
    m_linkPath = folder + QLatin1Char('/') + name;
    const QByteArray link = QFile::encodeName(m_linkPath);
    ::unlink(link.constData());  // a stale link of an earlier run
    if (::symlink(slaveName, link.constData()) != 0) {
        const QString l = m_linkPath;
        m_linkPath.clear();
        return fail(QStringLiteral("symlink ") + l);
    }
    return true;
}

void PtyPort::close()
{
    if (!m_linkPath.isEmpty()) {
        // remove the link only if it still points at our pty
        if (QFileInfo(m_linkPath).symLinkTarget() == m_ptyPath || QFile::symLinkTarget(m_linkPath) == m_ptyPath)
            ::unlink(QFile::encodeName(m_linkPath).constData());
        m_linkPath.clear();
    }
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_inotifyNotifier;
    m_inotifyNotifier = nullptr;
    for (int* fd : {&m_inotify, &m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool PtyPort::clientOpen()
{
    if (m_inotifyNotifier)
        onInotify();  // take in open/close events that are still queued
    if (m_closePending)
        resolveClose();
    return m_clientOpen;
}

int PtyPort::clientBaud() const
{
    termios t{};
    if (m_slave < 0 || tcgetattr(m_slave, &t) != 0)
        return 0;
    const speed_t out = cfgetospeed(&t), in = cfgetispeed(&t);
    return in == out || in == B0 ? baudOf(out) : -1;  // input speed 0: the same as the output
}

bool PtyPort::write(const QByteArray& bytes)
{
    if (!clientOpen())
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;  // EAGAIN: nobody reads and the buffer is full; drop the rest
        }
        done += n;
    }
    return true;
}

void PtyPort::onReadable()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            emit received(QByteArray(buf, int(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // EAGAIN, or EIO (cannot happen while we hold the slave)
    }
}

// Opens and closes of the slave. Looking through /proc for other holders costs a few
// milliseconds of CPU, and done at once it would run exactly while the client finishes its
// close (the wake-up puts fpsim on the client's CPU). So a close is only noted here and
// resolved later: by a timer, or when fpsim has something to send.
void PtyPort::onInotify()
{
    alignas(inotify_event) char buf[4096];
    ssize_t n;
    while ((n = ::read(m_inotify, buf, sizeof buf)) > 0) {
        for (char* p = buf; p < buf + n;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(p);
            if (ev->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
                m_closePending = true;
                m_closeTimer.start();
            }
            if (ev->mask & IN_OPEN) {
                if (m_closePending && m_slave >= 0)
                    tcflush(m_slave, TCIFLUSH);  // what the previous client left unread
                m_closePending = false;
                m_closeTimer.stop();
                m_clientOpen = true;
            }
            p += sizeof(inotify_event) + ev->len;
        }
    }
}

// After the last client has closed, bytes waiting for it are dropped (a real port discards
// its buffer on close) and a TIOCEXCL that a crashed client left behind is cleared (our own
// fd keeps the tty alive).
void PtyPort::resolveClose()
{
    m_closePending = false;
    m_closeTimer.stop();
    if (othersHaveOpen())
        return;
    m_clientOpen = false;
    if (m_slave >= 0) {
        tcflush(m_slave, TCIFLUSH);
        ioctl(m_slave, TIOCNXCL);
    }
}

// Does any other process hold the slave open? (inotify events can be merged, so
// they are not counted; /proc tells.)
bool PtyPort::othersHaveOpen() const
{
    const QByteArray target = QFile::encodeName(m_ptyPath);
    const pid_t self = ::getpid();
    DIR* proc = opendir("/proc");
    if (!proc)
        return false;
    bool found = false;
    char link[256];
    while (!found) {
        const dirent* p = readdir(proc);
        if (!p)
            break;
        if (p->d_name[0] < '0' || p->d_name[0] > '9' || atoi(p->d_name) == self)
            continue;
        const QByteArray fdDir = QByteArray("/proc/") + p->d_name + "/fd";
        DIR* fds = opendir(fdDir.constData());
        if (!fds)
            continue;
        while (const dirent* f = readdir(fds)) {
            if (f->d_name[0] == '.')
                continue;
            const QByteArray path = fdDir + '/' + f->d_name;
            const ssize_t len = ::readlink(path.constData(), link, sizeof link);
            if (len == target.size() && memcmp(link, target.constData(), size_t(len)) == 0) {
                found = true;
                break;
            }
        }
        closedir(fds);
    }
    closedir(proc);
    return found;
}
