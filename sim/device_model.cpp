/*
 * Simulates a fiscal device at the far end of a serial line, without doing any input or output
 * itself: raw bytes and their time go in, timed actions come out. feed() cuts the input into
 * chunks and checks each frame, handleFrame() runs it through execute(), and shapeReply() turns
 * the built reply into sends, with the armed faults applied. Times are in microseconds, and
 * m_busyUntilUs makes each answer wait for the one before. control() takes text lines that arm
 * faults or set state, which the same path then reads.
 */
#include "device_model.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace fpsim {

namespace {

// An empty request counts LEN, SEQ, CMD and the 05, so its LEN is 0x20 + 4 = 0x24.
constexpr int kLenOffset = 0x20;     // LEN = 0x20 + bytes from LEN to the 05
constexpr int kMinRequestLen = 0x24;  // empty data field

// status bits (byte, mask)
constexpr int kSyntaxByte = 0, kSyntaxMask = 0x01;
// Each pair gives an index into the six status bytes and the bit to set there. Commands set these
// in Result::bits, and statusFor() merges them with the bits that follow from the device's state.
constexpr int kInvalidByte = 0, kInvalidMask = 0x02;
constexpr int kClockUnsetByte = 0, kClockUnsetMask = 0x04;
constexpr int kNotAllowedByte = 1, kNotAllowedMask = 0x02;
constexpr int kWrongPwByte = 1, kWrongPwMask = 0x40;
constexpr int kReceiptOpenByte = 2, kReceiptOpenMask = 0x08;
constexpr int kOverflowByte = 1, kOverflowMask = 0x01;  // overflow of the sum fields
// Sent in the low seven bits of status byte 3, see statusFor().
constexpr int kWrongPasswordError = 66;

// The device keeps amounts as signed 64-bit hundredths; what does not fit is refused.
// *out is only written when the sum fits.
bool addChecked(qint64 a, qint64 b, qint64* out)
{
    // The builtin stores the wrapped sum even when it overflows, so it goes to a local first and
    // the caller's value stays untouched on failure.
    qint64 r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return false;
    *out = r;
    return true;
}

// price (hundredths) x quantity (thousandths), rounded half up to hundredths, without an
// intermediate product that could overflow where the result fits.
bool lineAmount(qint64 price, qint64 qty, qint64* out)
{
    // Whole units and thousandths are multiplied apart. Price 250 and quantity 1500 (2.50 x 1.500)
    // give 250 * 1 = 250, then (250 * 500 + 500) / 1000 = 125, together 375, that is 3.75.
    qint64 whole = 0;
    if (__builtin_mul_overflow(price, qty / 1000, &whole))
        return false;
    // The + 500 does the rounding: price 1 and quantity 500 give (500 + 500) / 1000 = 1. The bound
    // on price comes from parseFixed(): at most 12 digits before the point and two after it.
    return addChecked(whole, (price * (qty % 1000) + 500) / 1000, out);  // price < 10^14: fits
}

// VAT contained in a gross amount at a rate in hundredths of a percent, rounded half up:
// amount * rate / (10000 + rate), split so that nothing overflows.
qint64 vatOf(qint64 amount, qint64 rate)
{
    // For 1.00 at 20 % (amount 100, rate 2000) d is 12000. The whole part is 0 and the rest is (2
    // * 100 * 2000 + 12000) / 24000 = 17, from an exact 16.67. Adding d before dividing by 2 * d
    // is what rounds half up.
    const qint64 d = 10000 + rate;
    return amount / d * rate + (2 * (amount % d) * rate + d) / (2 * d);
}

bool isDigits(const QByteArray& s)
{
    // An empty field is no number. This is what makes ".5" and a lone sign fail in the callers.
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "123", "123.4", "123.45" (maxDecimals digits after '.') -> value * 10^scaleDigits
bool parseFixed(const QByteArray& text, int maxDecimals, int scaleDigits, qint64* out)
{
    // With two decimals and scale 2, "12.5" splits into "12" and "5", the fraction is padded to
    // "50", and the result is 12 * 100 + 50 = 1250. A sign is refused here, so callers that allow
    // one must strip it first.
    const QByteArray& s = text;
    const int dot = s.indexOf('.');
    QByteArray whole = dot < 0 ? s : s.left(dot);
    QByteArray frac = dot < 0 ? QByteArray() : s.mid(dot + 1);
    // Twelve digits times a scale of at most 1000 stays far inside 64 bits, so the arithmetic
    // below needs no overflow check.
    if (!isDigits(whole) || whole.size() > 12)
        return false;
    // A point must be followed by at least one digit: "12" passes, "12." does not.
    if (dot >= 0 && (frac.isEmpty() || !isDigits(frac) || frac.size() > maxDecimals))
        return false;
    // Padding gives each fraction the same weight: ".5" and ".50" both become 50 at scale 2, and a
    // missing fraction becomes 0.
    while (frac.size() < scaleDigits)
        frac.append('0');
    qint64 scale = 1;
    for (int i = 0; i < scaleDigits; ++i)
        scale *= 10;
    *out = whole.toLongLong() * scale + frac.left(scaleDigits).toLongLong();
    return true;
}

// "a,b,c,d", each 0..99.99 -> hundredths of a percent; *rates only written when all fit.
bool parseRates(const QByteArray& text, std::array<int, 4>* rates)
{
    // "20,9,0,0" gives 2000, 900, 0, 0. Blanks are not skipped, so a part such as " 9" fails the
    // digit check.
    const QList<QByteArray> parts = text.split(',');
    std::array<int, 4> out{};
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        qint64 x = 0;
        // Values are in hundredths, so 9999 is 99.99 %; 100 % is refused.
        if (!parseFixed(parts[i], 2, 2, &x) || x > 9999)
            return false;
        out[i] = int(x);
    }
    *rates = out;
    return true;
}

QByteArray formatHundredths(qint64 v)
{
    // The sign is taken off first because / and % would each carry it: -5 becomes "-" and 5, then
    // "-0.05".
    const QByteArray sign = v < 0 ? "-" : "";
    v = v < 0 ? -v : v;
    return sign + QByteArray::number(v / 100) + '.' + QByteArray::number(v % 100).rightJustified(2, '0');
}

// Two-digit years all fall in 2000 to 2099. A day that does not exist, such as 31 February, gives
// an invalid date, which the callers test with isValid().
QDate dateOrNull(int dd, int mm, int yy) { return QDate(2000 + yy, mm, dd); }

}  // namespace

// Two hex digits for each byte with blanks between them, as in "01 24 20".
QByteArray toHex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper();
}

bool parseDdMmYy(const QByteArray& text, QDate* date)
{
    // The digits are checked before the text is cut up, because toInt() alone would also take
    // signs and blanks, such as "+1".
    if (text.size() != 6 || !isDigits(text))
        return false;
    const QDate d = dateOrNull(text.mid(0, 2).toInt(), text.mid(2, 2).toInt(), text.mid(4, 2).toInt());
    if (!d.isValid())
        return false;
    *date = d;
    return true;
}

