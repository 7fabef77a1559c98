// fpsim's pseudo-terminal front: opens a pty, keeps one slave fd open, publishes the
// slave as a virtual serial port: a symbolic link in the ports folder, which must be the
// user's own (see preparePortsFolder).
#pragma once

#include "line_port.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

class QSocketNotifier;

class PtyPort : public LinePort {
    Q_OBJECT
public:
    explicit PtyPort(QObject* parent = nullptr);
    ~PtyPort() override;

    // Opens the pty with its line set to `baud` 8N1 raw and publishes the link. On failure
    // returns false and sets *error. baud must be a plain rate (1200 ... 115200).
    bool open(const QString& name, int baud, QString* error);
    void close();  // removes the link (if still ours), closes the fds

    QString ptyPath() const { return m_ptyPath; }
    QString linkPath() const { return m_linkPath; }
    // Writes to the line. Bytes sent while no client has the port open are lost, as on
    // a real serial line (returns false then, and when the buffer is full).
    bool write(const QByteArray& bytes) override;
    bool clientOpen() override;
    // The speed the line is set to now, as the client set it (a pty carries the settings of
    // whoever set them last): the rate in baud, -1 when input and output speeds differ or
    // the speed is not a plain rate, 0 when it cannot be read.
    int clientBaud() const override;

    // $XDG_RUNTIME_DIR/fptool/ports, or <temp folder>/fptool-<uid>/ports when it is unset.
    static QString portsFolder();
    // Creates the missing folders (mode 0700); fails when the ports folder or the folder above
    // it is not a folder of this user's (a link, another owner, writable by group or others).
    static bool preparePortsFolder(QString* folder, QString* error);

private:
    void onReadable();
    void onInotify();
    void resolveClose();
    bool othersHaveOpen() const;

    int m_master = -1;
    int m_slave = -1;
    int m_inotify = -1;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_inotifyNotifier = nullptr;
    QString m_ptyPath;
    QString m_linkPath;
    bool m_clientOpen = true;  // stays true when inotify is unavailable
    // A client closed; whether it was the last one is looked up later, off the client's way.
    bool m_closePending = false;
    QTimer m_closeTimer;
};
