#pragma once
// What happened on the line, as one ordered stream of events: an operation started, every wire event
// of its frames, the operation ended with its outcome. Whoever wants to see the line listens on the
// link (LineListeners): the window's outcome line, the journal, a journal file, a trace. The events are
// values; nothing a listener does reaches back into the exchange. Secrets are masked where the wire
// events are made (FrameExchange), once.
#include "device_error.h"
#include "exchange_rules.h"
#include "fields.h"
#include "status.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// Which operation the events belong to. The front ends name them (their buttons, their commands).
enum class OperationKind {
    XReport,
    OperatorsReport,
    ZReport,
    ManualTransfer,
    StatusQuery,
    PortProbe,  // the status query of one port of a probe (ProbePorts): each port's is an operation
    PrintReceipt,
    CloseReceipt,
    ReadTaxRates,
    WriteTaxRates,
    SetClock,
    FiscalMemoryReport,
    ServiceSum,
    ExportFigures,  // the whole export: its many requests are one operation
};

// How an operation ended, and what its replies carry that a technician wants to see.
struct OperationOutcome {
    enum class Kind {
        Done,          // every frame answered, nothing refused; `status`: the last reply's (warnings)
        Refused,       // a reply reported a refusal, a fault or an error number: `command`, `status`
        Failed,        // the exchange failed: `failure`
        InputRefused,  // a field typed by the user cannot be sent: nothing was sent, no number used
        Cancelled,     // the user stopped it (the export)
        Unusable,      // every frame answered, nothing refused, yet the replies carried nothing the
                       // operation reads: an export without a single row of figures, or one whose
                       // reply held an item that is no figure (`notANumber`; the rows before it kept)
        NotKept,       // as Done, but what was read could not be kept (the export's workbook not saved)
    };
    Kind kind = Kind::Done;
    bool answered = false;  // `status` comes from a reply
    int command = -1;       // Refused: the command whose reply refused
    DecodedStatus status;
    DeviceFailure failure;
    // What the replies carried:
    std::optional<std::array<std::optional<QString>, 4>> rates;  // ReadTaxRates: groups А..Г, empty where none came
    RatesVerdict verdict = RatesVerdict::None;  // WriteTaxRates: the device's verdict
    int rows = -1;     // ExportFigures: the rows read (also when it failed or was cancelled)
    QByteArray notANumber;  // Unusable: the item that is no figure; null when no figures came at all
    QList<QByteArray> replyData;  // the data field of each reply answered, in order (empty ones too)
    bool storno = false;          // PrintReceipt: a storno receipt
    QDateTime clockSent;          // SetClock: the date and time sent
};

// One event of the stream, with the port it happened on and its time in milliseconds on
// LineClockMs(), one monotonic clock for the whole process. An operation's wire events come between
// its start and its end; an exchange run outside an operation (a test's) gives wire events alone.
struct LineEvent {
    enum class Kind {
        OperationStarted,  // `operation`, and `startedAt`: the wall-clock time of the start
        Wire,              // `wire`: something crossed the line (FrameExchange's classification)
        OperationEnded,    // `operation`, `outcome`
    };
    Kind kind = Kind::Wire;
    qint64 atMs = 0;
    QString port;
    OperationKind operation = OperationKind::StatusQuery;
    QDateTime startedAt;
    WireEvent wire;
    OperationOutcome outcome;
};

// Milliseconds on a monotonic clock (never set back), the same for every event of the process.
qint64 LineClockMs();

// Whoever listens to the events of a link. Listeners are called in the order they were added, on the
// thread that tells the events: the exchange's, or, for an operation on the runner, the thread that
// started it (operation_runner.h), as the events come in; a listener must return promptly and must
// not run an event loop of its own (a modal box). A listener that throws is dropped from then on; its exception goes
// no further. Listeners may be added or removed from within a listener: the change counts from the
// next event.
class LineListeners {
public:
    using Listener = std::function<void(const LineEvent& event)>;

    // Returns a key for remove().
    int add(Listener listener);
    void remove(int key);

    void tell(const LineEvent& event);

private:
    struct Entry {
        int key = 0;
        Listener listener;
    };
    QList<Entry> m_entries;
    int m_nextKey = 1;
};