// ---------------------------------------------------------------- frames

QByteArray DeviceModel::checksumBytes(const QByteArray& lenToPostamble)
{
    // Adds up the bytes and writes the low 16 bits of the sum as four digits 0x30 to 0x3F, highest
    // first. For LEN 24, SEQ 20, CMD 4A and the 05 the sum is 0x93, sent as 30 30 39 33.
    unsigned sum = 0;
    // char may be signed; without the cast, bytes from 0x80 up would be subtracted.
    for (char c : lenToPostamble)
        sum += quint8(c);
    QByteArray out(4, '0');
    // Filled from the back, since each step takes the lowest four bits that are left.
    for (int i = 3; i >= 0; --i) {
        out[i] = char(0x30 + (sum & 0xF));
        sum >>= 4;
    }
    return out;
}

QByteArray DeviceModel::buildRequest(int seq, int cmd, const QByteArray& data)
{
    QByteArray body;
    // LEN is a single byte, so the data may have at most 219 bytes (0x24 + 219 = 255). The start
    // byte, the checksum and the end byte are not counted in it.
    body.append(char(kMinRequestLen + data.size()));
    body.append(char(seq));
    body.append(char(cmd));
    body.append(data);
    body.append(kPostamble);
    return kStx + body + checksumBytes(body) + kEtx;
}

QByteArray DeviceModel::buildReply(int seq, int cmd, const QByteArray& data,
                                   const std::array<quint8, 6>& status)
{
    // bytes from LEN to 05: LEN SEQ CMD data 04 s0..s5 05 = n + 11
    QByteArray body;
    // A reply without data has LEN 0x20 + 11 = 0x2B. The status field has a fixed size, so LEN
    // alone tells a reader how long the data is.
    body.append(char(kLenOffset + data.size() + 11));
    body.append(char(seq));
    body.append(char(cmd));
    body.append(data);
    body.append(kSep);
    for (quint8 b : status)
        body.append(char(b));
    body.append(kPostamble);
    return kStx + body + checksumBytes(body) + kEtx;
}

// ---------------------------------------------------------------- model

int defaultWorkMs(int cmd, const QByteArray& data)
{
    // Only command 69 looks at the data. The other commands have one time each, which is why the
    // table in restoreWorkTimes() can be indexed by command alone.
    switch (cmd) {
    case 74: return 10;     // status
    case 61: return 20;     // clock
    case 96:
    case 97: return 30;     // tax rates
    case 146: return 30;    // export figures
    case 48: return 40;     // open receipt
    case 49: return 80;     // sale line
    case 53: return 60;     // payment
    case 56: return 600;    // close receipt (prints its end)
    case 70: return 700;    // service sum (prints a slip)
    case 69: return data == "1" ? 4000 : 2500;  // Z report, X report
    case 105: return 2500;  // report by operators
    case 79: return 3000;   // short fiscal-memory report
    case 94: return 5000;   // full fiscal-memory report
    case 173: return 3000;  // manual transfer
    default: return 10;
    }
}

DeviceModel::DeviceModel(const ModelOptions& options, Clock clock)
    : m_opt(options), m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
    // The clock counts as set unless the options say otherwise; until then statusFor() raises the
    // clock bit in each reply.
    m_clockSet = !m_opt.clockUnset;
    restoreWorkTimes();
    const QDate today = m_clock().date();
    // Runs from the oldest day to yesterday, so plain appending leaves the records in the
    // ascending date order that addRecord() relies on. Three seed days give records for 3, 2 and 1
    // days ago, and figure 2 of the middle one is 2 * 100 + 2 = 202.
    for (int ago = m_opt.seedDays; ago >= 1; --ago) {
        FiscalRecord rec;
        rec.date = today.addDays(-ago);
        for (int k = 0; k < kFigureCount; ++k)
            rec.figures[k] = qint64(k + 1) * 100 + ago;  // figure k+1 = (k+1)*100 + days ago
        m_records.append(rec);
    }
}

void DeviceModel::restoreWorkTimes()
{
    // Empty data gives command 69 its X report time here; the Z report time is kept apart in
    // m_zWorkMs.
    for (int c = 0; c < 256; ++c)
        m_workMs[c] = defaultWorkMs(c, {});
    m_zWorkMs = defaultWorkMs(69, "1");
}

int DeviceModel::workMs(int cmd, const QByteArray& data) const
{
    // The Z report is told from the X report by its data, just as in cmdReport().
    if (cmd == 69 && data == "1")
        return m_zWorkMs;
    // The mask keeps the index inside the 256 entries.
    return m_workMs[size_t(cmd & 0xFF)];
}

QDateTime DeviceModel::deviceNow() const
{
    // The offset is added at each reading, so a clock that was set keeps running with the source
    // clock.
    return m_clock().addSecs(m_clockOffsetSecs);
}

// Takes `count` bytes off the front of the input: they were on the line from m_inputStartUs
// for their line time, and have all arrived by nowUs. Returns when the last one was in.
qint64 DeviceModel::takeInput(int count, qint64 nowUs)
{
    // A batch may be handed over faster than the line could carry it, so the later of the two
    // times counts. Input begun at 1000 with a line time of 5000 and handed over at 2000 is
    // complete at 6000, and the next chunk is then timed from 6000.
    const qint64 end = qMax(m_inputStartUs + lineTime(count), nowUs);
    m_input.remove(0, count);
    m_inputStartUs = end;
    m_rxFreeUs = end;
    return end;
}

QList<Action> DeviceModel::nak(qint64 receivedUs)
{
    // A silent device also leaves m_busyUntilUs alone, as it does no work.
    if (m_silent)
        return {};
    // A NAK waits its turn behind a reply still being worked on or sent. Times in ms are
    // multiplied by 1000 to get microseconds.
    const qint64 at = qMax(receivedUs, m_busyUntilUs) + qint64(kNakWorkMs + m_delayMs) * 1000;
    // The line stays taken until the NAK byte itself is out, so the next answer cannot overlap it.
    m_busyUntilUs = at + lineTime(1);
    return {{Action::Send, QByteArray(1, kNak), at}};
}

namespace {

// How the device splits what it hears: bytes before a frame start, a frame start whose LEN is
// too small for any request (01 and LEN), a whole request, or the beginning of one still arriving.
struct Chunk {
    enum Kind { Noise, BadHeader, Frame, Incomplete };
    Kind kind = Noise;
    // Bytes from the start position that belong to this chunk; for Incomplete, those that have
    // arrived so far.
    qsizetype size = 0;
};

// Needs pos to be inside the input. The size returned is then at least 1, so loops that step by it
// come to an end.
Chunk nextChunk(const QByteArray& input, qsizetype pos)
{
    const qsizetype left = input.size() - pos;
    if (input[pos] != kStx) {
        // Noise runs up to the next frame start, or to the end of the buffer when there is none.
        const qsizetype next = input.indexOf(kStx, pos);
        return {Chunk::Noise, (next < 0 ? input.size() : next) - pos};
    }
    // With the start byte alone there is no LEN yet, so nothing can be decided.
    if (left < 2)
        return {Chunk::Incomplete, left};
    const int len = quint8(input[pos + 1]);
    // Only these two bytes are given up; what follows is looked at afresh and may hold a good
    // frame.
    if (len < kMinRequestLen)
        return {Chunk::BadHeader, 2};
    // The 10 bytes around the data are start, LEN, SEQ, CMD, 05, four checksum bytes and the end
    // byte. LEN 0x27 means three data bytes and 13 bytes in total.
    const qsizetype total = len - kMinRequestLen + 10;
    return left < total ? Chunk{Chunk::Incomplete, left} : Chunk{Chunk::Frame, total};
}

}  // namespace

