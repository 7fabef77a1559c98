/*
 * Turns the bytes of a CSV receipt into at most four lines, one per tax group, or into a problem
 * text for the user. The bytes are decoded as UTF-8, splitRecords() cuts the text into records
 * with their line numbers, and ParseReceiptCsv() checks each record and stores it at the index of
 * its group. The first problem ends the work, and lines stored before it stay in the result, so a
 * caller must look at ok() before using them.
 */
#include "receipt_csv.h"

#include <QCoreApplication>
#include "text/input_text.h"

#include <QStringConverter>
#include <QStringList>

namespace {

// What is wrong in a receipt file: the context of these texts in the catalogs.
struct ReceiptFileText {
    Q_DECLARE_TR_FUNCTIONS(ReceiptFileText)
};

}  // namespace


namespace {

struct Record {
    QStringList fields;
    int line = 0;  // where it begins in the file, from 1
};

// Splits RFC 4180 text into records; false and `problem` on a quote left open or text after a
// closing quote.
bool splitRecords(const QString& text, QList<Record>* records, QString* problem)
{
    Record record;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool afterQuote = false;  // a quoted field has just closed
    bool fieldStarted = false;
    int line = 1;
    record.line = 1;
    auto endField = [&] {
        record.fields << field;
        field.clear();
        afterQuote = false;
        fieldStarted = false;
    };
    // A record of one empty field is an empty line and is dropped; so is the empty record left
    // after the file's last line end. The caller raises the line count first, so the next record
    // gets its own number.
    auto endRecord = [&] {
        endField();
        if (!(record.fields.size() == 1 && record.fields.first().isEmpty()))
            records->append(record);
        record = Record();
        record.line = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one quote and the field goes on: "a ""b""" becomes a
                // "b". A single quote closes the field.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                // Line ends inside quotes belong to the field but still count, so later messages
                // name the right line.
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u',') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            // A quote opens a quoted field only as its first character; in a"b it is kept as text.
            // fieldStarted stays set after the closing quote, so another quote later in that field
            // is refused below.
            endRecord();
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (afterQuote) {
            *problem = ReceiptFileText::tr("ред %1: текст по наводниците што го затвораат полето").arg(line);
            return false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The text ran out inside quotes. The message names the line where the record begins, since
    // the scan itself has already reached the end of the file.
    if (quoted) {
        *problem = ReceiptFileText::tr("ред %1: наводниците на полето не се затворени").arg(record.line);
        return false;
    }
    endRecord();
    return true;
}

}  // namespace

ReceiptCsv ParseReceiptCsv(const QByteArray& content)
{
    ReceiptCsv csv;
    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the file an error. The result must be put
    // in a QString before hasError() is asked, because decode() does its work only on that
    // conversion.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        csv.problem = ReceiptFileText::tr("датотеката не е текст во UTF-8");
        return csv;
    }
    QList<Record> records;
    if (!splitRecords(text, &records, &csv.problem))
        return csv;
    // first() on the fields is valid because endField() adds at least one to every record. The
    // header goes before the field count is checked, so it may have any number of columns.
    if (!records.isEmpty() && records.first().fields.first().trimmed().compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
        records.removeFirst();

    for (const Record& record : records) {
        // A decimal comma without quotes splits its field: Bread,A,12,50,1,yes has 6 fields and is
        // refused.
        if (record.fields.size() != 5) {
            csv.problem = ReceiptFileText::tr("ред %1: има %2 полиња, а треба 5 (назив,група,цена,количина,кирилица)")
                              .arg(record.line)
                              .arg(record.fields.size());
            return csv;
        }
        const QString name = record.fields[0];
        const QString group = record.fields[1].trimmed().toUpper();
        const QString cyrillic = record.fields[4].trimmed().toLower();
        if (name.isEmpty()) {
            csv.problem = ReceiptFileText::tr("ред %1: називот е празен").arg(record.line);
            return csv;
        }
        // The size test must come first, as group[0] needs a character. Lower case was raised
        // above, so b passes as B.
        if (group.size() != 1 || group[0] < u'A' || group[0] > u'D') {
            csv.problem = ReceiptFileText::tr("ред %1: групата „%2“ не е A, B, C или D").arg(record.line).arg(PrintableText(record.fields[1]));
            return csv;
        }
        if (cyrillic != QLatin1String("yes") && cyrillic != QLatin1String("no")) {
            csv.problem = ReceiptFileText::tr("ред %1: полето за кирилица „%2“ не е yes или no").arg(record.line).arg(PrintableText(record.fields[4]));
            return csv;
        }
        // A to D give index 0 to 3, so C is 2. A name already there marks the group as taken,
        // which works because empty names were refused above. The assignment below passes quantity
        // (field 3) before price (field 2), the reverse of the file's order.
        ReceiptLineInput& line = csv.lines[size_t(group[0].unicode() - u'A')];
        if (!line.name.isEmpty()) {
            csv.problem = ReceiptFileText::tr("ред %1: група %2 веќе има ред; сметката прима најмногу по еден ред од група")
                              .arg(record.line)
                              .arg(group);
            return csv;
        }
        // Price and quantity go on as written: the receipt trims their ends as it does the window's.
        line = {name, record.fields[3], record.fields[2], cyrillic == QLatin1String("yes")};
        ++csv.count;
    }
    return csv;
}
