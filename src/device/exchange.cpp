#include "exchange.h"

#include "sequence.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>

namespace {

// Carries one frame's exchange out on the operation's line: feeds FrameExchange the line's bytes and
// failures and the clock, and does what the rules say. Between them it waits on the line, each wait
// bounded by the answer time running and the limit for the whole frame, so the frame ends by the
// rules' own times. Runs on the thread that opened the line, blocking it until the frame is answered
// or has failed.
class FrameDriver {
public:
    FrameDriver(DeviceLine& line, const FrameRequest& request, int sequence, const Link& link)
        : m_line(line), m_link(link), m_rules(request, sequence, link.minimumAnswerMs, link.overallLimitMs)
    {
        m_clock.start();
    }

    // The reply, or DeviceError with the failure.
    Reply run()
    {
        carryOut(m_rules.start());
        const qint64 limitAt = m_clock.elapsed() + m_link.overallLimitMs;
        while (!m_rules.finished()) {
            const qint64 now = m_clock.elapsed();
            if (now >= limitAt) {
                carryOut(m_rules.overallLimit());
                continue;
            }
            if (m_silenceAt && now >= *m_silenceAt) {
                m_silenceAt.reset();
                carryOut(m_rules.silence(now));
                continue;
            }
            const qint64 until = m_silenceAt ? std::min(*m_silenceAt, limitAt) : limitAt;
            const LineWait waited = m_line.waitForInput(int(until - now));
            if (waited.failed)
                carryOut(m_rules.portFailed(waited.gone, waited.systemCode));
            else
                take();
        }
        if (!m_failure.ok())
            throw DeviceError(m_failure);
        return m_reply;
    }

private:
    void carryOut(const QList<ExchangeAction>& actions)
    {
        for (const ExchangeAction& action : actions) {
            switch (action.kind) {
            case ExchangeAction::Kind::Wire:
                if (m_link.listeners) {
                    LineEvent event;
                    event.kind = LineEvent::Kind::Wire;
                    event.wire = action.wire;
                    m_link.tell(std::move(event));
                }
                break;
            case ExchangeAction::Kind::Write:
                write(action.frame);
                break;
            case ExchangeAction::Kind::RestartAnswerTime:
                m_silenceAt = m_clock.elapsed() + action.ms;
                break;
            case ExchangeAction::Kind::Done:
                m_reply = action.reply;
                m_silenceAt.reset();
                break;
            case ExchangeAction::Kind::Failed:
                m_failure = action.failure;
                m_failure.address = m_link.address;
                m_silenceAt.reset();
                break;
            }
        }
    }

    // The result goes to the rules before any byte does, because written() starts the answer time
    // and marks the frame as being on the line.
    void write(const QByteArray& frame)
    {
        const LineWrite written = m_line.write(frame);
        switch (written.outcome) {
        case LineWrite::Outcome::Written: carryOut(m_rules.written(m_clock.elapsed())); break;
        case LineWrite::Outcome::NotWritten: carryOut(m_rules.writeFailed(written.systemCode)); break;
        case LineWrite::Outcome::LineFailed: carryOut(m_rules.portFailed(written.gone, written.systemCode)); break;
        }
        // The line gives no bytesArrived() for these bytes, so a reply already complete would
        // otherwise lie unread until more came or the answer time ran out.
        take();  // what came while the frame went out
    }

    void take()
    {
        // Bytes that come after the end stay in the line; the write of the next frame drops them.
        if (m_rules.finished())
            return;
        const QByteArray bytes = m_line.take();
        if (!bytes.isEmpty())
            carryOut(m_rules.bytesArrived(bytes, m_clock.elapsed()));
    }

    DeviceLine& m_line;
    const Link& m_link;
    FrameExchange m_rules;
    QElapsedTimer m_clock;
    std::optional<qint64> m_silenceAt;  // when the answer time running ends, on m_clock
    // Its kind stays None unless a Failed action comes, which is how run() tells the two endings
    // apart.
    DeviceFailure m_failure;
    Reply m_reply;
};

// Writes the frame (with its own sequence number) and reads the device's reply as it arrives, until
// it is whole. Throws DeviceError when the frame fails by the rules of FrameExchange.
Reply SendAndRead(DeviceLine& line, const FrameRequest& request, int sequence, const Link& link)
{
    // Each frame gets its own clock, timers and resend count; only the line carries over.
    FrameDriver driver(line, request, sequence, link);
    return driver.run();
}

}  // namespace

void Link::tell(LineEvent event) const
{
    if (!listeners)
        return;
    event.port = address.name;
    event.atMs = LineClockMs();
    listeners->tell(event);
}

ExchangeResult ExchangeWithDevice(const Link& link, const QList<FrameRequest>& frames,
                                  const ReplyObserver& afterEachReply, AfterRefusal afterRefusal)
{
    ExchangeResult result;
    OperationExchange rules(frames, afterRefusal);
    const std::unique_ptr<DeviceLine> line = link.makeLine ? link.makeLine(link)
                                                           : DeviceLineFor(link.address);
    SentRecordPlace sentPlace;
    std::optional<SentRange> sentBefore;
    int reservedLast = -1, lastSent = -1;  // the last number reserved, and of the frames that went out
    for (OperationStep step = rules.start(); step.kind != OperationStep::Kind::Finish;) {
        try {
            switch (step.kind) {
            case OperationStep::Kind::OpenLine:
                line->open();
                step = rules.lineOpened();
                break;
            case OperationStep::Kind::ReserveNumbers:
                sentPlace = {link.sentRecordFile, line->devicePath().isEmpty() ? link.address.name : line->devicePath()};
                result.sequence = NextSequenceNumber(link.sequenceFile, step.count, sentPlace, &sentBefore);
                reservedLast = result.sequence + qMax(step.count, 1) - 1;
                step = rules.numbersReserved(result.sequence);
                break;
            case OperationStep::Kind::SendFrame:
                lastSent = step.sequence;  // it may reach the device even when its reply does not come
                result.replies.append(SendAndRead(*line, frames.at(step.frame), step.sequence, link));
                if (afterEachReply)
                    afterEachReply(step.frame, result.replies.last());
                step = rules.answered(result.replies.last());
                break;
            case OperationStep::Kind::Finish:
                break;
            }
        } catch (DeviceError& error) {
            result.failure = error.failure();
            result.failure.address = link.address;
            step = rules.failed();
            result.failure.frame = rules.failedFrame();
        }
    }
    result.stoppedAt = rules.stoppedAt();
    // The record says what the device saw last: the last frame sent, or what it had before.
    if (reservedLast >= 0 && lastSent != reservedLast)
        CorrectSentRecord(sentPlace, lastSent >= 0 ? std::optional(SentRange{result.sequence, lastSent}) : sentBefore);
    return result;  // the line closes as it goes
}
