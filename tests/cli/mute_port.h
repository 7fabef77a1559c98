#pragma once
// A pseudo-terminal nobody answers on, published as a virtual port beside fpsim's: what the probe
// must pass over. The test reads what was sent to it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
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

private:
    QString m_link;
    QString m_path;
    int m_master = -1;
    bool m_ok = false;
};
