#pragma once
// The captions of the status bits as the status window shows them, shared with the command line.
#include <QString>

// The caption of bit `bit` (0..7) of status byte `byte` (0..5); empty for byte 3, which holds the
// device error number instead of bits, and for anything out of range.
QString StatusBitCaption(int byte, int bit);

// The caption of byte 3's number: "Број грешка на ФУ".
QString StatusErrorNumberCaption();
