#include "cli.h"

#include "operation_text.h"
#include "operations.h"
#include "probe.h"
#include "receipt_csv.h"
#include "serial_link.h"
#include "settings.h"
#include "spreadsheet/figure_rows.h"
#include "spreadsheet/workbook.h"
#include "status.h"
#include "status_captions.h"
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
                             секое поле се проверува пред да се испрати првата рамка
  export ОД ДО [--daily] [--out ДАТОТЕКА.xlsx]
                             извоз на податоците во табела (датуми ГГГГ-ММ-ДД);
                             стандардно fptool-ДДММГГГГ-ДДММГГГГ.xlsx во тековната
                             папка; постоечка датотека никогаш не се пребришува

Опции:
  --port ИМЕ                 портот на уредот
  --json                     еден JSON објект на стандардниот излез (клучеви на англиски):
                             command, port, frames, status, result, error, exitCode
  --trace                    секоја рамка кон уредот и од него на стандардниот излез
                             за грешки: време, hex и дешифрирано (тајните се скриени)
  --work-dir ПАПКА           папката на seq.ini (стандардно: тековната папка)
  -h, --help                 оваа помош

Излезни кодови:
  0  готово, уредот не пријавува грешка
  1  уредот пријавува грешка (број на грешка во статусот) или ги одби стапките
  2  уредот не одговори или неговиот одговор е оштетен
     (ports --probe: ниту еден порт не одговори)
  3  портот не може да се отвори (зафатен, без дозвола, го нема), или бројачот
     seq.ini не може да се прочита или запише: ништо не стигна до уредот
  4  погрешни аргументи или одбиен внес: ништо не е испратено

Пораките одат на стандардниот излез за грешки, на македонски.
)";

enum class Command {
    Ports, Status, XReport, OperatorsReport, ZReport, Transfer, Clock, Rates, FmReport, ServiceSum, Receipt, Export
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
        {QStringLiteral("export"), Command::Export},
    };
    return table;
}

// The options that belong to one command only.
const std::map<QString, Command>& commandOptions()
{
    static const std::map<QString, Command> table{
        {QStringLiteral("probe"), Command::Ports},     {QStringLiteral("full"), Command::FmReport},
        {QStringLiteral("storno"), Command::Receipt},  {QStringLiteral("payment"), Command::Receipt},
        {QStringLiteral("daily"), Command::Export},    {QStringLiteral("out"), Command::Export},
    };
    return table;
}

bool takesValue(const QString& option)
{
    return option == QLatin1String("port") || option == QLatin1String("work-dir") ||
           option == QLatin1String("payment") || option == QLatin1String("out");
}

bool knownOption(const QString& option)
{
    return takesValue(option) || commandOptions().count(option) || option == QLatin1String("json") ||
           option == QLatin1String("trace") || option == QLatin1String("help");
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
bool parse(const QStringList& args, Arguments* parsed, QString* problem, bool* help)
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
    if (*help)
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
        const auto owner = commandOptions().find(name);
        if (owner != commandOptions().end() && owner->second != parsed->command) {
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
                                    {QStringLiteral("caption"), StatusBitCaption(byte, bit)},
                                    {QStringLiteral("set"), status.bit(byte, bit)}});
    }
    return QJsonObject{{QStringLiteral("text"), statusText},
                       {QStringLiteral("bytes"), bytes},
                       {QStringLiteral("bits"), bits},
                       {QStringLiteral("errorNumber"), status.errorNumber()},
                       {QStringLiteral("errorText"), status.errorText()}};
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
    explicit Run(const Arguments& args) : m_args(args) {}

    int execute();

private:
    Link link() const;
    int refuse(const QString& text);  // before anything is sent
    int refuseField(const RefusedInput& refused);
    int fail(const DeviceFailure& failure);
    // The outcome of one operation: refused field, failure, or the device's status.
    int finish(const OperationResult& result);
    int deviceVerdict();  // 0, or 1 when a reply carries a device error number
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
    int exportFigures();

    const Arguments& m_args;
    QString m_workDir;
    QJsonObject m_result;
    QJsonValue m_error = QJsonValue::Null;
    QString m_lastStatus;  // of the last reply that answered a frame

public:
    QJsonObject json(int exitCode) const;
};

