/*
 * Turns the status of a reply, binary or as text, into a DecodedStatus, whose set bits are then
 * sorted by the meaning that the status bit table gives them.
 */
#include "status.h"

#include "frame.h"

QList<StatusBitRef> DecodedStatus::setBits(StatusBitMeaning meaning) const
{
    QList<StatusBitRef> set;
    for (const int byte : {0, 1, 2, 4, 5}) {
        for (int b = 0; b < 8; ++b) {
            if (bit(byte, b) && StatusBitMeaningOf(byte, b) == meaning)
                set.append({byte, b});
        }
    }
    return set;
}

DecodedStatus DecodeReplyStatus(const Reply& reply)
{
    DecodedStatus status;
    for (size_t i = 0; i < reply.status.size(); ++i)
        status.bytes[i] = reply.status[i];
    return status;
}

DecodedStatus DecodeStatusText(const QString& statusText)
{
    DecodedStatus status;
    int index = 0;
    QString number;
    for (const QChar c : statusText) {
        if (index >= Frame::kStatusBytes)
            break;
        if (c == u';') {
            // A number counts only once its semicolon arrives, so "128;129" stores 128 alone and
            // leaves the other bytes 0; text that is no number gives 0.
            status.bytes[index++] = number.toInt() & 0xFF;
            number.clear();
        } else {
            number += c;
        }
    }
    return status;
}
