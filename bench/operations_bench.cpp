// Every device operation of the main window against fpsim: per operation, the median of
// (measured time) / (its floor: the sum of its waits; a pseudo-terminal adds no line time).
// The goal is an overhead under 2 % of the floor for every operation.
// Usage: operations_bench [runs]
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

#include "bench_util.h"
#include "forms/status_form.h"
#include "forms/test_form.h"
#include "fpsim_fixture.h"
#include "settings.h"

namespace {
struct Operation {
    const char* name;
    const char* slot;
    int floorMs;  // the sum of the waits
    int runs;     // long operations run fewer times
};
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 20;

    QTemporaryDir work;
    if (!enterWorkingFolder(work))
        return 1;
    qputenv("XDG_CONFIG_HOME", work.path().toLocal8Bit());
    FpsimProcess sim;
    if (!sim.start())
        return 1;
    // No "P" for the written rates, so no message box stands in the way of the measurement.
    sim.control(QStringLiteral("reply 96"));

    InstallationSettings settings;
    TstatusForm status;
    TTestForm form(&status, settings);
    form.Label9->setText(sim.portName());
    form.Edit1->setText(QStringLiteral("Леб"));
    form.Edit2->setText(QStringLiteral("Milk"));
    form.Edit3->setText(QStringLiteral("Book"));
    form.Edit10->setText(QStringLiteral("Service"));
    form.Edit22->setText(QStringLiteral("10.00"));
    for (QLineEdit* e : {form.Edit14, form.Edit15, form.Edit16, form.Edit17})
        e->setText(QStringLiteral("1.00"));

    const Operation operations[] = {
        {"X report", "AdvGlowButton1Click", 150, runs},
        {"operators report", "AdvGlowButton2Click", 150, runs},
        {"daily Z report", "AdvGlowButton3Click", 1550, qMax(1, runs / 4)},
        {"manual transfer", "AdvGlowButton4Click", 550, qMax(1, runs / 2)},
        {"status query", "AdvGlowButton6Click", 150, runs},
        {"print receipt, 4 lines", "BitBtn1Click", 7 * 150, qMax(1, runs / 2)},
        {"close receipt", "BitBtn6Click", 2 * 100, runs},
        {"read tax rates", "BitBtn5Click", 150, runs},
        {"write tax rates", "BitBtn2Click", 150, runs},
        {"date and time", "BitBtn4Click", 150, runs},
        {"fiscal-memory report", "BitBtn10Click", 150, runs},
        {"service sum", "BitBtn13Click", 150, runs},
    };
    bool allWithinGoal = true;
    for (const Operation& op : operations) {
        QList<double> ratios;
        for (int i = 0; i < op.runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(&form, op.slot);
            ratios += (timer.nsecsElapsed() / 1e6) / op.floorMs;
        }
        const double m = median(ratios);
        allWithinGoal = allWithinGoal && m < 1.02;
        std::printf("%-24s floor %5d ms  runs %3d  median measured/floor %.4f  overhead %5.2f %%\n", op.name,
                    op.floorMs, op.runs, m, (m - 1) * 100);
    }
    std::printf("goal: overhead under 2 %% for every operation: %s\n", allWithinGoal ? "met" : "NOT met");
    return 0;
}
