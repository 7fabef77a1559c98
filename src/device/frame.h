#pragma once
// Request and reply frames of the fiscal device: their layout, the command numbers, and how long a
// frame may wait for the first byte of its answer. One place for all of it; the exchange's rules, the
// trace and the operations take their sizes and positions from here.
//
// Frames, data fields and replies are byte arrays: one byte per character on the line.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// Every command number fptool sends.
namespace Cmd {
constexpr int kOpenReceipt = 48;        // "Печати сметка": first frame
constexpr int kSaleLine = 49;           // one frame per item line
constexpr int kPayment = 53;            // payment frame; first frame of "Затвори сметка"
constexpr int kCloseReceipt = 56;       // last frame of a receipt
constexpr int kSetDateTime = 61;
constexpr int kReport = 69;             // data "3": X report, "1": daily Z report
constexpr int kServiceSum = 70;
constexpr int kStatus = 74;
constexpr int kFiscalMemoryShort = 79;
constexpr int kFiscalMemoryFull = 94;
constexpr int kWriteTaxRates = 96;
constexpr int kReadTaxRates = 97;
constexpr int kOperatorsReport = 105;
constexpr int kExportFigures = 146;
constexpr int kManualTransfer = 173;
}  // namespace Cmd

// What a request frame does to the device. When a frame that changes the device gets no answer, or
// a damaged one, after it went out, nobody knows whether the device carried it out: it must not
// simply be sent again (a second Z report closes a second day).
enum class FrameEffect {
    Reads,           // reports, the status, reading the rates or the figures: harmless to repeat
    ClosesDay,       // the daily Z report
    StartsTransfer,  // the manual transfer
    Receipt,         // a frame of a receipt: its opening, a sale line, the payment, the closing
    ServiceSum,
    SetsClock,
    WritesTaxRates,
};

namespace Frame {
constexpr char kStart = 0x01;
constexpr char kEnd = 0x03;
constexpr char kStatusSeparator = 0x04;  // status bytes follow it in a reply
constexpr char kDataEnd = 0x05;
constexpr char kNak = 0x15;              // the device refused a damaged frame
constexpr char kSyn = 0x16;              // "still working", sent by a busy device
constexpr int kLenBase = 0x20;           // LEN = 0x20 + the bytes from LEN to the 05
constexpr int kChecksumLength = 4;       // 0x30 + each hexadecimal digit of the sum of LEN..05
constexpr int kDataOffset = 4;           // 01 LEN SEQ CMD, then the data field
// 05, the checksum, 03: what follows the data of a request and the status bytes of a reply.
constexpr int kTrailerLength = 1 + kChecksumLength + 1;

// Request: 01 LEN SEQ CMD data 05 c c c c 03
constexpr int kRequestLenBase = kLenBase + 4;                    // LEN of a request without data: LEN, SEQ, CMD, 05
constexpr int kRequestOverhead = kDataOffset + kTrailerLength;   // every byte but the data
constexpr int kMaxData = 0xFF - kRequestLenBase;                 // LEN is one byte
inline constexpr int requestLength(int dataLength) { return dataLength + kRequestOverhead; }
inline constexpr int requestDataEndAt(int frameLength) { return frameLength - kTrailerLength; }  // the 05

// Reply: 01 LEN SEQ CMD data 04 s0..s5 05 c c c c 03
constexpr int kStatusBytes = 6;
constexpr int kReplyMinLen = kLenBase + 3 + 1 + kStatusBytes + 1;                // LEN of a reply without data
constexpr int kReplyOverhead = kDataOffset + 1 + kStatusBytes + kTrailerLength;  // every byte but the data
inline constexpr int replyLength(int len) { return 1 + (len - kLenBase) + kChecksumLength + 1; }  // the whole reply frame
inline constexpr int replyDataLength(int len) { return len - kReplyMinLen; }
inline constexpr int replySeparatorAt(int dataLength) { return kDataOffset + dataLength; }
inline constexpr int replyStatusAt(int dataLength) { return kDataOffset + dataLength + 1; }
inline constexpr int replyDataEndAt(int dataLength) { return kDataOffset + dataLength + 1 + kStatusBytes; }
// The longest well-formed reply: LEN is one byte. Longer bytes that begin like a reply are no reply.
constexpr int kMaxReplyLength = replyLength(0xFF);

// The sizes the device's documentation gives in numbers.
static_assert(kRequestLenBase == 36 && kRequestOverhead == 10 && kMaxData == 219);
static_assert(kReplyMinLen == 43 && kReplyOverhead == 17 && replyLength(kReplyMinLen) == kReplyOverhead);
static_assert(kMaxReplyLength == 229);
}  // namespace Frame

