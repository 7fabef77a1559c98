#pragma once
// Request frames of the fiscal device and the status bytes of its replies.
//
// Frames, data fields and replies are byte arrays: one byte per character on the line.

#include <QByteArray>
#include <QString>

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

namespace Frame {
constexpr char kStart = 0x01;
constexpr char kEnd = 0x03;
constexpr char kStatusSeparator = 0x04;  // status bytes follow it in a reply
constexpr char kDataEnd = 0x05;
constexpr char kNak = 0x15;
constexpr char kSyn = 0x16;              // "still working", sent by a busy device
constexpr int kMaxData = 219;            // LEN is one byte: 36 + 219 = 255
}  // namespace Frame

// One hexadecimal digit, "0".."9" or "A".."F", for a value 0..15.
char NibbleToHex(int value);

// 01, LEN, SEQ, CMD, data, 05, four checksum bytes, 03. Pure; checks nothing.
QByteArray BuildFrame(int command, const QByteArray& data, int sequence);

// The status bytes of a reply as "v0;v1;...;" (empty when the reply carries none).
QString ExtractStatusText(const QByteArray& reply);
