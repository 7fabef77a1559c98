// Every operation of the device layer, without windows, against fpsim: the frames the device
// received, seq.ini, and what the operation gives back.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "fpsim_fixture.h"
#include "device/frame.h"
#include "device/operations.h"

using Frames = QList<QByteArray>;
// InputField is a column type in operations_data(), and QFETCH reads it back by its meta-type.
Q_DECLARE_METATYPE(InputField)

namespace {

// A frame of the operation: command, data, and its number counted from the operation's number.
struct Expected {
    int command;
    QByteArray data;
    // Added to m_seq to give the number in the frame. It is not always the frame's place in the
    // list: the payment of a close-receipt is the first frame sent but has offset 1.
    int offset = 0;
};

ReceiptInput receipt(const QString& line1, const QString& line3, const QString& password = QStringLiteral("9582"))
{
    ReceiptInput input;
    input.operatorPassword = password;
    input.lines[0] = {line1, QStringLiteral("2.000"), QStringLiteral(" 12.50 "), true};
    input.lines[2] = {line3, QStringLiteral("1.00"), QStringLiteral("3.00"), false};
    return input;
}

}  // namespace

// Expected lives in the unnamed namespace, but the macro specialises a Qt template and has to
// stand at global scope, hence after the namespace is closed.
Q_DECLARE_METATYPE(QList<Expected>)
Q_DECLARE_METATYPE(ReceiptFrame::Role)

class DeviceOperationsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_work;
    // One simulator process serves the whole class, so its state outlives a test; init() puts it
    // back before each row.
    FpsimProcess m_sim;
    // The number init() last wrote to seq.ini, which is the first one the test's operation may
    // use. Operations move the file on but not this field.
    int m_seq = 40;

    // Gives -1 when the file cannot be opened, a value that no expected number equals.
    int sequenceFile() const
    {
        QFile seq(QStringLiteral("seq.ini"));
        return seq.open(QIODevice::ReadOnly) ? seq.readAll().trimmed().toInt() : -1;
    }

    // Sets no sequence file, so the operations work on seq.ini in the current directory, which
    // initTestCase() has moved to the temporary one.
    Link link() const
    {
        Link l;
        l.address = ParseLineAddress(m_sim.portName());
        return l;
    }

    // Runs the operation of the row.
    OperationResult run(const QString& operation)
    {
        const Link l = link();
        if (operation == QLatin1String("X report"))
            return PrintReport(l, ReportKind::X);
        if (operation == QLatin1String("operators report"))
            return PrintReport(l, ReportKind::Operators);
        if (operation == QLatin1String("Z report"))
            return PrintReport(l, ReportKind::Z);
        if (operation == QLatin1String("manual transfer"))
            return StartManualTransfer(l, QStringLiteral("8047"));
        if (operation == QLatin1String("status query"))
            return QueryStatus(l);
        if (operation == QLatin1String("receipt, lines 1 and 3"))
            return PrintReceipt(l, receipt(QStringLiteral("Леб"), QStringLiteral("Milk"))).result;
        if (operation == QLatin1String("receipt, name the device cannot print"))
            return PrintReceipt(l, receipt(QStringLiteral("Леб"), QStringLiteral("Кафе α"))).result;
        // Both names are empty and the password has 230 digits: the refusal has to name the
        // password, not the lines.
        if (operation == QLatin1String("receipt, password too long for a frame"))
            return PrintReceipt(l, receipt(QString(), QString(), QString(230, u'9'))).result;
        if (operation == QLatin1String("close receipt"))
            return CloseReceipt(l, PaymentKind::Invoice).result;
        // The 500 milliseconds have no place in the frame: the row expects 09:07:03, cut and not
        // rounded up.
        if (operation == QLatin1String("clock"))
            return SetDeviceClock(l, QDate(2015, 3, 5), QTime(9, 7, 3, 500));
        if (operation == QLatin1String("fiscal memory, short"))
            return PrintFiscalMemoryReport(l, QDate(2016, 2, 1), QDate(2016, 2, 9), true);
        if (operation == QLatin1String("fiscal memory, full"))
            return PrintFiscalMemoryReport(l, QDate(2016, 2, 1), QDate(2016, 2, 9), false);
        if (operation == QLatin1String("service sum"))
            return PrintServiceSum(l, QStringLiteral("-50.00"));
        if (operation == QLatin1String("service sum the device cannot take"))
            return PrintServiceSum(l, QStringLiteral("100 ✓"));
        // Ends the program, so a row whose name matches no branch cannot pass unnoticed; it also
        // closes the one path without a return value.
        qFatal("no operation %s", qPrintable(operation));
    }

