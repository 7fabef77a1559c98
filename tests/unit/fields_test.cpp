// The device character set, the request data fields and the values read from replies.
#include <QTest>

#include "device/charset.h"
#include "device/fields.h"

using Rates = std::array<std::optional<QByteArray>, 4>;
// Checks how text, numbers and dates become the bytes of a request's data field, and how replies
// are read back into tax rates and a verdict. Most tests come in pairs: the slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once for each row, with QFETCH reading
// the columns by name and type. The slots share no state, so their order does not matter. The
// alias Rates also serves this macro, which would split the array type at the comma between its
// template arguments.
Q_DECLARE_METATYPE(Rates)

class FieldsTest : public QObject {
    Q_OBJECT
private slots:
    void cyrillicToDevice()
    {
        // Letters and codes pair up by position, so they must be edited together: К is the tenth
        // letter and CA the tenth byte. C9 is skipped because Й is not among these letters.
        const QString upper = QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЃЅЈЉЊЌЏ");
        const QString lower = QStringLiteral("абвгдежзиклмнопрстуфхцчшѓѕјљњќџ");
        const QByteArray upperCodes = QByteArray::fromHex("C0C1C2C3C4C5C6C7C8CACBCCCDCECFD0D1D2D3D4D5D6D7D881BDA38A8C8D8F");
        const QByteArray lowerCodes = QByteArray::fromHex("E0E1E2E3E4E5E6E7E8EAEBECEDEEEFF0F1F2F3F4F5F6F7F883BEBC9A9C9D9F");
        // The result is still a QString. Each converted letter becomes the character whose code
        // equals the device byte, which is what fromLatin1 builds from the expected bytes.
        QCOMPARE(CyrillicToDevice(upper), QString::fromLatin1(upperCodes));
        QCOMPARE(CyrillicToDevice(lower), QString::fromLatin1(lowerCodes));
        // Letters outside the Macedonian alphabet and everything else stay as they are.
        const QString others = QStringLiteral("ЙЩЪЫЬЭЮЯЁЀЍйщъыьэюяёѐѝ Abc 1.5;");
        QCOMPARE(CyrillicToDevice(others), others);
    }

