#pragma once
// The line's events in words, written once for every reader: the journal window, the journal file,
// fptool-cli's --trace and the logging category fptool.wire get the same lines, and the main window's
// outcome line the same outcome. Each operation is a heading (date and time, port, operation), its
// frames decoded under it, and a closing line with the time and the outcome as the outcome line says
// it. The front end names the operations (the window by its buttons, fptool-cli by its commands).
// Every word is in the program's language (program_language.h), the frames' decoding too; what the
// device sent (its data, in quotes) and the bytes in hex stay as they came.
#include "device/line_event.h"
#include "platform/files.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

// The lines of the renderer at debug level: QT_LOGGING_RULES="fptool.wire.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcWire)

// How a front end words the operations: their names ("Контролен X", "x-report", ...). Asked at
// every use, so that a window whose language changes is followed.
struct OperationWords {
    std::function<QString(OperationKind operation)> name;
};

// The sign of how an operation ended, that does not rely on colour: "✓" done, "⊘" refused (by the
// device, or its input before anything was sent), "✗" failed (an export that read nothing usable
// too), "⚠" unclear (a frame that changes the
// device went out and no reply said whether it was carried out), "■" cancelled.
QString OutcomeSign(const OperationOutcome& outcome);

// How the operation `name` ended, after its sign: "✓ Контролен X: извршено", "⊘ Дневен Z: одбиено –
// Недозволена команда во овој режим", "✗ Статус на ФА: неуспешно – нема одговор", followed by what the
// replies carried (a storno receipt says so; the data the device sent back, as ReplyDataText shows it:
// "✓ Печати сметка: извршено – уредот врати „D11550“, „1,1“"; the rates read, the rows exported, the
// clock's date and time sent in the program's language: "испратено 4 јануари 2027 14:02:00") and
// the warnings of a reply carried out; the status query lists what its reply says (refusals and
// faults, warnings, the error number). The bits are named by their captions, the reserved and unused
// ones left out.
QString OutcomeText(const QString& name, OperationKind operation, const OperationOutcome& outcome);

// The main window's outcome line, as the stream goes on: "Контролен X: се чека уредот…" from the
// start, "…: уредот печати…" while SYN comes, and at the end "14:02:11  Контролен X: извршено"
// (the time of the end, OutcomeText). A probe's queries leave it as it is: the port dialog shows
// what its probe found.
class OutcomeLine {
public:
    explicit OutcomeLine(OperationWords words);

    // The line's text after this event; empty when the event leaves it as it is.
    QString textAfter(const LineEvent& event);

private:
    OperationWords m_words;
    QString m_name;  // of the operation under way; empty outside one
    QDateTime m_startedAt;
    qint64 m_startMs = 0;
    bool m_printing = false;
};

// A question answered "Не" (the Z report, the rates written): "⊘ Дневен Z: не е испратено".
QString DeclinedOutcomeText(const QString& name);

// The lines of the stream. A run of SYN is one line, "SYN x41 (2.5 s)": given when the run ends (at
// the next event), and meanwhile readable as pendingLine().
class LineRenderer {
public:
    explicit LineRenderer(OperationWords words);

    // The lines this event completes, in order (none for a SYN, which goes into its run).
    QStringList linesFor(const LineEvent& event);
    // The run of SYN under way, as its line reads now; empty when there is none.
    QString pendingLine() const;

private:
    QDateTime wallTime(qint64 atMs) const;
    QString frameLine(qint64 atMs, const QString& body) const;
    QString wireBody(const WireEvent& wire);
    void endSynRun(QStringList& lines);

    OperationWords m_words;
    QDateTime m_startedAt;  // the operation under way: its wall-clock start ...
    qint64 m_startMs = 0;   // ... on the line's clock
    bool m_inOperation = false;
    bool m_afterNak = false;  // the next frame sent is the resend
    qint64 m_synCount = 0;    // the run of SYN under way
    qint64 m_synFirstMs = 0;
    qint64 m_synLastMs = 0;
};

// A listener that renders the stream and hands each line to `write`, as it is complete.
LineListeners::Listener LineWriter(OperationWords words, std::function<void(const QString& line)> write);

// A listener that writes the rendered lines to the logging category fptool.wire, while its debug
// level is on.
LineListeners::Listener WireLog(OperationWords words);

// Operations and lines that went past the journal's limit: "Испуштени се најстарите 3 операции ...".
// Empty when none went.
QString JournalDroppedText(int operations, qint64 lines, int lineLimit);

// Why the journal file `path` (fptool --journal) cannot be written, and what to do. Empty for Opened.
QString JournalFileProblemText(const QString& path, AppendFile::Opening opening, int error);
// The journal file stopped taking lines (a full disk, ...): fptool goes on without it.
QString JournalFileWriteFailedText(const QString& path, int error);
// --journal without a file name after it.
QString JournalFileMissingText();
// Why the day's journal (the per-user journal folder) is not written, beside the system's words.
enum class JournalReason { NoHome, Link, NotRegular, NotMine };
QString JournalNotWrittenReason(JournalReason reason);
// The day's journal cannot be written at `path` for `reason`: said once, and the operations go on.
QString JournalNotWrittenText(const QString& path, const QString& reason);
// The journal could not be saved to `path`: the system's reason, and what to do.
QString JournalSaveFailedText(const QString& path, int error);
// The journal was saved to `path`.
QString JournalSavedText(const QString& path);
