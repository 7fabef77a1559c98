/*
 * Words the messages of the figures export, from the period check through progress to the closing
 * message. The functions only read the ExportOutcome or ExportSpan they are given and return text,
 * and dates go through the caller's DayFormatter, so window and command line share the wording.
 * Most of the variation comes from wholePeriod: one request for the whole period is described by
 * its span, while day by day requests are counted and listed. SpanText and DayListText are the
 * building blocks for naming days in the longer messages.
 */
#include "export_text.h"

#include "failure_text.h"
#include "input_text.h"
#include "reply_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>

namespace {

// The context of these texts in the catalogs.
struct ExportText {
    // The struct exists for its tr(): the name here is the catalog context, and changing it would
    // cut these texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(ExportText)
};

}  // namespace

QString UserShortDate(const QDate& date)
{
    // Asks the system's locale, not the language chosen in the program, so the two may differ.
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
        // Each of the four markers occurs twice and arg fills both places. With a start of 03.02.
        // and an end of 01.02. the user is told to set the start to 01.02. or earlier, or the end
        // to 03.02. or later.
        return ExportText::tr("„%1“ (%3) е по „%2“ (%4). Поставете „%1“ на %4 или порано, или „%2“ на %3 или подоцна.")
            .arg(startCaption, endCaption, format(period.first), format(period.last));
    }
    return {};
}

QString ExportReadingText(int k, int n, const ExportSpan& span, bool wholePeriod, const DayFormatter& format)
{
    // k and n play no part for a whole period, which is read as one piece.
    if (wholePeriod)
        return ExportText::tr("Се читаат податоците за периодот %1").arg(SpanText(span, format));
    return ExportText::tr("Се читаат податоците за %1 (%2 од %3)").arg(SpanText(span, format)).arg(k).arg(n);
}

QString ExportCancelledText(const ExportOutcome& outcome)
{
    // This wording is for a whole period whose request was never made. Any other cancel is counted
    // in days: %n is the number of days in the period and %1 those asked so far, so 2 asked of 3
    // reads "2 од 3".
    if (outcome.wholePeriod && outcome.requestsAsked == 0)
        return ExportText::tr("Извозот е откажан пред да се прочита периодот.");
    //: %1 days read of the period's %n.
    return ExportText::tr("Извозот е откажан по %1 од %n дена.", nullptr, outcome.days).arg(outcome.daysAsked);
}

