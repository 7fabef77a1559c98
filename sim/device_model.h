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

#include <array>
#include <functional>

namespace fpsim {

constexpr char kStx = 0x01;
constexpr char kEtx = 0x03;
constexpr char kSep = 0x04;
constexpr char kPostamble = 0x05;
constexpr char kNak = 0x15;
constexpr char kSyn = 0x16;

constexpr int kReplyDelayMs = 20;    // ordinary command
constexpr int kSynIntervalMs = 60;
constexpr int kZReportMs = 1000;     // fptool waits 1550
constexpr int kTransferMs = 400;     // fptool waits 550
constexpr int kFmReportMs = 90;      // fptool waits 150
constexpr int kNakDelayMs = 5;

constexpr int kFigureCount = 16;
using Figures = std::array<qint64, kFigureCount>;

// Meaning of the 16 figures (integers, hundredths for amounts), index 0..15:
// 0-3 sales of tax groups A-D, 4-7 VAT of A-D, 8-11 storno of A-D,
// 12 fiscal receipts, 13 storno receipts, 14 service sums in, 15 service sums out.
struct FiscalRecord {
    QDate date;
    Figures figures{};
};

struct Action {
    enum Kind { TraceRx, TraceRxBad, TraceRxSkip, Send };
    Kind kind = Send;
    QByteArray bytes;
    int delayMs = 0;  // Send: from the moment of the call that returned it
};

struct ModelOptions {
    QByteArray operatorPassword = "9582";
    QByteArray transferCode = "8047";
    int seedDays = 0;
    bool fiscalized = false;  // byte 5 bits 3, 4, 5, 6 (in service, rates set, ids, FM ready)
    bool clockUnset = false;  // byte 0 bit 2 until command 61
};

class DeviceModel {
public:
    using Clock = std::function<QDateTime()>;

    explicit DeviceModel(const ModelOptions& options = {}, Clock clock = {});

    // Incoming bytes from the line. Incomplete frames stay buffered.
    QList<Action> feed(const QByteArray& bytes);
    // The line went quiet with an incomplete frame buffered: drop it, NAK.
    QList<Action> inputTimeout();
    bool hasPartialInput() const { return !m_input.isEmpty(); }

    // One control line (without newline). Returns "ok" or "error <reason>".
    QString control(const QString& line, bool* quit = nullptr);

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

private:
    struct Result {
        QByteArray data;
        std::array<quint8, 6> bits{};  // bits to OR into the status (without bit 7)
        int error = 0;
        int busyMs = 0;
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

    QList<Action> handleFrame(const QByteArray& frame);
    Result execute(int cmd, const QByteArray& data);
    std::array<quint8, 6> statusFor(const Result& r) const;
    QList<Action> shapeReply(const QByteArray& reply, int busyMs);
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
    QByteArray m_lastReply;

    // injections
    int m_injError = 0;
    std::array<quint8, 6> m_forceOn{};
    std::array<quint8, 6> m_forceOff{};
    int m_delayMs = 0;
    int m_partial = -1;
    bool m_silent = false;
    QByteArray m_garbage;
    QHash<int, QByteArray> m_replyData;  // command -> data field its replies carry instead
};

// Helpers shared with the program and the tests.
QByteArray toHex(const QByteArray& bytes);          // "01 24 20 4A"
bool parseDdMmYy(const QByteArray& text, QDate* date);

}  // namespace fpsim
