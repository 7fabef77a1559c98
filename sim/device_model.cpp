#include "device_model.h"

#include <QRegularExpression>
#include <QStringList>

namespace fpsim {

namespace {

constexpr int kLenOffset = 0x20;     // LEN = 0x20 + bytes from LEN to the 05
constexpr int kMinRequestLen = 0x24;  // empty data field

// status bits (byte, mask)
constexpr int kSyntaxByte = 0, kSyntaxMask = 0x01;
constexpr int kInvalidByte = 0, kInvalidMask = 0x02;
constexpr int kClockUnsetByte = 0, kClockUnsetMask = 0x04;
constexpr int kNotAllowedByte = 1, kNotAllowedMask = 0x02;
constexpr int kWrongPwByte = 1, kWrongPwMask = 0x40;
constexpr int kReceiptOpenByte = 2, kReceiptOpenMask = 0x08;
constexpr int kOverflowByte = 1, kOverflowMask = 0x01;  // overflow of the sum fields
constexpr int kWrongPasswordError = 66;

// The device keeps amounts as signed 64-bit hundredths; what does not fit is refused.
// *out is only written when the sum fits.
bool addChecked(qint64 a, qint64 b, qint64* out)
{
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
    qint64 whole = 0;
    if (__builtin_mul_overflow(price, qty / 1000, &whole))
        return false;
    return addChecked(whole, (price * (qty % 1000) + 500) / 1000, out);  // price < 10^14: fits
}

// VAT contained in a gross amount at a rate in hundredths of a percent, rounded half up:
// amount * rate / (10000 + rate), split so that nothing overflows.
qint64 vatOf(qint64 amount, qint64 rate)
{
    const qint64 d = 10000 + rate;
    return amount / d * rate + (2 * (amount % d) * rate + d) / (2 * d);
}

bool isDigits(const QByteArray& s)
{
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
    const QByteArray& s = text;
    const int dot = s.indexOf('.');
    QByteArray whole = dot < 0 ? s : s.left(dot);
    QByteArray frac = dot < 0 ? QByteArray() : s.mid(dot + 1);
    if (!isDigits(whole) || whole.size() > 12)
        return false;
    if (dot >= 0 && (frac.isEmpty() || !isDigits(frac) || frac.size() > maxDecimals))
        return false;
    while (frac.size() < scaleDigits)
        frac.append('0');
    qint64 scale = 1;
    for (int i = 0; i < scaleDigits; ++i)
        scale *= 10;
    *out = whole.toLongLong() * scale + frac.left(scaleDigits).toLongLong();
    return true;
}

QByteArray formatHundredths(qint64 v)
{
    const QByteArray sign = v < 0 ? "-" : "";
    v = v < 0 ? -v : v;
    return sign + QByteArray::number(v / 100) + '.' + QByteArray::number(v % 100).rightJustified(2, '0');
}

QDate dateOrNull(int dd, int mm, int yy) { return QDate(2000 + yy, mm, dd); }

}  // namespace

QByteArray toHex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper();
}

bool parseDdMmYy(const QByteArray& text, QDate* date)
{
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
    unsigned sum = 0;
    for (char c : lenToPostamble)
        sum += quint8(c);
    QByteArray out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[i] = char(0x30 + (sum & 0xF));
        sum >>= 4;
    }
    return out;
}

QByteArray DeviceModel::buildRequest(int seq, int cmd, const QByteArray& data)
{
    QByteArray body;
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
    m_clockSet = !m_opt.clockUnset;
    restoreWorkTimes();
    const QDate today = m_clock().date();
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
    for (int c = 0; c < 256; ++c)
        m_workMs[c] = defaultWorkMs(c, {});
    m_zWorkMs = defaultWorkMs(69, "1");
}

int DeviceModel::workMs(int cmd, const QByteArray& data) const
{
    if (cmd == 69 && data == "1")
        return m_zWorkMs;
    return m_workMs[size_t(cmd & 0xFF)];
}

QDateTime DeviceModel::deviceNow() const
{
    return m_clock().addSecs(m_clockOffsetSecs);
}

// Takes `count` bytes off the front of the input: they were on the line from m_inputStartUs
// for their line time, and have all arrived by nowUs. Returns when the last one was in.
qint64 DeviceModel::takeInput(int count, qint64 nowUs)
{
    const qint64 end = qMax(m_inputStartUs + (m_opt.lineTime ? lineTimeUs(count) : 0), nowUs);
    m_input.remove(0, count);
    m_inputStartUs = end;
    m_rxFreeUs = end;
    return end;
}

