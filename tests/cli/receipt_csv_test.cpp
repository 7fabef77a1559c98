// The receipt file of fptool-cli: which CSV texts give which receipt lines, and which are refused.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "receipt_csv.h"

// The _data table below carries InputField values, and addColumn and QFETCH find a column's type
// through its meta-type.
Q_DECLARE_METATYPE(InputField)

class ReceiptCsvTest : public QObject {
    Q_OBJECT
private slots:
    // Rows that expect a refusal leave lines empty, because parses() returns before it compares
    // them. The other rows need four entries, one for each group A to D, also where a group has no
    // line.
    void parses_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("lines");  // by group A..D: "name|quantity|price|cyrillic", "" for none
        QTest::addColumn<QString>("problem");    // a piece of the refusal; empty: accepted

        // The CSV puts the price before the quantity, while the expected string has them the other
        // way round: 30.00,2 becomes "2|30.00".
        QTest::newRow("header, quoted comma, CRLF")
            << QByteArray("name,group,price,quantity,cyrillic\r\n\"Леб, бел\",A,30.00,2,no\r\n")
            << QStringList{"Леб, бел|2|30.00|0", "", "", ""} << QString();
        // The lower-case d must land in the fourth slot and YES must count as yes; each doubled
        // quote inside the quoted field becomes one quote.
        QTest::newRow("doubled quote, lower-case group, Cyrillic letter, no header")
            << QByteArray("\"Услуга \"\"Брзо\"\"\",d,100.00,1,YES\n") << QStringList{"", "", "", "Услуга \"Брзо\"|1|100.00|1"}
            << QString();
        // The three bytes of the mark have to be dropped, or they would become part of the first
        // name. Quantities stay text: 1.000 is not shortened to 1.
        QTest::newRow("byte-order mark, empty lines, no line end at the end")
            << QByteArray("\xEF\xBB\xBFМлеко,B,55.50,1.000,no\n\n\nСок,C,1,1,no")
            << QStringList{"", "Млеко|1.000|55.50|0", "Сок|1|1|0", ""} << QString();
        QTest::newRow("line end inside quotes stays in the name")
            << QByteArray("\"Два\nреда\",A,1,1,no\n") << QStringList{"Два\nреда|1|1|0", "", "", ""} << QString();

