/*
 * Turns failures, refused input, device replies, export outcomes and probe results into the
 * sentences a user reads. A DeviceFailure has several forms: FailureText explains it,
 * FailureShortText names it briefly, ErrorLine gives the English component text, and
 * FailureMessage joins the explanation and that line. For a network line these forms ask
 * network_text first and fall back on their own switch when it returns an empty string. The export
 * texts take a formatter, so the caller decides how dates look. Nothing carries over from one call
 * to the next.
 */
#include "operation_text.h"

#include <QCoreApplication>

#include "network_text.h"
#include "status_text.h"
#include "system_errors.h"

#include "device/charset.h"
#include "device/frame.h"
#include "device/serial_link.h"
#include "device/status.h"
#include "platform/files.h"
#include "platform/ownership.h"
#include "platform/terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdio>

namespace {

// What the user reads about operations and failures: the context of these texts in the catalogs.
struct OperationText {
    // Gives tr() the context "OperationText". The direct QCoreApplication::translate calls below
    // pass the same name as a string, so the two must be changed together or part of the texts
    // would lose their translations.
    Q_DECLARE_TR_FUNCTIONS(OperationText)
};

}  // namespace


namespace {

// Names a command by its number alone. A number without an entry gets the general word for a
// command, so the sentences built around the name still read properly; the number itself is
// printed beside it by the callers.
QString commandName(int command)
{
    switch (command) {
    case Cmd::kOpenReceipt: return OperationText::tr("отворање сметка");
    case Cmd::kSaleLine: return OperationText::tr("ставка на сметка");
    case Cmd::kPayment: return OperationText::tr("плаќање");
    case Cmd::kCloseReceipt: return OperationText::tr("затворање сметка");
    case Cmd::kSetDateTime: return OperationText::tr("датум и час");
    case Cmd::kReport: return OperationText::tr("извештај");
    case Cmd::kServiceSum: return OperationText::tr("службени пари");
    case Cmd::kStatus: return OperationText::tr("статус");
    case Cmd::kFiscalMemoryShort:
    case Cmd::kFiscalMemoryFull: return OperationText::tr("извештај од ФМ");
    case Cmd::kWriteTaxRates: return OperationText::tr("запис на ДДВ стапки");
    case Cmd::kReadTaxRates: return OperationText::tr("читање на ДДВ стапки");
    case Cmd::kOperatorsReport: return OperationText::tr("извештај по оператори");
    case Cmd::kExportFigures: return OperationText::tr("податоци за табела");
    case Cmd::kManualTransfer: return OperationText::tr("рачен трансфер");
    default: return OperationText::tr("наредба");
    }
}

// The frame that failed: "„статус“ (наредба 74)"; the Z report by its own name.
QString command(const DeviceFailure& f)
{
    // The effect is asked before the number, because commandName has no separate entry for the Z
    // report and the user has to see that it was the day-closing one.
    const QString name = f.effect == FrameEffect::ClosesDay ? OperationText::tr("дневен Z извештај") : commandName(f.command);
    return OperationText::tr("„%1“ (наредба %2)").arg(name).arg(f.command);
}

// What a frame that changes the device may have done when no reply said whether it was carried out.
QString mayHaveDone(const DeviceFailure& f)
{
    // The phrases complete "можеби ..." in lookBeforeRepeating, so they have no capital and no
    // full stop. Effects with one meaning are answered here.
    switch (f.effect) {
    case FrameEffect::Reads: return {};
    case FrameEffect::ClosesDay: return OperationText::tr("го затворил фискалниот ден и го отпечатил Z извештајот");
    case FrameEffect::StartsTransfer: return OperationText::tr("го започнал рачниот трансфер");
    case FrameEffect::ServiceSum: return OperationText::tr("ја внел службената сума");
    case FrameEffect::SetsClock: return OperationText::tr("ги поставил датумот и часот");
    case FrameEffect::WritesTaxRates: return OperationText::tr("ги запишал стапките на ДДВ");
    // A receipt consists of several commands that share this effect, so the command number decides
    // below which step may have been carried out.
    case FrameEffect::Receipt: break;
    }
    switch (f.command) {
    case Cmd::kOpenReceipt: return OperationText::tr("ја отворил сметката");
    case Cmd::kSaleLine: return OperationText::tr("ја внел ставката во сметката");
    case Cmd::kPayment: return OperationText::tr("го внел плаќањето");
    case Cmd::kCloseReceipt: return OperationText::tr("ја затворил и отпечатил сметката");
    default: return OperationText::tr("ја променил сметката");
    }
}

// The frame changes the device, went out, and no reply said whether the device carried it out.
bool outcomeUnclear(const DeviceFailure& f)
{
    // Both parts are needed: a frame that did not go out changed nothing, and one that only reads
    // can be repeated without consequence.
    return f.mayHaveRun && f.effect != FrameEffect::Reads;
}

// After an unclear outcome: not "try again", but look first. Starts with a blank.
QString lookBeforeRepeating(const DeviceFailure& f)
{
    // Callers add this straight after a finished sentence. Repeating blindly could enter a sale, a
    // payment or a service sum twice, so the text sends the user to the device's status and
    // printout first.
    return QStringLiteral(" ") + OperationText::tr("Уредот можеби ја извршил наредбата: можеби %1. Пред да ја повторите, погледнете го "
                          "статусот на уредот и што отпечатил.")
        .arg(mayHaveDone(f));
}

// The system's error code in words, after a colon: "...: нема дозвола."
QString because(const QString& text, int systemCode)
{
    //: What could not be done, and the system's reason: "Портата ttyS0 (/dev/ttyS0) не може да се отвори: нема дозвола."
    return systemCode ? OperationText::tr("%1: %2.").arg(text, SystemErrorWords(systemCode))
                      //: What could not be done, as a sentence.
                      : OperationText::tr("%1.").arg(text);
}

// The group that may open the device: the device's own, "dialout" when it cannot be told.
QString accessGroup(const QString& path)
{
    // The group goes into a usermod command the user may copy, so it must not be empty; "dialout"
    // is the customary group for serial ports on Debian and related systems.
    const QString group = OwningGroupName(path);
    return group.isEmpty() ? QStringLiteral("dialout") : group;
}

// A device set to another line speed hears only noise and says nothing: the line's speed is among the
// first things to check, at the usual one too.
QString speedHint(qint32 baudRate)
{
    // A rate of zero or less means there is no speed to talk about, so the hint is dropped whole.
    if (baudRate <= 0)
        return {};
    // Carries its own leading blank, so that the sentence closes up when the line already runs at
    // the default rate and there is nothing to compare it with.
    const QString usual = baudRate == kDefaultBaudRate ? QString() : QStringLiteral(" ") + OperationText::tr("(вообичаено е %1)").arg(kDefaultBaudRate);
    // %1 stands twice in the sentence and one arg() fills both places; the next arg() then fills
    // %2, the remark about the usual rate.
    return QStringLiteral(" ") + OperationText::tr("Линијата е на %1 бауди: проверете дали и уредот е поставен на %1 бауди%2 "
                          "или изберете ја неговата брзина.")
        .arg(baudRate)
        .arg(usual);
}

// A socket:// line: its speed is the server's own setting, not fptool's.
bool rawNetworkLine(const DeviceFailure& f) { return !f.address.hasSpeed(); }

// Explains a serial port that would not open. Causes with a definite remedy (no port chosen, no
// permission, port in use) come first; the rest get the system's reason and general advice.
QString openText(const DeviceFailure& f)
{
    // Asked before the system codes, because without a name there is no port for them to refer to.
    if (f.address.name.isEmpty())
        return OperationText::tr("Не е избран порт. Изберете порт со „Избери порт“.");
    if (f.systemCode == EACCES) {
        const QString group = accessGroup(f.path);
        return OperationText::tr("Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ "
                              "(sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.")
            .arg(f.path, group);
    }
    if (f.systemCode == EBUSY)
        return OperationText::tr("Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.")
            .arg(f.address.name);
    // because() adds the system's reason and the full stop, so the text handed to it must have no
    // closing punctuation. With system code 0 it adds the full stop alone.
    return because(OperationText::tr("Портата %1 (%2) не може да се отвори").arg(f.address.name, f.path), f.systemCode) +
           QStringLiteral(" ") + OperationText::tr("Проверете го уредот и кабелот или изберете друга порта.");
}

// Explains why the frame counter's file could not be used, by the step that failed and then by the
// system code. The texts say that nothing was sent to the device, so this failure must be reported
// only where no frame of the operation has gone out.
QString sequenceFileText(const DeviceFailure& f)
{
    using Step = DeviceFailure::FileStep;
    const QString shownPath = QDir::toNativeSeparators(f.path);  // as the system writes it
    const QString nothingSent = QStringLiteral(" ") + OperationText::tr("Ништо не е испратено до уредот.");
    // Already ends with the "nothing sent" sentence: the branches that use it must not add
    // nothingSent again.
    const QString checkIt = QStringLiteral(" ") + OperationText::tr("Проверете ја датотеката и правата на папката.") + nothingSent;
    // Another program holds it open (on Windows: a sharing violation, a range it locked).
    if (f.systemCode == kFileInUse)
        return OperationText::tr("Бројачот на рамки %1 е отворен во друга програма. Затворете го таму, па обидете "
                                 "се повторно.")
                   .arg(shownPath) +
               nothingSent;
    // Reached only when the file is not in use elsewhere; that cause is tested ahead of the switch
    // because it has the same remedy at whichever step it shows up.
    switch (f.counter.step) {
    case Step::NotANumber:
        return OperationText::tr("Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред "
                              "(на пример 32).")
                   .arg(shownPath) +
               nothingSent;
    case Step::Open:
        // A missing file gets instructions for creating it, with a starting number; the general
        // text below would only say that it cannot be opened.
        if (f.systemCode == ENOENT)
            return OperationText::tr("Бројачот на рамки %1 го нема. Создајте ја датотеката со бројот 32 во првиот ред "
                                  "и проверете дали во папката може да се запишува.")
                       .arg(shownPath) +
                   nothingSent;
        // EINVAL at this step is worded as "not a regular file", so the code that opens the
        // counter has to keep that code for that case.
        if (f.systemCode == EINVAL)
            return OperationText::tr("Бројачот на рамки %1 не е обична датотека. Ставете таму датотека со бројот 32 "
                                  "во првиот ред.")
                       .arg(shownPath) +
                   nothingSent;
        return because(OperationText::tr("Бројачот на рамки %1 не може да се отвори").arg(shownPath), f.systemCode) + checkIt;
    case Step::Lock:
        // A lock held by another program clears by itself, so the advice is to wait, not to check
        // the file's permissions.
        if (f.systemCode == EWOULDBLOCK)
            return OperationText::tr("Бројачот на рамки %1 го држи заклучен друга програма и не го пушта. Почекајте "
                                  "таа да заврши, па обидете се повторно.")
                       .arg(shownPath) +
                   nothingSent;
        return because(OperationText::tr("Бројачот на рамки %1 не може да се заклучи").arg(shownPath), f.systemCode) + checkIt;
    case Step::Read:
        return because(OperationText::tr("Бројачот на рамки %1 не може да се прочита").arg(shownPath), f.systemCode) + checkIt;
    case Step::Create:
        // Names the folder instead of the file, since the right to create a file belongs to the
        // folder. absolutePath() makes a relative path such as "seq.ini" show the actual folder.
        return because(OperationText::tr("Бројачот на рамки не може да се запише: во папката %1 не може да се создаде "
                                      "датотека")
                           .arg(QDir::toNativeSeparators(QFileInfo(f.path).absolutePath())),
                       f.systemCode) +
               QStringLiteral(" ") + OperationText::tr("Проверете ги правата на папката и местото на дискот.") + nothingSent;
    case Step::Link:
        // Uses the context name directly; it has to match the struct above for the translation to
        // be found.
        return QCoreApplication::translate("OperationText",
                                           "Бројачот на рамки %1 е симболичка врска што не се следи: туѓа е, или е во "
                                           "папка во која можат да пишуваат и други корисници. Избришете ја врската "
                                           "или работете во своја папка во која пишувате само вие (fptool "
                                           "--user-folder, fptool-cli --work-dir).")
                   .arg(shownPath) +
               nothingSent;
    // A failed write and a step that was not recorded share the general text after the switch.
    case Step::Write:
    case Step::None: break;
    }
    return because(OperationText::tr("Бројачот на рамки %1 не може да се запише").arg(shownPath), f.systemCode) + checkIt;
}

// The English text of a counter file that could not be used, as the file functions give it.
QString sequenceFileComponentText(const DeviceFailure& f)
{
    using Step = DeviceFailure::FileStep;
    // The line as the text quotes it: at most 40 characters, an ellipsis when cut, and each control
    // character as '?', so that it stays one short line whatever the file holds.
    constexpr qsizetype kExcerptLength = 40;
    // Builds 'Cannot open file "PATH". REASON' for the steps that concern the file itself.
    const auto fileText = [&f](const char* what) {
        // ENOENT has fixed wording for the opening step alone; at other steps, and for other
        // codes, the system's own text is used.
        const QString reason = f.counter.step == Step::Open && f.systemCode == ENOENT ? QStringLiteral("The file does not exist")
                                                                                   : SystemErrorText(f.systemCode);
        return QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), f.path, reason);
    };
    switch (f.counter.step) {
    case Step::NotANumber: {
        // Cut before the characters are replaced, so the loop works on 40 characters at most
        // however long the line is.
        QString shown = f.counter.lineRead.left(kExcerptLength);
        for (QChar& c : shown) {
            if (c.category() == QChar::Other_Control)
                c = u'?';
        }
        // Compares the line as it was read, not the excerpt. A line of 50 characters gives 40 and
        // the ellipsis; one of exactly 40 is shown whole, without it.
        if (f.counter.lineRead.size() > kExcerptLength)
            shown += u'…';
        return QStringLiteral("'%1' is not a valid integer value").arg(shown);
    }
    case Step::Open: return fileText("Cannot open file");
    case Step::Lock: return fileText("Cannot lock file");
    case Step::Read: return fileText("Cannot read file");
    case Step::Create: return fileText("Cannot create file");
    case Step::Link: return QStringLiteral("Refusing to follow the symbolic link \"%1\"").arg(f.path);
    case Step::Write:
    case Step::None: break;
    }
    return fileText("Cannot write file");
}

