// The figures export: request fields over a period and the figures read from replies.
#include "device/export_fields.h"

#include <QTest>

// Checks how an export period becomes request fields and how the items of a reply become figures.
// The rows of a data slot go to the test slot of the same name, which calls the export functions
// and compares what they return. A period is followed from its check, through the number of
// requests, to the field and day span of each request; a reply is followed from a single item up
// to a whole row. The outcome type is registered with Qt here because it serves as a column of
// test data.
Q_DECLARE_METATYPE(FigureRow::Outcome)

namespace {

// Joins rising multiples of first with commas, none at the end: figures(3) gives "100,200,300", to
// be read as 1.00, 2.00 and 3.00.
QByteArray figures(int count, int first = 100)
{
    QList<QByteArray> items;
    for (int i = 0; i < count; ++i)
        items << QByteArray::number(first * (i + 1));
    return items.join(',');
}

// The values that figures() must read back as, so both have to be called with the same first.
// Dividing by 100.0 rather than 100 keeps the cents: with first = 150, item 1 is 1.5.
QList<double> expectedValues(int first = 100)
{
    QList<double> values;
    for (int i = 0; i < kExportFigureCount; ++i)
        values << first * (i + 1) / 100.0;
    return values;
}

}  // namespace

class ExportFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void figureValue_data();
    void figureValue();
    void readRow_data();
    void readRow();
};

void ExportFieldsTest::requests_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("wholePeriod");
    QTest::addColumn<QList<QByteArray>>("fields");
    QTest::addColumn<QList<QDate>>("firstDays");  // the first day each request reads
    QTest::addColumn<QDate>("lastDay");           // the last day the last request reads

    const QDate feb1(2016, 2, 1), feb3(2016, 2, 3);
    // Day by day, the second date of a field is the day after the one it reads: 1 February goes
    // out as "010216,4,020216", and the last field names 4 February although the period ends on
    // the 3rd.
    QTest::newRow("day by day") << feb1 << feb3 << false
                                << QList<QByteArray>{"010216,4,020216", "020216,4,030216", "030216,4,040216"}
                                << QList<QDate>{feb1, feb1.addDays(1), feb3} << feb3;
    // For the whole period the end date goes in as given, with no day added.
    QTest::newRow("whole period: one request") << feb1 << feb3 << true << QList<QByteArray>{"010216,4,030216"}
                                               << QList<QDate>{feb1} << feb3;
    QTest::newRow("one day, day by day") << feb1 << feb1 << false << QList<QByteArray>{"010216,4,020216"}
                                         << QList<QDate>{feb1} << feb1;
    QTest::newRow("one day, whole period") << feb1 << feb1 << true << QList<QByteArray>{"010216,4,010216"}
                                           << QList<QDate>{feb1} << feb1;
    // The empty field list is what makes requests() expect StartAfterEnd, so a row with a refused
    // period must leave it empty. The last day is then a mere filler.
    QTest::newRow("start after end: nothing") << feb3 << feb1 << false << QList<QByteArray>{} << QList<QDate>{}
                                              << QDate();
    QTest::newRow("start after end, whole period: nothing") << feb3 << feb1.addDays(1) << true << QList<QByteArray>{}
                                                            << QList<QDate>{} << QDate();
    // The added day must follow the calendar: after 31 January comes 010216, not a 32nd.
    QTest::newRow("month end") << QDate(2016, 1, 30) << QDate(2016, 1, 31) << false
                               << QList<QByteArray>{"300116,4,310116", "310116,4,010216"}
                               << QList<QDate>{QDate(2016, 1, 30), QDate(2016, 1, 31)} << QDate(2016, 1, 31);
    QTest::newRow("leap day") << QDate(2016, 2, 28) << QDate(2016, 2, 29) << false
                              << QList<QByteArray>{"280216,4,290216", "290216,4,010316"}
                              << QList<QDate>{QDate(2016, 2, 28), QDate(2016, 2, 29)} << QDate(2016, 2, 29);
    QTest::newRow("year end") << QDate(2015, 12, 31) << QDate(2015, 12, 31) << false
                              << QList<QByteArray>{"311215,4,010116"} << QList<QDate>{QDate(2015, 12, 31)}
                              << QDate(2015, 12, 31);
    // Years go out as two digits, so the end, 090100, looks earlier than the start, 311299. The
    // order of the dates has to be judged on the dates themselves, not on the text.
    QTest::newRow("year 2000") << QDate(1999, 12, 31) << QDate(2000, 1, 9) << true
                               << QList<QByteArray>{"311299,4,090100"} << QList<QDate>{QDate(1999, 12, 31)}
                               << QDate(2000, 1, 9);
}

