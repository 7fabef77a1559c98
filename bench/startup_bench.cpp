// The programs' own start, as a user waits for it, median of the runs:
// - fptool, from the process start until its first window has been painted (the port-setup dialog's
//   main window with the login off), with its peak memory: under the display of DISPLAY, else under a
//   virtual display (Xvfb, started here on the loopback's own socket) when one is installed, else
//   offscreen (which paints into memory: the table says which). Goals: under 300 ms, under 60 MB.
// - fptool-cli, its start and end for a command that needs no device (--version);
// - fptool-cli's status query against fpsim at BENCH_BAUD, the whole process, beside the query's
//   floor (bench_util.h): what a script pays for one query.
// A run that does not get there (no window painted, a failed query) stops the benchmark (exit 1);
// exit 2 when a goal is missed.
// Usage: [BENCH_BAUD=115200] [BENCH_ONLY=NAME] startup_bench [runs, at least 5]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

#include "bench_util.h"

namespace {

// Peak resident memory of a running process in MB, from /proc.
double peakMemoryMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Xvfb on a display number of its own, for as long as the object lives.
class VirtualDisplay {
public:
    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        for (int number = 90 + int(QCoreApplication::applicationPid() % 50); number < 200; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_process = std::make_unique<QProcess>();
            m_process->start(xvfb, {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                    QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
            if (!m_process->waitForStarted(5000))
                return false;
            QElapsedTimer waited;
            waited.start();
            while (m_process->state() == QProcess::Running && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
                   waited.elapsed() < 5000)
                QThread::msleep(10);
            if (m_process->state() == QProcess::Running && QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
                m_display = QStringLiteral(":%1").arg(number);
                return true;
            }
            stop();
        }
        return false;
    }
    ~VirtualDisplay() { stop(); }
    QString display() const { return m_display; }

private:
    void stop()
    {
        if (m_process) {
            m_process->terminate();
            if (!m_process->waitForFinished(2000))
                m_process->kill();
            m_process->waitForFinished(1000);
        }
        m_process.reset();
    }
    std::unique_ptr<QProcess> m_process;
    QString m_display;
};

struct Timed {
    double ms = 0;
    double memoryMb = 0;
    QString fault;  // set: it did not get there
};

// fptool until "first window painted" on its standard error.
Timed firstPaint(const QProcessEnvironment& env, const QString& folder)
{
    QProcess fptool;
    fptool.setProcessEnvironment(env);
    fptool.setWorkingDirectory(folder);
    fptool.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    fptool.start(QStringLiteral(FPTOOL_PATH), {});
    QByteArray err;
    while (!err.contains("first window painted") && fptool.waitForReadyRead(10000))
        err += fptool.readAllStandardError();
    Timed timed;
    timed.ms = double(timer.nsecsElapsed()) / 1e6;
    if (!err.contains("first window painted"))
        timed.fault = QStringLiteral("fptool painted no window:\n") + QString::fromLocal8Bit(err);
    timed.memoryMb = peakMemoryMb(fptool.processId());
    fptool.kill();
    fptool.waitForFinished();
    return timed;
}

// fptool-cli from its start to its end.
Timed cliRun(const QProcessEnvironment& env, const QString& folder, const QStringList& args)
{
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    cli.start(QStringLiteral(FPTOOL_CLI_PATH), args);
    const bool ended = cli.waitForFinished(30000);
    Timed timed;
    timed.ms = double(timer.nsecsElapsed()) / 1e6;
    if (!ended || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
        timed.fault = QStringLiteral("fptool-cli %1 failed: %2").arg(args.join(u' '), QString::fromLocal8Bit(cli.readAllStandardError()));
    return timed;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchOptions options = BenchOptions::read(argc, argv);
    QTemporaryDir work;
    QFile setup(work.filePath(QStringLiteral("setup.ini")));
    if (!setup.open(QIODevice::WriteOnly) || setup.write("L:NE\r\n") < 0)
        return 1;
    setup.close();
    QFile seq(work.filePath(QStringLiteral("seq.ini")));
    if (!seq.open(QIODevice::WriteOnly) || seq.write("32") < 0)
        return 1;
    seq.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("fptool.ui.debug=true"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), work.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), work.path());
    VirtualDisplay xvfb;
    QString screen = QStringLiteral("the display ") + env.value(QStringLiteral("DISPLAY"));
    if (env.value(QStringLiteral("DISPLAY")).isEmpty()) {
        if (xvfb.start()) {
            env.insert(QStringLiteral("DISPLAY"), xvfb.display());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            screen = QStringLiteral("Xvfb ") + xvfb.display();
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            screen = QStringLiteral("offscreen, no virtual display");
        }
    }
    QProcessEnvironment guiEnv = env;
    guiEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());  // no virtual ports of fpsim's

