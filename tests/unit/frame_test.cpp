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

    // A line can give the frame back whole or from any byte on, and a piece of it can come among
    // other bytes: every run that repeats the secret or the checksum is shown masked, as the frame's
    // own trace shows it, wherever it starts; bytes that repeat nothing of it show as they came.
    void shownReceived_data()
    {
        QTest::addColumn<QByteArray>("data");      // the frame's data field; the secret is at 3..6 unless `from` is -1
        QTest::addColumn<int>("from");             // where the secret starts in the data; -1: no secret
        QTest::addColumn<QByteArray>("before");    // bytes received ahead of the piece of the frame
        QTest::addColumn<int>("echoFrom");         // the piece of the frame received: from this byte ...
        QTest::addColumn<int>("echoLength");       // ... this long (-1: to its end)
        QTest::addColumn<int>("garbled");          // a byte of the piece (counted in the frame) that came as 'x'; -1: none
        QTest::addColumn<QByteArray>("after");     // bytes received after it
        QTest::addColumn<int>("shownFrom");        // the received bytes asked for: from here to the end
        const QByteArray password("01,4711,1");
        QTest::newRow("whole echo") << password << 3 << QByteArray() << 0 << -1 << -1 << QByteArray() << 0;
        QTest::newRow("echo from the fifth byte") << password << 3 << QByteArray() << 4 << -1 << -1 << QByteArray() << 0;
        QTest::newRow("echo from the seventh byte, after a SYN") << password << 3 << QByteArray("\x16") << 6 << -1 << -1
                                                                << QByteArray() << 0;
        QTest::newRow("transfer code from the fifth byte") << QByteArray("4711") << 0 << QByteArray() << 4 << -1 << -1
                                                          << QByteArray() << 0;
        QTest::newRow("one digit of the code, all that came yet") << QByteArray("4711") << 0 << QByteArray() << 4 << 1 << -1
                                                                  << QByteArray() << 0;
        QTest::newRow("a garbled digit shows, the others do not") << password << 3 << QByteArray() << 0 << -1 << 8
                                                                  << QByteArray() << 0;
        QTest::newRow("two digits among other bytes") << password << 3 << QByteArray("ab") << 8 << 2 << -1
                                                      << QByteArray("cd") << 0;
        QTest::newRow("the checksum alone, then garbage") << password << 3 << QByteArray() << 13 << 5 << -1
                                                          << QByteArray("zz") << 0;
        // The run is seen whole although the bytes before the ones asked for were shown already.
        QTest::newRow("asked from inside the run") << password << 3 << QByteArray() << 4 << -1 << -1 << QByteArray() << 5;
        QTest::newRow("no secret: as it came") << QByteArray("3") << -1 << QByteArray() << 0 << -1 << -1 << QByteArray() << 0;
        // Passwords whose digits repeat each other and the bytes beside them: many alignments of the
        // echo reach the secret, from every byte the echo may start at.
        for (const char* digits : {"1001", "1111", "1231"}) {
            const QByteArray data = QByteArray("01,") + digits + ",1";
            for (int start = 0; start < Frame::requestLength(int(data.size())); ++start)
                QTest::addRow("password %s, echo from byte %d", digits, start + 1)
                    << data << 3 << QByteArray() << start << -1 << -1 << QByteArray("\x16") << 0;
        }
    }
    void shownReceived()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, from);
        QFETCH(QByteArray, before);
        QFETCH(int, echoFrom);
        QFETCH(int, echoLength);
        QFETCH(int, garbled);
        QFETCH(QByteArray, after);
        QFETCH(int, shownFrom);
        const QByteArray frame = BuildFrame(Cmd::kOpenReceipt, data, 32);
        const QByteArray masked = MaskedFrameForTrace(frame, from, from < 0 ? 0 : 4);
        QByteArray piece = frame.mid(echoFrom, echoLength);
        QByteArray shownPiece = masked.mid(echoFrom, echoLength);
        if (garbled >= 0) {
            piece[garbled - echoFrom] = 'x';
            shownPiece[garbled - echoFrom] = 'x';
        }
        const QByteArray received = before + piece + after;
        const QByteArray expected = (before + shownPiece + after).mid(shownFrom);

        // Every place of the secret and the checksum shows the mask; a byte of the frame that some other
        // alignment of the echo takes for one of the secret's may show it too, but the bytes around the
        // piece show as they came.
        const QByteArray shown = ShownReceived(frame, masked, received, shownFrom, received.size() - shownFrom);
        QCOMPARE(shown.size(), expected.size());
        const qsizetype pieceEnd = before.size() + piece.size() - shownFrom;
        for (qsizetype k = 0; k < shown.size(); ++k) {
            const bool inPiece = k >= before.size() - shownFrom && k < pieceEnd;
            const bool asExpected = shown.at(k) == expected.at(k) || (inPiece && shown.at(k) == '*');
            QVERIFY2(asExpected, qPrintable(QStringLiteral("byte %1: %2, expected %3").arg(k).arg(shown.toHex(' '), expected.toHex(' '))));
        }
        // The same bytes after many others, shown from what is kept of them (the frame's length
        // before the bytes asked for, the rest let go): as from everything that came.
        const QByteArray longer = QByteArray(3 * frame.size(), Frame::kSyn) + received;
        const qsizetype asked = longer.size() - received.size() + shownFrom;
        const qsizetype dropped = asked - frame.size();
        QCOMPARE(ShownReceived(frame, masked, longer.mid(dropped), frame.size(), longer.size() - asked, dropped).toHex(' '),
                 ShownReceived(frame, masked, longer, asked, longer.size() - asked).toHex(' '));
        if (from >= 0) {
            const QByteArray secret = data.mid(from, 4);
            for (const QByteArray& digits : {secret.left(2), secret.mid(1, 2), secret.right(2), frame.right(5).left(2)})
                QVERIFY2(!shown.contains(digits), shown.constData());
        }
    }

    // The bytes that are no echo show as they came: a lone digit among them is no run of the secret.
    void shownReceivedLeavesOtherBytes()
    {
        const QByteArray frame = BuildFrame(Cmd::kManualTransfer, "4711", 32);
        const QByteArray masked = MaskedFrameForTrace(frame, 0, 4);
        const QByteArray received("ab1cd\x16");
        QCOMPARE(ShownReceived(frame, masked, received, 0, received.size()), received);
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
        QTest::addColumn<int>("problem");  // Damaged: what is wrong ...
        QTest::addColumn<int>("byte");     // ... and the byte it names (-1: none)
        using K = ReplyScan::Kind;
        using P = ReplyProblem::Kind;
        const int none = int(P::None);
        const QByteArray status = QByteArray::fromHex("808182838485");
        const QByteArray good = reply(32, 74, {}, status);
        QTest::newRow("idle status reply") << good << int(K::Reply) << int(good.size()) << QByteArray()
                                           << "128;129;130;131;132;133;" << none << -1;
        // Data bytes that look like separators, and a sequence number below 32, change nothing.
        const QByteArray tricky = reply(5, 97, QByteArray::fromHex("0405010331"));
        QTest::newRow("04 and 05 in the data, SEQ 05") << tricky << int(K::Reply) << int(tricky.size())
                                                      << QByteArray::fromHex("0405010331") << "128;128;128;128;128;128;"
                                                      << none << -1;
        QTest::newRow("SEQ 04 does not hide the status") << reply(4, 74, {}) << int(K::Reply) << 17 << QByteArray()
                                                        << "128;128;128;128;128;128;" << none << -1;
        QTest::newRow("SYN first") << QByteArray::fromHex("16") + good << int(K::Syn) << 1 << QByteArray() << "" << none << -1;
        QTest::newRow("NAK") << QByteArray::fromHex("15") << int(K::Nak) << 1 << QByteArray() << "" << none << -1;
        QTest::newRow("nothing yet") << QByteArray() << int(K::NeedMore) << 0 << QByteArray() << "" << none << -1;
        QTest::newRow("half a reply") << good.left(9) << int(K::NeedMore) << 0 << QByteArray() << "" << none << -1;
        QByteArray badSum = good;
        badSum[good.size() - 2] = char(badSum.at(good.size() - 2) ^ 1);
        QTest::newRow("wrong checksum") << badSum << int(K::Damaged) << 0 << QByteArray() << "" << int(P::WrongChecksum) << -1;
        QByteArray noEnd = good;
        noEnd[good.size() - 1] = 0x04;
        QTest::newRow("no end byte") << noEnd << int(K::Damaged) << 0 << QByteArray() << "" << int(P::NoEndByte) << -1;
        QByteArray shortLen = good;
        shortLen[1] = 0x24;
        QTest::newRow("LEN too small for a reply") << shortLen << int(K::Damaged) << 0 << QByteArray() << ""
                                                  << int(P::LengthTooSmall) << 0x24;
        QByteArray longLen = good;
        longLen[1] = char(0x2C);  // claims one data byte: the 04 is then out of place
        QTest::newRow("LEN off by one") << longLen + QByteArray(1, 0x00) << int(K::Damaged) << 0 << QByteArray() << ""
                                        << int(P::NoSeparator) << -1;
        QTest::newRow("byte that is no frame") << QByteArray::fromHex("00") + good << int(K::Damaged) << 0 << QByteArray()
                                               << "" << int(P::NoStart) << 0;
    }
    void scanReply()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QByteArray, data);
        QFETCH(QString, status);
        QFETCH(int, problem);
        QFETCH(int, byte);
        const ReplyScan scan = ScanReply(input);
        QCOMPARE(int(scan.kind), kind);
        QCOMPARE(int(scan.length), length);
        if (scan.kind == ReplyScan::Kind::Reply) {
            QCOMPARE(scan.reply.data, data);
            QCOMPARE(ExtractStatusText(scan.reply), status);
            QCOMPARE(scan.reply.sequence, static_cast<unsigned char>(input.at(2)));
        }
        QCOMPARE(int(scan.problem.kind), problem);
        QCOMPARE(scan.problem.byte, byte);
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