private slots:
    void initTestCase()
    {
        // Comes first because seq.ini is opened by relative name everywhere in this class; before
        // this call it would land in the directory the test was started from.
        QVERIFY(QDir::setCurrent(m_work.path()));
        // Three seeded days are what exportFigures() asks for: from three days ago to yesterday.
        QVERIFY(m_sim.start({QStringLiteral("--seed-days"), QStringLiteral("3")}));
    }
    void init()
    {
        QVERIFY(m_sim.control(QStringLiteral("reset")));
        // Reports print for seconds on a real device; here they need not.
        for (int command : {69, 105, 79, 94, 173, 70, 56})
            QVERIFY(m_sim.control(QStringLiteral("work %1 50").arg(command)));
        // Runs after the control lines, so requests() starts empty for the operation under test.
        m_sim.clearTrace();
        // Each row starts at a new number, because the device takes a request with the previous
        // request's number for a repeat. The starts run 50, 60 to 110, then 40. The longest test
        // uses 14 numbers, so even from 110 the file ends at 124, below the wrap after 128, and
        // the tests can add plainly.
        m_seq = m_seq >= 110 ? 40 : m_seq + 10;
        QFile seq(QStringLiteral("seq.ini"));
        QVERIFY(seq.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text is flushed when the QFile goes out of scope at the end of init(), before the
        // test reads it.
        seq.write(SequenceFileText(m_seq));
    }

    // The operation column selects the branch in run(), so its text must match one there exactly;
    // the row name is only a label and may differ, as for "close receipt, none open".
    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<Expected>>("frames");
        QTest::addColumn<InputField>("refused");
        QTest::addColumn<int>("numbers");  // the numbers the operation uses
        const auto none = InputField::None;
        QTest::newRow("X report") << "X report" << QList<Expected>{{69, "3"}} << none << 1;
        QTest::newRow("operators report") << "operators report" << QList<Expected>{{105, "3"}} << none << 1;
        QTest::newRow("Z report") << "Z report" << QList<Expected>{{69, "1"}} << none << 1;
        QTest::newRow("manual transfer") << "manual transfer" << QList<Expected>{{173, "8047"}} << none << 1;
        QTest::newRow("status query") << "status query" << QList<Expected>{{74, {}}} << none << 1;
        QTest::newRow("receipt, lines 1 and 3")
            << "receipt, lines 1 and 3"
            << QList<Expected>{{48, "01,9582,1"}, {49, "\xCB\xE5\xE1\n\t\xC0" "12.50*2.000", 1}, {49, "Milk\n\tC3.00*1.00", 2},
                               {53, "\t", 3}, {56, {}, 4}}
            << none << 5;
        QTest::newRow("receipt, name the device cannot print")
            << "receipt, name the device cannot print" << QList<Expected>{} << InputField::ItemName << 0;
        QTest::newRow("receipt, password too long for a frame")
            << "receipt, password too long for a frame" << QList<Expected>{} << InputField::OperatorPassword << 0;
        // No receipt open: the device refuses the payment, and the closing is not sent.
        QTest::newRow("close receipt, none open") << "close receipt" << QList<Expected>{{53, "\tN", 1}} << none << 3;
        QTest::newRow("clock") << "clock" << QList<Expected>{{61, "05-03-15 09:07:03"}} << none << 1;
        // Dates go out as day, month and two-digit year without separators: 1 February 2016 is
        // 010216.
        QTest::newRow("fiscal memory, short") << "fiscal memory, short" << QList<Expected>{{79, "010216,090216"}} << none << 1;
        QTest::newRow("fiscal memory, full") << "fiscal memory, full" << QList<Expected>{{94, "010216,090216"}} << none << 1;
        QTest::newRow("service sum") << "service sum" << QList<Expected>{{70, "-50.00"}} << none << 1;
        QTest::newRow("service sum the device cannot take")
            << "service sum the device cannot take" << QList<Expected>{} << InputField::ServiceSum << 0;
    }
    // Compares three traces of one operation: the frames at the device, the number left in seq.ini
    // and the result handed back. A receipt started at 50 sends its closing as 54 and leaves 55 in
    // the file.
    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(QList<Expected>, frames);
        QFETCH(InputField, refused);
        QFETCH(int, numbers);
        const OperationResult result = run(operation);
        Frames expected;
        for (const Expected& e : frames)
            expected << BuildFrame(e.command, e.data, m_seq + e.offset);
        // Comparing whole lists checks the order and the count too, so an extra frame fails the
        // row; for refused input both lists are empty.
        QCOMPARE(m_sim.requests(), expected);
        QCOMPARE(result.refused.field, refused);
        // A refused input uses no number; everything else reserves one for each of its frames (a
        // close-receipt three: n is not sent), also when it stopped at a refusal.
        QCOMPARE(sequenceFile(), m_seq + numbers);
        if (refused == InputField::None) {
            QCOMPARE(result.failure.kind, DeviceFailure::Kind::None);
            // One reply for each frame sent. This holds for the close-receipt as well: its payment
            // is refused by the device, but that is an answer and not a failure of the exchange.
            QCOMPARE(result.replies.size(), frames.size());
            QVERIFY(!result.statusText().isEmpty());
        }
    }

    void readTaxRates_data()
    {
        QTest::addColumn<QString>("replyHex");  // empty: the device's own rates
        QTest::addColumn<QStringList>("rates");  // "-": that group is left as it is
        QTest::newRow("device's own rates") << QString() << QStringList{"18.00", "5.00", "0.00", "0.00"};
        // The reply is turned into hex because the simulator's reply command takes its data that
        // way. Two pieces fill groups A and B; the missing ones leave C and D without a value.
        QTest::newRow("two pieces") << QString::fromLatin1(QByteArray("9.00,1.00").toHex())
                                    << QStringList{"9.00", "1.00", "-", "-"};
        // The empty piece before the comma still counts as group A, so 7.00 belongs to B. The 3 is
        // passed on as it came, not padded to 3.00.
        QTest::newRow("begins with a comma") << QString::fromLatin1(QByteArray(",7.00,3").toHex())
                                             << QStringList{"-", "7.00", "3", "-"};
        // C0 C1 is decoded to "АБ" and given back although it is no number: reading does not judge
        // the text.
        QTest::newRow("Cyrillic letters") << QStringLiteral("c0c1") << QStringList{QStringLiteral("АБ"), "-", "-", "-"};
    }
    void readTaxRates()
    {
        QFETCH(QString, replyHex);
        QFETCH(QStringList, rates);
        // Set for every row, so the row without an injected reply has a known answer whatever the
        // simulator held before.
        QVERIFY(m_sim.control(QStringLiteral("rates 18.00,5.00,0.00,0.00")));
        if (!replyHex.isEmpty())
            QVERIFY(m_sim.control(QStringLiteral("reply 97 ") + replyHex));
        const TaxRatesRead read = ReadTaxRates(link());
        QVERIFY(read.result.ok());
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(97, {}, m_seq)});
        // A group without a value shows as "-", which keeps it apart from a group whose rate is an
        // empty text.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(read.rates[size_t(i)].value_or(QStringLiteral("-")), rates[i]);
    }

    void readTaxRatesFromADamagedReplyGivesNothing()
    {
        QVERIFY(m_sim.control(QStringLiteral("badsum 1")));
        const TaxRatesRead read = ReadTaxRates(link());
        QCOMPARE(read.result.failure.kind, DeviceFailure::Kind::Damaged);
        // The failure alone would not be enough: no group may carry a value taken from a reply
        // with a wrong checksum.
        for (const auto& rate : read.rates)
            QVERIFY(!rate);
    }

    void writeTaxRates_data()
    {
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<RatesVerdict>("verdict");
        QTest::newRow("accepted") << QStringList{"18.00", "5.00", "0.00", "0.00"} << QByteArray("18.00,5.00,0.00,0.00")
                                  << RatesVerdict::Accepted;
        // "abc" is sent as typed; the verdict comes from the device's reply and not from a check
        // made before sending.
        QTest::newRow("refused") << QStringList{"abc", "5.00", "0.00", "0.00"} << QByteArray("abc,5.00,0.00,0.00")
                                 << RatesVerdict::Refused;
        // Empty rates keep their places, so four empty texts still make three commas rather than
        // an empty data field.
        QTest::newRow("all empty: three commas") << QStringList{"", "", "", ""} << QByteArray(",,,")
                                                 << RatesVerdict::Refused;
    }
    void writeTaxRates()
    {
        QFETCH(QStringList, rates);
        QFETCH(QByteArray, data);
        QFETCH(RatesVerdict, verdict);
        const TaxRatesWritten written = WriteTaxRates(link(), {rates[0], rates[1], rates[2], rates[3]});
        // Holds for the refused rows too: the device answered, so the exchange succeeded, and only
        // the verdict tells that the rates were not taken.
        QVERIFY(written.result.ok());
        QCOMPARE(m_sim.requests(), Frames{BuildFrame(96, data, m_seq)});
        QCOMPARE(written.verdict, verdict);
    }

    // Seeded days: one request a day and a row each, dated by its day; or one request for the whole
    // period and its one row. A reversed period sends nothing.
    void exportFigures_data()
    {
        QTest::addColumn<int>("startAgo");  // days before today
        QTest::addColumn<int>("endAgo");
        QTest::addColumn<bool>("wholePeriod");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("rows");
        // Both ends count: from three days ago to one day ago is three days, hence three requests
        // and three rows.
        QTest::newRow("day by day") << 3 << 1 << false << 3 << 3;
        QTest::newRow("whole period") << 3 << 1 << true << 1 << 1;
        QTest::newRow("start after end") << 1 << 3 << true << 0 << 0;
    }
    void exportFigures()
    {
        QFETCH(int, startAgo);
        QFETCH(int, endAgo);
        QFETCH(bool, wholePeriod);
        QFETCH(int, requests);
        QFETCH(int, rows);
        // Read once, so that start and end are counted from the same day even if midnight passes
        // between the two.
        const QDate today = QDate::currentDate();
        const QDate start = today.addDays(-startAgo), end = today.addDays(-endAgo);
        const int taken = sequenceFile();
        const ExportOutcome outcome = ExportFigures(link(), {start, end, wholePeriod});
        // An expected count of 0 doubles as the mark of the reversed period; no other row has it.
        QCOMPARE(outcome.periodProblem,
                 requests ? ExportPeriodProblem::None : ExportPeriodProblem::StartAfterEnd);
        QCOMPARE(outcome.requestsSent, requests);
        QCOMPARE(m_sim.requests().size(), requests);
        QCOMPARE(sequenceFile(), taken + requests);
        QCOMPARE(outcome.rows.size(), rows);
        // The reversed period has no rows, and first() and last() must not be called on an empty
        // list. For the whole period both return the same row, whose span then has to reach from
        // start to end.
        if (rows > 0) {
            QCOMPARE(outcome.rows.first().span.first, start);
            QCOMPARE(outcome.rows.last().span.last, end);
        }
        QVERIFY(outcome.failedDays.isEmpty());
    }

    // A reply that reports a refusal ends the receipt: nothing goes after it, so the device never
    // prints a receipt without the line it refused; "Затвори сметка" closes what was left open.
    void receiptStopsAtARefusal_data()
    {
        QTest::addColumn<bool>("leaveOneOpen");  // an earlier receipt is still open on the device
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("price3");
        QTest::addColumn<int>("framesSent");
        QTest::addColumn<ReceiptFrame::Role>("role");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("leftOpen");
        QTest::newRow("a price with more decimals than the device takes: line 3 refused")
            << false << "9582" << "30.001" << 3 << ReceiptFrame::Role::SaleLine << 3 << true;
        QTest::newRow("wrong password: opening refused") << false << "0000" << "3.00" << 1 << ReceiptFrame::Role::Opening << 0 << false;
        // Here too the opening is refused, but leftOpen must be true: the earlier receipt is still
        // open on the device.
        QTest::newRow("a receipt still open: opening refused") << true << "9582" << "3.00" << 1 << ReceiptFrame::Role::Opening << 0 << true;
    }
    void receiptStopsAtARefusal()
    {
        QFETCH(bool, leaveOneOpen);
        QFETCH(QString, password);
        QFETCH(QString, price3);
        QFETCH(int, framesSent);
        QFETCH(ReceiptFrame::Role, role);
        QFETCH(int, line);
        QFETCH(bool, leftOpen);
        // Leaves a receipt open by the same refusal as the first row, a price with three decimals.
        // The trace is cleared afterwards so that these frames are not counted with those of the
        // receipt under test.
        if (leaveOneOpen) {
            ReceiptInput left = receipt(QStringLiteral("Леб"), QStringLiteral("Milk"));
            left.lines[2].price = QStringLiteral("30.001");
            QVERIFY(PrintReceipt(link(), left).leftOpen());
            m_sim.clearTrace();
        }
        // Read from the file rather than taken from m_seq, because the receipt left open above has
        // already used five numbers.
        const int taken = sequenceFile();
        ReceiptInput input = receipt(QStringLiteral("Леб"), QStringLiteral("Milk"), password);
        input.lines[2].price = price3;
        const ReceiptResult printed = PrintReceipt(link(), input);
        QVERIFY(printed.result.ok());  // answered: the refusal is the device's word, not a failed exchange
        QCOMPARE(m_sim.requests().size(), framesSent);
        QCOMPARE(printed.result.replies.size(), framesSent);
        // A zero-based index: with three frames sent, the refused one is number 2, the last to go
        // out.
        QCOMPARE(printed.result.stoppedAt, framesSent - 1);
        // refusedFrame() gives a null pointer when nothing was refused; QVERIFY leaves the test in
        // that case, before the pointer is used below.
        QVERIFY(printed.refusedFrame());
        QCOMPARE(printed.refusedFrame()->role, role);
        QCOMPARE(printed.refusedFrame()->line, line);
        if (role == ReceiptFrame::Role::SaleLine)
            QCOMPARE(printed.refusedFrame()->itemName, QStringLiteral("Milk"));
        QCOMPARE(printed.leftOpen(), leftOpen);
        // Every number of the receipt's five frames is used: the next frame is not taken for a repeat.
        QCOMPARE(sequenceFile(), taken + 5);

        // Closing it: payment and closing both go out and the device has no receipt open afterwards.
        m_sim.clearTrace();
        const ReceiptResult closed = CloseReceipt(link(), PaymentKind::Cash);
        // With a receipt open, payment and closing are both sent. Without one, the refused payment
        // is the only frame, and refusedFrame() below must point to it.
        QCOMPARE(m_sim.requests().size(), leftOpen ? 2 : 1);  // nothing open: the payment is refused
        QCOMPARE(closed.refusedFrame() != nullptr, !leftOpen);
        // Asks the device itself instead of relying on what CloseReceipt reported: bit 3 of status
        // byte 2 has to be off in both cases.
        const OperationResult status = QueryStatus(link());
        QVERIFY(!DecodeReplyStatus(status.replies.first()).bit(2, 3));
    }

    void exportCountsARefusedDayAsFailed()
    {
        // Paper out: every reply reports a fault, and nothing of it reaches the workbook.
        QVERIFY(m_sim.control(QStringLiteral("bit 2 0 on")));
        const QDate first = QDate::currentDate().addDays(-3);
        const ExportOutcome outcome = ExportFigures(link(), {first, first.addDays(1), false});
        QVERIFY(outcome.rows.isEmpty());
        // Both days are asked and both fail: a refusal counts against its own day only, unlike a
        // missing port, which ends the export.
        QCOMPARE(outcome.failedDays.size(), 2);
        QCOMPARE(outcome.failedDays.first().why, FailedDay::Why::Refused);
        QVERIFY(outcome.failedDays.first().status.bit(2, 0));
        // Lists the days for which the result holds no row, here the same two days, in date order.
        QCOMPARE(outcome.daysWithoutRow(), (QList<QDate>{first, first.addDays(1)}));
        QVERIFY(outcome.stoppedBy.ok());  // the device talks: the export went on
    }

    void exportCancelledSaysHowFarItGot()
    {
        // The callback is asked before each request with k counted from 1. It agrees for 1 and 2
        // and declines at 3, so two of the three days are sent, and their rows are kept.
        const QDate first = QDate::currentDate().addDays(-3);
        const ExportOutcome outcome = ExportFigures(link(), {first, first.addDays(2), false},
                                                    [](int k, int, const ExportSpan&) { return k < 3; });
        QVERIFY(outcome.cancelled);
        QCOMPARE(outcome.daysAsked, 2);
        QCOMPARE(outcome.rows.size(), 2);
        QCOMPARE(m_sim.requests().size(), 2);
    }

    void exportStopsWhenThePortIsNotThere()
    {
        Link gone = link();
        gone.address = ParseLineAddress(QStringLiteral("fptool-no-such-port"));
        // A fixed date will do, as no device is reached and no seeded day is needed.
        const QDate first(2016, 3, 1);
        const ExportOutcome outcome = ExportFigures(gone, {first, first.addDays(4), false});
        QCOMPARE(outcome.stoppedBy.kind, DeviceFailure::Kind::NoSuchPort);
        // The port could not be opened, so nothing counts as sent, although the first day is
        // listed as failed.
        QCOMPARE(outcome.requestsSent, 0);
        QCOMPARE(outcome.failedDays.size(), 5);  // each day once: the first failed, the rest never asked
        QCOMPARE(outcome.failedDays.first().failure.kind, DeviceFailure::Kind::NoSuchPort);
        QCOMPARE(outcome.failedDays.last().why, FailedDay::Why::NotAsked);
        QCOMPARE(outcome.failedDays.last().span.first, first.addDays(4));
    }
};

// Creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(DeviceOperationsTest)
#include "device_operations_test.moc"