// What the line gives back of the buffered input from index `from` on (the bytes before it
// were given back when they came): every byte, but the first m_echoFrom - 1 bytes of each
// frame. The buffer holds at most the beginning of one frame before the new bytes, so the
// place of each byte in its frame is known.
QByteArray DeviceModel::lineEcho(qsizetype from) const
{
    QByteArray out;
    if (m_echoFrom == 0)
        return out;
    // The walk starts at the front of the buffer, not at `from`, because a byte's place in its
    // frame depends on where the frame began.
    for (qsizetype pos = 0; pos < m_input.size();) {
        const Chunk c = nextChunk(m_input, pos);
        const qsizetype skip = c.kind == Chunk::Noise ? 0 : m_echoFrom - 1;  // lost at a frame's start
        // The later of the two limits wins. With an echo from byte 3 and one byte of the frame
        // already buffered, pos + skip is 2 and `from` is 1, so the echo begins at index 2.
        const qsizetype begin = qMax(pos + skip, from);
        // A frame still too short to reach its first echoed byte adds nothing yet.
        if (begin < pos + c.size)
            out += m_input.mid(begin, pos + c.size - begin);
        pos += c.size;
    }
    return out;
}

QList<Action> DeviceModel::feed(const QByteArray& bytes, qint64 nowUs, int clientBaud)
{
    // Zero means that the caller has no speed to report: the last known one stays, and the bytes
    // are heard normally.
    if (clientBaud != 0)
        m_clientBaud = clientBaud;
    if (clientBaud != 0 && clientBaud != m_opt.baud)
        return {{Action::TraceRxNoise, bytes, 0}};  // at another speed the device hears only noise
    // A new run of input starts now, or once the bytes taken before have left the line. With input
    // still buffered the earlier start must stay, as takeInput() counts the line time from there.
    if (m_input.isEmpty())
        m_inputStartUs = qMax(nowUs, m_rxFreeUs);
    const qsizetype buffered = m_input.size();
    m_input.append(bytes);
    QList<Action> out;
    // The echo has to be worked out before the loop below, which removes bytes from the buffer.
    if (const QByteArray echo = lineEcho(buffered); !echo.isEmpty())
        out.append({Action::Echo, echo, nowUs});
    // One call may complete several frames, or none. An unfinished frame stays buffered until more
    // bytes come or inputTimeout() gives it up.
    while (!m_input.isEmpty()) {
        const Chunk c = nextChunk(m_input, 0);
        if (c.kind == Chunk::Incomplete)
            break;
        // Copied first, since takeInput() removes these bytes from the buffer.
        const QByteArray taken = m_input.left(c.size);
        const qint64 received = takeInput(int(c.size), nowUs);
        if (c.kind == Chunk::Noise) {
            out.append({Action::TraceRxSkip, taken, 0});
            continue;
        }
        // The number of data bytes in a whole frame. For a bad header it is negative, so the test
        // for Frame must come first in the condition below to keep the indexes from being used.
        const int n = int(c.size) - 10;
        const bool ok = c.kind == Chunk::Frame && taken[4 + n] == kPostamble && taken[9 + n] == kEtx
                        && taken.mid(5 + n, 4) == checksumBytes(taken.mid(1, n + 4));
        // The whole chunk is dropped and answered with one NAK. The last SEQ is not touched, so a
        // repeat of the request is judged as if this one had never come.
        if (!ok) {
            out.append({Action::TraceRxBad, taken, 0});
            out.append(nak(received));
            continue;
        }
        out.append({Action::TraceRx, taken, 0});
        out.append(handleFrame(taken, received));
    }
    return out;
}

QList<Action> DeviceModel::inputTimeout(qint64 nowUs)
{
    QList<Action> out;
    // Nothing is pending between frames, so a late timeout has no effect.
    if (m_input.isEmpty())
        return out;
    out.append({Action::TraceRxBad, m_input, 0});
    // What has arrived of the frame is dropped as a whole and gets a single NAK, however many
    // bytes there were.
    out.append(nak(takeInput(int(m_input.size()), nowUs)));
    return out;
}

QList<Action> DeviceModel::handleFrame(const QByteArray& frame, qint64 receivedUs)
{
    // Tested before the NAK countdown, so requests ignored while silent do not use it up.
    if (m_silent)
        return {};
    // Leaves before SEQ is remembered, so when the client sends the same request again it is run
    // and not taken for a repeat.
    if (m_nakNext > 0) {  // refused as if it had arrived damaged: not executed
        --m_nakNext;
        return nak(receivedUs);
    }
    const int seq = quint8(frame[2]);
    const int cmd = quint8(frame[3]);
    const QByteArray data = frame.mid(4, frame.size() - 10);
    // Work begins when the request is in and the previous answer is out, whichever is later.
    const qint64 start = qMax(receivedUs, m_busyUntilUs);
    // Only SEQ is compared, not the command or its data. A client that lost the reply to a sale
    // can ask again and the line is not added twice; a new request needs a new SEQ.
    if (m_haveLast && seq == m_lastSeq)
        return shapeReply(seq, m_lastReply, start, kRepeatWorkMs);  // repeated request: not executed again
    Result r = execute(cmd, data);
    ++m_executed;
    // The replacement is made after the command has run, so its effects and its status bits stay
    // real and only the data field differs.
    if (const auto it = m_replyData.constFind(cmd); it != m_replyData.constEnd())
        r.data = *it;
    // The status is read after execute(), so it shows the state the command left: the reply that
    // opens a receipt already has the receipt bit set.
    const QByteArray reply = buildReply(seq, cmd, r.data, statusFor(r));
    m_haveLast = true;
    m_lastSeq = seq;
    // Stored before faults are applied. A repeated request therefore gets the true reply unless
    // another fault is armed for it.
    m_lastReply = reply;
    return shapeReply(seq, reply, start, workMs(cmd, data));
}