Link Run::link() const
{
    Link link;
    link.portName = m_args.value("port");
    link.sequenceFile = QDir(m_workDir).filePath(QStringLiteral("seq.ini"));
    link.minimumAnswerMs = InstallationSettings().read().usableMinimumAnswerMs();
    WireTap::attach(link);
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

int Run::deviceVerdict()
{
    int code = CliExit::kDone;
    for (const TracedReply& reply : WireTap::replies()) {
        m_lastStatus = reply.statusText;
        const DecodedStatus status = DecodeStatusText(reply.statusText);
        if (status.errorNumber() != 0 && code == CliExit::kDone) {
            code = CliExit::kDeviceError;
            QStringList bits;
            for (int byte : {0, 1, 2, 4, 5}) {
                for (int bit = 0; bit < 7; ++bit) {
                    if (status.bit(byte, bit))
                        bits << QStringLiteral("%1.%2 %3").arg(byte).arg(bit).arg(StatusBitCaption(byte, bit));
                }
            }
            QString text = QStringLiteral("Уредот пријави грешка на наредба %1: %2.").arg(reply.command).arg(status.errorText());
            if (!bits.isEmpty())
                text += QStringLiteral(" Вклучени битови: %1.").arg(bits.join(QStringLiteral(", ")));
            writeErr(text);
            m_error = QJsonObject{{QStringLiteral("kind"), QStringLiteral("DeviceError")},
                                  {QStringLiteral("errorNumber"), status.errorNumber()},
                                  {QStringLiteral("command"), reply.command},
                                  {QStringLiteral("text"), text}};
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
    for (const TracedReply& reply : WireTap::replies()) {
        const DecodedStatus status = DecodeStatusText(reply.statusText);
        frames.append(QJsonObject{{QStringLiteral("command"), reply.command},
                                  {QStringLiteral("sequence"), reply.sequence},
                                  {QStringLiteral("status"), reply.statusText},
                                  {QStringLiteral("errorNumber"), status.errorNumber()}});
    }
    const QString lastStatus = WireTap::replies().isEmpty() ? QString() : WireTap::replies().last().statusText;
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
    m_workDir = m_args.has("work-dir") ? m_args.value("work-dir") : QDir::currentPath();
    if (!QFileInfo(m_workDir).isDir())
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
        writeErr(names.isEmpty() ? QStringLiteral("Нема ниту еден порт.")
                                 : QStringLiteral("Ниту еден порт не одговори на барањето за статус. Проверете дали уредот е вклучен и поврзан."));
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
            writeOut(QStringLiteral("%1\t%2\n").arg(QLatin1String(groups[i]), read.rates[i].value_or(QStringLiteral("-"))));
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
        writeOut(QStringLiteral("Успешна промена!\n"));
    } else {
        writeErr(written.verdict == 'F' ? QStringLiteral("Неуспешна промена!")
                                        : QStringLiteral("Уредот не кажа дали ги прифати стапките. Прочитајте ги со „rates“."));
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

int Run::receipt()
{
    const QString path = m_args.positional.first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("Датотеката „%1“ не може да се прочита: %2.").arg(path, file.errorString()));
    const ReceiptCsv csv = ParseReceiptCsv(file.readAll());
    if (!csv.ok())
        return refuse(QStringLiteral("%1, %2. Ништо не е испратено.").arg(path, csv.problem));

    ReceiptInput input;
    input.storno = m_args.has("storno");
    const QString payment = m_args.has("payment") ? m_args.value("payment") : QStringLiteral("cash");
    const QStringList payments{QStringLiteral("cash"), QStringLiteral("invoice"), QStringLiteral("card")};
    input.payment = int(payments.indexOf(payment));
    if (input.payment < 0)
        return refuse(QStringLiteral("Начинот на плаќање „%1“ не е cash, invoice или card.").arg(payment));
    input.lines = csv.lines;

    InstallationValues settings;
    if (const int code = settingsOr(&settings))
        return code;
    input.operatorPassword = settings.operatorPassword;
    m_result = QJsonObject{{QStringLiteral("lines"), csv.count},
                           {QStringLiteral("storno"), input.storno},
                           {QStringLiteral("payment"), payment}};
    return finish(PrintReceipt(link(), input));
}

int Run::exportFigures()
{
    ExportRequest request;
    for (int i = 0; i < 2; ++i) {
        if (!parseDate(m_args.positional[i], i == 0 ? &request.start : &request.end))
            return refuse(QStringLiteral("„%1“ не е датум во облик ГГГГ-ММ-ДД.").arg(m_args.positional[i]));
    }
    request.wholePeriod = !m_args.has("daily");

    QString folder = QDir::currentPath();
    QString baseName = QStringLiteral("fptool-%1-%2")
                           .arg(request.start.toString(QStringLiteral("ddMMyyyy")), request.end.toString(QStringLiteral("ddMMyyyy")));
    if (m_args.has("out")) {
        const QFileInfo out(m_args.value("out"));
        if (out.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0 || out.completeBaseName().isEmpty())
            return refuse(QStringLiteral("Датотеката на --out мора да завршува на .xlsx."));
        folder = out.absolutePath();
        baseName = out.completeBaseName();
    }
    std::unique_ptr<Spreadsheet> sheet;
    try {
        sheet = std::make_unique<Spreadsheet>(folder, baseName);
        sheet->addWorkbook();
    } catch (const SpreadsheetError& e) {
        return refuse(e.message());
    }

    const bool bar = ::isatty(STDERR_FILENO);
    const ExportOutcome read = ExportFigures(link(), request, [bar](int k, int n, const QDate& day) {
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
    if (bar)
        std::fputs(QStringLiteral("\r[%1] %2/%2\n").arg(QString(30, u'#')).arg(read.days).toUtf8().constData(), stderr);

    // What was read is kept, also after a failed day or an item that is no figure.
    QString saveProblem;
    try {
        WriteFigureRows(*sheet, read.rows);
        sheet->setVisible([](const QString&) { return true; });
    } catch (const SpreadsheetError& e) {
        saveProblem = e.message();
    }

    QJsonArray failed;
    for (const FailedDay& day : read.failedDays)
        failed.append(day.date.toString(QStringLiteral("yyyy-MM-dd")));
    m_result = QJsonObject{{QStringLiteral("file"), saveProblem.isEmpty() ? QJsonValue(sheet->path()) : QJsonValue::Null},
                           {QStringLiteral("days"), read.days},
                           {QStringLiteral("requestsSent"), read.requestsSent},
                           {QStringLiteral("rows"), int(read.rows.size())},
                           {QStringLiteral("failedDays"), failed}};

    const int verdict = deviceVerdict();
    int code = verdict;
    if (!read.stoppedBy.ok()) {
        writeErr(QStringLiteral("Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа побарани."));
        code = fail(read.stoppedBy);
    } else if (!read.failedDays.isEmpty()) {
        writeErr(QStringLiteral("%1 од %2 дена не беа прочитани.").arg(read.failedDays.size()).arg(read.days));
        for (const FailedDay& day : read.failedDays) {
            if (!day.failure.ok()) {
                code = fail(day.failure);
                break;
            }
        }
    } else if (!read.notANumber.isNull()) {
        const QString text = QStringLiteral("Одговорот за %1 носи „%2“ наместо број; извозот запре таму.")
                                 .arg(read.notANumberDate.toString(QStringLiteral("yyyy-MM-dd")), QString::fromLatin1(read.notANumber));
        writeErr(text);
        writeErr(QStringLiteral("Error: '%1' is not a valid floating point value").arg(QString::fromLatin1(read.notANumber)));
        m_error = QJsonObject{{QStringLiteral("kind"), QStringLiteral("NotANumber")}, {QStringLiteral("text"), text}};
        code = CliExit::kNoAnswer;
    }
    if (!saveProblem.isEmpty()) {
        writeErr(saveProblem);
        if (code == CliExit::kDone)
            return refuse(saveProblem);
        return code;
    }
    writeOut(QStringLiteral("%1\n").arg(QDir::toNativeSeparators(sheet->path())));
    return code;
}

}  // namespace

int RunCli(const QStringList& arguments)
{
    Arguments args;
    QString problem;
    bool help = false;
    if (!parse(arguments, &args, &problem, &help)) {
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
        writeErr(QString::fromUtf8(kHelp));
        return CliExit::kDone;
    }
    g_json = args.has("json");
    WireTap::install(args.has("trace"));
    Run run(args);
    const int code = run.execute();
    WireTap::flush();
    if (args.has("json")) {
        std::fputs((QJsonDocument(run.json(code)).toJson(QJsonDocument::Compact) + '\n').constData(), stdout);
        std::fflush(stdout);
    }
    return code;
}
