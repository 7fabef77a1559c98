// Spreadsheet export of device figures (button BitBtn3): the progress dialog, the workbook and the
// closing message. Reading the figures is the device layer's ExportFigures.
#include "export_operation.h"

#include "operation_gate.h"
#include "operation_text.h"
#include "spreadsheet/figure_rows.h"
#include "test_form.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStringList>

#include <memory>

namespace {

constexpr int kDatesNamed = 10;  // a longer list of failed days ends with "and N more"

const QString kTitle = QStringLiteral("Извоз во табела");

// The date as the user writes dates: the row's date text and the messages.
QString userDate(const QDate& date)
{
    // The short format follows the locale of the user's system, so the text varies between
    // machines. It is for reading only; workbookName() uses a fixed pattern instead.
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// Builds the name from the two ends of the period in a fixed day-month-year pattern: 1 to 31
// January 2024 gives fptool-01012024-31012024. The name holds no separators that a file system
// could refuse.
QString workbookName(const ExportRequest& request)
{
    return QStringLiteral("fptool-%1-%2")
        .arg(request.start.toString(QStringLiteral("ddMMyyyy")), request.end.toString(QStringLiteral("ddMMyyyy")));
}

// Builds the warning about days that gave no figures. The caller asks for it when failedDays is
// not empty, so the list of dates has at least one entry.
QString failedDaysText(const ExportOutcome& read)
{
    QStringList dates;
    for (const FailedDay& day : read.failedDays) {
        // The check comes before the append. With 13 failed days ten dates are listed and the
        // eleventh pass adds "and 3 more"; with exactly ten the loop ends by itself and no tail is
        // added.
        if (dates.size() == kDatesNamed) {
            dates << QStringLiteral("и уште %1").arg(read.failedDays.size() - kDatesNamed);
            break;
        }
        dates << userDate(day.date);
    }
    QString text = QStringLiteral("%1 од %2 дена не беа прочитани: %3.")
                       .arg(read.failedDays.size())
                       .arg(read.days)
                       .arg(dates.join(QStringLiteral(", ")));
    // A failure that ended the whole export is explained once, in place of a day's own error.
    // Otherwise the first day that carries a failure supplies the text.
    if (!read.stoppedBy.ok()) {
        text += QStringLiteral(" Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа побарани.\n\n") +
                FailureMessage(read.stoppedBy);
    } else {
        for (const FailedDay& day : read.failedDays) {
            // A day may be listed as failed while its failure is ok(); its date is named above,
            // but it has no message to quote, so the search moves on.
            if (!day.failure.ok()) {
                text += QStringLiteral("\n\nПрва грешка (%1): ").arg(userDate(day.date)) + FailureMessage(day.failure);
                break;
            }
        }
    }
    return text;
}

}  // namespace

FigureExportOutcome ExportFiguresToWorkbook(const Link& link, const ExportRequest& request,
                                            const SpreadsheetDesktop& desktop, QWidget* parent)
{
    FigureExportOutcome outcome;
    std::unique_ptr<Spreadsheet> sheet;
    try {
        // The workbook is made before the device is asked for anything, so a folder that cannot be
        // used ends the export without an exchange. The outcome returned then is still in its
        // default state.
        sheet = std::make_unique<Spreadsheet>(desktop.folder, workbookName(request));
        sheet->addWorkbook();
    } catch (const SpreadsheetError& e) {
        QMessageBox::critical(parent, kTitle, e.message());
        return outcome;
    }

    {
        // The inner block destroys the dialog before the message boxes below are shown.
        QProgressDialog progress(parent);
        PrepareProgressDialog(progress, kTitle);
        progress.show();
        outcome.read = ExportFigures(link, request, [&progress](int k, int n, const QDate& day) {
            // The maximum is set before the value, so the value falls inside the range. k counts
            // from 1 and the bar shows finished steps: with n = 30 the first call sets 0 and the
            // last 29.
            progress.setMaximum(n);
            progress.setValue(k - 1);
            progress.setLabelText(QStringLiteral("Се читаат податоците за %1 (%2 од %3)").arg(userDate(day)).arg(k).arg(n));
            QCoreApplication::processEvents();  // the cancel button
            return !progress.wasCanceled();
        });
        progress.setValue(progress.maximum());
        progress.close();
    }

    const ExportOutcome& read = outcome.read;
    QStringList problems;
    if (!read.failedDays.isEmpty())
        problems << failedDaysText(read);
    // isNull() is tested and not isEmpty(), so an item that is empty but not null is still
    // reported.
    if (!read.notANumber.isNull())
        problems << QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromLatin1(read.notANumber));
    // What was read is kept, also after a cancel, a failed day or an item that is no figure.
    try {
        WriteFigureRows(*sheet, read.rows);
    } catch (const SpreadsheetError& e) {
        // A failed write joins the other problems, so the user gets one closing warning, and the
        // code still goes on to setVisible().
        problems << e.message();
    }
    if (!problems.isEmpty())
        QMessageBox::warning(parent, kTitle, problems.join(QStringLiteral("\n\n")));

    try {
        const bool opened = sheet->setVisible(desktop.open);
        // The path is recorded after setVisible() has returned. When that call throws,
        // workbookPath stays empty.
        outcome.workbookPath = sheet->path();
        if (!opened)
            QMessageBox::information(
                parent, kTitle,
                QStringLiteral("Работната книга е зачувана во „%1“, но нема програма што може да ја отвори.")
                    .arg(QDir::toNativeSeparators(sheet->path())));
    } catch (const SpreadsheetError& e) {
        QMessageBox::critical(parent, kTitle, e.message());
    }
    return outcome;
}

void TTestForm::BitBtn3Click()
{
    // The pickers and the tick are read when the operation runs. The returned outcome is dropped,
    // because ExportFiguresToWorkbook() has already shown its messages.
    operate([this] {
        ExportRequest request;
        request.start = AdvDateTimePicker1->date();
        request.end = AdvDateTimePicker2->date();
        request.wholePeriod = CheckBox1->isChecked();
        ExportFiguresToWorkbook(link(), request, m_desktop, this);
    });
}
