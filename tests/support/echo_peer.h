// A device of the test's own on a pseudo-terminal, behind a line that gives back what it is sent (a
// half-duplex RS-485 adapter, a loopback plug). Each request frame comes back as its echo (whole,
// from one of its bytes on, or not at all); then, as the test says, NAKs and a reply with the frame's
// number and command and six idle status bytes, or nothing. It answers from a thread of its own, so
// that a program the test waits for can talk to it. Its frames are read and built with its own code.
//
//   EchoPeer peer({0, 0, true});          // the whole echo, no NAK, then the reply
//   ... run the exchange on peer.path() ...
//   QCOMPARE(peer.requests().size(), 1);
#pragma once

#include "peer_frames.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

class EchoPeer {
public:
    struct Answer {
        int echoFrom = 0;    // the echo starts at this byte of the frame (0: whole); -1: no echo
        int naks = 0;        // the first frames written get a NAK after the echo
        bool reply = true;   // then the reply, or silence
    };

    explicit EchoPeer(const Answer& answer) : m_answer(answer)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        m_thread = std::thread([this] { run(); });
    }
    ~EchoPeer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    EchoPeer(const EchoPeer&) = delete;
    EchoPeer& operator=(const EchoPeer&) = delete;

    bool ok() const { return m_thread.joinable(); }
    QString path() const { return m_path; }  // the terminal to open as the port
    // The whole request frames received, in order.
    QList<QByteArray> requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void run()
    {
        QByteArray pending;
        while (!m_stop) {
            pollfd fd{m_master, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0 || !(fd.revents & POLLIN)) {
                if (fd.revents & POLLHUP)  // no program has the terminal open
                    ::usleep(20000);
                continue;
            }
            char buffer[512];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            pending.append(buffer, n);
            for (QByteArray frame; !(frame = PeerFrames::takeFrame(pending)).isEmpty();)
                answer(frame);
        }
    }

    void answer(const QByteArray& frame)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests << frame;
        }
        QByteArray out;
        if (m_answer.echoFrom >= 0)
            out += frame.mid(m_answer.echoFrom);
        if (m_naksSent < m_answer.naks) {
            ++m_naksSent;
            out += char(0x15);
        } else if (m_answer.reply) {
            out += PeerFrames::idleReply(frame);
        }
        // A terminal whose program went away takes nothing: given up after a second.
        for (qsizetype done = 0, tries = 0; done < out.size() && tries < 1000; ++tries) {
            const ssize_t n = ::write(m_master, out.constData() + done, size_t(out.size() - done));
            if (n > 0)
                done += n;
            else
                ::usleep(1000);
        }
    }

    const Answer m_answer;
    int m_master = -1;
    QString m_path;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    int m_naksSent = 0;
};
