#include "operations.h"

#include "charset.h"

#include <algorithm>

namespace {

// The offset is a frame's place among the sequence numbers of one exchange. A receipt passes the
// count of frames already queued: 0 for its opening, 1 for its first sale line.
FrameRequest frame(int command, const QByteArray& data, int waitMs = Wait::kDefaultMs, int sequenceOffset = 0)
{
    FrameRequest request;
    request.command = command;
    request.data = data;
    request.waitMs = waitMs;
    request.sequenceOffset = sequenceOffset;
    return request;
}

// A frame that changes the device: after an unclear outcome it is not to be repeated blindly.
FrameRequest changing(FrameEffect effect, FrameRequest request)
{
    request.effect = effect;
    return request;
}

// The refused field stays unset here, so a result from the line can be told from an input refusal.
// The two receipt workers pass Stop; the other callers keep GoOn.
OperationResult exchange(const Link& link, const QList<FrameRequest>& frames, const ReplyObserver& observer = {},
                         AfterRefusal afterRefusal = AfterRefusal::GoOn)
{
    const ExchangeResult exchanged = ExchangeWithDevice(link, frames, observer, afterRefusal);
    OperationResult result;
    result.failure = exchanged.failure;
    result.replies = exchanged.replies;
    result.stoppedAt = exchanged.stoppedAt;
    return result;
}

// What an operation's result says, for the end of its events. `describesDevice`: the status query,
// whose reply is the device's state and refuses nothing.
OperationOutcome outcomeOf(const OperationResult& result, bool describesDevice = false)
{
    OperationOutcome outcome;
    if (result.refused.refused()) {
        outcome.kind = OperationOutcome::Kind::InputRefused;
        return outcome;
    }
    for (const Reply& reply : result.replies)
        outcome.replyData << reply.data;
    if (!result.replies.isEmpty()) {
        outcome.answered = true;
        outcome.command = result.replies.last().command;
        outcome.status = DecodeReplyStatus(result.replies.last());
    }
    if (!result.failure.ok()) {
        outcome.kind = OperationOutcome::Kind::Failed;
        outcome.failure = result.failure;
        return outcome;
    }
    if (describesDevice)
        return outcome;
    for (const Reply& reply : result.replies) {
        const DecodedStatus status = DecodeReplyStatus(reply);
        if (status.refused()) {
            outcome.kind = OperationOutcome::Kind::Refused;
            outcome.command = reply.command;
            outcome.status = status;
            break;
        }
    }
    return outcome;
}

// Runs an operation between its start and its end on the link's stream: `work` gives its result,
// `describe` the outcome of that result.
template <typename Work, typename Describe>
auto reported(const Link& link, OperationKind operation, Work work, Describe describe)
{
    LineEvent started;
    started.kind = LineEvent::Kind::OperationStarted;
    started.operation = operation;
    started.startedAt = QDateTime::currentDateTime();
    link.tell(started);
    // work() has to return normally for the end event to be told. An exception out of it, for
    // example from an export's progress callback, would leave the start without its end.
    auto result = work();
    LineEvent ended;
    ended.kind = LineEvent::Kind::OperationEnded;
    ended.operation = operation;
    ended.outcome = describe(result);
    link.tell(std::move(ended));
    return result;
}

// The line is 1 to 4 for a receipt line or a tax group, and 0 where the problem belongs to no
// single line.
OperationResult refuse(InputField field, int line, const InputProblem& problem)
{
    OperationResult result;
    result.refused = {field, line, problem};
    return result;
}

// A frame of a receipt that is no sale line.
ReceiptFrame receiptFrame(ReceiptFrame::Role role)
{
    ReceiptFrame frame;
    frame.role = role;
    return frame;
}

// Which bytes below 32 of a typed field would reach the device: none may, or they would change the
// frame's shape.
enum class Controls {
    Anywhere,     // item name, operator password, service sum, tax rate: sent untrimmed
    InsideEnds,   // price, quantity: their ends are trimmed
};

// The bytes of a typed text, or why they cannot be sent.
bool encode(const QString& text, InputField field, int line, QByteArray* bytes, OperationResult* refused,
            Controls controls)
{
    // The checks run in order and the first problem found is the one reported. The trimmed copy
    // serves the control-byte check alone: the bytes are handed back with their ends as typed, and
    // *refused is written only on failure.
    InputProblem problem = EncodeUserText(text, bytes);
    if (problem.ok())
        problem = CheckNoControlBytes(controls == Controls::Anywhere ? *bytes : TrimControlAndBlank(*bytes));
    if (problem.ok())
        problem = CheckDataField(*bytes);
    if (problem.ok())
        return true;
    *refused = refuse(field, line, problem);
    return false;
}

}  // namespace

