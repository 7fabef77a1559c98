#pragma once
// The figures export: figures read from the device day by day over a period, written into a new
// workbook that then opens for the user.
#include "device/operations.h"
#include "spreadsheet/workbook.h"

class QWidget;

struct FigureExportOutcome {
    ExportOutcome read;    // what the device gave, day by day
    QString workbookPath;  // empty when no workbook was saved
};

// Runs the whole export with a modal progress dialog (with cancel) over `parent`, saves and opens the
// workbook on `desktop`, and shows one closing message when something went wrong.
FigureExportOutcome ExportFiguresToWorkbook(const Link& link, const ExportRequest& request,
                                            const SpreadsheetDesktop& desktop, QWidget* parent);
