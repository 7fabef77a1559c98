#pragma once
// The device report: what a technician saves or sends to whoever supports the shop. A plain value
// (gathered by GatherDeviceReport, settings/report_facts.h) and its text: one UTF-8 text in the
// program's language, each fact with its id in English beside it ("Верзија [version]: 1.4.0"), so
// that a reader of another language finds the same fact. fptool-cli gives the same facts as JSON.
// No secret is in it: of each device code only whether it is set, and the journal's lines and the
// replies come with the secrets masked as the line's events have them.
#include "device/device_error.h"
#include "device/frame.h"
#include "text/program_language.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct DeviceReport {
    static constexpr int kJournalLines = 200;

    QDateTime madeAt;

    // The program.
    QString version;
    QString buildDate;  // YYYY-MM-DD
    QString system;     // the operating system's name and version
    QString qtVersion;  // the Qt the program runs on
    ProgramLanguage language = ProgramLanguage::Macedonian;

    // Where it works.
    QString workFolder;  // setup.ini and seq.ini
    QString userFolder;  // the per-user working folder
    QString setupProblem;  // setup.ini could not be read: why; the two settings below are then the defaults
    bool loginRequired = false;
    ProgramLanguage setupLanguage = ProgramLanguage::Macedonian;
    QString settingsFile;     // the installation settings
    QString settingsProblem;  // they cannot be used: why
    int answerMs = 0;         // the least time a device gets to begin its answer
    bool loginPasswordSet = false;
    bool operatorPasswordSet = false;
    bool transferCodeSet = false;
    QString journalFolder;  // the day's journal

    // The line.
    QString port;  // empty: none chosen
    qint32 baudRate = 0;
    QString counterFile;
    std::optional<int> nextNumber;  // the sequence number the next operation takes; none: see counterProblem
    QString counterProblem;

    // The device now: the status query, then the rates' reading (only when the query was answered).
    DeviceFailure statusFailure;      // the query failed: why (the device could not be reached)
    std::optional<Reply> statusReply;  // its reply
    DeviceFailure ratesFailure;
    std::optional<std::array<std::optional<QString>, 4>> rates;  // groups А..Г; none: not read

    // The journal's last lines (at most kJournalLines), oldest first.
    QStringList journalLines;
};

// The device's state as the report gives it, from the status bits.
struct DeviceState {
    bool fiscalReceiptOpen = false;     // byte 2 bit 3
    bool nonFiscalReceiptOpen = false;  // byte 2 bit 5
    bool fiscalized = false;            // byte 5 bit 3: in service
    bool taxRatesSet = false;           // byte 5 bit 4
};
DeviceState DeviceStateOf(const Reply& reply);

// The report as one text, in the program's language, ending with a line feed.
QString DeviceReportText(const DeviceReport& report);

// The language's name in itself: "македонски", "English", "shqip".
QString ProgramLanguageName(ProgramLanguage language);

// Why the counter's next number is not in the report.
QString DeviceReportCounterMissingText();
QString DeviceReportCounterUnreadableText();

// The report saved to `path`, or why it could not be (the system's code).
QString DeviceReportSavedText(const QString& path);
QString DeviceReportNotSavedText(const QString& path, int error);

// The file name a saved report gets by default: fptool-report-YYYYMMDD-HHMM.txt, of the time it was made.
QString DeviceReportFileName(const QDateTime& madeAt);
