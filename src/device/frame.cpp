#include "frame.h"

QByteArray BuildFrame(int command, const QByteArray& data, int sequence)
{
    QByteArray frame;
    frame.reserve(Frame::requestLength(int(data.size())));
    frame += Frame::kStart;
    // Three data bytes give 3 + 36 = 39. Beyond kMaxData the sum no longer fits the single byte.
    frame += char(int(data.size()) + Frame::kRequestLenBase);
    frame += char(sequence);
    frame += char(command);
    frame += data;
    frame += Frame::kDataEnd;
    // Has to follow the 05, which is part of the sum; the leading 01 is skipped.
    frame += ChecksumBytes(QByteArrayView(frame).sliced(1));  // LEN to the 05
    frame += Frame::kEnd;
    return frame;
}

QByteArray ChecksumBytes(QByteArrayView lenToDataEnd)
{
    unsigned sum = 0;
    for (const char c : lenToDataEnd)
        sum += static_cast<unsigned char>(c);
    QByteArray out(Frame::kChecksumLength, '0');
    // Filled from the right, lowest digit first: a sum of 0x1A9 becomes 30 31 3A 39. Digits above
    // the fourth are dropped.
    for (int i = Frame::kChecksumLength - 1; i >= 0; --i, sum >>= 4)
        out[i] = char(0x30 + (sum & 0xF));
    return out;
}

QString ExtractStatusText(const Reply& reply)
{
    QString status;
    for (const quint8 b : reply.status)
        status += QString::number(b) + u';';
    return status;
}

namespace {

ReplyScan damaged(ReplyProblem::Kind kind, int byte = -1, int position = -1)
{
    ReplyScan scan;
    scan.kind = ReplyScan::Kind::Damaged;
    scan.problem.kind = kind;
    scan.problem.byte = byte;
    scan.problem.position = position;
    return scan;
}

}  // namespace

ReplyScan ScanReply(QByteArrayView input)
{
    ReplyScan scan;
    if (input.isEmpty())
        return scan;
    const char first = input.at(0);
    if (first == Frame::kSyn || first == Frame::kNak) {
        scan.kind = first == Frame::kSyn ? ReplyScan::Kind::Syn : ReplyScan::Kind::Nak;
        scan.length = 1;
        return scan;
    }
    if (first != Frame::kStart)
        return damaged(ReplyProblem::Kind::NoStart, static_cast<unsigned char>(first), 0);
    if (input.size() < 2)
        return scan;
    const int len = static_cast<unsigned char>(input.at(1));
    if (len < Frame::kReplyMinLen)
        return damaged(ReplyProblem::Kind::LengthTooSmall, len, 1);
    const int total = Frame::replyLength(len);
    if (input.size() < total)
        return scan;

    const int n = Frame::replyDataLength(len);
    const qsizetype dataEnd = Frame::replyDataEndAt(n);
    if (input.at(Frame::replySeparatorAt(n)) != Frame::kStatusSeparator)
        return damaged(ReplyProblem::Kind::NoSeparator, -1, Frame::replySeparatorAt(n));
    if (input.at(dataEnd) != Frame::kDataEnd)
        return damaged(ReplyProblem::Kind::NoDataEnd, -1, int(dataEnd));
    if (input.at(total - 1) != Frame::kEnd)
        return damaged(ReplyProblem::Kind::NoEndByte, -1, total - 1);
    if (ChecksumBytes(QByteArrayView(input).sliced(1, dataEnd)) != input.sliced(dataEnd + 1, Frame::kChecksumLength))
        return damaged(ReplyProblem::Kind::WrongChecksum, -1, int(dataEnd) + 1);

    scan.kind = ReplyScan::Kind::Reply;
    scan.length = total;
    scan.reply.sequence = static_cast<unsigned char>(input.at(2));
    scan.reply.command = static_cast<unsigned char>(input.at(3));
    scan.reply.data = input.sliced(Frame::kDataOffset, n).toByteArray();
    for (int i = 0; i < Frame::kStatusBytes; ++i)
        scan.reply.status[size_t(i)] = static_cast<quint8>(input.at(Frame::replyStatusAt(n) + i));
    return scan;
}
