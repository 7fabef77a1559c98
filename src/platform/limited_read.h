#pragma once
// The reading of an open file up to a limit, the same on every system; each system's files twin
// gives the one call that reads (read, ReadFile) and the one that zeroes memory.
#include "files.h"

#include <functional>

// Reads what `readSome` gives until it gives 0 (the end), keeping at most `limit` bytes: Read, or
// TooLarge with the first `limit` bytes when the file holds more; `sizeSeen` (the size when the file
// was opened) sizes the first buffer, and a file that grew meanwhile is read on. `readSome(data,
// size, error)` returns the bytes it put at `data` (at most `size`), 0 at the end, or -1 with the
// system's code in `error` (Failed, nothing kept). Every byte given up is zeroed (WipeBytes), so that
// no copy of a secret stays in freed memory.
FileRead ReadUpToLimit(qint64 limit, qint64 sizeSeen, const std::function<qint64(char*, qsizetype, int&)>& readSome);

// Zeroes `size` bytes at `data` in a way the compiler keeps (explicit_bzero, SecureZeroMemory).
void WipeBytes(char* data, qsizetype size);
