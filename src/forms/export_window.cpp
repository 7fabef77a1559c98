// Spreadsheet export of device figures (the main window's export button): the progress dialog, the
// workbook and the closing message. Reading the figures is the device layer's ExportFigures.
#include "export_window.h"

#include "operation_gate.h"
#include "text/export_text.h"
#include "text/program_language.h"
#include "spreadsheet/figure_rows.h"
#include "dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>

#include <memory>

namespace {

// The export's words, in their own translation context.
class ExportWindow {
    Q_DECLARE_TR_FUNCTIONS(ExportWindow)
};

// A caption as the user reads it (without a closing colon); `fallback` where there is none.
QString captionOrElse(QString caption, const QString& fallback)
{
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.isEmpty() ? fallback : caption;
}

}  // namespace

FigureExportOutcome ExportFiguresToWorkbook(const Link& link, const ExportRequest& request,
                                            const ExportPeriodCaptions& captions,
                                            const SpreadsheetDesktop& desktop, QWidget* parent)
{
    FigureExportOutcome outcome;
    if (const ExportPeriodProblem problem = CheckExportPeriod(request.start, request.end);
        problem != ExportPeriodProblem::None) {
        outcome.read.periodProblem = problem;
        outcome.read.period = {request.start, request.end};
        QMessageBox::warning(parent, ExportWindow::tr("Извоз во табела"),
                             ExportPeriodProblemText(problem, outcome.read.period,
                                                     captionOrElse(captions.start, ExportWindow::tr("Од датум")),
                                                     captionOrElse(captions.end, ExportWindow::tr("До датум")),
                                                     ProgramShortDate));
        return outcome;
    }

    std::unique_ptr<Spreadsheet> sheet;
    try {
        sheet = NewFigureWorkbook(desktop.folder, DefaultWorkbookName(request));
    } catch (const SpreadsheetError& e) {
        QMessageBox::critical(parent, ExportWindow::tr("Извоз во табела"), e.message());
        return outcome;
    }

    {
        QProgressDialog progress(parent);
        PrepareProgressDialog(progress, ExportWindow::tr("Извоз во табела"));
        progress.show();
        outcome.read = ExportFigures(link, request, [&](int k, int n, const ExportSpan& span) {
            progress.setMaximum(n);
            progress.setLabelText(ExportReadingText(k, n, span, request.wholePeriod, ProgramShortDate));
            // A new value past the first runs the pending events (the dialog is modal), and with
            // them a click on the cancel button; during a request's exchange the wait for the reply
            // does the same.
            progress.setValue(k - 1);
            return !progress.wasCanceled();
        });
        progress.setValue(progress.maximum());
        progress.close();
    }

    const ExportOutcome& read = outcome.read;
    QStringList problems;
    if (const QString text = ExportProblemsText(read, ProgramShortDate); !text.isEmpty())
        problems << text;
    // What was read is kept, also after a cancel, a failed day or an item that is no figure; without
    // figures there is no workbook (the problems say so).
    if (read.keepsWorkbook()) {
        try {
            WriteFigureRows(*sheet, read.rows);
            sheet->save();
            outcome.workbookPath = sheet->path();
        } catch (const SpreadsheetError& e) {
            problems << e.message();
        }
    }
    if (!problems.isEmpty())
        QMessageBox::warning(parent, ExportWindow::tr("Извоз во табела"), problems.join(QStringLiteral("\n\n")));

    if (!outcome.workbookPath.isEmpty() && !(desktop.open && desktop.open(outcome.workbookPath)))
        QMessageBox::information(parent, ExportWindow::tr("Извоз во табела"), WorkbookNotOpenedText(outcome.workbookPath));
    return outcome;
}
