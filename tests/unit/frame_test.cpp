// Request frames, checksum digits and the status text of replies.
#include <QTest>

#include "exchange.h"
#include "frame.h"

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

    void nibbleToHex()
    {
        QByteArray digits;
        for (int v = 0; v < 16; ++v)
            digits += NibbleToHex(v);
        QCOMPARE(digits, QByteArray("0123456789ABCDEF"));
    }

    void traceMasksSecrets_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("operator password") << BuildFrame(Cmd::kOpenReceipt, "01,9582,1,R", 32) << QByteArray("01,****,1,R");
        QTest::newRow("password without suffix") << BuildFrame(Cmd::kOpenReceipt, "01,12", 32) << QByteArray("01,**");
        QTest::newRow("transfer code") << BuildFrame(Cmd::kManualTransfer, "8047", 32) << QByteArray("****");
        QTest::newRow("other commands as they are") << BuildFrame(Cmd::kServiceSum, "9582", 32) << QByteArray("9582");
    }
    void traceMasksSecrets()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, shown);
        const QByteArray masked = MaskedFrameForTrace(frame);
        QCOMPARE(masked.size(), frame.size());
        QCOMPARE(masked.mid(4, masked.size() - 10), shown);
        QCOMPARE(masked.left(4) + masked.right(6), frame.left(4) + frame.right(6));
    }

    void extractStatusText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("status");
        const QByteArray six80(6, char(0x80));
        QTest::newRow("well-formed reply") << QByteArray::fromHex("01 2B 20 4A 04") + six80 + QByteArray::fromHex("05 30 31 32 33 03")
                                           << "128;128;128;128;128;128;";
        QTest::newRow("SYN bytes in front") << QByteArray::fromHex("16 16 01 2B 20 4A 04 80 81 82 83 84 85 05 30 30 30 30 03")
                                            << "128;129;130;131;132;133;";
        QTest::newRow("cut off after three status bytes: last byte never examined")
            << QByteArray::fromHex("01 2B 20 4A 04 80 81 82") << "128;129;";
        QTest::newRow("05 before any 04") << QByteArray::fromHex("01 2B 20 4A 05 04 80 80 80 80 80 80 05 00") << "";
        QTest::newRow("second 04 is not recorded") << QByteArray::fromHex("04 01 04 02 05 00") << "1;2;";
        QTest::newRow("no 04") << QByteArray::fromHex("01 2B 20 4A 05 30 30 30 30 03") << "";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("one byte") << QByteArray::fromHex("04") << "";
        QTest::newRow("NAK") << QByteArray::fromHex("15") << "";
    }
    void extractStatusText()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, status);
        QCOMPARE(ExtractStatusText(reply), status);
    }
};

QTEST_GUILESS_MAIN(FrameTest)
#include "frame_test.moc"