void ExportFieldsTest::requests()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(bool, wholePeriod);
    QFETCH(QList<QByteArray>, fields);
    QFETCH(QList<QDate>, firstDays);
    QFETCH(QDate, lastDay);

    QCOMPARE(CheckExportPeriod(start, end),
             fields.isEmpty() ? ExportPeriodProblem::StartAfterEnd : ExportPeriodProblem::None);
    // Requests are numbered from 1 to n. A refused period must give no requests, or the list
    // comparison below fails.
    const int n = ExportRequestCount(start, end, wholePeriod);
    QList<QByteArray> got;
    QList<QDate> gotFirst;
    for (int k = 1; k <= n; ++k) {
        got << ExportFigureField(start, end, wholePeriod, k);
        gotFirst << ExportRequestSpan(start, end, wholePeriod, k).first;
    }
    // Comparing whole lists also checks the count: one request too many or too few fails here.
    QCOMPARE(got, fields);
    QCOMPARE(gotFirst, firstDays);
    // Without requests there is no last span to ask for. Day by day the span ends one day before
    // the second date in the field; for a whole period the two are the same day.
    if (n > 0)
        QCOMPARE(ExportRequestSpan(start, end, wholePeriod, n).last, lastDay);
}

void ExportFieldsTest::figureValue_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    // Items are in hundredths: 12345 becomes 123.45. A fraction of a hundredth is kept, so 250.5
    // below becomes 2.505.
    QTest::newRow("cents") << QByteArray("12345") << true << 123.45;
    QTest::newRow("zero") << QByteArray("0") << true << 0.0;
    QTest::newRow("minus") << QByteArray("-50") << true << -0.5;
    QTest::newRow("plus") << QByteArray("+7") << true << 0.07;
    QTest::newRow("point") << QByteArray("250.5") << true << 2.505;
    QTest::newRow("leading point") << QByteArray(".5") << true << 0.005;
    QTest::newRow("blanks around") << QByteArray(" 100 ") << true << 1.0;
    // Too large for a 32-bit integer, and the last two digits must survive.
    QTest::newRow("big") << QByteArray("123456789012") << true << 1234567890.12;

    QTest::newRow("empty") << QByteArray() << false << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    QTest::newRow("trailing letter") << QByteArray("12a") << false << 0.0;
    // The C function strtod accepts this form, as well as "0x10" and "inf", so success of a
    // general number parser is not enough to accept an item.
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0.0;
    QTest::newRow("hex") << QByteArray("0x10") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    QTest::newRow("thousands blank") << QByteArray("1 000") << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("--1") << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
}

void ExportFieldsTest::figureValue()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, ok);
    QFETCH(double, value);

    // A value that no row expects, so a success that leaves the output unset is noticed.
    double got = -999;
    QCOMPARE(FigureValue(item, &got), ok);
    if (ok)
        QCOMPARE(got, value);
}

void ExportFieldsTest::readRow_data()
{
    // The data field of a reply (the reply itself is read and checked by the exchange).
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<FigureRow::Outcome>("outcome");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QByteArray>("badItem");

    using O = FigureRow::Outcome;
    const QByteArray full = "F," + figures(16);
    QTest::newRow("sixteen figures") << full << O::Row << expectedValues() << QByteArray();
    // Items 17 to 20, 1700 to 2000, must neither show up in the values nor spoil the row.
    QTest::newRow("items after the sixteenth are dropped") << "F," + figures(20) << O::Row << expectedValues() << QByteArray();

    QTest::newRow("empty data field") << QByteArray() << O::NoRow << QList<double>() << QByteArray();
    QTest::newRow("no record") << QByteArray("F") << O::NoRow << QList<double>() << QByteArray();
    QTest::newRow("three items") << "F," + figures(3) << O::NoRow << QList<double>() << QByteArray();
    // There are sixteen items here, counting the empty one, so it is the gap at item 3 and not a
    // short reply that gives NoRow.
    QTest::newRow("item 3 empty") << "F,100,200,,400," + figures(12) << O::NoRow << QList<double>() << QByteArray();

    // One item more than the three-item row changes the outcome: with item 4 present the reply
    // counts as a row, and the missing item 5 is a bad figure. The bad item reported is therefore
    // empty.
    QTest::newRow("four items only: item 5 is empty") << "F," + figures(4) << O::NotANumber << QList<double>() << QByteArray();
    QTest::newRow("letters in item 7") << "F,100,200,300,400,500,600,abc," + figures(9) << O::NotANumber << QList<double>()
                                       << QByteArray("abc");
}

void ExportFieldsTest::readRow()
{
    QFETCH(QByteArray, data);
    QFETCH(FigureRow::Outcome, outcome);
    QFETCH(QList<double>, values);
    QFETCH(QByteArray, badItem);

    const FigureRow row = ReadFigureRow(data);
    QCOMPARE(row.outcome, outcome);
    // The values are compared only for a good row and the bad item only for NotANumber; for NoRow
    // the outcome alone counts.
    if (outcome == FigureRow::Outcome::Row)
        QCOMPARE(QList<double>(row.values.begin(), row.values.end()), values);
    if (outcome == FigureRow::Outcome::NotANumber)
        QCOMPARE(row.badItem, badItem);
}

// This main creates no application object, so the functions tested here must do without one. The
// moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(ExportFieldsTest)
#include "export_fields_test.moc"
