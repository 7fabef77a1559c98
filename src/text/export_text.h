#pragma once
// What the user reads about the figures export: the period, its progress, its problems and the
// workbook written.
#include "device/operations.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// How the export names days: the window and the workbook in the user's short date format, the
// command line's messages YYYY-MM-DD.
using DayFormatter = std::function<QString(const QDate&)>;

// The date in the user's short date format (the platform's regional setting): the workbook's rows.
// The windows write theirs in the program's language (ProgramShortDate).
QString UserShortDate(const QDate& date);

// The days a request read: "01.02.2016 – 03.02.2016", or the one date for one day.
QString SpanText(const ExportSpan& span, const DayFormatter& format);

// Why the period cannot be exported and which date to change; the captions name the start and the
// end date as the user sees them ("Од датум" and "До датум" in the window, ОД and ДО on the command
// line). Empty for ExportPeriodProblem::None.
QString ExportPeriodProblemText(ExportPeriodProblem problem, const ExportSpan& period, const QString& startCaption,
                                const QString& endCaption, const DayFormatter& format);

// What is being read while request k of n runs: "податоците за 01.02.2016 (2 од 3)", or the period.
QString ExportReadingText(int k, int n, const ExportSpan& span, bool wholePeriod, const DayFormatter& format);

// "Извозот е откажан по k од n дена.", or before the period was read.
QString ExportCancelledText(const ExportOutcome& outcome);

// Days as a short list: runs of consecutive days as "first – last"; a long list ends with "и уште N".
QString DayListText(const QList<QDate>& days, const DayFormatter& format);

// What went wrong in an export, for its closing message: a cancel (after k of n days, and which days
// the workbook holds), no figures at all and so no workbook, failed and refused days (or the period),
// a stop, an item that is no figure. Empty when every request asked was read and at least one gave a
// row (a day without figures beside others that had them is no problem).
QString ExportProblemsText(const ExportOutcome& outcome, const DayFormatter& format);

// The rows a saved workbook holds: "Запишани редови: 2 од 3 дена. Без податоци: ...", or the period.
QString ExportWrittenText(const ExportOutcome& outcome, const DayFormatter& format);

// A saved workbook that nothing could open: where it is, and what to open it with.
QString WorkbookNotOpenedText(const QString& path);

// The name of the export's sheet: what it holds, valid as a sheet name.
QString ExportSheetName();
