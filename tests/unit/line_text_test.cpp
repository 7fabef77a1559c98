// The line's events in words: the renderer's lines for each kind of event (the wire events made by the
// exchange's own rules from bytes on a fake clock), the outcome of an operation, the main window's
// outcome line as the stream goes on, the journal's limit, and a listener that throws.
#include <QTest>

#include "device/exchange_rules.h"
#include "device/operations.h"
#include "text/line_journal.h"
#include "text/line_text.h"
#include "text/program_language.h"

#include <algorithm>
#include <utility>

// Feeds hand-made line events to the renderer, the outcome text, the outcome line, the journal and
// the listener list, and compares the text or counts they give with fixed expectations. The small
// builders at the top make status bytes, reply frames, requests and outcomes; operation() joins
// them by running a real FrameExchange over timed steps and collecting its wire events between a
// start and an end. The Qt Test data methods hold the cases, and the method of the same name
// without _data runs once for each row. The program's language is shared state: tests set it
// before rendering, and cleanup() puts it back after each run.
Q_DECLARE_METATYPE(LineEvent)
Q_DECLARE_METATYPE(OperationOutcome)
Q_DECLARE_METATYPE(OperationKind)
Q_DECLARE_METATYPE(ExportOutcome)

namespace {

// The fake clock's zero. Expected clock times are this moment plus an event's atMs: 5 gives
// 14:02:11.005, and 2700 gives 14:02:13.700. Changing it changes nearly all the expected lines.
const QDateTime kStart(QDate(2025, 3, 5), QTime(14, 2, 11));
// The sequence number the exchange sends with, 0x20 in the hex dumps. A reply must carry the same
// number to count as the answer; the late-reply rows use 31 for that reason.
constexpr int kSequence = 32;

// The operations named as a window would, in each language.
OperationWords words(ProgramLanguage language)
{
    // The language is captured by value, so the returned words stay usable after this call and do
    // not follow a later UseProgramLanguage. A test has to pass the same language to both.
    return {[language](OperationKind operation) {
        // The argument order is Macedonian, English, Albanian. Macedonian is also what any
        // language other than the two tested for falls back to, so swapping arguments would go
        // unnoticed by the compiler.
        const auto say = [language](const char* mk, const char* en, const char* sq) {
            return QString::fromUtf8(language == ProgramLanguage::English ? en : language == ProgramLanguage::Albanian ? sq : mk);
        };
        switch (operation) {
        case OperationKind::XReport: return say("Контролен X", "X report", "Raporti X");
        case OperationKind::ManualTransfer: return say("Рачен трансфер", "Manual transfer", "Transferimi manual");
        case OperationKind::StatusQuery: return say("Статус на ФА", "Check status", "Statusi i PF");
        case OperationKind::PrintReceipt: return say("Печати сметка", "Print receipt", "Shtyp kuponin");
        // Operations without a name here get their number, so a case that starts to render another
        // operation shows "operation" and a number in its lines until a name is added above.
        default: return QStringLiteral("operation %1").arg(int(operation));
        }
    }};
}

// Whether a text holds a Cyrillic letter: in English and Albanian none is left but in names and in
// what the device sent.
bool hasCyrillic(const QString& text)
{
    // One Cyrillic character is enough. The renderer test applies this to its English and Albanian
    // rows, so their port names and device data must stay free of Cyrillic.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Takes the six status bytes as twelve hex digits. In these cases the high bit is set in each
// byte, so 82 is 80 with the bit of value 2 set.
QByteArray status(const char* hex) { return QByteArray::fromHex(hex); }
const QByteArray kIdle = status("808080808080");

// Builds a well-formed reply as the device would send it, with a correct length and checksum. Rows
// that need a damaged or broken reply change or cut the result afterwards.
QByteArray reply(int sequence, int command, const QByteArray& statusBytes = kIdle, const QByteArray& data = {})
{
    // The length byte grows with the data: an empty reply has 2B, the second byte in the
    // broken-off row. The sequence is wrapped in a QByteArray because adding two plain chars would
    // be integer arithmetic and not joining of bytes.
    const QByteArray body = char(Frame::kReplyMinLen + data.size()) + QByteArray(1, char(sequence)) + char(command) + data +
                            Frame::kStatusSeparator + statusBytes + Frame::kDataEnd;
    // The checksum is taken over the body alone, from the length byte through the data end mark;
    // the start and end bytes stay outside it.
    return Frame::kStart + body + ChecksumBytes(body) + Frame::kEnd;
}

// The secret, when there is one, starts at the first byte of the data. A length of 0 means no
// secret and sets secretFrom to -1, so that the start of the data is not taken for one.
FrameRequest request(int command, const QByteArray& data, int secretLength = 0)
{
    FrameRequest r;
    r.command = command;
    r.data = data;
    r.secretFrom = secretLength > 0 ? 0 : -1;
    r.secretLength = secretLength;
    return r;
}

// What reaches the line at a time after the start: bytes, or (empty) the answer time passing.
using Steps = QList<std::pair<qint64, QByteArray>>;

// The opening event gives the port, the operation and the date and time from which the later atMs
// values are counted, so a renderer or journal under test has to get it first.
LineEvent started(OperationKind operation)
{
    LineEvent event;
    event.kind = LineEvent::Kind::OperationStarted;
    event.operation = operation;
    event.port = QStringLiteral("fpsim0");
    event.startedAt = kStart;
    return event;
}

LineEvent ended(OperationKind operation, const OperationOutcome& outcome, qint64 atMs)
{
    LineEvent event;
    event.kind = LineEvent::Kind::OperationEnded;
    event.operation = operation;
    event.outcome = outcome;
    event.atMs = atMs;
    return event;
}

// One operation of one frame: its start at 0, the frame written at 5, then the steps as the
// exchange's rules classify them, and its end 1 ms after the last step.
QList<LineEvent> operation(OperationKind kind, const FrameRequest& frame, const Steps& steps, const OperationOutcome& outcome)
{
    // The start event is put in by hand, because the exchange knows only about one frame and not
    // about the operation around it.
    QList<LineEvent> events{started(kind)};
    // The exchange has no clock of its own here: the times come in with written(), bytesArrived()
    // and silence(), which makes the results the same on each run.
    FrameExchange exchange(frame, kSequence, 500, 60000);
    qint64 now = 5;
    // Handles what the exchange asks for in two passes: first the wire events are recorded with
    // the current time, then each write is reported back as done. Actions of other kinds are
    // ignored, since the outcome is given by the caller and not worked out here.
    const auto carry = [&](const QList<ExchangeAction>& actions) {
        for (const ExchangeAction& action : actions) {
            if (action.kind == ExchangeAction::Kind::Wire) {
                LineEvent wire;
                wire.kind = LineEvent::Kind::Wire;
                wire.wire = action.wire;
                wire.atMs = now;
                events << wire;
            }
        }
        for (const ExchangeAction& action : actions) {
            // The write is taken to finish at once, at the same fake time. This holds for a resend
            // too: a NAK at 100 and the repeated frame are both stamped 14:02:11.100.
            if (action.kind == ExchangeAction::Kind::Write)
                exchange.written(now);
        }
    };
    carry(exchange.start());
    // Steps have to be in rising time order, as nothing sorts them. An empty byte array cannot
    // stand for bytes that arrived, because it is the mark for silence.
    for (const auto& [at, bytes] : steps) {
        now = at;
        carry(bytes.isEmpty() ? exchange.silence(at) : exchange.bytesArrived(bytes, at));
    }
    // The outcome is the caller's claim and is not checked against what the exchange found, so a
    // row must pair its steps with a fitting outcome.
    events << ended(kind, outcome, now + 1);
    return events;
}

// An outcome where the device answered, with the status unpacked byte by byte. The array must hold
// at least Frame::kStatusBytes bytes, as at() does not allow an index past the end.
OperationOutcome outcome(OperationOutcome::Kind kind, const QByteArray& statusBytes = kIdle)
{
    OperationOutcome o;
    o.kind = kind;
    o.answered = true;
    for (int i = 0; i < Frame::kStatusBytes; ++i)
        o.status.bytes[size_t(i)] = quint8(statusBytes.at(i));
    return o;
}

// A failure with the other fields at their defaults: answered and the status are not filled in,
// and callers add details such as onlyEcho, mayHaveRun or a row count.
OperationOutcome failed(DeviceFailure::Kind kind)
{
    OperationOutcome o;
    o.kind = OperationOutcome::Kind::Failed;
    o.failure.kind = kind;
    return o;
}

// The lines without the bytes in hex at their end.
QStringList withoutHex(const QStringList& lines)
{
    // Cuts at the first pair of spaces followed by a bracket. A bracket without the two spaces
    // survives, which the port name "fpsim·[2J0" needs, and the hex of damaged bytes stays because
    // it is not in brackets.
    QStringList out;
    for (const QString& line : lines)
        out << line.section(QStringLiteral("  ["), 0, 0);
    return out;
}

}  // namespace

class LineTextTest : public QObject {
    Q_OBJECT

private slots:
    // Each case speaks Macedonian unless it asks for another language.
    void cleanup() { UseProgramLanguage(ProgramLanguage::Macedonian); }

