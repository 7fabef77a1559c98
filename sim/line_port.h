// fpsim's side of the line, whatever carries it: the pseudo-terminal (PtyPort) or a TCP
// listener (TcpPort). The model and the paced line talk to this only.
#pragma once

#include <QByteArray>
#include <QObject>

class LinePort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Writes to the line. Bytes sent while no client is there are lost, as on a real serial line
    // (returns false then, and when the buffer is full).
    virtual bool write(const QByteArray& bytes) = 0;
    // Whether a client is on the line now.
    virtual bool clientOpen() = 0;
    // The speed the client's side of the line is set to: the rate in baud, -1 when it is not a
    // plain rate, 0 when it is the device's own or cannot be read (DeviceModel::feed).
    virtual int clientBaud() const = 0;

signals:
    void received(const QByteArray& bytes);
};
