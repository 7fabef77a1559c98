#pragma once
// The figures export: figures read from the device over a period (in one request, or day by day),
// written into a new workbook that then opens for the user.
#include "device/operation_runner.h"
#include "device/operations.h"
#include "spreadsheet/workbook.h"

class QWidget;

// The captions under which the user sees the period's two dates ("Од датум", "До датум"), as the
// window that starts the export shows them; a closing colon is left out.
struct ExportPeriodCaptions {
    QString start;
    QString end;
};

// Runs the whole export over `parent` (the main window): a period whose start lies after its end is
// refused with a warning that names the date fields by `captions`, before anything is sent.
// Otherwise the figures are read on `runner` (a job started here) under a modal progress dialog with
// cancel; once the job has ended, and when some were read, the workbook is saved and opened on
// `desktop` (SaveWorkbook). One closing message when something went wrong; none saying "saved" when
// no figures were read.
void ExportFiguresToWorkbook(OperationRunner& runner, const Link& link, const ExportRequest& request,
                             const ExportPeriodCaptions& captions, const SpreadsheetDesktop& desktop, QWidget* parent);
// After the reading: the rows into `sheet`, saved and opened, and the closing message.
void SaveWorkbook(const ExportOutcome& read, Spreadsheet& sheet, const SpreadsheetDesktop& desktop, QWidget* parent);