    // Each kind of event as the journal, the journal file and the trace show it.
    void renderer_data()
    {
        // QFETCH reads a column by its name and exact type, so these names and types must match
        // those in renderer(), and each row has to stream its values in this order.
        QTest::addColumn<QList<LineEvent>>("events");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");  // without the bytes in hex at the end of a frame
        QTest::addColumn<QString>("never");      // a secret that shows nowhere, as text or in hex
        using K = OperationOutcome::Kind;
        const auto x = OperationKind::XReport;
        const FrameRequest xReport = request(Cmd::kReport, "3");
        // The very bytes the exchange sends for this request, built with the same command, data
        // and sequence, so that feeding them back counts as an echo of the line.
        const QByteArray sent = BuildFrame(Cmd::kReport, "3", kSequence);
        const QString heading = QStringLiteral("2025-03-05 14:02:11  fpsim0  Контролен X");
        // The .005 comes from the time operation() gives the first write. The rows in Macedonian
        // that send the X report share this line and the heading.
        const QString sentLine = QStringLiteral("  14:02:11.005  -> SEQ 32 CMD 69 (извештај) „3“");
        const int mk = int(ProgramLanguage::Macedonian);

        // The plain case the others vary. The reply at 100 ms gives .100, and the end event at 101
        // ms is shown as 14:02:11, since outcome lines carry no milliseconds.
        QTest::newRow("done") << operation(x, xReport, {{100, reply(32, 69)}}, outcome(K::Done)) << mk
                              << QStringList{heading, sentLine, "  14:02:11.100  <- SEQ 32 CMD 69 „“ статус 80 80 80 80 80 80",
                                             "14:02:11  ✓ Контролен X: извршено"}
                              << QString();
        // A port's name as typed, with control characters in it: shown as "·".
        QList<LineEvent> onEscapedPort = operation(x, xReport, {{100, reply(32, 69)}}, outcome(K::Done));
        // Only the start event carries the port, so changing the first event is enough. The escape
        // character alone becomes a dot; the "[2J0" after it is ordinary text and stays.
        onEscapedPort.first().port = QStringLiteral("fpsim\x1b[2J0");
        QTest::newRow("a port's name with an escape") << onEscapedPort << mk
                                                      << QStringList{"2025-03-05 14:02:11  fpsim·[2J0  Контролен X", sentLine,
                                                                     "  14:02:11.100  <- SEQ 32 CMD 69 „“ статус 80 80 80 80 80 80",
                                                                     "14:02:11  ✓ Контролен X: извршено"}
                                                      << QString();
        // A flood of SYN in two pieces, and the reply: counted whole.
        QTest::newRow("a megabyte of SYN in two pieces")
            << operation(x, xReport,
                         {{100, QByteArray(1 << 19, Frame::kSyn)}, {400, QByteArray(1 << 19, Frame::kSyn) + reply(32, 69)}},
                         outcome(K::Done))
            << mk
            << QStringList{heading, sentLine, "  14:02:11.100  <- SYN x1048576 (0.3 s)",
                           "  14:02:11.400  <- SEQ 32 CMD 69 „“ статус 80 80 80 80 80 80", "14:02:11  ✓ Контролен X: извршено"}
            << QString();
        Steps busy;
        // Spreads 41 single SYN bytes over 2.5 s: the first at 100, the second at 162 as the
        // division drops the half, the last at 2600. The line shows the first one's time, the
        // count and the span from first to last.
        for (int i = 0; i < 41; ++i)
            busy << std::pair<qint64, QByteArray>{100 + i * 2500 / 40, QByteArray(1, Frame::kSyn)};
        busy << std::pair<qint64, QByteArray>{2700, reply(32, 69, status("808082808080"))};
        // The third status byte is 82: its bit of value 2 gives the low paper notice, while the 80
        // present in all six bytes adds no words. The notice does not spoil the result, which
        // keeps its ✓.
        QTest::newRow("SYN collapsed, paper low; the reserved bits say nothing")
            << operation(x, xReport, busy, outcome(K::Done, status("808082808080"))) << mk
            << QStringList{heading, sentLine, "  14:02:11.100  <- SYN x41 (2.5 s)",
                           "  14:02:13.700  <- SEQ 32 CMD 69 „“ статус 80 80 82 80 80 80: Малку хартија (клиентска)",
                           "14:02:13  ✓ Контролен X: извршено – Малку хартија (клиентска)"}
            << QString();
        // The echo is identical to the sent frame, so it is reported and passed over, and the
        // exchange goes on waiting until the reply at 100 ms.
        QTest::newRow("the line's echo") << operation(x, xReport, {{50, sent}, {100, reply(32, 69)}}, outcome(K::Done)) << mk
                                         << QStringList{heading, sentLine,
                                                        "  14:02:11.050  <- ехо на рамката од линијата, прескокнато",
                                                        "  14:02:11.100  <- SEQ 32 CMD 69 „“ статус 80 80 80 80 80 80",
                                                        "14:02:11  ✓ Контролен X: извршено"}
                                         << QString();
        // The resent frame keeps sequence 32, so the reply at 200 ms still matches. A second reply
        // under a new number would be told as late instead.
        QTest::newRow("NAK and the resend")
            << operation(x, xReport, {{100, QByteArray(1, Frame::kNak)}, {200, reply(32, 69)}}, outcome(K::Done)) << mk
            << QStringList{heading, sentLine, "  14:02:11.100  <- NAK: уредот ја одби рамката како оштетена",
                           "  14:02:11.100  -> повторно: SEQ 32 CMD 69 (извештај) „3“",
                           "  14:02:11.200  <- SEQ 32 CMD 69 „“ статус 80 80 80 80 80 80", "14:02:11  ✓ Контролен X: извршено"}
            << QString();
        // The first reply is whole and has a good checksum; only its sequence, 31 against 32,
        // marks it as late. It is still decoded in the line, but does not end the exchange.
        QTest::newRow("a late reply skipped")
            << operation(x, xReport, {{100, reply(31, 69)}, {150, reply(32, 69)}}, outcome(K::Done)) << mk
            << QStringList{heading, sentLine,
                           "  14:02:11.100  <- задоцнет одговор, прескокнат: SEQ 31 CMD 69 „“ статус 80 80 80 80 80 80",
                           "  14:02:11.150  <- SEQ 32 CMD 69 „“ статус 80 80 80 80 80 80", "14:02:11  ✓ Контролен X: извршено"}
            << QString();
        // The fourth byte holds the error number under its high bit: DB less 80 is 5B, which is
        // 91. The second byte, 82, gives the refusal. The frame's line joins the two with a comma,
        // the outcome line with a semicolon.
        QTest::newRow("refused: a refusal bit and an error number")
            << operation(x, xReport, {{100, reply(32, 69, status("808280DB8080"))}}, outcome(K::Refused, status("808280DB8080")))
            << mk
            << QStringList{heading, sentLine,
                           "  14:02:11.100  <- SEQ 32 CMD 69 „“ статус 80 82 80 DB 80 80: Недозволена команда во овој режим, "
                           "грешка 91 - Не е пуштен дневен Z извештај.",
                           "14:02:11  ⊘ Контролен X: одбиено – Недозволена команда во овој режим; грешка 91 - Не е пуштен "
                           "дневен Z извештај."}
            << QString();
        QByteArray badSum = reply(32, 69);
        // Changes the last checksum byte, which stands just before the end byte. It becomes '1' if
        // it was '0' and '0' otherwise, so it differs from the right one whatever the checksum is.
        badSum[badSum.size() - 2] = '0' + (badSum.at(badSum.size() - 2) == '0');
        QTest::newRow("damaged bytes in hex") << operation(x, xReport, {{100, badSum}}, failed(DeviceFailure::Kind::Damaged))
                                              << mk
                                              << QStringList{heading, sentLine,
                                                             "  14:02:11.100  <- оштетено (контролниот збир не одговара): " +
                                                                 QString::fromLatin1(badSum.toHex(' ').toUpper()),
                                                             "14:02:11  ✗ Контролен X: неуспешно – оштетен одговор"}
                                              << QString();
        // Five bytes are too few for the length the second byte announces, so they are held and
        // nothing is shown at 100 ms. The silence at 700 ms closes the matter, and the line
        // carries that later time.
        QTest::newRow("a reply broken off, then silence")
            << operation(x, xReport, {{100, reply(32, 69).left(5)}, {700, {}}}, failed(DeviceFailure::Kind::Damaged)) << mk
            << QStringList{heading, sentLine, "  14:02:11.700  <- неполн одговор: 01 2B 20 45 04",
                           "14:02:11  ✗ Контролен X: неуспешно – оштетен одговор"}
            << QString();
        // Dropping the first four bytes, 01 28 20 AD, leaves the echo starting right at the code.
        // It no longer looks like a frame, so it is shown as damaged bytes, and the masking has to
        // find the code there too. The four checksum bytes are masked as well, since they are
        // worked out from the code.
        const QByteArray transfer = BuildFrame(Cmd::kManualTransfer, "8047", kSequence);
        QTest::newRow("the transfer code masked, in the frame and in its echo from the fifth byte")
            << operation(OperationKind::ManualTransfer, request(Cmd::kManualTransfer, "8047", 4),
                         {{50, transfer.mid(4)}, {700, {}}}, failed(DeviceFailure::Kind::Damaged))
            << mk
            << QStringList{"2025-03-05 14:02:11  fpsim0  Рачен трансфер",
                           "  14:02:11.005  -> SEQ 32 CMD 173 (рачен трансфер) „****“",
                           "  14:02:11.050  <- оштетено (одговорот не почнува со бајтот 01): 2A 2A 2A 2A 05 2A 2A 2A 2A 03",
                           "14:02:11  ✗ Рачен трансфер: неуспешно – оштетен одговор"}
            << QStringLiteral("8047");
        // Silence with no bytes before it gives no line of its own: the heading and the sent frame
        // are followed directly by the outcome.
        QTest::newRow("English: the operation and its outcome")
            << operation(x, xReport, {{600, {}}}, failed(DeviceFailure::Kind::NoAnswer)) << int(ProgramLanguage::English)
            << QStringList{"2025-03-05 14:02:11  fpsim0  X report", "  14:02:11.005  -> SEQ 32 CMD 69 (report) „3“",
                           "14:02:11  ✗ X report: failed – no answer"}
            << QString();
        // Events hold no words in any language, so the same list serves the English and the
        // Albanian row; the wording is chosen when they are rendered.
        const QList<LineEvent> refused = operation(x, xReport, {{100, reply(32, 69, status("808280DB8080"))}},
                                                   outcome(K::Refused, status("808280DB8080")));
        QTest::newRow("English: a refusal decoded")
            << refused << int(ProgramLanguage::English)
            << QStringList{"2025-03-05 14:02:11  fpsim0  X report", "  14:02:11.005  -> SEQ 32 CMD 69 (report) „3“",
                           "  14:02:11.100  <- SEQ 32 CMD 69 \"\" status 80 82 80 DB 80 80: Command not allowed in this mode, "
                           "error 91 - No daily Z report was run.",
                           "14:02:11  ⊘ X report: refused – Command not allowed in this mode; error 91 - No daily Z report was run."}
            << QString();
        QTest::newRow("Albanian: a refusal decoded")
            << refused << int(ProgramLanguage::Albanian)
            << QStringList{"2025-03-05 14:02:11  fpsim0  Raporti X", "  14:02:11.005  -> SEQ 32 CMD 69 (raporti) „3“",
                           "  14:02:11.100  <- SEQ 32 CMD 69 „“ statusi 80 82 80 DB 80 80: Komandë e palejuar në këtë regjim, "
                           "gabimi 91 - Nuk është nxjerrë raporti ditor Z.",
                           "14:02:11  ⊘ Raporti X: u refuzua – Komandë e palejuar në këtë regjim; gabimi 91 - Nuk është "
                           "nxjerrë raporti ditor Z."}
            << QString();
        // One exchange goes through all four side paths before its answer, so each Albanian phrase
        // for them is checked in a single row.
        QTest::newRow("Albanian: the echo, a NAK, the resend, a late reply")
            << operation(x, xReport, {{50, sent}, {100, QByteArray(1, Frame::kNak)}, {150, reply(31, 69)}, {200, reply(32, 69)}},
                         outcome(K::Done))
            << int(ProgramLanguage::Albanian)
            << QStringList{"2025-03-05 14:02:11  fpsim0  Raporti X", "  14:02:11.005  -> SEQ 32 CMD 69 (raporti) „3“",
                           "  14:02:11.050  <- jehona e kornizës nga linja, u anashkalua",
                           "  14:02:11.100  <- NAK: pajisja e refuzoi kornizën si të dëmtuar",
                           "  14:02:11.100  -> përsëri: SEQ 32 CMD 69 (raporti) „3“",
                           "  14:02:11.150  <- përgjigje e vonuar, u anashkalua: SEQ 31 CMD 69 „“ statusi 80 80 80 80 80 80",
                           "  14:02:11.200  <- SEQ 32 CMD 69 „“ statusi 80 80 80 80 80 80", "14:02:11  ✓ Raporti X: u krye"}
            << QString();
    }
    void renderer()
    {
        QFETCH(QList<LineEvent>, events);
        QFETCH(int, language);
        QFETCH(QStringList, lines);
        QFETCH(QString, never);
        // Set before rendering, because the fixed phrases follow the program's language while the
        // operation names come from words(). Both must get the same one or the lines would be
        // mixed.
        UseProgramLanguage(ProgramLanguage(language));
        LineRenderer renderer(words(ProgramLanguage(language)));
        QStringList rendered;
        for (const LineEvent& event : events)
            rendered += renderer.linesFor(event);
        QCOMPARE(withoutHex(rendered), lines);
        // A run of SYN is held back while it lasts, so an empty pending line shows that the later
        // events closed it and nothing was left unprinted.
        QCOMPARE(renderer.pendingLine(), QString());
        // Looks at the full lines, hex included, and prints them all when it fails. The comparison
        // above would miss Cyrillic in the part that withoutHex() removes.
        if (ProgramLanguage(language) != ProgramLanguage::Macedonian)
            QVERIFY2(!hasCyrillic(rendered.join(u'\n')), qPrintable(rendered.join(u'\n')));
        // The secret must not show as text nor as spaced hex: 8047 would read 38 30 34 37. The
        // last check wants the exact masked dump of the transfer frame, so it fits only the one
        // row that has a secret; another such row would need its own expected dump.
        if (!never.isEmpty()) {
            const QString all = rendered.join(u'\n');
            QVERIFY2(!all.contains(never), qPrintable(all));
            QVERIFY2(!all.contains(QString::fromLatin1(never.toLatin1().toHex(' ').toUpper())), qPrintable(all));
            QVERIFY2(all.contains(QStringLiteral("[01 28 20 AD 2A 2A 2A 2A 05 2A 2A 2A 2A 03]")), qPrintable(all));
        }
    }

