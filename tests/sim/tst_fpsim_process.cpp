// fpsim as a program, driven through the FpsimProcess fixture: the published port,
// the wire, control lines, trace parsing, and a QSerialPort client as fptool uses it.
#include "fpsim_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The reference request of these tests, with LEN 24, SEQ 20, CMD 4A (74) and no data. The checksum
// adds LEN to 05, so 24+20+4A+05 = 93 hex, sent as four hex digits with 30 added to each: 30 30 39
// 33. It is 10 bytes long, which the timing floors below count on.
const QByteArray kStatusQuery = QByteArray::fromHex("0124204A053030393303");

// Minimal raw client on the published link (plain POSIX, independent of fptool).
class RawClient {
public:
    explicit RawClient(const QString& path, speed_t speed = B9600)
    {
        // O_NOCTTY keeps the pty from becoming the test's controlling terminal. O_NONBLOCK lets
        // the read loops below end when nothing is waiting, where a blocking read would hang the
        // test.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0) {
            termios t{};
            tcgetattr(m_fd, &t);
            // Raw mode is essential: with the usual line handling the terminal would treat 03 (the
            // end of each frame) and 15 (NAK) as its interrupt and line-kill characters, hold
            // input back until a newline, and echo what arrives.
            cfmakeraw(&t);
            // The speed does not slow a pty down, but it is stored in the terminal settings, where
            // fpsim reads it. lineSpeed() uses this to be heard or taken for noise.
            cfsetspeed(&t, speed);
            tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    // A failed QCOMPARE returns from this helper and not from the test function, so the test is
    // marked as failed but its next lines still run.
    void write(const QByteArray& b) { QCOMPARE(::write(m_fd, b.constData(), size_t(b.size())), ssize_t(b.size())); }
    // Everything that arrives within waitMs (a fixed wait, then one read).
    QByteArray readAfter(int waitMs)
    {
        QThread::msleep(ulong(waitMs));
        QByteArray out;
        char buf[512];
        ssize_t n;
        // Reads until the pty has nothing more, so a later call starts with bytes that arrive
        // after this one.
        while ((n = ::read(m_fd, buf, sizeof buf)) > 0)
            out.append(buf, int(n));
        return out;
    }
    // Reads as the bytes arrive until `frames` whole frames (01, LEN, ..., as long as LEN says)
    // are in; SYN and other bytes before them are kept. limitMs only keeps a broken fpsim from
    // hanging the test.
    QByteArray readFrames(int frames = 1, int limitMs = 10000)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        // All the bytes are counted again after each read, because a frame may arrive in pieces.
        // Reading is in chunks, so the result can hold more than the frames asked for. At the time
        // limit it returns what there is, and the caller's comparison has to catch that.
        while (countFrames(out) < frames && t.elapsed() < limitMs) {
            pollfd p{m_fd, POLLIN, 0};
            // The short poll returns every 20 ms at the latest, so that the time limit is checked
            // even when the line stays silent.
            if (::poll(&p, 1, 20) > 0) {
                char buf[512];
                const ssize_t n = ::read(m_fd, buf, sizeof buf);
                if (n > 0)
                    out.append(buf, int(n));
            }
        }
        return out;
    }
    static int countFrames(const QByteArray& bytes)
    {
        int count = 0;
        qsizetype pos = 0;
        // The search needs the byte after 01 too, since LEN gives the size of the frame.
        while ((pos = bytes.indexOf('\x01', pos)) >= 0 && pos + 1 < bytes.size()) {
            // LEN carries an offset of 20 hex and counts LEN itself up to 05; the 6 adds the
            // leading 01, the four checksum digits and the closing 03. The status query has LEN
            // 24: 4 + 6 = 10 bytes. Its reply has LEN 2B: 11 + 6 = 17 bytes.
            const qsizetype end = pos + quint8(bytes[pos + 1]) - 0x20 + 6;
            if (end > bytes.size())
                break;
            ++count;
            // Continuing after the frame's end keeps a 01 inside a frame from being taken for the
            // start of another.
            pos = end;
        }
        return count;
    }

private:
    int m_fd = -1;
};

