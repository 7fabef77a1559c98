#include "cli.h"

#include "text/operation_text.h"
#include "device/operations.h"
#include "platform/files.h"
#include "platform/interrupt.h"
#include "device/probe.h"
#include "receipt_csv.h"
#include "device/sequence.h"
#include "device/serial_link.h"
#include "settings/device_link.h"
#include "settings/installation_settings.h"
#include "spreadsheet/figure_rows.h"
#include "spreadsheet/workbook.h"
#include "device/status.h"
#include "device/status_bits.h"
#include "settings/user_folder.h"
#include "wire_trace.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <functional>
#include <map>
#include <unistd.h>

namespace {

const char* const kHelp = R"(Употреба: fptool-cli [опции] НАРЕДБА [аргументи]

Една операција на фискалниот уред по повик. Портот се задава со --port ИМЕ
(име од листата на порти, име на виртуелен порт или патека до уредот);
потребен е за секоја наредба освен ports.

Наредби:
  ports [--probe [ИМЕ...]]   ги наведува сериските и виртуелните порти; со --probe
                             секој порт (или само наведените) го прашува за статус
                             и кажува кој одговори
  status                     статус на уредот: шесте бајти по бит, со натпис, и
                             бројот на грешка на уредот со неговиот текст
  x-report                   контролен X извештај
  operators-report           извештај по оператори
  z-report                   дневен Z извештај
  transfer                   рачен трансфер (со кодот за трансфер на инсталацијата)
  clock [now|ДД-ММ-ГГ ЧЧ:ММ:СС]
                             го поставува часовникот на уредот (стандардно: сега)
  rates                      ги чита четирите ДДВ стапки
  rates A,B,C,D              ги запишува четирите ДДВ стапки и ја печати одлуката
  fm-report ОД ДО [--full]   извештај од фискалната меморија за период
                             (датуми ГГГГ-ММ-ДД; стандардно краток, --full целосен)
  service-sum ИЗНОС          службени пари: внес (позитивен) или извод (негативен)
  receipt ДАТОТЕКА [--storno] [--payment cash|invoice|card]
                             печати сметка со редовите од CSV датотека (UTF-8):
                             назив,група,цена,количина,кирилица
                             група A-D (A=18%, B=5%, C=0%, D=не е предмет на ДДВ),
                             кирилица yes/no (буква на групата на кирилица);
                             најмногу еден ред по група; прв ред „name,...“ е заглавие;
                             секое поле се проверува пред да се испрати првата рамка;
                             ако уредот одбие рамка, ништо по неа не се праќа
  close-receipt [--payment cash|invoice|card]
                             плаќање и затворање на отворена сметка
  export ОД ДО [--daily] [--out ДАТОТЕКА.xlsx]
                             извоз на податоците во табела (датуми ГГГГ-ММ-ДД);
                             стандардно fptool-ДДММГГГГ-ДДММГГГГ.xlsx во тековната
                             папка, без да се пребрише постоечка датотека; --out
                             постоечка датотека ја заменува со целата нова табела;
                             Ctrl-C го запира извозот и ги зачувува прочитаните денови

Опции:
  --port ИМЕ                 портот на уредот
  --json                     еден JSON објект на стандардниот излез (клучеви на англиски):
                             command, port, frames, status, result, error, exitCode
  --trace                    секоја рамка кон уредот и од него на стандардниот излез
                             за грешки: време, hex и дешифрирано (тајните се скриени)
  --work-dir ПАПКА           папката на seq.ini; стандардно личната папка на fptool,
                             $XDG_DATA_HOME/fptool (~/.local/share/fptool), истата
                             што ја користи fptool пуштен од менито, па двата делат
                             еден бројач; seq.ini што недостасува се создава со 32
  -h, --help                 оваа помош
  --version                  верзијата на програмата

Излезни кодови:
  0  готово, уредот не пријавува грешка (предупредувањата, како малку хартија,
     се наведуваат)
  1  уредот ја одби наредбата или пријавува дефект (бит за одбивање или дефект,
     или број на грешка во статусот), или ги одби стапките
  2  уредот не одговори или неговиот одговор е оштетен
     (ports --probe: ниту еден порт не одговори)
  3  портот не може да се отвори (зафатен, без дозвола, го нема), или бројачот
     seq.ini не може да се прочита или запише: ништо не стигна до уредот
  4  погрешни аргументи или одбиен внес: ништо не е испратено
  128+N  export запрен со сигналот N (130 за Ctrl-C)

Пораките одат на стандардниот излез за грешки, на македонски; резултатите, помошта
и верзијата на стандардниот излез.
)";

enum class Command {
    Ports, Status, XReport, OperatorsReport, ZReport, Transfer, Clock, Rates, FmReport, ServiceSum, Receipt,
    CloseReceipt, Export
};

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table{
        {QStringLiteral("ports"), Command::Ports},
        {QStringLiteral("status"), Command::Status},
        {QStringLiteral("x-report"), Command::XReport},
        {QStringLiteral("operators-report"), Command::OperatorsReport},
        {QStringLiteral("z-report"), Command::ZReport},
        {QStringLiteral("transfer"), Command::Transfer},
        {QStringLiteral("clock"), Command::Clock},
        {QStringLiteral("rates"), Command::Rates},
        {QStringLiteral("fm-report"), Command::FmReport},
        {QStringLiteral("service-sum"), Command::ServiceSum},
        {QStringLiteral("receipt"), Command::Receipt},
        {QStringLiteral("close-receipt"), Command::CloseReceipt},
        {QStringLiteral("export"), Command::Export},
    };
    return table;
}