    // A run of SYN under way reads as one line, which grows.
    void synRunUnderWay()
    {
        LineRenderer renderer(words(ProgramLanguage::Macedonian));
        // The heading is not looked at, but the event is needed: it gives the start time, from
        // which 1000 ms becomes 14:02:12.000.
        renderer.linesFor(started(OperationKind::XReport));
        LineEvent syn;
        syn.kind = LineEvent::Kind::Wire;
        syn.wire.kind = WireEvent::Kind::Syn;
        // Three bytes 60 ms apart span 120 ms, shown as 0.1 s. None yields a finished line, since
        // the run could still grow; the text is to be had only from pendingLine().
        for (const qint64 at : {1000, 1060, 1120}) {
            syn.atMs = at;
            QVERIFY(renderer.linesFor(syn).isEmpty());
        }
        QCOMPARE(renderer.pendingLine(), QStringLiteral("  14:02:12.000  <- SYN x3 (0.1 s)"));
    }

    void outcomeText_data()
    {
        QTest::addColumn<OperationKind>("operation");
        QTest::addColumn<OperationOutcome>("outcome");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        using K = OperationOutcome::Kind;
        const int mk = int(ProgramLanguage::Macedonian), en = int(ProgramLanguage::English);
        // The four places stand for the letters in order. A missing rate shows as a dash, while
        // "0.00" is a rate that was read, and the two must not be confused.
        OperationOutcome rates = outcome(K::Done);
        rates.rates = std::array<std::optional<QString>, 4>{QStringLiteral("18.00"), QStringLiteral("5.00"), std::nullopt,
                                                            QStringLiteral("0.00")};
        QTest::newRow("rates read") << OperationKind::ReadTaxRates << rates << mk
                                    << "✓ N: извршено – А 18.00, Б 5.00, В –, Г 0.00";
        // The kind is Done, yet the line says refused: for a write of rates the verdict decides
        // over the kind.
        OperationOutcome notTaken = outcome(K::Done);
        notTaken.verdict = RatesVerdict::Refused;
        QTest::newRow("rates not accepted") << OperationKind::WriteTaxRates << notTaken << en
                                            << "⊘ N: refused – the device did not accept the rates";
        OperationOutcome rows = failed(DeviceFailure::Kind::NoAnswer);
        rows.rows = 12;
        QTest::newRow("export stopped after 12 rows") << OperationKind::ExportFigures << rows << mk
                                                      << "✗ N: неуспешно – нема одговор; 12 реда";
        // A count of 1 takes the singular word, which is why the same outcome is used again for
        // Albanian and Macedonian.
        OperationOutcome oneRow = outcome(K::Done);
        oneRow.answered = false;
        oneRow.rows = 1;
        QTest::newRow("export, English, one row") << OperationKind::ExportFigures << oneRow << en << "✓ N: done – 1 row";
        OperationOutcome echo = failed(DeviceFailure::Kind::NoAnswer);
        echo.failure.silence.onlyEcho = true;
        QTest::newRow("only the echo came") << OperationKind::XReport << echo << mk << "✗ N: неуспешно – нема одговор, само ехо";
        QTest::newRow("input refused") << OperationKind::ServiceSum << outcome(K::InputRefused) << mk
                                       << "⊘ N: ништо не е испратено – внесот е одбиен";
        // The third byte, 83, has both paper bits set, and C2 less 80 is 42, which is 66. A status
        // query that brings bad news is still done, and the paper that is only low comes last,
        // after the error.
        QTest::newRow("status query: paper out, paper low, error 66")
            << OperationKind::StatusQuery << outcome(K::Done, status("808083C28080")) << mk
            << "✓ N: извршено – Нема хартија (клиентска); грешка 66 - Грешна фискална лозинка!; Малку хартија (клиентска)";
        OperationOutcome receipt = outcome(K::Done);
        // The empty item is left out, and "1,2" is shown once, at the place of its last
        // occurrence, so it follows D11550.
        receipt.replyData = {"1,2", {}, "D11550", "1,2"};
        QTest::newRow("receipt: what the device returned, a value again where it came last")
            << OperationKind::PrintReceipt << receipt << mk << "✓ N: извршено – уредот врати „D11550“, „1,2“";
        // Copied from the receipt and then changed, so the storno mark and the new reply data are
        // the only differences.
        OperationOutcome storno = receipt;
        storno.storno = true;
        storno.replyData = {"7\x1b[2J"};
        QTest::newRow("storno receipt, control characters as dots")
            << OperationKind::PrintReceipt << storno << en << "✓ N: done – storno receipt; the device returned „7·[2J“";
        OperationOutcome unclear = failed(DeviceFailure::Kind::NoAnswer);
        // This flag turns the ✗ into ⚠ and adds that the device may have carried out the command,
        // because repeating it blindly could do the work twice.
        unclear.failure.mayHaveRun = true;
        unclear.failure.effect = FrameEffect::ClosesDay;
        QTest::newRow("unclear: the day may be closed") << OperationKind::ZReport << unclear << mk
                                                        << "⚠ N: неуспешно – нема одговор; уредот можеби ја извршил наредбата";
        OperationOutcome cancelled = outcome(K::Cancelled);
        // A zero that was set is shown as "0 реда". The row for an export without figures leaves
        // the count unset, and its line has none.
        cancelled.rows = 0;
        QTest::newRow("cancelled") << OperationKind::ExportFigures << cancelled << mk << "■ N: откажано – 0 реда";
        // The bytes are those of the status query above, but a refused command names only what is
        // in its way: no paper and error 66. The low paper notice is left out.
        QTest::newRow("another command, the same status: refused")
            << OperationKind::XReport << outcome(K::Refused, status("808083C28080")) << en
            << "⊘ N: refused – Out of paper (customer roll); error 66 - Wrong fiscal password!";
        const int sq = int(ProgramLanguage::Albanian);
        QTest::newRow("Albanian: refused") << OperationKind::XReport << outcome(K::Refused, status("808083C28080")) << sq
                                           << "⊘ N: u refuzua – Nuk ka letër (e klientit); gabimi 66 - Fjalëkalim fiskal i gabuar!";
        QTest::newRow("Albanian: export stopped after 12 rows") << OperationKind::ExportFigures << rows << sq
                                                                << "✗ N: dështoi – nuk ka përgjigje; 12 rreshta";
        QTest::newRow("Albanian: one row") << OperationKind::ExportFigures << oneRow << sq << "✓ N: u krye – 1 rresht";
        QTest::newRow("Albanian: rates read") << OperationKind::ReadTaxRates << rates << sq
                                              << "✓ N: u krye – A 18.00, B 5.00, C –, D 0.00";
        QTest::newRow("Macedonian: one row") << OperationKind::ExportFigures << oneRow << mk << "✓ N: извршено – 1 ред";
        QTest::newRow("export without a row of figures") << OperationKind::ExportFigures << outcome(K::Unusable) << mk
                                                         << "✗ N: неуспешно – уредот не врати ниту еден ред податоци";
        // The ESC inside the bad item is shown as a dot, since the text comes from the device. The
        // two rows read before it are still counted.
        OperationOutcome notANumber = outcome(K::Unusable);
        notANumber.notANumber = "12\x1bx";
        notANumber.rows = 2;
        QTest::newRow("export, an item that is no figure after two rows") << OperationKind::ExportFigures << notANumber << en
                                                                          << "✗ N: failed – the reply holds „12·x“ instead of a number; 2 rows";
    }

