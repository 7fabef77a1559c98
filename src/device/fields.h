#pragma once
// Data fields of the requests, built from what the user chose, and the values read from replies.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

// ---- text typed by the user ----

// The bytes of a field typed by the user, or a message (for the user) saying why it cannot be sent.
struct UserField {
    QByteArray bytes;
    QString problem;  // empty when the text can be sent
};
UserField EncodeUserField(const QString& text, const QString& fieldCaption);

// A message when a data field does not fit into one frame, empty when it does.
QString DataFieldProblem(const QByteArray& data, const QString& fieldCaption);

// Removes leading and trailing bytes of code 32 or below.
QByteArray TrimControlAndBlank(const QByteArray& bytes);

// ---- requests ----

// "DD-MM-YY HH:MM:SS" for the device clock.
QByteArray DateTimeField(const QDate& date, const QTime& time);
// "DDMMYY"
QByteArray ShortDate(const QDate& date);
// "DDMMYY,DDMMYY" for the fiscal-memory report.
QByteArray PeriodField(const QDate& from, const QDate& to);

// "01,<password><storno suffix>"; the suffix is ",1", or ",1,R" / ",1,r" for a storno receipt.
QByteArray ReceiptOpenField(const QByteArray& password, bool storno, int paymentIndex);
// Tax-group letter of receipt line 1..4: A..D, or the Cyrillic А..Г as the bytes C0..C3.
char TaxGroupLetter(int line, bool cyrillic);
// name, LF, TAB, letter, trimmed price, "*", trimmed quantity.
QByteArray SaleLineField(const QByteArray& name, char taxLetter, const QByteArray& price,
                         const QByteArray& quantity);
// TAB, then "N" for index 1, "C" for index 2, nothing otherwise.
QByteArray PaymentField(int paymentIndex);
// The four rates joined by commas.
QByteArray TaxRatesField(const std::array<QByteArray, 4>& rates);

// ---- replies ----

// The rates of a read-rates reply, by tax group; an empty optional means "leave that edit".
// Positions count from the reply's start byte 01, so SYN bytes in front of it shift nothing.
std::array<std::optional<QByteArray>, 4> ReadTaxRates(const QByteArray& reply);

// The verdicts of a write-rates reply: for each start byte 01 before the first 05, the byte four
// places after it when that is 'P' or 'F'.
QByteArray TaxRateVerdicts(const QByteArray& reply);
