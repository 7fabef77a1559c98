#pragma once
// A pseudo-terminal nobody answers on, published as a virtual port beside fpsim's: what the probe
// must pass over. The test reads what was sent to it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class MutePort {
public:
    // Publishes the terminal as `name` in `portsDir` (fpsim's ports folder).
    MutePort(const QString& portsDir, const QString& name) : m_link(QDir(portsDir).filePath(name))
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        m_ok = QFile::link(m_path, m_link);
    }
    ~MutePort()
    {
        QFile::remove(m_link);
        if (m_master >= 0)
            ::close(m_master);
    }
    bool ok() const { return m_ok; }
    QString path() const { return m_path; }
    // What was written to the terminal since the last call.
    QByteArray received()
    {
        QByteArray bytes;
        char buf[4096];
        for (ssize_t n; (n = ::read(m_master, buf, sizeof buf)) > 0;)
            bytes.append(buf, n);
        return bytes;
    }

    // The line speed of the terminal as its user (the port's side) set it, in baud; 0 when unknown.
    // (On a pseudo-terminal's master the settings read are those of its other side.) The port's
    // side puts its settings back when it closes the port: read while it is open.
    qint32 lineSpeed() const
    {
        struct termios settings {};
        if (::tcgetattr(m_master, &settings) != 0)
            return 0;
        switch (::cfgetospeed(&settings)) {
        case B1200: return 1200;
        case B2400: return 2400;
        case B4800: return 4800;
        case B9600: return 9600;
        case B19200: return 19200;
        case B38400: return 38400;
        case B57600: return 57600;
        case B115200: return 115200;
        default: return 0;
        }
    }

private:
    QString m_link;
    QString m_path;
    int m_master = -1;
    bool m_ok = false;
};