namespace {

QByteArray withSeq(const QByteArray& frame, int seq)
{
    QByteArray f = frame;
    f[2] = char(seq & 0xFF);
    // Counting from the end, the end byte is last and the checksum fills the four places before
    // it. As byte 0 is the start byte, `post` is also the number of bytes from LEN to the 05.
    const int post = int(f.size()) - 6;  // 05 before the four checksum bytes
    // The sum is made anew, so SEQ is the only thing wrong with the frame.
    const QByteArray sum = DeviceModel::checksumBytes(f.mid(1, post));
    f.replace(post + 1, 4, sum);
    return f;
}

QByteArray withBadChecksum(const QByteArray& frame)
{
    QByteArray f = frame;
    const int last = int(f.size()) - 2;  // last checksum byte
    // Moves the last digit on by one and wraps from 0x3F to 0x30, so the byte is still a valid
    // checksum digit but never the right one.
    f[last] = char(0x30 + ((quint8(f[last]) - 0x30 + 1) & 0xF));
    return f;
}

}  // namespace

// The device works from startUs for workMs (SYN every 60 ms), then, after the injected delay,
// sends the reply with whatever faults are armed.
QList<Action> DeviceModel::shapeReply(int seq, const QByteArray& reply, qint64 startUs, int workMs)
{
    QList<Action> out;
    // Starts after one full interval and stops before the work ends: 10 ms of work gives no SYN,
    // 200 ms gives them at 60, 120 and 180 ms.
    for (int t = kSynIntervalMs; t < workMs; t += kSynIntervalMs)
        out.append({Action::Send, QByteArray(1, kSyn), startUs + qint64(t) * 1000});
    // The injected delay lies outside the loop above, so the line is quiet while it lasts.
    const qint64 at = startUs + qint64(workMs + m_delayMs) * 1000;
    qint64 bytesAt = 0;
    // All pieces share one send time and go out in the order of the calls: stale frame, garbage,
    // reply. bytesAt adds up their length for the line time.
    auto send = [&](const QByteArray& b) {
        out.append({Action::Send, b, at});
        bytesAt += b.size();
    };
    if (m_staleNext > 0) {
        --m_staleNext;
        // After a repeated request the previous reply has the same SEQ and would pass for the real
        // answer. Then, or when nothing was sent before, a status reply with SEQ - 1 is made up in
        // its place.
        const bool prevUsable = !m_prevSent.isEmpty() && quint8(m_prevSent[2]) != seq;
        send(prevUsable ? m_prevSent : buildReply((seq - 1) & 0xFF, 74, {}, statusFor(Result{})));
    }
    // Cleared once used, so it comes before one reply only.
    if (!m_garbage.isEmpty()) {
        send(m_garbage);
        m_garbage.clear();
    }
    QByteArray bytes = reply;
    if (m_otherSeqNext > 0) {
        --m_otherSeqNext;
        bytes = withSeq(bytes, seq + 1);
    }
    // Has to follow the SEQ change: withSeq() computes a correct checksum and would undo this
    // damage.
    if (m_badsumNext > 0) {
        --m_badsumNext;
        bytes = withBadChecksum(bytes);
    }
    // The undamaged reply is kept, so a stale frame sent later is well formed.
    m_prevSent = reply;
    // Cut last, after the other faults. 0 leaves nothing to send, and a limit beyond the frame's
    // length changes nothing.
    if (m_partial >= 0)
        bytes = bytes.left(m_partial);
    if (!bytes.isEmpty())
        send(bytes);
    // Covers stale and garbage bytes as well, so the next answer starts after everything sent
    // here.
    m_busyUntilUs = at + lineTime(bytesAt);
    return out;
}

std::array<quint8, 6> DeviceModel::statusFor(const Result& r) const
{
    // The top bit is set in all six bytes; the command's own bits are added to it.
    std::array<quint8, 6> s{};
    for (int i = 0; i < 6; ++i)
        s[i] = 0x80 | r.bits[i];
    if (!m_clockSet)
        s[kClockUnsetByte] |= kClockUnsetMask;
    if (m_receipt.open)
        s[kReceiptOpenByte] |= kReceiptOpenMask;
    if (m_ratesWritten || m_opt.fiscalized)
        s[5] |= 0x10;
    if (m_opt.fiscalized)
        s[5] |= 0x08 | 0x20 | 0x40;
    // An injected error number wins over the command's own, and 0 means no injected error. Error
    // 66 gives 0x80 | 0x42 = 0xC2.
    s[3] = 0x80 | quint8((m_injError ? m_injError : r.error) & 0x7F);
    // Forced bits come last and so override everything above, the error byte and the top bits
    // included.
    for (int i = 0; i < 6; ++i)
        s[i] = (s[i] | m_forceOn[i]) & ~m_forceOff[i];
    return s;
}

