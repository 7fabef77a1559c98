#pragma once
// The journal of one run: the rendered lines of every operation (LineRenderer), bounded. Past the
// limit the oldest operations go whole; an operation that alone holds more lines than the limit loses
// its oldest lines. It counts what went. No widgets: the journal window shows it, and saves text().
#include "line_text.h"

#include <deque>

class LineJournal {
public:
    static constexpr int kDefaultLineLimit = 20000;

    explicit LineJournal(OperationWords words, int lineLimit = kDefaultLineLimit);

    // Renders the event and keeps its lines.
    void take(const LineEvent& event);

    // The lines kept are numbered on from the first line of the run: [firstLine(), endLine()).
    qint64 firstLine() const { return m_first; }
    qint64 endLine() const { return m_first + qint64(m_lines.size()); }
    const QString& line(qint64 number) const { return m_lines.at(size_t(number - m_first)); }
    // The run of SYN under way, as its line reads now; empty when there is none.
    QString pendingLine() const { return m_renderer.pendingLine(); }

    int lineLimit() const { return m_lineLimit; }
    int droppedOperations() const { return m_droppedOperations; }
    qint64 droppedLines() const { return m_droppedLines; }  // of an operation too long to keep whole

    // Every line kept and the pending one, each ending with a line feed.
    QString text() const;

private:
    void keepWithinLimit();

    LineRenderer m_renderer;
    const int m_lineLimit;
    std::deque<QString> m_lines;
    std::deque<qint64> m_operationStarts;  // the number of each kept operation's heading, in order
    qint64 m_first = 0;
    int m_droppedOperations = 0;
    qint64 m_droppedLines = 0;
};