QList<Action> DeviceModel::nak(qint64 receivedUs)
{
    if (m_silent)
        return {};
    const qint64 at = qMax(receivedUs, m_busyUntilUs) + qint64(kNakWorkMs + m_delayMs) * 1000;
    m_busyUntilUs = at + (m_opt.lineTime ? lineTimeUs(1) : 0);
    return {{Action::Send, QByteArray(1, kNak), at}};
}

QList<Action> DeviceModel::feed(const QByteArray& bytes, qint64 nowUs)
{
    if (m_input.isEmpty())
        m_inputStartUs = qMax(nowUs, m_rxFreeUs);
    m_input.append(bytes);
    QList<Action> out;
    while (!m_input.isEmpty()) {
        if (m_input[0] != kStx) {
            int next = m_input.indexOf(kStx);
            if (next < 0)
                next = m_input.size();
            out.append({Action::TraceRxSkip, m_input.left(next), 0});
            takeInput(next, nowUs);
            continue;
        }
        if (m_input.size() < 2)
            break;
        const int len = quint8(m_input[1]);
        if (len < kMinRequestLen) {
            out.append({Action::TraceRxBad, m_input.left(2), 0});
            out.append(nak(takeInput(2, nowUs)));
            continue;
        }
        const int n = len - kMinRequestLen;
        const int total = n + 10;
        if (m_input.size() < total)
            break;
        const QByteArray frame = m_input.left(total);
        const qint64 received = takeInput(total, nowUs);
        const QByteArray body = frame.mid(1, n + 4);  // LEN..05
        const bool ok = frame[4 + n] == kPostamble && frame[9 + n] == kEtx
                        && frame.mid(5 + n, 4) == checksumBytes(body);
        if (!ok) {
            out.append({Action::TraceRxBad, frame, 0});
            out.append(nak(received));
            continue;
        }
        out.append({Action::TraceRx, frame, 0});
        out.append(handleFrame(frame, received));
    }
    return out;
}

QList<Action> DeviceModel::inputTimeout(qint64 nowUs)
{
    QList<Action> out;
    if (m_input.isEmpty())
        return out;
    out.append({Action::TraceRxBad, m_input, 0});
    out.append(nak(takeInput(int(m_input.size()), nowUs)));
    return out;
}

QList<Action> DeviceModel::handleFrame(const QByteArray& frame, qint64 receivedUs)
{
    if (m_silent)
        return {};
    if (m_nakNext > 0) {  // refused as if it had arrived damaged: not executed
        --m_nakNext;
        return nak(receivedUs);
    }
    const int seq = quint8(frame[2]);
    const int cmd = quint8(frame[3]);
    const QByteArray data = frame.mid(4, frame.size() - 10);
    const qint64 start = qMax(receivedUs, m_busyUntilUs);
    if (m_haveLast && seq == m_lastSeq)
        return shapeReply(seq, m_lastReply, start, kRepeatWorkMs);  // repeated request: not executed again
    Result r = execute(cmd, data);
    ++m_executed;
    if (const auto it = m_replyData.constFind(cmd); it != m_replyData.constEnd())
        r.data = *it;
    const QByteArray reply = buildReply(seq, cmd, r.data, statusFor(r));
    m_haveLast = true;
    m_lastSeq = seq;
    m_lastReply = reply;
    return shapeReply(seq, reply, start, workMs(cmd, data));
}

namespace {

QByteArray withSeq(const QByteArray& frame, int seq)
{
    QByteArray f = frame;
    f[2] = char(seq & 0xFF);
    const int post = int(f.size()) - 6;  // 05 before the four checksum bytes
    const QByteArray sum = DeviceModel::checksumBytes(f.mid(1, post));
    f.replace(post + 1, 4, sum);
    return f;
}

QByteArray withBadChecksum(const QByteArray& frame)
{
    QByteArray f = frame;
    const int last = int(f.size()) - 2;  // last checksum byte
    f[last] = char(0x30 + ((quint8(f[last]) - 0x30 + 1) & 0xF));
    return f;
}

}  // namespace

