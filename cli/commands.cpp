#include "commands.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "arguments.h"
#include "cli.h"
#include "output.h"
#include "receipt_csv.h"
#include "wire_trace.h"

#include "device/frame.h"
#include "device/network_address.h"
#include "device/operation_runner.h"
#include "device/operations.h"
#include "device/probe.h"
#include "device/sequence.h"
#include "device/serial_link.h"
#include "device/status.h"
#include "device/status_bits.h"
#include "platform/files.h"
#include "platform/interrupt.h"
#include "settings/device_link.h"
#include "settings/installation_settings.h"
#include "settings/report_facts.h"
#include "settings/user_folder.h"
#include "spreadsheet/figure_rows.h"
#include "spreadsheet/workbook.h"
#include "text/device_report.h"
#include "text/export_text.h"
#include "text/failure_text.h"
#include "text/input_text.h"
#include "text/probe_text.h"
#include "text/reply_text.h"
#include "text/status_text.h"
#include "text/payment_kinds.h"
#include "text/program_language.h"
#include "text/system_errors.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

// fptool-cli's messages: the context of these texts in the catalogs.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

}  // namespace


namespace {

int exitCodeFor(DeviceFailure::Kind kind)
{
    using K = DeviceFailure::Kind;
    switch (kind) {
    case K::None: return CliExit::kDone;
    case K::SequenceFile:
    case K::PortOpen:
    case K::NoSuchPort:
    case K::PortSetup:
    case K::HostNotFound:
    case K::ConnectionRefused:
    case K::ConnectTimeout:
    case K::ComPortRefused: return CliExit::kNoPort;  // nothing reached the device
    case K::BadAddress: return CliExit::kRefused;
    default: return CliExit::kNoAnswer;  // PortGone too: the port went away after the operation began
    }
}

// The exit code of an operation's verdict, the one its outcome line shows.
int exitCodeOf(const OperationOutcome& verdict)
{
    using Kind = OperationOutcome::Kind;
    switch (verdict.kind) {
    case Kind::Done: return CliExit::kDone;
    case Kind::Refused: return CliExit::kDeviceError;
    case Kind::Failed: return exitCodeFor(verdict.failure.kind);
    case Kind::InputRefused: return CliExit::kRefused;
    case Kind::Cancelled: return InterruptRequest::exitCode();
    case Kind::Unusable: return verdict.notANumber.isNull() ? CliExit::kDeviceError : CliExit::kNoAnswer;
    // The requests went out and their figures were read: no input refused before sending (4), but a
    // result that did not come about.
    case Kind::NotKept: return CliExit::kDeviceError;
    }
    return CliExit::kDeviceError;
}

// The refused field as the user knows it from the command line.
QString fieldCaption(const RefusedInput& refused)
{
    const QString group = QString(QChar(u'A' + qBound(1, refused.line, 4) - 1));
    switch (refused.field) {
    case InputField::OperatorPassword: return Cli::tr("Лозинка на операторот");
    case InputField::ItemName: return Cli::tr("Назив (група %1)").arg(group);
    case InputField::Quantity: return Cli::tr("Количина (група %1)").arg(group);
    case InputField::Price: return Cli::tr("Цена (група %1)").arg(group);
    case InputField::SaleLine: return Cli::tr("Ред на сметката (група %1)").arg(group);
    case InputField::SaleLines: return Cli::tr("Сметка");
    case InputField::TaxRate: return Cli::tr("ДДВ стапка %1").arg(group);
    case InputField::TaxRates: return Cli::tr("ДДВ стапки");
    case InputField::ServiceSum: return Cli::tr("Сума");
    case InputField::Period: return Cli::tr("Период");
    case InputField::None: break;
    }
    return {};
}

// What a port's name opens: a network address as it is, a serial port's device path.
QString pathOf(const LineAddress& port) { return port.isNetwork() ? port.name : DevicePathForPort(port.name); }

// The export's progress drawn over the line before: "\r[#####.........]", done parts of all.
QString progressBar(int done, int all)
{
    constexpr int kWidth = 30;
    // Whole-number division rounds down: 5 of 20 gives 150 / 20 = 7 marks and 23 dots. With
    // nothing to do the bar is full, which also avoids dividing by zero. done must lie between 0
    // and all, so that neither part gets a negative length.
    const int filled = all > 0 ? done * kWidth / all : kWidth;
    return QStringLiteral("\r[%1%2]").arg(QString(filled, u'#'), QString(kWidth - filled, u'.'));
}

// The decoded status as the status window shows it, for the terminal.
QString statusLines(const DecodedStatus& status)
{
    QString text;
    for (int byte = 0; byte < Frame::kStatusBytes; ++byte) {
        text += Cli::tr("Бајт %1\n").arg(byte);
        if (byte == 3) {
            text += QStringLiteral("  %1: %2\n").arg(StatusErrorNumberCaption(), StatusErrorText(status));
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

// One run of a command: the link it makes, what it tells the output, and the exit code.
class CommandRun {
public:
    // Keeps references only, so the arguments, output and trace must outlive the run.
    CommandRun(const CliArguments& args, CliOutput& out, const WireTrace& trace) : m_args(args), m_out(out), m_trace(trace) {}

    int execute();

private:
    // The link to the device (made once per operation): the trace and the output watch it.
    Link link();
    // Runs `work` with a new link() on the runner and returns its result once it has ended; what the
    // operation tells (the trace, the output's watch, progress) is handled here meanwhile.
    template <class Work>
    std::invoke_result_t<Work, const OperationJob&> runNow(Work work);
    int refuse(const QString& text);  // before anything is sent
    int refuseField(const RefusedInput& refused);
    int fail(const DeviceFailure& failure);
    // The outcome of one operation: refused field, failure, or the device's status, and (with
    // `showsData`) the data the replies carried.
    int finish(const OperationResult& result, bool showsData = true);
    // 0, or 1 when a reply reports a refusal, a fault or a device error number; names them (and the
    // warnings of the other replies) on stderr.
    int deviceVerdict(bool describeRefusals = true);
    int settingsOr(InstallationValues* values);
    // After an operation that ended well (code 0): the line that says what was done, last.
    int saidDone(int code, const QString& what);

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
    // --payment's kind (cash when not given); none for a name that is no kind's.
    std::optional<PaymentKind> payment() const;
    int exportFigures();
    int deviceReport();

    const CliArguments& m_args;
    CliOutput& m_out;
    const WireTrace& m_trace;
    QString m_workDir;
    OperationRunner m_runner;
};

template <class Work>
std::invoke_result_t<Work, const OperationJob&> CommandRun::runNow(Work work)
{
    using Result = std::invoke_result_t<Work, const OperationJob&>;
    std::optional<Result> result;
    // The program's one event loop: the runner's reports (the trace, the output's watch, the
    // progress) are handled here while the job runs, until its end.
    QEventLoop loop;
    QObject::connect(&m_runner, &OperationRunner::ended, &loop, &QEventLoop::quit);
    m_runner.run<Result>(link(), work, [&result](const Result& done) { result = done; });
    loop.exec();
    return std::move(*result);
}

Link CommandRun::link()
{
    Link link = DeviceLink(m_args.port.value_or(ParseLineAddress(QString(), m_args.baudRate)), InstallationSettings(),
                           m_workDir);
    // A new working folder gets its counter as the main window makes it. When that fails, the
    // exchange says why.
    if (!QFileInfo::exists(link.sequenceFile)) {
        try {
            if (EnsureSequenceFile(link.sequenceFile))
                m_out.message(Cli::tr("Во папката %1 немаше seq.ini: создаден е со 32, како што го создава прозорецот на fptool.")
                                  .arg(QDir::toNativeSeparators(QDir(m_workDir).absolutePath())));
        } catch (const DeviceError&) {
        }
    }
    m_trace.attach(link);
    m_out.watch(link);
    return link;
}

int CommandRun::refuse(const QString& text)
{
    m_out.message(text);
    m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("RefusedInput")}, {QStringLiteral("text"), text}});
    return CliExit::kRefused;
}

int CommandRun::refuseField(const RefusedInput& refused)
{
    const QString text = RefusedInputText(refused.problem, fieldCaption(refused));
    m_out.message(text);
    QJsonObject error{{QStringLiteral("kind"), QStringLiteral("RefusedInput")},
                      {QStringLiteral("field"), InputFieldName(refused.field)},
                      {QStringLiteral("text"), text}};
    if (refused.line > 0)
        error[QStringLiteral("line")] = refused.line;
    m_out.setError(error);
    return CliExit::kRefused;
}

int CommandRun::fail(const DeviceFailure& failure)
{
    m_out.message(FailureText(failure));
    m_out.message(ErrorLine(failure));
    m_out.setError(FailureJson(failure));
    return exitCodeFor(failure.kind);
}

// Goes through the replies in the order they are held. A refusal sets the code, a warning only
// adds a message, and the result is kDone when no reply reports a refusal, also when there were no
// replies at all.
int CommandRun::deviceVerdict(bool describeRefusals)
{
    int code = CliExit::kDone;
    QStringList said;  // one line for each different thing the device said
    for (const Reply& reply : m_out.replies()) {
        const DecodedStatus status = DecodeReplyStatus(reply);
        QString text;
        if (status.refused()) {
            text = DeviceRefusalText(reply.command, status);
            // Only the first refusal becomes the JSON error; later ones can still add their
            // message. With a warning, refusal A and refusal B, the error is A and up to three
            // messages appear.
            if (code == CliExit::kDone) {
                code = CliExit::kDeviceError;
                m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("DeviceError")},
                                           {QStringLiteral("command"), reply.command},
                                           {QStringLiteral("refusals"), StatusBitsJson(status, StatusBitMeaning::Refusal)},
                                           {QStringLiteral("errorNumber"), status.errorNumber()},
                                           {QStringLiteral("errorText"), ErrorTextJson(status)},
                                           {QStringLiteral("text"), text}});
            }
            // Silences the message only: the code and the JSON error above are already set.
            // exportFigures() asks for this because it lists refused days itself.
            if (!describeRefusals)
                text.clear();
        } else {
            text = DeviceWarningText(status);
        }
        if (!text.isEmpty() && !said.contains(text)) {
            said << text;
            m_out.message(text);
        }
    }
    return code;
}