    // An export's one verdict, from what it read, as its outcome line tells it: done only when a row
    // of figures came and nothing failed or was refused.
    void exportVerdict_data()
    {
        QTest::addColumn<ExportOutcome>("read");
        QTest::addColumn<QString>("text");
        ExportOutcome rows;
        rows.requestsAsked = 2;
        // Two empty rows are enough: these cases need only how many rows there are, not their
        // figures. Most of the later outcomes are copies of this one with a single trouble added.
        rows.rows = {ExportedRow{}, ExportedRow{}};
        QTest::newRow("rows read") << rows << "✓ N: извршено – 2 реда";
        ExportOutcome none;
        none.requestsAsked = 1;
        // The device answered for this day but had no figures. With no rows at all that makes the
        // export fail, even though nothing was refused.
        none.daysWithoutFigures = {QDate(2026, 3, 1)};
        QTest::newRow("answered, no figures") << none << "✗ N: неуспешно – уредот не врати ниту еден ред податоци";
        ExportOutcome notANumber = rows;
        notANumber.notANumber = "12x4";
        QTest::newRow("an item that is no figure after two rows")
            << notANumber << "✗ N: неуспешно – одговорот носи „12x4“ наместо број; 2 реда";
        FailedDay refusedDay;
        refusedDay.why = FailedDay::Why::Refused;
        refusedDay.status = outcome(OperationOutcome::Kind::Refused, status("808280808080")).status;  // 1.1 not allowed
        FailedDay failedDay;
        failedDay.why = FailedDay::Why::Failed;
        failedDay.failure = failed(DeviceFailure::Kind::NoAnswer).failure;
        ExportOutcome refusedFirst = rows;
        // The order of the list decides: the refused day comes first, so the verdict is a refusal.
        // The next case turns the order round and gets the failure. The two rows read are counted
        // in either mark.
        refusedFirst.failedDays = {refusedDay, failedDay};
        QTest::newRow("a day refused, then one failed: the first") << refusedFirst << "⊘ N: одбиено – Недозволена команда во овој режим; 2 реда";
        ExportOutcome failedFirst = none;
        failedFirst.failedDays = {failedDay, refusedDay};
        QTest::newRow("a day failed, then one refused, no rows") << failedFirst << "✗ N: неуспешно – нема одговор";
        ExportOutcome stopped = rows;
        stopped.stoppedBy = failed(DeviceFailure::Kind::PortGone).failure;
        QTest::newRow("the device gone after two rows") << stopped << "✗ N: неуспешно – портата повеќе ја нема; 2 реда";
        ExportOutcome cancelled = none;
        cancelled.cancelled = true;
        QTest::newRow("cancelled before a row") << cancelled << "■ N: откажано – 0 реда";
        ExportOutcome notKept = rows;
        // The reason kept here does not reach the outcome line, which says only that the workbook
        // was not saved.
        notKept.notKept = QStringLiteral("нема место на дискот");
        QTest::newRow("rows read, the workbook not saved") << notKept << "✗ N: неуспешно – работната книга не е зачувана; 2 реда";
        ExportOutcome stoppedNotKept = stopped;
        // Both troubles are present, and the device's going wins over the unsaved workbook, as it
        // came first.
        stoppedNotKept.notKept = notKept.notKept;
        QTest::newRow("the device gone, the workbook not saved: the first") << stoppedNotKept
                                                                             << "✗ N: неуспешно – портата повеќе ја нема; 2 реда";
    }
    void exportVerdict()
    {
        QFETCH(ExportOutcome, read);
        QFETCH(QString, text);
        UseProgramLanguage(ProgramLanguage::Macedonian);
        // Goes through OutcomeText as well, so a case fails if either the verdict or its wording
        // changes. The name "N" stands for the operation in all the expected lines.
        QCOMPARE(OutcomeText(QStringLiteral("N"), OperationKind::ExportFigures, ExportVerdict(read)), text);
    }
    void outcomeText()
    {
        QFETCH(OperationKind, operation);
        QFETCH(OperationOutcome, outcome);
        QFETCH(int, language);
        QFETCH(QString, text);
        UseProgramLanguage(ProgramLanguage(language));
        QCOMPARE(OutcomeText(QStringLiteral("N"), operation, outcome), text);
    }