// The options that belong to some commands only.
const std::multimap<QString, Command>& commandOptions()
{
    static const std::multimap<QString, Command> table{
        {QStringLiteral("probe"), Command::Ports},     {QStringLiteral("full"), Command::FmReport},
        {QStringLiteral("storno"), Command::Receipt},  {QStringLiteral("payment"), Command::Receipt},
        {QStringLiteral("payment"), Command::CloseReceipt},
        {QStringLiteral("daily"), Command::Export},    {QStringLiteral("out"), Command::Export},
    };
    return table;
}

bool optionBelongsTo(const QString& option, Command command)
{
    const auto [first, last] = commandOptions().equal_range(option);
    if (first == last)
        return true;  // a global option
    for (auto it = first; it != last; ++it) {
        if (it->second == command)
            return true;
    }
    return false;
}

bool takesValue(const QString& option)
{
    return option == QLatin1String("port") || option == QLatin1String("work-dir") ||
           option == QLatin1String("payment") || option == QLatin1String("out");
}

bool knownOption(const QString& option)
{
    return takesValue(option) || commandOptions().count(option) || option == QLatin1String("json") ||
           option == QLatin1String("trace") || option == QLatin1String("help") || option == QLatin1String("version");
}

void writeErr(const QString& text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// With --json, stdout carries the JSON object only.
bool g_json = false;

void writeOut(const QString& text)
{
    if (g_json)
        return;
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

struct Arguments {
    QString commandName;
    Command command = Command::Ports;
    QStringList positional;
    std::map<QString, QString> options;  // name -> value ("" for a flag)
    bool has(const char* name) const { return options.count(QLatin1String(name)) != 0; }
    QString value(const char* name) const
    {
        const auto it = options.find(QLatin1String(name));
        return it == options.end() ? QString() : it->second;
    }
};

// Parses the command line; false with the reason in `problem`. A lone "-" followed by a digit is a
// value (a negative service sum), not an option.
bool parse(const QStringList& args, Arguments* parsed, QString* problem, bool* help, bool* version)
{
    QStringList words;
    bool onlyWords = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (onlyWords) {
            words << arg;
        } else if (arg == QLatin1String("--")) {
            onlyWords = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            *help = true;
        } else if (arg == QLatin1String("--version")) {
            *version = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            QString name = arg.mid(2);
            QString value;
            const qsizetype eq = name.indexOf(u'=');
            if (eq >= 0) {
                value = name.mid(eq + 1);
                name.truncate(eq);
            }
            if (!knownOption(name)) {
                *problem = QStringLiteral("Непозната опција „%1“.").arg(arg);
                return false;
            }
            if (parsed->options.count(name)) {
                *problem = QStringLiteral("Опцијата --%1 е дадена двапати.").arg(name);
                return false;
            }
            if (takesValue(name) && eq < 0) {
                if (i + 1 >= args.size()) {
                    *problem = QStringLiteral("На опцијата --%1 ѝ недостасува вредност.").arg(name);
                    return false;
                }
                value = args[++i];
            } else if (!takesValue(name) && eq >= 0) {
                *problem = QStringLiteral("Опцијата --%1 не прима вредност.").arg(name);
                return false;
            }
            parsed->options[name] = value;
        } else if (arg.startsWith(u'-') && arg.size() > 1 && !arg[1].isDigit()) {
            *problem = QStringLiteral("Непозната опција „%1“.").arg(arg);
            return false;
        } else {
            words << arg;
        }
    }
    if (*help || *version)
        return true;
    if (words.isEmpty()) {
        *problem = QStringLiteral("Недостасува наредба.");
        return false;
    }
    parsed->commandName = words.takeFirst();
    const auto command = commands().find(parsed->commandName);
    if (command == commands().end()) {
        *problem = QStringLiteral("Непозната наредба „%1“.").arg(parsed->commandName);
        return false;
    }
    parsed->command = command->second;
    parsed->positional = words;
    for (const auto& [name, value] : parsed->options) {
        if (!optionBelongsTo(name, parsed->command)) {
            *problem = QStringLiteral("Опцијата --%1 не важи за наредбата %2.").arg(name, parsed->commandName);
            return false;
        }
    }
    if (parsed->command == Command::Ports) {
        if (parsed->has("port")) {
            *problem = QStringLiteral("Наредбата ports не прима --port.");
            return false;
        }
    } else if (parsed->value("port").isEmpty()) {
        *problem = QStringLiteral("Недостасува --port ИМЕ (на пример --port ttyUSB0).");
        return false;
    }
    return true;
}

// A date written YYYY-MM-DD.
bool parseDate(const QString& text, QDate* date)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return false;
    *date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date->isValid();
}

// "DD-MM-YY HH:MM:SS", the year in this century.
bool parseClock(const QString& text, QDate* date, QTime* time)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    *date = QDate(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    *time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    return date->isValid() && time->isValid();
}