    bool allMet = true;
    std::printf("start-up (%s), %d run(s) a row\n", qPrintable(screen), options.runs);
    std::printf("%-36s %10s %21s %10s %8s  %s\n", "row", "median ms", "spread ms (min-max)", "memory MB", "ratio", "verdict");
    auto print = [&](const char* row, const QList<double>& ms, double memory, double ratio, const char* verdict) {
        const auto [low, high] = std::minmax_element(ms.begin(), ms.end());
        std::printf("%-36s %10.1f %10.1f-%-10.1f %10s %8s  %s\n", row, median(ms), *low, *high,
                    memory > 0 ? QByteArray::number(memory, 'f', 1).constData() : "-",
                    ratio > 0 ? QByteArray::number(ratio, 'f', 4).constData() : "-", verdict);
        std::fflush(stdout);
    };

    if (options.wants("fptool: first window painted")) {
        QList<double> ms, memory;
        for (int i = 0; i < options.runs; ++i) {
            const Timed t = firstPaint(guiEnv, work.path());
            if (!t.fault.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(t.fault));
                return 1;
            }
            ms += t.ms;
            memory += t.memoryMb;
        }
        const bool met = median(ms) < 300 && median(memory) < 60;
        allMet = allMet && (met || options.smoke);
        print("fptool: first window painted", ms, median(memory), 0,
              options.smoke ? "" : met ? "met (< 300 ms, < 60 MB)" : "NOT met (< 300 ms, < 60 MB)");
    }
    if (options.wants("fptool-cli: start and end")) {
        QList<double> ms;
        for (int i = 0; i < options.runs; ++i) {
            const Timed t = cliRun(env, work.path(), {QStringLiteral("--version")});
            if (!t.fault.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(t.fault));
                return 1;
            }
            ms += t.ms;
        }
        print("fptool-cli: start and end", ms, 0, 0, "");
    }
    if (options.wants("fptool-cli: status query, whole")) {
        FpsimProcess sim;
        if (!sim.start({QStringLiteral("--baud"), QString::number(options.baud)}))
            return 1;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), sim.runtimeDir());
        const QStringList args{QStringLiteral("--work-dir"), work.path(), QStringLiteral("--port"), sim.portName(),
                               QStringLiteral("--baud"), QString::number(options.baud), QStringLiteral("status")};
        QList<double> ms, ratios;
        for (int i = 0; i < options.runs; ++i) {
            sim.clearTrace();
            const Timed t = cliRun(env, work.path(), args);
            QThread::msleep(30);  // the trace is written as the bytes leave
            OperationResult none;
            const QString why = t.fault.isEmpty() ? wrongRun(sim, {Cmd::kStatus}, none) : t.fault;
            if (!why.isEmpty()) {
                std::fprintf(stderr, "fptool-cli status: %s\n", qPrintable(why));
                return 1;
            }
            ms += t.ms;
            ratios += t.ms / floorMs(sim, options.baud);
        }
        print("fptool-cli: status query, whole", ms, 0, median(ratios), "");
    }
    return allMet ? 0 : 2;
}