    // The outcome line: waiting, printing while SYN comes, waiting again for the next frame, the end;
    // nothing for a probe's query.
    void outcomeLine_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Macedonian") << int(ProgramLanguage::Macedonian)
                                    << QStringList{"Печати сметка: се чека уредот…", "Печати сметка: уредот печати…",
                                                   "Печати сметка: се чека уредот…", "14:02:13  ✓ Печати сметка: извршено"};
        QTest::newRow("English") << int(ProgramLanguage::English)
                                 << QStringList{"Print receipt: waiting for the device…", "Print receipt: the device is printing…",
                                                "Print receipt: waiting for the device…", "14:02:13  ✓ Print receipt: done"};
        QTest::newRow("Albanian") << int(ProgramLanguage::Albanian)
                                  << QStringList{"Shtyp kuponin: po pritet pajisja…", "Shtyp kuponin: pajisja po shtyp…",
                                                 "Shtyp kuponin: po pritet pajisja…", "14:02:13  ✓ Shtyp kuponin: u krye"};
    }
    void outcomeLine()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        UseProgramLanguage(ProgramLanguage(language));
        OutcomeLine line(words(ProgramLanguage(language)));
        LineEvent wire;
        wire.kind = LineEvent::Kind::Wire;
        QStringList shown;
        // An empty text means the line on show stays as it is, so only changes are collected: the
        // ten events fed below leave four texts.
        const auto feed = [&](const LineEvent& event) {
            if (const QString text = line.textAfter(event); !text.isEmpty())
                shown << text;
        };
        feed(started(OperationKind::PrintReceipt));
        // Two frames in one operation. The second SYN must not repeat the printing text, and the
        // second frame brings the line back from printing to waiting.
        for (const WireEvent::Kind kind : {WireEvent::Kind::FrameSent, WireEvent::Kind::Syn, WireEvent::Kind::Syn,
                                           WireEvent::Kind::Reply, WireEvent::Kind::FrameSent, WireEvent::Kind::Reply}) {
            wire.wire.kind = kind;
            feed(wire);
        }
        feed(ended(OperationKind::PrintReceipt, outcome(OperationOutcome::Kind::Done), 2500));
        // A probe's query of a port leaves the line as it is: the port dialog says what it found.
        feed(started(OperationKind::PortProbe));
        feed(ended(OperationKind::PortProbe, failed(DeviceFailure::Kind::NoAnswer), 3000));
        QCOMPARE(shown, texts);
    }

    // Past its limit the journal lets the oldest operations go whole, then the oldest lines of one
    // that alone is too long, and counts both.
    void journalLimit()
    {
        // The limit of 10 is small so that a few short operations reach it; the counts below
        // depend on it.
        LineJournal journal(words(ProgramLanguage::Macedonian), 10);
        // An operation of n NAKs takes n + 2 lines: its heading, one for each NAK and its outcome.
        const auto run = [&](int frames) {
            QList<LineEvent> events{started(OperationKind::XReport)};
            for (int i = 0; i < frames; ++i) {
                LineEvent nak;
                nak.kind = LineEvent::Kind::Wire;
                nak.wire.kind = WireEvent::Kind::Nak;
                events << nak;
            }
            events << ended(OperationKind::XReport, outcome(OperationOutcome::Kind::Done), 10);
            for (const LineEvent& event : events)
                journal.take(event);
        };
        run(2);
        run(2);
        QCOMPARE(journal.endLine() - journal.firstLine(), 8);
        run(2);  // 12 lines: the first operation goes
        QCOMPARE(journal.droppedOperations(), 1);
        QCOMPARE(journal.firstLine(), 4);
        QVERIFY(journal.line(4).endsWith(QStringLiteral("Контролен X")));
        // With the 8 lines kept, 14 more make 22. Two whole operations go, leaving 14, and then
        // four single lines, leaving 10. Only those four count as dropped lines; the lines of
        // whole operations are counted by operation.
        run(12);  // 14 lines alone: the others go, then its first four lines
        QCOMPARE(journal.droppedOperations(), 3);
        QCOMPARE(journal.droppedLines(), 4);
        QCOMPARE(journal.endLine() - journal.firstLine(), 10);
        QVERIFY(journal.text().endsWith(QStringLiteral("✓ Контролен X: извршено\n")));
        QVERIFY(JournalDroppedText(3, 4, 10).contains(QStringLiteral("3 операции")));
    }

    // A listener that throws is dropped; the others hear every event.
    void throwingListenerIsDropped()
    {
        LineListeners listeners;
        int heardByThrower = 0, heardByOther = 0;
        // The thrower is added first, so the other listener hears the first event only if tell()
        // catches the exception and goes on.
        listeners.add([&](const LineEvent&) {
            ++heardByThrower;
            throw std::runtime_error("listener fault");
        });
        listeners.add([&](const LineEvent&) { ++heardByOther; });
        listeners.tell(LineEvent());
        listeners.tell(LineEvent());
        // One call for two events shows that the thrower was removed after its first throw and not
        // just tolerated.
        QCOMPARE(heardByThrower, 1);
        QCOMPARE(heardByOther, 2);
    }
};

// Runs on a core application without a display, as these tests only compare text. The moc output
// is included because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(LineTextTest)
#include "line_text_test.moc"
