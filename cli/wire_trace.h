#pragma once
// fptool-cli's --trace: every frame out and in, as the exchange classifies it for the watchers on the
// link (secrets already masked there), one line to stderr for each event: time, hex and decoded. One
// object per run of the program.
#include <QByteArray>
#include <QList>
#include <QString>

struct Link;
struct WireEvent;

class WireTrace {
public:
    // With writeTrace, each frame goes to stderr as it crosses the line.
    explicit WireTrace(bool writeTrace);
    WireTrace(const WireTrace&) = delete;
    WireTrace& operator=(const WireTrace&) = delete;

    // Watches the line of every operation run on this link; the trace must outlive them. Nothing is
    // held back: the exchange hands over every byte it received, bytes that made no whole reply too,
    // by the time an operation ends.
    void attach(Link& link);

private:
    void write(const QString& port, const WireEvent& event) const;
    void writeLine(const QString& direction, const QString& port, const QByteArray& bytes, const QString& decoded) const;

    bool m_writeTrace = false;
};
