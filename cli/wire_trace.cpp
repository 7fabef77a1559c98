#include "wire_trace.h"

#include "device/exchange.h"
#include "text/operation_text.h"

#include <QTime>

#include <cstdio>

namespace {

QString replyText(const Reply& reply)
{
    return QStringLiteral("SEQ %1 CMD %2 \"%3\" статус %4")
        .arg(reply.sequence)
        .arg(reply.command)
        .arg(PrintableDeviceText(reply.data), ExtractStatusText(reply));
}

}  // namespace

WireTrace::WireTrace(bool writeTrace) : m_writeTrace(writeTrace) {}

void WireTrace::writeLine(const QString& direction, const QString& port, const QByteArray& bytes, const QString& decoded) const
{
    const QString line = QStringLiteral("%1 %2 %3 %4  [%5]\n")
                             .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), direction, port,
                                  QString::fromLatin1(bytes.toHex(' ').toUpper()), decoded);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// One line for each event: the frame out; the line's echo, a SYN, a NAK, a reply, bytes that are no
// reply, or bytes that made no whole reply in.
void WireTrace::write(const QString& port, const WireEvent& event) const
{
    using Kind = WireEvent::Kind;
    const QString in = QStringLiteral("<-");
    switch (event.kind) {
    case Kind::FrameSent:
        writeLine(QStringLiteral("->"), port, event.bytes,
                  QStringLiteral("SEQ %1 CMD %2 \"%3\"").arg(event.sequence).arg(event.command).arg(PrintableDeviceText(event.data)));
        break;
    case Kind::Echo:
        writeLine(in, port, event.bytes, QStringLiteral("ехо на рамката од линијата, прескокнато"));
        break;
    case Kind::Syn:
        writeLine(in, port, event.bytes, QStringLiteral("SYN"));
        break;
    case Kind::Nak:
        writeLine(in, port, event.bytes, QStringLiteral("NAK"));
        break;
    case Kind::Reply:
        writeLine(in, port, event.bytes, replyText(event.reply));
        break;
    case Kind::LateReply:
    case Kind::OtherCommand:
        writeLine(in, port, event.bytes, QStringLiteral("не е одговор на оваа рамка: ") + replyText(event.reply));
        break;
    case Kind::Damaged:
        writeLine(in, port, event.bytes, QStringLiteral("оштетено: %1").arg(ReplyProblemText(event.problem)));
        break;
    case Kind::Leftover:
        writeLine(in, port, event.bytes, QStringLiteral("неполно"));
        break;
    }
}

void WireTrace::attach(Link& link)
{
    link.onWire = [this](const QString& port, const WireEvent& event) {
        if (m_writeTrace)
            write(port, event);
    };
}