// The operations themselves. The public functions at the end of the file run each of them between
// its start and its end on the link's stream.

static OperationResult printReport(const Link& link, ReportKind kind)
{
    // X and Z share one command and differ in its data, "3" against "1". Whatever leaves the
    // switch is sent as Z, which closes the day, so a kind added to the enum needs its own case
    // here.
    switch (kind) {
    case ReportKind::X: return exchange(link, {frame(Cmd::kReport, "3")});
    case ReportKind::Operators: return exchange(link, {frame(Cmd::kOperatorsReport, "3")});
    case ReportKind::Z: break;
    }
    return exchange(link, {changing(FrameEffect::ClosesDay, frame(Cmd::kReport, "1", Wait::kZReportMs))});
}

static OperationResult startManualTransfer(const Link& link, const QString& transferCode)
{
    FrameRequest request =
        changing(FrameEffect::StartsTransfer, frame(Cmd::kManualTransfer, transferCode.toLatin1(), Wait::kTransferMs));
    // The data is nothing but the transfer code, so the masked range runs from byte 0 over its
    // full length. If other text were put around the code, the range would have to move with it.
    request.secretFrom = 0;
    request.secretLength = int(request.data.size());
    return exchange(link, {request});
}

static OperationResult queryStatus(const Link& link)
{
    return exchange(link, {frame(Cmd::kStatus, {})});
}

const ReceiptFrame* ReceiptResult::refusedFrame() const
{
    // The index is -1 when no reply refused, and frames is empty when the input was refused, so
    // both bounds are tested. The pointer leads into frames and is good only while this result
    // lives unchanged.
    const int index = result.stoppedAt;
    return index >= 0 && index < frames.size() ? &frames.at(index) : nullptr;
}

bool ReceiptResult::leftOpen() const
{
    // Replies and frames run in parallel, so stoppedAt picks the refusing reply itself. Without a
    // refusal the answer is false, also after a broken exchange, so false alone does not prove
    // that no receipt is open.
    constexpr int kReceiptByte = 2, kFiscalReceiptOpenBit = 3;
    const int index = result.stoppedAt;
    return index >= 0 && index < result.replies.size() &&
           DecodeReplyStatus(result.replies.at(index)).bit(kReceiptByte, kFiscalReceiptOpenBit);
}

static ReceiptResult printReceipt(const Link& link, const ReceiptInput& input, const ReplyObserver& afterEachReply)
{
    using Role = ReceiptFrame::Role;
    ReceiptResult receipt;
    receipt.storno = input.storno;
    // Every field is checked before the first frame, so a receipt is never printed in part because
    // of a line the device cannot take.
    QByteArray password;
    if (!encode(input.operatorPassword, InputField::OperatorPassword, 0, &password, &receipt.result, Controls::Anywhere))
        return receipt;
    FrameRequest opening =
        changing(FrameEffect::Receipt, frame(Cmd::kOpenReceipt, ReceiptOpenField(password, input.storno, input.payment)));
    opening.secretFrom = 3;  // "01,<password>,1..."
    opening.secretLength = int(password.size());
    if (const InputProblem p = CheckDataField(opening.data); !p.ok()) {
        receipt.result = refuse(InputField::OperatorPassword, 0, p);
        return receipt;
    }

    QList<FrameRequest> frames{opening};
    receipt.frames.append(receiptFrame(Role::Opening));
    for (int i = 0; i < 4; ++i) {
        const ReceiptLineInput& line = input.lines[size_t(i)];
        if (line.name.isEmpty())
            continue;
        QByteArray name, price, quantity;
        if (!encode(line.name, InputField::ItemName, i + 1, &name, &receipt.result, Controls::Anywhere) ||
            !encode(line.price, InputField::Price, i + 1, &price, &receipt.result, Controls::InsideEnds) ||
            !encode(line.quantity, InputField::Quantity, i + 1, &quantity, &receipt.result, Controls::InsideEnds)) {
            receipt.frames.clear();
            return receipt;
        }
        // A number the device does not read would be refused after the opening, leaving a receipt
        // open whose only way out prints it without this line.
        for (const auto& [field, bytes] : {std::pair{InputField::Price, &price}, std::pair{InputField::Quantity, &quantity}}) {
            if (const InputProblem p = CheckDeviceNumber(TrimControlAndBlank(*bytes)); !p.ok()) {
                receipt.result = refuse(field, i + 1, p);
                receipt.frames.clear();
                return receipt;
            }
        }
        const QByteArray data = SaleLineField(name, TaxGroupLetter(i + 1, line.cyrillicLetter), price, quantity);
        if (const InputProblem p = CheckDataField(data); !p.ok()) {
            receipt.result = refuse(InputField::SaleLine, i + 1, p);
            receipt.frames.clear();
            return receipt;
        }
        frames += changing(FrameEffect::Receipt, frame(Cmd::kSaleLine, data, Wait::kDefaultMs, int(frames.size())));
        receipt.frames.append({Role::SaleLine, i + 1, line.name, DecodeFromDevice(TrimControlAndBlank(price)),
                               DecodeFromDevice(TrimControlAndBlank(quantity))});
    }
    // Without a line the device would print a fiscal receipt of 0.00.
    if (frames.size() == 1) {
        receipt.result = refuse(InputField::SaleLines, 0, {InputProblem::Kind::NoSaleLine, {}, 0, {}});
        receipt.frames.clear();
        return receipt;
    }
    frames += changing(FrameEffect::Receipt,
                       frame(Cmd::kPayment, PaymentField(input.payment), Wait::kDefaultMs, int(frames.size())));
    receipt.frames.append(receiptFrame(Role::Payment));
    frames += changing(FrameEffect::Receipt, frame(Cmd::kCloseReceipt, {}, Wait::kDefaultMs, int(frames.size())));
    receipt.frames.append(receiptFrame(Role::Closing));
    receipt.result = exchange(link, frames, afterEachReply, AfterRefusal::Stop);
    return receipt;
}

