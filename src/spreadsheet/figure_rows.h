#pragma once
// The rows of the figures export in a workbook: columns 1 to 16 the figures, column 17 the day in the
// user's short date format, from row 1 without a heading; the sales chart beside them.
#include "device/operations.h"
#include "spreadsheet/workbook.h"

// Throws SpreadsheetError.
void WriteFigureRows(Spreadsheet& sheet, const QList<ExportedRow>& rows);

// The name a workbook of the export gets unless the user chose one: fptool-DDMMYYYY-DDMMYYYY, the
// period as asked for.
QString DefaultWorkbookName(const ExportRequest& request);
