#pragma once
// The lines of a receipt from a CSV file: name,group,price,quantity,cyrillic per line.
#include "device/operations.h"

#include <QByteArray>
#include <QString>

struct ReceiptCsv {
    std::array<ReceiptLineInput, 4> lines;  // by tax group A..D; an empty name: no line for that group
    int count = 0;                          // the lines read
    QString problem;                        // not empty: the file is refused, in words for the user
    bool ok() const { return problem.isEmpty(); }
};

// UTF-8 text (a leading byte-order mark is skipped), records separated by line ends, fields by
// commas, quoted as in RFC 4180 ("..." with "" for a quote inside). A first record whose first field
// is "name" is a header. group: A, B, C or D (tax group of window line 1..4); cyrillic: yes or no.
// At most one line per group. Empty lines are skipped. Name, price and quantity are taken as
// written; PrintReceipt checks them as it checks the window's (characters the device lacks, control
// characters, the length of a line, a receipt without lines) before its first frame.
ReceiptCsv ParseReceiptCsv(const QByteArray& content);
