#include "exchange_rules.h"

#include "status.h"

#include <algorithm>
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

}  // namespace

// The minimum can lengthen a wait but not shorten it: a wait of 500 with a minimum of 1500 gives
// 1500, a wait of 3000 stays 3000.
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
    // secretFrom counts from the start of the data field, not of the frame: 2 with a length of 4
    // masks the data bytes 2 to 5. The bound at dataEnd keeps a length that is too large from
    // masking what follows the data.
    for (qsizetype i = Frame::kDataOffset + secretFrom; i < Frame::kDataOffset + secretFrom + secretLength && i < dataEnd; ++i)
        masked[i] = '*';
    // Starts one past dataEnd: the single byte between the data and the checksum stays readable.
    for (qsizetype i = dataEnd + 1; i <= dataEnd + Frame::kChecksumLength; ++i)
        masked[i] = '*';
    return masked;
}

QByteArray ShownReceived(const QByteArray& frame, const QByteArray& shownFrame, const QByteArray& received,
                         qsizetype from, qsizetype length, qsizetype dropped)
{
    QByteArray shown = received.mid(from, length);
    if (frame == shownFrame || frame.size() != shownFrame.size())
        return shown;
    const qsizetype end = from + shown.size();
    const qsizetype n = received.size();
    const qsizetype m = frame.size();
    // Every alignment of the received bytes with the frame that reaches a byte asked for:
    // received[i] against frame[i - shift], for shift + m > from and shift < end.
    for (qsizetype shift = qMax(1 - m, from - m + 1); shift < end; ++shift) {
        const qsizetype last = qMin(n, shift + m);
        for (qsizetype i = qMax<qsizetype>(0, shift); i < last;) {
            if (received.at(i) != frame.at(i - shift)) {
                ++i;
                continue;
            }
            qsizetype runEnd = i;
            bool secret = false;
            for (; runEnd < last && received.at(runEnd) == frame.at(runEnd - shift); ++runEnd)
                secret = secret || shownFrame.at(runEnd - shift) != frame.at(runEnd - shift);
            // Only the mask is ever written: another alignment may have masked a byte that this
            // one reads as a plain byte of the frame, and that mask stays.
            const bool touchesStart = i == 0 && dropped == 0;
            if (secret && (runEnd - i >= 2 || touchesStart || runEnd == n)) {
                for (qsizetype k = qMax(i, from); k < qMin(runEnd, end); ++k) {
                    if (shownFrame.at(k - shift) != frame.at(k - shift))
                        shown[k - from] = shownFrame.at(k - shift);
                }
            }
            i = runEnd;
        }
    }
    return shown;
}

void MaskSecretInReply(const QByteArray& secret, QByteArray* bytes, Reply* reply)
{
    if (secret.isEmpty() || !reply->data.contains(secret))
        return;
    const qsizetype dataLength = reply->data.size();
    QByteArray masked = reply->data;
    for (qsizetype at = reply->data.indexOf(secret); at >= 0; at = reply->data.indexOf(secret, at + 1))
        std::fill(masked.begin() + at, masked.begin() + at + secret.size(), '*');
    reply->data = masked;
    if (bytes->size() != Frame::kReplyOverhead + dataLength)
        return;
    bytes->replace(Frame::kDataOffset, dataLength, masked);
    const qsizetype checksumAt = Frame::replyDataEndAt(int(dataLength)) + 1;
    bytes->replace(checksumAt, Frame::kChecksumLength, QByteArray(Frame::kChecksumLength, '*'));
}

FrameExchange::FrameExchange(const FrameRequest& request, int sequence, int minimumAnswerMs, int overallLimitMs)
    : m_command(request.command), m_effect(request.effect), m_sequence(sequence & 0xFF),
      m_answerMs(AnswerTimeMs(request.waitMs, minimumAnswerMs)), m_overallLimitMs(overallLimitMs),
      m_frame(BuildFrame(request.command, request.data, sequence)),
      m_shownFrame(MaskedFrameForTrace(m_frame, request.secretFrom, request.secretLength)),
      m_secret(m_frame == m_shownFrame ? QByteArray() : request.data.mid(request.secretFrom, request.secretLength))
{
}

QList<ExchangeAction> FrameExchange::start()
{
    return m_finished ? QList<ExchangeAction>{} : send();
}

// The frame (again): nothing received before it can answer it.
QList<ExchangeAction> FrameExchange::send()
{
    m_received.clear();
    m_dropped = 0;
    m_read = 0;
    m_echoed = 0;
    m_onLine = false;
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
    m_onLine = true;
    return {restartAnswerTime(m_answerMs)};
}

