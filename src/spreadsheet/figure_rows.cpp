/*
 * Lays out the rows of the figures export in a workbook and saves it. NewFigureWorkbook prepares
 * the sheet, SaveFigureWorkbook then fills it and turns a SpreadsheetError into a returned text.
 */
#include "spreadsheet/figure_rows.h"

#include "text/export_text.h"

namespace {

// Must stay equal to the date column that Spreadsheet::addSalesChart has as its own constant, 17,
// or the chart loses its dates.
constexpr int kDateColumn = kExportFigureCount + 1;

}  // namespace

std::unique_ptr<Spreadsheet> NewFigureWorkbook(const QString& folder, const QString& baseName, ExistingWorkbook existing)
{
    auto sheet = std::make_unique<Spreadsheet>(folder, baseName, existing);
    // Has to come first: the number format and the column widths are refused while no workbook is
    // open.
    sheet->addWorkbook(ExportSheetName());
    sheet->showNumbersAs(QStringLiteral("#,##0.00"));
    // Wide enough for 9,999,999.99 and for a period "01.02.2016 – 03.02.2016".
    sheet->setColumnWidth(1, kExportFigureCount, 13);
    sheet->setColumnWidth(kDateColumn, kDateColumn, 24);
    return sheet;
}

void WriteFigureRows(Spreadsheet& sheet, const QList<ExportedRow>& rows)
{
    // Sheet rows and columns count from 1, the values from 0: column 1 takes values[0].
    int row = 1;
    for (const ExportedRow& exported : rows) {
        for (int c = 1; c <= kExportFigureCount; ++c)
            sheet.setNumber(row, c, exported.values[size_t(c - 1)]);
        sheet.setText(row, kDateColumn, SpanText(exported.span, UserShortDate));
        ++row;
    }
    sheet.addSalesChart(int(rows.size()));  // beside the table; none without rows
}

QString DefaultWorkbookName(const ExportRequest& request)
{
    return QStringLiteral("fptool-%1-%2")
        .arg(request.start.toString(QStringLiteral("ddMMyyyy")), request.end.toString(QStringLiteral("ddMMyyyy")));
}

QString SaveFigureWorkbook(Spreadsheet& sheet, const QList<ExportedRow>& rows)
{
    try {
        WriteFigureRows(sheet, rows);
        sheet.save();
    } catch (const SpreadsheetError& e) {
        return e.message();
    }
    return {};
}