// Request frame built here by hand (the fixture has no frame builder on purpose).
QByteArray request(int seq, int cmd, const QByteArray& data)
{
    QByteArray body;
    // The 24 hex is the offset 20 plus the four bytes LEN, SEQ, CMD and 05. Nine bytes of data, as
    // in "01,9582,1", give 2D. LEN is a single byte, so data must stay short enough for the sum to
    // fit.
    body += char(0x24 + data.size());
    body += char(seq);
    body += char(cmd);
    body += data;
    body += char(0x05);
    unsigned s = 0;
    for (char ch : body)
        s += quint8(ch);
    QByteArray req = char(0x01) + body;
    // Sends the sum from its highest hex digit to its lowest, with 30 added and no step to
    // letters, so A becomes 3A. For SEQ 32, CMD 74 and no data the sum is A5, sent as 30 30 3A 35.
    for (int sh = 12; sh >= 0; sh -= 4)
        req += char(0x30 + ((s >> sh) & 0xF));
    return req + char(0x03);
}

// Works the checksum out again from the received bytes. It expects one whole frame beginning at
// 01, because it finds the digits by counting back from the end: the last five bytes are the four
// digits and 03. The closing 03 itself is not looked at.
bool checksumOk(const QByteArray& frame)
{
    unsigned s = 0;
    for (qsizetype i = 1; i < frame.size() - 5; ++i)
        s += quint8(frame[i]);
    for (int k = 0; k < 4; ++k)
        if (quint8(frame[frame.size() - 5 + k]) != 0x30 + ((s >> (12 - 4 * k)) & 0xF))
            return false;
    return true;
}

// The frames in what was read, without the SYN and other bytes between them.
QList<QByteArray> framesIn(const QByteArray& bytes)
{
    QList<QByteArray> out;
    qsizetype pos = 0;
    while ((pos = bytes.indexOf('\x01', pos)) >= 0 && pos + 1 < bytes.size()) {
        // Same length rule as countFrames(), but a frame cut off at the end is still returned,
        // shortened. Callers should first wait for whole frames with readFrames().
        const qsizetype len = quint8(bytes[pos + 1]) - 0x20 + 6;
        out.append(bytes.mid(pos, len));
        pos += len;
    }
    return out;
}

// Runs fpsim by hand (not through the fixture) with this environment; returns its exit code,
// or 0 when it came up (it is then stopped). stderr goes to *err.
int runFpsim(const QProcessEnvironment& env, QByteArray* err, QString* link = nullptr, const QStringList& args = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    // With --exit-on-eof fpsim ends when its standard input closes, which is how it is stopped
    // below.
    p.start(QStringLiteral(FPSIM_PATH), QStringList{QStringLiteral("--exit-on-eof")} + args);
    if (!p.waitForStarted(5000))
        return -1;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Ends on the ready line or as soon as the process exits, so a refusal is noticed without
    // sitting out the five seconds.
    while (p.state() == QProcess::Running && !out.contains("ready\n") && t.elapsed() < 5000) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
    }
    if (p.state() == QProcess::Running) {
        // Takes the second word of the first output line; unsetXdgUsesPrivateTempFolder() expects
        // the port's name there.
        if (link)
            *link = QString::fromUtf8(out.split('\n').value(0).split(' ').value(1));
        p.closeWriteChannel();
        p.waitForFinished(3000);
        *err = p.readAllStandardError();
        return 0;
    }
    *err = p.readAllStandardError();
    return p.exitCode();
}

}  // namespace

// Drives a real fpsim process from both sides: bytes go over the pty through RawClient or
// QSerialPort, while control lines and the parsed trace go through the fixture. Each test starts a
// process of its own, so sequence numbers, injected faults and trace lines do not carry over.
// Tests of startup refusals and folder rules use runFpsim() with a temporary folder instead. A
// slot ending in _data supplies the rows for the test of the same name.
class TestFpsimProcess : public QObject {
    Q_OBJECT
private slots:
    void publishesPortAndRemovesLink();
    void statusQueryOverPty();
    void controlLinesAndInjections();
    void malformedAndSplitRequests();
    void duplicateSequenceAndTraceClear();
    void busyDeviceSendsSyn();
    void resetDropsTheWorkInProgress();
    void pacedReplyTakesLineTime();
    void replyFaultsOnTheWire();
    void portsFolderMustBeTheUsers_data();
    void portsFolderMustBeTheUsers();
    void unsetXdgUsesPrivateTempFolder();
    void exportFromSeededRecords();
    void lineSpeed_data();
    void lineSpeed();
    void refusesWrongArguments_data();
    void refusesWrongArguments();
    void echoingLine_data();
    void echoingLine();
    void qSerialPortClient();
    void qSerialPortSpeedIsHeard();
    void secondName();
};

