// fpsim's sending side of the line: what goes back to the client leaves at the line's speed
// (8N1), one byte no sooner than 10 bit times after the previous one, and no sooner than the
// time the model gave it. Woken by a timerfd, so byte times are kept to well under a
// millisecond.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

class LinePort;
class QSocketNotifier;

class PacedLine : public QObject {
public:
    // 10 bits at `baud`, rounded up: 1'041'667 ns at 9600.
    static constexpr qint64 byteNs(int baud) { return (10'000'000'000 + baud - 1) / baud; }

    // pacing off: every send leaves whole at its time.
    PacedLine(LinePort* port, bool pacing, int baud, QObject* parent = nullptr);
    ~PacedLine() override;

    static qint64 monotonicNs();  // CLOCK_MONOTONIC

    // Queues bytes to leave no earlier than atNs (CLOCK_MONOTONIC): after everything queued
    // before that is due no later, ahead of what is due later and has not begun to leave.
    // `label` comes back with onSent, to tell the sends apart.
    void send(const QByteArray& bytes, qint64 atNs, int label = 0);
    // Drops everything not yet sent (a send cut short is reported with the part that left).
    void clear();

    // Called once a send has left, just before its last byte is written: lost = no client had
    // the port open (those bytes went nowhere). A send split by a client's open or close is
    // reported in parts, in order.
    std::function<void(bool lost, int label, const QByteArray& bytes)> onSent;

private:
    struct Item {
        qint64 atNs = 0;
        QByteArray bytes;
        int label = 0;
        int pos = 0;
        QList<QPair<bool, QByteArray>> parts;  // (lost, bytes) as they left
    };

    void pump();
    void arm(qint64 atNs);

    LinePort* m_port;
    bool m_pacing;
    qint64 m_byteNs;
    int m_timerFd = -1;
    QSocketNotifier* m_timerNotifier = nullptr;
    QList<Item> m_queue;
    qint64 m_lineFreeNs = 0;  // the next byte may leave from here on
};