int CommandRun::finish(const OperationResult& result, bool showsData)
{
    if (result.refused.refused())
        return refuseField(result.refused);
    const int verdict = deviceVerdict();
    QList<QByteArray> data;
    for (const Reply& reply : result.replies)
        data << reply.data;
    // What the device sent back, also when a later frame failed: the receipt's numbers, ...
    if (const QString shown = ReplyDataText(data); showsData && !shown.isEmpty())
        m_out.text(Cli::tr("Уредот врати: %1\n").arg(shown));
    if (!result.failure.ok())
        return fail(result.failure);
    if (!m_out.replies().isEmpty()) {
        const Reply& last = m_out.replies().last();
        m_out.text(Cli::tr("Статус: %1 (грешка %2)\n").arg(ExtractStatusText(last), StatusErrorText(DecodeReplyStatus(last))));
    }
    return verdict;
}

int CommandRun::saidDone(int code, const QString& what)
{
    if (code == CliExit::kDone)
        m_out.text(what + u'\n');
    return code;
}

int CommandRun::settingsOr(InstallationValues* values)
{
    *values = InstallationSettings().read();
    if (!values->problem.isEmpty())
        return refuse(values->problem);
    return CliExit::kDone;
}

int CommandRun::execute()
{
    // The window started from the menu and the command line share one counter: the per-user folder.
    m_workDir = m_args.workDir ? *m_args.workDir : UserWorkFolder();
    if (m_args.workDir && !QFileInfo(m_workDir).isDir())
        return refuse(Cli::tr("Папката „%1“ (--work-dir) не постои.").arg(m_workDir));
    // The per-user folder is made on first use and checked at every use: nothing is written into a
    // folder that is a link or that others may change.
    if (!m_args.workDir && (m_args.command != CliCommand::Ports || m_args.probe)) {
        QString problem, notice;
        if (!MakeUserWorkFolder(&problem, &notice)) {
            m_out.message(problem);
            m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("WorkFolder")}, {QStringLiteral("text"), problem}});
            return CliExit::kNoPort;
        }
        if (!notice.isEmpty())
            m_out.message(notice);
    }
    if (const QString notice = InstallationSettings().read().notice; !notice.isEmpty())
        m_out.message(notice);

    const int count = int(m_args.words.size());
    auto arity = [&](int least, int most) {
        return count >= least && count <= most;
    };
    auto wrongArity = [&] {
        return refuse(Cli::tr("Погрешен број аргументи за %1. Видете fptool-cli --help.").arg(m_args.commandName));
    };

    switch (m_args.command) {
    case CliCommand::Ports: return m_args.probe || arity(0, 0) ? ports() : wrongArity();
    case CliCommand::Status: return arity(0, 0) ? status() : wrongArity();
    case CliCommand::XReport: return arity(0, 0) ? report(ReportKind::X) : wrongArity();
    case CliCommand::OperatorsReport: return arity(0, 0) ? report(ReportKind::Operators) : wrongArity();
    case CliCommand::ZReport: return arity(0, 0) ? report(ReportKind::Z) : wrongArity();
    case CliCommand::Transfer: return arity(0, 0) ? transfer() : wrongArity();
    case CliCommand::Clock: return arity(0, 2) ? clock() : wrongArity();
    case CliCommand::Rates: return arity(0, 1) ? rates() : wrongArity();
    case CliCommand::FmReport: return arity(2, 2) ? fmReport() : wrongArity();
    case CliCommand::ServiceSum: return arity(1, 1) ? serviceSum() : wrongArity();
    case CliCommand::Receipt: return arity(1, 1) ? receipt() : wrongArity();
    case CliCommand::CloseReceipt: return arity(0, 0) ? closeReceipt() : wrongArity();
    case CliCommand::Export: return arity(2, 2) ? exportFigures() : wrongArity();
    case CliCommand::Report: return arity(0, 0) ? deviceReport() : wrongArity();
    }
    return wrongArity();
}

