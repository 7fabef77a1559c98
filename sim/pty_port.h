// fpsim's pseudo-terminal front: opens a pty, keeps one slave fd open, publishes the
// slave as a virtual serial port (symbolic link under $XDG_RUNTIME_DIR/fptool/ports).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

class PtyPort : public QObject {
    Q_OBJECT
public:
    explicit PtyPort(QObject* parent = nullptr);
    ~PtyPort() override;

    // Opens the pty and publishes the link. On failure returns false and sets *error.
    bool open(const QString& name, QString* error);
    void close();  // removes the link (if still ours), closes the fds

    QString ptyPath() const { return m_ptyPath; }
    QString linkPath() const { return m_linkPath; }
    // Writes to the line. Bytes sent while no client has the port open are lost, as on
    // a real serial line (returns false then, and when the buffer is full).
    bool write(const QByteArray& bytes);
    bool clientOpen();

    static QString portsFolder();

signals:
    void received(const QByteArray& bytes);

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
