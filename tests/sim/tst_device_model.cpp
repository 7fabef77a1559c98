// fpsim's pure device model: framing, strict request check, state, commands.
#include "device_model.h"

#include <QTest>

using fpsim::Action;
using fpsim::DeviceModel;
using fpsim::kStx;

namespace {

// Feeds raw frames and control lines to DeviceModel and checks the actions it returns, with no
// serial line and no waiting. One feed returns at once all that the device would echo, trace or
// send, each with the time in microseconds at which it may leave; the helpers below pick bytes,
// times, data and status out of such a list. A model keeps its receipt, totals, records and faults
// from one call to the next, so the order of the calls within a test matters. Requests need rising
// numbers, since a repeated number brings back the last reply instead of running; Dev sees to that
// and fixes the clock.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Everything the model sends in answer to one feed, concatenated.
QByteArray sent(const QList<Action>& actions)
{
    QByteArray out;
    for (const Action& a : actions)
        if (a.kind == Action::Send)
            out += a.bytes;
    return out;
}

// When the last send of an answer may leave (µs on the clock given to feed).
qint64 lastAt(const QList<Action>& actions)
{
    // Stays -1 when nothing was sent. The value is that of the last send in list order, not the
    // largest time.
    qint64 t = -1;
    for (const Action& a : actions)
        if (a.kind == Action::Send)
            t = a.atUs;
    return t;
}

// Keeps the sends apart, where sent() joins them, so that their count and each one's time can be
// checked.
QList<Action> sends(const QList<Action>& actions)
{
    QList<Action> out;
    for (const Action& a : actions)
        if (a.kind == Action::Send)
            out.append(a);
    return out;
}

// What the model sends but the SYN of its work time.
QByteArray sentButSyn(const QList<Action>& actions)
{
    QByteArray out;
    // Only an action made of a single SYN byte is left out; a reply that happens to contain 16
    // stays whole.
    for (const Action& a : actions)
        if (a.kind == Action::Send && a.bytes != QByteArray(1, fpsim::kSyn))
            out += a.bytes;
    return out;
}

// The sum runs from LEN through the 05. For a 17-byte reply that is mid(1, 11), then four checksum
// bytes at index 12 and the closing 03. Frames shorter than 6 bytes are refused first, which keeps
// the length given to mid from going negative.
bool checksumOk(const QByteArray& frame)
{
    const int n = int(frame.size());
    return n >= 6 && DeviceModel::checksumBytes(frame.mid(1, n - 6)) == frame.mid(n - 5, 4);
}

const qint64 kStatusLineUs = fpsim::lineTimeUs(10);  // the status query on the line

// Data lies between CMD and the separator 04. The search starts at index 4 so that a LEN, SEQ or
// CMD of 04 is not taken for it; with no data the separator is at index 4 itself and the result is
// empty. Index 4 counts from the 01, so SYN bytes must be gone: after a command that works longer
// than 60 ms use sentButSyn() first.
QByteArray dataOf(const QByteArray& reply)
{
    const int sep = reply.indexOf('\x04', 4);
    return reply.mid(4, sep - 4);
}

// The six status bytes follow the separator. SYN bytes in front only push the separator further
// back, so this also works on what Dev::cmd() returns for slow commands such as 56 or 69.
QByteArray statusOf(const QByteArray& reply)
{
    const int sep = reply.indexOf('\x04', 4);
    return reply.mid(sep + 1, 6);
}

// Byte counts from 0 to 5, and bit 0 is the lowest. A first status byte of 82 has bit 1 set
// besides the top bit, so bit(reply, 0, 1) is true.
bool bit(const QByteArray& reply, int byte, int b) { return quint8(statusOf(reply)[byte]) & (1 << b); }

// The device's date in each Dev: expected record dates, such as 141225 in zReportMakesRecord(),
// follow from it.
const QDateTime kNow(QDate(2025, 12, 14), QTime(10, 0, 0));

// A model with a clock that stands still and a request number that rises by itself.
struct Dev {
    DeviceModel m;
    // Raised with each request so that none is taken for a repetition. It is not wrapped here; the
    // SEQ byte holds one byte of it, and neighbours still differ after 255.
    int seq = 32;
    explicit Dev(fpsim::ModelOptions o = {}) : m(o, [] { return kNow; }) {}
    // Returns all that was sent, the SYN bytes of the work time included, so a slow command's
    // reply does not start at index 0.
    QByteArray cmd(int c, const QByteArray& data = {}) { return sent(m.feed(DeviceModel::buildRequest(seq++, c, data))); }
};

}  // namespace

// Each test that feeds a device builds a fresh one, so no test depends on another having run.
class TestDeviceModel : public QObject {
    Q_OBJECT
private slots:
    void requestBuilderMatchesSpecExamples();
    void statusQueryReply();
    void malformedRequestGetsNak_data();
    void malformedRequestGetsNak();
    void splitRequestIsBuffered();
    void incompleteRequestNakOnTimeout();
    void noiseBeforeFrameIsSkipped();
    void repeatedNumberIsNotRunAgain_data();
    void repeatedNumberIsNotRunAgain();
    void lineEcho_data();
    void lineEcho();
    void lineSpeed_data();
    void lineSpeed();
    void statusLine_data();
    void statusLine();
    void refusedControlLineChangesNothing_data();
    void refusedControlLineChangesNothing();
    void unknownCommandSetsInvalidBit();
    void receiptFlow();
    void receiptErrors();
    void taxRates_data();
    void taxRates();
    void readRates();
    void setClock();
    void workTimes_data();
    void workTimes();
    void requestLineTime();
    void workControlLine();
    void replyFaults();
    void staleWithoutEarlierReply();
    void resetCleansTheLine();
    void exportSums();
    void zReportMakesRecord();
    void serviceSum();
    void transferCode();
    void injections();
    void amountsTheDeviceCannotHold_data();
    void amountsTheDeviceCannotHold();
    void vatOfTheLargestReceipt();
};

void TestDeviceModel::requestBuilderMatchesSpecExamples()
{
    // LEN is 32 plus the count of bytes from LEN through the 05: 32 + 4 = 24 hex. The sum
    // 24+20+4A+05 = 93 is sent as four digits, each added to 30 hex: 30 30 39 33.
    QCOMPARE(DeviceModel::buildRequest(32, 74, {}), hex("01 24 20 4A 05 30 30 39 33 03"));
    // One data byte makes LEN 25, and the sum is C2. The digit C goes out as 3C, not as the letter
    // 43.
    QCOMPARE(DeviceModel::buildRequest(32, 69, "3"), hex("01 25 20 45 33 05 30 30 3C 32 03"));
    QCOMPARE(DeviceModel::buildRequest(40, 105, "3"), hex("01 25 28 69 33 05 30 30 3E 3E 03"));
    // 17 data bytes give LEN 32 + 4 + 17 = 35 hex, and the sum needs a third digit: 3EA becomes 30
    // 33 3E 3A.
    QCOMPARE(DeviceModel::buildRequest(33, 61, "14-12-25 09:05:07"),
             hex("01 35 21 3D 31 34 2D 31 32 2D 32 35 20 30 39 3A 30 35 3A 30 37 05 30 33 3E 3A 03"));
}