int CommandRun::ports()
{
    // With --probe, the port of --port or the ports named after it, or else every port listed (never
    // an address: the probe does not look for devices on the network).
    const QList<PortChoice> listed = m_args.port || !m_args.words.isEmpty() ? QList<PortChoice>() : AvailablePorts();
    QList<LineAddress> ports = m_args.port ? QList<LineAddress>{*m_args.port} : m_args.portsNamed;
    for (const PortChoice& port : listed)
        ports += ParseLineAddress(port.name, m_args.baudRate);
    QJsonArray list;
    if (!m_args.probe) {
        // With what the system says each port is ("description", null when it says nothing).
        for (const PortChoice& port : listed) {
            m_out.text(PrintableText(port.name) + u'\n');
            const QString description = port.description.trimmed();
            list.append(QJsonObject{{QStringLiteral("name"), port.name},
                                    {QStringLiteral("path"), DevicePathForPort(port.name)},
                                    {QStringLiteral("description"),
                                     description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(description)}});
        }
        m_out.setResult(QJsonObject{{QStringLiteral("ports"), list}});
        return CliExit::kDone;
    }
    const QList<ProbeResult> results = runNow([&](const OperationJob& job) { return ProbePorts(ports, job.link()); });
    int code = CliExit::kNoAnswer;
    for (const ProbeResult& result : results) {
        QJsonObject entry{{QStringLiteral("name"), result.port.name},
                          {QStringLiteral("path"), pathOf(result.port)},
                          {QStringLiteral("answered"), result.answered},
                          {QStringLiteral("baud"), result.answered ? QJsonValue(result.baudRate) : QJsonValue::Null},
                          {QStringLiteral("speedsAsked"), result.speedsAsked}};
        if (result.answered) {
            code = CliExit::kDone;
            m_out.text(Cli::tr("%1\t%2\t%3\t(грешка %4)\n")
                           .arg(PrintableText(result.port.name), ProbeOutcomeText(result), ExtractStatusText(result.reply),
                                StatusErrorText(DecodeReplyStatus(result.reply))));
            entry[QStringLiteral("status")] = StatusJson(result.reply);
        } else {
            m_out.text(QStringLiteral("%1\t%2\n").arg(PrintableText(result.port.name), ProbeOutcomeText(result)));
            entry[QStringLiteral("error")] = FailureJson(result.failure);
        }
        list.append(entry);
    }
    m_out.setResult(QJsonObject{{QStringLiteral("ports"), list}});
    if (code != CliExit::kDone) {
        // A counter that cannot be used stops every query the same way: say what to fix.
        if (!results.isEmpty() && results.first().failure.kind == DeviceFailure::Kind::SequenceFile)
            return fail(results.first().failure);
        // A socket:// server's line runs at its own speed: no speed was tried on it.
        const bool everySpeed = std::any_of(ports.begin(), ports.end(), [](const LineAddress& port) { return port.hasSpeed(); });
        m_out.message(NoPortAnsweredText(int(results.size()), int(ports.size()), everySpeed));
    }
    return code;
}

