#pragma once
// What each status bit of a reply means: a stable English id for scripts, and whether it says the
// device refused the command (or cannot print), warns the user, or only describes the device's state.
// One table, shared by the windows, the command line and the export; the captions the user reads are
// the text layer's (StatusBitCaption).
#include <QString>

// Byte 3 holds the device error number instead of bits; every other byte has eight bits.
enum class StatusBitMeaning {
    Refusal,  // the device did not carry out the command, or cannot print (a fault)
    Warning,  // carried out, but the user should act soon (paper low, clock not set, ...)
    State,    // describes the device (receipt open, fiscalized, rates set, reserved, unused)
};

// A bit of a status byte: byte 0, 1, 2, 4 or 5; bit 0 (least significant) to 7.
struct StatusBitRef {
    int byte = 0;
    int bit = 0;
    friend bool operator==(const StatusBitRef&, const StatusBitRef&) = default;
};

// Out of range (byte 3, a byte above 5, a bit above 7): empty id, State.
QString StatusBitId(int byte, int bit);  // "syntaxError", "notAllowedInThisMode", "receiptPaperLow", ...
StatusBitMeaning StatusBitMeaningOf(int byte, int bit);
// Whether a set bit says anything: false for the reserved and unused bits (and out of range).
bool StatusBitSaysSomething(int byte, int bit);
