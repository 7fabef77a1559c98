#include "operation_text.h"

#include "network_text.h"
#include "status_text.h"
#include "system_errors.h"

#include "device/charset.h"
#include "device/frame.h"
#include "device/serial_link.h"
#include "device/status.h"
#include "platform/files.h"
#include "platform/ownership.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <cerrno>
#include <cstdio>

namespace {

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

// The frame that failed: "„статус“ (наредба 74)"; the Z report by its own name.
QString command(const DeviceFailure& f)
{
    const QString name = f.effect == FrameEffect::ClosesDay ? QStringLiteral("дневен Z извештај") : commandName(f.command);
    return QStringLiteral("„%1“ (наредба %2)").arg(name).arg(f.command);
}

// What a frame that changes the device may have done when no reply said whether it was carried out.
QString mayHaveDone(const DeviceFailure& f)
{
    switch (f.effect) {
    case FrameEffect::Reads: return {};
    case FrameEffect::ClosesDay: return QStringLiteral("го затворил фискалниот ден и го отпечатил Z извештајот");
    case FrameEffect::StartsTransfer: return QStringLiteral("го започнал рачниот трансфер");
    case FrameEffect::ServiceSum: return QStringLiteral("ја внел службената сума");
    case FrameEffect::SetsClock: return QStringLiteral("ги поставил датумот и часот");
    case FrameEffect::WritesTaxRates: return QStringLiteral("ги запишал стапките на ДДВ");
    case FrameEffect::Receipt: break;
    }
    switch (f.command) {
    case Cmd::kOpenReceipt: return QStringLiteral("ја отворил сметката");
    case Cmd::kSaleLine: return QStringLiteral("ја внел ставката во сметката");
    case Cmd::kPayment: return QStringLiteral("го внел плаќањето");
    case Cmd::kCloseReceipt: return QStringLiteral("ја затворил и отпечатил сметката");
    default: return QStringLiteral("ја променил сметката");
    }
}

// The frame changes the device, went out, and no reply said whether the device carried it out.
bool outcomeUnclear(const DeviceFailure& f)
{
    return f.mayHaveRun && f.effect != FrameEffect::Reads;
}

// After an unclear outcome: not "try again", but look first. Starts with a blank.
QString lookBeforeRepeating(const DeviceFailure& f)
{
    return QStringLiteral(" Уредот можеби ја извршил наредбата: можеби %1. Пред да ја повторите, погледнете го "
                          "статусот на уредот и што отпечатил.")
        .arg(mayHaveDone(f));
}

// The system's error code in words, after a colon: "...: нема дозвола."
QString because(const QString& text, int systemCode)
{
    return systemCode ? QStringLiteral("%1: %2.").arg(text, SystemErrorWords(systemCode)) : text + u'.';
}

// The group that may open the device: the device's own, "dialout" when it cannot be told.
QString accessGroup(const QString& path)
{
    const QString group = OwningGroupName(path);
    return group.isEmpty() ? QStringLiteral("dialout") : group;
}

// A device set to another line speed hears only noise and says nothing: the line's speed is among the
// first things to check, at the usual one too.
QString speedHint(qint32 baudRate)
{
    if (baudRate <= 0)
        return {};
    const QString usual = baudRate == kDefaultBaudRate ? QString() : QStringLiteral(" (вообичаено е %1)").arg(kDefaultBaudRate);
    return QStringLiteral(" Линијата е на %1 бауди: проверете дали и уредот е поставен на %1 бауди%2 "
                          "или изберете ја неговата брзина.")
        .arg(baudRate)
        .arg(usual);
}

// A socket:// line: its speed is the server's own setting, not fptool's.
bool rawNetworkLine(const DeviceFailure& f)
{
    const AddressParse parse = ParseNetworkAddress(f.port);
    return parse.ok() && parse.address.kind == NetworkAddress::Kind::Raw;
}

QString openText(const DeviceFailure& f)
{
    if (f.port.isEmpty())
        return QStringLiteral("Не е избран порт. Изберете порт со „Избери порт“.");
    if (f.systemCode == EACCES) {
        const QString group = accessGroup(f.path);
        return QStringLiteral("Немате дозвола да го отворите %1. Додадете го корисникот во групата „%2“ "
                              "(sudo usermod -aG %2 $USER), па одјавете се и најавете се повторно.")
            .arg(f.path, group);
    }
    if (f.systemCode == EBUSY)
        return QStringLiteral("Портата %1 ја користи друга програма. Затворете ја таа програма, па обидете се повторно.")
            .arg(f.port);
    return because(QStringLiteral("Портата %1 (%2) не може да се отвори").arg(f.port, f.path), f.systemCode) +
           QStringLiteral(" Проверете го уредот и кабелот или изберете друга порта.");
}

QString sequenceFileText(const DeviceFailure& f)
{
    using Step = DeviceFailure::FileStep;
    const QString nothingSent = QStringLiteral(" Ништо не е испратено до уредот.");
    const QString checkIt = QStringLiteral(" Проверете ја датотеката и правата на папката.") + nothingSent;
    switch (f.fileStep) {
    case Step::NotANumber:
        return QStringLiteral("Во бројачот на рамки %1 не стои број. Запишете број во неговиот прв ред "
                              "(на пример 32).")
                   .arg(f.path) +
               nothingSent;
    case Step::Open:
        if (f.systemCode == ENOENT)
            return QStringLiteral("Бројачот на рамки %1 го нема. Создајте ја датотеката со бројот 32 во првиот ред "
                                  "и проверете дали во папката може да се запишува.")
                       .arg(f.path) +
                   nothingSent;
        if (f.systemCode == EINVAL)
            return QStringLiteral("Бројачот на рамки %1 не е обична датотека. Ставете таму датотека со бројот 32 "
                                  "во првиот ред.")
                       .arg(f.path) +
                   nothingSent;
        return because(QStringLiteral("Бројачот на рамки %1 не може да се отвори").arg(f.path), f.systemCode) + checkIt;
    case Step::Lock:
        if (f.systemCode == EWOULDBLOCK)
            return QStringLiteral("Бројачот на рамки %1 го држи заклучен друга програма и не го пушта. Почекајте "
                                  "таа да заврши, па обидете се повторно.")
                       .arg(f.path) +
                   nothingSent;
        return because(QStringLiteral("Бројачот на рамки %1 не може да се заклучи").arg(f.path), f.systemCode) + checkIt;
    case Step::Read:
        return because(QStringLiteral("Бројачот на рамки %1 не може да се прочита").arg(f.path), f.systemCode) + checkIt;
    case Step::Create:
        return because(QStringLiteral("Бројачот на рамки не може да се запише: во папката %1 не може да се создаде "
                                      "датотека")
                           .arg(QDir::toNativeSeparators(QFileInfo(f.path).absolutePath())),
                       f.systemCode) +
               QStringLiteral(" Проверете ги правата на папката и местото на дискот.") + nothingSent;
    case Step::Link:
        return QCoreApplication::translate("OperationText",
                                           "Бројачот на рамки %1 е симболичка врска што не се следи: туѓа е, или е во "
                                           "папка во која можат да пишуваат и други корисници. Избришете ја врската "
                                           "или работете во своја папка во која пишувате само вие (fptool "
                                           "--user-folder, fptool-cli --work-dir).")
                   .arg(f.path) +
               nothingSent;
    case Step::Write:
    case Step::None: break;
    }
    return because(QStringLiteral("Бројачот на рамки %1 не може да се запише").arg(f.path), f.systemCode) + checkIt;
}

// The English text of a counter file that could not be used, as the file functions give it.
QString sequenceFileComponentText(const DeviceFailure& f)
{
    using Step = DeviceFailure::FileStep;
    // The line as the text quotes it: at most 40 characters, an ellipsis when cut, and each control
    // character as '?', so that it stays one short line whatever the file holds.
    constexpr qsizetype kExcerptLength = 40;
    const auto fileText = [&f](const char* what) {
        const QString reason = f.fileStep == Step::Open && f.systemCode == ENOENT ? QStringLiteral("The file does not exist")
                                                                                   : SystemErrorText(f.systemCode);
        return QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), f.path, reason);
    };
    switch (f.fileStep) {
    case Step::NotANumber: {
        QString shown = f.lineRead.left(kExcerptLength);
        for (QChar& c : shown) {
            if (c.category() == QChar::Other_Control)
                c = u'?';
        }
        if (f.lineRead.size() > kExcerptLength)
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
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString DeviceCommandName(int command) { return commandName(command); }

QString ReplyProblemText(const ReplyProblem& problem)
{
    using Kind = ReplyProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NoStart:
        return problem.byte >= 0
                   ? QStringLiteral("бајтот %1 (хекс.) стои таму каде што треба да почне одговорот").arg(hexByte(problem.byte))
                   : QStringLiteral("одговорот не почнува со бајтот 01");
    case Kind::LengthTooSmall:
        return problem.byte >= 0 ? QStringLiteral("бајтот за должина %1 (хекс.) е премал за одговор").arg(hexByte(problem.byte))
                                 : QStringLiteral("бајтот за должина е премал за одговор");
    case Kind::NoSeparator:
        return QStringLiteral("по податоците нема раздвојувач 04 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::NoDataEnd:
        return QStringLiteral("по статусните бајти нема 05 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::NoEndByte:
        return QStringLiteral("нема завршен бајт 03 (бајт %1 од одговорот)").arg(problem.position + 1);
    case Kind::WrongChecksum:
        return QStringLiteral("контролниот збир не одговара");
    case Kind::BrokenOff:
        return QStringLiteral("одговорот прекина по %1 бајти").arg(problem.count);
    }
    return {};
}

QString FailureComponentText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    const auto withCode = [&f](const char* text) {
        return QStringLiteral("%1 (Error: %2)").arg(QLatin1String(text)).arg(f.systemCode);
    };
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

QString FailureText(const DeviceFailure& f)
{
    using Kind = DeviceFailure::Kind;
    // After a frame that changes the device went out unanswered: look before repeating it.
    const QString unclear = outcomeUnclear(f) ? lookBeforeRepeating(f) : QString();
    if (IsNetworkAddress(f.port)) {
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
        return QStringLiteral("Нема таква порта %1 (%2). Приклучете го уредот или изберете друга порта; виртуелна "
                              "порта постои само додека работи програмата што ја објавува.")
            .arg(f.port, f.path);
    case Kind::PortGone:
        return QStringLiteral("Портата %1 повеќе ја нема: уредот е откачен или исклучен за време на %2.")
                   .arg(f.port, command(f)) +
               unclear + QStringLiteral(" Проверете го кабелот и дали уредот е вклучен.");
    case Kind::PortSetup:
        return because(QStringLiteral("Линиите DTR и RTS на портата %1 не можат да се подигнат").arg(f.port), f.systemCode) +
               QStringLiteral(" Проверете дали тоа е вистинската сериска порта и адаптерот.");
    case Kind::PortWrite:
        return because(QStringLiteral("Наредбата %1 не може да се испрати на портата %2").arg(command(f), f.port),
                       f.systemCode) +
               QStringLiteral(" Проверете го кабелот.");
    case Kind::PortRead:
        return because(QStringLiteral("Портата %1 откажа додека се чекаше одговорот на %2").arg(f.port, command(f)),
                       f.systemCode) +
               unclear + QStringLiteral(" Проверете го кабелот и уредот.");
    case Kind::NoAnswer:
        if (f.onlyEcho)
            return QStringLiteral("Уредот на портата %1 не одговори на %2 за %3 милисекунди: стигна само ехото на "
                                  "линијата (испратената рамка, вратена назад).")
                       .arg(f.port, command(f))
                       .arg(f.answerMs) +
                   unclear + QStringLiteral(" Проверете дали уредот е вклучен и поврзан зад адаптерот.");
        if (f.overallLimit)
            return QStringLiteral("Уредот на портата %1 работеше на %2 подолго од %3 секунди без да одговори.")
                       .arg(f.port, command(f))
                       .arg(f.answerMs / 1000) +
                   unclear + QStringLiteral(" Проверете го уредот (хартија, грешка на печатачот).");
        return QStringLiteral("Уредот на портата %1 не одговори на %2 за %3 милисекунди.")
                   .arg(f.port, command(f))
                   .arg(f.answerMs) +
               unclear + QStringLiteral(" Проверете дали уредот е вклучен и поврзан на оваа порта.") +
               (rawNetworkLine(f) ? RawLineSpeedHint() : speedHint(f.baudRate));
    case Kind::Damaged:
        return QStringLiteral("Одговорот на уредот на портата %1 на %2 е оштетен и не е искористен (%3).")
                   .arg(f.port, command(f), ReplyProblemText(f.replyProblem)) +
               (unclear.isEmpty() ? QStringLiteral(" Обидете се повторно; ако се повторува, проверете го кабелот.")
                                  : unclear + QStringLiteral(" Ако се повторува, проверете го кабелот."));
    case Kind::Refused:
        return QStringLiteral("Уредот на портата %1 ја одби %2 како оштетена, и двата пати кога беше повторена. "
                              "Проверете го кабелот.")
            .arg(f.port, command(f));
    case Kind::NotExecuted:
        return QStringLiteral("Уредот на портата %1 ја зеде %2 за повторување на претходната наредба и не ја "
                              "изврши (бројачот во seq.ini е вратен наназад). Обидете се повторно: следната "
                              "операција добива нов број.")
            .arg(f.port, command(f));
    case Kind::BadAddress:
    case Kind::HostNotFound:
    case Kind::ConnectionRefused:
    case Kind::ConnectTimeout:
    case Kind::ComPortRefused: break;  // a network line's own (NetworkFailureText)
    }
    return {};
}

QString FailureShortText(const DeviceFailure& f, TextLanguage language)
{
    using Kind = DeviceFailure::Kind;
    auto say = [language](const char* macedonian, const char* english) {
        return LanguageText{macedonian, english}.in(language);
    };
    QString what = IsNetworkAddress(f.port) ? NetworkFailureShortText(f) : QString();
    switch (what.isEmpty() ? f.kind : Kind::None) {
    case Kind::None: break;
    case Kind::SequenceFile:
        what = f.fileStep == DeviceFailure::FileStep::NotANumber ? say("во seq.ini не стои број", "seq.ini holds no number")
                                                                 : say("seq.ini не може да се користи", "seq.ini cannot be used");
        break;
    case Kind::PortOpen:
        what = f.port.isEmpty()         ? say("не е избрана порта", "no port chosen")
               : f.systemCode == EACCES ? say("нема дозвола за портата", "no access to the port")
               : f.systemCode == EBUSY  ? say("портата ја користи друга програма", "the port is in use")
                                        : say("портата не може да се отвори", "the port does not open");
        break;
    case Kind::NoSuchPort: what = say("нема таква порта", "no such port"); break;
    case Kind::PortGone: what = say("портата повеќе ја нема", "the port is gone"); break;
    case Kind::PortSetup: what = say("линиите на портата не можат да се подигнат", "the port's lines cannot be raised"); break;
    case Kind::PortWrite: what = say("наредбата не може да се испрати", "the frame could not be sent"); break;
    case Kind::PortRead: what = say("портата откажа", "the port failed"); break;
    case Kind::NoAnswer:
        what = f.overallLimit ? say("уредот работеше предолго без одговор", "the device kept busy too long")
               : f.onlyEcho   ? say("нема одговор, само ехо", "no answer, only the echo")
                              : say("нема одговор", "no answer");
        break;
    case Kind::Damaged: what = say("оштетен одговор", "damaged reply"); break;
    case Kind::Refused: what = say("уредот ја одби рамката како оштетена", "the device refused the frame as damaged"); break;
    case Kind::NotExecuted: what = say("земена за повторување, не е извршена", "taken for a repeat, not carried out"); break;
    case Kind::BadAddress:
    case Kind::HostNotFound:
    case Kind::ConnectionRefused:
    case Kind::ConnectTimeout:
    case Kind::ComPortRefused: break;  // a network line's own (NetworkFailureShortText)
    }
    if (what.isEmpty())
        return {};
    if (!outcomeUnclear(f))
        return what;
    return what + say("; уредот можеби ја извршил наредбата", "; the device may have carried it out");
}

QString FailureMessage(const DeviceFailure& failure)
{
    return FailureText(failure) + QStringLiteral("\n\n") + ErrorLine(failure);
}

QString RefusedInputText(const InputProblem& problem, const QString& caption)
{
    if (problem.kind == InputProblem::Kind::Character)
        return QStringLiteral("Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. Отстранете го или заменете го.")
            .arg(PrintableText(problem.character))
            .arg(problem.character.unicode(), 4, 16, QLatin1Char('0'))
            .arg(caption);
    if (problem.kind == InputProblem::Kind::Control)
        return QStringLiteral("Контролниот знак U+%1 во „%2“ не може да се испрати до уредот. Избришете го.")
            .arg(QStringLiteral("%1").arg(problem.character.unicode(), 4, 16, QLatin1Char('0')).toUpper())
            .arg(caption);
    if (problem.kind == InputProblem::Kind::DecimalComma)
        return QStringLiteral("Во „%1“ стои запирка, а децималниот знак е точка. Напишете го бројот со точка, "
                              "на пример 18.50.")
            .arg(caption);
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
        return QStringLiteral("„%1“ нема ниту една ставка: внесете име на артикал или услуга барем во еден ред.")
            .arg(caption);
    if (problem.kind == InputProblem::Kind::TooLong)
        return QStringLiteral("„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. Скратете го текстот.")
            .arg(caption)
            .arg(problem.bytes)
            .arg(Frame::kMaxData);
    return {};
}

void WriteErrorLine(const DeviceFailure& failure)
{
    const QByteArray line = ErrorLine(failure).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

QString PrintableDeviceText(const QString& text) { return PrintableText(text); }

QString PrintableText(const QString& text)
{
    QString printable = text;
    for (QChar& c : printable) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            c = u'·';
    }
    return printable;
}

QString PrintableDeviceText(const QByteArray& bytes) { return PrintableDeviceText(DecodeFromDevice(bytes)); }

QString StatusBitsText(const QList<StatusBitRef>& bits)
{
    QStringList captions;
    for (const StatusBitRef& b : bits)
        captions << StatusBitCaption(b.byte, b.bit);
    return captions.join(QStringLiteral(", "));
}

QString DeviceRefusalReasons(const DecodedStatus& status)
{
    QStringList reasons;
    const QList<StatusBitRef> refusals = status.setBits(StatusBitMeaning::Refusal);
    if (!refusals.isEmpty())
        reasons << StatusBitsText(refusals);
    if (status.errorNumber() != 0)
        reasons << QStringLiteral("грешка %1").arg(StatusErrorText(status));
    return reasons.join(QStringLiteral("; "));
}

QString DeviceRefusalText(int command, const DecodedStatus& status)
{
    return QStringLiteral("Уредот ја одби наредбата „%1“ (%2): %3.")
        .arg(commandName(command))
        .arg(command)
        .arg(DeviceRefusalReasons(status));
}

QString ReplyDataText(const QList<QByteArray>& data)
{
    // A value that comes again (the receipt's numbers at its opening and at its closing) counts where
    // it came last.
    QStringList shown;
    for (const QByteArray& field : data) {
        if (field.isEmpty())
            continue;
        const QString text = QStringLiteral("„%1“").arg(PrintableDeviceText(field));
        shown.removeAll(text);
        shown << text;
    }
    return shown.join(QStringLiteral(", "));
}

QString DeviceWarningText(const DecodedStatus& status)
{
    const QList<StatusBitRef> warnings = status.setBits(StatusBitMeaning::Warning);
    if (warnings.isEmpty())
        return {};
    return QStringLiteral("Предупредување од уредот: %1.").arg(StatusBitsText(warnings));
}

QString ReceiptRefusalText(const ReceiptResult& receipt, const QString& closeHint)
{
    const ReceiptFrame* frame = receipt.refusedFrame();
    if (!frame)
        return {};
    QString what;
    switch (frame->role) {
    case ReceiptFrame::Role::Opening: what = QStringLiteral("Уредот го одби отворањето на сметката."); break;
    case ReceiptFrame::Role::SaleLine:
        what = QStringLiteral("Уредот ја одби ставката %1 („%2“).").arg(frame->line).arg(PrintableText(frame->itemName));
        break;
    case ReceiptFrame::Role::Payment: what = QStringLiteral("Уредот го одби плаќањето."); break;
    case ReceiptFrame::Role::Closing: what = QStringLiteral("Уредот го одби затворањето на сметката."); break;
    }
    const int index = receipt.result.stoppedAt;
    if (index >= 0 && index < receipt.result.replies.size()) {
        if (const QString reasons = DeviceRefusalReasons(DecodeReplyStatus(receipt.result.replies.at(index)));
            !reasons.isEmpty())
            what += u' ' + QCoreApplication::translate("OperationText", "Причина: %1").arg(reasons) +
                    (reasons.endsWith(u'!') || reasons.endsWith(u'.') ? QString() : QStringLiteral("."));
    }
    if (receipt.result.stoppedAt + 1 < receipt.frames.size())
        what += QStringLiteral(" Ништо по тоа не е испратено.");
    if (receipt.leftOpen())
        what += QStringLiteral(" Сметката остана отворена на уредот: затворете ја со %1.").arg(closeHint);
    return what;
}

QString TaxRatesQuestion(const std::array<QString, 4>& rates)
{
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
    return QStringLiteral("Да се затвори фискалниот ден (Дневен Z)?");
}

QString UserShortDate(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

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
        return QStringLiteral("„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, или „%2“ на %3 или подоцна.")
            .arg(startCaption, endCaption, format(period.first), format(period.last));
    }
    return {};
}

QString ExportReadingText(int k, int n, const ExportSpan& span, bool wholePeriod, const DayFormatter& format)
{
    if (wholePeriod)
        return QStringLiteral("Се читаат податоците за периодот %1").arg(SpanText(span, format));
    return QStringLiteral("Се читаат податоците за %1 (%2 од %3)").arg(SpanText(span, format)).arg(k).arg(n);
}

QString ExportCancelledText(const ExportOutcome& outcome)
{
    if (outcome.wholePeriod && outcome.requestsAsked == 0)
        return QStringLiteral("Извозот е откажан пред да се прочита периодот.");
    return QStringLiteral("Извозот е откажан по %1 од %2 дена.").arg(outcome.daysAsked).arg(outcome.days);
}

QString DayListText(const QList<QDate>& days, const DayFormatter& format)
{
    constexpr int kRunsNamed = 10;  // a longer list ends with "и уште N"
    QStringList runs;
    int named = 0;
    for (qsizetype i = 0; i < days.size();) {
        qsizetype end = i;
        while (end + 1 < days.size() && days.at(end).daysTo(days.at(end + 1)) == 1)
            ++end;
        if (runs.size() == kRunsNamed) {
            runs << QStringLiteral("и уште %1").arg(days.size() - named);
            break;
        }
        runs << SpanText({days.at(i), days.at(end)}, format);
        named += int(end - i + 1);
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString ExportProblemsText(const ExportOutcome& outcome, const DayFormatter& format)
{
    using Why = FailedDay::Why;
    const QString noWorkbook = QStringLiteral("Не се прочитани никакви податоци, па работна книга не е зачувана");
    // Day by day a request reads one day; otherwise it reads the period.
    const auto named = [&](const ExportSpan& span) {
        return outcome.wholePeriod ? QStringLiteral("периодот ") + SpanText(span, format) : SpanText(span, format);
    };
    const auto why = [](const FailedDay& day) {
        return day.why == Why::Refused ? DeviceRefusalText(Cmd::kExportFigures, day.status) : FailureMessage(day.failure);
    };
    QStringList parts;
    QList<QDate> rowDays;
    for (const ExportedRow& row : outcome.rows)
        rowDays += row.span.days();

    if (outcome.cancelled) {
        parts << ExportCancelledText(outcome) + QLatin1Char(' ') +
                     (outcome.keepsWorkbook()
                          ? QStringLiteral("Работната книга ги содржи деновите %1.").arg(DayListText(rowDays, format))
                          : noWorkbook + QLatin1Char('.'));
    } else if (!outcome.keepsWorkbook() && outcome.requestsAsked > 0) {
        // Days that failed are named below, with why.
        parts << (outcome.daysWithoutFigures.isEmpty()
                      ? noWorkbook + QLatin1Char('.')
                      : noWorkbook + QStringLiteral(": уредот нема податоци за %1.")
                                         .arg(outcome.wholePeriod ? named(outcome.period)
                                                                  : DayListText(outcome.daysWithoutFigures, format)));
    }

    if (outcome.wholePeriod && !outcome.failedDays.isEmpty()) {
        const FailedDay& period = outcome.failedDays.first();
        parts << QStringLiteral("Периодот %1 не беше прочитан.\n\n").arg(SpanText(period.span, format)) + why(period);
    } else if (!outcome.failedDays.isEmpty()) {
        const QList<QDate> failed = outcome.failedDayList();
        QString text = QStringLiteral("%1 од %2 дена не беа прочитани: %3.")
                           .arg(failed.size())
                           .arg(outcome.days)
                           .arg(DayListText(failed, format));
        if (!outcome.stoppedBy.ok()) {
            text += QStringLiteral(" Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа "
                                   "побарани.\n\n") +
                    FailureMessage(outcome.stoppedBy);
        } else {
            for (const FailedDay& day : outcome.failedDays) {
                if (day.why != Why::NotAsked) {
                    text += QStringLiteral("\n\nПрва грешка (%1): ").arg(named(day.span)) + why(day);
                    break;
                }
            }
        }
        parts << text;
    }
    if (!outcome.notANumber.isNull())
        parts << QStringLiteral("Одговорот за %1 носи „%2“ наместо број; извозот запре таму.\n\n"
                                "Error: '%2' is not a valid floating point value")
                     .arg(named(outcome.notANumberSpan), PrintableDeviceText(outcome.notANumber));
    return parts.join(QStringLiteral("\n\n"));
}

QString ExportWrittenText(const ExportOutcome& outcome, const DayFormatter& format)
{
    if (outcome.wholePeriod)
        return QStringLiteral("Запишан е %1 ред, за периодот %2.").arg(outcome.rows.size()).arg(SpanText(outcome.period, format));
    const QList<QDate> without = outcome.daysWithoutRow();
    return QStringLiteral("Запишани редови: %1 од %2 дена.%3")
        .arg(outcome.rows.size())
        .arg(outcome.days)
        .arg(without.isEmpty() ? QString() : QStringLiteral(" Без податоци: %1.").arg(DayListText(without, format)));
}

QString WorkbookNotOpenedText(const QString& path)
{
    return QStringLiteral("Работната книга е зачувана во „%1“, но нема програма што може да ја отвори. "
                          "Отворете ја со програма за табели (на пример LibreOffice Calc).")
        .arg(QDir::toNativeSeparators(path));
}

QString ExportSheetName()
{
    return QStringLiteral("Фискални податоци");
}

QString TaxRatesVerdictText(char verdict)
{
    switch (verdict) {
    case 'P': return QStringLiteral("Успешна промена!");
    case 'F': return QStringLiteral("Неуспешна промена!");
    default: return QStringLiteral("Уредот не кажа дали ги прифати стапките. Прочитајте ги со „Од“ (rates).");
    }
}

QString NoPortAnsweredText(int asked, int listed, bool everySpeed)
{
    if (listed == 0)
        return QStringLiteral("Нема ниту еден порт.");
    const QString none = asked < listed
                             ? QStringLiteral("Ниту еден од прашаните порти (%1 од %2) не одговори на барањето за статус.")
                                   .arg(asked)
                                   .arg(listed)
                             : QStringLiteral("Ниту еден од %1 порти не одговори на барањето за статус.").arg(listed);
    if (!everySpeed)
        return none + QStringLiteral(" Проверете дали уредот е вклучен и поврзан, па обидете се повторно.");
    return none + u' ' +
           QCoreApplication::translate("OperationText",
                                       "Секој порт што се отвора е прашан на сите брзини на уредот (од %1 до %2 бауди). "
                                       "Проверете дали уредот е вклучен и поврзан, па обидете се повторно.")
               .arg(kDeviceBaudRates.front())
               .arg(kDeviceBaudRates.back());
}

QString ProbeOutcomeText(const ProbeResult& result)
{
    if (result.answered && result.baudRate <= 0)
        return QStringLiteral("одговори");
    if (result.answered)
        return QCoreApplication::translate("OperationText", "одговори на %1 бауди").arg(result.baudRate);
    if (result.speedsAsked > 1)
        return QCoreApplication::translate("OperationText", "не одговори на ниту една од %1 брзини (%2)")
            .arg(result.speedsAsked)
            .arg(FailureShortText(result.failure));
    return QStringLiteral("не одговори (%1)").arg(FailureShortText(result.failure));
}

QString ProbeListText(const QList<ProbeResult>& results)
{
    QStringList lines;
    for (const ProbeResult& result : results)
        lines << QStringLiteral("%1: %2").arg(result.port, ProbeOutcomeText(result));
    return lines.join(u'\n');
}
