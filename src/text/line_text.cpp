#include "line_text.h"

#include <QCoreApplication>
#include "status_text.h"

#include "device/frame.h"
#include "device/status_bits.h"
#include "failure_text.h"
#include "input_text.h"
#include "reply_text.h"
#include "program_language.h"
#include "system_errors.h"

#include <QDir>

#include <cerrno>
#include <limits>
#include <memory>
#include <utility>

namespace {

// The outcome line and the journal's lines: the context of these texts in the catalogs.
struct LineText {
    Q_DECLARE_TR_FUNCTIONS(LineText)
};

}  // namespace


Q_LOGGING_CATEGORY(lcWire, "fptool.wire", QtWarningMsg)

namespace {

QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

// The captions of the set bits of this meaning that say something.
QStringList captions(const DecodedStatus& status, StatusBitMeaning meaning)
{
    QStringList said;
    for (const StatusBitRef& bit : status.setBits(meaning)) {
        if (StatusBitSaysSomething(bit.byte, bit.bit))
            said << StatusBitCaption(bit.byte, bit.bit);
    }
    return said;
}

QString errorNumberText(const DecodedStatus& status)
{
    //: The device's error number and its message: "грешка 66 - Грешна фискална лозинка!"
    return LineText::tr("грешка %1").arg(StatusErrorText(status));
}

// What a refusing reply says: its refusal and fault bits, and its error number.
QString refusalReasons(const DecodedStatus& status)
{
    QStringList reasons;
    if (const QStringList refusals = captions(status, StatusBitMeaning::Refusal); !refusals.isEmpty())
        reasons << refusals.join(QStringLiteral(", "));
    if (status.errorNumber() != 0)
        reasons << errorNumberText(status);
    return reasons.join(QStringLiteral("; "));
}

QString rowsText(int rows)
{
    //: The rows an export wrote into the workbook.
    return LineText::tr("%n реда", nullptr, rows);
}

QString ratesText(const std::array<std::optional<QString>, 4>& rates)
{
    static const char* const groups[4] = {
        //: The VAT groups' letters, as the device and its printouts name them.
        QT_TRANSLATE_NOOP("LineText", "А"), QT_TRANSLATE_NOOP("LineText", "Б"), QT_TRANSLATE_NOOP("LineText", "В"),
        QT_TRANSLATE_NOOP("LineText", "Г")};
    QStringList parts;
    for (size_t i = 0; i < rates.size(); ++i)
        //: A VAT group and its rate: "А 18.00".
        parts << LineText::tr("%1 %2").arg(LineText::tr(groups[i]),
                                           rates[i] ? PrintableDeviceText(*rates[i]) : QStringLiteral("–"));
    return parts.join(QStringLiteral(", "));
}

// "SEQ 32 CMD 69 (извештај)"
QString frameHead(int sequence, int command)
{
    return QStringLiteral("SEQ %1 CMD %2 (%3)").arg(sequence).arg(command).arg(DeviceCommandName(command));
}

// A reply: its number, command and data, its status bytes and what the set bits say.
QString replyText(const Reply& reply)
{
    QByteArray status;
    for (const quint8 byte : reply.status)
        status += char(byte);
    QString text = LineText::tr("SEQ %1 CMD %2 „%3“ статус %4")
                       .arg(reply.sequence)
                       .arg(reply.command)
                       .arg(PrintableDeviceText(reply.data), hex(status));
    const DecodedStatus decoded = DecodeReplyStatus(reply);
    QStringList said;
    for (const StatusBitMeaning meaning : {StatusBitMeaning::Refusal, StatusBitMeaning::Warning, StatusBitMeaning::State})
        said += captions(decoded, meaning);
    if (decoded.errorNumber() != 0)
        said << errorNumberText(decoded);
    return said.isEmpty() ? text : text + QStringLiteral(": ") + said.join(QStringLiteral(", "));
}

}  // namespace

QString OutcomeSign(const OperationOutcome& outcome)
{
    using Kind = OperationOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Done: return outcome.verdict == RatesVerdict::Refused ? QStringLiteral("⊘") : QStringLiteral("✓");  // rates not taken
    case Kind::Refused:
    case Kind::InputRefused: return QStringLiteral("⊘");
    case Kind::Failed:
        return outcome.failure.mayHaveRun && outcome.failure.effect != FrameEffect::Reads ? QStringLiteral("⚠")
                                                                                        : QStringLiteral("✗");
    case Kind::Cancelled: return QStringLiteral("■");
    case Kind::Unusable: return QStringLiteral("✗");
    case Kind::NotKept: return QStringLiteral("✗");
    }
    return {};
}

