#include "frame.h"

char NibbleToHex(int value)
{
    return value < 10 ? char('0' + value) : char('A' + value - 10);
}

QByteArray BuildFrame(int command, const QByteArray& data, int sequence)
{
    const int len = data.size() + 36;
    int sum = len + sequence + command + Frame::kDataEnd;
    for (const char c : data)
        sum += static_cast<unsigned char>(c);

    QByteArray digits;
    for (int s = sum; s > 0; s /= 16)
        digits.prepend(NibbleToHex(s % 16));
    if (digits.size() == 3)
        digits.prepend('0');
    if (digits.size() == 2)
        digits.prepend("00");

    QByteArray frame;
    frame.reserve(data.size() + 10);
    frame += Frame::kStart;
    frame += char(len);
    frame += char(sequence);
    frame += char(command);
    frame += data;
    frame += Frame::kDataEnd;
    for (const char d : digits)
        frame += d > 0x40 ? char(d - 7) : d;  // 'A'..'F' travel as 3A..3F
    frame += Frame::kEnd;
    return frame;
}

QString ExtractStatusText(const QByteArray& reply)
{
    QString status;
    bool recording = false;
    // The last byte is never examined.
    for (qsizetype i = 0; i + 1 < reply.size(); ++i) {
        const char c = reply.at(i);
        if (c == Frame::kDataEnd)
            break;
        if (c == Frame::kStatusSeparator) {
            recording = true;
            continue;
        }
        if (recording)
            status += QString::number(static_cast<unsigned char>(c)) + u';';
    }
    return status;
}
