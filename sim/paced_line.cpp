/*
 * Sends queued bytes to a LinePort at the pace of a serial line. send() sorts a send into the
 * queue by its due time and calls pump(), which writes what may leave now and arms a timerfd for
 * the next moment; the timer's notifier calls pump() again until the queue is empty. No lock
 * guards the queue, so send() and clear() belong on the thread whose event loop runs the notifier.
 */
#include "paced_line.h"

#include "line_port.h"

#include <QSocketNotifier>

#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

PacedLine::PacedLine(LinePort* port, bool pacing, int baud, QObject* parent)
    : QObject(parent), m_port(port), m_pacing(pacing), m_byteNs(byteNs(baud))
{
    m_timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd < 0)
        qFatal("fpsim: timerfd_create failed");
    m_timerNotifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
    connect(m_timerNotifier, &QSocketNotifier::activated, this, [this] {
        uint64_t expirations = 0;
        // The read resets the timer's count; left unread, the descriptor would stay readable and
        // the notifier would fire again and again.
        [[maybe_unused]] ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
        pump();
    });
}

PacedLine::~PacedLine()
{
    delete m_timerNotifier;
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

qint64 PacedLine::monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void PacedLine::send(const QByteArray& bytes, qint64 atNs, int label)
{
    if (bytes.isEmpty())
        return;
    qsizetype at = m_queue.size();
    // With sends due at 100 and 300 queued, one for 200 goes between them and a second 300 after
    // the first. A send already begun (pos above 0) stays in front whatever its time.
    while (at > 0 && m_queue[at - 1].atNs > atNs && m_queue[at - 1].pos == 0)
        --at;
    m_queue.insert(at, {atNs, bytes, label, 0, {}});
    pump();
}

void PacedLine::clear()
{
    // Only the first send can have begun, as pump() works on nothing else.
    if (!m_queue.isEmpty() && onSent) {
        for (const auto& part : std::as_const(m_queue.first().parts))
            onSent(part.first, m_queue.first().label, part.second);
    }
    m_queue.clear();
    arm(0);
}

void PacedLine::arm(qint64 atNs)
{
    itimerspec its{};
    if (atNs > 0) {
        its.it_value.tv_sec = time_t(atNs / 1'000'000'000);
        its.it_value.tv_nsec = long(atNs % 1'000'000'000);
    }
    timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &its, nullptr);  // zero disarms
}

void PacedLine::pump()
{
    while (!m_queue.isEmpty()) {
        Item& it = m_queue.first();
        const qint64 earliest = m_pacing ? qMax(it.atNs, m_lineFreeNs) : it.atNs;
        if (earliest > monotonicNs()) {
            arm(earliest);
            return;
        }
        const int n = m_pacing ? 1 : int(it.bytes.size()) - it.pos;
        const QByteArray chunk = it.bytes.mid(it.pos, n);
        // nobody has the port open: the bytes go nowhere, as on a real line (they still take
        // their line time)
        const bool lost = !m_port->clientOpen();
        if (!it.parts.isEmpty() && it.parts.last().first == lost)
            it.parts.last().second += chunk;
        else
            it.parts.append({lost, chunk});
        it.pos += n;
        const bool last = it.pos >= it.bytes.size();
        if (last && onSent) {
            for (const auto& part : std::as_const(it.parts))
                onSent(part.first, it.label, part.second);
        }
        // At 9600 baud half a byte is 520'833 ns, so a byte leaving 300'000 ns late still frees
        // the line at earliest + 1'041'667.
        const qint64 leaves = monotonicNs();
        if (!lost)
            m_port->write(chunk);
        // A line clocks its bytes out back to back: a wake-up that came a little late (up to half a
        // byte time) does not push every later byte back with it. A longer stall does.
        m_lineFreeNs = qMax(earliest, leaves - m_byteNs / 2) + m_byteNs * n;
        if (last)
            m_queue.removeFirst();
    }
    arm(0);
}
