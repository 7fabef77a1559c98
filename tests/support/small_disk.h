#pragma once
// A small disk for a test: a tmpfs of a few pages mounted on a folder of the test's own, then filled
// to its last byte, to see what a full disk does to a program. The mount is made in a mount namespace
// of the test process's own (the programs it starts inherit it): nothing outside the test sees it, and
// it goes with the process even when the test dies before it unmounts. Only root may mount; elsewhere
// mounted() is false and whyNot() says why, for QSKIP; on Windows it is never mounted.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, int = 64) : m_folder(folder) {}
    bool mounted() const { return false; }
    QString whyNot() const { return QStringLiteral("a full disk is made by mounting a small tmpfs: Linux's"); }
    QString path() const { return m_folder; }
    bool fill() { return false; }
    void empty() {}

private:
    QString m_folder;
};
#else
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, int kiB = 64) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            m_whyNot = QStringLiteral("a full disk is made by mounting a small tmpfs, which only root may do");
            return;
        }
        if (!ownNamespace()) {
            m_whyNot = QStringLiteral("no mount namespace of the test's own: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kiB) + "k,mode=0700";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_whyNot = QStringLiteral("tmpfs cannot be mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_folder; }

    // Fills the disk: a file grows until not one byte more fits. False when it never filled.
    bool fill()
    {
        const QByteArray name = QFile::encodeName(QDir(m_folder).filePath(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'f');
        bool full = false;
        for (int i = 0; i < 1 << 20 && !full; ++i)
            full = ::write(fd, page.constData(), size_t(page.size())) < 0 && errno == ENOSPC;
        for (int i = 0; i < 4096 && full; ++i) {
            if (::write(fd, "f", 1) < 0)
                break;
        }
        ::close(fd);
        return full;
    }
    // Makes room again.
    void empty() { QFile::remove(QDir(m_folder).filePath(QStringLiteral(".filler"))); }

private:
    // Once per process: a mount namespace of its own whose mounts do not reach the system's.
    static bool ownNamespace()
    {
        static const bool own = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }

    QString m_folder;
    QString m_whyNot;
    bool m_mounted = false;
};
#endif
