/*
 * Turns a chosen period into the data fields of its export requests and cuts figures out of the
 * replies. The period check gates the request count, and the count bounds the k that the span and
 * field builders accept without checking. Spans and fields come from the same calculation, so the
 * days a request names match those it is recorded for.
 */
#include "export_fields.h"

#include "fields.h"

#include <QList>
#include <QRegularExpression>

QList<QDate> ExportSpan::days() const
{
    QList<QDate> list;
    if (!first.isValid() || !last.isValid())
        return list;
    for (QDate day = first; day <= last; day = day.addDays(1))
        list.append(day);
    return list;
}

ExportPeriodProblem CheckExportPeriod(const QDate& start, const QDate& end)
{
    return start > end ? ExportPeriodProblem::StartAfterEnd : ExportPeriodProblem::None;
}

int ExportRequestCount(const QDate& start, const QDate& end, bool wholePeriod)
{
    if (CheckExportPeriod(start, end) != ExportPeriodProblem::None)
        return 0;
    // daysTo leaves out the start day: the 1st to the 3rd gives 2, so 3 requests.
    return wholePeriod ? 1 : int(start.daysTo(end)) + 1;
}

ExportSpan ExportRequestSpan(const QDate& start, const QDate& end, bool wholePeriod, int k)
{
    if (wholePeriod)
        return {start, end};
    const QDate day = start.addDays(k - 1);
    return {day, day};
}

QByteArray ExportFigureField(const QDate& start, const QDate& end, bool wholePeriod, int k)
{
    const ExportSpan span = ExportRequestSpan(start, end, wholePeriod, k);
    // Day by day, the field's second date is one past the span: the 5th is asked for as 5th to
    // 6th.
    return ShortDate(span.first) + ",4," + ShortDate(wholePeriod ? span.last : span.first.addDays(1));
}

bool FigureValue(const QByteArray& item, double* value)
{
    static const QRegularExpression notation(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QByteArray text = item.trimmed();
    if (!notation.match(QString::fromLatin1(text)).hasMatch())
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);  // C notation, whatever the user's locale
    if (!ok)
        return false;
    *value = number / 100.0;
    return true;
}

FigureRow ReadFigureRow(const QByteArray& data)
{
    FigureRow row;
    const QList<QByteArray> items = data.split(',');  // items[0] is item 0
    auto item = [&items](int i) { return i < items.size() ? items.at(i) : QByteArray(); };

    // Tested before any parsing, so a short reply gives NoRow. A gap in items 5 to 16 instead
    // gives NotANumber with an empty badItem.
    for (int i = 1; i <= 4; ++i)
        if (item(i).isEmpty())
            return row;

    for (int i = 1; i <= kExportFigureCount; ++i) {
        if (!FigureValue(item(i), &row.values[size_t(i - 1)])) {
            row.outcome = FigureRow::Outcome::NotANumber;
            row.badItem = item(i);
            return row;
        }
    }
    row.outcome = FigureRow::Outcome::Row;
    return row;
}