QString kindName(DeviceFailure::Kind kind)
{
    using K = DeviceFailure::Kind;
    switch (kind) {
    case K::None: return QStringLiteral("None");
    case K::SequenceFile: return QStringLiteral("SequenceFile");
    case K::PortOpen: return QStringLiteral("PortOpen");
    case K::PortGone: return QStringLiteral("PortGone");
    case K::PortSetup: return QStringLiteral("PortSetup");
    case K::PortWrite: return QStringLiteral("PortWrite");
    case K::PortRead: return QStringLiteral("PortRead");
    case K::NoAnswer: return QStringLiteral("NoAnswer");
    case K::Damaged: return QStringLiteral("Damaged");
    case K::Refused: return QStringLiteral("Refused");
    case K::NotExecuted: return QStringLiteral("NotExecuted");
    }
    return {};
}

int exitCodeFor(DeviceFailure::Kind kind)
{
    using K = DeviceFailure::Kind;
    switch (kind) {
    case K::None: return CliExit::kDone;
    case K::SequenceFile:
    case K::PortOpen:
    case K::PortGone:
    case K::PortSetup: return CliExit::kNoPort;
    default: return CliExit::kNoAnswer;
    }
}

QString fieldName(InputField field)
{
    switch (field) {
    case InputField::None: return QStringLiteral("None");
    case InputField::OperatorPassword: return QStringLiteral("OperatorPassword");
    case InputField::ItemName: return QStringLiteral("ItemName");
    case InputField::Quantity: return QStringLiteral("Quantity");
    case InputField::Price: return QStringLiteral("Price");
    case InputField::SaleLine: return QStringLiteral("SaleLine");
    case InputField::TaxRate: return QStringLiteral("TaxRate");
    case InputField::TaxRates: return QStringLiteral("TaxRates");
    case InputField::ServiceSum: return QStringLiteral("ServiceSum");
    }
    return {};
}

// The refused field as the user knows it from the command line.
QString fieldCaption(const RefusedInput& refused)
{
    const QString group = QString(QChar(u'A' + qBound(1, refused.line, 4) - 1));
    switch (refused.field) {
    case InputField::OperatorPassword: return QStringLiteral("Лозинка на операторот");
    case InputField::ItemName: return QStringLiteral("Назив (група %1)").arg(group);
    case InputField::Quantity: return QStringLiteral("Количина (група %1)").arg(group);
    case InputField::Price: return QStringLiteral("Цена (група %1)").arg(group);
    case InputField::SaleLine: return QStringLiteral("Ред на сметката (група %1)").arg(group);
    case InputField::TaxRate: return QStringLiteral("ДДВ стапка %1").arg(group);
    case InputField::TaxRates: return QStringLiteral("ДДВ стапки");
    case InputField::ServiceSum: return QStringLiteral("Сума");
    case InputField::None: break;
    }
    return {};
}

// The decoded status as the status window shows it, for the terminal.
QString statusLines(const DecodedStatus& status)
{
    QString text;
    for (int byte = 0; byte < 6; ++byte) {
        text += QStringLiteral("Бајт %1\n").arg(byte);
        if (byte == 3) {
            text += QStringLiteral("  %1: %2\n").arg(StatusErrorNumberCaption(), status.errorText());
            continue;
        }
        for (int bit = 7; bit >= 0; --bit)
            text += QStringLiteral("  [%1] %2.%3 %4\n")
                        .arg(QChar(status.bit(byte, bit) ? u'x' : u' '))
                        .arg(byte)
                        .arg(bit)
                        .arg(StatusBitCaption(byte, bit));
    }
    return text;
}

// The bits of one meaning that a status has set, each with its stable id and its caption.
QJsonArray bitsJson(const DecodedStatus& status, StatusBitMeaning meaning)
{
    QJsonArray bits;
    for (const StatusBitRef& b : status.setBits(meaning))
        bits.append(QJsonObject{{QStringLiteral("id"), StatusBitId(b.byte, b.bit)},
                                {QStringLiteral("byte"), b.byte},
                                {QStringLiteral("bit"), b.bit},
                                {QStringLiteral("caption"), StatusBitCaption(b.byte, b.bit)}});
    return bits;
}

QJsonValue errorTextJson(const DecodedStatus& status)
{
    return status.errorNumber() == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(status.errorText());
}

QString meaningName(StatusBitMeaning meaning)
{
    switch (meaning) {
    case StatusBitMeaning::Refusal: return QStringLiteral("refusal");
    case StatusBitMeaning::Warning: return QStringLiteral("warning");
    case StatusBitMeaning::State: break;
    }
    return QStringLiteral("state");
}

QJsonObject statusJson(const QString& statusText)
{
    const DecodedStatus status = DecodeStatusText(statusText);
    QJsonArray bytes;
    QJsonArray bits;
    for (int byte = 0; byte < 6; ++byte) {
        bytes.append(status.bytes[size_t(byte)]);
        if (byte == 3)
            continue;
        for (int bit = 0; bit < 8; ++bit)
            bits.append(QJsonObject{{QStringLiteral("byte"), byte},
                                    {QStringLiteral("bit"), bit},
                                    {QStringLiteral("id"), StatusBitId(byte, bit)},
                                    {QStringLiteral("caption"), StatusBitCaption(byte, bit)},
                                    {QStringLiteral("meaning"), meaningName(StatusBitMeaningOf(byte, bit))},
                                    {QStringLiteral("set"), status.bit(byte, bit)}});
    }
    return QJsonObject{{QStringLiteral("text"), statusText},
                       {QStringLiteral("bytes"), bytes},
                       {QStringLiteral("bits"), bits},
                       {QStringLiteral("refused"), status.refused()},
                       {QStringLiteral("refusals"), bitsJson(status, StatusBitMeaning::Refusal)},
                       {QStringLiteral("warnings"), bitsJson(status, StatusBitMeaning::Warning)},
                       {QStringLiteral("errorNumber"), status.errorNumber()},
                       {QStringLiteral("errorText"), errorTextJson(status)}};
}

