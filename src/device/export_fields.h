#pragma once
// The figures export: the period it may ask for, the data field of each request of command 146, and
// the figures cut out of each reply.
#include <QByteArray>
#include <QDate>
#include <QList>

#include <array>

// Figures of one reply that reach the workbook; later ones are dropped.
constexpr int kExportFigureCount = 16;

// The days whose figures one request reads: the day it asks about, or the whole period.
struct ExportSpan {
    QDate first;
    QDate last;  // first itself for one day

    bool oneDay() const { return first == last; }
    QList<QDate> days() const;  // first to last; none when either is not a date
    friend bool operator==(const ExportSpan&, const ExportSpan&) = default;
};

// Why a period cannot be exported; nothing is sent for it.
enum class ExportPeriodProblem {
    None,
    StartAfterEnd,  // the start date lies after the end date
};
ExportPeriodProblem CheckExportPeriod(const QDate& start, const QDate& end);

// The requests a period takes: one for the whole period, else one per day, both ends included.
// None for a period that CheckExportPeriod refuses.
int ExportRequestCount(const QDate& start, const QDate& end, bool wholePeriod);

// The days request k (1..ExportRequestCount) reads: the whole period, or day start + k - 1.
ExportSpan ExportRequestSpan(const QDate& start, const QDate& end, bool wholePeriod, int k);

// "DDMMYY,4,DDMMYY" of request k: the start and the end date for the whole period; day by day the
// request's day and the day after it.
QByteArray ExportFigureField(const QDate& start, const QDate& end, bool wholePeriod, int k);

// A figure in the device's notation ("12345", "-50", "+7", "1.5"): its value divided by 100.
// False for anything else, the empty text included.
bool FigureValue(const QByteArray& item, double* value);

struct FigureRow {
    enum class Outcome {
        NoRow,       // no items, or one of items 1 to 4 empty
        NotANumber,  // items 1 to 4 present, but one of items 1 to 16 is no figure (badItem)
        Row,         // values hold items 1 to 16 divided by 100
    };
    Outcome outcome = Outcome::NoRow;
    std::array<double, kExportFigureCount> values{};
    QByteArray badItem;
};

// Cuts the data field of a reply into items at its commas. Item 0 is not used; items 1 to 16 are the
// figures.
FigureRow ReadFigureRow(const QByteArray& data);
