// Request frames, checksum digits and the status text of replies.
#include <QTest>

#include "device/exchange.h"
#include "device/frame.h"

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void buildFrame_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("status query, empty data") << 74 << QByteArray() << 32
                                                  << QByteArray::fromHex("01 24 20 4A 05 30 30 39 33 03");
        QTest::newRow("X report") << 69 << QByteArray("3") << 32
                                  << QByteArray::fromHex("01 25 20 45 33 05 30 30 3C 32 03");
        QTest::newRow("Z report") << 69 << QByteArray("1") << 33
                                  << QByteArray::fromHex("01 25 21 45 31 05 30 30 3C 31 03");
        QTest::newRow("operators report") << 105 << QByteArray("3") << 40
                                          << QByteArray::fromHex("01 25 28 69 33 05 30 30 3E 3E 03");
        QTest::newRow("date and time, three-digit sum")
            << 61 << QByteArray("14-12-25 09:05:07") << 33
            << QByteArray::fromHex("01 35 21 3D 31 34 2D 31 32 2D 32 35 20 30 39 3A 30 35 3A 30 37 05 30 33 3E 3A 03");
        // Control bytes in the data go out unescaped and are summed like any other byte.
        QTest::newRow("framing bytes in data") << 49 << QByteArray::fromHex("01 03 04 05") << 32
                                               << QByteArray::fromHex("01 28 20 31 01 03 04 05 05 30 30 38 3B 03");
        // 36 + 219 + 255 + 255 + 219 * 255 + 5: four digits, the top byte of the sum included.
        QTest::newRow("longest data field, four-digit sum")
            << 255 << QByteArray(219, char(0xFF)) << 255
            << QByteArray::fromHex("01 FF FF FF") + QByteArray(219, char(0xFF)) + QByteArray::fromHex("05 3D 3D 32 37 03");
    }
    void buildFrame()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(int, sequence);
        QFETCH(QByteArray, frame);
        QCOMPARE(BuildFrame(command, data, sequence).toHex(' '), frame.toHex(' '));
    }

    void checksumNeverCarriesLetters()
    {
        for (int seq = 0; seq < 256; ++seq) {
            const QByteArray frame = BuildFrame(Cmd::kStatus, QByteArray(seq % 7, 'z'), seq);
            for (const char c : frame.right(5).left(4))
                QVERIFY2(c >= 0x30 && c <= 0x3F, qPrintable(frame.toHex(' ')));
        }
    }

    void traceMasksSecretsByPosition_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("operator password") << QByteArray("01,9582,1,R") << 3 << 4 << QByteArray("01,****,1,R");
        QTest::newRow("password with a comma in it") << QByteArray("01,9,82,1") << 3 << 4 << QByteArray("01,****,1");
        QTest::newRow("transfer code") << QByteArray("8047") << 0 << 4 << QByteArray("****");
        QTest::newRow("no secret") << QByteArray("9582") << -1 << 0 << QByteArray("9582");
    }
    void traceMasksSecretsByPosition()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QByteArray, shown);
        const QByteArray frame = BuildFrame(Cmd::kOpenReceipt, data, 32);
        const QByteArray masked = MaskedFrameForTrace(frame, from, length);
        QCOMPARE(masked.size(), frame.size());
        QCOMPARE(masked.mid(4, masked.size() - 10), shown);
        QCOMPARE(masked.left(4), frame.left(4));
        // The checksum of a frame with a secret would give away the secret's digit sum (4711 and
        // 9400 alike give 13): masked with it. 05 and 03 stay.
        const QByteArray checksum = length > 0 ? QByteArray("****") : frame.mid(frame.size() - 5, 4);
        QCOMPARE(masked.right(6), '\x05' + checksum + '\x03');
    }

    // A line that echoes what it is sent gives the written frame back before the reply: the trace
    // masks the same places in it, however the echo is cut into pieces; the reply after it, and
    // bytes that are no echo, show as they came.
    void traceMasksTheEcho_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("from");       // the secret in the data field; -1: none
        QTest::addColumn<QList<int>>("cuts");  // where the received bytes are cut into pieces
        QTest::addColumn<QByteArray>("after");   // bytes that follow the echo (a reply, SYN)
        QTest::addColumn<int>("garbled");    // a place of the echo that came wrong; -1: none
        QTest::addColumn<int>("echoed");     // how much of the frame came back; -1: all
        const QByteArray reply = QByteArray::fromHex("01 2B 20 30 04 80 80 80 80 80 80 05 30 34 30 33 03");
        QTest::newRow("operator password, whole echo, then the reply")
            << QByteArray("01,4711,1") << 3 << QList<int>{} << reply << -1 << -1;
        QTest::newRow("operator password, echo byte by byte")
            << QByteArray("01,4711,1") << 3 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}
            << reply << -1 << -1;
        QTest::newRow("cut inside the secret and the checksum, reply in the last piece")
            << QByteArray("01,4711,1,R") << 3 << QList<int>{9, 17} << reply << -1 << -1;
        QTest::newRow("transfer code, SYN after the echo") << QByteArray("4711") << 0 << QList<int>{6} << QByteArray("\x16\x16")
                                                           << -1 << -1;
        QTest::newRow("a garbled digit hides the rest all the same")
            << QByteArray("01,4711,1") << 3 << QList<int>{} << reply << 8 << -1;
        QTest::newRow("echo breaks off after the secret, the reply follows")
            << QByteArray("01,4711,1") << 3 << QList<int>{} << reply << -1 << 12;
        QTest::newRow("no secret: the echo as it came") << QByteArray("3") << -1 << QList<int>{5} << reply << -1 << -1;
        QTest::newRow("no echo: the reply as it came") << QByteArray("01,4711,1") << 3 << QList<int>{} << reply << -1 << 0;
    }
    void traceMasksTheEcho()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, from);
        QFETCH(QList<int>, cuts);
        QFETCH(QByteArray, after);
        QFETCH(int, garbled);
        QFETCH(int, echoed);
        const QByteArray frame = BuildFrame(Cmd::kOpenReceipt, data, 32);
        const int length = from < 0 ? 0 : 4;
        const QByteArray shown = MaskedFrameForTrace(frame, from, length);
        QByteArray echo = echoed < 0 ? frame : frame.left(echoed);
        if (garbled >= 0)
            echo[garbled] = '0';
        const QByteArray received = echo + after;

        // A first frame without an echo must not disturb the one that follows (a resend).
        EchoMask mask;
        mask.frameWritten(frame, shown);
        QCOMPARE(mask.received(after), after);
        mask.frameWritten(frame, shown);

        QByteArray traced;
        qsizetype begin = 0;
        for (const int cut : cuts + QList<int>{int(received.size())}) {
            traced += mask.received(received.mid(begin, cut - begin));
            begin = cut;
        }
        QCOMPARE(traced.size(), received.size());
        const QByteArray expectedEcho = shown.left(echo.size());
        QCOMPARE(traced.left(echo.size()).toHex(' '), expectedEcho.toHex(' '));
        QCOMPARE(traced.mid(echo.size()), after);
        if (length > 0)
            QVERIFY(!traced.contains("4711") && !traced.contains("711"));
    }

    // The reply as the device sends it: 01 LEN SEQ CMD data 04 status 05 checksum 03.
    static QByteArray reply(int seq, int cmd, const QByteArray& data, const QByteArray& status = QByteArray(6, char(0x80)))
    {
        const QByteArray body = char(0x2B + data.size()) + QByteArray(1, char(seq)) + char(cmd) + data + '\x04' + status + '\x05';
        return '\x01' + body + ChecksumBytes(body) + '\x03';
    }

    void scanReply_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("status");
        using K = ReplyScan::Kind;
        const QByteArray status = QByteArray::fromHex("808182838485");
        const QByteArray good = reply(32, 74, {}, status);
        QTest::newRow("idle status reply") << good << int(K::Reply) << int(good.size()) << QByteArray()
                                           << "128;129;130;131;132;133;";
        // Data bytes that look like separators, and a sequence number below 32, change nothing.
        const QByteArray tricky = reply(5, 97, QByteArray::fromHex("0405010331"));
        QTest::newRow("04 and 05 in the data, SEQ 05") << tricky << int(K::Reply) << int(tricky.size())
                                                      << QByteArray::fromHex("0405010331") << "128;128;128;128;128;128;";
        QTest::newRow("SEQ 04 does not hide the status") << reply(4, 74, {}) << int(K::Reply) << 17 << QByteArray()
                                                        << "128;128;128;128;128;128;";
        QTest::newRow("SYN first") << QByteArray::fromHex("16") + good << int(K::Syn) << 1 << QByteArray() << "";
        QTest::newRow("NAK") << QByteArray::fromHex("15") << int(K::Nak) << 1 << QByteArray() << "";
        QTest::newRow("nothing yet") << QByteArray() << int(K::NeedMore) << 0 << QByteArray() << "";
        QTest::newRow("half a reply") << good.left(9) << int(K::NeedMore) << 0 << QByteArray() << "";
        QByteArray badSum = good;
        badSum[good.size() - 2] = char(badSum.at(good.size() - 2) ^ 1);
        QTest::newRow("wrong checksum") << badSum << int(K::Damaged) << 0 << QByteArray() << "";
        QByteArray noEnd = good;
        noEnd[good.size() - 1] = 0x04;
        QTest::newRow("no end byte") << noEnd << int(K::Damaged) << 0 << QByteArray() << "";
        QByteArray shortLen = good;
        shortLen[1] = 0x24;
        QTest::newRow("LEN too small for a reply") << shortLen << int(K::Damaged) << 0 << QByteArray() << "";
        QByteArray longLen = good;
        longLen[1] = char(0x2C);  // claims one data byte: the 04 is then out of place
        QTest::newRow("LEN off by one") << longLen + QByteArray(1, 0x00) << int(K::Damaged) << 0 << QByteArray() << "";
        QTest::newRow("byte that is no frame") << QByteArray::fromHex("00") + good << int(K::Damaged) << 0 << QByteArray() << "";
    }
    void scanReply()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QByteArray, data);
        QFETCH(QString, status);
        const ReplyScan scan = ScanReply(input);
        QCOMPARE(int(scan.kind), kind);
        QCOMPARE(int(scan.length), length);
        if (scan.kind == ReplyScan::Kind::Reply) {
            QCOMPARE(scan.reply.data, data);
            QCOMPARE(ExtractStatusText(scan.reply), status);
            QCOMPARE(scan.reply.sequence, static_cast<unsigned char>(input.at(2)));
        }
        if (scan.kind == ReplyScan::Kind::Damaged)
            QVERIFY(!scan.problem.isEmpty());
    }

    void requestChecksumMatchesTheReplyReader()
    {
        // One checksum rule for both directions.
        const QByteArray frame = BuildFrame(61, "14-12-25 09:05:07", 33);
        QCOMPARE(ChecksumBytes(frame.mid(1, frame.size() - 6)), frame.mid(frame.size() - 5, 4));
    }
};

QTEST_GUILESS_MAIN(FrameTest)
#include "frame_test.moc"
