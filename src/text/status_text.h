#pragma once
// The device's status in the words the user reads: the captions of the status bits, as the status
// window shows them, and the device's messages for its known error numbers. The meaning of each bit
// (refusal, warning, state) and its id for scripts are the device layer's (status_bits.h).
#include <QString>

struct DecodedStatus;

// The caption of a status bit: "Синтаксна грешка", "Малку хартија (клиентска)", ...; empty out of range
// (byte 3, a byte above 5, a bit above 7).
QString StatusBitCaption(int byte, int bit);

// The caption of byte 3's number: "Број грешка на ФУ".
QString StatusErrorNumberCaption();

// The device's message for a known error number, empty otherwise.
QString DeviceErrorMessage(int errorNumber);

// What the status window shows for byte 3: the error number, and " - " and the message when known
// ("66 - Грешна фискална лозинка!"), or that the number is unknown ("5 - непознат број на грешка ...");
// "0" for none.
QString StatusErrorText(const DecodedStatus& status);
