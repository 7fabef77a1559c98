// The device operations of the main window: reports, status query, receipt, tax rates, clock,
// fiscal-memory report and service sums. Each handler reads its controls, refuses input the device
// cannot take before anything is sent, runs one exchange and shows what came back.
#include "test_form.h"

#include "charset.h"
#include "fields.h"
#include "frame.h"
#include "settings.h"
#include "status_form.h"
#include "wait_cursor.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimeEdit>

namespace {

constexpr int kWait = 150;
constexpr int kWaitZReport = 1550;
constexpr int kWaitTransfer = 550;
constexpr int kWaitCloseReceipt = 100;

// A modal box inside an operation gets the ordinary cursor while it is up.
template <class Show>
void withArrowCursor(Show show)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    show();
    QApplication::restoreOverrideCursor();
}

// The bytes of a text typed by the user, or the reason it cannot go to the device.
QString encodeField(const QString& text, const QString& caption, QByteArray* bytes)
{
    const UserField field = EncodeUserField(text, caption);
    *bytes = field.bytes;
    return field.problem.isEmpty() ? DataFieldProblem(field.bytes, caption) : field.problem;
}

FrameRequest frame(int command, const QByteArray& data, int waitMs = kWait, int sequenceOffset = 0)
{
    return FrameRequest{command, [data] { return data; }, waitMs, sequenceOffset};
}

struct ReceiptLine {
    QLineEdit* name;
    QLineEdit* quantity;
    QLineEdit* price;
    QCheckBox* cyrillicLetter;
};

}  // namespace

ExchangeHooks TTestForm::exchangeHooks()
{
    ExchangeHooks hooks;
    hooks.showStatus = [this](const QString& statusText) {
        withArrowCursor([&] { m_statusForm->ShowDeviceStatus(statusText); });
    };
    hooks.showError = [this](const QString& message) {
        withArrowCursor([&] { QMessageBox::critical(this, windowTitle(), message); });
    };
    return hooks;
}

void TTestForm::refuse(const QString& message)
{
    QMessageBox::warning(this, windowTitle(), message);
}

// ---- reports and status query ----

void TTestForm::AdvGlowButton1Click()
{
    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(), {frame(Cmd::kReport, "3")}, exchangeHooks());
}

void TTestForm::AdvGlowButton2Click()
{
    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(), {frame(Cmd::kOperatorsReport, "3")}, exchangeHooks());
}

void TTestForm::AdvGlowButton3Click()
{
    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(), {frame(Cmd::kReport, "1", kWaitZReport)}, exchangeHooks());
}

void TTestForm::AdvGlowButton4Click()
{
    const InstallationValues settings = m_settings.read();
    if (!settings.problem.isEmpty())
        return refuse(settings.problem);  // never the default code in place of an unreadable one
    const WaitCursor busy;
    const QByteArray code = settings.transferCode.toLatin1();
    ExchangeWithDevice(Label9->text(), {frame(Cmd::kManualTransfer, code, kWaitTransfer)}, exchangeHooks());
}

void TTestForm::AdvGlowButton6Click()
{
    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(), {frame(Cmd::kStatus, {})}, exchangeHooks());
}

// ---- receipt ----

void TTestForm::BitBtn1Click()
{
    const ReceiptLine lines[] = {
        {Edit1, Edit4, Edit7, CheckBox3},
        {Edit2, Edit5, Edit8, CheckBox4},
        {Edit3, Edit6, Edit9, CheckBox5},
        {Edit10, Edit11, Edit12, CheckBox6},
    };

    // Every field is checked before the first frame, so a receipt is never printed in part
    // because of a line the device cannot take. The window takes no input while the frames go
    // out, so the controls read here are the ones each frame would read.
    const QString typedPassword = Edit13->text();
    const InstallationValues settings = typedPassword.isEmpty() ? m_settings.read() : InstallationValues();
    if (!settings.problem.isEmpty())
        return refuse(settings.problem);
    QByteArray password;
    QString problem = encodeField(typedPassword.isEmpty() ? settings.operatorPassword : typedPassword,
                                  Label12->text(), &password);
    const int payment = RadioGroup2->itemIndex();
    const QByteArray opening = ReceiptOpenField(password, CheckBox2->isChecked(), payment);
    if (problem.isEmpty())
        problem = DataFieldProblem(opening, Label12->text());
    if (!problem.isEmpty())
        return refuse(problem);

    QList<FrameRequest> frames{frame(Cmd::kOpenReceipt, opening)};
    for (int i = 0; i < 4; ++i) {
        const ReceiptLine& line = lines[i];
        if (line.name->text().isEmpty())
            continue;
        const QString row = QStringLiteral(" (ред %1)").arg(i + 1);
        QByteArray name, price, quantity;
        for (const auto& [text, caption, bytes] :
             {std::tuple{line.name->text(), Label4->text() + row, &name},
              std::tuple{line.price->text(), Label6->text() + row, &price},
              std::tuple{line.quantity->text(), Label5->text() + row, &quantity}}) {
            if (const QString p = encodeField(text, caption, bytes); !p.isEmpty())
                return refuse(p);
        }
        const QByteArray data = SaleLineField(name, TaxGroupLetter(i + 1, line.cyrillicLetter->isChecked()), price, quantity);
        if (const QString p = DataFieldProblem(data, Label4->text() + row); !p.isEmpty())
            return refuse(p);
        frames += frame(Cmd::kSaleLine, data, kWait, int(frames.size()));
    }
    frames += frame(Cmd::kPayment, PaymentField(payment), kWait, int(frames.size()));
    frames += frame(Cmd::kCloseReceipt, {}, kWait, int(frames.size()));

    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(), frames, exchangeHooks());
}

