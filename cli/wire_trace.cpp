#include "wire_trace.h"

#include "charset.h"
#include "exchange.h"
#include "frame.h"

#include <QTime>

#include <cstdio>

namespace {

struct TapState {
    bool writeTrace = false;
    int sentSequence = -1;
    int sentCommand = -1;
    QByteArray input;  // bytes received since the last frame went out, not read yet
    QList<TracedReply> replies;
};

TapState& state()
{
    static TapState s;
    return s;
}

QString printable(const QByteArray& data)
{
    QString text = DecodeFromDevice(data);
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = u'·';
    }
    return text;
}

void writeLine(const QString& direction, const QString& port, const QByteArray& hex, const QString& decoded)
{
    if (!state().writeTrace)
        return;
    const QString line = QStringLiteral("%1 %2 %3 %4  [%5]\n")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), direction, port,
                                  QString::fromLatin1(hex), decoded);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QByteArray spaced(const QByteArray& bytes) { return bytes.toHex(' ').toUpper(); }

// Bytes that came but make no whole reply (yet): written as they are before the next frame goes out
// and at the end.
void flushInput(const QString& port)
{
    TapState& s = state();
    if (!s.input.isEmpty())
        writeLine(QStringLiteral("<-"), port, spaced(s.input), QStringLiteral("неполно"));
    s.input.clear();
}

QString lastPort;

void frameSent(const QString& port, const QByteArray& frame)
{
    TapState& s = state();
    flushInput(port);  // the exchange drops what came before a frame too
    lastPort = port;
    if (frame.size() < Frame::kRequestOverhead) {
        writeLine(QStringLiteral("->"), port, spaced(frame), QStringLiteral("?"));
        return;
    }
    s.sentSequence = quint8(frame[2]);
    s.sentCommand = quint8(frame[3]);
    const QByteArray data = frame.mid(Frame::kDataOffset, frame.size() - Frame::kRequestOverhead);
    writeLine(QStringLiteral("->"), port, spaced(frame),
              QStringLiteral("SEQ %1 CMD %2 \"%3\"").arg(s.sentSequence).arg(s.sentCommand).arg(printable(data)));
}

// One line for each whole piece of what came: a SYN, a NAK, a reply, or bytes that are no reply.
void bytesReceived(const QString& port, const QByteArray& bytes)
{
    TapState& s = state();
    s.input += bytes;
    lastPort = port;
    while (!s.input.isEmpty()) {
        const ReplyScan scan = ScanReply(s.input);
        if (scan.kind == ReplyScan::Kind::NeedMore)
            return;
        if (scan.kind == ReplyScan::Kind::Damaged) {
            writeLine(QStringLiteral("<-"), port, spaced(s.input), QStringLiteral("оштетено: %1").arg(scan.problem));
            s.input.clear();
            return;
        }
        const QByteArray piece = s.input.left(scan.length);
        s.input.remove(0, scan.length);
        if (scan.kind == ReplyScan::Kind::Syn) {
            writeLine(QStringLiteral("<-"), port, spaced(piece), QStringLiteral("SYN"));
        } else if (scan.kind == ReplyScan::Kind::Nak) {
            writeLine(QStringLiteral("<-"), port, spaced(piece), QStringLiteral("NAK"));
        } else {
            const QString status = ExtractStatusText(scan.reply);
            const bool answers = scan.reply.sequence == s.sentSequence && scan.reply.command == s.sentCommand;
            writeLine(QStringLiteral("<-"), port, spaced(piece),
                      QStringLiteral("%1SEQ %2 CMD %3 \"%4\" статус %5")
                          .arg(answers ? QString() : QStringLiteral("не е одговор на оваа рамка: "))
                          .arg(scan.reply.sequence)
                          .arg(scan.reply.command)
                          .arg(printable(scan.reply.data), status));
        }
    }
}

}  // namespace

void WireTap::install(bool writeTrace)
{
    state().writeTrace = writeTrace;
}

void WireTap::attach(Link& link)
{
    link.onWire = [](const QString& port, bool written, const QByteArray& bytes) {
        if (written)
            frameSent(port, bytes);
        else
            bytesReceived(port, bytes);
    };
    link.onReply = [](const Reply& reply) {
        state().replies.append({reply.command, reply.sequence, ExtractStatusText(reply), reply.data});
    };
}

void WireTap::flush() { flushInput(lastPort); }

const QList<TracedReply>& WireTap::replies() { return state().replies; }
