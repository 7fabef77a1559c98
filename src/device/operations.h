#pragma once
// Every operation on the device as a plain function: texts, numbers and dates in; the frames sent and
// what came back out. Nothing here shows anything: the windows and the command line do.
#include "exchange.h"
#include "export_fields.h"
#include "fields.h"
#include "status.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <functional>
#include <optional>

// A field typed by the user that the device cannot take: nothing was sent, no number was used.
enum class InputField {
    None,
    OperatorPassword,
    ItemName,   // of receipt line `line`
    Quantity,   // of receipt line `line`
    Price,      // of receipt line `line`
    SaleLine,   // the whole line `line` of the receipt (too long together)
    SaleLines,  // the receipt's lines together: not one has a name
    TaxRate,    // of tax group `line` (1..4)
    TaxRates,   // the four together
    ServiceSum,
    Period,     // the fiscal-memory report's period: its first day is after its last
};
struct RefusedInput {
    InputField field = InputField::None;
    int line = 0;
    InputProblem problem;
    bool refused() const { return field != InputField::None; }
};

struct OperationResult {
    RefusedInput refused;   // set: nothing was sent
    DeviceFailure failure;  // the exchange failed (see its kind); replies holds the frames answered before
    QList<Reply> replies;
    int stoppedAt = -1;     // the frame whose reply reported a refusal; nothing was sent after it
    // Every frame was answered (whatever the device said in its status).
    bool ok() const { return !refused.refused() && failure.ok(); }
    // The status text of the last reply, empty when there was none.
    QString statusText() const { return replies.isEmpty() ? QString() : ExtractStatusText(replies.last()); }
};

// ---- reports and status query: one frame each ----
enum class ReportKind { X, Operators, Z };
OperationResult PrintReport(const Link& link, ReportKind kind);
OperationResult StartManualTransfer(const Link& link, const QString& transferCode);
OperationResult QueryStatus(const Link& link);
// The same query as one port's of a probe: its events are told as OperationKind::PortProbe.
OperationResult QueryStatusForProbe(const Link& link);

// ---- receipt ----
struct ReceiptLineInput {
    QString name;  // an empty name leaves the line out
    QString quantity;
    QString price;
    bool cyrillicLetter = false;  // tax-group letter А..Г instead of A..D
};
struct ReceiptInput {
    QString operatorPassword;  // as typed; the caller puts the default in for an empty one
    bool storno = false;
    PaymentKind payment = PaymentKind::Cash;
    std::array<ReceiptLineInput, 4> lines;
};
// What a frame of a receipt is, for the user: "sale line 2 (Млеко)".
struct ReceiptFrame {
    enum class Role { Opening, SaleLine, Payment, Closing };
    Role role = Role::Opening;
    int line = 0;      // SaleLine: 1..4, the line of the window (tax group A..D)
    QString itemName;  // SaleLine: as typed
    QString price;     // SaleLine: as sent (without the blanks and control characters at its ends)
    QString quantity;  // SaleLine: as sent
};
struct ReceiptResult {
    OperationResult result;
    QList<ReceiptFrame> frames;  // every frame of the receipt, in order (also those never sent)
    bool storno = false;         // a storno receipt
    // Every frame was sent and answered, and no reply refused: the device printed the receipt.
    bool completed() const
    {
        return result.ok() && result.stoppedAt < 0 && !frames.isEmpty() && result.replies.size() == frames.size();
    }
    // The frame whose reply reported a refusal, a fault or an error number; nullptr when none did.
    const ReceiptFrame* refusedFrame() const;
    // The refused frame's reply says a fiscal receipt is open on the device: "Затвори сметка" closes it.
    bool leftOpen() const;
};
// Opening, one frame per line, payment, closing. Every field is checked before the first frame (the
// characters the device has, no control character, a price and a quantity in the device's number
// form (CheckDeviceNumber), a line that fits one frame), and a receipt without a line whose name is
// filled is refused (SaleLines, NoSaleLine): nothing is sent, no number used. A reply that reports a refusal, a fault or a device error number ends the receipt:
// no frame goes after it, so the device never prints a receipt without a line it refused. The
// observer sees each reply before the next frame goes out.
ReceiptResult PrintReceipt(const Link& link, const ReceiptInput& input, const ReplyObserver& afterEachReply = {});
// Payment and closing (numbers n+1 and n+2); a refused payment is not followed by the closing.
ReceiptResult CloseReceipt(const Link& link, PaymentKind payment, const ReplyObserver& afterEachReply = {});