void TestDeviceModel::statusQueryReply()
{
    DeviceModel m;
    const QList<Action> acts = m.feed(hex("0124204A053030393303"));
    // Just the trace and the reply: 10 ms of work is too short for a SYN, and echo is off on a new
    // model.
    QCOMPARE(acts.size(), 2);
    QCOMPARE(acts[0].kind, Action::TraceRx);
    QCOMPARE(acts[0].bytes, hex("0124204A053030393303"));
    QCOMPARE(acts[1].kind, Action::Send);
    QCOMPARE(acts[1].atUs, kStatusLineUs + 10'000);  // received after its line time, then 10 ms of work
    // LEN 2B = 20 + 11; sum 2B+20+4A+04+6*80+05 = 39E
    QCOMPARE(acts[1].bytes, hex("012B204A04808080808080053033393E03"));
}

void TestDeviceModel::malformedRequestGetsNak_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("checksum off by one") << hex("0124204A053030393403");
    // The sum is C2 and should read 3C 32; here the C is the letter 43.
    QTest::newRow("checksum as letters") << hex("0125204533053030433203");
    QTest::newRow("end byte not 03") << hex("0124204A053030393304");
    QTest::newRow("postamble not 05") << hex("0124204A063030393303");
    // 24 is the least LEN, that of a request without data.
    QTest::newRow("LEN below 24") << hex("0123204A053030393303");
    QTest::newRow("LEN one too small") << hex("0124204533053030433203");
    // 24+20+4A = 8E leaves out the 05; the right sum is 93.
    QTest::newRow("checksum without the 05") << hex("01 24 20 4A 05 30 30 38 3E 03");
    // 93 + 01 + 03 = 97: the frame's first and last bytes do not belong to the sum.
    QTest::newRow("checksum summed with 01 and 03") << hex("0124204A053030393703");
}

void TestDeviceModel::malformedRequestGetsNak()
{
    QFETCH(QByteArray, frame);
    DeviceModel m;
    QList<Action> acts = m.feed(frame);
    // A frame with a wrong LEN may leave the model waiting for more or with bytes left over. The
    // timeout forces the verdict, and both calls together must give one NAK, not two.
    acts += m.inputTimeout();
    QCOMPARE(sent(acts), hex("15"));
    int bad = 0;
    for (const Action& a : acts) {
        QVERIFY(a.kind != Action::TraceRx);
        bad += a.kind == Action::TraceRxBad;
    }
    // One report for the whole damaged frame, however its bytes were taken apart.
    QCOMPARE(bad, 1);
    QCOMPARE(m.executedCount(), 0);
}

void TestDeviceModel::splitRequestIsBuffered()
{
    DeviceModel m;
    const QByteArray f = hex("0124204A053030393303");
    // The pieces are the 01 alone, then four bytes, then the last five, so the frame is cut before
    // and after LEN is known.
    QVERIFY(sent(m.feed(f.left(1))).isEmpty());
    QVERIFY(sent(m.feed(f.mid(1, 4))).isEmpty());
    QVERIFY(m.hasPartialInput());
    QCOMPARE(sent(m.feed(f.mid(5))), hex("012B204A04808080808080053033393E03"));
    QVERIFY(!m.hasPartialInput());
}

void TestDeviceModel::incompleteRequestNakOnTimeout()
{
    // LEN 25 promises a frame of 11 bytes and 8 come, so the model goes on waiting; only the
    // timeout gives the client an answer.
    DeviceModel m;
    QVERIFY(sent(m.feed(hex("0125204A05303039"))).isEmpty());  // LEN claims one data byte more
    QCOMPARE(sent(m.inputTimeout()), hex("15"));
}

void TestDeviceModel::noiseBeforeFrameIsSkipped()
{
    DeviceModel m;
    // The noise is reported by itself and brings no NAK; the frame after it is answered as usual.
    const QList<Action> acts = m.feed(hex("FF00") + hex("0124204A053030393303"));
    QCOMPARE(acts.first().kind, Action::TraceRxSkip);
    QCOMPARE(acts.first().bytes, hex("FF00"));
    QCOMPARE(sent(acts), hex("012B204A04808080808080053033393E03"));
}

// Steps: "SEQ CMD DATA" requests or "ctl LINE" control lines. A request with the number of
// the last request the device ran is not run again: the reply to that one goes out again.
void TestDeviceModel::repeatedNumberIsNotRunAgain_data()
{
    QTest::addColumn<QByteArrayList>("steps");
    QTest::addColumn<QByteArray>("seqCmd");  // SEQ and CMD of the last reply
    QTest::addColumn<int>("sameReplyAs");    // the last reply is this step's again (-1: not checked)
    QTest::addColumn<int>("executed");

    // Number 40 and command 48, so its reply carries 28 30.
    const QByteArray open = "40 48 01,9582,1";
    QTest::newRow("the same number: not run again") << QByteArrayList{open, open} << hex("2830") << 0 << 1;
    // The number alone decides: command 74 is not looked at, and the reply to 48 comes again.
    QTest::newRow("the same number, another command") << QByteArrayList{open, "40 74 "} << hex("2830") << 0 << 1;
    QTest::newRow("the next number runs") << QByteArrayList{"40 74 ", "41 74 "} << hex("294A") << -1 << 2;
    // The number is one byte, so 255 is followed by 0, and 0 is a number like any other.
    QTest::newRow("after 255 comes 0, which runs") << QByteArrayList{"255 74 ", "0 74 "} << hex("004A") << -1 << 2;
    // With partial 0 none of the reply gets out, yet the command has run. The repetition must
    // bring the reply without running it again. The first reply was empty here, so there is none
    // to compare with.
    QTest::newRow("the reply was lost on the line: the device ran it")
        << QByteArrayList{"ctl partial 0", open, "ctl partial off", open} << hex("2830") << -1 << 1;
    // A refused request leaves its number free: sent again, it runs.
    QTest::newRow("a NAKed request was not run")
        << QByteArrayList{"ctl nak 1", "40 74 ", "40 74 "} << hex("284A") << -1 << 1;
    QTest::newRow("a silent device ran nothing")
        << QByteArrayList{"ctl silent on", "40 74 ", "ctl silent off", "40 74 "} << hex("284A") << -1 << 1;
    QTest::newRow("reset keeps the last number")
        << QByteArrayList{"40 74 ", "ctl reset", "40 74 "} << hex("284A") << 0 << 1;
    // 41 came between, so 40 is no longer the last number and runs again: three in all.
    QTest::newRow("only the last number counts")
        << QByteArrayList{"40 74 ", "41 97 ", "40 74 "} << hex("284A") << -1 << 3;
}

void TestDeviceModel::repeatedNumberIsNotRunAgain()
{
    QFETCH(QByteArrayList, steps);
    QFETCH(QByteArray, seqCmd);
    QFETCH(int, sameReplyAs);
    QFETCH(int, executed);
    DeviceModel m;
    QByteArrayList replies;
    for (const QByteArray& step : steps) {
        if (step.startsWith("ctl ")) {
            QCOMPARE(m.control(QString::fromLatin1(step.mid(4))), QString("ok"));
            // An empty entry keeps replies in step with steps, so that sameReplyAs can be a step's
            // index.
            replies.append(QByteArray());
            continue;
        }
        const QByteArrayList w = step.split(' ');
        // Taken from the step itself, not from the split words, because data may hold spaces. In
        // "40 48 01,9582,1" the data starts at 2 + 2 + 2 = 6; in "40 74 " nothing is left and the
        // data is empty.
        const QByteArray data = step.mid(w[0].size() + w[1].size() + 2);
        replies.append(sentButSyn(m.feed(DeviceModel::buildRequest(w[0].toInt(), w[1].toInt(), data))));
    }
    QCOMPARE(replies.last().mid(2, 2), seqCmd);
    QVERIFY(checksumOk(replies.last()));
    if (sameReplyAs >= 0)
        QCOMPARE(replies.last(), replies[sameReplyAs]);
    QCOMPARE(m.executedCount(), executed);
}

namespace {

// Its number is fixed at 32: fed twice to one model it would be a repetition, so tests that need a
// second request build one with 33.
const QByteArray kStatus = DeviceModel::buildRequest(32, 74, {});
const QByteArray kStatusReply = QByteArray::fromHex("012B204A04808080808080053033393E03");

}  // namespace

