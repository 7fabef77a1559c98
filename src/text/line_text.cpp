#include "line_text.h"
#include "status_text.h"

#include "device/frame.h"
#include "device/status_bits.h"
#include "operation_text.h"
#include "system_errors.h"

#include <QDir>

#include <cerrno>
#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcWire, "fptool.wire", QtWarningMsg)

namespace {

// The two languages of a phrase.
QString say(TextLanguage language, const char* macedonian, const char* english)
{
    return LanguageText{macedonian, english}.in(language);
}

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

QString errorNumberText(const DecodedStatus& status, TextLanguage language)
{
    return say(language, "грешка ", "error ") + StatusErrorText(status);
}

// What a refusing reply says: its refusal and fault bits, and its error number.
QString refusalReasons(const DecodedStatus& status, TextLanguage language)
{
    QStringList reasons;
    if (const QStringList refusals = captions(status, StatusBitMeaning::Refusal); !refusals.isEmpty())
        reasons << refusals.join(QStringLiteral(", "));
    if (status.errorNumber() != 0)
        reasons << errorNumberText(status, language);
    return reasons.join(QStringLiteral("; "));
}

QString rowsText(int rows, TextLanguage language)
{
    if (language == TextLanguage::English)
        return rows == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(rows);
    return rows == 1 ? QStringLiteral("1 ред") : QStringLiteral("%1 реда").arg(rows);
}

QString ratesText(const std::array<std::optional<QString>, 4>& rates)
{
    static const char* const groups[4] = {"А", "Б", "В", "Г"};
    QStringList parts;
    for (size_t i = 0; i < rates.size(); ++i)
        parts << QString::fromUtf8(groups[i]) + u' ' + (rates[i] ? PrintableDeviceText(*rates[i]) : QStringLiteral("–"));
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
    QString text = QStringLiteral("SEQ %1 CMD %2 „%3“ статус %4")
                       .arg(reply.sequence)
                       .arg(reply.command)
                       .arg(PrintableDeviceText(reply.data), hex(status));
    const DecodedStatus decoded = DecodeReplyStatus(reply);
    QStringList said;
    for (const StatusBitMeaning meaning : {StatusBitMeaning::Refusal, StatusBitMeaning::Warning, StatusBitMeaning::State})
        said += captions(decoded, meaning);
    if (decoded.errorNumber() != 0)
        said << errorNumberText(decoded, TextLanguage::Macedonian);
    return said.isEmpty() ? text : text + QStringLiteral(": ") + said.join(QStringLiteral(", "));
}

}  // namespace

QString OutcomeSign(const OperationOutcome& outcome)
{
    using Kind = OperationOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Done: return outcome.verdict == 'F' ? QStringLiteral("⊘") : QStringLiteral("✓");  // rates not taken
    case Kind::Refused:
    case Kind::InputRefused: return QStringLiteral("⊘");
    case Kind::Failed:
        return outcome.failure.mayHaveRun && outcome.failure.effect != FrameEffect::Reads ? QStringLiteral("⚠")
                                                                                        : QStringLiteral("✗");
    case Kind::Cancelled: return QStringLiteral("■");
    }
    return {};
}

