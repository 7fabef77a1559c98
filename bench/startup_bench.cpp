// fptool's start, from the process start until the port-setup dialog is up (the first window a
// user sees with the login off; offscreen), and its peak memory, median of several runs.
// The goals are under 300 ms and under 60 MB.
// Usage: startup_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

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
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    QTemporaryDir work;
    QFile setup(work.filePath(QStringLiteral("setup.ini")));
    if (!setup.open(QIODevice::WriteOnly) || setup.write("L:NE\r\n") < 0)
        return 1;
    setup.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("fptool.ui.debug=true"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());
    env.insert(QStringLiteral("XDG_STATE_HOME"), work.path());

    QList<double> times, memory;
    for (int i = 0; i < runs; ++i) {
        QProcess fptool;
        fptool.setProcessEnvironment(env);
        fptool.setWorkingDirectory(work.path());
        fptool.setProcessChannelMode(QProcess::SeparateChannels);
        fptool.setReadChannel(QProcess::StandardError);
        QElapsedTimer timer;
        timer.start();
        fptool.start(QStringLiteral(FPTOOL_PATH), {});
        QByteArray err;
        while (!err.contains("port dialog shown") && fptool.waitForReadyRead(10000))
            err += fptool.readAllStandardError();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!err.contains("port dialog shown")) {
            std::fprintf(stderr, "fptool did not show the port dialog:\n%s\n", err.constData());
            return 1;
        }
        memory += peakMemoryMb(fptool.processId());
        times += ms;
        fptool.kill();
        fptool.waitForFinished();
    }
    const double t = median(times), m = median(memory);
    std::printf("start until the port dialog: %d runs, median %.1f ms (goal < 300 ms), peak memory median %.1f MB (goal < 60 MB): %s\n",
                runs, t, m, t < 300 && m < 60 ? "met" : "NOT met");
    return t < 300 && m < 60 ? 0 : 2;
}