void TTestForm::BitBtn6Click()
{
    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(),
                       {frame(Cmd::kPayment, PaymentField(RadioGroup2->itemIndex()), kWaitCloseReceipt, 1),
                        frame(Cmd::kCloseReceipt, {}, kWaitCloseReceipt, 2)},
                       exchangeHooks());
}

// ---- tax rates ----

void TTestForm::BitBtn5Click()
{
    const WaitCursor busy;
    const ExchangeResult result = ExchangeWithDevice(Label9->text(), {frame(Cmd::kReadTaxRates, {})}, exchangeHooks());
    if (!result.ok)
        return;
    QLineEdit* const edits[] = {Edit14, Edit15, Edit16, Edit17};
    const auto rates = ReadTaxRates(result.replies.value(0));
    for (int i = 0; i < 4; ++i) {
        if (rates[i])
            edits[i]->setText(DecodeFromDevice(*rates[i]));
    }
}

void TTestForm::BitBtn2Click()
{
    const std::pair<QLineEdit*, QLabel*> groups[] = {{Edit14, Label15}, {Edit15, Label16}, {Edit16, Label17}, {Edit17, Label19}};
    std::array<QByteArray, 4> rates;
    for (int i = 0; i < 4; ++i) {
        if (const QString p = encodeField(groups[i].first->text(), groups[i].second->text(), &rates[i]); !p.isEmpty())
            return refuse(p);
    }
    const QByteArray data = TaxRatesField(rates);
    if (const QString p = DataFieldProblem(data, AdvGroupBox6->title()); !p.isEmpty())
        return refuse(p);

    const WaitCursor busy;
    const ExchangeHooks hooks = exchangeHooks();
    const ExchangeResult result =
        ExchangeWithDevice(Label9->text(), {frame(Cmd::kWriteTaxRates, data)}, hooks, StatusReport::None);
    if (!result.ok)
        return;
    const QByteArray reply = result.replies.value(0);
    // The device's verdict first, then its status.
    for (const char verdict : TaxRateVerdicts(reply)) {
        withArrowCursor([&] {
            if (verdict == 'P')
                QMessageBox::information(this, windowTitle(), QStringLiteral("Успешна промена!"));
            else
                QMessageBox::warning(this, windowTitle(), QStringLiteral("Неуспешна промена!"));
        });
    }
    if (const QString status = ExtractStatusText(reply); !status.isEmpty())
        hooks.showStatus(status);
}

// ---- clock, fiscal memory, service sums ----

void TTestForm::BitBtn4Click()
{
    const WaitCursor busy;
    const QByteArray data = DateTimeField(AdvDateTimePicker3->date(), AdvDateTimePicker4->time());
    const ExchangeResult result = ExchangeWithDevice(Label9->text(), {frame(Cmd::kSetDateTime, data)}, exchangeHooks());
    // "Завршено!" stands for a reply without status bytes; after a failed exchange the user has
    // already seen the error and gets no word of completion.
    if (result.ok && ExtractStatusText(result.replies.value(0)).isEmpty())
        withArrowCursor([&] { QMessageBox::information(this, windowTitle(), QStringLiteral("Завршено!")); });
}

void TTestForm::BitBtn10Click()
{
    const WaitCursor busy;
    const int command = CheckBox1->isChecked() ? Cmd::kFiscalMemoryShort : Cmd::kFiscalMemoryFull;
    const QByteArray data = PeriodField(AdvDateTimePicker1->date(), AdvDateTimePicker2->date());
    ExchangeWithDevice(Label9->text(), {frame(command, data)}, exchangeHooks());
}

void TTestForm::BitBtn13Click()
{
    QByteArray sum;
    if (const QString p = encodeField(Edit22->text(), Label28->text(), &sum); !p.isEmpty())
        return refuse(p);
    const WaitCursor busy;
    ExchangeWithDevice(Label9->text(), {frame(Cmd::kServiceSum, sum)}, exchangeHooks());
}
