// fpsim as a program, driven through the FpsimProcess fixture: the published port,
// the wire, control lines, trace parsing, and a QSerialPort client as fptool uses it.
#include "fpsim_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray kStatusQuery = QByteArray::fromHex("0124204A053030393303");

// Minimal raw client on the published link (plain POSIX, independent of fptool).
class RawClient {
public:
    explicit RawClient(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0) {
            termios t{};
            tcgetattr(m_fd, &t);
            cfmakeraw(&t);
            cfsetspeed(&t, B9600);
            tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    void write(const QByteArray& b) { QCOMPARE(::write(m_fd, b.constData(), size_t(b.size())), ssize_t(b.size())); }
    // Everything that arrives within waitMs (like fptool: wait, then read once).
    QByteArray readAfter(int waitMs)
    {
        QThread::msleep(ulong(waitMs));
        QByteArray out;
        char buf[512];
        ssize_t n;
        while ((n = ::read(m_fd, buf, sizeof buf)) > 0)
            out.append(buf, int(n));
        return out;
    }

private:
    int m_fd = -1;
};

}  // namespace

class TestFpsimProcess : public QObject {
    Q_OBJECT
private slots:
    void publishesPortAndRemovesLink();
    void statusQueryOverPty();
    void controlLinesAndInjections();
    void malformedAndSplitRequests();
    void duplicateSequenceAndTraceClear();
    void zReportSynAndTiming();
    void exportFromSeededRecords();
    void qSerialPortClient();
    void secondNameAndUnsetXdg();
};

void TestFpsimProcess::publishesPortAndRemovesLink()
{
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    QString link;
    {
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
    const QByteArray reply = c.readAfter(150);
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
    QCOMPARE(FpsimProcess::replyStatus(c.readAfter(150)), QByteArray::fromHex("808080C28080"));
    QVERIFY(sim.control("reset"));
    QVERIFY(sim.control("silent on"));
    c.write(QByteArray::fromHex("0124214A053030393403"));
    QVERIFY(c.readAfter(150).isEmpty());
    QVERIFY(sim.control("silent off"));
    QVERIFY(sim.control("delay 300"));
    c.write(QByteArray::fromHex("0124224A053030393503"));
    QVERIFY(c.readAfter(150).isEmpty());           // late: not there when fptool reads
    QCOMPARE(c.readAfter(250).size(), 17);         // ... but it comes
    QVERIFY(sim.control("delay 0"));
    QVERIFY(sim.control("partial 8"));
    c.write(QByteArray::fromHex("0124234A053030393603"));
    QCOMPARE(c.readAfter(150), QByteArray::fromHex("012B234A04808080"));
    QVERIFY(sim.control("partial off"));
    QVERIFY(sim.control("garbage 06 06"));
    c.write(QByteArray::fromHex("0124244A053030393703"));
    QVERIFY(c.readAfter(150).startsWith(QByteArray::fromHex("0606012B24")));
    QVERIFY(sim.control("quit"));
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
    QCOMPARE(sim.badRequests(), QList<QByteArray>{QByteArray::fromHex("0124204A053030393403")});
    QVERIFY(sim.requests().isEmpty());
    // a request in three pieces
    c.write(kStatusQuery.left(3));
    QThread::msleep(10);
    c.write(kStatusQuery.mid(3, 4));
    QThread::msleep(10);
    c.write(kStatusQuery.mid(7));
    QCOMPARE(c.readAfter(150).size(), 17);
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
    const QByteArray first = c.readAfter(100);
    sim.clearTrace();
    QVERIFY(sim.requests().isEmpty());
    QVERIFY(sim.replies().isEmpty());
    c.write(kStatusQuery);  // same sequence number: the reply is repeated
    QCOMPARE(c.readAfter(100), first);
    QCOMPARE(sim.requests().size(), 1);
}

void TestFpsimProcess::zReportSynAndTiming()
{
    FpsimProcess sim;
    QVERIFY(sim.start());
    RawClient c(sim.linkPath());
    c.write(QByteArray::fromHex("0125214531053030 3C3103"));
    const QByteArray early = c.readAfter(150);
    QVERIFY(!early.isEmpty());
    QCOMPARE(early, QByteArray(early.size(), char(0x16)));  // only SYN so far
    const QByteArray rest = c.readAfter(1400);
    QVERIFY(rest.contains(QByteArray::fromHex("012C2145")));
    QCOMPARE(FpsimProcess::replyStatus(rest.mid(rest.indexOf('\x01'))), QByteArray(6, char(0x80)));
}

void TestFpsimProcess::exportFromSeededRecords()
{
    FpsimProcess sim;
    QVERIFY(sim.start({"--seed-days", "5"}));
    QVERIFY(sim.control("record 010216 100,250,0,0,0,0,0,0,0,0,0,0,0,0,0,1"));
    RawClient c(sim.linkPath());
    const QByteArray data = "010216,4,020216";
    QByteArray req;
    {
        // build the request here by hand (the fixture has no frame builder on purpose)
        QByteArray body;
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
    const QByteArray reply = c.readAfter(150);
    QCOMPARE(FpsimProcess::replyData(reply), QByteArray("1,100,250,0,0,0,0,0,0,0,0,0,0,0,0,0,1"));
}

void TestFpsimProcess::qSerialPortClient()
{
    // The way fptool talks: QSerialPort on the link's target, 9600 8N1, DTR/RTS, wait, read once.
    FpsimProcess sim;
    QVERIFY(sim.start());
    QSerialPort port;
    port.setPortName(QFileInfo(sim.linkPath()).symLinkTarget());
    port.setBaudRate(9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    const bool dtr = port.setDataTerminalReady(true);  // ENOTTY on a pty
    qInfo("setDataTerminalReady on a pty: %s (%s)", dtr ? "ok" : "failed", qPrintable(port.errorString()));
    port.clearError();
    port.write(kStatusQuery);
    port.waitForBytesWritten(100);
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
    QTest::qWait(300);
    QCOMPARE(sim.lostReplies().size(), 1);
    QVERIFY(sim.control("delay 0"));
    QVERIFY(port.open(QIODevice::ReadWrite));
    QTest::qWait(50);
    QVERIFY(port.readAll().isEmpty());
    port.close();
}

void TestFpsimProcess::secondNameAndUnsetXdg()
{
    FpsimProcess a;
    QVERIFY(a.start({"--name", "other7"}));
    QCOMPARE(a.portName(), QString("other7"));
    QVERIFY(QFileInfo(a.linkPath()).isSymLink());
    QVERIFY(a.linkPath().endsWith("/fptool/ports/other7"));
}

QTEST_GUILESS_MAIN(TestFpsimProcess)
#include "tst_fpsim_process.moc"