QJsonObject failureJson(const DeviceFailure& failure)
{
    QJsonObject error{{QStringLiteral("kind"), kindName(failure.kind)},
                      {QStringLiteral("message"), failure.message},
                      {QStringLiteral("text"), FailureText(failure)}};
    if (!failure.port.isEmpty())
        error[QStringLiteral("port")] = failure.port;
    if (!failure.path.isEmpty())
        error[QStringLiteral("path")] = failure.path;
    if (failure.command >= 0)
        error[QStringLiteral("command")] = failure.command;
    if (failure.systemCode)
        error[QStringLiteral("systemCode")] = failure.systemCode;
    return error;
}

// One run: what it did, what it says, and the exit code.
class Run {
public:
    Run(const Arguments& args, WireTrace& trace) : m_args(args), m_trace(trace) {}

    int execute();

private:
    Link link();
    int refuse(const QString& text);  // before anything is sent
    int refuseField(const RefusedInput& refused);
    int fail(const DeviceFailure& failure);
    // The outcome of one operation: refused field, failure, or the device's status.
    int finish(const OperationResult& result);
    // 0, or 1 when a reply reports a refusal, a fault or a device error number; names them (and the
    // warnings of the other replies) on stderr.
    int deviceVerdict(bool describeRefusals = true);
    int settingsOr(InstallationValues* values);

    int ports();
    int status();
    int report(ReportKind kind);
    int transfer();
    int clock();
    int rates();
    int fmReport();
    int serviceSum();
    int receipt();
    int closeReceipt();
    int finishReceipt(const ReceiptResult& receipt);
    bool payment(int* index, QString* name);
    int exportFigures();

    const Arguments& m_args;
    WireTrace& m_trace;
    QString m_workDir;
    QJsonObject m_result;
    QJsonValue m_error = QJsonValue::Null;
    QString m_lastStatus;  // of the last reply that answered a frame

public:
    QJsonObject json(int exitCode) const;
};

Link Run::link()
{
    Link link = DeviceLink(m_args.value("port"), InstallationSettings(), m_workDir);
    // The per-user folder is made on first use; a new working folder gets its counter as the main
    // window makes it. When either fails, the exchange says why.
    if (!m_args.has("work-dir")) {
        QString problem;
        if (!MakeUserWorkFolder(&problem))
            writeErr(problem);
    }
    if (!QFileInfo::exists(link.sequenceFile)) {
        try {
            EnsureSequenceFile(link.sequenceFile);
            writeErr(QStringLiteral("Во папката %1 немаше seq.ini: создаден е со 32, како што го создава прозорецот на fptool.")
                         .arg(QDir::toNativeSeparators(QDir(m_workDir).absolutePath())));
        } catch (const DeviceError&) {
        }
    }
    m_trace.attach(link);
    return link;
}

int Run::refuse(const QString& text)
{
    writeErr(text);
    m_error = QJsonObject{{QStringLiteral("kind"), QStringLiteral("RefusedInput")}, {QStringLiteral("text"), text}};
    return CliExit::kRefused;
}

int Run::refuseField(const RefusedInput& refused)
{
    const QString text = RefusedInputText(refused.problem, fieldCaption(refused));
    writeErr(text);
    QJsonObject error{{QStringLiteral("kind"), QStringLiteral("RefusedInput")},
                      {QStringLiteral("field"), fieldName(refused.field)},
                      {QStringLiteral("text"), text}};
    if (refused.line > 0)
        error[QStringLiteral("line")] = refused.line;
    m_error = error;
    return CliExit::kRefused;
}

int Run::fail(const DeviceFailure& failure)
{
    writeErr(FailureText(failure));
    writeErr(ErrorLine(failure));
    m_error = failureJson(failure);
    return exitCodeFor(failure.kind);
}

int Run::deviceVerdict(bool describeRefusals)
{
    int code = CliExit::kDone;
    QStringList said;  // one line for each different thing the device said
    for (const TracedReply& reply : m_trace.replies()) {
        m_lastStatus = reply.statusText;
        const DecodedStatus status = DecodeStatusText(reply.statusText);
        QString text;
        if (status.refused()) {
            text = DeviceRefusalText(reply.command, status);
            if (code == CliExit::kDone) {
                code = CliExit::kDeviceError;
                m_error = QJsonObject{{QStringLiteral("kind"), QStringLiteral("DeviceError")},
                                      {QStringLiteral("command"), reply.command},
                                      {QStringLiteral("refusals"), bitsJson(status, StatusBitMeaning::Refusal)},
                                      {QStringLiteral("errorNumber"), status.errorNumber()},
                                      {QStringLiteral("errorText"), errorTextJson(status)},
                                      {QStringLiteral("text"), text}};
            }
            if (!describeRefusals)
                text.clear();
        } else {
            text = DeviceWarningText(status);
        }
        if (!text.isEmpty() && !said.contains(text)) {
            said << text;
            writeErr(text);
        }
    }
    return code;
}