// The device works from startUs for workMs (SYN every 60 ms), then, after the injected delay,
// sends the reply with whatever faults are armed.
QList<Action> DeviceModel::shapeReply(int seq, const QByteArray& reply, qint64 startUs, int workMs)
{
    QList<Action> out;
    for (int t = kSynIntervalMs; t < workMs; t += kSynIntervalMs)
        out.append({Action::Send, QByteArray(1, kSyn), startUs + qint64(t) * 1000});
    const qint64 at = startUs + qint64(workMs + m_delayMs) * 1000;
    qint64 bytesAt = 0;
    auto send = [&](const QByteArray& b) {
        out.append({Action::Send, b, at});
        bytesAt += b.size();
    };
    if (m_staleNext > 0) {
        --m_staleNext;
        const bool prevUsable = !m_prevSent.isEmpty() && quint8(m_prevSent[2]) != seq;
        send(prevUsable ? m_prevSent : buildReply((seq - 1) & 0xFF, 74, {}, statusFor(Result{})));
    }
    if (!m_garbage.isEmpty()) {
        send(m_garbage);
        m_garbage.clear();
    }
    QByteArray bytes = reply;
    if (m_otherSeqNext > 0) {
        --m_otherSeqNext;
        bytes = withSeq(bytes, seq + 1);
    }
    if (m_badsumNext > 0) {
        --m_badsumNext;
        bytes = withBadChecksum(bytes);
    }
    m_prevSent = reply;
    if (m_partial >= 0)
        bytes = bytes.left(m_partial);
    if (!bytes.isEmpty())
        send(bytes);
    m_busyUntilUs = at + (m_opt.lineTime ? lineTimeUs(bytesAt) : 0);
    return out;
}

std::array<quint8, 6> DeviceModel::statusFor(const Result& r) const
{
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
    s[3] = 0x80 | quint8((m_injError ? m_injError : r.error) & 0x7F);
    for (int i = 0; i < 6; ++i)
        s[i] = (s[i] | m_forceOn[i]) & ~m_forceOff[i];
    return s;
}

DeviceModel::Result DeviceModel::execute(int cmd, const QByteArray& data)
{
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
    m_receipt = Receipt{};
    m_receipt.open = true;
    m_receipt.storno = parts.size() == 4;
    ++m_allReceipts;
    r.data = QByteArray::number(m_allReceipts) + ',' + QByteArray::number(m_fiscalReceipts + 1);
    return r;
}

