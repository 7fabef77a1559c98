/*
 * Turns what a command did into what the caller sees: plain text or one line of JSON on stdout,
 * with messages and progress on stderr. CliOutput::watch() subscribes to the link and gathers the
 * answered replies in m_replies; writeJson() then builds the closing object from them, so watch()
 * has to come before the exchanges it should record and writeJson() after the last of them. The
 * free functions build the parts of that JSON: a frame, a status, a failure, a device report. They
 * share the same decoding of the reply, and a reply or failure inside a device report has the same
 * shape as elsewhere. Refused arguments, help and version are written by free functions, without a
 * CliOutput.
 */
#include "output.h"

#include "text/device_report.h"

#include <QCoreApplication>

#include "arguments.h"
#include "cli.h"

#include "device/exchange.h"
#include "device/charset.h"
#include "device/frame.h"
#include "device/status_bits.h"
#include "platform/terminal.h"
#include "text/failure_text.h"
#include "text/status_text.h"

#include <QJsonDocument>

#include <cstdio>

namespace {

// fptool-cli's messages: the context of these texts in the catalogs.
struct Cli {
    // Provides a static tr() without making the struct a QObject. Renaming the struct's context
    // here would detach the texts from their catalog entries.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

}  // namespace


namespace {

// The bytes must be UTF-8, which is what QJsonDocument::toJson() and QString::toUtf8() produce.
void writeStdout(const QByteArray& bytes) { WriteText(stdout, QString::fromUtf8(bytes)); }

void writeStderr(const QString& text) { WriteText(stderr, text); }

// Gives the fixed English word for the JSON, not a translated one. State leaves the switch by
// break, so it shares the final return with a value outside the enum.
QString meaningName(StatusBitMeaning meaning)
{
    switch (meaning) {
    case StatusBitMeaning::Refusal: return QStringLiteral("refusal");
    case StatusBitMeaning::Warning: return QStringLiteral("warning");
    case StatusBitMeaning::State: break;
    }
    return QStringLiteral("state");
}

// One answered frame, for the JSON's "frames".
QJsonObject frameJson(const Reply& reply)
{
    // Decoded once here, so the refusal flag, both bit lists and the error fields describe the
    // same status.
    const DecodedStatus status = DecodeReplyStatus(reply);
    return QJsonObject{{QStringLiteral("command"), reply.command},
                       {QStringLiteral("sequence"), reply.sequence},
                       {QStringLiteral("data"), DecodeFromDevice(reply.data)},
                       {QStringLiteral("status"), ExtractStatusText(reply)},
                       {QStringLiteral("refused"), status.refused()},
                       {QStringLiteral("refusals"), StatusBitsJson(status, StatusBitMeaning::Refusal)},
                       {QStringLiteral("warnings"), StatusBitsJson(status, StatusBitMeaning::Warning)},
                       {QStringLiteral("errorNumber"), status.errorNumber()},
                       {QStringLiteral("errorText"), ErrorTextJson(status)}};
}

}  // namespace

// Progress goes to stderr, so stderr is the stream tested: with it redirected to a file or pipe,
// progress is dropped, while stdout may be redirected without losing it.
CliOutput::CliOutput(bool json) : m_json(json), m_progress(StandardErrorIsTerminal()) {}

// Silent in JSON mode, because stdout then carries the JSON object and stray text would break a
// script that parses it.
void CliOutput::text(const QString& text) const
{
    if (!m_json)
        writeStdout(text.toUtf8());
}

// Written in JSON mode too, since stderr does not mix with the object on stdout. The line break is
// added here, so callers pass the line without one.
void CliOutput::message(const QString& line) const { writeStderr(line + u'\n'); }

// Adds no line break, unlike message(); the caller's text has to bring its own.
void CliOutput::progress(const QString& text) const
{
    if (m_progress)
        writeStderr(text);
}

void CliOutput::watch(Link& link)
{
    // A list that already exists is kept, so listeners registered earlier go on receiving events.
    if (!link.listeners)
        link.listeners = std::make_shared<LineListeners>();
    // The listener holds a bare pointer to this object, so the CliOutput must stay alive and in
    // place for as long as the link can still report events.
    link.listeners->add([this](const LineEvent& event) {
        // Other line events pass by, and so do replies whose answer flag is not set; they appear
        // neither in "frames" nor as the final "status".
        if (event.kind == LineEvent::Kind::Wire && event.wire.kind == WireEvent::Kind::Reply && event.wire.answer)
            m_replies.append(event.wire.reply);
    });
}

// Reports the exit code it is given and does not work one out. In text mode it writes nothing, so
// it can be called without checking the mode first.
void CliOutput::writeJson(const CliArguments& arguments, int exitCode) const
{
    if (!m_json)
        return;
    // Frames keep the order in which the replies arrived; with no replies this is an empty array,
    // not null.
    QJsonArray frames;
    for (const Reply& reply : m_replies)
        frames.append(frameJson(reply));
    // "status" is that of the last recorded reply, and the isEmpty() test must stay in front of
    // last(), which may not be called on an empty list. An empty result is written as null.
    // QJsonObject sorts its keys, so the order of the entries here does not set their order in the
    // output.
    const QJsonObject object{
        {QStringLiteral("command"), arguments.commandName},
        {QStringLiteral("port"), arguments.port ? QJsonValue(arguments.port->name) : QJsonValue::Null},
        {QStringLiteral("frames"), frames},
        {QStringLiteral("status"), m_replies.isEmpty() ? QJsonValue::Null : QJsonValue(StatusJson(m_replies.last()))},
        {QStringLiteral("result"), m_result.isEmpty() ? QJsonValue::Null : QJsonValue(m_result)},
        {QStringLiteral("error"), m_error},
        {QStringLiteral("exitCode"), exitCode},
    };
    // The compact form contains no line breaks, so the added one makes the object exactly one line
    // for a script to read.
    writeStdout(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}

// Tells the problem on stderr in both modes and, with json, also on stdout. This object is smaller
// than the one from writeJson(): it has no "port", "frames", "status" or "result" keys, so a
// reader must allow for their absence. An empty command name becomes null.
void WriteArgumentsRefused(const QString& problem, const QString& commandName, bool json)
{
    // The text is glued straight onto the problem, so a translation has to keep the leading space
    // and the closing line break.
    writeStderr(problem + Cli::tr(" Видете fptool-cli --help.\n"));
    if (!json)
        return;
    const QJsonObject error{{QStringLiteral("kind"), QStringLiteral("BadArguments")}, {QStringLiteral("text"), problem}};
    const QJsonObject object{
        {QStringLiteral("command"), commandName.isEmpty() ? QJsonValue::Null : QJsonValue(commandName)},
        {QStringLiteral("error"), error},
        {QStringLiteral("exitCode"), CliExit::kRefused}};
    writeStdout(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}

void WriteHelpOrVersion(const QString& text) { writeStdout(text.toUtf8()); }

// These names are values in the JSON that scripts can compare, so they are untranslated, and
// changing one changes the output format. A value outside the enum gives an empty string.
QString FailureKindName(DeviceFailure::Kind kind)
{
    using K = DeviceFailure::Kind;
    switch (kind) {
    case K::None: return QStringLiteral("None");
    case K::SequenceFile: return QStringLiteral("SequenceFile");
    case K::PortOpen: return QStringLiteral("PortOpen");
    case K::NoSuchPort: return QStringLiteral("NoSuchPort");
    case K::PortGone: return QStringLiteral("PortGone");
    case K::PortSetup: return QStringLiteral("PortSetup");
    case K::PortWrite: return QStringLiteral("PortWrite");
    case K::PortRead: return QStringLiteral("PortRead");
    case K::NoAnswer: return QStringLiteral("NoAnswer");
    case K::Damaged: return QStringLiteral("Damaged");
    case K::Refused: return QStringLiteral("Refused");
    case K::NotExecuted: return QStringLiteral("NotExecuted");
    case K::BadAddress: return QStringLiteral("BadAddress");
    case K::HostNotFound: return QStringLiteral("HostNotFound");
    case K::ConnectionRefused: return QStringLiteral("ConnectionRefused");
    case K::ConnectTimeout: return QStringLiteral("ConnectTimeout");
    case K::ComPortRefused: return QStringLiteral("ComPortRefused");
    }
    return {};
}

QJsonObject FailureJson(const DeviceFailure& failure)
{
    // These three keys are present for every failure; the ones below are added when the failure
    // carries them, so a reader must test for them.
    QJsonObject error{{QStringLiteral("kind"), FailureKindName(failure.kind)},
                      {QStringLiteral("message"), FailureComponentText(failure)},
                      {QStringLiteral("text"), FailureText(failure)}};
    if (!failure.address.name.isEmpty())
        error[QStringLiteral("port")] = failure.address.name;
    if (!failure.path.isEmpty())
        error[QStringLiteral("path")] = failure.path;
    // Zero counts as a command number and a negative value means none: 0 is written, -1 leaves the
    // key out. The system code below differs, as there zero means none.
    if (failure.command >= 0)
        error[QStringLiteral("command")] = failure.command;
    if (failure.systemCode)
        error[QStringLiteral("systemCode")] = failure.systemCode;
    return error;
}

// Follows the same rule as FailureKindName(): fixed names for the JSON, and an empty string for a
// value outside the enum.
QString InputFieldName(InputField field)
{
    switch (field) {
    case InputField::None: return QStringLiteral("None");
    case InputField::OperatorPassword: return QStringLiteral("OperatorPassword");
    case InputField::ItemName: return QStringLiteral("ItemName");
    case InputField::Quantity: return QStringLiteral("Quantity");
    case InputField::Price: return QStringLiteral("Price");
    case InputField::SaleLine: return QStringLiteral("SaleLine");
    case InputField::SaleLines: return QStringLiteral("SaleLines");
    case InputField::TaxRate: return QStringLiteral("TaxRate");
    case InputField::TaxRates: return QStringLiteral("TaxRates");
    case InputField::ServiceSum: return QStringLiteral("ServiceSum");
    case InputField::Period: return QStringLiteral("Period");
    }
    return {};
}

// Lists the bits of the given meaning that are set, and gives an empty array when there are none.
// StatusJson() adds the full table, clear bits included.
QJsonArray StatusBitsJson(const DecodedStatus& status, StatusBitMeaning meaning)
{
    QJsonArray bits;
    for (const StatusBitRef& b : status.setBits(meaning))
        bits.append(QJsonObject{{QStringLiteral("id"), StatusBitId(b.byte, b.bit)},
                                {QStringLiteral("byte"), b.byte},
                                {QStringLiteral("bit"), b.bit},
                                {QStringLiteral("caption"), StatusBitCaption(b.byte, b.bit)}});
    return bits;
}

// Error number 0 stands for no error and gives null, so a reader can tell that from an error with
// a text.
QJsonValue ErrorTextJson(const DecodedStatus& status)
{
    return status.errorNumber() == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(StatusErrorText(status));
}

QJsonObject StatusJson(const Reply& reply)
{
    const DecodedStatus status = DecodeReplyStatus(reply);
    QJsonArray bytes;
    QJsonArray bits;
    for (int byte = 0; byte < Frame::kStatusBytes; ++byte) {
        bytes.append(status.bytes[size_t(byte)]);
        // Byte 3 is present in "bytes" but gets no entries in "bits". Bytes 0 to 2 fill indexes 0
        // to 23, so an entry for a later byte starts at 24, not 32; look entries up by "byte" and
        // "bit", not by position.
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
    return QJsonObject{{QStringLiteral("text"), ExtractStatusText(reply)},
                       {QStringLiteral("bytes"), bytes},
                       {QStringLiteral("bits"), bits},
                       {QStringLiteral("refused"), status.refused()},
                       {QStringLiteral("refusals"), StatusBitsJson(status, StatusBitMeaning::Refusal)},
                       {QStringLiteral("warnings"), StatusBitsJson(status, StatusBitMeaning::Warning)},
                       {QStringLiteral("errorNumber"), status.errorNumber()},
                       {QStringLiteral("errorText"), ErrorTextJson(status)}};
}

namespace {

// The ids are ISO 639-1 codes, hence "sq" for Albanian.
QString languageId(ProgramLanguage language)
{
    switch (language) {
    case ProgramLanguage::Macedonian: return QStringLiteral("mk");
    case ProgramLanguage::English: return QStringLiteral("en");
    case ProgramLanguage::Albanian: return QStringLiteral("sq");
    }
    return {};
}

// Makes a missing text null, so that it differs from a text that is present.
QJsonValue textOrNull(const QString& text) { return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text); }

}  // namespace

// "device" holds either the decoded status with the state flags, or "unreachable" with the
// failure; "reached" tells which. The tax rates are handled apart from that choice, by their own
// test.
QJsonObject DeviceReportJson(const DeviceReport& report)
{
    QJsonObject device{{QStringLiteral("reached"), bool(report.statusReply)}};
    if (report.statusReply) {
        const DeviceState state = DeviceStateOf(*report.statusReply);
        device[QStringLiteral("status")] = StatusJson(*report.statusReply);
        device[QStringLiteral("fiscalReceiptOpen")] = state.fiscalReceiptOpen;
        device[QStringLiteral("nonFiscalReceiptOpen")] = state.nonFiscalReceiptOpen;
        device[QStringLiteral("fiscalized")] = state.fiscalized;
        device[QStringLiteral("taxRatesSet")] = state.taxRatesSet;
    } else {
        device[QStringLiteral("unreachable")] = FailureJson(report.statusFailure);
    }
    // Null occurs at two levels: the whole "taxRates" is null when the report has no rates, and a
    // single group is null when its own rate is missing. With just the first rate present, "A" has
    // a value and "B", "C" and "D" are null.
    if (report.rates) {
        // The order must match the order of the rates in the report, because the same index picks
        // both name and rate.
        static const char* const groups[4] = {"A", "B", "C", "D"};
        QJsonObject rates;
        for (size_t i = 0; i < 4; ++i)
            rates[QLatin1String(groups[i])] = (*report.rates)[i] ? QJsonValue(*(*report.rates)[i]) : QJsonValue::Null;
        device[QStringLiteral("taxRates")] = rates;
    } else {
        device[QStringLiteral("taxRates")] = QJsonValue::Null;
    }
    // Texts passed through textOrNull() become null when empty; the others, such as the folders,
    // stay empty strings. The next number is tested for presence, not for value, so a 0 would be
    // written as 0. Qt::ISODate leaves out the milliseconds of the time.
    return QJsonObject{
        {QStringLiteral("madeAt"), report.madeAt.toString(Qt::ISODate)},
        {QStringLiteral("program"), QJsonObject{{QStringLiteral("version"), report.version},
                                                {QStringLiteral("buildDate"), report.buildDate},
                                                {QStringLiteral("system"), report.system},
                                                {QStringLiteral("qtVersion"), report.qtVersion},
                                                {QStringLiteral("language"), languageId(report.language)}}},
        {QStringLiteral("places"), QJsonObject{{QStringLiteral("workFolder"), report.workFolder},
                                               {QStringLiteral("userFolder"), report.userFolder},
                                               {QStringLiteral("setupProblem"), textOrNull(report.setupProblem)},
                                               {QStringLiteral("login"), report.loginRequired},
                                               {QStringLiteral("setupLanguage"), languageId(report.setupLanguage)},
                                               {QStringLiteral("settingsFile"), report.settingsFile},
                                               {QStringLiteral("settingsProblem"), textOrNull(report.settingsProblem)},
                                               {QStringLiteral("answerMs"), report.answerMs},
                                               {QStringLiteral("loginPassword"), report.loginPasswordSet},
                                               {QStringLiteral("operatorPassword"), report.operatorPasswordSet},
                                               {QStringLiteral("transferCode"), report.transferCodeSet},
                                               {QStringLiteral("journalFolder"), report.journalFolder}}},
        {QStringLiteral("line"), QJsonObject{{QStringLiteral("port"), textOrNull(report.port)},
                                             {QStringLiteral("baudRate"), report.baudRate},
                                             {QStringLiteral("counterFile"), report.counterFile},
                                             {QStringLiteral("nextNumber"), report.nextNumber ? QJsonValue(*report.nextNumber) : QJsonValue::Null},
                                             {QStringLiteral("counterProblem"), textOrNull(report.counterProblem)}}},
        {QStringLiteral("device"), device},
        {QStringLiteral("journal"), QJsonArray::fromStringList(report.journalLines)},
    };
}