QList<ExchangeAction> FrameExchange::writeFailed(int systemCode)
{
    if (m_finished)
        return {};
    return fail({}, failure(DeviceFailure::Kind::PortWrite, systemCode));
}

QList<ExchangeAction> FrameExchange::bytesArrived(const QByteArray& bytes, qint64 nowMs)
{
    if (m_finished || bytes.isEmpty())
        return {};
    // The buffer is not trimmed as pieces are read: masking needs the bytes before a piece to
    // recognise a run that began there.
    m_received += bytes;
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
    while (unread() > 0) {
        // The line's echo of the frame: the same bytes from its first byte. A proper beginning of
        // the frame may still become either; a reply of the same length is as long as the frame.
        const QByteArrayView rest = QByteArrayView(m_received).sliced(m_read);
        if (m_frame.startsWith(rest.first(qMin(rest.size(), m_frame.size())))) {
            if (rest.size() < m_frame.size())
                break;
            WireEvent echo;
            echo.kind = WireEvent::Kind::Echo;
            echo.bytes = m_shownFrame;
            m_read += m_frame.size();
            m_echoed += m_frame.size();
            actions += wireAction(std::move(echo));
            continue;
        }
        // The device is busy: the whole run of SYN at once, counted.
        if (rest.front() == Frame::kSyn) {
            WireEvent syn;
            syn.kind = WireEvent::Kind::Syn;
            syn.count = std::find_if(rest.begin(), rest.end(), [](char c) { return c != Frame::kSyn; }) - rest.begin();
            m_read += syn.count;
            actions += wireAction(std::move(syn));
            continue;
        }
        const ReplyScan scan = ScanReply(rest.first(qMin<qsizetype>(rest.size(), Frame::kMaxReplyLength)));
        if (scan.kind == ReplyScan::Kind::NeedMore)
            break;
        WireEvent event;
        if (scan.kind == ReplyScan::Kind::Damaged) {
            const ReplyProblem problem = shownProblem(scan.problem);
            event.kind = WireEvent::Kind::Damaged;
            event.problem = problem;
            event.bytes = take(unread());
            actions += wireAction(std::move(event));
            if (verdict == Verdict::None) {
                verdict = Verdict::Failed;
                failed = failure(DeviceFailure::Kind::Damaged, EBADMSG);
                failed.replyProblem = problem;
            }
            break;
        }
        // A well-formed reply is the device's own: it shows as it came.
        const bool whole = scan.kind == ReplyScan::Kind::Reply;
        event.bytes = take(scan.length, whole);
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
                failed = failure(DeviceFailure::Kind::Refused, EPROTO);
            }
            break;
        default:  // a whole reply
            event.reply = scan.reply;
            MaskSecretInReply(m_secret, &event.bytes, &event.reply);
            if (scan.reply.sequence != m_sequence) {
                event.kind = WireEvent::Kind::LateReply;
            } else if (scan.reply.command != m_command) {
                event.kind = WireEvent::Kind::OtherCommand;
                if (verdict == Verdict::None) {
                    verdict = Verdict::Failed;
                    failed = failure(DeviceFailure::Kind::NotExecuted, EPROTO);
                }
            } else {
                event.kind = WireEvent::Kind::Reply;
                if (verdict == Verdict::None) {
                    verdict = Verdict::Done;
                    answer = event.reply;  // as the trace shows it: whoever tells its data shows no secret
                    event.answer = true;
                }
            }
            break;
        }
        actions += wireAction(std::move(event));
    }
    letGoOfRead();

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
    if (unread() > 0) {
        DeviceFailure brokenOff = failure(DeviceFailure::Kind::Damaged, EBADMSG);
        brokenOff.replyProblem.kind = ReplyProblem::Kind::BrokenOff;
        brokenOff.replyProblem.count = int(unread());
        QList<ExchangeAction> actions;
        dropLeftover(actions);
        return fail(std::move(actions), brokenOff);
    }
    DeviceFailure noAnswer = failure(DeviceFailure::Kind::NoAnswer, ETIMEDOUT);
    noAnswer.silence.answerMs = m_answerMs;
    noAnswer.silence.onlyEcho = m_echoed > 0 && m_echoed == m_dropped + m_received.size();
    return fail({}, noAnswer);
}

QList<ExchangeAction> FrameExchange::overallLimit()
{
    if (m_finished)
        return {};
    QList<ExchangeAction> actions;
    dropLeftover(actions);
    DeviceFailure noAnswer = failure(DeviceFailure::Kind::NoAnswer, ETIMEDOUT);
    noAnswer.silence.answerMs = m_overallLimitMs;
    noAnswer.silence.overallLimit = true;
    return fail(std::move(actions), noAnswer);
}

