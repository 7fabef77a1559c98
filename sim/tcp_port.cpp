/*
 * Carries the line's bytes over TCP for one client at a time. takeNextClient() runs on a new
 * connection and again when the current client leaves; m_client marks the line as taken, and what
 * that client sends goes out through received().
 */
#include "tcp_port.h"

#include <QTcpSocket>

TcpPort::TcpPort(QObject* parent) : LinePort(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] { takeNextClient(); });
}

bool TcpPort::listen(const QHostAddress& address, quint16 port, QString* error)
{
    if (m_server.listen(address, port))
        return true;
    *error = QStringLiteral("cannot listen on %1 port %2: %3").arg(address.toString()).arg(port).arg(m_server.errorString());
    return false;
}

bool TcpPort::write(const QByteArray& bytes)
{
    if (!m_client)
        return false;
    // The socket buffers what it accepts, so true means queued in full, not delivered.
    return m_client->write(bytes) == bytes.size();
}

void TcpPort::takeNextClient()
{
    while (!m_client && m_server.hasPendingConnections()) {
        QTcpSocket* client = m_server.nextPendingConnection();
        if (client->state() != QAbstractSocket::ConnectedState) {
            client->deleteLater();  // gone while it waited
            continue;
        }
        m_client = client;
        // Each byte leaves when the paced line sends it, not gathered into fewer packets.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            const QByteArray bytes = client->readAll();
            if (client == m_client && !bytes.isEmpty())
                emit received(bytes);
        });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            if (client != m_client)
                return;
            // Cleared before takeNextClient(), whose loop does not run while a client is set;
            // otherwise a waiting client would stay waiting.
            m_client = nullptr;
            client->deleteLater();
            takeNextClient();
        });
        // What it sent before it was taken.
        if (client->bytesAvailable() > 0)
            QMetaObject::invokeMethod(client, &QTcpSocket::readyRead, Qt::QueuedConnection);
    }
}
