#pragma once
// What the user reads about an operation that went wrong: the "Error: " line of the failing
// component, and a Macedonian explanation that says what happened, on which port, and what to do.
// Shared by the windows and the command line.
#include "device_error.h"
#include "operations.h"

#include <QString>

// "Error: " followed by the failing component's message.
QString ErrorLine(const DeviceFailure& failure);

// What happened, on which port, and what the user can do about it.
QString FailureText(const DeviceFailure& failure);

// The explanation and the "Error: " line under it, as a message box shows them.
QString FailureMessage(const DeviceFailure& failure);

// Why a typed field was refused; `caption` names the field as the user sees it.
QString RefusedInputText(const InputProblem& problem, const QString& caption);

// Writes the "Error: " line to standard output.
void WriteErrorLine(const DeviceFailure& failure);
