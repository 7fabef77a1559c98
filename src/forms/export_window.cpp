// Spreadsheet export of device figures (the main window's export button): the progress dialog, the
// workbook and the closing message. Reading the figures is the device layer's ExportFigures.
#include "export_window.h"

#include "text/export_text.h"
#include "text/program_language.h"
#include "spreadsheet/figure_rows.h"
#include "dialog_chain.h"
#include "dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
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

// A message of the export, in its place among the window's dialogs.
void say(const ExportWindows& windows, QMessageBox::Icon icon, const QString& text)
{
    windows.dialogs.dialog([icon, text, parent = QPointer<QWidget>(windows.parent)] {
        return OpenMessageBox(icon, ExportWindow::tr("Извоз во табела"), text, parent);
    });
}

}  // namespace

void ExportFiguresToWorkbook(OperationRunner& runner, const Link& link, const ExportRequest& request,
                             const ExportPeriodCaptions& captions, const SpreadsheetDesktop& desktop,
                             const ExportWindows& windows)
{
    if (const ExportPeriodProblem problem = CheckExportPeriod(request.start, request.end);
        problem != ExportPeriodProblem::None) {
        say(windows, QMessageBox::Warning,
            ExportPeriodProblemText(problem, {request.start, request.end},
                                    captionOrElse(captions.start, ExportWindow::tr("Од датум")),
                                    captionOrElse(captions.end, ExportWindow::tr("До датум")), ProgramShortDate));
        return;
    }

    std::shared_ptr<Spreadsheet> sheet;
    try {
        sheet = NewFigureWorkbook(desktop.folder, DefaultWorkbookName(request));
    } catch (const SpreadsheetError& e) {
        say(windows, QMessageBox::Critical, e.message());
        return;
    }

    // The figures are read on the runner's worker while the progress dialog follows it.
    auto* progress = new QProgressDialog(windows.parent);
    PrepareProgressDialog(*progress, ExportWindow::tr("Извоз во табела"));
    progress->show();
    FollowRunner(*progress, runner);
    runner.run<ExportOutcome>(
        link,
        [request, sheet](const OperationJob& job) {
            return ExportFigures(
                job.link(), request,
                [&](int k, int n, const ExportSpan& span) {
                    return job.progress(k, n, ExportReadingText(k, n, span, request.wholePeriod, ProgramShortDate));
                },
                [&sheet](const ExportOutcome& read) { return SaveFigureWorkbook(*sheet, read.rows); });
        },
        [progress, sheet, desktop, parent = QPointer<QWidget>(windows.parent),
         dialogs = QPointer<DialogChain>(&windows.dialogs)](const ExportOutcome& read) {
            delete progress;
            if (dialogs)
                ShowExportEnd(read, *sheet, desktop, {parent, *dialogs});
        });
}

void ShowExportEnd(const ExportOutcome& read, const Spreadsheet& sheet, const SpreadsheetDesktop& desktop,
                   const ExportWindows& windows)
{
    QStringList problems;
    if (const QString text = ExportProblemsText(read, ProgramShortDate); !text.isEmpty())
        problems << text;
    // What was read was kept by the job, also after a cancel, a failed day or an item that is no
    // figure; without figures there is no workbook (the problems say so).
    QString workbookPath;
    if (!read.notKept.isEmpty())
        problems << read.notKept;
    else if (read.keepsWorkbook())
        workbookPath = sheet.path();
    if (!problems.isEmpty())
        say(windows, QMessageBox::Warning, problems.join(QStringLiteral("\n\n")));
    // Opened once the problems were read.
    if (!workbookPath.isEmpty()) {
        windows.dialogs.then([desktop, workbookPath, parent = QPointer<QWidget>(windows.parent), dialogs = &windows.dialogs] {
            if (!(desktop.open && desktop.open(workbookPath)))
                say({parent, *dialogs}, QMessageBox::Information, WorkbookNotOpenedText(workbookPath));
        });
    }
}
