#pragma once
#include <QString>

// The frame sequence counter, kept in the text file seq.ini of the working directory.
constexpr char kSequenceFile[] = "seq.ini";
constexpr int kFirstSequence = 32;
constexpr int kLastSequence = 128;

// The numbers one operation reserves: `first` and the ones after it; the counter then holds `next`.
struct SequenceNumbers {
    int first = kFirstSequence;
    int next = kFirstSequence + 1;
};

// The counter's rule, without the file. `inFile` is the number the file holds, the next one to use:
// above kLastSequence, or negative (a negative number has no byte form in a frame), the counter
// starts again at kFirstSequence; a small number such as 5 is used as it is. An operation's numbers
// run on without wrapping: `count` numbers from `first`, so `next` is first + count (a receipt of
// seven frames from 128 takes 128 to 134 and leaves 135; the next operation then starts at 32).
SequenceNumbers ReserveSequenceNumbers(int inFile, int count);

// Reserves `count` numbers (at least one) for one operation: returns the first and leaves the number
// after the last one in the file, followed by CR LF (ReserveSequenceNumbers). Programs sharing the
// file take turns (a lock), so no two get the same number. The file is rewritten beside itself and
// renamed over the old one, keeping its mode and owner; a symbolic link is written through to its
// target. Only the first 4 KiB are read, without blocking (a FIFO there is refused).
// Throws DeviceError (kind SequenceFile, fileStep saying what failed) when the file is missing,
// unreadable, not a number (NotANumber, with the line read) or cannot be rewritten; the file is then
// left as it was.
int NextSequenceNumber(const QString& path = QString::fromLatin1(kSequenceFile), int count = 1);

// Creates the file holding "32" (no line end) when it does not exist. Throws DeviceError.
void EnsureSequenceFile(const QString& path = QString::fromLatin1(kSequenceFile));
