// Spreadsheet export of 30 days against fpsim, a row for every day: measured time / floor.
// The floor is 30 x (150 ms exchange wait + 600 ms pause) plus the line time of the 30 request
// frames on a real port (a pseudo-terminal has none). The goal is an overhead under 1 % of it.
// Usage: export_bench [runs]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "bench_util.h"
#include "forms/export_operation.h"
#include "fpsim_fixture.h"
#include "spreadsheet/workbook.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1;
    constexpr int kDays = 30;
    constexpr int kFieldBytes = 15;  // "DDMMYY,4,DDMMYY"

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    spreadsheetDesktop().folder = work.path();
    spreadsheetDesktop().open = [](const QString&) { return true; };

    FpsimProcess sim;
    if (!sim.start())
        return 1;
    const QDate start(2016, 3, 1);
    for (int d = 0; d < kDays; ++d) {
        QStringList figures;
        for (int f = 1; f <= 16; ++f)
            figures << QString::number(1000 * (d + 1) + f);
        const QString line = QStringLiteral("record %1 %2").arg(
            start.addDays(d).toString(QStringLiteral("ddMMyy")), figures.join(','));
        if (!sim.control(line))
            return 1;
    }

    const double floorPty = kDays * (150.0 + 600.0 + lineTimeMs(kFieldBytes, false));
    const double floorReal = kDays * (150.0 + 600.0 + lineTimeMs(kFieldBytes, true));
    QList<double> ratios;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const FigureExportOutcome outcome =
            ExportFigures({sim.portName(), start, start.addDays(kDays - 1), false}, nullptr);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (outcome.rowsWritten != kDays || outcome.workbookPath.isEmpty()) {
            std::printf("export wrote %d of %d rows\n", outcome.rowsWritten, kDays);
            return 1;
        }
        QFile::remove(outcome.workbookPath);
        ratios += ms / floorPty;
        std::printf("run %d: %.1f ms, measured/floor %.4f\n", i + 1, ms, ms / floorPty);
    }
    const double m = median(ratios);
    std::printf("export of %d days: %d run(s), floor %.0f ms on this pseudo-terminal (%.0f ms on a real "
                "port at 9600 baud), median measured/floor %.4f, overhead %.2f %% of the floor (goal < 1 %%)\n",
                kDays, runs, floorPty, floorReal, m, (m - 1) * 100);
    return 0;
}
