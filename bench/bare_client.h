#pragma once
// The status query as the barest client asks it: the frame written to fpsim's terminal, opened once
// and set raw at the line's speed, and the reply read to its last byte; no counter, no lock, no
// opening per query, nothing told. What it takes above the floor is fpsim's and the system's own
// latency (fpsim woken by the request, by its timers, the client by the last byte), which no client
// can avoid: the part of a row's ratio over the pseudo-terminal that is not fptool's.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "device/frame.h"

class BareClient {
public:
    ~BareClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool open(const QString& ptyPath, int baud)
    {
        m_fd = ::open(QFile::encodeName(ptyPath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios settings{};
        if (m_fd < 0 || ::tcgetattr(m_fd, &settings) != 0)
            return false;
        ::cfmakeraw(&settings);
        const speed_t speed = baud == 115200 ? B115200 : baud == 57600 ? B57600 : baud == 19200 ? B19200 : B9600;
        ::cfsetispeed(&settings, speed);
        ::cfsetospeed(&settings, speed);
        return ::tcsetattr(m_fd, TCSANOW, &settings) == 0;
    }

    // One status query with number `sequence`: the milliseconds from its write to the reply's last
    // byte, or -1 when no whole reply came within two seconds.
    double statusQuery(int sequence)
    {
        const QByteArray frame = BuildFrame(Cmd::kStatus, {}, sequence);
        ::tcflush(m_fd, TCIFLUSH);
        QElapsedTimer clock;
        clock.start();
        if (::write(m_fd, frame.constData(), size_t(frame.size())) != frame.size())
            return -1;
        QByteArray got;
        while (clock.elapsed() < 2000) {
            pollfd readable{m_fd, POLLIN, 0};
            if (::poll(&readable, 1, 100) <= 0)
                continue;
            char chunk[512];
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n > 0)
                got.append(chunk, n);
            // A reply runs from 01 to 03; its checksum digits, status and data bytes are never 03.
            if (const qsizetype start = got.indexOf('\x01'); start >= 0 && got.indexOf('\x03', start) >= 0)
                return double(clock.nsecsElapsed()) / 1e6;
        }
        return -1;
    }

private:
    int m_fd = -1;
};