// How long a frame gives the device to begin its answer: the operation's own wait, raised to the
// installation's minimum. Every byte that arrives (SYN too) starts the time again; the overall
// limit ends a device that keeps sending SYN and never answers.
namespace Wait {
constexpr int kDefaultMs = 150;
constexpr int kZReportMs = 1550;
constexpr int kTransferMs = 550;
constexpr int kCloseReceiptMs = 100;
constexpr int kMinimumAnswerMs = 500;   // default of the installation setting
constexpr int kOverallLimitMs = 60000;  // per frame
constexpr int kResends = 2;             // after a NAK, the same frame goes out at most twice more
}  // namespace Wait

// 01, LEN, SEQ, CMD, data, 05, four checksum bytes, 03. Pure; checks nothing: the data field fits
// (Frame::kMaxData) and the command and sequence number are bytes (0..255) when the caller says so.
QByteArray BuildFrame(int command, const QByteArray& data, int sequence);

// The four checksum bytes of the bytes from LEN to the 05, in a request and a reply alike: 0x30 plus
// each hexadecimal digit of the low 16 bits of their sum, most significant first (the digits ten to
// fifteen travel as 3A..3F, never as letters).
QByteArray ChecksumBytes(QByteArrayView lenToDataEnd);

// A reply as the device sent it, read by its structure.
struct Reply {
    int sequence = 0;
    int command = 0;
    QByteArray data;
    std::array<quint8, Frame::kStatusBytes> status{};
};

// The status bytes of a reply as "v0;v1;v2;v3;v4;v5;".
QString ExtractStatusText(const Reply& reply);

// What is wrong with bytes that should be a reply, as a value: the words are the text layer's.
struct ReplyProblem {
    enum class Kind {
        None,
        NoStart,         // `byte` stands where a reply should begin (01)
        LengthTooSmall,  // the length byte `byte` is too small for a reply
        NoSeparator,     // no 04 after the data field, at `position`
        NoDataEnd,       // no 05 after the status bytes, at `position`
        NoEndByte,       // no end byte 03, at `position`
        WrongChecksum,   // the checksum does not match the bytes
        BrokenOff,       // the reply broke off after `count` bytes
    };
    Kind kind = Kind::None;
    int byte = -1;      // NoStart, LengthTooSmall: the byte found; -1 when it may not be shown
    int position = -1;  // the place in the reply (0 = its first byte)
    int count = 0;      // BrokenOff: the bytes that came
    bool ok() const { return kind == Kind::None; }
};

// What stands at the front of the bytes received since a frame went out.
struct ReplyScan {
    enum class Kind {
        NeedMore,  // nothing yet, or a reply that has not arrived whole
        Syn,       // the device is busy: one byte to drop
        Nak,       // the device refused the frame: one byte
        Reply,     // a whole, well-formed reply of `length` bytes
        Damaged,   // bytes that are no reply (see `problem`)
    };
    Kind kind = Kind::NeedMore;
    qsizetype length = 0;
    ::Reply reply;
    ReplyProblem problem;  // Damaged: what is wrong, for the trace and the failure
};
// Reads no further than the reply at the front: at most Frame::kMaxReplyLength bytes of `input`.
ReplyScan ScanReply(QByteArrayView input);
