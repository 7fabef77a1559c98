// Every device operation against fpsim with its line paced at 9600 baud: per operation, the median of
// (measured time) / (its floor: the line time of its requests and replies plus fpsim's work time for
// them). Twice: without listeners, and with fptool's journal window open (offscreen) listening to
// every frame. The goal is at most 1.10 for every operation in both; the benchmark exits with 2 when
// one misses it. Beside each ratio stands what the same frames took with the fixed pause after every
// frame. Then once more over socket:// against fpsim on TCP, paced the same, without listeners:
// the network line against the same floor.
// Usage: operations_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include "bench_util.h"
#include "device/operations.h"
#include "text/failure_text.h"
#include "journal_mode.h"

namespace {

struct Operation {
    const char* name;
    std::function<OperationResult(const Link&)> run;
    int pauseMs;  // the fixed pause that followed each of its frames
    bool longWork;  // prints for seconds: fewer runs
    // Not measured: what the device needs before it (a receipt open for "close receipt").
    std::function<void(const Link&)> prepare = {};
};

ReceiptInput fourLines()
{
    ReceiptInput input;
    input.operatorPassword = QStringLiteral("9582");
    input.lines = {{{QStringLiteral("Леб"), QStringLiteral("1.00"), QStringLiteral("35.00"), true},
                    {QStringLiteral("Milk"), QStringLiteral("2.00"), QStringLiteral("60.00"), false},
                    {QStringLiteral("Book"), QStringLiteral("1.00"), QStringLiteral("450.00"), false},
                    {QStringLiteral("Service"), QStringLiteral("1.00"), QStringLiteral("100.00"), false}}};
    return input;
}

// A receipt left open on the device: its line is refused ("1,00" is no price), nothing follows it.
void leaveAReceiptOpen(const Link& link)
{
    ReceiptInput input;
    input.operatorPassword = QStringLiteral("9582");
    input.lines[0] = {QStringLiteral("Леб"), QStringLiteral("1.00"), QStringLiteral("1,00"), false};
    PrintReceipt(link, input);
}

// Runs every operation `runs` times on the link (a third as often for those that print for seconds)
// and prints its median ratio; 0 when every goal is met, 2 when one is missed, -1 when one failed.
template <size_t N>
int measure(FpsimProcess& sim, const Link& link, const Operation (&operations)[N], int runs, const char* mode)
{
    bool allMet = true;
    std::printf("%s\n%-30s %9s %9s %8s %14s\n", mode, "operation", "floor ms", "median ms", "ratio", "fixed pauses ms");
    for (const Operation& op : operations) {
        QList<double> ratios, times, floors, fixed;
        const int n = op.longWork ? qMax(1, runs / 3) : runs;
        for (int i = 0; i < n; ++i) {
            if (op.prepare)
                op.prepare(link);
            sim.clearTrace();
            QElapsedTimer timer;
            timer.start();
            const OperationResult result = op.run(link);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            if (!result.ok()) {
                std::printf("%s failed: %s\n", op.name, qPrintable(ErrorLine(result.failure)));
                return -1;
            }
            QTest::qWait(30);  // the trace is written as the bytes leave
            const double floor = floorMs(sim);
            ratios += ms / floor;
            times += ms;
            floors += floor;
            fixed += fixedPauseMs(sim, op.pauseMs);
        }
        const double m = median(ratios);
        allMet = allMet && m <= 1.10;
        std::printf("%-30s %9.1f %9.1f %8.4f %14.1f\n", op.name, median(floors), median(times), m, median(fixed));
    }
    std::printf("%s: median measured/floor at most 1.10 for every operation: %s\n\n", mode, allMet ? "met" : "NOT met");
    return allMet ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    FpsimProcess sim;
    if (!sim.start({QStringLiteral("--seed-days"), QStringLiteral("10")}))
        return 1;
    Link link;
    link.address = ParseLineAddress(sim.portName());

    const QDate today = QDate::currentDate();
    const Operation operations[] = {
        {"X report", [](const Link& l) { return PrintReport(l, ReportKind::X); }, Wait::kDefaultMs, true},
        {"operators report", [](const Link& l) { return PrintReport(l, ReportKind::Operators); }, Wait::kDefaultMs, true},
        {"daily Z report", [](const Link& l) { return PrintReport(l, ReportKind::Z); }, Wait::kZReportMs, true},
        {"manual transfer", [](const Link& l) { return StartManualTransfer(l, QStringLiteral("8047")); }, Wait::kTransferMs, true},
        {"status query", [](const Link& l) { return QueryStatus(l); }, Wait::kDefaultMs, false},
        {"print receipt, 4 lines", [](const Link& l) { return PrintReceipt(l, fourLines()).result; }, Wait::kDefaultMs, false},
        {"close receipt", [](const Link& l) { return CloseReceipt(l, PaymentKind::Cash).result; }, Wait::kCloseReceiptMs, false,
         leaveAReceiptOpen},
        {"read tax rates", [](const Link& l) { return ReadTaxRates(l).result; }, Wait::kDefaultMs, false},
        {"write tax rates",
         [](const Link& l) {
             return WriteTaxRates(l, {QStringLiteral("18.00"), QStringLiteral("5.00"), QStringLiteral("0.00"), QStringLiteral("0.00")}).result;
         },
         Wait::kDefaultMs, false},
        {"date and time", [](const Link& l) { return SetDeviceClock(l, QDate::currentDate(), QTime::currentTime()); }, Wait::kDefaultMs, false},
        {"fiscal-memory report, short",
         [today](const Link& l) { return PrintFiscalMemoryReport(l, today.addDays(-10), today, true); }, Wait::kDefaultMs, true},
        {"fiscal-memory report, full",
         [today](const Link& l) { return PrintFiscalMemoryReport(l, today.addDays(-10), today, false); }, Wait::kDefaultMs, true},
        {"service sum", [](const Link& l) { return PrintServiceSum(l, QStringLiteral("10.00")); }, Wait::kDefaultMs, false},
    };

    JournalMode journal;
    const int plain = measure(sim, link, operations, runs, "without listeners");
    const int withJournal = measure(sim, journal.listening(link), operations, runs, "journal open");
    sim.stop();  // its virtual port is looked up by the environment the next fpsim sets

    FpsimProcess tcpSim;
    if (!tcpSim.start({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--seed-days"), QStringLiteral("10")}))
        return 1;
    Link network;
    network.address = ParseLineAddress(tcpSim.portName());  // socket://127.0.0.1:PORT
    const int overTcp = measure(tcpSim, network, operations, runs, "socket:// without listeners");
    if (plain < 0 || withJournal < 0 || overTcp < 0)
        return 1;
    return plain == 0 && withJournal == 0 && overTcp == 0 ? 0 : 2;
}
