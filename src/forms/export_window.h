#pragma once
// The figures export: figures read from the device over a period (in one request, or day by day),
// written into a new workbook that then opens for the user.
#include "device/operation_runner.h"
#include "device/operations.h"
#include "spreadsheet/workbook.h"

class DialogChain;
class QWidget;

// The captions under which the user sees the period's two dates ("Од датум", "До датум"), as the
// window that starts the export shows them; a closing colon is left out.
struct ExportPeriodCaptions {
    QString start;
    QString end;
};

// The window the export runs over (the main window), and the chain its messages come in, one after
// the other (the window's own).
struct ExportWindows {
    QWidget* parent;
    DialogChain& dialogs;
};

// Runs the whole export: a period whose start lies after its end is refused with a warning that
// names the date fields by `captions`, before anything is sent.
// Otherwise the figures are read on `runner` (a job started here) under a modal progress dialog with
// cancel; once the job has ended, and when some were read, the workbook is saved and opened on
// `desktop` (SaveWorkbook). One closing message when something went wrong; none saying "saved" when
// no figures were read. Every message is a step of `windows.dialogs`; none is waited for here.
void ExportFiguresToWorkbook(OperationRunner& runner, const Link& link, const ExportRequest& request,
                             const ExportPeriodCaptions& captions, const SpreadsheetDesktop& desktop,
                             const ExportWindows& windows);
// After the reading: the rows into `sheet`, saved; the problems said; then the workbook opened (a
// message when it cannot be).
void SaveWorkbook(const ExportOutcome& read, Spreadsheet& sheet, const SpreadsheetDesktop& desktop,
                  const ExportWindows& windows);