// The line gives back what the client writes, as it comes, before anything the device sends.
void TestDeviceModel::lineEcho_data()
{
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QByteArrayList>("pieces");   // written one after another
    QTest::addColumn<QByteArray>("echo");         // all the line gave back
    QTest::addColumn<QByteArray>("answer");       // what the device sent, but SYN

    // Another number than kStatus has, so that both requests run when they go to one device.
    const QByteArray second = DeviceModel::buildRequest(33, 74, {});
    // Differs from kStatusReply by one in SEQ, and so by one in the sum: 39E becomes 39F.
    const QByteArray secondReply = QByteArray::fromHex("012B214A04808080808080053033393F03");
    const QByteArray bad = hex("0124204A053030393403");
    QTest::newRow("on: the frame, then the reply") << QStringList{"echo on"} << QByteArrayList{kStatus} << kStatus
                                                   << kStatusReply;
    QTest::newRow("on: a frame in pieces") << QStringList{"echo on"}
                                           << QByteArrayList{kStatus.left(3), kStatus.mid(3)} << kStatus
                                           << kStatusReply;
    QTest::newRow("on: noise before the frame") << QStringList{"echo on"} << QByteArrayList{hex("FF00") + kStatus}
                                                << hex("FF00") + kStatus << kStatusReply;
    // The echo comes from the line, not from the device, so a frame the device refuses is given
    // back too.
    QTest::newRow("on: a damaged frame, then NAK") << QStringList{"echo on"} << QByteArrayList{bad} << bad << hex("15");
    QTest::newRow("on: a silent device, the echo only") << QStringList{"echo on", "silent on"}
                                                        << QByteArrayList{kStatus} << kStatus << QByteArray();
    // Counted from 1: "from 5" drops the first four bytes, hence mid(4).
    QTest::newRow("from 5") << QStringList{"echo from 5"} << QByteArrayList{kStatus} << kStatus.mid(4)
                            << kStatusReply;
    // The first piece lies wholly before the cut and gives no echo; of bytes 3 to 6 in the second
    // piece, 5 and 6 are given back; the third comes back whole.
    QTest::newRow("from 5: pieces across the cut")
        << QStringList{"echo from 5"} << QByteArrayList{kStatus.left(2), kStatus.mid(2, 4), kStatus.mid(6)}
        << kStatus.mid(4) << kStatusReply;
    // The count starts anew with each frame, also when both came in one write.
    QTest::newRow("from 7: each of two frames in one write") << QStringList{"echo from 7"}
                                                             << QByteArrayList{kStatus + second}
                                                             << kStatus.mid(6) + second.mid(6)
                                                             << kStatusReply + secondReply;
    // Noise is not counted as part of the frame: FF comes back, and the frame is still cut at its
    // own fifth byte.
    QTest::newRow("from 5: noise is given back whole") << QStringList{"echo from 5"}
                                                       << QByteArrayList{hex("FF") + kStatus}
                                                       << hex("FF") + kStatus.mid(4) << kStatusReply;
    // The frame has 10 bytes, so nothing of it reaches position 11.
    QTest::newRow("from past the frame's end") << QStringList{"echo from 11"} << QByteArrayList{kStatus}
                                               << QByteArray() << kStatusReply;
    QTest::newRow("off") << QStringList{"echo on", "echo off"} << QByteArrayList{kStatus} << QByteArray()
                         << kStatusReply;
    QTest::newRow("reset turns it off") << QStringList{"echo on", "reset"} << QByteArrayList{kStatus}
                                        << QByteArray() << kStatusReply;
}

// Feeds the pieces one by one and gathers the echo and the device's answers apart, checking that
// within one feed no echo follows a send.
void TestDeviceModel::lineEcho()
{
    QFETCH(QStringList, controls);
    QFETCH(QByteArrayList, pieces);
    QFETCH(QByteArray, echo);
    QFETCH(QByteArray, answer);
    DeviceModel m;
    for (const QString& c : controls)
        QCOMPARE(m.control(c), QString("ok"));
    QByteArray echoed, answered;
    qint64 now = 1000;
    for (const QByteArray& piece : pieces) {
        bool deviceSent = false;
        for (const Action& a : m.feed(piece, now)) {
            if (a.kind == Action::Echo) {
                QVERIFY2(!deviceSent, "the echo comes before what the device sends");
                QCOMPARE(a.atUs, now);  // as the bytes come
                echoed += a.bytes;
            } else if (a.kind == Action::Send) {
                deviceSent = true;
                if (a.bytes != hex("16"))
                    answered += a.bytes;
            }
        }
        // The pieces come half a millisecond apart, faster than the line carries them, yet each
        // echo is due at its own piece's time.
        now += 500;
    }
    // Brings out a NAK that is still waiting; after whole frames it must add nothing.
    answered += sent(m.inputTimeout(now));
    QCOMPARE(echoed, echo);
    QCOMPARE(answered, answer);
}

// The device's line runs at its speed: requests take their line time at it, and a client set
// to another speed is heard as noise only, neither answered nor echoed.
void TestDeviceModel::lineSpeed_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("clientBaud");  // 0: not known, -1: not a plain rate
    QTest::addColumn<bool>("heard");
    QTest::newRow("1200") << 1200 << 1200 << true;
    QTest::newRow("9600") << 9600 << 9600 << true;
    QTest::newRow("19200") << 19200 << 19200 << true;
    QTest::newRow("115200") << 115200 << 115200 << true;
    QTest::newRow("client's speed not known") << 19200 << 0 << true;
    QTest::newRow("client at 9600, device at 19200") << 19200 << 9600 << false;
    QTest::newRow("client at 19200, device at 9600") << 9600 << 19200 << false;
    QTest::newRow("client at a speed that is no rate") << 9600 << -1 << false;
}

void TestDeviceModel::lineSpeed()
{
    QFETCH(int, baud);
    QFETCH(int, clientBaud);
    QFETCH(bool, heard);
    fpsim::ModelOptions o;
    o.baud = baud;
    DeviceModel m(o);
    QCOMPARE(m.control("echo on"), QString("ok"));
    const QByteArray second = DeviceModel::buildRequest(33, 74, {});
    // Both requests come in one write at time 0, with the speed the client is set to.
    const QList<Action> out = m.feed(kStatus + second, 0, clientBaud);
    if (!heard) {
        // All bytes are reported as one piece of noise. With echo on, a single action also proves
        // that nothing was given back.
        QCOMPARE(out.size(), 1);
        QCOMPARE(out[0].kind, Action::TraceRxNoise);
        QCOMPARE(out[0].bytes, kStatus + second);
        QCOMPARE(m.executedCount(), 0);
        QVERIFY(!m.hasPartialInput());
        return;
    }
    const QList<Action> replies = sends(out);
    QCOMPARE(replies.size(), 2);
    // The 10 bytes take their time at the device's speed, then come the 10 ms of work for a status
    // query.
    const qint64 firstReply = fpsim::lineTimeUs(10, baud) + 10'000;
    QCOMPARE(replies[0].atUs, firstReply);
    // the second request was on the line meanwhile; the device takes it once its reply has left
    QCOMPARE(replies[1].atUs, firstReply + fpsim::lineTimeUs(17, baud) + 10'000);
    QCOMPARE(sent(out), kStatusReply + QByteArray::fromHex("012B214A04808080808080053033393F03"));
}

// Steps: control lines, "req CMD DATA" (a request at the device's speed) or "heard BAUD" (a
// status query from a client set to that speed). `pairs`: key=value pairs the status shows.
void TestDeviceModel::statusLine_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pairs");

    // Sets each fault once, with values that can be told apart in the status, plus new rates. Used
    // with and without a reset after it, so both rows start from the same state.
    const QStringList injections{"error 66",   "silent on",   "bit 0 0 on",  "bit 5 7 off", "delay 30",
                                 "partial 4",  "nak 2",       "badsum 3",    "otherseq 1",  "stale 4",
                                 "garbage 04 FF", "reply 97 50", "reply 74", "work 69 20",  "echo from 5",
                                 "rates 1,2,3,4"};
    // The full list of pairs on a new device. Later rows name only the pairs they are about, and
    // the others are not compared.
    QTest::newRow("a device as it starts")
        << 9600 << QStringList{}
        << "receipt=none storno=no lines=0 clock=set rates=18.00,5.00,0.00,0.00 rates-set=no fiscalized=no "
           "records=0 executed=0 last-seq=none baud=9600 byte-us=1042 line-time=on client-baud=none echo=off "
           "silent=off error=0 bits-on=000000000000 bits-off=000000000000 delay=0 partial=off nak=0 badsum=0 "
           "otherseq=0 stale=0 garbage=none reply=none work=default";
    // The fourth field R makes the receipt a storno. Three requests from 32 on leave last-seq at
    // 34.
    QTest::newRow("a storno receipt with a line, paid")
        << 9600 << QStringList{"req 48 01,9582,1,R", "req 49 X\n\tA1.00*1", "req 53 \t"}
        << "receipt=paid storno=yes lines=1 executed=3 last-seq=34";
    QTest::newRow("rates written, a record added")
        << 9600 << QStringList{"req 96 10,5,0,0", "record 010216 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"}
        << "rates=10.00,5.00,0.00,0.00 rates-set=yes records=1";
    // Bit 0 of byte 0 shows as 01 in the first pair of digits, bit 7 of byte 5 as 80 in the last.
    // The replies are listed by rising command, 74 before 97, although they were set the other way
    // round.
    QTest::newRow("the faults in force") << 9600 << injections
                                         << "error=66 silent=on bits-on=010000000000 bits-off=000000000080 delay=30 "
                                            "partial=4 nak=2 badsum=3 otherseq=1 stale=4 garbage=04FF reply=74,97 "
                                            "work=69:20 echo=from-5 rates=1.00,2.00,3.00,4.00";
    // The rates given by a control line count as the device's state, not as a fault, so reset
    // leaves them.
    QTest::newRow("reset: faults off, the device's state stays")
        << 9600 << injections + QStringList{"reset"}
        << "error=0 silent=off bits-on=000000000000 bits-off=000000000000 delay=0 partial=off nak=0 badsum=0 "
           "otherseq=0 stale=0 garbage=none reply=none work=default echo=off rates=1.00,2.00,3.00,4.00";
    QTest::newRow("echo on") << 9600 << QStringList{"echo on"} << "echo=on";
    // The one request uses up one of the two NAKs and is not run; the work time stays set.
    QTest::newRow("nak and work counting down and changed")
        << 9600 << QStringList{"nak 2", "work 74 250", "req 74 "} << "nak=1 work=74:250 executed=0";
    // The client's speed is remembered although its request was only noise, so nothing was run.
    QTest::newRow("at 19200, heard from a client at 9600")
        << 19200 << QStringList{"heard 9600"} << "baud=19200 byte-us=521 client-baud=9600 executed=0";
    QTest::newRow("at 19200, heard from a client at 19200")
        << 19200 << QStringList{"heard 19200"} << "client-baud=19200 executed=1 last-seq=32";
}

