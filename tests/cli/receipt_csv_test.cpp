// The receipt file of fptool-cli: which CSV texts give which receipt lines, and which are refused.
#include <QTest>

#include "receipt_csv.h"

class ReceiptCsvTest : public QObject {
    Q_OBJECT
private slots:
    void parses_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("lines");  // by group A..D: "name|quantity|price|cyrillic", "" for none
        QTest::addColumn<QString>("problem");    // a piece of the refusal; empty: accepted

        QTest::newRow("header, quoted comma, CRLF")
            << QByteArray("name,group,price,quantity,cyrillic\r\n\"Леб, бел\",A,30.00,2,no\r\n")
            << QStringList{"Леб, бел|2|30.00|0", "", "", ""} << QString();
        QTest::newRow("doubled quote, lower-case group, Cyrillic letter, no header")
            << QByteArray("\"Услуга \"\"Брзо\"\"\",d,100.00,1,YES\n") << QStringList{"", "", "", "Услуга \"Брзо\"|1|100.00|1"}
            << QString();
        QTest::newRow("byte-order mark, empty lines, no line end at the end")
            << QByteArray("\xEF\xBB\xBFМлеко,B,55.50,1.000,no\n\n\nСок,C,1,1,no")
            << QStringList{"", "Млеко|1.000|55.50|0", "Сок|1|1|0", ""} << QString();
        QTest::newRow("line end inside quotes stays in the name")
            << QByteArray("\"Два\nреда\",A,1,1,no\n") << QStringList{"Два\nреда|1|1|0", "", "", ""} << QString();

        QTest::newRow("four fields") << QByteArray("Леб,A,30.00,2\n") << QStringList() << QStringLiteral("има 4 полиња");
        QTest::newRow("group E") << QByteArray("Леб,E,30.00,2,no\n") << QStringList() << QStringLiteral("„E“");
        QTest::newRow("two lines of group A") << QByteArray("Леб,A,1,1,no\nСол,A,1,1,no\n") << QStringList()
                                             << QStringLiteral("ред 2: група A");
        QTest::newRow("cyrillic neither yes nor no") << QByteArray("Леб,A,1,1,da\n") << QStringList() << QStringLiteral("„da“");
        QTest::newRow("empty name") << QByteArray(",A,1,1,no\n") << QStringList() << QStringLiteral("називот е празен");
        QTest::newRow("quote left open") << QByteArray("\"Леб,A,1,1,no\n") << QStringList() << QStringLiteral("не се затворени");
        QTest::newRow("text after the closing quote") << QByteArray("\"Леб\"x,A,1,1,no\n") << QStringList()
                                                      << QStringLiteral("по наводниците");
        QTest::newRow("header only") << QByteArray("name,group,price,quantity,cyrillic\n") << QStringList()
                                     << QStringLiteral("нема ниту еден ред");
        QTest::newRow("not UTF-8") << QByteArray("\xCB\xE5\xE1,A,1,1,no\n") << QStringList() << QStringLiteral("UTF-8");
    }
    void parses()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, lines);
        QFETCH(QString, problem);
        const ReceiptCsv parsed = ParseReceiptCsv(csv);
        if (!problem.isEmpty()) {
            QVERIFY2(parsed.problem.contains(problem), qPrintable(parsed.problem));
            return;
        }
        QVERIFY2(parsed.ok(), qPrintable(parsed.problem));
        QStringList got;
        for (const ReceiptLineInput& line : parsed.lines)
            got << (line.name.isEmpty() ? QString()
                                        : QStringLiteral("%1|%2|%3|%4").arg(line.name, line.quantity, line.price).arg(int(line.cyrillicLetter)));
        QCOMPARE(got, lines);
        QCOMPARE(parsed.count, int(lines.size() - lines.count(QString())));
    }
};

QTEST_GUILESS_MAIN(ReceiptCsvTest)
#include "receipt_csv_test.moc"