// Expects the days ascending and without duplicates, since only a step of exactly one day
// continues a run. The 1st, 2nd, 3rd and 5th give "1st – 3rd, 5th"; an empty list gives an empty
// text.
QString DayListText(const QList<QDate>& days, const DayFormatter& format)
{
    constexpr int kRunsNamed = 10;  // a longer list ends with "и уште N"
    QStringList runs;
    int named = 0;
    for (qsizetype i = 0; i < days.size();) {
        qsizetype end = i;
        while (end + 1 < days.size() && days.at(end).daysTo(days.at(end + 1)) == 1)
            ++end;
        // Checked before a further run is added, so exactly ten runs get no tail. The tail counts
        // days, not runs: after ten runs covering 14 of 20 days it says 6 more.
        if (runs.size() == kRunsNamed) {
            runs << ExportText::tr("и уште %1").arg(days.size() - named);
            break;
        }
        runs << SpanText({days.at(i), days.at(end)}, format);
        // Both ends belong to the run, hence the + 1.
        named += int(end - i + 1);
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// Collects up to three paragraphs in a fixed order: cancel or no workbook, failed days, an item
// that is no number. They do not exclude each other, and with none the joined text is empty.
QString ExportProblemsText(const ExportOutcome& outcome, const DayFormatter& format)
{
    using Why = FailedDay::Why;
    const QString noWorkbook = ExportText::tr("Не се прочитани никакви податоци, па работна книга не е зачувана.");
    // Day by day a request reads one day; otherwise it reads the period.
    const auto named = [&](const ExportSpan& span) {
        //: The period a request read as a whole: "периодот 01.02.2016 – 03.02.2016".
        return outcome.wholePeriod ? ExportText::tr("периодот %1").arg(SpanText(span, format)) : SpanText(span, format);
    };
    const auto why = [](const FailedDay& day) {
        // A refusal is explained by the status stored with the day, any other reason by its
        // failure.
        return day.why == Why::Refused ? DeviceRefusalText(Cmd::kExportFigures, day.status) : FailureMessage(day.failure);
    };
    QStringList parts;
    // The rows' spans are spread into single days so that DayListText can join neighbouring rows
    // into one run.
    QList<QDate> rowDays;
    for (const ExportedRow& row : outcome.rows)
        rowDays += row.span.days();

    // A cancel comes first and mentions the workbook itself, so the missing workbook is not
    // reported a second time by the branch below.
    if (outcome.cancelled) {
        parts << ExportCancelledText(outcome) + QLatin1Char(' ') +
                     (outcome.keepsWorkbook()
                          ? ExportText::tr("Работната книга ги содржи деновите %1.").arg(DayListText(rowDays, format))
                          : noWorkbook);
    } else if (!outcome.keepsWorkbook() && outcome.requestsAsked > 0) {
        // Days that failed are named below, with why.
        parts << (outcome.daysWithoutFigures.isEmpty()
                      ? noWorkbook
                      : ExportText::tr("Не се прочитани никакви податоци, па работна книга не е зачувана: уредот "
                                          "нема податоци за %1.")
                            .arg(outcome.wholePeriod ? named(outcome.period)
                                                     : DayListText(outcome.daysWithoutFigures, format)));
    }

    if (outcome.wholePeriod && !outcome.failedDays.isEmpty()) {
        // A whole period is one request, so its first entry stands for all of it and no days are
        // counted.
        const FailedDay& period = outcome.failedDays.first();
        parts << ExportText::tr("Периодот %1 не беше прочитан.").arg(SpanText(period.span, format)) +
                     QStringLiteral("\n\n") + why(period);
    } else if (!outcome.failedDays.isEmpty()) {
        const QList<QDate> failed = outcome.failedDayList();
        //: %1 days of the period's %n were not read; %2 names them.
        QString text = ExportText::tr("%1 од %n дена не беа прочитани: %2.", nullptr, outcome.days)
                           .arg(failed.size())
                           .arg(DayListText(failed, format));
        // When the device could not be reached, the failure that stopped the export is given
        // instead of a first failed day's error, and the remaining days are explained as not
        // asked.
        if (!outcome.stoppedBy.ok()) {
            text += QStringLiteral(" ") +
                    ExportText::tr("Извозот запре, бидејќи уредот не може да се достигне; другите денови не беа "
                                      "побарани.") +
                    QStringLiteral("\n\n") + FailureMessage(outcome.stoppedBy);
        } else {
            for (const FailedDay& day : outcome.failedDays) {
                // Days that were never asked have no error of their own to show, so the search
                // goes on to the first one that does.
                if (day.why != Why::NotAsked) {
                    //: The first failed day (or the period), and what went wrong with it.
                    text += QStringLiteral("\n\n") + ExportText::tr("Прва грешка (%1): %2").arg(named(day.span), why(day));
                    break;
                }
            }
        }
        parts << text;
    }
    // Tests for null, not for empty: an empty item in a reply is no number either and is still
    // reported.
    if (!outcome.notANumber.isNull())
        parts << ExportText::tr("Одговорот за %1 носи „%2“ наместо број; извозот запре таму.")
                         .arg(named(outcome.notANumberSpan), PrintableDeviceText(outcome.notANumber)) +
                     QStringLiteral("\n\nError: '%1' is not a valid floating point value")
                         .arg(PrintableDeviceText(outcome.notANumber));
    return parts.join(QStringLiteral("\n\n"));
}

QString ExportWrittenText(const ExportOutcome& outcome, const DayFormatter& format)
{
    if (outcome.wholePeriod)
        return ExportText::tr("Запишан е %1 ред, за периодот %2.").arg(outcome.rows.size()).arg(SpanText(outcome.period, format));
    const QList<QDate> without = outcome.daysWithoutRow();
    //: %1 rows written for the %n days asked.
    const QString written = ExportText::tr("Запишани редови: %1 од %n дена.", nullptr, outcome.days).arg(outcome.rows.size());
    // The second sentence is left out when each day has its row.
    if (without.isEmpty())
        return written;
    return written + QStringLiteral(" ") + ExportText::tr("Без податоци: %1.").arg(DayListText(without, format));
}

QString WorkbookNotOpenedText(const QString& path)
{
    return ExportText::tr("Работната книга е зачувана во „%1“, но нема програма што може да ја отвори. "
                          "Отворете ја со програма за табели (на пример LibreOffice Calc).")
        .arg(QDir::toNativeSeparators(path));
}

QString ExportSheetName()
{
    return ExportText::tr("Фискални податоци");
}
