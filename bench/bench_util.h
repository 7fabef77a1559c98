#pragma once
// Shared by the benchmarks: what a run is asked for, the physical floor of an operation against
// fpsim, the check that a row measured what it names, and the table.
//
// fpsim sends at its line speed 8N1 and takes a request as received only after its own line time, so
// no operation can be faster than: for every frame, the line time of the request, fpsim's work time
// for it, and the time from the first byte of the reply to its last. That is one byte time less than
// the reply's line time: fpsim writes each byte when it begins to leave, and the client has it at once
// (a pseudo-terminal or a socket hands it over whole), so the last byte's own time overlaps what
// follows. What fptool adds on top is its overhead. The line times are exact (10 bits a byte, not
// rounded up), so the floor is a lower bound that no run can beat.
//
// The environment: BENCH_BAUD the line speed (fpsim started at it; 9600 when unset), BENCH_ONLY=NAME
// one row only, BENCH_SMOKE=1 one repetition of each row run and no goal judged (the tests' smoke run:
// a row that sent other frames than it names, or ended refused or failed, still fails it).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "device/operations.h"
#include "device/status.h"
#include "device_model.h"
#include "fpsim_fixture.h"
#include "text/failure_text.h"

struct BenchOptions {
    int runs = 5;
    int baud = fpsim::kDefaultBaud;
    QString only;   // BENCH_ONLY: the one row to run
    bool smoke = false;

    // The count as the first argument (at least five; one in a smoke run), the rest from the environment.
    static BenchOptions read(int argc, char** argv)
    {
        BenchOptions options;
        options.smoke = qEnvironmentVariableIntValue("BENCH_SMOKE") == 1;
        options.runs = options.smoke ? 1 : qMax(5, argc > 1 ? QByteArray(argv[1]).toInt() : 5);
        if (const int baud = qEnvironmentVariableIntValue("BENCH_BAUD"); baud > 0)
            options.baud = baud;
        options.only = qEnvironmentVariable("BENCH_ONLY");
        return options;
    }
    bool wants(const char* row) const { return only.isEmpty() || only == QLatin1String(row); }
};

// Milliseconds that n bytes take on the line at `baud`, exactly.
inline double lineMs(qsizetype bytes, int baud) { return double(bytes) * 10.0 * 1000.0 / double(baud); }

// The floor of the exchange whose frames fpsim received and answered since the last clearTrace().
inline double floorMs(const FpsimProcess& sim, int baud)
{
    double ms = 0;
    for (const QByteArray& request : sim.requests())
        ms += lineMs(request.size(), baud) +
              fpsim::defaultWorkMs(FpsimProcess::requestCmd(request), FpsimProcess::requestData(request));
    for (const QByteArray& reply : sim.replyFrames())
        ms += lineMs(qMax<qsizetype>(0, reply.size() - 1), baud);
    return ms;
}

// Why the run did not measure what its row names: other frames than `expected` (the commands in
// order), a refusal in a reply, or a failure; empty when it did.
inline QString wrongRun(const FpsimProcess& sim, const QList<int>& expected, const OperationResult& result)
{
    QList<int> sent;
    for (const QByteArray& request : sim.requests())
        sent += FpsimProcess::requestCmd(request);
    auto commands = [](const QList<int>& list) {
        QStringList words;
        for (const int c : list)
            words += QString::number(c);
        return words.join(u' ');
    };
    if (result.refused.refused())
        return QStringLiteral("refused before sending");
    if (!result.failure.ok())
        return QStringLiteral("failed: %1").arg(ErrorLine(result.failure));
    for (const Reply& reply : result.replies) {
        if (DecodeReplyStatus(reply).refused())
            return QStringLiteral("the device refused it: %1").arg(ExtractStatusText(reply));
    }
    if (sent != expected)
        return QStringLiteral("sent commands %1, not %2").arg(commands(sent), commands(expected));
    return {};
}

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One row of the table: its runs' times, floors, and fptool's time before the first frame and after
// the last reply's bytes.
struct Sample {
    QList<double> ms, floors, beforeFirst, afterLast;
    void add(double measured, double floor, double beforeFirstFrame, double afterLastInput)
    {
        ms += measured;
        floors += floor;
        beforeFirst += beforeFirstFrame;
        afterLast += afterLastInput;
    }
    double ratio() const
    {
        QList<double> ratios;
        for (qsizetype i = 0; i < ms.size(); ++i)
            ratios += ms[i] / floors[i];
        return median(ratios);
    }
};

// "1st ms": the median time from the operation's start to its first frame's write: the port opened,
// the counter taken (its flush to disk), on a network line the connection made. "end ms": from the
// last bytes read to the operation's end: the reply finished, the line closed and its lock released.
inline void printTableHead(const BenchOptions& options, const char* title)
{
    std::printf("%s at %d baud, %d run(s) a row\n", title, options.baud, options.runs);
    std::printf("%-18s %-30s %10s %10s %21s %8s %6s %9s %9s  %s\n", "line", "row", "floor ms", "median ms",
                "spread ms (min-max)", "ratio", "goal", "1st ms", "end ms", "verdict");
}

// Prints the row; false when its goal (0: none) is missed.
inline bool printRow(const char* line, const char* row, const Sample& sample, double goal, bool judge)
{
    const double ratio = sample.ratio();
    const auto [low, high] = std::minmax_element(sample.ms.begin(), sample.ms.end());
    const bool met = goal <= 0 || ratio <= goal;
    const QByteArray goalText = goal > 0 ? QByteArray::number(goal, 'f', 2) : QByteArray("-");
    std::printf("%-18s %-30s %10.1f %10.1f %10.1f-%-10.1f %8.4f %6s %9.3f %9.3f  %s\n", line, row, median(sample.floors),
                median(sample.ms), *low, *high, ratio, goalText.constData(), median(sample.beforeFirst),
                median(sample.afterLast), goal <= 0 || !judge ? "" : met ? "met" : "NOT met");
    std::fflush(stdout);
    return met || !judge;
}

// Makes the temporary folder the working folder, with a fresh seq.ini, as fptool's working
// folder would be. False when the folder cannot be used.
inline bool enterWorkingFolder(const QTemporaryDir& work)
{
    QFile seq(work.filePath(QStringLiteral("seq.ini")));
    return work.isValid() && QDir::setCurrent(work.path()) && seq.open(QIODevice::WriteOnly) && seq.write("32") == 2;
}
