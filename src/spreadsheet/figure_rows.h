#pragma once
// The rows of the figures export in a workbook: columns 1 to 16 the figures, shown with two decimals,
// column 17 the days they cover as text in the user's short date format (one day, or the period as
// "first – last"), from row 1 without a heading, on a sheet named for them; the sales chart beside.
#include "device/operations.h"
#include "spreadsheet/workbook.h"

#include <memory>

// A new workbook for the export (see Spreadsheet), its sheet named and its columns made ready for the
// rows. Throws SpreadsheetError.
std::unique_ptr<Spreadsheet> NewFigureWorkbook(const QString& folder, const QString& baseName,
                                               ExistingWorkbook existing = ExistingWorkbook::KeepIt);

// Into a workbook from NewFigureWorkbook. Throws SpreadsheetError.
void WriteFigureRows(Spreadsheet& sheet, const QList<ExportedRow>& rows);
// The rows written and the workbook saved: why it could not be (SpreadsheetError's words), empty when
// it was. The export's keeping step (ExportKeep).
QString SaveFigureWorkbook(Spreadsheet& sheet, const QList<ExportedRow>& rows);

// The name a workbook of the export gets unless the user chose one: fptool-DDMMYYYY-DDMMYYYY, the
// period as asked for.
QString DefaultWorkbookName(const ExportRequest& request);
