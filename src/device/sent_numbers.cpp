/*
 * Turns the record from text into a list of entries and back, newest first, without touching a
 * file. A caller parses the text, looks up its port and formats what WithSent returns.
 * ParseSentRecord keeps one entry a port, so SentTo can stop at its first match.
 */
#include "sent_numbers.h"

#include "control_characters.h"

#include <QRegularExpression>

namespace {

constexpr int kNumberWidth = 3;

// "<first> <last> <port>": two integers and the rest of the line; false for anything else.
bool parseLine(const QByteArray& line, SentEntry* entry)
{
    // Nine digits at most fit an int. Blanks inside the port stay, those at its end go.
    static const QRegularExpression form(QStringLiteral("^\\s*(-?[0-9]{1,9})\\s+(-?[0-9]{1,9})\\s+(\\S.*?)\\s*$"));
    const QRegularExpressionMatch match = form.match(QString::fromUtf8(line));
    if (!match.hasMatch())
        return false;
    entry->range = {match.captured(1).toInt(), match.captured(2).toInt()};
    entry->port = match.captured(3);
    return entry->range.first <= entry->range.last;
}

}  // namespace

QList<SentEntry> ParseSentRecord(const QByteArray& text)
{
    QList<SentEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        SentEntry entry;
        if (!parseLine(line, &entry) || SentTo(entries, entry.port))
            continue;
        entries += entry;
    }
    return entries;
}

QByteArray FormatSentRecord(const QList<SentEntry>& entries)
{
    QByteArray text;
    for (const SentEntry& entry : entries) {
        // Padding keeps the line's length when 99 becomes 100; a number above 999 widens it.
        text += QByteArray::number(entry.range.first).rightJustified(kNumberWidth, ' ') + ' ' +
                QByteArray::number(entry.range.last).rightJustified(kNumberWidth, ' ') + ' ' + entry.port.toUtf8() + '\n';
    }
    return text;
}

QList<SentEntry> WithSent(QList<SentEntry> entries, const QString& port, std::optional<SentRange> range)
{
    // parseLine strips blanks around a port, so a name with them would not read back as itself.
    if (port.isEmpty() || port.trimmed() != port || HasControlCharacter(port))
        return entries;
    // Removed first, so that a port used again moves to the front and the cut below takes the
    // entries unused longest.
    entries.removeIf([&](const SentEntry& entry) { return entry.port == port; });
    if (range)
        entries.prepend({port, *range});
    if (entries.size() > kMostSentPorts)
        entries.resize(kMostSentPorts);
    return entries;
}

std::optional<SentRange> SentTo(const QList<SentEntry>& entries, const QString& port)
{
    for (const SentEntry& entry : entries) {
        if (entry.port == port)
            return entry.range;
    }
    return std::nullopt;
}
