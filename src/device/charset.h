#pragma once
// The device's single-byte character set (Windows-1251).
#include <QByteArray>
#include <QString>

// Replaces each of the 62 Macedonian Cyrillic letters by the character whose code is the letter's
// Windows-1251 byte; every other character stays. The result has the same length.
QString CyrillicToDevice(const QString& text);

// Text typed by the user, as the bytes the device takes: ASCII as it is, the Macedonian letters
// by CyrillicToDevice, every other character by its Windows-1251 byte. Returns false, with the
// first character that has no byte in `bad`, when the text cannot be sent.
bool EncodeForDevice(const QString& text, QByteArray* bytes, QChar* bad = nullptr);

// Device bytes back to text (Windows-1251).
QString DecodeFromDevice(const QByteArray& bytes);