int CommandRun::status()
{
    const OperationResult result = runNow([](const OperationJob& job) { return QueryStatus(job.link()); });
    const int code = finish(result);
    if (result.ok() && !result.replies.isEmpty())
        m_out.text(statusLines(DecodeReplyStatus(result.replies.last())));
    return code;
}

int CommandRun::report(ReportKind kind)
{
    const int code = finish(runNow([kind](const OperationJob& job) { return PrintReport(job.link(), kind); }));
    switch (kind) {
    case ReportKind::X: return saidDone(code, Cli::tr("Уредот го испечати контролниот X извештај."));
    case ReportKind::Operators: return saidDone(code, Cli::tr("Уредот го испечати извештајот по оператори."));
    case ReportKind::Z: return saidDone(code, Cli::tr("Уредот го испечати дневниот Z извештај; фискалниот ден е затворен."));
    }
    return code;
}

int CommandRun::transfer()
{
    InstallationValues settings;
    if (const int code = settingsOr(&settings))
        return code;
    return saidDone(finish(runNow([&](const OperationJob& job) { return StartManualTransfer(job.link(), settings.transferCode); })),
                    Cli::tr("Уредот го започна рачниот трансфер."));
}

int CommandRun::clock()
{
    QDate date = QDate::currentDate();
    QTime time = QTime::currentTime();
    const QString text = m_args.words.join(u' ');
    if (!text.isEmpty() && text != QLatin1String("now") && !ReadClockText(text, &date, &time))
        return refuse(Cli::tr("„%1“ не е време во облик ДД-ММ-ГГ ЧЧ:ММ:СС (на пример 31-12-25 23:59:00) или now.").arg(text));
    m_out.setResult(QJsonObject{{QStringLiteral("clock"), QString::fromLatin1(DateTimeField(date, time))}});
    return saidDone(finish(runNow([&](const OperationJob& job) { return SetDeviceClock(job.link(), date, time); })),
                    Cli::tr("Часовникот на уредот е поставен на %1.").arg(ProgramDateTimeText(QDateTime(date, time))));
}