void TestDeviceModel::statusLine()
{
    QFETCH(int, baud);
    QFETCH(QStringList, steps);
    QFETCH(QString, pairs);
    fpsim::ModelOptions o;
    o.baud = baud;
    Dev d(o);
    for (const QString& step : steps) {
        if (step.startsWith("req ")) {
            const QByteArray s = step.toLatin1();
            // The search starts after "req ", so it finds the space behind the command number; all
            // that follows is data, spaces included.
            const int sp = s.indexOf(' ', 4);
            d.cmd(s.mid(4, sp - 4).toInt(), s.mid(sp + 1));
        } else if (step.startsWith("heard ")) {
            // Goes round Dev::cmd(), which has no way to give the client's speed, but takes its
            // number from the same counter.
            d.m.feed(DeviceModel::buildRequest(d.seq++, 74, {}), 0, step.mid(6).toInt());
        } else {
            QCOMPARE(d.m.control(step), QString("ok"));
        }
    }
    const QString answer = d.m.control("status");
    QVERIFY2(answer.startsWith("ok "), qPrintable(answer));
    QHash<QString, QString> shown;
    for (const QString& pair : answer.mid(3).split(' ')) {
        const qsizetype eq = pair.indexOf('=');
        QVERIFY2(eq > 0, qPrintable(pair));
        // A key shown twice would hide its first value in the hash, so it is refused here.
        QVERIFY2(!shown.contains(pair.left(eq)), qPrintable(pair));
        shown.insert(pair.left(eq), pair.mid(eq + 1));
    }
    for (const QString& pair : pairs.split(' ')) {
        const qsizetype eq = pair.indexOf('=');
        // The key is put in front again so that a mismatch names the pair; an absent key shows as
        // "(missing)" and not as an empty value.
        QCOMPARE(pair.left(eq) + '=' + shown.value(pair.left(eq), "(missing)"), pair);
    }
}

// A refused control line says why and leaves the device as it was.
void TestDeviceModel::refusedControlLineChangesNothing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answer");
    const struct {
        const char* line;
        const char* answer;
    } rows[] = {
        {"", "error empty line"},
        {"bogus 1", "error unknown control line bogus"},
        {"status now", "error usage: status"},
        {"error 128", "error usage: error N"},
        {"bit 6 0 on", "error usage: bit BYTE BIT on|off|auto"},
        {"bit 0 8 on", "error usage: bit BYTE BIT on|off|auto"},
        {"bit 0 0 maybe", "error usage: bit BYTE BIT on|off|auto"},
        {"delay 600001", "error usage: delay MS"},
        {"work 74", "error usage: work CMD MS | work default"},
        {"work 256 10", "error usage: work CMD MS | work default"},
        {"nak", "error usage: nak N"},
        {"stale -1", "error usage: stale N"},
        {"badsum x", "error usage: badsum N"},
        {"otherseq 1 2", "error usage: otherseq N"},
        {"partial -1", "error usage: partial N|off"},
        {"silent maybe", "error usage: silent on|off"},
        {"garbage", "error usage: garbage HEX"},
        {"garbage 0", "error usage: garbage HEX"},
        {"reply 256", "error usage: reply CMD [HEX]"},
        {"reply 74 0", "error usage: reply CMD [HEX]"},
        {"rates 1,2,3", "error usage: rates a,b,c,d"},
        {"rates 100,0,0,0", "error usage: rates a,b,c,d"},
        {"record 320216 1", "error usage: record DDMMYY f1,...,f16"},
        {"record 010216 1,2", "error record needs 16 figures"},
        {"record 010216 1,x,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "error figure 2 is not an integer"},
        {"echo", "error usage: echo on|off | echo from K"},
        {"echo from 0", "error usage: echo on|off | echo from K"},
        {"echo from 256", "error usage: echo on|off | echo from K"},
        {"echo sideways", "error usage: echo on|off | echo from K"},
        {"reset now", "error usage: reset"},
        {"quit now", "error usage: quit"},
    };
    // A row needs a name that can be read in the output, so the empty line gets one.
    for (const auto& r : rows)
        QTest::newRow(r.line[0] ? r.line : "empty") << QString(r.line) << QString(r.answer);
}

void TestDeviceModel::refusedControlLineChangesNothing()
{
    QFETCH(QString, line);
    QFETCH(QString, answer);
    DeviceModel m;
    m.control("delay 7");  // a value a refused line must not overwrite
    const QString before = m.control("status");
    // Both start as true, so the refusal has to set them to false; left alone they would fail the
    // check.
    bool quit = true, drop = true;
    QCOMPARE(m.control(line, &quit, &drop), answer);
    QVERIFY(!quit && !drop);
    // The status lists the receipt, the faults and the counters, so comparing the whole line
    // covers them all at once.
    QCOMPARE(m.control("status"), before);
}

void TestDeviceModel::unknownCommandSetsInvalidBit()
{
    Dev d;
    const QByteArray r = d.cmd(0x33);
    // The reply still names the command it answers, with no data.
    QCOMPARE(r[3], char(0x33));
    QVERIFY(dataOf(r).isEmpty());
    // 82 is the constant top bit plus bit 1 of byte 0.
    QCOMPARE(statusOf(r), hex("828080808080"));
}

