#include "exchange_rules.h"

#include <cerrno>

namespace {

ExchangeAction wireAction(WireEvent event)
{
    ExchangeAction action;
    action.kind = ExchangeAction::Kind::Wire;
    action.wire = std::move(event);
    return action;
}

ExchangeAction restartAnswerTime(int ms)
{
    ExchangeAction action;
    action.kind = ExchangeAction::Kind::RestartAnswerTime;
    action.ms = ms;
    return action;
}

QString damagedMessage() { return QStringLiteral("Damaged reply from the device (Error: %1)").arg(EBADMSG); }
QString timeoutMessage() { return QStringLiteral("Device timeout (Error: %1)").arg(ETIMEDOUT); }

}  // namespace

int AnswerTimeMs(int waitMs, int minimumAnswerMs)
{
    return qMax(waitMs, minimumAnswerMs);
}

QByteArray MaskedFrameForTrace(const QByteArray& frame, int secretFrom, int secretLength)
{
    QByteArray masked = frame;
    if (secretFrom < 0 || secretLength <= 0 || frame.size() < Frame::kRequestOverhead)
        return masked;
    const qsizetype dataEnd = Frame::requestDataEndAt(int(frame.size()));
    for (qsizetype i = Frame::kDataOffset + secretFrom; i < Frame::kDataOffset + secretFrom + secretLength && i < dataEnd; ++i)
        masked[i] = '*';
    for (qsizetype i = dataEnd + 1; i <= dataEnd + Frame::kChecksumLength; ++i)
        masked[i] = '*';
    return masked;
}

void EchoMask::frameWritten(const QByteArray& frame, const QByteArray& shown)
{
    m_next = 0;
    if (frame == shown || frame.size() != shown.size()) {
        m_frame.clear();
        m_shown.clear();
        return;
    }
    m_frame = frame;
    m_shown = shown;
}

QByteArray EchoMask::received(const QByteArray& bytes)
{
    QByteArray out = bytes;
    for (qsizetype i = 0; i < out.size() && m_next < m_frame.size(); ++i, ++m_next) {
        const bool maskedPlace = m_shown.at(m_next) != m_frame.at(m_next);
        if (!maskedPlace && out.at(i) != m_frame.at(m_next)) {
            m_next = m_frame.size();  // not an echo (any more)
            break;
        }
        out[i] = m_shown.at(m_next);
    }
    if (m_next >= m_frame.size()) {
        m_frame.clear();
        m_shown.clear();
    }
    return out;
}

FrameExchange::FrameExchange(const FrameRequest& request, int sequence, int minimumAnswerMs, int overallLimitMs)
    : m_command(request.command), m_sequence(sequence & 0xFF),
      m_answerMs(AnswerTimeMs(request.waitMs, minimumAnswerMs)), m_overallLimitMs(overallLimitMs),
      m_frame(BuildFrame(request.command, request.data, sequence)),
      m_shownFrame(MaskedFrameForTrace(m_frame, request.secretFrom, request.secretLength))
{
}

QList<ExchangeAction> FrameExchange::start()
{
    return m_finished ? QList<ExchangeAction>{} : send();
}

// The frame (again): nothing received before it can answer it.
QList<ExchangeAction> FrameExchange::send()
{
    m_input.clear();
    m_shown.clear();
    m_echo.frameWritten(m_frame, m_shownFrame);
    WireEvent sent;
    sent.kind = WireEvent::Kind::FrameSent;
    sent.bytes = m_shownFrame;
    sent.sequence = m_sequence;
    sent.command = m_command;
    sent.data = m_shownFrame.mid(Frame::kDataOffset, m_shownFrame.size() - Frame::kRequestOverhead);
    ExchangeAction write;
    write.kind = ExchangeAction::Kind::Write;
    write.frame = m_frame;
    return {wireAction(std::move(sent)), write};
}

QList<ExchangeAction> FrameExchange::written(qint64 nowMs)
{
    if (m_finished)
        return {};
    m_lastActivityMs = nowMs;
    return {restartAnswerTime(m_answerMs)};
}

QList<ExchangeAction> FrameExchange::writeFailed(int systemCode, const QString& detail)
{
    if (m_finished)
        return {};
    return fail({}, failure(DeviceFailure::Kind::PortWrite, systemCode,
                            QStringLiteral("Unable to write to com port (Error: %1)").arg(systemCode), detail));
}

QList<ExchangeAction> FrameExchange::bytesArrived(const QByteArray& bytes, qint64 nowMs)
{
    if (m_finished || bytes.isEmpty())
        return {};
    m_input += bytes;
    m_shown += m_echo.received(bytes);
    m_lastActivityMs = nowMs;  // every byte, SYN too, shows the device is there
    return readInput();
}

