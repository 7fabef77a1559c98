#pragma once
// The lines a benchmark runs its rows over, each against its own fpsim at the run's speed (the counter
// and the record of numbers sent in the working folder, as fptool keeps them): the
// pseudo-terminal, the same with fptool's journal window listening, socket:// to fpsim on TCP, and
// rfc2217:// and raw (socket://) through Debian's ser2net on the loopback in front of fpsim's
// pseudo-terminal, with its character delay off.
#include <QElapsedTimer>
#include <QStringList>

#include <memory>

#include "bench_util.h"
#include "journal_mode.h"
#include "ser2net_fixture.h"

// When the operation's first frame began to leave and when its last bytes came in: the line of a link
// timed by TimedLines() notes both, so that a row can tell fptool's own cost before its first frame
// (the port opened, the counter taken) and after the last reply (the reply read to its end, the line
// closed and released) from the time on the line.
struct FirstFrameClock {
    QElapsedTimer clock;
    qint64 firstWriteNs = -1;
    qint64 lastInputNs = -1;
    void restart()
    {
        clock.start();
        firstWriteNs = -1;
        lastInputNs = -1;
    }
    double msBeforeFirstFrame() const { return firstWriteNs < 0 ? 0 : double(firstWriteNs) / 1e6; }
    // From the last bytes taken to `endNs` on the same clock.
    double msAfterLastInput(qint64 endNs) const { return lastInputNs < 0 ? 0 : double(endNs - lastInputNs) / 1e6; }
};

// The line the link names, passing everything through, noting its first write.
class TimedLine : public DeviceLine {
public:
    TimedLine(std::unique_ptr<DeviceLine> line, FirstFrameClock* clock) : m_line(std::move(line)), m_clock(clock) {}
    void open() override { m_line->open(); }
    LineWrite write(const QByteArray& frame) override
    {
        if (m_clock->firstWriteNs < 0)
            m_clock->firstWriteNs = m_clock->clock.nsecsElapsed();
        return m_line->write(frame);
    }
    QByteArray take() override
    {
        QByteArray bytes = m_line->take();
        if (!bytes.isEmpty())
            m_clock->lastInputNs = m_clock->clock.nsecsElapsed();
        return bytes;
    }
    QString devicePath() const override { return m_line->devicePath(); }
    LineWait waitForInput(int ms) override { return m_line->waitForInput(ms); }

private:
    std::unique_ptr<DeviceLine> m_line;
    FirstFrameClock* m_clock;
};

inline Link TimedLines(Link link, FirstFrameClock* clock)
{
    link.makeLine = [clock](const Link& l) { return std::make_unique<TimedLine>(DeviceLineFor(l.address), clock); };
    return link;
}

enum class BenchLineKind { Pty, PtyJournal, Socket, Rfc2217, Raw };

inline const char* BenchLineName(BenchLineKind kind)
{
    switch (kind) {
    case BenchLineKind::Pty: return "pty";
    case BenchLineKind::PtyJournal: return "pty, journal open";
    case BenchLineKind::Socket: return "socket:// fpsim";
    case BenchLineKind::Rfc2217: return "rfc2217:// ser2net";
    case BenchLineKind::Raw: return "raw ser2net";
    }
    return "";
}

inline QList<BenchLineKind> AllBenchLines()
{
    return {BenchLineKind::Pty, BenchLineKind::PtyJournal, BenchLineKind::Socket, BenchLineKind::Rfc2217, BenchLineKind::Raw};
}

class BenchLine {
public:
    // Starts fpsim (with `simArgs`) and what the line needs in front of it; false with a message when
    // it cannot.
    bool start(BenchLineKind kind, int baud, const QStringList& simArgs, JournalMode& journal)
    {
        QStringList args = simArgs + QStringList{QStringLiteral("--baud"), QString::number(baud)};
        if (kind == BenchLineKind::Socket)
            args += {QStringLiteral("--tcp"), QStringLiteral("0")};
        if (!m_sim.start(args)) {
            std::fprintf(stderr, "%s: fpsim does not start\n", BenchLineName(kind));
            return false;
        }
        m_link = Link();
        m_link.address = ParseLineAddress(m_sim.portName(), baud);
        m_link.sentRecordFile = QDir::current().filePath(QStringLiteral("sent-numbers"));  // as DeviceLink() sets it
        if (kind == BenchLineKind::Rfc2217 || kind == BenchLineKind::Raw) {
            const auto mode = kind == BenchLineKind::Raw ? Ser2netProcess::Mode::Raw : Ser2netProcess::Mode::Rfc2217;
            if (!m_server.start(m_sim.ptyPath(), mode, baud, false)) {
                std::fprintf(stderr, "%s: ser2net does not start\n", BenchLineName(kind));
                return false;
            }
            m_link.address = ParseLineAddress(m_server.address(), baud);
        }
        if (kind == BenchLineKind::PtyJournal)
            m_link = journal.listening(m_link);
        m_link = TimedLines(m_link, &m_clock);
        return true;
    }
    void stop()
    {
        m_server.stop();
        m_sim.stop();  // its virtual port is looked up by the environment the next fpsim sets
    }

    FpsimProcess& sim() { return m_sim; }
    const Link& link() const { return m_link; }
    // Restarted when a timed run starts: its first frame is noted on it.
    FirstFrameClock& clock() { return m_clock; }

private:
    FirstFrameClock m_clock;
    FpsimProcess m_sim;
    Ser2netProcess m_server;
    Link m_link;
};
