#include "fields.h"

#include "charset.h"
#include "frame.h"

#include <algorithm>

InputProblem EncodeUserText(const QString& text, QByteArray* bytes)
{
    InputProblem problem;
    QChar bad;
    if (!EncodeForDevice(text, bytes, &bad)) {
        problem.kind = InputProblem::Kind::Character;
        problem.character = bad;
    }
    return problem;
}

InputProblem CheckDataField(const QByteArray& data)
{
    InputProblem problem;
    // A field of exactly kMaxData bytes, 219, still passes.
    if (data.size() > Frame::kMaxData) {
        problem.kind = InputProblem::Kind::TooLong;
        problem.bytes = int(data.size());
    }
    return problem;
}

InputProblem CheckNoControlBytes(const QByteArray& bytes)
{
    InputProblem problem;
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up, Cyrillic letters among them, are negative;
        // without the cast they would count as control bytes.
        if (static_cast<unsigned char>(c) < 32) {
            problem.kind = InputProblem::Kind::Control;
            problem.character = QChar(static_cast<unsigned char>(c));
            break;
        }
    }
    return problem;
}

InputProblem CheckNoComma(const QByteArray& bytes)
{
    InputProblem problem;
    if (bytes.contains(',')) {
        problem.kind = InputProblem::Kind::DecimalComma;
        problem.character = u',';
    }
    return problem;
}

InputProblem CheckDeviceNumber(const QByteArray& bytes, NumberSign sign)
{
    const auto isDigits = [](const QByteArray& part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool hasSign = sign == NumberSign::Allowed && (bytes.startsWith('+') || bytes.startsWith('-'));
    const QByteArray figures = hasSign ? bytes.mid(1) : bytes;
    const qsizetype point = figures.indexOf('.');
    const bool number = point < 0 ? isDigits(figures) : isDigits(figures.left(point)) && isDigits(figures.mid(point + 1));
    InputProblem problem;
    if (!number) {
        problem.kind = InputProblem::Kind::NotANumber;
        problem.text = DecodeFromDevice(bytes);
        problem.signAllowed = sign == NumberSign::Allowed;
    }
    return problem;
}

QByteArray TrimControlAndBlank(const QByteArray& bytes)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && isBlank(bytes.at(begin)))
        ++begin;
    // Stopping at begin keeps a text of nothing but blanks from running past its front; it comes
    // out empty.
    while (end > begin && isBlank(bytes.at(end - 1)))
        --end;
    return bytes.mid(begin, end - begin);
}

namespace {

QByteArray twoDigits(int value)
{
    // Pads only: 7 becomes "07", and a longer number keeps all its digits.
    return QByteArray::number(value).rightJustified(2, '0');
}

// The third and fourth characters of the year's decimal text.
QByteArray yearDigits(int year)
{
    // 2024 gives "24". This relies on a four-digit year.
    return QByteArray::number(year).mid(2, 2);
}

}  // namespace

QByteArray DateTimeField(const QDate& date, const QTime& time)
{
    return twoDigits(date.day()) + '-' + twoDigits(date.month()) + '-' + yearDigits(date.year()) +
           ' ' + twoDigits(time.hour()) + ':' + twoDigits(time.minute()) + ':' +
           twoDigits(time.second());
}

QByteArray ShortDate(const QDate& date)
{
    return twoDigits(date.day()) + twoDigits(date.month()) + yearDigits(date.year());
}

QByteArray PeriodField(const QDate& from, const QDate& to)
{
    return ShortDate(from) + ',' + ShortDate(to);
}

QByteArray ReceiptOpenField(const QByteArray& password, bool storno, PaymentKind payment)
{
    QByteArray suffix = ",1";
    if (storno)
        suffix += payment == PaymentKind::Cash ? ",R" : ",r";
    return "01," + password + suffix;
}

char TaxGroupLetter(int line, bool cyrillic)
{
    return char((cyrillic ? 0xC0 : 'A') + (line - 1));
}

QByteArray SaleLineField(const QByteArray& name, char taxLetter, const QByteArray& price,
                         const QByteArray& quantity)
{
    // The name goes in as it is; a line feed or tab inside it would be taken for the separators
    // added here.
    return name + '\n' + '\t' + taxLetter + TrimControlAndBlank(price) + '*' +
           TrimControlAndBlank(quantity);
}

QByteArray PaymentField(PaymentKind payment)
{
    switch (payment) {
    case PaymentKind::Invoice: return "\tN";
    case PaymentKind::Card: return "\tC";
    case PaymentKind::Cash: break;
    }
    return "\t";
}

QByteArray TaxRatesField(const std::array<QByteArray, 4>& rates)
{
    return rates[0] + ',' + rates[1] + ',' + rates[2] + ',' + rates[3];
}

std::array<std::optional<QByteArray>, 4> TaxRatesFromData(const QByteArray& data)
{
    std::array<std::optional<QByteArray>, 4> rates;
    int piece = 0;  // index of the current piece
    QByteArray text;
    for (const char c : data) {
        if (c == ',') {
            ++piece;
            text.clear();
        } else {
            text += c;
        }
        // Stored after every byte, so the last piece needs no closing comma. "18,5" leaves "18"
        // and "5" in the first two groups and the other two unset; "18," sets the second to an
        // empty text. The test also drops pieces from the fifth on, which would fall outside the
        // array.
        if (piece < 4)
            rates[size_t(piece)] = text;
    }
    return rates;
}

RatesVerdict TaxRateVerdict(const QByteArray& data)
{
    if (data.startsWith('P'))
        return RatesVerdict::Accepted;
    if (data.startsWith('F'))
        return RatesVerdict::Refused;
    return RatesVerdict::None;
}
