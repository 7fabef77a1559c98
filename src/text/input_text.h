#pragma once
// What the user reads about input refused before anything is sent, and text from the device or a
// file made safe to print.
#include "device/operations.h"

#include <QByteArray>
#include <QString>

// Why a typed field was refused; `caption` names the field as the user sees it. A price or quantity
// that is no number in the device's form names the form to use (55.50 or 2).
QString RefusedInputText(const InputProblem& problem, const QString& caption);

// Text that came from the device or from a file (a receipt file's fields, a settings file's lines),
// safe to print on a terminal: control characters (below 32, 127, and 128 to 159) shown as "·", so
// that it cannot move the cursor, colour the screen or set a window title.
QString PrintableText(const QString& text);

QString PrintableDeviceText(const QString& text);

QString PrintableDeviceText(const QByteArray& bytes);  // bytes in the device's character set
