#pragma once
// fptool-cli's view of the wire: every frame out and in, as the device layer's watchers on the link
// report them (secrets already masked there). It keeps the replies that answered the frames sent
// (their status for the exit code and --json) and, with --trace, writes each frame to stderr: time,
// hex and decoded.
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

class WireTap {
public:
    // With writeTrace, each frame goes to stderr as it crosses the line.
    static void install(bool writeTrace);
    // Watches the line of every operation run on this link.
    static void attach(Link& link);
    // Writes what came after the last whole reply, if anything.
    static void flush();
    // The replies that answered a frame sent since install(), in order.
    static const QList<TracedReply>& replies();
};
