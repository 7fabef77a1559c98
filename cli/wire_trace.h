#pragma once
// fptool-cli's view of the wire: every frame out and in, as the device layer's watchers on the link
// report them (secrets already masked there). It keeps the replies that answered the frames sent
// (their status for the exit code and --json) and, with --trace, writes each frame to stderr: time,
// hex and decoded. One object per run of the program.
#include <QByteArray>
#include <QList>
#include <QString>

struct Link;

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
    // Writes what came after the last whole reply, if anything.
    void flush();
    // The replies that answered a frame sent so far, in order.
    const QList<TracedReply>& replies() const { return m_replies; }

private:
    void frameSent(const QString& port, const QByteArray& frame);
    void bytesReceived(const QString& port, const QByteArray& bytes);
    void flushInput(const QString& port);
    void writeLine(const QString& direction, const QString& port, const QByteArray& hex, const QString& decoded) const;

    bool m_writeTrace = false;
    int m_sentSequence = -1;
    int m_sentCommand = -1;
    QByteArray m_input;  // bytes received since the last frame went out, not read yet
    QString m_lastPort;
    QList<TracedReply> m_replies;
};
