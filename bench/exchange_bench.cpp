// Status query against fpsim: measured time / floor (the 150 ms wait; a pseudo-terminal adds no
// line time), median over many runs. The goal is an overhead under 2 % of the floor.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "bench_util.h"
#include "exchange.h"
#include "fpsim_fixture.h"
#include "frame.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 50;
    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    FpsimProcess sim;
    if (!sim.start())
        return 1;

    const double floorMs = 150 + lineTimeMs(0, false);
    QList<double> ratios;
    int answered = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const ExchangeResult r = ExchangeWithDevice(
            sim.portName(), {FrameRequest{Cmd::kStatus, [] { return QByteArray(); }, 150, 0}},
            {[&](const QString&) { ++answered; }, {}});
        const double ms = timer.nsecsElapsed() / 1e6;
        if (!r.ok)
            return 1;
        ratios += ms / floorMs;
    }
    const double m = median(ratios);
    std::printf("status query: %d runs, %d answered, median measured/floor %.4f, overhead %.2f %% of the floor (goal < 2 %%)\n",
                runs, answered, m, (m - 1) * 100);
    return 0;
}