static ReceiptResult closeReceipt(const Link& link, PaymentKind payment, const ReplyObserver& afterEachReply)
{
    ReceiptResult receipt;
    receipt.frames = {receiptFrame(ReceiptFrame::Role::Payment), receiptFrame(ReceiptFrame::Role::Closing)};
    // The offsets are fixed at 1 and 2 and are not list indexes: the payment is frame 0 with
    // offset 1. The stop index still counts from 0, in step with receipt.frames.
    const QList<FrameRequest> frames{
        changing(FrameEffect::Receipt, frame(Cmd::kPayment, PaymentField(payment), Wait::kCloseReceiptMs, 1)),
        changing(FrameEffect::Receipt, frame(Cmd::kCloseReceipt, {}, Wait::kCloseReceiptMs, 2))};
    receipt.result = exchange(link, frames, afterEachReply, AfterRefusal::Stop);
    return receipt;
}

static TaxRatesRead readTaxRates(const Link& link)
{
    TaxRatesRead read;
    read.result = exchange(link, {frame(Cmd::kReadTaxRates, {})});
    // ok() speaks of the exchange and not of the device's status, so the rates of an answered
    // reply are read even when its status reports a refusal. After a failure all four stay empty.
    if (!read.result.ok() || read.result.replies.isEmpty())
        return read;
    const auto pieces = TaxRatesFromData(read.result.replies.first().data);
    // A missing piece leaves its optional empty and is not turned into an empty text, so the
    // caller can tell a group that did not come.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i])
            read.rates[i] = DecodeFromDevice(*pieces[i]);
    }
    return read;
}

// The rates field, or why the rates cannot be sent (`refused` set).
static QByteArray taxRatesData(const std::array<QString, 4>& rates, OperationResult* refused)
{
    std::array<QByteArray, 4> bytes;
    // A control character or a comma in a rate would change the shape of the rates field.
    for (int i = 0; i < 4; ++i) {
        if (!encode(rates[size_t(i)], InputField::TaxRate, i + 1, &bytes[size_t(i)], refused, Controls::Anywhere))
            return {};
        if (const InputProblem p = CheckNoComma(bytes[size_t(i)]); !p.ok()) {
            *refused = refuse(InputField::TaxRate, i + 1, p);
            return {};
        }
    }
    const QByteArray data = TaxRatesField(bytes);
    if (const InputProblem p = CheckDataField(data); !p.ok())
        *refused = refuse(InputField::TaxRates, 0, p);
    return data;
}

RefusedInput CheckTaxRates(const std::array<QString, 4>& rates)
{
    OperationResult refused;
    taxRatesData(rates, &refused);
    return refused.refused;
}

