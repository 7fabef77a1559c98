#pragma once
// Characters that move a terminal's cursor or change the terminal: C0, DEL and C1. A name that holds
// one is not shown as it is, nor kept in a file of lines.
#include <QChar>
#include <QString>

#include <algorithm>

inline bool IsControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

inline bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), IsControlCharacter);
}
