#pragma once
// The lines a benchmark runs its rows over, each against its own fpsim at the run's speed: the
// pseudo-terminal, the same with fptool's journal window listening, socket:// to fpsim on TCP, and
// rfc2217:// and raw (socket://) through Debian's ser2net on the loopback in front of fpsim's
// pseudo-terminal, with its character delay off.
#include <QStringList>

#include <memory>

#include "bench_util.h"
#include "journal_mode.h"
#include "ser2net_fixture.h"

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
        m_link.baudRate = baud;
        m_link.portName = m_sim.portName();
        if (kind == BenchLineKind::Rfc2217 || kind == BenchLineKind::Raw) {
            const auto mode = kind == BenchLineKind::Raw ? Ser2netProcess::Mode::Raw : Ser2netProcess::Mode::Rfc2217;
            if (!m_server.start(m_sim.ptyPath(), mode, baud, false)) {
                std::fprintf(stderr, "%s: ser2net does not start\n", BenchLineName(kind));
                return false;
            }
            m_link.portName = m_server.address();
        }
        if (kind == BenchLineKind::PtyJournal)
            m_link = journal.listening(m_link);
        return true;
    }
    void stop()
    {
        m_server.stop();
        m_sim.stop();  // its virtual port is looked up by the environment the next fpsim sets
    }

    FpsimProcess& sim() { return m_sim; }
    const Link& link() const { return m_link; }

private:
    FpsimProcess m_sim;
    Ser2netProcess m_server;
    Link m_link;
};
