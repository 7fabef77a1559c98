// Decoding the status bytes into bits and the device error number, and what each bit means: a
// refusal or fault, a warning, or state.
#include <QSet>
#include <QTest>

#include "device/frame.h"
#include "device/status.h"
#include "text/status_text.h"

// Checks the decoding of a device's six status bytes from text such as "128;128;128;194;128;128;"
// and the meaning drawn from them. Byte 3 carries the error number in its low seven bits; the
// other five bytes are flags, each classed as refusal, warning or state. The tests go from the
// decoding to single bits, then to the class, caption and id of each flag, and last to the verdict
// on a whole reply. Flag positions are written as byte, then bit, both counted from 0.
class StatusTest : public QObject {
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("idle device") << "128;128;128;128;128;128;" << QList<int>{128, 128, 128, 128, 128, 128} << "0";
        // 194 is 128 + 66: bit 7 is dropped, which leaves error 66, the same as the plain 66 in
        // the next row.
        QTest::newRow("error 66 with bit 7") << "128;128;128;194;128;128;" << QList<int>{128, 128, 128, 194, 128, 128}
                                             << "66 - Грешна фискална лозинка!";
        QTest::newRow("error 66 without bit 7") << "0;0;0;66;0;0;" << QList<int>{0, 0, 0, 66, 0, 0}
                                                << "66 - Грешна фискална лозинка!";
        // 133 - 128 = 5, a number without a message of its own: the text keeps the number and adds
        // a general wording.
        QTest::newRow("unknown error number") << "128;128;128;133;128;128;" << QList<int>{128, 128, 128, 133, 128, 128}
                                               << "5 - непознат број на грешка (видете го упатството на уредот)";
        QTest::newRow("error 109") << "0;0;0;237;0;0;" << QList<int>{0, 0, 0, 237, 0, 0}
                                   << "109 - 10 дена без праќање кон УЈП. Пуштете РАЧЕН ТРАНСФЕР!";
        QTest::newRow("three numbers: the rest are 0") << "1;2;3;" << QList<int>{1, 2, 3, 0, 0, 0} << "0";
        // The fourth number is the error byte: 209 - 128 = 81. The 7 has no place among the six
        // bytes and changes nothing.
        QTest::newRow("seven numbers: the seventh ignored") << "1;2;3;209;5;6;7;" << QList<int>{1, 2, 3, 209, 5, 6}
                                                             << "81 - Дневниот извештај е преполнет.";
        // A number counts only once its ; has come, so 99 is dropped and byte 1 stays 0.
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
        // Without an error the text is just "0"; otherwise it is the number, a dash and the
        // message.
        QCOMPARE(StatusErrorText(status), errorText);
    }

    void bitsOfByteZero()
    {
        // 129 is 128 + 1, so bits 7 and 0 are set. The 128 in byte 3 is bit 7 alone and must give
        // error number 0.
        const DecodedStatus status = DecodeStatusText(QStringLiteral("129;0;0;128;0;0;"));
        QVERIFY(status.bit(0, 0));
        QVERIFY(status.bit(0, 7));
        QVERIFY(!status.bit(0, 1));
        QCOMPARE(status.errorNumber(), 0);
    }

    // The refusals and faults, the warnings, and the state, bit by bit.
    void bitMeaning_data()
    {
        // Byte 3 has no row because it holds a number, not flags.
        QTest::addColumn<int>("byte");
        QTest::addColumn<QList<int>>("refusals");
        QTest::addColumn<QList<int>>("warnings");
        QTest::newRow("byte 0") << 0 << QList<int>{0, 1, 4, 5} << QList<int>{2};
        QTest::newRow("byte 1") << 1 << QList<int>{0, 1, 5, 6} << QList<int>{2};
        QTest::newRow("byte 2: paper out / paper low") << 2 << QList<int>{0, 2} << QList<int>{1, 4};
        QTest::newRow("byte 4") << 4 << QList<int>{0, 2, 4, 5} << QList<int>{3};
        QTest::newRow("byte 5") << 5 << QList<int>{0} << QList<int>{};
    }
    void bitMeaning()
    {
        QFETCH(int, byte);
        QFETCH(QList<int>, refusals);
        QFETCH(QList<int>, warnings);
        for (int bit = 0; bit < 8; ++bit) {
            // A bit in neither list is expected to be state, so the table also pins the bits it
            // does not name: moving any bit to another class fails here.
            const StatusBitMeaning expected = refusals.contains(bit) ? StatusBitMeaning::Refusal
                                              : warnings.contains(bit) ? StatusBitMeaning::Warning
                                                                       : StatusBitMeaning::State;
            QCOMPARE(StatusBitMeaningOf(byte, bit), expected);
            // Every flag bit needs a caption, including those that are only state.
            QVERIFY(!StatusBitCaption(byte, bit).isEmpty());
        }
    }

    void bitIdsAreUniqueAndStable()
    {
        QStringList ids;
        // Byte 3 is left out: its bits have no id, and the repeated empty strings would count as
        // duplicates.
        for (const int byte : {0, 1, 2, 4, 5})
            for (int bit = 0; bit < 8; ++bit)
                ids << StatusBitId(byte, bit);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        // The ids are compared as literal text, so renaming one of these fails the test even if it
        // stays unique.
        QCOMPARE(StatusBitId(0, 0), QStringLiteral("syntaxError"));
        QCOMPARE(StatusBitId(1, 1), QStringLiteral("notAllowedInThisMode"));
        QCOMPARE(StatusBitId(2, 1), QStringLiteral("receiptPaperLow"));
        QCOMPARE(StatusBitId(3, 0), QString());  // byte 3 is the error number
    }

    // What a reply says: refused for a refusal bit or an error number; warnings alone are carried out.
    void refusedOrWarned_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("warns");
        QTest::newRow("idle, reserved bits only") << "128;128;128;128;128;128;" << false << false;
        // 130 is 128 + 2: bit 1 of byte 1, a refusal.
        QTest::newRow("not allowed in this mode") << "128;130;128;128;128;128;" << true << false;
        // 219 - 128 = 91. No refusal bit is set; the error number by itself makes the reply
        // refused.
        QTest::newRow("error number alone") << "128;128;128;219;128;128;" << true << false;
        // The same 130 in byte 2 sets bit 1 there, which is only a warning, so the command was
        // carried out.
        QTest::newRow("paper low") << "128;128;130;128;128;128;" << false << true;
        // 136 sets bit 3 of byte 2 and 144 sets bit 4 of byte 5; both are state, so neither
        // verdict is raised.
        QTest::newRow("receipt open, rates set: state") << "128;128;136;128;128;144;" << false << false;
        // 131 sets bit 0 (refusal) and bit 1 (warning) of byte 2: the two verdicts are
        // independent, and one does not hide the other.
        QTest::newRow("paper out and paper low") << "128;128;131;128;128;128;" << true << true;
    }
    void refusedOrWarned()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(bool, warns);
        const DecodedStatus status = DecodeStatusText(text);
        QCOMPARE(status.refused(), refused);
        QCOMPARE(status.warns(), warns);
        Reply reply;  // the same bytes in a reply decode the same
        // Copies the decoded bytes back into the reply's raw form, so both ways of decoding start
        // from the same six values.
        for (int i = 0; i < 6; ++i)
            reply.status[size_t(i)] = quint8(status.bytes[size_t(i)]);
        QCOMPARE(DecodeReplyStatus(reply).refused(), refused);
    }

    void knownMessages()
    {
        QCOMPARE(DeviceErrorMessage(81), QStringLiteral("Дневниот извештај е преполнет."));
        QCOMPARE(DeviceErrorMessage(82), QStringLiteral("Повеќе од 24 часа без дневен Z извештај."));
        QCOMPARE(DeviceErrorMessage(91), QStringLiteral("Не е пуштен дневен Z извештај."));
        QCOMPARE(DeviceErrorMessage(98), QStringLiteral("Истечена крипто карта."));
        // A number without a message gives an empty string here; the general wording for unknown
        // numbers appears only in StatusErrorText.
        QCOMPARE(DeviceErrorMessage(67), QString());
    }
};

QTEST_GUILESS_MAIN(StatusTest)
#include "status_test.moc"
