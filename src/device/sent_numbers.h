#pragma once
// The numbers this user's programs sent last to each port, whatever counter file each one uses: a
// window started in one folder and fptool-cli with the per-user counter may hold the same number,
// and the device takes a frame with the number of the one before it for a repeat (it answers with
// its previous reply and does nothing). The record lets an operation step past that number.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The numbers one operation sent a port: first to last; the device saw the last one.
struct SentRange {
    int first = 0;
    int last = 0;
    bool operator==(const SentRange&) const = default;
};

// One port's line of the record: its device path or network address and its range.
struct SentEntry {
    QString port;
    SentRange range;
};

// The record's text: one line a port, "<first> <last> <port>", each number in a field of three,
// the port last used first. Lines that are not of that form are left out; `port` lines after the
// first of the same port too.
QList<SentEntry> ParseSentRecord(const QByteArray& text);
QByteArray FormatSentRecord(const QList<SentEntry>& entries);

// The record with `range` as the port's newest entry (none: the port's entry removed), at most
// kMostSentPorts entries (the oldest dropped). A port whose name holds a control character is not
// recorded: the record is unchanged.
constexpr int kMostSentPorts = 32;
QList<SentEntry> WithSent(QList<SentEntry> entries, const QString& port, std::optional<SentRange> range);

std::optional<SentRange> SentTo(const QList<SentEntry>& entries, const QString& port);

// Where a program keeps the record, and the port an operation uses. An empty file: no record.
struct SentRecordPlace {
    QString file;
    QString port;
};