static TaxRatesWritten writeTaxRates(const Link& link, const std::array<QString, 4>& rates)
{
    TaxRatesWritten written;
    const QByteArray data = taxRatesData(rates, &written.result);
    if (written.result.refused.refused())
        return written;
    written.result = exchange(link, {changing(FrameEffect::WritesTaxRates, frame(Cmd::kWriteTaxRates, data))});
    if (written.result.ok() && !written.result.replies.isEmpty())
        written.verdict = TaxRateVerdict(written.result.replies.first().data);
    return written;
}

static OperationResult setDeviceClock(const Link& link, const QDate& date, const QTime& time)
{
    return exchange(link, {changing(FrameEffect::SetsClock, frame(Cmd::kSetDateTime, DateTimeField(date, time)))});
}

static OperationResult printFiscalMemoryReport(const Link& link, const QDate& from, const QDate& to, bool shortReport)
{
    if (CheckExportPeriod(from, to) != ExportPeriodProblem::None)
        return refuse(InputField::Period, 0, {InputProblem::Kind::StartAfterEnd, {}, 0, {}});
    const int command = shortReport ? Cmd::kFiscalMemoryShort : Cmd::kFiscalMemoryFull;
    return exchange(link, {frame(command, PeriodField(from, to))});
}

static OperationResult printServiceSum(const Link& link, const QString& amount)
{
    OperationResult refused;
    QByteArray sum;
    if (!encode(amount, InputField::ServiceSum, 0, &sum, &refused, Controls::Anywhere))
        return refused;
    // A sum the device cannot read is answered with a syntax error: refused before it is sent. The
    // blanks around it are sent as they were typed.
    if (const InputProblem p = CheckDeviceNumber(TrimControlAndBlank(sum), NumberSign::Allowed); !p.ok())
        return refuse(InputField::ServiceSum, 0, p);
    return exchange(link, {changing(FrameEffect::ServiceSum, frame(Cmd::kServiceSum, sum))});
}

namespace {

// A day that went wrong in a way that may pass: the device is there and talking.
bool deviceStillTalks(DeviceFailure::Kind kind)
{
    // Decides whether the export goes on. These three kinds cost one request its row; another
    // failure becomes stoppedBy and ends the asking.
    return kind == DeviceFailure::Kind::Damaged || kind == DeviceFailure::Kind::Refused ||
           kind == DeviceFailure::Kind::NotExecuted;
}

// The request reached the line (whether or not an answer came).
bool wasSent(const ExchangeResult& exchanged)
{
    using Kind = DeviceFailure::Kind;
    // Counting a request as sent and ending the export are separate questions: NoAnswer, PortRead
    // and PortGone count here, yet deviceStillTalks() turns them down.
    const Kind kind = exchanged.failure.kind;
    return kind == Kind::None || kind == Kind::NoAnswer || kind == Kind::Damaged || kind == Kind::Refused ||
           kind == Kind::NotExecuted || kind == Kind::PortRead || kind == Kind::PortGone;
}

}  // namespace

QList<QDate> ExportOutcome::failedDayList() const
{
    // No sort is needed, because exportFigures() appends its entries in request order.
    QList<QDate> days;
    for (const FailedDay& day : failedDays)
        days += day.span.days();
    return days;
}

QList<QDate> ExportOutcome::daysWithoutRow() const
{
    QList<QDate> days;
    for (const FailedDay& day : failedDays) {
        if (day.why != FailedDay::Why::NotAsked)
            days += day.span.days();
    }
    days += daysWithoutFigures;
    // The two lists are each in order but are joined end to end: a failed 5th and a 3rd without
    // figures stand as 5, 3 until sorted.
    std::sort(days.begin(), days.end());
    return days;
}

