#pragma once
#include <QString>

// The frame sequence counter, kept in the text file seq.ini of the working directory.
constexpr char kSequenceFile[] = "seq.ini";
constexpr int kFirstSequence = 32;
constexpr int kLastSequence = 128;

// Returns the number for this operation and leaves the next one in the file, followed by CR LF.
// Throws DeviceError when the file is missing, unreadable, not a number or cannot be rewritten;
// the file is rewritten atomically, so it is never left empty or half written.
int NextSequenceNumber(const QString& path = QString::fromLatin1(kSequenceFile));

// Creates the file holding "32" (no line end) when it does not exist. Throws DeviceError.
void EnsureSequenceFile(const QString& path = QString::fromLatin1(kSequenceFile));