QString OutcomeText(const QString& name, OperationKind operation, const OperationOutcome& outcome)
{
    using Kind = OperationOutcome::Kind;
    QString verdict;
    QStringList carried;  // what the replies carried, and the warnings
    if (operation == OperationKind::PrintReceipt && outcome.storno && outcome.kind != Kind::InputRefused)
        carried << LineText::tr("сторно сметка");
    // The data of the replies, where it is not shown otherwise (the rates, the verdict, the rows).
    const bool showsData = operation != OperationKind::ReadTaxRates && operation != OperationKind::WriteTaxRates &&
                           operation != OperationKind::ExportFigures;
    if (const QString data = ReplyDataText(outcome.replyData); showsData && !data.isEmpty())
        //: The data the device sent back in its replies: "уредот врати „D11550“, „1,1“".
        carried << LineText::tr("уредот врати %1").arg(data);
    switch (outcome.kind) {
    case Kind::Done:
        verdict = LineText::tr("извршено");
        if (operation == OperationKind::WriteTaxRates) {
            if (outcome.verdict == RatesVerdict::Refused)
                verdict = LineText::tr("одбиено – уредот не ги прифати стапките");
            else
                carried << (outcome.verdict == RatesVerdict::Accepted ? LineText::tr("стапките се прифатени")
                                                   : LineText::tr("уредот не кажа дали ги прифати стапките"));
        }
        if (outcome.rates)
            carried << ratesText(*outcome.rates);
        if (outcome.rows >= 0)
            carried << rowsText(outcome.rows);
        if (outcome.clockSent.isValid())
            //: The date and time the device's clock was set to: "испратено 4 јануари 2027 14:02:00".
            carried << LineText::tr("испратено %1").arg(ProgramDateTimeText(outcome.clockSent));
        if (outcome.answered && (operation == OperationKind::StatusQuery || operation == OperationKind::PortProbe)) {
            if (const QString refusals = refusalReasons(outcome.status); !refusals.isEmpty())
                carried << refusals;
        }
        if (outcome.answered)
            carried += captions(outcome.status, StatusBitMeaning::Warning);
        break;
    case Kind::Refused:
        //: The operation was refused by the device, and why (the captions of the refusing bits).
        verdict = LineText::tr("одбиено – %1").arg(refusalReasons(outcome.status));
        if (outcome.rows > 0)
            carried << rowsText(outcome.rows);
        break;
    case Kind::Failed:
        //: The operation failed, and a short reason ("нема одговор").
        verdict = LineText::tr("неуспешно – %1").arg(FailureShortText(outcome.failure));
        if (outcome.rows > 0)
            carried << rowsText(outcome.rows);
        break;
    case Kind::InputRefused:
        verdict = LineText::tr("ништо не е испратено – внесот е одбиен");
        break;
    case Kind::Cancelled:
        verdict = LineText::tr("откажано");
        if (outcome.rows >= 0)
            carried << rowsText(outcome.rows);
        break;
    case Kind::Unusable:
        verdict = outcome.notANumber.isNull()
                      ? LineText::tr("неуспешно – уредот не врати ниту еден ред податоци")
                      //: An item of a reply that is no figure: "неуспешно – одговорот носи „12x4“ наместо број".
                      : LineText::tr("неуспешно – одговорот носи „%1“ наместо број").arg(PrintableDeviceText(outcome.notANumber));
        if (outcome.rows > 0)
            carried << rowsText(outcome.rows);
        break;
    case Kind::NotKept:
        //: The export read its figures, but the workbook could not be saved.
        verdict = LineText::tr("неуспешно – работната книга не е зачувана");
        carried << rowsText(outcome.rows);
        break;
    }
    //: An operation and how it ended, after its sign: "✓ Контролен X: извршено".
    const QString ended = LineText::tr("%1 %2: %3").arg(OutcomeSign(outcome), name, verdict);
    if (carried.isEmpty())
        return ended;
    //: How an operation ended, and what its replies carried: "✓ Дневен Z: извршено – Малку хартија (клиентска)".
    return (verdict.contains(u'–') ? LineText::tr("%1; %2") : LineText::tr("%1 – %2"))
        .arg(ended, carried.join(QStringLiteral("; ")));
}

QString DeclinedOutcomeText(const QString& name)
{
    //: A question answered "Не": nothing went to the device.
    return LineText::tr("⊘ %1: не е испратено").arg(name);
}

OutcomeLine::OutcomeLine(OperationWords words) : m_words(std::move(words)) {}