void TestDeviceModel::receiptFlow()
{
    Dev d;
    // 88 in the third byte is bit 3 of byte 2. It stays on through sales and payment and goes when
    // command 56 closes the receipt.
    QCOMPARE(statusOf(d.cmd(48, "01,9582,1")), hex("808088808080"));  // receipt open bit
    QVERIFY(d.m.receiptOpen());
    QCOMPARE(statusOf(d.cmd(49, "Hleb\n\tA10.00*2.000")), hex("808088808080"));
    // The group is given as the byte C1 here, and it counts as group B: the 550 is found in
    // dayTotals()[1]. The literal stops after \xC1 because a hex escape would swallow the
    // following 5 as another digit.
    QCOMPARE(statusOf(d.cmd(49, QByteArray("\xEC\xEB\xE5\xEA\xEE\n\t\xC1", 8) + "5.50*1")), hex("808088808080"));
    QCOMPARE(d.m.receiptLineCount(), 2);
    const QByteArray pay = d.cmd(53, "\t");
    // The sum in hundredths: 10.00 * 2 + 5.50 = 25.50.
    QCOMPARE(dataOf(pay), QByteArray("D2550"));
    QCOMPARE(statusOf(d.cmd(56)), hex("808080808080"));
    QVERIFY(!d.m.receiptOpen());
    // Closing the receipt is what moves its sums into the day totals; a sale or a payment alone
    // leaves them as they are.
    QCOMPARE(d.m.dayTotals()[0], 2000);
    QCOMPARE(d.m.dayTotals()[1], 550);
    QCOMPARE(d.m.dayTotals()[4], 305);  // 2000 * 18 / 118 = 305.08
    QCOMPARE(d.m.dayTotals()[5], 26);   // 550 * 5 / 105 = 26.19
    // The count of closed sales receipts; storno receipts are counted apart in [13].
    QCOMPARE(d.m.dayTotals()[12], 1);
    // storno
    d.cmd(48, "01,9582,1,R");
    d.cmd(49, "X\n\tD1.00*1");
    d.cmd(53, "\tC");
    d.cmd(56);
    // The 1.00 in group D goes into the storno figures and does not lower the sales.
    QCOMPARE(d.m.dayTotals()[11], 100);
    QCOMPARE(d.m.dayTotals()[13], 1);
}

void TestDeviceModel::receiptErrors()
{
    Dev d;
    // Byte 1 bit 1 says "not allowed in this state", byte 0 bit 0 "the data cannot be read". The
    // checks below tell these two apart.
    QVERIFY(bit(d.cmd(49, "X\n\tA1.00*1"), 1, 1));  // no receipt: not allowed
    QVERIFY(bit(d.cmd(53, "\t"), 1, 1));
    QVERIFY(bit(d.cmd(56), 1, 1));
    const QByteArray wrong = d.cmd(48, "01,1111,1");
    QVERIFY(bit(wrong, 1, 6));
    // The error number sits in status byte 3 below the top bit: 66 is 42 hex, sent as C2.
    QCOMPARE(quint8(statusOf(wrong)[3]), quint8(0x80 | 66));
    QVERIFY(!d.m.receiptOpen());
    // The third field is missing.
    QVERIFY(bit(d.cmd(48, "01,9582"), 0, 0));  // syntax
    d.cmd(48, "01,9582,1");
    QVERIFY(bit(d.cmd(49, "X\n\tA1,00*1"), 0, 0));  // comma as decimal separator
    QVERIFY(bit(d.cmd(49, "X\n\tE1.00*1"), 0, 0));  // no group E
    QVERIFY(bit(d.cmd(49, "X\tA1.00*1"), 0, 0));    // no line feed
    QVERIFY(bit(d.cmd(53, "\tX"), 0, 0));
    QVERIFY(bit(d.cmd(69, "3"), 1, 1));  // report while receipt open
    // A receipt without any line can be paid; afterwards it takes no more sales, though it is
    // still open.
    d.cmd(53, "\tN");
    QVERIFY(bit(d.cmd(49, "X\n\tA1.00*1"), 1, 1));  // sale after payment
    // None of the refused lines was added.
    QCOMPARE(d.m.receiptLineCount(), 0);
}

// P means taken and F refused. 99.99 is the largest rate, and exactly four have to be given.
void TestDeviceModel::taxRates_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("valid") << QByteArray("18.00,5.00,0.00,0.00") << QByteArray("P");
    QTest::newRow("integers") << QByteArray("18,5,0,10") << QByteArray("P");
    QTest::newRow("max") << QByteArray("99.99,0,0,0") << QByteArray("P");
    QTest::newRow("too large") << QByteArray("100,5,0,0") << QByteArray("F");
    QTest::newRow("three") << QByteArray("18,5,0") << QByteArray("F");
    QTest::newRow("empty pieces") << QByteArray(",,,") << QByteArray("F");
    QTest::newRow("negative") << QByteArray("-1,5,0,0") << QByteArray("F");
    QTest::newRow("comma decimal") << QByteArray("18.00,5.00,0.00,0.001") << QByteArray("F");
}

void TestDeviceModel::taxRates()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, answer);
    Dev d;
    // A copy taken before the request, so it does not follow a change in the model.
    const auto before = d.m.rates();
    const QByteArray r = d.cmd(96, data);
    QCOMPARE(dataOf(r), answer);
    // A refusal must keep all four old rates, also when the first ones in the data were good.
    if (answer == "F")
        QCOMPARE(d.m.rates(), before);
    else
        QVERIFY(bit(r, 5, 4));  // tax rates set
}

void TestDeviceModel::readRates()
{
    Dev d;
    QCOMPARE(dataOf(d.cmd(97)), QByteArray("18.00,5.00,0.00,0.00"));
    // Read back with two decimals each: 10 becomes 10.00 and 7.5 becomes 7.50, while 0.05 is kept
    // exactly.
    d.cmd(96, "10,7.5,0,0.05");
    QCOMPARE(dataOf(d.cmd(97)), QByteArray("10.00,7.50,0.00,0.05"));
    // The control line writes the same rates that commands 96 and 97 work on.
    QCOMPARE(d.m.control("rates 1,2,3,4"), QString("ok"));
    QCOMPARE(dataOf(d.cmd(97)), QByteArray("1.00,2.00,3.00,4.00"));
}

void TestDeviceModel::setClock()
{
    fpsim::ModelOptions o;
    o.clockUnset = true;
    Dev d(o);
    // Byte 0 bit 2 stays on until the clock is set; the two refused dates, one with a four-digit
    // year and one with day 32, do not clear it.
    QVERIFY(bit(d.cmd(74), 0, 2));
    QVERIFY(bit(d.cmd(61, "14-12-2025 09:05:07"), 0, 0));
    QVERIFY(bit(d.cmd(61, "32-12-25 09:05:07"), 0, 0));
    const QByteArray ok = d.cmd(61, "01-02-16 09:05:07");
    QCOMPARE(statusOf(ok), hex("808080808080"));
    // Day, month, year: 01-02-16 is 1 February. The comparison can be exact because Dev's clock
    // stands still; with a running one the device's time would have moved on.
    QCOMPARE(d.m.deviceNow(), QDateTime(QDate(2016, 2, 1), QTime(9, 5, 7)));
}

void TestDeviceModel::workTimes_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("workMs");
    QTest::newRow("status") << 74 << QByteArray() << 10;
    QTest::newRow("sale line") << 49 << QByteArray("X\n\tA1.00*1") << 80;
    QTest::newRow("close receipt") << 56 << QByteArray() << 600;
    // Commands 69 differ by their data: "3" works 2500 ms, "1" 4000 ms.
    QTest::newRow("X report") << 69 << QByteArray("3") << 2500;
    QTest::newRow("Z report, the longest report") << 69 << QByteArray("1") << 4000;
    QTest::newRow("full fiscal-memory report") << 94 << QByteArray("010216,090216") << 5000;
    QTest::newRow("manual transfer") << 173 << QByteArray("8047") << 3000;
    QTest::newRow("unknown command") << 0x21 << QByteArray() << 10;
}

