/*
 * Turns a DeviceFailure into words in three forms: FailureText explains it in the user's language
 * and says what to do, FailureShortText gives a few words, and FailureComponentText gives a fixed
 * English line with the system's code. FailureMessage joins the first and the last. For network
 * lines the functions of network_text are asked first, and an empty answer from them means that
 * the common wording below applies. Where a frame may have changed the device although no usable
 * reply came, the long and the short text both say so, and the long one asks the user to look
 * before repeating.
 */
#include "failure_text.h"

#include "input_text.h"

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

// The context of these texts in the catalogs.
struct DeviceFailureText {
    // The catalog context of these texts. The symbolic link text in sequenceFileText spells the
    // same name out as a string, so the two have to change together.
    Q_DECLARE_TR_FUNCTIONS(DeviceFailureText)
};

// The names are written to stand inside quotation marks in a sentence. A number without a name of
// its own gets the general word for a command, so the result is never empty.
QString commandName(int command)
{
    switch (command) {
    case Cmd::kOpenReceipt: return DeviceFailureText::tr("отворање сметка");
    case Cmd::kSaleLine: return DeviceFailureText::tr("ставка на сметка");
    case Cmd::kPayment: return DeviceFailureText::tr("плаќање");
    case Cmd::kCloseReceipt: return DeviceFailureText::tr("затворање сметка");
    case Cmd::kSetDateTime: return DeviceFailureText::tr("датум и час");
    case Cmd::kReport: return DeviceFailureText::tr("извештај");
    case Cmd::kServiceSum: return DeviceFailureText::tr("службени пари");
    case Cmd::kStatus: return DeviceFailureText::tr("статус");
    case Cmd::kFiscalMemoryShort:
    case Cmd::kFiscalMemoryFull: return DeviceFailureText::tr("извештај од ФМ");
    case Cmd::kWriteTaxRates: return DeviceFailureText::tr("запис на ДДВ стапки");
    case Cmd::kReadTaxRates: return DeviceFailureText::tr("читање на ДДВ стапки");
    case Cmd::kOperatorsReport: return DeviceFailureText::tr("извештај по оператори");
    case Cmd::kExportFigures: return DeviceFailureText::tr("податоци за табела");
    case Cmd::kManualTransfer: return DeviceFailureText::tr("рачен трансфер");
    default: return DeviceFailureText::tr("наредба");
    }
}

// The frame that failed: "„статус“ (наредба 74)"; the Z report by its own name.
QString command(const DeviceFailure& f)
{
    // The effect is asked before the number, because by its number this frame would get just the
    // general word for a report.
    const QString name = f.effect == FrameEffect::ClosesDay ? DeviceFailureText::tr("дневен Z извештај") : commandName(f.command);
    return DeviceFailureText::tr("„%1“ (наредба %2)").arg(name).arg(f.command);
}

// What a frame that changes the device may have done when no reply said whether it was carried out.
QString mayHaveDone(const DeviceFailure& f)
{
    // The effect decides first, and only receipt frames go on to the second switch, where the
    // command tells which step it was. The results are clauses that complete "можеби %1", so they
    // begin with a small letter and have no full stop.
    switch (f.effect) {
    case FrameEffect::Reads: return {};
    case FrameEffect::ClosesDay: return DeviceFailureText::tr("го затворил фискалниот ден и го отпечатил Z извештајот");
    case FrameEffect::StartsTransfer: return DeviceFailureText::tr("го започнал рачниот трансфер");
    case FrameEffect::ServiceSum: return DeviceFailureText::tr("ја внел службената сума");
    case FrameEffect::SetsClock: return DeviceFailureText::tr("ги поставил датумот и часот");
    case FrameEffect::WritesTaxRates: return DeviceFailureText::tr("ги запишал стапките на ДДВ");
    case FrameEffect::Receipt: break;
    }
    // Reached for receipt frames only; a receipt command not listed gets the general clause that
    // the receipt was changed.
    switch (f.command) {
    case Cmd::kOpenReceipt: return DeviceFailureText::tr("ја отворил сметката");
    case Cmd::kSaleLine: return DeviceFailureText::tr("ја внел ставката во сметката");
    case Cmd::kPayment: return DeviceFailureText::tr("го внел плаќањето");
    case Cmd::kCloseReceipt: return DeviceFailureText::tr("ја затворил и отпечатил сметката");
    default: return DeviceFailureText::tr("ја променил сметката");
    }
}

