#pragma once
// The figures export: figures read from the device over a period (in one request, or day by day),
// written into a new workbook that then opens for the user.
#include "device/operation_runner.h"
#include "device/operations.h"
#include "spreadsheet/workbook.h"

class QWidget;

// Runs the whole export over `parent` (the main window): a period whose start lies after its end is
// refused with a warning that names the date fields by the captions of parent's labels Label25 and
// Label26, before anything is sent. Otherwise the figures are read on `runner` (a job started here)
// under a modal progress dialog with cancel; once the job has ended, and when some were read, the
// workbook is saved and opened on `desktop` (SaveWorkbook). One closing message when something went
// wrong; none saying "saved" when no figures were read.
void ExportFiguresToWorkbook(OperationRunner& runner, const Link& link, const ExportRequest& request,
                             const SpreadsheetDesktop& desktop, QWidget* parent);
// After the reading: the rows into `sheet`, saved and opened, and the closing message.
void SaveWorkbook(const ExportOutcome& read, Spreadsheet& sheet, const SpreadsheetDesktop& desktop, QWidget* parent);