// From the moment the request is received the device works: SYN every 60 ms, then the reply.
void TestDeviceModel::workTimes()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(int, workMs);
    // A new model has no open receipt, so the sale line and the closing are refused here; they
    // take their work time all the same.
    DeviceModel m;
    const qint64 now = 5'000'000;
    const QByteArray request = DeviceModel::buildRequest(40, cmd, data);
    // The work starts when the request's last byte is in, not when feed is called.
    const qint64 received = now + fpsim::lineTimeUs(request.size());
    const QList<Action> out = sends(m.feed(request, now));
    QVERIFY(!out.isEmpty());
    const int syns = int(out.size()) - 1;
    // One less than workMs, so that no SYN falls on the moment the reply is due: 600 ms gives 599
    // / 60 = 9, not 10. For 2500 ms it is 41, for 10 ms none.
    QCOMPARE(syns, (workMs - 1) / fpsim::kSynIntervalMs);
    for (int k = 0; k < syns; ++k) {
        QCOMPARE(out[k].bytes, hex("16"));
        // The first SYN comes a full interval after the request is in, not at once.
        QCOMPARE(out[k].atUs, received + qint64(k + 1) * fpsim::kSynIntervalMs * 1000);
    }
    QCOMPARE(out.last().bytes[0], kStx);
    QCOMPARE(out.last().bytes[2], char(40));
    QCOMPARE(quint8(out.last().bytes[3]), quint8(cmd));
    QCOMPARE(out.last().atUs, received + qint64(workMs) * 1000);
}