QString OutcomeText(const QString& name, OperationKind operation, const OperationOutcome& outcome, TextLanguage language)
{
    using Kind = OperationOutcome::Kind;
    QString verdict;
    QStringList carried;  // what the replies carried, and the warnings
    if (operation == OperationKind::PrintReceipt && outcome.storno && outcome.kind != Kind::InputRefused)
        carried << say(language, "сторно сметка", "storno receipt");
    // The data of the replies, where it is not shown otherwise (the rates, the verdict, the rows).
    const bool showsData = operation != OperationKind::ReadTaxRates && operation != OperationKind::WriteTaxRates &&
                           operation != OperationKind::ExportFigures;
    if (const QString data = ReplyDataText(outcome.replyData); showsData && !data.isEmpty())
        carried << say(language, "уредот врати ", "the device returned ") + data;
    switch (outcome.kind) {
    case Kind::Done:
        verdict = say(language, "извршено", "done");
        if (operation == OperationKind::WriteTaxRates) {
            if (outcome.verdict == 'F')
                verdict = say(language, "одбиено – уредот не ги прифати стапките", "refused – the device did not accept the rates");
            else
                carried << (outcome.verdict == 'P' ? say(language, "стапките се прифатени", "the rates were accepted")
                                                   : say(language, "уредот не кажа дали ги прифати стапките",
                                                         "the device did not say whether it took the rates"));
        }
        if (outcome.rates)
            carried << ratesText(*outcome.rates);
        if (outcome.rows >= 0)
            carried << rowsText(outcome.rows, language);
        if (outcome.answered && (operation == OperationKind::StatusQuery || operation == OperationKind::PortProbe)) {
            if (const QString refusals = refusalReasons(outcome.status, language); !refusals.isEmpty())
                carried << refusals;
        }
        if (outcome.answered)
            carried += captions(outcome.status, StatusBitMeaning::Warning);
        break;
    case Kind::Refused:
        verdict = say(language, "одбиено – ", "refused – ") + refusalReasons(outcome.status, language);
        if (outcome.rows > 0)
            carried << rowsText(outcome.rows, language);
        break;
    case Kind::Failed:
        verdict = say(language, "неуспешно – ", "failed – ") + FailureShortText(outcome.failure, language);
        if (outcome.rows > 0)
            carried << rowsText(outcome.rows, language);
        break;
    case Kind::InputRefused:
        verdict = say(language, "ништо не е испратено – внесот е одбиен", "nothing sent – the input was refused");
        break;
    case Kind::Cancelled:
        verdict = say(language, "откажано", "cancelled");
        if (outcome.rows >= 0)
            carried << rowsText(outcome.rows, language);
        break;
    }
    QString text = OutcomeSign(outcome) + u' ' + name + QStringLiteral(": ") + verdict;
    if (!carried.isEmpty())
        text += (verdict.contains(u'–') ? QStringLiteral("; ") : QStringLiteral(" – ")) +
                carried.join(QStringLiteral("; "));
    return text;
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
        return m_name + QStringLiteral(": ") + say(m_words.languageNow(), "се чека уредот…", "waiting for the device…");
    case LineEvent::Kind::Wire: {
        if (m_name.isEmpty())
            return {};
        const bool syn = event.wire.kind == WireEvent::Kind::Syn;
        if (syn == m_printing || (!syn && event.wire.kind != WireEvent::Kind::FrameSent))
            return {};
        m_printing = syn;
        return m_name + QStringLiteral(": ") +
               (syn ? say(m_words.languageNow(), "уредот печати…", "the device is printing…")
                    : say(m_words.languageNow(), "се чека уредот…", "waiting for the device…"));
    }
    case LineEvent::Kind::OperationEnded: {
        if (event.operation == OperationKind::PortProbe)
            return {};
        const QDateTime endedAt = m_startedAt.isValid() && !m_name.isEmpty() ? m_startedAt.addMSecs(event.atMs - m_startMs)
                                                                             : QDateTime::currentDateTime();
        m_name.clear();
        return endedAt.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
               OutcomeText(m_words.name(event.operation), event.operation, event.outcome, m_words.languageNow());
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
        const QString again = std::exchange(m_afterNak, false) ? QStringLiteral("повторно: ") : QString();
        return QStringLiteral("-> ") + again + frameHead(wire.sequence, wire.command) +
               QStringLiteral(" „%1“  [%2]").arg(PrintableDeviceText(wire.data), hex(wire.bytes));
    }
    case Kind::Echo: return QStringLiteral("<- ехо на рамката од линијата, прескокнато");
    case Kind::Syn: return {};
    case Kind::Nak:
        m_afterNak = true;
        return QStringLiteral("<- NAK: уредот ја одби рамката како оштетена");
    case Kind::Reply:
        return QStringLiteral("<- ") + replyText(wire.reply) +
               (wire.answer ? QString() : QStringLiteral(" (по одговорот, не е прочитан)")) +
               QStringLiteral("  [%1]").arg(hex(wire.bytes));
    case Kind::LateReply:
        return QStringLiteral("<- задоцнет одговор, прескокнат: ") + replyText(wire.reply) +
               QStringLiteral("  [%1]").arg(hex(wire.bytes));
    case Kind::OtherCommand:
        return QStringLiteral("<- одговор на друга наредба: ") + replyText(wire.reply) +
               QStringLiteral("  [%1]").arg(hex(wire.bytes));
    case Kind::Damaged:
        return QStringLiteral("<- оштетено (%1): %2").arg(ReplyProblemText(wire.problem), hex(wire.bytes));
    case Kind::Leftover: return QStringLiteral("<- неполн одговор: %1").arg(hex(wire.bytes));
    }
    return {};
}

