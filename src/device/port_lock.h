#pragma once
// The lock of a serial port that programs on the same machine honour before they use it: a UUCP lock
// file, /var/lock/LCK..<device name> (its '/' as '_': LCK..pts_3, LCK..ttyUSB0), holding the process
// id, the program's name and the machine's on a line each, as Qt's serial ports write it, so that a
// Qt program (an older fptool too) and the UUCP tools see the port in use. Where /var/lock may not be
// written, the temporary folder. POSIX only: a Windows port is opened for exclusive use by itself.
#include <QString>
#include <QStringList>

class PortLock {
public:
    // Takes the lock of the device at `devicePath` (/dev/pts/3). A lock file whose process no longer
    // runs, or that holds no process id, is left over from a program that stopped: it is removed and
    // the lock taken. The file is not flushed to disk: after a stop of the machine no process of it
    // runs, so a lock file that survives is stale anyway.
    // `folders`: where lock files go, the first one this user may write (a test gives its own).
    explicit PortLock(const QString& devicePath, const QStringList& folders = defaultFolders());
    ~PortLock();  // removes the lock file
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // 0 when held; EBUSY when a running process holds it; else the system's code.
    int error() const { return m_error; }

    // The lock file's name for the device ("/dev/pts/3" -> "LCK..pts_3").
    static QString fileName(const QString& devicePath);
    // /var/lock, then the temporary folder.
    static QStringList defaultFolders();

private:
    QString m_path;  // the lock file held; empty when none is
    int m_error = 0;
};
