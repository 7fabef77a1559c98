// fpsim device model: the fiscal device without any I/O.
// Bytes go in (feed), actions come out: trace entries and bytes to send after a delay.
// It checks request frames with its own code (no fptool library), so a fault in
// fptool's frame builder cannot hide behind the same fault here.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace fpsim {

constexpr char kStx = 0x01;
constexpr char kEtx = 0x03;
constexpr char kSep = 0x04;
constexpr char kPostamble = 0x05;
constexpr char kNak = 0x15;
constexpr char kSyn = 0x16;

constexpr int kSynIntervalMs = 60;  // SYN while the device works
constexpr int kNakWorkMs = 5;       // a malformed request's NAK
constexpr int kRepeatWorkMs = 10;   // the previous reply sent again for a repeated request

// The line's speeds the device family uses, 8N1: 10 bits a byte. 9600 unless chosen.
constexpr std::array<int, 8> kLineSpeeds{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr int kDefaultBaud = 9600;
constexpr bool isLineSpeed(int baud)
{
    for (int s : kLineSpeeds)
        if (s == baud)
            return true;
    return false;
}

// Time of n bytes on the line at `baud` (10 bits a byte), in µs, rounded up: 1.0417 ms a byte
// at 9600. baud must be one of kLineSpeeds.
constexpr qint64 lineTimeUs(qint64 bytes, int baud = kDefaultBaud) { return (bytes * 10'000'000 + baud - 1) / baud; }

// A command's work time (ms) on a device with default settings; 69 "1" is the Z report.
int defaultWorkMs(int cmd, const QByteArray& data);

constexpr int kFigureCount = 16;
using Figures = std::array<qint64, kFigureCount>;

// Meaning of the 16 figures (integers, hundredths for amounts), index 0..15:
// 0-3 sales of tax groups A-D, 4-7 VAT of A-D, 8-11 storno of A-D,
// 12 fiscal receipts, 13 storno receipts, 14 service sums in, 15 service sums out.
struct FiscalRecord {
    QDate date;
    Figures figures{};
};

// Times are microseconds on the caller's clock (the `nowUs` given to feed and inputTimeout).
// TraceRx*: what the device heard, to be traced as it arrives. Send: the device's own bytes.
// Echo: the line gives back what the client wrote; it is the line's, not the device's, and
// comes before anything the device answers to those bytes.
struct Action {
    enum Kind { TraceRx, TraceRxBad, TraceRxSkip, TraceRxNoise, Send, Echo };
    Kind kind = Send;
    QByteArray bytes;
    qint64 atUs = 0;  // Send, Echo: the first byte leaves no earlier than this
};

struct ModelOptions {
    QByteArray operatorPassword = "9582";
    QByteArray transferCode = "8047";
    int seedDays = 0;
    bool fiscalized = false;  // byte 5 bits 3, 4, 5, 6 (in service, rates set, ids, FM ready)
    bool clockUnset = false;  // byte 0 bit 2 until command 61
    // Requests take their line time: one of n bytes whose first byte came at t is received at
    // t + lineTimeUs(n, baud). Off: received when its last byte arrives.
    bool lineTime = true;
    int baud = kDefaultBaud;  // the device's line speed, one of kLineSpeeds
};

class DeviceModel {
public:
    using Clock = std::function<QDateTime()>;

    explicit DeviceModel(const ModelOptions& options = {}, Clock clock = {});

    // Incoming bytes from the line, arrived at nowUs. Incomplete frames stay buffered.
    // A request is worked on from when it is received (or from when the device is done with
    // the previous one); SYN every 60 ms while it works; the reply follows its work time.
    // clientBaud: the speed the client's side of the line is set to; 0 when it is the
    // device's own (or not known), -1 for a speed that is not a plain rate. At another speed
    // than the device's the bytes are only noise: traced, dropped, nothing answered nor echoed.
    // With an echo set, the bytes the line gives back come first (at nowUs), whether the
    // device answers or not (silent).
    QList<Action> feed(const QByteArray& bytes, qint64 nowUs = 0, int clientBaud = 0);
    // The line went quiet with an incomplete frame buffered: drop it, NAK.
    QList<Action> inputTimeout(qint64 nowUs = 0);
    bool hasPartialInput() const { return !m_input.isEmpty(); }

    // One control line (without newline). Returns "ok", "ok key=value ..." (status) or
    // "error <reason>". *quit: the line was `quit`; *dropSends: the line was `reset`, so what
    // is scheduled but not yet sent must be dropped (the model has already forgotten its work
    // in progress).
    QString control(const QString& line, bool* quit = nullptr, bool* dropSends = nullptr);

    // The control lines, in the order they are listed: usage ("error N", its first word the
    // line's name) and what it does.
    struct ControlLineHelp {
        const char* usage;
        const char* summary;
    };
    static QList<ControlLineHelp> controlLineHelp();

    // Frame helpers (own implementation).
    static QByteArray checksumBytes(const QByteArray& lenToPostamble);
    static QByteArray buildRequest(int seq, int cmd, const QByteArray& data);
    static QByteArray buildReply(int seq, int cmd, const QByteArray& data,
                                 const std::array<quint8, 6>& status);

    // State, for tests and the program.
    QDateTime deviceNow() const;
    bool receiptOpen() const { return m_receipt.open; }
    int receiptLineCount() const { return int(m_receipt.lines.size()); }
    std::array<int, 4> rates() const { return m_rates; }  // hundredths of a percent
    const QList<FiscalRecord>& records() const { return m_records; }
    const Figures& dayTotals() const { return m_day; }
    int executedCount() const { return m_executed; }
    int workMs(int cmd, const QByteArray& data) const;  // as set by `work` control lines

private:
    struct ControlEffects {
        bool quit = false;
        bool dropSends = false;
    };
    // A control line's handler gets the words after its name and returns its answer ("ok ...",
    // "error ..."), or a null string when the words do not fit its usage.
    using ControlHandler = QString (DeviceModel::*)(const QStringList& args, ControlEffects& effects);
    struct ControlLine {
        ControlLineHelp help;  // the line's name is its usage's first word
        ControlHandler handler;
    };
    static const QList<ControlLine>& controlTable();

    QString ctlStatus(const QStringList& args, ControlEffects&);
    QString ctlError(const QStringList& args, ControlEffects&);
    QString ctlBit(const QStringList& args, ControlEffects&);
    QString ctlDelay(const QStringList& args, ControlEffects&);
    QString ctlWork(const QStringList& args, ControlEffects&);
    QString ctlNak(const QStringList& args, ControlEffects&);
    QString ctlBadsum(const QStringList& args, ControlEffects&);
    QString ctlOtherseq(const QStringList& args, ControlEffects&);
    QString ctlStale(const QStringList& args, ControlEffects&);
    QString ctlPartial(const QStringList& args, ControlEffects&);
    QString ctlSilent(const QStringList& args, ControlEffects&);
    QString ctlGarbage(const QStringList& args, ControlEffects&);
    QString ctlRecord(const QStringList& args, ControlEffects&);
    QString ctlRates(const QStringList& args, ControlEffects&);
    QString ctlReply(const QStringList& args, ControlEffects&);
    QString ctlEcho(const QStringList& args, ControlEffects&);
    QString ctlReset(const QStringList& args, ControlEffects&);
    QString ctlQuit(const QStringList& args, ControlEffects&);
    QString stateLine() const;

    struct Result {
        QByteArray data;
        std::array<quint8, 6> bits{};  // bits to OR into the status (without bit 7)
        int error = 0;
    };
    struct Line {
        int group = 0;
        qint64 amount = 0;  // hundredths
    };
    struct Receipt {
        bool open = false;
        bool storno = false;
        bool paid = false;
        QList<Line> lines;
    };

    QList<Action> handleFrame(const QByteArray& frame, qint64 receivedUs);
    QByteArray lineEcho(qsizetype from) const;
    qint64 lineTime(qint64 bytes) const { return m_opt.lineTime ? lineTimeUs(bytes, m_opt.baud) : 0; }
    qint64 takeInput(int count, qint64 nowUs);
    QList<Action> nak(qint64 receivedUs);
    Result execute(int cmd, const QByteArray& data);
    std::array<quint8, 6> statusFor(const Result& r) const;
    QList<Action> shapeReply(int seq, const QByteArray& reply, qint64 startUs, int workMs);
    void restoreWorkTimes();
    void addRecord(const FiscalRecord& rec, bool replace);

    Result cmdOpenReceipt(const QByteArray& data);
    Result cmdSale(const QByteArray& data);
    Result cmdPayment(const QByteArray& data);
    Result cmdClose(const QByteArray& data);
    Result cmdSetClock(const QByteArray& data);
    Result cmdReport(const QByteArray& data);
    Result cmdServiceSum(const QByteArray& data);
    Result cmdFmReport(const QByteArray& data);
    Result cmdWriteRates(const QByteArray& data);
    Result cmdExport(const QByteArray& data);
    Result cmdTransfer(const QByteArray& data);

    ModelOptions m_opt;
    Clock m_clock;
    QByteArray m_input;
    qint64 m_inputStartUs = 0;  // when the first buffered byte was on the line
    qint64 m_rxFreeUs = 0;      // when the last byte taken in had fully arrived
    qint64 m_busyUntilUs = 0;   // when the device is done sending what it has scheduled

    // device state
    qint64 m_clockOffsetSecs = 0;
    bool m_clockSet = true;
    bool m_ratesWritten = false;
    std::array<int, 4> m_rates{1800, 500, 0, 0};
    Receipt m_receipt;
    Figures m_day{};
    QList<FiscalRecord> m_records;
    int m_allReceipts = 0;
    int m_fiscalReceipts = 0;
    int m_zCount = 0;
    int m_executed = 0;

    bool m_haveLast = false;
    int m_lastSeq = -1;
    QByteArray m_lastReply;  // the reply to the last executed request, as built
    QByteArray m_prevSent;   // the last reply frame sent, well-formed (faults not applied)
    std::array<int, 256> m_workMs{};
    int m_zWorkMs = 0;

    // injections
    int m_injError = 0;
    std::array<quint8, 6> m_forceOn{};
    std::array<quint8, 6> m_forceOff{};
    int m_delayMs = 0;
    int m_partial = -1;
    bool m_silent = false;
    QByteArray m_garbage;
    int m_echoFrom = 0;     // the line gives back each frame from this byte on (1: all); 0: no echo
    int m_clientBaud = 0;   // the speed the client's line was set to when it last wrote (0: none yet)
    QHash<int, QByteArray> m_replyData;  // command -> data field its replies carry instead
    int m_nakNext = 0;       // well-formed requests to answer with NAK, not executed
    int m_badsumNext = 0;    // replies to send with a wrong checksum
    int m_otherSeqNext = 0;  // replies to send with SEQ + 1
    int m_staleNext = 0;     // replies to precede with a late answer to an earlier frame
};

// Helpers shared with the program and the tests.
QByteArray toHex(const QByteArray& bytes);          // "01 24 20 4A"
bool parseDdMmYy(const QByteArray& text, QDate* date);

}  // namespace fpsim