int CommandRun::rates()
{
    static const char* const groups[4] = {"A", "B", "C", "D"};
    if (m_args.words.isEmpty()) {
        const TaxRatesRead read = runNow([](const OperationJob& job) { return ReadTaxRates(job.link()); });
        const int code = finish(read.result, false);
        if (!read.result.ok())
            return code;
        QJsonObject rates;
        for (size_t i = 0; i < 4; ++i) {
            rates[QLatin1String(groups[i])] = read.rates[i] ? QJsonValue(*read.rates[i]) : QJsonValue::Null;
            m_out.text(QStringLiteral("%1\t%2\n").arg(QLatin1String(groups[i]),
                                                      read.rates[i] ? PrintableDeviceText(*read.rates[i]) : QStringLiteral("-")));
        }
        m_out.setResult(QJsonObject{{QStringLiteral("rates"), rates}});
        return code;
    }
    const QStringList pieces = m_args.words.first().split(u',');
    if (pieces.size() != 4)
        return refuse(Cli::tr("Стапките се пишуваат четири, одделени со запирка, а децималниот знак е точка: "
                                     "A,B,C,D (на пример 18.50,5.00,0.00,0.00)."));
    const TaxRatesWritten written = runNow([&](const OperationJob& job) {
        return WriteTaxRates(job.link(), {pieces[0], pieces[1], pieces[2], pieces[3]});
    });
    int code = finish(written.result, false);
    if (!written.result.ok())
        return code;
    const QJsonValue verdict = written.verdict == RatesVerdict::Accepted ? QJsonValue(QStringLiteral("accepted"))
                               : written.verdict == RatesVerdict::Refused ? QJsonValue(QStringLiteral("refused"))
                                                                          : QJsonValue(QJsonValue::Null);
    m_out.setResult(QJsonObject{{QStringLiteral("verdict"), verdict}});
    if (written.verdict == RatesVerdict::Accepted) {
        m_out.text(TaxRatesVerdictText(written.verdict) + u'\n');
    } else {
        m_out.message(TaxRatesVerdictText(written.verdict));
        if (code == CliExit::kDone)
            code = CliExit::kDeviceError;
    }
    return code;
}

