// The device operations of the main window: reports, status query, receipt, tax rates, clock,
// fiscal-memory report, service sums and the spreadsheet export. Each handler reads its controls, calls one operation of the
// device layer and shows what came back.
#include "main_window.h"

#include "clock_pickers.h"
#include "dialog_chain.h"
#include "dialogs.h"
#include "export_window.h"
#include "journal_window.h"
#include "settings/device_link.h"
#include "text/export_text.h"
#include "text/failure_text.h"
#include "text/input_text.h"
#include "text/question_text.h"
#include "text/reply_text.h"
#include "text/program_language.h"
#include "text/payment_kinds.h"
#include "settings/installation_settings.h"
#include "status_window.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

// ---- what every handler shares ----

QList<QWidget*> MainWindow::operationControls() const
{
    // operate() hands this list to m_busyControls at the start of each operation, so a new control
    // that starts one belongs here. The journal window's report button is on it although it sits
    // in another window, because the journal's report request ends in operate() too.
    return {m_ui->portChoiceButton, m_ui->xReportButton, m_ui->operatorsReportButton, m_ui->zReportButton,
            m_ui->manualTransferButton, m_ui->statusQueryButton, m_ui->exitImage, m_ui->setClockButton,
            m_ui->fiscalMemoryReportButton, m_ui->exportButton, m_ui->serviceSumButton, m_ui->printReceiptButton,
            m_ui->closeReceiptButton, m_ui->readTaxRatesButton, m_ui->writeTaxRatesButton,
            m_journalWindow->reportButton()};
}

// The shared frame of each operation: prepare() runs at once on this thread and either starts a
// job, brings up a dialog or does neither. The operation can outlive this call, and then a later
// call of endOperationIfOver() finishes it.
void MainWindow::operate(const std::function<void()>& prepare)
{
    // Asked for again while one is under way, in whatever way: nothing happens, then or later.
    if (operationUnderWay())
        return;
    // Stays true until endOperationIfOver() finds both the runner and the dialogs idle, so a
    // finished job whose message is still open counts as the same operation.
    m_operating = true;
    m_busyControls.show(operationControls());
    prepare();
    endOperationIfOver();  // nothing went to the device, and nothing waits for an answer
}

void MainWindow::operate(OperationKind operation, const std::function<void()>& prepare)
{
    // The name is set inside the inner lambda, which runs only if the request is accepted; a
    // dropped click therefore leaves the running operation's name alone. Capturing by reference
    // relies on the other overload calling the lambda before it returns.
    operate([&] {
        m_operationName = operationName(operation);
        prepare();
    });
}

void MainWindow::endOperationIfOver()
{
    // Over once its job has ended and every dialog it brought up has been answered.
    if (!m_operating || m_runner->busy() || m_dialogs->busy())
        return;
    // Cleared before the cleanup, so a nested or repeated call stops at the test above and
    // operationEnded() runs once for each operation.
    m_operating = false;
    operationEnded();
}