int Run::finish(const OperationResult& result)
{
    if (result.refused.refused())
        return refuseField(result.refused);
    const int verdict = deviceVerdict();
    if (!result.failure.ok())
        return fail(result.failure);
    if (!m_lastStatus.isEmpty())
        writeOut(QStringLiteral("Статус: %1 (грешка %2)\n").arg(m_lastStatus, DecodeStatusText(m_lastStatus).errorText()));
    return verdict;
}

int Run::settingsOr(InstallationValues* values)
{
    *values = InstallationSettings().read();
    if (!values->problem.isEmpty())
        return refuse(values->problem);
    return CliExit::kDone;
}

QJsonObject Run::json(int exitCode) const
{
    QJsonArray frames;
    for (const TracedReply& reply : m_trace.replies()) {
        const DecodedStatus status = DecodeStatusText(reply.statusText);
        frames.append(QJsonObject{{QStringLiteral("command"), reply.command},
                                  {QStringLiteral("sequence"), reply.sequence},
                                  {QStringLiteral("status"), reply.statusText},
                                  {QStringLiteral("refused"), status.refused()},
                                  {QStringLiteral("refusals"), bitsJson(status, StatusBitMeaning::Refusal)},
                                  {QStringLiteral("warnings"), bitsJson(status, StatusBitMeaning::Warning)},
                                  {QStringLiteral("errorNumber"), status.errorNumber()},
                                  {QStringLiteral("errorText"), errorTextJson(status)}});
    }
    const QString lastStatus = m_trace.replies().isEmpty() ? QString() : m_trace.replies().last().statusText;
    return QJsonObject{
        {QStringLiteral("command"), m_args.commandName},
        {QStringLiteral("port"), m_args.has("port") ? QJsonValue(m_args.value("port")) : QJsonValue::Null},
        {QStringLiteral("frames"), frames},
        {QStringLiteral("status"), lastStatus.isEmpty() ? QJsonValue::Null : QJsonValue(statusJson(lastStatus))},
        {QStringLiteral("result"), m_result.isEmpty() ? QJsonValue::Null : QJsonValue(m_result)},
        {QStringLiteral("error"), m_error},
        {QStringLiteral("exitCode"), exitCode},
    };
}

int Run::execute()
{
    // The window started from the menu and the command line share one counter: the per-user folder.
    m_workDir = m_args.has("work-dir") ? m_args.value("work-dir") : UserWorkFolder();
    if (m_args.has("work-dir") && !QFileInfo(m_workDir).isDir())
        return refuse(QStringLiteral("Папката „%1“ (--work-dir) не постои.").arg(m_workDir));

    const int count = int(m_args.positional.size());
    auto arity = [&](int least, int most) {
        return count >= least && count <= most;
    };
    auto wrongArity = [&] {
        return refuse(QStringLiteral("Погрешен број аргументи за %1. Видете fptool-cli --help.").arg(m_args.commandName));
    };

    switch (m_args.command) {
    case Command::Ports: return m_args.has("probe") || arity(0, 0) ? ports() : wrongArity();
    case Command::Status: return arity(0, 0) ? status() : wrongArity();
    case Command::XReport: return arity(0, 0) ? report(ReportKind::X) : wrongArity();
    case Command::OperatorsReport: return arity(0, 0) ? report(ReportKind::Operators) : wrongArity();
    case Command::ZReport: return arity(0, 0) ? report(ReportKind::Z) : wrongArity();
    case Command::Transfer: return arity(0, 0) ? transfer() : wrongArity();
    case Command::Clock: return arity(0, 2) ? clock() : wrongArity();
    case Command::Rates: return arity(0, 1) ? rates() : wrongArity();
    case Command::FmReport: return arity(2, 2) ? fmReport() : wrongArity();
    case Command::ServiceSum: return arity(1, 1) ? serviceSum() : wrongArity();
    case Command::Receipt: return arity(1, 1) ? receipt() : wrongArity();
    case Command::CloseReceipt: return arity(0, 0) ? closeReceipt() : wrongArity();
    case Command::Export: return arity(2, 2) ? exportFigures() : wrongArity();
    }
    return wrongArity();
}

int Run::ports()
{
    // With --probe, the ports named after it, or else every port listed.
    const QStringList names = m_args.positional.isEmpty() ? AvailablePortNames() : m_args.positional;
    QJsonArray list;
    if (!m_args.has("probe")) {
        for (const QString& name : names) {
            writeOut(name + u'\n');
            list.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("path"), DevicePathForPort(name)}});
        }
        m_result = QJsonObject{{QStringLiteral("ports"), list}};
        return CliExit::kDone;
    }
    Link base = link();
    const QList<ProbeResult> results = ProbePorts(names, base);
    int code = CliExit::kNoAnswer;
    for (const ProbeResult& result : results) {
        QJsonObject entry{{QStringLiteral("name"), result.port},
                          {QStringLiteral("path"), DevicePathForPort(result.port)},
                          {QStringLiteral("answered"), result.answered}};
        if (result.answered) {
            code = CliExit::kDone;
            writeOut(QStringLiteral("%1\tодговори\t%2\t(грешка %3)\n")
                         .arg(result.port, result.statusText, DecodeStatusText(result.statusText).errorText()));
            entry[QStringLiteral("status")] = statusJson(result.statusText);
        } else {
            writeOut(QStringLiteral("%1\tне одговори\t%2\n").arg(result.port, kindName(result.failure.kind)));
            entry[QStringLiteral("error")] = failureJson(result.failure);
        }
        list.append(entry);
    }
    m_result = QJsonObject{{QStringLiteral("ports"), list}};
    if (code != CliExit::kDone) {
        // A counter that cannot be used stops every query the same way: say what to fix.
        if (!results.isEmpty() && results.first().failure.kind == DeviceFailure::Kind::SequenceFile)
            return fail(results.first().failure);
        writeErr(NoPortAnsweredText(int(results.size()), int(names.size())));
    }
    return code;
}