QString hexByte(int byte)
{
    // Two digits at least, padded with zero: 10 becomes "0A". Upper case matches the way the fixed
    // bytes are written in the reply texts.
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString DeviceCommandName(int command) { return commandName(command); }

// Says what is wrong with a damaged reply, as a phrase without capital or full stop, because
// FailureText sets it in parentheses.
QString ReplyProblemText(const ReplyProblem& problem)
{
    using Kind = ReplyProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NoStart:
        // A negative byte means that there is none to show, and the sentence then does without it.
        // Zero is a real value and appears as "00".
        return problem.byte >= 0
                   ? OperationText::tr("бајтот %1 (хекс.) стои таму каде што треба да почне одговорот").arg(hexByte(problem.byte))
                   : OperationText::tr("одговорот не почнува со бајтот 01");
    case Kind::LengthTooSmall:
        return problem.byte >= 0 ? OperationText::tr("бајтот за должина %1 (хекс.) е премал за одговор").arg(hexByte(problem.byte))
                                 : OperationText::tr("бајтот за должина е премал за одговор");
    case Kind::NoSeparator:
        // Positions count from zero and the user's count starts at one: position 9 is reported as
        // byte 10. The next two cases do the same.
        return OperationText::tr("по податоците нема раздвојувач 04 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::NoDataEnd:
        return OperationText::tr("по статусните бајти нема 05 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::NoEndByte:
        return OperationText::tr("нема завршен бајт 03 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::WrongChecksum:
        return OperationText::tr("контролниот збир не одговара");
    case Kind::BrokenOff:
        // `count` is a number of bytes, not a position, so nothing is added to it.
        return OperationText::tr("одговорот прекина по %1 бајти").arg(problem.count);
    }
    return {};
}

// Gives the English text that follows "Error: ". It works on the failure as passed in, without the
// masking that FailureText does.
QString FailureComponentText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    // Prints the code even when it is 0, unlike the helper of the same name in network_text.cpp.
    const auto withCode = [&f](const char* text) {
        return QStringLiteral("%1 (Error: %2)").arg(QLatin1String(text)).arg(f.systemCode);
    };
    // Asked without testing the address first: for a serial port NetworkComponentText returns
    // empty for the shared kinds, and the switch below answers.
    if (const QString network = NetworkComponentText(f); !network.isEmpty())
        return network;
    switch (f.kind) {
    case Kind::None: return {};
    case Kind::SequenceFile: return sequenceFileComponentText(f);
    case Kind::PortOpen:
    case Kind::NoSuchPort: return withCode("Unable to open com port");
    case Kind::PortSetup: return withCode("Unable to set com state");
    case Kind::PortWrite: return withCode("Unable to write to com port");
    case Kind::PortRead:
    case Kind::PortGone: return withCode("Unable to read from com port");
    case Kind::NoAnswer: return withCode("Device timeout");
    case Kind::Damaged: return withCode("Damaged reply from the device");
    case Kind::Refused: return withCode("Frame refused by the device");
    case Kind::NotExecuted: return withCode("Reply to another command");
    // Listed without a default, so that a compiler which checks switches over enums can point out
    // a new kind that has no text.
    case Kind::BadAddress:
    case Kind::HostNotFound:
    case Kind::ConnectionRefused:
    case Kind::ConnectTimeout:
    case Kind::ComPortRefused: break;  // a network line's own (NetworkComponentText)
    }
    return {};
}

QString ErrorLine(const DeviceFailure& failure)
{
    return QStringLiteral("Error: ") + FailureComponentText(failure);
}

// Builds the full explanation: masks the names, prepares the warning about an unclear outcome,
// lets the network texts answer first, then words the kinds common to all lines. The warning is
// worked out once and used by the kinds that can follow a frame already sent.
QString FailureText(const DeviceFailure& failure)
{
    using Kind = DeviceFailure::Kind;
    // The port as typed may hold anything: shown with its control characters as "·".
    DeviceFailure f = failure;
    // The copy exists for this masking. Everything below must use `f`; text taken from `failure`
    // would bring back the raw characters.
    f.address.name = PrintableText(failure.address.name);
    f.path = PrintableText(failure.path);
    // After a frame that changes the device went out unanswered: look before repeating it.
    const QString unclear = outcomeUnclear(f) ? lookBeforeRepeating(f) : QString();
    // Silence, damaged replies and counter failures come back empty from the network texts and
    // continue in the switch, where their words hold for any line.
    if (f.address.isNetwork()) {
        if (const QString network = NetworkFailureText(f, command(f), unclear); !network.isEmpty())
            return network;
    }
    switch (f.kind) {
    case Kind::None:
        return {};
    case Kind::SequenceFile:
        return sequenceFileText(f);
    case Kind::PortOpen:
        return openText(f);
    case Kind::NoSuchPort:
        if (f.path.isEmpty() || f.path == f.address.name)  // COM7 on Windows: the name is the device
            return OperationText::tr("Нема таква порта %1. Приклучете го уредот или изберете друга порта.").arg(f.address.name);
        // Shown when the name and the device path differ, so that the user sees which device was
        // looked for behind the name.
        return OperationText::tr("Нема таква порта %1 (%2). Приклучете го уредот или изберете друга порта; виртуелна "
                              "порта постои само додека работи програмата што ја објавува.")
            .arg(f.address.name, f.path);
    case Kind::PortGone:
        // `unclear` goes before the advice about the cable: if a printing command was under way,
        // checking what the device did matters more than reconnecting it.
        return OperationText::tr("Портата %1 повеќе ја нема: уредот е откачен или исклучен за време на %2.")
                   .arg(f.address.name, command(f)) +
               unclear + QStringLiteral(" ") + OperationText::tr("Проверете го кабелот и дали уредот е вклучен.");
    case Kind::PortSetup:
        return because(OperationText::tr("Линиите DTR и RTS на портата %1 не можат да се подигнат").arg(f.address.name), f.systemCode) +
               QStringLiteral(" ") + OperationText::tr("Проверете дали тоа е вистинската сериска порта и адаптерот.");
    case Kind::PortWrite:
        return because(OperationText::tr("Наредбата %1 не може да се испрати на портата %2").arg(command(f), f.address.name),
                       f.systemCode) +
               QStringLiteral(" ") + OperationText::tr("Проверете го кабелот.");
    case Kind::PortRead:
        return because(OperationText::tr("Портата %1 откажа додека се чекаше одговорот на %2").arg(f.address.name, command(f)),
                       f.systemCode) +
               unclear + QStringLiteral(" ") + OperationText::tr("Проверете го кабелот и уредот.");
    case Kind::NoAnswer:
        // An echo shows that the line hands back what was sent, so the advice concerns the device
        // behind the adapter and leaves the speed out.
        if (f.silence.onlyEcho)
            return OperationText::tr("Уредот на портата %1 не одговори на %2 за %3 милисекунди: стигна само ехото на "
                                  "линијата (испратената рамка, вратена назад).")
                       .arg(f.address.name, command(f))
                       .arg(f.silence.answerMs) +
                   unclear + QStringLiteral(" ") + OperationText::tr("Проверете дали уредот е вклучен и поврзан зад адаптерот.");
        // The limit for the whole wait ran out. It is told in whole seconds, rounded down: 90500
        // ms reads as 90.
        if (f.silence.overallLimit)
            return OperationText::tr("Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори.")
                       .arg(f.address.name, command(f))
                       .arg(f.silence.answerMs / 1000) +
                   unclear + QStringLiteral(" ") + OperationText::tr("Проверете го уредот (хартија, грешка на печатачот).");
        // Plain silence. A wrong speed is a likely cause, so a speed hint ends the text: the
        // server's own setting for a line without a speed, the chosen rate otherwise.
        return OperationText::tr("Уредот на портата %1 не одговори на %2 за %3 милисекунди.")
                   .arg(f.address.name, command(f))
                   .arg(f.silence.answerMs) +
               unclear + QStringLiteral(" ") + OperationText::tr("Проверете дали уредот е вклучен и поврзан на оваа порта.") +
               (rawNetworkLine(f) ? RawLineSpeedHint() : speedHint(f.address.baudRate));
    case Kind::Damaged:
        // The plain "try again" appears only when repeating cannot do something twice. With an
        // unclear outcome the warning takes its place and the cable advice remains.
        return OperationText::tr("Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен (%3).")
                   .arg(f.address.name, command(f), ReplyProblemText(f.replyProblem)) +
               (unclear.isEmpty() ? QStringLiteral(" ") + OperationText::tr("Обидете се повторно; ако се повторува, проверете го кабелот.")
                                  : unclear + QStringLiteral(" ") + OperationText::tr("Ако се повторува, проверете го кабелот."));
    case Kind::Refused:
        return OperationText::tr("Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. "
                              "Проверете го кабелот.")
            .arg(f.address.name, command(f));
    case Kind::NotExecuted:
        return OperationText::tr("Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја "
                              "изврши (бројачот во seq.ini е вратен наназад). Обидете се повторно: следната "
                              "операција добива нов број.")
            .arg(f.address.name, command(f));
    case Kind::BadAddress:
    case Kind::HostNotFound:
    case Kind::ConnectionRefused:
    case Kind::ConnectTimeout:
    case Kind::ComPortRefused: break;  // a network line's own (NetworkFailureText)
    }
    return {};
}

// Gives the reason in a few words, without a full stop, so that it can stand inside another
// sentence; ProbeOutcomeText puts it in parentheses.
QString FailureShortText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    QString what = f.address.isNetwork() ? NetworkFailureShortText(f) : QString();
    // When the network text has already answered, the kind is replaced by None so that the switch
    // leaves `what` as it is.
    switch (what.isEmpty() ? f.kind : Kind::None) {
    case Kind::None: break;
    case Kind::SequenceFile:
        what = f.counter.step == DeviceFailure::FileStep::NotANumber ? OperationText::tr("во seq.ini не стои број")
                                                                 : OperationText::tr("seq.ini не може да се користи");
        break;
    case Kind::PortOpen:
        what = f.address.name.isEmpty()         ? OperationText::tr("не е избрана порта")
               : f.systemCode == EACCES ? OperationText::tr("нема дозвола за портата")
               : f.systemCode == EBUSY  ? OperationText::tr("портата ја користи друга програма")
                                        : OperationText::tr("портата не може да се отвори");
        break;
    case Kind::NoSuchPort: what = OperationText::tr("нема таква порта"); break;
    case Kind::PortGone: what = OperationText::tr("портата повеќе ја нема"); break;
    case Kind::PortSetup: what = OperationText::tr("линиите на портата не можат да се подигнат"); break;
    case Kind::PortWrite: what = OperationText::tr("наредбата не може да се испрати"); break;
    case Kind::PortRead: what = OperationText::tr("портата откажа"); break;
    case Kind::NoAnswer:
        what = f.silence.overallLimit ? OperationText::tr("уредот работеше предолго без одговор")
               : f.silence.onlyEcho   ? OperationText::tr("нема одговор, само ехо")
                              : OperationText::tr("нема одговор");
        break;
    case Kind::Damaged: what = OperationText::tr("оштетен одговор"); break;
    case Kind::Refused: what = OperationText::tr("уредот ја одби рамката како оштетена"); break;
    case Kind::NotExecuted: what = OperationText::tr("земена за повторување, не е извршена"); break;
    case Kind::BadAddress:
    case Kind::HostNotFound:
    case Kind::ConnectionRefused:
    case Kind::ConnectTimeout:
    case Kind::ComPortRefused: break;  // a network line's own (NetworkFailureShortText)
    }
    // Returns before the addition below, which would otherwise start with a bare semicolon when
    // there is no reason to give.
    if (what.isEmpty())
        return {};
    if (!outcomeUnclear(f))
        return what;
    //: A short reason, and that a frame which changes the device may have been carried out all the same.
    return OperationText::tr("%1; уредот можеби ја извршил наредбата").arg(what);
}

// The explanation in the user's language, a blank line, then the English line with the error code.
QString FailureMessage(const DeviceFailure& failure)
{
    return FailureText(failure) + QStringLiteral("\n\n") + ErrorLine(failure);
}

// Explains why input was refused before sending, naming the field by its caption. The kinds are
// tested one after another and a kind without a text gives an empty string.
QString RefusedInputText(const InputProblem& problem, const QString& caption)
{
    if (problem.kind == InputProblem::Kind::Character)
        return OperationText::tr("Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.")
            .arg(PrintableText(problem.character))
            .arg(problem.character.unicode(), 4, 16, QLatin1Char('0'))
            .arg(caption);
    // The character has no visible form, so it is given by its code alone. The number is put in
    // upper case by itself, before it joins the sentence, so that the caption keeps its own case:
    // a line feed reads U+000A.
    if (problem.kind == InputProblem::Kind::Control)
        return OperationText::tr("Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.")
            .arg(QStringLiteral("%1").arg(problem.character.unicode(), 4, 16, QLatin1Char('0')).toUpper())
            .arg(caption);
    if (problem.kind == InputProblem::Kind::DecimalComma)
        return OperationText::tr("Во „%1“ стои запирка, а децималниот знак е точка. Напишете го бројот со точка, "
                              "на пример 18.50.")
            .arg(caption);
    // Has to come before the test for the same kind without a sign. In the other order, fields
    // that accept + or - would be told to use digits only.
    if (problem.kind == InputProblem::Kind::NotANumber && problem.signAllowed)
        return OperationText::tr("„%1“ не е број што уредот го чита во „%2“. Напишете го со цифри и најмногу една "
                                 "децимална точка, со знак + или - напред ако треба, на пример 10.50 или -10.50. "
                                 "Ништо не е испратено.")
            .arg(PrintableDeviceText(problem.text), caption);
    if (problem.kind == InputProblem::Kind::NotANumber)
        return QCoreApplication::translate("OperationText",
                                           "„%1“ не е број што уредот го чита во „%2“. Напишете го само со цифри и "
                                           "најмногу една децимална точка, на пример 55.50 или 2. Ништо не е испратено.")
            .arg(PrintableDeviceText(problem.text), caption);
    if (problem.kind == InputProblem::Kind::StartAfterEnd)
        return QCoreApplication::translate("OperationText",
                                           "Во „%1“ почетниот датум е по крајниот. Поставете го почетниот датум на "
                                           "крајниот или порано. Ништо не е испратено.")
            .arg(caption);
    if (problem.kind == InputProblem::Kind::NoSaleLine)
        return OperationText::tr("„%1“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.")
            .arg(caption);
    // Gives the length in bytes for the device next to the limit of one frame, so the user can see
    // how much has to go.
    if (problem.kind == InputProblem::Kind::TooLong)
        return OperationText::tr("„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.")
            .arg(caption)
            .arg(problem.bytes)
            .arg(Frame::kMaxData);
    return {};
}

// Goes to standard output, not standard error; a script that reads the error line depends on that.
void WriteErrorLine(const DeviceFailure& failure)
{
    WriteText(stdout, ErrorLine(failure) + u'\n');
}

// The text is already decoded here, so the masking is the same as for anything else that is shown.
QString PrintableDeviceText(const QString& text) { return PrintableText(text); }

// Replaces the control characters one for one, so the length stays the same. Line feeds and tabs
// count too: a name holding "A", a line feed and "B" becomes "A·B" and cannot break the line it is
// shown in.
QString PrintableText(const QString& text)
{
    QString printable = text;
    for (QChar& c : printable) {
        // The ranges are those of Unicode: below U+0020, U+007F, and U+0080 to U+009F. Letters
        // beyond them, Cyrillic included, pass unchanged.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            c = u'·';
    }
    return printable;
}

// Decoding comes first because the test for control characters works on Unicode, where a raw byte
// of 0x80 or more would not have the meaning it has on the device.
QString PrintableDeviceText(const QByteArray& bytes) { return PrintableDeviceText(DecodeFromDevice(bytes)); }

// Keeps the order of the bits as given. An empty list gives an empty string, which is why the
// callers test the list before building a sentence.
QString StatusBitsText(const QList<StatusBitRef>& bits)
{
    QStringList captions;
    for (const StatusBitRef& b : bits)
        captions << StatusBitCaption(b.byte, b.bit);
    return captions.join(QStringLiteral(", "));
}

// Collects the refusal bits and the error number, whichever are present, joined by "; ". Both can
// appear together, and the result is empty when the status holds neither.
QString DeviceRefusalReasons(const DecodedStatus& status)
{
    QStringList reasons;
    const QList<StatusBitRef> refusals = status.setBits(StatusBitMeaning::Refusal);
    if (!refusals.isEmpty())
        reasons << StatusBitsText(refusals);
    // Zero stands for no error; any other number is worded by StatusErrorText, even when no
    // refusal bit is set.
    if (status.errorNumber() != 0)
        reasons << OperationText::tr("грешка %1").arg(StatusErrorText(status));
    return reasons.join(QStringLiteral("; "));
}

QString DeviceRefusalText(int command, const DecodedStatus& status)
{
    return OperationText::tr("Уредот ја одби наредбата „%1“ (%2): %3.")
        .arg(commandName(command))
        .arg(command)
        .arg(DeviceRefusalReasons(status));
}

// Shows the data fields of the replies in quotes, separated by commas. Fields "5", "1,1", "5" come
// out as „1,1“, „5“: the third one removes the first and goes to the end.
QString ReplyDataText(const QList<QByteArray>& data)
{
    // A value that comes again (the receipt's numbers at its opening and at its closing) counts where
    // it came last.
    QStringList shown;
    for (const QByteArray& field : data) {
        // An empty field would show as a pair of quotes with nothing in them.
        if (field.isEmpty())
            continue;
        const QString text = QStringLiteral("„%1“").arg(PrintableDeviceText(field));
        // Compares the text as displayed, so two fields that differ only in masked control
        // characters count as the same value.
        shown.removeAll(text);
        shown << text;
    }
    return shown.join(QStringLiteral(", "));
}

// An empty result means that there are no warnings, so callers can leave the sentence out.
QString DeviceWarningText(const DecodedStatus& status)
{
    const QList<StatusBitRef> warnings = status.setBits(StatusBitMeaning::Warning);
    if (warnings.isEmpty())
        return {};
    return OperationText::tr("Предупредување од уредот: %1.").arg(StatusBitsText(warnings));
}

// Tells which step of the receipt the device refused, why, whether later frames were held back,
// and whether the receipt is still open. `closeHint` is the front end's own name for the action
// that closes it.
QString ReceiptRefusalText(const ReceiptResult& receipt, const QString& closeHint)
{
    const ReceiptFrame* frame = receipt.refusedFrame();
    // A receipt that stopped for another cause, such as a lost port, has no refused frame and gets
    // no text here.
    if (!frame)
        return {};
    QString what;
    switch (frame->role) {
    case ReceiptFrame::Role::Opening: what = OperationText::tr("Уредот го одби отворањето на сметката."); break;
    case ReceiptFrame::Role::SaleLine:
        what = OperationText::tr("Уредот ја одби ставката %1 („%2“).").arg(frame->line).arg(PrintableText(frame->itemName));
        break;
    case ReceiptFrame::Role::Payment: what = OperationText::tr("Уредот го одби плаќањето."); break;
    case ReceiptFrame::Role::Closing: what = OperationText::tr("Уредот го одби затворањето на сметката."); break;
    }
    const int index = receipt.result.stoppedAt;
    // The reason comes from the reply at the index where the receipt stopped. The index is checked
    // first, since reading past the list would end in an assertion or worse; without a reply the
    // sentence simply has no reason.
    if (index >= 0 && index < receipt.result.replies.size()) {
        if (const QString reasons = DeviceRefusalReasons(DecodeReplyStatus(receipt.result.replies.at(index)));
            !reasons.isEmpty())
            what += u' ' + QCoreApplication::translate("OperationText", "Причина: %1").arg(reasons) +
                    (reasons.endsWith(u'!') || reasons.endsWith(u'.') ? QString() : QStringLiteral("."));
    }
    // True when frames remain after the refused one. With 5 frames, stopping at index 2 gives 3 <
    // 5 and the sentence is added; stopping at index 4 gives 5 < 5 and it is not.
    if (receipt.result.stoppedAt + 1 < receipt.frames.size())
        what += QStringLiteral(" ") + OperationText::tr("Ништо по тоа не е испратено.");
    // An open receipt stays on the device after the program gives up, so the user is told how to
    // close it.
    if (receipt.leftOpen())
        what += QStringLiteral(" ") + OperationText::tr("Сметката остана отворена на уредот: затворете ја со %1.").arg(closeHint);
    return what;
}

QString TaxRatesQuestion(const std::array<QString, 4>& rates)
{
    // Runs parallel to `rates`: the entry at an index names the tax group of the rate at that
    // index, so the order must follow the array that is written.
    static const char* const groups[4] = {"А", "Б", "В", "Г"};
    QString text = QCoreApplication::translate("OperationText", "Да се запишат даночните стапки во фискалниот уред?");
    text += u'\n';
    for (size_t i = 0; i < rates.size(); ++i)
        text += u'\n' + QCoreApplication::translate("OperationText", "Група %1: „%2“")
                            .arg(QString::fromUtf8(groups[i]), PrintableDeviceText(rates[i]));
    return text;
}

QString ZReportQuestion()
{
    return OperationText::tr("Да се затвори фискалниот ден (Дневен Z)?");
}

QString UserShortDate(const QDate& date)
{
    // Follows the system's regional settings, not the language chosen in the program.
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// One day is written once, a longer span as "first – last". The formatter is called for each date
// shown, so it sets the look of both.
QString SpanText(const ExportSpan& span, const DayFormatter& format)
{
    return span.oneDay() ? format(span.first) : QStringLiteral("%1 – %2").arg(format(span.first), format(span.last));
}

QString ExportPeriodProblemText(ExportPeriodProblem problem, const ExportSpan& period, const QString& startCaption,
                                const QString& endCaption, const DayFormatter& format)
{
    switch (problem) {
    case ExportPeriodProblem::None: return {};
    case ExportPeriodProblem::StartAfterEnd:
        // Each caption and date appears twice, since the text offers two ways out: move the start
        // back or move the end forward. The numbered placeholders let a translation reorder them
        // freely.
        return OperationText::tr("„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, или „%2“ на %3 или подоцна.")
            .arg(startCaption, endCaption, format(period.first), format(period.last));
    }
    return {};
}

// `k` and `n` matter when the period is read in several requests; for one request over the whole
// period there is no progress to count and they are ignored.
QString ExportReadingText(int k, int n, const ExportSpan& span, bool wholePeriod, const DayFormatter& format)
{
    if (wholePeriod)
        return OperationText::tr("Се читаат податоците за периодот %1").arg(SpanText(span, format));
    return OperationText::tr("Се читаат податоците за %1 (%2 од %3)").arg(SpanText(span, format)).arg(k).arg(n);
}

QString ExportCancelledText(const ExportOutcome& outcome)
{
    // With a single request for the period, a count of days would say nothing useful before that
    // request was made.
    if (outcome.wholePeriod && outcome.requestsAsked == 0)
        return OperationText::tr("Извозот е откажан пред да се прочита периодот.");
    //: %1 days read of the period's %n.
    return OperationText::tr("Извозот е откажан по %1 од %n дена.", nullptr, outcome.days).arg(outcome.daysAsked);
}

// Joins consecutive days into runs: 1, 2, 3 and 5 February become "1 – 3" and "5" in the caller's
// format. The days must come in ascending order, because a run grows only while the next date is
// exactly one day later.
QString DayListText(const QList<QDate>& days, const DayFormatter& format)
{
    constexpr int kRunsNamed = 10;  // a longer list ends with "и уште N"
    QStringList runs;
    int named = 0;
    for (qsizetype i = 0; i < days.size();) {
        qsizetype end = i;
        // Moves `end` to the last day of the run that starts at `i`. A repeated date has a
        // distance of 0 and so starts a new run.
        while (end + 1 < days.size() && days.at(end).daysTo(days.at(end + 1)) == 1)
            ++end;
        // Tested with days still left over, so a list of exactly ten runs gets no tail. Twelve
        // separate days give ten names and "и уште 2".
        if (runs.size() == kRunsNamed) {
            runs << OperationText::tr("и уште %1").arg(days.size() - named);
            break;
        }
        runs << SpanText({days.at(i), days.at(end)}, format);
        // Counts days, not runs, because the tail tells how many days are left unnamed.
        named += int(end - i + 1);
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// Reports what went wrong in an export as paragraphs: first a cancellation or an export without
// data, then the days or the period that failed, then a value that was not a number. Several can
// apply at once, and an empty result means there is nothing to report.
QString ExportProblemsText(const ExportOutcome& outcome, const DayFormatter& format)
{
    using Why = FailedDay::Why;
    const QString noWorkbook = OperationText::tr("Не се прочитани никакви податоци, па работна книга не е зачувана.");
    // Day by day a request reads one day; otherwise it reads the period.
    const auto named = [&](const ExportSpan& span) {
        //: The period a request read as a whole: "периодот 01.02.2016 – 03.02.2016".
        return outcome.wholePeriod ? OperationText::tr("периодот %1").arg(SpanText(span, format)) : SpanText(span, format);
    };
    const auto why = [](const FailedDay& day) {
        // A refusal is explained from the device's status, any other failure from the failure
        // itself, together with its English error line.
        return day.why == Why::Refused ? DeviceRefusalText(Cmd::kExportFigures, day.status) : FailureMessage(day.failure);
    };
    QStringList parts;
    QList<QDate> rowDays;
    // Gathers the days behind the rows, since a row may cover more than one day; the cancellation
    // text names them as the contents of the workbook.
    for (const ExportedRow& row : outcome.rows)
        rowDays += row.span.days();

    // A cancelled export may still keep the rows it had read. The text says which days the
    // workbook holds, or that none was saved.
    if (outcome.cancelled) {
        parts << ExportCancelledText(outcome) + QLatin1Char(' ') +
                     (outcome.keepsWorkbook()
                          ? OperationText::tr("Работната книга ги содржи деновите %1.").arg(DayListText(rowDays, format))
                          : noWorkbook);
    } else if (!outcome.keepsWorkbook() && outcome.requestsAsked > 0) {
        // Days that failed are named below, with why.
        parts << (outcome.daysWithoutFigures.isEmpty()
                      ? noWorkbook
                      : OperationText::tr("Не се прочитани никакви податоци, па работна книга не е зачувана: уредот "
                                          "нема податоци за %1.")
                            .arg(outcome.wholePeriod ? named(outcome.period)
                                                     : DayListText(outcome.daysWithoutFigures, format)));
    }

    if (outcome.wholePeriod && !outcome.failedDays.isEmpty()) {
        // A whole-period export makes one request, so its first failure speaks for the period and
        // no list of days is needed.
        const FailedDay& period = outcome.failedDays.first();
        parts << OperationText::tr("Периодот %1 не беше прочитан.").arg(SpanText(period.span, format)) +
                     QStringLiteral("\n\n") + why(period);
    } else if (!outcome.failedDays.isEmpty()) {
        // `outcome.days` fills %n and selects the plural form; the number of failed days goes into
        // %1. Three failures in ten days read as "3 од 10".
        const QList<QDate> failed = outcome.failedDayList();
        //: %1 days of the period's %n were not read; %2 names them.
        QString text = OperationText::tr("%1 од %n дена не беа прочитани: %2.", nullptr, outcome.days)
                           .arg(failed.size())
                           .arg(DayListText(failed, format));
        // When the device could not be reached the export stopped there, so that one failure
        // explains the remaining days and replaces the "first error" paragraph.
        if (!outcome.stoppedBy.ok()) {
            text += QStringLiteral(" ") +
                    OperationText::tr("Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа "
                                      "побарани.") +
                    QStringLiteral("\n\n") + FailureMessage(outcome.stoppedBy);
        } else {
            for (const FailedDay& day : outcome.failedDays) {
                // Days that were not asked have no reason of their own. The search passes over
                // them and stops at the first day with a real failure, so that one cause is shown
                // and not a long list.
                if (day.why != Why::NotAsked) {
                    //: The first failed day (or the period), and what went wrong with it.
                    text += QStringLiteral("\n\n") + OperationText::tr("Прва грешка (%1): %2").arg(named(day.span), why(day));
                    break;
                }
            }
        }
        parts << text;
    }
    // Tests for null, not for empty: a reply that carried an empty value where a number was
    // expected is still reported.
    if (!outcome.notANumber.isNull())
        parts << OperationText::tr("Одговорот за %1 носи „%2“ наместо број; извозот запре таму.")
                         .arg(named(outcome.notANumberSpan), PrintableDeviceText(outcome.notANumber)) +
                     QStringLiteral("\n\nError: '%1' is not a valid floating point value")
                         .arg(PrintableDeviceText(outcome.notANumber));
    return parts.join(QStringLiteral("\n\n"));
}

QString ExportWrittenText(const ExportOutcome& outcome, const DayFormatter& format)
{
    // A whole-period export is described by its period, because its row does not stand for a
    // single day.
    if (outcome.wholePeriod)
        return OperationText::tr("Запишан е %1 ред, за периодот %2.").arg(outcome.rows.size()).arg(SpanText(outcome.period, format));
    // Days without a row are named, so that a row count lower than the number of days is
    // explained.
    const QList<QDate> without = outcome.daysWithoutRow();
    //: %1 rows written for the %n days asked.
    const QString written = OperationText::tr("Запишани редови: %1 од %n дена.", nullptr, outcome.days).arg(outcome.rows.size());
    if (without.isEmpty())
        return written;
    return written + QStringLiteral(" ") + OperationText::tr("Без податоци: %1.").arg(DayListText(without, format));
}

QString WorkbookNotOpenedText(const QString& path)
{
    // The file was saved, so the text leads with where it is; the path is shown with the system's
    // own separators.
    return OperationText::tr("Работната книга е зачувана во „%1“, но нема програма што може да ја отвори. "
                          "Отворете ја со програма за табели (на пример LibreOffice Calc).")
        .arg(QDir::toNativeSeparators(path));
}

QString ExportSheetName()
{
    return OperationText::tr("Фискални податоци");
}

QString TaxRatesVerdictText(RatesVerdict verdict)
{
    switch (verdict) {
    case RatesVerdict::Accepted: return OperationText::tr("Успешна промена!");
    case RatesVerdict::Refused: return OperationText::tr("Неуспешна промена!");
    case RatesVerdict::None: break;
    }
    // Without a verdict the rates may or may not have been stored. The text claims neither and
    // tells the user to read them back.
    return OperationText::tr("Уредот не кажа дали ги прифати стапките. Прочитајте ги со „Од“ (rates).");
}

// Words a search in which no port answered. `asked` can be lower than `listed`, and the text then
// gives both numbers so that the ports left out are not counted as silent.
QString NoPortAnsweredText(int asked, int listed, bool everySpeed)
{
    if (listed == 0)
        return OperationText::tr("Нема ниту еден порт.");
    const QString none = asked < listed
                             ? OperationText::tr("Ниту еден од прашаните порти (%1 од %2) не одговори на барањето за статус.")
                                   .arg(asked)
                                   .arg(listed)
                             : OperationText::tr("Ниту еден од %n порти не одговори на барањето за статус.", nullptr, listed);
    if (!everySpeed)
        return none + QStringLiteral(" ") +
               OperationText::tr("Проверете дали уредот е вклучен и поврзан, па обидете се повторно.");
    // The first and last entries are printed as the range "from – to", so kDeviceBaudRates has to
    // stay in ascending order.
    return none + u' ' +
           QCoreApplication::translate("OperationText",
                                       "Секој порт што се отвора е прашан на сите брзини на уредот (од %1 до %2 бауди). "
                                       "Проверете дали уредот е вклучен и поврзан, па обидете се повторно.")
               .arg(kDeviceBaudRates.front())
               .arg(kDeviceBaudRates.back());
}

// The result for one port, without the port's name, which ProbeListText puts in front.
QString ProbeOutcomeText(const ProbeResult& result)
{
    // A rate of zero or less means that there is no speed to report, as on a line whose speed the
    // program does not set.
    if (result.answered && result.baudRate <= 0)
        return OperationText::tr("одговори");
    if (result.answered)
        return QCoreApplication::translate("OperationText", "одговори на %1 бауди").arg(result.baudRate);
    // After several speeds the number tried is given as well; the reason in parentheses is the one
    // failure the result keeps.
    if (result.speedsAsked > 1)
        return QCoreApplication::translate("OperationText", "не одговори на ниту една од %1 брзини (%2)")
            .arg(result.speedsAsked)
            .arg(FailureShortText(result.failure));
    return OperationText::tr("не одговори (%1)").arg(FailureShortText(result.failure));
}

// Turns a rate as the device or user writes it into a short caption: "18.00" becomes "18%" and
// "5.50" becomes "5.5%". Text that is not a plain number keeps its form and still gets the percent
// sign; blank input gives an empty caption.
QString TaxRateCaption(const QString& rate)
{
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?$"));
    QString shown = rate.trimmed();
    if (shown.isEmpty())
        return {};
    // The decimal point is required because zeros before it count: without this test "20" would
    // shrink to "2%".
    if (number.match(shown).hasMatch() && shown.contains(u'.')) {
        while (shown.endsWith(u'0'))
            shown.chop(1);
        // Once the zeros are gone the point may be left at the end, as in "0." from "0.00", which
        // then becomes "0".
        if (shown.endsWith(u'.'))
            shown.chop(1);
    }
    return PrintableDeviceText(shown) + u'%';
}

QString ProbeFoundText(const ProbeResult& found)
{
    // Leaves the speed out under the same condition as ProbeOutcomeText.
    if (found.baudRate <= 0)
        return OperationText::tr("Уредот одговори на %1.").arg(found.port.name);
    return OperationText::tr("Уредот одговори на портот %1 на %2 бауди.").arg(found.port.name).arg(found.baudRate);
}

// One line per port, in the order of the results. Port names are masked, so a control character in
// one cannot split its line.
QString ProbeListText(const QList<ProbeResult>& results)
{
    QStringList lines;
    for (const ProbeResult& result : results)
        lines << QStringLiteral("%1: %2").arg(PrintableText(result.port.name), ProbeOutcomeText(result));
    return lines.join(u'\n');
}