// ---- tax rates ----
struct TaxRatesRead {
    OperationResult result;
    std::array<std::optional<QString>, 4> rates;  // empty: leave that group's rate as it is
};
TaxRatesRead ReadTaxRates(const Link& link);

struct TaxRatesWritten {
    OperationResult result;
    RatesVerdict verdict = RatesVerdict::None;
};
// The rates as WriteTaxRates checks them before anything is sent: each in the device's character set,
// without a control character or a comma (which would make a fifth rate), the four in one frame.
// Not refused(): they may be written.
RefusedInput CheckTaxRates(const std::array<QString, 4>& rates);
// Refuses what CheckTaxRates refuses (nothing sent, no number used).
TaxRatesWritten WriteTaxRates(const Link& link, const std::array<QString, 4>& rates);

// ---- clock, fiscal memory, service sums ----
OperationResult SetDeviceClock(const Link& link, const QDate& date, const QTime& time);
// A period whose first day is after its last is refused (Period, StartAfterEnd): nothing is sent, no
// number used, as the export refuses it (CheckExportPeriod).
OperationResult PrintFiscalMemoryReport(const Link& link, const QDate& from, const QDate& to, bool shortReport);
// The amount is sent as typed, blanks around it too; one that is no number in the device's form (a
// sign, digits, at most one decimal point: CheckDeviceNumber) is refused (ServiceSum, NotANumber):
// nothing is sent, no number used.
OperationResult PrintServiceSum(const Link& link, const QString& amount);

// ---- the figures export ----
struct ExportRequest {
    QDate start;
    QDate end;
    bool wholePeriod = true;  // one request for the whole period, else one per day
};
struct ExportedRow {
    ExportSpan span;  // the days its figures cover: one day, or the whole period
    std::array<double, kExportFigureCount> values{};
};
// A request that gave no row.
struct FailedDay {
    enum class Why {
        NotAsked,  // the export stopped before it
        Failed,    // the exchange failed: see failure
        Refused,   // the reply reported a refusal, a fault or an error number: see status
    };
    ExportSpan span;
    Why why = Why::NotAsked;
    DeviceFailure failure;
    DecodedStatus status;
};
struct ExportOutcome {
    ExportPeriodProblem periodProblem = ExportPeriodProblem::None;  // set: nothing was sent, no number used
    ExportSpan period;      // as asked for
    bool wholePeriod = false;
    int days = 0;           // days of the period
    int requests = 0;       // requests the period takes: one for the whole period, else one per day
    int requestsAsked = 0;  // requests begun before the export ended or was cancelled
    int daysAsked = 0;      // the days those requests cover
    int requestsSent = 0;
    QList<ExportedRow> rows;
    QList<FailedDay> failedDays;     // each failed request once, in order
    QList<QDate> daysWithoutFigures; // answered, but the reply held no figures for a row
    DeviceFailure stoppedBy;         // the port went away or the device stopped answering: no more asked
    bool cancelled = false;
    QByteArray notANumber;           // an item that is no figure ended the export ...
    ExportSpan notANumberSpan;       // ... in the reply for these days
    QString notKept;                 // why what was read could not be kept (ExportKeep); empty: kept
    // Whether what was read goes into a workbook: only when some figures were read.
    bool keepsWorkbook() const { return !rows.isEmpty(); }
    // The days of failedDays, those not asked after a stop included, in order.
    QList<QDate> failedDayList() const;
    // Days asked that gave no row: failed, refused or without figures, in order.
    QList<QDate> daysWithoutRow() const;
};
// Before each request: request k (1..n) of n and the days it reads; false stops the export (cancel).
using ExportProgress = std::function<bool(int k, int n, const ExportSpan& span)>;
// After the last request, when some figures were read (keepsWorkbook()): keeps them (the caller's
// workbook, written and saved) and returns why it could not, empty when they were kept.
using ExportKeep = std::function<QString(const ExportOutcome& read)>;
// A period that CheckExportPeriod refuses sends nothing: periodProblem says why. What was read is kept
// by `keep` before the end of its events is told, so that the end, which carries ExportVerdict,
// says whether it was kept (notKept).
ExportOutcome ExportFigures(const Link& link, const ExportRequest& request, const ExportProgress& progress = {},
                            const ExportKeep& keep = {});
// The one verdict of an export, which its outcome line and fptool-cli's exit code both show: refused
// input, cancelled, failed (the device unreachable, or the first day that failed), refused (the first
// day refused), Unusable (no row of figures at all, or an item that is no figure), NotKept (read as
// Done, but not kept: notKept), else done. The rows read stand beside it.
OperationOutcome ExportVerdict(const ExportOutcome& read);