// The frame changes the device, went out, and no reply said whether the device carried it out.
bool outcomeUnclear(const DeviceFailure& f)
{
    // Reading frames are left out because repeating them changes nothing on the device; this also
    // keeps the empty clause of mayHaveDone out of the sentence.
    return f.mayHaveRun && f.effect != FrameEffect::Reads;
}

// After an unclear outcome: not "try again", but look first. Starts with a blank.
QString lookBeforeRepeating(const DeviceFailure& f)
{
    // The leading blank lets callers append this text, or an empty string in its place, without
    // caring about spacing.
    return QStringLiteral(" ") + DeviceFailureText::tr("Уредот можеби ја извршил наредбата: можеби %1. Пред да ја повторите, погледнете го "
                          "статусот на уредот и што отпечатил.")
        .arg(mayHaveDone(f));
}

// The system's error code in words, after a colon: "...: нема дозвола."
QString because(const QString& text, int systemCode)
{
    //: What could not be done, and the system's reason: "Портата ttyS0 (/dev/ttyS0) не може да се отвори: нема дозвола."
    return systemCode ? DeviceFailureText::tr("%1: %2.").arg(text, SystemErrorWords(systemCode))
                      //: What could not be done, as a sentence.
                      : DeviceFailureText::tr("%1.").arg(text);
}

// The group that may open the device: the device's own, "dialout" when it cannot be told.
QString accessGroup(const QString& path)
{
    // The group is looked up on the device file itself, since systems differ in which one owns
    // serial ports.
    const QString group = OwningGroupName(path);
    return group.isEmpty() ? QStringLiteral("dialout") : group;
}

// A device set to another line speed hears only noise and says nothing: the line's speed is among the
// first things to check, at the usual one too.
QString speedHint(qint32 baudRate)
{
    // Without a known speed there is nothing to compare, so no hint is given.
    if (baudRate <= 0)
        return {};
    // The usual speed is mentioned only when the line runs at another one. The remark brings its
    // own blank because %2 follows the word before it directly.
    const QString usual = baudRate == kDefaultBaudRate ? QString() : QStringLiteral(" ") + DeviceFailureText::tr("(вообичаено е %1)").arg(kDefaultBaudRate);
    // The first arg fills both places of %1, the second the optional remark.
    return QStringLiteral(" ") + DeviceFailureText::tr("Линијата е на %1 бауди: проверете дали и уредот е поставен на %1 бауди%2 "
                          "или изберете ја неговата брзина.")
        .arg(baudRate)
        .arg(usual);
}

// A socket:// line: its speed is the server's own setting, not fptool's.
bool rawNetworkLine(const DeviceFailure& f) { return !f.address.hasSpeed(); }

// Tells the causes apart from the one that leaves the least to say: no port chosen, no permission,
// port in use, then everything else with the system's reason.
QString openText(const DeviceFailure& f)
{
    // Comes first because without a name the other texts would have an empty place where the port
    // should stand.
    if (f.address.name.isEmpty())
        return DeviceFailureText::tr("Не е избран порт. Изберете порт со „Избери порт“.");
    // The group stands twice in the text, in the sentence and in the command to copy. Logging out
    // is part of the advice because a session takes its groups at login.
    if (f.systemCode == EACCES) {
        const QString group = accessGroup(f.path);
        return DeviceFailureText::tr("Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ "
                              "(sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.")
            .arg(f.path, group);
    }
    if (f.systemCode == EBUSY)
        return DeviceFailureText::tr("Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.")
            .arg(f.address.name);
    return because(DeviceFailureText::tr("Портата %1 (%2) не може да се отвори").arg(f.address.name, f.path), f.systemCode) +
           QStringLiteral(" ") + DeviceFailureText::tr("Проверете го уредот и кабелот или изберете друга порта.");
}