static ExportOutcome exportFigures(const Link& link, const ExportRequest& request, const ExportProgress& progress)
{
    using Why = FailedDay::Why;
    ExportOutcome outcome;
    // Set before the check, so a refused period still says what was asked for, while days and
    // requests stay 0.
    outcome.period = {request.start, request.end};
    outcome.wholePeriod = request.wholePeriod;
    outcome.periodProblem = CheckExportPeriod(request.start, request.end);
    if (outcome.periodProblem != ExportPeriodProblem::None)
        return outcome;
    // Both ends count: from the 1st to the 3rd daysTo() gives 2, and adding 1 makes 3 days.
    outcome.days = int(request.start.daysTo(request.end)) + 1;
    outcome.requests = ExportRequestCount(request.start, request.end, request.wholePeriod);
    for (int k = 1; k <= outcome.requests; ++k) {
        const ExportSpan span = ExportRequestSpan(request.start, request.end, request.wholePeriod, k);
        // After a stop the loop runs on only to list the rest. If request 2 of 5 loses the port,
        // 3, 4 and 5 become NotAsked, and neither the progress callback nor the link is used for
        // them.
        if (!outcome.stoppedBy.ok()) {
            outcome.failedDays.append({span, Why::NotAsked, {}, {}});
            continue;
        }
        if (progress && !progress(k, outcome.requests, span)) {
            // Cancelling leaves no entry for this request or the later ones. Stopped at k = 3, the
            // export has requestsAsked 2 and no day listed as NotAsked.
            outcome.cancelled = true;
            break;
        }
        ++outcome.requestsAsked;
        outcome.daysAsked += int(span.first.daysTo(span.last)) + 1;
        const QByteArray data = ExportFigureField(request.start, request.end, request.wholePeriod, k);
        // Each request is an exchange of its own with a single frame, so a failure touches only
        // the days of that span.
        const ExchangeResult exchanged = ExchangeWithDevice(link, {frame(Cmd::kExportFigures, data)});
        if (wasSent(exchanged))
            ++outcome.requestsSent;
        if (!exchanged.ok()) {
            // The request that stops the export is itself listed as Failed with its cause; only
            // those after it are NotAsked.
            outcome.failedDays.append({span, Why::Failed, exchanged.failure, {}});
            if (!deviceStillTalks(exchanged.failure.kind))
                outcome.stoppedBy = exchanged.failure;
            continue;
        }
        const Reply& reply = exchanged.replies.first();
        if (const DecodedStatus status = DecodeReplyStatus(reply); status.refused()) {
            outcome.failedDays.append({span, Why::Refused, {}, status});  // nothing of a refused reply is used
            continue;
        }
        const FigureRow figures = ReadFigureRow(reply.data);
        // An item that is no figure ends the whole export, where a failed or refused request may
        // only lose its own days. Rows read before it stay, and its span goes to notANumberSpan
        // instead of failedDays.
        if (figures.outcome == FigureRow::Outcome::NotANumber) {
            outcome.notANumber = figures.badItem;
            outcome.notANumberSpan = span;
            break;
        }
        // Both remaining outcomes are answers the export goes on from. For a whole-period request
        // without figures, every day of the period is added at once.
        if (figures.outcome == FigureRow::Outcome::Row)
            outcome.rows.append({span, figures.values});
        else
            outcome.daysWithoutFigures += span.days();
    }
    return outcome;
}

// ---- every operation between its start and its end on the link's stream ----

namespace {

// Mirrors the switch in printReport(): what is neither X nor Operators is sent as Z and has to be
// told as Z, so the two change together.
OperationKind reportOperation(ReportKind kind)
{
    switch (kind) {
    case ReportKind::X: return OperationKind::XReport;
    case ReportKind::Operators: return OperationKind::OperatorsReport;
    case ReportKind::Z: break;
    }
    return OperationKind::ZReport;
}

OperationOutcome plainOutcome(const OperationResult& result) { return outcomeOf(result); }
OperationOutcome deviceStatusOutcome(const OperationResult& result) { return outcomeOf(result, true); }
OperationOutcome receiptOutcome(const ReceiptResult& receipt)
{
    OperationOutcome outcome = outcomeOf(receipt.result);
    outcome.storno = receipt.storno;
    return outcome;
}

}  // namespace

OperationOutcome ExportVerdict(const ExportOutcome& read)
{
    OperationOutcome outcome;
    outcome.rows = int(read.rows.size());
    if (read.periodProblem != ExportPeriodProblem::None) {
        outcome.kind = OperationOutcome::Kind::InputRefused;
    } else if (read.cancelled) {
        outcome.kind = OperationOutcome::Kind::Cancelled;
    } else if (!read.stoppedBy.ok()) {
        outcome.kind = OperationOutcome::Kind::Failed;
        outcome.failure = read.stoppedBy;
    } else {
        for (const FailedDay& day : read.failedDays) {
            if (day.why == FailedDay::Why::Failed) {
                outcome.kind = OperationOutcome::Kind::Failed;
                outcome.failure = day.failure;
                break;
            }
            if (day.why == FailedDay::Why::Refused) {
                outcome.kind = OperationOutcome::Kind::Refused;
                outcome.answered = true;
                outcome.command = Cmd::kExportFigures;
                outcome.status = day.status;
                break;
            }
        }
    }
    // Answered and not refused, but no workbook or a reply that could not be read: not done.
    if (outcome.kind == OperationOutcome::Kind::Done && (!read.notANumber.isNull() || !read.keepsWorkbook())) {
        outcome.kind = OperationOutcome::Kind::Unusable;
        outcome.notANumber = read.notANumber;
    }
    // Read as it should be, but the workbook was not saved: no result came about.
    if (outcome.kind == OperationOutcome::Kind::Done && !read.notKept.isEmpty())
        outcome.kind = OperationOutcome::Kind::NotKept;
    return outcome;
}