void MainWindow::operationEnded()
{
    m_operationName.clear();
    // The controls come back before the signal, so whoever listens to operationFinished() finds
    // the window ready for use. Closing comes last, and std::exchange resets the request first: if
    // a listener has started another operation by then, closeEvent() can put the close off again.
    m_busyControls.hide();
    emit operationFinished();
    // The window was closed meanwhile: it closes now.
    if (std::exchange(m_closeAsked, false))
        close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing during an operation is only noted in a flag, so several attempts still lead to one
    // close() in operationEnded(). That close() comes back through here and passes once no
    // operation is under way.
    if (operationUnderWay()) {
        m_closeAsked = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

Link MainWindow::link() const
{
    Link link = DeviceLink(m_current, m_settings);
    // These are the listeners buildLineViews() fills: outcome line, journal window and daily
    // journal. A job given a link without them would leave no trace in any of the three.
    link.listeners = m_lineListeners;
    return link;
}

PaymentKind MainWindow::selectedPaymentKind() const
{
    // The position in the group is all that ties an item to its payment kind, so the order of the
    // items must agree with PaymentKindAt().
    return PaymentKindAt(m_ui->paymentGroup->itemIndex());
}

void MainWindow::showStatus(const Reply& reply, StatusWindowRule rule)
{
    // The reply is decoded and the operation's name copied now, while the window may open later,
    // after other dialogs and after the caller's reply is gone. The lambda gives nullptr when
    // ShowDeviceStatus() reports that it showed nothing.
    m_dialogs->dialog([this, status = DecodeReplyStatus(reply), rule, operation = m_operationName]() -> QDialog* {
        return m_statusWindow->ShowDeviceStatus(status, rule, operation) ? m_statusWindow : nullptr;
    });
}

// Work gets the job on the runner's worker and its return type decides what Show receives. Values
// from the controls are therefore read before this call and captured by copy, and widgets are
// touched only in Show. The template is defined in this source file, so it can be used only here.
template <class Work, class Show>
void MainWindow::onDevice(Work work, Show show)
{
    using Result = std::invoke_result_t<Work, const OperationJob&>;
    m_runner->run<Result>(link(), work, show);  // the operation's end follows (ended)
}

void MainWindow::inform(const QString& text, bool warning)
{
    tell(warning ? QMessageBox::Warning : QMessageBox::Information, text);
}

void MainWindow::tell(QMessageBox::Icon icon, const QString& text)
{
    // Icon and text are captured by copy because the box may be created after the caller has
    // returned.
    m_dialogs->dialog([this, icon, text] { return OpenMessageBox(icon, windowTitle(), text, this); });
}

// Returns without waiting for the answer. The operation is still under way when onYes or onNo
// runs, so a job started from onYes belongs to the operation that asked.
void MainWindow::ask(const QString& question, std::function<void()> onYes, std::function<void()> onNo)
{
    m_dialogs->dialog(
        [this, question] {
            QMessageBox* box = NewMessageBox(QMessageBox::Question, windowTitle(), question, this);
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box->button(QMessageBox::Yes)->setText(tr("Да"));
            box->button(QMessageBox::No)->setText(tr("Не"));
            // Enter and Escape both land on No, so a stray key cannot confirm an action that
            // changes the device.
            box->setDefaultButton(QMessageBox::No);
            box->setEscapeButton(QMessageBox::No);
            box->show();
            return box;
        },
        // The box finishes with the standard button clicked; closed or rejected otherwise, with 0.
        [onYes = std::move(onYes), onNo = std::move(onNo)](int result) {
            // Anything but Yes counts as a refusal, including the 0 of a box that was closed, so
            // exactly one of the two functions runs for an answer.
            if (result == QMessageBox::Yes)
                onYes();
            else
                onNo();
        });
}

void MainWindow::showDeviceRates(const std::array<std::optional<QString>, 4>& rates)
{
    for (size_t i = 0; i < rates.size(); ++i) {
        // A rate the device did not give, or one without a caption, leaves the label of that
        // receipt line as it was. Rate i belongs to receipt line i, so rates[0] labels the first
        // line.
        if (const QString caption = rates[i] ? TaxRateCaption(*rates[i]) : QString(); !caption.isEmpty())
            m_receiptLines[i].taxLabel->setText(caption);
    }
}

void MainWindow::showDeclined(OperationKind operation)
{
    // A declined question starts no job, so no line event would update the outcome line; it is
    // written here directly, with the time in front, as in "14:05:09  ".
    showOutcomeLine(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                    DeclinedOutcomeText(operationName(operation)));
}

void MainWindow::refuse(const QString& message)
{
    // Returns nothing, like the handlers' lambdas, which lets them leave with "return
    // refuse(...)". The message is a dialog of the operation, which ends once it is answered.
    inform(message, true);
}

QString MainWindow::fieldCaption(const RefusedInput& refused) const
{
    // The caption of a column of the receipt, and the line.
    const auto inLine = [&refused](const QLabel* title) {
        // The line number is shown as it comes, counted from 1: the quantity of the second line
        // gives the column's title followed by "(ред 2)".
        return tr("%1 (ред %2)").arg(title->text().trimmed()).arg(refused.line);
    };
    switch (refused.field) {
    case InputField::OperatorPassword: return m_ui->operatorPasswordLabel->text();
    case InputField::ItemName:
    case InputField::SaleLine: return inLine(refused.line == 4 ? m_ui->nonVatItemsTitle : m_ui->vatItemsTitle);
    case InputField::SaleLines: return m_ui->receiptGroup->title();
    case InputField::Quantity: return inLine(m_ui->quantityTitle);
    case InputField::Price: return inLine(m_ui->priceTitle);
    // The number is held within 1 to 4 before it becomes an index: 0 gives label 0, 3 gives label
    // 2 and 7 gives label 3, so the array is never read outside those four labels.
    case InputField::TaxRate: return m_taxRateLabels[qBound(1, refused.line, 4) - 1]->text();
    case InputField::TaxRates: return m_ui->taxRatesGroup->title();
    case InputField::ServiceSum: return m_ui->serviceSumLabel->text();
    case InputField::Period: return m_ui->fiscalMemoryGroup->title();
    case InputField::None: break;
    }
    return {};
}

void MainWindow::showOutcome(const OperationResult& result, bool showStatusOfLastReply, StatusWindowRule rule)
{
    // The order matters: refused input is reported alone, then a failure alone, and a status is
    // shown only when neither happened.
    if (result.refused.refused()) {
        refuse(RefusedInputText(result.refused.problem, fieldCaption(result.refused)));
        return;
    }
    if (!result.failure.ok()) {
        WriteErrorLine(result.failure);
        tell(QMessageBox::Critical, FailureMessage(result.failure));
        return;
    }
    // last() needs a list that is not empty, and a result can arrive without replies.
    if (showStatusOfLastReply && !result.replies.isEmpty())
        showStatus(result.replies.last(), rule);
}

void MainWindow::showReceiptOutcome(const ReceiptResult& receipt)
{
    // Each reply's status, in order, now that the line is closed: the device stops a receipt at the
    // first refusal, so the window opens for that one alone.
    for (const Reply& reply : receipt.result.replies)
        showStatus(reply);
    // False because the loop above has already passed on the status of each reply; true would show
    // the last one twice.
    showOutcome(receipt.result, false);
    // A storno receipt the device printed whole: the next receipt is a sale again, unless ticked anew.
    if (receipt.storno && receipt.completed())
        m_dialogs->then([this] { m_ui->stornoCheck->setChecked(false); });
    // The button's caption is quoted without its mnemonic mark, so "&Abc" reads "Abc". An empty
    // text means there is no refusal to explain.
    const QString refusal = ReceiptRefusalText(receipt, tr("„%1“").arg(m_ui->closeReceiptButton->text().remove(u'&')));
    if (!refusal.isEmpty())
        inform(refusal, true);
}

// ---- reports and status query ----

void MainWindow::onXReportClicked()
{
    operate(OperationKind::XReport, [this] {
        onDevice([](const OperationJob& job) { return PrintReport(job.link(), ReportKind::X); },
                 [this](const OperationResult& result) { showOutcome(result); });
    });
}

void MainWindow::onOperatorsReportClicked()
{
    operate(OperationKind::OperatorsReport, [this] {
        onDevice([](const OperationJob& job) { return PrintReport(job.link(), ReportKind::Operators); },
                 [this](const OperationResult& result) { showOutcome(result); });
    });
}

void MainWindow::onZReportClicked()
{
    // It closes the fiscal day: only after a "yes".
    operate(OperationKind::ZReport, [this] {
        // The open question keeps the operation alive although no job has started. A "no" starts
        // none, so the operation ends with only the outcome line changed.
        ask(ZReportQuestion(), [this] {
            onDevice([](const OperationJob& job) { return PrintReport(job.link(), ReportKind::Z); },
                     [this](const OperationResult& result) { showOutcome(result); });
        }, [this] { showDeclined(OperationKind::ZReport); });
    });
}

void MainWindow::onManualTransferClicked()
{
    operate(OperationKind::ManualTransfer, [this] {
        const InstallationValues settings = m_settings.read();
        // Unreadable settings stop the transfer before anything is sent to the device.
        if (!settings.problem.isEmpty())
            return refuse(settings.problem);
        const QString code = settings.transferCode;
        onDevice([code](const OperationJob& job) { return StartManualTransfer(job.link(), code); },
                 [this](const OperationResult& result) { showOutcome(result); });
    });
}

void MainWindow::onStatusQueryClicked()
{
    // The status query's reply is the device's status: its window opens for every answer.
    operate(OperationKind::StatusQuery, [this] {
        onDevice([](const OperationJob& job) { return QueryStatus(job.link()); },
                 [this](const OperationResult& result) { showOutcome(result, true, StatusWindowRule::Always); });
    });
}

// ---- receipt ----

void MainWindow::onPrintReceiptClicked()
{
    operate(OperationKind::PrintReceipt, [this] {
        ReceiptInput input;
        input.operatorPassword = m_ui->operatorPasswordEdit->text();
        // The settings are read only when the field is empty, so a problem in them does not stop a
        // receipt whose password was typed in.
        if (input.operatorPassword.isEmpty()) {
            const InstallationValues settings = m_settings.read();
            if (!settings.problem.isEmpty())
                return refuse(settings.problem);
            input.operatorPassword = settings.operatorPassword;
        }
        input.storno = m_ui->stornoCheck->isChecked();
        input.payment = selectedPaymentKind();
        for (size_t i = 0; i < m_receiptLines.size(); ++i) {
            const ReceiptLine& line = m_receiptLines[i];
            // The texts are copied as typed, without parsing; input that is turned down comes back
            // in the result, and fieldCaption() names its field and line.
            input.lines[i] = {line.nameEdit->text(), line.quantityEdit->text(), line.priceEdit->text(),
                              line.cyrillicCheck->isChecked()};
        }
        onDevice([input](const OperationJob& job) { return PrintReceipt(job.link(), input); },
                 [this](const ReceiptResult& receipt) { showReceiptOutcome(receipt); });
    });
}

void MainWindow::onCloseReceiptClicked()
{
    operate(OperationKind::CloseReceipt, [this] {
        const PaymentKind payment = selectedPaymentKind();
        onDevice([payment](const OperationJob& job) { return CloseReceipt(job.link(), payment); },
                 [this](const ReceiptResult& receipt) { showReceiptOutcome(receipt); });
    });
}

// ---- tax rates ----

void MainWindow::onReadTaxRatesClicked()
{
    operate(OperationKind::ReadTaxRates, [this] {
        onDevice([](const OperationJob& job) { return ReadTaxRates(job.link()); }, [this](const TaxRatesRead& read) {
            showOutcome(read.result, false);
            // After a refusal or failure the edits and labels keep their values. Below this point
            // the result must hold at least one reply, because last() is called on it.
            if (!read.result.ok())
                return;
            for (size_t i = 0; i < read.rates.size(); ++i) {
                // A rate missing from the answer leaves what stands in its edit.
                if (read.rates[i])
                    m_taxRateEdits[i]->setText(*read.rates[i]);
            }
            showDeviceRates(read.rates);
            showStatus(read.result.replies.last());
        });
    });
}

void MainWindow::onWriteTaxRatesClicked()
{
    operate(OperationKind::WriteTaxRates, [this] {
        const std::array<QString, 4> rates{m_taxRateEdits[0]->text(), m_taxRateEdits[1]->text(),
                                           m_taxRateEdits[2]->text(), m_taxRateEdits[3]->text()};
        // They change what the device charges: only after a "yes", naming them. Rates that cannot be
        // sent are refused first, without a question.
        const auto write = [this, rates] {
            onDevice([rates](const OperationJob& job) { return WriteTaxRates(job.link(), rates); },
                     [this, rates](const TaxRatesWritten& written) { showRatesWritten(written, rates); });
        };
        // The job is started even for rates that fail the check: its result goes to
        // showRatesWritten(), where showOutcome() turns a refusal into the message.
        if (CheckTaxRates(rates).refused())
            return write();
        ask(TaxRatesQuestion(rates), write, [this] { showDeclined(OperationKind::WriteTaxRates); });
    });
}

void MainWindow::showRatesWritten(const TaxRatesWritten& written, const std::array<QString, 4>& rates)
{
    showOutcome(written.result, false);
    if (!written.result.ok())
        return;
    // The device's verdict first, then its status; a refusal says why.
    const DecodedStatus status = DecodeReplyStatus(written.result.replies.last());
    // The reason carries its own blank line in front, so it can be appended to the verdict as it
    // is; without a refusal in the status it is empty and adds nothing.
    const QString why = status.refused() ? QStringLiteral("\n\n") + DeviceRefusalText(Cmd::kWriteTaxRates, status)
                                         : QString();
    if (written.verdict == RatesVerdict::Accepted) {
        // The labels take the rates that were sent, captured at the click, so edits made since do
        // not show up as the device's rates.
        showDeviceRates({rates[0], rates[1], rates[2], rates[3]});
        inform(TaxRatesVerdictText(written.verdict));
    } else if (written.verdict == RatesVerdict::Refused) {
        inform(TaxRatesVerdictText(written.verdict) + why, true);
    }
    showStatus(written.result.replies.last());
}

// ---- clock, fiscal memory, service sums ----

void MainWindow::onSetClockClicked()
{
    operate(OperationKind::SetClock, [this] {
        // Read at the click and copied into the job, so the device gets this date and time even if
        // the job starts a little later.
        const ClockPickers::Chosen chosen = m_clockPickers->chosen();  // now, unless the user changed them
        onDevice([chosen](const OperationJob& job) { return SetDeviceClock(job.link(), chosen.date, chosen.time); },
                 [this](const OperationResult& result) { showOutcome(result); });
    });
}

void MainWindow::onFiscalMemoryReportClicked()
{
    operate(OperationKind::FiscalMemoryReport, [this] {
        const QDate from = m_ui->periodStartPicker->date();
        const QDate to = m_ui->periodEndPicker->date();
        const bool shortReport = m_ui->shortReportCheck->isChecked();
        onDevice([from, to, shortReport](const OperationJob& job) {
            return PrintFiscalMemoryReport(job.link(), from, to, shortReport);
        }, [this, from, to](const OperationResult& result) {
            // A period backwards: which date to change, as the export says it.
            if (result.refused.field == InputField::Period)
                return refuse(ExportPeriodProblemText(CheckExportPeriod(from, to), {from, to}, m_ui->periodStartLabel->text(),
                                                      m_ui->periodEndLabel->text(), ProgramShortDate));
            // Everything except a refused period takes the usual path; the period is handled above
            // because its message names the two dates and their captions.
            showOutcome(result);
        });
    });
}

void MainWindow::onServiceSumClicked()
{
    operate(OperationKind::ServiceSum, [this] { const QString amount = m_ui->serviceSumEdit->text();
        onDevice([amount](const OperationJob& job) { return PrintServiceSum(job.link(), amount); },
                 [this](const OperationResult& result) { showOutcome(result); });; });
}

// ---- spreadsheet export ----

void MainWindow::onExportClicked()
{
    operate(OperationKind::ExportFigures, [this] {
        ExportRequest request;
        request.start = m_ui->periodStartPicker->date();
        request.end = m_ui->periodEndPicker->date();
        // The same check box that asks for the short fiscal-memory report selects the whole period
        // here, and both handlers share the two date pickers.
        request.wholePeriod = m_ui->shortReportCheck->isChecked();
        // The export gets this window's own runner and dialogs, the two that endOperationIfOver()
        // looks at, so the operation lasts until the export's jobs and dialogs are done.
        ExportFiguresToWorkbook(*m_runner, link(), request,
                                {m_ui->periodStartLabel->text(), m_ui->periodEndLabel->text()}, m_desktop,
                                {this, *m_dialogs});
    });
}
