// Test fixture: runs fpsim (the virtual fiscal device) as a child process on a private
// XDG_RUNTIME_DIR, so that fptool's port lookup in the same test process finds its port.
//
//   FpsimProcess sim;
//   QVERIFY(sim.start());                 // or sim.start({"--seed-days", "10"})
//   ... run fptool's exchange on port sim.portName() ...
//   QCOMPARE(sim.requests().size(), 1);
//   QCOMPARE(FpsimProcess::requestCmd(sim.requests().first()), 74);
//   QVERIFY(sim.control("error 66"));     // inject faults (see sim/README.md)
//
// fpsim answers like a real device: at the line speed (9600 baud unless --baud; --no-pacing
// turns the pacing off) and after each command's work time (a Z report takes 4 s). A test whose
// point is not timing shortens it: sim.control("work 69 50"). `reset` also drops the work still
// in progress. sim.control("echo on") makes the line give back what the client writes;
// sim.status() shows the device's state and the faults in force.
//
// Where fpsim cannot run (the Windows build, under Wine), the test's runner starts it on Linux and
// names it in the environment; attach() takes that fpsim instead of starting one:
//   FPSIM_ATTACH_ADDRESS  the address it listens on (it was started with --tcp 0)
//   FPSIM_ATTACH_TRACE    its --trace file
//   FPSIM_ATTACH_CONTROL  a file whose appended lines reach its standard input
//   FPSIM_ATTACH_ANSWERS  the file its standard output goes to
// (paths as this process opens them). The runner starts and ends that fpsim.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FpsimProcess {
public:
    FpsimProcess() = default;
    ~FpsimProcess();
    FpsimProcess(const FpsimProcess&) = delete;
    FpsimProcess& operator=(const FpsimProcess&) = delete;

    // Private XDG_RUNTIME_DIR (also set in this process), starts fpsim with
    // --trace <tmp>/trace.log --exit-on-eof plus extraArgs, waits for "ready" (5 s).
    bool start(const QStringList& extraArgs = {});
    // Whether the environment names an fpsim to attach to; attach() takes it (false, with a
    // warning, when a variable is missing or its files cannot be opened). stop() then lets it be.
    static bool attachable();
    bool attach();
    void stop();  // close stdin; terminate/kill after 2 s; restore the environment
    bool isRunning() const;

    // "fpsim0" unless --name given; with --tcp or --listen the address, "socket://127.0.0.1:PORT"
    // (--tcp 0 takes a free port).
    QString portName() const { return m_portName; }
    QString ptyPath() const { return m_ptyPath; }    // /dev/pts/N
    QString linkPath() const { return m_linkPath; }  // <XDG_RUNTIME_DIR>/fptool/ports/<name>
    QString runtimeDir() const { return m_dir ? m_dir->path() : QString(); }
    QString tracePath() const { return m_tracePath; }

    // Sends one control line, waits (5 s) for "ok", "ok ..." or "error ...": true on ok.
    bool control(const QString& line);
    QString lastControlAnswer() const { return m_lastAnswer; }
    // The `status` control line's key=value pairs ("receipt" -> "open", "echo" -> "off",
    // "baud" -> "9600", ...; sim/README.md lists them); empty when fpsim did not answer ok.
    QHash<QString, QString> status();

    // Parsed from the trace, only what came after the last clearTrace().
    QList<QByteArray> requests() const;     // RX: complete well-formed request frames
    QList<QByteArray> badRequests() const;  // RX-BAD: malformed frames (answered with NAK)
    QList<QByteArray> replies() const;      // TX: every send (reply frames, NAK 15, SYN 16, garbage)
    QList<QByteArray> lostReplies() const;  // TX-LOST: sends while no client had the port open
    QList<QByteArray> replyFrames() const;  // TX entries that are frames (01 ...): no SYN, NAK or lone bytes
    QList<QByteArray> echoes() const;       // TX-ECHO: what the line gave back of what the client wrote
    QList<QByteArray> noise() const;        // RX-NOISE: bytes from a client set to another speed, dropped
    // Every trace line: when fpsim wrote it (ms since its start), its tag, its bytes.
    struct TraceLine {
        qint64 ms = 0;
        QByteArray tag;
        QByteArray bytes;
    };
    QList<TraceLine> traceLines() const;
    void clearTrace();
    // Waits (event loop running) until requests() has at least n entries.
    bool waitForRequests(int n, int timeoutMs = 3000) const;

    static QByteArray requestData(const QByteArray& frame);
    static int requestSeq(const QByteArray& frame);
    static int requestCmd(const QByteArray& frame);
    // Reply helpers: data field and the six status bytes of a reply frame.
    static QByteArray replyData(const QByteArray& frame);
    static QByteArray replyStatus(const QByteArray& frame);

private:
    QList<QByteArray> traceEntries(const QByteArray& tag) const;
    QByteArray readLine(int timeoutMs);
    bool send(const QByteArray& line);
    void restoreEnvironment();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    // Attached: fpsim's standard input and output, as files.
    std::unique_ptr<QFile> m_controlFile;
    std::unique_ptr<QFile> m_answersFile;
    QByteArray m_stdout;
    QString m_portName;
    QString m_ptyPath;
    QString m_linkPath;
    QString m_tracePath;
    QString m_lastAnswer;
    qint64 m_traceOffset = 0;
    bool m_envSaved = false;
    bool m_hadXdg = false;
    QByteArray m_oldXdg;
};