int Run::status()
{
    const OperationResult result = QueryStatus(link());
    const int code = finish(result);
    if (result.ok())
        writeOut(statusLines(DecodeStatusText(result.statusText())));
    return code;
}

int Run::report(ReportKind kind)
{
    return finish(PrintReport(link(), kind));
}

int Run::transfer()
{
    InstallationValues settings;
    if (const int code = settingsOr(&settings))
        return code;
    return finish(StartManualTransfer(link(), settings.transferCode));
}

int Run::clock()
{
    QDate date = QDate::currentDate();
    QTime time = QTime::currentTime();
    const QString text = m_args.positional.join(u' ');
    if (!text.isEmpty() && text != QLatin1String("now") && !parseClock(text, &date, &time))
        return refuse(QStringLiteral("„%1“ не е време во облик ДД-ММ-ГГ ЧЧ:ММ:СС (на пример 31-12-25 23:59:00) или now.").arg(text));
    m_result = QJsonObject{{QStringLiteral("clock"), QString::fromLatin1(DateTimeField(date, time))}};
    return finish(SetDeviceClock(link(), date, time));
}

int Run::rates()
{
    static const char* const groups[4] = {"A", "B", "C", "D"};
    if (m_args.positional.isEmpty()) {
        const TaxRatesRead read = ReadTaxRates(link());
        const int code = finish(read.result);
        if (!read.result.ok())
            return code;
        QJsonObject rates;
        for (size_t i = 0; i < 4; ++i) {
            rates[QLatin1String(groups[i])] = read.rates[i] ? QJsonValue(*read.rates[i]) : QJsonValue::Null;
            writeOut(QStringLiteral("%1\t%2\n").arg(QLatin1String(groups[i]),
                                                    read.rates[i] ? PrintableDeviceText(*read.rates[i]) : QStringLiteral("-")));
        }
        m_result = QJsonObject{{QStringLiteral("rates"), rates}};
        return code;
    }
    const QStringList pieces = m_args.positional.first().split(u',');
    if (pieces.size() != 4)
        return refuse(QStringLiteral("Стапките се пишуваат четири, одделени со запирка: A,B,C,D (на пример 18.00,5.00,0.00,0.00)."));
    const TaxRatesWritten written = WriteTaxRates(link(), {pieces[0], pieces[1], pieces[2], pieces[3]});
    int code = finish(written.result);
    if (!written.result.ok())
        return code;
    const QString verdict = written.verdict == 'P' ? QStringLiteral("accepted")
                            : written.verdict == 'F' ? QStringLiteral("refused")
                                                     : QString();
    m_result = QJsonObject{{QStringLiteral("verdict"), verdict.isEmpty() ? QJsonValue::Null : QJsonValue(verdict)}};
    if (written.verdict == 'P') {
        writeOut(TaxRatesVerdictText(written.verdict) + u'\n');
    } else {
        writeErr(TaxRatesVerdictText(written.verdict));
        if (code == CliExit::kDone)
            code = CliExit::kDeviceError;
    }
    return code;
}

int Run::fmReport()
{
    QDate from, to;
    for (int i = 0; i < 2; ++i) {
        if (!parseDate(m_args.positional[i], i == 0 ? &from : &to))
            return refuse(QStringLiteral("„%1“ не е датум во облик ГГГГ-ММ-ДД.").arg(m_args.positional[i]));
    }
    return finish(PrintFiscalMemoryReport(link(), from, to, !m_args.has("full")));
}

int Run::serviceSum()
{
    return finish(PrintServiceSum(link(), m_args.positional.first()));
}

bool Run::payment(int* index, QString* name)
{
    *name = m_args.has("payment") ? m_args.value("payment") : QStringLiteral("cash");
    const QStringList payments{QStringLiteral("cash"), QStringLiteral("invoice"), QStringLiteral("card")};
    *index = int(payments.indexOf(*name));
    return *index >= 0;
}