QString OutcomeLine::textAfter(const LineEvent& event)
{
    switch (event.kind) {
    case LineEvent::Kind::OperationStarted:
        if (event.operation == OperationKind::PortProbe)
            return {};  // the port dialog shows what its probe found
        m_name = m_words.name(event.operation);
        m_startedAt = event.startedAt;
        m_startMs = event.atMs;
        m_printing = false;
        //: The outcome line while an operation waits: "Контролен X: се чека уредот…".
        return LineText::tr("%1: се чека уредот…").arg(m_name);
    case LineEvent::Kind::Wire: {
        if (m_name.isEmpty())
            return {};
        const bool syn = event.wire.kind == WireEvent::Kind::Syn;
        if (syn == m_printing || (!syn && event.wire.kind != WireEvent::Kind::FrameSent))
            return {};
        m_printing = syn;
        return syn ? LineText::tr("%1: уредот печати…").arg(m_name) : LineText::tr("%1: се чека уредот…").arg(m_name);
    }
    case LineEvent::Kind::OperationEnded: {
        if (event.operation == OperationKind::PortProbe)
            return {};
        const QDateTime endedAt = m_startedAt.isValid() && !m_name.isEmpty() ? m_startedAt.addMSecs(event.atMs - m_startMs)
                                                                             : QDateTime::currentDateTime();
        m_name.clear();
        return endedAt.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
               OutcomeText(m_words.name(event.operation), event.operation, event.outcome);
    }
    }
    return {};
}

LineRenderer::LineRenderer(OperationWords words) : m_words(std::move(words)) {}

QDateTime LineRenderer::wallTime(qint64 atMs) const
{
    return m_inOperation ? m_startedAt.addMSecs(atMs - m_startMs) : QDateTime::currentDateTime();
}

QString LineRenderer::frameLine(qint64 atMs, const QString& body) const
{
    return QStringLiteral("  ") + wallTime(atMs).toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("  ") + body;
}

QString LineRenderer::pendingLine() const
{
    if (m_synCount == 0)
        return {};
    return frameLine(m_synFirstMs, QStringLiteral("<- SYN x%1 (%2 s)").arg(m_synCount).arg((m_synLastMs - m_synFirstMs) / 1000.0, 0, 'f', 1));
}

void LineRenderer::endSynRun(QStringList& lines)
{
    if (m_synCount == 0)
        return;
    lines << pendingLine();
    m_synCount = 0;
}

QString LineRenderer::wireBody(const WireEvent& wire)
{
    using Kind = WireEvent::Kind;
    switch (wire.kind) {
    case Kind::FrameSent: {
        const QString again = std::exchange(m_afterNak, false) ? LineText::tr("повторно: ") : QString();
        return QStringLiteral("-> ") + again + frameHead(wire.sequence, wire.command) +
               QStringLiteral(" „%1“  [%2]").arg(PrintableDeviceText(wire.data), hex(wire.bytes));
    }
    case Kind::Echo: return LineText::tr("<- ехо на рамката од линијата, прескокнато");
    case Kind::Syn: return {};
    case Kind::Nak:
        m_afterNak = true;
        return LineText::tr("<- NAK: уредот ја одби рамката како оштетена");
    case Kind::Reply:
        return QStringLiteral("<- ") + replyText(wire.reply) +
               (wire.answer ? QString() : QStringLiteral(" ") + LineText::tr("(по одговорот, не е прочитан)")) +
               QStringLiteral("  [%1]").arg(hex(wire.bytes));
    case Kind::LateReply:
        return LineText::tr("<- задоцнет одговор, прескокнат: ") + replyText(wire.reply) +
               QStringLiteral("  [%1]").arg(hex(wire.bytes));
    case Kind::OtherCommand:
        return LineText::tr("<- одговор на друга наредба: ") + replyText(wire.reply) +
               QStringLiteral("  [%1]").arg(hex(wire.bytes));
    case Kind::Damaged:
        return LineText::tr("<- оштетено (%1): %2").arg(ReplyProblemText(wire.problem), hex(wire.bytes));
    case Kind::Leftover: return LineText::tr("<- неполн одговор: %1").arg(hex(wire.bytes));
    }
    return {};
}

