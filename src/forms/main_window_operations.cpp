// The device operations of the main window: reports, status query, receipt, tax rates, clock,
// fiscal-memory report and service sums. Each handler reads its controls, calls one operation of the
// device layer and shows what came back.
#include "main_window.h"

#include "operation_gate.h"
#include "settings/device_link.h"
#include "text/operation_text.h"
#include "settings/installation_settings.h"
#include "status_window.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimeEdit>

namespace {

// A modal box inside an operation gets the ordinary cursor while it is up.
template <class Show>
void withArrowCursor(Show show)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    show();
    QApplication::restoreOverrideCursor();
}

}  // namespace

// ---- what every handler shares ----

void TTestForm::operate(const std::function<void()>& work)
{
    OperationGate::instance().run(work);
}

Link TTestForm::link() const
{
    return DeviceLink(Label9->text(), m_settings);
}

void TTestForm::showStatus(const Reply& reply, StatusWindowRule rule)
{
    withArrowCursor([&] { m_statusForm->ShowDeviceStatus(DecodeReplyStatus(reply), rule); });
}

ReplyObserver TTestForm::statusAfterEachReply()
{
    // Each frame's status before the next frame goes out.
    return [this](int, const Reply& reply) { showStatus(reply); };
}

void TTestForm::inform(const QString& text, bool warning)
{
    withArrowCursor([&] {
        if (warning)
            QMessageBox::warning(this, windowTitle(), text);
        else
            QMessageBox::information(this, windowTitle(), text);
    });
}

void TTestForm::refuse(const QString& message)
{
    withArrowCursor([&] { QMessageBox::warning(this, windowTitle(), message); });
}

QString TTestForm::fieldCaption(const RefusedInput& refused) const
{
    const QString row = QStringLiteral(" (ред %1)").arg(refused.line);
    QLabel* const rateLabels[] = {Label15, Label16, Label17, Label19};
    switch (refused.field) {
    case InputField::OperatorPassword: return Label12->text();
    case InputField::ItemName:
    case InputField::SaleLine: return (refused.line == 4 ? Label8 : Label4)->text() + row;
    case InputField::Quantity: return Label5->text() + row;
    case InputField::Price: return Label6->text() + row;
    case InputField::TaxRate: return rateLabels[qBound(1, refused.line, 4) - 1]->text();
    case InputField::TaxRates: return AdvGroupBox6->title();
    case InputField::ServiceSum: return Label28->text();
    case InputField::None: break;
    }
    return {};
}

void TTestForm::showOutcome(const OperationResult& result, bool showStatusOfLastReply, StatusWindowRule rule)
{
    if (result.refused.refused()) {
        refuse(RefusedInputText(result.refused.problem, fieldCaption(result.refused)));
        return;
    }
    if (!result.failure.ok()) {
        WriteErrorLine(result.failure);
        withArrowCursor([&] { QMessageBox::critical(this, windowTitle(), FailureMessage(result.failure)); });
        return;
    }
    if (showStatusOfLastReply && !result.replies.isEmpty())
        showStatus(result.replies.last(), rule);
}

void TTestForm::showReceiptOutcome(const ReceiptResult& receipt)
{
    showOutcome(receipt.result, false);  // each reply's status was shown as it came
    const QString refusal = ReceiptRefusalText(receipt, QStringLiteral("„Затвори сметка“"));
    if (!refusal.isEmpty())
        inform(refusal, true);
}

// ---- reports and status query ----

void TTestForm::AdvGlowButton1Click()
{
    operate([this] { showOutcome(PrintReport(link(), ReportKind::X)); });
}

void TTestForm::AdvGlowButton2Click()
{
    operate([this] { showOutcome(PrintReport(link(), ReportKind::Operators)); });
}

void TTestForm::AdvGlowButton3Click()
{
    operate([this] { showOutcome(PrintReport(link(), ReportKind::Z)); });
}

void TTestForm::AdvGlowButton4Click()
{
    operate([this] {
        const InstallationValues settings = m_settings.read();
        if (!settings.problem.isEmpty())
            return refuse(settings.problem);
        showOutcome(StartManualTransfer(link(), settings.transferCode));
    });
}

void TTestForm::AdvGlowButton6Click()
{
    // The status query's reply describes the device: its window opens for a device error number only.
    operate([this] { showOutcome(QueryStatus(link()), true, StatusWindowRule::OnErrorNumber); });
}

// ---- receipt ----

void TTestForm::BitBtn1Click()
{
    operate([this] {
        ReceiptInput input;
        input.operatorPassword = Edit13->text();
        if (input.operatorPassword.isEmpty()) {
            const InstallationValues settings = m_settings.read();
            if (!settings.problem.isEmpty())
                return refuse(settings.problem);
            input.operatorPassword = settings.operatorPassword;
        }
        input.storno = CheckBox2->isChecked();
        input.payment = RadioGroup2->itemIndex();
        const std::array<std::tuple<QLineEdit*, QLineEdit*, QLineEdit*, QCheckBox*>, 4> lines{{
            {Edit1, Edit4, Edit7, CheckBox3},
            {Edit2, Edit5, Edit8, CheckBox4},
            {Edit3, Edit6, Edit9, CheckBox5},
            {Edit10, Edit11, Edit12, CheckBox6},
        }};
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto& [name, quantity, price, letter] = lines[i];
            input.lines[i] = {name->text(), quantity->text(), price->text(), letter->isChecked()};
        }
        showReceiptOutcome(PrintReceipt(link(), input, statusAfterEachReply()));
    });
}

void TTestForm::BitBtn6Click()
{
    operate([this] {
        showReceiptOutcome(CloseReceipt(link(), RadioGroup2->itemIndex(), statusAfterEachReply()));
    });
}

// ---- tax rates ----

void TTestForm::BitBtn5Click()
{
    operate([this] {
        const TaxRatesRead read = ReadTaxRates(link());
        showOutcome(read.result, false);
        if (!read.result.ok())
            return;
        QLineEdit* const edits[] = {Edit14, Edit15, Edit16, Edit17};
        for (size_t i = 0; i < read.rates.size(); ++i) {
            if (read.rates[i])
                edits[i]->setText(*read.rates[i]);
        }
        showStatus(read.result.replies.last());
    });
}

void TTestForm::BitBtn2Click()
{
    operate([this] {
        const TaxRatesWritten written =
            WriteTaxRates(link(), {Edit14->text(), Edit15->text(), Edit16->text(), Edit17->text()});
        showOutcome(written.result, false);
        if (!written.result.ok())
            return;
        // The device's verdict first, then its status.
        if (written.verdict == 'P')
            inform(TaxRatesVerdictText(written.verdict));
        else if (written.verdict == 'F')
            inform(TaxRatesVerdictText(written.verdict), true);
        showStatus(written.result.replies.last());
    });
}

// ---- clock, fiscal memory, service sums ----

void TTestForm::BitBtn4Click()
{
    operate([this] {
        showOutcome(SetDeviceClock(link(), AdvDateTimePicker3->date(), AdvDateTimePicker4->time()));
    });
}

void TTestForm::BitBtn10Click()
{
    operate([this] {
        showOutcome(PrintFiscalMemoryReport(link(), AdvDateTimePicker1->date(), AdvDateTimePicker2->date(),
                                            CheckBox1->isChecked()));
    });
}

void TTestForm::BitBtn13Click()
{
    operate([this] { showOutcome(PrintServiceSum(link(), Edit22->text())); });
}