// Chooses the text by the step at which the counter file failed and, within a step, by the
// system's code. Every branch ends by saying that nothing was sent, so the user knows that the
// operation can be repeated without looking at the device first.
QString sequenceFileText(const DeviceFailure& f)
{
    using Step = DeviceFailure::FileStep;
    const QString shownPath = QDir::toNativeSeparators(f.path);  // as the system writes it
    const QString nothingSent = QStringLiteral(" ") + DeviceFailureText::tr("Ништо не е испратено до уредот.");
    // Already includes nothingSent; a branch that ends with checkIt must not add it again.
    const QString checkIt = QStringLiteral(" ") + DeviceFailureText::tr("Проверете ја датотеката и правата на папката.") + nothingSent;
    // Another program holds it open (on Windows: a sharing violation, a range it locked).
    if (f.systemCode == kFileInUse)
        return DeviceFailureText::tr("Бројачот на рамки %1 е отворен во друга програма. Затворете го таму, па обидете "
                                 "се повторно.")
                   .arg(shownPath) +
               nothingSent;
    // The step is asked only after the test for a file in use, so that case gets the same advice
    // at whichever step it appears.
    switch (f.counter.step) {
    // The file was read but its content does not serve, so no system code is mentioned and the
    // text says what to write into it.
    case Step::NotANumber:
        return DeviceFailureText::tr("Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред "
                              "(на пример 32).")
                   .arg(shownPath) +
               nothingSent;
    case Step::Open:
        // A missing file and a path that is no regular file can be put right by the user, so each
        // gets its own instruction; other codes are given in words.
        if (f.systemCode == ENOENT)
            return DeviceFailureText::tr("Бројачот на рамки %1 го нема. Создајте ја датотеката со бројот 32 во првиот ред "
                                  "и проверете дали во папката може да се запишува.")
                       .arg(shownPath) +
                   nothingSent;
        if (f.systemCode == EINVAL)
            return DeviceFailureText::tr("Бројачот на рамки %1 не е обична датотека. Ставете таму датотека со бројот 32 "
                                  "во првиот ред.")
                       .arg(shownPath) +
                   nothingSent;
        return because(DeviceFailureText::tr("Бројачот на рамки %1 не може да се отвори").arg(shownPath), f.systemCode) + checkIt;
    case Step::Lock:
        // The code of a lock that would have to wait: another program holds it, so waiting is the
        // advice rather than checking permissions.
        if (f.systemCode == EWOULDBLOCK)
            return DeviceFailureText::tr("Бројачот на рамки %1 го држи заклучен друга програма и не го пушта. Почекајте "
                                  "таа да заврши, па обидете се повторно.")
                       .arg(shownPath) +
                   nothingSent;
        return because(DeviceFailureText::tr("Бројачот на рамки %1 не може да се заклучи").arg(shownPath), f.systemCode) + checkIt;
    case Step::Read:
        return because(DeviceFailureText::tr("Бројачот на рамки %1 не може да се прочита").arg(shownPath), f.systemCode) + checkIt;
    // Names the folder instead of the file, because that is where the creation failed.
    // absolutePath gives the full folder even when the path is relative.
    case Step::Create:
        return because(DeviceFailureText::tr("Бројачот на рамки не може да се запише: во папката %1 не може да се создаде "
                                      "датотека")
                           .arg(QDir::toNativeSeparators(QFileInfo(f.path).absolutePath())),
                       f.systemCode) +
               QStringLiteral(" ") + DeviceFailureText::tr("Проверете ги правата на папката и местото на дискот.") + nothingSent;
    case Step::Link:
        return QCoreApplication::translate("DeviceFailureText",
                                           "Бројачот на рамки %1 е симболичка врска што не се следи: туѓа е, или е во "
                                           "папка во која можат да пишуваат и други корисници. Избришете ја врската "
                                           "или работете во своја папка во која пишувате само вие (fptool "
                                           "--user-folder, fptool-cli --work-dir).")
                   .arg(shownPath) +
               nothingSent;
    // A write failure and a failure with no step recorded share the last text below.
    case Step::Write:
    case Step::None: break;
    }
    return because(DeviceFailureText::tr("Бројачот на рамки %1 не може да се запише").arg(shownPath), f.systemCode) + checkIt;
}

