#include "charset.h"

#include <array>

namespace {

// Unicode of the bytes 80..BF in Windows-1251; 0 where the byte has no character.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The Macedonian letters outside the contiguous А..ш runs, with their device codes.
struct Letter {
    char16_t unicode;
    unsigned char code;
};
constexpr std::array<Letter, 14> kMacedonianExtra = {{
    {0x0403, 0x81}, {0x0405, 0xBD}, {0x0408, 0xA3}, {0x0409, 0x8A}, {0x040A, 0x8C},
    {0x040C, 0x8D}, {0x040F, 0x8F}, {0x0453, 0x83}, {0x0455, 0xBE}, {0x0458, 0xBC},
    {0x0459, 0x9A}, {0x045A, 0x9C}, {0x045C, 0x9D}, {0x045F, 0x9F},
}};

// Device code of a Macedonian letter, or 0 for any other character.
int macedonianCode(char16_t c)
{
    // А..И, К..Ш and а..и, к..ш; Й and Щ..Я (and their small forms) are not Macedonian.
    if ((c >= 0x0410 && c <= 0x0418) || (c >= 0x041A && c <= 0x0428) ||
        (c >= 0x0430 && c <= 0x0438) || (c >= 0x043A && c <= 0x0448))
        return c - 0x0410 + 0xC0;
    for (const Letter& l : kMacedonianExtra)
        if (l.unicode == c)
            return l.code;
    return 0;
}

// Windows-1251 byte of any character, or -1.
int windows1251Code(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= 0x0410 && c <= 0x044F)
        return c - 0x0410 + 0xC0;
    for (size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == c)
            return int(0x80 + i);
    return -1;
}

}  // namespace

QString CyrillicToDevice(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        if (const int code = macedonianCode(ch.unicode()))
            ch = QChar(code);
    }
    return out;
}

bool EncodeForDevice(const QString& text, QByteArray* bytes, QChar* bad)
{
    const QString converted = CyrillicToDevice(text);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t original = text.at(i).unicode();
        int code = converted.at(i).unicode() != original ? converted.at(i).unicode()
                                                         : windows1251Code(original);
        if (code < 0) {
            if (bad)
                *bad = text.at(i);
            return false;
        }
        out += char(code);
    }
    *bytes = out;
    return true;
}

QString DecodeFromDevice(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        if (u < 0x80)
            text += QChar(u);
        else if (u >= 0xC0)
            text += QChar(0x0410 + u - 0xC0);
        else
            text += QChar(kHighHalf[u - 0x80] ? kHighHalf[u - 0x80] : 0xFFFD);
    }
    return text;
}