void TestFpsimProcess::publishesPortAndRemovesLink()
{
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    QString link;
    {
        // The inner block makes the fixture's destructor run before the checks after it, which are
        // about what remains once fpsim is gone.
        FpsimProcess sim;
        QVERIFY(sim.start());
        QCOMPARE(sim.portName(), QString("fpsim0"));
        QVERIFY(sim.ptyPath().startsWith("/dev/pts/"));
        link = sim.linkPath();
        QCOMPARE(link, qEnvironmentVariable("XDG_RUNTIME_DIR") + "/fptool/ports/fpsim0");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::symLinkTarget(link), sim.ptyPath());
        QVERIFY(sim.isRunning());
    }
    // Both checks are needed: exists() follows a link, so it is also false for a link left behind
    // that points to a vanished pty.
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
    QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), before);
}

void TestFpsimProcess::statusQueryOverPty()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    QVERIFY(c.ok());
    c.write(kStatusQuery);
    const QByteArray reply = c.readFrames();
    // LEN 2B, the request's SEQ and CMD, 04, six status bytes of 80, then 05. The sum is
    // 2B+20+4A+04 + 6 x 80 + 05 = 39E hex, sent as 30 33 39 3E.
    QCOMPARE(reply, QByteArray::fromHex("012B204A04808080808080053033393E03"));
    QVERIFY(sim.waitForRequests(1));
    QCOMPARE(sim.requests(), QList<QByteArray>{kStatusQuery});
    QCOMPARE(sim.replies(), QList<QByteArray>{reply});
    QCOMPARE(FpsimProcess::requestCmd(sim.requests()[0]), 74);
    QCOMPARE(FpsimProcess::requestSeq(sim.requests()[0]), 32);
    QVERIFY(FpsimProcess::requestData(sim.requests()[0]).isEmpty());
    QCOMPARE(FpsimProcess::replyStatus(reply), QByteArray(6, char(0x80)));
}

void TestFpsimProcess::controlLinesAndInjections()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    QVERIFY(sim.control("error 66"));
    QVERIFY(!sim.control("nonsense"));
    QVERIFY(sim.lastControlAnswer().startsWith("error"));
    c.write(kStatusQuery);
    // Error 66 is 42 hex; with the high bit set it shows up as C2 in the fourth status byte, while
    // the others stay at 80.
    QCOMPARE(FpsimProcess::replyStatus(c.readFrames()), QByteArray::fromHex("808080C28080"));
    QVERIFY(sim.control("reset"));
    QVERIFY(sim.control("silent on"));
    // Every request from here on has a new sequence number (21, 22, 23, 24), because a repeated
    // one would get the earlier reply again, as duplicateSequenceAndTraceClear() shows. The
    // checksum rises with it: 94, 95, 96, 97.
    c.write(QByteArray::fromHex("0124214A053030393403"));
    QVERIFY(c.readAfter(150).isEmpty());
    QVERIFY(sim.control("silent off"));
    QVERIFY(sim.control("delay 300"));
    c.write(QByteArray::fromHex("0124224A053030393503"));
    QVERIFY(c.readAfter(150).isEmpty());           // late: not there when fptool reads
    QCOMPARE(c.readFrames().size(), 17);  // ... but it comes
    QVERIFY(sim.control("delay 0"));
    QVERIFY(sim.control("partial 8"));
    c.write(QByteArray::fromHex("0124234A053030393603"));
    // The first 8 of the reply's 17 bytes, and nothing more within the wait. readAfter() is used
    // since readFrames() would wait for a whole frame until its limit.
    QCOMPARE(c.readAfter(150), QByteArray::fromHex("012B234A04808080"));
    QVERIFY(sim.control("partial off"));
    QVERIFY(sim.control("garbage 06 06"));
    c.write(QByteArray::fromHex("0124244A053030393703"));
    // The two injected bytes stand before the frame; readFrames() keeps them but does not count
    // them.
    QVERIFY(c.readFrames().startsWith(QByteArray::fromHex("0606012B24")));
    QVERIFY(sim.control("quit"));
    // The process ends some time after the control line is answered, so this is polled. The link
    // must be gone on this way out too, not just when the fixture is destroyed.
    QTRY_VERIFY(!sim.isRunning());
    QVERIFY(!QFileInfo(sim.linkPath()).isSymLink());
}