int Run::receipt()
{
    // A receipt has four lines at most: anything near this limit is not a receipt file.
    constexpr qint64 kMostReceiptBytes = 64 * 1024;
    const QString path = m_args.positional.first();
    const FileRead file = ReadRegularFile(path, kMostReceiptBytes);
    switch (file.outcome) {
    case FileRead::Outcome::Read: break;
    case FileRead::Outcome::Missing: return refuse(QStringLiteral("Датотеката „%1“ не постои.").arg(path));
    case FileRead::Outcome::NotRegular:
        return refuse(QStringLiteral("„%1“ не е обична датотека; сметката се чита само од обична CSV датотека.").arg(path));
    case FileRead::Outcome::TooLarge:
        return refuse(QStringLiteral("Датотеката „%1“ е поголема од %2 KiB, а сметка од четири реда е многу помала. "
                                     "Проверете дали е тоа вистинската датотека.")
                          .arg(path)
                          .arg(kMostReceiptBytes / 1024));
    case FileRead::Outcome::Failed:
        return refuse(QStringLiteral("Датотеката „%1“ не може да се прочита: %2.").arg(path, SystemErrorText(file.error)));
    }
    const ReceiptCsv csv = ParseReceiptCsv(file.content);
    if (!csv.ok())
        return refuse(QStringLiteral("%1, %2. Ништо не е испратено.").arg(path, csv.problem));

    ReceiptInput input;
    input.storno = m_args.has("storno");
    QString paymentName;
    if (!payment(&input.payment, &paymentName))
        return refuse(QStringLiteral("Начинот на плаќање „%1“ не е cash, invoice или card.").arg(paymentName));
    input.lines = csv.lines;

    InstallationValues settings;
    if (const int code = settingsOr(&settings))
        return code;
    input.operatorPassword = settings.operatorPassword;
    m_result = QJsonObject{{QStringLiteral("lines"), csv.count},
                           {QStringLiteral("storno"), input.storno},
                           {QStringLiteral("payment"), paymentName}};
    return finishReceipt(PrintReceipt(link(), input));
}

int Run::closeReceipt()
{
    int index = 0;
    QString paymentName;
    if (!payment(&index, &paymentName))
        return refuse(QStringLiteral("Начинот на плаќање „%1“ не е cash, invoice или card.").arg(paymentName));
    m_result = QJsonObject{{QStringLiteral("payment"), paymentName}};
    return finishReceipt(CloseReceipt(link(), index));
}

int Run::finishReceipt(const ReceiptResult& receipt)
{
    const int code = finish(receipt.result);
    if (const ReceiptFrame* refused = receipt.refusedFrame()) {
        writeErr(ReceiptRefusalText(receipt, QStringLiteral("„fptool-cli --port %1 close-receipt“").arg(m_args.value("port"))));
        static const char* const roles[] = {"opening", "saleLine", "payment", "closing"};
        QJsonObject frame{{QStringLiteral("role"), QLatin1String(roles[int(refused->role)])}};
        if (refused->role == ReceiptFrame::Role::SaleLine) {
            frame[QStringLiteral("line")] = refused->line;
            frame[QStringLiteral("itemName")] = refused->itemName;
        }
        m_result[QStringLiteral("refusedFrame")] = frame;
        m_result[QStringLiteral("leftOpen")] = receipt.leftOpen();
    }
    return code;
}