QStringList LineRenderer::linesFor(const LineEvent& event)
{
    QStringList lines;
    if (event.kind == LineEvent::Kind::Wire && event.wire.kind == WireEvent::Kind::Syn) {
        if (m_synCount == 0)
            m_synFirstMs = event.atMs;
        m_synCount += event.wire.count;
        m_synLastMs = event.atMs;
        return lines;
    }
    endSynRun(lines);
    switch (event.kind) {
    case LineEvent::Kind::OperationStarted:
        m_inOperation = true;
        m_startedAt = event.startedAt;
        m_startMs = event.atMs;
        m_afterNak = false;
        lines << QStringLiteral("%1  %2  %3")
                     .arg(event.startedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                          event.port.isEmpty() ? LineText::tr("(без порт)") : PrintableText(event.port),
                          m_words.name(event.operation));
        break;
    case LineEvent::Kind::Wire:
        lines << frameLine(event.atMs, wireBody(event.wire));
        break;
    case LineEvent::Kind::OperationEnded:
        lines << wallTime(event.atMs).toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                     OutcomeText(m_words.name(event.operation), event.operation, event.outcome);
        m_inOperation = false;
        break;
    }
    return lines;
}

LineListeners::Listener LineWriter(OperationWords words, std::function<void(const QString& line)> write)
{
    auto renderer = std::make_shared<LineRenderer>(std::move(words));
    return [renderer, write = std::move(write)](const LineEvent& event) {
        for (const QString& line : renderer->linesFor(event))
            write(line);
    };
}

LineListeners::Listener WireLog(OperationWords words)
{
    const LineListeners::Listener writer = LineWriter(std::move(words), [](const QString& line) {
        qCDebug(lcWire).noquote() << line;
    });
    return [writer](const LineEvent& event) {
        if (lcWire().isDebugEnabled())
            writer(event);
    };
}

QString JournalDroppedText(int operations, qint64 lines, int lineLimit)
{
    if (operations == 0 && lines == 0)
        return {};
    const int cut = int(qMin<qint64>(lines, std::numeric_limits<int>::max()));
    if (lines == 0)
        return LineText::tr("Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции.", nullptr,
                            operations)
            .arg(lineLimit);
    if (operations == 0)
        return LineText::tr("Дневникот ги чува последните %1 реда: %n реда од почетокот на најдолгата.", nullptr, cut)
            .arg(lineLimit);
    return LineText::tr("Дневникот ги чува последните %1 реда: испуштени се најстарите %n операции и %2 реда од "
                        "почетокот на најдолгата.",
                        nullptr, operations)
        .arg(lineLimit)
        .arg(lines);
}

QString JournalFileProblemText(const QString& path, AppendFile::Opening opening, int error)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (opening) {
    case AppendFile::Opening::Opened: return {};
    case AppendFile::Opening::Link:
        return LineText::tr("Дневникот „%1“ (--journal) е симболична врска, а дневникот не се пишува преку врска. "
                              "Наведете ја самата датотека или име на нова датотека.")
            .arg(shown);
    case AppendFile::Opening::NotRegular:
        return LineText::tr("„%1“ (--journal) не е обична датотека. Наведете обична датотека или име на нова датотека.")
            .arg(shown);
    case AppendFile::Opening::NotMine:
        return LineText::tr("Датотеката „%1“ (--journal) е на друг корисник. Наведете своја датотека или име на нова "
                              "датотека.")
            .arg(shown);
    case AppendFile::Opening::Failed:
        return LineText::tr("Дневникот „%1“ (--journal) не може да се отвори: %2. Проверете дали папката постои и "
                              "дали може да се пишува во неа.")
            .arg(shown, SystemErrorWords(error));
    }
    return {};
}

QString JournalFileWriteFailedText(const QString& path, int error)
{
    return LineText::tr("Во дневникот „%1“ не може да се запишува (%2); fptool продолжува без него. Ослободете "
                          "простор или пуштете го fptool со друг --journal.")
        .arg(QDir::toNativeSeparators(path), SystemErrorWords(error));
}

QString JournalFileMissingText()
{
    return LineText::tr("По --journal треба име на датотека, на пример: fptool --journal ~/fptool-dnevnik.txt");
}

QString JournalNotWrittenReason(JournalReason reason)
{
    switch (reason) {
    case JournalReason::NoHome: return LineText::tr("не се најде домашната папка (поставете HOME или XDG_STATE_HOME)");
    case JournalReason::Link: return LineText::tr("на тоа место стои симболична врска");
    case JournalReason::NotRegular: return LineText::tr("тоа не е обична датотека");
    case JournalReason::NotMine: return LineText::tr("датотеката е на друг корисник");
    }
    return {};
}

QString JournalNotWrittenText(const QString& path, const QString& reason)
{
    return LineText::tr("Дневникот не се запишува во „%1“: %2. Операциите работат и без него.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString JournalSaveFailedText(const QString& path, int error)
{
    return LineText::tr("Дневникот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.")
        .arg(QDir::toNativeSeparators(path), SystemErrorWords(error));
}

QString JournalSavedText(const QString& path)
{
    return LineText::tr("Зачувано во „%1“.").arg(QDir::toNativeSeparators(path));
}
