#pragma once
// fptool-cli's view of the wire: every frame out and in, as the exchange classifies it for the
// watchers on the link (secrets already masked there). It keeps the replies that answered the frames
// sent (their status for the exit code and --json) and, with --trace, writes one line to stderr for
// each event: time, hex and decoded. One object per run of the program.
#include <QByteArray>
#include <QList>
#include <QString>

struct Link;
struct WireEvent;

struct TracedReply {
    int command = 0;
    int sequence = 0;
    QString statusText;  // "v0;v1;...;"
    QByteArray data;
};

class WireTrace {
public:
    // With writeTrace, each frame goes to stderr as it crosses the line.
    explicit WireTrace(bool writeTrace);
    WireTrace(const WireTrace&) = delete;
    WireTrace& operator=(const WireTrace&) = delete;

    // Watches the line of every operation run on this link; the trace must outlive them.
    void attach(Link& link);
    // The end of the run. Nothing is held back: the exchange hands over every byte it received,
    // bytes that made no whole reply too, by the time an operation ends.
    void flush();
    // The replies that answered a frame sent so far, in order.
    const QList<TracedReply>& replies() const { return m_replies; }

private:
    void write(const QString& port, const WireEvent& event) const;
    void writeLine(const QString& direction, const QString& port, const QByteArray& bytes, const QString& decoded) const;

    bool m_writeTrace = false;
    QList<TracedReply> m_replies;
};
