#include "fields.h"

#include "charset.h"
#include "frame.h"

UserField EncodeUserField(const QString& text, const QString& fieldCaption)
{
    UserField field;
    QChar bad;
    if (!EncodeForDevice(text, &field.bytes, &bad))
        field.problem = QStringLiteral("Знакот „%1“ (U+%2) во „%3“ не може да се испрати до уредот. "
                                       "Отстранете го или заменете го.")
                            .arg(bad)
                            .arg(bad.unicode(), 4, 16, QLatin1Char('0'))
                            .arg(fieldCaption);
    return field;
}

QString DataFieldProblem(const QByteArray& data, const QString& fieldCaption)
{
    if (data.size() <= Frame::kMaxData)
        return {};
    return QStringLiteral("„%1“ дава %2 бајти за уредот, а едно барање прима најмногу %3. "
                          "Скратете го текстот.")
        .arg(fieldCaption)
        .arg(data.size())
        .arg(Frame::kMaxData);
}

QByteArray TrimControlAndBlank(const QByteArray& bytes)
{
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && isBlank(bytes.at(begin)))
        ++begin;
    while (end > begin && isBlank(bytes.at(end - 1)))
        --end;
    return bytes.mid(begin, end - begin);
}

namespace {

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// The third and fourth characters of the year's decimal text.
QByteArray yearDigits(int year)
{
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

QByteArray ReceiptOpenField(const QByteArray& password, bool storno, int paymentIndex)
{
    QByteArray suffix = ",1";
    if (storno)
        suffix += paymentIndex == 0 ? ",R" : ",r";
    return "01," + password + suffix;
}

char TaxGroupLetter(int line, bool cyrillic)
{
    return char((cyrillic ? 0xC0 : 'A') + (line - 1));
}

QByteArray SaleLineField(const QByteArray& name, char taxLetter, const QByteArray& price,
                         const QByteArray& quantity)
{
    return name + '\n' + '\t' + taxLetter + TrimControlAndBlank(price) + '*' +
           TrimControlAndBlank(quantity);
}

QByteArray PaymentField(int paymentIndex)
{
    switch (paymentIndex) {
    case 1: return "\tN";
    case 2: return "\tC";
    default: return "\t";
    }
}

QByteArray TaxRatesField(const std::array<QByteArray, 4>& rates)
{
    return rates[0] + ',' + rates[1] + ',' + rates[2] + ',' + rates[3];
}

std::array<std::optional<QByteArray>, 4> ReadTaxRates(const QByteArray& reply)
{
    std::array<std::optional<QByteArray>, 4> rates;
    const qsizetype start = reply.indexOf(Frame::kStart);
    if (start < 0)
        return rates;
    int piece = 0;  // index of the current piece
    QByteArray text;
    // The data field starts four places after the start byte; the last byte is never scanned.
    for (qsizetype i = start + 4; i < reply.size() - 1; ++i) {
        const char c = reply.at(i);
        if (c == Frame::kStatusSeparator)
            break;
        if (c == ',') {
            ++piece;
            text.clear();
        } else {
            text += c;
        }
        if (piece < 4)
            rates[piece] = text;
    }
    return rates;
}

QByteArray TaxRateVerdicts(const QByteArray& reply)
{
    QByteArray verdicts;
    for (qsizetype i = 0; i < reply.size() - 1; ++i) {
        const char c = reply.at(i);
        if (c == Frame::kDataEnd)
            break;
        if (c == Frame::kStart && i + 4 < reply.size()) {
            const char verdict = reply.at(i + 4);
            if (verdict == 'P' || verdict == 'F')
                verdicts += verdict;
        }
    }
    return verdicts;
}
