// A server of the test's own on the loopback that floods its client with SYN: the first request
// frame gets `synBefore` SYN bytes and then its reply, every later frame its reply alone (the
// frame's number and command, six idle status bytes). It answers from a thread of its own, so that
// a program the test waits for can talk to it; a client that stops reading holds it up no longer
// than the test runs.
//
//   FloodPeer peer(4 << 20);
//   ... run the operation on peer.address() ...
//   QCOMPARE(peer.frames(), 1);
#pragma once

#include "peer_frames.h"

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class FloodPeer {
public:
    explicit FloodPeer(qsizetype synBefore) : m_synBefore(synBefore)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~FloodPeer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    FloodPeer(const FloodPeer&) = delete;
    FloodPeer& operator=(const FloodPeer&) = delete;

    bool ok() const { return m_thread.joinable(); }
    QString address() const { return QStringLiteral("socket://127.0.0.1:%1").arg(m_port); }
    int frames() const { return m_frames; }  // the request frames received (and answered)

private:
    // Whether `fd` becomes ready for `events` within 20 ms.
    static bool ready(int fd, short events)
    {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, 20) > 0 && (p.revents & (events | POLLHUP | POLLERR));
    }

    void run()
    {
        int client = -1;
        while (!m_stop && client < 0) {
            if (ready(m_listener, POLLIN))
                client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
        }
        QByteArray pending;
        while (!m_stop && client >= 0) {
            if (!ready(client, POLLIN))
                continue;
            char buffer[512];
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n == 0)
                break;  // the client hung up
            if (n < 0)
                continue;
            pending.append(buffer, n);
            for (QByteArray frame; !(frame = PeerFrames::takeFrame(pending)).isEmpty();) {
                const QByteArray reply = PeerFrames::idleReply(frame);
                const bool first = m_frames++ == 0;  // counted before the client can have its reply
                send(client, first ? QByteArray(m_synBefore, 0x16) + reply : reply);
            }
        }
        if (client >= 0)
            ::close(client);
    }

    void send(int client, const QByteArray& bytes)
    {
        for (qsizetype done = 0; done < bytes.size() && !m_stop;) {
            const ssize_t n = ::send(client, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return;
            else
                ready(client, POLLOUT);
        }
    }

    const qsizetype m_synBefore;
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_frames{0};
};
