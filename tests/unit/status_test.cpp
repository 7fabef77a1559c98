// Decoding the status text into bits and the device error number.
#include <QTest>

#include "device/status.h"

class StatusTest : public QObject {
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("idle device") << "128;128;128;128;128;128;" << QList<int>{128, 128, 128, 128, 128, 128} << "0";
        QTest::newRow("error 66 with bit 7") << "128;128;128;194;128;128;" << QList<int>{128, 128, 128, 194, 128, 128}
                                             << "66 - Грешна фискална лозинка!";
        QTest::newRow("error 66 without bit 7") << "0;0;0;66;0;0;" << QList<int>{0, 0, 0, 66, 0, 0}
                                                << "66 - Грешна фискална лозинка!";
        QTest::newRow("unknown error number") << "128;128;128;133;128;128;" << QList<int>{128, 128, 128, 133, 128, 128} << "5";
        QTest::newRow("error 109") << "0;0;0;237;0;0;" << QList<int>{0, 0, 0, 237, 0, 0}
                                   << "109 - 10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!";
        QTest::newRow("three numbers: the rest are 0") << "1;2;3;" << QList<int>{1, 2, 3, 0, 0, 0} << "0";
        QTest::newRow("seven numbers: the seventh ignored") << "1;2;3;209;5;6;7;" << QList<int>{1, 2, 3, 209, 5, 6}
                                                             << "81 - Дневниот извештај е преполнет.";
        QTest::newRow("text after the last ;") << "9;99" << QList<int>{9, 0, 0, 0, 0, 0} << "0";
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, bytes);
        QFETCH(QString, errorText);
        const DecodedStatus status = DecodeStatusText(text);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(status.bytes[i], bytes[i]);
        QCOMPARE(status.errorText(), errorText);
    }

    void bitsOfByteZero()
    {
        const DecodedStatus status = DecodeStatusText(QStringLiteral("129;0;0;128;0;0;"));
        QVERIFY(status.bit(0, 0));
        QVERIFY(status.bit(0, 7));
        QVERIFY(!status.bit(0, 1));
        QCOMPARE(status.errorNumber(), 0);
    }

    void knownMessages()
    {
        QCOMPARE(DeviceErrorMessage(81), QStringLiteral("Дневниот извештај е преполнет."));
        QCOMPARE(DeviceErrorMessage(82), QStringLiteral("Повеќе од 24 часа без дневен Z извештај."));
        QCOMPARE(DeviceErrorMessage(91), QStringLiteral("Не е пуштен дневен Z извештај."));
        QCOMPARE(DeviceErrorMessage(98), QStringLiteral("Истечена крипто карта."));
        QCOMPARE(DeviceErrorMessage(67), QString());
    }
};

QTEST_GUILESS_MAIN(StatusTest)
#include "status_test.moc"