int CommandRun::fmReport()
{
    QDate from, to;
    for (int i = 0; i < 2; ++i) {
        if (!ReadIsoDate(m_args.words[i], i == 0 ? &from : &to))
            return refuse(Cli::tr("„%1“ не е датум во облик ГГГГ-ММ-ДД.").arg(m_args.words[i]));
    }
    // A period backwards is refused before anything is sent, as the export refuses it.
    if (const ExportPeriodProblem problem = CheckExportPeriod(from, to); problem != ExportPeriodProblem::None)
        return refuse(ExportPeriodProblemText(problem, {from, to}, Cli::tr("ОД"), Cli::tr("ДО"),
                                              [](const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }));
    const QString period = QStringLiteral("%1 – %2").arg(from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")));
    return saidDone(finish(runNow([&](const OperationJob& job) { return PrintFiscalMemoryReport(job.link(), from, to, !m_args.full); })),
                    m_args.full ? Cli::tr("Уредот го испечати целосниот извештај од фискалната меморија за %1.").arg(period)
                                : Cli::tr("Уредот го испечати краткиот извештај од фискалната меморија за %1.").arg(period));
}

int CommandRun::serviceSum()
{
    return saidDone(finish(runNow([&](const OperationJob& job) { return PrintServiceSum(job.link(), m_args.words.first()); })),
                    Cli::tr("Уредот ја испечати службената сума %1.").arg(PrintableText(m_args.words.first())));
}

std::optional<PaymentKind> CommandRun::payment() const
{
    // Empty only for a name that was given and not recognised, which is why the callers may read
    // *m_args.payment in their refusal.
    return m_args.payment ? PaymentKindNamed(*m_args.payment) : PaymentKind::Cash;
}

int CommandRun::receipt()
{
    // A receipt has four lines at most: anything near this limit is not a receipt file.
    constexpr qint64 kMostReceiptBytes = 64 * 1024;
    const QString path = m_args.words.first();
    const FileRead file = ReadRegularFile(path, kMostReceiptBytes);
    switch (file.outcome) {
    case FileRead::Outcome::Read: break;
    case FileRead::Outcome::Missing: return refuse(Cli::tr("Датотеката „%1“ не постои.").arg(path));
    case FileRead::Outcome::NotRegular:
        return refuse(Cli::tr("„%1“ не е обична датотека; сметката се чита само од обична CSV датотека.").arg(path));
    case FileRead::Outcome::TooLarge:
        return refuse(Cli::tr("Датотеката „%1“ е поголема од %2 KiB, а сметка од четири реда е многу помала. "
                                     "Проверете дали е тоа вистинската датотека.")
                          .arg(path)
                          .arg(kMostReceiptBytes / 1024));
    case FileRead::Outcome::Failed:
        return refuse(Cli::tr("Датотеката „%1“ не може да се прочита: %2.").arg(path, SystemErrorWords(file.error)));
    }
    const ReceiptCsv csv = ParseReceiptCsv(file.content);
    if (!csv.ok())
        return refuse(Cli::tr("%1, %2. Ништо не е испратено.").arg(path, csv.problem));

    ReceiptInput input;
    input.storno = m_args.storno;
    const std::optional<PaymentKind> kind = payment();
    if (!kind)
        return refuse(UnknownPaymentKindText(*m_args.payment));
    input.payment = *kind;
    input.lines = csv.lines;

    InstallationValues settings;
    if (const int code = settingsOr(&settings))
        return code;
    input.operatorPassword = settings.operatorPassword;
    m_out.setResult(QJsonObject{{QStringLiteral("lines"), csv.count},
                           {QStringLiteral("storno"), input.storno},
                           {QStringLiteral("payment"), PaymentKindName(input.payment)}});
    return saidDone(finishReceipt(runNow([&](const OperationJob& job) { return PrintReceipt(job.link(), input); })),
                    input.storno ? Cli::tr("Уредот ја испечати сторно сметката.") : Cli::tr("Уредот ја испечати сметката."));
}

int CommandRun::closeReceipt()
{
    const std::optional<PaymentKind> kind = payment();
    if (!kind)
        return refuse(UnknownPaymentKindText(*m_args.payment));
    m_out.setResult(QJsonObject{{QStringLiteral("payment"), PaymentKindName(*kind)}});
    return saidDone(finishReceipt(runNow([&](const OperationJob& job) { return CloseReceipt(job.link(), *kind); })),
                    Cli::tr("Уредот ја затвори сметката."));
}

int CommandRun::finishReceipt(const ReceiptResult& receipt)
{
    const int code = finish(receipt.result);
    if (const ReceiptFrame* refused = receipt.refusedFrame()) {
        m_out.message(ReceiptRefusalText(receipt, QStringLiteral("„fptool-cli --port %1 close-receipt“").arg(PrintableText(m_args.port ? m_args.port->name : QString()))));
        static const char* const roles[] = {"opening", "saleLine", "payment", "closing"};
        QJsonObject frame{{QStringLiteral("role"), QLatin1String(roles[int(refused->role)])}};
        if (refused->role == ReceiptFrame::Role::SaleLine) {
            frame[QStringLiteral("line")] = refused->line;
            frame[QStringLiteral("itemName")] = refused->itemName;
        }
        m_out.result()[QStringLiteral("refusedFrame")] = frame;
        m_out.result()[QStringLiteral("leftOpen")] = receipt.leftOpen();
    }
    return code;
}

int CommandRun::exportFigures()
{
    ExportRequest request;
    for (int i = 0; i < 2; ++i) {
        if (!ReadIsoDate(m_args.words[i], i == 0 ? &request.start : &request.end))
            return refuse(Cli::tr("„%1“ не е датум во облик ГГГГ-ММ-ДД.").arg(m_args.words[i]));
    }
    request.wholePeriod = !m_args.daily;
    const DayFormatter isoDay = [](const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); };
    if (const ExportPeriodProblem problem = CheckExportPeriod(request.start, request.end);
        problem != ExportPeriodProblem::None)
        return refuse(ExportPeriodProblemText(problem, {request.start, request.end}, Cli::tr("ОД"),
                                              Cli::tr("ДО"), isoDay));

    // The default name never replaces a file; a name given with --out is replaced by the whole new
    // workbook. Either way the workbook appears under its name only once it is complete.
    QString folder = QDir::currentPath();
    QString baseName = DefaultWorkbookName(request);
    ExistingWorkbook existing = ExistingWorkbook::KeepIt;
    if (m_args.out) {
        const QFileInfo out(*m_args.out);
        if (out.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0 || out.completeBaseName().isEmpty())
            return refuse(Cli::tr("Датотеката на --out мора да завршува на .xlsx."));
        if (out.isDir())
            return refuse(Cli::tr("„%1“ (--out) е папка.").arg(*m_args.out));
        folder = out.absolutePath();
        baseName = out.completeBaseName();
        existing = ExistingWorkbook::ReplaceIt;
    }
    std::unique_ptr<Spreadsheet> sheet;
    try {
        sheet = NewFigureWorkbook(folder, baseName, existing);
    } catch (const SpreadsheetError& e) {
        return refuse(e.message());
    }

    // Ctrl-C stops the export after the request being read and keeps what was read; a second one
    // ends it at once and leaves no file.
    InterruptRequest interrupt;
    interrupt.removeOnSecondSignal(sheet->workFile(), sheet->workFolder());
    const QMetaObject::Connection shown = QObject::connect(
        &m_runner, &OperationRunner::progressed, &m_runner, [this](int, int, const QString& text) { m_out.progress(text); });
    // What was read is kept, also after a failed day, a cancel or an item that is no figure; without
    // figures there is no file. It is saved before the export's end is told, which says whether it was.
    const ExportOutcome read = runNow([&](const OperationJob& job) {
        return ExportFigures(
            job.link(), request,
            [&](int k, int n, const ExportSpan& span) {
                if (InterruptRequest::requested())
                    return false;
                return job.progress(k, n, progressBar(k - 1, n) + QStringLiteral(" %1/%2 %3").arg(k).arg(n).arg(SpanText(span, isoDay)));
            },
            [&sheet](const ExportOutcome& figures) { return SaveFigureWorkbook(*sheet, figures.rows); });
    });
    QObject::disconnect(shown);
    m_out.progress(progressBar(read.requestsAsked, read.requests) +
                   QStringLiteral(" %1/%2\n").arg(read.requestsAsked).arg(read.requests));
    const QString& saveProblem = read.notKept;

    auto dayList = [&isoDay](const QList<QDate>& days) {
        QJsonArray list;
        for (const QDate& day : days)
            list.append(isoDay(day));
        return list;
    };
    m_out.setResult(QJsonObject{{QStringLiteral("file"), sheet->saved() ? QJsonValue(sheet->path()) : QJsonValue::Null},
                           {QStringLiteral("wholePeriod"), read.wholePeriod},
                           {QStringLiteral("days"), read.days},
                           {QStringLiteral("daysAsked"), read.daysAsked},
                           {QStringLiteral("requests"), read.requests},
                           {QStringLiteral("requestsSent"), read.requestsSent},
                           {QStringLiteral("rows"), int(read.rows.size())},
                           {QStringLiteral("failedDays"), dayList(read.failedDayList())},
                           {QStringLiteral("daysWithoutFigures"), dayList(read.daysWithoutFigures)},
                           {QStringLiteral("cancelled"), read.cancelled}});

    deviceVerdict(false);  // the device's warnings, and a refused day's error; its words come below
    if (const QString problems = ExportProblemsText(read, isoDay); !problems.isEmpty())
        m_out.message(problems);
    // The exit code is that of the verdict the outcome line shows.
    const OperationOutcome verdict = ExportVerdict(read);
    int code = exitCodeOf(verdict);
    using Kind = OperationOutcome::Kind;
    if (verdict.kind == Kind::Cancelled) {
        m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("Cancelled")},
                                   {QStringLiteral("text"), ExportCancelledText(read)}});
    } else if (verdict.kind == Kind::Failed) {
        m_out.setError(FailureJson(verdict.failure));
    } else if (verdict.kind == Kind::Unusable && !verdict.notANumber.isNull()) {
        m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("NotANumber")},
                              {QStringLiteral("text"), Cli::tr("Одговорот за %1 носи „%2“ наместо број.")
                                                           .arg(SpanText(read.notANumberSpan, isoDay), PrintableDeviceText(read.notANumber))}});
    } else if (verdict.kind == Kind::Unusable) {
        // No figures, no file: never "done" then, also when every reply said only that it had none.
        m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("NoFigures")},
                                   {QStringLiteral("text"), ExportProblemsText(read, isoDay)}});
    }
    if (!saveProblem.isEmpty()) {
        m_out.message(saveProblem);
        if (verdict.kind == Kind::NotKept)
            m_out.setError(QJsonObject{{QStringLiteral("kind"), QStringLiteral("WorkbookNotSaved")},
                                       {QStringLiteral("text"), saveProblem}});
        return code;
    }
    if (sheet->saved()) {
        m_out.text(QStringLiteral("%1\n").arg(QDir::toNativeSeparators(sheet->path())));
        m_out.text(ExportWrittenText(read, isoDay) + QLatin1Char('\n'));
    }
    return code;
}

