// The sales chart of the export workbook: written with a few rows, saved, and read back from the
// .xlsx file with a separate reader (the chart part, its series' ranges, where it sits, and the table).
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "spreadsheet/workbook.h"

namespace {

// Saving opens nothing: no desktop program starts from a test.
constexpr int kFigures = 16;
constexpr int kDateColumn = 17;

double figure(int row, int column) { return row * 1000 + column + 0.25; }
QString dateText(int row) { return QStringLiteral("%1.03.2026").arg(row, 2, 10, QLatin1Char('0')); }

// A sheet name that a reference must quote.
const QString kSheetName = QStringLiteral("Фискални податоци");

// The reference of rows 1..rows of a column on the sheet; one cell is written as a cell.
QString columnRange(const QString& column, int rows)
{
    const QString first = QStringLiteral("$%1$1").arg(column);
    return QStringLiteral("'%1'!").arg(kSheetName) +
           (rows == 1 ? first : first + QStringLiteral(":$%1$%2").arg(column).arg(rows));
}

// Writes rows 1..rows as the export does (sixteen numbers, then the date as text).
void writeRows(Spreadsheet& sheet, int rows)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= kFigures; ++c)
            sheet.setNumber(r, c, figure(r, c));
        sheet.setText(r, kDateColumn, dateText(r));
    }
}

QJsonObject readBack(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_CHART), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning().noquote() << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

}  // namespace

class WorkbookChartTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
    }

    void chartOverTheRowsWritten_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one day") << 1;
        QTest::newRow("a period") << 7;
    }

    void chartOverTheRowsWritten()
    {
        QFETCH(int, rows);
        QString path;
        {
            Spreadsheet sheet(m_dir.path(), QStringLiteral("chart-%1").arg(rows));
            sheet.addWorkbook(kSheetName);
            writeRows(sheet, rows);
            sheet.addSalesChart(rows);
            sheet.save();
            path = sheet.path();
        }
        const QJsonObject book = readBack(path);
        QCOMPARE(book.value(QStringLiteral("parts")).toArray(),
                 QJsonArray({QStringLiteral("xl/charts/chart1.xml")}));

        const QJsonArray series = book.value(QStringLiteral("series")).toArray();
        QCOMPARE(series.size(), 4);
        const QStringList groups = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"),
                                    QStringLiteral("Г")};
        const QStringList columns = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D")};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject s = series.at(i).toObject();
            QCOMPARE(s.value(QStringLiteral("name")).toString(), QStringLiteral("Група ") + groups.at(i));
            QCOMPARE(s.value(QStringLiteral("values")).toString(), columnRange(columns.at(i), rows));
            QCOMPARE(s.value(QStringLiteral("categories")).toString(), columnRange(QStringLiteral("Q"), rows));
        }

        // Beside the table: its top-left corner in the first row, right of the date column.
        const QJsonObject anchor = book.value(QStringLiteral("anchor")).toObject();
        QCOMPARE(anchor.value(QStringLiteral("row")).toInt(-1), 0);
        QVERIFY2(anchor.value(QStringLiteral("col")).toInt(-1) >= kDateColumn,
                 qPrintable(QJsonDocument(anchor).toJson(QJsonDocument::Compact)));

        // The table is what was written, cell by cell.
        const QJsonArray table = book.value(QStringLiteral("rows")).toArray();
        QCOMPARE(table.size(), rows);
        for (int r = 1; r <= rows; ++r) {
            QJsonArray expected;
            for (int c = 1; c <= kFigures; ++c)
                expected.append(figure(r, c));
            expected.append(dateText(r));
            QCOMPARE(table.at(r - 1).toArray(), expected);
        }
    }

    void noRowsNoChart_data()
    {
        QTest::addColumn<int>("lastRow");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
    }

    void noRowsNoChart()
    {
        QFETCH(int, lastRow);
        QString path;
        {
            Spreadsheet sheet(m_dir.path(), QStringLiteral("empty"));
            sheet.addWorkbook();
            sheet.addSalesChart(lastRow);
            sheet.save();
            path = sheet.path();
        }
        const QJsonObject book = readBack(path);
        QVERIFY(book.contains(QStringLiteral("parts")));
        QCOMPARE(book.value(QStringLiteral("parts")).toArray(), QJsonArray());
        QVERIFY(book.value(QStringLiteral("anchor")).isNull());
        QCOMPARE(book.value(QStringLiteral("rows")).toArray(), QJsonArray());
    }

    void refusedChart_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("after the save") << true << 1;
        QTest::newRow("past the last row of a sheet") << false << 1048577;
    }

    void refusedChart()
    {
        QFETCH(bool, saveFirst);
        QFETCH(int, lastRow);
        Spreadsheet sheet(m_dir.path(), QStringLiteral("refused"));
        sheet.addWorkbook();
        writeRows(sheet, 1);
        if (saveFirst)
            sheet.save();
        QVERIFY_THROWS_EXCEPTION(SpreadsheetError, sheet.addSalesChart(lastRow));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(WorkbookChartTest)
#include "workbook_chart_test.moc"
