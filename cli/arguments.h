#pragma once
// fptool-cli's command line read into a plain struct: the global options, the command, its own
// options and its words. Nothing here touches a port or a file; what the words mean (a date, a file,
// an amount) is checked by the command that takes them.
#include "device/line_address.h"
#include "device/serial_link.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

enum class CliCommand {
    Ports, Status, XReport, OperatorsReport, ZReport, Transfer, Clock, Rates, FmReport, ServiceSum, Receipt,
    CloseReceipt, Export, Report
};

struct CliArguments {
    QString commandName;  // as typed: "fm-report"
    CliCommand command = CliCommand::Ports;
    QStringList words;    // the command's own words, in order: dates, a file, an amount, port names

    // Global options.
    std::optional<LineAddress> port;     // --port, at --baud
    qint32 baudRate = kDefaultBaudRate;  // --baud: one of kDeviceBaudRates
    bool json = false;
    bool trace = false;
    std::optional<QString> workDir;

    // The commands' own options; a command is never given another's.
    bool probe = false;               // ports
    QList<LineAddress> portsNamed;    // ports: the port names among the words
    bool full = false;                // fm-report
    bool storno = false;              // receipt
    std::optional<QString> payment;   // receipt, close-receipt
    bool daily = false;               // export
    std::optional<QString> out;       // export, report
};

struct CommandLine {
    enum class Outcome {
        Run,      // arguments holds what to do
        Help,     // -h or --help: the help text, nothing else
        Version,  // --version
        Refused,  // bad arguments: problem says what is wrong
    };
    Outcome outcome = Outcome::Refused;
    CliArguments arguments;
    QString problem;      // Refused: in Macedonian, without the hint to --help
    QString commandName;  // Refused: the command, when the problem was found with it; else empty
};

// Reads the words after the program name in two stages. The first reads the options up to the
// command (the global ones; a command's own option there must belong to the command that follows)
// and keeps every word from the command on as it is; the second reads those words with the
// command's own options and the global ones, so that an option of another command is refused. A
// word of '-' and a digit is a value ("service-sum -50.00"), never an option; "--" ends the options.
CommandLine ParseCommandLine(const QStringList& words);

// The text of --help, in Macedonian.
QString CliHelpText();

// A date written YYYY-MM-DD.
bool ReadIsoDate(const QString& text, QDate* date);
// "DD-MM-YY HH:MM:SS", the year in this century.
bool ReadClockText(const QString& text, QDate* date, QTime* time);