QList<ExchangeAction> FrameExchange::portFailed(bool gone, int systemCode)
{
    if (m_finished)
        return {};
    QList<ExchangeAction> actions;
    dropLeftover(actions);
    const DeviceFailure::Kind kind = gone ? DeviceFailure::Kind::PortGone : DeviceFailure::Kind::PortRead;
    return fail(std::move(actions), failure(kind, systemCode));
}

// The next `length` bytes for a wire event: as the trace may show them, or as they came.
QByteArray FrameExchange::take(qsizetype length, bool asReceived)
{
    const QByteArray bytes = asReceived ? m_received.mid(m_read, length)
                                        : ShownReceived(m_frame, m_shownFrame, m_received, m_read, length, m_dropped);
    m_read += length;
    return bytes;
}

// The bytes read are let go, but for the frame's length of them: the masking of what comes next
// looks back that far for a run of the frame.
void FrameExchange::letGoOfRead()
{
    const qsizetype drop = m_read - qMin<qsizetype>(m_read, m_frame.size());
    if (drop == 0)
        return;
    m_received.remove(0, drop);
    m_dropped += drop;
    m_read -= drop;
}

// Bytes that make no whole reply when the exchange stops reading: traced, then dropped.
void FrameExchange::dropLeftover(QList<ExchangeAction>& actions)
{
    if (unread() == 0)
        return;
    WireEvent leftover;
    leftover.kind = WireEvent::Kind::Leftover;
    leftover.bytes = take(unread());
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

DeviceFailure FrameExchange::failure(DeviceFailure::Kind kind, int systemCode) const
{
    using Kind = DeviceFailure::Kind;
    DeviceFailure failure;
    failure.kind = kind;
    failure.command = m_command;
    failure.effect = m_effect;
    failure.systemCode = systemCode;
    // Written whole, and then no reply that says yes or no: the device may have run it.
    failure.mayHaveRun = m_onLine && (kind == Kind::NoAnswer || kind == Kind::Damaged || kind == Kind::PortRead ||
                                      kind == Kind::PortGone);
    return failure;
}

// A frame with a secret: no received byte is quoted (it may be one of the secret's).
ReplyProblem FrameExchange::shownProblem(ReplyProblem problem) const
{
    // The two differ only when something was masked; -1 then stands for no byte to show.
    if (m_frame != m_shownFrame)
        problem.byte = -1;
    return problem;
}

OperationExchange::OperationExchange(const QList<FrameRequest>& frames, AfterRefusal afterRefusal)
    : m_offsets([&frames] {
          // Only the offsets are kept. The frames stay with the caller, who looks them up by the
          // step's index.
          QList<int> offsets;
          for (const FrameRequest& request : frames)
              offsets << request.sequenceOffset;
          return offsets;
      }()),
      m_afterRefusal(afterRefusal)
{
}

OperationStep OperationExchange::start()
{
    m_step = {OperationStep::Kind::OpenLine, 0, -1, 0};
    return m_step;
}

OperationStep OperationExchange::lineOpened()
{
    // Without frames the operation ends here and uses no number; this also keeps numbersReserved()
    // from asking for a frame 0 that does not exist.
    if (m_offsets.isEmpty())
        return m_step = {};
    // The offsets need not be sorted or start at 0. Offsets 1 and 2 give a count of 3, because the
    // first number is reserved even though no frame carries it.
    const int count = *std::max_element(m_offsets.begin(), m_offsets.end()) + 1;
    return m_step = {OperationStep::Kind::ReserveNumbers, count, -1, 0};
}

OperationStep OperationExchange::numbersReserved(int first)
{
    m_first = first;
    return m_step = sendFrame(0);
}

OperationStep OperationExchange::answered(const Reply& reply)
{
    // Read first, since every return below replaces m_step.
    const int index = m_step.frame;
    if (m_afterRefusal == AfterRefusal::Stop && DecodeReplyStatus(reply).refused()) {
        m_stoppedAt = index;
        return m_step = {};
    }
    // After the last of five frames the index is 4, 5 is not below 5, and the empty step means
    // Finish.
    return m_step = index + 1 < m_offsets.size() ? sendFrame(index + 1) : OperationStep{};
}

OperationStep OperationExchange::failed()
{
    // A failure while opening the line or reserving numbers belongs to no frame and leaves -1.
    if (m_step.kind == OperationStep::Kind::SendFrame)
        m_failedFrame = m_step.frame;
    return m_step = {};
}

OperationStep OperationExchange::sendFrame(int index) const
{
    // The sum may pass 255: a first number of 254 and an offset of 3 give 257, which FrameExchange
    // reduces to 1 for comparing replies.
    return {OperationStep::Kind::SendFrame, 0, index, m_first + m_offsets.at(index)};
}
