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
// cancel; when some were read, the job saves the workbook before its end is told (the outcome line
// says whether it was saved), and once it has ended the workbook opens on `desktop` (ShowExportEnd).
// One closing message when something went wrong; none saying "saved" when no figures were read.
// Every message is a step of `windows.dialogs`; none is waited for here.
void ExportFiguresToWorkbook(OperationRunner& runner, const Link& link, const ExportRequest& request,
                             const ExportPeriodCaptions& captions, const SpreadsheetDesktop& desktop,
                             const ExportWindows& windows);
// After the job: the closing message (what went wrong, the workbook not saved among it), then the
// workbook `sheet` saved by the job opened (a message when it cannot be).
void ShowExportEnd(const ExportOutcome& read, const Spreadsheet& sheet, const SpreadsheetDesktop& desktop,
                   const ExportWindows& windows);