int CommandRun::deviceReport()
{
    if (m_args.out && QFileInfo(*m_args.out).isDir())
        return refuse(Cli::tr("„%1“ (--out) е папка.").arg(*m_args.out));
    ReportSources sources;
    sources.port = m_args.port.value_or(ParseLineAddress(QString(), m_args.baudRate));
    sources.workFolder = m_workDir;
    // The trace and the journal hear its two queries; the JSON's frames stay empty: the report's
    // facts are its result, the replies' data masked in it.
    Link line;
    m_trace.attach(line);
    sources.listeners = line.listeners;
    sources.journalLines = [](int count) { return LastDayJournalLines(count); };
    const DeviceReport report = GatherDeviceReport(sources, InstallationSettings());
    m_out.setResult(DeviceReportJson(report));
    int code = CliExit::kDone;
    if (!report.statusReply) {
        code = exitCodeFor(report.statusFailure.kind);
        m_out.message(FailureText(report.statusFailure));
        m_out.setError(FailureJson(report.statusFailure));
    } else if (const DecodedStatus status = DecodeReplyStatus(*report.statusReply); status.refused()) {
        code = CliExit::kDeviceError;
        m_out.message(DeviceRefusalText(Cmd::kStatus, status));
    }
    if (!m_args.out) {
        m_out.text(DeviceReportText(report));
        return code;
    }
    // The user's own file: it may hold the folders and the journal of this account.
    const Replacement saved = ReplaceWithOwnerOnlyFile(*m_args.out, DeviceReportText(report).toUtf8());
    if (!saved.ok())
        return refuse(DeviceReportNotSavedText(*m_args.out, saved.error));
    m_out.text(DeviceReportSavedText(*m_args.out) + u'\n');
    return code;
}

}  // namespace

int RunCommand(const CliArguments& arguments, CliOutput& output, const WireTrace& trace)
{
    // The object lives until execute() returns, so no working folder or other member state passes
    // from one command to the next.
    return CommandRun(arguments, output, trace).execute();
}
