// The frames a device of a test's own reads and answers, built with the test's own code: a whole
// request frame from the bytes received, and an idle reply to it.
#pragma once

#include <QByteArray>

namespace PeerFrames {

// A whole request frame from the front of `pending` (01 LEN ... 03: LEN - 32 + 6 bytes), taken out
// of it; bytes before a 01 are dropped. Empty while no whole frame has come.
inline QByteArray takeFrame(QByteArray& pending)
{
    while (!pending.isEmpty() && pending.at(0) != 0x01)
        pending.remove(0, 1);
    if (pending.size() < 2)
        return {};
    const int total = quint8(pending.at(1)) - 0x20 + 6;
    if (pending.size() < total)
        return {};
    const QByteArray frame = pending.left(total);
    pending.remove(0, total);
    return frame;
}

// The reply to `frame` with its number and command, no data and six idle status bytes:
// 01 LEN SEQ CMD 04 status 05 checksum 03; the checksum sums LEN to 05, four digits + 0x30.
inline QByteArray idleReply(const QByteArray& frame)
{
    const QByteArray body = QByteArray(1, char(0x2B)) + frame.at(2) + frame.at(3) + '\x04' + QByteArray(6, char(0x80)) + '\x05';
    unsigned sum = 0;
    for (const char c : body)
        sum += quint8(c);
    QByteArray reply = '\x01' + body;
    for (int shift = 12; shift >= 0; shift -= 4)
        reply += char(0x30 + ((sum >> shift) & 0xF));
    return reply + '\x03';
}

}  // namespace PeerFrames
