#include "serial_line_posix.h"

#include "device_error.h"
#include "port_lock.h"
#include "serial_link.h"

#include "platform/ownership.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

namespace {

// How long writing a frame may take before it counts as failed.
constexpr int writeTimeoutMs(qsizetype frameSize) { return 100 * int(frameSize) + 1000; }

speed_t speedCode(qint32 baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
    }
}

// Linux's pseudo-terminal slaves (major numbers 136 to 143): no modem lines.
bool isPseudoTerminal(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
}

class PosixLine : public DeviceLine {
public:
    PosixLine(const QString& portName, qint32 baudRate)
        : m_portName(portName), m_path(DevicePathForPort(portName)), m_baud(baudRate)
    {
    }
    ~PosixLine() override { close(); }

    void open() override
    {
        if (m_path.isEmpty())
            fail(DeviceFailure::Kind::PortOpen, ENOENT);  // no port chosen
        // The lock first, as every program that honours it does: a port in use is not even opened.
        m_lock.emplace(m_path);
        if (m_lock->error())
            failClosing(DeviceFailure::Kind::PortOpen, m_lock->error());
        const QByteArray path = QFile::encodeName(m_path);
        m_fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            const int code = errno;
            if (code == ENOENT || code == ENODEV || code == ENXIO)
                failClosing(DeviceFailure::Kind::NoSuchPort, ENOENT);
            failClosing(DeviceFailure::Kind::PortOpen, code == EACCES && MayOpenDevice(m_path) ? EBUSY : code);
        }
        termios settings {};
        if (::tcgetattr(m_fd, &settings) != 0)
            failClosing(DeviceFailure::Kind::PortOpen, errno == EINVAL ? ENOTTY : errno);
        if (::ioctl(m_fd, TIOCEXCL) != 0)
            failClosing(DeviceFailure::Kind::PortOpen, errno);
        m_exclusive = true;
        ::cfmakeraw(&settings);
        settings.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
        settings.c_cflag |= CS8 | CREAD | CLOCAL;
        settings.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK);
        settings.c_iflag |= IGNPAR;
        settings.c_cc[VMIN] = 0;
        settings.c_cc[VTIME] = 0;
        ::cfsetispeed(&settings, speedCode(m_baud));
        ::cfsetospeed(&settings, speedCode(m_baud));
        if (::tcsetattr(m_fd, TCSANOW, &settings) != 0)
            failClosing(DeviceFailure::Kind::PortOpen, errno);
        if (!isPseudoTerminal(m_fd)) {
            const int lines = TIOCM_DTR | TIOCM_RTS;
            if (::ioctl(m_fd, TIOCMBIS, &lines) != 0)
                failClosing(DeviceFailure::Kind::PortSetup, errno);
        }
    }

    LineWrite write(const QByteArray& frame) override
    {
        // Nothing received before the frame can answer it: neither what came and was not taken nor
        // what the kernel still holds.
        m_received.clear();
        ::tcflush(m_fd, TCIFLUSH);
        LineWrite result;
        const QDeadlineTimer deadline(writeTimeoutMs(frame.size()));
        for (qsizetype done = 0; done < frame.size();) {
            const ssize_t n = ::write(m_fd, frame.constData() + done, size_t(frame.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                pollfd writable{m_fd, POLLOUT, 0};
                const int waitMs = int(qMax<qint64>(0, deadline.remainingTime()));
                if (waitMs > 0 && ::poll(&writable, 1, waitMs) >= 0)
                    continue;
                result.outcome = LineWrite::Outcome::NotWritten;
                result.systemCode = ETIMEDOUT;
                return result;
            }
            // The other end hung up (a pseudo-terminal whose program ended) or the device went away.
            const int code = n < 0 ? errno : EIO;
            result.outcome = code == EIO || code == ENXIO || code == ENODEV ? LineWrite::Outcome::LineFailed
                                                                             : LineWrite::Outcome::NotWritten;
            result.gone = result.outcome == LineWrite::Outcome::LineFailed;
            result.systemCode = code;
            return result;
        }
        return result;
    }

    QByteArray take() override { return std::exchange(m_received, {}); }
    QString devicePath() const override { return m_path; }

    LineWait waitForInput(int ms) override
    {
        if (m_received.isEmpty() && !m_failure) {
            pollfd readable{m_fd, POLLIN, 0};
            const QDeadlineTimer deadline(std::max(ms, 0));
            int ready = 0;
            do {
                ready = ::poll(&readable, 1, int(qMax<qint64>(0, deadline.remainingTime())));
            } while (ready < 0 && errno == EINTR);
            if (ready > 0)
                readInput();
        }
        if (m_failure)
            return *std::exchange(m_failure, std::nullopt);
        return {};
    }

private:
    [[noreturn]] void fail(DeviceFailure::Kind kind, int code) const { ThrowPortFailure(kind, m_portName, m_path, code); }
    [[noreturn]] void failClosing(DeviceFailure::Kind kind, int code)
    {
        close();
        fail(kind, code);
    }

    // Called when the descriptor is readable: a read that then finds nothing is the line's end (the
    // other end hung up, as a pseudo-terminal does when its program ends; its reads give EIO or 0),
    // told once by the next wait.
    void readInput()
    {
        const qsizetype before = m_received.size();
        char chunk[2048];
        for (;;) {
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n > 0) {
                m_received.append(chunk, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if ((n < 0 && errno == EAGAIN) || (n == 0 && m_received.size() > before))
                break;  // all there is for now
            m_failure = LineWait{true, true, n < 0 ? errno : EIO};
            return;
        }
    }

    void close()
    {
        if (m_fd >= 0) {
            if (m_exclusive)
                ::ioctl(m_fd, TIOCNXCL);  // the exclusive use ends with this program's
            ::close(m_fd);
            m_fd = -1;
        }
        m_exclusive = false;
        m_lock.reset();
    }

    const QString m_portName;
    const QString m_path;
    const qint32 m_baud;
    int m_fd = -1;
    bool m_exclusive = false;
    std::optional<PortLock> m_lock;
    QByteArray m_received;
    std::optional<LineWait> m_failure;  // the line's end, not told yet
};

}  // namespace

std::unique_ptr<DeviceLine> PosixSerialLine(const QString& portName, qint32 baudRate)
{
    return std::make_unique<PosixLine>(portName, baudRate);
}
