#include "line_journal.h"

LineJournal::LineJournal(OperationWords words, int lineLimit)
    : m_renderer(std::move(words)), m_lineLimit(qMax(1, lineLimit))
{
}

void LineJournal::take(const LineEvent& event)
{
    const QStringList lines = m_renderer.linesFor(event);
    if (lines.isEmpty())
        return;
    if (event.kind == LineEvent::Kind::OperationStarted)
        m_operationStarts.push_back(endLine() + lines.size() - 1);  // the heading comes last
    for (const QString& line : lines)
        m_lines.push_back(line);
    keepWithinLimit();
}

void LineJournal::keepWithinLimit()
{
    while (m_lines.size() > size_t(m_lineLimit)) {
        // Whole operations first, the oldest one (and lines before any heading with it) ...
        if (m_operationStarts.size() > 1) {
            const qint64 next = m_operationStarts.at(1);
            m_lines.erase(m_lines.begin(), m_lines.begin() + (next - m_first));
            m_first = next;
            m_operationStarts.pop_front();
            ++m_droppedOperations;
            continue;
        }
        // ... the lines of one that alone is too long last.
        const size_t over = m_lines.size() - size_t(m_lineLimit);
        m_lines.erase(m_lines.begin(), m_lines.begin() + qint64(over));
        m_first += qint64(over);
        m_droppedLines += qint64(over);
        if (!m_operationStarts.empty() && m_operationStarts.front() < m_first)
            m_operationStarts.front() = m_first;
    }
}

QString LineJournal::text() const
{
    QString text;
    for (const QString& line : m_lines)
        text += line + u'\n';
    if (const QString pending = pendingLine(); !pending.isEmpty())
        text += pending + u'\n';
    return text;
}