void TestFpsimProcess::malformedAndSplitRequests()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    c.write(QByteArray::fromHex("0124204A053030393403"));  // bad checksum
    QCOMPARE(c.readAfter(100), QByteArray::fromHex("15"));
    // A refused frame is listed apart from the accepted requests, so a test can tell that it
    // arrived from whether it was carried out.
    QCOMPARE(sim.badRequests(), QList<QByteArray>{QByteArray::fromHex("0124204A053030393403")});
    QVERIFY(sim.requests().isEmpty());
    // a request in three pieces
    c.write(kStatusQuery.left(3));
    // The pauses must stay well below the quiet time after which fpsim gives up on an incomplete
    // request, or the pieces would be refused with a NAK.
    QThread::msleep(10);
    c.write(kStatusQuery.mid(3, 4));
    QThread::msleep(10);
    c.write(kStatusQuery.mid(7));
    QCOMPARE(c.readFrames().size(), 17);
    // an incomplete request is NAKed once the line goes quiet
    c.write(kStatusQuery.left(6));
    QCOMPARE(c.readAfter(150), QByteArray::fromHex("15"));
    QCOMPARE(sim.badRequests().size(), 2);
}

void TestFpsimProcess::duplicateSequenceAndTraceClear()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    c.write(kStatusQuery);
    const QByteArray first = c.readFrames();
    // Emptying the trace first makes the count of one below stand for the repeated request alone.
    sim.clearTrace();
    QVERIFY(sim.requests().isEmpty());
    QVERIFY(sim.replies().isEmpty());
    c.write(kStatusQuery);  // same sequence number: the reply is repeated
    QCOMPARE(c.readFrames(), first);
    QCOMPARE(sim.requests().size(), 1);
}

void TestFpsimProcess::busyDeviceSendsSyn()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    QVERIFY(sim.control("work 69 400"));  // a short Z report: SYN at 60, 120, ..., 360 ms
    RawClient c(sim.linkPath());
    // CMD 45 (69) with one data byte, 31. The sum 25+21+45+31+05 = C1 hex gives the digits 30 30
    // 3C 31. fromHex() skips the space in the text.
    c.write(QByteArray::fromHex("0125214531053030 3C3103"));
    const QByteArray got = c.readFrames();
    const qsizetype start = got.indexOf('\x01');
    // A SYN every 60 ms fits six times into 400 ms; the seventh would be due at 420, after the
    // work is done.
    QCOMPARE(got.left(start), QByteArray(6, char(0x16)));
    QVERIFY(got.mid(start).startsWith(QByteArray::fromHex("012C2145")));
    QCOMPARE(FpsimProcess::replyStatus(got.mid(start)), QByteArray(6, char(0x80)));
    QCOMPARE(sim.replyFrames().size(), 1);
    QCOMPARE(sim.replies().size(), 7);  // six SYN, the reply: one trace line each
}

void TestFpsimProcess::resetDropsTheWorkInProgress()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    c.write(QByteArray::fromHex("0125214531053030 3C3103"));  // Z report: 4 s of work
    // Without this wait the reset could arrive before the work had begun, and the test would prove
    // nothing.
    QTRY_VERIFY(!sim.replies().isEmpty());                   // the first SYN is out
    QVERIFY(sim.control("reset"));
    c.readAfter(0);
    c.write(kStatusQuery);
    const QByteArray reply = c.readFrames();
    // SYN bytes still on their way when the line was emptied may come before the reply, so the
    // comparison starts at 01.
    QCOMPARE(reply.mid(reply.indexOf('\x01')), QByteArray::fromHex("012B204A04808080808080053033393E03"));
    QCOMPARE(sim.replyFrames().size(), 1);  // the Z report's reply never went out
}

void TestFpsimProcess::pacedReplyTakesLineTime()
{
    // The request's 10 bytes, 10 ms of work and the reply's 17 bytes, at 1.04 ms a byte:
    // the reply cannot be complete sooner (a floor only; no upper bound is asserted).
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    QElapsedTimer t;
    t.start();
    c.write(kStatusQuery);
    const QByteArray reply = c.readFrames();
    const qint64 elapsed = t.elapsed();
    QCOMPARE(reply, QByteArray::fromHex("012B204A04808080808080053033393E03"));
    // 37 is the time before the last byte can start: 10 request bytes and 16 reply bytes at 1.04
    // ms are 27 ms, plus 10 ms of work. The clock starts before the write, so a slow machine can
    // only add to it.
    QVERIFY2(elapsed >= 37, qPrintable(QString("complete after %1 ms").arg(elapsed)));
}

