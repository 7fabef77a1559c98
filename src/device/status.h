#pragma once
// Decoding of the six status bytes of a reply.
#include <QString>
#include <array>

struct DecodedStatus {
    std::array<int, 6> bytes{};  // status bytes 0..5; missing ones are 0

    bool bit(int byte, int bit) const { return (bytes.at(byte) >> bit) & 1; }
    // Bits 0..6 of byte 3.
    int errorNumber() const { return bytes[3] & 0x7F; }
    // What the status window shows for byte 3: the number, and " - " and the message when known.
    QString errorText() const;
};

// Splits a status text ("128;128;...;") into its first six byte values.
DecodedStatus DecodeStatusText(const QString& statusText);

// The device's message for a known error number, empty otherwise.
QString DeviceErrorMessage(int errorNumber);
