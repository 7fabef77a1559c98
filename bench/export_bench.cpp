// The spreadsheet export against fpsim at BENCH_BAUD, a row for every day, over 30 days on every
// line (bench_lines.h) and over 365 days on the pseudo-terminal (with the journal open too): the
// floor (the line time of the day's requests and their replies plus fpsim's work time for them),
// the median, the spread and the median of measured / floor. A run that did not send one export
// request a day and read every day stops the benchmark (exit 1). The goal: the 365-day export
// within 1.01 of its floor at 9600 baud; exit 2 when it is missed.
// Usage: [BENCH_BAUD=115200] [BENCH_ONLY="export, 365 days"] export_bench [runs, at least 5]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "bench_lines.h"

namespace {

struct Row {
    const char* name;
    int days;
    QList<BenchLineKind> lines;
};

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const BenchOptions options = BenchOptions::read(argc, argv);

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    const QList<Row> rows{
        {"export, 30 days", 30, AllBenchLines()},
        {"export, 365 days", 365, {BenchLineKind::Pty, BenchLineKind::PtyJournal}},
    };
    JournalMode journal;
    bool allMet = true;
    printTableHead(options, "fptool's export against fpsim");
    for (const BenchLineKind kind : AllBenchLines()) {
        BenchLine line;
        if (!line.start(kind, options.baud, {QStringLiteral("--seed-days"), QStringLiteral("366")}, journal))
            return 1;
        for (const Row& row : rows) {
            if (!options.wants(row.name) || !row.lines.contains(kind))
                continue;
            const QDate start = QDate::currentDate().addDays(-row.days);
            Sample sample;
            for (int i = 0; i < options.runs; ++i) {
                line.sim().clearTrace();
                line.clock().restart();
                QElapsedTimer timer;
                timer.start();
                const ExportOutcome outcome = ExportFigures(line.link(), {start, start.addDays(row.days - 1), false});
                const qint64 endNs = line.clock().clock.nsecsElapsed();
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                QTest::qWait(100);  // the trace is written as the bytes leave
                OperationResult result;
                result.failure = outcome.stoppedBy;
                const QString why = outcome.rows.size() != row.days || !outcome.failedDays.isEmpty()
                                        ? QStringLiteral("read %1 of %2 days").arg(outcome.rows.size()).arg(row.days)
                                        : wrongRun(line.sim(), QList<int>(row.days, Cmd::kExportFigures), result);
                if (!why.isEmpty()) {
                    std::printf("%s, %s: %s\n", BenchLineName(kind), row.name, qPrintable(why));
                    return 1;
                }
                sample.add(ms, floorMs(line.sim(), options.baud), line.clock().msBeforeFirstFrame(),
                           line.clock().msAfterLastInput(endNs));
            }
            const double goal = row.days == 365 && options.baud == 9600 ? 1.01 : 0;
            allMet = printRow(BenchLineName(kind), row.name, sample, goal, !options.smoke) && allMet;
        }
        line.stop();
    }
    std::printf("goals: %s; the journal holds %lld lines\n", options.smoke ? "not judged (smoke run)" : allMet ? "met" : "NOT met",
                static_cast<long long>(journal.journal().endLine() - journal.journal().firstLine()));
    return allMet ? 0 : 2;
}
