#pragma once
// The figures export: figures read from the device over a period (in one request, or day by day),
// written into a new workbook that then opens for the user.
#include "device/operations.h"
#include "spreadsheet/workbook.h"

class QWidget;

struct FigureExportOutcome {
    ExportOutcome read;    // what the device gave; periodProblem set: nothing was sent
    QString workbookPath;  // empty when no workbook was saved
};

// The captions under which the user sees the period's two dates ("Од датум", "До датум"), as the
// window that starts the export shows them; a closing colon is left out.
struct ExportPeriodCaptions {
    QString start;
    QString end;
};

// Runs the whole export over `parent` (the main window): a period whose start lies after its end is
// refused with a warning that names the date fields by `captions`, before anything is sent.
// Otherwise a modal progress dialog (with cancel) while the figures are read; when some were read,
// the workbook is saved and opened on `desktop`. One closing message when something went wrong; none
// saying "saved" when no figures were read.
FigureExportOutcome ExportFiguresToWorkbook(const Link& link, const ExportRequest& request,
                                            const ExportPeriodCaptions& captions,
                                            const SpreadsheetDesktop& desktop, QWidget* parent);
