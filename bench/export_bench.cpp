// Spreadsheet export of 365 days against fpsim with its line paced at 9600 baud, a row for every day:
// measured time / floor, where the floor is the line time of the 365 requests and their replies plus
// fpsim's work time for them. The goal is at most 1.05; the benchmark exits with 2 when it misses it.
// Beside it stands what the same requests took with the fixed pauses (150 ms after each request and
// 600 ms more before the next day).
// Usage: export_bench [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "bench_util.h"
#include "device/operations.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1;
    constexpr int kDays = 365;

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    FpsimProcess sim;
    if (!sim.start({QStringLiteral("--seed-days"), QString::number(kDays + 1)}))
        return 1;
    Link link;
    link.portName = sim.portName();
    const QDate start = QDate::currentDate().addDays(-kDays);

    QList<double> ratios;
    double floor = 0, fixed = 0;
    for (int i = 0; i < runs; ++i) {
        sim.clearTrace();
        QElapsedTimer timer;
        timer.start();
        const ExportOutcome outcome = ExportFigures(link, {start, start.addDays(kDays - 1), false});
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (outcome.rows.size() != kDays) {
            std::printf("export read %lld of %d rows\n", static_cast<long long>(outcome.rows.size()), kDays);
            return 1;
        }
        QTest::qWait(100);
        floor = floorMs(sim);
        fixed = fixedPauseMs(sim, 150 + 600);
        ratios += ms / floor;
        std::printf("run %d: %.0f ms, floor %.0f ms, measured/floor %.4f\n", i + 1, ms, floor, ms / floor);
    }
    const double m = median(ratios);
    std::printf("export of %d days: median measured/floor %.4f (goal at most 1.05): %s; with fixed pauses it took %.0f ms\n",
                kDays, m, m <= 1.05 ? "met" : "NOT met", fixed);
    return m <= 1.05 ? 0 : 2;
}
