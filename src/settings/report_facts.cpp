/*
 * Collects the state of the program, its settings, the device, the counter and the journal into
 * one DeviceReport. A source that fails leaves its reason in a field of the report and the
 * gathering goes on, so a silent device or a missing setup.ini still gives a report. The device is
 * asked before the counter and the journal are read, so that both are taken as they stand after
 * the report's own queries. Rates and journal lines pass through maskedCodes before they are
 * stored for good.
 */
#include "report_facts.h"

#include "daily_journal.h"
#include "device/operations.h"
#include "device/sequence.h"
#include "installation_settings.h"
#include "platform/files.h"
#include "setup_file.h"
#include "user_folder.h"

#include <QDir>
#include <QSysInfo>

namespace {

constexpr qint64 kCounterReadLimit = 4096;

// The number the next operation takes, without taking it; why not when the file cannot be read.
void readCounter(const QString& path, DeviceReport* report)
{
    const FileRead read = ReadRegularFile(path, kCounterReadLimit);
    if (!read.ok()) {
        // A missing file is told apart from the other failures, which share one text with a
        // content that is not a number.
        report->counterProblem = read.outcome == FileRead::Outcome::Missing ? DeviceReportCounterMissingText()
                                                                             : DeviceReportCounterUnreadableText();
        return;
    }
    bool number = false;
    // Only the first line counts, and trimming also drops a CR: "41\r\n" gives 41. An empty file
    // still splits into one empty piece, so first() is valid and the conversion then fails.
    const int inFile = QString::fromLatin1(read.content.split('\n').first()).trimmed().toInt(&number);
    if (!number) {
        report->counterProblem = DeviceReportCounterUnreadableText();
        return;
    }
    report->nextNumber = ReserveSequenceNumbers(inFile, 1).first;
}

// The installation's device codes masked wherever they stand in `text`, as text and as the hex of
// their bytes: a device that answers one back, or a journal line that came from such a reply.
QString maskedCodes(QString text, const QStringList& codes)
{
    // An empty code must be skipped, because replacing an empty string would put the mask between
    // all characters of the text.
    for (const QString& code : codes) {
        if (code.isEmpty())
            continue;
        // The mask is as long as the code, so the text keeps its width: 1234 becomes ****, and its
        // bytes "31 32 33 34" become "2A 2A 2A 2A". The digits are masked inside a longer number
        // too.
        const QByteArray stars(code.size(), '*');
        text.replace(code, QString::fromLatin1(stars));
        // The journal's lines show the bytes in hex too.
        text.replace(QString::fromLatin1(code.toLatin1().toHex(' ').toUpper()), QString::fromLatin1(stars.toHex(' ').toUpper()));
    }
    return text;
}

}  // namespace

DeviceReport GatherDeviceReport(const ReportSources& sources, const InstallationSettings& settings)
{
    DeviceReport report;
    report.madeAt = QDateTime::currentDateTime();
    report.version = QStringLiteral(FPTOOL_VERSION);
    report.buildDate = QStringLiteral(FPTOOL_BUILD_DATE);
    report.system = QSysInfo::prettyProductName();
    report.qtVersion = QString::fromLatin1(qVersion());
    report.language = CurrentProgramLanguage();

    const QDir work(sources.workFolder.isEmpty() ? QDir::currentPath() : sources.workFolder);
    report.workFolder = work.absolutePath();
    report.userFolder = UserWorkFolder();
    // ReadSetupFile throws when the file cannot be opened or read; the login and language fields
    // then keep the report's own defaults.
    try {
        const SetupSettings setup = ReadSetupFile(work.filePath(QStringLiteral("setup.ini")));
        report.loginRequired = setup.loginRequired;
        report.setupLanguage = setup.language;
    } catch (const SetupFileError& e) {
        report.setupProblem = e.message();
    }
    const InstallationValues values = settings.read();
    report.settingsFile = settings.filePath();
    report.settingsProblem = values.problem;
    report.answerMs = values.usableMinimumAnswerMs();
    // Only whether a password or code is set goes into the report, not the hash or the digits.
    report.loginPasswordSet = !values.loginHash.isEmpty();
    report.operatorPasswordSet = values.operatorPasswordSet;
    report.transferCodeSet = values.transferCodeSet;
    report.journalFolder = JournalFolder();

    report.port = sources.port.name;
    report.baudRate = sources.port.baudRate;
    Link link = DeviceLink(sources.port, settings, report.workFolder);
    // The listeners must be in place before the first query, or they would not hear it.
    link.listeners = sources.listeners;
    report.counterFile = link.sequenceFile;

    const OperationResult status = QueryStatus(link);
    report.statusFailure = status.failure;
    // The rates are asked for only after an answer, so a device that is silent is not waited for a
    // second time. The test for an empty list also guards last().
    if (status.ok() && !status.replies.isEmpty()) {
        report.statusReply = status.replies.last();
        const TaxRatesRead rates = ReadTaxRates(link);
        report.ratesFailure = rates.result.failure;
        if (rates.result.ok())
            report.rates = rates.rates;
    }
    readCounter(link.sequenceFile, &report);

    // No device code in the report, whoever said it.
    const QStringList codes{values.transferCode, values.operatorPassword};
    if (report.rates) {
        for (std::optional<QString>& rate : *report.rates) {
            if (rate)
                rate = maskedCodes(*rate, codes);
        }
    }
    // A caller may leave this function empty and add the lines later through AddJournalLines.
    if (sources.journalLines)
        AddJournalLines(&report, sources.journalLines(DeviceReport::kJournalLines), settings);
    return report;
}

void AddJournalLines(DeviceReport* report, const QStringList& lines, const InstallationSettings& settings)
{
    // The codes are read again here, since this may run well after the report was gathered and the
    // file may have changed.
    const InstallationValues values = settings.read();
    const QStringList codes{values.transferCode, values.operatorPassword};
    // Clearing first makes a second call replace the lines instead of doubling them.
    report->journalLines.clear();
    for (const QString& line : lines)
        report->journalLines << maskedCodes(line, codes);
}

// Its signature fits ReportSources::journalLines, so it can be handed over there as it is.
QStringList LastDayJournalLines(int count)
{
    return LastJournalLines(JournalFolder(), count);
}
