// The exchange driven on a line of the test's own, through the operations: the line is opened before
// any number is reserved, the frames carry the numbers reserved, seq.ini holds the number after the
// last one, the line's echo is skipped, and a frame that changes the device and goes unanswered is
// not offered for a plain retry.
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "device/device_line.h"
#include "device/exchange.h"
#include "device/operations.h"
#include "text/failure_text.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include <cerrno>
#include <utility>

Q_DECLARE_METATYPE(DeviceFailure::Kind)
Q_DECLARE_METATYPE(FrameEffect)

namespace {

// How the fake line behaves.
struct LineScript {
    int openError = 0;  // ENOENT: no such port; EBUSY: in use; 0: it opens
    bool echo = false;  // every frame comes back before anything else
    int silentAt = -1;  // the frame (0 = first) that gets no reply
};

// Opens or refuses as the script says; gives back each frame written (its echo), then an idle reply
// with the frame's number and command, unless the frame is the silent one. Every frame written is
// kept in `written`, which outlives the line.
class FakeLine : public DeviceLine {
public:
    FakeLine(const LineScript& script, QList<QByteArray>* written) : m_script(script), m_written(written) {}

    void open() override
    {
        if (!m_script.openError)
            return;
        DeviceFailure failure;
        failure.kind = m_script.openError == ENOENT ? DeviceFailure::Kind::NoSuchPort : DeviceFailure::Kind::PortOpen;
        failure.systemCode = m_script.openError;
        throw DeviceError(failure);
    }

    LineWrite write(const QByteArray& frame) override
    {
        m_pending.clear();
        if (m_script.echo)
            m_pending += frame;
        if (int(m_written->size()) != m_script.silentAt)
            m_pending += idleReply(frame.at(2), frame.at(3));
        *m_written << frame;
        return {};
    }

    QByteArray take() override { return std::exchange(m_pending, {}); }

    LineWait waitForInput(int ms) override
    {
        if (m_pending.isEmpty())
            QThread::msleep(ulong(ms));  // nothing more comes: the answer time passes
        return {};
    }

private:
    static QByteArray idleReply(char sequence, char command)
    {
        const QByteArray body = QByteArray(1, char(Frame::kReplyMinLen)) + sequence + command + Frame::kStatusSeparator +
                                QByteArray(Frame::kStatusBytes, char(0x80)) + Frame::kDataEnd;
        return Frame::kStart + body + ChecksumBytes(body) + Frame::kEnd;
    }

    const LineScript m_script;
    QList<QByteArray>* m_written;
    QByteArray m_pending;
};

ReceiptInput fourLines()
{
    ReceiptInput input;
    input.operatorPassword = QStringLiteral("9582");
    for (auto& line : input.lines)
        line = {QStringLiteral("Hleb"), QStringLiteral("1.00"), QStringLiteral("2.00"), false};
    return input;
}

}  // namespace

class ExchangeDriverTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString seqPath() const { return m_dir.filePath(QStringLiteral("seq.ini")); }

