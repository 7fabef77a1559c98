#pragma once
// Decoding of the six status bytes of a reply, and what they say about the command that was sent.
#include "frame.h"
#include "status_bits.h"

#include <QList>
#include <QString>

#include <array>

struct Reply;

struct DecodedStatus {
    std::array<int, Frame::kStatusBytes> bytes{};  // status bytes 0..5; missing ones are 0

    bool bit(int byte, int bit) const { return (bytes.at(byte) >> bit) & 1; }
    // Bits 0..6 of byte 3.
    int errorNumber() const { return bytes[3] & 0x7F; }

    // The bits of bytes 0, 1, 2, 4 and 5 that are set and have this meaning, byte by byte, bit 0 first.
    QList<StatusBitRef> setBits(StatusBitMeaning meaning) const;
    // The device refused the command or reports a fault: a refusal bit, or an error number.
    bool refused() const { return errorNumber() != 0 || !setBits(StatusBitMeaning::Refusal).isEmpty(); }
    // Carried out, but a warning bit is set.
    bool warns() const { return !setBits(StatusBitMeaning::Warning).isEmpty(); }
};

// The status of a checked reply.
DecodedStatus DecodeReplyStatus(const Reply& reply);

// Splits a status text ("128;128;...;") into its first six byte values.
DecodedStatus DecodeStatusText(const QString& statusText);