void TestFpsimProcess::replyFaultsOnTheWire()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    QVERIFY(sim.control("work 48 0"));
    RawClient c(sim.linkPath());
    // nak: refused, not executed; the same frame again runs
    QVERIFY(sim.control("nak 1"));
    const QByteArray open = request(0x30, 48, "01,9582,1");
    c.write(open);
    QCOMPARE(c.readAfter(100), QByteArray::fromHex("15"));
    c.write(open);
    // The same SEQ now gets a real reply, not a repeat, since the refused frame was never run. The
    // 88 in the third status byte is the mark of the receipt just opened.
    QCOMPARE(FpsimProcess::replyStatus(c.readFrames()), QByteArray::fromHex("808088808080"));
    // badsum: wrong checksum, the command ran (the receipt is open: not allowed again)
    QVERIFY(sim.control("badsum 1"));
    // A new SEQ makes fpsim run the command again. The second status byte changes from 80 to 82
    // because a receipt is already open, which shows that the first open took effect and that this
    // command was processed despite its damaged reply.
    c.write(request(0x31, 48, "01,9582,1"));
    const QByteArray bad = c.readFrames();
    QVERIFY(!checksumOk(bad));
    QVERIFY(FpsimProcess::replyStatus(bad).startsWith(QByteArray::fromHex("8082")));
    // otherseq: one well-formed reply with SEQ + 1
    QVERIFY(sim.control("otherseq 1"));
    c.write(request(0x32, 74, {}));
    const QByteArray other = c.readFrames();
    QCOMPARE(quint8(other[2]), quint8(0x33));
    QVERIFY(checksumOk(other));
    QVERIFY(c.readAfter(100).isEmpty());  // and nothing else
    // stale: the previous reply (built for 0x32), then the real one
    QVERIFY(sim.control("stale 1"));
    // Leaves just the stale and the real reply in the trace for the comparison at the end.
    sim.clearTrace();
    c.write(request(0x34, 74, {}));
    const QList<QByteArray> frames = framesIn(c.readFrames(2));
    QCOMPARE(frames.size(), 2);
    // The repeated reply carries 32, the number it was asked under, although the otherseq fault
    // had put 33 on the wire.
    QCOMPARE(quint8(frames[0][2]), quint8(0x32));
    QCOMPARE(quint8(frames[1][2]), quint8(0x34));
    QVERIFY(checksumOk(frames[0]) && checksumOk(frames[1]));
    QTRY_COMPARE(sim.replyFrames(), frames);  // one TX line each
}

void TestFpsimProcess::portsFolderMustBeTheUsers_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("published");
    QTest::newRow("created 0700") << QString() << true;
    QTest::newRow("fptool folder 0755 (not writable by others)") << QString("parent 0755") << true;
    QTest::newRow("fptool folder writable by others") << QString("parent 0777") << false;
    QTest::newRow("ports folder writable by the group") << QString("ports 0770") << false;
    QTest::newRow("ports folder owned by another user") << QString("ports owner") << false;
    QTest::newRow("fptool folder a link to a private folder") << QString("parent link") << false;
}

void TestFpsimProcess::portsFolderMustBeTheUsers()
{
    QFETCH(QString, fault);
    QFETCH(bool, published);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString parent = dir.filePath("fptool"), ports = parent + "/ports";
    const QByteArray parentPath = QFile::encodeName(parent), portsPath = QFile::encodeName(ports);
    if (fault == "parent link") {
        // The target gets a ports folder of its own, so that the link itself is the reason for the
        // refusal and not a missing folder.
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere/ports")));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), parent));
    } else if (!fault.isEmpty()) {
        // mkpath() creates folders under the process's umask, so both are set to 0700 explicitly.
        // Each case below then changes one thing from an acceptable state.
        QVERIFY(QDir().mkpath(ports));
        ::chmod(parentPath.constData(), 0700);
        ::chmod(portsPath.constData(), 0700);
    }
    if (fault == "parent 0755")
        QCOMPARE(::chmod(parentPath.constData(), 0755), 0);
    if (fault == "parent 0777")
        QCOMPARE(::chmod(parentPath.constData(), 0777), 0);
    if (fault == "ports 0770")
        QCOMPARE(::chmod(portsPath.constData(), 0770), 0);
    // Only root may give a folder away; for other users chown() fails and the row is skipped
    // rather than failed.
    if (fault == "ports owner" && ::chown(portsPath.constData(), 65534, 65534) != 0)
        QSKIP("giving a folder to another user needs root");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment only, so the test process and the following tests keep their
    // own.
    env.insert("XDG_RUNTIME_DIR", dir.path());
    QByteArray err;
    const int rc = runFpsim(env, &err);
    if (published) {
        QCOMPARE(rc, 0);
        QFileInfo p(parent), f(ports);
        QVERIFY(f.isDir() && !f.isSymLink());
        if (fault.isEmpty()) {
            // Qt's permission flags are hex digits, not octal: 0x0070 is the group and 0x0007 is
            // others, so this mask matches the octal 077.
            QCOMPARE(int(p.permissions() & 0x0077), 0);  // nothing for group and others
            QCOMPARE(int(f.permissions() & 0x0077), 0);
        }
    } else {
        // A refused folder ends with exit code 1; wrong arguments end with 2, see
        // refusesWrongArguments().
        QCOMPARE(rc, 1);
        QVERIFY2(err.contains("refusing to publish"), err.constData());
        QVERIFY(!QFileInfo(ports + "/fpsim0").isSymLink());
        // Looks behind the link as well: fpsim must not have followed it and published in the
        // target folder.
        QVERIFY(!QFileInfo(dir.filePath("elsewhere/ports/fpsim0")).isSymLink());
    }
}