int Run::exportFigures()
{
    ExportRequest request;
    for (int i = 0; i < 2; ++i) {
        if (!parseDate(m_args.positional[i], i == 0 ? &request.start : &request.end))
            return refuse(QStringLiteral("„%1“ не е датум во облик ГГГГ-ММ-ДД.").arg(m_args.positional[i]));
    }
    request.wholePeriod = !m_args.has("daily");

    // The default name never replaces a file; a name given with --out is replaced by the whole new
    // workbook. Either way the workbook appears under its name only once it is complete.
    QString folder = QDir::currentPath();
    QString baseName = DefaultWorkbookName(request);
    ExistingWorkbook existing = ExistingWorkbook::KeepIt;
    if (m_args.has("out")) {
        const QFileInfo out(m_args.value("out"));
        if (out.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0 || out.completeBaseName().isEmpty())
            return refuse(QStringLiteral("Датотеката на --out мора да завршува на .xlsx."));
        if (out.isDir())
            return refuse(QStringLiteral("„%1“ (--out) е папка.").arg(m_args.value("out")));
        folder = out.absolutePath();
        baseName = out.completeBaseName();
        existing = ExistingWorkbook::ReplaceIt;
    }
    std::unique_ptr<Spreadsheet> sheet;
    try {
        sheet = std::make_unique<Spreadsheet>(folder, baseName, existing);
        sheet->addWorkbook();
    } catch (const SpreadsheetError& e) {
        return refuse(e.message());
    }

    // Ctrl-C stops the export after the day being read and keeps what was read; a second one ends
    // it at once and leaves no file.
    InterruptRequest interrupt;
    interrupt.removeOnSecondSignal(sheet->workFile(), sheet->workFolder());
    const bool bar = ::isatty(STDERR_FILENO);
    const ExportOutcome read = ExportFigures(link(), request, [bar](int k, int n, const QDate& day) {
        if (InterruptRequest::requested())
            return false;
        if (bar) {
            constexpr int kWidth = 30;
            const int filled = n > 0 ? (k - 1) * kWidth / n : 0;
            std::fputs(QStringLiteral("\r[%1%2] %3/%4 %5")
                           .arg(QString(filled, u'#'), QString(kWidth - filled, u'.'))
                           .arg(k)
                           .arg(n)
                           .arg(day.toString(QStringLiteral("yyyy-MM-dd")))
                           .toUtf8()
                           .constData(),
                       stderr);
            std::fflush(stderr);
        }
        return true;
    });
    if (bar) {
        const int filled = read.days > 0 ? read.daysAsked * 30 / read.days : 30;
        std::fputs(QStringLiteral("\r[%1%2] %3/%4\n")
                       .arg(QString(filled, u'#'), QString(30 - filled, u'.'))
                       .arg(read.daysAsked)
                       .arg(read.days)
                       .toUtf8()
                       .constData(),
                   stderr);
    }

    // What was read is kept, also after a failed day, a cancel or an item that is no figure; a
    // cancel before any row leaves no file.
    QString saveProblem;
    if (!(read.cancelled && read.rows.isEmpty())) {
        try {
            WriteFigureRows(*sheet, read.rows);
            sheet->save();
        } catch (const SpreadsheetError& e) {
            saveProblem = e.message();
        }
    }

    const DayFormatter isoDay = [](const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); };
    auto dayList = [&isoDay](const QList<QDate>& days) {
        QJsonArray list;
        for (const QDate& day : days)
            list.append(isoDay(day));
        return list;
    };
    QList<QDate> failed;
    for (const FailedDay& day : read.failedDays)
        failed << day.date;
    m_result = QJsonObject{{QStringLiteral("file"), sheet->saved() ? QJsonValue(sheet->path()) : QJsonValue::Null},
                           {QStringLiteral("days"), read.days},
                           {QStringLiteral("daysAsked"), read.daysAsked},
                           {QStringLiteral("requestsSent"), read.requestsSent},
                           {QStringLiteral("rows"), int(read.rows.size())},
                           {QStringLiteral("failedDays"), dayList(failed)},
                           {QStringLiteral("daysWithoutFigures"), dayList(read.daysWithoutFigures)},
                           {QStringLiteral("cancelled"), read.cancelled}};

    int code = deviceVerdict(false);  // a refused day is told below, with the other failed days
    if (const QString problems = ExportProblemsText(read, isoDay); !problems.isEmpty())
        writeErr(problems);
    if (read.cancelled) {
        code = InterruptRequest::exitCode();
        m_error = QJsonObject{{QStringLiteral("kind"), QStringLiteral("Cancelled")},
                              {QStringLiteral("text"), QStringLiteral("Извозот е откажан по %1 од %2 дена.")
                                                           .arg(read.daysAsked)
                                                           .arg(read.days)}};
    } else if (!read.stoppedBy.ok()) {
        m_error = failureJson(read.stoppedBy);
        code = exitCodeFor(read.stoppedBy.kind);
    } else {
        for (const FailedDay& day : read.failedDays) {
            if (day.why == FailedDay::Why::Failed) {
                m_error = failureJson(day.failure);
                code = exitCodeFor(day.failure.kind);
                break;
            }
        }
    }
    if (code == CliExit::kDone && !read.notANumber.isNull()) {
        m_error = QJsonObject{{QStringLiteral("kind"), QStringLiteral("NotANumber")},
                              {QStringLiteral("text"), QStringLiteral("Одговорот за %1 носи „%2“ наместо број.")
                                                           .arg(isoDay(read.notANumberDate), PrintableDeviceText(read.notANumber))}};
        code = CliExit::kNoAnswer;
    }
    if (!saveProblem.isEmpty()) {
        writeErr(saveProblem);
        return code == CliExit::kDone ? refuse(saveProblem) : code;
    }
    if (sheet->saved()) {
        writeOut(QStringLiteral("%1\n").arg(QDir::toNativeSeparators(sheet->path())));
        const QList<QDate> without = read.daysWithoutRow();
        writeOut(QStringLiteral("Запишани редови: %1 од %2 дена.%3\n")
                     .arg(read.rows.size())
                     .arg(read.days)
                     .arg(without.isEmpty() ? QString()
                                            : QStringLiteral(" Без податоци: %1.").arg(DayListText(without, isoDay))));
    }
    return code;
}

}  // namespace

int RunCli(const QStringList& arguments)
{
    Arguments args;
    QString problem;
    bool help = false;
    bool version = false;
    if (!parse(arguments, &args, &problem, &help, &version)) {
        writeErr(problem + QStringLiteral(" Видете fptool-cli --help."));
        if (arguments.contains(QLatin1String("--json"))) {
            const QJsonObject error{{QStringLiteral("kind"), QStringLiteral("BadArguments")}, {QStringLiteral("text"), problem}};
            std::fputs(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("command"), args.commandName.isEmpty() ? QJsonValue::Null : QJsonValue(args.commandName)},
                                                                 {QStringLiteral("error"), error},
                                                                 {QStringLiteral("exitCode"), CliExit::kRefused}})
                                           .toJson(QJsonDocument::Compact) + '\n').toUtf8().constData(), stdout);
        }
        return CliExit::kRefused;
    }
    if (help) {
        writeOut(QString::fromUtf8(kHelp));
        return CliExit::kDone;
    }
    if (version) {
        writeOut(QStringLiteral("fptool-cli %1\n").arg(QStringLiteral(FPTOOL_VERSION)));
        return CliExit::kDone;
    }
    g_json = args.has("json");
    WireTrace trace(args.has("trace"));
    Run run(args, trace);
    const int code = run.execute();
    trace.flush();
    if (args.has("json")) {
        std::fputs((QJsonDocument(run.json(code)).toJson(QJsonDocument::Compact) + '\n').constData(), stdout);
        std::fflush(stdout);
    }
    return code;
}
