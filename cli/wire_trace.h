#pragma once
// fptool-cli's view of the wire: every frame out and in, read from the device layer's wire trace
// (logging category fptool.wire, secrets already masked there). It keeps the replies that answered
// the frames sent (their status for the exit code and --json) and, with --trace, writes each frame
// to stderr: time, hex and decoded.
#include <QByteArray>
#include <QList>
#include <QString>

struct TracedReply {
    int command = 0;
    int sequence = 0;
    QString statusText;  // "v0;v1;...;"
    QByteArray data;
};

class WireTap {
public:
    // Turns the wire trace on (whatever the logging rules say) and takes its messages; every other
    // message goes to the handler that was there before.
    static void install(bool writeTrace);
    // Writes what came after the last whole reply, if anything.
    static void flush();
    // The replies that answered a frame sent since install(), in order.
    static const QList<TracedReply>& replies();
};
