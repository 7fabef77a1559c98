// The exchange with the device, against fpsim on a pseudo-terminal: the bytes the device
// received, the sequence file, the status texts handed on and the errors reported.
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "exchange.h"
#include "fpsim_fixture.h"
#include "frame.h"
#include "serial_link.h"

namespace {

// Collects what an exchange hands to the windows, and what it writes to standard output.
struct Recorder {
    QStringList statuses;
    QStringList errors;
    ExchangeHooks hooks()
    {
        return {[this](const QString& s) { statuses += s; }, [this](const QString& e) { errors += e; }};
    }
};

class StdoutCapture {
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDOUT_FILENO);
    }
    QByteArray finish()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        std::rewind(m_file);
        QByteArray out;
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, m_file))
            out.append(buf, qsizetype(n));
        std::fclose(m_file);
        return out;
    }

private:
    int m_saved = -1;
    FILE* m_file = nullptr;
};

FrameRequest frame(int command, const QByteArray& data = {}, int offset = 0)
{
    return FrameRequest{command, [data] { return data; }, 150, offset};
}

const QString kIdle = QStringLiteral("128;128;128;128;128;128;");

}  // namespace

class ExchangeTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    FpsimProcess m_sim;
    // Each test starts at a fresh sequence number: the device repeats its previous reply
    // for a request that carries the previous request's number.
    int m_firstSequence = 30;
    int m_seq = 0;

    void setSequence(const QByteArray& content)
    {
        QFile f(QStringLiteral("seq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QByteArray sequenceFile() const
    {
        QFile f(QStringLiteral("seq.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_work.path()));
        QVERIFY(m_sim.start());
    }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        m_sim.clearTrace();
        m_firstSequence += 5;
        m_seq = m_firstSequence;
        setSequence(QByteArray::number(m_seq) + "\r\n");
    }

    void statusQueryGoesOutByteExact()
    {
        Recorder rec;
        const ExchangeResult result = ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kStatus)}, rec.hooks());
        QVERIFY(result.ok);
        QCOMPARE(m_sim.requests(), QList<QByteArray>{BuildFrame(Cmd::kStatus, {}, m_seq)});
        QCOMPARE(sequenceFile(), QByteArray::number(m_seq + 1) + "\r\n");
        QCOMPARE(rec.statuses, QStringList{kIdle});
        QVERIFY(rec.errors.isEmpty());
        QCOMPARE(result.replies.size(), 1);
    }

    void twoOperationsFollowTheCounterAcrossTheWrap()
    {
        setSequence("128");
        Recorder rec;
        ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kReport, "3")}, rec.hooks());
        ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kReport, "3")}, rec.hooks());
        QCOMPARE(m_sim.requests(), (QList<QByteArray>{BuildFrame(69, "3", 128), BuildFrame(69, "3", 32)}));
        QCOMPARE(sequenceFile(), QByteArray("33\r\n"));
    }

    void deviceErrorReachesTheStatusCallback()
    {
        QVERIFY(m_sim.control(QStringLiteral("error 66")));
        Recorder rec;
        ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kStatus)}, rec.hooks());
        QCOMPARE(rec.statuses, QStringList{QStringLiteral("128;128;128;194;128;128;")});
    }

    void silentDeviceReportsNothing()
    {
        QVERIFY(m_sim.control(QStringLiteral("silent on")));
        Recorder rec;
        const ExchangeResult result = ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kStatus)}, rec.hooks());
        QVERIFY(result.ok);
        QCOMPARE(result.replies, QList<QByteArray>{QByteArray()});
        QVERIFY(rec.statuses.isEmpty());
        QVERIFY(rec.errors.isEmpty());
        QCOMPARE(sequenceFile(), QByteArray::number(m_seq + 1) + "\r\n");
    }

    void lateOrPartialReplies_data()
    {
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QStringList>("statuses");
        QTest::newRow("late answer is not read") << "delay 400" << QStringList{};
        // 01 LEN SEQ CMD 04 and three status bytes: the last one is never examined.
        QTest::newRow("cut-off reply gives a short status") << "partial 8" << QStringList{QStringLiteral("128;128;")};
        QTest::newRow("garbage in front changes nothing") << "garbage 16160015" << QStringList{kIdle};
    }
    void lateOrPartialReplies()
    {
        QFETCH(QString, injection);
        QFETCH(QStringList, statuses);
        QVERIFY(m_sim.control(injection));
        Recorder rec;
        QVERIFY(ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kStatus)}, rec.hooks()).ok);
        QCOMPARE(rec.statuses, statuses);
        QTest::qWait(500);  // let a late reply go by before the next test
    }

    void severalFramesReportAfterEachFrameAndGoOn()
    {
        // A wrong operator password: the device reports error 66 after the opening frame; the
        // remaining frames still go out, each with its own sequence number.
        Recorder rec;
        const QList<FrameRequest> frames{frame(Cmd::kOpenReceipt, "01,0000,1", 0), frame(Cmd::kPayment, "\t", 1),
                                         frame(Cmd::kCloseReceipt, {}, 2)};
        const ExchangeResult result = ExchangeWithDevice(m_sim.portName(), frames, rec.hooks());
        QVERIFY(result.ok);
        QCOMPARE(m_sim.requests(), (QList<QByteArray>{BuildFrame(48, "01,0000,1", m_seq), BuildFrame(53, "\t", m_seq + 1),
                                                     BuildFrame(56, {}, m_seq + 2)}));
        QCOMPARE(rec.statuses.size(), 3);
        QCOMPARE(rec.statuses.first().section(u';', 3, 3).toInt() & 0x7F, 66);
        QCOMPARE(sequenceFile(), QByteArray::number(m_seq + 1) + "\r\n");
    }

    void dataIsBuiltOnceThePortIsOpen()
    {
        int built = 0;
        FrameRequest request{Cmd::kServiceSum, [&] {
                                 ++built;
                                 return QByteArray("100.00");
                             }};
        Recorder rec;
        ExchangeWithDevice(QStringLiteral("no-such-port"), {request}, rec.hooks());
        QCOMPARE(built, 0);
        ExchangeWithDevice(m_sim.portName(), {request}, rec.hooks());
        QCOMPARE(built, 1);
    }

    void missingPortFailsAfterTheNumberIsUsed()
    {
        Recorder rec;
        StdoutCapture out;
        const ExchangeResult result = ExchangeWithDevice(QStringLiteral("ttyNoSuchPort"), {frame(Cmd::kStatus)}, rec.hooks());
        const QByteArray printed = out.finish();
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Unable to open com port (Error: 2)"));
        QCOMPARE(printed, QByteArray("Error: Unable to open com port (Error: 2)\n"));
        QCOMPARE(rec.errors.size(), 1);
        QVERIFY(rec.errors.first().startsWith(result.error));
        QVERIFY(rec.statuses.isEmpty());
        QCOMPARE(sequenceFile(), QByteArray::number(m_seq + 1) + "\r\n");
        QVERIFY(m_sim.requests().isEmpty());
    }

    void portInUseIsRefused()
    {
        QSerialPort other;
        other.setPortName(DevicePathForPort(m_sim.portName()));
        QVERIFY(other.open(QIODevice::ReadWrite));
        Recorder rec;
        const ExchangeResult result = ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kStatus)}, rec.hooks());
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Unable to open com port (Error: 16)"));
        QVERIFY(m_sim.requests().isEmpty());
    }

    void badSequenceFileSendsNothing()
    {
        setSequence("abc");
        Recorder rec;
        StdoutCapture out;
        const ExchangeResult result = ExchangeWithDevice(m_sim.portName(), {frame(Cmd::kStatus)}, rec.hooks());
        QCOMPARE(out.finish(), QByteArray("Error: 'abc' is not a valid integer value\n"));
        QVERIFY(!result.ok);
        QCOMPARE(sequenceFile(), QByteArray("abc"));
        QVERIFY(m_sim.requests().isEmpty());
    }

    void virtualPortIsListed()
    {
        QVERIFY(AvailablePortNames().contains(m_sim.portName()));
        QCOMPARE(QFileInfo(DevicePathForPort(m_sim.portName())).canonicalFilePath(),
                 QFileInfo(m_sim.ptyPath()).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(ExchangeTest)
#include "exchange_test.moc"
