#pragma once
// What one run of fptool-cli says: results on stdout (or, with --json, one JSON object there and
// nothing else), messages on stderr, and the replies of the device that the verdict, the "Статус:"
// line and the JSON's "frames" and "status" are made from. One object per run.
#include "device/device_error.h"
#include "device/operations.h"
#include "device/status.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct CliArguments;
struct DeviceReport;

class CliOutput {
public:
    // json: stdout carries the JSON object only (written by writeJson()).
    explicit CliOutput(bool json);
    CliOutput(const CliOutput&) = delete;
    CliOutput& operator=(const CliOutput&) = delete;

    // A result for stdout, as it is (with its line ends); nothing with --json.
    void text(const QString& text) const;
    // A message: one line on stderr.
    void message(const QString& line) const;
    // A progress line on stderr, drawn over itself: only where stderr is a terminal.
    bool showsProgress() const { return m_progress; }
    void progress(const QString& text) const;

    // Keeps every reply that an operation run on this link takes as an answer, in order.
    void watch(Link& link);
    const QList<Reply>& replies() const { return m_replies; }

    // The JSON's "result" (null while empty) and "error" (null unless set).
    void setResult(const QJsonObject& result) { m_result = result; }
    QJsonObject& result() { return m_result; }
    void setError(const QJsonValue& error) { m_error = error; }

    // With --json: the object of the run on stdout.
    void writeJson(const CliArguments& arguments, int exitCode) const;

private:
    bool m_json = false;
    bool m_progress = false;
    QList<Reply> m_replies;
    QJsonObject m_result;
    QJsonValue m_error = QJsonValue::Null;
};

// Bad arguments: the problem and the hint to --help on stderr; with json, the JSON object of the
// refusal on stdout ("command" null unless the command was read).
void WriteArgumentsRefused(const QString& problem, const QString& commandName, bool json);
// The help text or the version, on stdout, also with --json.
void WriteHelpOrVersion(const QString& text);

// ---- JSON of what the device said and of what failed; keys in English, stable for scripts ----

// "NoSuchPort", "NoAnswer", ... as in the JSON error's "kind": names for scripts, never shown as words.
QString FailureKindName(DeviceFailure::Kind kind);
// A failed exchange: kind, message (the "Error: " text), text (the user's words), port, path, ...
QJsonObject FailureJson(const DeviceFailure& failure);
// A refused input field, e.g. "ItemName".
QString InputFieldName(InputField field);
// The bits of one meaning that a status has set, each with its stable id and its caption.
QJsonArray StatusBitsJson(const DecodedStatus& status, StatusBitMeaning meaning);
// The device's error number in words, null when there is none.
QJsonValue ErrorTextJson(const DecodedStatus& status);
// A reply's whole status: text, bytes, every bit with its meaning, refusals, warnings, error number.
QJsonObject StatusJson(const Reply& reply);
// The device report's facts (the same as its text), by the ids that the text shows beside them.
QJsonObject DeviceReportJson(const DeviceReport& report);
