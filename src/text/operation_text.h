#pragma once
// What the user reads about an operation that went wrong: the "Error: " line of the failing
// component, and an explanation in the program's language that says what happened, on which port, and what to do.
// Both are made here from the failure's values (the device layer words nothing). Shared by the
// windows and the command line.
#include "device/device_error.h"
#include "device/operations.h"
#include "device/probe.h"
#include "device/serial_link.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// The device's name for a command number: "извештај", "рачен трансфер", ...; "наредба" for another.
QString DeviceCommandName(int command);

// The failing component's own text, in English as the component words it, from the failure's
// values: "Unable to open com port (Error: 2)", "Device timeout (Error: 110)", "Cannot open file
// \"/home/kasa/seq.ini\". The file does not exist", "'abc' is not a valid integer value" (the line
// quoted in at most 40 characters, control characters as '?'). Empty for no failure.
QString FailureComponentText(const DeviceFailure& failure);

// "Error: " followed by FailureComponentText: the line on standard output.
QString ErrorLine(const DeviceFailure& failure);

// What happened, on which port, and what the user can do about it, in the program's language
// (program_language.h; in Macedonian Latin letters only in names: ports, paths, seq.ini, commands). A system error code is told in words
// (SystemErrorWords). A port that is not there when it is opened is "нема таква порта"; one that
// went away during the operation "повеќе ја нема". A device that did not answer gets the line's
// speed and the hint to check the device's own speed setting. When a frame
// that changes the device went out and no reply said whether it was carried out (mayHaveRun: no
// answer, a damaged one, the port lost meanwhile), it says "уредот можеби ја извршил наредбата",
// what it may have done (closed the fiscal day, ...) and to look at the status and the printout
// before repeating it, in place of "обидете се повторно".
QString FailureText(const DeviceFailure& failure);

// The same in a few words, for a list or one line: "нема одговор", "нема таква порта", "оштетен
// одговор; уредот можеби ја извршил наредбата".
QString FailureShortText(const DeviceFailure& failure);

// What was wrong with bytes that should have been a reply: "контролниот збир не одговара". A received
// byte is quoted only when the problem carries it (never for a frame with a secret).
QString ReplyProblemText(const ReplyProblem& problem);

// The explanation and the "Error: " line under it, as a message box shows them.
QString FailureMessage(const DeviceFailure& failure);

// Why a typed field was refused; `caption` names the field as the user sees it. A price or quantity
// that is no number in the device's form names the form to use (55.50 or 2).
QString RefusedInputText(const InputProblem& problem, const QString& caption);

// Writes the "Error: " line to standard output.
void WriteErrorLine(const DeviceFailure& failure);

// Text that came from the device or from a file (a receipt file's fields, a settings file's lines),
// safe to print on a terminal: control characters (below 32, 127, and 128 to 159) shown as "·", so
// that it cannot move the cursor, colour the screen or set a window title.
QString PrintableText(const QString& text);
QString PrintableDeviceText(const QString& text);
QString PrintableDeviceText(const QByteArray& bytes);  // bytes in the device's character set

// ---- what the device said about a command ----

// The captions of status bits, joined: "Синтаксна грешка, Грешна лозинка".
QString StatusBitsText(const QList<StatusBitRef>& bits);

// What a refusing reply says, in words: its refusal and fault bits' captions and its error number
// with its text: "Грешна лозинка; грешка 66 - Грешна фискална лозинка!". Empty when it refuses nothing.
QString DeviceRefusalReasons(const DecodedStatus& status);

// The data fields the device sent back, shown cleanly (control characters as "·", PrintableDeviceText),
// each quoted, empty ones left out, a value that came again only where it came last:
// "„D11550“, „1,1“". Empty when no reply carried data.
QString ReplyDataText(const QList<QByteArray>& data);

// Why the device did not carry out a command: its refusal and fault bits and its error number, e.g.
// "Уредот ја одби наредбата „извештај“ (69): Недозволена команда во овој режим."
QString DeviceRefusalText(int command, const DecodedStatus& status);

// The warnings of a reply that was carried out: "Предупредување од уредот: Малку хартија (клиентска)."
// Empty when no warning bit is set.
QString DeviceWarningText(const DecodedStatus& status);

// What the device refused in a receipt (the opening, sale line N with its item name, the payment, the
// closing) and why (DeviceRefusalReasons of its reply), that nothing was sent after it, and, when
// the receipt is left open on the device, that "Затвори сметка" (closeHint) closes it. Empty when no
// frame was refused.
QString ReceiptRefusalText(const ReceiptResult& receipt, const QString& closeHint);

// The question before the rates are written into the device, naming the four rates as they would be
// sent: "Да се запишат даночните стапки во фискалниот уред?" and a line for each group.
QString TaxRatesQuestion(const std::array<QString, 4>& rates);

// The question before the daily Z report, which closes the fiscal day.
QString ZReportQuestion();

// ---- the figures export ----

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

// ---- tax rates and the port probe ----

// The device's verdict on the rates written: "Успешна промена!" (accepted), "Неуспешна промена!"
// (refused), and for no verdict that the device did not say (the window shows nothing then).
QString TaxRatesVerdictText(RatesVerdict verdict);
// A tax group's rate as the receipt line beside it shows it: "18.00" as "18%", "18.50" as "18.5%";
// a rate that is no plain number as it came (its control characters shown), with "%". Empty for an
// empty rate.
QString TaxRateCaption(const QString& rate);

// No port answered the status query of the probe: `asked` of `listed` ports were asked (fewer after a
// cancel), at every speed of the device family (`everySpeed`; not a raw network line alone, which has
// none), and what to do; "no port at all" when there was none to ask.
QString NoPortAnsweredText(int asked, int listed, bool everySpeed = true);

// What came of the probe on one port: "одговори на 19200 бауди", or "не одговори (нема одговор)"
// (FailureShortText), "не одговори на ниту една од 8 брзини (нема одговор)" after several speeds.
QString ProbeOutcomeText(const ProbeResult& result);

// Each port asked and what came of it, a line each: "ttyUSB0: не одговори (нема таква порта)".
QString ProbeListText(const QList<ProbeResult>& results);
// What a probe found: "Уредот одговори на портот ttyUSB0 на 9600 бауди." (a line without a speed:
// without the speed).
QString ProbeFoundText(const ProbeResult& found);