QStringList LineRenderer::linesFor(const LineEvent& event)
{
    QStringList lines;
    if (event.kind == LineEvent::Kind::Wire && event.wire.kind == WireEvent::Kind::Syn) {
        if (m_synCount++ == 0)
            m_synFirstMs = event.atMs;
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
                          event.port.isEmpty() ? say(m_words.languageNow(), "(без порт)", "(no port)") : event.port,
                          m_words.name(event.operation));
        break;
    case LineEvent::Kind::Wire:
        lines << frameLine(event.atMs, wireBody(event.wire));
        break;
    case LineEvent::Kind::OperationEnded:
        lines << wallTime(event.atMs).toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                     OutcomeText(m_words.name(event.operation), event.operation, event.outcome, m_words.languageNow());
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
    QString text = QStringLiteral("Дневникот ги чува последните %1 реда: ").arg(lineLimit);
    if (operations > 0)
        text += QStringLiteral("испуштени се најстарите %1 операции").arg(operations);
    if (lines > 0)
        text += (operations > 0 ? QStringLiteral(" и ") : QString()) +
                QStringLiteral("%1 реда од почетокот на најдолгата").arg(lines);
    return text + u'.';
}

QString JournalFileProblemText(const QString& path, AppendFile::Opening opening, int error)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (opening) {
    case AppendFile::Opening::Opened: return {};
    case AppendFile::Opening::Link:
        return QStringLiteral("Дневникот „%1“ (--journal) е симболична врска, а дневникот не се пишува преку врска. "
                              "Наведете ја самата датотека или име на нова датотека.")
            .arg(shown);
    case AppendFile::Opening::NotRegular:
        return QStringLiteral("„%1“ (--journal) не е обична датотека. Наведете обична датотека или име на нова датотека.")
            .arg(shown);
    case AppendFile::Opening::NotMine:
        return QStringLiteral("Датотеката „%1“ (--journal) е на друг корисник. Наведете своја датотека или име на нова "
                              "датотека.")
            .arg(shown);
    case AppendFile::Opening::Failed:
        return QStringLiteral("Дневникот „%1“ (--journal) не може да се отвори: %2. Проверете дали папката постои и "
                              "дали може да се пишува во неа.")
            .arg(shown, SystemErrorWords(error));
    }
    return {};
}

QString JournalFileWriteFailedText(const QString& path, int error)
{
    return QStringLiteral("Во дневникот „%1“ не може да се запишува (%2); fptool продолжува без него. Ослободете "
                          "простор или пуштете го fptool со друг --journal.")
        .arg(QDir::toNativeSeparators(path), SystemErrorWords(error));
}

QString JournalFileMissingText()
{
    return QStringLiteral("По --journal треба име на датотека, на пример: fptool --journal ~/fptool-dnevnik.txt");
}

QString JournalSaveFailedText(const QString& path, int error)
{
    return QStringLiteral("Дневникот не може да се зачува во „%1“: %2. Изберете друга папка или друго име.")
        .arg(QDir::toNativeSeparators(path), SystemErrorWords(error));
}

QString JournalSavedText(const QString& path)
{
    return QStringLiteral("Зачувано во „%1“.").arg(QDir::toNativeSeparators(path));
}
