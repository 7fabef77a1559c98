#pragma once
// Data fields of the requests, built from what the user chose, and the values read from replies.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

// ---- text typed by the user ----

// Why a text typed by the user cannot go to the device.
struct InputProblem {
    enum class Kind {
        None,
        Character,  // a character the device's character set lacks
        TooLong,    // the data field does not fit into one frame
        Control,    // a character below 32 that would still be sent (CheckNoControlBytes)
        DecimalComma,  // a comma in a number of a comma-separated field (CheckNoComma)
        NoSaleLine,  // a receipt without a single sale line: the device would print a receipt of 0.00
        NotANumber,  // a price or quantity not in the device's number form (CheckDeviceNumber): `text`
        StartAfterEnd,  // a period whose first day is after its last
    };
    Kind kind = Kind::None;
    QChar character;  // Character, Control: the first one refused
    int bytes = 0;    // TooLong: the size of the data field
    QString text;     // NotANumber: the text as it would be sent ...
    bool signAllowed = false;  // ... and whether the form asked for may have a sign
    bool ok() const { return kind == Kind::None; }
};

// The bytes of a text typed by the user (Windows-1251, the Macedonian letters by CyrillicToDevice).
InputProblem EncodeUserText(const QString& text, QByteArray* bytes);

// TooLong when a data field does not fit into one frame.
InputProblem CheckDataField(const QByteArray& data);

// Removes leading and trailing bytes of code 32 or below.
QByteArray TrimControlAndBlank(const QByteArray& bytes);

// Control for the first byte below 32. A receipt checks its item names and operator password whole
// (they are sent untrimmed) and its prices and quantities after TrimControlAndBlank: a line feed and
// a tab there would make a second separator in the sale line, and 01, 03, 05 are the frame's own.
// A service sum and a tax rate are checked whole.
InputProblem CheckNoControlBytes(const QByteArray& bytes);

// DecimalComma when a number that goes into a comma-separated field (a tax rate) holds a comma:
// "18,5" would turn the four rates into five. The decimal sign the device reads is the point.
InputProblem CheckNoComma(const QByteArray& bytes);

// Whether a number may carry a sign ('+' or '-') in front: a service sum does (money paid in or out),
// a price or a quantity does not.
enum class NumberSign { Refused, Allowed };

// NotANumber unless the bytes are a number in the form the device reads: digits, and at most one
// decimal point with digits on both sides ("55.50", "2", "0.5"), a sign in front only where `sign`
// allows it; no blank, no comma (the decimal sign is the point: "55,50" is refused, as the device
// would refuse it after a receipt's opening, leaving a receipt open that can only be printed, or
// answer a service sum with a syntax error). The problem's signAllowed tells which form was asked.
InputProblem CheckDeviceNumber(const QByteArray& bytes, NumberSign sign = NumberSign::Refused);

// ---- requests ----

// "DD-MM-YY HH:MM:SS" for the device clock.
QByteArray DateTimeField(const QDate& date, const QTime& time);
// "DDMMYY"
QByteArray ShortDate(const QDate& date);
// "DDMMYY,DDMMYY" for the fiscal-memory report.
QByteArray PeriodField(const QDate& from, const QDate& to);

// How a receipt is paid. The user's words for each kind (the window's items, fptool-cli's names) are
// in one table of the text layer (PaymentKinds()).
enum class PaymentKind { Cash, Invoice, Card };

// "01,<password><storno suffix>"; the suffix is ",1", or for a storno receipt ",1,R" (paid in cash)
// or ",1,r" (any other kind).
QByteArray ReceiptOpenField(const QByteArray& password, bool storno, PaymentKind payment);
// Tax-group letter of receipt line 1..4: A..D, or the Cyrillic А..Г as the bytes C0..C3.
char TaxGroupLetter(int line, bool cyrillic);
// name, LF, TAB, letter, trimmed price, "*", trimmed quantity.
QByteArray SaleLineField(const QByteArray& name, char taxLetter, const QByteArray& price,
                         const QByteArray& quantity);
// TAB, then "N" for an invoice, "C" for a card, nothing for cash.
QByteArray PaymentField(PaymentKind payment);
// The four rates joined by commas.
QByteArray TaxRatesField(const std::array<QByteArray, 4>& rates);

// ---- replies ----

// The rates of a read-rates reply, by tax group, from the reply's data field: pieces between commas;
// an empty optional means "leave that edit". The first piece counts once it has a character, each
// later one as soon as the comma in front of it has come.
std::array<std::optional<QByteArray>, 4> TaxRatesFromData(const QByteArray& data);

// The device's verdict on rates written.
enum class RatesVerdict {
    None,      // the reply said neither
    Accepted,  // the data field begins with 'P'
    Refused,   // the data field begins with 'F'
};
// The verdict of a write-rates reply, from its data field.
RatesVerdict TaxRateVerdict(const QByteArray& data);