private slots:
    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("openError");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<int>("silentAt");
        QTest::addColumn<QByteArray>("before");    // seq.ini
        QTest::addColumn<QList<int>>("sent");      // the numbers of the frames written
        QTest::addColumn<QByteArray>("after");     // seq.ini
        QTest::addColumn<DeviceFailure::Kind>("kind");
        using K = DeviceFailure::Kind;
        QTest::newRow("receipt of four lines from 128, on an echoing line")
            << "receipt" << 0 << true << -1 << QByteArray("128") << QList<int>{128, 129, 130, 131, 132, 133, 134}
            << QByteArray("135\r\n") << K::None;
        QTest::newRow("close-receipt at 50, no answer to the payment")
            << "close-receipt" << 0 << false << 0 << QByteArray("50") << QList<int>{51} << QByteArray("53 \r\n") << K::NoAnswer;
        QTest::newRow("status, port in use: no number") << "status" << EBUSY << false << -1 << QByteArray("40")
                                                        << QList<int>{} << QByteArray("40") << K::PortOpen;
        QTest::newRow("close-receipt, no such port: no number") << "close-receipt" << ENOENT << false << -1 << QByteArray("40")
                                                                << QList<int>{} << QByteArray("40") << K::NoSuchPort;
        QTest::newRow("status, seq.ini without a number: nothing sent") << "status" << 0 << false << -1 << QByteArray("abc")
                                                                        << QList<int>{} << QByteArray("abc")
                                                                        << K::SequenceFile;
        QTest::newRow("status on an echoing line") << "status" << 0 << true << -1 << QByteArray("40") << QList<int>{40}
                                                   << QByteArray("41 \r\n") << K::None;
        // A frame that reads as a well-formed reply with its own number and command (no operation
        // sends one: a 04 typed into a field is refused).
        QTest::newRow("frame 12<04>345678 on a line that only echoes")
            << "frame" << 0 << true << 0 << QByteArray("40") << QList<int>{40} << QByteArray("41 \r\n") << K::NoAnswer;
    }
    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(int, openError);
        QFETCH(bool, echo);
        QFETCH(int, silentAt);
        QFETCH(QByteArray, before);
        QFETCH(QList<int>, sent);
        QFETCH(QByteArray, after);
        QFETCH(DeviceFailure::Kind, kind);
        {
            QFile seq(seqPath());
            QVERIFY(seq.open(QIODevice::WriteOnly | QIODevice::Truncate));
            seq.write(before);
        }
        QList<QByteArray> written;
        Link link;
        link.address = ParseLineAddress(QStringLiteral("fake0"));
        link.sequenceFile = seqPath();
        link.minimumAnswerMs = 0;  // a silent frame waits for the operation's own wait only
        const LineScript script{openError, echo, silentAt};
        link.makeLine = [&](const Link&) { return std::make_unique<FakeLine>(script, &written); };

        OperationResult result;
        if (operation == QLatin1String("receipt"))
            result = PrintReceipt(link, fourLines()).result;
        else if (operation == QLatin1String("close-receipt"))
            result = CloseReceipt(link, PaymentKind::Cash).result;
        else if (operation == QLatin1String("frame")) {
            FrameRequest request;
            request.command = Cmd::kServiceSum;
            request.data = QByteArray("12\x04" "345678");
            const ExchangeResult exchanged = ExchangeWithDevice(link, {request});
            result.failure = exchanged.failure;
            result.replies = exchanged.replies;
        } else
            result = QueryStatus(link);

        QList<int> numbers;
        for (const QByteArray& frame : written)
            numbers << quint8(frame.at(2));
        QCOMPARE(numbers, sent);
        QFile seq(seqPath());
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), after);
        QCOMPARE(result.failure.kind, kind);
        QCOMPARE(result.replies.size(), kind == DeviceFailure::Kind::None ? sent.size() : qMax(0, silentAt));
        // Only the echo came: the user is told so.
        QCOMPARE(result.failure.silence.onlyEcho, echo && silentAt >= 0);
        if (result.failure.silence.onlyEcho)
            QVERIFY2(FailureText(result.failure).contains(QStringLiteral("ехото")), qPrintable(FailureText(result.failure)));
    }

    // Every operation's first frame goes unanswered. The device may have carried out one that changes
    // it: the message says so and to look first; one that only reads says to try again or to check
    // the line, never that the device may have done something.
    void unansweredFirstFrame_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<FrameEffect>("effect");
        QTest::newRow("Z report") << "z-report" << FrameEffect::ClosesDay;
        QTest::newRow("manual transfer") << "transfer" << FrameEffect::StartsTransfer;
        QTest::newRow("receipt") << "receipt" << FrameEffect::Receipt;
        QTest::newRow("close receipt") << "close-receipt" << FrameEffect::Receipt;
        QTest::newRow("service sum") << "service-sum" << FrameEffect::ServiceSum;
        QTest::newRow("clock") << "clock" << FrameEffect::SetsClock;
        QTest::newRow("writing the rates") << "write-rates" << FrameEffect::WritesTaxRates;
        QTest::newRow("X report") << "x-report" << FrameEffect::Reads;
        QTest::newRow("operators report") << "operators-report" << FrameEffect::Reads;
        QTest::newRow("status") << "status" << FrameEffect::Reads;
        QTest::newRow("reading the rates") << "read-rates" << FrameEffect::Reads;
        QTest::newRow("fiscal-memory report") << "fm-report" << FrameEffect::Reads;
        QTest::newRow("export") << "export" << FrameEffect::Reads;
    }
    void unansweredFirstFrame()
    {
        QFETCH(QString, operation);
        QFETCH(FrameEffect, effect);
        {
            QFile seq(seqPath());
            QVERIFY(seq.open(QIODevice::WriteOnly | QIODevice::Truncate));
            seq.write("40");
        }
        QList<QByteArray> written;
        Link link;
        link.address = ParseLineAddress(QStringLiteral("fake0"));
        link.sequenceFile = seqPath();
        link.minimumAnswerMs = 0;
        const LineScript script{0, false, 0};
        link.makeLine = [&](const Link&) { return std::make_unique<FakeLine>(script, &written); };

        const QDate day(2016, 2, 1);
        DeviceFailure failure;
        if (operation == QLatin1String("z-report"))
            failure = PrintReport(link, ReportKind::Z).failure;
        else if (operation == QLatin1String("transfer"))
            failure = StartManualTransfer(link, QStringLiteral("8047")).failure;
        else if (operation == QLatin1String("receipt"))
            failure = PrintReceipt(link, fourLines()).result.failure;
        else if (operation == QLatin1String("close-receipt"))
            failure = CloseReceipt(link, PaymentKind::Cash).result.failure;
        else if (operation == QLatin1String("service-sum"))
            failure = PrintServiceSum(link, QStringLiteral("50.00")).failure;
        else if (operation == QLatin1String("clock"))
            failure = SetDeviceClock(link, day, QTime(12, 0)).failure;
        else if (operation == QLatin1String("write-rates"))
            failure = WriteTaxRates(link, {QStringLiteral("18.00"), QStringLiteral("5.00"), QStringLiteral("0.00"),
                                           QStringLiteral("0.00")})
                          .result.failure;
        else if (operation == QLatin1String("x-report"))
            failure = PrintReport(link, ReportKind::X).failure;
        else if (operation == QLatin1String("operators-report"))
            failure = PrintReport(link, ReportKind::Operators).failure;
        else if (operation == QLatin1String("status"))
            failure = QueryStatus(link).failure;
        else if (operation == QLatin1String("read-rates"))
            failure = ReadTaxRates(link).result.failure;
        else if (operation == QLatin1String("fm-report"))
            failure = PrintFiscalMemoryReport(link, day, day, true).failure;
        else
            failure = ExportFigures(link, {day, day, true}).failedDays.value(0).failure;

        QCOMPARE(written.size(), 1);
        QCOMPARE(failure.kind, DeviceFailure::Kind::NoAnswer);
        QVERIFY(failure.mayHaveRun);
        QCOMPARE(failure.effect, effect);
        const QString text = FailureText(failure);
        const bool changes = effect != FrameEffect::Reads;
        QVERIFY2(text.contains(QStringLiteral("уредот можеби ја извршил наредбата"), Qt::CaseInsensitive) == changes &&
                     text.contains(QStringLiteral("Пред да ја повторите")) == changes,
                 qPrintable(text));
        if (effect == FrameEffect::ClosesDay)
            QVERIFY2(text.contains(QStringLiteral("го затворил фискалниот ден")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(ExchangeDriverTest)
#include "exchange_driver_test.moc"
