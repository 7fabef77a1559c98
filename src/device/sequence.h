#pragma once
#include <QString>

// The frame sequence counter, kept in the text file seq.ini of the working directory.
constexpr char kSequenceFile[] = "seq.ini";
constexpr int kFirstSequence = 32;
constexpr int kLastSequence = 128;

// Returns the number for this operation and leaves the next one in the file, followed by CR LF.
// Programs sharing the file take turns (a lock), so no two get the same number. The file is rewritten
// beside itself and renamed over the old one, keeping its mode and owner; a symbolic link is written
// through to its target. Only the first 4 KiB are read, without blocking (a FIFO there is refused).
// Throws DeviceError (kind SequenceFile) when the file is missing, unreadable, not a number
// (notANumber set) or cannot be rewritten; the file is then left as it was.
int NextSequenceNumber(const QString& path = QString::fromLatin1(kSequenceFile));

// After an operation that took `taken` and then sent frames numbered up to `lastSent` but stopped
// early: the file is moved on to lastSent + 1 when it still holds a number from taken + 1 to lastSent,
// so that the next operation's first frame never carries the number of the last frame the device
// saw (which the device would take for a repeat and answer without doing the work). Another
// program's numbers taken meanwhile are kept. Throws DeviceError like NextSequenceNumber.
void MoveSequencePast(const QString& path, int taken, int lastSent);

// Creates the file holding "32" (no line end) when it does not exist. Throws DeviceError.
void EnsureSequenceFile(const QString& path = QString::fromLatin1(kSequenceFile));
