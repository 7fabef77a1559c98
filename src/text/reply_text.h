#pragma once
// What the device said about a command, in words: its refusals, warnings and data, a receipt it
// refused, its verdict on the tax rates and the rates it holds.
#include "device/operations.h"
#include "device/status.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

// The device's verdict on the rates written: "Успешна промена!" (accepted), "Неуспешна промена!"
// (refused), and for no verdict that the device did not say (the window shows nothing then).
QString TaxRatesVerdictText(RatesVerdict verdict);

// A tax group's rate as the receipt line beside it shows it: "18.00" as "18%", "18.50" as "18.5%";
// a rate that is no plain number as it came (its control characters shown), with "%". Empty for an
// empty rate.
QString TaxRateCaption(const QString& rate);
