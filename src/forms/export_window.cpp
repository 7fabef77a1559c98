// Spreadsheet export of device figures (the main window's export button): the progress dialog, the
// workbook and the closing message. Reading the figures is the device layer's ExportFigures.
#include "export_window.h"

#include "operation_gate.h"
#include "text/operation_text.h"
#include "spreadsheet/figure_rows.h"
#include "widgets.h"

#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Извоз во табела");

// The date as the user writes dates: the row's date text and the messages.
QString userDate(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

}  // namespace

FigureExportOutcome ExportFiguresToWorkbook(const Link& link, const ExportRequest& request,
                                            const SpreadsheetDesktop& desktop, QWidget* parent)
{
    FigureExportOutcome outcome;
    std::unique_ptr<Spreadsheet> sheet;
    try {
        sheet = std::make_unique<Spreadsheet>(desktop.folder, DefaultWorkbookName(request));
        sheet->addWorkbook();
    } catch (const SpreadsheetError& e) {
        QMessageBox::critical(parent, kTitle, e.message());
        return outcome;
    }

    {
        QProgressDialog progress(parent);
        PrepareProgressDialog(progress, kTitle);
        progress.show();
        outcome.read = ExportFigures(link, request, [&progress](int k, int n, const QDate& day) {
            progress.setMaximum(n);
            progress.setLabelText(QStringLiteral("Се читаат податоците за %1 (%2 од %3)").arg(userDate(day)).arg(k).arg(n));
            // A new value past the first runs the pending events (the dialog is modal), and with
            // them a click on the cancel button; during a day's exchange the wait for the reply
            // does the same.
            progress.setValue(k - 1);
            return !progress.wasCanceled();
        });
        progress.setValue(progress.maximum());
        progress.close();
    }

    const ExportOutcome& read = outcome.read;
    QStringList problems;
    if (const QString text = ExportProblemsText(read, userDate); !text.isEmpty())
        problems << text;
    // What was read is kept, also after a cancel, a failed day or an item that is no figure.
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
        QMessageBox::warning(parent, kTitle, problems.join(QStringLiteral("\n\n")));

    if (!outcome.workbookPath.isEmpty() && !(desktop.open && desktop.open(outcome.workbookPath)))
        QMessageBox::information(parent, kTitle, WorkbookNotOpenedText(outcome.workbookPath));
    return outcome;
}
