// The operation runner, on a line of the test's own and on fpsim: what a job tells arrives on the
// caller's thread in the order it happened, the end comes after the line is closed, a second start
// while one runs is refused, a cancel is honoured between the export's requests, and a runner
// destroyed waits for its job while runners alive side by side run theirs at once.
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "device/device_line.h"
#include "device/operation_runner.h"
#include "device/operations.h"
#include "fpsim_fixture.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <memory>

namespace {

// Answers every frame with an idle reply of its number and command, after `delayMs`; tells when it
// is destroyed (the line closed).
class IdleLine : public DeviceLine {
public:
    IdleLine(std::atomic<bool>* closed, int delayMs) : m_closed(closed), m_delayMs(delayMs) { *m_closed = false; }
    ~IdleLine() override { *m_closed = true; }

    void open() override {}
    LineWrite write(const QByteArray& frame) override
    {
        const QByteArray body = QByteArray(1, char(Frame::kReplyMinLen)) + frame.at(2) + frame.at(3) +
                                Frame::kStatusSeparator + QByteArray(Frame::kStatusBytes, char(0x80)) + Frame::kDataEnd;
        m_pending = Frame::kStart + body + ChecksumBytes(body) + Frame::kEnd;
        return {};
    }
    QByteArray take() override { return std::exchange(m_pending, {}); }
    LineWait waitForInput(int ms) override
    {
        QThread::msleep(ulong(std::min(ms, m_delayMs)));
        return {};
    }

private:
    std::atomic<bool>* m_closed;
    const int m_delayMs;
    QByteArray m_pending;
};

// What the caller saw, in order, each with whether it came on the caller's thread.
struct Seen {
    QStringList what;
    bool onCallersThread = true;
    void note(const QString& thing)
    {
        what << thing;
        onCallersThread = onCallersThread && QThread::currentThread() == qApp->thread();
    }
};

QString eventName(const LineEvent& event)
{
    switch (event.kind) {
    case LineEvent::Kind::OperationStarted: return QStringLiteral("started");
    case LineEvent::Kind::Wire: return QStringLiteral("wire");
    case LineEvent::Kind::OperationEnded: return QStringLiteral("ended");
    }
    return {};
}

}  // namespace

class OperationRunnerTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_sim;
    std::atomic<bool> m_fakeClosed{true};
    int m_seq = 30;

    // The link of the row's line: "fake" (answers after 20 ms) or "fpsim".
    Link link(const QString& line, const std::shared_ptr<LineListeners>& listeners = {})
    {
        Link l;
        l.address = ParseLineAddress(m_sim.portName());
        l.listeners = listeners;
        if (line == QLatin1String("fake"))
            l.makeLine = [this](const Link&) { return std::make_unique<IdleLine>(&m_fakeClosed, 20); };
        return l;
    }

    // Whether the line of the row is closed now: the fake's destroyed, fpsim's port free to open.
    bool lineClosed(const QString& line)
    {
        if (line == QLatin1String("fake"))
            return m_fakeClosed;
        QSerialPort port(m_sim.ptyPath());
        const bool opened = port.open(QIODevice::ReadWrite);  // exclusive: fails while fptool holds it
        port.close();
        return opened;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        QVERIFY(m_sim.start({QStringLiteral("--seed-days"), QStringLiteral("5")}));
    }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        QVERIFY(m_sim.control(QStringLiteral("work 69 50")));
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::WriteOnly | QIODevice::Truncate));
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;  // never the number fpsim saw last: it takes that for a repeat
        seq.write(QByteArray::number(m_seq) + "\r\n");
    }

    // Every event, each reply and the end, in order, on the caller's thread; the end with the line
    // closed, busy() until then.
    void aJobToldInOrderOnTheCallersThread_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("frames");
        QTest::newRow("X report, fake line") << "fake" << "X report" << 1;
        QTest::newRow("X report, fpsim") << "fpsim" << "X report" << 1;
        QTest::newRow("receipt, fake line") << "fake" << "receipt" << 4;
        QTest::newRow("receipt, fpsim") << "fpsim" << "receipt" << 4;
    }
    void aJobToldInOrderOnTheCallersThread()
    {
        QFETCH(QString, line);
        QFETCH(QString, operation);
        QFETCH(int, frames);
        Seen seen;
        auto listeners = std::make_shared<LineListeners>();
        listeners->add([&seen](const LineEvent& event) { seen.note(eventName(event)); });
        OperationRunner runner;
        connect(&runner, &OperationRunner::replied, this, [&seen](int frame, const Reply&) {
            seen.note(QStringLiteral("reply %1").arg(frame));
        });
        bool closedAtTheEnd = false, busyAtTheEnd = true;
        connect(&runner, &OperationRunner::ended, this, [&] { seen.note(QStringLiteral("runner ended")); });
        const bool started = runner.run<OperationResult>(
            link(line, listeners),
            [operation](const OperationJob& job) {
                if (operation == QLatin1String("X report"))
                    return PrintReport(job.link(), ReportKind::X);
                ReceiptInput input;
                input.operatorPassword = QStringLiteral("9582");
                input.lines[0] = {QStringLiteral("Hleb"), QStringLiteral("1.00"), QStringLiteral("2.00"), false};
                return PrintReceipt(job.link(), input, job.replyObserver()).result;
            },
            [&](const OperationResult& result) {
                seen.note(result.ok() ? QStringLiteral("done") : QStringLiteral("failed %1").arg(int(result.failure.kind)));
                closedAtTheEnd = lineClosed(line);
                busyAtTheEnd = runner.busy();
            });
        QVERIFY(started);
        QVERIFY(runner.busy());
        QVERIFY(seen.what.isEmpty());  // nothing is told before this thread's events run
        QTRY_VERIFY_WITH_TIMEOUT(seen.what.contains(QStringLiteral("runner ended")), 10000);

        // Between the start and the end at least each frame written and its reply received (the
        // device's SYN while it works come as wire events of their own); each reply relayed after
        // them, in order; then the job's end and the runner's.
        QStringList expected{QStringLiteral("started")};
        for (int frame = 0; frame < frames && operation != QLatin1String("X report"); ++frame)
            expected << QStringLiteral("reply %1").arg(frame);
        expected << QStringLiteral("ended") << QStringLiteral("done") << QStringLiteral("runner ended");
        QStringList withoutWire = seen.what;
        withoutWire.removeAll(QStringLiteral("wire"));
        QCOMPARE(withoutWire.join(u','), expected.join(u','));
        QVERIFY(seen.what.count(QStringLiteral("wire")) >= 2 * frames);
        QCOMPARE(seen.what.indexOf(QStringLiteral("wire")), 1);
        QVERIFY(seen.what.lastIndexOf(QStringLiteral("wire")) < seen.what.indexOf(QStringLiteral("ended")));
        if (frames > 1)  // the first reply is relayed before the last frame's wire events
            QVERIFY(seen.what.indexOf(QStringLiteral("reply 0")) < seen.what.lastIndexOf(QStringLiteral("wire")));
        QVERIFY(seen.onCallersThread);
        QVERIFY(closedAtTheEnd);
        QVERIFY(!busyAtTheEnd);
        QVERIFY(!runner.busy());
    }

    // While a job runs a second start does nothing, its work never runs; after the end one may start.
    void aSecondStartIsRefusedWhileOneRuns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("fake line") << "fake";
        QTest::newRow("fpsim") << "fpsim";
    }
    void aSecondStartIsRefusedWhileOneRuns()
    {
        QFETCH(QString, line);
        QVERIFY(m_sim.control(QStringLiteral("work 69 300")));
        OperationRunner runner;
        std::atomic<int> jobs{0};
        int ends = 0;
        const auto xReport = [&jobs](const OperationJob& job) {
            ++jobs;
            PrintReport(job.link(), ReportKind::X);
        };
        QVERIFY(runner.start(link(line), xReport, [&ends] { ++ends; }));
        QVERIFY(!runner.start(link(line), xReport, [&ends] { ends += 100; }));
        QVERIFY(runner.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!runner.busy(), 10000);
        QCOMPARE(jobs.load(), 1);
        QCOMPARE(ends, 1);
        QVERIFY(runner.start(link(line), xReport, [&ends] { ++ends; }));
        QTRY_COMPARE_WITH_TIMEOUT(ends, 2, 10000);
        QCOMPARE(jobs.load(), 2);
    }

    // A cancel asked for while the export's first request is read stops it before the second: what
    // was read is kept, nothing more is sent.
    void aCancelIsHonouredBetweenFrames()
    {
        OperationRunner runner;
        QList<int> progress;
        connect(&runner, &OperationRunner::progressed, this, [&](int k, int, const QString&) {
            progress << k;
            if (k == 1)
                runner.cancel();
        });
        m_sim.clearTrace();
        std::optional<ExportOutcome> outcome;
        const QDate today = QDate::currentDate();
        QVERIFY(runner.run<ExportOutcome>(
            link(QStringLiteral("fpsim")),
            [today](const OperationJob& job) {
                return ExportFigures(job.link(), {today.addDays(-4), today, false},
                                     [&job](int k, int n, const ExportSpan&) {
                                         // the second request waits until the first's progress was seen here
                                         while (k > 1 && !job.cancelRequested())
                                             QThread::msleep(5);
                                         return job.progress(k, n, QString());
                                     });
            },
            [&outcome](const ExportOutcome& read) { outcome = read; }));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QVERIFY(outcome->cancelled);
        QCOMPARE(outcome->requestsSent, 1);
        QCOMPARE(m_sim.requests().size(), 1);
        QCOMPARE(outcome->rows.size(), 1);
        QCOMPARE(progress, QList<int>({1, 2}));
    }

    // A runner destroyed while its job runs returns once the job has returned, the line closed and
    // the end untold; the runners made afterwards (on the thread it gave back) and two runners alive
    // at once each run their job, the two at the same time.
    void aDestroyedRunnerWaitsAndTheNextOnesRun()
    {
        std::atomic<bool> returned{false};
        int ends = 0;
        {
            OperationRunner runner;
            QVERIFY(runner.start(link(QStringLiteral("fake")), [&returned](const OperationJob& job) {
                PrintReport(job.link(), ReportKind::X);
                returned = true;
            }, [&ends] { ++ends; }));
        }
        QVERIFY(returned.load());
        QVERIFY(lineClosed(QStringLiteral("fake")));
        QCoreApplication::processEvents();
        QCOMPARE(ends, 0);

        std::atomic<bool> firstWaiting{false};
        std::atomic<bool> secondRan{false};
        bool firstSawSecond = false;
        bool secondEnded = false;
        OperationRunner first;
        OperationRunner second;
        // The first job waits for the second's, which runs only while the first's still runs.
        QVERIFY(first.run<bool>(link(QStringLiteral("fake")),
                                [&](const OperationJob&) {
                                    firstWaiting = true;
                                    for (int i = 0; i < 2000 && !secondRan; ++i)
                                        QThread::msleep(5);
                                    return secondRan.load();
                                },
                                [&firstSawSecond](const bool& saw) { firstSawSecond = saw; }));
        QTRY_VERIFY_WITH_TIMEOUT(firstWaiting.load(), 10000);
        QVERIFY(second.start(link(QStringLiteral("fake")), [&](const OperationJob&) { secondRan = firstWaiting.load(); },
                             [&secondEnded] { secondEnded = true; }));
        QTRY_VERIFY_WITH_TIMEOUT(!first.busy() && !second.busy(), 20000);
        QVERIFY(firstSawSecond);
        QVERIFY(secondEnded);
    }
};

QTEST_GUILESS_MAIN(OperationRunnerTest)
#include "operation_runner_test.moc"
