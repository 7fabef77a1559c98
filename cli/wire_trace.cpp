#include "wire_trace.h"

#include "device/charset.h"
#include "device/exchange.h"
#include "device/frame.h"

#include <QTime>

#include <cstdio>

namespace {

QString printable(const QByteArray& data)
{
    QString text = DecodeFromDevice(data);
    for (QChar& c : text) {
        if (c.unicode() < 0x20)
            c = u'·';
    }
    return text;
}

QByteArray spaced(const QByteArray& bytes) { return bytes.toHex(' ').toUpper(); }

}  // namespace

WireTrace::WireTrace(bool writeTrace) : m_writeTrace(writeTrace) {}

void WireTrace::writeLine(const QString& direction, const QString& port, const QByteArray& hex, const QString& decoded) const
{
    if (!m_writeTrace)
        return;
    const QString line = QStringLiteral("%1 %2 %3 %4  [%5]\n")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), direction, port,
                                  QString::fromLatin1(hex), decoded);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// Bytes that came but make no whole reply (yet): written as they are before the next frame goes out
// and at the end.
void WireTrace::flushInput(const QString& port)
{
    if (!m_input.isEmpty())
        writeLine(QStringLiteral("<-"), port, spaced(m_input), QStringLiteral("неполно"));
    m_input.clear();
}

void WireTrace::frameSent(const QString& port, const QByteArray& frame)
{
    flushInput(port);  // the exchange drops what came before a frame too
    m_lastPort = port;
    if (frame.size() < Frame::kRequestOverhead) {
        writeLine(QStringLiteral("->"), port, spaced(frame), QStringLiteral("?"));
        return;
    }
    m_sentSequence = quint8(frame[2]);
    m_sentCommand = quint8(frame[3]);
    const QByteArray data = frame.mid(Frame::kDataOffset, frame.size() - Frame::kRequestOverhead);
    writeLine(QStringLiteral("->"), port, spaced(frame),
              QStringLiteral("SEQ %1 CMD %2 \"%3\"").arg(m_sentSequence).arg(m_sentCommand).arg(printable(data)));
}

// One line for each whole piece of what came: a SYN, a NAK, a reply, or bytes that are no reply.
void WireTrace::bytesReceived(const QString& port, const QByteArray& bytes)
{
    m_input += bytes;
    m_lastPort = port;
    while (!m_input.isEmpty()) {
        const ReplyScan scan = ScanReply(m_input);
        if (scan.kind == ReplyScan::Kind::NeedMore)
            return;
        if (scan.kind == ReplyScan::Kind::Damaged) {
            writeLine(QStringLiteral("<-"), port, spaced(m_input), QStringLiteral("оштетено: %1").arg(scan.problem));
            m_input.clear();
            return;
        }
        const QByteArray piece = m_input.left(scan.length);
        m_input.remove(0, scan.length);
        if (scan.kind == ReplyScan::Kind::Syn) {
            writeLine(QStringLiteral("<-"), port, spaced(piece), QStringLiteral("SYN"));
        } else if (scan.kind == ReplyScan::Kind::Nak) {
            writeLine(QStringLiteral("<-"), port, spaced(piece), QStringLiteral("NAK"));
        } else {
            const QString status = ExtractStatusText(scan.reply);
            const bool answers = scan.reply.sequence == m_sentSequence && scan.reply.command == m_sentCommand;
            writeLine(QStringLiteral("<-"), port, spaced(piece),
                      QStringLiteral("%1SEQ %2 CMD %3 \"%4\" статус %5")
                          .arg(answers ? QString() : QStringLiteral("не е одговор на оваа рамка: "))
                          .arg(scan.reply.sequence)
                          .arg(scan.reply.command)
                          .arg(printable(scan.reply.data), status));
        }
    }
}

void WireTrace::attach(Link& link)
{
    link.onWire = [this](const QString& port, bool written, const QByteArray& bytes) {
        if (written)
            frameSent(port, bytes);
        else
            bytesReceived(port, bytes);
    };
    link.onReply = [this](const Reply& reply) {
        m_replies.append({reply.command, reply.sequence, ExtractStatusText(reply), reply.data});
    };
}

void WireTrace::flush() { flushInput(m_lastPort); }
