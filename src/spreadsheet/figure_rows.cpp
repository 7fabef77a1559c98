#include "spreadsheet/figure_rows.h"

#include <QLocale>

void WriteFigureRows(Spreadsheet& sheet, const QList<ExportedRow>& rows)
{
    constexpr int kDateColumn = kExportFigureCount + 1;
    int row = 1;
    for (const ExportedRow& exported : rows) {
        for (int c = 1; c <= kExportFigureCount; ++c)
            sheet.setNumber(row, c, exported.values[size_t(c - 1)]);
        sheet.setText(row, kDateColumn, QLocale::system().toString(exported.date, QLocale::ShortFormat));
        ++row;
    }
    sheet.addSalesChart(int(rows.size()));  // beside the table; none without rows
}

QString DefaultWorkbookName(const ExportRequest& request)
{
    return QStringLiteral("fptool-%1-%2")
        .arg(request.start.toString(QStringLiteral("ddMMyyyy")), request.end.toString(QStringLiteral("ddMMyyyy")));
}