void TestFpsimProcess::unsetXdgUsesPrivateTempFolder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.insert("TMPDIR", tmp.path());
    QByteArray err;
    QString name;
    QCOMPARE(runFpsim(env, &err, &name), 0);
    QCOMPARE(name, QString("fpsim0"));
    // The user's id is part of the name, because a temporary folder is shared between users. A
    // plain "fptool" must not appear there, as the last check confirms.
    const QString own = tmp.filePath(QString("fptool-%1").arg(::getuid()));
    QFileInfo f(own + "/ports");
    QVERIFY(f.isDir());
    QCOMPARE(QFileInfo(own).ownerId(), ::getuid());
    QCOMPARE(int(QFileInfo(own).permissions() & 0x0077), 0);
    QCOMPARE(int(f.permissions() & 0x0077), 0);
    QVERIFY(!QFileInfo::exists(tmp.filePath("fptool")));
}

void TestFpsimProcess::exportFromSeededRecords()
{
    FpsimProcess sim;
    QVERIFY(sim.start({"--seed-days", "5"}));
    // Puts known values on day 010216, so the expected reply does not depend on what the seeding
    // generates.
    QVERIFY(sim.control("record 010216 100,250,0,0,0,0,0,0,0,0,0,0,0,0,0,1"));
    RawClient c(sim.linkPath());
    const QByteArray data = "010216,4,020216";
    QByteArray req;
    {
        // build the request here by hand (the fixture has no frame builder on purpose)
        QByteArray body;
        // 15 bytes of data give LEN 24 + 0F = 33 hex, and the whole frame is 33 - 20 + 6, that is
        // 19 + 6 = 25 bytes.
        body += char(0x24 + data.size());
        body += char(0x20);
        body += char(146);
        body += data;
        body += char(0x05);
        unsigned s = 0;
        for (char ch : body)
            s += quint8(ch);
        req = char(0x01) + body;
        for (int sh = 12; sh >= 0; sh -= 4)
            req += char(0x30 + ((s >> sh) & 0xF));
        req += char(0x03);
    }
    c.write(req);
    const QByteArray reply = c.readFrames();
    // The reply's data is "1," followed by the 16 values of the record in the order they were
    // given.
    QCOMPARE(FpsimProcess::replyData(reply), QByteArray("1,100,250,0,0,0,0,0,0,0,0,0,0,0,0,0,1"));
}

void TestFpsimProcess::lineSpeed_data()
{
    QTest::addColumn<uint>("clientSpeed");
    QTest::addColumn<QString>("clientBaud");
    QTest::addColumn<bool>("heard");
    QTest::newRow("client at 9600: noise only") << uint(B9600) << "9600" << false;
    QTest::newRow("client at 19200: answered") << uint(B19200) << "19200" << true;
}