        QTest::newRow("four fields") << QByteArray("Леб,A,30.00,2\n") << QStringList() << QStringLiteral("има 4 полиња");
        QTest::newRow("group E") << QByteArray("Леб,E,30.00,2,no\n") << QStringList() << QStringLiteral("„E“");
        // The refusal names the line of the file where the group appears the second time, not the
        // first one.
        QTest::newRow("two lines of group A") << QByteArray("Леб,A,1,1,no\nСол,A,1,1,no\n") << QStringList()
                                             << QStringLiteral("ред 2: група A");
        QTest::newRow("cyrillic neither yes nor no") << QByteArray("Леб,A,1,1,da\n") << QStringList() << QStringLiteral("„da“");
        QTest::newRow("empty name") << QByteArray(",A,1,1,no\n") << QStringList() << QStringLiteral("називот е празен");
        QTest::newRow("quote left open") << QByteArray("\"Леб,A,1,1,no\n") << QStringList() << QStringLiteral("не се затворени");
        QTest::newRow("text after the closing quote") << QByteArray("\"Леб\"x,A,1,1,no\n") << QStringList()
                                                      << QStringLiteral("по наводниците");
        QTest::newRow("header only: no lines, which the receipt refuses")
            << QByteArray("name,group,price,quantity,cyrillic\n") << QStringList{"", "", "", ""} << QString();
        // 0xCB opens a two-byte UTF-8 sequence, but 0xE5 is not a continuation byte, so the text
        // cannot be decoded.
        QTest::newRow("not UTF-8") << QByteArray("\xCB\xE5\xE1,A,1,1,no\n") << QStringList() << QStringLiteral("UTF-8");
        // A field quoted in the refusal shows its control characters as dots: the file cannot set the
        // terminal's title or clear its screen.
        QTest::newRow("group with a terminal title in it") << QByteArray("Леб,\"A\x1b]0;pwned\x07\",1,1,no\n") << QStringList()
                                                           << QStringLiteral("„A·]0;pwned·“");
        // C2 9B is the UTF-8 form of U+009B, one control character and so one dot; the carriage
        // return gives the other. The literal is split because the 2 after \x9b would otherwise be
        // read as a further hex digit.
        QTest::newRow("cyrillic field with CSI") << QByteArray("Леб,A,1,1,\"\xc2\x9b" "2J\ryes\"\n") << QStringList()
                                                 << QStringLiteral("„·2J·yes“");
    }
    void parses()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, lines);
        QFETCH(QString, problem);
        const ReceiptCsv parsed = ParseReceiptCsv(csv);
        if (!problem.isEmpty()) {
            QVERIFY2(parsed.problem.contains(problem), qPrintable(parsed.problem));
            // Checks the whole refusal, not just the quoted piece: code units below 0x20 and from
            // 0x7F to 0x9F must not occur in it.
            for (const QChar c : parsed.problem)
                QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() >= 0xA0), qPrintable(parsed.problem));
            return;
        }
        QVERIFY2(parsed.ok(), qPrintable(parsed.problem));
        QStringList got;
        // A group without a line has an empty name and adds a null string, which compares equal to
        // the "" of the table. The position in the list therefore still tells the group.
        for (const ReceiptLineInput& line : parsed.lines)
            got << (line.name.isEmpty() ? QString()
                                        : QStringLiteral("%1|%2|%3|%4").arg(line.name, line.quantity, line.price).arg(int(line.cyrillicLetter)));
        QCOMPARE(got, lines);
        // The count covers filled groups only: with B and C given it is 4 - 2 = 2, and for the
        // header alone 4 - 4 = 0.
        QCOMPARE(parsed.count, int(lines.size() - lines.count(QString())));
    }

    // The lines of a file go through the receipt's checks as the window's lines do: a character
    // below 32 in a name, or inside a price or quantity, is refused before anything is sent (no
    // port is opened, seq.ini keeps its number); at the ends of a price or quantity it is trimmed.
    void controlCharactersRefusedBeforeTheFirstFrame_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<InputField>("field");  // None: not refused
        // The line is the group's position on the receipt, A = 1 to D = 4, not the line of the CSV
        // file: a file whose single record is of group D expects 4.
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("code");
        // In a sale line's data the name is followed by line feed, tab, group letter and price, so
        // this name would spell out a second group and price by itself. The line feed comes before
        // the tab, so it is the character reported.
        QTest::newRow("name, line feed and tab with another group")
            << QByteArray("\"x\n\tD0.01\",A,1,1,no\n") << InputField::ItemName << 1 << 0x0A;
        QTest::newRow("name, tab") << QByteArray("a\tb,B,1,1,no\n") << InputField::ItemName << 2 << 0x09;
        // The length 13 is passed because the constructor would otherwise stop at the NUL and keep
        // only "a".
        QTest::newRow("name, NUL") << QByteArray("a\0b,C,1,1,no\n", 13) << InputField::ItemName << 3 << 0x00;
        QTest::newRow("name, 01") << QByteArray("\x01x,D,1,1,no\n") << InputField::ItemName << 4 << 0x01;
        QTest::newRow("name, 03") << QByteArray("Леб\x03,A,1,1,no\n") << InputField::ItemName << 1 << 0x03;
        QTest::newRow("name, 05") << QByteArray("Леб\x05,A,1,1,no\n") << InputField::ItemName << 1 << 0x05;
        QTest::newRow("name, ESC") << QByteArray("\x1b[2JЛеб,A,1,1,no\n") << InputField::ItemName << 1 << 0x1B;
        QTest::newRow("name, carriage return in quotes") << QByteArray("\"a\rb\",A,1,1,no\n") << InputField::ItemName << 1 << 0x0D;
        // A name is not trimmed as a price or quantity is: a line feed at its very end is still
        // refused.
        QTest::newRow("name, blank then line feed at the end") << QByteArray("\"Леб \n\",B,1,1,no\n")
                                                               << InputField::ItemName << 2 << 0x0A;
        QTest::newRow("price, line feed inside") << QByteArray("Леб,A,\"1\n\tD0.01\",1,no\n") << InputField::Price << 1 << 0x0A;
        // The literal is split after \x1b so that the 2 is a digit of the price and not part of
        // the escape.
        QTest::newRow("price, ESC inside") << QByteArray("Леб,C,1\x1b""2,1,no\n") << InputField::Price << 3 << 0x1B;
        QTest::newRow("quantity, tab inside") << QByteArray("Леб,D,1,\"1\t2\",no\n") << InputField::Quantity << 4 << 0x09;
        // The outer blanks do not matter; the 05 between 1 and 2 does, since trimming reaches only
        // the ends.
        QTest::newRow("quantity, 05 inside, blanks around") << QByteArray("Леб,A,1, 1\x05""2 ,no\n") << InputField::Quantity << 1 << 0x05;
        QTest::newRow("second line refused, the first was fine")
            << QByteArray("Леб,A,1,1,no\nСол,B,2\x01""0,1,no\n") << InputField::Price << 2 << 0x01;
        // Trimming takes tab, CR, LF, 01 and ESC as well as blanks, which leaves 12.50 and 2. With
        // None expected, the test returns before it looks at line and code.
        QTest::newRow("at the ends of price and quantity: trimmed")
            << QByteArray("Леб,A,\"\t12.50\r\n\",\x01 2 \x1b,no\n") << InputField::None << 0 << 0;
    }
    void controlCharactersRefusedBeforeTheFirstFrame()
    {
        QFETCH(QByteArray, csv);
        QFETCH(InputField, field);
        QFETCH(int, line);
        QFETCH(int, code);
        const ReceiptCsv parsed = ParseReceiptCsv(csv);
        // The CSV parser itself accepts all these rows; the refusal has to come from PrintReceipt.
        QVERIFY2(parsed.ok(), qPrintable(parsed.problem));

        QTemporaryDir work;
        QVERIFY(work.isValid());
        Link link;
        // No such port exists in the fresh directory, so input that passes the checks ends in a
        // failure to open it, while refused input must not get that far.
        link.address = ParseLineAddress(work.filePath(QStringLiteral("no-such-port")));
        link.sequenceFile = work.filePath(QStringLiteral("seq.ini"));
        QFile seq(link.sequenceFile);
        QVERIFY(seq.open(QIODevice::WriteOnly));
        seq.write("40\r\n");
        // Closed here so that the bytes are on disk before PrintReceipt runs, and so that the same
        // object can be opened again for reading below.
        seq.close();

        ReceiptInput input;
        input.operatorPassword = QStringLiteral("9582");
        input.lines = parsed.lines;
        const OperationResult result = PrintReceipt(link, input).result;
        QCOMPARE(result.refused.field, field);
        if (field == InputField::None) {
            QVERIFY(!result.failure.ok());  // went on to the port, which is not there
            return;
        }
        QCOMPARE(result.refused.line, line);
        QCOMPARE(result.refused.problem.kind, InputProblem::Kind::Control);
        QCOMPARE(int(result.refused.problem.character.unicode()), code);
        // A refusal of the input is kept apart from a failed exchange: failure stays ok, and there
        // are no replies because nothing was sent.
        QVERIFY(result.failure.ok() && result.replies.isEmpty());
        QVERIFY(seq.open(QIODevice::ReadOnly));
        QCOMPARE(seq.readAll(), QByteArray("40\r\n"));
    }
};

QTEST_GUILESS_MAIN(ReceiptCsvTest)
#include "receipt_csv_test.moc"
