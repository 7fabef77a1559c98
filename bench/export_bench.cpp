// Spreadsheet export of 365 days against fpsim with its line paced at 9600 baud, a row for every day:
// measured time / floor, where the floor is the line time of the 365 requests and their replies plus
// fpsim's work time for them. Twice: without listeners, and with fptool's journal window open
// (offscreen) listening to every frame. The goal is at most 1.05 for both; the benchmark exits with 2
// when one misses it. Beside it stands what the same requests took with the fixed pauses (150 ms
// after each request and 600 ms more before the next day).
// Usage: export_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "bench_util.h"
#include "device/operations.h"
#include "journal_mode.h"

namespace {

constexpr int kDays = 365;
constexpr double kGoal = 1.05;

// The median ratio of `runs` exports on the link; 0 when an export did not read every day.
double exportRatio(FpsimProcess& sim, const Link& link, int runs, const char* mode, double* fixed)
{
    const QDate start = QDate::currentDate().addDays(-kDays);
    QList<double> ratios;
    for (int i = 0; i < runs; ++i) {
        sim.clearTrace();
        QElapsedTimer timer;
        timer.start();
        const ExportOutcome outcome = ExportFigures(link, {start, start.addDays(kDays - 1), false});
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (outcome.rows.size() != kDays) {
            std::printf("%s: export read %lld of %d rows\n", mode, static_cast<long long>(outcome.rows.size()), kDays);
            return 0;
        }
        QTest::qWait(100);
        const double floor = floorMs(sim);
        *fixed = fixedPauseMs(sim, 150 + 600);
        ratios += ms / floor;
        std::printf("%s, run %d: %.0f ms, floor %.0f ms, measured/floor %.4f\n", mode, i + 1, ms, floor, ms / floor);
    }
    return median(ratios);
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1;

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    FpsimProcess sim;
    if (!sim.start({QStringLiteral("--seed-days"), QString::number(kDays + 1)}))
        return 1;
    Link link;
    link.address = ParseLineAddress(sim.portName());
    JournalMode journal;

    double fixed = 0;
    const double plain = exportRatio(sim, link, runs, "without listeners", &fixed);
    const double withJournal = exportRatio(sim, journal.listening(link), runs, "journal open", &fixed);
    if (plain == 0 || withJournal == 0)
        return 1;
    for (const auto& [mode, m] : {std::pair{"without listeners", plain}, std::pair{"journal open", withJournal}})
        std::printf("export of %d days, %s: median measured/floor %.4f (goal at most %.2f): %s\n", kDays, mode, m, kGoal,
                    m <= kGoal ? "met" : "NOT met");
    std::printf("with fixed pauses it took %.0f ms; the journal holds %lld lines\n", fixed,
                static_cast<long long>(journal.journal().endLine() - journal.journal().firstLine()));
    return plain <= kGoal && withJournal <= kGoal ? 0 : 2;
}
