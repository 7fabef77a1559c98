#pragma once
// The figures export: the data field of each request of command 146 and the figures cut out of
// each reply.
#include <QByteArray>
#include <QDate>

#include <array>

// Figures of one reply that reach the workbook; later ones are dropped.
constexpr int kExportFigureCount = 16;

// One request per day between the two dates, counted in either order, both ends included.
int ExportRequestCount(const QDate& start, const QDate& end);

// "DDMMYY,4,DDMMYY" of request k (1..n). Whole period: the start and the end date for every k.
// Day by day: start + k - 1 and start + k, stepping forward from the start date even when the
// end date lies before it.
QByteArray ExportFigureField(const QDate& start, const QDate& end, bool wholePeriod, int k);

// The date of the row that request k gives: start + k - 1, whether earlier requests gave rows
// or not.
QDate ExportRowDate(const QDate& start, int k);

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
