#pragma once
#include "sent_numbers.h"

#include <QByteArray>
#include <QString>

#include <optional>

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

// ReserveSequenceNumbers, clear of the number this user's programs sent the port last (sent_numbers.h):
// when the first number is that one, the numbers start one after it (by the same rule: past
// kLastSequence at kFirstSequence), so that the device never takes the first frame for a repeat of the
// frame before it. The frames after the first differ from the one before each of them anyway.
SequenceNumbers ReserveClearOf(int inFile, int count, std::optional<SentRange> sentLast);

// What the counter holds after an operation: the number in a field of three, blanks after it, CR LF
// ("33 \r\n", "128\r\n"). The same width each time, so that the file keeps its size and is rewritten
// in place (LockedFile::overwrite).
QByteArray SequenceFileText(int next);

// Reserves `count` numbers (at least one) for one operation: returns the first and leaves the number
// after the last one in the file (ReserveClearOf, SequenceFileText). Programs sharing the file take
// turns (a lock), so no two get the same number. The number is on the disk before this returns, so
// a frame never goes out with a number that a stop of the program or of the machine could hand out
// again. A file of the text's size is written over in place and its data flushed (one fdatasync: no
// new block, no rename, so a full disk cannot empty it); a file of any other size (as the main window
// makes it, "32", or with more lines) or one the user may only read is rewritten beside itself,
// flushed to disk and renamed over the old one, keeping its mode and owner (ReplaceFileBeside); what a
// program stopped between that write and the rename left beside it (<file>.<process id>.new, the
// user's own) is removed first. A symbolic link is written through to its target only when it is
// the user's own link in a folder that nobody else may write; any other link is refused (FileStep
// Link), so that another user's link in a shared folder never has a file of the user's replaced.
// Only the first 4 KiB are read, without blocking (a FIFO there is refused). The first line may
// have blanks before and after the number (leading zeros too); an empty one, or one of blanks only,
// counts as kFirstSequence.
// With `sent` naming a record file, the port's numbers in it are read and the ones taken written to it
// (in place, not flushed to disk; the file and its folder, owner-only, made when missing) under its
// own lock, taken while the counter's is held; a record that cannot be used is passed over.
// Throws DeviceError (kind SequenceFile, fileStep saying what failed) when the file is missing,
// unreadable, not a number (NotANumber, with the line read) or cannot be rewritten; the file is then
// left as it was (but for a flush that fails after a write in place: the number is then used up).
// `sentBefore` (when given) gets the port's entry as it was, for CorrectSentRecord.
int NextSequenceNumber(const QString& path = QString::fromLatin1(kSequenceFile), int count = 1,
                       const SentRecordPlace& sent = {}, std::optional<SentRange>* sentBefore = nullptr);

// After an operation that sent fewer frames than it reserved numbers for: the port's entry in the
// record set to what was sent (`range`), or back to `before` when nothing was (none: the entry goes).
// The operation still has the port, so nobody else sent it anything meanwhile.
void CorrectSentRecord(const SentRecordPlace& sent, std::optional<SentRange> range);

// Creates the file holding "32" (no line end), readable and writable by its owner only, when nothing
// has its name: in one step (O_EXCL), so that of two programs starting at once one makes it and both
// then reserve under its lock. Anything there, a symbolic link too (also one that leads nowhere), is
// left as it is: no file is ever made at a link's target. Returns whether it made the file. Throws
// DeviceError when it cannot be made.
bool EnsureSequenceFile(const QString& path = QString::fromLatin1(kSequenceFile));
