// Spreadsheet export of device figures (button BitBtn3).
#include "export_operation.h"

#include "export_fields.h"
#include "frame.h"
#include "spreadsheet/workbook.h"
#include "test_form.h"
#include "wait_cursor.h"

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

constexpr int kExchangeWaitMs = 150;
constexpr int kPauseAfterRequestMs = 600;
constexpr int kDateColumn = kExportFigureCount + 1;

const QString kTitle = QStringLiteral("Извоз во табела");

// The date as the user writes dates: the row's date text and the progress label.
QString userDate(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString workbookName(const FigureExportRequest& request)
{
    return QStringLiteral("fptool-%1-%2")
        .arg(request.start.toString(QStringLiteral("ddMMyyyy")),
             request.end.toString(QStringLiteral("ddMMyyyy")));
}

}  // namespace

FigureExportOutcome ExportFigures(const FigureExportRequest& request, QWidget* parent)
{
    FigureExportOutcome outcome;
    QStringList problems;

    std::unique_ptr<Spreadsheet> sheet;
    try {
        sheet = std::make_unique<Spreadsheet>(WorkbookFolder(), workbookName(request));
        sheet->addWorkbook();
    } catch (const SpreadsheetError& e) {
        QMessageBox::critical(parent, kTitle, e.message());
        return outcome;
    }

    const int n = ExportRequestCount(request.start, request.end);
    QString firstError;
    ExchangeHooks hooks;
    hooks.showError = [&firstError](const QString& message) {
        if (firstError.isEmpty())
            firstError = message;
    };

    {
        const WaitCursor busy;
        QProgressDialog progress(parent);
        progress.setWindowTitle(kTitle);
        progress.setCancelButtonText(QStringLiteral("Откажи"));
        progress.setRange(0, n);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.setMinimumDuration(0);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.show();

        int row = 1;
        try {
            for (int k = 1; k <= n; ++k) {
                const QDate day = ExportRowDate(request.start, k);
                progress.setLabelText(QStringLiteral("Се читаат податоците за %1 (%2 од %3)")
                                          .arg(userDate(day))
                                          .arg(k)
                                          .arg(n));
                progress.setValue(k - 1);

                FrameRequest frame;
                frame.command = Cmd::kExportFigures;
                frame.waitMs = kExchangeWaitMs;
                frame.data = [&request, k] {
                    return ExportFigureField(request.start, request.end, request.wholePeriod, k);
                };
                const ExchangeResult result =
                    ExchangeWithDevice(request.portName, {frame}, hooks, StatusReport::None);
                ++outcome.requestsSent;
                if (!result.ok)
                    ++outcome.failedDays;
                const QByteArray reply = result.ok ? result.replies.value(0) : QByteArray();

                WaitWithoutInput(kPauseAfterRequestMs);
                QCoreApplication::processEvents();  // lets the cancel button through

                const FigureRow figures = ReadFigureRow(reply);
                if (figures.outcome == FigureRow::Outcome::Incomplete) {
                    ++outcome.failedDays;
                    if (firstError.isEmpty())
                        firstError = QStringLiteral("Одговорот на уредот за %1 стигна непотполн.")
                                         .arg(userDate(day));
                } else if (figures.outcome == FigureRow::Outcome::NotANumber) {
                    problems << QStringLiteral("'%1' is not a valid floating point value")
                                    .arg(QString::fromLatin1(figures.badItem));
                    break;
                } else if (figures.outcome == FigureRow::Outcome::Row) {
                    for (int c = 1; c <= kExportFigureCount; ++c)
                        sheet->setNumber(row, c, figures.values[size_t(c - 1)]);
                    // The date of this request's day, so a day without a row shifts no later date.
                    sheet->setText(row, kDateColumn, userDate(day));
                    ++row;
                    ++outcome.rowsWritten;
                }

                if (progress.wasCanceled()) {
                    outcome.cancelled = k < n;
                    break;
                }
            }
        } catch (const SpreadsheetError& e) {
            problems << e.message();
        }
        progress.setValue(n);
        progress.close();
    }

    if (outcome.failedDays > 0)
        problems.prepend(QStringLiteral("%1 од %2 дена не беа прочитани. Прва грешка: %3")
                             .arg(outcome.failedDays)
                             .arg(outcome.requestsSent)
                             .arg(firstError));
    if (!problems.isEmpty())
        QMessageBox::warning(parent, kTitle, problems.join(QStringLiteral("\n\n")));

    // What was read is kept, also after a cancel or an item that is no figure.
    try {
        const bool opened = sheet->setVisible();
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
    FigureExportRequest request;
    request.portName = Label9->text();
    request.start = AdvDateTimePicker1->date();
    request.end = AdvDateTimePicker2->date();
    request.wholePeriod = CheckBox1->isChecked();
    ExportFigures(request, this);
}