DeviceModel::Result DeviceModel::execute(int cmd, const QByteArray& data)
{
    // For commands that take no data: any data at all sets the syntax bit.
    auto syntaxUnlessEmpty = [&](const QByteArray& d) {
        Result r;
        if (!d.isEmpty())
            r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    };
    switch (cmd) {
    case 48: return cmdOpenReceipt(data);
    case 49: return cmdSale(data);
    case 53: return cmdPayment(data);
    case 56: return cmdClose(data);
    case 61: return cmdSetClock(data);
    case 69: return cmdReport(data);
    case 70: return cmdServiceSum(data);
    case 74: return syntaxUnlessEmpty(data);
    case 79:
    case 94: return cmdFmReport(data);
    case 96: return cmdWriteRates(data);
    // The rates are returned even when the request had a syntax error, with two decimals each, as
    // in "20.00,9.00,0.00,0.00".
    case 97: {
        Result r = syntaxUnlessEmpty(data);
        QList<QByteArray> parts;
        for (int v : m_rates)
            parts.append(formatHundredths(v));
        r.data = parts.join(',');
        return r;
    }
    case 105: {
        Result r;
        if (data != "3")
            r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    case 146: return cmdExport(data);
    case 173: return cmdTransfer(data);
    // An unknown command still gets an ordinary reply, with the invalid-command bit set and no
    // data.
    default: {
        Result r;
        r.bits[kInvalidByte] |= kInvalidMask;
        return r;
    }
    }
}

// "01,<password>,1" [",R" | ",r"]
DeviceModel::Result DeviceModel::cmdOpenReceipt(const QByteArray& data)
{
    // The checks run in the order form, state, password, and the first failure decides the answer,
    // so a wrong password while a receipt is open is reported as not allowed.
    Result r;
    const QList<QByteArray> parts = data.split(',');
    const bool syntaxOk = (parts.size() == 3 || parts.size() == 4) && isDigits(parts[0])
                          && parts[0].size() <= 2 && parts[2] == "1"
                          && (parts.size() == 3 || parts[3] == "R" || parts[3] == "r");
    if (!syntaxOk) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    if (parts[1] != m_opt.operatorPassword) {
        r.bits[kWrongPwByte] |= kWrongPwMask;
        r.error = kWrongPasswordError;
        return r;
    }
    // Starts from an empty receipt, so no lines or payment mark can carry over.
    m_receipt = Receipt{};
    m_receipt.open = true;
    m_receipt.storno = parts.size() == 4;
    // Counted on opening, while m_fiscalReceipts is counted only on closing. The reply therefore
    // gives the fiscal number this receipt will get once it is closed.
    ++m_allReceipts;
    r.data = QByteArray::number(m_allReceipts) + ',' + QByteArray::number(m_fiscalReceipts + 1);
    return r;
}

// name 0A 09 group price '*' quantity
DeviceModel::Result DeviceModel::cmdSale(const QByteArray& data)
{
    Result r;
    // The first 0A 09 ends the name, and the name itself is not checked. After it, "B2.50*1.5"
    // gives group 1, price 250 and quantity 1500, so an amount of 375.
    const int sep = data.indexOf("\n\t");
    int group = -1;
    qint64 price = 0, qty = 0;
    bool ok = sep >= 0 && data.size() > sep + 2;
    if (ok) {
        // Two byte ranges name the same four groups: 'B' and 0xC1 both give 1. Any other byte
        // leaves group at -1, which is a syntax error.
        const quint8 g = quint8(data[sep + 2]);
        if (g >= 'A' && g <= 'D')
            group = g - 'A';
        else if (g >= 0xC0 && g <= 0xC3)
            group = g - 0xC0;
        const QList<QByteArray> pq = data.mid(sep + 3).split('*');
        ok = group >= 0 && pq.size() == 2 && parseFixed(pq[0], 2, 2, &price) && parseFixed(pq[1], 3, 3, &qty);
    }
    qint64 amount = 0;
    // lineAmount() runs only when parsing succeeded, so it never sees a half-read price or
    // quantity.
    if (!ok || !lineAmount(price, qty, &amount)) {  // a line amount the device cannot hold
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    // Once a payment is made the lines are fixed; the total already reported must stay true.
    if (!m_receipt.open || m_receipt.paid) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // The receipt total and the day's total of the line's group must still fit with it.
    const int dayIndex = (m_receipt.storno ? 8 : 0) + group;
    // m_day holds closed receipts only: sales by group in 0 to 3, storno in 8 to 11. The open
    // receipt's own lines of this group must be added to see what closing would give.
    qint64 total = 0, dayTotal = m_day[dayIndex];
    bool fits = true;
    for (const Line& l : m_receipt.lines) {
        fits = fits && addChecked(total, l.amount, &total);
        if (l.group == group)
            fits = fits && addChecked(dayTotal, l.amount, &dayTotal);
    }
    if (!fits || !addChecked(total, amount, &total) || !addChecked(dayTotal, amount, &dayTotal)) {
        r.bits[kOverflowByte] |= kOverflowMask;
        return r;
    }
    // Stored only after all checks, so a refused line leaves the receipt as it was.
    m_receipt.lines.append({group, amount});
    return r;
}

// 09 ["N" | "C"]
DeviceModel::Result DeviceModel::cmdPayment(const QByteArray& data)
{
    Result r;
    // The three forms are treated alike; no amount is given, and a payment covers the whole
    // receipt.
    if (data != "\t" && data != "\tN" && data != "\tC") {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (!m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // Lines of 375 and 100 give "D475". A receipt without lines gives "D0" and can be closed too.
    qint64 total = 0;
    for (const Line& l : m_receipt.lines) {
        if (!addChecked(total, l.amount, &total)) {  // the sale lines keep this from happening
            r.bits[kOverflowByte] |= kOverflowMask;
            return r;
        }
    }
    m_receipt.paid = true;
    r.data = "D" + QByteArray::number(total);
    return r;
}

DeviceModel::Result DeviceModel::cmdClose(const QByteArray& data)
{
    Result r;
    if (!data.isEmpty()) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    // Closing needs a payment first, so the order is open, sales, payment, close.
    if (!m_receipt.open || !m_receipt.paid) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // New day totals, all or nothing (the sale lines already made sure that they fit).
    Figures day = m_day;
    bool fits = true;
    // Slots 4 to 7 collect the VAT of sales; storno lines add none. It is rounded for each line:
    // two lines of 1.00 at 20 % give 17 + 17 = 34, where one of 2.00 gives 33.
    for (const Line& l : m_receipt.lines) {
        if (m_receipt.storno) {
            fits = fits && addChecked(day[8 + l.group], l.amount, &day[8 + l.group]);
        } else {
            fits = fits && addChecked(day[l.group], l.amount, &day[l.group])
                   && addChecked(day[4 + l.group], vatOf(l.amount, m_rates[l.group]), &day[4 + l.group]);
        }
    }
    // Slot 12 counts closed sales receipts, slot 13 storno receipts.
    fits = fits && addChecked(day[m_receipt.storno ? 13 : 12], 1, &day[m_receipt.storno ? 13 : 12]);
    if (!fits) {
        r.bits[kOverflowByte] |= kOverflowMask;
        return r;
    }
    // From here on nothing can fail. Until now only the copy was changed, so a refused close
    // leaves the receipt open and paid.
    m_day = day;
    ++m_fiscalReceipts;
    m_receipt = Receipt{};
    r.data = QByteArray::number(m_allReceipts) + ',' + QByteArray::number(m_fiscalReceipts);
    return r;
}

// "DD-MM-YY HH:MM:SS"
DeviceModel::Result DeviceModel::cmdSetClock(const QByteArray& data)
{
    Result r;
    static const QRegularExpression re(QStringLiteral("^(\\d\\d)-(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)$"));
    const auto m = re.match(QString::fromLatin1(data));
    // Stays invalid unless both the pattern and the calendar agree: "31-02-24 10:00:00" matches
    // the pattern but is no date.
    QDateTime when;
    if (m.hasMatch()) {
        const QDate d = dateOrNull(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (d.isValid() && t.isValid())
            when = QDateTime(d, t);
    }
    if (!when.isValid()) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // Only the distance to the source clock is stored, which deviceNow() adds back. The source
    // clock is never changed.
    m_clockOffsetSecs = m_clock().secsTo(when);
    m_clockSet = true;
    return r;
}

// "3" X report, "1" Z report
DeviceModel::Result DeviceModel::cmdReport(const QByteArray& data)
{
    Result r;
    if (data != "1" && data != "3") {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // An X report changes nothing. A Z report moves the day's figures into a new record and starts
    // the day from zero.
    if (data == "1") {
        FiscalRecord rec;
        // Dated by the device's own clock, so an earlier clock command decides under which date
        // export finds the day.
        rec.date = deviceNow().date();
        rec.figures = m_day;
        // Not replacing keeps an earlier Z report of the same date; cmdExport() adds the two up.
        addRecord(rec, false);
        m_day = Figures{};
        ++m_zCount;
        r.data = QByteArray::number(m_zCount);
    }
    return r;
}

// signed decimal amount
DeviceModel::Result DeviceModel::cmdServiceSum(const QByteArray& data)
{
    Result r;
    QByteArray s = data.trimmed();
    bool negative = false;
    // The sign is taken off here because parseFixed() refuses one. A sign alone leaves an empty
    // text, which is a syntax error.
    if (!s.isEmpty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove(0, 1);
    }
    qint64 v = 0;
    if (!parseFixed(s, 2, 2, &v)) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // Both slots hold positive sums: "-5.00" adds 500 to slot 15, "5.00" adds 500 to slot 14.
    qint64& sum = m_day[negative ? 15 : 14];
    if (!addChecked(sum, v, &sum))  // left unchanged when it does not fit
        r.bits[kOverflowByte] |= kOverflowMask;
    return r;
}

// "DDMMYY,DDMMYY"
DeviceModel::Result DeviceModel::cmdFmReport(const QByteArray& data)
{
    Result r;
    const QList<QByteArray> parts = data.split(',');
    QDate a, b;
    // Only form and state are checked. The reply has no data, and the printing shows only as the
    // command's work time.
    if (parts.size() != 2 || !parseDdMmYy(parts[0], &a) || !parseDdMmYy(parts[1], &b)) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    return r;
}

// "a,b,c,d" -> "P" or "F"
DeviceModel::Result DeviceModel::cmdWriteRates(const QByteArray& data)
{
    Result r;
    std::array<int, 4> rates{};
    // Malformed rates are answered with "F" alone; no syntax bit is set here, unlike in the other
    // commands.
    if (!parseRates(data, &rates)) {
        r.data = "F";
        return r;
    }
    if (m_receipt.open) {
        r.data = "F";
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    m_rates = rates;
    // Makes statusFor() report the rates as set from this reply on.
    m_ratesWritten = true;
    r.data = "P";
    return r;
}

// "DDMMYY,4,DDMMYY" -> "1,f1,...,f16" or "F"
DeviceModel::Result DeviceModel::cmdExport(const QByteArray& data)
{
    Result r;
    const QList<QByteArray> parts = data.split(',');
    QDate from, to;
    if (parts.size() != 3 || parts[1] != "4" || !parseDdMmYy(parts[0], &from) || !parseDdMmYy(parts[2], &to)) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        r.data = "F";
        return r;
    }
    Figures sum{};
    bool any = false;
    for (const FiscalRecord& rec : m_records) {
        // Two different dates give a range without its last day: 010324 to 030324 takes in 1 and 2
        // March. Equal dates mean that one day, which such a range would leave empty.
        const bool in = from == to ? rec.date == from : (rec.date >= from && rec.date < to);
        if (!in)
            continue;
        any = true;
        for (int k = 0; k < kFigureCount; ++k) {
            // Nothing partial is returned: the first sum that does not fit ends the command with
            // "F".
            if (!addChecked(sum[k], rec.figures[k], &sum[k])) {  // sums the device cannot hold
                r.bits[kOverflowByte] |= kOverflowMask;
                r.data = "F";
                return r;
            }
        }
    }
    // An empty range is no error in the status; only the "F" tells of it.
    if (!any) {
        r.data = "F";
        return r;
    }
    // Over seeded records of two days ago and yesterday, figure 1 is 102 + 101 = 203 and the data
    // starts with "1,203".
    r.data = "1";
    for (qint64 v : sum)
        r.data += ',' + QByteArray::number(v);
    return r;
}

// four-digit transfer code
DeviceModel::Result DeviceModel::cmdTransfer(const QByteArray& data)
{
    Result r;
    if (data.size() != 4 || !isDigits(data)) {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    // A wrong code sets the password bit but, unlike cmdOpenReceipt(), no error number.
    if (data != m_opt.transferCode) {
        r.bits[kWrongPwByte] |= kWrongPwMask;
        return r;
    }
    return r;
}

void DeviceModel::addRecord(const FiscalRecord& rec, bool replace)
{
    if (replace) {
        // Goes backwards, as removing an entry shifts those after it.
        for (int i = m_records.size() - 1; i >= 0; --i)
            if (m_records[i].date == rec.date)
                m_records.removeAt(i);
    }
    // Finds the place from the end, so the list stays in date order even when the clock was set
    // back. A record with an equal date goes after the ones already there.
    int pos = m_records.size();
    while (pos > 0 && m_records[pos - 1].date > rec.date)
        --pos;
    m_records.insert(pos, rec);
}

// ---------------------------------------------------------------- control lines

namespace {

bool toInt(const QString& s, int lo, int hi, int* v)
{
    bool ok = false;
    *v = s.toInt(&ok);
    // *v is written even on failure, so callers pass a local and use it only when this returns
    // true.
    return ok && *v >= lo && *v <= hi;
}

bool onOff(const QString& s, bool* v)
{
    // Exact lower case only. *v is left alone for any other word, which lets ctlSilent() pass its
    // member directly.
    if (s == QLatin1String("on") || s == QLatin1String("off")) {
        *v = s == QLatin1String("on");
        return true;
    }
    return false;
}

// "04 FF 05" or "04FF05"; empty when `allowEmpty`.
bool parseHex(const QStringList& words, bool allowEmpty, QByteArray* bytes)
{
    // The words are joined before the digits are paired, so blanks may fall anywhere, but the
    // total must be even: "04 F" is refused.
    const QString hex = words.join(QString());
    static const QRegularExpression hexRe(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    // The pattern also matches an empty text, so that case needs its own test. *bytes is untouched
    // on failure.
    if ((hex.isEmpty() && !allowEmpty) || !hexRe.match(hex).hasMatch())
        return false;
    *bytes = QByteArray::fromHex(hex.toLatin1());
    return true;
}

const QString kOk = QStringLiteral("ok");

}  // namespace

// One list: the dispatcher, the usage in its error answers and fpsim's --help all read it.
const QList<DeviceModel::ControlLine>& DeviceModel::controlTable()
{
    // control() finds a handler by the first word of its usage text, so that word is the command's
    // name and must be unique in the table.
    static const QList<ControlLine> table{
        {{"status", "answers ok and the device's state and faults in force as key=value pairs"},
         &DeviceModel::ctlStatus},
        {{"error N", "device error number N (0..127) in every reply; error 0 clears it"},
         &DeviceModel::ctlError},
        {{"bit BYTE BIT on|off|auto", "forces status bit BIT (0..7) of byte BYTE (0..5); auto frees it"},
         &DeviceModel::ctlBit},
        {{"delay MS", "extra delay before every reply and NAK (no SYN during it)"}, &DeviceModel::ctlDelay},
        {{"work CMD MS | work default", "work time of command CMD in ms; default: all as a device's"},
         &DeviceModel::ctlWork},
        {{"nak N", "the next N requests are answered with NAK and not run"}, &DeviceModel::ctlNak},
        {{"badsum N", "the next N replies carry a wrong checksum (the commands run)"},
         &DeviceModel::ctlBadsum},
        {{"otherseq N", "the next N replies carry SEQ + 1 (the commands run)"},
         &DeviceModel::ctlOtherseq},
        {{"stale N", "a late answer to an earlier frame before each of the next N replies"},
         &DeviceModel::ctlStale},
        {{"partial N|off", "sends only the first N bytes of each reply (0: the reply is lost)"},
         &DeviceModel::ctlPartial},
        {{"silent on|off", "answers nothing; requests are not run"}, &DeviceModel::ctlSilent},
        {{"garbage HEX", "sends these bytes before the next reply only"}, &DeviceModel::ctlGarbage},
        {{"record DDMMYY f1,...,f16", "adds a fiscal-memory record, replacing that date's"},
         &DeviceModel::ctlRecord},
        {{"rates a,b,c,d", "sets the tax rates (0..99.99)"}, &DeviceModel::ctlRates},
        {{"reply CMD [HEX]", "replies to CMD carry this data field instead (the command runs)"},
         &DeviceModel::ctlReply},
        {{"echo on|off | echo from K", "the line gives back what it is sent: all, or each frame from its K-th byte"},
         &DeviceModel::ctlEcho},
        {{"reset", "all faults and the echo off, work times back, the line clean (the state stays)"},
         &DeviceModel::ctlReset},
        {{"quit", "exits"}, &DeviceModel::ctlQuit},
    };
    return table;
}

QList<DeviceModel::ControlLineHelp> DeviceModel::controlLineHelp()
{
    QList<ControlLineHelp> out;
    for (const ControlLine& c : controlTable())
        out.append(c.help);
    return out;
}

QString DeviceModel::control(const QString& rawLine, bool* quit, bool* dropSends)
{
    ControlEffects effects;
    // The answer is made in a lambda so that each early return still reaches the code below that
    // hands the effects to the caller.
    const QString answer = [&] {
        const QStringList w = rawLine.simplified().split(' ', Qt::SkipEmptyParts);
        if (w.isEmpty())
            return QStringLiteral("error empty line");
        // Only the command name ignores case; the arguments reach the handler as typed.
        const QString name = w[0].toLower();
        for (const ControlLine& c : controlTable()) {
            if (name != QString::fromLatin1(c.help.usage).section(QLatin1Char(' '), 0, 0))
                continue;
            // A handler returns a null string when its arguments are wrong, and that becomes the
            // usage message. Texts of its own, such as those of ctlRecord(), pass through
            // unchanged.
            const QString a = (this->*c.handler)(w.mid(1), effects);
            return a.isNull() ? QStringLiteral("error usage: ") + QLatin1String(c.help.usage) : a;
        }
        return QStringLiteral("error unknown control line %1").arg(w[0]);
    }();
    // Both pointers may be null when the caller does not need the effect.
    if (quit)
        *quit = effects.quit;
    if (dropSends)
        *dropSends = effects.dropSends;
    return answer;
}

QString DeviceModel::ctlStatus(const QStringList& args, ControlEffects&)
{
    if (!args.isEmpty())
        return {};
    return kOk + QLatin1Char(' ') + stateLine();
}

// The state a test may want to see, one key=value pair each, values without blanks.
QString DeviceModel::stateLine() const
{
    QStringList kv;
    auto add = [&](const char* key, const QString& value) { kv.append(QLatin1String(key) + QLatin1Char('=') + value); };
    auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    auto number = [](qint64 v) { return QString::number(v); };
    auto hex = [](const QByteArray& b) { return QString::fromLatin1(b.toHex().toUpper()); };

    add("receipt", !m_receipt.open ? QStringLiteral("none") : m_receipt.paid ? QStringLiteral("paid") : QStringLiteral("open"));
    // A storno mark is shown only while its receipt is open.
    add("storno", yesNo(m_receipt.open && m_receipt.storno));
    add("lines", number(m_receipt.lines.size()));
    add("clock", m_clockSet ? QStringLiteral("set") : QStringLiteral("unset"));
    QStringList rates;
    for (int v : m_rates)
        rates.append(QString::fromLatin1(formatHundredths(v)));
    add("rates", rates.join(QLatin1Char(',')));
    add("rates-set", yesNo(m_ratesWritten || m_opt.fiscalized));
    add("fiscalized", yesNo(m_opt.fiscalized));
    add("records", number(m_records.size()));
    // Counts commands that were run; repeats and requests answered with NAK are not among them.
    add("executed", number(m_executed));
    add("last-seq", m_haveLast ? number(m_lastSeq) : QStringLiteral("none"));

    add("baud", number(m_opt.baud));
    add("byte-us", number(lineTimeUs(1, m_opt.baud)));
    add("line-time", m_opt.lineTime ? QStringLiteral("on") : QStringLiteral("off"));
    // A negative speed is shown as "other", and 0 means that no speed has been reported yet.
    add("client-baud", m_clientBaud > 0    ? number(m_clientBaud)
                       : m_clientBaud < 0 ? QStringLiteral("other")
                                          : QStringLiteral("none"));
    add("echo", m_echoFrom == 0   ? QStringLiteral("off")
                : m_echoFrom == 1 ? QStringLiteral("on")
                                  : QStringLiteral("from-%1").arg(m_echoFrom));
    add("silent", m_silent ? QStringLiteral("on") : QStringLiteral("off"));
    add("error", number(m_injError));
    add("bits-on", hex(QByteArray(reinterpret_cast<const char*>(m_forceOn.data()), 6)));
    add("bits-off", hex(QByteArray(reinterpret_cast<const char*>(m_forceOff.data()), 6)));
    add("delay", number(m_delayMs));
    add("partial", m_partial < 0 ? QStringLiteral("off") : number(m_partial));
    add("nak", number(m_nakNext));
    add("badsum", number(m_badsumNext));
    add("otherseq", number(m_otherSeqNext));
    add("stale", number(m_staleNext));
    add("garbage", m_garbage.isEmpty() ? QStringLiteral("none") : hex(m_garbage));
    QList<int> replyCmds = m_replyData.keys();
    // Sorted so that the same state gives the same text, whatever order keys() returns.
    std::sort(replyCmds.begin(), replyCmds.end());
    QStringList replies;
    for (int c : replyCmds)
        replies.append(QString::number(c));
    add("reply", replies.isEmpty() ? QStringLiteral("none") : replies.join(QLatin1Char(',')));
    QStringList work;
    // Asked with empty data and with "1", since command 69 has two times. After "work 69 2500" the
    // X time equals its default but the Z time does not (4000), so 69 is still listed.
    for (int c = 0; c < 256; ++c)
        if (workMs(c, {}) != defaultWorkMs(c, {}) || workMs(c, "1") != defaultWorkMs(c, "1"))
            work.append(QStringLiteral("%1:%2").arg(c).arg(workMs(c, {})));
    add("work", work.isEmpty() ? QStringLiteral("default") : work.join(QLatin1Char(',')));
    return kv.join(QLatin1Char(' '));
}

QString DeviceModel::ctlError(const QStringList& args, ControlEffects&)
{
    int v = 0;
    if (args.size() != 1 || !toInt(args[0], 0, 127, &v))
        return {};
    // 0 clears the fault because statusFor() then falls back to the command's own error.
    m_injError = v;
    return kOk;
}

QString DeviceModel::ctlBit(const QStringList& args, ControlEffects&)
{
    int byte = 0, bit = 0;
    if (args.size() != 3 || !toInt(args[0], 0, 5, &byte) || !toInt(args[1], 0, 7, &bit))
        return {};
    const quint8 mask = quint8(1u << bit);
    const QString& how = args[2];
    // Checked before anything is changed, so a mistyped line leaves the forced bits as they were.
    if (how != QLatin1String("on") && how != QLatin1String("off") && how != QLatin1String("auto"))
        return {};
    // Freed in both masks first: a bit is then never forced both ways, and "auto" has nothing more
    // to do.
    m_forceOn[byte] &= ~mask;
    m_forceOff[byte] &= ~mask;
    if (how == QLatin1String("on"))
        m_forceOn[byte] |= mask;
    else if (how == QLatin1String("off"))
        m_forceOff[byte] |= mask;
    return kOk;
}

QString DeviceModel::ctlDelay(const QStringList& args, ControlEffects&)
{
    int v = 0;
    if (args.size() != 1 || !toInt(args[0], 0, 600000, &v))
        return {};
    m_delayMs = v;
    return kOk;
}

QString DeviceModel::ctlWork(const QStringList& args, ControlEffects&)
{
    int command = 0, ms = 0;
    // Tested by the number of words as well, so "work default" cannot be mistaken for a command
    // number.
    if (args.size() == 1 && args[0] == QLatin1String("default")) {
        restoreWorkTimes();
    } else if (args.size() == 2 && toInt(args[0], 0, 255, &command) && toInt(args[1], 0, 600000, &ms)) {
        m_workMs[size_t(command)] = ms;
        if (command == 69)  // X and Z report alike
            m_zWorkMs = ms;
    } else {
        return {};
    }
    return kOk;
}

namespace {

// nak, badsum, otherseq, stale: how many of the next requests or replies
QString setCountdown(const QStringList& args, int* counter)
{
    // The new count replaces the old one and is not added to it; 0 disarms the fault.
    int v = 0;
    if (args.size() != 1 || !toInt(args[0], 0, 1000000, &v))
        return {};
    *counter = v;
    return kOk;
}

}  // namespace

QString DeviceModel::ctlNak(const QStringList& args, ControlEffects&) { return setCountdown(args, &m_nakNext); }
QString DeviceModel::ctlBadsum(const QStringList& args, ControlEffects&) { return setCountdown(args, &m_badsumNext); }
QString DeviceModel::ctlOtherseq(const QStringList& args, ControlEffects&) { return setCountdown(args, &m_otherSeqNext); }
QString DeviceModel::ctlStale(const QStringList& args, ControlEffects&) { return setCountdown(args, &m_staleNext); }

QString DeviceModel::ctlPartial(const QStringList& args, ControlEffects&)
{
    int v = 0;
    if (args.size() != 1 || !(args[0] == QLatin1String("off") || toInt(args[0], 0, 1000000, &v)))
        return {};
    // -1 stands for off because 0 is a real setting, the lost reply.
    m_partial = args[0] == QLatin1String("off") ? -1 : v;
    return kOk;
}

QString DeviceModel::ctlSilent(const QStringList& args, ControlEffects&)
{
    if (args.size() != 1 || !onOff(args[0], &m_silent))
        return {};
    return kOk;
}

QString DeviceModel::ctlGarbage(const QStringList& args, ControlEffects&)
{
    // Replaces bytes still waiting for a reply. A refused line leaves them in place, as parseHex()
    // writes only on success.
    if (!parseHex(args, false, &m_garbage))
        return {};
    return kOk;
}

QString DeviceModel::ctlRecord(const QStringList& args, ControlEffects&)
{
    FiscalRecord rec;
    if (args.size() != 2 || !parseDdMmYy(args[0].toLatin1(), &rec.date))
        return {};
    const QStringList f = args[1].split(QLatin1Char(','));
    // A wrong count or a bad figure gets an answer of its own, which helps more than the usage
    // text with 16 values to check.
    if (f.size() != kFigureCount)
        return QStringLiteral("error record needs 16 figures");
    for (int k = 0; k < kFigureCount; ++k) {
        // Figures are plain integers as stored, so 1.00 is written 100, and negative ones are
        // taken too.
        bool ok = false;
        rec.figures[k] = f[k].toLongLong(&ok);
        if (!ok)
            return QStringLiteral("error figure %1 is not an integer").arg(k + 1);
    }
    // Reached only when all figures were read, so a bad line never removes the record it was to
    // replace.
    addRecord(rec, true);
    return kOk;
}

QString DeviceModel::ctlRates(const QStringList& args, ControlEffects&)
{
    std::array<int, 4> rates{};
    // The words are joined, so "20, 9, 0, 0" works here too, although parseRates() takes no
    // blanks.
    if (args.isEmpty() || !parseRates(args.join(QString()).toLatin1(), &rates))
        return {};
    // Works with a receipt open as well, and leaves m_ratesWritten alone, so the status bits do
    // not change.
    m_rates = rates;
    return kOk;
}

QString DeviceModel::ctlReply(const QStringList& args, ControlEffects&)
{
    int command = 0;
    QByteArray data;
    // Without hex digits the data field is empty, which is still a replacement. It holds for each
    // new request of the command until "reset".
    if (args.isEmpty() || !toInt(args[0], 0, 255, &command) || !parseHex(args.mid(1), true, &data))
        return {};
    m_replyData.insert(command, data);
    return kOk;
}

QString DeviceModel::ctlEcho(const QStringList& args, ControlEffects&)
{
    bool on = false;
    int from = 0;
    // "on" is the echo from byte 1, where lineEcho() skips nothing; 0 turns the echo off.
    if (args.size() == 1 && onOff(args[0], &on))
        m_echoFrom = on ? 1 : 0;
    else if (args.size() == 2 && args[0] == QLatin1String("from") && toInt(args[1], 1, 255, &from))
        m_echoFrom = from;
    else
        return {};
    return kOk;
}

QString DeviceModel::ctlReset(const QStringList& args, ControlEffects& effects)
{
    if (!args.isEmpty())
        return {};
    // Only faults and the line are reset. Receipt, day figures, records, rates and the last SEQ
    // with its reply stay, so a repeated request is still recognised.
    m_nakNext = m_badsumNext = m_otherSeqNext = m_staleNext = 0;
    restoreWorkTimes();
    m_injError = 0;
    m_forceOn = {};
    m_forceOff = {};
    m_delayMs = 0;
    // Not 0, which would drop each reply.
    m_partial = -1;
    m_silent = false;
    m_garbage.clear();
    m_replyData.clear();
    m_echoFrom = 0;
    // a clean line: no work in progress, no partly received request
    m_busyUntilUs = 0;
    m_input.clear();
    // Sends already handed out are beyond this class's reach, so the caller is told to drop them.
    effects.dropSends = true;
    return kOk;
}

QString DeviceModel::ctlQuit(const QStringList& args, ControlEffects& effects)
{
    if (!args.isEmpty())
        return {};
    // Only raises the flag; ending the program is left to the caller of control().
    effects.quit = true;
    return kOk;
}

}  // namespace fpsim