void TestDeviceModel::requestLineTime()
{
    // Each block has a model of its own, so the same number 32 runs every time and no line is
    // still busy from the block before.
    const QByteArray status = DeviceModel::buildRequest(32, 74, {});
    {   // in pieces faster than the line: received its line time after the first byte
        DeviceModel m;
        QVERIFY(sends(m.feed(status.left(3), 1000)).isEmpty());
        // Counted from the first piece at 1000; the arrival of the second at 2000 has no effect,
        // as the line would still be carrying the frame.
        QCOMPARE(lastAt(m.feed(status.mid(3), 2000)), 1000 + kStatusLineUs + 10'000);
    }
    {   // the last piece comes later than the line would bring it: received then
        DeviceModel m;
        m.feed(status.left(3), 1000);
        QCOMPARE(lastAt(m.feed(status.mid(3), 50'000)), 50'000 + 10'000);
    }
    {   // noise before the frame was on the line too
        DeviceModel m;
        QCOMPARE(lastAt(m.feed(hex("FFFF") + status, 0)), fpsim::lineTimeUs(2) + kStatusLineUs + 10'000);
    }
    {   // a malformed request is NAKed 5 ms after it is in
        DeviceModel m;
        QCOMPARE(lastAt(m.feed(hex("0124204A053030393403"), 0)), kStatusLineUs + 5'000);
    }
    {   // two requests back to back: the second waits until the first reply has left
        DeviceModel m;
        const QByteArray second = DeviceModel::buildRequest(33, 74, {});
        const QList<Action> out = sends(m.feed(status + second, 0));
        QCOMPARE(out.size(), 2);
        const qint64 firstReply = kStatusLineUs + 10'000;
        QCOMPARE(out[0].atUs, firstReply);
        // 17 bytes is the length of the first reply. The second request's own line time is not
        // added, since it was on the line while the device was busy.
        QCOMPARE(out[1].atUs, firstReply + fpsim::lineTimeUs(17) + 10'000);
    }
    {   // without line time: received when the last byte arrives
        fpsim::ModelOptions o;
        o.lineTime = false;
        DeviceModel m(o);
        QCOMPARE(lastAt(m.feed(status, 7000)), 7000 + 10'000);
    }
}

void TestDeviceModel::workControlLine()
{
    DeviceModel m;
    // Overrides the work time of one command; the SYN count follows it: 249 / 60 = 4.
    QCOMPARE(m.control("work 74 250"), QString("ok"));
    QCOMPARE(m.workMs(74, {}), 250);
    QCOMPARE(sends(m.feed(DeviceModel::buildRequest(32, 74, {}), 0)).size(), 5);  // 4 SYN, the reply
    QCOMPARE(m.control("work 69 20"), QString("ok"));  // X and Z alike
    QCOMPARE(m.workMs(69, "3"), 20);
    QCOMPARE(m.workMs(69, "1"), 20);
    QCOMPARE(m.control("work 7 1"), QString("ok"));  // an unknown command too
    QCOMPARE(m.workMs(7, {}), 1);
    QCOMPARE(m.control("work default"), QString("ok"));
    QCOMPARE(m.workMs(74, {}), 10);
    QCOMPARE(m.workMs(69, "1"), 4000);
    QCOMPARE(m.workMs(7, {}), 10);
    // A reset drops overrides as "work default" does, so closing a receipt takes its 600 ms again.
    m.control("work 56 0");
    m.control("reset");
    QCOMPARE(m.workMs(56, {}), 600);
    QVERIFY(m.control("work 256 10").startsWith("error"));
    QVERIFY(m.control("work 74").startsWith("error"));
    QVERIFY(m.control("work 74 -1").startsWith("error"));
}

void TestDeviceModel::replyFaults()
{
    Dev d;
    // nak: refused and not executed; the same frame sent again runs
    QCOMPARE(d.m.control("nak 2"), QString("ok"));
    // Sent three times unchanged: the two NAKs leave number 40 unused, so the third is run and not
    // answered as a repetition.
    const QByteArray open = DeviceModel::buildRequest(40, 48, "01,9582,1");
    QCOMPARE(sentButSyn(d.m.feed(open)), hex("15"));
    QCOMPARE(sentButSyn(d.m.feed(open)), hex("15"));
    QCOMPARE(d.m.executedCount(), 0);
    const QByteArray opened = sentButSyn(d.m.feed(open));
    // LEN 2E is 2B, the length of a reply without data, plus three data bytes.
    QVERIFY(opened.startsWith(hex("012E2830")));
    QVERIFY(d.m.receiptOpen());

    // badsum: the command runs, the reply's checksum is wrong
    QCOMPARE(d.m.control("badsum 1"), QString("ok"));
    const QByteArray bad = sentButSyn(d.m.feed(DeviceModel::buildRequest(41, 49, "X\n\tA1.00*1")));
    QCOMPARE(d.m.receiptLineCount(), 1);
    QVERIFY(bad.startsWith(hex("012B2931")));
    QVERIFY(!checksumOk(bad));
    QVERIFY(checksumOk(sentButSyn(d.m.feed(DeviceModel::buildRequest(42, 74, {})))));  // only the next one

    // otherseq: the command runs; one reply, well-formed, with SEQ + 1, and nothing else
    QCOMPARE(d.m.control("otherseq 1"), QString("ok"));
    // The number FF makes the raised one wrap to 00.
    const QByteArray other = sentButSyn(d.m.feed(DeviceModel::buildRequest(0xFF, 53, "\t")));
    // A single 01 in all that was sent: the wrong reply stands alone, with no right one after it.
    QCOMPARE(other.count('\x01'), 1);
    QCOMPARE(quint8(other[2]), quint8(0x00));
    QCOMPARE(quint8(other[3]), quint8(53));
    QVERIFY(checksumOk(other));
    QCOMPARE(dataOf(other), QByteArray("D100"));

    // stale: a well-formed answer to an earlier frame, then the real reply
    QCOMPARE(d.m.control("stale 1"), QString("ok"));
    const QByteArray closeReply = sentButSyn(d.m.feed(DeviceModel::buildRequest(43, 56, {})));
    // The kept reply has the number FF, not the 00 that otherseq put on the line. Its third status
    // byte is 88 because the receipt was still open at the payment.
    const QByteArray prev = DeviceModel::buildReply(0xFF, 53, "D100", {0x80, 0x80, 0x88, 0x80, 0x80, 0x80});
    QCOMPARE(closeReply.left(prev.size()), prev);  // the previous reply as it was built
    QVERIFY(closeReply.mid(prev.size()).startsWith(hex("012E2B38")));
    QVERIFY(!d.m.receiptOpen());
    QVERIFY(checksumOk(closeReply.mid(prev.size())));

    // reset clears them all
    d.m.control("nak 5");
    d.m.control("badsum 5");
    d.m.control("otherseq 5");
    d.m.control("stale 5");
    d.m.control("reset");
    // Each count was 5, so without the reset this request would meet them all.
    const QByteArray clean = sentButSyn(d.m.feed(DeviceModel::buildRequest(44, 74, {})));
    QVERIFY(clean.startsWith(hex("012B2C4A")));
    // The length of one reply without data, so nothing stale stands before it.
    QCOMPARE(clean.size(), 17);
    QVERIFY(checksumOk(clean));
    QVERIFY(d.m.control("nak").startsWith("error"));
    QVERIFY(d.m.control("stale -1").startsWith("error"));
}

void TestDeviceModel::staleWithoutEarlierReply()
{
    DeviceModel m;
    m.control("stale 1");
    const QList<Action> out = sends(m.feed(DeviceModel::buildRequest(32, 74, {}), 0));
    QCOMPARE(out.size(), 2);
    // With no earlier reply to send, the model makes one up for the number before: 32 - 1 = 1F,
    // which brings the sum from 39E to 39D.
    QCOMPARE(out[0].bytes, hex("012B1F4A04808080808080053033393D03"));  // status reply, SEQ 31
    QCOMPARE(out[1].bytes, hex("012B204A04808080808080053033393E03"));
    QCOMPARE(out[0].atUs, out[1].atUs);  // both leave when the work is done, the stale one first
}

void TestDeviceModel::resetCleansTheLine()
{
    DeviceModel m;
    m.feed(DeviceModel::buildRequest(32, 69, "1"), 0);  // a Z report: busy for 4 s
    // Four bytes of a second request, left waiting while the device is busy.
    m.feed(DeviceModel::buildRequest(33, 74, {}).left(4), 0);
    bool drop = false;
    QCOMPARE(m.control("reset", nullptr, &drop), QString("ok"));
    // A reset reports true here and another line, as the delay below, reports false, although drop
    // was true before it.
    QVERIFY(drop);
    QVERIFY(!m.hasPartialInput());
    // the next request is worked on at once, not after the Z report
    QCOMPARE(lastAt(m.feed(DeviceModel::buildRequest(34, 74, {}), 100'000)), 100'000 + kStatusLineUs + 10'000);
    QCOMPARE(m.records().size(), 1);  // the Z report itself was done
    QCOMPARE(m.control("delay 5", nullptr, &drop), QString("ok"));
    QVERIFY(!drop);
}

void TestDeviceModel::exportSums()
{
    Dev d;
    QCOMPARE(d.m.control("record 010216 100,250,0,0,0,0,0,0,0,0,0,0,1,0,0,0"), QString("ok"));
    QCOMPARE(d.m.control("record 020216 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"), QString("ok"));
    QCOMPARE(d.m.control("record 040216 1000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"), QString("ok"));
    // From the first date up to, but not including, the second: only the record of 1 February. The
    // leading 1 is not a figure, so figure 1 is at index 1.
    QCOMPARE(dataOf(d.cmd(146, "010216,4,020216")), QByteArray("1,100,250,0,0,0,0,0,0,0,0,0,0,1,0,0,0"));
    // The end may be a day without a record. Figures are added one by one: 100 + 1, 250 + 2, and
    // so on to 1 + 13 in the thirteenth.
    QCOMPARE(dataOf(d.cmd(146, "010216,4,030216")), QByteArray("1,101,252,3,4,5,6,7,8,9,10,11,12,14,14,15,16"));
    // Equal dates mean that one day; by the rule for the end alone the range would be empty.
    QCOMPARE(dataOf(d.cmd(146, "020216,4,020216")), QByteArray("1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"));
    QCOMPARE(dataOf(d.cmd(146, "030216,4,040216")), QByteArray("F"));  // up to, not including
    QCOMPARE(dataOf(d.cmd(146, "010216,4,050216")).split(',').value(1), QByteArray("1101"));
    // replace a record
    d.m.control("record 040216 7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // A second record for a date takes the place of the first: 7, not 1007.
    QCOMPARE(dataOf(d.cmd(146, "040216,4,040216")).split(',').value(1), QByteArray("7"));
    // The middle field has to be 4, and the dates six plain digits, as the next check shows.
    QVERIFY(bit(d.cmd(146, "010216,3,020216"), 0, 0));
    QVERIFY(bit(d.cmd(146, "01.02.16,4,020216"), 0, 0));
}

void TestDeviceModel::zReportMakesRecord()
{
    fpsim::ModelOptions o;
    // Gives the three days before kNow a record each, 11 to 13 December; the day itself is left
    // for the Z report.
    o.seedDays = 3;
    Dev d(o);
    QCOMPARE(d.m.records().size(), 3);
    QCOMPARE(d.m.records().first().date, QDate(2025, 12, 11));
    QCOMPARE(d.m.records().first().figures[0], 103);  // figure 1 = 100 + 3 days ago
    d.cmd(48, "01,9582,1");
    d.cmd(49, "X\n\tA12.34*1");
    d.cmd(53, "\t");
    d.cmd(56);
    // Makes the service sum part of the day, so that the record below has a figure outside the
    // sales.
    d.cmd(70, "100.00");
    d.cmd(69, "3");  // X report changes nothing
    QCOMPARE(d.m.records().size(), 3);
    const QByteArray z = d.cmd(69, "1");
    QCOMPARE(statusOf(z), hex("808080808080"));
    QCOMPARE(d.m.records().size(), 4);
    QCOMPARE(d.m.records().last().date, QDate(2025, 12, 14));
    // The day's figures moved into the record, and the totals start again from zero.
    QCOMPARE(d.m.dayTotals()[0], 0);
    // 1234 from the sale, 188 as its VAT (1234 * 18 / 118 = 188.24), one receipt, and 10000 for
    // the 100.00 put in.
    QCOMPARE(dataOf(d.cmd(146, "141225,4,141225")), QByteArray("1,1234,0,0,0,188,0,0,0,0,0,0,0,1,0,10000,0"));
}

void TestDeviceModel::serviceSum()
{
    Dev d;
    QCOMPARE(statusOf(d.cmd(70, "100.00")), hex("808080808080"));
    QCOMPARE(statusOf(d.cmd(70, "-50.00")), hex("808080808080"));
    // Blanks around the number are accepted, while an empty text is not.
    QCOMPARE(statusOf(d.cmd(70, " 5 ")), hex("808080808080"));
    QVERIFY(bit(d.cmd(70, ""), 0, 0));
    QVERIFY(bit(d.cmd(70, "abc"), 0, 0));
    QVERIFY(bit(d.cmd(70, "1,50"), 0, 0));
    // 100.00 and 5 in, as hundredths. The 50.00 taken out is kept apart and without its sign, in
    // [15].
    QCOMPARE(d.m.dayTotals()[14], 10500);
    QCOMPARE(d.m.dayTotals()[15], 5000);
}

void TestDeviceModel::transferCode()
{
    Dev d;
    QVERIFY(bit(d.cmd(173, "1234"), 1, 6));
    QCOMPARE(statusOf(d.cmd(173, "8047")), hex("808080808080"));
    // The accepted code is an option of the model: a code refused by the first device is taken by
    // this one.
    fpsim::ModelOptions o;
    o.transferCode = "1234";
    Dev e(o);
    QCOMPARE(statusOf(e.cmd(173, "1234")), hex("808080808080"));
}

void TestDeviceModel::injections()
{
    Dev d;
    QCOMPARE(d.m.control("error 109"), QString("ok"));
    // 109 is 6D hex; with the top bit it is ED.
    QCOMPARE(statusOf(d.cmd(74)), hex("8080 80ED 8080"));
    QCOMPARE(statusOf(d.cmd(74)), hex("808080ED8080"));  // sticky
    d.m.control("error 0");
    d.m.control("bit 0 0 on");
    d.m.control("bit 0 7 off");
    // Starting from 80, bit 0 forced on gives 81 and bit 7 forced off leaves 01.
    QCOMPARE(statusOf(d.cmd(74)), hex("018080808080"));
    d.m.control("reset");
    d.m.control("partial 5");
    // The reply is cut after its fifth byte, and the rest is not sent later.
    QCOMPARE(d.cmd(74).size(), 5);
    d.m.control("partial off");
    d.m.control("garbage 04 FF 05");
    QVERIFY(d.cmd(74).startsWith(hex("04FF05012B")));
    QVERIFY(d.cmd(74).startsWith(hex("012B")));  // garbage only once
    d.m.control("delay 500");
    {
        // A new model, because d has already answered requests at time 0 and its next reply would
        // wait for those.
        DeviceModel m;
        m.control("delay 500");
        // The delay is added to the 10 ms of work.
        QCOMPARE(lastAt(m.feed(DeviceModel::buildRequest(100, 74, {}), 0)), kStatusLineUs + 510'000);
    }
    d.m.control("delay 0");
    d.m.control("silent on");
    QVERIFY(d.cmd(74).isEmpty());
    // An unknown command gets no answer either, not even the invalid bit.
    QVERIFY(d.cmd(0x21).isEmpty());
    d.m.control("silent off");
    QVERIFY(!d.cmd(74).isEmpty());
    QVERIFY(d.m.control("bogus").startsWith("error"));
    QVERIFY(d.m.control("error 200").startsWith("error"));
    QVERIFY(d.m.control("record 010216 1,2").startsWith("error"));
    bool quit = false;
    QCOMPARE(d.m.control("quit", &quit), QString("ok"));
    QVERIFY(quit);
}

// Steps are "CMD DATA" requests or "ctl LINE" control lines; the last one is sent
// `repeat` times and its reply checked. Amounts live in signed 64-bit hundredths.
void TestDeviceModel::amountsTheDeviceCannotHold_data()
{
    QTest::addColumn<QByteArrayList>("steps");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<bool>("syntax");      // byte 0 bit 0 of the last reply
    QTest::addColumn<bool>("overflow");    // byte 1 bit 0 of the last reply
    QTest::addColumn<bool>("totalsKept");  // the last request left the day totals as they were
    QTest::addColumn<int>("lines");        // receipt lines afterwards (-1: not checked)
    QTest::addColumn<QByteArray>("data");  // data of the last reply (null: not checked)

    const QByteArray open = "48 01,9582,1";
    // Close under the largest signed 64-bit number, 9223372036854775807: only 36854868041
    // hundredths are left, less than the 40000000000 of the lines at 400000000.00 below.
    const QByteArray nearMax = "49 X\n\tA999999999999.99*92233.720";  // 9223371999999907766 hundredths
    QTest::newRow("price x quantity far beyond a line")
        << QByteArrayList{open, "49 X\n\tA999999999999.99*999999999999.999"} << 1 << true << false << true << 0
        << QByteArray();
    // A thousandth more in quantity adds about 100000000000 hundredths and passes the limit. A
    // line too large in itself counts as a syntax error; overflow is kept for sums.
    QTest::newRow("price x quantity just past a line")
        << QByteArrayList{open, "49 X\n\tA999999999999.99*92233.721"} << 1 << true << false << true << 0
        << QByteArray();
    QTest::newRow("largest line fits") << QByteArrayList{open, nearMax} << 1 << false << false << true << 1
                                       << QByteArray();
    // The second line goes to group B, so it is the receipt's total that overflows, not the sum of
    // one group.
    QTest::newRow("receipt total would overflow")
        << QByteArrayList{open, nearMax, "49 Y\n\tB400000000.00*1"} << 1 << false << true << true << 1
        << QByteArray();
    QTest::newRow("payment of the largest receipt")
        << QByteArrayList{open, nearMax, "53 \t"} << 1 << false << false << true << 1
        << QByteArray("D9223371999999907766");
    // The new receipt is small by itself; with the closed one, group A's day total would pass the
    // limit. The sale line is refused already, not the closing, so no lines are left.
    QTest::newRow("day total of a group would overflow")
        << QByteArrayList{open, nearMax, "53 \t", "56 ", open, "49 Y\n\tA400000000.00*1"} << 1 << false << true
        << true << 0 << QByteArray();
    QTest::newRow("storno day total would overflow")
        << QByteArrayList{"48 01,9582,1,R", nearMax, "53 \t", "56 ", "48 01,9582,1,R", "49 Y\n\tA400000000.00*1"}
        << 1 << false << true << true << 0 << QByteArray();
    // 92233 sums of 99999999999999 hundredths stay under the limit; the 92234th does not fit.
    QTest::newRow("service sums in would overflow")
        << QByteArrayList{"70 999999999999.99"} << 92234 << false << true << true << -1 << QByteArray();
    QTest::newRow("service sums out would overflow")
        << QByteArrayList{"70 -999999999999.99"} << 92234 << false << true << true << -1 << QByteArray();
    QTest::newRow("export sum would overflow")
        << QByteArrayList{"ctl record 010216 9223372036854775807,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                          "ctl record 020216 1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "146 010216,4,030216"}
        << 1 << false << true << true << -1 << QByteArray("F");
    // The least number is one further from zero than the largest, so -1 would still fit and -2 is
    // needed to pass it.
    QTest::newRow("export sum would go below the least")
        << QByteArrayList{"ctl record 010216 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-9223372036854775807",
                          "ctl record 020216 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-2", "146 010216,4,030216"}
        << 1 << false << true << true << -1 << QByteArray("F");
    QTest::newRow("export of the largest figure")
        << QByteArrayList{"ctl record 010216 9223372036854775807,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "146 010216,4,020216"}
        << 1 << false << false << true << -1 << QByteArray("1,9223372036854775807,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

void TestDeviceModel::amountsTheDeviceCannotHold()
{
    QFETCH(QByteArrayList, steps);
    QFETCH(int, repeat);
    QFETCH(bool, syntax);
    QFETCH(bool, overflow);
    QFETCH(bool, totalsKept);
    QFETCH(int, lines);
    QFETCH(QByteArray, data);
    Dev d;
    QByteArray reply;
    fpsim::Figures before{};
    for (int i = 0; i < steps.size(); ++i) {
        const QByteArray& step = steps[i];
        const int sp = step.indexOf(' ');
        const bool last = i == steps.size() - 1;
        for (int k = 0; k < (last ? repeat : 1); ++k) {
            // Taken anew before each request, so at the end it holds the totals just before the
            // last one, not those at the start.
            before = d.m.dayTotals();
            if (step.startsWith("ctl ")) {
                QCOMPARE(d.m.control(QString::fromLatin1(step.mid(4))), QString("ok"));
                continue;
            }
            reply = d.cmd(step.left(sp).toInt(), step.mid(sp + 1));
            // All repetitions but the last must pass. This fixes the overflow to exactly the last
            // request and not somewhere before it.
            if (last && k + 1 < repeat)
                QVERIFY2(!bit(reply, 1, 0), qPrintable(QString("request %1 of %2").arg(k + 1).arg(repeat)));
        }
    }
    QCOMPARE(bit(reply, 0, 0), syntax);
    QCOMPARE(bit(reply, 1, 0), overflow);
    if (totalsKept)
        QCOMPARE(d.m.dayTotals(), before);
    if (lines >= 0)
        QCOMPARE(d.m.receiptLineCount(), lines);
    // A null array means "not checked"; an empty one that is not null would demand a reply without
    // data.
    if (!data.isNull())
        QCOMPARE(dataOf(reply), data);
}

void TestDeviceModel::vatOfTheLargestReceipt()
{
    // 9223371999999907766 * 18 / 118, rounded: exact, although amount * rate does not fit
    Dev d;
    d.cmd(48, "01,9582,1");
    // A single line of the largest size, so the group's day total equals the line's amount.
    d.cmd(49, "X\n\tA999999999999.99*92233.720");
    d.cmd(53, "\t");
    QCOMPARE(statusOf(d.cmd(56)), hex("808080808080"));
    QCOMPARE(d.m.dayTotals()[0], Q_INT64_C(9223371999999907766));
    // The exact quotient ends in 557.53 and is rounded up to 558; cutting it off would give 557. A
    // double could not hold the result either: near this size its values lie 256 apart.
    QCOMPARE(d.m.dayTotals()[4], Q_INT64_C(1406955050847443558));
}

// The model needs no window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestDeviceModel)
#include "tst_device_model.moc"
