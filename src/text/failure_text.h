#pragma once
// What the user reads about a failed conversation with the device: the "Error: " line of the failing
// component, and an explanation in the program's language that says what happened, on which port,
// and what to do. Both are made here from the failure's values (the device layer words nothing).
// Shared by the windows and the command line.
#include "device/device_error.h"

#include <QString>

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

// Writes the "Error: " line to standard output.
void WriteErrorLine(const DeviceFailure& failure);