OperationResult PrintReport(const Link& link, ReportKind kind)
{
    // The lambda captures by reference, here and in the functions below. That holds because
    // reported() runs it before returning and does not keep it.
    return reported(link, reportOperation(kind), [&] { return printReport(link, kind); }, plainOutcome);
}

OperationResult StartManualTransfer(const Link& link, const QString& transferCode)
{
    return reported(link, OperationKind::ManualTransfer, [&] { return startManualTransfer(link, transferCode); },
                    plainOutcome);
}

OperationResult QueryStatus(const Link& link)
{
    return reported(link, OperationKind::StatusQuery, [&] { return queryStatus(link); }, deviceStatusOutcome);
}

OperationResult QueryStatusForProbe(const Link& link)
{
    return reported(link, OperationKind::PortProbe, [&] { return queryStatus(link); }, deviceStatusOutcome);
}

ReceiptResult PrintReceipt(const Link& link, const ReceiptInput& input, const ReplyObserver& afterEachReply)
{
    // The fields are checked inside the worker, after the start is told, so a refused input still
    // gives listeners a start and an end, with no frame between them.
    return reported(link, OperationKind::PrintReceipt, [&] { return printReceipt(link, input, afterEachReply); },
                    receiptOutcome);
}

ReceiptResult CloseReceipt(const Link& link, PaymentKind payment, const ReplyObserver& afterEachReply)
{
    return reported(link, OperationKind::CloseReceipt, [&] { return closeReceipt(link, payment, afterEachReply); },
                    receiptOutcome);
}

TaxRatesRead ReadTaxRates(const Link& link)
{
    return reported(link, OperationKind::ReadTaxRates, [&] { return readTaxRates(link); }, [](const TaxRatesRead& read) {
        OperationOutcome outcome = outcomeOf(read.result);
        // Only a Done read puts its rates in the event. The returned value may still hold rates
        // from a reply whose status refused.
        if (outcome.kind == OperationOutcome::Kind::Done)
            outcome.rates = read.rates;
        return outcome;
    });
}

TaxRatesWritten WriteTaxRates(const Link& link, const std::array<QString, 4>& rates)
{
    return reported(link, OperationKind::WriteTaxRates, [&] { return writeTaxRates(link, rates); },
                    [](const TaxRatesWritten& written) {
                        OperationOutcome outcome = outcomeOf(written.result);
                        // Copied whatever the kind, because the kind follows the status and not
                        // the verdict: an 'F' can stand beside Done, so listeners have to look at
                        // both.
                        outcome.verdict = written.verdict;
                        return outcome;
                    });
}

OperationResult SetDeviceClock(const Link& link, const QDate& date, const QTime& time)
{
    return reported(link, OperationKind::SetClock, [&] { return setDeviceClock(link, date, time); },
                    [&](const OperationResult& result) {
                        OperationOutcome outcome = outcomeOf(result);
                        outcome.clockSent = QDateTime(date, time);
                        return outcome;
                    });
}

OperationResult PrintFiscalMemoryReport(const Link& link, const QDate& from, const QDate& to, bool shortReport)
{
    return reported(link, OperationKind::FiscalMemoryReport,
                    [&] { return printFiscalMemoryReport(link, from, to, shortReport); },
                    plainOutcome);
}

OperationResult PrintServiceSum(const Link& link, const QString& amount)
{
    return reported(link, OperationKind::ServiceSum, [&] { return printServiceSum(link, amount); }, plainOutcome);
}

ExportOutcome ExportFigures(const Link& link, const ExportRequest& request, const ExportProgress& progress,
                            const ExportKeep& keep)
{
    return reported(link, OperationKind::ExportFigures, [&] {
        ExportOutcome read = exportFigures(link, request, progress);
        if (keep && read.keepsWorkbook())
            read.notKept = keep(read);
        return read;
    }, ExportVerdict);
}