// The English text of a counter file that could not be used, as the file functions give it.
QString sequenceFileComponentText(const DeviceFailure& f)
{
    using Step = DeviceFailure::FileStep;
    // The line as the text quotes it: at most 40 characters, an ellipsis when cut, and each control
    // character as '?', so that it stays one short line whatever the file holds.
    constexpr qsizetype kExcerptLength = 40;
    // A missing file has a fixed wording here, limited to the Open step; every other code is
    // worded by SystemErrorText.
    const auto fileText = [&f](const char* what) {
        const QString reason = f.counter.step == Step::Open && f.systemCode == ENOENT ? QStringLiteral("The file does not exist")
                                                                                   : SystemErrorText(f.systemCode);
        return QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), f.path, reason);
    };
    switch (f.counter.step) {
    case Step::NotANumber: {
        // Cut before the loop, so at most 40 characters are looked at and changed, and the line
        // kept in the failure stays as it was read.
        QString shown = f.counter.lineRead.left(kExcerptLength);
        for (QChar& c : shown) {
            if (c.category() == QChar::Other_Control)
                c = u'?';
        }
        // Compares the full line, not the cut one: 40 characters are shown whole, 41 become 40 and
        // an ellipsis.
        if (f.counter.lineRead.size() > kExcerptLength)
            shown += u'…';
        // A first line "abc" gives 'abc' is not a valid integer value; an empty line leaves the
        // quotes empty.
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
    // Two digits, padded with a zero, in capitals: 10 gives "0A" and 255 gives "FF".
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

// Makes the table of names above available outside this file, including its general word for an
// unknown number.
QString DeviceCommandName(int command) { return commandName(command); }

// Returns a fragment without a capital or full stop, since FailureText puts it in brackets inside
// its own sentence.
QString ReplyProblemText(const ReplyProblem& problem)
{
    using Kind = ReplyProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NoStart:
        // A negative byte means that there is no value to show, so the text then does without it.
        // Zero is a real byte and is shown as "00".
        return problem.byte >= 0
                   ? DeviceFailureText::tr("бајтот %1 (хекс.) стои таму каде што треба да почне одговорот").arg(hexByte(problem.byte))
                   : DeviceFailureText::tr("одговорот не почнува со бајтот 01");
    case Kind::LengthTooSmall:
        return problem.byte >= 0 ? DeviceFailureText::tr("бајтот за должина %1 (хекс.) е премал за одговор").arg(hexByte(problem.byte))
                                 : DeviceFailureText::tr("бајтот за должина е премал за одговор");
    case Kind::NoSeparator:
        // Positions count from 0 in the problem and from 1 in the text: position 9 is called byte
        // 10.
        return DeviceFailureText::tr("по податоците нема раздвојувач 04 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::NoDataEnd:
        return DeviceFailureText::tr("по статусните бајти нема 05 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::NoEndByte:
        return DeviceFailureText::tr("нема завршен бајт 03 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::WrongChecksum:
        return DeviceFailureText::tr("контролниот збир не одговара");
    case Kind::BrokenOff:
        return DeviceFailureText::tr("одговорот прекина по %1 бајти").arg(problem.count);
    }
    return {};
}

// These texts do not go through the catalogs, so they read the same in every program language.
// Several kinds share one wording, such as a port that is missing and one that would not open, and
// only the code then tells them apart.
QString FailureComponentText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    // The code is appended whatever it is, so a failure without one reads "(Error: 0)".
    const auto withCode = [&f](const char* text) {
        return QStringLiteral("%1 (Error: %2)").arg(QLatin1String(text)).arg(f.systemCode);
    };
    // Asked for every failure, before the switch; an empty answer means that it has no wording of
    // its own for this one.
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
    // If the network wording was empty for one of these kinds too, the result is empty.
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
    // The prefix is added without a look at the kind, so for Kind::None just "Error: " remains.
    // Callers should have a real failure at hand.
    return QStringLiteral("Error: ") + FailureComponentText(failure);
}

// Works on a copy whose name and path are made printable first, so that every text built from it,
// in the helpers too, shows the cleaned form. Most texts follow one order: what happened, whether
// the command may have been carried out, what to check.
QString FailureText(const DeviceFailure& failure)
{
    using Kind = DeviceFailure::Kind;
    // The port as typed may hold anything: shown with its control characters as "·".
    DeviceFailure f = failure;
    f.address.name = PrintableText(failure.address.name);
    f.path = PrintableText(failure.path);
    // After a frame that changes the device went out unanswered: look before repeating it.
    const QString unclear = outcomeUnclear(f) ? lookBeforeRepeating(f) : QString();
    // The network texts get the command and the warning ready made, so they can place them in
    // their own sentences. An empty result falls through to the switch, which therefore also
    // serves network lines.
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
    // The path is added only when it says more than the name. The longer text also mentions
    // virtual ports, which vanish together with the program that provides them.
    case Kind::NoSuchPort:
        if (f.path.isEmpty() || f.path == f.address.name)  // COM7 on Windows: the name is the device
            return DeviceFailureText::tr("Нема таква порта %1. Приклучете го уредот или изберете друга порта.").arg(f.address.name);
        return DeviceFailureText::tr("Нема таква порта %1 (%2). Приклучете го уредот или изберете друга порта; виртуелна "
                              "порта постои само додека работи програмата што ја објавува.")
            .arg(f.address.name, f.path);
    // The port was lost while a command was under way, so the command is named and the warning
    // follows before the advice on the cable.
    case Kind::PortGone:
        return DeviceFailureText::tr("Портата %1 повеќе ја нема: уредот е откачен или исклучен за време на %2.")
                   .arg(f.address.name, command(f)) +
               unclear + QStringLiteral(" ") + DeviceFailureText::tr("Проверете го кабелот и дали уредот е вклучен.");
    case Kind::PortSetup:
        return because(DeviceFailureText::tr("Линиите DTR и RTS на портата %1 не можат да се подигнат").arg(f.address.name), f.systemCode) +
               QStringLiteral(" ") + DeviceFailureText::tr("Проверете дали тоа е вистинската сериска порта и адаптерот.");
    case Kind::PortWrite:
        return because(DeviceFailureText::tr("Наредбата %1 не може да се испрати на портата %2").arg(command(f), f.address.name),
                       f.systemCode) +
               QStringLiteral(" ") + DeviceFailureText::tr("Проверете го кабелот.");
    case Kind::PortRead:
        return because(DeviceFailureText::tr("Портата %1 откажа додека се чекаше одговорот на %2").arg(f.address.name, command(f)),
                       f.systemCode) +
               unclear + QStringLiteral(" ") + DeviceFailureText::tr("Проверете го кабелот и уредот.");
    case Kind::NoAnswer:
        // An echo proves that the line carries data back, so the advice turns to the device behind
        // the adapter and no speed hint is given.
        if (f.silence.onlyEcho)
            return DeviceFailureText::tr("Уредот на портата %1 не одговори на %2 за %3 милисекунди: стигна само ехото на "
                                  "линијата (испратената рамка, вратена назад).")
                       .arg(f.address.name, command(f))
                       .arg(f.silence.answerMs) +
                   unclear + QStringLiteral(" ") + DeviceFailureText::tr("Проверете дали уредот е вклучен и поврзан зад адаптерот.");
        // For this limit the time is shown in whole seconds: 90500 ms becomes 90. The advice is
        // about paper and printer, since the device was at work and not silent.
        if (f.silence.overallLimit)
            return DeviceFailureText::tr("Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори.")
                       .arg(f.address.name, command(f))
                       .arg(f.silence.answerMs / 1000) +
                   unclear + QStringLiteral(" ") + DeviceFailureText::tr("Проверете го уредот (хартија, грешка на печатачот).");
        // Plain silence may come from a wrong line speed, so a hint on it ends the text. A line
        // without a speed setting of its own gets the hint for raw network lines instead.
        return DeviceFailureText::tr("Уредот на портата %1 не одговори на %2 за %3 милисекунди.")
                   .arg(f.address.name, command(f))
                   .arg(f.silence.answerMs) +
               unclear + QStringLiteral(" ") + DeviceFailureText::tr("Проверете дали уредот е вклучен и поврзан на оваа порта.") +
               (rawNetworkLine(f) ? RawLineSpeedHint() : speedHint(f.address.baudRate));
    // "Try again" is said only when repeating can do no harm. If the frame may have been carried
    // out, the warning takes its place and only the advice on the cable remains.
    case Kind::Damaged:
        return DeviceFailureText::tr("Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен (%3).")
                   .arg(f.address.name, command(f), ReplyProblemText(f.replyProblem)) +
               (unclear.isEmpty() ? QStringLiteral(" ") + DeviceFailureText::tr("Обидете се повторно; ако се повторува, проверете го кабелот.")
                                  : unclear + QStringLiteral(" ") + DeviceFailureText::tr("Ако се повторува, проверете го кабелот."));
    case Kind::Refused:
        return DeviceFailureText::tr("Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. "
                              "Проверете го кабелот.")
            .arg(f.address.name, command(f));
    // The device took the frame for a repetition of the one before, so it did nothing with it.
    // That is why this text can advise trying again at once.
    case Kind::NotExecuted:
        return DeviceFailureText::tr("Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја "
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

// Finds the short reason first and adds the remark about an unclear outcome at the end, so that
// the remark is worded in one place for serial and network lines.
QString FailureShortText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    QString what = f.address.isNetwork() ? NetworkFailureShortText(f) : QString();
    // A reason already found for a network line is kept: the switch is then given Kind::None,
    // whose case changes nothing.
    switch (what.isEmpty() ? f.kind : Kind::None) {
    case Kind::None: break;
    case Kind::SequenceFile:
        what = f.counter.step == DeviceFailure::FileStep::NotANumber ? DeviceFailureText::tr("во seq.ini не стои број")
                                                                 : DeviceFailureText::tr("seq.ini не може да се користи");
        break;
    case Kind::PortOpen:
        // The order matters as in openText: without a chosen port the system's code is not looked
        // at.
        what = f.address.name.isEmpty()         ? DeviceFailureText::tr("не е избрана порта")
               : f.systemCode == EACCES ? DeviceFailureText::tr("нема дозвола за портата")
               : f.systemCode == EBUSY  ? DeviceFailureText::tr("портата ја користи друга програма")
                                        : DeviceFailureText::tr("портата не може да се отвори");
        break;
    case Kind::NoSuchPort: what = DeviceFailureText::tr("нема таква порта"); break;
    case Kind::PortGone: what = DeviceFailureText::tr("портата повеќе ја нема"); break;
    case Kind::PortSetup: what = DeviceFailureText::tr("линиите на портата не можат да се подигнат"); break;
    case Kind::PortWrite: what = DeviceFailureText::tr("наредбата не може да се испрати"); break;
    case Kind::PortRead: what = DeviceFailureText::tr("портата откажа"); break;
    case Kind::NoAnswer:
        what = f.silence.overallLimit ? DeviceFailureText::tr("уредот работеше предолго без одговор")
               : f.silence.onlyEcho   ? DeviceFailureText::tr("нема одговор, само ехо")
                              : DeviceFailureText::tr("нема одговор");
        break;
    case Kind::Damaged: what = DeviceFailureText::tr("оштетен одговор"); break;
    case Kind::Refused: what = DeviceFailureText::tr("уредот ја одби рамката како оштетена"); break;
    case Kind::NotExecuted: what = DeviceFailureText::tr("земена за повторување, не е извршена"); break;
    case Kind::BadAddress:
    case Kind::HostNotFound:
    case Kind::ConnectionRefused:
    case Kind::ConnectTimeout:
    case Kind::ComPortRefused: break;  // a network line's own (NetworkFailureShortText)
    }
    // With no reason there is nothing to attach the remark to, so the result stays empty even for
    // an unclear outcome.
    if (what.isEmpty())
        return {};
    if (!outcomeUnclear(f))
        return what;
    //: A short reason, and that a frame which changes the device may have been carried out all the same.
    return DeviceFailureText::tr("%1; уредот можеби ја извршил наредбата").arg(what);
}

QString FailureMessage(const DeviceFailure& failure)
{
    // The explanation comes first and the English error line last, with an empty line between
    // them, so the fixed line is easy to find in any language.
    return FailureText(failure) + QStringLiteral("\n\n") + ErrorLine(failure);
}

void WriteErrorLine(const DeviceFailure& failure)
{
    // Goes to standard output, not to standard error, so redirecting the error stream alone does
    // not catch this line.
    WriteText(stdout, ErrorLine(failure) + u'\n');
}