// name 0A 09 group price '*' quantity
DeviceModel::Result DeviceModel::cmdSale(const QByteArray& data)
{
    Result r;
    const int sep = data.indexOf("\n\t");
    int group = -1;
    qint64 price = 0, qty = 0;
    bool ok = sep >= 0 && data.size() > sep + 2;
    if (ok) {
        const quint8 g = quint8(data[sep + 2]);
        if (g >= 'A' && g <= 'D')
            group = g - 'A';
        else if (g >= 0xC0 && g <= 0xC3)
            group = g - 0xC0;
        const QList<QByteArray> pq = data.mid(sep + 3).split('*');
        ok = group >= 0 && pq.size() == 2 && parseFixed(pq[0], 2, 2, &price) && parseFixed(pq[1], 3, 3, &qty);
    }
    qint64 amount = 0;
    if (!ok || !lineAmount(price, qty, &amount)) {  // a line amount the device cannot hold
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (!m_receipt.open || m_receipt.paid) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // The receipt total and the day's total of the line's group must still fit with it.
    const int dayIndex = (m_receipt.storno ? 8 : 0) + group;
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
    m_receipt.lines.append({group, amount});
    return r;
}

// 09 ["N" | "C"]
DeviceModel::Result DeviceModel::cmdPayment(const QByteArray& data)
{
    Result r;
    if (data != "\t" && data != "\tN" && data != "\tC") {
        r.bits[kSyntaxByte] |= kSyntaxMask;
        return r;
    }
    if (!m_receipt.open) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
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
    if (!m_receipt.open || !m_receipt.paid) {
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    // New day totals, all or nothing (the sale lines already made sure that they fit).
    Figures day = m_day;
    bool fits = true;
    for (const Line& l : m_receipt.lines) {
        if (m_receipt.storno) {
            fits = fits && addChecked(day[8 + l.group], l.amount, &day[8 + l.group]);
        } else {
            fits = fits && addChecked(day[l.group], l.amount, &day[l.group])
                   && addChecked(day[4 + l.group], vatOf(l.amount, m_rates[l.group]), &day[4 + l.group]);
        }
    }
    fits = fits && addChecked(day[m_receipt.storno ? 13 : 12], 1, &day[m_receipt.storno ? 13 : 12]);
    if (!fits) {
        r.bits[kOverflowByte] |= kOverflowMask;
        return r;
    }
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
    if (data == "1") {
        FiscalRecord rec;
        rec.date = deviceNow().date();
        rec.figures = m_day;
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
    const QList<QByteArray> parts = data.split(',');
    std::array<int, 4> rates{};
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        qint64 v = 0;
        ok = parseFixed(parts[i], 2, 2, &v) && v <= 9999;
        rates[i] = int(v);
    }
    if (!ok) {
        r.data = "F";
        return r;
    }
    if (m_receipt.open) {
        r.data = "F";
        r.bits[kNotAllowedByte] |= kNotAllowedMask;
        return r;
    }
    m_rates = rates;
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
        const bool in = from == to ? rec.date == from : (rec.date >= from && rec.date < to);
        if (!in)
            continue;
        any = true;
        for (int k = 0; k < kFigureCount; ++k) {
            if (!addChecked(sum[k], rec.figures[k], &sum[k])) {  // sums the device cannot hold
                r.bits[kOverflowByte] |= kOverflowMask;
                r.data = "F";
                return r;
            }
        }
    }
    if (!any) {
        r.data = "F";
        return r;
    }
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
    if (data != m_opt.transferCode) {
        r.bits[kWrongPwByte] |= kWrongPwMask;
        return r;
    }
    return r;
}

void DeviceModel::addRecord(const FiscalRecord& rec, bool replace)
{
    if (replace) {
        for (int i = m_records.size() - 1; i >= 0; --i)
            if (m_records[i].date == rec.date)
                m_records.removeAt(i);
    }
    int pos = m_records.size();
    while (pos > 0 && m_records[pos - 1].date > rec.date)
        --pos;
    m_records.insert(pos, rec);
}

// ---------------------------------------------------------------- control lines

QString DeviceModel::control(const QString& rawLine, bool* quit, bool* dropSends)
{
    if (quit)
        *quit = false;
    if (dropSends)
        *dropSends = false;
    const QStringList w = rawLine.simplified().split(' ', Qt::SkipEmptyParts);
    if (w.isEmpty())
        return QStringLiteral("error empty line");
    const QString cmd = w[0].toLower();
    auto toInt = [](const QString& s, int lo, int hi, int* v) {
        bool ok = false;
        *v = s.toInt(&ok);
        return ok && *v >= lo && *v <= hi;
    };
    auto onOff = [](const QString& s, bool* v) {
        if (s == QLatin1String("on")) { *v = true; return true; }
        if (s == QLatin1String("off")) { *v = false; return true; }
        return false;
    };
    int v = 0;
    if (cmd == QLatin1String("error")) {
        if (w.size() != 2 || !toInt(w[1], 0, 127, &v))
            return QStringLiteral("error usage: error N (0..127)");
        m_injError = v;
    } else if (cmd == QLatin1String("bit")) {
        int byte = 0, bit = 0;
        if (w.size() != 4 || !toInt(w[1], 0, 5, &byte) || !toInt(w[2], 0, 7, &bit))
            return QStringLiteral("error usage: bit BYTE(0..5) BIT(0..7) on|off|auto");
        const quint8 mask = quint8(1u << bit);
        if (w[3] == QLatin1String("on")) {
            m_forceOn[byte] |= mask;
            m_forceOff[byte] &= ~mask;
        } else if (w[3] == QLatin1String("off")) {
            m_forceOff[byte] |= mask;
            m_forceOn[byte] &= ~mask;
        } else if (w[3] == QLatin1String("auto")) {
            m_forceOn[byte] &= ~mask;
            m_forceOff[byte] &= ~mask;
        } else {
            return QStringLiteral("error usage: bit BYTE BIT on|off|auto");
        }
    } else if (cmd == QLatin1String("delay")) {
        if (w.size() != 2 || !toInt(w[1], 0, 600000, &v))
            return QStringLiteral("error usage: delay MS");
        m_delayMs = v;
    } else if (cmd == QLatin1String("partial")) {
        if (w.size() == 2 && w[1] == QLatin1String("off"))
            v = -1;
        else if (w.size() != 2 || !toInt(w[1], -1, 1000000, &v))
            return QStringLiteral("error usage: partial N|off");
        m_partial = v;
    } else if (cmd == QLatin1String("silent")) {
        bool on = false;
        if (w.size() != 2 || !onOff(w[1], &on))
            return QStringLiteral("error usage: silent on|off");
        m_silent = on;
    } else if (cmd == QLatin1String("garbage")) {
        const QByteArray hex = w.mid(1).join(QString()).toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        static const QRegularExpression hexRe(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
        if (!hexRe.match(QString::fromLatin1(hex)).hasMatch())
            return QStringLiteral("error usage: garbage HEX (e.g. garbage 04 FF 05)");
        m_garbage = bytes;
    } else if (cmd == QLatin1String("reply")) {
        int command = 0;
        const QByteArray hex = w.mid(2).join(QString()).toLatin1();
        static const QRegularExpression evenHex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        if (w.size() < 2 || !toInt(w[1], 0, 255, &command) || !evenHex.match(QString::fromLatin1(hex)).hasMatch())
            return QStringLiteral("error usage: reply CMD [HEX]");
        m_replyData.insert(command, QByteArray::fromHex(hex));
    } else if (cmd == QLatin1String("record")) {
        QDate d;
        if (w.size() != 3 || !parseDdMmYy(w[1].toLatin1(), &d))
            return QStringLiteral("error usage: record DDMMYY f1,...,f16");
        const QStringList f = w[2].split(',');
        if (f.size() != kFigureCount)
            return QStringLiteral("error record needs 16 figures");
        FiscalRecord rec;
        rec.date = d;
        for (int k = 0; k < kFigureCount; ++k) {
            bool ok = false;
            rec.figures[k] = f[k].toLongLong(&ok);
            if (!ok)
                return QStringLiteral("error figure %1 is not an integer").arg(k + 1);
        }
        addRecord(rec, true);
    } else if (cmd == QLatin1String("rates")) {
        const QList<QByteArray> parts = w.mid(1).join(QString()).toLatin1().split(',');
        std::array<int, 4> rates{};
        bool ok = w.size() >= 2 && parts.size() == 4;
        for (int i = 0; ok && i < 4; ++i) {
            qint64 x = 0;
            ok = parseFixed(parts[i], 2, 2, &x) && x <= 9999;
            rates[i] = int(x);
        }
        if (!ok)
            return QStringLiteral("error usage: rates a,b,c,d (0..99.99)");
        m_rates = rates;
    } else if (cmd == QLatin1String("nak") || cmd == QLatin1String("badsum") || cmd == QLatin1String("otherseq")
               || cmd == QLatin1String("stale")) {
        if (w.size() != 2 || !toInt(w[1], 0, 1000000, &v))
            return QStringLiteral("error usage: %1 N (0..1000000)").arg(cmd);
        int* counter = cmd == QLatin1String("nak")      ? &m_nakNext
                       : cmd == QLatin1String("badsum") ? &m_badsumNext
                       : cmd == QLatin1String("stale")  ? &m_staleNext
                                                        : &m_otherSeqNext;
        *counter = v;
    } else if (cmd == QLatin1String("work")) {
        int command = 0;
        if (w.size() == 2 && w[1] == QLatin1String("default")) {
            restoreWorkTimes();
        } else if (w.size() == 3 && toInt(w[1], 0, 255, &command) && toInt(w[2], 0, 600000, &v)) {
            m_workMs[size_t(command)] = v;
            if (command == 69)
                m_zWorkMs = v;
        } else {
            return QStringLiteral("error usage: work CMD MS | work default");
        }
    } else if (cmd == QLatin1String("reset")) {
        m_nakNext = m_badsumNext = m_otherSeqNext = m_staleNext = 0;
        restoreWorkTimes();
        m_injError = 0;
        m_forceOn = {};
        m_forceOff = {};
        m_delayMs = 0;
        m_partial = -1;
        m_silent = false;
        m_garbage.clear();
        m_replyData.clear();
        // a clean line: no work in progress, no partly received request
        m_busyUntilUs = 0;
        m_input.clear();
        if (dropSends)
            *dropSends = true;
    } else if (cmd == QLatin1String("quit")) {
        if (quit)
            *quit = true;
    } else {
        return QStringLiteral("error unknown command %1").arg(w[0]);
    }
    return QStringLiteral("ok");
}

}  // namespace fpsim