// Reads what has come, piece by piece. The first piece that decides (a NAK, the reply, a reply to
// another command, damaged bytes) gives the verdict; what came after it is traced, not read.
QList<ExchangeAction> FrameExchange::readInput()
{
    QList<ExchangeAction> actions;
    Verdict verdict = Verdict::None;
    DeviceFailure failed;
    Reply answer;
    while (!m_input.isEmpty()) {
        const ReplyScan scan = ScanReply(m_input);
        if (scan.kind == ReplyScan::Kind::NeedMore)
            break;
        WireEvent event;
        if (scan.kind == ReplyScan::Kind::Damaged) {
            event.kind = WireEvent::Kind::Damaged;
            event.bytes = takeShown(m_input.size());
            event.problem = scan.problem;
            actions += wireAction(std::move(event));
            if (verdict == Verdict::None) {
                verdict = Verdict::Failed;
                failed = failure(DeviceFailure::Kind::Damaged, EBADMSG, damagedMessage(), scan.problem);
            }
            break;
        }
        event.bytes = takeShown(scan.length);
        switch (scan.kind) {
        case ReplyScan::Kind::Syn:
            event.kind = WireEvent::Kind::Syn;
            break;
        case ReplyScan::Kind::Nak:
            event.kind = WireEvent::Kind::Nak;
            if (verdict == Verdict::None && m_resends < Wait::kResends) {
                verdict = Verdict::Resend;
            } else if (verdict == Verdict::None) {
                verdict = Verdict::Failed;
                failed = failure(DeviceFailure::Kind::Refused, EPROTO,
                                 QStringLiteral("Frame refused by the device (Error: %1)").arg(EPROTO));
            }
            break;
        default:  // a whole reply
            event.reply = scan.reply;
            if (scan.reply.sequence != m_sequence) {
                event.kind = WireEvent::Kind::LateReply;
            } else if (scan.reply.command != m_command) {
                event.kind = WireEvent::Kind::OtherCommand;
                if (verdict == Verdict::None) {
                    verdict = Verdict::Failed;
                    failed = failure(DeviceFailure::Kind::NotExecuted, EPROTO,
                                     QStringLiteral("Reply to another command (Error: %1)").arg(EPROTO),
                                     QStringLiteral("command %1 answered as %2").arg(m_command).arg(scan.reply.command));
                }
            } else {
                event.kind = WireEvent::Kind::Reply;
                if (verdict == Verdict::None) {
                    verdict = Verdict::Done;
                    answer = scan.reply;
                }
            }
            break;
        }
        actions += wireAction(std::move(event));
    }

    switch (verdict) {
    case Verdict::None:
        actions += restartAnswerTime(m_answerMs);
        break;
    case Verdict::Resend:
        dropLeftover(actions);
        ++m_resends;
        actions += send();
        break;
    case Verdict::Done: {
        dropLeftover(actions);
        m_finished = true;
        ExchangeAction done;
        done.kind = ExchangeAction::Kind::Done;
        done.reply = answer;
        actions += done;
        break;
    }
    case Verdict::Failed:
        dropLeftover(actions);
        actions = fail(std::move(actions), failed);
        break;
    }
    return actions;
}

QList<ExchangeAction> FrameExchange::silence(qint64 nowMs)
{
    if (m_finished)
        return {};
    const qint64 quiet = nowMs - m_lastActivityMs;
    if (quiet < m_answerMs)
        return {restartAnswerTime(int(m_answerMs - quiet))};
    if (!m_input.isEmpty()) {
        const QString detail = QStringLiteral("the reply broke off after %1 bytes").arg(m_input.size());
        QList<ExchangeAction> actions;
        dropLeftover(actions);
        return fail(std::move(actions), failure(DeviceFailure::Kind::Damaged, EBADMSG, damagedMessage(), detail));
    }
    DeviceFailure noAnswer = failure(DeviceFailure::Kind::NoAnswer, ETIMEDOUT, timeoutMessage());
    noAnswer.answerMs = m_answerMs;
    return fail({}, noAnswer);
}

QList<ExchangeAction> FrameExchange::overallLimit()
{
    if (m_finished)
        return {};
    QList<ExchangeAction> actions;
    dropLeftover(actions);
    DeviceFailure noAnswer = failure(DeviceFailure::Kind::NoAnswer, ETIMEDOUT, timeoutMessage());
    noAnswer.answerMs = m_overallLimitMs;
    noAnswer.overallLimit = true;
    return fail(std::move(actions), noAnswer);
}

QList<ExchangeAction> FrameExchange::portFailed(bool gone, int systemCode, const QString& detail)
{
    if (m_finished)
        return {};
    QList<ExchangeAction> actions;
    dropLeftover(actions);
    return fail(std::move(actions),
                failure(gone ? DeviceFailure::Kind::PortGone : DeviceFailure::Kind::PortRead, systemCode,
                        QStringLiteral("Unable to read from com port (Error: %1)").arg(systemCode), detail));
}

QByteArray FrameExchange::takeShown(qsizetype length)
{
    const QByteArray shown = m_shown.left(length);
    m_input.remove(0, length);
    m_shown.remove(0, length);
    return shown;
}

// Bytes that make no whole reply when the exchange stops reading: traced, then dropped.
void FrameExchange::dropLeftover(QList<ExchangeAction>& actions)
{
    if (m_input.isEmpty())
        return;
    WireEvent leftover;
    leftover.kind = WireEvent::Kind::Leftover;
    leftover.bytes = takeShown(m_input.size());
    actions += wireAction(std::move(leftover));
}

QList<ExchangeAction> FrameExchange::fail(QList<ExchangeAction> actions, const DeviceFailure& failure)
{
    m_finished = true;
    ExchangeAction failed;
    failed.kind = ExchangeAction::Kind::Failed;
    failed.failure = failure;
    actions += failed;
    return actions;
}

DeviceFailure FrameExchange::failure(DeviceFailure::Kind kind, int systemCode, const QString& message,
                                     const QString& detail) const
{
    DeviceFailure failure;
    failure.kind = kind;
    failure.command = m_command;
    failure.systemCode = systemCode;
    failure.message = message;
    failure.detail = detail;
    return failure;
}
