/*
 * Turns a DeviceFailure or an InputProblem into text for the user. FailureText picks a Macedonian
 * explanation by the failure's kind and fills in port, command and system detail through the small
 * helpers above it. FailureMessage puts the component's own "Error: " line under that explanation,
 * while WriteErrorLine sends the line alone to standard output. Nothing here keeps state: a text
 * is built from the fields of the struct passed in, so the fields that its kind uses must be
 * filled before the call.
 */
#include "operation_text.h"

#include "frame.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <grp.h>
#include <sys/stat.h>

namespace {

// Both fiscal-memory codes share one name, and an unlisted code gets the general word for a
// command, so the number that command() adds is what tells such codes apart.
QString commandName(int command)
{
    switch (command) {
    case Cmd::kOpenReceipt: return QStringLiteral("отворање сметка");
    case Cmd::kSaleLine: return QStringLiteral("ставка на сметка");
    case Cmd::kPayment: return QStringLiteral("плаќање");
    case Cmd::kCloseReceipt: return QStringLiteral("затворање сметка");
    case Cmd::kSetDateTime: return QStringLiteral("датум и час");
    case Cmd::kReport: return QStringLiteral("извештај");
    case Cmd::kServiceSum: return QStringLiteral("службени пари");
    case Cmd::kStatus: return QStringLiteral("статус");
    case Cmd::kFiscalMemoryShort:
    case Cmd::kFiscalMemoryFull: return QStringLiteral("извештај од ФМ");
    case Cmd::kWriteTaxRates: return QStringLiteral("запис на ДДВ стапки");
    case Cmd::kReadTaxRates: return QStringLiteral("читање на ДДВ стапки");
    case Cmd::kOperatorsReport: return QStringLiteral("извештај по оператори");
    case Cmd::kExportFigures: return QStringLiteral("податоци за табела");
    case Cmd::kManualTransfer: return QStringLiteral("рачен трансфер");
    default: return QStringLiteral("наредба");
    }
}

QString command(const DeviceFailure& f)
{
    // The name goes in first and holds no percent sign, so the second arg() finds only %2 left to
    // fill.
    return QStringLiteral("„%1“ (наредба %2)").arg(commandName(f.command)).arg(f.command);
}

// Ends the sentence itself, so callers pass `text` without a full stop: "X" becomes "X." with no
// detail and "X (busy)." with the detail "busy". Both strings go into one arg() call, so a "%1"
// inside either is not taken for a placeholder.
QString withDetail(const QString& text, const QString& detail)
{
    return detail.isEmpty() ? text + u'.' : QStringLiteral("%1 (%2).").arg(text, detail);
}

// Reads the group that owns the device node, so that the advice names the group in use on this
// system. A path that cannot be examined, or a group id without an entry, gives "dialout".
QString accessGroup(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (const struct group* g = ::getgrgid(st.st_gid))
            return QString::fromLocal8Bit(g->gr_name);
    }
    return QStringLiteral("dialout");
}

QString openText(const DeviceFailure& f)
{
    // Tested first, because the texts below need a port or a path to name. Two system codes then
    // get advice of their own, and any other code falls to the general sentence with the system's
    // detail.
    if (f.port.isEmpty())
        return QStringLiteral("Не е избран порт. Изберете порт со „Избери порт“.");
    if (f.systemCode == EACCES) {
        const QString group = accessGroup(f.path);
        // %2 stands twice in the text, and arg() fills both places with the group.
        return QStringLiteral("Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ "
                              "(sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.")
            .arg(f.path, group);
    }
    if (f.systemCode == EBUSY)
        return QStringLiteral("Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.")
            .arg(f.port);
    return withDetail(QStringLiteral("Портата %1 (%2) не може да се отвори").arg(f.port, f.path), f.detail);
}

}  // namespace

QString ErrorLine(const DeviceFailure& failure)
{
    return QStringLiteral("Error: ") + failure.message;
}

