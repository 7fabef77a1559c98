// Every device operation against fpsim, over every line (bench_lines.h), at BENCH_BAUD: per row the
// floor (the line time of its requests and replies plus fpsim's work time for them), the median time,
// the spread and the median of (measured time) / floor. Each row names the frames it must send; a run
// that sent others, or ended refused or failed, stops the benchmark (exit 1). The goals, over the
// pseudo-terminal (with the journal open too): the status query within 1.02 of its floor up to 9600
// baud and within 1.05 above, every other operation within 1.01 at 9600; exit 2 when one is missed.
// Usage: [BENCH_BAUD=115200] [BENCH_ONLY="status query"] operations_bench [runs, at least 5]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include "bare_client.h"
#include "bench_lines.h"
#include "device/fields.h"

namespace {

struct Row {
    const char* name;
    QList<int> frames;  // the commands it sends, in order
    std::function<OperationResult(const Link&)> run;
    // Not measured: what the device needs before it (a receipt open for "close receipt"); a failure
    // text when it could not be done.
    std::function<QString(const Link&, FpsimProcess&)> prepare = {};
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

// A receipt left open on the device, with one line the device takes: what "close receipt" pays and closes.
QString openAReceipt(const Link& link, FpsimProcess& sim)
{
    const QList<FrameRequest> frames{
        {Cmd::kOpenReceipt, ReceiptOpenField("9582", false, PaymentKind::Cash)},
        {Cmd::kSaleLine, SaleLineField("Bread", TaxGroupLetter(1, false), "1.00", "1.000"), Wait::kDefaultMs, 1},
    };
    const ExchangeResult opened = ExchangeWithDevice(link, frames);
    if (!opened.ok())
        return QStringLiteral("no receipt opened: %1").arg(ErrorLine(opened.failure));
    const QString receipt = sim.status().value(QStringLiteral("receipt"));
    return receipt == QLatin1String("open") ? QString() : QStringLiteral("the receipt is %1, not open").arg(receipt);
}

constexpr const char* kBareRow = "status query, bare client";

// The bare client's status queries on fpsim's terminal (BareClient), numbered on from the working
// folder's counter (never the number fptool sent last, which fpsim would take for a repeat); why it
// did not measure what it names, empty when it did.
QString runBareClient(BenchLine& line, const BenchOptions& options, const char* row)
{
    BareClient client;
    if (!client.open(line.sim().ptyPath(), options.baud))
        return QStringLiteral("fpsim's terminal does not open");
    QFile counter(QStringLiteral("seq.ini"));
    int sequence = counter.open(QIODevice::ReadOnly) ? counter.readLine().trimmed().toInt() : 32;
    Sample sample;
    for (int i = 0; i < options.runs; ++i) {
        sequence = sequence >= 32 && sequence < 127 ? sequence : 32;
        line.sim().clearTrace();
        const double ms = client.statusQuery(sequence++);
        QTest::qWait(30);  // the trace is written as the bytes leave
        if (ms < 0)
            return QStringLiteral("no whole reply");
        OperationResult answered;
        if (const QString why = wrongRun(line.sim(), {Cmd::kStatus}, answered); !why.isEmpty())
            return why;
        sample.add(ms, floorMs(line.sim(), options.baud), 0, 0);
    }
    printRow(BenchLineName(BenchLineKind::Pty), row, sample, 0, false);
    return {};
}

double goalOf(const Row& row, BenchLineKind line, int baud)
{
    if (line != BenchLineKind::Pty && line != BenchLineKind::PtyJournal)
        return 0;
    if (QLatin1String(row.name) == QLatin1String("status query"))
        return baud <= 9600 ? 1.02 : 1.05;
    return baud == 9600 ? 1.01 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const BenchOptions options = BenchOptions::read(argc, argv);

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    const QDate today = QDate::currentDate();
    const QList<Row> rows{
        {"X report", {Cmd::kReport}, [](const Link& l) { return PrintReport(l, ReportKind::X); }},
        {"operators report", {Cmd::kOperatorsReport}, [](const Link& l) { return PrintReport(l, ReportKind::Operators); }},
        {"daily Z report", {Cmd::kReport}, [](const Link& l) { return PrintReport(l, ReportKind::Z); }},
        {"manual transfer", {Cmd::kManualTransfer}, [](const Link& l) { return StartManualTransfer(l, QStringLiteral("8047")); }},
        {"status query", {Cmd::kStatus}, [](const Link& l) { return QueryStatus(l); }},
        {"print receipt, 4 lines",
         {Cmd::kOpenReceipt, Cmd::kSaleLine, Cmd::kSaleLine, Cmd::kSaleLine, Cmd::kSaleLine, Cmd::kPayment, Cmd::kCloseReceipt},
         [](const Link& l) { return PrintReceipt(l, fourLines()).result; }},
        {"close receipt", {Cmd::kPayment, Cmd::kCloseReceipt},
         [](const Link& l) { return CloseReceipt(l, PaymentKind::Cash).result; }, openAReceipt},
        {"read tax rates", {Cmd::kReadTaxRates}, [](const Link& l) { return ReadTaxRates(l).result; }},
        {"write tax rates", {Cmd::kWriteTaxRates},
         [](const Link& l) {
             return WriteTaxRates(l, {QStringLiteral("18.00"), QStringLiteral("5.00"), QStringLiteral("0.00"), QStringLiteral("0.00")}).result;
         }},
        {"date and time", {Cmd::kSetDateTime}, [](const Link& l) { return SetDeviceClock(l, QDate::currentDate(), QTime::currentTime()); }},
        {"fiscal-memory report, short", {Cmd::kFiscalMemoryShort},
         [today](const Link& l) { return PrintFiscalMemoryReport(l, today.addDays(-10), today, true); }},
        {"fiscal-memory report, full", {Cmd::kFiscalMemoryFull},
         [today](const Link& l) { return PrintFiscalMemoryReport(l, today.addDays(-10), today, false); }},
        {"service sum", {Cmd::kServiceSum}, [](const Link& l) { return PrintServiceSum(l, QStringLiteral("10.00")); }},
    };

    JournalMode journal;
    bool allMet = true;
    printTableHead(options, "fptool's operations against fpsim");
    for (const BenchLineKind kind : AllBenchLines()) {
        BenchLine line;
        if (!line.start(kind, options.baud, {QStringLiteral("--seed-days"), QStringLiteral("10")}, journal))
            return 1;
        for (const Row& row : rows) {
            if (!options.wants(row.name))
                continue;
            Sample sample;
            for (int i = 0; i < options.runs; ++i) {
                if (row.prepare) {
                    if (const QString why = row.prepare(line.link(), line.sim()); !why.isEmpty()) {
                        std::printf("%s, %s: %s\n", BenchLineName(kind), row.name, qPrintable(why));
                        return 1;
                    }
                }
                line.sim().clearTrace();
                line.clock().restart();
                QElapsedTimer timer;
                timer.start();
                const OperationResult result = row.run(line.link());
                const qint64 endNs = line.clock().clock.nsecsElapsed();
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                QTest::qWait(30);  // the trace is written as the bytes leave
                if (const QString why = wrongRun(line.sim(), row.frames, result); !why.isEmpty()) {
                    std::printf("%s, %s: %s\n", BenchLineName(kind), row.name, qPrintable(why));
                    return 1;
                }
                sample.add(ms, floorMs(line.sim(), options.baud), line.clock().msBeforeFirstFrame(),
                           line.clock().msAfterLastInput(endNs));
            }
            allMet = printRow(BenchLineName(kind), row.name, sample, goalOf(row, kind, options.baud), !options.smoke) && allMet;
        }
        if (kind == BenchLineKind::Pty && options.wants(kBareRow)) {
            if (const QString why = runBareClient(line, options, kBareRow); !why.isEmpty()) {
                std::printf("%s, %s: %s\n", BenchLineName(kind), kBareRow, qPrintable(why));
                return 1;
            }
        }
        line.stop();
    }
    std::printf("goals: %s\n", options.smoke ? "not judged (smoke run)" : allMet ? "met" : "NOT met");
    return allMet ? 0 : 2;
}