    void encodeForDevice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Macedonian name") << QStringLiteral("Леб") << QByteArray::fromHex("CB E5 E1");
        QTest::newRow("Latin and digits") << QStringLiteral("Bread 2") << QByteArray("Bread 2");
        QTest::newRow("other Cyrillic by Windows-1251") << QStringLiteral("ЙЯ№") << QByteArray::fromHex("C9 DF B9");
        QTest::newRow("Macedonian extra letters") << QStringLiteral("Ѓџ") << QByteArray::fromHex("81 9F");
        QTest::newRow("tab and line feed") << QStringLiteral("\t\n") << QByteArray("\t\n");
    }
    void encodeForDevice()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        QVERIFY(EncodeForDevice(text, &out));
        QCOMPARE(out.toHex(' '), bytes.toHex(' '));
        // The round trip shows that decoding inverts the mapping, including the extra letters that
        // lie outside the main alphabet range, such as Ѓ at 81.
        QCOMPARE(DecodeFromDevice(out), text);
    }

    void refusesCharactersWithoutByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("bad");
        QTest::newRow("Greek") << QStringLiteral("ok α") << QChar(0x03B1);
        // The code of é is E9, the byte that stands for й in Windows-1251. Letting the value
        // through as a byte would turn one letter into another, so it has to be refused.
        QTest::newRow("Latin with accent") << QStringLiteral("Café") << QChar(0x00E9);
        // QString holds the emoji as two UTF-16 units, D83D and DE00. The scan works by unit, so
        // the first half is the character reported.
        QTest::newRow("emoji half") << QStringLiteral("a\U0001F600") << QChar(0xD83D);
    }
    void refusesCharactersWithoutByte()
    {
        QFETCH(QString, text);
        QFETCH(QChar, bad);
        // The buffer starts with known content to show that a failed encoding leaves it alone,
        // with not even the valid "ok " or "Caf" in front of the bad character written.
        QByteArray out = "untouched";
        QChar found;
        QVERIFY(!EncodeForDevice(text, &out, &found));
        QCOMPARE(found, bad);
        QCOMPARE(out, QByteArray("untouched"));
        const InputProblem problem = EncodeUserText(text, &out);
        QCOMPARE(problem.kind, InputProblem::Kind::Character);
        QCOMPARE(problem.character, bad);
    }

    void dataFieldLimit()
    {
        // The length byte of a request frame is 36 plus the data size. 219 bytes give 255, the
        // largest value it can hold; 220 would need 256.
        QVERIFY(CheckDataField(QByteArray(219, 'x')).ok());
        const InputProblem tooLong = CheckDataField(QByteArray(220, 'x'));
        QCOMPARE(tooLong.kind, InputProblem::Kind::TooLong);
        QCOMPARE(tooLong.bytes, 220);
    }

    void receiptFields()
    {
        QByteArray name;
        QVERIFY(EncodeForDevice(QStringLiteral("Леб"), &name));
        // Layout: name, line feed, tab, tax group letter, price, an asterisk, quantity. Group 1
        // with false gives Latin A (41).
        QCOMPARE(SaleLineField(name, TaxGroupLetter(1, false), "0.00", "1.00").toHex(' '),
                 QByteArray("cb e5 e1 0a 09 41 30 2e 30 30 2a 31 2e 30 30"));
        // Index 5 is the letter: three name bytes, the line feed and the tab come before it. With
        // true the letters count from C0 instead of 41, so group 3 gives C2.
        QCOMPARE(SaleLineField(name, TaxGroupLetter(1, true), "0.00", "1.00").at(5), char(0xC0));
        // Price and quantity are trimmed of blanks and control characters; the name is not.
        QCOMPARE(SaleLineField("  x ", TaxGroupLetter(4, false), " 12.50 ", "\t2\r"), QByteArray("  x \n\tD12.50*2"));
        QCOMPARE(TaxGroupLetter(3, true), char(0xC2));
        QCOMPARE(TaxGroupLetter(3, false), 'C');

        // The payment kind leaves no trace here while the second argument is false. When it is
        // true, cash adds R, and invoice and card both add r.
        QCOMPARE(ReceiptOpenField("9582", false, PaymentKind::Card), QByteArray("01,9582,1"));
        QCOMPARE(ReceiptOpenField("9582", true, PaymentKind::Cash), QByteArray("01,9582,1,R"));
        QCOMPARE(ReceiptOpenField("9582", true, PaymentKind::Invoice), QByteArray("01,9582,1,r"));
        QCOMPARE(ReceiptOpenField("9582", true, PaymentKind::Card), QByteArray("01,9582,1,r"));
        QCOMPARE(PaymentField(PaymentKind::Cash), QByteArray("\t"));
        QCOMPARE(PaymentField(PaymentKind::Invoice), QByteArray("\tN"));
        QCOMPARE(PaymentField(PaymentKind::Card), QByteArray("\tC"));
        // Four empty rates still give three commas, so each rate keeps its position.
        QCOMPARE(TaxRatesField({"", "", "", ""}), QByteArray(",,,"));
        // Unlike price and quantity in a sale line, rates keep their blanks.
        QCOMPARE(TaxRatesField({" 18.00", "5", "0", "0 "}), QByteArray(" 18.00,5,0,0 "));
    }

    void dateFields_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QByteArray>("dateTime");
        QTest::addColumn<QByteArray>("shortDate");
        // The 999 milliseconds are dropped, not rounded up to 09:07:04.
        QTest::newRow("single digits") << QDate(2015, 3, 5) << QTime(9, 7, 3, 999) << QByteArray("05-03-15 09:07:03") << QByteArray("050315");
        QTest::newRow("midnight, year 2000") << QDate(2000, 1, 1) << QTime(0, 0) << QByteArray("01-01-00 00:00:00") << QByteArray("010100");
        QTest::newRow("year 2009") << QDate(2009, 10, 10) << QTime(12, 0) << QByteArray("10-10-09 12:00:00") << QByteArray("101009");
        QTest::newRow("last second") << QDate(2099, 12, 31) << QTime(23, 59, 59) << QByteArray("31-12-99 23:59:59") << QByteArray("311299");
    }
    void dateFields()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QByteArray, dateTime);
        QFETCH(QByteArray, shortDate);
        QCOMPARE(DateTimeField(date, time), dateTime);
        QCOMPARE(ShortDate(date), shortDate);
        // The expected text is built with ShortDate, so this checks the order and the comma. The
        // last row takes the period across a year end.
        QCOMPARE(PeriodField(date, date.addDays(1)), shortDate + ',' + ShortDate(date.addDays(1)));
    }

    void readTaxRates_data()
    {
        // The data field of the reply.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Rates>("rates");
        QTest::newRow("four pieces") << QByteArray("18.00,5.00,0.00,0.00") << Rates{"18.00", "5.00", "0.00", "0.00"};
        QTest::newRow("two pieces") << QByteArray("18.00,5.00") << Rates{"18.00", "5.00", std::nullopt, std::nullopt};
        // An empty piece after the first is a present but empty rate, distinct from nullopt, which
        // marks a piece that never came.
        QTest::newRow("ends with a comma") << QByteArray("18.00,5.00,") << Rates{"18.00", "5.00", "", std::nullopt};
        // An empty first piece reads as nullopt, yet the later rates keep their places.
        QTest::newRow("begins with a comma") << QByteArray(",7.00,1") << Rates{std::nullopt, "7.00", "1", std::nullopt};
        // Pieces beyond the fourth are ignored rather than making the reply invalid.
        QTest::newRow("six pieces") << QByteArray("1,2,3,4,5,6") << Rates{"1", "2", "3", "4"};
        QTest::newRow("empty data field") << QByteArray() << Rates{};
    }
    void readTaxRates()
    {
        QFETCH(QByteArray, data);
        QFETCH(Rates, rates);
        QCOMPARE(TaxRatesFromData(data), rates);
    }

    void taxRateVerdict_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<RatesVerdict>("verdict");
        QTest::newRow("accepted") << QByteArray("P") << RatesVerdict::Accepted;
        QTest::newRow("refused") << QByteArray("F") << RatesVerdict::Refused;
        // Only the first piece decides, and the match is case-sensitive, as the next row shows.
        QTest::newRow("accepted, more after") << QByteArray("P,1") << RatesVerdict::Accepted;
        QTest::newRow("lower case") << QByteArray("p") << RatesVerdict::None;
        QTest::newRow("other") << QByteArray("X") << RatesVerdict::None;
        QTest::newRow("empty") << QByteArray() << RatesVerdict::None;
    }
    void taxRateVerdict()
    {
        QFETCH(QByteArray, data);
        QFETCH(RatesVerdict, verdict);
        QCOMPARE(TaxRateVerdict(data), verdict);
    }

    // A number the device reads: digits, at most one decimal point between digits; a sign in front
    // only where it is allowed (a service sum), never for a price or a quantity.
    void deviceNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("unsignedNumber");  // a price or quantity
        QTest::addColumn<bool>("signedNumber");    // a service sum
        QTest::newRow("55.50") << QByteArray("55.50") << true << true;
        QTest::newRow("2") << QByteArray("2") << true << true;
        QTest::newRow("0.5") << QByteArray("0.5") << true << true;
        QTest::newRow("decimal comma") << QByteArray("55,50") << false << false;
        QTest::newRow("decimal comma with a sign") << QByteArray("-10,50") << false << false;
        QTest::newRow("two points") << QByteArray("1.2.3") << false << false;
        QTest::newRow("point at the end") << QByteArray("5.") << false << false;
        QTest::newRow("point at the start") << QByteArray(".5") << false << false;
        QTest::newRow("point after the sign") << QByteArray("-.5") << false << false;
        QTest::newRow("minus") << QByteArray("-1.00") << false << true;
        QTest::newRow("plus") << QByteArray("+10") << false << true;
        QTest::newRow("sign alone") << QByteArray("-") << false << false;
        QTest::newRow("two signs") << QByteArray("--5") << false << false;
        QTest::newRow("sign at the end") << QByteArray("5-") << false << false;
        QTest::newRow("blank after the sign") << QByteArray("- 5") << false << false;
        QTest::newRow("blank inside") << QByteArray("1 000") << false << false;
        QTest::newRow("letters") << QByteArray("abc") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
    }
    void deviceNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, unsignedNumber);
        QFETCH(bool, signedNumber);
        // Each row is checked under both sign rules. Allowed permits a sign without requiring it,
        // so "2" passes twice while "-1.00" passes only the second time.
        for (const auto& [sign, number] : {std::pair{NumberSign::Refused, unsignedNumber}, std::pair{NumberSign::Allowed, signedNumber}}) {
            const InputProblem problem = CheckDeviceNumber(text, sign);
            QCOMPARE(problem.ok(), number);
            if (!number) {
                QCOMPARE(problem.kind, InputProblem::Kind::NotANumber);
                // The problem carries the whole rejected text and the sign rule in force, so a
                // message can be built from it alone.
                QCOMPARE(problem.text, QString::fromLatin1(text));
                QCOMPARE(problem.signAllowed, sign == NumberSign::Allowed);
            }
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(FieldsTest)
#include "fields_test.moc"