// fpsim at 19200 reads the speed the client set on the pty: at another one it hears noise and
// answers nothing.
void TestFpsimProcess::lineSpeed()
{
    QFETCH(uint, clientSpeed);
    QFETCH(QString, clientBaud);
    QFETCH(bool, heard);
    FpsimProcess sim;
    QVERIFY(sim.start({"--baud", "19200"}));
    RawClient c(sim.linkPath(), speed_t(clientSpeed));
    QVERIFY(c.ok());
    c.write(kStatusQuery);
    if (!heard) {
        // Noise may be traced in several pieces, so they are joined. Waiting for all ten bytes
        // first also makes the checks for silence below meaningful.
        QTRY_COMPARE(sim.noise().join(), kStatusQuery);
        QVERIFY(c.readAfter(100).isEmpty());
        QVERIFY(sim.requests().isEmpty());
        QVERIFY(sim.replies().isEmpty());
    } else {
        QCOMPARE(c.readFrames(), QByteArray::fromHex("012B204A04808080808080053033393E03"));
        QVERIFY(sim.noise().isEmpty());
    }
    const QHash<QString, QString> status = sim.status();
    QCOMPARE(status.value("baud"), QString("19200"));
    // 10 bits / 19200 per second = 520.8 microseconds, rounded to 521.
    QCOMPARE(status.value("byte-us"), QString("521"));  // 10 bits at 19200
    QCOMPARE(status.value("client-baud"), clientBaud);
    if (!heard)
        return;
    // In the trace: the reply's last byte left no sooner than the request's line time, the work
    // and the reply's line time at 19200 allow (a floor: how fast this machine is, is not asserted).
    qint64 rxMs = -1, txMs = -1;
    // Keeps the last RX and the last TX time; with one request and one reply these are the pair to
    // compare. Starting at -1 shows when a line is missing.
    for (const FpsimProcess::TraceLine& line : sim.traceLines()) {
        if (line.tag == "RX")
            rxMs = line.ms;
        else if (line.tag == "TX")
            txMs = line.ms;
    }
    QVERIFY(rxMs >= 0 && txMs >= 0);
    // 5210 + 10000 + 8336 = 23546 microseconds. The check uses 23 - 1 = 22 ms, because trace times
    // are whole milliseconds and their difference can come out one short.
    const qint64 floorUs = 10 * 521 + 10'000 + 16 * 521;  // the last byte starts after 16 others
    QVERIFY2(txMs - rxMs >= floorUs / 1000 - 1, qPrintable(QString("%1 ms").arg(txMs - rxMs)));
}

void TestFpsimProcess::refusesWrongArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("a speed the device family lacks") << QStringList{"--baud", "14400"} << QByteArray("--baud 14400");
    QTest::newRow("a speed that is no number") << QStringList{"--baud", "fast"} << QByteArray("--baud fast");
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << QByteArray("bogus");
    QTest::newRow("an option without its value") << QStringList{"--baud"} << QByteArray("baud");
}

void TestFpsimProcess::refusesWrongArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.path());
    QByteArray err;
    // Wrong arguments must end the program before it publishes anything, so the temporary folder
    // has to stay without a link.
    QCOMPARE(runFpsim(env, &err, nullptr, args), 2);
    QVERIFY2(err.startsWith("fpsim: ") && err.contains(message), err.constData());
    QVERIFY(!QFileInfo(dir.filePath("fptool/ports/fpsim0")).isSymLink());
}

// What a raw client reads on an echoing line: the line's echo first, then the device's reply.
void TestFpsimProcess::echoingLine_data()
{
    const QByteArray reply = QByteArray::fromHex("012B204A04808080808080053033393E03");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<int>("frames");        // whole frames in what is read
    QTest::addColumn<QByteArray>("echo");
    QTest::addColumn<QByteArray>("reply");
    // The echoed query is itself a whole frame, so readFrames() has to wait for two here: the echo
    // and the reply.
    QTest::newRow("echo on") << QStringList{"echo on"} << 2 << kStatusQuery << reply;
    // Bytes are counted from 1 in the control line, so "from 5" is mid(4): 05 30 30 39 33 03. No
    // 01 is left in it, so countFrames() sees the reply alone.
    QTest::newRow("echo from 5") << QStringList{"echo from 5"} << 1 << kStatusQuery.mid(4) << reply;
    QTest::newRow("a silent device: the echo only") << QStringList{"echo on", "silent on"} << 1 << kStatusQuery
                                                    << QByteArray();
}

