// fpsim on the network: a TCP listener that carries the line's bytes as they are (raw, as a
// serial-device server in raw mode or a device with a network socket serves them). One client at a
// time: a client that connects while another is on the line waits until that one leaves.
#pragma once

#include "line_port.h"

#include <QHostAddress>
#include <QTcpServer>

class QTcpSocket;

class TcpPort : public LinePort {
public:
    explicit TcpPort(QObject* parent = nullptr);

    // Listens on address:port (port 0: one the system chooses). On failure returns false and sets *error.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    QHostAddress address() const { return m_server.serverAddress(); }
    quint16 port() const { return m_server.serverPort(); }

    bool write(const QByteArray& bytes) override;
    bool clientOpen() override { return m_client != nullptr; }
    // A TCP line has no speed of its own: the client is always heard at the device's speed.
    int clientBaud() const override { return 0; }

private:
    void takeNextClient();

    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
};