QString FailureText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new kind that has no text yet.
    switch (f.kind) {
    case Kind::None:
        return {};
    case Kind::SequenceFile:
        // Both counter problems arrive as the same kind, and only the ending of the message tells
        // a file without a number from one that could not be read or written. The match is on the
        // exact English words: if they are reworded where the message is made, the second text
        // appears instead.
        if (f.message.endsWith(QLatin1String("is not a valid integer value")))
            return QStringLiteral("Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред "
                                  "(на пример 32); ништо не е испратено до уредот.")
                .arg(f.path);
        return QStringLiteral("Бројачот на рамки %1 не може да се прочита или запише. Проверете ја датотеката "
                              "и правата на папката; ништо не е испратено до уредот.")
            .arg(f.path);
    case Kind::PortOpen:
        return openText(f);
    case Kind::PortGone:
        return QStringLiteral("Портата %1 повеќе ја нема (%2): уредот е откачен или исклучен, или програмата што "
                              "ја објавила запрела. Приклучете го уредот или изберете друг порт.")
            .arg(f.port, f.path);
    case Kind::PortSetup:
        return withDetail(QStringLiteral("Линиите DTR и RTS на портата %1 не можат да се подигнат").arg(f.port), f.detail);
    case Kind::PortWrite:
        // withDetail() has already closed its sentence with a full stop, so the advice about the
        // cable begins with a space.
        return withDetail(QStringLiteral("Наредбата %1 не може да се испрати на портата %2").arg(command(f), f.port),
                          f.detail) +
               QStringLiteral(" Проверете го кабелот.");
    case Kind::PortRead:
        return withDetail(QStringLiteral("Портата %1 откажа додека се чекаше одговорот на %2").arg(f.port, command(f)),
                          f.detail);
    case Kind::NoAnswer:
        // The overall limit is told in whole seconds by integer division, so 90500 ms reads as 90;
        // the plain timeout below keeps its milliseconds.
        if (f.overallLimit)
            return QStringLiteral("Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори. "
                                  "Проверете го уредот (хартија, грешка на печатачот).")
                .arg(f.port, command(f))
                .arg(f.answerMs / 1000);
        return QStringLiteral("Уредот на портата %1 не одговори на %2 за %3 ms. Проверете дали уредот е вклучен "
                              "и поврзан на оваа порта.")
            .arg(f.port, command(f))
            .arg(f.answerMs);
    case Kind::Damaged:
        return withDetail(QStringLiteral("Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен")
                              .arg(f.port, command(f)),
                          f.detail) +
               QStringLiteral(" Обидете се повторно; ако се повторува, проверете го кабелот.");
    case Kind::Refused:
        // The wording says that two repeats were already made, so it must change if the sender's
        // number of repeats does.
        return QStringLiteral("Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. "
                              "Проверете го кабелот.")
            .arg(f.port, command(f));
    case Kind::NotExecuted:
        return QStringLiteral("Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја "
                              "изврши (бројачот во seq.ini е вратен наназад). Обидете се повторно: следната "
                              "операција добива нов број.")
            .arg(f.port, command(f));
    }
    return {};
}

QString FailureMessage(const DeviceFailure& failure)
{
    // For Kind::None the explanation is empty and only the blank line and the "Error: " line
    // remain, so this is meant for a real failure.
    return FailureText(failure) + QStringLiteral("\n\n") + ErrorLine(failure);
}

QString RefusedInputText(const InputProblem& problem, const QString& caption)
{
    if (problem.kind == InputProblem::Kind::Character)
        return QStringLiteral("Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.")
            .arg(problem.character)
            .arg(problem.character.unicode(), 4, 16, QLatin1Char('0'))
            .arg(caption);
    // The number is formatted on its own so that toUpper() touches the hex digits alone: 0x1B is
    // padded to "001b" and becomes "001B".
    if (problem.kind == InputProblem::Kind::Control)
        return QStringLiteral("Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.")
            .arg(QStringLiteral("%1").arg(problem.character.unicode(), 4, 16, QLatin1Char('0')).toUpper())
            .arg(caption);
    // The limit shown is taken from Frame::kMaxData, so the text follows that constant if it
    // changes.
    if (problem.kind == InputProblem::Kind::TooLong)
        return QStringLiteral("„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.")
            .arg(caption)
            .arg(problem.bytes)
            .arg(Frame::kMaxData);
    return {};
}

void WriteErrorLine(const DeviceFailure& failure)
{
    // The line is built whole and written by its length in one call. The flush hands it on at
    // once, since standard output is buffered when it is a pipe or a file.
    const QByteArray line = ErrorLine(failure).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}