void TestFpsimProcess::echoingLine()
{
    QFETCH(QStringList, controls);
    QFETCH(int, frames);
    QFETCH(QByteArray, echo);
    QFETCH(QByteArray, reply);
    FpsimProcess sim;
    QVERIFY(sim.start());
    for (const QString& line : controls)
        QVERIFY(sim.control(line));
    RawClient c(sim.linkPath());
    c.write(kStatusQuery);
    const QByteArray got = c.readFrames(frames);
    // In the silent case readFrames() returns as soon as the echo is in, and this further wait is
    // what shows that no reply follows.
    QCOMPARE(got + c.readAfter(100), echo + reply);  // and nothing after it
    QTRY_COMPARE(sim.echoes().join(), echo);
    QCOMPARE(sim.replies().join(), reply);
    QCOMPARE(sim.requests(), QList<QByteArray>{kStatusQuery});
}

void TestFpsimProcess::qSerialPortClient()
{
    // The way fptool talks: QSerialPort on the link's target, 9600 8N1, DTR/RTS, wait, read once.
    FpsimProcess sim;
    QVERIFY(sim.start());
    QSerialPort port;
    // The port is opened by the pty's own path, to which the published link points.
    port.setPortName(QFileInfo(sim.linkPath()).symLinkTarget());
    port.setBaudRate(9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    // The result is logged and not checked, since a pty has no modem lines. clearError() then
    // keeps this failure from being mistaken for one of the exchange.
    const bool dtr = port.setDataTerminalReady(true);  // ENOTTY on a pty
    qInfo("setDataTerminalReady on a pty: %s (%s)", dtr ? "ok" : "failed", qPrintable(port.errorString()));
    port.clearError();
    port.write(kStatusQuery);
    port.waitForBytesWritten(100);
    // QSerialPort fills its buffer from the event loop, so a plain sleep would leave readAll()
    // with nothing. 150 ms is ample for a reply of about 38 ms.
    QTest::qWait(150);  // event loop runs: bytesAvailable grows
    QByteArray reply = port.readAll();
    QCOMPARE(reply, QByteArray::fromHex("012B204A04808080808080053033393E03"));
    port.close();

    // a reply that comes after the client closed is not seen by the next client
    QVERIFY(sim.control("delay 200"));
    QVERIFY(port.open(QIODevice::ReadWrite));
    port.write(QByteArray::fromHex("0124214A053030393403"));
    port.waitForBytesWritten(100);
    QTest::qWait(50);
    port.close();
    // The client closed about 50 ms after writing, and the reply is held back for 200 ms. Waiting
    // 300 ms more makes sure it fell due while nobody had the port open.
    QTest::qWait(300);
    QCOMPARE(sim.lostReplies().size(), 1);
    QVERIFY(sim.control("delay 0"));
    QVERIFY(port.open(QIODevice::ReadWrite));
    QTest::qWait(50);
    // The late reply must have been dropped, not kept in the pty, or the next client would read it
    // as the answer to its own request.
    QVERIFY(port.readAll().isEmpty());
    port.close();
}

// QSerialPort sets the speed on the pty as on a real port; fpsim reads it there.
void TestFpsimProcess::qSerialPortSpeedIsHeard()
{
    FpsimProcess sim;
    QVERIFY(sim.start({"--baud", "19200"}));
    QSerialPort port;
    port.setPortName(QFileInfo(sim.linkPath()).symLinkTarget());
    port.setBaudRate(9600);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    port.write(kStatusQuery);
    QVERIFY(port.waitForBytesWritten(1000));
    QTRY_COMPARE(sim.noise().join(), kStatusQuery);
    QCOMPARE(sim.status().value("client-baud"), QString("9600"));
    // Changes the speed on the open port, so fpsim has to notice it without a reopen.
    QVERIFY(port.setBaudRate(19200));
    // The same SEQ is fine here: the first attempt was noise to fpsim, so no earlier reply exists
    // for it.
    port.write(kStatusQuery);
    QTRY_COMPARE(port.bytesAvailable(), 17);
    QCOMPARE(port.readAll(), QByteArray::fromHex("012B204A04808080808080053033393E03"));
    QCOMPARE(sim.status().value("client-baud"), QString("19200"));
}

void TestFpsimProcess::secondName()
{
    FpsimProcess a;
    // --name replaces the default fpsim0 as the last part of the link's path; the folder stays the
    // same.
    QVERIFY(a.start({"--name", "other7"}));
    QCOMPARE(a.portName(), QString("other7"));
    QVERIFY(QFileInfo(a.linkPath()).isSymLink());
    QVERIFY(a.linkPath().endsWith("/fptool/ports/other7"));
}

// Runs without a GUI, so no display is needed, yet still provides the event loop that QSerialPort
// and the QTRY macros depend on.
QTEST_GUILESS_MAIN(TestFpsimProcess)
#include "tst_fpsim_process.moc"
